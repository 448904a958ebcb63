/*
 * Tests the Pattern helpers: reading patterns from a counted list in raw bytes, copying one from a
 * handle, testing single bits with wrap-around, and looking patterns up by resource ID. Each
 * failure path is checked to leave the caller's Pattern as it was.
 */
#include "framework/toolbox/Patterns.h"

#include <gtest/gtest.h>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/Resources.h"

TEST(Patterns, PatternListsGiveOnlyTheItemsTheirBytesHold) {
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        size_t count;
    };
    // Items follow a two-byte big-endian count. Only whole eight-byte items that the bytes hold
    // are returned, and a negative count gives none.
    const Case cases[] = {
        {"empty", {}, 0},
        {"count only", {0x00, 0x02}, 0},
        {"half a count", {0x00}, 0},
        {"two items", {0x00, 0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 2},
        {"count says three, bytes hold one and a half", {0x00, 0x03, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1},
        {"negative count", {0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"huge count", {0x7F, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Pattern> items = PatternListFromBytes(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(items.size(), c.count);
        // Item i starts with byte 1 + 8 i because each payload counts up from 1.
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].pat[0], UInt8(1 + 8 * i));
        Pattern p = kGrayPattern;
        // Index 0, and the index one past the items returned, both fail.
        EXPECT_EQ(PatternListItem(c.bytes.data(), c.bytes.size(), SInt16(c.count + 1), &p), false);
        EXPECT_EQ(PatternListItem(c.bytes.data(), c.bytes.size(), 0, &p), false);
        EXPECT_EQ(p, kGrayPattern);  // untouched on failure
    }
}

TEST(Patterns, APatternComesFromEightBytesOfAHandle) {
    // The ninth byte shows that a handle longer than eight bytes still gives a pattern from its
    // first eight.
    const UInt8 bytes[] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xEE};
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand(bytes, &h, sizeof bytes), noErr);
    Pattern p;
    ASSERT_TRUE(PatternFromHandle(h, &p));
    EXPECT_EQ(p, kGrayPattern);
    // Seven bytes is one short of a pattern, so the copy below fails.
    SetHandleSize(h, 7);
    Pattern q = kBlackPattern;
    EXPECT_FALSE(PatternFromHandle(h, &q));
    EXPECT_EQ(q, kBlackPattern);
    EXPECT_FALSE(PatternFromHandle(nullptr, &q));
    DisposeHandle(h);
}

TEST(Patterns, PatternBitsReadLeftToRightTopToBottom) {
    // Row 0 is 0x80, with only x 0 set. Row 1 is 0x01, with only x 7 set. Row 7 is 0x0F, with x 4
    // to 7 set.
    const Pattern p = {{0x80, 0x01, 0, 0, 0, 0, 0, 0x0F}};
    EXPECT_TRUE(PatternBit(p, 0, 0));
    EXPECT_FALSE(PatternBit(p, 1, 0));
    EXPECT_TRUE(PatternBit(p, 7, 1));
    EXPECT_TRUE(PatternBit(p, 8, 8));     // repeats every 8 pixels
    EXPECT_TRUE(PatternBit(p, -8, -8));   // also to the left and above the origin
    EXPECT_TRUE(PatternBit(p, -1, -7));   // (7, 1)
    EXPECT_TRUE(PatternBit(p, -1, -1));   // (7, 7)
    EXPECT_FALSE(PatternBit(p, -5, -1));  // (3, 7)
}

TEST(Patterns, MissingResourcesLeaveThePatternAlone) {
    EXPECT_EQ(GetPattern(12345), nullptr);
    Pattern p = kDarkGrayPattern;
    // With no pattern list found at 777, GetIndPattern leaves p as it was.
    GetIndPattern(&p, 777, 1);
    EXPECT_EQ(p, kDarkGrayPattern);
}
