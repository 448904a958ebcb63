/*
 * Tests the decoding of 'CURS' data into a Cursor, its conversion to a PixelImage, and cursor
 * switching. A 'CURS' is 16 image words, then 16 mask words, then a hot-spot Point, built here by
 * a byte writer. In the image, image bits turn into black pixels and mask bits into masked ones.
 * Built-in cursors come from LoadCursor by ID, and SetCursor and InitCursor both report to a hook
 * standing in for the screen.
 */
#include <gtest/gtest.h>

#include "framework/toolbox/Cursors.h"
#include "tests/framework/toolbox/TestBytes.h"

using namespace testbytes;

namespace {

std::vector<UInt8> BuildCurs(SInt16 hotV, SInt16 hotH) {
    Writer w;
    // 0x8000 >> y sets the bit for x == y, so row 2 holds 0x2000 and pixel (4, 4) is black.
    for (int y = 0; y < 16; ++y) w.U16(0x8000u >> y);  // a diagonal
    for (int y = 0; y < 16; ++y) w.U16(0xFFFF);
    // The point is written vertical first, so BuildCurs(3, 5) gives Point{3, 5}.
    w.Pt(hotV, hotH);
    return w.bytes;
}

TEST(Cursors, DecodesImageMaskAndHotSpot) {
    auto cursor = DecodeCURS(BuildCurs(3, 5));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->data[2], 0x2000);
    EXPECT_EQ(cursor->mask[15], 0xFFFF);
    EXPECT_EQ(cursor->hotSpot, (Point{3, 5}));
    PixelImage image = ImageFromCursor(*cursor);
    // At and Masked take x before y; (5, 4) is off the diagonal, so it is white but still inside
    // the full mask.
    EXPECT_EQ(image.At(4, 4), 0x000000u);
    EXPECT_EQ(image.At(5, 4), 0xFFFFFFu);
    EXPECT_TRUE(image.Masked(5, 4));
}

TEST(Cursors, ShortDataIsRefusedAndWildHotSpotsClamped) {
    auto bytes = BuildCurs(-40, 300);
    // The full data is 68 bytes (32 words and a 4-byte point), so 67 bytes are refused.
    EXPECT_FALSE(DecodeCURS(std::span(bytes).first(67)));
    auto cursor = DecodeCURS(bytes);
    ASSERT_TRUE(cursor);
    // Each coordinate is clamped to 0..15: -40 becomes 0 and 300 becomes 15.
    EXPECT_EQ(cursor->hotSpot, (Point{0, 15}));
}

TEST(Cursors, BuiltInCursorsAreOutlinedAndTheirHotSpotsPoint) {
    const ResID ids[] = {iBeamCursor, crossCursor, plusCursor, watchCursor};
    std::vector<PixelImage> row = {ImageFromCursor(GetArrowCursor())};
    for (ResID id : ids) {
        SCOPED_TRACE(id);
        auto cursor = LoadCursor(id);
        ASSERT_TRUE(cursor);
        // No image bit lies outside the mask, so every black pixel of a built-in cursor is drawn.
        for (int y = 0; y < 16; ++y) EXPECT_EQ(cursor->data[size_t(y)] & ~cursor->mask[size_t(y)], 0) << "row " << y;
        row.push_back(ImageFromCursor(*cursor));
    }
    const Cursor& arrow = GetArrowCursor();
    // The arrow's hot spot lands on a set image bit.
    EXPECT_TRUE(arrow.data[size_t(arrow.hotSpot.v)] & (0x8000 >> arrow.hotSpot.h));
    EXPECT_FALSE(LoadCursor(5));

    PixelImage strip;
    // Five 16-pixel cursors with 4-pixel gaps give 96 pixels, so cursor i starts at x = i * 20.
    strip.width = 16 * 5 + 4 * 4;
    strip.height = 16;
    strip.pixels.assign(size_t(strip.width) * 16, 0x808080);
    for (size_t i = 0; i < row.size(); ++i)
        for (SInt32 y = 0; y < 16; ++y)
            for (SInt32 x = 0; x < 16; ++x)
                if (row[i].Masked(x, y))
                    strip.pixels[size_t(y) * size_t(strip.width) + i * 20 + size_t(x)] = row[i].At(x, y);
    SaveForViewing(strip, "cursors.png", 8);
}

TEST(Cursors, SetCursorRemembersAndTellsTheScreen) {
    int calls = 0;
    Cursor seen;
    SetCursorHook([&](const Cursor& c) {
        ++calls;
        seen = c;
    });
    auto watch = LoadCursor(watchCursor);
    SetCursor(*watch);
    EXPECT_EQ(GetCursorInForce(), *watch);
    InitCursor();
    // One call comes from SetCursor and one from InitCursor, which puts the arrow in force.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, GetArrowCursor());
    SetCursorHook({});
}

}  // namespace
