/*
 * Keeps lists whose row n shows helper n of the list's helper list, and changes both together.
 * THelperListView fills its rows from helpers read from resources and gives clones out on a double
 * click; TAvailListView greys and refuses helpers that cannot attach to the window's special view.
 * TAddedListView holds attached helpers; holding a press on its first selected row posts a
 * TOrderDragger, whose DoIt and UndoIt both move rows through ChangeRowOrder. TAttachedListView
 * reads the shown panel back into its helper before a selection change, and a refused panel stops
 * that change with an exception.
 */
#include "bedorners/HelperListViews.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "app/util/CLSSMgr.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/UserWarnings.h"
#include "bedorners/BedornWnd.h"
#include "bedorners/CLSSHelpers.h"
#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Patterns.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Regions.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/Scroller.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr UInt32 kReorderCommand = 4501;
// Rows the pointer must be below the list's top, after the move of a release, for a drop past
// the last row.
constexpr SInt32 kDropBelowLastMinimum = 11;
// The tip of the grab: how far below the dragged row's top the pointer is taken to be.
constexpr SInt32 kGrabTip = 7;
constexpr SInt16 kDropBarHeight = 3;

// Loads at most once per slot, from the application's resource file; a failed load is not retried,
// and the arrow stands in for it from then on.
const Cursor& LoadedCursor(ResID id, std::optional<Cursor>& slot, bool& loaded) {
    if (!loaded) {
        loaded = true;
        CUseApplicationResFile useApplication;
        slot = LoadCursor(id);
    }
    return slot ? *slot : GetArrowCursor();
}

// The rows of a list from the first selected one on, in ascending order.
std::vector<SInt32> SelectedRows(const TTextListView& list) {
    std::vector<SInt32> rows;
    for (const CLongPoint_AC& cell : list.GetSelectedCells())
        if (rows.empty() || rows.back() != cell.v) rows.push_back(cell.v);
    return rows;
}

void DeleteAllRows(TTextListView& list) {
    if (list.CountItems() > 0) list.DelItemAt(1, list.CountItems());
}

}  // namespace

const Cursor& OpenHandCursor() {
    static std::optional<Cursor> cursor;
    static bool loaded = false;
    return LoadedCursor(kOpenHandCursorID, cursor, loaded);
}

const Cursor& ClosedHandCursor() {
    static std::optional<Cursor> cursor;
    static bool loaded = false;
    return LoadedCursor(kClosedHandCursorID, cursor, loaded);
}

// --- THelperListView ---

void THelperListView::Initialize(ResType type) {
    {
        CUseApplicationResFile useApplication;
        fHelperList = MakeNewHelperListFromResources(type);
    }
    SetEmptySelection(false);
    DeleteAllRows(*this);
    for (SInt32 i = 1; i <= fHelperList->GetSize(); ++i) {
        CStr63_AC name;
        fHelperList->GetDisplayNameAt(i, name);
        InsItemLast(CStr255_AC(name.View()));
    }
}

TBedornerHelper* THelperListView::GetHelperAt(SInt32 row) const {
    return fHelperList ? fHelperList->GetHelperAt(row) : nullptr;
}

TBedornerHelper* THelperListView::GetHelperByName(const CStr63_AC& name) const {
    return fHelperList ? fHelperList->GetHelperForClassName(name) : nullptr;
}

TBedornerHelper* THelperListView::CloneHelperAt(SInt32 row) const {
    TBedornerHelper* helper = GetHelperAt(row);
    return helper ? helper->Clone() : nullptr;
}

TBedornerHelper* THelperListView::AddOneHelper(SInt32 row) { return CloneHelperAt(row); }

bool THelperListView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (!event || event->GetClickCount() != 2) return TTextListView::DoMouseCommand(theMouse, event, hysteresis);
    // The first click selected the row (its command ran); the second adds every selected row.
    CLongPoint_AC cell;
    if (IdentifyPoint(theMouse, cell) != badChoice && CanSelectCell(cell) && !IsCellSelected(cell))
        SelectCell(cell, false, true, true);
    // AddOneHelper hands back what it made for the caller to free: the base's clone is deleted
    // here, while overrides that pass the clone to a window return null.
    for (SInt32 row : SelectedRows(*this)) delete AddOneHelper(row);
    return true;
}

