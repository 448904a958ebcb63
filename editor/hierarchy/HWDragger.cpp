/*
 * Moves the selected views within the tree when rows are dragged in the hierarchy view. The
 * constructor records each movable selected view with its former superview and 1-based position in
 * parallel vectors (fDraggedViews, fFormerSuperViews, fPositions, later fMovedBars), all indexed
 * alike. The tracker draws exclusive-or feedback while the mouse moves, and the release picks the
 * target row. DoIt then either places the views after the target among its siblings (reorder) or
 * makes them subviews of the target, taking neighbouring scroll bars along and bringing the views
 * into sight if none would show. UndoIt puts each back, and both end in Refresh, which rebuilds
 * the rows and reselects the dragged views.
 */
#include "editor/hierarchy/HWDragger.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/hierarchy/DecompView.h"
#include "editor/hierarchy/HierarchyWindow.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/worksheet/InterAction.h"
#include "framework/documents/Document.h"
#include "framework/toolbox/Patterns.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationCommands.h"
#include "resources/WindowKinds.h"

namespace {

// 1-based position of the view among its superview's subviews; 0 for none.
SInt32 PositionOf(const TView* view) {
    // A null view also gives 0.
    const TView* super = view ? view->GetSuperView() : nullptr;
    if (!super) return 0;
    // Subview indices count from 0 and the answer from 1, so the third subview gives 3.
    for (SInt32 i = 0; i < super->CountSubViews(); ++i)
        if (super->GetSubView(i) == view) return i + 1;
    return 0;
}

void Detach(TView* view) {
    // An editor over the view would be left where the view was.
    EndDETOver(view);
    // The superview is marked for redraw while the view is still in it.
    if (TView* super = view->GetSuperView()) {
        super->ForceRedraw();
        super->RemoveSubView(view);
    }
}

}  // namespace

THWDragger::THWDragger(TDocument* document, TDecompView* view, CVBCManager* manager, bool reorder,
                       const CLongPoint_AC& clickPoint)
    : TTracker(cMoveInHierarchy, document, true, true, document, view, view ? view->GetScroller(false) : nullptr,
               clickPoint),
      fDecompView(view), fManager(manager), fReorder(reorder) {
    // TrackFeedback draws all the feedback itself.
    SetDefaultFeedback(false);
    CViewList* list = manager ? manager->GetSelectionList() : nullptr;
    TView* root = manager ? manager->GetProtoViewIfRead() : nullptr;
    // Without a selection list nothing is recorded, and TrackMouse then ends the drag with no
    // command.
    if (!list) return;
    for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) {
        TView* selected = list->At(i);
        // The root has no place among siblings, and a view without a superview has nowhere to
        // return to.
        if (selected == root || !selected->GetSuperView()) continue;
        if (manager->SuperestSelectedView(selected)) continue;  // moves with the selected view above it
        ArchiveTheView(selected);
    }
}

void THWDragger::ArchiveTheView(TView* view) {
    // The second member of the position pair stays 0 until a reorder records where the view went.
    fDraggedViews.push_back(view);
    fFormerSuperViews.push_back(view->GetSuperView());
    fPositions.emplace_back(PositionOf(view), 0);
}

bool THWDragger::EqualTestView(const TView* a, const TView* b) {
    // True when a is b or one of b's ancestors, found by walking up from b.
    for (const TView* v = b; v; v = v->GetSuperView())
        if (v == a) return true;
    return false;
}

void THWDragger::AddSubViewAt(TView* superView, TView* view, SInt32 position) {
    if (!view || !superView) return;
    const SInt32 count = superView->CountSubViews();
    // Positions count from 1 and are clamped: 0 or 1 inserts first, and with 3 subviews a position
    // of 7 gives index 3, the end.
    const SInt32 index = position <= 1 ? 0 : std::min(position - 1, count);
    superView->InsertSubView(view, index);
}

SInt32 THWDragger::CandidateRow(const CLongPoint_AC& point) const {
    CLongPoint_AC cell;
    // A return of 0 means no target.
    if (!fDecompView || fDecompView->IdentifyPoint(point, cell) == badChoice) return 0;
    // Selected rows are the dragged ones, so they never qualify.
    if (fDecompView->IsCellSelected(cell)) return 0;
    const CViewInfoItem* item = fDecompView->GetInfoList()->At(cell.v);
    if (!item) return 0;
    if (!fReorder && !CanHaveSubView(item->fView)) return 0;
    // Row 1 is the root, which has no siblings to join.
    if (fReorder && cell.v == 1) return 0;
    return cell.v;
}

