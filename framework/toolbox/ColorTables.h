// The system's standard colour tables for 1-, 2-, 4- and 8-bit pixels, colour tables read from
// resources and pictures, and the expansion of a row of pixels into framebuffer colours
// (0x00RRGGBB, as PixelImage holds them).
//
// The 8-bit table is the usual colour cube: entries 0 to 214 step through red, green and blue
// in six levels each (0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00, red slowest, from white down); the
// cube's black moves to the last entry, and entries 215 to 254 are ten-step ramps (0xEE, 0xDD,
// 0xBB, 0xAA, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11) of red, green, blue and grey. The 4-bit
// table is the published sixteen-colour palette (white, yellow, orange, red, magenta, purple,
// blue, cyan, green, dark green, brown, tan, three greys, black); the 2-bit one is white, two
// greys and black.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/MacTypes.h"

// depth 1, 2, 4 or 8: 2^depth entries; any other depth: an empty span.
std::span<const UInt32> SystemColorTable(int depth);

inline UInt32 PixelFromRGBColor(const RGBColor& c) {
    return (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | UInt32(c.blue >> 8);
}
inline RGBColor RGBColorFromPixel(UInt32 pixel) {
    auto widen = [](UInt32 b) { return UInt16((b << 8) | b); };
    return RGBColor{widen((pixel >> 16) & 0xFF), widen((pixel >> 8) & 0xFF), widen(pixel & 0xFF)};
}

// Reads a colour table (seed, flags, entry count - 1, then value and RGB per entry) into a
// lookup of 2^depth colours for an indexed depth (1 to 8). Entries name their own index unless
// the device flag (0x8000) says they are in index order; indexes no entry names keep the
// system table's colour. nullopt when the table runs past the data.
std::optional<std::vector<UInt32>> ReadColorTable(ImageByteReader& reader, int depth);
// Skips a colour table, for direct pixels that carry one they do not use.
bool SkipColorTable(ImageByteReader& reader);

bool IsValidPixelSize(int pixelSize);  // 1, 2, 4, 8, 16, 32

// Expands `width` pixels of one row. Indexed sizes look up `lookup` (2^pixelSize entries);
// 16 is x-5-5-5, 32 is x-R-G-B bytes. false when the row or the lookup is too short.
bool ExpandPixelRow(std::span<const UInt8> row, int pixelSize, std::span<const UInt32> lookup, std::span<UInt32> out);
