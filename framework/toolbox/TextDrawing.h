// Text laid out in the current port's font: truncation to a width with the ellipsis (Mac
// Roman 0xC9) and text wrapped into a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/toolbox/MacTypes.h"

using TruncCode = SInt16;
inline constexpr TruncCode smTruncEnd = 0;
inline constexpr TruncCode smTruncMiddle = 0x4000;
inline constexpr SInt16 notTruncated = 0;
inline constexpr SInt16 truncated = 1;
inline constexpr SInt16 truncErr = -1;

inline constexpr UInt8 kEllipsisChar = 0xC9;

namespace fonts {
struct ResolvedFont;
}

// The advances of the current port's text style with the font resolved once, for measuring text
// character by character: CharWidth resolves the font at every call. Valid while the port's
// font, face and size stay as they were when it was made.
class CCharWidths {
public:
    CCharWidths();
    SInt16 operator()(char ch) const;

private:
    const fonts::ResolvedFont* fFont;
    SInt32 fExtra;  // pixels the face adds to every character's advance
};

// Shortens the string in place so that it fits `width` pixels, with an ellipsis at the end or
// in the middle; answers notTruncated, truncated, or truncErr for a bad code.
SInt16 TruncString(SInt16 width, Str255 theString, TruncCode truncWhere);
std::string TruncateText(std::string_view text, SInt16 width, TruncCode truncWhere);

// Justification of a text box.
inline constexpr SInt16 teFlushDefault = 0;  // left: the system direction
inline constexpr SInt16 teCenter = 1;
inline constexpr SInt16 teFlushRight = -1;
inline constexpr SInt16 teFlushLeft = -2;

// One line of wrapped text: a range of the text, without its ending return.
struct TextLine {
    size_t start = 0;
    size_t length = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Breaks text into lines no wider than width: after the last blank that still fits, at each
// return (0x0D), and inside a word that is wider than the line on its own.
std::vector<TextLine> WrapText(std::string_view text, SInt16 width);
// Erases the box and draws the text in it wrapped, line under line, clipped to the box.
void TextBox(const void* text, SInt32 length, const Rect* box, SInt16 just);
