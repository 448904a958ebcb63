// A window's plain data: its flag word and the record of the toolbox window it makes.
#include <climits>

#include <gtest/gtest.h>

#include "framework/windows/Window.h"

TEST(WindowData, FlagsPackAndUnpackEveryBitButBitZero) {
    for (UInt32 word = 0; word <= 0xFFFF; word += 0x0101) {
        SCOPED_TRACE(word);
        EXPECT_EQ(CWindowFlags::Unpack(UInt16(word)).Pack(), UInt16(word & 0xFFFE));
    }
    EXPECT_EQ(CWindowFlags::Unpack(0x0800).fDisposeOnFree, true);
    EXPECT_EQ(CWindowFlags::Unpack(0x0008).fFloats, true);
    EXPECT_EQ(CWindowFlags::Unpack(0x0004).fHidesOnSuspend, true);
}

TEST(WindowData, TheToolboxWindowIsMadeFromTheWindowsFields) {
    TWindow window;
    window.Locate(CLongPoint_AC(10, 40), false);  // h, v
    window.Resize(CLongPoint_AC(300, 200), false);
    CWindowFlags flags;
    flags.fHasCloseBox = false;
    window.SetWindowFlags(flags);
    EXPECT_EQ(window.GetToolboxWindow(), nullptr);
    window.CreateToolboxWindow();
    const CToolboxWindowData* record = window.GetToolboxWindow();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fBounds, CLongRect_AC(10, 40, 310, 240));
    EXPECT_FALSE(record->fHasGoAway);
    EXPECT_TRUE(record->fTitle.IsEmpty());  // no title list
    EXPECT_TRUE(window.GetWindowFlags().fDisposeOnFree);

    // A location and size at the ends of their range give bounds held to the range.
    TWindow far;
    far.Locate(CLongPoint_AC(INT32_MAX, INT32_MIN), false);
    far.Resize(CLongPoint_AC(INT32_MAX, INT32_MIN), false);
    far.CreateToolboxWindow();
    EXPECT_EQ(far.GetToolboxWindow()->fBounds, CLongRect_AC(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN));
}
