// Grid views' rows and columns.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/GridView.h"

namespace {

template <class F>
OSErr ErrorOf(F&& action) {
    try {
        action();
    } catch (const CException_AC& e) { return e.GetError(); }
    return noErr;
}

}  // namespace

TEST(GridView, RowsAndColumnsAreSizedFromOne) {
    TGridView grid;
    grid.InsRowFirst(2, 10);
    grid.InsRowFirst(1, 30);
    grid.InsColFirst(4, 50);
    EXPECT_EQ(grid.GetNumberOfRows(), 3);
    EXPECT_EQ(grid.GetRowHeight(1), 30);
    EXPECT_EQ(grid.GetRowHeight(3), 10);
    EXPECT_EQ(grid.GetRowHeight(0), 0);
    EXPECT_EQ(grid.GetRowHeight(4), 0);
    grid.SetColWidth(3, 5, 7);  // reaches past the last column
    grid.SetColWidth(-2, 3, 9);  // starts before the first
    EXPECT_EQ(grid.GetColWidth(1), 50);
    EXPECT_EQ(grid.GetColWidth(3), 7);
    EXPECT_EQ(grid.GetColWidth(4), 7);
    grid.SetRowHeight(32767, 32767, 1);
    EXPECT_EQ(grid.GetRowHeight(3), 10);
}

TEST(GridView, AGridHoldsAtMost32767RowsAndColumns) {
    TGridView grid;
    grid.InsRowFirst(32767, 16);
    EXPECT_EQ(ErrorOf([&] { grid.InsRowFirst(1, 16); }), paramErr);
    EXPECT_EQ(grid.GetNumberOfRows(), 32767);
    grid.InsColFirst(-4, 16);
    grid.InsColFirst(0, 16);
    EXPECT_EQ(grid.GetNumberOfCols(), 0);
}