CStr255_AC THelperListView::GetItemText(SInt32 item) const {
    CStr63_AC name;
    if (fHelperList) fHelperList->GetDisplayNameAt(item, name);
    return CStr255_AC(name.View());
}

// --- TAvailListView ---

void TAvailListView::IAvailListView(ResType type, TBedornWnd* window) {
    fWindow = window;
    Initialize(type);
}

bool TAvailListView::CanSelectCell(const CLongPoint_AC& cell) const {
    if (!THelperListView::CanSelectCell(cell)) return false;
    TBedornerHelper* helper = GetHelperAt(cell.v);
    // A row is offered only while its helper exists, the window is set and the helper accepts the
    // window's special view, so the answer changes as that view does.
    return helper && fWindow && helper->CanAttachToView(fWindow->GetSpecialView());
}

void TAvailListView::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& cellRect) {
    THelperListView::DrawCell(cell, cellRect);
    if (CanSelectCell(cell)) return;
    // Greyed as a dimmed control is: every other pixel cleared.
    CSavePort saved;
    Rect r = ViewToQDRect(cellRect);
    Pattern gray = kGrayPattern;
    PenPat(&gray);
    PenMode(patBic);
    PaintRect(&r);
}

bool TAvailListView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    CLongPoint_AC cell;
    // A click off any cell, on a cell the base refuses, or on an offered cell goes on as usual;
    // only a row refused for the special view gets the warning.
    if (IdentifyPoint(theMouse, cell) == badChoice || !THelperListView::CanSelectCell(cell) || CanSelectCell(cell))
        return THelperListView::DoMouseCommand(theMouse, event, hysteresis);
    if (TBedornerHelper* helper = GetHelperAt(cell.v)) {
        TView* view = fWindow ? fWindow->GetSpecialView() : nullptr;
        WarnUserAbout(CStr255_AC(helper->DisplayName().View()), helper->GetRefusalWarning(view));
    }
    return true;
}

void TAvailListView::DeselectRowsNotOffered() {
    // Drops from the selection each selected cell no longer offered, since what is offered depends
    // on the window's current special view.
    for (const CLongPoint_AC& cell : GetSelectedCells())
        if (!CanSelectCell(cell)) SelectCell(cell, true, true, false);
}

TBedornerHelper* TAvailListView::AddOneHelper(SInt32 row) {
    if (!fWindow || !fWindow->GetSpecialView()) {
        SysBeep(10);
        return nullptr;
    }
    fWindow->AttachHelper(CloneHelperAt(row));
    return nullptr;  // the window's attached list has it
}

// --- TAddedListView ---

void TAddedListView::Initialize() { fHelperList = MakeNewHelperList(); }

// The base has no panel to read back; TAttachedListView overrides this, and ChangeRowOrder calls
// it before moving rows.
void TAddedListView::ExtractSelectedPanelAttributes() {}

bool TAddedListView::HeldForDrag(UInt32 when, const TickSource& ticks, const ButtonSource& button) {
    // A clock that stops (a script that ran out of steps) cannot keep the press here for ever.
    constexpr SInt32 kStalledPolls = 100000;
    UInt32 last = ticks();
    SInt32 stalled = 0;
    while (button()) {
        const UInt32 now = ticks();
        // The absolute difference lets a press stamped later than the clock reads still count: a
        // when of 100 and a now of 95 give 5.
        const UInt32 elapsed = now >= when ? now - when : when - now;
        if (elapsed >= kDragDelayTicks) return true;
        // Counts consecutive polls that saw the same tick; any tick change resets it, so only a
        // stopped clock ends the wait this way.
        stalled = now == last ? stalled + 1 : 0;
        last = now;
        if (stalled > kStalledPolls) return false;
    }
    return false;
}

