/*
 * Turns pattern resources into PatternBits and PixelImage values. 'PAT ' and 'PAT#' give
 * eight-byte one-bit patterns. A 'ppat' header carries offsets that lead DecodePatternPixMap to a
 * pixel map, a colour table and pixel rows inside the same resource. The Load functions fetch a
 * resource with GetResource and pass its bytes to a decoder.
 */
#include "framework/toolbox/PatternResources.h"

#include <algorithm>

#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"

namespace {

constexpr size_t kPatternBytes = 8;
// Colour patterns tile a screen; nothing real is larger than this on a side.
constexpr SInt32 kMaxPatternSide = 256;

// Copies without checking the length; each caller first makes sure eight bytes are there.
PatternBits BitsAt(std::span<const UInt8> data) {
    PatternBits bits{};
    std::copy_n(data.begin(), kPatternBytes, bits.begin());
    return bits;
}

// Reads the pixel map a 'ppat' points at and its pixels; false when anything is out of place.
bool DecodePatternPixMap(std::span<const UInt8> data, UInt32 mapOffset, UInt32 dataOffset, PixelImage& out) {
    ImageByteReader r(data);
    if (!r.Seek(mapOffset)) return false;
    r.U32();  // baseAddr
    // Keeps the low 14 bits; the top two are flags, not part of the row length.
    const SInt32 rowBytes = r.U16() & 0x3FFF;
    const Rect bounds = r.ReadRect();
    r.Skip(2 + 2 + 4 + 4 + 4 + 2);  // pmVersion, packType, packSize, hRes, vRes, pixelType
    const int pixelSize = r.U16();
    r.Skip(2 + 2 + 4);  // cmpCount, cmpSize, planeBytes
    const UInt32 tableOffset = r.U32();
    if (r.Failed() || !IsValidPixelSize(pixelSize)) return false;
    // Computed in 32 bits, so bounds far apart cannot wrap before the size check.
    const SInt32 width = SInt32(bounds.right) - bounds.left;
    const SInt32 height = SInt32(bounds.bottom) - bounds.top;
    if (width <= 0 || height <= 0 || width > kMaxPatternSide || height > kMaxPatternSide) return false;
    // Each row must hold width pixels. For example, 16 pixels at 8 bits need 128 bits, so rowBytes
    // must be at least 16.
    if (SInt64(width) * pixelSize > SInt64(rowBytes) * 8) return false;

    std::vector<UInt32> lookup;
    // Only sizes up to 8 bits read a colour table; for larger sizes the lookup stays empty.
    if (pixelSize <= 8) {
        ImageByteReader table(data);
        if (!table.Seek(tableOffset)) return false;
        auto read = ReadColorTable(table, pixelSize);
        if (!read) return false;
        lookup = std::move(*read);
    }
    ImageByteReader pixels(data);
    if (!pixels.Seek(dataOffset)) return false;
    auto bytes = pixels.Bytes(size_t(rowBytes) * size_t(height));
    if (pixels.Failed()) return false;
    // out is left untouched until every read has succeeded.
    out.width = width;
    out.height = height;
    out.pixels.assign(size_t(width) * size_t(height), 0);
    out.mask.clear();
    for (SInt32 y = 0; y < height; ++y)
        ExpandPixelRow(bytes.subspan(size_t(y) * size_t(rowBytes), size_t(rowBytes)), pixelSize, lookup,
                       std::span<UInt32>(out.pixels).subspan(size_t(y) * size_t(width), size_t(width)));
    return true;
}

}  // namespace

std::optional<PatternBits> DecodePAT(std::span<const UInt8> data) {
    if (data.size() < kPatternBytes) return std::nullopt;
    return BitsAt(data);
}

std::vector<PatternBits> DecodePATList(std::span<const UInt8> data) {
    ImageByteReader r(data);
    const size_t count = r.U16();
    std::vector<PatternBits> patterns;
    // Stops at the first pattern that is not wholly there. A count of 5 followed by 18 bytes gives
    // two patterns.
    for (size_t i = 0; i < count && r.Has(kPatternBytes); ++i) patterns.push_back(BitsAt(r.Bytes(kPatternBytes)));
    return patterns;
}

PixelImage ImageFromPattern(const PatternBits& bits) {
    PixelImage image;
    image.width = 8;
    image.height = 8;
    image.pixels.resize(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.pixels[size_t(y * 8 + x)] = (bits[size_t(y)] & (0x80 >> x)) ? 0x000000 : 0xFFFFFF;
    return image;
}

std::optional<ColorPattern> DecodeColorPattern(std::span<const UInt8> data) {
    ImageByteReader r(data);
    ColorPattern pattern;
    pattern.patType = r.S16();
    const UInt32 mapOffset = r.U32();
    const UInt32 dataOffset = r.U32();
    // The header takes 20 bytes before the eight pattern bytes, so data shorter than 28 bytes
    // gives nullopt.
    r.Skip(4 + 2 + 4);  // patXData, patXValid, patXMap: run-time fields
    auto bits = r.Bytes(kPatternBytes);
    if (r.Failed()) return std::nullopt;
    pattern.bits = BitsAt(bits);
    // Type 0 never reads a pixel map. Any failure in the map falls back to the black-and-white
    // image instead of nullopt.
    if (pattern.patType != 0) pattern.colorDecoded = DecodePatternPixMap(data, mapOffset, dataOffset, pattern.color);
    if (!pattern.colorDecoded) pattern.color = ImageFromPattern(pattern.bits);
    return pattern;
}

std::optional<PatternBits> LoadPattern(ResID id) {
    Handle h = GetResource('PAT ', id);
    if (!h) return std::nullopt;
    return DecodePAT(HandleBytes(h));
}

std::optional<PatternBits> LoadPatternListItem(ResID listID, SInt16 index) {
    Handle h = GetResource('PAT#', listID);
    if (!h || index < 1) return std::nullopt;
    auto list = DecodePATList(HandleBytes(h));
    if (size_t(index) > list.size()) return std::nullopt;
    return list[size_t(index) - 1];
}

std::optional<ColorPattern> LoadColorPattern(ResID id) {
    Handle h = GetResource('ppat', id);
    if (!h) return std::nullopt;
    return DecodeColorPattern(HandleBytes(h));
}
