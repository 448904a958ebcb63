/*
 * Exercises the picture reader and recorder by building pictures opcode by opcode with PictBuilder
 * and Writer, rendering them through RenderPicture or DrawPictureInto, and probing single pixels
 * of the result. Table-driven cases cover shape opcodes, pixel-map layouts and damaged opcodes.
 * WriteBits encodes a BitsSpec row as a pixel opcode and ColorOf predicts each decoded colour, so
 * the two must agree on layout. Round-trip tests record a PixelImage and read it back, and when an
 * outside tool is found on the PATH they exchange PICT and PPM files with it. A golden PNG pins
 * the whole rendering of one reference picture.
 */
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/PackBits.h"
#include "framework/toolbox/Pictures.h"
#include "tests/framework/toolbox/PictBuilder.h"

using namespace testbytes;

namespace {

constexpr UInt32 kBlack = 0x000000;
constexpr UInt32 kWhite = 0xFFFFFF;
// Alternating 0xAA and 0x55 rows give a one-pixel checkerboard with bits read most significant
// first, as the fill case checks: row 2 (0xAA) sets x = 2 but not 3, and row 3 (0x55) sets x = 3,
// and the pattern is anchored to the canvas, not to the rectangle.
const std::vector<UInt8> kGray = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// Renders into a local result so the caller may pass null, then copies that result out. On failure
// it records a non-fatal expectation and returns an empty image, so the remaining cases of a table
// still run.
PixelImage Render(const std::vector<UInt8>& picture, PictureDrawResult* result = nullptr) {
    PictureDrawResult local;
    auto image = RenderPicture(picture, &local);
    if (result) *result = local;
    EXPECT_TRUE(image) << local.message;
    return image ? *image : PixelImage{};
}

// One expected pixel: At(x, y) must equal color, a 0xRRGGBB value such as kBlack or 0x00FF00 for
// green.
struct Probe {
    SInt32 x, y;
    UInt32 color;
};

// Each row: opcodes drawn on a white 40x40 picture, and pixels that must come out.
struct ShapeCase {
    const char* what;
    std::function<void(PictBuilder&)> draw;
    std::vector<Probe> probes;
};

// Builds a region in the reader's scanline form: a size word, the bounds, then for each scanline
// where the shape changes, its y, the x positions where membership flips, and 0x7FFF closing each
// list and the whole region. Tracing it, y 0 turns on [0,10), y 5 flips [5,10) off and y 10 flips
// [0,5) off, which leaves the L.
std::vector<UInt8> LRegion() {
    // [0,10) x [0,5) and [0,5) x [5,10): inversion points per changing scanline.
    Writer w;
    w.U16(0).R(0, 0, 10, 10);
    w.U16(0).U16(0).U16(10).U16(0x7FFF);
    w.U16(5).U16(5).U16(10).U16(0x7FFF);
    w.U16(10).U16(0).U16(5).U16(0x7FFF);
    w.U16(0x7FFF);
    // The size is patched in once the bytes exist: 10 for the size word and bounds, 24 for three
    // scanlines of four words, and 2 for the final mark, 36 in all. Only the low byte is set,
    // which holds while the region stays under 256 bytes.
    w.bytes[1] = UInt8(w.bytes.size());
    return w.bytes;
}

// Rectangles are given as top, left, bottom, right, and the bottom and right edges are excluded,
// so framing [5,15) leaves (15, 15) white. A 2 by 3 pen frames with two-pixel sides and
// three-pixel top and bottom. In patXor mode, paint over y 0 to 9, then over y 5 to 14, inverts
// row 7 twice back to white. In patBic mode, paint clears to white.
const ShapeCase kShapeCases[] = {
    {"frameRect",
     [](auto& p) { p.RectOp(0x30, 5, 5, 15, 15); },
     {{5, 5, kBlack}, {14, 14, kBlack}, {14, 5, kBlack}, {6, 6, kWhite}, {15, 15, kWhite}}},
    {"frameRect with a 2x3 pen",
     [](auto& p) { p.PenSize(2, 3).RectOp(0x30, 5, 5, 20, 20); },
     {{6, 7, kBlack}, {7, 8, kWhite}, {18, 17, kBlack}, {17, 16, kWhite}}},
    {"paintRect",
     [](auto& p) { p.RectOp(0x31, 10, 10, 20, 30); },
     {{10, 10, kBlack}, {29, 19, kBlack}, {30, 19, kWhite}}},
    {"eraseRect",
     [](auto& p) { p.RectOp(0x31, 0, 0, 40, 40).RectOp(0x32, 10, 10, 20, 20); },
     {{15, 15, kWhite}, {5, 5, kBlack}}},
    {"invertRect twice is nothing",
     [](auto& p) { p.RectOp(0x33, 0, 0, 20, 20).RectOp(0x33, 10, 10, 30, 30); },
     {{5, 5, kBlack}, {15, 15, kWhite}, {25, 25, kBlack}}},
    {"fillRect with a pattern on the canvas grid",
     [](auto& p) { p.Pattern(0x0A, kGray).RectOp(0x34, 1, 1, 9, 9); },
     {{2, 2, kBlack}, {3, 2, kWhite}, {3, 3, kBlack}, {0, 0, kWhite}}},
    {"same rectangle",
     [](auto& p) {
         p.RectOp(0x31, 0, 0, 10, 10);
         // 0x3B repeats the last rectangle with the invert verb, so the square just painted turns
         // back to white.
         p.Op(0x3B);
     },
     {{5, 5, kWhite}}},
    {"paintOval",
     [](auto& p) { p.RectOp(0x51, 0, 0, 20, 20); },
     {{10, 10, kBlack}, {0, 0, kWhite}, {10, 0, kBlack}, {19, 10, kBlack}}},
    {"frameOval", [](auto& p) { p.RectOp(0x50, 0, 0, 20, 20); }, {{10, 10, kWhite}, {10, 0, kBlack}, {0, 0, kWhite}}},
    {"paintRRect",
     [](auto& p) {
         // 0x000B sets the oval size of the rounded corners from one point written straight
         // through the builder's Writer, which leaves the corner at (0, 0) white.
         p.Op(0x000B);
         p.w.Pt(8, 8);
         p.RectOp(0x41, 0, 0, 20, 20);
     },
     {{0, 0, kWhite}, {10, 0, kBlack}, {2, 2, kBlack}, {19, 10, kBlack}}},
    {"paintArc of the top right quarter",
     [](auto& p) {
         p.RectOp(0x61, 0, 0, 20, 20);
         // An arc takes its rectangle, then a start angle and an arc angle. 0 and 90 cover the top
         // right quarter, so only (15, 5) of the four quadrant probes is black.
         p.w.U16(0).U16(90);
     },
     {{15, 5, kBlack}, {5, 5, kWhite}, {5, 15, kWhite}, {15, 15, kWhite}}},
    {"paintPoly",
     [](auto& p) {
         p.Op(0x71);
         // The polygon size word counts itself, the 8-byte bounds and four bytes per point: 2 + 8
         // + 3 × 4 = 22.
         p.w.U16(22).R(0, 0, 20, 20).Pt(0, 0).Pt(0, 20).Pt(20, 0);
     },
     {{3, 3, kBlack}, {17, 17, kWhite}}},
    {"framePoly",
     [](auto& p) {
         p.Op(0x70);
         // The probes at x = 20 show that a framed line covers its end points, one column past
         // where a filled shape with these bounds would stop.
         p.w.U16(22).R(0, 0, 20, 20).Pt(0, 0).Pt(0, 20).Pt(20, 20);
     },
     {{10, 0, kBlack}, {20, 0, kBlack}, {20, 10, kBlack}, {20, 20, kBlack}, {10, 10, kWhite}}},
    {"paintRgn",
     [](auto& p) {
         p.Op(0x81);
         // paintRgn fills the L from LRegion. (10, 2) is just past its right edge, and (7, 7) lies
         // in the notch.
         p.w.Append(LRegion());
     },
     {{7, 2, kBlack}, {2, 7, kBlack}, {7, 7, kWhite}, {10, 2, kWhite}}},
    {"frameRgn",
     [](auto& p) {
         p.Op(0x80);
         // (4, 8) is the right edge of the L's lower arm, which spans x 0 to 4 from y 5 down. (2,
         // 2) is inside, so framing leaves it white.
         p.w.Append(LRegion());
     },
     {{7, 0, kBlack}, {4, 8, kBlack}, {2, 2, kWhite}, {7, 7, kWhite}}},
    {"line",
     [](auto& p) { p.Line(0, 0, 10, 5); },
     {{0, 0, kBlack}, {10, 5, kBlack}, {4, 2, kBlack}, {10, 0, kWhite}, {11, 5, kWhite}}},
    {"short lines from the pen",
     [](auto& p) {
         p.Op(0x22);
         // 0x22 takes a start point and one-byte offsets, horizontal first. 0x23 continues from
         // where the pen stopped, so the pen goes from (2, 2) to (12, 2), then down 5 to (12, 7).
         p.w.Pt(2, 2).U8(10).U8(0);
         p.Op(0x23);
         p.w.U8(0).U8(5);
     },
     {{2, 2, kBlack}, {12, 2, kBlack}, {12, 7, kBlack}, {11, 7, kWhite}}},
    {"RGB foreground colour", [](auto& p) { p.ForeColor(0xFF0000).RectOp(0x31, 0, 0, 10, 10); }, {{5, 5, 0xFF0000}}},
    {"old-style colour",
     [](auto& p) {
         p.Op(0x0E);
         // The probe expects this classic colour constant to paint pure blue.
         p.w.U32(409);
         p.RectOp(0x31, 0, 0, 10, 10);
     },
     {{5, 5, 0x0000FF}}},
    {"patXor pen",
     [](auto& p) { p.RectOp(0x31, 0, 0, 10, 40).PenMode(10).RectOp(0x31, 5, 0, 15, 40); },
     {{20, 2, kBlack}, {20, 7, kWhite}, {20, 12, kBlack}}},
    {"patBic pen",
     [](auto& p) { p.RectOp(0x31, 0, 0, 40, 40).PenMode(11).RectOp(0x31, 0, 0, 10, 10); },
     {{5, 5, kWhite}, {15, 15, kBlack}}},
    {"clip rectangle",
     [](auto& p) { p.ClipRect(0, 0, 10, 10).RectOp(0x31, 0, 0, 40, 40); },
     {{5, 5, kBlack}, {15, 15, kWhite}}},
    {"clip region",
     [](auto& p) {
         p.Op(0x01);
         // Opcode 0x01 sets the clip to the L region, so a paint over the whole canvas lands only
         // inside the L.
         p.w.Append(LRegion());
         p.RectOp(0x31, 0, 0, 40, 40);
     },
     {{7, 2, kBlack}, {7, 7, kWhite}}},
    {"origin moves later drawing",
     [](auto& p) {
         p.Op(0x0C);
         // 0x0C moves the origin by 5 in each direction, so the rectangle given as (5,5)-(10,10)
         // lands on pixels 0 to 4.
         p.w.U16(5).U16(5);
         p.RectOp(0x31, 5, 5, 10, 10);
     },
     {{0, 0, kBlack}, {4, 4, kBlack}, {5, 5, kWhite}}},
    {"RGB fill pattern",
     [](auto& p) {
         p.Op(0x14);
         // The RGB pattern is type 2, then the one-bit pattern, then an RGB triple of 16-bit
         // channels. The probes at (5, 5) and (0, 1), a set bit and a clear bit of kGray, both
         // come out green, so the RGB colour fills every pixel.
         p.w.U16(2).Append(kGray).U16(0).U16(0xFFFF).U16(0);
         p.RectOp(0x34, 0, 0, 10, 10);
     },
     {{5, 5, 0x00FF00}, {0, 1, 0x00FF00}}},
};

// Each case gets a fresh version-2 picture of 40 by 40. SCOPED_TRACE names the case in any
// failure, and ASSERT_EQ on the width ends the test before it probes an image that failed to
// render.
TEST(PictureReader, DrawsEachShapeOpcode) {
    for (const auto& c : kShapeCases) {
        SCOPED_TRACE(c.what);
        PictBuilder p(2, 40, 40);
        c.draw(p);
        PictureDrawResult result;
        PixelImage image = Render(p.End(), &result);
        EXPECT_TRUE(result.complete) << result.message;
        ASSERT_EQ(image.width, 40);
        for (const auto& probe : c.probes)
            EXPECT_EQ(image.At(probe.x, probe.y), probe.color) << "at " << probe.x << "," << probe.y;
    }
}

// In a version-1 picture each opcode is one byte wide, so this checks that the reader takes its
// opcode width from the version it finds in the header.
TEST(PictureReader, VersionOnePicturesUseByteOpcodes) {
    PictBuilder p(1, 20, 20);
    p.RectOp(0x31, 0, 0, 5, 5).RectOp(0x30, 10, 10, 20, 20);
    auto bytes = p.End();
    auto info = GetPictureInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, 1);
    PixelImage image = Render(bytes);
    EXPECT_EQ(image.At(2, 2), kBlack);
    EXPECT_EQ(image.At(10, 15), kBlack);
    EXPECT_EQ(image.At(15, 15), kWhite);
}