bool TAddedListView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    CLongPoint_AC cell;
    const bool onFirstSelected =
        IdentifyPoint(theMouse, cell) != badChoice && !IsSelectionEmpty() && cell.v == FirstSelectedItem();
    // Only a press on the first selected row can start a reorder; any other press, or one released
    // before the delay, is handled as a plain list click.
    if (fCanReorder && onFirstSelected && event &&
        HeldForDrag(
            event->GetWhen(), [] { return TickCount(); }, [] { return StillDown(); })) {
        TBedornWnd* window = GetBedornWindow();
        // The command is made for the bedorner window's document when there is one, else for the
        // list's own.
        auto* dragger = new TOrderDragger(window ? window->GetDocument() : GetDocument(), this, theMouse, cell.v);
        // Posted, the command goes through the application's command handling; with no application
        // it is tracked and done at once.
        if (gApplication)
            gApplication->PostCommand(dragger);
        else
            dragger->TrackAndPerform();
        return true;
    }
    return TTextListView::DoMouseCommand(theMouse, event, hysteresis);
}

bool TAddedListView::DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) {
    const SInt32 row = IsSelectionEmpty() ? 0 : FirstSelectedItem();
    const CLongRect_AC rowRect = row > 0 ? GetCellRect(CLongPoint_AC(1, row)) : CLongRect_AC();
    const Rect qdRow = ViewToQDRect(CLongRect_AC(0, rowRect.top, GetSize().h, rowRect.bottom));
    // With reordering on and a row selected, the open hand shows over the first selected row's
    // full-width band, and the cursor region becomes that band.
    if (fCanReorder && row > 0 && localPoint.v >= rowRect.top && localPoint.v < rowRect.bottom) {
        if (cursorRgn) RectRgn(cursorRgn, &qdRow);
        SetCursor(OpenHandCursor());
        return true;
    }
    // With no reorderable row, the region passed in is left untouched and only the arrow is set.
    if (cursorRgn && fCanReorder && row > 0) {
        // The arrow holds until the pointer reaches the draggable row.
        const Rect extent = GetQDExtent();
        OwnedRgn all = NewOwnedRgn();
        OwnedRgn rowRgn = NewOwnedRgn();
        RectRgn(all.get(), &extent);
        RectRgn(rowRgn.get(), &qdRow);
        // The region becomes the list's extent minus the row band, so entering the band asks for
        // the cursor again.
        DiffRgn(all.get(), rowRgn.get(), cursorRgn);
    }
    SetCursor(GetArrowCursor());
    return true;
}

CStr255_AC TAddedListView::GetItemText(SInt32 item) const {
    CStr63_AC name;
    if (fHelperList) fHelperList->GetDisplayNameAt(item, name);
    return CStr255_AC(name.View());
}

bool TAddedListView::ChangeRowOrder(SInt32 from, SInt32 to) {
    const SInt32 count = CountItems();
    // to names the row to put the moved one before, with count+1 meaning after the last; bad rows
    // change nothing and return false.
    if (!fHelperList || from < 1 || from > count || to < 1 || to > count + 1 || from > fHelperList->GetSize())
        return false;
    // The shown panel is read back first; a refusal throws here, before anything has moved.
    ExtractSelectedPanelAttributes();
    SetEmptySelection(true);
    // Moving down, the removal shifts the later rows up by one: from 2 to 5 of five rows gives at
    // 4, just above the old row 5.
    const SInt32 at = from < to ? to - 1 : to;
    TBedornerHelper* helper = fHelperList->TakeHelperAt(from);
    fHelperList->InsertHelperBefore(at, helper);
    // The base's stored text is read, since this class's GetItemText reads the helper list, which
    // no longer holds the moved helper at from.
    const CStr255_AC text = TTextListView::GetItemText(from);
    DelItemAt(from, 1);
    InsItemBefore(at, text);
    ForceRedraw();
    SelectItem(at, false, true, true);
    return true;
}

void TAddedListView::InsertHelperLast(TBedornerHelper* helper, bool select) {
    ThrowIfNULL_AC(helper, paramErr);
    if (!fHelperList) Initialize();
    // The list takes ownership of the helper; the row's text is its display name, and select makes
    // the new last row the selection.
    fHelperList->AddHelper(helper);
    CStr63_AC name;
    helper->GetDisplayName(name);
    InsItemLast(CStr255_AC(name.View()));
    if (select) SelectItem(CountItems(), false, true, true);
}

