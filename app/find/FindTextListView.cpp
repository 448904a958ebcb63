/*
 * Fills the find results window's grid from a results array it owns. SetFindResults swaps in the
 * array and rebuilds one row per record, and GetText formats each cell from the record of its row.
 * DoPostCreate makes the six columns that GetText's cases 1 to 6 fill. A click selects rows; a
 * double click hands a copy of the first selected record, with the document given alongside the
 * results, to GoToFindResult.
 */
#include "app/find/FindTextListView.h"

#include <algorithm>
#include <string>

#include "app/find/FindCommands.h"
#include "app/documents/ProtoDocument.h"
#include "framework/application/Application.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/views/GridSelectCommand.h"
#include "framework/views/Scroller.h"
#include "framework/foundation/ClassRegistration_AC.h"

namespace {

// The widths of the six columns, left to right.
constexpr SInt16 kColumnWidths[] = {60, 50, 117, 40, 104, 198};
constexpr char kNoResultsText[] = "Bogus if this happens";

// Four bytes of the identifier, most significant first, between the bytes 0xD4 and 0xD5: for
// 0x01020304 the text is 0xD4, 1, 2, 3, 4, 0xD5.
std::string Quoted(IdentifierType id) {
    std::string text = "\xD4";
    for (int shift = 24; shift >= 0; shift -= 8) text += char((id >> shift) & 0xFF);
    return text + "\xD5";
}

}  // namespace

TFindTextListView::~TFindTextListView() = default;

void TFindTextListView::SetFindResults(TProtoDocument* document, std::unique_ptr<CFindResultsArray> results) {
    fDocument = document;
    fResults = std::move(results);
    const SInt32 rows = fResults ? SInt32(fResults->GetSize()) : 0;
    // Every old row goes before the new ones come, so the row count matches the results' size, and
    // no results leave the grid empty.
    if (GetNumberOfRows() > 0) DelRowFirst(GetNumberOfRows());
    // A row is at least one pixel high, even when the line height is zero.
    if (rows > 0) InsRowFirst(rows, std::max<SInt16>(GetLineHeight(), 1));
    // The list as tall as its rows: the scroller then reaches the last of them.
    AdjustFrame();
    ForceRedraw();
}

void TFindTextListView::DoPostCreate(TDocument* document) {
    TTextGridView::DoPostCreate(document);
    SInt32 column = 1;
    for (SInt16 width : kColumnWidths) {
        // Columns are 1-based, and one is appended only when the grid has fewer than the column
        // being sized, so columns the grid already has are kept and only resized.
        if (column > GetNumberOfCols()) InsColLast(1, width);
        SetColWidth(column++, 1, width);
    }
    // An arrow of the bar moves the results by one row.
    if (TScroller* scroller = GetScroller(true)) scroller->SetVertScrollUnit(GetLineHeight());
}

CStr255_AC TFindTextListView::GetText(const CLongPoint_AC& cell) const {
    if (!fResults) return CStr255_AC(kNoResultsText);
    const SFindResults* result = fResults->ElementAt(cell.v);
    if (!result) return CStr255_AC();
    switch (cell.h) {
        // Only the type 'view' counts as the 2.0 form; any other type reads as 3.0.
        case 1: return CStr255_AC(result->fRsrcType == 'view' ? "2.0 view" : "3.0 view");
        case 2: return CStr255_AC(std::to_string(result->fRsrcID));
        case 3: return result->fRsrcName;
        case 4: return CStr255_AC(Quoted(result->fViewID));
        case 5: return result->fViewClassName;
        case 6: {
            if (!result->fIsBehavior && !result->fIsAdorner) return CStr255_AC();
            // Both words pad to nine characters so the identifiers line up; a record marked both
            // ways shows as a behavior.
            const std::string kind = result->fIsBehavior ? "Behavior " : "Adorner  ";
            return CStr255_AC(kind + Quoted(result->fBedornerID) + "\xCA\xCA" + result->fBedornerClassName.ToString());
        }
        default: return CStr255_AC();
    }
}

bool TFindTextListView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    CLongPoint_AC cell;
    const bool inCell = IdentifyPoint(theMouse, cell) != badChoice && CanSelectCell(cell);
    // A double click goes to the selection even when it lands outside any cell; the row selected
    // before is then the one opened.
    if (event && event->GetClickCount() == 2) {
        // The first click selected the row; the second goes to it.
        if (inCell && !IsCellSelected(cell)) SelectCell(cell, false, true, true);
        GoToSelectedResult();
        return true;
    }
    // A single click outside a selectable cell is taken but changes nothing.
    if (!inCell) return true;
    const bool shift = event && event->IsShiftKeyPressed();
    const bool command = event && event->IsCommandKeyPressed();
    auto* tracker = new TRowSelectCommand(this, theMouse, shift, command);
    // Without an application, the selection is tracked and performed at once rather than posted.
    if (gApplication)
        gApplication->PostCommand(tracker);
    else
        tracker->TrackAndPerform();
    return true;
}

void TFindTextListView::GoToSelectedResult() {
    if (!fResults || IsSelectionEmpty()) return;
    // Only the first selected row is opened, whatever else is selected.
    const SFindResults* result = fResults->ElementAt(FirstSelectedCell().v);
    if (!result) return;
    const SFindResults copy = *result;  // the window may go while the worksheet opens
    GoToFindResult(fDocument, copy);
}

void RegisterFindTextListView() { CClassRegistration_AC::RegisterClass_AC<TFindTextListView>("TFindTextListView"); }