// Each opcode here carries data that the reader must step over by its declared or implied length.
// A single miscounted byte would misalign the final paintRect and leave (5, 5) white.
TEST(PictureReader, SkipsTextCommentsAndReservedOpcodesByTheirLengths) {
    PictBuilder p(2, 20, 20);
    p.Op(0x0003).w.U16(3);  // font
    p.Op(0x0004).w.U8(1);   // face, odd: padded
    p.Op(0x0028).w.Pt(10, 2).U8(5).Append({'H', 'e', 'l', 'l', 'o'});
    p.Op(0x0029).w.U8(4).U8(2).Append({'H', 'i'});
    p.Op(0x002A).w.U8(4).U8(1).Append({'!'});
    p.Op(0x002B).w.U8(1).U8(1).U8(3).Append({'a', 'b', 'c'});
    p.Op(0x002C).w.U16(8).U16(3).U8(5).Append({'G', 'e', 'n', 'e', 'v'});
    p.Op(0x00A0).w.U16(100);
    p.Op(0x00A1).w.U16(200).U16(3).Append({1, 2, 3});
    p.Op(0x0024).w.U16(2).U16(0);
    p.Op(0x00B5);
    p.Op(0x00D0).w.U32(4).U32(0);
    p.Op(0x0200).w.U32(0);
    p.Op(0x8000);
    p.Op(0x8100).w.U32(6).Append({1, 2, 3, 4, 5, 6});
    p.RectOp(0x31, 0, 0, 10, 10);
    PictureDrawResult result;
    PixelImage image = Render(p.End(), &result);
    EXPECT_TRUE(result.complete) << result.message;
    EXPECT_EQ(image.At(5, 5), kBlack);
    // The fifteen skipped opcodes and the paint make sixteen, so two of the counted opcodes come
    // from what the builder writes around them.
    EXPECT_EQ(result.opcodes, 18u);
}

