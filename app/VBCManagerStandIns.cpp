// Stand-ins for the manager's writing and selection operations until those land: enough to keep
// a tree in the scratch file when its last window closes and to start every read with an empty
// selection.
#include "app/ProtoView.h"
#include "app/VBCManager.h"
#include "app/ViewUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Window.h"
#include "streams/ProtoViewServer.h"

void CVBCManager::CreateSelectionList() { fSelectionList = std::make_unique<CViewList>(); }

void CVBCManager::ClearSelections() {
    if (fSelectionList) fSelectionList->RemoveAll();
    fSpecialView = nullptr;
}

bool CVBCManager::AnyViewsSelected(bool includeProto) const { return CountSelectedViews(includeProto) > 0; }

SInt32 CVBCManager::CountSelectedViews(bool includeProto) const {
    if (!fSelectionList) return 0;
    SInt32 count = fSelectionList->GetSize();
    if (!includeProto && fProtoView && fSelectionList->Contains(fProtoView)) --count;
    return count;
}

void CVBCManager::SelectAllViews() {
    ClearSelections();
    if (!GetProtoView() || !fSelectionList) return;
    if (fProtoWindow) fSelectionList->InsertLast(fProtoView);
    ForEachViewBelow(fProtoView, [this](TView* view) { fSelectionList->InsertLast(view); });
    if (fSelectionList->GetSize() > 0) fSpecialView = fSelectionList->First();
}

void CVBCManager::WriteViews() {
    if (!fProtoView || fRsrcType != kViewResourceType || !gProtoViewServer) return;
    CEditorModeScope editor(*gProtoViewServer, true);
    if (!fProtoWindow) {
        if (fProtoView->CountSubViews() > 0)
            gProtoViewServer->WriteViewsToResource(fProtoView->GetSubView(0), fRsrcID, CStr255_AC(fRsrcName.View()), 0);
        return;
    }
    // The window is written with the views it had, which live in the proto view meanwhile.
    std::vector<TView*> moved;
    while (fProtoView->CountSubViews() > 0) {
        TView* view = fProtoView->RemoveSubView(fProtoView->GetSubView(0));
        fProtoWindow->AddSubView(view);
        moved.push_back(view);
    }
    auto moveBack = [&] {
        for (TView* view : moved) fProtoView->AddSubView(fProtoWindow->RemoveSubView(view));
    };
    try {
        gProtoViewServer->WriteViewsToResource(fProtoWindow, fRsrcID, CStr255_AC(fRsrcName.View()), 0);
    } catch (...) {
        moveBack();
        throw;
    }
    moveBack();
}
