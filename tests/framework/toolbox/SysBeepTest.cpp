/*
 * Checks that SysBeep counts its calls and Delay sums its ticks, each also passing every call to
 * an installed hook; an empty hook stops the passing but not the tally.
 */
#include <gtest/gtest.h>

#include "framework/toolbox/SysBeep.h"

TEST(SysBeep, CountsBeepsAndPassesThemToTheScreen) {
    ResetSysBeepCount();
    std::vector<SInt16> heard;
    SetSysBeepHook([&](SInt16 duration) { heard.push_back(duration); });
    SysBeep(10);
    SysBeep(30);
    SetSysBeepHook({});
    // Counted but unheard, since the hook is cleared.
    SysBeep(1);
    EXPECT_EQ(GetSysBeepCount(), 3u);
    EXPECT_EQ(heard, (std::vector<SInt16>{10, 30}));
    ResetSysBeepCount();
    EXPECT_EQ(GetSysBeepCount(), 0u);
}

#include "framework/toolbox/Delay.h"

TEST(Delay, CountsTheTicksWaitedAndPassesEachWaitToTheScreen) {
    ResetDelayedTicks();
    std::vector<UInt32> waited;
    SetDelayHook([&](UInt32 ticks) { waited.push_back(ticks); });
    Delay(10);
    Delay(0);
    SetDelayHook({});
    Delay(5);
    // 10 + 0 + 5: the unhooked wait still adds.
    EXPECT_EQ(GetDelayedTicks(), 15u);
    EXPECT_EQ(waited, (std::vector<UInt32>{10, 0}));
    ResetDelayedTicks();
    EXPECT_EQ(GetDelayedTicks(), 0u);
}
