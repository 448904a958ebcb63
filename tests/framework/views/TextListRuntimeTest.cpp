// A text list in a scroller in an open window, driven by scripted clicks, drags and keys: the
// selection gestures, the arrow keys, what gets redrawn, and how the selection looks.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/application/Application.h"
#include "framework/views/GridSelectCommand.h"
#include "framework/views/GridView.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"

namespace {

// Builds a 40-row text list inside a fixed 200 x 160 scroller in an open window and drives it
// through CTestDriver with clicks, drags and key presses. The tests then check the selection, the
// scroller's translation and bar value, which rows are drawn and highlighted, and the pixels on
// the screen. TLogList passes each drawing, highlighting, SelectItem and event call on to
// TTextListView after logging it, so tests can read back what a gesture caused. ListFixture::SetUp
// fills and opens the list, makes it the target and clears the logs, so each test starts from a
// blank record. Case tables reset the selection, and where it matters the scroll, before each case
// because all cases share one fixture. The last tests build their own grid subclasses in fresh
// windows.
constexpr SInt32 kRowHeight = 16;
constexpr SInt32 kItems = 40;
constexpr SInt32 kVisibleRows = 10;  // the scroller is 160 pixels high
// Screen values that the pixel checks compare against: kWhite for an unselected or inactive row
// interior, and kHilite inside a selected row while the window is active.
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kHilite = 0xCCCCFF;

using Rows = std::vector<SInt32>;

// Logs the rows it draws, the highlight changes and the selection-changed events.
struct TLogList : TTextListView {
    using TTextListView::TTextListView;
    // Logs only cell.v, the row, because the list has a single column; tests read fDrawnRows to
    // see which rows were drawn again.
    void DrawCell(const CLongPoint_AC& cell, const CLongRect_AC& rect) override {
        fDrawnRows.push_back(cell.v);
        TTextListView::DrawCell(cell, rect);
    }
    // Logs one entry per row of every rect in the designator, with bottom exclusive. A rect with
    // top 3 and bottom 5 logs rows 3 and 4, each with the same from and to states.
    void HighlightCells(const TGridViewDesignator& cells, HLState from, HLState to) override {
        for (const auto& r : cells.GetCellRects())
            for (SInt32 row = r.top; row < r.bottom; ++row) fHighlights.push_back({row, from, to});
        TTextListView::HighlightCells(cells, from, to);
    }
    // Records every item that reaches SelectItem, including calls made by the framework on clicks
    // and arrow keys, before the base class acts on it.
    void SelectItem(SInt32 item, bool extend, bool highlight, bool select) override {
        fSelectedItems.push_back(item);
        TTextListView::SelectItem(item, extend, highlight, select);
    }
    // Counts only mSelectionChanged events; every event still goes on to the base class so the
    // list behaves as before.
    void DoEvent(EventNumber number, TEventHandler* source, TEvent* event) override {
        if (number == mSelectionChanged) ++fSelectionEvents;
        TTextListView::DoEvent(number, source, event);
    }
    // Defaulted equality lets a whole vector of expected highlight changes be compared in one
    // EXPECT_EQ.
    struct Highlight {
        SInt32 row;
        HLState from, to;
        friend bool operator==(const Highlight&, const Highlight&) = default;
    };
    Rows fDrawnRows;
    Rows fSelectedItems;
    std::vector<Highlight> fHighlights;
    SInt32 fSelectionEvents = 0;
};

// Rows top to bottom of columns left to right, inclusive.
TGridViewDesignator Range(SInt32 top, SInt32 left, SInt32 bottom, SInt32 right) {
    // The rect's right and bottom are exclusive, hence the + 1. For example, Range(1, 1, 18, 1)
    // becomes CLongRect_AC(1, 1, 2, 19): column 1, rows 1 to 18.
    TGridViewDesignator d;
    d.AppendCellRect(CLongRect_AC(left, top, right + 1, bottom + 1));
    return d;
}

// Gathers the row of each selected cell in the order ForEachSelectedCell visits them; the tests
// compare the result with ascending lists.
Rows SelectedRows(const TGridView& grid) {
    Rows rows;
    grid.ForEachSelectedCell([&](const CLongPoint_AC& cell) { rows.push_back(cell.v); });
    return rows;
}

// A window at (40, 60), 300 x 200, with a scroller at (10, 10), 200 x 160, and its vertical
// bar; in it a list of kItems items "Item n", 16 pixels each.
struct ListFixture : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;
    TScroller* scroller = nullptr;
    TLogList* list = nullptr;

