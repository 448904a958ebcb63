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
    CStrike* strike = nullptr;  // the bitmap strike (nullptr when its file is missing)
    // DejaVu Sans of the strike's weight and pixel size (FallbackOf): loaded for the first
    // character the strike lacks, or at once for the metrics when there is no strike.
    mutable CStrike* fallback = nullptr;
    mutable bool fallbackLoaded = false;
    bool fallbackBold = false;  // the strike's own weight, which the fallback matches
    bool bold = false;          // the weight of the paper face
    bool smearBold = false;     // bold that no strike of its own shows: drawn by hand
    SInt32 pixelSize = 12;
    SInt32 ascent = 0;
    SInt32 descent = 0;
    SInt32 widMax = 0;
    SInt32 leading = 0;
    // The scalable face that prints the font (PaperOf; nullptr: printed as pixels), slanted by
    // hand for italic, as the core faces have no slanted ones. Made when first printed with, as
    // the screen never needs it; lives as long as the process.
    mutable cairo_font_face_t* paper = nullptr;
    mutable bool paperLoaded = false;
    int family = 0;  // which scalable family prints it
    bool paperSlanted = false;
    mutable std::array<const Glyph*, 256> glyphs{};  // filled by GlyphFor as characters are asked for
};

const ResolvedFont& Resolve(SInt16 fontNum, SInt16 size, Style face);
CStrike* FallbackOf(const ResolvedFont& font);
cairo_font_face_t* PaperOf(const ResolvedFont& font);
// The glyph of a Mac Roman character (from the strike, else the fallback, else a box).
const Glyph& GlyphFor(const ResolvedFont& font, UInt8 ch);
// Which file shows a font (for tests): the path of the strike's file, empty when missing.
std::string StrikeFilePath(const ResolvedFont& font);

}  // namespace fonts
