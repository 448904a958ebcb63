// The sample texts of edit-mode grids and lists: each cell names its place, in either mode, and
// nothing of it reaches the stream.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/foundation/DataFilter_AC.h"
#include "framework/foundation/HandleStream_AC.h"
#include "framework/views/ViewServer.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/GridView_VX.h"

namespace {

struct CellCase {
    SInt32 row;
    SInt32 column;
    const char* grid;
    const char* list;
};
const CellCase kCells[] = {
    {1, 1, "(r1, c1)", "Item 1"},
    {3, 12, "(r3, c12)", "Item 3"},
    {10, 2, "(r10, c2)", "Item 10"},
    {32767, 1, "(r32767, c1)", "Item 32767"},
};

TEST(GridView_VX, EveryCellShowsItsPlaceInEitherMode) {
    TTextGridView_VX grid(CLongPoint_AC(), CLongPoint_AC(200, 100), sizeFixed, sizeFixed, 3, 12, 16, 40, false, false,
                          0, 0, false, CTextStyle_AC::kSystemStyle);
    TTextListView_VX list;
    for (bool editMode : {true, false}) {
        CModeScope mode(editMode);
        for (const CellCase& c : kCells) {
            SCOPED_TRACE(testing::Message() << c.grid << (editMode ? " edit" : " run"));
            EXPECT_EQ(grid.GetText(CLongPoint_AC(c.column, c.row)).ToString(), c.grid);
            EXPECT_EQ(list.GetItemText(c.row).ToString(), c.list);
            // The list draws a cell with its row's item.
            EXPECT_EQ(list.GetText(CLongPoint_AC(1, c.row)).ToString(), c.list);
        }
    }
    // The plain twins have the framework's (empty) texts.
    EXPECT_EQ(TTextGridView_MA().GetText(CLongPoint_AC(1, 1)).ToString(), "");
    EXPECT_EQ(TTextListView_MA().GetItemText(1).ToString(), "");
}

Bytes Fields(const TView& view) {
    OwnedHandle h(NewHandle(0));
    {
        std::unique_ptr<CHandleStream_AC> stream = NewViewStream(h.get());
        view.WriteFields(stream.get());
    }
    return HandleBytes(h.get());
}

// The constructor hands every argument to the framework's, and the stream carries exactly the
// framework's fields.
TEST(GridView_VX, GridsAndListsWriteTheFrameworksFields) {
    const CLongPoint_AC at(3, 4), size(120, 60);
    TTextGridView framework(at, size, sizeFixed, sizeVariable, 2, 3, 16, 40, true, false, 2, 4, true,
                            CTextStyle_AC::kSystemStyle);
    TTextGridView_VX edited(at, size, sizeFixed, sizeVariable, 2, 3, 16, 40, true, false, 2, 4, true,
                            CTextStyle_AC::kSystemStyle);
    TTextGridView_MA plain(at, size, sizeFixed, sizeVariable, 2, 3, 16, 40, true, false, 2, 4, true,
                           CTextStyle_AC::kSystemStyle);
    EXPECT_EQ(Fields(edited), Fields(framework));
    EXPECT_EQ(Fields(plain), Fields(framework));

    TTextListView frameworkList(at, size, sizeFixed, sizeVariable, 5, 16, 40, false, true, 0, 0, false,
                                CTextStyle_AC::kSystemStyle);
    TTextListView_VX editedList(at, size, sizeFixed, sizeVariable, 5, 16, 40, false, true, 0, 0, false,
                                CTextStyle_AC::kSystemStyle);
    EXPECT_EQ(Fields(editedList), Fields(frameworkList));
    EXPECT_EQ(editedList.CountItems(), 5);
}

}  // namespace
