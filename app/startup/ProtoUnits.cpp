#include "app/startup/ProtoUnits.h"

#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/viewlist/ViewerWindow.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "streams/ProtoViewServer.h"
#include "viewclasses/RsrcIdNumber.h"

namespace {

// A tree read from a document asks for its templates with nearly every object: the answer for the
// document's class is remembered rather than cast for again.
const TProtoDocument* AsProtoDocument(TDocument* document) {
    if (!document) return nullptr;
    static CClassAnswers_AC<bool> isProto;
    const bool proto =
        isProto.Get(typeid(*document), [document] { return dynamic_cast<TProtoDocument*>(document) != nullptr; });
    return proto ? static_cast<const TProtoDocument*>(document) : nullptr;
}

SInt16 DocumentRsrcRefNum(TDocument* document, ResType type, SInt16 id) {
    const TProtoDocument* proto = AsProtoDocument(document);
    return proto ? proto->GetSDRsrcRefNum(type, id) : 0;
}

const MCLSSTemplateSource* DocumentTemplates(TDocument* document) {
    const TProtoDocument* proto = AsProtoDocument(document);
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
