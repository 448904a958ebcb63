/*
 * Keeps a justification for each column next to the grid's column widths and draws each cell's
 * text with its column's justification. fColJust runs parallel to fColWidths. KeepInStep brings
 * the two lists to the same length, and it runs after the fields are read and before each column
 * edit. Column and row numbers are 1-based. Inserting and deleting change both lists at the same
 * position, then invalidate from that column's left edge to the extent's right. Draw adds up the
 * widths and heights to place each cell and hands the overlapping cells to DrawCell, which swaps
 * fJustification only for the duration of the call.
 */
#include "app/JustGridView.h"

#include <algorithm>

#include "framework/toolbox/QuickDraw.h"
#include "streams/ClassRegistration_AC.h"

void TJustGridView::ReadFields(CStream_AC* stream) {
    TTextGridView::ReadFields(stream);
    KeepInStep();
}

void TJustGridView::KeepInStep() {
    // The framework inserts the columns it reads before those the grid had.
    const size_t columns = fColWidths.size();
    // Missing justifications are added at the front. For example, 5 widths and 3 justifications
    // gain two teFlushDefault entries, so the old three now belong to columns 3 to 5.
    if (fColJust.size() < columns) fColJust.insert(fColJust.begin(), columns - fColJust.size(), teFlushDefault);
    if (fColJust.size() > columns) fColJust.resize(columns);
}

bool TJustGridView::InsColBefore(SInt32 col, SInt32 count, SInt32 width, SInt16 just) {
    KeepInStep();
    const SInt32 columns = SInt32(fColWidths.size());
    // Accepted input is a count of at least 1, a col from 1 to columns+1 (columns+1 appends), a
    // total that stays within kMaxGridCells, and a width that fits an SInt16. Comparing count with
    // kMaxGridCells - columns avoids adding columns and count. On rejection nothing changes.
    if (count <= 0 || col < 1 || col > columns + 1 || count > kMaxGridCells - columns || width < 0 || width > 0x7FFF)
        return false;
    fColWidths.insert(fColWidths.begin() + (col - 1), size_t(count), SInt16(width));
    fColJust.insert(fColJust.begin() + (col - 1), size_t(count), just);
    InvalidateColumnsFrom(col);
    return true;
}

void TJustGridView::DelColAt(SInt32 col, SInt32 count) {
    KeepInStep();
    const SInt32 columns = SInt32(fColWidths.size());
    if (count <= 0 || col < 1 || col > columns) return;
    InvalidateColumnsFrom(col);
    // The count is clipped to the columns from col to the end. With 4 columns, col 3 and count 10,
    // n is 2 and columns 3 and 4 go.
    const SInt32 n = std::min(count, columns - col + 1);
    fColWidths.erase(fColWidths.begin() + (col - 1), fColWidths.begin() + (col - 1 + n));
    fColJust.erase(fColJust.begin() + (col - 1), fColJust.begin() + (col - 1 + n));
}

SInt32 TJustGridView::GetColJust(SInt32 col) const {
    // Columns outside the widths read as teFlushDefault.
    if (col < 1 || col > SInt32(fColWidths.size())) return teFlushDefault;
    // Columns inserted by the framework in front of the list have not been seen yet.
    const SInt32 unseen = SInt32(fColWidths.size()) - SInt32(fColJust.size());
    // This const read does not call KeepInStep, so it shifts col by the missing count instead.
    // With 5 widths and 3 justifications, unseen is 2: column 4 reads fColJust[1], and column 2
    // gives teFlushDefault.
    if (col - unseen < 1 || col - unseen > SInt32(fColJust.size())) return teFlushDefault;
    return fColJust[size_t(col - unseen - 1)];
}

