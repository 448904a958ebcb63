// Stream fields of grid views, text grid views and text lists.
#include <gtest/gtest.h>

#include "framework/toolbox/Fonts.h"
#include "framework/views/GridView.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/views/FieldRoundTrip.h"

namespace {

// Adds nothing to FieldsTest, so each test here runs with that fixture's setup and helpers.
class GridViewFields : public FieldsTest {};

template <class T>
std::unique_ptr<T> MakeGrid() {
    // Sets three columns of 40, five rows of 18, row inset 2 and column inset 6, both adornments
    // and single selection; both insets are even, so a read does not round them and the round trip
    // can compare them exactly.
    auto grid = std::make_unique<T>();
    grid->InsColFirst(3, 40);
    grid->InsRowFirst(5, 18);
    grid->SetInsets(2, 6);
    grid->SetAdornment(true, true);
    grid->SetSingleSelection(true);
    return grid;
}

template <class T>
std::unique_ptr<T> MakeTextGrid() {
    // Starts from MakeGrid's grid, so the text grid's own fields are checked on top of the same
    // grid fields.
    auto grid = MakeGrid<T>();
    grid->SetTextStyle(kApplicationStyleID, CTextStyle_AC::kApplicationStyle);
    grid->SetPreferOutline(true);
    return grid;
}

void ExpectSameGrid(const TGridView& written, const TGridView& read) {
    EXPECT_EQ(read.GetNumberOfRows(), written.GetNumberOfRows());
    EXPECT_EQ(read.GetNumberOfCols(), written.GetNumberOfCols());
    // Rows count from 1, so row 1 and the row at the count are the first and last; comparing both
    // checks that the height reached the last row and not just the first.
    EXPECT_EQ(read.GetRowHeight(1), written.GetRowHeight(1));
    EXPECT_EQ(read.GetRowHeight(read.GetNumberOfRows()), written.GetRowHeight(written.GetNumberOfRows()));
    EXPECT_EQ(read.GetColWidth(1), written.GetColWidth(1));
    EXPECT_EQ(read.GetRowInset(), written.GetRowInset());
    EXPECT_EQ(read.GetColInset(), written.GetColInset());
    EXPECT_EQ(read.GetAdornRows(), written.GetAdornRows());
    EXPECT_EQ(read.GetAdornCols(), written.GetAdornCols());
    EXPECT_EQ(read.IsSingleSelection(), written.IsSingleSelection());
}

void ExpectSameTextGrid(const TTextGridView& written, const TTextGridView& read) {
    ExpectSameGrid(written, read);
    EXPECT_EQ(read.GetTextStyleID(), written.GetTextStyleID());
    EXPECT_EQ(read.GetTextStyle(), written.GetTextStyle());
    EXPECT_EQ(read.GetPreferOutline(), written.GetPreferOutline());
    EXPECT_EQ(read.GetLineHeight(), written.GetLineHeight());
}

// A grid's fields after the view fields, with the given row and column insets.
Bytes GridFieldBytes(SInt16 rows, SInt16 cols, SInt16 rowHeight, SInt16 colWidth, SInt16 rowInset, SInt16 colInset) {
    Bytes b;
    // Each value goes out as two bytes, high byte first, the order the expected byte lists here
    // use: 300 would give 0x01 then 0x2C.
    for (SInt16 v : {rows, cols, rowHeight, colWidth, rowInset, colInset}) Append(b, {UInt8(v >> 8), UInt8(v)});
    Append(b, {0x00, 0x01, 0x00});  // adorn rows, adorn columns, single selection
    return b;
}

}  // namespace

// Each class is made, written and read back through ExpectRoundTrip, and the copy is compared with
// the checks for its class; SCOPED_TRACE names the class in any failure.
TEST_F(GridViewFields, EveryGridClassSurvivesAWriteAndARead) {
    {
        SCOPED_TRACE("TGridView");
        ExpectRoundTrip<TGridView>(MakeGrid<TGridView>, ExpectSameGrid);
    }
    {
        SCOPED_TRACE("TTextGridView");
        ExpectRoundTrip<TTextGridView>(MakeTextGrid<TTextGridView>, ExpectSameTextGrid);
    }
    {
        SCOPED_TRACE("TTextListView");
        ExpectRoundTrip<TTextListView>(MakeTextGrid<TTextListView>, ExpectSameTextGrid);
    }
}