// Pixel maps: each row a layout real pictures carry.
struct BitsSpec {
    const char* what;
    // Pixel opcode: 0x90 and 0x98 carry a bitmap or an indexed pixel map, and 0x9A and 0x9B carry
    // direct pixels, as WriteBits treats them.
    UInt16 op;
    SInt32 pixelSize;
    // Row encoding, used by WriteBits only when rows are packed: 1 is raw, 2 is three bytes per
    // 32-bit pixel, and anything else goes through PackBits.
    SInt32 packType;
    // Components written per 32-bit pixel: 3 leaves out the alpha plane, and 4 writes it as 0xFF.
    SInt32 cmpCount;
    SInt16 width;
    SInt16 height;
    std::vector<UInt32> clut;  // empty for a one-bit bitmap or direct pixels
    // Pixel value at (x, y): a bit, an index into clut, a 16-bit word of three 5-bit channels, or
    // 0xRRGGBB.
    std::function<UInt32(SInt32, SInt32)> value;
};

// Predicts the colour the reader should produce: set bits of a one-bit bitmap are black, indexed
// values look up clut, and 32-bit values are already 0xRRGGBB.
UInt32 ColorOf(const BitsSpec& s, UInt32 value) {
    if (s.pixelSize == 1 && s.clut.empty()) return value ? kBlack : kWhite;
    if (s.pixelSize <= 8) return s.clut[value];
    if (s.pixelSize == 16) {
        // Widens a 5-bit channel to 8 bits by repeating its top bits below it. 31 gives 248 | 7 =
        // 255 and 16 gives 128 | 4 = 132, so full and zero stay exact.
        auto five = [](UInt32 c) { return (c << 3) | (c >> 2); };
        return (five((value >> 10) & 31) << 16) | (five((value >> 5) & 31) << 8) | five(value & 31);
    }
    return value;
}

