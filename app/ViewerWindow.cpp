/*
 * Builds the resource list window: a three-column grid of type, ID and name, a palette of buttons,
 * and a run-mode marker, all found among the window's subviews after creation. Keys, double clicks
 * and palette buttons all end as cShowWorksheet, cShowHierarchy or cShowRez menu commands sent to
 * the window, and the last two only in edit mode. Selection always takes whole rows through
 * SelectRow, which then announces mSelectionChanged. With no rows to show, the grid's text comes
 * from the application's note string.
 */
#include "app/ViewerWindow.h"

#include <algorithm>

#include "app/ViewWindow.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/views/Control.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "streams/ClassRegistration_AC.h"

namespace {

constexpr SInt32 kTypeColumnWidth = 50;
constexpr SInt32 kIDColumnWidth = 45;
constexpr SInt32 kNameColumnWidth = 137;
constexpr SInt16 kColumnInset = 4;
constexpr SInt16 kJustLeft = 0;
constexpr SInt16 kJustRight = -1;
constexpr SInt16 kEmptyListNoteItem = 1;
constexpr UInt8 kEnterChar = 3;
constexpr UInt8 kReturnChar = 13;
constexpr UInt8 kLeftArrowChar = 28;
constexpr UInt8 kRightArrowChar = 29;
constexpr UInt8 kUpArrowChar = 30;
constexpr UInt8 kDownArrowChar = 31;

}  // namespace

void TViewerWindow::DoPostCreate(TDocument* document) {
    TWindow::DoPostCreate(document);
    fGridView = dynamic_cast<TViewerGridView*>(SearchSubView(kViewerGridID));
    fPalette = dynamic_cast<TViewerPalette*>(SearchSubView(kViewerPaletteID));
    // The grid and the palette must both be found with the right classes, or creation throws.
    ThrowIfBadAlloc_AC(fGridView);
    ThrowIfBadAlloc_AC(fPalette);
    const SInt32 width = GetSize().h;
    // The window can grow at most 120 pixels wider than it opens and never narrower, and its
    // height stays between 96 and 32766 pixels.
    SetResizeLimits(CLongPoint_AC(width, 96), CLongPoint_AC(width + 120, 32766));
    ShowMode();
}

void TViewerWindow::ShowMode() {
    // fModeShown records the mode the window last displayed.
    fModeShown = gEditMode;
    // The marker lies on the palette, whose buttons the commands refuse in run mode anyway.
    if (TView* runMode = SearchSubView(kViewerRunModeID)) runMode->Show(!gEditMode, true);
}

void TViewerWindow::DoKeyEvent(TToolboxEvent* event) {
    if (!event || !fGridView) return TWindow::DoKeyEvent(event);
    const SInt32 rows = fGridView->GetNumberOfRows();
    const bool extend = event->IsShiftKeyPressed();
    SInt32 row = 0;
    switch (event->GetCharCode()) {
        case kEnterChar:
        // Enter and Return are swallowed without any action.
        case kReturnChar: return;
        case kLeftArrowChar: row = 1; break;
        case kRightArrowChar: row = rows; break;
        // Up and down step from the first or last selected cell, clamped to the rows: with five
        // rows and row 5 last selected, down stays on 5.
        case kUpArrowChar: row = std::max<SInt32>(1, fGridView->FirstSelectedCell().v - 1); break;
        case kDownArrowChar: row = std::min<SInt32>(rows, fGridView->LastSelectedCell().v + 1); break;
        default: return TWindow::DoKeyEvent(event);
    }
    // An empty grid gives row 0, and an empty list refuses to select anything.
    if (IsListEmpty() || row < 1) return;
    fGridView->SelectCell(CLongPoint_AC(1, row), extend, true, true);
}

void TViewerGridView::DoPostCreate(TDocument* document) {
    TJustGridView::DoPostCreate(document);
    // Any columns from the resource are replaced by the three fixed ones, with the ID column
    // right-justified.
    if (GetNumberOfCols() > 0) DelColAt(1, GetNumberOfCols());
    InsColBefore(1, 1, kTypeColumnWidth, kJustLeft);
    InsColBefore(2, 1, kIDColumnWidth, kJustRight);
    InsColBefore(3, 1, kNameColumnWidth, kJustLeft);
    // The grid lies a pixel left of its window's edge; the texts keep clear of it.
    SetInsets(GetRowInset(), kColumnInset);
}

