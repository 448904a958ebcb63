// The tool palette built from the application's resources on the offscreen screen: which cell is
// which tool in both display modes, with and without view helpers, and how the chosen tool stays
// or falls back to the arrow.
#include <gtest/gtest.h>

#include <memory>

#include "app/util/EditorGlobals.h"
#include "editor/ToolPalette.h"
#include "framework/events/ToolboxEvent.h"
#include "tests/app/AppTestSupport.h"
#include "viewclasses/ViewClassUnits.h"
#include "viewclasses/ViewHelper.h"

namespace {

// A helper with a name and a 'cicn' of its own; the icon is not in the application's resources.
class CFakeViewHelper : public CViewHelper {
public:
    // Keeps the pointer it is given rather than a copy, so the name must outlive the helper; every
    // caller here passes a string literal.
    CFakeViewHelper(const char* name, SInt16 iconID) : fName(name), fIconID(iconID) {}
    void GetToolName(CStr255_AC& name) const override { name = CStr255_AC(fName); }
    SInt16 GetHierarchyIconID() const override { return fIconID; }

private:
    const char* fName;
    SInt16 fIconID;
};

// Clears the registered helpers before and after each test, so a palette's layout depends only on
// the helpers that test registers.
class ToolPalette : public app_test::AppFixture {
protected:
    void SetUp() override {
        app_test::AppFixture::SetUp();
        // Each test registers the helpers it counts on.
        FreeViewHelpersList();
        // The remembered palette location is a global; resetting it keeps a location set by an
        // earlier test, such as the 500, 90 of ReopensWhereItWasAndIsForgottenWhenClosed, from
        // moving this test's palette.
        gStdPaletteLocation = CLongPoint_AC();
    }
    void TearDown() override {
        FreeViewHelpersList();
        app_test::AppFixture::TearDown();
    }

    // Names cycle through the four entries and icon IDs count up from 4060; a count of 3 registers
    // Location Relative 4060, Small Icon 4061 and Target Border 4062.
    void AddHelpers(int count) {
        static const char* const kNames[] = {"Location Relative", "Small Icon", "Target Border", "Slider"};
        for (int i = 0; i < count; ++i)
            RegisterViewHelper(std::make_unique<CFakeViewHelper>(kNames[i % 4], SInt16(4060 + i)));
    }

    // Running until idle lets the new window finish building before the palette is read back from
    // the global it is registered in.
    TStandardPalette& Open() {
        MakeStdPaletteWindow();
        fDriver->RunUntilIdle();
        auto* palette = static_cast<TStandardPalette*>(gStandardPalette);
        EXPECT_NE(palette, nullptr);
        return *palette;
    }

    // Clicks a cell of a grid; Option with `option`, twice with `twice`.
    void ClickCell(TGridView& grid, CLongPoint_AC cell, bool twice = false) {
        // Clicks the centre of the cell's rectangle; a click count of 2 is what makes the palette
        // keep a creation tool (see ACreationToolFallsBackToTheArrowUnlessDoubleClicked).
        CLongRect_AC r = grid.GetCellRect(cell);
        fDriver->Click(CTestDriver::GlobalPoint(&grid, CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2)),
                       SInt16(twice ? 2 : 1));
        fDriver->RunUntilIdle();
    }
    // A plain click on the tool name toggles whether the chosen tool is kept; with Option it
    // switches the grid between icons and names.
    void ClickName(TStandardPalette& palette, UInt16 modifiers = 0) {
        fDriver->Click(CTestDriver::CenterOf(palette.GetToolNameView()), 1, modifiers);
        fDriver->RunUntilIdle();
    }
};

TEST_F(ToolPalette, OpensWithTheArrowChosenAndSixRowsOfStandardTools) {
    TStandardPalette& palette = Open();
    EXPECT_EQ(gActiveTool, kArrowTool);
    EXPECT_EQ(palette.GetCurrentEditTool(), kArrowTool);
    EXPECT_EQ(palette.GetCurrentStdTool(), 0);
    EXPECT_EQ(palette.GetToolNameView()->GetText(), CStr255_AC("Arrow"));
    TStdToolGrid& grid = *palette.GetStdToolGrid();
    EXPECT_EQ(grid.GetNumberOfRows(), 6);
    EXPECT_EQ(grid.GetNumberOfCols(), 4);
    // The height is the six icon rows plus the palette's fixed chrome.
    EXPECT_EQ(palette.GetSize().v, 6 * kToolCellSize + kPaletteChromeHeight);
    // The last row holds one tool: the include view's.
    EXPECT_TRUE(grid.CanSelectCell(CLongPoint_AC(1, 6)));
    for (SInt32 col = 2; col <= 4; ++col) EXPECT_FALSE(grid.CanSelectCell(CLongPoint_AC(col, 6)));
    fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/tool-palette-icons.png");
}

