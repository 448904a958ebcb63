// Windows on the screen: frames by proc ID, layers, activation, the title bar and its boxes,
// closing, and modal posing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "framework/application/TestDriver.h"
#include "framework/backend/offscreen/OffscreenScreen.h"
#include "framework/documents/Document.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Rects.h"
#include "framework/views/Button.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

// Counts its Draw calls and paints nothing, so a test can tell which views an update reached by
// comparing counts before and after.
struct TCountingView : TView {
    using TView::TView;
    void Draw(const CLongRect_AC&) override { ++fDraws; }
    SInt32 fDraws = 0;
};

// Dismisses its modal window with its identifier when clicked.
struct TDismissView : TView {
    using TView::TView;
    // Answers the modal window with this view's identifier, which is the value PoseModally then
    // returns, as the first modal test expects with 'ok  '.
    bool DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) override {
        GetWindow()->DismissModal(GetIdentifier());
        return true;
    }
};

// Builds a window that is not yet open, placed and sized without a redraw; tests change flags or
// the proc ID before Open, and any window they delete must first be closed.
TWindow* MakeWindow(SInt16 left, SInt16 top, SInt16 width, SInt16 height, SInt16 procID = zoomDocProc,
                    const char* title = "Window") {
    auto* window = new TWindow;
    window->SetProcID(procID);
    window->Locate(CLongPoint_AC(left, top), false);
    window->Resize(CLongPoint_AC(width, height), false);
    window->SetTitle(CStr255_AC(title));
    return window;
}

// A point halfway down the title bar and 40 pixels right of its middle; for a bar running from
// left 50 to right 250 that is h 190. Point takes v first, then h.
Point TitleBarPoint(TWindow* window) {
    Rect bar = CWindowManager::Get()->GetTitleBarRect(window);
    return Point{SInt16((bar.top + bar.bottom) / 2), SInt16((bar.left + bar.right) / 2 + 40)};
}

// The integer middle of a rectangle, in Point's v-then-h order; for a rect whose top, left, bottom
// and right are 10, 20, 31, 41, that gives {20, 30}.
Point CenterOf(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }

}  // namespace

// Each proc ID, old style or the later kWindow ones, maps to a frame family plus whether it has a
// grow box and a zoom box.
TEST(WindowKinds, ProcIDsPickTheFrameFamily) {
    struct Case {
        SInt16 procID;
        WindowFamily family;
        bool grow, zoom;
    };
    const Case cases[] = {
        {documentProc, WindowFamily::kDocument, true, false},
        {dBoxProc, WindowFamily::kDialog, false, false},
        {plainDBox, WindowFamily::kPlain, false, false},
        {altDBoxProc, WindowFamily::kShadowDialog, false, false},
        {noGrowDocProc, WindowFamily::kDocument, false, false},
        {movableDBoxProc, WindowFamily::kMovableModal, false, false},
        {zoomDocProc, WindowFamily::kDocument, true, true},
        {zoomNoGrow, WindowFamily::kDocument, false, true},
        {floatProc, WindowFamily::kFloating, false, false},
        {floatZoomGrowProc, WindowFamily::kFloating, true, true},
        {kWindowDocumentProc, WindowFamily::kDocument, false, false},
        {kWindowFullZoomGrowDocumentProc, WindowFamily::kDocument, true, true},
        {kWindowPlainDialogProc, WindowFamily::kPlain, false, false},
        {kWindowModalDialogProc, WindowFamily::kDialog, false, false},
        {kWindowMovableModalDialogProc, WindowFamily::kMovableModal, false, false},
        {kWindowFloatProc, WindowFamily::kFloating, false, false},
        // No definition of the system's: a custom family, and the custom kind with none chosen.
        {1234, WindowFamily::kDocument, false, false},
        {-1, WindowFamily::kDocument, false, false},
    };
    // The trace names the failing proc ID, since many cases share a family.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procID);
        WindowFrameKind kind = KindForProcID(c.procID);
        EXPECT_EQ(kind.family, c.family);
        EXPECT_EQ(kind.growBox, c.grow);
        EXPECT_EQ(kind.zoomBox, c.zoom);
    }
}

