// Views in a window on the offscreen screen: the drawing pass, damage, coordinates, hit testing,
// mouse commands and the size determiners.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/events/Input.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

using Log = std::vector<std::string>;

// Colours compare as 0xRRGGBB values read from the offscreen screen, the form the red check in the
// adorner test also expects.
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kBlack = 0x000000;

// Paints its whole extent with the pen and counts its Draw calls.
struct TPaintView : TView {
    // Both the log and the name are optional; without a log, Draw and DoMouseCommand record only
    // into the fields below.
    TPaintView(CLongPoint_AC location, CLongPoint_AC size, Log* log = nullptr, std::string name = {})
        : TView(location, size), fLog(log), fName(std::move(name)) {}
    // Records every call and the area it was given, which the damage test compares to the
    // invalidated rectangle. It paints only while fPaints is set, so a test can open the window
    // with white content and switch painting on later.
    void Draw(const CLongRect_AC& area) override {
        ++fDraws;
        fLastArea = area;
        if (fLog) fLog->push_back(fName + ":draw");
        if (fPaints) {
            Rect r = GetQDExtent();
            PaintRect(&r);
        }
    }
    // Stores the mouse point in this view's own coordinates, with the event's click count and
    // modifiers. The return value fTakesClicks decides whether the click is kept here or passed on
    // to the superview, as the click test's log shows.
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent* event, CPoint_AC) override {
        if (fLog) fLog->push_back(fName + ":mouse");
        fMouse = mouse;
        fClickCount = event->GetClickCount();
        fModifiers = event->GetModifiers();
        if (fTrack) {
            Point where;
            MouseTrackingResult result = 0;
            // Keeps polling until the result is a release or a drag, so a test that sets fTrack
            // must end each press with one of those.
            do TrackMouseLocation(nullptr, &where, &result);
            while (result != kMouseTrackingMouseUp && result != kMouseTrackingMouseDragged);
            fTrackResult = result;
        }
        return fTakesClicks;
    }
    Log* fLog;
    std::string fName;
    SInt32 fDraws = 0;
    CLongRect_AC fLastArea;
    bool fPaints = false;
    // True by default: the view keeps every click it gets until a test clears this.
    bool fTakesClicks = true;
    bool fTrack = false;
    CLongPoint_AC fMouse;
    SInt16 fClickCount = 0;
    UInt16 fModifiers = 0;
    MouseTrackingResult fTrackResult = 0;
};

// Logs its name on each Draw, so the order of a drawing pass can be read from the shared log.
struct TLogAdorner : TAdorner {
    TLogAdorner(Log& log, std::string name) : fLog(log), fName(std::move(name)) {}
    void Draw(TView*, const CLongRect_AC&) override { fLog.push_back(fName); }
    Log& fLog;
    std::string fName;
};

// Logs its draw and mouse calls, then defers to TBehavior; with takesClicks set, it claims every
// click without asking the base class.
struct TLogBehavior : TBehavior {
    TLogBehavior(Log& log, std::string name, bool takesClicks = false)
        : fLog(log), fName(std::move(name)), fTakesClicks(takesClicks) {}
    void Draw(const CLongRect_AC& area) override {
        fLog.push_back(fName + ":draw");
        TBehavior::Draw(area);
    }
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent* event, CPoint_AC hysteresis) override {
        fLog.push_back(fName + ":mouse");
        return fTakesClicks || TBehavior::DoMouseCommand(mouse, event, hysteresis);
    }
    Log& fLog;
    std::string fName;
    bool fTakesClicks;
};

// An editor's behavior: it takes the clicks of its owner also while the owner is disabled.
struct TSelectingBehavior : TLogBehavior {
    using TLogBehavior::TLogBehavior;
    bool TakesClicksOfADisabledOwner() const override { return true; }
};

// A document window at (40, 60) with a 300 x 200 content.
struct WindowFixture : ::testing::Test {
    // The driver runs the event loop and owns the offscreen screen that the pixel checks read.
    CTestDriver driver;
    TWindow* window = nullptr;
    void SetUp() override {
        window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(300, 200), false);
        window->SetTitle(CStr255_AC("Views"));
    }
    void TearDown() override {
        if (!window->IsOpen()) delete window;  // an open window belongs to the application
    }
    // Runs the driver until idle, so the first drawing pass has finished before a test reads
    // pixels or Draw counts.
    void Open() {
        window->Open();
        driver.RunUntilIdle();
    }
    // Turns a point in the view's own coordinates into a global point through the view's place in
    // the window, then reads the screen pixel there.
    UInt32 Pixel(TView* view, SInt32 h, SInt32 v) { return driver.PixelAt(CTestDriver::GlobalPoint(view, {h, v})); }
};

}  // namespace