// Cells as (row, column); tools as the palette numbers them.
struct CellCase {
    SInt32 row, col;
    bool textMode;
    int helpers;
    SInt16 tool;
};
// In icon mode the standard tools run four to a row from 4000, so row 3 column 3 is 4000 + 2 × 4 +
// 2 = 4010; helper tools begin at 4024 in the cell after 4020. In name mode each tool has its own
// row, so 4010 is row 11 and the first helper is row 22. A tool of 0 marks a cell with no tool,
// which is not clicked.
const CellCase kCells[] = {
    {1, 1, false, 0, 4000}, {1, 4, false, 0, 4003}, {3, 3, false, 0, 4010}, {6, 1, false, 0, 4020},
    {6, 2, false, 0, 0},    {6, 2, false, 3, 4024}, {6, 4, false, 3, 4026}, {7, 1, false, 4, 4027},
    {1, 1, true, 0, 4000},  {11, 1, true, 0, 4010}, {21, 1, true, 0, 4020}, {22, 1, true, 2, 4024},
    {23, 1, true, 2, 4025}, {24, 1, true, 2, 0},
};

TEST_F(ToolPalette, EachCellIsItsToolInBothModes) {
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.col << (c.textMode ? " names" : " icons")
                                        << ", " << c.helpers << " helpers");
        FreeViewHelpersList();
        AddHelpers(c.helpers);
        TStandardPalette& palette = Open();
        TStdToolGrid& grid = *palette.GetStdToolGrid();
        if (c.textMode) palette.ToggleToolDisplayType();
        // CLongPoint_AC takes the column first, the reverse of the table's order.
        EXPECT_EQ(grid.ToolOfCell(CLongPoint_AC(c.col, c.row)), c.tool);
        if (c.tool != 0) {
            ClickCell(grid, CLongPoint_AC(c.col, c.row));
            EXPECT_EQ(gActiveTool, c.tool);
            EXPECT_EQ(palette.GetCurrentStdTool(), c.tool);
            EXPECT_EQ(palette.GetCurrentEditTool(), 0);
        }
        // Closing each time makes the next Open build a fresh palette for the next case's helper
        // count.
        palette.Close();
        fDriver->RunUntilIdle();
    }
}

TEST_F(ToolPalette, SwitchingTheDisplayKeepsTheChosenTool) {
    TStandardPalette& palette = Open();
    TStdToolGrid& grid = *palette.GetStdToolGrid();
    // Column 3, row 3: tool 4010 in icon mode.
    ClickCell(grid, CLongPoint_AC(3, 3));
    ASSERT_EQ(gActiveTool, 4010);
    ClickName(palette, kModifierOption);
    EXPECT_TRUE(grid.UsesTextEquivalents());
    EXPECT_EQ(grid.GetNumberOfRows(), 21);
    // With one tool per row, 4010 sits in row 11, column 1.
    EXPECT_EQ(grid.FirstSelectedCell(), CLongPoint_AC(1, 11));
    EXPECT_EQ(palette.GetSize().v, 21 * kToolNameRowHeight + kPaletteChromeHeight);
    EXPECT_EQ(gActiveTool, 4010);
    fDriver->SavePNG(std::string(VANTIX_BINARY_DIR) + "/tool-palette-names.png");
    ClickName(palette, kModifierOption);
    EXPECT_FALSE(grid.UsesTextEquivalents());
    EXPECT_EQ(grid.FirstSelectedCell(), CLongPoint_AC(3, 3));
    EXPECT_EQ(gActiveTool, 4010);
}