// GetWindows lists windows front to back: the palette stays first although it was opened before
// the second document window.
TEST(WindowManager, FloatingWindowsStayInFrontWithoutTakingActivation) {
    CTestDriver driver;
    TWindow* first = MakeWindow(20, 60, 200, 150);
    TWindow* palette = MakeWindow(500, 60, 80, 120, floatProc, "");
    TWindow* second = MakeWindow(100, 120, 200, 150);
    first->Open();
    palette->Open();
    second->Open();
    // Lets the opens run to idle, so the layering and activation checks see their settled state.
    driver.RunUntilIdle();
    CWindowManager& wm = *driver.GetApplication().GetWindowManager();
    EXPECT_EQ(wm.GetWindows(), (std::vector<TWindow*>{palette, second, first}));
    EXPECT_TRUE(second->IsWindowActive());
    EXPECT_FALSE(first->IsWindowActive());

    // GlobalPoint turns a point local to the window into a screen point; this click lands on the
    // first window's content and brings it to the front, still behind the palette.
    driver.Click(CTestDriver::GlobalPoint(first, {10, 10}));
    EXPECT_EQ(wm.GetWindows(), (std::vector<TWindow*>{palette, first, second}));
    EXPECT_TRUE(first->IsWindowActive());
    EXPECT_FALSE(second->IsWindowActive());

    driver.Click(CTestDriver::GlobalPoint(palette, {10, 10}));
    EXPECT_TRUE(first->IsWindowActive());  // the palette does not take activation
    EXPECT_EQ(driver.GetApplication().GetActiveWindow(), first);
    // Writes the screen to a PNG in the build directory, where the layering can be looked at.
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/window_layers.png");
}

