#include <gtest/gtest.h>

#include "framework/toolbox/ColorTables.h"

namespace {

struct PaletteCase {
    int depth;
    size_t index;
    UInt32 color;
};
const PaletteCase kPaletteCases[] = {
    {1, 0, 0xFFFFFF},   {1, 1, 0x000000},   {2, 1, 0xACACAC},   {2, 2, 0x555555},   {4, 0, 0xFFFFFF},
    {4, 3, 0xDD0806},   {4, 6, 0x0000D4},   {4, 15, 0x000000},  {8, 0, 0xFFFFFF},   {8, 1, 0xFFFFCC},
    {8, 5, 0xFFFF00},   {8, 6, 0xFFCCFF},   {8, 35, 0xFF0000},  {8, 214, 0x000033}, {8, 215, 0xEE0000},
    {8, 224, 0x110000}, {8, 225, 0x00EE00}, {8, 235, 0x0000EE}, {8, 245, 0xEEEEEE}, {8, 254, 0x111111},
    {8, 255, 0x000000},
};

TEST(ColorTables, SystemTablesFollowTheColourCubeAndRamps) {
    for (const auto& c : kPaletteCases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " index " << c.index);
        auto table = SystemColorTable(c.depth);
        ASSERT_EQ(table.size(), size_t(1) << c.depth);
        EXPECT_EQ(table[c.index], c.color);
    }
    EXPECT_TRUE(SystemColorTable(16).empty());
    EXPECT_TRUE(SystemColorTable(3).empty());
}

TEST(ColorTables, ReadTableHonoursValuesIndexOrderAndBounds) {
    // seed, flags, count - 1, then (value, r, g, b): entry for index 2 only.
    std::vector<UInt8> byValue = {0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    ImageByteReader r1(byValue);
    auto t1 = ReadColorTable(r1, 2);
    ASSERT_TRUE(t1);
    EXPECT_EQ((*t1)[2], 0x12569Au);
    EXPECT_EQ((*t1)[0], 0xFFFFFFu);  // untouched entries keep the system colour

    // Device flag: the value field is ignored, entries go in order.
    std::vector<UInt8> device = byValue;
    device[4] = 0x80;
    ImageByteReader r2(device);
    auto t2 = ReadColorTable(r2, 2);
    ASSERT_TRUE(t2);
    EXPECT_EQ((*t2)[0], 0x12569Au);

    // A value beyond the depth is ignored; a count beyond the data is refused.
    std::vector<UInt8> big = byValue;
    big[9] = 0x40;
    ImageByteReader r3(big);
    EXPECT_TRUE(ReadColorTable(r3, 2));
    std::vector<UInt8> lying = byValue;
    lying[6] = 0x7F;
    ImageByteReader r4(lying);
    EXPECT_FALSE(ReadColorTable(r4, 8));
}

TEST(ColorTables, ExpandsEveryPixelSize) {
    const std::vector<UInt32> lookup(256, 0x123456);
    std::vector<UInt32> out(2);
    EXPECT_TRUE(ExpandPixelRow(std::vector<UInt8>{0x80}, 1, SystemColorTable(1), out));
    EXPECT_EQ(out, (std::vector<UInt32>{0x000000, 0xFFFFFF}));
    EXPECT_TRUE(ExpandPixelRow(std::vector<UInt8>{0x3F}, 4, SystemColorTable(4), out));
    EXPECT_EQ(out, (std::vector<UInt32>{0xDD0806, 0x000000}));
    EXPECT_TRUE(ExpandPixelRow(std::vector<UInt8>{0x7C, 0x00, 0x03, 0xE0}, 16, {}, out));
    EXPECT_EQ(out, (std::vector<UInt32>{0xFF0000, 0x00FF00}));
    EXPECT_TRUE(ExpandPixelRow(std::vector<UInt8>{0, 1, 2, 3, 0, 4, 5, 6}, 32, {}, out));
    EXPECT_EQ(out, (std::vector<UInt32>{0x010203, 0x040506}));
    // Rows or lookups too short for the width are refused rather than read past.
    EXPECT_FALSE(ExpandPixelRow(std::vector<UInt8>{0xFF}, 8, lookup, out));
    EXPECT_FALSE(ExpandPixelRow(std::vector<UInt8>{0xFF, 0xFF}, 8, std::vector<UInt32>(4), out));
    EXPECT_FALSE(ExpandPixelRow(std::vector<UInt8>{0xFF, 0xFF}, 3, lookup, out));
}

}  // namespace
