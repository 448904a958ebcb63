#include "editor/clipboard/WSAbstractCmd.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_set>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/DisplayWindow.h"
#include "editor/worksheet/DirectEditText.h"
#include "framework/application/Application.h"
#include "framework/documents/Document.h"
#include "framework/foundation/Exceptions_AC.h"
#include "resources/WindowKinds.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr IdentifierType kBlankIdentifier = '    ';
constexpr IdentifierType kWorksheetDialogID = 'DLOG';
constexpr IdentifierType kHierarchyViewID = 'DCMP';

void DeleteView(TView* view) {
    if (gObjectDictionary) gObjectDictionary->RemoveViewFromDictionary(view);
    delete view;
}

}  // namespace

void KLUDGE_TARGET_IMPROVE(CVBCManager* manager) {
    TWindow* active = gApplication ? gApplication->GetActiveWindow() : nullptr;
    if (manager) {
        if (TManagedWindow* worksheet = manager->GetWindowOfKind(kWorksheetWindowKind))
            if (TView* dialog = worksheet->SearchSubView(kWorksheetDialogID)) {
                worksheet->SetWindowTarget(dialog);
                if (worksheet == active && dialog->BecomeTarget()) return;
            }
        if (TManagedWindow* hierarchy = manager->GetWindowOfKind(kHierarchyWindowKind);
            hierarchy && hierarchy == active)
            if (TView* list = hierarchy->SearchSubView(kHierarchyViewID); list && list->BecomeTarget()) return;
    }
    // The window the command was given in keeps the keys and its Undo item: with the application
    // as the target, the Rez source or attributes window would offer neither Undo nor a second
    // Cut of the views.
    if (active && active->GetWindowTarget()->BecomeTarget()) return;
    if (gApplication) gApplication->BecomeTarget();
}

void TargetInItsWindow(TView* view) {
    TWindow* window = view ? view->GetWindow() : nullptr;
    if (!window) return;
    // A window in the back only remembers it: taking the target there would leave the window in
    // front, where the command was given, without its keys and its Undo item.
    window->SetWindowTarget(view);
    if (window->IsWindowActive()) view->BecomeTarget();
}

TWSAbstractCmd::TWSAbstractCmd(CommandNumber command, CVBCManager* manager)
    : TCommand(command, manager ? manager->GetDocument() : nullptr, true, command != cCopy), fManager(manager) {
    ThrowIfNULL_AC(manager, paramErr);
}

TWSAbstractCmd::~TWSAbstractCmd() {
    const bool freesViews = fTakenOutWindow || (fTakesViewsOut && IsDone() && !fTakenOut.empty());
    // The last command of another window of the document may name views about to go (a view
    // cleared there whose superview this one took out): it ends first, while they are whole.
    if (freesViews && GetContext()) GetContext()->CommitLastCommand();
    if (fTakenOutWindow) DeleteView(fTakenOutWindow);
    if (fTakesViewsOut && IsDone()) FreeHeldOut(fViews);
}

void TWSAbstractCmd::FreeHeldOut(const std::vector<TView*>& views) {
    // Only what is still ours and out: a view back in a tree belongs to it, one another command
    // took out is that command's. A scroll bar can be both a recorded view itself and taken out
    // beside the view it scrolls: each goes once, and is not looked at once gone.
    auto deleteIfOut = [&](TView* view) {
        if (view == fProtoView || !fTakenOut.count(view) || view->GetSuperView()) return;
        fTakenOut.erase(view);
        DeleteView(view);
    };
    for (TView* view : views) {
        if (!fTakenOut.count(view)) continue;
        const std::vector<TView*> bars = fScrollBars[view];
        deleteIfOut(view);
        for (TView* bar : bars) deleteIfOut(bar);
    }
}

void TWSAbstractCmd::DoIt() {
    if (!fManager->AnyViewsSelected(true)) return;
    TView* special = fManager->GetSpecialView();
    fSpecialID = special ? special->GetIdentifier() : kBlankIdentifier;
    fViews.clear();
    fSuperViews.clear();
    fProtoView = fManager->GetProtoViewIfRead();
    if (CViewList* selection = fManager->GetSelectionList())
        for (ArrayIndex_AC i = 1; i <= selection->GetSize(); ++i) {
            TView* view = selection->At(i);
            fViews.push_back(view);
            fSuperViews.push_back(view->GetSuperView());
        }
}

void TWSAbstractCmd::UndoIt() {
    for (TView* view : fViews)
        if (view->GetIdentifier() != kBlankIdentifier && view->GetIdentifier() == fSpecialID) {
            fManager->SetSpecialView(view);
            return;
        }
}

void TWSAbstractCmd::ClearCutViews() {
    // A snapshot: taking a view out takes it out of the selection too.
    std::vector<TView*> selected;
    if (CViewList* selection = fManager->GetSelectionList())
        for (ArrayIndex_AC i = 1; i <= selection->GetSize(); ++i) selected.push_back(selection->At(i));
    // Out of the selection in one pass first (the proto view stays, as below): one at a time,
    // each would move up the rest of the list.
    std::vector<TView*> leaving;
    for (TView* view : selected)
        if (view != fManager->GetProtoViewIfRead()) leaving.push_back(view);
    fManager->RemoveViewsFromSelection(leaving);
    {
        // Together: thousands of siblings would each move up the ones behind them.
        ++fGoes;
        CViewsLeaving going;
        for (TView* view : selected) RemoveViewGuts(view, &going);
    }
    KLUDGE_TARGET_IMPROVE(fManager);
    fManager->RefreshStructure(kNoWindowSender, true);
}

