// The justified grid: each column keeps its own justification through insertions, draws with
// it, and leaves the grid's own justification as it was.
#include <gtest/gtest.h>

#include "app/widgets/JustGridView.h"
#include "framework/application/TestDriver.h"
#include "framework/windows/Window.h"

namespace {

// A grid whose cells say "Rr.c" for row r and column c, in Geneva-sized cells.
class TLabelledGrid : public TJustGridView {
public:
    CStr255_AC GetText(const CLongPoint_AC& cell) const override {
        return CStr255_AC("R" + std::to_string(cell.v) + "." + std::to_string(cell.h));
    }
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& rect) override {
        TJustGridView::DrawCell(cell, rect);
        fJustSeen.push_back(GetJustification());
    }
    std::vector<SInt16> fJustSeen;  // the grid's own justification after each cell
};

std::vector<SInt32> Justifications(const TJustGridView& grid) {
    std::vector<SInt32> values;
    for (SInt32 col = 1; col <= grid.GetNumberOfCols(); ++col) values.push_back(grid.GetColJust(col));
    return values;
}

TEST(JustGridView, InsertedColumnsTakeTheirJustificationInPlace) {
    TJustGridView grid;
    ASSERT_TRUE(grid.InsColBefore(1, 3, 60, teFlushDefault));
    grid.SetColJust(2, 1, teFlushRight);
    EXPECT_EQ(Justifications(grid), (std::vector<SInt32>{0, -1, 0}));
    ASSERT_TRUE(grid.InsColBefore(2, 2, 40, teCenter));
    EXPECT_EQ(Justifications(grid), (std::vector<SInt32>{0, 1, 1, -1, 0}));
    EXPECT_EQ(grid.GetColWidth(2), 40);
    // After the last column, and refused places.
    ASSERT_TRUE(grid.InsColBefore(6, 1, 10, teFlushLeft));
    EXPECT_EQ(grid.GetColJust(6), teFlushLeft);
    EXPECT_FALSE(grid.InsColBefore(0, 1, 10, teFlushDefault));
    EXPECT_FALSE(grid.InsColBefore(8, 1, 10, teFlushDefault));
    EXPECT_FALSE(grid.InsColBefore(1, -1, 10, teFlushDefault));
    EXPECT_EQ(grid.GetNumberOfCols(), 6);
}

TEST(JustGridView, ColumnsOutsideTheGridAnswerZero) {
    TJustGridView grid;
    grid.InsColBefore(1, 2, 50, teFlushRight);
    for (SInt32 col : {-1, 0, 3, 1000}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(grid.GetColJust(col), 0);
    }
    // Setting columns beyond the grid changes none of them.
    grid.SetColJust(3, 5, teCenter);
    EXPECT_EQ(Justifications(grid), (std::vector<SInt32>{-1, -1}));
}

TEST(JustGridView, ColumnsTheFrameworkInsertsStartAtZero) {
    TJustGridView grid;
    grid.InsColBefore(1, 1, 50, teFlushRight);
    grid.InsColFirst(2, 30);  // the framework's own insertion, as reading does
    EXPECT_EQ(Justifications(grid), (std::vector<SInt32>{0, 0, -1}));
    grid.SetColJust(1, 1, teCenter);
    EXPECT_EQ(Justifications(grid), (std::vector<SInt32>{1, 0, -1}));
}

// A grid of three columns in an open window.
class JustGridWindow : public testing::Test {
protected:
    void SetUp() override {
        fWindow = new TWindow;
        fWindow->Locate(CLongPoint_AC(40, 60), false);
        fWindow->Resize(CLongPoint_AC(300, 80), false);
        fWindow->SetTitle(CStr255_AC("Grid"));
        fGrid = new TLabelledGrid;
        fGrid->Resize(CLongPoint_AC(300, 40), false);
        fGrid->InsRowFirst(2, 20);
        fGrid->InsColBefore(1, 3, 100, teFlushDefault);
        fWindow->AddSubView(fGrid);
    }
    void TearDown() override {
        if (!fWindow->IsOpen()) delete fWindow;  // an open window belongs to the application
    }
    void Open() {
        fWindow->Open();
        fDriver.RunUntilIdle();
    }
    // The leftmost and rightmost dark pixel of a cell's text, relative to the cell.
    std::pair<SInt32, SInt32> InkSpan(SInt32 col, SInt32 row) {
        CLongRect_AC cell = fGrid->GetCellRect(CLongPoint_AC(col, row));
        SInt32 first = -1, last = -1;
        for (SInt32 x = cell.left; x < cell.right; ++x)
            for (SInt32 y = cell.top; y < cell.bottom; ++y) {
                UInt32 rgb = fDriver.PixelAt(CTestDriver::GlobalPoint(fGrid, {x, y})) & 0xFFFFFF;
                if (((rgb >> 16) & 0xFF) < 0x80 && ((rgb >> 8) & 0xFF) < 0x80 && (rgb & 0xFF) < 0x80) {
                    if (first < 0) first = x - cell.left;
                    last = x - cell.left;
                }
            }
        return {first, last};
    }

    CTestDriver fDriver;
    TWindow* fWindow = nullptr;
    TLabelledGrid* fGrid = nullptr;
};

TEST_F(JustGridWindow, EachColumnDrawsWithItsOwnJustification) {
    fGrid->SetColJust(1, 3, teFlushDefault);
    fGrid->SetColJust(2, 1, teFlushRight);
    fGrid->SetColJust(3, 1, teCenter);
    fGrid->SetJustification(teFlushLeft);
    Open();
    fDriver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/just_grid.png");
    for (SInt32 row : {1, 2}) {
        SCOPED_TRACE(row);
        auto [leftFirst, leftLast] = InkSpan(1, row);
        auto [rightFirst, rightLast] = InkSpan(2, row);
        auto [centreFirst, centreLast] = InkSpan(3, row);
        ASSERT_GE(leftFirst, 0);
        ASSERT_GE(rightFirst, 0);
        ASSERT_GE(centreFirst, 0);
        EXPECT_LT(leftFirst, 6);  // hugs the left edge
        EXPECT_GT(leftLast, 10);
        EXPECT_GT(rightLast, 100 - 6);  // hugs the right edge
        EXPECT_GT(rightFirst, 50);
        EXPECT_LE(std::abs((centreFirst + centreLast) - 100), 4);  // centred
    }
    // Every cell was drawn, and the grid's own justification was back after each.
    EXPECT_EQ(fGrid->fJustSeen.size(), 6u);
    for (SInt16 just : fGrid->fJustSeen) EXPECT_EQ(just, teFlushLeft);
}

TEST_F(JustGridWindow, SettingTheValueAOneColumnGridHasRedrawsNothing) {
    fGrid->InsColBefore(1, 1, 100, teFlushDefault);  // make room, then cut to one column
    while (fGrid->GetNumberOfCols() > 1) fGrid->DelColAt(2, 1);
    fGrid->SetColJust(1, 1, teFlushRight);
    Open();
    fDriver.GetScreen().ClearPresentedAreas();
    fGrid->SetColJust(1, 1, teFlushRight);
    fDriver.RunUntilIdle();
    EXPECT_TRUE(fDriver.GetScreen().GetPresentedAreas().empty());
    // Another value redraws it, right to left edge of the column.
    fGrid->SetColJust(1, 1, teFlushLeft);
    fDriver.RunUntilIdle();
    EXPECT_FALSE(fDriver.GetScreen().GetPresentedAreas().empty());
    EXPECT_LT(InkSpan(1, 1).first, 6);
}

}  // namespace