// FindWindow returns the part code for a screen point; the points below are v first, so the
// desktop one at {400, 700} lies right of the window, which spans h 50 to 250.
TEST(WindowManager, FindWindowNamesThePartUnderThePoint) {
    CTestDriver driver;
    TWindow* window = MakeWindow(50, 80, 200, 150);
    window->Open();
    driver.RunUntilIdle();
    CWindowManager& wm = *driver.GetApplication().GetWindowManager();
    struct Case {
        const char* what;
        Point where;
        SInt16 part;
    };
    const Case cases[] = {
        {"menu bar", Point{5, 5}, inMenuBar},
        {"desktop", Point{400, 700}, inDesk},
        {"content", Point{150, 100}, inContent},
        {"title bar", TitleBarPoint(window), inDrag},
        {"close box", CenterOf(wm.GetCloseBoxRect(window)), inGoAway},
        {"zoom box", CenterOf(wm.GetZoomBoxRect(window)), inZoomOut},
        {"grow box", CenterOf(wm.GetGrowBoxRect(window)), inGrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // FindWindow fills found, but only the part code is checked here.
        TWindow* found = nullptr;
        EXPECT_EQ(wm.FindWindow(c.where, &found), c.part);
    }
}

// CLongPoint_AC takes h first, unlike Point: the drag below moves the window 30 across and 40
// down, so (50, 80) becomes (80, 120).
TEST(WindowManager, TheTitleBarDragsAndTheBoxesGrowZoomAndClose) {
    CTestDriver driver;
    TWindow* window = MakeWindow(50, 80, 200, 150);
    // Width 100 to 400 and height 80 to 300, in CLongPoint_AC's h, v order.
    window->SetResizeLimits({100, 80}, {400, 300});
    window->Open();
    driver.RunUntilIdle();
    CWindowManager& wm = *driver.GetApplication().GetWindowManager();

    Point grab = TitleBarPoint(window);
    driver.Drag(grab, Point{SInt16(grab.v + 40), SInt16(grab.h + 30)});
    EXPECT_EQ(window->GetLocation(), CLongPoint_AC(80, 120));

    Point grow = CenterOf(wm.GetGrowBoxRect(window));
    // Dragging the grow box 500 down and 10 left gives a width of 200 - 10 = 190, while the height
    // of 150 + 500 is held at the limit of 300.
    driver.Drag(grow, Point{SInt16(grow.v + 500), SInt16(grow.h - 10)});
    EXPECT_EQ(window->GetSize(), CLongPoint_AC(190, 300));  // the height stops at the limit

    // The zoomed width matches the largest width the limits allow; a second click on the zoom box
    // restores the size the window had before.
    driver.Click(CenterOf(wm.GetZoomBoxRect(window)));
    EXPECT_TRUE(wm.IsZoomed(window));
    EXPECT_EQ(window->GetSize().h, 400);
    driver.Click(CenterOf(wm.GetZoomBoxRect(window)));
    EXPECT_EQ(window->GetSize(), CLongPoint_AC(190, 300));

    // Released outside the close box: nothing happens.
    Point close = CenterOf(wm.GetCloseBoxRect(window));
    // A press in the close box released 40 pixels below it must not close the window.
    driver.Drag(close, Point{SInt16(close.v + 40), close.h});
    EXPECT_TRUE(wm.Contains(window));
    // A click in the close box closes the window and takes it out of both the window manager's
    // list and the application's.
    driver.Click(close);
    EXPECT_FALSE(wm.Contains(window));
    EXPECT_TRUE(driver.GetApplication().GetWindows().empty());
}

// A floating window with its title bar at the side: the bar runs down the content's left edge,
// as wide as a floating bar is high, with the close box at its top and the zoom box at its foot;
// it drags the window, and the close box closes it.
TEST(WindowManager, ASideTitleBarRunsDownTheLeftAndDragsAndCloses) {
    // Proc ID 1999 gives the floating window with its title bar at the side, as the comment above
    // says.
    CTestDriver driver;
    TWindow* window = MakeWindow(100, 80, 200, 150, 1999);
    window->Open();
    driver.RunUntilIdle();
    CWindowManager& wm = *driver.GetApplication().GetWindowManager();
    const Rect content = wm.GetContentRect(window);
    const Rect bar = wm.GetTitleBarRect(window);
    // The bar is the ten columns from content.left - 10 to content.left - 1, and the structure
    // adds one more column at the left and one row above.
    EXPECT_EQ(bar.right, content.left - 1);
    EXPECT_EQ(bar.left, content.left - 10);
    EXPECT_EQ(bar.top, content.top);
    EXPECT_EQ(bar.bottom, content.bottom);
    const Rect structure = wm.GetStructureRect(window);
    EXPECT_EQ(structure.left, content.left - 11);
    EXPECT_EQ(structure.top, content.top - 1);
    const Rect close = wm.GetCloseBoxRect(window);
    const Rect zoom = wm.GetZoomBoxRect(window);
    // The close box ends above the bar's middle and the zoom box starts below it.
    EXPECT_LT(close.bottom, CenterOf(bar).v);
    EXPECT_GT(zoom.top, CenterOf(bar).v);
    EXPECT_GE(close.left, bar.left);
    EXPECT_LE(close.right, bar.right);

    // The frame is drawn: the bar's stripes run down it, the content's edge beside it.
    EXPECT_EQ(driver.PixelAt(Point{SInt16(content.top + 60), SInt16(content.left - 1)}), 0x000000u);

    // Twenty pixels below the bar's middle; the test checks that this point is a drag part before
    // it drags.
    const Point grab{SInt16(CenterOf(bar).v + 20), CenterOf(bar).h};
    EXPECT_EQ(wm.FindWindow(grab, nullptr), inDrag);
    driver.Drag(grab, Point{SInt16(grab.v + 10), SInt16(grab.h + 30)});
    // The drag is 10 down and 30 across, so (100, 80) becomes (130, 90) in h, v order.
    EXPECT_EQ(window->GetLocation(), CLongPoint_AC(130, 90));
    driver.Click(CenterOf(wm.GetCloseBoxRect(window)));
    EXPECT_FALSE(wm.Contains(window));
}

// The back window's content spans h 20 to 320; the left view covers h 20 to 120 and the right view
// h 220 to 320. The front window, at h 250 to 350, overlaps only the right view.
TEST(WindowManager, MovingAWindowRedrawsOnlyWhatItUncovers) {
    CTestDriver driver;
    TWindow* back = MakeWindow(20, 60, 300, 200);
    auto* left = new TCountingView({0, 0}, {100, 200});
    auto* right = new TCountingView({200, 0}, {100, 200});
    back->AddSubView(left);
    back->AddSubView(right);
    back->Open();
    TWindow* front = MakeWindow(250, 100, 100, 100);
    front->Open();
    driver.RunUntilIdle();
    // These counts are taken after the first update, so only redraws caused by the move are
    // counted.
    SInt32 leftDraws = left->fDraws, rightDraws = right->fDraws;
    // Moving the front window away uncovers part of the right view only, so the right view alone
    // is drawn once more.
    front->Locate({500, 300}, true);
    driver.RunUntilIdle();
    EXPECT_EQ(left->fDraws, leftDraws);
    EXPECT_EQ(right->fDraws, rightDraws + 1);
}

// What each window's port may draw on, worked out from scratch: its structure less the menu bar,
// what lies off the screen and the structures of the shown windows in front, cut to its content.
OwnedRgn ExpectedPortVisibleRegion(CWindowManager& wm, TWindow* window) {
    // Starts from the desk, the screen less the menu bar rows at its top.
    const Rect screen = wm.GetScreen().GetBounds();
    const Rect desk =
        Rect{SInt16(screen.top + wm.GetScreen().GetMenuBarHeight()), screen.left, screen.bottom, screen.right};
    OwnedRgn visible = NewOwnedRgn(), other = NewOwnedRgn();
    RectRgn(visible.get(), &desk);
    // GetWindows runs front to back, so every shown window met before the target lies in front of
    // it and is cut away.
    for (TWindow* w : wm.GetWindows()) {
        if (!w->IsShown()) continue;
        const Rect structure = wm.GetStructureRect(w);
        // For the target, the region is cut to its structure and then to its content, leaving only
        // content pixels that nothing in front covers.
        if (w == window) {
            RectRgn(other.get(), &structure);
            SectRgn(visible.get(), other.get(), visible.get());
            const Rect content = wm.GetContentRect(w);
            RectRgn(other.get(), &content);
            SectRgn(visible.get(), other.get(), visible.get());
            const Rect portRect = wm.GetPort(w)->GetPortRect();
            // Moves the region from screen coordinates into the port's own; a content left of 100
            // with a port left of 0 shifts it 100 to the left.
            OffsetRgn(visible.get(), SInt16(portRect.left - content.left), SInt16(portRect.top - content.top));
            return visible;
        }
        RectRgn(other.get(), &structure);
        DiffRgn(visible.get(), other.get(), visible.get());
    }
    // A window not in the manager's list can draw nothing.
    SetEmptyRgn(visible.get());
    return visible;
}

// A 640 x 480 screen; the six windows are staggered 60 across and 30 down, and one each is made a
// plain dialog and a floating window.
TEST(WindowManager, VisibleRegionsFollowEveryChangeOfTheWindows) {
    CTestDriver driver{nullptr, 640, 480};
    CWindowManager& wm = *driver.GetApplication().GetWindowManager();
    std::vector<TWindow*> windows;
    for (int i = 0; i < 6; ++i) windows.push_back(MakeWindow(SInt16(20 + 60 * i), SInt16(40 + 30 * i), 200, 150));
    windows[3]->SetProcID(plainDBox);
    windows[4]->SetProcID(floatProc);
    // Steps with no update between them, then the same checked after an update.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"open all",
         [&] {
             // Opening every window before any update checks the regions as each window is added.
             for (TWindow* w : windows) w->Open();
         }},
        {"move one behind others",
         [&] {
             windows[1]->Locate({300, 200}, true);
         }},
        {"move one past the screen's edge",
         [&] {
             // At (560, 420) a 200 x 150 window runs past both the right and bottom edges, so the
             // off-screen part must be cut away.
             windows[2]->Locate({560, 420}, true);
         }},
        {"resize",
         [&] {
             // Growing the backmost document window changes what every window in front of it
             // covers.
             windows[0]->Resize({400, 300}, true);
         }},
        {"hide", [&] { windows[5]->Show(false, true); }},
        {"bring to front", [&] { windows[0]->Select(); }},
        {"show again", [&] { windows[5]->Show(true, true); }},
        {"move under the menu bar",
         [&] {
             // At v 5 the frame's top lies under the menu bar, whose rows no port may draw on.
             windows[3]->Locate({100, 5}, true);
         }},
        {"move and close",
         [&] {
             // The move and the close come in one step, before any update runs.
             windows[1]->Locate({30, 60}, true);
             windows[0]->Close();
             // The window is closed before it is deleted; after the erase, each later index drops
             // by one.
             delete windows[0];
             windows.erase(windows.begin());
         }},
        {"close the floating one",
         [&] {
             // After that erase, index 3 holds the window made floating as windows[4].
             windows[3]->Close();
             delete windows[3];
             windows.erase(windows.begin() + 3);
         }},
    };
    // Compares every window's port visible region with the one worked out from scratch, then
    // checks hit-testing over a grid of the screen.
    auto check = [&] {
        for (TWindow* w : windows) {
            // The structure's left edge tells in the trace which window failed.
            SCOPED_TRACE(wm.GetStructureRect(w).left);
            OwnedRgn actual = NewOwnedRgn();
            GetPortVisibleRegion(wm.GetPort(w), actual.get());
            // The same pixels (two empty regions may keep different extents).
            XorRgn(actual.get(), ExpectedPortVisibleRegion(wm, w).get(), actual.get());
            EXPECT_TRUE(EmptyRgn(actual.get()));
        }
        // A click anywhere finds the front shown window whose structure holds the point.
        for (SInt16 v = 0; v < 480; v += 7)
            for (SInt16 h = 0; h < 640; h += 11) {
                // Points in the menu bar belong to no window; the grid steps 7 rows and 11 columns
                // at a time.
                TWindow* expected = nullptr;
                if (v >= wm.GetScreen().GetMenuBarHeight())
                    for (TWindow* w : wm.GetWindows()) {
                        const Rect structure = wm.GetStructureRect(w);
                        if (w->IsShown() && PtInRect(Point{v, h}, &structure)) {
                            expected = w;
                            break;
                        }
                    }
                TWindow* found = nullptr;
                wm.FindWindow(Point{v, h}, &found);
                // ASSERT leaves only this check lambda at the first mismatch, so one bad step does
                // not flood the output.
                ASSERT_EQ(found, expected) << "at " << h << "," << v;
            }
    };
    // Each step is checked once before its update runs and once after, so regions are right even
    // before any update draws.
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        check();
        driver.RunUntilIdle();
        check();
    }
}

