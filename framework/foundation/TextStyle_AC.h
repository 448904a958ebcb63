// A text style: font number, face, size and colour, and the framework's reader of 'TxSt'
// resources into one.
#pragma once

#include <string_view>
#include <vector>

#include "framework/foundation/Geometry_AC.h"
#include "framework/toolbox/MacTypes.h"

// Face bits.
inline constexpr UInt8 kBoldFace = 1;
inline constexpr UInt8 kItalicFace = 2;
inline constexpr UInt8 kUnderlineFace = 4;
inline constexpr UInt8 kOutlineFace = 8;
inline constexpr UInt8 kShadowFace = 16;
inline constexpr UInt8 kCondenseFace = 32;
inline constexpr UInt8 kExtendFace = 64;

// The 'TxSt' IDs that stand for the built-in styles; no resource is ever written for them.
inline constexpr SInt16 kSystemStyleID = 128;
inline constexpr SInt16 kApplicationSmallStyleID = 129;
inline constexpr SInt16 kApplicationStyleID = 130;

struct CTextStyle_AC {
    SInt16 fTextFont = 0;
    UInt8 fTextFace = 0;
    SInt16 fTextSize = 12;
    CRGBColor_AC fTextColor{0, 0, 0};

    constexpr CTextStyle_AC() = default;
    constexpr CTextStyle_AC(SInt16 font, UInt8 face, SInt16 size, CRGBColor_AC color = {0, 0, 0})
        : fTextFont(font), fTextFace(face), fTextSize(size), fTextColor(color) {}

    void Set(const CTextStyle_AC& other) { *this = other; }
    friend bool operator==(const CTextStyle_AC&, const CTextStyle_AC&) = default;

    static const CTextStyle_AC kSystemStyle;            // system font, 12 point
    static const CTextStyle_AC kApplicationSmallStyle;  // application font, 9 point
    static const CTextStyle_AC kApplicationStyle;       // application font, 12 point
};

// Decodes the bytes of a 'TxSt' resource: face, filler, size, colour, then the length-prefixed
// font name at offset 10 (empty: system font; "A" in either case: application font). False when
// the bytes are too short to hold the fields and the name their length byte claims.
bool DecodeTextStyleResource(const UInt8* bytes, Size size, CTextStyle_AC* style);
// A 'TxSt' image: face, a filler byte, size, colour and the font name (Mac Roman, cut to 255).
std::vector<UInt8> EncodeTextStyleResource(const CTextStyle_AC& style, std::string_view fontName);

// The style of 'TxSt' `id` through the current resource chain. A missing resource gives the
// system style, except that 128, 129 and 130 give the styles they stand for; a malformed
// resource gives the system style too. Other resource errors are raised.
CTextStyle_AC MAGetTextStyle(SInt16 id);
void MAGetTextStyle(SInt16 id, CTextStyle_AC& style);