TEST_F(GridViewFields, OwnFieldsFollowTheirBasesByteForByte) {
    auto grid = MakeGrid<TGridView>();
    // These are the values MakeGrid set, in GridFieldBytes' order; the last three bytes are 1
    // because MakeGrid turned both adornments and single selection on.
    Bytes gridBytes = {0x00, 0x05, 0x00, 0x03, 0x00, 0x12, 0x00, 0x28,  // rows, columns, row 1 height, column 1 width
                       0x00, 0x02, 0x00, 0x06, 0x01, 0x01, 0x01};       // insets, adornment, single selection
    ExpectOwnFieldBytes<TGridView>(
        *grid, [](const TGridView& g, CStream_AC* s) { g.TView::WriteFields(s); }, gridBytes);
    auto textGrid = MakeTextGrid<TTextListView>();
    ExpectOwnFieldBytes<TTextListView>(
        *textGrid, [](const TTextListView& g, CStream_AC* s) { g.TGridView::WriteFields(s); }, {0x00, 0x82, 0x01});
    // An empty grid writes sizes 0 whatever sizes it was given.
    TGridView empty;
    // The grid has no rows, so this height has nowhere to go, and the fifteen zero bytes expected
    // below show that it is not written either.
    empty.SetRowHeight(1, 1, 30);
    ExpectOwnFieldBytes<TGridView>(empty, [](const TGridView& g, CStream_AC* s) { g.TView::WriteFields(s); },
                                   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// Insets are kept even: an odd one goes up by one, but the largest, which would then wrap to
// the most negative inset, goes down by one.
TEST_F(GridViewFields, OddInsetsAreRoundedToEvenOnes) {
    struct {
        SInt16 stored, read;
    } kInsets[] = {{3, 4}, {4, 4}, {0, 0}, {1, 2}, {-3, -2}, {32767, 32766}, {-32768, -32768}};
    TGridView base;
    // The view fields of a fresh grid are the prefix for every case, so only the inset bytes
    // differ between cases.
    Bytes viewFields = FieldBytes([&](CStream_AC* s) { base.TView::WriteFields(s); });
    for (const auto& c : kInsets) {
        SCOPED_TRACE(c.stored);
        TGridView grid;
        // With no rows or columns stored, the insets are the only values in play, and the same
        // value is stored for both.
        ReadAllFields(Concat(viewFields, GridFieldBytes(0, 0, 0, 0, c.stored, c.stored)),
                      [&](CStream_AC* s) { grid.ReadFields(s); });
        EXPECT_EQ(grid.GetRowInset(), c.read);
        EXPECT_EQ(grid.GetColInset(), c.read);
    }
}

TEST_F(GridViewFields, StoredRowsAndColumnsGoBeforeTheGridsOwn) {
    TGridView base;
    Bytes viewFields = FieldBytes([&](CStream_AC* s) { base.TView::WriteFields(s); });
    TGridView grid;
    // This row exists before the read; the stored rows are inserted ahead of it, so it ends up as
    // row 3 and keeps its height of 99.
    grid.InsRowFirst(1, 99);
    ReadAllFields(Concat(viewFields, GridFieldBytes(2, 3, 16, 50, 0, 0)), [&](CStream_AC* s) { grid.ReadFields(s); });
    EXPECT_EQ(grid.GetNumberOfRows(), 3);
    EXPECT_EQ(grid.GetRowHeight(1), 16);
    EXPECT_EQ(grid.GetRowHeight(3), 99);
    EXPECT_EQ(grid.GetNumberOfCols(), 3);
    // The grid had no columns, so all three come from the stream, the last with the stored width
    // of 50.
    EXPECT_EQ(grid.GetColWidth(3), 50);

    // Counts below 1 insert nothing.
    TGridView negative;
    // -5 and the most negative SInt16 are both below 1.
    ReadAllFields(Concat(viewFields, GridFieldBytes(-5, -32768, 16, 50, 0, 0)),
                  [&](CStream_AC* s) { negative.ReadFields(s); });
    EXPECT_EQ(negative.GetNumberOfRows(), 0);
    EXPECT_EQ(negative.GetNumberOfCols(), 0);
}

TEST_F(GridViewFields, TextGridsFitRowsToTheTextAndOneColumnToTheView) {
    const SInt16 lineHeight = MeasureTextStyle(CTextStyle_AC::kApplicationStyle).GetLineHeight();
    ASSERT_GT(lineHeight, 0);
    // Each case stores one grid and gives the row height and first column width that must come
    // out: a row inset of 3 is rounded to 4 on read, so a zero row height becomes lineHeight + 4,
    // and an inset of 32767 becomes 32766, which with the line height added is held at 32767
    // instead of wrapping.
    struct Case {
        const char* what;
        SInt16 rows, cols, rowHeight, colWidth, rowInset;
        SizeDeterminer hDeterminer;
        SInt16 readRowHeight, readColWidth;
    } kCases[] = {
        {"rows of height 0 get the line height and the inset", 3, 2, 0, 20, 3, sizeVariable, SInt16(lineHeight + 4),
         20},
        {"rows of a height keep it", 3, 2, 17, 20, 3, sizeVariable, 17, 20},
        {"one column of width 0 gets the view's width", 1, 1, 12, 0, 0, sizeVariable, 12, 200},
        {"unless the width is fixed", 1, 1, 12, 0, 0, sizeFixed, 12, 0},
        {"two columns of width 0 stay so", 1, 2, 12, 0, 0, sizeVariable, 12, 0},
        {"a huge inset is held to a size", 1, 1, 0, 5, 32767, sizeVariable, 32767, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The view fields the list is read with are the ones it already has.
        auto setUp = [&](TTextListView& list) {
            // The 200-pixel width is the width that a single zero-width column is expected to
            // take.
            list.Resize(CLongPoint_AC(200, 60), false);
            // Only the horizontal determiner varies; sizeFixed is the case in which the column
            // stays at width 0.
            list.SetSizeDeterminers(c.hDeterminer, sizeVariable);
        };
        TTextListView written;
        setUp(written);
        Bytes bytes = Concat(FieldBytes([&](CStream_AC* s) { written.TView::WriteFields(s); }),
                             GridFieldBytes(c.rows, c.cols, c.rowHeight, c.colWidth, c.rowInset, 0));
        Append(bytes, {0x00, 0x82, 0x00});  // text style 130, no outline preference
        TTextListView list;
        setUp(list);
        ReadAllFields(bytes, [&](CStream_AC* s) { list.ReadFields(s); });
        // Style 130 read from the stream must yield the line height measured above for the
        // application style.
        EXPECT_EQ(list.GetLineHeight(), lineHeight);
        EXPECT_EQ(list.GetRowHeight(1), c.readRowHeight);
        // Checking the last stored row as well as the first shows that the height reached it too.
        EXPECT_EQ(list.GetRowHeight(c.rows), c.readRowHeight);
        EXPECT_EQ(list.GetColWidth(1), c.readColWidth);
    }
}

TEST_F(GridViewFields, StyleIDMinusOneKeepsTheStyleAndAResourceStyleIsLookedUp) {
    // A 'TxSt': bold, 10 point, black, the application font.
    AddBytes('TxSt', 1000, {0x01, 0x00, 0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0x01, 'A'});
    TTextGridView written;
    // Only the grid fields come from this default text grid; each read below appends the text
    // grid's three bytes itself.
    Bytes base = FieldBytes([&](CStream_AC* s) { written.TGridView::WriteFields(s); });

    TTextGridView kept;
    kept.SetTextStyle(130, CTextStyle_AC::kApplicationStyle);
    // 0xFF, 0xFF is -1 as an SInt16; the ID becomes -1, but the style set just before is left in
    // place.
    ReadAllFields(Concat(base, {0xFF, 0xFF, 0x00}), [&](CStream_AC* s) { kept.ReadFields(s); });
    EXPECT_EQ(kept.GetTextStyleID(), -1);
    EXPECT_EQ(kept.GetTextStyle(), CTextStyle_AC::kApplicationStyle);

    TTextGridView looked;
    // 0x03, 0xE8 is 1000, the ID of the 'TxSt' resource added above, so the style is taken from
    // that resource.
    ReadAllFields(Concat(base, {0x03, 0xE8, 0x00}), [&](CStream_AC* s) { looked.ReadFields(s); });
    CTextStyle_AC expected{applFont, kBoldFace, 10};
    EXPECT_EQ(looked.GetTextStyle(), expected);
    // The line height is recomputed from the looked-up style.
    EXPECT_EQ(looked.GetLineHeight(), MeasureTextStyle(expected).GetLineHeight());
}

TEST_F(GridViewFields, CutImagesAreRefused) {
    auto grid = MakeTextGrid<TTextListView>();
    ViewImage image;
    // Writes the text list as a stream object and hands the finished image to
    // ExpectEveryCutImageFails.
    image.stream->WriteStreamObject(grid.get(), true);
    ExpectEveryCutImageFails(image.Finish());
}