// The screen starts as the empty desktop, painted once: the first update draws the menu bar
// over it and shows the whole screen; later updates, of however many windows, are each shown
// with one present that covers what they drew. The desktop the window manager paints where
// windows were is the same grey as the first.
TEST(WindowManager, EachUpdateIsShownWithOnePresent) {
    CTestDriver driver;
    OffscreenScreen& screen = driver.GetScreen();
    // The rows below the menu bar, from its bottom to the foot of the screen.
    const Rect belowBar = MakeRect(kMenuBarHeight, 0, screen.GetBounds().bottom, screen.GetBounds().right);
    // Read before any update has run, so this holds the desktop as first painted.
    const std::vector<UInt32> emptyDesktop = screen.ReadPixels(belowBar).pixels;
    driver.RunUntilIdle();
    // The first update presents the whole screen exactly once and leaves the rows below the menu
    // bar as they were.
    ASSERT_EQ(screen.GetPresentedAreas(), std::vector<Rect>{screen.GetBounds()});
    EXPECT_EQ(screen.ReadPixels(belowBar).pixels, emptyDesktop);

    // Clearing the record means the next count covers only the update that follows.
    screen.ClearPresentedAreas();
    std::vector<TWindow*> windows;
    for (SInt16 i = 0; i < 3; ++i) {
        // Three overlapping windows, opened with no update between them.
        windows.push_back(MakeWindow(SInt16(41 + 60 * i), SInt16(63 + 30 * i), 200, 120));
        windows.back()->Open();
    }
    driver.RunUntilIdle();
    // All three windows are drawn in one update and shown with a single present.
    ASSERT_EQ(screen.GetPresentedAreas().size(), 1u);
    const Rect shown = screen.GetPresentedAreas().front();
    for (TWindow* window : windows) {
        Rect structure = CWindowManager::Get()->GetStructureRect(window), both;
        // The union equals the presented rect exactly when that rect holds the whole structure.
        UnionRect(&shown, &structure, &both);
        EXPECT_EQ(both, shown);
    }
    EXPECT_NE(screen.ReadPixels(belowBar).pixels, emptyDesktop);

    // After closing, the rows below the menu bar must again match the first desktop pixel for
    // pixel.
    for (TWindow* window : windows) window->Close();
    driver.RunUntilIdle();
    EXPECT_EQ(screen.ReadPixels(belowBar).pixels, emptyDesktop);
}