void THWDragger::InvertIcon(SInt32 row) {
    if (row == 0 || !fDecompView) return;
    // The rectangle is grown by 3 pixels on each side around the row's class icon in column 2.
    // Inverting twice restores it.
    CLongRect_AC icon = fDecompView->ClassIconRect(row, fDecompView->GetCellRect(CLongPoint_AC(2, row)));
    icon = CLongRect_AC(icon.left - 3, icon.top - 3, icon.right + 3, icon.bottom + 3);
    CSavePort saved;
    if (!fDecompView->Focus()) return;
    const Rect r = fDecompView->ViewToQDRect(icon);
    InvertRect(&r);
}

void THWDragger::DrawFrame(const Rect& rect) {
    PenState pen;
    GetPenState(&pen);
    // The frame is inset by 1 and drawn with a 3-pixel grey pen in exclusive-or, so drawing it
    // again erases it, and the caller's pen is restored afterwards.
    const Rect inset{SInt16(rect.top + 1), SInt16(rect.left + 1), SInt16(rect.bottom - 1), SInt16(rect.right - 1)};
    PenSize(3, 3);
    PenPat(&kGrayPattern);
    PenMode(patXor);
    FrameRect(&inset);
    SetPenState(&pen);
}

void THWDragger::TrackEachView(TView* view, const CLongPoint_AC& next, const CLongPoint_AC& anchor,
                               const CLongRect_AC& shown) {
    const SInt32 row = fDecompView->RowFromView(view);
    // Views that have no row, or whose cell rectangle is empty, get no frame.
    if (row == 0) return;
    const CLongPoint_AC cell(2, row);
    if (fDecompView->GetCellRect(cell).IsEmpty()) return;
    // Moved in view coordinates and drawn only where it shows: a row far down a long list lies
    // beyond QuickDraw's coordinates, where its frame would wrap round into the whole list.
    CLongRect_AC area = fDecompView->GetSelectArea(cell);
    // Moved by the mouse's travel since the anchor: an anchor of (10,50) and a next point of
    // (10,74) draw the frame one 24-pixel row lower.
    area.Offset(next.h - anchor.h, next.v - anchor.v);
    if (area.left >= shown.right || shown.left >= area.right || area.top >= shown.bottom || shown.top >= area.bottom)
        return;
    DrawFrame(fDecompView->ViewToQDRect(area));
}

void THWDragger::TrackFeedback(TrackPhase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC&,
                               const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) {
    if (!fDecompView) return;
    // Everything is drawn in exclusive-or: the tracker turns the feedback off by asking for it
    // again, so what is shown is drawn once more, where it was, before anything else.
    if (fShownFeedback) {
        FrameDraggedRows(fShownFeedback->anchor, fShownFeedback->next);
        InvertIcon(fShownFeedback->icon);
        fShownFeedback.reset();
    }
    const SInt32 previousTarget = fTargetRow;
    const SInt32 candidate = CandidateRow(nextPoint);
    // The target changes only when the mouse moved; otherwise the previous target's icon stays
    // inverted.
    if (mouseDidMove) fTargetRow = candidate;
    if (!turnItOn) return;
    FrameDraggedRows(anchorPoint, nextPoint);
    const SInt32 icon = mouseDidMove ? candidate : previousTarget;
    InvertIcon(icon);
    fShownFeedback = ShownFeedback{anchorPoint, nextPoint, icon};
}

void THWDragger::FrameDraggedRows(const CLongPoint_AC& anchor, const CLongPoint_AC& next) {
    CSavePort saved;
    if (!fDecompView->Focus()) return;
    const CLongRect_AC shown = fDecompView->GetShownArea();
    if (shown.IsEmpty()) return;
    // Every selected view except the root is framed, including those that only ride along under a
    // selected ancestor.
    if (CViewList* list = fManager ? fManager->GetSelectionList() : nullptr)
        for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
            if (list->At(i) != fManager->GetProtoViewIfRead()) TrackEachView(list->At(i), next, anchor, shown);
}

