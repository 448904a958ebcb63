// Scrollers and scroll bars: the translation and its limits, revealing, subviews seen through
// the translation, the scroll bars' parts, values and clicks.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"

namespace {

// Remembers where it was last clicked and paints its extent black.
struct TTallView : TView {
    TTallView(CLongPoint_AC location, CLongPoint_AC size) : TView(location, size) {}
    // Paints its whole extent; the pixel checks below read black inside it.
    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        PaintRect(&r);
    }
    // Records the click in its own coordinates and returns true, taking the click.
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent*, CPoint_AC) override {
        fMouse = mouse;
        return true;
    }
    // Stays at (-1, -1) until a click arrives.
    CLongPoint_AC fMouse{-1, -1};
};

struct TEventLog : TWindow {
    // Records each event number, then passes it on so the window handles it as usual.
    void DoEvent(EventNumber number, TEventHandler* source, TEvent* event) override {
        fEvents.push_back(number);
        TWindow::DoEvent(number, source, event);
    }
    std::vector<EventNumber> fEvents;
};

// A window at (40, 60), 300 x 240; a scroller at (10, 10), 200 x 100, scrolling a view
// 400 x 1000 in units of 10 by 20, with both bars.
struct ScrollerFixture : ::testing::Test {
    CTestDriver driver;
    TEventLog* window = nullptr;
    TScroller* scroller = nullptr;
    TTallView* content = nullptr;
    void SetUp() override {
        window = new TEventLog;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(300, 240), false);
        // Units of 10 horizontally and 20 vertically, with both bars.
        scroller = new TScroller({10, 10}, {200, 100}, sizeFixed, sizeFixed, {10, 20}, true, true);
        // Unconstrained, so translations are not rounded to whole units unless a test asks for it.
        scroller->SetConstrain(false, false);
        window->AddSubView(scroller);
        content = new TTallView({0, 0}, {400, 1000});
        scroller->AddSubView(content);
        window->HandlePostCreate(nullptr);
        // Run after HandlePostCreate with the content in place, so the limits come from its size:
        // 400 - 200 = 200 and 1000 - 100 = 900.
        scroller->AdjustScrollLimits(false);
        window->Open();
        driver.RunUntilIdle();
    }
    void TearDown() override {
        // The window is deleted here only when it is not open.
        if (!window->IsOpen()) delete window;
    }
    // Index kVSB or kHSB.
    TScrollerScrollBar* Bar(SInt16 index) { return scroller->GetScrollBar(index); }
};

}  // namespace

