/*
 * Turns rows of palette characters into three parallel per-pixel vectors, stored row by row: the
 * colour, whether the pixel is drawn, and whether it is ink. The constructor validates the rows
 * and fills all three vectors together, so each holds width times height entries. The remaining
 * methods only read these vectors, either as colour images with a drawn-pixel mask or as packed
 * one-bit rows for the fixed-size resource formats.
 */
#include "resources/PixelGrid.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"

namespace {
// Undrawn pixels store white, so code that reads colours sees white wherever nothing is drawn.
constexpr UInt32 kWhite = 0xFFFFFF;
}

const GridPalette& OneBitPalette() {
    // '#' is black ink, 'o' is white paper that is drawn but not ink, and '.' marks undrawn
    // pixels.
    static const GridPalette palette{{{'#', 0x000000, true}, {'o', 0xFFFFFF, false}}, '.'};
    return palette;
}

CPixelGrid::CPixelGrid(std::string_view name, std::span<const std::string_view> rows, const GridPalette& palette)
    : fName(name), fHeight(SInt32(rows.size())) {
    // The width comes from the first row, so no rows at all and an empty first row both count as
    // an empty grid.
    fWidth = rows.size() ? SInt32(rows.begin()->size()) : 0;
    if (fWidth == 0 || fHeight == 0) ThrowException_AC(paramErr, "grid " + fName + " is empty");
    for (std::string_view row : rows) {
        if (SInt32(row.size()) != fWidth)
            ThrowException_AC(paramErr, "grid " + fName + " has rows of different lengths");
        for (char c : row) {
            // The transparent character is checked before the palette lookup, so it wins even if
            // the palette also lists it.
            if (c == palette.transparent) {
                fColors.push_back(kWhite);
                fDrawn.push_back(0);
                fInk.push_back(0);
                continue;
            }
            auto it = std::find_if(palette.colors.begin(), palette.colors.end(),
                                   [c](const GridColor& color) { return color.key == c; });
            if (it == palette.colors.end())
                ThrowException_AC(paramErr,
                                  "grid " + fName + " uses '" + std::string(1, c) + "', which its palette lacks");
            fColors.push_back(it->rgb);
            fDrawn.push_back(1);
            fInk.push_back(it->ink ? 1 : 0);
        }
    }
}

std::vector<UInt32> CPixelGrid::UsedColors() const {
    std::vector<UInt32> used;
    for (size_t i = 0; i < fColors.size(); ++i)
        if (fDrawn[i] && std::find(used.begin(), used.end(), fColors[i]) == used.end()) used.push_back(fColors[i]);
    return used;
}

PixelImage CPixelGrid::ToImage() const {
    PixelImage image;
    image.width = fWidth;
    image.height = fHeight;
    image.pixels = fColors;
    image.mask = fDrawn;
    return image;
}

PixelImage CPixelGrid::ToOneBitImage() const {
    PixelImage image = ToImage();
    // Only the colours change; the drawn mask copied by ToImage stays the same.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = fInk[i] ? 0x000000 : kWhite;
    return image;
}

namespace {
// Bits are packed most significant first; for example x = 10 goes into byte 1 of its row as 0x80
// >> 2 = 0x20. rowBytes must be at least (width + 7) / 8, and any bits beyond the width stay zero.
std::vector<UInt8> FlagsToBits(const std::vector<UInt8>& flags, SInt32 width, SInt32 height, SInt32 rowBytes) {
    std::vector<UInt8> bits(size_t(rowBytes) * size_t(height), 0);
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x)
            if (flags[size_t(y) * size_t(width) + size_t(x)])
                bits[size_t(y) * size_t(rowBytes) + size_t(x / 8)] |= UInt8(0x80 >> (x % 8));
    return bits;
}
}  // namespace

std::vector<UInt8> CPixelGrid::InkBits(SInt32 rowBytes) const { return FlagsToBits(fInk, fWidth, fHeight, rowBytes); }
std::vector<UInt8> CPixelGrid::MaskBits(SInt32 rowBytes) const {
    return FlagsToBits(fDrawn, fWidth, fHeight, rowBytes);
}

// For example: "grid arrow is 16x8, not 16x16".
void CPixelGrid::RequireSize(SInt32 width, SInt32 height) const {
    if (fWidth != width || fHeight != height)
        ThrowException_AC(paramErr, "grid " + fName + " is " + std::to_string(fWidth) + "x" + std::to_string(fHeight) +
                                        ", not " + std::to_string(width) + "x" + std::to_string(height));
}
