/*
 * Keeps one justification per column beside the grid's column widths and applies it while each
 * cell is drawn. Every column change first calls KeepInStep, which pads missing entries at the
 * front or trims extras, so fColJust holds one entry per column in the grid's order. Insertions
 * and deletions mirror the grid's own and invalidate from the first changed column to the right
 * edge. DrawCell lends the column's justification to the grid's single fJustification for one
 * call.
 */
#include "app/widgets/JustGridView.h"

#include <algorithm>

#include "framework/toolbox/QuickDraw.h"
#include "framework/foundation/ClassRegistration_AC.h"

void TJustGridView::ReadFields(CStream_AC* stream) {
    TTextGridView::ReadFields(stream);
    // Columns read from the stream have widths but no justification yet; they get the default
    // here.
    KeepInStep();
}

void TJustGridView::KeepInStep() {
    // The framework inserts the columns it reads before those the grid had.
    const size_t columns = fColWidths.size();
    // Example: three widths and one justification give two defaults in front, so the old entry
    // stays with column 3.
    if (fColJust.size() < columns) fColJust.insert(fColJust.begin(), columns - fColJust.size(), teFlushDefault);
    if (fColJust.size() > columns) fColJust.resize(columns);
}

bool TJustGridView::InsColBefore(SInt32 col, SInt32 count, SInt32 width, SInt16 just) {
    KeepInStep();
    const SInt32 columns = SInt32(fColWidths.size());
    // With three columns, col may be 1 to 4; count keeps the total within kMaxGridCells and width
    // must fit 16 bits. A refused call changes nothing.
    if (count <= 0 || col < 1 || col > columns + 1 || count > kMaxGridCells - columns || width < 0 || width > 0x7FFF)
        return false;
    // The other overload inserts default entries, which are then overwritten with just.
    InsColBefore(col, count, width);
    std::fill(fColJust.begin() + (col - 1), fColJust.begin() + (col - 1 + count), just);
    return true;
}

void TJustGridView::InsColBefore(SInt32 col, SInt32 count, SInt32 width) {
    KeepInStep();
    const SInt32 columns = SInt32(fColWidths.size());
    TTextGridView::InsColBefore(col, count, width);
    // When the grid added nothing, the justifications stay as they are.
    if (SInt32(fColWidths.size()) == columns) return;
    // Where the grid put them: a position outside it appends or prepends.
    const SInt32 at = std::clamp(col, 1, columns + 1);
    fColJust.insert(fColJust.begin() + (at - 1), size_t(count), teFlushDefault);
    InvalidateColumnsFrom(at);
}

void TJustGridView::DelColAt(SInt32 col, SInt32 count) {
    KeepInStep();
    const SInt32 columns = SInt32(fColWidths.size());
    if (count <= 0 || col < 1 || col > columns) return;
    // Invalidated while the deleted columns still lie inside the extent.
    InvalidateColumnsFrom(col);
    // A count past the end is cut: five columns, col 4, count 10 gives n 2.
    const SInt32 n = std::min(count, columns - col + 1);
    TTextGridView::DelColAt(col, n);
    fColJust.erase(fColJust.begin() + (col - 1), fColJust.begin() + (col - 1 + n));
}

SInt32 TJustGridView::GetColJust(SInt32 col) const {
    if (col < 1 || col > SInt32(fColWidths.size())) return teFlushDefault;
    // Columns inserted by the framework in front of the list have not been seen yet.
    const SInt32 unseen = SInt32(fColWidths.size()) - SInt32(fColJust.size());
    if (col - unseen < 1 || col - unseen > SInt32(fColJust.size())) return teFlushDefault;
    return fColJust[size_t(col - unseen - 1)];
}

void TJustGridView::SetColJust(SInt32 col, SInt32 count, SInt32 just) {
    KeepInStep();
    // With no column, or a single one already at just, it returns without redrawing.
    if (fColJust.size() <= 1 && GetColJust(1) == just) return;
    // Invalidated both before and after AdjustFrame, so the area from col is redrawn in the old
    // frame and in the new one.
    InvalidateColumnsFrom(std::max<SInt32>(col, 1));
    const SInt32 columns = SInt32(fColJust.size());
    if (col >= 1 && col <= columns && count > 0) {
        const SInt32 n = std::min(count, columns - col + 1);
        std::fill(fColJust.begin() + (col - 1), fColJust.begin() + (col - 1 + n), just);
    }
    AdjustFrame();
    InvalidateColumnsFrom(std::max<SInt32>(col, 1));
}

void TJustGridView::InvalidateColumnsFrom(SInt32 col) {
    CLongRect_AC area = GetExtent();
    SInt32 left = 0;
    // left sums the widths before col; widths 50, 45, 137 and col 3 give 95.
    for (SInt32 c = 1; c < col && c <= SInt32(fColWidths.size()); ++c) left += fColWidths[size_t(c - 1)];
    // A column beyond the extent leaves an empty area, and nothing is invalidated.
    area.left = std::min(left, area.right);
    if (!area.IsEmpty()) InvalidateRect(area);
}

void TJustGridView::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& rect) {
    const SInt16 saved = fJustification;
    fJustification = SInt16(GetColJust(cell.h));
    TTextGridView::DrawCell(cell, rect);
    // Restored afterwards, so cells drawn by other paths keep the grid's own justification.
    fJustification = saved;
}

void InitUJustGridView() { CClassRegistration_AC::RegisterClass_AC<TJustGridView>("TJustGridView"); }