TEST_F(WindowFixture, TheDrawingPassPutsAdornersAroundDrawThenBehaviorsThenSubviews) {
    Log log;
    auto* view = new TPaintView({10, 10}, {100, 80}, &log, "view");
    auto* sub = new TPaintView({5, 5}, {20, 20}, &log, "sub");
    view->AddSubView(sub);
    view->AddAdorner(new TLogAdorner(log, "after"), kAdornAfter);
    view->AddAdorner(new TLogAdorner(log, "before"), kAdornBefore);
    view->AddBehavior(new TLogBehavior(log, "behavior"));
    window->AddSubView(view);
    Open();
    // One view's pass runs the before adorner, Draw, the after adorner, then the behaviors, and
    // only after all of these the subviews.
    EXPECT_EQ(log, (Log{"before", "view:draw", "after", "behavior:draw", "sub:draw"}));

    log.clear();
    // Added after the other two adorners, the draw adorner at kAdornFirst still moves Draw ahead
    // of them in the next pass.
    view->AddAdorner(TAdorner::fgDrawAdorner, kAdornFirst);  // the draw adorner puts Draw first
    view->ForceRedraw();
    driver.RunUntilIdle();
    EXPECT_EQ(log, (Log{"view:draw", "before", "after", "behavior:draw", "sub:draw"}));
}

TEST_F(WindowFixture, OnlyTheDamagedPartIsRedrawn) {
    auto* left = new TPaintView({0, 0}, {100, 100});
    auto* right = new TPaintView({150, 0}, {100, 100});
    window->AddSubView(left);
    window->AddSubView(right);
    Open();
    ASSERT_EQ(left->fDraws, 1);
    ASSERT_EQ(right->fDraws, 1);
    // Painting is switched on only after the first pass, so the window starts out white and any
    // black pixel comes from the damaged redraw.
    left->fPaints = right->fPaints = true;
    left->InvalidateRect(CLongRect_AC(10, 10, 20, 30));
    driver.RunUntilIdle();
    EXPECT_EQ(left->fDraws, 2);
    // The right view lies outside the damage and is not drawn again.
    EXPECT_EQ(right->fDraws, 1);
    EXPECT_EQ(left->fLastArea, CLongRect_AC(10, 10, 20, 30));
    // Drawing is clipped to the damage: the view paints its whole extent, only the area shows.
    EXPECT_EQ(Pixel(left, 15, 15), kBlack);
    // The damage spans h 10 to 20 and v 10 to 30, so h 25 lies to its right and v 35 below it.
    EXPECT_EQ(Pixel(left, 25, 15), kWhite);
    EXPECT_EQ(Pixel(left, 15, 35), kWhite);
}

TEST_F(WindowFixture, TheDrawingEnvironmentAndTheFrameworkAdornersDraw) {
    auto* red = new TPaintView({10, 10}, {40, 40});
    red->fPaints = true;
    auto* environment = new TDrawingEnvironment;
    environment->fForeColor = CRGBColor_AC(0xFFFF, 0, 0);
    red->SetDrawingEnvironment(environment);
    auto* framed = new TPaintView({100, 10}, {40, 40});
    framed->AddAdorner(new TFrameAdorner, kAdornAfter);
    auto* shadowed = new TPaintView({160, 10}, {40, 40});
    shadowed->AddAdorner(new TShadowedFrameAdorner, kAdornAfter);
    window->AddSubView(red);
    window->AddSubView(framed);
    window->AddSubView(shadowed);
    Open();
    // The environment's foreground colour (0xFFFF, 0, 0) reaches the pen, so the painted pixel
    // reads 0xFF0000.
    EXPECT_EQ(Pixel(red, 20, 20), 0xFF0000u);
    // The framed view itself never paints, so the black at its corner and at h 39 of its 40-pixel
    // width comes from the frame adorner alone, and its inside stays white.
    EXPECT_EQ(Pixel(framed, 0, 0), kBlack);
    EXPECT_EQ(Pixel(framed, 39, 20), kBlack);
    EXPECT_EQ(Pixel(framed, 20, 20), kWhite);
    EXPECT_EQ(Pixel(shadowed, 39, 39), kBlack);  // the shadow
    EXPECT_EQ(Pixel(shadowed, 0, 39), kWhite);   // the shadow starts one pixel in
    // Saves the screen as an image in the build folder, for a person to look at.
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/view_runtime_adorners.png");
}

