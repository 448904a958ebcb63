#include "editor/WSCopyCmd.h"

#include <algorithm>
#include <vector>

#include "app/ProtoApplication.h"
#include "app/ProtoDocument.h"
#include "app/VBCManager.h"
#include "app/ViewUtilities.h"
#include "editor/InterAction.h"
#include "editor/PasteVVV.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"

namespace {

// The clipboard's own ID for the image of copied views.
constexpr ResID kCopiedViewsRsrcID = 5555;

bool IsScrollBarOfScroller(const TView* view) {
    const auto* bar = dynamic_cast<const TScrollerScrollBar*>(view);
    return bar && bar->GetBarScroller();
}

// The copied views in the order a paste takes them: depth first over each copied top view and
// everything below it, scroller scroll bars left out.
std::vector<TView*> CopiedViewsInPasteOrder(const TemplateList_AC<TView>& copied) {
    std::vector<TView*> listed;
    for (ArrayIndex_AC i = 1; i <= copied.GetSize(); ++i) listed.push_back(copied.At(i));
    auto isListed = [&](const TView* view) { return std::find(listed.begin(), listed.end(), view) != listed.end(); };
    std::vector<TView*> order;
    for (TView* view : listed) {
        bool below = false;
        for (TView* up = view->GetSuperView(); up && !below; up = up->GetSuperView()) below = isListed(up);
        if (below) continue;
        auto take = [&](TView* each) {
            if (!IsScrollBarOfScroller(each)) order.push_back(each);
        };
        take(view);
        ForEachViewBelow(view, take);
    }
    return order;
}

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
    ThrowIfNULL_AC(gProtoApplication, paramErr);
    TView* made = gProtoApplication->CreateClipsProtoView(manager);
    auto* clip = dynamic_cast<TPasteVVV*>(made);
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

    Handle data = image.release();
    clip->SetViewRsrcHdl(data);
    clip->SetPrefsAndRsrcInfo(manager);
    std::unique_ptr<TWindow> window(gProtoApplication->MakeViewsForClipboard(fSourceDocument, clip, data));
    if (window && gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(window.get());
    window.reset();
    for (SInt32 i = 0; i < clip->CountSubViews(); ++i) RemoveResponders(clip->GetSubView(i));
    clip->SetToPICTSize();
}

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