// Where a window opens on the 800 x 600 screen, by its centring and keep-on-screen flags. A
// document window's frame adds 1 at the left, 19 (the title bar) at the top and 2 at the right
// and bottom; a dialog's 8 all round. Centred, the frame has equal room left and right and a
// third of the free height above it, under the menu bar.
TEST(WindowManager, OpeningPlacesTheWindowAsItsCentringAndOnScreenFlagsAsk) {
    // Worked for the first case: the frame is 303 wide, leaving 497 columns, split 248 and 249, so
    // the content starts at 249; the frame is 221 high, and content at 158 puts its top at 139,
    // the menu bar's bottom plus a third of the free height. The sliver case lands at 498, putting
    // the frame's right edge at 800, and the tall case sits at the top, like the kept 0, 0 case.
    struct Case {
        const char* what;
        SInt16 left, top, width, height;
        SInt16 procID;
        bool across, down, keep;
        CLongPoint_AC opensAt;
    };
    const Case cases[] = {
        {"centred both ways", 45, 45, 300, 200, zoomDocProc, true, true, true, {249, 158}},
        {"centred across only", 45, 45, 300, 200, zoomDocProc, true, false, true, {249, 45}},
        {"centred down only", 45, 45, 300, 200, zoomDocProc, false, true, false, {45, 158}},
        {"at 0, 0 kept on the screen: its title bar under the menu bar",
         0,
         0,
         300,
         200,
         zoomDocProc,
         false,
         false,
         true,
         {0, 39}},
        {"at 0, 0 not kept on the screen", 0, 0, 300, 200, zoomDocProc, false, false, false, {0, 0}},
        {"hanging off the right with its title bar's start shown",
         560,
         100,
         300,
         200,
         zoomDocProc,
         false,
         false,
         true,
         {560, 100}},
        {"all but a sliver of its title bar off the right",
         780,
         100,
         300,
         200,
         zoomDocProc,
         false,
         false,
         true,
         {498, 100}},
        {"its title bar below the screen", 100, 650, 300, 200, zoomDocProc, false, false, true, {100, 601}},
        {"taller than the desktop, centred", 100, 100, 300, 700, zoomDocProc, true, true, true, {249, 39}},
        {"a dialog without a title bar above the menu bar",
         100,
         -50,
         300,
         200,
         dBoxProc,
         false,
         false,
         true,
         {100, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestDriver driver;
        TWindow* window = MakeWindow(c.left, c.top, c.width, c.height, c.procID);
        CWindowFlags flags = window->GetWindowFlags();
        flags.fCenterHorizontally = c.across;
        flags.fCenterVertically = c.down;
        flags.fForceOnScreen = c.keep;
        window->SetWindowFlags(flags);
        window->Open();
        driver.RunUntilIdle();
        EXPECT_EQ(window->GetLocation(), c.opensAt);
        // Centring across should leave the frame's left and right margins within one pixel of each
        // other.
        if (c.across) {
            const Rect frame = CWindowManager::Get()->GetStructureRect(window);
            EXPECT_LE(std::abs(frame.left - (800 - frame.right)), 1);
        }
        // Each case builds its own driver and closes its window before the next.
        window->Close();
    }
}

// Closing each window removes it from the document's list while that list is being walked; the
// loop must still visit all three.
TEST(WindowManager, WindowListsSurviveWindowsClosingWhileWalked) {
    CTestDriver driver;
    auto* document = new TDocument;
    driver.GetApplication().AddDocument(document);
    for (int i = 0; i < 3; ++i) {
        TWindow* window = MakeWindow(SInt16(20 + 30 * i), SInt16(60 + 30 * i), 100, 100);
        document->AddWindow(window);
        window->Open();
    }
    int closed = 0;
    // PerformAsEvent runs the walk as the handling of an event.
    driver.GetApplication().PerformAsEvent([&] {
        for (TWindow* window : document->GetWindows()) {
            window->Close();
            ++closed;
        }
    });
    EXPECT_EQ(closed, 3);
    // Afterwards neither the document nor the window manager holds any window.
    EXPECT_EQ(document->CountWindows(), 0);
    EXPECT_TRUE(driver.GetApplication().GetWindowManager()->GetWindows().empty());
}

// Choosing the close command on a document's only window closes the document as well, leaving the
// application with none.
TEST(WindowManager, ClosingTheLastWindowClosesItsDocument) {
    CTestDriver driver;
    auto* document = new TDocument;
    driver.GetApplication().AddDocument(document);
    TWindow* window = MakeWindow(20, 60, 100, 100);
    document->AddWindow(window);
    window->Open();
    driver.RunUntilIdle();
    EXPECT_TRUE(driver.ChooseMenuCommand(cClose));
    EXPECT_TRUE(driver.GetApplication().GetDocuments().empty());
}

// The clicks are queued before PoseModally runs, so its modal loop consumes them in order.
TEST(ModalWindows, PoseModallyAnswersTheDismissingItem) {
    CTestDriver driver;
    TWindow* dialog = MakeWindow(200, 150, 200, 100, movableDBoxProc, "Question");
    auto* ok = new TDismissView({120, 60}, {60, 20});
    ok->SetIdentifier('ok  ');
    dialog->AddSubView(ok);
    // A click inside the dialog that hits no view must not end the modal loop.
    driver.GetInput().Click(CTestDriver::GlobalPoint(dialog, {10, 10}));  // inside, on nothing
    driver.GetInput().Click(Point{500, 700});                             // outside: a beep
    // The dismissing view spans h 120 to 180 and v 60 to 80, so (130, 70) lies inside it.
    driver.GetInput().Click(CTestDriver::GlobalPoint(dialog, {130, 70}));
    IdentifierType answer = dialog->PoseModally();
    EXPECT_EQ(answer, IdentifierType('ok  '));
    // Once answered, the window is no longer posing modally.
    EXPECT_FALSE(dialog->IsPosingModally());
    dialog->Close();
}

// With a responder installed, PoseModally returns the responder's answer without reading input,
// and the responder gets the dialog itself.
TEST(ModalWindows, AScriptedResponderAnswersAndARunOutScriptIsAnError) {
    CTestDriver driver;
    TWindow* dialog = MakeWindow(200, 150, 200, 100, dBoxProc);
    TWindow* seen = nullptr;
    driver.AnswerModals([&](TWindow* window) {
        seen = window;
        return IdentifierType('CNCL');
    });
    EXPECT_EQ(dialog->PoseModally(), IdentifierType('CNCL'));
    EXPECT_EQ(seen, dialog);
    // An empty responder means no answers remain: PoseModally must throw, with userCanceledErr.
    driver.AnswerModals({});
    try {
        dialog->PoseModally();
        ADD_FAILURE() << "a modal window without answers returned";
    } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), userCanceledErr); }
    dialog->Close();
}