    void SetUp() override {
        window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(300, 200), false);
        // A scroll unit of {1, kRowHeight} makes the vertical bar count in rows. The scroller is
        // placed at (10, 10) and is 200 x 160, and the first test finds a vertical bar but no
        // horizontal one.
        scroller = new TScroller({10, 10}, {200, 160}, sizeFixed, sizeFixed, {1, kRowHeight}, true, false);
        window->AddSubView(scroller);
        // Starts 0 pixels high with a variable vertical determiner, so its height comes from the
        // rows once AdjustFrame runs: 40 x 16 = 640.
        list = new TLogList({0, 0}, {200, 0}, sizeFixed, sizeVariable, 0, kRowHeight, 200, false, false, 0, 0, false,
                            CTextStyle_AC::kSystemStyle);
        scroller->AddSubView(list);
        window->HandlePostCreate(nullptr);
        for (SInt32 i = 1; i <= kItems; ++i) list->InsItemLast(CStr255_AC("Item " + std::to_string(i)));
        // Makes every row exactly kRowHeight, which RowPoint, RowPixel and the expected
        // translations all assume.
        list->SetRowHeight(1, kItems, kRowHeight);
        // Resizes the list to its 640 rows; the scroller's maximum translation and bar follow from
        // this size.
        list->AdjustFrame();
        window->Open();
        // Lets the opening draw finish so its rows and highlights are in the logs before they are
        // cleared below.
        driver.RunUntilIdle();
        // The list must be the target for PressKey to reach it; the assertion stops the test if it
        // is not.
        ASSERT_TRUE(list->BecomeTarget());
        list->fDrawnRows.clear();
        list->fHighlights.clear();
    }
    // The window is deleted only when it is no longer open; an open window is left alone here.
    void TearDown() override {
        if (!window->IsOpen()) delete window;
    }
    // Aims 20 pixels in and 5 pixels below the top of the row. Row 3, for example, is local (20,
    // 37), which the driver converts to global coordinates.
    Point RowPoint(SInt32 row) { return CTestDriver::GlobalPoint(list, {20, (row - 1) * kRowHeight + 5}); }
    // Samples 8 pixels down, inside the row. Row 11 at h 190 is local (190, 168).
    UInt32 RowPixel(SInt32 row, SInt32 h) {
        return driver.PixelAt(CTestDriver::GlobalPoint(list, {h, (row - 1) * kRowHeight + 8}));
    }
};

}  // namespace

TEST_F(ListFixture, ScrollerFitsItsLimitsAndBarToTheList) {
    EXPECT_EQ(list->GetSize().v, kItems * kRowHeight);
    // Maximum translation is the list height minus the view: (40 - 10) x 16 = 480.
    EXPECT_EQ(scroller->GetMaxTranslation(), CLongPoint_AC(0, (kItems - kVisibleRows) * kRowHeight));
    TScrollerScrollBar* bar = scroller->GetScrollBar(kVSB);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetSuperView(), window);
    // The bar sits in the window just right of the scroller's right edge at 210. It is 16 wide and
    // reaches one pixel beyond the scroller's top (10) and bottom (170).
    EXPECT_EQ(bar->GetFrame(), CLongRect_AC(210, 9, 226, 171));
    EXPECT_EQ(bar->GetMaximum(), kItems - kVisibleRows);  // in scroll units: rows
    EXPECT_EQ(scroller->GetScrollBar(kHSB), nullptr);
}

