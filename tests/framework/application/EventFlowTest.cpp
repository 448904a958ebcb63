// The event flows an editor relies on, end to end through the event loop: an edit-mode press
// taken by a behavior that starts a tracker, a run-mode press that reaches the control, drawing
// the selection at once and taking it away at the next update, keys and undo per window, and
// window activation with a floating palette.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/commands/Tracker.h"
#include "framework/commands/UndoHandler.h"
#include "framework/documents/Document.h"
#include "framework/events/Input.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/Behavior.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace {

using Log = std::vector<std::string>;

// Formats a point as "h,v", the form every log entry here uses; a point with h 60 and v 40 gives
// "60,40".
std::string Pt(const CLongPoint_AC& p) { return std::to_string(p.h) + "," + std::to_string(p.v); }

// A view that logs when a click reaches it; in run mode it is a control that reports a hit to its
// window when released inside.
struct TLogView : TView {
    TLogView(Log& log, std::string name, CLongPoint_AC location, CLongPoint_AC size)
        : TView(location, size), fLog(log), fName(std::move(name)) {}
    // Logs the press in local coordinates, then waits for the release and sends mControlHit up the
    // handler chain only if the release falls inside its own extent. It returns true whether or
    // not the release was inside, so the click never goes past this view.
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent*, CPoint_AC) override {
        fLog.push_back(fName + ":click " + Pt(mouse));
        // An input source that cannot change while tracking would keep Button() the same forever,
        // so the loop gives up instead of hanging.
        while (Button())
            if (!GetInputSource()->CanChangeWhileTracking()) break;
        Point global;
        GetGlobalMouse(&global);
        CLongPoint_AC p(global.h, global.v);
        GlobalToLocal(p);
        if (GetExtent().Contains(p)) HandleEvent(mControlHit, this, nullptr);
        return true;
    }
    // Every key is logged and recorded, but it goes on to the next handler only while fTakesKeys
    // is false; the key tests use this to see where the chain stops.
    void DoKeyEvent(TToolboxEvent* event) override {
        fLog.push_back(fName + ":key");
        fLastKey = {event->GetCharCode(), event->GetKeyCode(), event->GetModifiers()};
        if (!fTakesKeys) TView::DoKeyEvent(event);
    }
    Log& fLog;
    std::string fName;
    bool fTakesKeys = false;
    // The defaulted equality compares all three fields, so a case can check a recorded key against
    // its expected key in one test.
    struct Key {
        UInt8 charCode = 0, keyCode = 0;
        UInt16 modifiers = 0;
        friend bool operator==(const Key&, const Key&) = default;
    } fLastKey;
};

// A tracker that logs each phase and its do and undo.
struct TFlowTracker : TTracker {
    TFlowTracker(Log& log, TDocument* document, TView* view, CLongPoint_AC start)
        : TTracker(4501, document, true, true, document, view, nullptr, start), fLog(log) {
        SetDefaultFeedback(false);
    }
    // Logs every phase except trackContinue, with the next point and " down" if the button is
    // still held. The first test relies on this to see that the tracker starts while the press is
    // still down.
    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchor, CLongPoint_AC& previous, CLongPoint_AC& next,
                         bool moved) override {
        if (phase != trackContinue)
            fLog.push_back("track " + std::to_string(phase) + " " + Pt(next) + (Button() ? " down" : ""));
        return TTracker::TrackMouse(phase, anchor, previous, next, moved);
    }
    // DoIt and UndoIt only log, so the tests can tell when the command is done and when it is
    // undone.
    void DoIt() override { fLog.push_back("tracker:do"); }
    void UndoIt() override { fLog.push_back("tracker:undo"); }
    Log& fLog;
};

// The edit-mode behavior: takes every click, waits for the drag, and starts a tracker from the
// press in the superview's coordinates. In run mode it passes the click on.
struct TEditBehavior : TBehavior {
    TEditBehavior(Log& log, std::string name, bool* editMode)
        : fLog(log), fName(std::move(name)), fEditMode(editMode) {}
    // In run mode the click goes to the base behavior, which lets the owner's own DoMouseCommand
    // run, as the run-mode test logs. In edit mode it waits once for the drag, logs the tracking
    // result and posts a tracker. Returning true keeps the click from reaching any view behind.
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent* event, CPoint_AC hysteresis) override {
        fLog.push_back(fName + ":behavior " + Pt(mouse));
        if (!*fEditMode) return TBehavior::DoMouseCommand(mouse, event, hysteresis);
        auto* view = static_cast<TView*>(GetOwner());
        Point where;
        MouseTrackingResult result = 0;
        TrackMouseLocation(nullptr, &where, &result);
        fLog.push_back("tracking result " + std::to_string(result));
        // The start point moves from the owner's coordinates to the superview's: a press at 10,10
        // in a view located at 50,30 starts the tracker at 60,40, the "track 0 60,40" of the first
        // test.
        gApplication->PostCommand(
            new TFlowTracker(fLog, view->GetDocument(), view->GetSuperView(), mouse + view->GetLocation()));
        return true;
    }
    Log& fLog;
    std::string fName;
    // A pointer to the fixture's flag, so a test that clears editMode after setup switches every
    // behavior to run mode at once.
    bool* fEditMode;
};

