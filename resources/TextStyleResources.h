// 'TxSt' text styles: the face byte, a filler byte, the size in points (signed 16 bits), the
// colour (red, green, blue, 16 bits each) and, at offset 10, the font name as a length byte and
// characters: empty for the system font, "a" for the application font, else the font's name.
// The resource is 11 + n bytes long.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

inline constexpr const char* kSystemFontName = "";
inline constexpr const char* kApplicationFontName = "a";

struct TextStyleSpec {
    UInt8 face = 0;
    SInt16 size = 12;
    RGBColor color;
    std::string fontName;  // UTF-8 in the sources, Mac Roman once decoded

    friend bool operator==(const TextStyleSpec&, const TextStyleSpec&) = default;
};

std::vector<UInt8> EncodeTxSt(const TextStyleSpec& style);
// Shorter than 11 bytes, or a name running past the end, is malformed.
std::optional<TextStyleSpec> DecodeTxSt(std::span<const UInt8> data);

// The resource name a style is stored under: the font's display name ("System", "Application"
// or the name), a blank, the size, the face word (", plain", ", bold", … or ", multi-styled") and,
// when the colour is not black, ", { red, green, blue }". Mac Roman.
std::string TextStyleResourceName(const TextStyleSpec& style);
