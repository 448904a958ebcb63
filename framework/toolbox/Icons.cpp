/*
 * Turns icon resource bytes into PixelImage values. One-bit planes go through ExpandBits, as
 * black-on-white pixels with ImageFromBits or as 0/1 masks with MaskFromBits. Colour family
 * members and 'cicn' pixel maps go row by row through ExpandPixelRow with a colour table. The Get*
 * functions fetch a resource handle and pass its bytes to the matching decoder. Family members are
 * found in a fixed type table, and colour members take their mask afterwards from the one-bit
 * member through ApplyIconMask.
 */
#include "framework/toolbox/Icons.h"

#include <algorithm>

#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"

namespace {

// Set bits become kBlack and clear bits kWhite; kWhite also prefills colour pixels before any row
// is drawn.
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr UInt32 kBlack = 0x000000;

// Icons bigger than this are not icons; refusing them keeps a hostile bounds rectangle from
// asking for gigabytes.
constexpr SInt32 kMaxColorIconSide = 1024;

// One icon family member: its resource type, its side in pixels and its bits per pixel. Depth 1
// marks the icon-then-mask layout.
struct IconGeometry {
    ResType type;
    SInt32 size;
    int depth;
};

// FamilyGeometry searches this table in order and gives nullptr for any type not listed, which is
// how IsIconFamilyType and DecodeIconFamilyMember reject other types.
constexpr IconGeometry kFamily[] = {
    {'ICN#', kLargeIconSize, 1}, {'icl4', kLargeIconSize, 4}, {'icl8', kLargeIconSize, 8},
    {'ics#', kSmallIconSize, 1}, {'ics4', kSmallIconSize, 4}, {'ics8', kSmallIconSize, 8},
};

const IconGeometry* FamilyGeometry(ResType type) {
    for (const auto& g : kFamily)
        if (g.type == type) return &g;
    return nullptr;
}

// A bitmap record of a colour icon (the pixel map's first fields have the same shape).
struct BitMapFields {
    SInt32 rowBytes = 0;
    Rect bounds;
    SInt32 Width() const { return SInt32(bounds.right) - bounds.left; }
    SInt32 Height() const { return SInt32(bounds.bottom) - bounds.top; }
    // Rejects negative extents (bottom above top, or right left of left) and sides over 1024, so a
    // later width times height is at most 1024 x 1024 before anything is allocated.
    bool Sound() const {
        return Width() >= 0 && Height() >= 0 && Width() <= kMaxColorIconSide && Height() <= kMaxColorIconSide;
    }
};

// Reads the 14 bytes of a bitmap record: a 4-byte address, 2 bytes of rowBytes and an 8-byte
// rectangle. A short read leaves zeros and a failed reader for the caller to check.
BitMapFields ReadBitMap(ImageByteReader& r) {
    BitMapFields b;
    r.U32();  // baseAddr: a memory address when saved, meaningless
    // The top two bits of the stored value are dropped, so a stored 0x8004 gives rowBytes 4.
    b.rowBytes = r.U16() & 0x3FFF;
    b.bounds = r.ReadRect();
    return b;
}

// Gives nullopt when the resource is missing; otherwise the decoder's answer.
std::optional<PixelImage> LoadImage(ResType type, ResID id,
                                    std::optional<PixelImage> (*decode)(std::span<const UInt8>)) {
    Handle h = GetResource(type, id);
    if (!h) return std::nullopt;
    return decode(HandleBytes(h));
}

}  // namespace