TCommand* THWDragger::TrackMouse(TrackPhase phase, CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC& nextPoint, bool) {
    // Before the release the tracker keeps tracking.
    if (phase != trackEnd) return this;
    // The release decides the target whatever the feedback last showed.
    fTargetRow = CandidateRow(nextPoint);
    // With no target or nothing to move, the drag produces no command.
    if (fTargetRow == 0 || fDraggedViews.empty()) return nullptr;
    // An even number of inversions blinks the icon and leaves it as it was.
    for (int blink = 0; blink < 4; ++blink) InvertIcon(fTargetRow);
    fTargetView = fDecompView->GetInfoList()->At(fTargetRow)->fView;
    fDraggedAncestor = nullptr;
    fTargetFormerSuperView = nullptr;
    // If the target lies strictly inside a dragged view's subtree, the first such dragged view is
    // recorded, and DoIt lifts the target out beside it so the move makes no cycle.
    for (TView* dragged : fDraggedViews) {
        bool below = false;
        for (SInt32 i = 0; i < dragged->CountSubViews() && !below; ++i)
            below = EqualTestView(dragged->GetSubView(i), fTargetView);
        if (below) {
            fDraggedAncestor = dragged;
            fTargetFormerSuperView = fTargetView->GetSuperView();
            break;
        }
    }
    // A drag that would put a view inside itself has no target.
    if (!fReorder && !fDraggedAncestor &&
        std::find(fDraggedViews.begin(), fDraggedViews.end(), fTargetView) != fDraggedViews.end())
        return nullptr;
    // The tracker itself is returned as the command that DoIt performs.
    return this;
}

void THWDragger::FindScrollBars() {
    // There is one list of bars per dragged view, and every list stays empty in a reorder.
    fMovedBars.assign(fDraggedViews.size(), {});
    if (fReorder) return;
    // Found before any view moves, through one gathering of each superview's siblings: a drag of
    // thousands of rows would look through every sibling for each scroller among them.
    CSiblingBars siblings;
    // Seeding the set with the dragged views keeps a dragged bar from being moved twice and puts
    // each bar in only one list.
    std::unordered_set<const TView*> found(fDraggedViews.begin(), fDraggedViews.end());
    for (size_t j = 0; j < fDraggedViews.size(); ++j)
        for (TView* bar : ScrollBarsBeside(fDraggedViews[j], fFormerSuperViews[j], &siblings))
            if (bar->GetSuperView() == fFormerSuperViews[j] && found.insert(bar).second) fMovedBars[j].push_back(bar);
}

void THWDragger::MoveScrollBars(const std::vector<TView*>& bars, TView* from, TView* to) {
    // Only bars still there: a bar the scroller's panel removed meanwhile is no longer a subview.
    std::unordered_set<const TView*> there;
    // The scan stops at once when there are no bars.
    for (SInt32 i = 0; i < from->CountSubViews() && !bars.empty(); ++i) there.insert(from->GetSubView(i));
    for (TView* bar : bars)
        if (there.count(bar)) {
            from->RemoveSubView(bar);
            to->AddSubView(bar);
        }
}

void THWDragger::DoIt() {
    // The selection is emptied first because the rows are rebuilt afterwards.
    fDecompView->SetEmptySelection(true);
    if (fDraggedAncestor) {
        // The target is lifted out of the dragged subtree to the dragged ancestor's superview,
        // appended at the end.
        Detach(fTargetView);
        fDraggedAncestor->GetSuperView()->AddSubView(fTargetView);
        fTargetView->ForceRedraw();
    }
    if (fReorder) {
        TView* super = fTargetView->GetSuperView();
        for (size_t j = 0; j < fDraggedViews.size(); ++j) {
            TView* view = fDraggedViews[j];
            // The dragged views follow the target in order: with the target 2nd and the views from
            // another superview, they go 3rd, 4th and 5th.
            SInt32 position = PositionOf(fTargetView) + SInt32(j) + 1;
            // Removing a view that came before the target shifts later siblings up. A view at 1
            // with the target at 3 gets 4, reduced to 3, which lands right after the target once
            // the view is detached.
            if (fFormerSuperViews[j] == super && position > fPositions[j].first) --position;
            fPositions[j].second = position;
            Detach(view);
            AddSubViewAt(super, view, position);
            view->ForceRedraw();
        }
    } else {
        FindScrollBars();
        for (size_t j = 0; j < fDraggedViews.size(); ++j) {
            TView* view = fDraggedViews[j];
            Detach(view);
            fTargetView->AddSubView(view);
            view->ForceRedraw();
            MoveScrollBars(fMovedBars[j], fFormerSuperViews[j], fTargetView);
        }
        CLongPoint_AC topMost;
        // Only when no moved view's top-left falls within its new superview are all of them
        // shifted into sight, and their former locations are kept for undo.
        if (!fDraggedViews.empty() && AllViewsOutOfView(topMost)) {
            fFormerLocations.emplace();
            for (TView* view : fDraggedViews) fFormerLocations->push_back(view->GetLocation());
            MoveViewsIntoView(topMost);
        } else {
            fFormerLocations.reset();
        }
    }
    Refresh();
}

