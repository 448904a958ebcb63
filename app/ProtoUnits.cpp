#include "app/ProtoUnits.h"

#include "app/ProtoDocument.h"
#include "app/RsrcUtilities.h"
#include "app/ViewerWindow.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/ProtoViewServer.h"
#include "viewclasses/RsrcIdNumber.h"

namespace {

SInt16 DocumentRsrcRefNum(TDocument* document, ResType type, SInt16 id) {
    const auto* proto = dynamic_cast<const TProtoDocument*>(document);
    return proto ? proto->GetSDRsrcRefNum(type, id) : 0;
}

const MCLSSTemplateSource* DocumentTemplates(TDocument* document) {
    const auto* proto = dynamic_cast<const TProtoDocument*>(document);
    return proto ? proto->GetTemplateSource() : nullptr;
}

}  // namespace

void InitUProtoDoc() {
    RegisterViewerClasses();
    CClassRegistration_AC::RegisterClass_AC<TRsrcIdNumber>("TRsrcIdNumber");  // the dialogs' ID field
    // The views' lookups find a resource of the edited document through its two files.
    gDocumentRsrcRefNumHook = DocumentRsrcRefNum;
    // Reads of a document's view resources size template data by its class templates.
    gDocumentTemplatesHook = DocumentTemplates;
}