TEST_F(ListFixture, MouseGesturesSelectRows) {
    struct Gesture {
        enum Kind { kClick, kDrag } kind;
        SInt32 row, toRow;
        UInt16 modifiers;
    };
    struct Case {
        const char* what;
        bool single;
        std::vector<Gesture> gestures;
        Rows selected;
    };
    const Case cases[] = {
        {"a click selects its row", false, {{Gesture::kClick, 3, 0, 0}}, {3}},
        {"a second click replaces it", false, {{Gesture::kClick, 3, 0, 0}, {Gesture::kClick, 5, 0, 0}}, {5}},
        {"shift extends to the click",
         false,
         {{Gesture::kClick, 2, 0, 0}, {Gesture::kClick, 5, 0, kModifierShift}},
         {2, 3, 4, 5}},
        {"shift above the selection extends upward",
         false,
         {{Gesture::kClick, 5, 0, 0}, {Gesture::kClick, 3, 0, kModifierShift}},
         {3, 4, 5}},
        {"command adds one row",
         false,
         {{Gesture::kClick, 2, 0, 0}, {Gesture::kClick, 4, 0, kModifierCommand}},
         {2, 4}},
        {"command on a selected row takes it away",
         false,
         {{Gesture::kClick, 2, 0, 0},
          {Gesture::kClick, 4, 0, kModifierCommand},
          {Gesture::kClick, 2, 0, kModifierCommand}},
         {4}},
        {"a drag selects the rows it passes", false, {{Gesture::kDrag, 2, 6, 0}}, {2, 3, 4, 5, 6}},
        {"a drag upward too", false, {{Gesture::kDrag, 6, 4, 0}}, {4, 5, 6}},
        {"a command drag adds its rows",
         false,
         {{Gesture::kClick, 1, 0, 0}, {Gesture::kDrag, 3, 4, kModifierCommand}},
         {1, 3, 4}},
        {"a single-selection list keeps the row under the mouse", true, {{Gesture::kDrag, 2, 6, 0}}, {6}},
        {"single selection ignores shift",
         true,
         {{Gesture::kClick, 2, 0, 0}, {Gesture::kClick, 5, 0, kModifierShift}},
         {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no selection and its own selection mode, because the cases share
        // the list.
        list->SetEmptySelection(true);
        list->SetSingleSelection(c.single);
        list->fSelectionEvents = 0;
        for (const auto& g : c.gestures) {
            if (g.kind == Gesture::kClick)
                driver.Click(RowPoint(g.row), 1, g.modifiers);
            else
                driver.Drag(RowPoint(g.row), RowPoint(g.toRow), 4, g.modifiers);
        }
        EXPECT_EQ(SelectedRows(*list), c.selected);
        // Every gesture in the table changes the selection, so each one is expected to send
        // exactly one selection-changed event.
        EXPECT_EQ(list->fSelectionEvents, SInt32(c.gestures.size()));
    }
}

TEST_F(ListFixture, ClicksAndKeysReachSelectItem) {
    driver.Click(RowPoint(3));
    driver.Click(RowPoint(5), 1, kModifierShift);
    driver.PressKey(kCharUpArrow);
    driver.Click(RowPoint(4), 1, kModifierCommand);
    driver.Click(RowPoint(2), 1, kModifierCommand);  // takes row 2 away: the first left is chosen
    // Traced: click 3 selects 3; shift-click 5 selects 5; the up arrow over 3 to 5 selects 2,
    // above the first; command-click 4 selects 4; command-click 2 removes 2 and selects the first
    // remaining row, 4.
    EXPECT_EQ(list->fSelectedItems, (Rows{3, 5, 2, 4, 4}));
    EXPECT_EQ(SelectedRows(*list), Rows{4});
}

TEST_F(ListFixture, AClickBesideTheCellsLetsGoOfTheSelection) {
    // Column 1 becomes 150 wide while the list stays 200 wide, so h 180 lies beside the cells.
    list->SetColWidth(1, 1, 150);  // the list is wider than its cells
    list->ForceRedraw();
    driver.Click(RowPoint(2));
    ASSERT_EQ(SelectedRows(*list), Rows{2});
    list->fSelectionEvents = 0;
    // Local (180, 20) is at row 2's height but outside every column; the click empties the
    // selection and sends one event.
    driver.Click(CTestDriver::GlobalPoint(list, {180, 20}));
    EXPECT_TRUE(list->IsSelectionEmpty());
    EXPECT_EQ(list->fSelectionEvents, 1);
    driver.Click(CTestDriver::GlobalPoint(list, {180, 20}));  // nothing left to let go of
    EXPECT_EQ(list->fSelectionEvents, 1);
}

TEST_F(ListFixture, ArrowKeysMoveTheSelectionAndScrollItIntoView) {
    struct Case {
        const char* what;
        Rows before;
        std::vector<std::pair<UInt8, UInt16>> keys;
        Rows after;
        SInt32 translation;
        SInt32 events;
    };
    const UInt8 up = kCharUpArrow, down = kCharDownArrow;
    const Case cases[] = {
        {"down with nothing selected selects the first", {}, {{down, 0}}, {1}, 0, 1},
        {"up with nothing selected selects the first", {}, {{up, 0}}, {1}, 0, 1},
        {"down moves one row", {3}, {{down, 0}}, {4}, 0, 1},
        {"down goes below the last of several", {3, 4, 5}, {{down, 0}}, {6}, 0, 1},
        {"up goes above the first", {3, 4, 5}, {{up, 0}}, {2}, 0, 1},
        {"shift down extends", {3}, {{down, kModifierShift}, {down, kModifierShift}}, {3, 4, 5}, 0, 2},
        {"up on the first row stays", {1}, {{up, 0}}, {1}, 0, 0},
        {"down past the last visible row scrolls one row",
         {kVisibleRows},
         {{down, 0}},
         {kVisibleRows + 1},
         kRowHeight,
         1},
        {"down on the last row stays there, scrolled to the end",
         {kItems},
         {{down, 0}},
         {kItems},
         (kItems - kVisibleRows) * kRowHeight,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have scrolled, so each case returns to the top before setting up its
        // selection.
        scroller->ScrollTo({0, 0}, true);
        list->SetEmptySelection(true);
        // Passing true as the extend argument lets several rows build up, for example 3, 4 and 5.
        for (SInt32 row : c.before) list->SelectItem(row, true, true, true);
        // Scrolls the last preselected row into view before the key. For {kItems} this reaches the
        // end, 480; for {kVisibleRows} it stays at 0.
        if (!c.before.empty()) list->RevealRect(list->GetCellRect({1, c.before.back()}), true);
        list->fSelectionEvents = 0;
        for (const auto& [key, modifiers] : c.keys) driver.PressKey(key, kKeyUnknown, modifiers);
        EXPECT_EQ(SelectedRows(*list), c.after);
        EXPECT_EQ(scroller->GetTranslation().v, c.translation);
        // The bar counts rows, so its value is the translation divided by 16; for example, 480 /
        // 16 = 30.
        EXPECT_EQ(scroller->GetScrollBar(kVSB)->GetValue(), c.translation / kRowHeight);
        EXPECT_EQ(list->fSelectionEvents, c.events);
    }
}

TEST_F(ListFixture, AnArrowKeyRedrawsOnlyWhatChanged) {
    list->SelectItem(3, false, true, true);
    driver.RunUntilIdle();
    list->fDrawnRows.clear();
    list->fHighlights.clear();

    // Moving from 3 to 4 turns row 3 off and row 4 on through HighlightCells alone, without a
    // DrawCell call.
    driver.PressKey(kCharDownArrow);
    EXPECT_TRUE(list->fDrawnRows.empty());  // the highlight moves without drawing any row again
    EXPECT_EQ(list->fHighlights, (std::vector<TLogList::Highlight>{{3, hlOn, hlOff}, {4, hlOff, hlOn}}));

    // Past the bottom: the picture moves up a row and only the row uncovered is drawn.
    list->SelectItem(kVisibleRows, false, true, true);
    driver.RunUntilIdle();
    list->fDrawnRows.clear();
    driver.PressKey(kCharDownArrow);
    // After the scroll by 16, only row 11 comes into view, so it is the only row drawn.
    EXPECT_EQ(list->fDrawnRows, Rows{kVisibleRows + 1});
    // h 190 is inside row 11's highlight, which shows the new row is drawn selected and row 10 is
    // drawn plain.
    EXPECT_EQ(RowPixel(kVisibleRows + 1, 190), kHilite);
    EXPECT_EQ(RowPixel(kVisibleRows, 190), kWhite);

    // A full redraw, for comparison, draws every row in view.
    list->fDrawnRows.clear();
    list->ForceRedraw();
    driver.RunUntilIdle();
    // At translation 16 the view shows rows 2 to 11, exactly 10 rows because the row edges line up
    // with the view.
    EXPECT_EQ(SInt32(list->fDrawnRows.size()), kVisibleRows);
}

// Highlighting draws only the cells that show; what it leaves on the screen must be what a whole
// redraw of the list draws, for rows above, inside and below the scroller's view, active or not.
TEST_F(ListFixture, ASelectionDrawnInPlaceLooksAsARedrawDrawsIt) {
    // At 15 x 16 = 240, rows 16 to 25 are in view, so the steps cover rows above the view (1 to
    // 15), inside it and below it (26 to 40).
    scroller->ScrollTo(CLongPoint_AC(0, 15 * kRowHeight), true);
    driver.RunUntilIdle();
    const Point topLeft = CTestDriver::GlobalPoint(scroller, {0, 0});
    // Rect fields go top, left, bottom, right: the scroller's 160 x 200 area in global
    // coordinates.
    const Rect area = {topLeft.v, topLeft.h, SInt16(topLeft.v + 160), SInt16(topLeft.h + 200)};
    // Forces a whole redraw of the list and reads back the same area, giving the reference picture
    // for each step.
    auto redrawn = [&] {
        list->ForceRedraw();
        driver.RunUntilIdle();
        return driver.ReadScreen(&area).pixels;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"every row", [&] { list->SetSelection(Range(1, 1, kItems, 1), false, true, true); }},
        {"rows above and into the view taken away", [&] { list->SetSelection(Range(1, 1, 18, 1), true, true, false); }},
        {"the window inactive", [&] { window->Activate(false); }},
        {"rows below the view taken away while inactive",
         [&] { list->SetSelection(Range(22, 1, kItems, 1), true, true, false); }},
        {"the window active again", [&] { window->Activate(true); }},
        {"nothing", [&] { list->SetEmptySelection(true); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        driver.RunUntilIdle();
        // Read before calling redrawn(), because that call repaints the area the in-place result
        // has to be taken from.
        const std::vector<UInt32> inPlace = driver.ReadScreen(&area).pixels;
        EXPECT_EQ(inPlace, redrawn());
    }
    // The last step empties the selection, so nothing is left selected.
    EXPECT_EQ(SelectedRows(*list), Rows{});
}

// A redraw highlights through the same path, so the rows in view are looked at themselves: the
// first and last in view, the rows above and below left alone, whatever order the rows come in.
TEST_F(ListFixture, EveryRowSelectedShowsOnEachRowInViewOfAScrolledList) {
    scroller->ScrollTo(CLongPoint_AC(0, 15 * kRowHeight), true);
    driver.RunUntilIdle();
    // At translation 240 the first row in view is 16 and the last is 25.
    const SInt32 first = 16, last = 15 + kVisibleRows;
    for (bool upward : {false, true}) {
        SCOPED_TRACE(upward ? "rows from the last up" : "rows from the first down");
        list->SetEmptySelection(true);
        driver.RunUntilIdle();
        TGridViewDesignator rows;
        // Appends each row as its own cell, in ascending or descending order, so the highlight is
        // checked with both orders of the same selection.
        for (SInt32 i = 1; i <= kItems; ++i) rows.AppendCell({1, upward ? kItems + 1 - i : i});
        list->SetSelection(rows, false, true, true);
        driver.RunUntilIdle();
        for (SInt32 row = first; row <= last; ++row) {
            SCOPED_TRACE(row);
            // h 150 lies inside the 200-pixel row, away from the text at its left.
            EXPECT_EQ(RowPixel(row, 150), kHilite);
        }
        EXPECT_EQ(SelectedRows(*list).size(), size_t(kItems));
    }
}

TEST_F(ListFixture, TheSelectionShowsOnWhileActiveAndOutlinedWhileNot) {
    list->SelectItem(2, false, true, true);
    list->SelectItem(3, true, true, true);
    driver.RunUntilIdle();
    // Rows 2 and 3 are selected and row 4 is not, so only the first two show the highlight color.
    EXPECT_EQ(RowPixel(2, 150), kHilite);
    EXPECT_EQ(RowPixel(3, 150), kHilite);
    EXPECT_EQ(RowPixel(4, 150), kWhite);
    // Saves the active look as an image in the build directory; nothing is checked against it.
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/text-list-active.png");

    window->Activate(false);
    driver.RunUntilIdle();
    EXPECT_EQ(RowPixel(2, 150), kWhite);
    // The outline: each selected cell's top edge is drawn, its inside is not.
    EXPECT_NE(driver.PixelAt(CTestDriver::GlobalPoint(list, {150, kRowHeight})), kWhite);
    EXPECT_NE(driver.PixelAt(CTestDriver::GlobalPoint(list, {150, 2 * kRowHeight})), kWhite);
    // v 48 is the top edge of row 4, which is not selected, so it stays white.
    EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(list, {150, 3 * kRowHeight})), kWhite);
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/text-list-inactive.png");

    window->Activate(true);
    driver.RunUntilIdle();
    EXPECT_EQ(RowPixel(2, 150), kHilite);
}

TEST_F(ListFixture, DraggingBelowTheScrollerScrollsAndKeepsSelecting) {
    // Local v 170 is 10 pixels below the scroller's 160-pixel bottom, outside the view.
    Point below = CTestDriver::GlobalPoint(scroller, {20, 170});
    driver.Drag(RowPoint(2), below, 6);
    EXPECT_GT(scroller->GetTranslation().v, 0);
    Rows rows = SelectedRows(*list);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 2);
    EXPECT_GT(rows.back(), kVisibleRows);
    // The drag selects a contiguous run, so each row is one more than the one before it.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i], rows[i - 1] + 1);
}

TEST_F(ListFixture, FunctionKeysScrollWhenTheScrollerRespondsToThem) {
    struct Case {
        UInt8 key;
        bool responds;
        SInt32 from, to;
    };
    // The end position is (40 - 10) x 16 = 480.
    const SInt32 end = (kItems - kVisibleRows) * kRowHeight;
    // Page down from 0 moves 9 rows, 144, one row less than the view. Page up from 480 reaches
    // 336, page up from 16 stops at 0, and End with the keys not heard stays at 0.
    const Case cases[] = {
        {kCharEnd, true, 0, end},
        {kCharHome, true, end, 0},
        {kCharPageDown, true, 0, (kVisibleRows - 1) * kRowHeight},
        {kCharPageUp, true, end, end - (kVisibleRows - 1) * kRowHeight},
        {kCharPageUp, true, 16, 0},
        {kCharEnd, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key) << (c.responds ? "" : " unheard"));
        scroller->SetRespondsToFunctionKeys(c.responds);
        scroller->ScrollTo({0, c.from}, true);
        driver.PressKey(c.key);
        EXPECT_EQ(scroller->GetTranslation().v, c.to);
        // The fixture leaves nothing selected, and these keys scroll without changing that.
        EXPECT_TRUE(list->IsSelectionEmpty());
    }
}