// Encodes s as opcode s.op in stored form: header fields, an optional colour table, source and
// destination rectangles, a mode word, an optional region, then one record per row of PixelRows
// output. rowBytes from EvenRowBytes sizes each row and also decides whether it is packed.
void WriteBits(PictBuilder& p, const BitsSpec& s, const Rect& src, const Rect& dst,
               const std::vector<UInt8>& region = {}) {
    const bool direct = s.op == 0x9A || s.op == 0x9B;
    // A one-bit spec without a colour table becomes a plain bitmap: its header omits every
    // pixel-map field, and its rowBytes lacks the 0x8000 flag.
    const bool bitmap = s.pixelSize == 1 && s.clut.empty() && !direct;
    SInt32 rowBytes = EvenRowBytes(s.width, s.pixelSize);
    p.Op(s.op);
    Writer& w = p.w;
    // Direct opcodes carry an extra 32-bit word ahead of rowBytes. The damage cases write it the
    // same way.
    if (direct) w.U32(0xFF);
    w.U16(UInt32(rowBytes) | (bitmap ? 0 : 0x8000)).R(0, 0, s.height, s.width);
    if (!bitmap) {
        w.U16(0).U16(UInt32(s.packType)).U32(0).U32(0x00480000).U32(0x00480000);
        // Direct maps record pixel type 16 and no colour table. Indexed maps take the clut written
        // by WriteColorTable.
        w.U16(direct ? 16 : 0).U16(UInt32(s.pixelSize)).U16(UInt32(s.cmpCount)).U16(8).U32(0).U32(0).U32(0);
        if (!direct) WriteColorTable(w, s.clut);
    }
    w.R(src.top, src.left, src.bottom, src.right).R(dst.top, dst.left, dst.bottom, dst.right).U16(0);
    // region is empty unless the caller passes one, which the 0x9B case expects right after the
    // mode word.
    w.Append(region);
    auto rows = PixelRows(s.width, s.height, s.pixelSize, rowBytes, s.value);
    // Rows under 8 bytes stay raw even under a packing opcode, which the "too narrow to pack" case
    // relies on.
    const bool packed = s.op >= 0x98 && rowBytes >= 8;
    for (SInt32 y = 0; y < s.height; ++y) {
        std::span<const UInt8> row(&rows[size_t(y) * size_t(rowBytes)], size_t(rowBytes));
        std::vector<UInt8> out;
        // Raw rows, like the packType 2 rows below, carry no byte count.
        if (!packed || s.packType == 1) {
            out.assign(row.begin(), row.end());
        } else if (s.pixelSize == 32 && s.packType == 2) {
            // packType 2 drops the first byte of each pixel and writes the other three.
            for (SInt32 x = 0; x < s.width; ++x)
                out.insert(out.end(), {row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        } else {
            std::vector<UInt8> planar;
            if (s.pixelSize == 32) {
                // Planes run from component 4 - cmpCount. Three components skip plane 0, and four
                // write plane 0 as 0xFF. Each plane holds one byte per pixel across the whole row
                // before the next plane starts.
                for (SInt32 c = 4 - s.cmpCount; c < 4; ++c)
                    for (SInt32 x = 0; x < s.width; ++x) planar.push_back(c == 0 ? 0xFF : row[4 * x + c]);
            } else {
                planar.assign(row.begin(), row.end());
            }
            out = s.pixelSize == 16 ? PackBitsWords(planar) : PackBits(planar);
            // Each packed row is preceded by its length: a word when rowBytes exceeds 250, as for
            // the 300-pixel eight-bit rows, and otherwise a byte.
            if (rowBytes > 250)
                w.U16(UInt32(out.size()));
            else
                w.U8(UInt32(out.size()));
        }
        w.Append(out);
    }
}

const std::vector<UInt32> kFour = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
// Index 0 is white and 15 is black, with greys between. The cases mask their values to the table
// size, so every index stays inside.
const std::vector<UInt32> kSixteen = {0xFFFFFF, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777,
                                      0x888888, 0x999999, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xDDDDDD, 0xEEEEEE, 0x000000};
// Rises by one every three columns and every row; for example, (7, 1) gives 2 + 1 = 3.
UInt32 Stripes(SInt32 x, SInt32 y) { return UInt32(x / 3 + y); }
// Two-pixel-wide checks that shift by one each row: (2, 0) gives 1 and (2, 1) gives 0.
UInt32 Checks(SInt32 x, SInt32 y) { return UInt32((x / 2 + y) & 1); }

// Sizes are chosen to reach each branch of WriteBits: rows too narrow to pack, rows over 250
// bytes, each packType, and both component counts.
const BitsSpec kBitsCases[] = {
    {"BitsRect, one-bit bitmap", 0x90, 1, 0, 1, 16, 4, {}, Checks},
    {"PackBitsRect, one-bit bitmap", 0x98, 1, 0, 1, 64, 5, {}, Checks},
    {"PackBitsRect, one-bit bitmap too narrow to pack", 0x98, 1, 0, 1, 30, 3, {}, Checks},
    {"PackBitsRect, 2-bit", 0x98, 2, 0, 1, 40, 4, kFour, [](SInt32 x, SInt32 y) { return Stripes(x, y) & 3; }},
    {"PackBitsRect, 4-bit unpacked", 0x98, 4, 0, 1, 12, 4, kSixteen,
     [](SInt32 x, SInt32 y) { return Stripes(x, y) & 15; }},
    {"PackBitsRect, 4-bit", 0x98, 4, 0, 1, 40, 4, kSixteen, [](SInt32 x, SInt32 y) { return Stripes(x, y) & 15; }},
    {"PackBitsRect, 8-bit", 0x98, 8, 0, 1, 300, 3, kSixteen, [](SInt32 x, SInt32 y) { return Stripes(x, y) & 15; }},
    {"BitsRect, 8-bit", 0x90, 8, 0, 1, 10, 3, kFour, [](SInt32 x, SInt32 y) { return Stripes(x, y) & 3; }},
    {"DirectBitsRect, 16-bit words",
     0x9A,
     16,
     3,
     3,
     24,
     4,
     {},
     [](SInt32 x, SInt32 y) { return UInt32(x < 12 ? 0x7C00 : 0x03E0 + y); }},
    {"DirectBitsRect, 16-bit unpacked",
     0x9A,
     16,
     1,
     3,
     24,
     4,
     {},
     [](SInt32 x, SInt32) { return UInt32(x * 1000) & 0x7FFF; }},
    {"DirectBitsRect, 32-bit planes",
     0x9A,
     32,
     4,
     3,
     20,
     4,
     {},
     [](SInt32 x, SInt32 y) { return UInt32(x * 12) << 16 | UInt32(y * 40); }},
    {"DirectBitsRect, 32-bit planes with alpha",
     0x9A,
     32,
     4,
     4,
     20,
     4,
     {},
     [](SInt32 x, SInt32) { return UInt32(0x102030 * (x / 5)); }},
    {"DirectBitsRect, 32-bit wide rows",
     0x9A,
     32,
     4,
     3,
     80,
     2,
     {},
     [](SInt32 x, SInt32 y) { return UInt32(x * 3 + y) * 0x010101; }},
    {"DirectBitsRect, 32-bit without pad byte",
     0x9A,
     32,
     2,
     3,
     20,
     3,
     {},
     [](SInt32 x, SInt32 y) { return UInt32(x + y * 50) << 8; }},
    {"DirectBitsRect, 32-bit unpacked",
     0x9A,
     32,
     1,
     3,
     20,
     3,
     {},
     [](SInt32 x, SInt32 y) { return UInt32(x + y * 50); }},
};

// Every pixel is compared with ColorOf. ASSERT_EQ stops the test at the first wrong pixel, so one
// bad layout does not flood the log.
TEST(PictureReader, DrawsPixelMapsOfEveryLayout) {
    for (const auto& c : kBitsCases) {
        SCOPED_TRACE(c.what);
        PictBuilder p(2, c.width, c.height);
        const Rect all{0, 0, c.height, c.width};
        WriteBits(p, c, all, all);
        p.RectOp(0x33, 0, 0, 1, 1);  // drawn only if the pixels were read to their end
        PictureDrawResult result;
        PixelImage image = Render(p.End(), &result);
        EXPECT_TRUE(result.complete) << result.message;
        ASSERT_EQ(image.width, c.width);
        for (SInt32 y = 0; y < c.height; ++y)
            for (SInt32 x = 0; x < c.width; ++x) {
                UInt32 expected = ColorOf(c, c.value(x, y));
                // Flip the expected colour of (0, 0) to match the invert drawn after the map.
                if (x == 0 && y == 0) expected ^= 0xFFFFFF;
                ASSERT_EQ(image.At(x, y), expected) << "at " << x << "," << y;
            }
    }
}

TEST(PictureReader, PixelMapsScaleAndClipToTheirRegion) {
    // Case 10 is the 20 by 4 component-planar 32-bit map. Its values are 0xRRGGBB, so they compare
    // directly with pixels.
    const BitsSpec& spec = kBitsCases[10];
    PictBuilder p(2, 40, 8);
    // The left half of the source, twice as wide, into a region that leaves out the top row.
    Writer region;
    // A region of just its size word and bounds: 10 bytes covering rows 1 to 7 across the full
    // width.
    region.U16(10).R(1, 0, 8, 40);
    // The source is columns 0 to 9 of rows 0 to 3, and the destination is twice that along both
    // axes. So destination (19, 7) samples source (9, 3), and (3, 3) samples (1, 1).
    WriteBits(p, BitsSpec{spec.what, 0x9B, 32, 4, 3, spec.width, spec.height, {}, spec.value}, Rect{0, 0, 4, 10},
              Rect{0, 0, 8, 20}, region.bytes);
    PixelImage image = Render(p.End());
    // Row 0 lies outside the region and x = 20 lies outside the destination, so both keep the
    // white background.
    EXPECT_EQ(image.At(0, 0), kWhite);
    EXPECT_EQ(image.At(0, 1), spec.value(0, 0));
    EXPECT_EQ(image.At(3, 3), spec.value(1, 1));
    EXPECT_EQ(image.At(19, 7), spec.value(9, 3));
    EXPECT_EQ(image.At(20, 7), kWhite);
}

// The 10 by 10 frame maps onto the 20 by 20 destination at (10, 10), doubling every pixel: painted
// source [0,5) becomes canvas 10 to 19.
TEST(PictureReader, FrameMapsOntoTheDestination) {
    PictBuilder p(2, 10, 10);
    p.RectOp(0x31, 0, 0, 5, 5);
    auto bytes = p.End();
    PixelImage canvas;
    canvas.width = 40;
    canvas.height = 40;
    canvas.pixels.assign(1600, kWhite);
    PictureDrawResult result = DrawPictureInto(bytes, CanvasFor(canvas), Rect{10, 10, 30, 30});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(canvas.At(10, 10), kBlack);
    EXPECT_EQ(canvas.At(19, 19), kBlack);
    EXPECT_EQ(canvas.At(20, 20), kWhite);
    EXPECT_EQ(canvas.At(9, 9), kWhite);

    // The caller's clip keeps the rest of the canvas as it was.
    canvas.pixels.assign(1600, kWhite);
    PictureDrawOptions options;
    // The clip is in canvas pixels and cuts the doubled square at 15.
    options.clip = Rect{0, 0, 15, 15};
    DrawPictureInto(bytes, CanvasFor(canvas), Rect{10, 10, 30, 30}, options);
    EXPECT_EQ(canvas.At(14, 14), kBlack);
    EXPECT_EQ(canvas.At(15, 15), kWhite);
}

TEST(PictureReader, ExtendedHeaderGivesTheCoordinatesOfAFinerResolution) {
    // A 20x20 point picture drawn at 144 dpi: opcodes use 40x40 coordinates.
    Writer w;
    // The size word is left at 0. The frame is 20 by 20, and 0x0011 followed by 0x02FF marks
    // version 2.
    w.U16(0).R(0, 0, 20, 20).U16(0x0011).U16(0x02FF);
    // The extended 0xFFFE header gives a 40 by 40 source rectangle for the 20-pixel frame, so
    // coordinate 20 lands on pixel 10.
    w.U16(0x0C00).U16(0xFFFE).U16(0).U32(0x00900000).U32(0x00900000).R(0, 0, 40, 40).U32(0);
    // Painting [0,20) in those coordinates fills pixels 0 to 9; 0x00FF then ends the picture.
    w.U16(0x0031).R(0, 0, 20, 20).U16(0x00FF);
    PixelImage image = Render(w.bytes);
    ASSERT_EQ(image.width, 20);
    EXPECT_EQ(image.At(9, 9), kBlack);
    EXPECT_EQ(image.At(10, 10), kWhite);
}

// The fuzz seeds include pictures written by other programs; each reads to its end opcode.
TEST(PictureReader, SeedPicturesReadToTheirEnd) {
    const std::filesystem::path dir = std::filesystem::path(VANTIX_SOURCE_DIR) / "fuzz" / "corpus" / "pict";
    size_t count = 0;
    // directory_iterator throws if the corpus directory is absent, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<UInt8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PictureDrawResult result;
        auto image = RenderPicture(bytes, &result);
        ASSERT_TRUE(image) << result.message;
        EXPECT_TRUE(result.complete) << result.message;
        ++count;
    }
    // At least five seeds must be read, so an emptied corpus fails instead of passing with nothing
    // checked.
    EXPECT_GE(count, 5u);
}

TEST(PictureReader, FindsThePictureAfterAFileHeader) {
    PictBuilder p(2, 4, 4);
    p.RectOp(0x31, 0, 0, 4, 4);
    auto bytes = p.End();
    // PictFileBytes prepends a 512-byte file header. PictureFromFileBytes strips it and hands
    // headerless bytes back unchanged.
    auto file = PictFileBytes(bytes);
    EXPECT_EQ(file.size(), bytes.size() + 512);
    auto found = PictureFromFileBytes(file);
    EXPECT_EQ(found.size(), bytes.size());
    EXPECT_EQ(PictureFromFileBytes(bytes).size(), bytes.size());
    // GetPictureInfo rejects the form with the header, so file data must pass through
    // PictureFromFileBytes first.
    EXPECT_FALSE(GetPictureInfo(file));
}

// A picture whose first rectangle is sound and whose next opcode is damaged: drawing stops at
// the damage with the first rectangle drawn and the last one not.
struct Damage {
    const char* what;
    std::function<void(PictBuilder&)> write;
};
const Damage kDamages[] = {
    {"region size below its header",
     [](auto& p) {
         p.Op(0x01);
         // A region size of 4 is smaller than the 10 bytes of size word and bounds.
         p.w.U16(4).R(0, 0, 1, 1);
     }},
    {"region size past the end",
     [](auto& p) {
         p.Op(0x01);
         // 0xFFFF claims far more bytes than the picture holds.
         p.w.U16(0xFFFF).R(0, 0, 1, 1);
     }},
    {"region scanlines out of order",
     [](auto& p) {
         p.Op(0x81);
         // Size 22 matches the bytes, but the scanline at y 2 follows the one at y 5.
         p.w.U16(22).R(0, 0, 9, 9).U16(5).U16(0x7FFF).U16(2).U16(0x7FFF).U16(0x7FFF);
     }},
    {"region without its end mark",
     [](auto& p) {
         p.Op(0x81);
         // The size covers only the header and one scanline start, and no 0x7FFF closes the list.
         p.w.U16(14).R(0, 0, 9, 9).U16(5).U16(3);
     }},
    {"polygon size past the end",
     [](auto& p) {
         p.Op(0x71);
         p.w.U16(0xFFF2).R(0, 0, 9, 9);
     }},
    {"polygon size between points",
     [](auto& p) {
         p.Op(0x71);
         // Size 13 exceeds the 10-byte header by 3, which is not a multiple of the four bytes a
         // point takes.
         p.w.U16(13).R(0, 0, 9, 9).U8(0).U16(0);
     }},
    {"long comment past the end",
     [](auto& p) {
         p.Op(0xA1);
         // A long comment of kind 0 claims 0xFFFF bytes of data.
         p.w.U16(0).U16(0xFFFF);
     }},
    {"reserved opcode with a huge length",
     [](auto& p) {
         p.Op(0x8100);
         p.w.U32(0xFFFFFFFF);
     }},
    {"reserved D0 opcode past the end",
     [](auto& p) {
         p.Op(0xD0);
         p.w.U32(0x7FFFFFFF);
     }},
    {"font name past the end",
     [](auto& p) {
         p.Op(0x2C);
         // The length word claims 0x4000 bytes, and none follow.
         p.w.U16(0x4000);
     }},
    {"text count past the end",
     [](auto& p) {
         p.Op(0x28);
         // The text claims 255 characters and supplies one.
         p.w.Pt(0, 0).U8(0xFF).U8('x');
     }},
    {"pixel size 3",
     [](auto& p) {
         p.Op(0x98);
         p.w.U16(0x8008).R(0, 0, 1, 8);
         WritePixMapTail(p.w, 3);
         WriteColorTable(p.w, {0});
     }},
    {"bounds wider than the rows",
     [](auto& p) {
         p.Op(0x90);
         // rowBytes 2 cannot hold 200 one-bit pixels, which need at least 25 bytes.
         p.w.U16(2).R(0, 0, 1, 200).R(0, 0, 1, 1).R(0, 0, 1, 1).U16(0).U16(0);
     }},
    {"direct pixels of 8 bits",
     [](auto& p) {
         p.Op(0x9A);
         p.w.U32(0xFF).U16(0x8010).R(0, 0, 1, 16);
         WritePixMapTail(p.w, 8);
     }},
    {"seven components",
     [](auto& p) {
         p.Op(0x9A);
         p.w.U32(0xFF).U16(0x8040).R(0, 0, 1, 16);
         // Same direct header as WriteBits writes, but with a cmpCount of 7.
         p.w.U16(0).U16(4).U32(0).U32(0).U32(0).U16(16).U16(32).U16(7).U16(8).U32(0).U32(0).U32(0);
         p.w.R(0, 0, 1, 16).R(0, 0, 1, 16).U16(0).U8(1).U8(0);
     }},
    {"packed row count past the end",
     [](auto& p) {
         p.Op(0x98);
         // rowBytes 16 makes the rows packed. The first row's count claims 200 bytes, far more
         // than the paint and end opcodes that follow.
         p.w.U16(16).R(0, 0, 2, 128).R(0, 0, 2, 128).R(0, 0, 2, 128).U16(0).U8(200).U8(0);
     }},
    {"tall pixel map with little data",
     [](auto& p) {
         p.Op(0x90);
         // The bitmap claims 0x7FFF rows of 2 bytes, about 64 KB, but only four data bytes follow.
         p.w.U16(2).R(0, 0, 0x7FFF, 16).R(0, 0, 0x7FFF, 16).R(0, 0, 40, 40).U16(0).U32(0xFFFFFFFF);
     }},
    {"colour table past the end",
     [](auto& p) {
         p.Op(0x98);
         p.w.U16(0x8008).R(0, 0, 1, 8);
         WritePixMapTail(p.w, 8);
         // A colour table header with an entry count of 0x7FFF and no entries after it.
         p.w.U32(0).U16(0).U16(0x7FFF);
     }},
    {"colour pattern with a malformed pixel map",
     [](auto& p) {
         p.Op(0x13);
         // The pattern's pixel-map header is followed by neither a colour table nor pixels.
         p.w.U16(1).Append(kGray).U16(0x8001).R(0, 0, 8, 8);
         WritePixMapTail(p.w, 8);
     }},
};

// The paint before the damage must show and the paint after must not. Every case expects paramErr
// and a non-empty message.
TEST(PictureReader, DamagedOpcodesStopDrawingCleanly) {
    for (const auto& c : kDamages) {
        SCOPED_TRACE(c.what);
        PictBuilder p(2, 40, 40);
        p.RectOp(0x31, 0, 0, 10, 10);
        c.write(p);
        p.RectOp(0x31, 20, 20, 40, 40);
        PictureDrawResult result;
        PixelImage image = Render(p.End(), &result);
        EXPECT_FALSE(result.complete);
        EXPECT_EQ(result.error, paramErr);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(image.At(5, 5), kBlack);
        EXPECT_EQ(image.At(30, 30), kWhite);
    }
}

TEST(PictureReader, RefusesWhatIsNotAPicture) {
    PictureDrawResult result;
    // Eight zero bytes are expected to be refused with paramErr.
    EXPECT_FALSE(RenderPicture(std::vector<UInt8>(8, 0), &result));
    EXPECT_EQ(result.error, paramErr);
    PictBuilder empty(2, 0, 0);
    EXPECT_FALSE(RenderPicture(empty.End(), &result));
    // A square frame of 32767 pixels is expected to fail with memFullErr.
    PictBuilder huge(2, 0x7FFF, 0x7FFF);
    EXPECT_FALSE(RenderPicture(huge.End(), &result));
    EXPECT_EQ(result.error, memFullErr);
    // No end opcode: what was drawn stays, and the result says the picture ended early.
    PictBuilder open(2, 10, 10);
    open.RectOp(0x31, 0, 0, 5, 5);
    // open.w.bytes bypasses End, so the picture has no end opcode.
    PixelImage image = Render(open.w.bytes, &result);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(image.At(2, 2), kBlack);
}

TEST(PictureReader, WorkLimitStopsAHostilePicture) {
    PictBuilder p(2, 200, 200);
    for (int i = 0; i < 100; ++i) p.RectOp(0x33, 0, 0, 200, 200);
    auto bytes = p.End();
    PixelImage canvas;
    canvas.width = 200;
    canvas.height = 200;
    canvas.pixels.assign(40000, kWhite);
    PictureDrawOptions options;
    // Each of the hundred inversions covers all 40,000 canvas pixels. The work limit is expected
    // to stop the picture early and report memFullErr.
    options.workLimit = 1'000'000;
    PictureDrawResult result = DrawPictureInto(bytes, CanvasFor(canvas), Rect{0, 0, 200, 200}, options);
    EXPECT_EQ(result.error, memFullErr);
    EXPECT_FALSE(result.complete);
}

// Cutting a rich picture at every length: never a crash or a read past the data.
TEST(PictureReader, EveryPrefixOfARichPictureIsSafe) {
    PictBuilder p(2, 40, 40);
    // The picture mixes clip, pattern, shapes, a region, an 8-bit packed map with word counts, and
    // a component-planar 32-bit map, so the cuts fall inside each kind of record.
    p.ClipRect(0, 0, 40, 40).Pattern(0x0A, kGray).RectOp(0x34, 0, 0, 10, 10).RectOp(0x51, 5, 5, 30, 30);
    p.Op(0x81);
    p.w.Append(LRegion());
    WriteBits(p, kBitsCases[6], Rect{0, 0, 3, 300}, Rect{20, 0, 23, 40});
    WriteBits(p, kBitsCases[10], Rect{0, 0, 4, 20}, Rect{30, 0, 34, 20});
    p.Op(0x00A1).w.U16(1).U16(2).U16(0);
    auto bytes = p.End();
    for (size_t n = 0; n <= bytes.size(); ++n) {
        std::vector<UInt8> prefix(bytes.begin(), bytes.begin() + ptrdiff_t(n));
        PictureDrawResult result;
        RenderPicture(prefix, &result);
        // Only the uncut picture, where n equals the size, may report complete.
        EXPECT_EQ(result.complete, n == bytes.size()) << "cut at " << n;
    }
}

// Builds a deterministic image of 8 by 8 blocks that alternate flat and noisy. Flat blocks fix
// green and blue at 0x33 and 0x66 while red ramps across the width, so component planes see long
// runs there and none in the noise.
PixelImage TestImage(SInt32 width, SInt32 height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    UInt32 noise = 12345;
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x) {
            // A linear congruential step in unsigned 32-bit arithmetic, which wraps by definition.
            // Bits 8 to 31 become the noise colour.
            noise = noise * 1103515245 + 12345;
            const bool flat = (x / 8 + y / 8) % 2 == 0;  // runs to pack, and noise that will not pack
            // std::max keeps a one-pixel-wide image from dividing by zero. The last column of a
            // 64-wide image gets 63 × 255 / 63 = 255 red.
            image.pixels.push_back(flat ? UInt32(x * 255 / std::max(width - 1, 1)) << 16 | 0x3366
                                        : (noise >> 8) & 0xFFFFFF);
        }
    return image;
}