void TJustGridView::SetColJust(SInt32 col, SInt32 count, SInt32 just) {
    KeepInStep();
    // This returns early only for a grid of at most one column whose column 1 already has that
    // justification. After KeepInStep the two lists have equal length.
    if (fColJust.size() <= 1 && GetColJust(1) == just) return;
    // The area is invalidated here with the extent as it is before AdjustFrame, and again
    // afterwards with the new extent, so the region from col is redrawn under both.
    InvalidateColumnsFrom(std::max<SInt32>(col, 1));
    const SInt32 columns = SInt32(fColJust.size());
    // An out-of-range col or a non-positive count changes no justification, but the frame is still
    // adjusted and invalidated.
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
    // Sums the widths of the columns before col. Widths 30, 40 and 50 with col 3 give left 70; a
    // col past the last column gives the total width.
    for (SInt32 c = 1; c < col && c <= SInt32(fColWidths.size()); ++c) left += fColWidths[size_t(c - 1)];
    // The clamp keeps left no greater than right, so a start beyond the extent leaves an empty
    // area and nothing is invalidated.
    area.left = std::min(left, area.right);
    if (!area.IsEmpty()) InvalidateRect(area);
}

// Every cell's text is an empty string here.
CStr255_AC TJustGridView::GetCellText(const CLongPoint_AC&) const { return {}; }

CLongRect_AC TJustGridView::GetCellRect(const CLongPoint_AC& cell) const {
    // Cells outside the rows or columns give a default rectangle.
    if (cell.h < 1 || cell.v < 1 || cell.h > SInt32(fColWidths.size()) || cell.v > SInt32(fRowHeights.size()))
        return {};
    SInt32 left = 0, top = 0;
    for (SInt32 c = 1; c < cell.h; ++c) left += fColWidths[size_t(c - 1)];
    for (SInt32 r = 1; r < cell.v; ++r) top += fRowHeights[size_t(r - 1)];
    // For cell (2,3) with widths 30 and 40 and row heights of 16, the rectangle is (30,32,70,48).
    return CLongRect_AC(left, top, left + fColWidths[size_t(cell.h - 1)], top + fRowHeights[size_t(cell.v - 1)]);
}

void TJustGridView::DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& rect) {
    // The grid's own justification is restored after the cell is drawn.
    const SInt16 saved = fJustification;
    fJustification = SInt16(GetColJust(cell.h));
    CStr255_AC text = GetCellText(cell);
    // The insets are applied to the cell; if they leave nothing, the whole cell rectangle is used.
    CLongRect_AC inner(rect.left + fColInset, rect.top + fRowInset, rect.right - fColInset, rect.bottom - fRowInset);
    Rect box = ViewToQDRect(inner.IsEmpty() ? rect : inner);
    TextFont(fTextStyle.fTextFont);
    TextFace(fTextStyle.fTextFace);
    TextSize(fTextStyle.fTextSize);
    TextBox(text.Chars(), text.Length(), &box, fJustification);
    fJustification = saved;
}

void TJustGridView::Draw(const CLongRect_AC& area) {
    SInt32 top = 0;
    // The walk starts at 0,0 like GetCellRect. It stops at the first row whose top reaches the
    // area's bottom, and within a row at the first column whose left reaches the area's right.
    // Cells ending before the area's left or top, and cells of zero width or height, are skipped.
    for (SInt32 row = 1; row <= SInt32(fRowHeights.size()) && top < area.bottom; ++row) {
        const SInt32 height = fRowHeights[size_t(row - 1)];
        SInt32 left = 0;
        for (SInt32 col = 1; col <= SInt32(fColWidths.size()) && left < area.right; ++col) {
            const SInt32 width = fColWidths[size_t(col - 1)];
            CLongRect_AC cell(left, top, left + width, top + height);
            if (cell.right > area.left && cell.bottom > area.top && width > 0 && height > 0)
                DrawCell(CLongPoint_AC(col, row), cell);
            left += width;
        }
        top += height;
    }
}

// Registers the class under the name "TJustGridView".
void InitUJustGridView() { CClassRegistration_AC::RegisterClass_AC<TJustGridView>("TJustGridView"); }