TEST_F(ToolPalette, ACreationToolFallsBackToTheArrowUnlessDoubleClicked) {
    TStandardPalette& palette = Open();
    TStdToolGrid& grid = *palette.GetStdToolGrid();

    // Column 1, row 2 is 4000 + 4 = 4004, a creation tool.
    ClickCell(grid, CLongPoint_AC(1, 2));
    EXPECT_EQ(gActiveTool, 4004);
    EXPECT_FALSE(palette.KeepsTool());
    SelectTheArrowTool(false);  // what a creation does afterwards
    EXPECT_EQ(gActiveTool, kArrowTool);
    EXPECT_EQ(palette.GetCurrentStdTool(), 0);

    // After a double click the palette keeps the tool, so an unforced SelectTheArrowTool leaves
    // 4004 chosen.
    ClickCell(grid, CLongPoint_AC(1, 2), true);
    EXPECT_TRUE(palette.KeepsTool());
    SelectTheArrowTool(false);
    EXPECT_EQ(gActiveTool, 4004);
    // A click on the name lets go of it again; forcing always works.
    ClickName(palette);
    EXPECT_FALSE(palette.KeepsTool());
    ClickName(palette);
    EXPECT_TRUE(palette.KeepsTool());
    SelectTheArrowTool(true);
    EXPECT_EQ(gActiveTool, kArrowTool);
    EXPECT_FALSE(palette.KeepsTool());
}

TEST_F(ToolPalette, TheMarqueeAndTextToolsStayAndClearTheCreationTool) {
    TStandardPalette& palette = Open();
    // A standard tool is chosen first so the test can see the marquee clear it.
    ClickCell(*palette.GetStdToolGrid(), CLongPoint_AC(2, 1));
    ClickCell(*palette.GetEditToolGrid(), CLongPoint_AC(2, 1));
    EXPECT_EQ(gActiveTool, kMarqueeTool);
    EXPECT_TRUE(palette.KeepsTool());
    EXPECT_EQ(palette.GetCurrentStdTool(), 0);
    EXPECT_TRUE(palette.GetStdToolGrid()->IsSelectionEmpty());
    SelectTheArrowTool(false);
    EXPECT_EQ(gActiveTool, kMarqueeTool);
    ClickCell(*palette.GetEditToolGrid(), CLongPoint_AC(1, 1));
    EXPECT_EQ(gActiveTool, kArrowTool);
    EXPECT_FALSE(palette.KeepsTool());
}

TEST_F(ToolPalette, ReopensWhereItWasAndIsForgottenWhenClosed) {
    TStandardPalette& palette = Open();
    // After moving and activating, the palette's location is recorded in the global that survives
    // the close.
    palette.Locate(CLongPoint_AC(500, 90), true);
    palette.Activate(true);
    EXPECT_EQ(gStdPaletteLocation, CLongPoint_AC(500, 90));
    palette.Close();
    fDriver->RunUntilIdle();
    EXPECT_EQ(gStandardPalette, nullptr);
    TStandardPalette& again = Open();
    EXPECT_EQ(again.GetLocation(), CLongPoint_AC(500, 90));
}

TEST_F(ToolPalette, WithoutAPaletteTheArrowIsChosenDirectly) {
    // With no palette open, the arrow is set on the global tool alone.
    gActiveTool = 4010;
    SelectTheArrowTool(false);
    EXPECT_EQ(gActiveTool, kArrowTool);
}

TEST_F(ToolPalette, TheApplicationClosesAnOpenPaletteOnce) {
    Open();
    App().Close();  // deletes what it closes; a second delete would be reported by the sanitizer
    EXPECT_EQ(gStandardPalette, nullptr);
    fDriver.reset();
}

TEST(ToolName, NamesComeFromTheToolIconsAndTheHelpers) {
    InitUMacApp(125);
    EXPECT_EQ(ToolName(kArrowTool), CStr255_AC("Arrow"));
    EXPECT_EQ(ToolName(4010), CStr255_AC("Edit Text"));
    EXPECT_EQ(ToolName(4020), CStr255_AC("Include View"));
    // Tool 0 has a name of its own.
    EXPECT_EQ(ToolName(0), CStr255_AC("No Tool"));
    RegisterViewHelper(std::make_unique<CFakeViewHelper>("Slider", 4070));
    // 4024 is the first helper's tool number, named by the helper itself.
    EXPECT_EQ(ToolName(4024), CStr255_AC("Slider"));
    // With a single helper registered, the next number has no tool and an empty name.
    EXPECT_EQ(ToolName(4025), CStr255_AC());
    FreeViewHelpersList();
    // This plain test has no fixture, so it frees the helpers and closes the resource file itself.
    CloseApplicationResourceFile();
}

}  // namespace
