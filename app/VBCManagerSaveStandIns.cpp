// What a save asks of a manager, until the manager writes its edited tree itself: the view
// resource and its texts go into the scratch file as they are stored, and the views hold no
// resources that a save would have to take from them.
#include "app/ProtoDocument.h"
#include "app/ResourceWriting.h"
#include "app/VBCManager.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"

namespace {

// (type, id) of the document's file into the current file, unless the current file holds it.
void CopyIntoCurrentFile(TProtoDocument* document, ResType type, ResID id) {
    const SInt16 into = CurResFile();
    if (document->GetSDRsrcRefNum(type, id) != document->GetDocumentRefNum()) return;
    if (into == document->GetDocumentRefNum()) return;
    CopyResourceToFile(document->GetDocumentRefNum(), type, id, into);
}

}  // namespace

void CVBCManager::WriteViews() {
    CopyIntoCurrentFile(fDocument, fRsrcType, fRsrcID);
    CopyIntoCurrentFile(fDocument, 'STR#', fRsrcID);
}

void CVBCManager::ReleaseResources() {}

void CVBCManager::GetResources() {}