TEST_F(ScrollerFixture, TheTranslationKeepsToItsLimitsAndUnits) {
    EXPECT_EQ(scroller->GetMaxTranslation(), CLongPoint_AC(200, 900));
    struct Case {
        const char* what;
        bool constrain;
        CLongPoint_AC to, expected;
    };
    // Outside the limits the translation clamps to 0 or the maximum; constrained, 15 rounds down
    // to 10 and 33 to 20.
    const Case cases[] = {
        {"inside", false, {15, 33}, {15, 33}},
        {"before the start", false, {-5, -500}, {0, 0}},
        {"past the end", false, {5000, 0x7FFFFFFF}, {200, 900}},
        {"constrained to whole units", true, {15, 33}, {10, 20}},
        {"the maximum need not be a whole unit", true, {200, 900}, {200, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->SetScrollParameters({10, 20}, c.constrain, c.constrain);
        scroller->ScrollTo(c.to, true);
        EXPECT_EQ(scroller->GetTranslation(), c.expected);
        // Bar values are the translation in units: 200 / 10 = 20 and 900 / 20 = 45 at the maximum.
        EXPECT_EQ(Bar(kHSB)->GetValue(), c.expected.h / 10);
        EXPECT_EQ(Bar(kVSB)->GetValue(), c.expected.v / 20);
    }
    scroller->SetScrollLimits({50, 40}, true);  // smaller limits pull the translation in
    EXPECT_EQ(scroller->GetTranslation(), CLongPoint_AC(50, 40));
    // The vertical limit 40 in units of 20 gives a bar maximum of 2.
    EXPECT_EQ(Bar(kVSB)->GetMaximum(), 2);
}

TEST_F(ScrollerFixture, RevealingScrollsTheLeastThatShowsTheRectangle) {
    struct Case {
        const char* what;
        CLongPoint_AC from;
        CLongRect_AC rect;
        CLongPoint_AC expected;
    };
    // The scroller shows 100 by 200. Below, the bottom 320 must show, so 320 - 100 = 220; above,
    // the top 300 becomes the translation; right, 260 - 200 = 60; a rectangle 300 tall keeps its
    // top 300; unconstrained, 325 - 100 = 225.
    const Case cases[] = {
        {"already shown", {0, 100}, {10, 120, 50, 150}, {0, 100}},
        {"below", {0, 0}, {10, 300, 50, 320}, {0, 220}},
        {"above", {0, 500}, {10, 300, 50, 320}, {0, 300}},
        {"right", {0, 0}, {250, 10, 260, 20}, {60, 0}},
        {"taller than the scroller shows its top", {0, 0}, {0, 300, 10, 600}, {0, 300}},
        {"below, between units", {0, 0}, {10, 305, 50, 325}, {0, 225}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->ScrollTo(c.from, false);
        scroller->RevealRect(c.rect, false);
        EXPECT_EQ(scroller->GetTranslation(), c.expected);
    }
}

// Held to whole units, a reveal further on rounds up, so that the rectangle's far edge shows;
// one that would then lose its near edge keeps that instead.
TEST_F(ScrollerFixture, ARevealHeldToUnitsShowsTheWholeRectangle) {
    scroller->SetScrollParameters({10, 20}, true, true);
    struct Case {
        const char* what;
        CLongRect_AC rect;
        SInt32 expected;
    };
    // 325 needs 225, which rounds up to 240; 320 needs exactly 220; 395 needs 295, rounding to
    // 300, which still shows the top 301.
    const Case cases[] = {
        {"a row between units", {10, 305, 50, 325}, 240},
        {"a row on a unit", {10, 300, 50, 320}, 220},
        {"nearly as tall as the scroller", {10, 301, 50, 395}, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->ScrollTo({0, 0}, false);
        scroller->RevealRect(c.rect, false);
        EXPECT_EQ(scroller->GetTranslation().v, c.expected);
    }
}

// A scroller sized with its window puts its bars beside it again; the bars' own size
// determiners do not move them a second time.
TEST_F(ScrollerFixture, BarsFollowAScrollerSizedWithItsWindow) {
    // The scroller keeps its margins to the window: right 300 - 210 = 90 and bottom 240 - 110 =
    // 130. At 340 x 300 its frame is (10, 10, 250, 170).
    scroller->SetSizeDeterminers(sizeRelSuperView, sizeRelSuperView);
    Bar(kVSB)->SetSizeDeterminers(sizeFixed, sizeRelSuperView);
    Bar(kHSB)->SetSizeDeterminers(sizeRelSuperView, sizeFixed);
    for (const CLongPoint_AC& size : {CLongPoint_AC(340, 300), CLongPoint_AC(260, 200)}) {
        SCOPED_TRACE(testing::Message() << size.h << " x " << size.v);
        window->Resize(size, true);
        const CLongRect_AC frame = scroller->GetFrame();
        EXPECT_EQ(frame, CLongRect_AC(10, 10, size.h - 90, size.v - 130));
        // The vertical bar is 16 wide at the frame's right and reaches a pixel beyond its top and
        // bottom; the horizontal bar likewise below.
        EXPECT_EQ(Bar(kVSB)->GetFrame(), CLongRect_AC(frame.right, 9, frame.right + 16, frame.bottom + 1));
        EXPECT_EQ(Bar(kHSB)->GetFrame(), CLongRect_AC(9, frame.bottom, frame.right + 1, frame.bottom + 16));
    }
}

TEST_F(ScrollerFixture, SubviewsAreSeenAndHitThroughTheTranslation) {
    scroller->ScrollTo({30, 200}, true);
    driver.RunUntilIdle();
    CLongPoint_AC p(5, 7);
    content->LocalToWindow(p);
    // The content's (5, 7) lies at 10 + 5 - 30 = -15 and 10 + 7 - 200 = -183 in the window.
    EXPECT_EQ(p, CLongPoint_AC(10 + 5 - 30, 10 + 7 - 200));
    CLongPoint_AC back = p;
    content->WindowToLocal(back);
    EXPECT_EQ(back, CLongPoint_AC(5, 7));

    driver.Click(CTestDriver::GlobalPoint(scroller, {4, 6}));
    // A click at (4, 6) in the scroller reaches the content at (4 + 30, 6 + 200).
    EXPECT_EQ(content->fMouse, CLongPoint_AC(34, 206));
    EXPECT_EQ(scroller->FindViewAt({4, 6}), content);
    // The content is painted through the whole scroller, and nothing is drawn outside it (beside
    // it and above it, where no bar lies).
    EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(scroller, {199, 99})), 0x000000u);
    EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(scroller, {-5, 50})), 0xFFFFFFu);
    EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(scroller, {100, -5})), 0xFFFFFFu);
}

