/*
 * Tests the icon decoders on byte images built in place: one-bit icons with and without masks, bit
 * images read row by row, small-icon lists, icon-family members against the system colour tables,
 * and colour icons at every pixel size. BuildCicn lays out a colour icon field by field from a
 * CicnSpec. The truncation and damage tests start from its 8-bit case and expect short or
 * inconsistent data to be refused or decoded only in part. Pixels are compared as 0xRRGGBB values,
 * and some decoded images are also saved for viewing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/Icons.h"
#include "tests/framework/toolbox/TestBytes.h"

using namespace testbytes;

namespace {

// One-bit images decode set bits to black and clear bits to white.
constexpr UInt32 kBlack = 0x000000;
constexpr UInt32 kWhite = 0xFFFFFF;

// Both diagonals of a 32-pixel square: (5,5) lies on one and (26,5) on the other because 31-5=26,
// while (6,5) lies on neither.
bool Diagonal(SInt32 x, SInt32 y) { return x == y || x == 31 - y; }
// A strict disc of radius size/2 around (size/2, size/2). For 32, c=16, so (16,16) is inside, but
// (0,0) gives 256+256=512, which is not below 256.
bool Disc(SInt32 x, SInt32 y, SInt32 size) {
    const SInt32 c = size / 2;
    return (x - c) * (x - c) + (y - c) * (y - c) < c * c;
}

// One bit per pixel with size/8 bytes a row: a 32-pixel icon is 128 bytes, a 16-pixel one 32
// bytes.
std::vector<UInt8> IconBytes(SInt32 size, const std::function<bool(SInt32, SInt32)>& on) {
    return BitRows(size, size, size / 8, on);
}

TEST(Icons, OneBitIconsAndTheirMasks) {
    auto icon = IconBytes(32, Diagonal);
    auto image = DecodeICON(icon);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->At(5, 5), kBlack);
    EXPECT_EQ(image->At(26, 5), kBlack);
    EXPECT_EQ(image->At(6, 5), kWhite);
    EXPECT_TRUE(image->mask.empty());

    // The 128 icon bytes followed by a 128-byte disc mask, 256 bytes in all.
    auto withMask = icon;
    auto mask = IconBytes(32, [](SInt32 x, SInt32 y) { return Disc(x, y, 32); });
    withMask.insert(withMask.end(), mask.begin(), mask.end());
    auto masked = DecodeIconWithMask(withMask, kLargeIconSize);
    ASSERT_TRUE(masked);
    EXPECT_TRUE(masked->Masked(16, 16));
    EXPECT_FALSE(masked->Masked(0, 0));
    SaveForViewing(*masked, "icn-sharp.png", 8);

    // The icon without all of its mask: the icon alone. Less than the icon: nothing.
    auto noMask = DecodeIconWithMask(std::span(withMask).first(200), kLargeIconSize);
    // 200 bytes hold the whole icon but only part of the mask, so the icon comes back without one.
    ASSERT_TRUE(noMask);
    EXPECT_TRUE(noMask->mask.empty());
    // 127 bytes is one short of the icon itself.
    EXPECT_FALSE(DecodeIconWithMask(std::span(withMask).first(127), kLargeIconSize));
    EXPECT_FALSE(DecodeICON(std::span(icon).first(100)));
}

// A bit image's rows are rowBytes apart; bits past a row's bytes, or past the data, are clear.
TEST(Icons, BitImagesReadEachRowWithinItsBytesAndTheData) {
    // expected is the rows run together, width times height characters, read top row first.
    struct Case {
        const char* name;
        std::vector<UInt8> bits;
        SInt32 width, height, rowBytes;
        const char* expected;  // rows of '#' (set) and '.' (clear)
    };
    // Worked case: for "padded rows", row 0 reads 0xA0 (1010 over 4 pixels, "#.#."), then skips
    // the padding byte 0xFF; row 1 starts at byte 2, 0x50, giving ".#.#".
    const Case cases[] = {
        {"padded rows", {0xA0, 0xFF, 0x50, 0xFF}, 4, 2, 2, "#.#..#.#"},
        {"wider than its rows", {0xFF, 0x01}, 10, 2, 1, "########.........#.."},
        {"data ends in the second row", {0xF0, 0x0F, 0xC0}, 8, 3, 2, "####....##.............."},
        {"no row bytes", {0xFF, 0xFF}, 3, 2, 0, "......"},
        {"negative row bytes", {0xFF, 0xFF}, 3, 2, -2, "......"},
        {"a row past the data", {0x80}, 2, 3, 1, "#....."},
    };
    // The image and the mask built from the same bits must show the same pattern.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelImage image = ImageFromBits(c.bits, c.width, c.height, c.rowBytes);
        const std::vector<UInt8> mask = MaskFromBits(c.bits, c.width, c.height, c.rowBytes);
        std::string seen, masked;
        for (SInt32 y = 0; y < image.height; ++y)
            for (SInt32 x = 0; x < image.width; ++x) seen += image.At(x, y) == kBlack ? '#' : '.';
        for (UInt8 m : mask) masked += m ? '#' : '.';
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(masked, c.expected);
    }
}

// Three 16-pixel icons of 32 bytes each make 96 bytes. Cutting 5 leaves 91, so only two whole
// icons fit.
TEST(Icons, SmallIconListKeepsWholeIconsOnly) {
    std::vector<UInt8> list;
    for (int i = 0; i < 3; ++i) {
        // Icon i has only column i set, so icons[1] is black in column 1 and white in column 0.
        auto one = IconBytes(16, [i](SInt32 x, SInt32) { return x == i; });
        list.insert(list.end(), one.begin(), one.end());
    }
    list.resize(list.size() - 5);  // the third icon is cut short
    auto icons = DecodeSICN(list);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1].At(1, 7), kBlack);
    EXPECT_EQ(icons[1].At(0, 7), kWhite);
    EXPECT_TRUE(DecodeSICN({}).empty());
}

// Each family member decodes at its size with the system colours of its depth.
struct FamilyCase {
    ResType type;
    SInt32 size;
    int depth;
};
// The one-bit members get a full mask appended below; the colour members are pixels alone.
const FamilyCase kFamilyCases[] = {
    {'ICN#', 32, 1}, {'ics#', 16, 1}, {'icl4', 32, 4}, {'ics4', 16, 4}, {'icl8', 32, 8}, {'ics8', 16, 8},
};

TEST(Icons, FamilyMembersUseTheSystemColourTables) {
    for (const auto& c : kFamilyCases) {
        SCOPED_TRACE(FourCCBytes(c.type));
        // For example, icl4 gives 32*4/8=16 bytes a row, ics8 gives 16*8/8=16, and ICN# gives
        // 32*1/8=4.
        const SInt32 rowBytes = c.size * c.depth / 8;
        const UInt32 levels = 1u << c.depth;
        // Indices cycle through every level of the depth: at depth 4, (3,5) gives 18%16=2.
        auto value = [&](SInt32 x, SInt32 y) { return UInt32(x + y * 3) % levels; };
        std::vector<UInt8> data = PixelRows(c.size, c.size, c.depth, rowBytes, value);
        if (c.depth == 1) {
            auto mask = IconBytes(c.size, [](SInt32, SInt32) { return true; });
            data.insert(data.end(), mask.begin(), mask.end());
        }
        auto image = DecodeIconFamilyMember(c.type, data);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.size);
        auto table = SystemColorTable(c.depth);
        for (SInt32 y : {0, 5, c.size - 1})
            for (SInt32 x : {0, 3, c.size - 1}) EXPECT_EQ(image->At(x, y), table[value(x, y)]) << x << "," << y;
        // One byte short of the pixel rows must be refused.
        EXPECT_FALSE(DecodeIconFamilyMember(c.type, std::span(data).first(size_t(rowBytes) * size_t(c.size) - 1)));
        if (c.type == 'icl8') SaveForViewing(*image, "icl8.png", 8);
    }
    // 'ICON' is not decoded as a family member, whatever its size.
    EXPECT_FALSE(DecodeIconFamilyMember('ICON', std::vector<UInt8>(128)));
}

TEST(Icons, ColourMembersTakeTheFamilyMask) {
    // 32x32 pixels at one byte each, every one the same index, which the test expects as pure red.
    auto color = DecodeIconFamilyMember('icl8', std::vector<UInt8>(1024, 35));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->At(0, 0), 0xFF0000u);
    auto bw = IconBytes(32, Diagonal);
    // The mask keeps columns 0 to 9 only, so after applying it (9,20) is drawn and (10,20) is not.
    auto mask = IconBytes(32, [](SInt32 x, SInt32) { return x < 10; });
    bw.insert(bw.end(), mask.begin(), mask.end());
    auto family = DecodeIconFamilyMember('ICN#', bw);
    ASSERT_TRUE(family);
    EXPECT_TRUE(ApplyIconMask(*color, *family));
    EXPECT_TRUE(color->Masked(9, 20));
    EXPECT_FALSE(color->Masked(10, 20));
    // A 16-pixel member cannot take a 32-pixel mask, so ApplyIconMask answers false.
    auto small = DecodeIconFamilyMember('ics8', std::vector<UInt8>(256, 0));
    ASSERT_TRUE(small);
    EXPECT_FALSE(ApplyIconMask(*small, *family));  // sizes differ
}

// A 'cicn' built field by field.
struct CicnSpec {
    // pixel gives a colour-table index, or the direct pixel value when colors is empty. withMask
    // and withBits, when false, zero that bitmap's rowBytes and bounds and leave its data out.
    SInt32 pixelSize = 8;
    SInt32 width = 16;
    SInt32 height = 16;
    std::vector<UInt32> colors;  // index order; empty for direct pixels
    std::function<UInt32(SInt32, SInt32)> pixel;
    bool withMask = true;
    bool withBits = true;
};

// Lays out, in order, the pixmap header, the mask and one-bit bitmap headers, a zero word, the
// mask bits, the one-bit image, the colour table and the pixel rows.
std::vector<UInt8> BuildCicn(const CicnSpec& s) {
    Writer w;
    const SInt32 pixRowBytes = EvenRowBytes(s.width, s.pixelSize);
    const SInt32 bitRowBytes = EvenRowBytes(s.width, 1);
    // Base address 0, rowBytes with the top bit set as a PixMap carries it, then bounds from (0,0)
    // to (height,width).
    w.U32(0).U16(UInt32(pixRowBytes) | 0x8000).R(0, 0, SInt16(s.height), SInt16(s.width));
    WritePixMapTail(w, s.pixelSize);
    w.U32(0)
        .U16(s.withMask ? UInt32(bitRowBytes) : 0)
        .R(0, 0, s.withMask ? SInt16(s.height) : 0, s.withMask ? SInt16(s.width) : 0);
    w.U32(0)
        .U16(s.withBits ? UInt32(bitRowBytes) : 0)
        .R(0, 0, s.withBits ? SInt16(s.height) : 0, s.withBits ? SInt16(s.width) : 0);
    w.U32(0);
    if (s.withMask)
        w.Append(BitRows(s.width, s.height, bitRowBytes, [&](SInt32 x, SInt32 y) { return Disc(x, y, s.width); }));
    if (s.withBits)
        w.Append(BitRows(s.width, s.height, bitRowBytes, [](SInt32 x, SInt32 y) { return (x + y) % 2 == 0; }));
    WriteColorTable(w, s.colors);
    w.Append(PixelRows(s.width, s.height, s.pixelSize, pixRowBytes, s.pixel));
    return w.bytes;
}

struct CicnCase {
    const char* what;
    CicnSpec spec;
    UInt32 expectedAt3x4;
};

// Worked values at (3,4): 1-bit 3&1=1 gives 0x0000FF; 2-bit (3+4)&3=3 gives black; 4-bit 3%8=3
// gives 0x778899; 8-bit (0+1)%4=1 gives red; 16-bit x==3 gives 0x7C00, expected as 0xFF0000;
// 32-bit red 3*16=0x30 and blue 4*16=0x40 give 0x300040.
const CicnCase kCicnCases[] = {
    {"1-bit", {1, 16, 16, {0xFFFFFF, 0x0000FF}, [](SInt32 x, SInt32) { return UInt32(x & 1); }}, 0x0000FF},
    {"2-bit",
     {2, 16, 16, {0xFFFFFF, 0xFF0000, 0x00FF00, 0x000000}, [](SInt32 x, SInt32 y) { return UInt32(x + y) & 3; }},
     0x000000},
    {"4-bit",
     {4,
      32,
      32,
      {0xFFFFFF, 0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203, 0x040506},
      [](SInt32 x, SInt32) { return UInt32(x % 8); }},
     0x778899},
    {"8-bit",
     {8,
      16,
      16,
      {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF},
      [](SInt32 x, SInt32 y) { return UInt32((x / 4 + y / 4) % 4); }},
     0xFF0000},
    {"16-bit", {16, 16, 16, {}, [](SInt32 x, SInt32) { return UInt32(x == 3 ? 0x7C00 : 0x001F); }}, 0xFF0000},
    {"32-bit", {32, 16, 16, {}, [](SInt32 x, SInt32 y) { return UInt32(x * 16) << 16 | UInt32(y * 16); }}, 0x300040},
};

TEST(Icons, ColourIconsAtEveryPixelSize) {
    for (const auto& c : kCicnCases) {
        SCOPED_TRACE(c.what);
        auto bytes = BuildCicn(c.spec);
        auto icon = DecodeColorIcon(bytes);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->complete);
        EXPECT_EQ(icon->pixelSize, c.spec.pixelSize);
        ASSERT_EQ(icon->color.width, c.spec.width);
        EXPECT_EQ(icon->color.At(3, 4), c.expectedAt3x4);
        const SInt32 mid = c.spec.width / 2;
        EXPECT_TRUE(icon->color.Masked(mid, mid));
        EXPECT_FALSE(icon->color.Masked(0, 0));
        ASSERT_EQ(icon->oneBit.width, c.spec.width);
        EXPECT_EQ(icon->oneBit.At(2, 2), kBlack);
        EXPECT_EQ(icon->oneBit.At(2, 3), kWhite);
        EXPECT_FALSE(icon->oneBit.Masked(0, 0));
        if (c.spec.pixelSize == 8) SaveForViewing(icon->color, "cicn-8.png", 8);
    }
}

TEST(Icons, ColourIconWithoutMaskOrBitsDrawsEveryPixel) {
    // The 8-bit case, with both bitmaps left out.
    CicnSpec spec = kCicnCases[3].spec;
    spec.withMask = false;
    spec.withBits = false;
    auto icon = DecodeColorIcon(BuildCicn(spec));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->color.mask.empty());
    EXPECT_TRUE(icon->oneBit.IsEmpty());
}

// Every prefix of a sound icon: a clean refusal or an image with the missing rows masked out.
TEST(Icons, TruncatedColourIconsNeverReadPastTheData) {
    // Every length from 0 up to one byte short of the whole icon is tried.
    auto bytes = BuildCicn(kCicnCases[3].spec);
    size_t partial = 0;
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<UInt8> prefix(bytes.begin(), bytes.begin() + ptrdiff_t(n));  // own buffer: ASan sees overreads
        auto icon = DecodeColorIcon(prefix);
        // Refusals and prefixes that yield no colour image are skipped. Any other prefix must be
        // flagged incomplete and masked out at (8,15) in the last row, whose pixels come at the
        // end of the bytes.
        if (!icon || icon->color.IsEmpty()) continue;
        ++partial;
        EXPECT_FALSE(icon->complete);
        EXPECT_FALSE(icon->color.Masked(8, 15));
    }
    // At least one prefix must decode in part, or the partial path went untested.
    EXPECT_GT(partial, 0u);
}

struct MalformedCicn {
    const char* what;
    std::function<void(std::vector<UInt8>&)> damage;
};
// Offsets count from the start of BuildCicn's bytes, where 4-5 hold the pixmap rowBytes and 6-13
// its bounds. So b[7] makes top 32, below bottom 16, and b[13] makes right 64.
const MalformedCicn kMalformedCicns[] = {
    {"pixel size 3", [](auto& b) { b[33] = 3; }},
    {"width beyond rowBytes", [](auto& b) { b[13] = 0x40; }},
    {"huge bounds",
     [](auto& b) {
         b[10] = 0x7F;
         b[12] = 0x7F;
     }},
    {"inverted bounds", [](auto& b) { b[7] = 0x20; }},
    {"mask rows beyond the data", [](auto& b) { b[61] = 0xF0; }},
    {"colour table count beyond the data", [](auto& b) { b[82 + 64 + 6] = 0x7F; }},
};

TEST(Icons, MalformedColourIconsAreRefusedOrPartial) {
    auto sound = BuildCicn(kCicnCases[3].spec);
    for (const auto& c : kMalformedCicns) {
        SCOPED_TRACE(c.what);
        auto bytes = sound;
        c.damage(bytes);
        auto icon = DecodeColorIcon(bytes);
        // Damage may still leave a one-bit image, but never a colour one.
        if (icon) { EXPECT_TRUE(icon->color.IsEmpty()) << "only the one-bit image may survive"; }
    }
}

}  // namespace