// Draws a selection frame at once when its owner is selected; deselecting only invalidates.
struct TSelectBehavior : TBehavior {
    // Selecting draws the frame right away, and only if the view can be focused. Deselecting only
    // invalidates, so the frame stays on screen until the next update repaints the view without
    // it.
    void SelectOwner(bool select) override {
        TBehavior::SelectOwner(select);
        auto* view = static_cast<TView*>(GetOwner());
        if (!select)
            view->ForceRedraw();
        else if (view->Focus())
            DrawFrame(view);
    }
    // Drawing the frame here during the update pass is what redraws it when a selected view is
    // invalidated.
    void Draw(const CLongRect_AC& area) override {
        if (IsOwnerSelected()) DrawFrame(static_cast<TView*>(GetOwner()));
        TBehavior::Draw(area);
    }
    // Draws a two-pixel frame on the view's extent; PenNormal afterwards keeps later drawing from
    // inheriting the wider pen.
    static void DrawFrame(TView* view) {
        Rect r = view->GetQDExtent();
        PenSize(2, 2);
        FrameRect(&r);
        PenNormal();
    }
};

struct FlowFixture : ::testing::Test {
    Log log;  // outlives the application
    CTestDriver driver;
    TDocument* document = new TDocument;
    TWindow* window = new TWindow;
    bool editMode = true;

    void SetUp() override {
        driver.GetApplication().AddDocument(document);
        document->AddWindow(window);
        window->Locate({40, 60}, false);
        window->Resize({360, 260}, false);
    }
    // Running until idle handles the opening's activation and update events before a test feeds in
    // its own input.
    void OpenWindow() {
        window->Open();
        driver.RunUntilIdle();
    }
};

}  // namespace

// back spans 10 to 110 by 10 to 70 in proto and front spans 50 to 150 by 30 to 90, so the two
// overlap. front was added last, so it lies in front and takes the press, and back's behavior
// never logs.
TEST_F(FlowFixture, AnEditModePressGoesToTheFrontViewsBehaviorWhichStartsATracker) {
    auto* container = new TLogView(log, "container", {0, 0}, {340, 240});
    auto* proto = new TView({10, 10}, {200, 150});
    auto* back = new TLogView(log, "back", {10, 10}, {100, 60});
    auto* front = new TLogView(log, "front", {50, 30}, {100, 60});
    window->AddSubView(container);
    container->AddSubView(proto);
    proto->AddSubView(back);
    proto->AddSubView(front);
    back->AddBehavior(new TEditBehavior(log, "back", &editMode));
    front->AddBehavior(new TEditBehavior(log, "front", &editMode));
    OpenWindow();

    // Pressed where the two overlap, dragged, then a second click comes at once: the tracker
    // runs with the button still down and is done before the second click is read.
    Point press = CTestDriver::GlobalPoint(front, {10, 10});
    // Point's first field is v, so the drag ends 30 to the right of the press and 20 below it.
    // That is why the tracker's last phase logs 60+30 and 40+20, or 90,60.
    driver.GetInput().Drag(press, Point{SInt16(press.v + 20), SInt16(press.h + 30)}, 3);
    driver.GetInput().Click(CTestDriver::GlobalPoint(container, {300, 200}));
    driver.RunUntilIdle();
    EXPECT_EQ(log, (Log{"front:behavior 10,10", "tracking result 5", "track 0 60,40 down", "track 2 90,60",
                        "tracker:do", "container:click 300,200"}));
    // The tracker is done and becomes the window's last command; doing it counts as one change to
    // the document.
    TCommand* done = window->GetUndoHandler()->GetLastCommand();
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(dynamic_cast<TFlowTracker*>(done));
    EXPECT_EQ(document->GetChangeCount(), 1);
}

