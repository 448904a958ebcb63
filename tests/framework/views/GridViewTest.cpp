// Grid views: rows and columns, cell geometry, selection and its highlighting.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/GridView.h"
#include "tests/framework/foundation/ErrorOf.h"

namespace {

using Cells = std::vector<CLongPoint_AC>;

// Takes the row first, as the tests read it, but builds the point column first, so h is the column
// and v the row, which is what TPickyGrid compares.
CLongPoint_AC Cell(SInt32 row, SInt32 col) { return {col, row}; }

TGridViewDesignator Range(SInt32 top, SInt32 left, SInt32 bottom, SInt32 right) {
    TGridViewDesignator d;
    // Inclusive corners become a half-open rect: Range(1, 1, 2, 2) gives CLongRect_AC(1, 1, 3, 3),
    // the four cells of rows 1 and 2 and columns 1 and 2.
    d.AppendCellRect(CLongRect_AC(left, top, right + 1, bottom + 1));
    return d;
}

// A grid that refuses the cells of one column.
struct TPickyGrid : TGridView {
    // Columns count from 1, so the default 0 refuses no cell of a real column.
    SInt32 fRefusedCol = 0;
    bool CanSelectCell(const CLongPoint_AC& cell) const override {
        // The refusal is added to the base rule and does not replace it.
        return cell.h != fRefusedCol && TGridView::CanSelectCell(cell);
    }
};

// Four rows of 10, 0, 20 and 10 pixels; three columns of 30, 40 and 50.
void MakeRowsAndColumns(TGridView& grid) {
    // Every row starts at 10, and rows 2 and 3 are then resized; each column is inserted before
    // the first, so the last one inserted, 30, ends up as column 1.
    grid.InsRowFirst(4, 10);
    grid.SetRowHeight(2, 1, 0);
    grid.SetRowHeight(3, 1, 20);
    grid.InsColFirst(1, 50);
    grid.InsColFirst(1, 40);
    grid.InsColFirst(1, 30);
}

}  // namespace

TEST(GridView, RowsAndColumnsAreSizedFromOne) {
    TGridView grid;
    grid.InsRowFirst(2, 10);
    // Inserted before the two rows of 10, so the 30 becomes row 1 and they become rows 2 and 3.
    grid.InsRowFirst(1, 30);
    grid.InsColFirst(4, 50);
    EXPECT_EQ(grid.GetNumberOfRows(), 3);
    EXPECT_EQ(grid.GetRowHeight(1), 30);
    EXPECT_EQ(grid.GetRowHeight(3), 10);
    // Indexes outside 1 through the count give 0 instead of failing.
    EXPECT_EQ(grid.GetRowHeight(0), 0);
    EXPECT_EQ(grid.GetRowHeight(4), 0);
    // Of columns 3 through 7, only 3 and 4 exist, and only those change.
    grid.SetColWidth(3, 5, 7);   // reaches past the last column
    // Columns -2 through 0 do not exist, so column 1 keeps its width of 50.
    grid.SetColWidth(-2, 3, 9);  // starts before the first
    EXPECT_EQ(grid.GetColWidth(1), 50);
    EXPECT_EQ(grid.GetColWidth(3), 7);
    EXPECT_EQ(grid.GetColWidth(4), 7);
    // A start and count at the SInt16 limit reach no row and do not wrap round into one; row 3
    // keeps its 10.
    grid.SetRowHeight(32767, 32767, 1);
    EXPECT_EQ(grid.GetRowHeight(3), 10);
}

TEST(GridView, AGridHoldsAtMost32767RowsAndColumns) {
    TGridView grid;
    // 32767 is the most an SInt16 count holds, so any insert beyond it fails with paramErr and
    // leaves the count as it was.
    grid.InsRowFirst(32767, 16);
    EXPECT_EQ(ErrorOf([&] { grid.InsRowFirst(1, 16); }), paramErr);
    EXPECT_EQ(ErrorOf([&] { grid.InsRowBefore(20, 0x7FFFFFFF, 16); }), paramErr);
    EXPECT_EQ(grid.GetNumberOfRows(), 32767);
    // Counts of 0 or less insert nothing and raise no error.
    grid.InsColFirst(-4, 16);
    grid.InsColFirst(0, 16);
    EXPECT_EQ(grid.GetNumberOfCols(), 0);
}