namespace {

// Each bit of a bit image as `set` or `clear`, row by row into `out` (width x height): bits past
// a row's bytes or past the data read as clear.
template <class T>
void ExpandBits(std::span<const UInt8> bits, SInt32 width, SInt32 height, SInt32 rowBytes, T set, T clear, T* out) {
    for (SInt32 y = 0; y < height; ++y) {
        T* row = out + size_t(y) * size_t(width);
        // A negative rowBytes counts as 0, so every row then has no bytes and comes out all clear.
        // With rowBytes 4 and 100 bytes of data, row 24 starts at 96 and has 4 bytes, and row 25
        // starts at 100 and has none.
        const size_t start = size_t(y) * size_t(std::max<SInt32>(rowBytes, 0));
        const size_t bytes =
            start < bits.size() ? std::min(size_t(std::max<SInt32>(rowBytes, 0)), bits.size() - start) : 0;
        // Only pixels backed by bytes are read: width 20 with rowBytes 2 gives shown 16, and
        // pixels 16 to 19 are filled clear.
        const SInt32 shown = SInt32(std::min(size_t(width), bytes * 8));
        // When a row has no bytes, shown is 0 and source is never read, so the base pointer is
        // used instead of an offset past the data.
        const UInt8* source = bits.data() + (bytes ? start : 0);
        SInt32 x = 0;
        // Whole bytes first, most significant bit leftmost; the loop below reads the leftover bits
        // of a final partial byte.
        for (; x + 8 <= shown; x += 8) {
            const UInt8 byte = source[x / 8];
            for (int k = 0; k < 8; ++k) row[x + k] = (byte & (0x80 >> k)) ? set : clear;
        }
        for (; x < shown; ++x) row[x] = (source[x / 8] & (0x80 >> (x % 8))) ? set : clear;
        std::fill(row + shown, row + width, clear);
    }
}

}  // namespace

PixelImage ImageFromBits(std::span<const UInt8> bits, SInt32 width, SInt32 height, SInt32 rowBytes) {
    PixelImage image;
    // A zero or negative size gives an empty image with no pixels.
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    ExpandBits<UInt32>(bits, width, height, rowBytes, kBlack, kWhite, image.pixels.data());
    return image;
}

std::vector<UInt8> MaskFromBits(std::span<const UInt8> bits, SInt32 width, SInt32 height, SInt32 rowBytes) {
    std::vector<UInt8> mask;
    if (width <= 0 || height <= 0) return mask;
    mask.resize(size_t(width) * size_t(height));
    ExpandBits<UInt8>(bits, width, height, rowBytes, 1, 0, mask.data());
    return mask;
}

std::optional<PixelImage> DecodeICON(std::span<const UInt8> data) {
    // 32 x 32 one-bit pixels take 128 bytes at 4 bytes a row; bytes after them are ignored.
    constexpr size_t kBytes = kLargeIconSize * kLargeIconSize / 8;
    if (data.size() < kBytes) return std::nullopt;
    return ImageFromBits(data.first(kBytes), kLargeIconSize, kLargeIconSize, kLargeIconSize / 8);
}

std::optional<PixelImage> DecodeIconWithMask(std::span<const UInt8> data, SInt32 size) {
    if (size != kLargeIconSize && size != kSmallIconSize) return std::nullopt;
    const size_t planeBytes = size_t(size) * size_t(size) / 8;
    if (data.size() < planeBytes) return std::nullopt;
    PixelImage image = ImageFromBits(data.first(planeBytes), size, size, size / 8);
    // The mask plane follows the icon plane. For a 256-byte 'ICN#', bytes 0 to 127 are the icon
    // and 128 to 255 the mask; 200 bytes give the icon with no mask.
    if (data.size() >= 2 * planeBytes)
        image.mask = MaskFromBits(data.subspan(planeBytes, planeBytes), size, size, size / 8);
    return image;
}

std::vector<PixelImage> DecodeSICN(std::span<const UInt8> data) {
    constexpr size_t kBytes = kSmallIconSize * kSmallIconSize / 8;
    std::vector<PixelImage> icons;
    // Each 16 x 16 icon is 32 bytes. 70 bytes give icons at offsets 0 and 32, and the last 6 bytes
    // are ignored; empty data gives an empty list. The subtraction cannot wrap because offset
    // never passes data.size().
    for (size_t offset = 0; data.size() - offset >= kBytes; offset += kBytes)
        icons.push_back(
            ImageFromBits(data.subspan(offset, kBytes), kSmallIconSize, kSmallIconSize, kSmallIconSize / 8));
    return icons;
}

bool IsIconFamilyType(ResType type) { return FamilyGeometry(type) != nullptr; }

