/*
 * Copies the grid's selected cells, sorts them by row then column, and steps through them so that
 * each row holding a selection is returned once, through its leftmost selected cell. Row 0 marks
 * the end. SelectedRowsOf gathers those rows through the iterator interface.
 */
#include "app/viewlist/SelectedRowIterator.h"

#include <algorithm>

#include "framework/views/GridView.h"

CSelectedRowIterator::CSelectedRowIterator(const TGridView* grid) {
    if (grid) fCells = grid->GetSelectedCells();
    // Next skips every cell sharing the last row, so one row's cells must be adjacent. For
    // example, cells at (v3,h2), (v1,h5), (v3,h1) sort to rows 1, 3, 3, and the iterator yields
    // rows 1 and 3.
    std::sort(fCells.begin(), fCells.end(),
              [](const CLongPoint_AC& a, const CLongPoint_AC& b) { return a.v != b.v ? a.v < b.v : a.h < b.h; });
    First();
}

CLongPoint_AC CSelectedRowIterator::First() {
    fIndex = 0;
    fCurrent = fCells.empty() ? CLongPoint_AC() : fCells.front();
    fLastRow = fCurrent.v;
    return fCurrent;
}

CLongPoint_AC CSelectedRowIterator::Next() {
    // Once the end is reached, further calls stay there.
    if (fCurrent.v == 0) return fCurrent;
    while (fIndex < fCells.size() && fCells[fIndex].v == fLastRow) ++fIndex;
    fCurrent = fIndex < fCells.size() ? fCells[fIndex] : CLongPoint_AC();
    fLastRow = fCurrent.v;
    return fCurrent;
}

std::vector<SInt32> SelectedRowsOf(const TGridView* grid) {
    std::vector<SInt32> rows;
    for (CSelectedRowIterator rowIterator(grid); rowIterator.More(); rowIterator.Advance())
        rows.push_back(rowIterator.CurrentRow());
    return rows;
}