// The default item answers Return and Enter and the cancel item answers Escape, whether they come
// from a dialog behavior or from SetDialogItems.
TEST(ModalWindows, ReturnEnterAndEscapePressTheDialogsItems) {
    struct Case {
        const char* what;
        bool throughBehavior;  // the items come from a dialog behavior, not the dialog view
        UInt8 key;
        IdentifierType expected;
    } cases[] = {{"Return, items from the dialog view", false, kCharReturn, 'okay'},
                 {"Enter, items from the dialog view", false, kCharEnter, 'okay'},
                 {"Escape, items from the dialog view", false, kCharEscape, 'CNCL'},
                 {"Return, items from a dialog behavior", true, kCharReturn, 'okay'},
                 {"Escape, items from a dialog behavior", true, kCharEscape, 'CNCL'},
                 // Another key is no answer; the Escape after it is.
                 {"a letter", false, 'x', 'CNCL'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTestDriver driver;
        TWindow* dialog = MakeWindow(200, 150, 200, 100, movableDBoxProc, "Question");
        // The keys press the items as a click would, so the dialog has them as buttons.
        for (auto [identifier, left] : {std::pair<IdentifierType, SInt32>{'CNCL', 20}, {'okay', 110}}) {
            auto* button = new TButton;
            button->SetIdentifier(identifier);
            button->Locate(CLongPoint_AC(left, 60), false);
            button->Resize(CLongPoint_AC(70, 20), false);
            dialog->AddSubView(button);
        }
        // The behavior case gives the dialog its default and cancel items through a
        // TDialogBehavior; the other cases set them on the window directly.
        if (c.throughBehavior) {
            auto* behavior = new TDialogBehavior;
            behavior->SetDefaultItem('okay');
            behavior->SetCancelItem('CNCL');
            dialog->AddBehavior(behavior);
        } else {
            dialog->SetDialogItems('okay', 'CNCL');
        }
        // The Escape queued after every key answers only when the first key gives none, as 'x'
        // does; otherwise it is left unread.
        driver.GetInput().PressKey(c.key, kKeyUnknown);
        driver.GetInput().PressKey(kCharEscape, kKeyUnknown);
        EXPECT_EQ(dialog->PoseModally(), c.expected);
        // A fresh driver per case means leftover queued keys never reach the next case.
        dialog->Close();
    }
}
