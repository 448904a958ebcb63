/*
 * Turns a mouse drag over a grid into a selection. At trackBegin the tracker takes a snapshot of
 * the grid's selection as sorted cell keys and picks an anchor cell. Each later step hands the
 * cell under or nearest the mouse to SelectUpTo, which builds the wanted selection from the anchor
 * range and the snapshot and passes it to the grid's SetSelection. DoIt reports mSelectionChanged
 * only when the final selection differs from the snapshot.
 */
#include "framework/views/GridSelectCommand.h"

#include <algorithm>

#include "framework/events/ToolboxEvent.h"
#include "framework/views/GridView.h"
#include "framework/views/Scroller.h"

namespace {

// Row in the high 32 bits and column in the low, so keys sort row by row and then by column; the
// UInt32 cast stops a negative column from spilling into the row bits.
SInt64 CellKey(const CLongPoint_AC& cell) { return (SInt64(cell.v) << 32) | UInt32(cell.h); }
CLongPoint_AC KeyCell(SInt64 key) { return {SInt32(UInt32(key)), SInt32(key >> 32)}; }

std::set<SInt64> KeysOf(const TGridView& grid) {
    std::set<SInt64> keys;
    grid.ForEachSelectedCell([&](const CLongPoint_AC& cell) { keys.insert(CellKey(cell)); });
    return keys;
}

}  // namespace

TCellSelectCommand::TCellSelectCommand(TGridView* gridView, const CLongPoint_AC& theMouse, bool extend, bool toggle)
    : TTracker(0, nullptr, false, false, nullptr, gridView, gridView ? gridView->GetScroller(false) : nullptr,
               theMouse),
      fGridView(gridView), fExtend(extend), fToggle(toggle) {
    SetDefaultFeedback(false);
}

CLongRect_AC TCellSelectCommand::CellsBetween(const CLongPoint_AC& a, const CLongPoint_AC& b) const {
    // Half-open: anchor (h 2, v 5) and cell (h 4, v 3) give left 2, top 3, right 5, bottom 6.
    return CLongRect_AC(std::min(a.h, b.h), std::min(a.v, b.v), std::max(a.h, b.h) + 1, std::max(a.v, b.v) + 1);
}

CLongRect_AC TRowSelectCommand::CellsBetween(const CLongPoint_AC& a, const CLongPoint_AC& b) const {
    // Every column from 1 to the column count, whatever the horizontal positions of the two cells.
    return CLongRect_AC(1, std::min(a.v, b.v), fGridView->GetNumberOfCols() + 1, std::max(a.v, b.v) + 1);
}

CLongPoint_AC TCellSelectCommand::CellNear(const CLongPoint_AC& point) const {
    CLongPoint_AC cell;
    if (fGridView->IdentifyPoint(point, cell) == inCell) return cell;
    // Pin the point to the grid's cells: a drag past an edge keeps to the last row or column.
    CLongPoint_AC extent = fGridView->GetGridExtent();
    // The max with 0 keeps the upper bound from going below the lower one when the grid has no
    // extent.
    CLongPoint_AC pinned(std::clamp<SInt32>(point.h, 0, std::max<SInt32>(extent.h - 1, 0)),
                         std::clamp<SInt32>(point.v, 0, std::max<SInt32>(extent.v - 1, 0)));
    fGridView->IdentifyPoint(pinned, cell);
    return cell;
}

void TCellSelectCommand::SelectUpTo(const CLongPoint_AC& cell) {
    // Repeated moves within one cell, and points that still name no valid cell, change nothing.
    if (cell == fCurrentCell || !fGridView->IsValidCell(cell)) return;
    fCurrentCell = cell;
    TGridViewDesignator wanted;
    if (fGridView->IsSingleSelection()) {
        wanted.AppendCell(cell);
        fGridView->SetSelection(wanted, false, true, true);
        return;
    }
    CLongRect_AC range = CellsBetween(fAnchorCell, cell);
    if (fExtend || fToggle) {
        // Only a toggle that deselects drops the range: its cells are left out of the snapshot and
        // nothing is added.
        bool keepRange = !fToggle || fToggleSelects;
        for (SInt64 key : fInitialSelection) {
            CLongPoint_AC selected = KeyCell(key);
            if (keepRange || !range.Contains(selected)) wanted.AppendCell(selected);
        }
        if (keepRange) wanted.AppendCellRect(range);
    } else {
        wanted.AppendCellRect(range);
    }
    fGridView->SetSelection(wanted, false, true, true);
}

TCommand* TCellSelectCommand::TrackMouse(TrackPhase phase, CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC& nextPoint,
                                         bool) {
    if (!fGridView) return nullptr;
    if (phase == trackBegin) {
        fInitialSelection = KeysOf(*fGridView);
        CLongPoint_AC cell;
        // A click that misses a selectable cell ends tracking at once.
        if (fGridView->IdentifyPoint(nextPoint, cell) != inCell || !fGridView->CanSelectCell(cell)) return nullptr;
        fAnchorCell = cell;
        if (fToggle) {
            fToggleSelects = !fGridView->IsCellSelected(cell);
        } else if (fExtend && !fInitialSelection.empty()) {
            // The range grows from the end of the selection away from the click.
            CLongPoint_AC first = KeyCell(*fInitialSelection.begin()), last = KeyCell(*fInitialSelection.rbegin());
            // For example, with rows 3 to 5 selected, a click on row 1 anchors at the last
            // selected cell and a click on row 7 at the first.
            fAnchorCell = CellKey(cell) < CellKey(first) ? last : first;
        }
        SelectUpTo(cell);
        return this;
    }
    if (!fGridView->IsValidCell(fAnchorCell)) return phase == trackEnd ? nullptr : this;
    SelectUpTo(CellNear(nextPoint));
    return this;
}

void TCellSelectCommand::DoIt() {
    if (!fGridView) return;
    TGridViewDesignator cells;
    fGridView->ForEachSelectedCell([&](const CLongPoint_AC& cell) { cells.AppendCell(cell); });
    // Passing the selection back through SetSelection keeps only the cells that CanSelectCell
    // still accepts.
    fGridView->SetSelection(cells, false, true, true);
    if (KeysOf(*fGridView) == fInitialSelection) return;
    // A list hears of the item the user chose through SelectItem, which leaves the selection as
    // it is now.
    if (auto* list = dynamic_cast<TTextListView*>(fGridView); list && !list->IsSelectionEmpty()) {
        // The cell reached last by the drag is preferred while it is still selected; otherwise the
        // first selected item is used.
        SInt32 item = list->IsCellSelected(fCurrentCell) ? fCurrentCell.v : list->FirstSelectedItem();
        list->SelectItem(item, true, true, true);
    }
    fGridView->HandleEvent(mSelectionChanged, fGridView, nullptr);
}
