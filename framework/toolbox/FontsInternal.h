// The strikes and glyph images behind the font calls, for the text drawing of the port.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/toolbox/QuickDraw.h"

namespace fonts {

// One character's image: set pixels one byte each, row 0 at `top` pixels from the baseline
// (negative: above it), column 0 at `left` pixels from the pen.
struct Glyph {
    SInt32 advance = 0;
    SInt32 left = 0;
    SInt32 top = 0;
    SInt32 width = 0;
    SInt32 height = 0;
    std::vector<UInt8> bits;
};

class CStrike;

// A font number, size and face resolved to the strike that shows it.
struct ResolvedFont {
    CStrike* strike = nullptr;    // the bitmap strike (nullptr when its file is missing)
    CStrike* fallback = nullptr;  // DejaVu Sans of the same weight and pixel size
    bool smearBold = false;       // bold that no strike of its own shows: drawn by hand
    SInt32 pixelSize = 12;
    SInt32 ascent = 0;
    SInt32 descent = 0;
    SInt32 widMax = 0;
    SInt32 leading = 0;
    // The scalable face that prints the font (nullptr: printed as pixels), slanted by hand for
    // italic, as the core faces have no slanted ones. Lives as long as the process.
    cairo_font_face_t* paper = nullptr;
    bool paperSlanted = false;
    mutable std::array<const Glyph*, 256> glyphs{};  // filled by GlyphFor as characters are asked for
};

const ResolvedFont& Resolve(SInt16 fontNum, SInt16 size, Style face);
// The glyph of a Mac Roman character (from the strike, else the fallback, else a box).
const Glyph& GlyphFor(const ResolvedFont& font, UInt8 ch);
// Which file shows a font (for tests): the path of the strike's file, empty when missing.
std::string StrikeFilePath(const ResolvedFont& font);

}  // namespace fonts
