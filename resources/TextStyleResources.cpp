/*
 * Writes and reads 'TxSt' bytes field by field in the layout the header gives, and builds the
 * resource name a style is stored under. EncodeTxSt and DecodeTxSt mirror each other.
 */
#include "resources/TextStyleResources.h"

#include "framework/toolbox/QuickDraw.h"
#include "resources/ResourceBytes.h"
#include "resources/SourceText.h"

std::vector<UInt8> EncodeTxSt(const TextStyleSpec& style) {
    std::vector<UInt8> out;
    out.push_back(style.face);
    // The filler byte is written as zero and skipped on reading, so its value never reaches
    // TextStyleSpec.
    out.push_back(0);
    // A negative size survives the round trip: -1 is cast to 0xFFFF here and read back as -1 by
    // S16.
    AppendBigEndian16(out, UInt16(style.size));
    AppendBigEndian16(out, style.color.red);
    AppendBigEndian16(out, style.color.green);
    AppendBigEndian16(out, style.color.blue);
    AppendPascalBytes(out, PascalTextFromSource(style.fontName));
    return out;
}

std::optional<TextStyleSpec> DecodeTxSt(std::span<const UInt8> data) {
    ImageByteReader reader(data);
    TextStyleSpec style;
    style.face = reader.U8();
    reader.Skip(1);
    style.size = reader.S16();
    style.color.red = reader.U16();
    style.color.green = reader.U16();
    style.color.blue = reader.U16();
    auto name = ReadPascalBytes(reader);
    if (!name) return std::nullopt;
    style.fontName = *name;
    return style;
}

std::string TextStyleResourceName(const TextStyleSpec& style) {
    // The test is against the UTF-8 source form. Any other name goes through MacRomanFromSource
    // and can throw.
    std::string name = style.fontName.empty()                   ? "System"
                       : style.fontName == kApplicationFontName ? "Application"
                                                                : MacRomanFromSource(style.fontName);
    name += " " + std::to_string(style.size);
    // The face is compared as a whole value, so only a single style bit, or none, gets its own
    // word; bold plus italic falls to multi-styled.
    switch (style.face) {
        case normal: name += ", plain"; break;
        case bold: name += ", bold"; break;
        case italic: name += ", italic"; break;
        case underline: name += ", underline"; break;
        case shadow: name += ", shadow"; break;
        case condense: name += ", condense"; break;
        case extend: name += ", extend"; break;
        default: name += ", multi-styled"; break;
    }
    const RGBColor& c = style.color;
    // Black, 0/0/0, adds nothing; red 65535 with green and blue 0 adds ", { 65535, 0, 0 }".
    if (c.red || c.green || c.blue)
        name += ", { " + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + " }";
    return name;
}