TEST_F(WindowFixture, CoordinatesConvertBetweenViewWindowAndScreen) {
    auto* outer = new TView({20, 30}, {200, 100});
    auto* inner = new TView({5, 7}, {50, 50});
    outer->AddSubView(inner);
    window->AddSubView(outer);
    Open();
    CLongPoint_AC p(1, 2);
    inner->LocalToWindow(p);
    // Traced: (1, 2) plus inner's (5, 7) gives (6, 9), plus outer's (20, 30) gives (26, 39).
    EXPECT_EQ(p, CLongPoint_AC(26, 39));
    inner->WindowToLocal(p);
    EXPECT_EQ(p, CLongPoint_AC(1, 2));
    inner->LocalToGlobal(p);
    // The global point is the window point plus the window's (40, 60): (26 + 40, 39 + 60) = (66,
    // 99).
    EXPECT_EQ(p, CLongPoint_AC(66, 99));
    inner->GlobalToLocal(p);
    EXPECT_EQ(p, CLongPoint_AC(1, 2));
    p = CLongPoint_AC(1, 2);
    inner->LocalToSuperView(p);
    // Only inner's own location is added: (1 + 5, 2 + 7).
    EXPECT_EQ(p, CLongPoint_AC(6, 9));
}

TEST_F(WindowFixture, ViewsFarFromTheOriginDrawWhereTheyShow) {
    // A view placed 100000 pixels to the left and above, whose part (100000, 100000) to
    // (100040, 100040) lies in the window: 32-bit view coordinates, 16-bit QuickDraw ones.
    auto* huge = new TView({-100000, -100000}, {200000, 200000});
    // Inside huge, whose origin is at -100000, this view starts at -100000 + 100010 = 10 in both
    // directions of the window content.
    auto* marker = new TPaintView({100010, 100010}, {20, 20});
    marker->fPaints = true;
    huge->AddSubView(marker);
    window->AddSubView(huge);
    Open();
    EXPECT_EQ(marker->fDraws, 1);
    // Point takes v first. A pixel 15 in from the window's (40, 60) falls inside the 10-to-30
    // marker, and one 5 in falls outside it.
    EXPECT_EQ(driver.PixelAt(Point{SInt16(60 + 15), SInt16(40 + 15)}), kBlack);
    EXPECT_EQ(driver.PixelAt(Point{SInt16(60 + 5), SInt16(40 + 5)}), kWhite);
    Point qd = marker->ViewToQDPt(CLongPoint_AC(0, 0));
    // The conversion to 16-bit QuickDraw coordinates and back returns the same point, even with
    // the view's origin this far out.
    EXPECT_EQ(marker->QDToViewPt(qd), CLongPoint_AC(0, 0));
}

TEST_F(WindowFixture, HitTestingFindsTheFrontMostDeepestShownView) {
    auto* back = new TView({0, 0}, {100, 100});
    auto* front = new TView({50, 50}, {100, 100});
    auto* deep = new TView({10, 10}, {20, 20});
    auto* hidden = new TView({0, 0}, {100, 100});
    front->AddSubView(deep);
    window->AddSubView(back);
    window->AddSubView(front);
    window->AddSubView(hidden);
    hidden->Show(false, false);
    // The hidden view was added last and covers (10, 10) and (60, 60), so these results show it is
    // passed over. (60, 60) is front's (10, 10), the origin of deep.
    EXPECT_EQ(window->FindViewAt({60, 60}), deep);
    // (95, 95) is front's (45, 45), past deep's end at 30.
    EXPECT_EQ(window->FindViewAt({95, 95}), front);
    EXPECT_EQ(window->FindViewAt({10, 10}), back);
    // A point inside the 300 x 200 content but in no subview gives the window itself; one outside
    // the content gives nullptr.
    EXPECT_EQ(window->FindViewAt({250, 190}), window);
    EXPECT_EQ(window->FindViewAt({-1, 0}), nullptr);
}