std::optional<PixelImage> DecodeIconFamilyMember(ResType type, std::span<const UInt8> data) {
    const IconGeometry* g = FamilyGeometry(type);
    if (!g) return std::nullopt;
    // One-bit members ('ICN#', 'ics#') share the icon-then-mask layout.
    if (g->depth == 1) return DecodeIconWithMask(data, g->size);
    // Bytes per row at this depth: 'icl4' needs 16 a row and 512 in all, 'icl8' 32 and 1024,
    // 'ics8' 16 and 256. Shorter data gives nullopt.
    const size_t rowBytes = size_t(g->size) * size_t(g->depth) / 8;
    if (data.size() < rowBytes * size_t(g->size)) return std::nullopt;
    PixelImage image;
    image.width = g->size;
    image.height = g->size;
    image.pixels.resize(size_t(g->size) * size_t(g->size));
    // The colour table for the depth is fetched once and used for every row.
    auto table = SystemColorTable(g->depth);
    for (SInt32 y = 0; y < g->size; ++y) {
        ExpandPixelRow(data.subspan(size_t(y) * rowBytes, rowBytes), g->depth, table,
                       std::span<UInt32>(image.pixels).subspan(size_t(y) * size_t(g->size), size_t(g->size)));
    }
    return image;
}

bool ApplyIconMask(PixelImage& image, const PixelImage& masked) {
    // On a size mismatch, or when `masked` has no mask, `image` is left as it was.
    if (masked.width != image.width || masked.height != image.height || masked.mask.empty()) return false;
    image.mask = masked.mask;
    return true;
}

std::optional<ColorIcon> DecodeColorIcon(std::span<const UInt8> data) {
    // The reader answers zero and stays failed after a short read, so the header records are read
    // in full and checked once below.
    ImageByteReader r(data);
    // The pixel map record.
    BitMapFields pix = ReadBitMap(r);
    r.U16();     // pmVersion
    r.U16();     // packType: icon pixels are stored unpacked
    r.Skip(12);  // packSize, hRes, vRes
    r.U16();     // pixelType
    // Bits per pixel of the colour image; IsValidPixelSize checks it below before it is used.
    const int pixelSize = r.U16();
    r.Skip(2 + 2 + 4 + 4 + 4);  // cmpCount, cmpSize, planeBytes, pmTable, pmReserved
    BitMapFields mask = ReadBitMap(r);
    BitMapFields bits = ReadBitMap(r);
    r.U32();  // iconData: a handle when in memory
    // No size from the header is used until all three records have been read and their bounds are
    // checked.
    if (r.Failed() || !pix.Sound() || !mask.Sound() || !bits.Sound() || !IsValidPixelSize(pixelSize))
        return std::nullopt;
    const SInt32 width = pix.Width();
    const SInt32 height = pix.Height();
    // A row must hold width pixels. Width 32 at 8 bits needs rowBytes of at least 32, so rowBytes
    // 16 is refused.
    if (SInt64(width) * pixelSize > SInt64(pix.rowBytes) * 8) return std::nullopt;

    // The mask bits and then the one-bit image follow the header, and the colour table and pixel
    // rows come after them. rowBytes is at most 0x3FFF and heights are at most 1024, so these
    // products stay small.
    std::span<const UInt8> maskData = r.Bytes(size_t(mask.rowBytes) * size_t(mask.Height()));
    std::span<const UInt8> bitsData = r.Bytes(size_t(bits.rowBytes) * size_t(bits.Height()));
    if (r.Failed()) return std::nullopt;

    ColorIcon icon;
    icon.pixelSize = SInt16(pixelSize);
    // The mask is read at the pixel map's coordinates; an icon without a mask (rowBytes 0)
    // draws every pixel.
    std::vector<UInt8> maskBytes;
    // The mask is laid out at the pixel map's width and height, but each row is read with the
    // mask's own rowBytes.
    if (mask.rowBytes > 0 && mask.Height() > 0) maskBytes = MaskFromBits(maskData, width, height, mask.rowBytes);
    // The one-bit image is built only when its record has rows and non-empty bounds, and it is
    // masked at its own size.
    if (bits.rowBytes > 0 && bits.Width() > 0 && bits.Height() > 0) {
        icon.oneBit = ImageFromBits(bitsData, bits.Width(), bits.Height(), bits.rowBytes);
        if (mask.rowBytes > 0 && mask.Height() > 0)
            icon.oneBit.mask = MaskFromBits(maskData, bits.Width(), bits.Height(), mask.rowBytes);
    }

    std::vector<UInt32> lookup;
    // Pixels of 8 bits or fewer index the colour table; deeper pixels carry their colour directly,
    // so the table is only stepped over. A bad table still returns the icon when it has a one-bit
    // image.
    if (pixelSize <= 8) {
        auto table = ReadColorTable(r, pixelSize);
        if (!table) return icon.oneBit.IsEmpty() ? std::nullopt : std::optional<ColorIcon>(std::move(icon));
        lookup = std::move(*table);
    } else if (!SkipColorTable(r)) {
        return icon.oneBit.IsEmpty() ? std::nullopt : std::optional<ColorIcon>(std::move(icon));
    }

    // An empty pixel map leaves `color` empty and returns only the one-bit part.
    if (width == 0 || height == 0) return icon;
    icon.color.width = width;
    icon.color.height = height;
    icon.color.pixels.assign(size_t(width) * size_t(height), kWhite);
    // With no mask, every pixel starts drawn (1).
    icon.color.mask = maskBytes.empty() ? std::vector<UInt8>(size_t(width) * size_t(height), 1) : maskBytes;
    for (SInt32 y = 0; y < height; ++y) {
        // Bytes gives an empty span once the data runs short, and rowBytes is positive here
        // because of the check against width above.
        auto row = r.Bytes(size_t(pix.rowBytes));
        auto out = std::span<UInt32>(icon.color.pixels).subspan(size_t(y) * size_t(width), size_t(width));
        if (row.empty() && pix.rowBytes > 0) {
            // The pixel data ended: the rows not there are not drawn.
            icon.complete = false;
            // For a 32 x 32 icon whose data ends before row 20, mask entries from index 640 on
            // become 0, so those rows are not drawn.
            std::fill(icon.color.mask.begin() + ptrdiff_t(size_t(y) * size_t(width)), icon.color.mask.end(), UInt8(0));
            break;
        }
        ExpandPixelRow(row, pixelSize, lookup, out);
    }
    // A mask of all ones says nothing, so it is removed when the icon had no mask and every row
    // was read.
    if (maskBytes.empty() && icon.complete) icon.color.mask.clear();
    return icon;
}