TEST(GridView, CellsLieWhereTheRowsAndColumnsBeforeThemEnd) {
    TGridView grid;
    MakeRowsAndColumns(grid);
    // Columns end at 30, 70 and 120, and rows at 10, 10, 30 and 40; cell (3, 2) thus spans left 30
    // to right 70 and top 10 to bottom 30.
    EXPECT_EQ(grid.GetCellRect(Cell(1, 1)), CLongRect_AC(0, 0, 30, 10));
    EXPECT_EQ(grid.GetCellRect(Cell(3, 2)), CLongRect_AC(30, 10, 70, 30));
    EXPECT_EQ(grid.GetCellRect(Cell(4, 3)), CLongRect_AC(70, 30, 120, 40));
    // Row 5 and column 0 lie outside the grid and give an empty rect.
    EXPECT_TRUE(grid.GetCellRect(Cell(5, 1)).IsEmpty());
    EXPECT_TRUE(grid.GetCellRect(Cell(1, 0)).IsEmpty());
    EXPECT_EQ(grid.GetGridExtent(), CLongPoint_AC(120, 40));

    struct Case {
        CLongPoint_AC point;
        GridViewPart part;
        CLongPoint_AC cell;
    };
    const Case cases[] = {
        {{0, 0}, inCell, Cell(1, 1)},    {{29, 9}, inCell, Cell(1, 1)},
        {{30, 10}, inCell, Cell(3, 2)},  // row 2 has no height: the point is in row 3
        {{119, 39}, inCell, Cell(4, 3)}, {{120, 5}, badChoice, {}},
        {{5, 40}, badChoice, {}},        {{-1, 5}, badChoice, {}},
        {{5, -1}, badChoice, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.h << ", " << c.point.v);
        // The cell is seeded with 99, 99, so a badChoice case shows that the cell was reset to the
        // zero point and not just left alone.
        CLongPoint_AC cell(99, 99);
        EXPECT_EQ(grid.IdentifyPoint(c.point, cell), c.part);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST(GridView, SelectionFollowsTheDesignatorsAndTheGridsRules) {
    struct Case {
        const char* what;
        std::function<void(TPickyGrid&)> act;
        Cells selected;
    };
    // Each case starts from the four-by-three grid of MakeRowsAndColumns; the expected cells are
    // listed by row, then by column, whatever order they were selected in.
    const Case cases[] = {
        {"a range alone",
         [](TPickyGrid& g) { g.SetSelection(Range(1, 1, 2, 2), false, false, true); },
         {Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2)}},
        {"without extend the old selection goes",
         [](TPickyGrid& g) {
             g.SelectCell(Cell(3, 3), false, false, true);
             g.SelectCell(Cell(1, 2), false, false, true);
         },
         {Cell(1, 2)}},
        {"extend adds",
         [](TPickyGrid& g) {
             g.SelectCell(Cell(3, 3), false, false, true);
             g.SelectCell(Cell(1, 2), true, false, true);
         },
         {Cell(1, 2), Cell(3, 3)}},
        {"extend with deselect takes cells away",
         [](TPickyGrid& g) {
             g.SetSelection(Range(1, 1, 3, 1), false, false, true);
             g.SelectCell(Cell(2, 1), true, false, false);
         },
         {Cell(1, 1), Cell(3, 1)}},
        {"a range reaching past the grid is cut to it",
         [](TPickyGrid& g) { g.SetSelection(Range(3, 3, 99, 99), false, false, true); },
         {Cell(3, 3), Cell(4, 3)}},
        {"cells that may not be selected are left out",
         [](TPickyGrid& g) {
             g.fRefusedCol = 2;
             g.SetSelection(Range(1, 1, 1, 3), false, false, true);
         },
         {Cell(1, 1), Cell(1, 3)}},
        {"single selection keeps the last cell",
         [](TPickyGrid& g) {
             g.SetSingleSelection(true);
             g.SelectCell(Cell(4, 1), false, false, true);
             // With single selection only one cell stays: from the range it is (2, 2), the last in
             // row order, and the cell in row 4 is gone even though extend was true.
             g.SetSelection(Range(1, 1, 2, 2), true, false, true);
         },
         {Cell(2, 2)}},
        {"deselecting a huge range",
         [](TPickyGrid& g) {
             g.SetSelection(Range(1, 1, 4, 3), false, false, true);
             // The corners stay inside SInt32 after the +1 in Range; deselecting every column from
             // row 2 on, negative columns included, leaves only row 1.
             g.SetSelection(Range(2, -5, 0x7FFFFFF, 0x7FFFFFF), true, false, false);
         },
         {Cell(1, 1), Cell(1, 2), Cell(1, 3)}},
        {"overlapping ranges in one designator select each cell once",
         [](TPickyGrid& g) {
             TGridViewDesignator d = Range(2, 2, 3, 3);
             // This rect covers rows 1 and 2 and columns 1 and 2, so it overlaps the first range;
             // the shared cell (2, 2) must still appear only once.
             d.AppendCellRect(CLongRect_AC(1, 1, 3, 3));
             g.SetSelection(d, false, false, true);
         },
         {Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2), Cell(2, 3), Cell(3, 2), Cell(3, 3)}},
        {"extend merges into the cells before and after",
         [](TPickyGrid& g) {
             g.SelectCell(Cell(1, 1), false, false, true);
             g.SelectCell(Cell(4, 3), true, false, true);
             // The extended cells fall between those already selected, and the result stays in row
             // order.
             g.SetSelection(Range(2, 2, 3, 2), true, false, true);
         },
         {Cell(1, 1), Cell(2, 2), Cell(3, 2), Cell(4, 3)}},
        {"inserting a row before moves the selection down",
         [](TPickyGrid& g) {
             g.SelectCell(Cell(2, 2), false, false, true);
             // Three rows go in before row 2, so the selected row 2 becomes row 5.
             g.InsRowBefore(2, 3, 10);
         },
         {Cell(5, 2)}},
        {"inserting a column after leaves it",
         [](TPickyGrid& g) {
             g.SelectCell(Cell(2, 2), false, false, true);
             g.InsColLast(1, 10);
         },
         {Cell(2, 2)}},
        {"deleting rows drops their cells and moves the rest up",
         [](TPickyGrid& g) {
             g.SetSelection(Range(1, 1, 4, 1), false, false, true);
             // Rows 2 and 3 are deleted; the cell in row 4 moves up to row 2.
             g.DelRowAt(2, 2);
         },
         {Cell(1, 1), Cell(2, 1)}},
        {"deleting columns past the grid only takes those there",
         [](TPickyGrid& g) {
             g.SetSelection(Range(1, 1, 1, 3), false, false, true);
             // Only column 3 exists from column 3 on, so a count of 100 removes just that one.
             g.DelColAt(3, 100);
         },
         {Cell(1, 1), Cell(1, 2)}},
        {"empty selection",
         [](TPickyGrid& g) {
             g.SetSelection(Range(1, 1, 4, 3), false, false, true);
             g.SetEmptySelection(false);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPickyGrid grid;
        MakeRowsAndColumns(grid);
        c.act(grid);
        EXPECT_EQ(grid.GetSelectedCells(), c.selected);
        // An empty selection gives the default point for both the first and the last cell.
        EXPECT_EQ(grid.FirstSelectedCell(), c.selected.empty() ? CLongPoint_AC() : c.selected.front());
        EXPECT_EQ(grid.LastSelectedCell(), c.selected.empty() ? CLongPoint_AC() : c.selected.back());
        // Each listed cell must also report itself as selected.
        for (const auto& cell : c.selected) EXPECT_TRUE(grid.IsCellSelected(cell));
    }
}

TEST(GridView, SelectedCellsComeRowByRow) {
    TGridView grid;
    grid.InsRowFirst(3, 10);
    grid.InsColFirst(3, 10);
    TGridViewDesignator cells;
    // The cells are appended out of row order; the callback still sees them row by row.
    cells.AppendCell(Cell(3, 1));
    cells.AppendCell(Cell(1, 3));
    cells.AppendCell(Cell(2, 2));
    cells.AppendCell(Cell(1, 1));
    grid.SetSelection(cells, false, false, true);
    Cells seen;
    grid.ForEachSelectedCell([&](const CLongPoint_AC& cell) {
        seen.push_back(cell);
        // Emptying the selection on the first call does not stop the other three cells from being
        // visited.
        grid.SetEmptySelection(false);  // the iteration survives a change of the selection
    });
    EXPECT_EQ(seen, (Cells{Cell(1, 1), Cell(1, 3), Cell(2, 2), Cell(3, 1)}));
}

TEST(TextListView, ItemsAreRowsOfTheLineHeightInOneColumn) {
    TTextListView list;
    // The width of 120 becomes the single column's width; the height of 10 gives way to the rows'
    // total, as checked below.
    list.Resize({120, 10}, false);
    // The row inset of 4 is even, so it is added to the line height unchanged: each row is
    // lineHeight + 4.
    list.SetInsets(4, 6);
    list.InsItemLast(CStr255_AC("two"));
    list.InsItemFirst(CStr255_AC("one"));
    // An index past the end appends, so "three" becomes item 3.
    list.InsItemBefore(99, CStr255_AC("three"));
    ASSERT_EQ(list.CountItems(), 3);
    EXPECT_EQ(list.GetNumberOfCols(), 1);
    EXPECT_EQ(list.GetColWidth(1), 120);
    EXPECT_GT(list.GetLineHeight(), 0);
    EXPECT_EQ(list.GetRowHeight(2), list.GetLineHeight() + 4);
    EXPECT_EQ(list.GetText(Cell(1, 1)).ToString(), "one");
    EXPECT_EQ(list.GetItemText(3).ToString(), "three");
    // An item past the end reads as an empty string.
    EXPECT_EQ(list.GetItemText(4).ToString(), "");
    EXPECT_EQ(list.GetSize().v, 3 * (list.GetLineHeight() + 4));  // a variable height follows the rows

    list.SelectItem(3, false, false, true);
    // Deleting item 1 moves the selected third item up to 2.
    list.DelItemAt(1, 1);
    EXPECT_EQ(list.GetItemText(1).ToString(), "two");
    EXPECT_EQ(list.FirstSelectedItem(), 2);
    // Start 0 with a count of 100 clears every item, and the selection with them, so
    // FirstSelectedItem gives 0.
    list.DelItemAt(0, 100);
    EXPECT_EQ(list.CountItems(), 0);
    EXPECT_EQ(list.FirstSelectedItem(), 0);
}