namespace {

// A grid of three columns whose clicks select whole rows.
struct TRowGrid : TTextGridView {
    using TTextGridView::TTextGridView;
    // Claims every click by posting a TRowSelectCommand with the mouse point and the shift and
    // command states, instead of letting the grid select single cells.
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent* event, CPoint_AC) override {
        gApplication->PostCommand(
            new TRowSelectCommand(this, mouse, event->IsShiftKeyPressed(), event->IsCommandKeyPressed()));
        return true;
    }
};

}  // namespace

TEST(RowSelectCommand, SelectsEveryCellOfTheRowsItPasses) {
    CTestDriver driver;
    auto* window = new TWindow;
    window->Locate(CLongPoint_AC(40, 60), false);
    window->Resize(CLongPoint_AC(300, 200), false);
    auto* grid = new TRowGrid({0, 0}, {240, 160}, sizeFixed, sizeFixed, 8, 3, 20, 80, true, true, 0, 0, false,
                              CTextStyle_AC::kSystemStyle);
    window->AddSubView(grid);
    window->Open();
    driver.RunUntilIdle();
    // Assumes 20-pixel rows and 80-pixel columns, matching the 20 and 80 given to the constructor,
    // and aims 10 pixels into the cell.
    auto cellPoint = [&](SInt32 row, SInt32 col) {
        return CTestDriver::GlobalPoint(grid, {(col - 1) * 80 + 10, (row - 1) * 20 + 10});
    };
    // Lists each row's cells across columns 1 to 3, the order the selected-cell comparisons
    // expect.
    auto rowsOf = [](SInt32 first, SInt32 last) {
        std::vector<CLongPoint_AC> cells;
        for (SInt32 row = first; row <= last; ++row)
            for (SInt32 col = 1; col <= 3; ++col) cells.push_back({col, row});
        return cells;
    };
    // Clicking column 3 of row 2 selects all three cells of row 2.
    driver.Click(cellPoint(2, 3));
    EXPECT_EQ(grid->GetSelectedCells(), rowsOf(2, 2));
    // Shift-clicking row 4 extends the whole-row selection to rows 2 to 4.
    driver.Click(cellPoint(4, 1), 1, kModifierShift);
    EXPECT_EQ(grid->GetSelectedCells(), rowsOf(2, 4));
    // A plain drag from row 6 up to row 5 replaces the selection with rows 5 and 6.
    driver.Drag(cellPoint(6, 2), cellPoint(5, 3), 3);
    EXPECT_EQ(grid->GetSelectedCells(), rowsOf(5, 6));
}

