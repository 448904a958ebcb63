// A tracker whose view lies in a scroller scrolls it while the mouse is dragged outside, and its
// XOR feedback stays balanced around each scroll.
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/commands/Tracker.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"

namespace {

struct TLogTracker : TTracker {
    TLogTracker(TView* view, const CLongPoint_AC& start)
        : TTracker(0, nullptr, false, false, nullptr, view, view->GetScroller(false), start) {}
    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC& next, bool) override {
        *fLastPoint = next;
        return phase == trackEnd ? nullptr : this;
    }
    void TrackFeedback(TrackPhase, const CLongPoint_AC&, const CLongPoint_AC&, const CLongPoint_AC&, bool on,
                       bool) override {
        fShown += on ? 1 : -1;
    }
    SInt32 fShown = 0;
    ~TLogTracker() override { *fFinalShown = fShown; }
    SInt32* fFinalShown = nullptr;        // not owned: the view's, told when the tracker goes
    CLongPoint_AC* fLastPoint = nullptr;  // not owned: the view's
};

struct TTrackingView : TView {
    using TView::TView;
    bool DoMouseCommand(CLongPoint_AC& mouse, TToolboxEvent*, CPoint_AC) override {
        auto* tracker = new TLogTracker(this, mouse);
        tracker->fFinalShown = &fFinalShown;
        tracker->fLastPoint = &fLastPoint;
        gApplication->PostCommand(tracker);
        return true;
    }
    SInt32 fFinalShown = -99;
    CLongPoint_AC fLastPoint{-1, -1};
};

}  // namespace

TEST(TrackerAutoScroll, DraggingOutsideTheScrollerScrollsTowardTheMouse) {
    struct Case {
        const char* what;
        CLongPoint_AC from, to;  // scroller coordinates
        CLongPoint_AC startAt;   // the translation before
        bool scrolls;
        bool down;
    };
    const Case cases[] = {
        {"below", {50, 50}, {50, 130}, {0, 0}, true, true},
        {"above", {50, 50}, {50, -20}, {0, 300}, true, false},
        {"inside", {50, 50}, {60, 90}, {0, 0}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTestDriver driver;
        auto* window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(300, 260), false);
        auto* scroller = new TScroller({10, 60}, {200, 100}, sizeFixed, sizeFixed, {1, 10}, false, false);
        window->AddSubView(scroller);
        auto* view = new TTrackingView({0, 0}, {200, 1000});
        scroller->AddSubView(view);
        scroller->AdjustScrollLimits(false);
        window->Open();
        scroller->ScrollTo(c.startAt, true);
        driver.RunUntilIdle();

        driver.Drag(CTestDriver::GlobalPoint(scroller, c.from), CTestDriver::GlobalPoint(scroller, c.to), 4);
        CLongPoint_AC after = scroller->GetTranslation();
        EXPECT_EQ(view->fFinalShown, 0);  // every feedback drawn was taken away
        // The last point is the mouse's in the view as it is scrolled now.
        CLongPoint_AC mouse = c.to;
        EXPECT_EQ(view->fLastPoint, mouse + after);
        if (!c.scrolls) {
            EXPECT_EQ(after, c.startAt);
            continue;
        }
        if (c.down) {
            EXPECT_GT(after.v, c.startAt.v);
        } else {
            EXPECT_LT(after.v, c.startAt.v);
        }
    }
}
