// The edit-mode scroller keeps the scroll limits it has while the worksheet lays out its
// subviews, and its bars the values they were stored with; in run mode it is the framework's.
#include <gtest/gtest.h>

#include "framework/views/ScrollBar.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/Scroller_VX.h"

namespace {

TEST(Scroller_VX, InEditModeTheLimitsStayAsTheyAre) {
    TView root(CLongPoint_AC(), CLongPoint_AC(300, 200));
    auto* scroller = new TScroller_VX({10, 10}, {200, 100}, sizeFixed, sizeFixed, {1, 1}, false, false);
    root.AddSubView(scroller);
    scroller->AddSubView(new TView(CLongPoint_AC(), CLongPoint_AC(400, 1000)));
    scroller->SetMaxTranslation(CLongPoint_AC(7, 9));
    {
        CModeScope edit(true);
        scroller->AdjustScrollLimits(false);
        EXPECT_EQ(scroller->GetMaxTranslation(), CLongPoint_AC(7, 9));
    }
    CModeScope run(false);
    scroller->AdjustScrollLimits(false);
    EXPECT_EQ(scroller->GetMaxTranslation(), CLongPoint_AC(200, 900));
}

// As a view resource holds them: limits of 373 by 469 pixels, bars at 0 of 0.
TEST(Scroller_VX, InEditModeTheBarsKeepTheirValues) {
    TView root(CLongPoint_AC(), CLongPoint_AC(500, 400));
    auto* scroller = new TScroller_VX({0, 0}, {469, 373}, sizeFixed, sizeFixed, {16, 13}, false, false);
    root.AddSubView(scroller);
    TScrollerScrollBar* bar = nullptr;
    {
        CModeScope edit(true);
        bar = scroller->CreateScrollBar(kVSB);
        bar->SetValues(0, 0, 0, false);
        scroller->SetScrollLimits(CLongPoint_AC(469, 373), false);
        scroller->AdjustScrollBars(false);
        EXPECT_EQ(bar->GetMaximum(), 0);
        EXPECT_EQ(bar->GetFrame(), CLongRect_AC(469, -1, 485, 374));
    }
    CModeScope run(false);
    scroller->AdjustScrollBars(false);
    EXPECT_EQ(bar->GetMaximum(), 29);  // 373 pixels in rows of 13
}

}  // namespace