namespace {

// Column 1 holds a text longer than its cell; the other cells "MM".
struct TSampleGrid : TTextGridView {
    using TTextGridView::TTextGridView;
    CStr255_AC GetText(const CLongPoint_AC& cell) const override {
        // Column 1's text is far wider than its 80-pixel cell, column 2 gets "MM" and column 3 is
        // empty, so any ink past column 2 could only have spilled over.
        return CStr255_AC(cell.h == 1 ? "MMMMMMMMMMMMMMMMMMMMMMMMMMMM" : cell.h == 2 ? "MM" : "");
    }
};

}  // namespace

TEST(TextGridView, TextLiesInItsCellAsJustifiedAndStaysInside) {
    struct Case {
        SInt16 justification;
        SInt32 inkFrom, inkTo;  // where column 2's text may lie (column 2 spans 80 to 160)
    };
    // Expected ink for column 2: justification 0 and -2 near its left, 1 around its middle, and -1
    // near its right edge.
    const Case cases[] = {{0, 82, 110}, {-2, 82, 110}, {1, 105, 135}, {-1, 130, 158}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification);
        CTestDriver driver;
        auto* window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(300, 100), false);
        auto* grid = new TSampleGrid({0, 0}, {240, 20}, sizeFixed, sizeFixed, 1, 3, 20, 80, false, false, 4, 4, false,
                                     CTextStyle_AC::kSystemStyle);
        grid->SetJustification(c.justification);
        window->AddSubView(grid);
        window->Open();
        driver.RunUntilIdle();
        SInt32 first = -1, last = -1;
        // Scans columns 2 and 3 across the full 20-pixel height. It records the first and last
        // horizontal position with non-white ink, so spill from column 1 or drawing past column 2
        // falls outside the range.
        for (SInt32 h = 80; h < 240; ++h)
            for (SInt32 v = 0; v < 20; ++v)
                if (driver.PixelAt(CTestDriver::GlobalPoint(grid, {h, v})) != kWhite) {
                    if (first < 0) first = h;
                    last = h;
                }
        EXPECT_GE(first, c.inkFrom);  // nothing of column 1's long text spills over
        EXPECT_LE(last, c.inkTo);
        // Requires some ink, so an empty column 2 cannot pass the range checks.
        EXPECT_GT(last, first);
    }
}
