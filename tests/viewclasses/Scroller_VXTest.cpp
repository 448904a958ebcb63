// The edit-mode scroller keeps the scroll limits it has while the worksheet lays out its
// subviews; in run mode it is the framework's.
#include <gtest/gtest.h>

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

}  // namespace
