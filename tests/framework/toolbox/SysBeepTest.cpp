#include <gtest/gtest.h>

#include "framework/toolbox/SysBeep.h"

TEST(SysBeep, CountsBeepsAndPassesThemToTheScreen) {
    ResetSysBeepCount();
    std::vector<SInt16> heard;
    SetSysBeepHook([&](SInt16 duration) { heard.push_back(duration); });
    SysBeep(10);
    SysBeep(30);
    SetSysBeepHook({});
    SysBeep(1);
    EXPECT_EQ(GetSysBeepCount(), 3u);
    EXPECT_EQ(heard, (std::vector<SInt16>{10, 30}));
    ResetSysBeepCount();
    EXPECT_EQ(GetSysBeepCount(), 0u);
}