std::optional<PixelImage> GetIconImage(ResID id) { return LoadImage('ICON', id, DecodeICON); }

// Gives nullopt when the 'cicn' resource is missing or its bytes do not decode.
std::optional<ColorIcon> GetColorIcon(ResID id) {
    Handle h = GetResource('cicn', id);
    if (!h) return std::nullopt;
    return DecodeColorIcon(HandleBytes(h));
}

// A missing 'SICN' gives an empty list, the same as data too short for one icon.
std::vector<PixelImage> GetSmallIconList(ResID id) {
    Handle h = GetResource('SICN', id);
    if (!h) return {};
    return DecodeSICN(HandleBytes(h));
}

// Tries the deepest member the depth allows, falling back to shallower ones. Depth 8 with `small`
// tries 'ics8', 'ics4', then 'ics#'; depth 2 tries only 'ICN#'.
std::optional<PixelImage> GetIconFamilyImage(ResID id, bool small, int depth) {
    const ResType maskType = small ? 'ics#' : 'ICN#';
    std::vector<ResType> order;
    if (depth >= 8) order.push_back(small ? 'ics8' : 'icl8');
    if (depth >= 4) order.push_back(small ? 'ics4' : 'icl4');
    order.push_back(maskType);
    std::optional<PixelImage> masked;
    // The '#' member is decoded once, before the loop, so that every candidate can take its mask.
    if (Handle h = GetResource(maskType, id)) masked = DecodeIconFamilyMember(maskType, HandleBytes(h));
    for (ResType type : order) {
        Handle h = GetResource(type, id);
        if (!h) continue;
        auto image = DecodeIconFamilyMember(type, HandleBytes(h));
        // A member that is missing or too short is skipped in favour of the next. When the '#'
        // member itself is chosen, applying its own mask leaves it as decoded.
        if (!image) continue;
        if (masked) ApplyIconMask(*image, *masked);
        return image;
    }
    return std::nullopt;
}
