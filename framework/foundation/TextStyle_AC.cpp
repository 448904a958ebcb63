/*
 * Converts text styles to and from the byte layout of a 'TxSt' resource and reads such resources
 * by ID. The layout is the face byte, a zero byte, the size, the red, green and blue words (all
 * big-endian), then a name length byte at offset 10 followed by the name. MAGetTextStyle loads the
 * resource and decodes it with DecodeTextStyleResource, falling back to the three built-in styles.
 */
#include "framework/foundation/TextStyle_AC.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/TextUtils.h"

const CTextStyle_AC CTextStyle_AC::kSystemStyle{systemFont, 0, 12};
const CTextStyle_AC CTextStyle_AC::kApplicationSmallStyle{applFont, 0, 9};
const CTextStyle_AC CTextStyle_AC::kApplicationStyle{applFont, 0, 12};

std::vector<UInt8> EncodeTextStyleResource(const CTextStyle_AC& style, std::string_view fontName) {
    // The length travels in one byte, so longer names are cut to 255 characters.
    fontName = fontName.substr(0, 255);
    std::vector<UInt8> data;
    data.reserve(11 + fontName.size());
    data.push_back(style.fTextFace);
    data.push_back(0);
    AppendBigEndian16(data, UInt16(style.fTextSize));
    AppendBigEndian16(data, style.fTextColor.red);
    AppendBigEndian16(data, style.fTextColor.green);
    AppendBigEndian16(data, style.fTextColor.blue);
    data.push_back(UInt8(fontName.size()));
    data.insert(data.end(), fontName.begin(), fontName.end());
    return data;
}

bool DecodeTextStyleResource(const UInt8* bytes, Size size, CTextStyle_AC* style) {
    // Rejects data too short for the 11 header bytes or for the name length that byte 10 declares.
    if (!bytes || size < 11 || size < 11 + Size(bytes[10])) return false;
    auto word = [&](int offset) { return GetBigEndian16(bytes + offset); };
    CTextStyle_AC result;
    result.fTextFace = bytes[0];
    result.fTextSize = SInt16(word(2));
    result.fTextColor = CRGBColor_AC(word(4), word(6), word(8));
    Str255 name;
    name[0] = bytes[10];
    for (int i = 0; i < name[0]; ++i) name[1 + i] = bytes[11 + i];
    UpperString(name, true);
    // An empty name means the system font; a one-letter name that upper-cases to "A" means the
    // application font.
    if (name[0] == 0) {
        result.fTextFont = systemFont;
    } else if (name[0] == 1 && name[1] == 'A') {
        result.fTextFont = applFont;
    } else {
        // Look the font up by the name as stored, not upper-cased.
        name[0] = bytes[10];
        for (int i = 0; i < name[0]; ++i) name[1 + i] = bytes[11 + i];
        GetFNum(name, &result.fTextFont);
    }
    *style = result;
    return true;
}

CTextStyle_AC MAGetTextStyle(SInt16 id) {
    Handle resource = GetResource('TxSt', id);
    if (!resource) {
        OSErr err = ResError();
        // No resource file open at all is as good as no such resource.
        if (err != noErr && err != resNotFound && err != resFNotFound) ThrowIfResError_AC();
        // A missing resource gives the built-in style for its ID; any other ID gets the system
        // style.
        switch (id) {
            case kApplicationSmallStyleID: return CTextStyle_AC::kApplicationSmallStyle;
            case kApplicationStyleID: return CTextStyle_AC::kApplicationStyle;
            default: return CTextStyle_AC::kSystemStyle;
        }
    }
    // When decoding fails, the system style is returned.
    CTextStyle_AC style = CTextStyle_AC::kSystemStyle;
    DecodeTextStyleResource(reinterpret_cast<const UInt8*>(*resource), GetHandleSize(resource), &style);
    return style;
}

void MAGetTextStyle(SInt16 id, CTextStyle_AC& style) { style = MAGetTextStyle(id); }