TEST_F(FlowFixture, ARunModePressPassesTheBehaviorAndReachesTheControl) {
    auto* control = new TLogView(log, "control", {20, 20}, {80, 24});
    control->AddBehavior(new TEditBehavior(log, "control", &editMode));
    window->AddSubView(control);
    struct TWatch : TBehavior {
        explicit TWatch(Log& log) : fLog(log) {}
        void DoEvent(EventNumber number, TEventHandler* source, TEvent* event) override {
            fLog.push_back("window:event " + std::to_string(number) + (source ? " from the control" : ""));
            TBehavior::DoEvent(number, source, event);
        }
        Log& fLog;
    };
    window->AddBehavior(new TWatch(log));
    OpenWindow();
    // Edit mode is cleared only after the window is open, so every press in this test is a
    // run-mode press.
    editMode = false;
    Point inside = CTestDriver::GlobalPoint(control, {5, 5});
    struct Case {
        const char* what;
        Point release;
        Log expected;
    } cases[] = {
        {"released inside",
         inside,
         {"control:behavior 5,5", "control:click 5,5",
          "window:event " + std::to_string(mControlHit) + " from the control"}},
        {"dragged out first", Point{SInt16(inside.v + 80), inside.h}, {"control:behavior 5,5", "control:click 5,5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // In the second case the release is 80 below the press on a control 24 tall, so it falls
        // outside the control and no mControlHit reaches the window.
        driver.Drag(inside, c.release, 2);
        EXPECT_EQ(log, c.expected);
    }
    // A run-mode press posts no command, so the window's undo handler stays empty.
    EXPECT_EQ(window->GetUndoHandler()->GetLastCommand(), nullptr);
}

TEST_F(FlowFixture, SelectingDrawsAtOnceAndDeselectingWaitsForTheUpdate) {
    auto* view = new TView({40, 40}, {100, 60});
    auto* behavior = new TSelectBehavior;
    view->AddBehavior(behavior);
    window->AddSubView(view);
    OpenWindow();
    Point edge = CTestDriver::GlobalPoint(view, {0, 30});
    ASSERT_EQ(driver.PixelAt(edge), 0xFFFFFFu);

    behavior->SelectOwner(true);
    EXPECT_EQ(driver.PixelAt(edge), 0x000000u);
    EXPECT_FALSE(CWindowManager::Get()->NeedsUpdate());  // drawn, not invalidated

    behavior->SelectOwner(false);
    EXPECT_TRUE(CWindowManager::Get()->NeedsUpdate());
    EXPECT_EQ(driver.PixelAt(edge), 0x000000u);  // still there until the update
    driver.RunUntilIdle();
    EXPECT_EQ(driver.PixelAt(edge), 0xFFFFFFu);

    // An update while selected draws it again through the behavior's turn in the drawing pass.
    behavior->SelectOwner(true);
    // Invalidating while the view is selected makes the next update go through
    // TSelectBehavior::Draw.
    view->ForceRedraw();
    driver.RunUntilIdle();
    EXPECT_EQ(driver.PixelAt(edge), 0x000000u);
}

TEST_F(FlowFixture, KeysFromTheLoopStartAtTheTargetAndStopWhereTaken) {
    auto* outer = new TLogView(log, "outer", {0, 0}, {300, 200});
    auto* inner = new TLogView(log, "inner", {10, 10}, {100, 60});
    window->AddSubView(outer);
    outer->AddSubView(inner);
    struct TKeyBehavior : TBehavior {
        TKeyBehavior(Log& log, std::string name) : fLog(log), fName(std::move(name)) {}
        void DoKeyEvent(TToolboxEvent* event) override {
            fLog.push_back(fName + ":key");
            TBehavior::DoKeyEvent(event);
        }
        Log& fLog;
        std::string fName;
    };
    inner->AddBehavior(new TKeyBehavior(log, "behavior"));
    window->AddBehavior(new TKeyBehavior(log, "window"));
    OpenWindow();
    // With inner as the target, a key goes first to inner's behavior, then to inner, then to
    // outer, and last to the window's behavior, as the expected logs show.
    ASSERT_TRUE(inner->BecomeTarget());
    struct Case {
        const char* what;
        bool outerTakes;
        Log expected;
    } cases[] = {{"nobody takes it", false, {"behavior:key", "inner:key", "outer:key", "window:key"}},
                 {"the superview takes it", true, {"behavior:key", "inner:key", "outer:key"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        outer->fTakesKeys = c.outerTakes;
        driver.PressKey('x');
        EXPECT_EQ(log, c.expected);
    }
    // A taken key goes no further than the handler that took it.
    log.clear();
    // outer still takes keys from the last case, but inner now takes the key first, so outer never
    // sees it.
    inner->fTakesKeys = true;
    driver.PressKey('x');
    EXPECT_EQ(log, (Log{"behavior:key", "inner:key"}));

    // Function keys (F5 to F12 become menu commands in an editor) and arrows with Shift reach the
    // target with their key codes and modifiers as typed.
    struct KeyCase {
        const char* what;
        TLogView::Key key;
    } keys[] = {{"F5", {kCharFunctionKey, kKeyFunction[4], 0}},
                {"F12 with Option", {kCharFunctionKey, kKeyFunction[11], kModifierOption}},
                {"Shift left arrow", {28, 0x7B, kModifierShift}}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        driver.PressKey(k.key.charCode, k.key.keyCode, k.key.modifiers);
        EXPECT_EQ(inner->fLastKey, k.key);
    }
}

TEST_F(FlowFixture, UndoGoesToTheActiveWindowsOwnHandler) {
    OpenWindow();
    auto* second = new TWindow;
    document->AddWindow(second);
    second->Locate({420, 60}, false);
    second->Resize({200, 200}, false);
    second->Open();
    driver.RunUntilIdle();
    // Each window is selected before its tracker is posted, so that each command lands in that
    // window's own undo handler, as the two asserts below check.
    auto track = [&](TWindow* w, const char* name) {
        w->Select();
        driver.GetApplication().PerformAsEvent([&] {
            gApplication->PostCommand(new TFlowTracker(log, document, w, {5, 5}));
        });
        log.push_back(std::string("done in ") + name);
    };
    track(window, "first");
    track(second, "second");
    ASSERT_NE(window->GetUndoHandler()->GetLastCommand(), nullptr);
    ASSERT_NE(second->GetUndoHandler()->GetLastCommand(), nullptr);
    log.clear();
    window->Select();
    driver.RunUntilIdle();
    // Undo goes to the first window, the active one, and undoes only its tracker; the second
    // window keeps its command ready to undo.
    EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));
    EXPECT_FALSE(window->GetUndoHandler()->CanUndo());
    EXPECT_TRUE(second->GetUndoHandler()->CanUndo());
    EXPECT_EQ(log, (Log{"tracker:undo"}));
}

TEST_F(FlowFixture, ActivationMovesBetweenDocumentWindowsAndPalettesDoNotTakeIt) {
    // A display window brings its palette to the front when it becomes active.
    struct TDisplayWindow : TWindow {
        // fPalette points at the test's palette variable rather than holding a copy, because the
        // palette is created only after both display windows.
        TDisplayWindow(Log& log, std::string name, TWindow** palette)
            : fLog(log), fName(std::move(name)), fPalette(palette) {}
        void Activate(bool entering) override {
            fLog.push_back(fName + (entering ? " activated" : " deactivated"));
            TWindow::Activate(entering);
            if (entering && *fPalette && (*fPalette)->IsShown()) (*fPalette)->Select();
        }
        Log& fLog;
        std::string fName;
        TWindow** fPalette;
    };
    TWindow* palette = nullptr;
    auto* first = new TDisplayWindow(log, "first", &palette);
    auto* second = new TDisplayWindow(log, "second", &palette);
    first->Locate({20, 60}, false), first->Resize({200, 150}, false);
    second->Locate({260, 60}, false), second->Resize({200, 150}, false);
    document->AddWindow(first);
    document->AddWindow(second);
    palette = new TWindow;
    // The palette gets a floating window kind and belongs to the application rather than to the
    // document.
    palette->SetProcID(floatProc);
    palette->Locate({500, 60}, false), palette->Resize({100, 100}, false);
    driver.GetApplication().AddWindow(palette);
    first->Open();
    second->Open();
    palette->Open();
    driver.RunUntilIdle();
    // second was opened last among the document windows, so it is the active one.
    EXPECT_TRUE(second->IsWindowActive());
    EXPECT_FALSE(first->IsWindowActive());

    log.clear();
    driver.Click(CTestDriver::GlobalPoint(first, {50, 50}));
    // Clicking first deactivates second before first activates, and first's Activate brings the
    // palette back to the front of the window list.
    EXPECT_EQ(log, (Log{"second deactivated", "first activated"}));
    EXPECT_TRUE(first->IsWindowActive());
    EXPECT_EQ(CWindowManager::Get()->GetWindows().front(), palette);

    log.clear();
    // A click on the floating palette neither deactivates first nor logs anything, so first stays
    // the application's active window.
    driver.Click(CTestDriver::GlobalPoint(palette, {50, 50}));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(first->IsWindowActive());
    EXPECT_EQ(driver.GetApplication().GetActiveWindow(), first);
}