TBedornerHelper* TAddedListView::GetAttachedHelperAt(SInt32 row) const {
    return fHelperList ? fHelperList->GetHelperAt(row) : nullptr;
}

void TAddedListView::RemoveHelperAt(SInt32 row) {
    if (!fHelperList || row < 1 || row > CountItems()) return;
    fHelperList->DeleteHelperAt(row);
    DelItemAt(row, 1);
    ForceRedraw();
}

TBedornWnd* TAddedListView::GetBedornWindow() const { return dynamic_cast<TBedornWnd*>(GetWindow()); }

// --- TAttachedListView ---

void TAttachedListView::IAttachedListView(TBedornWnd* window) {
    fWindow = window;
    Initialize();
    if (fWindow && fWindow->GetSpecialView()) UpdateAttachedHelpers(fWindow->GetSpecialView());
}

bool TAttachedListView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    CLongPoint_AC cell;
    const bool plain = !event || (!event->IsShiftKeyPressed() && !event->IsCommandKeyPressed());
    // Taken before the base handles the click, which may change the selection: a plain click, with
    // no shift or command, on the only selected row.
    const bool onChosen = plain && IdentifyPoint(theMouse, cell) != badChoice && !IsSelectionEmpty() &&
                          cell.v == FirstSelectedItem() && SelectedRows(*this).size() == 1;
    const bool handled = TAddedListView::DoMouseCommand(theMouse, event, hysteresis);
    // The row clicked again selects nothing new and so shows no panel anew: it is told again, for
    // the template data window may follow another window's row since.
    if (onChosen && fWindow && fWindow->GetInstalledHelper() &&
        fWindow->GetInstalledHelper() == GetAttachedHelperAt(cell.v))
        fWindow->TellChosenRow();
    return handled;
}

void TAttachedListView::SelectItem(SInt32 item, bool extend, bool highlight, bool select) {
    // Reading the shown panel back comes first, so a refused panel throws before the selection
    // moves.
    ExtractSelectedPanelAttributes();
    TAddedListView::SelectItem(item, extend, highlight, select);
    if (fWindow) fWindow->InstallPanel(IsSelectionEmpty() ? nullptr : GetAttachedHelperAt(FirstSelectedItem()));
}

void TAttachedListView::ExtractSelectedPanelAttributes() {
    if (!fWindow) return;
    std::vector<SInt32> rows = SelectedRows(*this);
    // A click moves the selection before the list hears of it: the panel shown is still the
    // installed helper's, whatever row is selected now.
    if (TBedornerHelper* shown = fWindow->GetInstalledHelper())
        for (SInt32 row = 1; row <= CountItems(); ++row)
            if (GetAttachedHelperAt(row) == shown) rows = {row};
    for (SInt32 row : rows) {
        TBedornerHelper* helper = GetAttachedHelperAt(row);
        // Every row is validated before any is read back, so a refusal leaves all helpers as they
        // were.
        if (!helper || fWindow->ValidatePanelAttributes(helper)) continue;
        // The panel shows the helper's fields again, dropping the refused edits.
        SetEmptySelection(true);
        // The base SelectItem is used, as this class's own would read the refused panel back
        // again.
        TAddedListView::SelectItem(row, false, true, true);
        fWindow->InstallPanel(helper);
        // The throw stops the caller, such as SelectItem or ChangeRowOrder, before it changes the
        // selection or the rows.
        ThrowException_AC(0, {});
    }
    for (SInt32 row : rows)
        if (TBedornerHelper* helper = GetAttachedHelperAt(row)) fWindow->ExtractPanelAttributes(helper);
}

void TAttachedListView::UpdateAttachedHelpers(TView* view) {
    if (fWindow) {
        // The window drops its reorders and shows no panel before the helpers are freed.
        fWindow->DropReorders();
        fWindow->InstallPanel(nullptr);
    }
    SetEmptySelection(true);
    DeleteAllRows(*this);
    if (!fHelperList) Initialize();
    fHelperList->FreeAll();
    ForceRedraw();
    if (!view || !fWindow) return;
    // The window decides which rows to add for the view; row 1 is then selected, which shows its
    // panel.
    fWindow->InstallHelpersForAttachedBedorners(view);
    if (CountItems() > 0) SelectItem(1, false, true, true);
}