// Each bar reaches a pixel past both ends of the scroller, as the bars of real view resources do.
TEST_F(ScrollerFixture, BarsStandBesideTheScrollerMovedByTheInset) {
    // The scroller spans 10 to 110 vertically, so the bar's 9 to 111 reaches one pixel past each
    // end.
    EXPECT_EQ(Bar(kVSB)->GetFrame(), CLongRect_AC(210, 9, 226, 111));
    EXPECT_EQ(Bar(kHSB)->GetFrame(), CLongRect_AC(9, 110, 211, 126));
    EXPECT_EQ(Bar(kVSB)->GetDirection(), kVerticalScrollBar);
    EXPECT_EQ(Bar(kHSB)->GetDirection(), kHorizontalScrollBar);
    scroller->SetScrollBarInset(CLongRect_AC(2, 3, -1, 4));  // left, top, right, bottom
    scroller->AdjustScrollBars(true);
    // With this inset the vertical bar moves from 210 to 209 and its ends go from 9..111 to
    // 12..107; the horizontal bar's ends go from 9..211 to 11..212 and it moves down by 4.
    EXPECT_EQ(Bar(kVSB)->GetFrame(), CLongRect_AC(209, 12, 225, 107));
    EXPECT_EQ(Bar(kHSB)->GetFrame(), CLongRect_AC(11, 114, 212, 130));
}

