// A decoded image (icon, picture, pattern, cursor, or pixels read back from a port) in the
// framebuffer's pixel format, with an optional one-byte-per-pixel mask.
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"

struct PixelImage {
    SInt32 width = 0;
    SInt32 height = 0;
    std::vector<UInt32> pixels;  // row-major, 0x00RRGGBB (cairo RGB24), width * height entries
    std::vector<UInt8> mask;     // empty: every pixel drawn; else width * height, non-zero = drawn

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    UInt32 At(SInt32 x, SInt32 y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Masked(SInt32 x, SInt32 y) const { return mask.empty() || mask[size_t(y) * size_t(width) + size_t(x)]; }
};
