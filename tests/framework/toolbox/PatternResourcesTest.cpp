/*
 * Tests decoding of pattern resources: the eight-byte one-bit form, a counted list of them, and
 * the colour form built here byte by byte. The colour form yields the one-bit bits plus a decoded
 * pixel image. Damaged colour patterns must still return their bits with colorDecoded false. Any
 * input of 28 bytes or more must decode to something, while shorter input gives nothing.
 */
#include <gtest/gtest.h>

#include "framework/toolbox/PatternResources.h"
#include "tests/framework/toolbox/TestBytes.h"

using namespace testbytes;

namespace {

constexpr PatternBits kGray = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

TEST(Patterns, OneBitPatternsAndLists) {
    std::vector<UInt8> pat(kGray.begin(), kGray.end());
    EXPECT_EQ(DecodePAT(pat), kGray);
    // Seven bytes is one short of a pattern, so decoding gives nothing.
    EXPECT_FALSE(DecodePAT(std::span(pat).first(7)));
    PixelImage image = ImageFromPattern(kGray);
    // Set bits come out black and clear bits white. Row 0 is 0xAA, set at x 0 and clear at x 1.
    // Row 1 is 0x55, set at x 1.
    EXPECT_EQ(image.At(0, 0), 0x000000u);
    EXPECT_EQ(image.At(1, 0), 0xFFFFFFu);
    EXPECT_EQ(image.At(1, 1), 0x000000u);

    Writer list;
    list.U16(3).Append(pat).Append(std::vector<UInt8>(8, 0xFF));  // says three, holds two
    auto patterns = DecodePATList(list.bytes);
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[1][0], 0xFF);
    EXPECT_TRUE(DecodePATList(std::vector<UInt8>{0xFF}).empty());
}

// A 'ppat' with an 8x8 four-bit pixel map: header, pixel map, colour table, pixels.
std::vector<UInt8> BuildColorPattern(SInt16 patType = 1, SInt32 pixelSize = 4) {
    // Layout by offset: a 28-byte header made of type, three offsets, padding and the one-bit
    // pattern. Then comes a 50-byte pixel map at 28, the pixel rows at 78, and the colour table
    // right after them.
    const SInt32 rowBytes = EvenRowBytes(8, pixelSize);
    const UInt32 mapOffset = 28;
    const UInt32 dataOffset = mapOffset + 50;
    const UInt32 pixelBytes = UInt32(rowBytes) * 8;
    const UInt32 tableOffset = dataOffset + pixelBytes;
    Writer w;
    w.U16(UInt16(patType)).U32(mapOffset).U32(dataOffset).U32(0).U16(0).U32(0);
    w.Append(std::vector<UInt8>(kGray.begin(), kGray.end()));
    w.U32(0).U16(UInt32(rowBytes) | 0x8000).R(0, 0, 8, 8);
    // The pixel size is written both as the pixel size and as the size of the one component.
    w.U16(0).U16(0).U32(0).U32(0x00480000).U32(0x00480000).U16(0).U16(UInt32(pixelSize)).U16(1).U16(UInt32(pixelSize));
    w.U32(0).U32(tableOffset).U32(0);
    w.Append(
        PixelRows(8, 8, pixelSize, rowBytes, [](SInt32 x, SInt32 y) { return UInt32(x < 4) + 2 * UInt32(y < 4); }));
    WriteColorTable(w, {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF});
    return w.bytes;
}

TEST(Patterns, ColourPatternGivesBitsAndImage) {
    auto pattern = DecodeColorPattern(BuildColorPattern());
    ASSERT_TRUE(pattern);
    EXPECT_TRUE(pattern->colorDecoded);
    EXPECT_EQ(pattern->bits, kGray);
    ASSERT_EQ(pattern->color.width, 8);
    EXPECT_EQ(pattern->color.At(0, 0), 0x0000FFu);
    EXPECT_EQ(pattern->color.At(7, 0), 0x00FF00u);
    EXPECT_EQ(pattern->color.At(0, 7), 0xFF0000u);
    EXPECT_EQ(pattern->color.At(7, 7), 0xFFFFFFu);
    SaveForViewing(pattern->color, "ppat.png", 16);

    // Type 0 is taken as a plain pattern, so the image comes from the bits: colorDecoded is false
    // and the top-left pixel is black.
    auto oneBit = DecodeColorPattern(BuildColorPattern(0));
    ASSERT_TRUE(oneBit);
    EXPECT_FALSE(oneBit->colorDecoded);
    EXPECT_EQ(oneBit->color.At(0, 0), 0x000000u);
}

struct MalformedPattern {
    const char* what;
    std::function<void(std::vector<UInt8>&)> damage;
};
// Most damages put 0x7F in the high byte of a field. These are the map and data offsets at header
// bytes 2 and 6, the colour table offset 42 bytes into the pixel map, and the bounds' bottom and
// right at 10 and 12. The pixel size 5 goes in the low byte at 33.
const MalformedPattern kMalformedPatterns[] = {
    {"pixel map offset past the end", [](auto& b) { b[2] = 0x7F; }},
    {"pixel data offset past the end", [](auto& b) { b[6] = 0x7F; }},
    {"colour table offset past the end", [](auto& b) { b[28 + 42] = 0x7F; }},
    {"pixel size 5", [](auto& b) { b[28 + 33] = 5; }},
    {"huge bounds",
     [](auto& b) {
         b[28 + 10] = 0x7F;
         b[28 + 12] = 0x7F;
     }},
};

TEST(Patterns, MalformedColourPatternsFallBackToTheirBits) {
    auto sound = BuildColorPattern();
    for (const auto& c : kMalformedPatterns) {
        SCOPED_TRACE(c.what);
        auto bytes = sound;
        c.damage(bytes);
        auto pattern = DecodeColorPattern(bytes);
        ASSERT_TRUE(pattern);
        EXPECT_FALSE(pattern->colorDecoded);
        EXPECT_EQ(pattern->bits, kGray);
        // The fallback image from the bits keeps the pattern's 8-pixel width.
        EXPECT_EQ(pattern->color.width, 8);
    }
    for (size_t n = 0; n < sound.size(); ++n) {
        std::vector<UInt8> prefix(sound.begin(), sound.begin() + ptrdiff_t(n));
        auto pattern = DecodeColorPattern(prefix);
        // 28 bytes is the header with its one-bit pattern. Every shorter prefix gives no pattern,
        // and every longer one still gives at least the bits.
        if (n < 28)
            EXPECT_FALSE(pattern);
        else
            ASSERT_TRUE(pattern);
    }
}

}  // namespace