TEST(PictureRecorder, RecordedPicturesReadBackExactly) {
    struct RoundTrip {
        const char* what;
        SInt32 width, height;
        int packType;
    };
    const RoundTrip cases[] = {
        {"packed by component", 64, 48, 4},
        {"unpacked", 30, 7, 1},
        {"one pixel wide", 1, 5, 4},
        {"narrow rows with byte counts", 60, 3, 4},
        {"strips of a wide image", 4100, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PixelImage image = TestImage(c.width, c.height);
        auto picture = RecordPicture(image, c.packType);
        ASSERT_TRUE(picture);
        auto info = GetPictureInfo(*picture);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->version, 2);
        EXPECT_EQ(info->frame, (Rect{0, 0, SInt16(c.height), SInt16(c.width)}));
        PictureDrawResult result;
        PixelImage back = Render(*picture, &result);
        EXPECT_TRUE(result.complete) << result.message;
        EXPECT_EQ(back.pixels, image.pixels);
    }
    // An empty image is refused, and so is a height of 40000, beyond the 32767 that a signed
    // 16-bit frame coordinate holds.
    EXPECT_FALSE(RecordPicture(PixelImage{}));
    PixelImage tooTall;
    tooTall.width = 1;
    tooTall.height = 40000;
    tooTall.pixels.assign(40000, 0);
    EXPECT_FALSE(RecordPicture(tooTall));
}