void TAttachedListView::InsertHelperForClass(CStr255_AC className, const char* genericClass, MStreamable_AC* bedorner) {
    if (!fWindow) return;
    GetRealClassNameHack(className);
    TBedornerHelper* available = fWindow->GetHelperForClassName(CStr63_AC(className.View()));
    if (!available) available = fWindow->GetHelperForClassName(CStr63_AC(genericClass));
    // Without even the generic helper the bedorner cannot be shown; it stays on the view until
    // an apply replaces the list.
    if (!available) return;
    std::unique_ptr<TBedornerHelper> helper(available->Clone());
    helper->InitializeFromBedorner(bedorner);
    helper->SetListedBedorner(bedorner);
    InsertHelperLast(helper.release(), false);
}

void TAttachedListView::InsertHelperForBedorner(TBehavior* behavior) {
    if (behavior) InsertHelperForClass(RegisteredClassNameOf(behavior), "TBehavior", behavior);
}

void TAttachedListView::InsertHelperForBedorner(TAdorner* adorner) {
    if (adorner) InsertHelperForClass(RegisteredClassNameOf(adorner), "TAdorner", adorner);
}

void TAttachedListView::InsertHelperForBedorner(CLSSItem* item) {
    if (!item || !fWindow) return;
    // The helper of the item's type; the fixed type and types no helper has show as Bool.
    const SInt16 type = item->GetType();
    // Types outside 0 to kCLSSTypeCount-1 use the Bool helper's name; with no Bool helper either,
    // the item gets no row.
    const char* typeName = type >= 0 && type < kCLSSTypeCount ? kTemplateNames[type] : kTemplateNames[kCLSSBool];
    auto* available = dynamic_cast<TCLSSHelper*>(fWindow->GetHelperForClassName(CStr63_AC(typeName)));
    if (!available)
        available = dynamic_cast<TCLSSHelper*>(fWindow->GetHelperForClassName(CStr63_AC(kTemplateNames[kCLSSBool])));
    if (!available) return;
    std::unique_ptr<TBedornerHelper> helper(available->Clone());
    static_cast<TCLSSHelper*>(helper.get())->InitializeFromBedorner(item, false);
    InsertHelperLast(helper.release(), false);
}

// --- TOrderDragger ---

namespace {

TScroller* ScrollerOf(TView* view) { return view ? dynamic_cast<TScroller*>(view->GetSuperView()) : nullptr; }

}  // namespace

TOrderDragger::TOrderDragger(TDocument* document, TAddedListView* listView, const CLongPoint_AC& mouse, SInt32 row)
    : TTracker(kReorderCommand, document, true, false, document, listView, ScrollerOf(listView), mouse),
      fListView(listView), fFromRow(row), fToRow(row) {
    ThrowIfNULL_AC(listView, paramErr);
    SetViewConstrain(true);
    SetDefaultFeedback(false);
    // Half a row with its inset: an inset of 2 and a line height of 16 give 9.
    fHalfRowHeight = (listView->GetRowInset() + listView->GetLineHeight()) / 2;
    const CLongRect_AC cell = listView->GetCellRect(CLongPoint_AC(1, row));
    fRowRect = Rect{SInt16(cell.top), 0, SInt16(cell.bottom), SInt16(listView->GetSize().h)};
    // Adding this to a pointer position gives the grab tip: a row top of 40 grabbed at 45 gives 2,
    // so a pointer at 60 puts the tip at 62.
    fGrabOffset = fRowRect.top - mouse.v + kGrabTip;
}

TOrderDragger::~TOrderDragger() = default;

SInt32 TOrderDragger::DropTarget(SInt32 v) const {
    // The probe sits half a row below the grab tip; the row found there is the one to insert
    // before.
    const SInt32 moved = v + fGrabOffset + fHalfRowHeight;
    CLongPoint_AC cell;
    SInt32 target = 0;
    if (fListView->IdentifyPoint(CLongPoint_AC(1, moved), cell) != badChoice)
        target = cell.v;
    else if (moved >= kDropBelowLastMinimum && moved >= fListView->GetRowTop(fListView->CountItems() + 1))
        target = fListView->CountItems() + 1;
    // Inserting before the dragged row or the one after it keeps the order, so for row 3 the
    // targets 3 and 4 give 0, no move.
    if (target == 0 || target == fFromRow || target == fFromRow + 1) return 0;
    return target;
}