TEST_F(ScrollerFixture, ClickingTheBarsPartsScrolls) {
    struct Case {
        const char* what;
        SInt16 bar;
        CLongPoint_AC from;
        std::function<CLongPoint_AC(TScrollBar*)> where;
        CLongPoint_AC expected;
    };
    // Gives the centre of a part's rectangle in the bar's own coordinates.
    auto partCenter = [](ControlPartCode part) {
        return [part](TScrollBar* bar) {
            CLongRect_AC r = bar->GetPartRect(part);
            return CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        };
    };
    // A page is the scroller's extent less one unit: 100 - 20 = 80 down, 500 - 80 = 420 up, and
    // horizontally 200 - (200 - 10) = 10.
    const Case cases[] = {
        {"down arrow: one unit", kVSB, {0, 0}, partCenter(kControlDownButtonPart), {0, 20}},
        {"up arrow: one unit", kVSB, {0, 100}, partCenter(kControlUpButtonPart), {0, 80}},
        {"up arrow at the top: nothing", kVSB, {0, 0}, partCenter(kControlUpButtonPart), {0, 0}},
        {"page down: the scroller less a unit", kVSB, {0, 0}, partCenter(kControlPageDownPart), {0, 80}},
        {"page up", kVSB, {0, 500}, partCenter(kControlPageUpPart), {0, 420}},
        {"right arrow", kHSB, {0, 0}, partCenter(kControlDownButtonPart), {10, 0}},
        {"page left", kHSB, {200, 0}, partCenter(kControlPageUpPart), {10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->ScrollTo(c.from, true);
        driver.RunUntilIdle();
        driver.Click(CTestDriver::GlobalPoint(Bar(c.bar), c.where(Bar(c.bar))));
        EXPECT_EQ(scroller->GetTranslation(), c.expected);
        // After the click no part stays highlighted.
        EXPECT_EQ(Bar(c.bar)->GetHilitedPart(), kControlNoPart);
    }
}

TEST_F(ScrollerFixture, DraggingTheThumbScrollsInProportion) {
    TScrollBar* bar = Bar(kVSB);
    CLongRect_AC thumb = bar->GetPartRect(kControlIndicatorPart);
    ASSERT_FALSE(thumb.IsEmpty());
    CLongPoint_AC grab(8, thumb.top + 4);
    // The track runs from 16 to 84 with a 16-pixel thumb: 52 pixels stand for 45 units.
    driver.Drag(CTestDriver::GlobalPoint(bar, grab), CTestDriver::GlobalPoint(bar, {8, grab.v + 26}), 5);
    // The thumb starts at 16 with the translation at 0; dragged 26 pixels, the value is the one
    // its offset 42 maps to.
    EXPECT_EQ(bar->GetValue(), bar->ValueForThumbOffset(16 + 26));
    EXPECT_EQ(scroller->GetTranslation().v, bar->GetValue() * 20);
    // Dragging far past the track's end stops at the maximum, 45 units of 20.
    driver.Drag(CTestDriver::GlobalPoint(bar, {8, bar->GetPartRect(kControlIndicatorPart).top + 4}),
                CTestDriver::GlobalPoint(bar, {8, 500}), 3);
    EXPECT_EQ(scroller->GetTranslation().v, 900);
}

TEST(ScrollBar, ValuesKeepToTheRangeInForceAtEachCall) {
    struct Case {
        const char* what;
        std::function<void(TScrollBar&)> act;
        SInt32 value, minimum, maximum;
    };
    // The bar starts at value 10 in 0..100. Each setter clamps against the range as it stands at
    // that call, so 150 set before the maximum grows stays 100; a maximum of -10 below the minimum
    // leaves the value at the minimum 0.
    const Case cases[] = {
        {"a value above the maximum", [](TScrollBar& b) { b.SetValue(500, false); }, 100, 0, 100},
        {"a value below the minimum", [](TScrollBar& b) { b.SetValue(-5, false); }, 0, 0, 100},
        {"value first, then a wider range: the value was clamped already",
         [](TScrollBar& b) {
             b.SetValue(150, false);
             b.SetMaximum(200, false);
         },
         100, 0, 200},
        {"range first, then the value",
         [](TScrollBar& b) {
             b.SetMaximum(200, false);
             b.SetValue(150, false);
         },
         150, 0, 200},
        {"a smaller maximum pulls the value in", [](TScrollBar& b) { b.SetMaximum(5, false); }, 5, 0, 5},
        {"a larger minimum pushes it up", [](TScrollBar& b) { b.SetMinimum(30, false); }, 30, 30, 100},
        {"a maximum below the minimum holds the value at the minimum", [](TScrollBar& b) { b.SetMaximum(-10, false); },
         0, 0, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TScrollBar bar({0, 0}, {16, 100}, sizeFixed, sizeFixed, kVerticalScrollBar, 10, 0, 100);
        c.act(bar);
        EXPECT_EQ(bar.GetValue(), c.value);
        EXPECT_EQ(bar.GetMinimum(), c.minimum);
        EXPECT_EQ(bar.GetMaximum(), c.maximum);
    }
}

TEST(ScrollBar, PartsFollowTheValue) {
    // A horizontal bar 100 long with value 0 in 0..10.
    TScrollBar bar({0, 0}, {100, 16}, sizeFixed, sizeFixed, kHorizontalScrollBar, 0, 0, 10);
    // The arrows are 16 wide at each end, leaving a track from 16 to 84.
    EXPECT_EQ(bar.GetPartRect(kControlUpButtonPart), CLongRect_AC(0, 0, 16, 16));
    EXPECT_EQ(bar.GetPartRect(kControlDownButtonPart), CLongRect_AC(84, 0, 100, 16));
    EXPECT_EQ(bar.GetPartRect(kControlIndicatorPart), CLongRect_AC(16, 0, 32, 16));
    // At value 0 the thumb sits at the track's start, so nothing lies before it.
    EXPECT_TRUE(bar.GetPartRect(kControlPageUpPart).IsEmpty());
    bar.SetValue(10, false);
    // At the maximum the thumb ends at the track's end: 84 - 16 = 68.
    EXPECT_EQ(bar.GetPartRect(kControlIndicatorPart), CLongRect_AC(68, 0, 84, 16));
    EXPECT_EQ(bar.IdentifyPart({40, 8}), kControlPageUpPart);
    EXPECT_EQ(bar.IdentifyPart({70, 8}), kControlIndicatorPart);
    // The bar's right edge 100 is outside it.
    EXPECT_EQ(bar.IdentifyPart({100, 8}), kControlNoPart);
    // Every value maps to a thumb offset and back to itself.
    for (SInt32 value = 0; value <= 10; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(bar.ValueForThumbOffset(bar.ThumbOffsetForValue(value)), value);
    }
    // A bar too short for a thumb has only arrows.
    TScrollBar stub({0, 0}, {16, 40}, sizeFixed, sizeFixed, kVerticalScrollBar, 0, 0, 10);
    EXPECT_TRUE(stub.GetPartRect(kControlIndicatorPart).IsEmpty());
    EXPECT_EQ(stub.IdentifyPart({8, 30}), kControlDownButtonPart);
    // The 8 pixels between the arrows still count as page-down.
    EXPECT_EQ(stub.IdentifyPart({8, 20}), kControlPageDownPart);
}

TEST_F(ScrollerFixture, APlainBarSendsItsMessageAndADimmedOneTakesNoClick) {
    // A plain bar, not tied to a scroller, at value 5 in 0..10.
    auto* bar = new TScrollBar({240, 10}, {16, 100}, sizeFixed, sizeFixed, kVerticalScrollBar, 5, 0, 10);
    bar->SetMessage(4321);
    window->AddSubView(bar);
    driver.RunUntilIdle();
    CLongRect_AC down = bar->GetPartRect(kControlDownButtonPart);
    Point where = CTestDriver::GlobalPoint(bar, {8, (down.top + down.bottom) / 2});
    window->fEvents.clear();
    driver.Click(where);
    // One click on the down arrow adds one to the value and sends the bar's message to the window,
    // once.
    EXPECT_EQ(bar->GetValue(), 6);
    EXPECT_EQ(window->fEvents, std::vector<EventNumber>{4321});
    bar->SetValue(3, true);  // a setter sends nothing
    EXPECT_EQ(window->fEvents.size(), 1u);

    bar->DimState(true, true);
    driver.Click(where);
    // Dimmed, the bar ignores the click and keeps 3.
    EXPECT_EQ(bar->GetValue(), 3);
}

TEST_F(ScrollerFixture, ScrollBarsAndScrollersLetGoOfEachOther) {
    TScrollerScrollBar* bar = Bar(kVSB);
    EXPECT_EQ(bar->GetBarScroller(), scroller);
    // Removing the bar clears the scroller's hold on it.
    delete window->RemoveSubView(bar);
    EXPECT_EQ(scroller->GetScrollBar(kVSB), nullptr);
    scroller->ScrollTo({0, 60}, true);  // no bar to update, nothing dangling
    driver.RunUntilIdle();

    TScrollerScrollBar* horizontal = Bar(kHSB);
    // Removing the scroller clears the horizontal bar's back reference.
    delete window->RemoveSubView(scroller);
    EXPECT_EQ(horizontal->GetBarScroller(), nullptr);
    driver.Click(CTestDriver::GlobalPoint(horizontal, {100, 8}));  // a bar without a scroller only moves
}

// On HandlePostCreate the scroller takes sibling bars by identifier; a plain TScrollBar with the
// name is passed over, and no bar is created, so the root still has three subviews.
TEST(Scroller, BarsAreFoundByTheirIdentifiersAfterReading) {
    TView root;
    auto* scroller = new TScroller;
    scroller->SetScrollBarIDs('vbar', 'hbar');
    auto* vertical = new TScrollerScrollBar;
    vertical->SetIdentifier('vbar');
    auto* unrelated = new TScrollBar;
    unrelated->SetIdentifier('hbar');  // not a scroller's bar: not taken
    root.AddSubView(vertical);
    root.AddSubView(scroller);
    root.AddSubView(unrelated);
    root.HandlePostCreate(nullptr);
    EXPECT_EQ(scroller->GetScrollBar(kVSB), vertical);
    EXPECT_EQ(scroller->GetScrollBar(kHSB), nullptr);
    EXPECT_EQ(root.CountSubViews(), 3);

    TScroller alone;
    // A scroller outside any view tree cannot create a bar, and index 2 names neither bar; both
    // throw CException_AC.
    EXPECT_THROW(alone.CreateScrollBar(kVSB), CException_AC);
    EXPECT_THROW(alone.SetScrollBar(2, nullptr), CException_AC);
}

// The scroller has no content, so its maximum translation is (0, 0); linking must not push that
// onto the bar's frame or values.
TEST(Scroller, LinkingBarsAfterReadingChangesNothingThatIsStored) {
    TView root;
    auto* scroller = new TScroller;
    scroller->SetFrame(CLongRect_AC(0, 0, 100, 100), false);
    scroller->SetScrollBarIDs('vbar', kNoIdentifier);
    auto* bar = new TScrollerScrollBar;
    bar->SetIdentifier('vbar');
    bar->SetFrame(CLongRect_AC(300, 40, 316, 90), false);
    bar->SetValues(7, 2, 50, false);
    root.AddSubView(scroller);
    root.AddSubView(bar);
    root.HandlePostCreate(nullptr);
    ASSERT_EQ(scroller->GetScrollBar(kVSB), bar);
    EXPECT_EQ(bar->GetFrame(), CLongRect_AC(300, 40, 316, 90));
    EXPECT_EQ(bar->GetValue(), 7);
    EXPECT_EQ(bar->GetMinimum(), 2);
    EXPECT_EQ(bar->GetMaximum(), 50);
    EXPECT_EQ(scroller->GetMaxTranslation(), CLongPoint_AC());
}

// What one scroller's search found must not answer for the next once the tree has changed: the
// bar of a name is the first the superview holds, in search order, as the tree stands when the
// next scroller is read.
TEST(Scroller, EachScrollerTakesTheFirstBarOfItsNameAsTheTreeStandsThen) {
    struct Case {
        const char* name;
        // Changes the tree after the first scroller was read; answers the bar the second takes.
        std::function<TScrollerScrollBar*(TView& root, TView& group, TScrollerScrollBar& first)> change;
    };
    // Makes a bar carrying the given identifier.
    auto newBar = [](IdentifierType id) {
        auto* bar = new TScrollerScrollBar;
        bar->SetIdentifier(id);
        return bar;
    };
    const Case cases[] = {
        {"nothing changed", [](TView&, TView&, TScrollerScrollBar& first) { return &first; }},
        {"the first bar renamed",
         [&](TView& root, TView&, TScrollerScrollBar& first) {
             // The renamed bar no longer matches, so only the bar added later carries the name.
             first.SetIdentifier('xxxx');
             TScrollerScrollBar* later = newBar('vbar');
             root.AddSubView(later);
             return later;
         }},
        {"the first bar moved behind another of the name",
         [&](TView& root, TView&, TScrollerScrollBar& first) {
             // Removing and adding again puts the first bar after the other one.
             root.RemoveSubView(&first);
             TScrollerScrollBar* other = newBar('vbar');
             root.AddSubView(other);
             root.AddSubView(&first);
             return other;
         }},
        {"a bar of the name put before it",
         [&](TView& root, TView&, TScrollerScrollBar&) {
             TScrollerScrollBar* earlier = newBar('vbar');
             // Index 0 puts the bar before the group and both scrollers.
             root.InsertSubView(earlier, 0);
             return earlier;
         }},
        {"a bar of the name put inside a view before it",
         [&](TView&, TView& group, TScrollerScrollBar&) {
             // The group comes before the scrollers, so a bar inside it is found first.
             TScrollerScrollBar* nested = newBar('vbar');
             group.AddSubView(nested);
             return nested;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree runs group, scroller, first bar; the second scroller is added after them.
        TView root;
        auto* group = new TView;
        root.AddSubView(group);
        auto* scroller = new TScroller;
        scroller->SetScrollBarIDs('vbar', kNoIdentifier);
        root.AddSubView(scroller);
        TScrollerScrollBar* first = newBar('vbar');
        root.AddSubView(first);
        root.HandlePostCreate(nullptr);
        ASSERT_EQ(scroller->GetScrollBar(kVSB), first);

        TScrollerScrollBar* expected = c.change(root, *group, *first);
        auto* next = new TScroller;
        next->SetScrollBarIDs('vbar', kNoIdentifier);
        root.AddSubView(next);
        // Only the new scroller runs its post-create search, against the tree as the case left it.
        next->HandlePostCreate(nullptr);
        EXPECT_EQ(next->GetScrollBar(kVSB), expected);
    }
}