void THWDragger::UndoIt() {
    fDecompView->SetEmptySelection(true);
    // Back in ascending order of their former positions, so that each lands where it was
    // whatever order they were selected in.
    std::vector<size_t> order(fDraggedViews.size());
    // order holds the indices 0 to n-1; the stable sort keeps selection order between equal
    // positions.
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return fPositions[a].first < fPositions[b].first; });
    for (size_t j : order) {
        TView* view = fDraggedViews[j];
        // The location is restored before the view goes back, and only if DoIt moved the views
        // into sight.
        if (!fReorder && fFormerLocations && j < fFormerLocations->size()) view->Locate((*fFormerLocations)[j], false);
        Detach(view);
        AddSubViewAt(fFormerSuperViews[j], view, fPositions[j].first);
        view->ForceRedraw();
        if (!fReorder) {
            fTargetView->ForceRedraw();
            // The bars the drag took along, not a look for bars in the target: one there that no
            // scroller names would pass for this scroller's.
            if (j < fMovedBars.size()) MoveScrollBars(fMovedBars[j], fTargetView, fFormerSuperViews[j]);
        }
    }
    // The target returns to its former superview after the dragged views are back, appended at the
    // end.
    if (fDraggedAncestor && fTargetFormerSuperView) {
        Detach(fTargetView);
        fTargetFormerSuperView->AddSubView(fTargetView);
        fTargetView->ForceRedraw();
    }
    Refresh();
}

void THWDragger::Refresh() {
    // The hierarchy window rebuilds its rows, and the manager is asked to refresh the structure of
    // windows of the hierarchy kind.
    if (auto* window = dynamic_cast<THierarchyWindow*>(fDecompView->GetWindow())) window->UpdateStructure(true);
    if (fManager) fManager->RefreshStructure(kHierarchyWindowKind, true);
    RestoreSelection();
}

void THWDragger::RestoreSelection() {
    fDecompView->SetEmptySelection(true);
    // The same dragged views are reselected after both DoIt and UndoIt.
    fDecompView->SelectRowsOfViews(fDraggedViews);
}

bool THWDragger::ViewInRange(const TView* view, CLongPoint_AC& topMost) const {
    const TView* super = view->GetSuperView();
    // A view whose superview is also dragged, or that has no superview, is never counted as in
    // range.
    if (!super || std::find(fDraggedViews.begin(), fDraggedViews.end(), super) != fDraggedViews.end()) return false;
    const CLongPoint_AC at = view->GetLocation();
    // topMost keeps the location with the smallest vertical coordinate seen so far.
    if (at.v < topMost.v) topMost = at;
    // In range only when the top-left lies left of the superview's width and above its height.
    return at.h < super->GetSize().h && at.v < super->GetSize().v;
}

bool THWDragger::AllViewsOutOfView(CLongPoint_AC& topMost) const {
    // The search starts at 32767, so the first view's location replaces it. topMost matters only
    // on a true answer, when every view has been seen.
    topMost = CLongPoint_AC(0, 32767);
    for (TView* view : fDraggedViews)
        if (ViewInRange(view, topMost)) return false;
    return true;
}

void THWDragger::MoveViewsIntoView(const CLongPoint_AC& topMost) {
    // Subtracting this offset puts the topmost view at kMovedIntoSightOffset on both axes, and the
    // other views keep their places relative to it.
    const CLongPoint_AC offset = topMost - CLongPoint_AC(kMovedIntoSightOffset, kMovedIntoSightOffset);
    for (TView* view : fDraggedViews) AdjustTopLefts(view, offset);
}

void THWDragger::AdjustTopLefts(TView* view, const CLongPoint_AC& offset) {
    view->Locate(view->GetLocation() - offset, true);
}