void TOrderDragger::DoIt() {
    TBedornWnd* window = fListView->GetBedornWindow();
    if (window) window->SetReordering(true);
    // The guard clears the reordering mark even when ChangeRowOrder throws on a refused panel.
    CScopeExit_AC done([window] {
        if (window) window->SetReordering(false);
    });
    fListView->ChangeRowOrder(fFromRow, fToRow);
}

void TOrderDragger::UndoIt() {
    TBedornWnd* window = fListView->GetBedornWindow();
    if (window) window->SetReordering(true);
    CScopeExit_AC done([window] {
        if (window) window->SetReordering(false);
    });
    // The moved row is now just above where it was put, or there.
    const SInt32 now = fFromRow < fToRow ? fToRow - 1 : fToRow;
    // From 2 to 5 leaves the row at 4, and ChangeRowOrder(4, 2) puts it back; from 4 to 1 leaves
    // it at 1, and (1, 5) puts it back at 4.
    const SInt32 back = now < fFromRow ? fFromRow + 1 : fFromRow;
    fListView->ChangeRowOrder(now, back);
}

void TOrderDragger::TrackConstrain(CLongPoint_AC&, CLongPoint_AC& previousPoint, CLongPoint_AC& nextPoint) {
    nextPoint.h = previousPoint.h;
    // The grab tip, pointer plus fGrabOffset, is held between 2 and one pixel above the list's
    // bottom; the horizontal position never changes.
    const SInt32 low = 2 - fGrabOffset;
    const SInt32 high = fListView->GetSize().v - fGrabOffset - 1;
    nextPoint.v = std::max(low, std::min(high, nextPoint.v));
}

void TOrderDragger::TrackFeedback(TrackPhase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC&,
                                  const CLongPoint_AC& nextPoint, bool, bool) {
    SetCursor(ClosedHandCursor());
    CSavePort saved;  // pen and colours come back whatever happens
    PenNormal();
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    // XOR drawing, so drawing the same outline and bar a second time erases them.
    PenMode(patXor);
    // The dragged row's outline where it would go.
    const SInt32 dv = nextPoint.v - anchorPoint.v;
    const Rect moved =
        fListView->ViewToQDRect(CLongRect_AC(fRowRect.left, fRowRect.top + dv, fRowRect.right, fRowRect.bottom + dv));
    PenPat(&kGrayPattern);
    FrameRect(&moved);
    // The bar where it would be put in.
    PenPat(&kBlackPattern);
    const SInt32 probe = nextPoint.v + fGrabOffset + fHalfRowHeight;
    CLongPoint_AC cell;
    std::optional<CLongRect_AC> bar;
    const SInt32 width = fListView->GetSize().h;
    if (fListView->IdentifyPoint(CLongPoint_AC(1, probe), cell) != badChoice) {
        // No bar over the dragged row or the one below it, matching the drops DropTarget ignores.
        if (cell.v != fFromRow && cell.v != fFromRow + 1) {
            const SInt32 top = fListView->GetRowTop(cell.v);
            bar = CLongRect_AC(0, top, width, top + kDropBarHeight);
        }
    } else if (nextPoint.v > fGrabOffset + fHalfRowHeight && fListView->CountItems() > 0 &&
               fListView->CountItems() != fFromRow) {
        const SInt32 bottom = fListView->GetRowTop(fListView->CountItems() + 1);
        bar = CLongRect_AC(0, bottom - kDropBarHeight, width, bottom);
    }
    if (bar) {
        const Rect qdBar = fListView->ViewToQDRect(*bar);
        PaintRect(&qdBar);
    }
}

TCommand* TOrderDragger::TrackMouse(TrackPhase phase, CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC& nextPoint, bool) {
    if (phase != trackEnd) return this;
    const SInt32 target = DropTarget(nextPoint.v);
    // A drop that would not change the order returns no command.
    if (target == 0) return nullptr;
    fToRow = target;
    return this;
}
