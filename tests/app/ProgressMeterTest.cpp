// Progress meters: the bar is redrawn only when its percentage grows; the window is built from
// the application's resources and shows title and value.
#include <gtest/gtest.h>

#include "app/widgets/ProgressMeter.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "tests/app/AppTestSupport.h"

namespace {

// Records what the bar was asked to show, with no window.
class RecordingMeter : public CGenProgMeter {
public:
    // Each value the bar is asked to show is recorded instead of drawn, so every redraw can be
    // counted.
    void Update(SInt32 value) override { fShown.push_back(value); }
    std::vector<SInt32> fShown;
};

struct StepCase {
    const char* what;
    SInt32 maximum;
    int steps;
    std::vector<SInt32> shown;
};
// The percentage shown is count × 100 / maximum, truncated. With maximum 300, step 1 gives 100/300
// = 0 and no redraw, while step 3 gives 1. A maximum of zero or less shows 100 at the first step.
// Once 100 is reached, repeating it redraws nothing.
const StepCase kSteps[] = {
    {"maximum 0: the first step shows 100", 0, 1, {100}},
    {"maximum 0: later steps redraw nothing", 0, 4, {100}},
    {"maximum 300: steps 1 and 2 are 0 percent", 300, 2, {}},
    {"maximum 300: step 3 shows 1", 300, 3, {1}},
    {"maximum 3", 3, 3, {33, 66, 100}},
    {"more steps than the maximum keep 100 without redrawing", 2, 6, {50, 100}},
    {"negative maximum", -5, 2, {100}},
};

TEST(GenProgMeter, RedrawsOnlyWhenThePercentageGrows) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.what);
        RecordingMeter meter;
        meter.SetMax(c.maximum);
        for (int i = 0; i < c.steps; ++i) meter.UpdatePM();
        EXPECT_EQ(meter.fShown, c.shown);
    }
}

// Reset records 0 and restarts the count, so the next step shows 25 again.
TEST(GenProgMeter, ResetShowsZeroAndLetsTheBarMoveAgain) {
    RecordingMeter meter;
    meter.SetMax(4);
    meter.UpdatePM();
    meter.UpdatePM();
    meter.ResetProgMeter();
    meter.UpdatePM();
    EXPECT_EQ(meter.fShown, (std::vector<SInt32>{25, 50, 0, 25}));
}

// The last step gives 21,474,900 × 100 / 30,000,000 = 71.58, which truncates to 71. One redraw for
// each percent from 1 to 71 makes 71 entries.
TEST(GenProgMeter, StepsWhosePercentageProductPassesThe32BitRangeStillMoveTheBar) {
    RecordingMeter meter;
    meter.SetMax(30000000);
    // From step 21,474,837 on, count × 100 no longer fits 32 bits.
    for (int i = 0; i < 21474900; ++i) meter.UpdatePM();
    EXPECT_EQ(meter.GetLastPercent(), 71);
    EXPECT_EQ(meter.fShown.size(), 71u);
}

using ProgressWindow = app_test::AppFixture;

// The real window opens in front and shows the title. After 2 of 4 steps the bar's value is 50.
// Stop clears GetWindow.
TEST_F(ProgressWindow, ShowsItsTitleAndValueAndCloses) {
    CGenProgMeter meter;
    meter.SetMax(4);
    meter.Start("Saving Views");
    TWindow* window = meter.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->IsFrontWindow());
    auto* status = dynamic_cast<TStaticText*>(window->SearchSubView(kProgressStatusID));
    auto* bar = dynamic_cast<TProgressIndicator*>(window->SearchSubView(kProgressBarID));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(status->GetText(), CStr255_AC("Saving Views"));
    meter.UpdatePM();
    meter.UpdatePM();
    EXPECT_EQ(bar->GetValue(), 50);
    meter.ChangeTitle("Writing");
    EXPECT_EQ(status->GetText(), CStr255_AC("Writing"));
    meter.Stop();
    EXPECT_EQ(meter.GetWindow(), nullptr);
    // No window still open holds the bar.
    for (TWindow* open : App().GetWindows()) EXPECT_NE(open->SearchSubView(kProgressBarID), bar);
}

}  // namespace
