// Pictures drawn as text for the application's icons, cursors and patterns: one character per
// pixel, each character named in a palette with its colour and whether it is ink (black) in the
// one-bit forms. The palette's transparent character marks pixels that are not drawn.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"

struct GridColor {
    char key = '#';
    UInt32 rgb = 0;   // 0x00RRGGBB
    bool ink = true;  // black in the one-bit forms, white otherwise
};

struct GridPalette {
    std::vector<GridColor> colors;
    char transparent = '.';
};

// Black ink ('#'), white paper ('o') and not drawn ('.'): the palette of cursors and patterns.
const GridPalette& OneBitPalette();

class CPixelGrid {
public:
    // Rows of equal length; a character that is neither in the palette nor the transparent one
    // is paramErr, naming the grid.
    CPixelGrid(std::string_view name, std::span<const std::string_view> rows, const GridPalette& palette);
    CPixelGrid(std::string_view name, std::initializer_list<std::string_view> rows, const GridPalette& palette)
        : CPixelGrid(name, std::span<const std::string_view>(rows.begin(), rows.size()), palette) {}
    CPixelGrid(std::string_view name, const std::vector<std::string>& rows, const GridPalette& palette)
        : CPixelGrid(name, std::vector<std::string_view>(rows.begin(), rows.end()), palette) {}

    const std::string& Name() const { return fName; }
    SInt32 Width() const { return fWidth; }
    SInt32 Height() const { return fHeight; }
    bool Drawn(SInt32 x, SInt32 y) const { return fDrawn[Index(x, y)] != 0; }
    UInt32 Color(SInt32 x, SInt32 y) const { return fColors[Index(x, y)]; }  // white where not drawn
    bool Ink(SInt32 x, SInt32 y) const { return fInk[Index(x, y)] != 0; }
    // Distinct colours of the drawn pixels, in the order they first appear.
    std::vector<UInt32> UsedColors() const;

    // The grid as the decoders give icons back: colours with a mask of the drawn pixels.
    PixelImage ToImage() const;
    // Its one-bit form: black for ink, white elsewhere, with the same mask.
    PixelImage ToOneBitImage() const;
    // Rows of bits, most significant first, each row `rowBytes` long.
    std::vector<UInt8> InkBits(SInt32 rowBytes) const;
    std::vector<UInt8> MaskBits(SInt32 rowBytes) const;

    // Size checks for the fixed-size formats (paramErr naming the grid and what it should be).
    void RequireSize(SInt32 width, SInt32 height) const;

private:
    size_t Index(SInt32 x, SInt32 y) const { return size_t(y) * size_t(fWidth) + size_t(x); }

    std::string fName;
    SInt32 fWidth = 0;
    SInt32 fHeight = 0;
    std::vector<UInt32> fColors;
    std::vector<UInt8> fDrawn;
    std::vector<UInt8> fInk;
};