TEST_F(WindowFixture, ClicksGoToBehaviorsFirstAndPassUpWhenNotTaken) {
    Log log;
    auto* super = new TPaintView({0, 0}, {200, 150}, &log, "super");
    auto* view = new TPaintView({20, 20}, {50, 50}, &log, "view");
    view->fTakesClicks = false;
    view->AddBehavior(new TLogBehavior(log, "behavior"));
    super->AddSubView(view);
    window->AddSubView(super);
    Open();
    log.clear();
    // A double click with shift, at view's (5, 6).
    driver.Click(CTestDriver::GlobalPoint(view, {5, 6}), 2, kModifierShift);
    // The second click of the double click; each click goes behavior, view, superview.
    EXPECT_EQ(log, (Log{"behavior:mouse", "view:mouse", "super:mouse", "behavior:mouse", "view:mouse", "super:mouse"}));
    EXPECT_EQ(view->fMouse, CLongPoint_AC(5, 6));
    // The superview gets the point in its own coordinates: view's (5, 6) plus view's location (20,
    // 20).
    EXPECT_EQ(super->fMouse, CLongPoint_AC(25, 26));
    EXPECT_EQ(view->fClickCount, 2);
    EXPECT_TRUE(view->fModifiers & kModifierShift);

    log.clear();
    // The test deletes the removed behavior itself after taking it out of the chain.
    TBehavior* removed = view->GetFirstBehavior();
    ASSERT_TRUE(view->RemoveBehavior(removed));
    delete removed;
    view->AddBehavior(new TLogBehavior(log, "taker", true));
    driver.Click(CTestDriver::GlobalPoint(view, {5, 6}));
    // The taker claims the click, so neither the view nor its superview sees it.
    EXPECT_EQ(log, (Log{"taker:mouse"}));

    log.clear();
    view->ViewEnable(false, false);
    driver.Click(CTestDriver::GlobalPoint(view, {5, 6}));
    // While the view is disabled, its behavior and the view are passed by, and only the superview
    // gets the click.
    EXPECT_EQ(log, (Log{"super:mouse"}));
}

// A disabled container and the views inside it take clicks through the behavior that takes a
// disabled view's clicks, wherever it stands in the container's chain; the behaviors before it,
// which a disabled view's clicks pass by, never see them.
TEST_F(WindowFixture, ADisabledViewsClicksReachTheBehaviorThatTakesThemWhereverItStands) {
    Log log;
    auto* container = new TPaintView({0, 0}, {200, 150}, &log, "container");
    auto* inside = new TPaintView({20, 20}, {50, 50}, &log, "inside");
    inside->fTakesClicks = false;
    inside->AddBehavior(new TSelectingBehavior(log, "inside-selects", true));
    container->AddBehavior(new TLogBehavior(log, "first"));
    container->AddBehavior(new TSelectingBehavior(log, "container-selects", true));
    container->AddSubView(inside);
    window->AddSubView(container);
    // Only the container is disabled; inside's own DoMouseCommand never runs in what follows.
    container->ViewEnable(false, false);
    Open();
    log.clear();
    driver.Click(CTestDriver::GlobalPoint(inside, {5, 6}));
    // Neither "first", nor the container, nor inside itself logs anything.
    EXPECT_EQ(log, (Log{"inside-selects:mouse"}));
    log.clear();
    // (150, 100) lies outside inside's box from 20 to 70, so this click lands on the container
    // itself.
    driver.Click(CTestDriver::GlobalPoint(container, {150, 100}));
    EXPECT_EQ(log, (Log{"container-selects:mouse"}));

    // Without such a behavior the disabled container keeps its clicks and its views' to itself.
    log.clear();
    // The second behavior in the container's chain is container-selects.
    TBehavior* selects = container->GetFirstBehavior()->GetNextBehavior();
    ASSERT_TRUE(container->RemoveBehavior(selects));
    delete selects;
    driver.Click(CTestDriver::GlobalPoint(inside, {5, 6}));
    // Once the container has no such behavior, even inside-selects no longer sees the click.
    EXPECT_EQ(log, Log{});
}

TEST_F(WindowFixture, TrackMouseLocationReportsReleaseOrDrag) {
    auto* view = new TPaintView({0, 0}, {200, 150});
    view->fTrack = true;
    window->AddSubView(view);
    Open();
    Point at = CTestDriver::GlobalPoint(view, {50, 50});
    driver.Click(at);
    // A plain click ends the tracking loop with a release.
    EXPECT_EQ(view->fTrackResult, kMouseTrackingMouseUp);
    // Point takes v first; the drag ends 30 pixels further down and to the right.
    driver.Drag(at, Point{SInt16(at.v + 30), SInt16(at.h + 30)});
    EXPECT_EQ(view->fTrackResult, kMouseTrackingMouseDragged);
}