void TWSAbstractCmd::RemoveViewGuts(TView* view, CViewsLeaving* going, const std::vector<TView*>* bars) {
    // The view may be freed while out; a title typed over it is applied while it is still there.
    EndDETOver(view);
    if (view == fManager->GetProtoViewIfRead()) {
        // What the go took out before goes before the window, as one view at a time would.
        if (going) {
            going->TakeOut();
            ++fGoes;
        }
        TWindow* window = fManager->DestructiveRead();
        // The window's views have moved into the proto view.
        if (going) going->Clear();
        // A second take on a redo finds no window; the one held stays.
        if (window) fTakenOutWindow = window;
        return;
    }
    auto isOut = [going](const TView* v) { return going ? going->IsOut(v) : !v->GetSuperView(); };
    auto takeOut = [this, going](TView* v) {
        TView* superView = v->GetSuperView();
        if (going) {
            fPlaces[v] = Place{fGoes, going->PlaceOf(v)};
            going->Leave(v);
        } else {
            // Alone, each is a go of its own.
            SInt32 index = 0;
            while (index < superView->CountSubViews() && superView->GetSubView(index) != v) ++index;
            fPlaces[v] = Place{++fGoes, index};
            superView->RemoveSubView(v);
        }
    };
    if (isOut(view)) {
        // Already out beside the view it scrolls, or taken out by another window's command: it
        // must not stay selected, and it is not ours.
        fManager->RemoveViewFromSelection(view);
        return;
    }
    // One whose superview leaves in this go is no longer drawn: it has left the window with it.
    if (!going || !going->LeavesWithSuperView(view)) view->ForceRedraw();
    fManager->RemoveViewFromSelection(view);
    fScrollBars[view] = bars ? *bars : ScrollBarsBeside(view, nullptr, going ? &going->Bars() : nullptr);
    takeOut(view);
    fTakenOut.insert(view);
    for (TView* bar : fScrollBars[view])
        if (!isOut(bar)) {
            takeOut(bar);
            fTakenOut.insert(bar);
        }
}

void TWSAbstractCmd::PutBackInPlaces(const std::vector<TView*>& views, const std::vector<TView*>& superViews) {
    // The last go first, each superview's views in one pass in the order they stood: each then
    // finds the others before it back where they were.
    std::map<SInt32, std::map<TView*, std::vector<std::pair<SInt32, TView*>>>, std::greater<>> byGo;
    std::unordered_set<TView*> coming;
    auto note = [&](TView* view, TView* superView) {
        const auto place = fPlaces.find(view);
        if (place == fPlaces.end() || place->second.index < 0 || !fTakenOut.count(view) || view->GetSuperView() ||
            !coming.insert(view).second)
            return;
        byGo[place->second.go][superView].emplace_back(place->second.index, view);
    };
    for (size_t i = 0; i < views.size() && i < superViews.size(); ++i) {
        TView* view = views[i];
        if (!superViews[i] || view == fManager->GetProtoViewIfRead()) continue;
        note(view, superViews[i]);
        if (!coming.count(view)) continue;
        for (TView* bar : fScrollBars[view]) note(bar, superViews[i]);
    }
    for (auto& [go, bySuperView] : byGo)
        for (auto& [superView, placed] : bySuperView) {
            std::sort(placed.begin(), placed.end());
            superView->InsertSubViews(placed);
            for (const auto& [index, view] : placed) fTakenOut.erase(view);
        }
}

void TWSAbstractCmd::RestoreView(TView* view, TView* superView) {
    const bool proto = view == fManager->GetProtoViewIfRead();
    if (!proto) {
        if (superView && !view->GetSuperView() && fTakenOut.erase(view)) {
            superView->AddSubView(view);
            for (TView* bar : fScrollBars[view])
                if (fTakenOut.erase(bar) && !bar->GetSuperView()) superView->AddSubView(bar);
        }
        if (!view->GetSuperView()) return;
    }
    fManager->AddViewToSelection(view);
    KLUDGE_TARGET_IMPROVE(fManager);
    if (!proto) view->ForceRedraw();
}

void TWSAbstractCmd::RestoreViewToSelection(TView* view) {
    // One another window's command took out meanwhile is not for selecting.
    if (view != fManager->GetProtoViewIfRead() && !view->GetSuperView()) return;
    fManager->AddViewToSelection(view);
    if (view != fManager->GetProtoViewIfRead()) view->ForceRedraw();
}

void TWSAbstractCmd::PutBackRecorded(bool target) {
    PutBackInPlaces(fViews, fSuperViews);
    for (size_t i = 0; i < fViews.size(); ++i) RestoreView(fViews[i], fSuperViews[i]);
    if (fTakenOutWindow) {
        fManager->ReconstructProtoWindow(fTakenOutWindow);
        fTakenOutWindow = nullptr;
    }
    TWSAbstractCmd::UndoIt();
    if (target) KLUDGE_TARGET_IMPROVE(fManager);
    fManager->RefreshStructure(kNoWindowSender, true);
}

void TWSAbstractCmd::ReselectAndDo() {
    fManager->ClearSelections();
    for (TView* view : fViews) RestoreViewToSelection(view);
    DoIt();
}
