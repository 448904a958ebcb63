/*
 * Worksheet commands that clear, copy or cut the selected views. Copy and cut build their
 * clipboard content when they are constructed: the selection is saved into a new view resource
 * handle, and that handle goes, with the manager's settings, to a paste view made by the
 * application. DoIt hands that view to the clipboard manager, and then a cut or a clear takes the
 * views out. Undo of either puts the recorded views back, and redo reselects them and repeats.
 */
#include "editor/WSCopyCmd.h"

#include <algorithm>
#include <vector>

#include "app/PasteVVV.h"
#include "app/EditorApplication.h"
#include "app/ProtoDocument.h"
#include "app/VBCManager.h"
#include "app/ViewUtilities.h"
#include "editor/InterAction.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"

namespace {

// The clipboard's own ID for the image of copied views.
constexpr ResID kCopiedViewsRsrcID = 5555;

}  // namespace

// ---- Clear -----------------------------------------------------------------------------------

void TWSClearCmd::DoIt() {
    TWSAbstractCmd::DoIt();
    ClearCutViews();
}

void TWSClearCmd::UndoIt() { PutBackRecorded(true); }

void TWSClearCmd::RedoIt() { ReselectAndDo(); }

// ---- Copy and cut ----------------------------------------------------------------------------

TWSCopyCmd::TWSCopyCmd(CommandNumber command, CVBCManager* manager)
    : TWSAbstractCmd(command, manager), MCopyable(manager->GetDocument()), fIsCut(command == cCut) {
    fTakesViewsOut = fIsCut;
    SetChangesClipboard(true);
    ThrowIfNULL_AC(gEditorApplication, paramErr);
    TView* made = gEditorApplication->CreateClipsProtoView(manager);
    auto* clip = dynamic_cast<TPasteVVV*>(made);
    // A view of another class is freed here, so the throw that follows leaves nothing behind.
    if (!clip) delete made;
    ThrowIfBadAlloc_AC(clip);
    fClipView.reset(clip);

    ThrowIfBadAlloc_AC(manager->GetProtoView());
    std::unique_ptr<CHandleStream_AC> stream;
    OwnedHandle image(NewViewRsrc(kCopiedViewsRsrcID, stream, *manager));
    TemplateList_AC<TView> copied;
    manager->SaveSelectedViews(image.get(), *stream, copied);
    stream.reset();
    for (TView* view : CopiedViewsInPasteOrder(copied)) CheckRsrcRef(view, clip);

    // From here the clip view holds the handle; release keeps the owner from freeing it as well.
    Handle data = image.release();
    clip->SetViewRsrcHdl(data);
    clip->SetPrefsAndRsrcInfo(manager);
    std::unique_ptr<TWindow> window(gEditorApplication->MakeViewsForClipboard(fSourceDocument, clip, data));
    // The temporary window leaves the object dictionary before it is deleted on the next line.
    if (window && gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(window.get());
    window.reset();
    for (SInt32 i = 0; i < clip->CountSubViews(); ++i) RemoveResponders(clip->GetSubView(i));
    clip->SetToPICTSize();
}

// Frees the clip view only when DoIt never handed it to a clipboard manager, as when there was
// none.
TWSCopyCmd::~TWSCopyCmd() = default;

void TWSCopyCmd::DoIt() {
    TWSAbstractCmd::DoIt();
    if (fClipView && gClipboardMgr) {
        gClipboardMgr->ClaimClipboard(fClipView.get());
        fClipView.release();  // the clipboard's from now on
    }
    if (fIsCut) ClearCutViews();
}

void TWSCopyCmd::UndoIt() {
    // The clipboard gives its former view back itself.
    if (fIsCut) PutBackRecorded(false);
}

void TWSCopyCmd::RedoIt() {
    if (fIsCut) ReselectAndDo();
}