TEST(ViewRuntime, ResizingAppliesTheSubviewsSizeDeterminers) {
    TView super({0, 0}, {100, 80});
    struct Case {
        const char* what;
        SizeDeterminer h, v;
        CLongPoint_AC expected;
    };
    const Case cases[] = {
        {"follows the superview", sizeSuperView, sizeSuperView, {160, 120}},
        {"keeps its distance", sizeRelSuperView, sizeRelSuperView, {70, 70}},
        {"fixed", sizeFixed, sizeFixed, {10, 30}},
        {"variable", sizeVariable, sizeVariable, {10, 30}},
        {"high bits are kept", SizeDeterminer(0x10 | sizeSuperView), sizeVariable, {160, 30}},
    };
    std::vector<TView*> subs;
    for (const auto& c : cases) {
        auto* sub = new TView({0, 0}, {10, 30}, c.h, c.v);
        super.AddSubView(sub);
        subs.push_back(sub);
    }
    // Growing from 100 x 80 to 160 x 120 adds 60 in h and 40 in v. A relative size goes from 10 +
    // 60 = 70 and 30 + 40 = 70; fixed and variable sizes stay 10 x 30; 0x10 | sizeSuperView still
    // follows the superview in h.
    super.Resize({160, 120}, false);
    for (size_t i = 0; i < subs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(subs[i]->GetSize(), cases[i].expected);
    }
    super.Resize({0, 0}, false);  // relative sizes stop at zero
    // 70 - 160 and 70 - 120 both fall below zero and are kept at 0.
    EXPECT_EQ(subs[1]->GetSize(), CLongPoint_AC(0, 0));
}

TEST(ViewRuntime, FindSubViewSearchesDeepInSubviewOrderHiddenViewsIncluded) {
    TView root;
    auto* panel = new TView;
    panel->SetIdentifier('pane');
    // The panel is hidden to show that hiding does not stop the search.
    panel->Show(false, false);
    auto* first = new TView;
    first->SetIdentifier('okay');
    panel->AddSubView(first);
    root.AddSubView(panel);
    auto* second = new TView;
    second->SetIdentifier('okay');
    root.AddSubView(second);
    // first wins although second is a direct child of root: panel was added before second, and the
    // search goes into panel first.
    EXPECT_EQ(root.FindSubView('okay'), first);
    EXPECT_EQ(root.SearchSubView('none'), nullptr);
    // SearchSubView answers nullptr for a missing identifier, while FindSubView throws; the test
    // expects memFullErr as the error code.
    try {
        root.FindSubView('none');
        ADD_FAILURE() << "a missing view was found";
    } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), memFullErr); }
}

TEST_F(WindowFixture, HiddenViewsNeitherDrawNorTakeClicks) {
    auto* view = new TPaintView({0, 0}, {100, 100});
    view->fPaints = true;
    window->AddSubView(view);
    Open();
    EXPECT_EQ(Pixel(view, 50, 50), kBlack);
    // Hides the view and redraws the window at once.
    view->Show(false, true);
    driver.RunUntilIdle();
    EXPECT_EQ(driver.PixelAt(CTestDriver::GlobalPoint(window, {50, 50})), kWhite);
    driver.Click(CTestDriver::GlobalPoint(window, {50, 50}));
    // The count stays 0, so DoMouseCommand never ran for the hidden view.
    EXPECT_EQ(view->fClickCount, 0);
}

TEST_F(WindowFixture, DeactivationMakesEveryViewInactive) {
    auto* view = new TView({0, 0}, {100, 100});
    window->AddSubView(view);
    Open();
    EXPECT_TRUE(window->IsWindowActive());
    EXPECT_TRUE(view->IsActive());
    // Opening a second window takes activation away from the first.
    auto* other = new TWindow;
    other->Locate({400, 300}, false);
    other->Resize({100, 100}, false);
    other->Open();
    driver.RunUntilIdle();
    EXPECT_FALSE(window->IsWindowActive());
    EXPECT_FALSE(view->IsActive());
    // Select makes the views active again at once, without running the driver.
    window->Select();
    EXPECT_TRUE(view->IsActive());
    EXPECT_FALSE(other->IsWindowActive());
}