// Another program's reader opens what we record: netpbm's or ImageMagick's, whichever is
// installed (neither is needed to build).
TEST(PictureRecorder, AnotherReaderOpensTheRecordedPicture) {
    struct Reader {
        const char* tool;
        const char* command;  // %1 the picture file, %2 the PPM to write
    };
    const Reader readers[] = {
        {"picttoppm", "picttoppm %1 > %2"},
        {"convert-im6.q16", "convert-im6.q16 PICT:%1 PPM:%2"},
        {"magick", "magick PICT:%1 PPM:%2"},
    };
    std::string command;
    for (const auto& r : readers) {
        // command -v through std::system finds the first listed tool on the PATH, so list order
        // sets the preference.
        if (std::system(("command -v " + std::string(r.tool) + " >/dev/null 2>&1").c_str()) == 0) {
            command = r.command;
            break;
        }
    }
    if (command.empty()) GTEST_SKIP() << "no other picture reader is installed";
    PixelImage image = TestImage(70, 20);
    auto picture = RecordPicture(image);
    ASSERT_TRUE(picture);
    const std::string pictPath = ImagePath("recorded.pict");
    const std::string ppmPath = ImagePath("recorded.ppm");
    {
        // The external reader gets the file form, with its 512-byte header.
        auto file = PictFileBytes(*picture);
        std::ofstream out(pictPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    // Each placeholder appears once in every command and is replaced by a path.
    command.replace(command.find("%1"), 2, pictPath);
    command.replace(command.find("%2"), 2, ppmPath);
    ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
    std::ifstream in(ppmPath, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    in >> magic >> width >> height >> maxval;
    // Skips the single whitespace byte that ends a binary PPM header before the raster.
    in.get();
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(width, 70);
    ASSERT_EQ(height, 20);
    ASSERT_EQ(maxval, 255);
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // PPM pixels are RGB triples in raster order, matching the 0xRRGGBB pixels index for
        // index.
        const UInt32 theirs = (UInt32(rgb[3 * i]) << 16) | (UInt32(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
        ASSERT_EQ(theirs, image.pixels[i]) << "pixel " << i;
    }
}

// Pictures other programs write (netpbm's eight-bit packed pixels, ImageMagick's direct
// pixels) read back to the image they were made from, when those programs are installed.
TEST(PictureReader, ReadsPicturesOtherProgramsWrite) {
    struct Writer {
        const char* tool;
        const char* command;  // %1 the PPM to read, %2 the picture to write
    };
    const Writer writers[] = {
        {"ppmtopict", "ppmtopict %1 > %2"},
        {"convert-im6.q16", "convert-im6.q16 PPM:%1 PICT:%2"},
    };
    PixelImage image;
    image.width = 45;
    image.height = 13;
    for (SInt32 y = 0; y < image.height; ++y)
        for (SInt32 x = 0; x < image.width; ++x) image.pixels.push_back(SystemColorTable(8)[size_t(x * 5 + y) % 256]);
    const std::string ppmPath = ImagePath("external.ppm");
    {
        std::ofstream out(ppmPath, std::ios::binary);
        out << "P6\n" << image.width << " " << image.height << "\n255\n";
        // Writes a binary PPM: the header, then the red, green and blue bytes of each pixel.
        for (UInt32 p : image.pixels) out.put(char(p >> 16)).put(char(p >> 8)).put(char(p));
    }
    int tried = 0;
    for (const auto& w : writers) {
        // Tools that are not installed are skipped. tried records whether any ran, so the skip at
        // the end fires only when none did.
        if (std::system(("command -v " + std::string(w.tool) + " >/dev/null 2>&1").c_str()) != 0) continue;
        SCOPED_TRACE(w.tool);
        ++tried;
        const std::string pictPath = ImagePath(std::string("external-") + w.tool + ".pict");
        std::string command = w.command;
        command.replace(command.find("%1"), 2, ppmPath);
        command.replace(command.find("%2"), 2, pictPath);
        ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
        std::ifstream in(pictPath, std::ios::binary);
        std::vector<UInt8> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // PictureFromFileBytes accepts the tool's output with or without a file header.
        auto picture = PictureFromFileBytes(file);
        PictureDrawResult result;
        auto back = RenderPicture(picture, &result);
        ASSERT_TRUE(back) << result.message;
        EXPECT_TRUE(result.complete) << result.message;
        EXPECT_EQ(back->pixels, image.pixels);
    }
    if (tried == 0) GTEST_SKIP() << "no other picture writer is installed";
}

// One picture with shapes, patterns, modes and packed pixels against a committed image. Run
// with VANTIX_UPDATE_GOLDEN=1 to write the image anew after a deliberate change.
TEST(PictureReader, ReferencePictureMatchesItsGoldenImage) {
    PictBuilder p(2, 96, 64);
    p.ClipRect(0, 0, 64, 96);
    // The grey pattern fills the whole canvas, then an erased and framed rectangle sits on top of
    // it.
    p.Pattern(0x0A, kGray).RectOp(0x34, 0, 0, 64, 96);
    p.RectOp(0x32, 4, 4, 28, 44);
    // PenSize(1, 1) restores the pen, so later frames and lines are one pixel wide.
    p.PenSize(2, 2).RectOp(0x30, 4, 4, 28, 44).PenSize(1, 1);
    p.RectOp(0x51, 8, 8, 24, 24).RectOp(0x50, 8, 26, 24, 42);
    p.Op(0x000B).w.Pt(10, 10);
    // ForeColor(0) returns to black, kBlack, for the shapes that follow.
    p.ForeColor(0x0000D4).RectOp(0x41, 4, 50, 28, 92).ForeColor(0);
    p.RectOp(0x61, 32, 4, 60, 32);
    // The arc starts at 45 degrees and spans 270.
    p.w.U16(45).U16(270);
    // Size 26 is 10 for the size word and bounds plus four points of four bytes each. The last
    // point repeats the first, closing the shape.
    p.Op(0x71).w.U16(26).R(32, 36, 60, 64).Pt(32, 50).Pt(60, 64).Pt(60, 36).Pt(32, 50);
    p.Line(68, 32, 92, 60).Line(68, 60, 92, 32);
    // The patXor paint over most of the canvas inverts everything drawn there. Mode 8 then applies
    // to what follows.
    p.PenMode(10).RectOp(0x31, 30, 2, 62, 94).PenMode(8);
    // The 300 by 3 packed map is squeezed to 96 pixels wide in the bottom three rows.
    WriteBits(p, kBitsCases[6], Rect{0, 0, 3, 300}, Rect{61, 0, 64, 96});
    PictureDrawResult result;
    PixelImage image = Render(p.End(), &result);
    ASSERT_TRUE(result.complete) << result.message;
    SaveForViewing(image, "pict-reference.png", 4);
    const std::string golden = std::string(VANTIX_TESTS_DIR) + "/framework/toolbox/golden/pict-reference.png";
    // With VANTIX_UPDATE_GOLDEN set, the new image is written before the comparison, so that run
    // passes by construction.
    if (std::getenv("VANTIX_UPDATE_GOLDEN")) { ASSERT_TRUE(WritePixelImagePNG(image, golden)); }
    auto expected = ReadPixelImagePNG(golden);
    ASSERT_TRUE(expected) << "missing " << golden << "; run with VANTIX_UPDATE_GOLDEN=1";
    EXPECT_EQ(expected->width, image.width);
    EXPECT_EQ(expected->pixels, image.pixels);
}

}  // namespace
