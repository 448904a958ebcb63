// Patterns decoded from their resources: 'PAT ' (eight bytes, one row each, most significant
// bit leftmost), the lists of 'PAT#' and the colour patterns of 'ppat'. Bytes from outside are
// checked: a colour pattern whose pixel map is malformed keeps its one-bit form.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"

using PatternBits = std::array<UInt8, 8>;

std::optional<PatternBits> DecodePAT(std::span<const UInt8> data);
// 'PAT#': a count, then eight bytes per pattern; a count larger than the data gives the whole
// patterns that are there.
std::vector<PatternBits> DecodePATList(std::span<const UInt8> data);
// The pattern as an 8x8 image: 1 bits black, 0 bits white.
PixelImage ImageFromPattern(const PatternBits& bits);

struct ColorPattern {
    SInt16 patType = 0;  // 0 one-bit, 1 pixel map, 2 RGB
    PatternBits bits{};  // the one-bit form older screens and printers use
    PixelImage color;    // the colour image (for a one-bit pattern, the bits in black and white)
    // false: `color` is the one-bit form (a one-bit pattern, or a pixel map that was unusable)
    bool colorDecoded = false;
};
std::optional<ColorPattern> DecodeColorPattern(std::span<const UInt8> data);

// Loading through the Resource Manager; nullopt when missing or malformed.
std::optional<PatternBits> LoadPattern(ResID id);
std::optional<PatternBits> LoadPatternListItem(ResID listID, SInt16 index);  // index from 1
std::optional<ColorPattern> LoadColorPattern(ResID id);
