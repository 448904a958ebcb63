// Pixel grids and the icon, cursor and pattern encoders, checked by decoding the results with
// the toolbox's own decoders.
#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Icons.h"
#include "framework/toolbox/PatternResources.h"
#include "resources/IconResources.h"

namespace {

// Every drawn pixel of `image` has the grid's colour (through `map`), every undrawn one is
// masked out when the image has a mask.
template <class Map>
void ExpectImageShowsGrid(const PixelImage& image, const CPixelGrid& grid, Map map, bool masked) {
    // The sizes and the presence of a mask must match before any pixels are compared. A failed
    // ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(image.width, grid.Width());
    ASSERT_EQ(image.height, grid.Height());
    ASSERT_EQ(!image.mask.empty(), masked);
    for (SInt32 y = 0; y < grid.Height(); ++y) {
        for (SInt32 x = 0; x < grid.Width(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            // The mask is compared only for masked forms. The colour of an undrawn pixel is never
            // checked.
            if (masked) { EXPECT_EQ(image.Masked(x, y), grid.Drawn(x, y)); }
            if (grid.Drawn(x, y)) { EXPECT_EQ(image.At(x, y), map(grid, x, y)); }
        }
    }
}

UInt32 ColorOf(const CPixelGrid& g, SInt32 x, SInt32 y) { return g.Color(x, y); }
// Ink pixels are expected black and all others white, as the one-bit forms give them.
UInt32 InkOf(const CPixelGrid& g, SInt32 x, SInt32 y) { return g.Ink(x, y) ? 0x000000 : 0xFFFFFF; }

const GridPalette& FourColors() {
    // Each entry pairs a key character with an RGB colour and an ink flag. 'G' and 'W' carry no
    // ink, so they show white in the one-bit forms.
    static const GridPalette palette{{{'K', 0x000000, true},
                                      {'R', 0xFF0000, true},
                                      {'G', 0x00FF00, false},
                                      {'W', 0xFFFFFF, false},
                                      {'b', 0x3366CC, true}}};
    // The function-local static is built once, so the returned reference stays valid for every
    // grid that uses it.
    return palette;
}

// A 16x16 grid of two colours on a transparent ground, grown to 32x32 when asked.
CPixelGrid Small() {
    // The grid has nested rings of black, red, green, white and blue around an undrawn 4x4 hole,
    // inside an undrawn border.
    return CPixelGrid("small",
                      {"................", ".KKKKKKKKKKKKKK.", ".KRRRRRRRRRRRRK.", ".KRGGGGGGGGGGRK.",
                       ".KRGWWWWWWWWGRK.", ".KRGWbbbbbbWGRK.", ".KRGWb....bWGRK.", ".KRGWb....bWGRK.",
                       ".KRGWb....bWGRK.", ".KRGWb....bWGRK.", ".KRGWbbbbbbWGRK.", ".KRGWWWWWWWWGRK.",
                       ".KRGGGGGGGGGGRK.", ".KRRRRRRRRRRRRK.", ".KKKKKKKKKKKKKK.", "................"},
                      FourColors());
}

// Each pixel is doubled in both directions: pixel (5,3) of the 32x32 grid takes pixel (2,1) of the
// small one, which is 'K'.
CPixelGrid Large() {
    std::vector<std::string> rows;
    CPixelGrid small = Small();
    for (SInt32 y = 0; y < 32; ++y) {
        std::string row;
        for (SInt32 x = 0; x < 32; ++x) {
            if (!small.Drawn(x / 2, y / 2)) {
                row += '.';
                continue;
            }
            UInt32 c = small.Color(x / 2, y / 2);
            // Colours are turned back into their keys, and any colour that is not one of the first
            // four can only be the palette's 'b'.
            row += c == 0 ? 'K' : c == 0xFF0000 ? 'R' : c == 0x00FF00 ? 'G' : c == 0xFFFFFF ? 'W' : 'b';
        }
        rows.push_back(row);
    }
    return CPixelGrid("large", rows, FourColors());
}

}  // namespace

// Grids with ragged rows, a key missing from the palette, or no rows at all are refused.
TEST(PixelGrid, BadGridsAreRefusedByName) {
    EXPECT_THROW(CPixelGrid("ragged", {"##", "#"}, OneBitPalette()), CException_AC);
    EXPECT_THROW(CPixelGrid("unknown key", {"#x"}, OneBitPalette()), CException_AC);
    EXPECT_THROW(CPixelGrid("empty", {}, OneBitPalette()), CException_AC);
    // The error must name the grid so that a bad grid can be found. FAIL is reached only if the
    // constructor does not throw.
    try {
        CPixelGrid("the arrow", {"#?"}, OneBitPalette());
        FAIL();
    } catch (const CException_AC& e) { EXPECT_NE(e.GetMessage().find("the arrow"), std::string::npos); }
    // 'ICON' takes only a 32x32 grid, so the 16x16 grid is refused.
    EXPECT_THROW(EncodeICON(Small()), CException_AC);  // 16x16 is no 'ICON'
}

TEST(IconResources, OneBitFormsKeepInkAndMask) {
    CPixelGrid large = Large(), small = Small();
    // 'ICON' has no mask, so only the ink of each of the 1024 pixels is compared.
    auto icon = DecodeICON(EncodeICON(large));
    ASSERT_TRUE(icon);
    for (SInt32 y = 0; y < 32; ++y)
        for (SInt32 x = 0; x < 32; ++x) EXPECT_EQ(icon->At(x, y), InkOf(large, x, y));
    // The size argument picks the 32x32 or the 16x16 form of the icon and its mask.
    auto icn = DecodeIconWithMask(EncodeIconAndMask(large, 32), 32);
    ASSERT_TRUE(icn);
    ExpectImageShowsGrid(*icn, large, InkOf, true);
    auto ics = DecodeIconWithMask(EncodeIconAndMask(small, 16), 16);
    ASSERT_TRUE(ics);
    ExpectImageShowsGrid(*ics, small, InkOf, true);
    // Both grids come back as separate images. The unmasked check also asserts that the decoded
    // image carries no mask.
    auto sicn = DecodeSICN(EncodeSICN({&small, &small}));
    ASSERT_EQ(sicn.size(), 2u);
    ExpectImageShowsGrid(sicn[1], small, InkOf, false);
}

TEST(IconResources, FamilyColorMembersTakeTheNearestSystemColor) {
    CPixelGrid large = Large(), small = Small();
    for (ResType type : {'icl4', 'icl8', 'ics4', 'ics8'}) {
        SCOPED_TRACE(FourCCBytes(type));
        // 'icl' members take the 32x32 grid and 'ics' members the 16x16 one. The '4' members are
        // 4-bit and the '8' members are 8-bit.
        const CPixelGrid& grid = (type == 'icl4' || type == 'icl8') ? large : small;
        const int depth = (type == 'icl4' || type == 'ics4') ? 4 : 8;
        auto image = DecodeIconFamilyMember(type, EncodeIconFamilyColorMember(type, grid));
        ASSERT_TRUE(image);
        auto table = SystemColorTable(depth);
        ExpectImageShowsGrid(
            *image, grid,
            [&](const CPixelGrid& g, SInt32 x, SInt32 y) {
                // The expected colour is the system table entry nearest to the grid's colour at
                // that depth, not the grid's own colour.
                return table[NearestSystemColorIndex(g.Color(x, y), depth)];
            },
            false);
    }
    // Colours of the 8-bit cube come through 'icl8' exactly.
    EXPECT_EQ(SystemColorTable(8)[NearestSystemColorIndex(0x3366CC, 8)], 0x3366CCu);
    EXPECT_EQ(SystemColorTable(8)[NearestSystemColorIndex(0x000000, 8)], 0x000000u);
    // 'ICN#' is not a colour member, so it is refused.
    EXPECT_THROW(EncodeIconFamilyColorMember('ICN#', large), CException_AC);
}

TEST(IconResources, ColorIconsKeepEveryColorAtTheSmallestDepth) {
    struct Case {
        const char* what;
        CPixelGrid grid;
        SInt16 depth;
    };
    // The depth is the smallest that holds the drawn colours: two need 1 bit, three need 2, and
    // five need 4. Undrawn pixels are masked and take no colour.
    const Case cases[] = {
        {"black on white", CPixelGrid("bw", {"#o", "o."}, OneBitPalette()), 1},
        {"three colours", CPixelGrid("three", {"KR", "G."}, FourColors()), 2},
        {"five colours", CPixelGrid("five", {"KRGWb."}, FourColors()), 4},
        {"odd width", Small(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto icon = DecodeColorIcon(EncodeColorIcon(c.grid));
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->complete);
        EXPECT_EQ(icon->pixelSize, c.depth);
        ExpectImageShowsGrid(icon->color, c.grid, ColorOf, true);
        // The colour image and the one-bit image each carry the mask and are checked against the
        // same grid.
        ExpectImageShowsGrid(icon->oneBit, c.grid, InkOf, true);
    }
}

TEST(IconResources, ColorIconsOfManyColorsUseEightBits) {
    GridPalette many;
    std::string row;
    for (int i = 0; i < 20; ++i) {
        // The keys run from 'A' to 'T'. Colour i is i*0x0A0B0C with no carry between channels, for
        // example 19 gives 0xBED1E4. Ink is on every even i.
        many.colors.push_back({char('A' + i), UInt32(i * 0x0A0B0C), i % 2 == 0});
        row += char('A' + i);
    }
    CPixelGrid grid("twenty colours", {row, row}, many);
    auto icon = DecodeColorIcon(EncodeColorIcon(grid));
    ASSERT_TRUE(icon);
    // Twenty colours exceed the sixteen of 4 bits, so 8 bits are used.
    EXPECT_EQ(icon->pixelSize, 8);
    ExpectImageShowsGrid(icon->color, grid, ColorOf, true);
}

TEST(IconResources, CursorsAndPatterns) {
    CPixelGrid arrow("arrow",
                     {"#...............", "##..............", "#o#.............", "#oo#............",
                      "#ooo#...........", "#oooo#..........", "#ooooo#.........", "#oooooo#........",
                      "#ooooooo#.......", "#oooo#####......", "#oo#o#..........", "##..#o#.........",
                      "....#o#.........", ".....#o#........", ".....#o#........", "......#........."},
                     OneBitPalette());
    auto cursor = DecodeCURS(EncodeCURS(arrow, Point{1, 1}));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hotSpot, (Point{1, 1}));
    // The bits run from the leftmost pixel down from the high bit: row 1 "##" gives 0xC000.
    EXPECT_EQ(cursor->data[1], 0xC000);
    EXPECT_EQ(cursor->mask[2], 0xE000);
    // In row 2 "#o#", both keys are drawn, so the mask is 0xE000, but only '#' is ink, so the data
    // is 1010 or 0xA000.
    EXPECT_EQ(cursor->data[2], 0xA000);
    // A hot spot at x = 16 lies outside the 16-pixel width and is refused.
    EXPECT_THROW(EncodeCURS(arrow, Point{16, 0}), CException_AC);

    CPixelGrid gray("gray",
                    {"#o#o#o#o", "o#o#o#o#", "#o#o#o#o", "o#o#o#o#", "#o#o#o#o", "o#o#o#o#", "#o#o#o#o", "o#o#o#o#"},
                    OneBitPalette());
    auto list = DecodePATList(EncodePATList({&gray, &gray}));
    ASSERT_EQ(list.size(), 2u);
    // The row "#o#o#o#o" gives the byte 10101010 (0xAA), and the next row gives 0x55.
    EXPECT_EQ(list[1], (PatternBits{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
}

// A colour pattern keeps every colour of its grid in its own table and its ink as the one-bit
// form; the decoder reads both back.
TEST(IconResources, ColorPatternsKeepTheirColoursAndInk) {
    // 'K' and 'B' are ink and 'R' is not, so the ink falls on even x in rows of "KR" (0xAA) and on
    // odd x in rows of "RB" (0x55).
    const GridPalette palette{{{'K', 0x000000, true}, {'R', 0xFF0000, false}, {'B', 0x0000FF, true}}};
    CPixelGrid grid("check",
                    {"KRKRKRKR", "RBRBRBRB", "KRKRKRKR", "RBRBRBRB", "KRKRKRKR", "RBRBRBRB", "KRKRKRKR", "RBRBRBRB"},
                    palette);
    auto pattern = DecodeColorPattern(EncodeColorPattern(grid));
    ASSERT_TRUE(pattern);
    EXPECT_TRUE(pattern->colorDecoded);
    EXPECT_EQ(pattern->bits, (PatternBits{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
    ASSERT_EQ(pattern->color.width, 8);
    ASSERT_EQ(pattern->color.height, 8);
    for (SInt32 y = 0; y < 8; ++y)
        for (SInt32 x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Only the low 24 bits are compared, so whatever the decoder keeps above them does not
            // count.
            EXPECT_EQ(pattern->color.At(x, y) & 0xFFFFFF, grid.Color(x, y));
        }
    CPixelGrid wide("wide", {"KKKKKKKKK"}, palette);
    // Colour patterns are 8x8, so a grid 9 pixels wide is refused.
    EXPECT_THROW(EncodeColorPattern(wide), CException_AC);
}