SInt32 TViewerGridView::RowHeight() const {
    const SInt32 line = GetLineHeight();
    // A line height of zero or less falls back to 16.
    return line > 0 ? line + GetRowInset() : 16;
}

void TViewerGridView::DeleteAllRows() {
    if (GetNumberOfRows() > 0) DelRowAt(1, GetNumberOfRows());
}

void TViewerGridView::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    if (CanSelectCell(cell)) SelectRow(cell.v, extend, highlight, select);
}

void TViewerGridView::SelectRow(SInt32 row, bool extend, bool highlight, bool select) {
    TGridViewDesignator cells;
    // The rectangle runs from column 1 to one past the last column and covers only this row, so
    // the whole row is selected.
    cells.AppendCellRect(CLongRect_AC(1, row, GetNumberOfCols() + 1, row + 1));
    SetSelection(cells, extend, highlight, select);
    ScrollSelectionIntoView(true);
    // Listeners hear mSelectionChanged after the row has been scrolled into view.
    HandleEvent(mSelectionChanged, this, nullptr);
}

CStr255_AC TViewerGridView::GetText(const CLongPoint_AC& cell) const {
    Str255 note;
    {
        // The note is read from the application's file, whatever file is current.
        CSaveResFile_AC saved(gApplicationRefNum);
        GetIndString(note, kMiscStringsID, kEmptyListNoteItem);
    }
    const CStr255_AC text = CStr255_AC::FromPascal(note);
    switch (cell.h) {
        // Characters 1 to 8, 9 to 14, and 15 onward fill the three columns.
        case 1: return text.Copy(1, 8);
        case 2: return text.Copy(9, 6);
        case 3: return text.Copy(15, 255);
        default: return {};
    }
}

bool TViewerGridView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (event && event->GetClickCount() == 2) {
        // The row double-clicked is among those opened, whatever the first click left selected.
        CLongPoint_AC cell;
        if (IdentifyPoint(theMouse, cell) != badChoice && CanSelectCell(cell) && !IsCellSelected(cell))
            SelectCell(cell, false, true, true);
        if (TWindow* window = GetWindow()) window->DoMenuCommand(cShowWorksheet);
        // A double click is consumed here even when it lands on no cell, and cShowWorksheet is
        // sent to the window.
        return true;
    }
    return TJustGridView::DoMouseCommand(theMouse, event, hysteresis);
}

void TViewerPalette::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (eventNumber == mButtonHit) {
        const auto* button = dynamic_cast<const TView*>(source);
        const IdentifierType identifier = button ? button->GetIdentifier() : kNoIdentifier;
        CommandNumber command = 0;
        // The worksheet button works in both modes; 'HIER' and 'REZW' work only in edit mode, and
        // any other button sends no command.
        if (identifier == 'NewW') command = cShowWorksheet;
        if (gEditMode && identifier == 'HIER') command = cShowHierarchy;
        if (gEditMode && identifier == 'REZW') command = cShowRez;
        if (TWindow* window = GetWindow(); window && command) window->DoMenuCommand(command);
    }
    // The event is always passed on to TView, whether or not it was a button hit.
    TView::DoEvent(eventNumber, source, event);
}

void RegisterViewerClasses() {
    CClassRegistration_AC::RegisterClass_AC<TViewerWindow>("TViewerWindow");
    CClassRegistration_AC::RegisterClass_AC<TViewerGridView>("TViewerGridView");
    CClassRegistration_AC::RegisterClass_AC<TViewerPalette>("TViewerPalette");
    // Each class is registered under its own name.
    CClassRegistration_AC::RegisterClass_AC<TViewWindow>("TViewWindow");
    CClassRegistration_AC::RegisterClass_AC<TVVTextListView>("TVVTextListView");
}
