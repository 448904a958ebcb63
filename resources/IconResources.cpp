/*
 * Turns the sources' pixel grids into the bytes of QuickDraw's icon, cursor and pattern resources.
 * The one-bit resources ('ICON', 'SICN', 'ICN#', 'ics#', 'CURS', 'PAT ', 'PAT#') are the grid's
 * ink and mask bits at fixed row widths. The colour members of an icon family map each pixel to
 * the nearest entry of the system colour table of their depth. 'cicn' and 'ppat' instead build
 * their own table from the grid's colours, pick the smallest depth that indexes it, and lay out a
 * pixel map record, the table and the packed indexes, sharing OwnColors, OwnIndexes, PackIndexes
 * and AppendPixMap.
 */
#include "resources/IconResources.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/ColorTables.h"
#include "framework/toolbox/Icons.h"
#include "resources/ResourceBytes.h"

namespace {

// Colours are 0xRRGGBB in the low 24 bits, the layout SquaredDistance unpacks.
constexpr UInt32 kWhite = 0xFFFFFF;
constexpr SInt32 kMaxColorIconSide = 256;

// The sum of the squared differences of the red, green and blue bytes. Each term is at most 65025,
// so the sum stays at most 195075.
UInt32 SquaredDistance(UInt32 a, UInt32 b) {
    auto d = [](UInt32 x, UInt32 y) {
        SInt32 v = SInt32(x & 0xFF) - SInt32(y & 0xFF);
        return UInt32(v * v);
    };
    return d(a >> 16, b >> 16) + d(a >> 8, b >> 8) + d(a, b);
}

// Row bytes rounded up to whole 16-bit words: 10 pixels at 4 bits are 40 bits, (40 + 15) / 16 = 3
// words, so 6 bytes.
SInt32 EvenRowBytes(SInt32 width, int depth) { return ((width * depth + 15) / 16) * 2; }

// Pixels as indexes, `depth` bits each, most significant first, rows of `rowBytes`.
std::vector<UInt8> PackIndexes(const std::vector<UInt8>& indexes, SInt32 width, SInt32 height, int depth,
                               SInt32 rowBytes) {
    std::vector<UInt8> out(size_t(rowBytes) * size_t(height), 0);
    // Depth must divide 8, that is 1, 2, 4 or 8, for pixels to pack whole into bytes.
    const int perByte = 8 / depth;
    for (SInt32 y = 0; y < height; ++y) {
        for (SInt32 x = 0; x < width; ++x) {
            UInt8 index = indexes[size_t(y) * size_t(width) + size_t(x)];
            // The first pixel of a byte takes its top bits. At depth 2, pixel x = 1 shifts by 8 -
            // 2 * 2 = 4 and lands in bits 5 and 4.
            int shift = 8 - depth * (x % perByte + 1);
            out[size_t(y) * size_t(rowBytes) + size_t(x / perByte)] |= UInt8(index << shift);
        }
    }
    return out;
}

// Calls RequireSize for a square grid of `size` pixels, then returns the grid so a call can chain
// on it.
const CPixelGrid& RequireSized(const CPixelGrid& grid, SInt32 size) {
    grid.RequireSize(size, size);
    return grid;
}

// The colours of a colour icon or pattern's own table. White first: undrawn pixels take index 0,
// and a white pixel needs no entry of its own.
std::vector<UInt32> OwnColors(const CPixelGrid& grid) {
    std::vector<UInt32> colors{kWhite};
    for (UInt32 c : grid.UsedColors())
        if (c != kWhite) colors.push_back(c);
    // A byte index cannot address more than 256 entries, white included, so a larger table throws
    // paramErr.
    if (colors.size() > 256) ThrowException_AC(paramErr, "grid " + grid.Name() + " has more than 256 colours");
    return colors;
}

int DepthFor(const std::vector<UInt32>& colors) {
    // The smallest depth whose indexes cover the table: 2 colours need 1 bit, 3 colours need 2
    // bits, and 17 need 8.
    return colors.size() <= 2 ? 1 : colors.size() <= 4 ? 2 : colors.size() <= 16 ? 4 : 8;
}

std::vector<UInt8> OwnIndexes(const CPixelGrid& grid, const std::vector<UInt32>& colors) {
    std::vector<UInt8> indexes;
    for (SInt32 y = 0; y < grid.Height(); ++y) {
        for (SInt32 x = 0; x < grid.Width(); ++x) {
            // Undrawn pixels count as white and so take index 0. The index is the colour's
            // position in the table.
            UInt32 c = grid.Drawn(x, y) ? grid.Color(x, y) : kWhite;
            indexes.push_back(UInt8(std::find(colors.begin(), colors.end(), c) - colors.begin()));
        }
    }
    return indexes;
}

// An indexed pixel map record whose colour table lies at `tableOffset` (0: found by position).
void AppendPixMap(std::vector<UInt8>& out, SInt32 rowBytes, const Rect& bounds, int depth, UInt32 tableOffset) {
    // The QuickDraw PixMap record, 50 bytes: a zero base address, then row bytes with the high bit
    // set to mark a pixel map rather than a bitmap. The last zero long is the reserved field.
    AppendBigEndian32(out, 0);
    AppendBigEndian16(out, UInt16(0x8000 | rowBytes));
    AppendRect(out, bounds);
    AppendBigEndian16(out, 0);           // pmVersion
    AppendBigEndian16(out, 0);           // packType: unpacked
    AppendBigEndian32(out, 0);           // packSize
    AppendBigEndian32(out, 0x00480000);  // 72 dpi
    AppendBigEndian32(out, 0x00480000);
    AppendBigEndian16(out, 0);  // pixelType: indexed
    AppendBigEndian16(out, UInt16(depth));
    AppendBigEndian16(out, 1);  // cmpCount
    // Indexed pixels have a single component, so the component size equals the depth.
    AppendBigEndian16(out, UInt16(depth));
    AppendBigEndian32(out, 0);  // planeBytes
    AppendBigEndian32(out, tableOffset);
    AppendBigEndian32(out, 0);
}

// Seed, flags, count - 1, then index and colour per entry.
void AppendColorTable(std::vector<UInt8>& out, const std::vector<UInt32>& colors) {
    AppendBigEndian32(out, 0);
    AppendBigEndian16(out, 0);
    // The count minus one: a table of 2 colours writes 1, and its entries carry the indexes 0 and
    // 1.
    AppendBigEndian16(out, UInt16(colors.size() - 1));
    for (size_t i = 0; i < colors.size(); ++i) {
        RGBColor c = RGBColorFromPixel(colors[i]);
        AppendBigEndian16(out, UInt16(i));
        AppendBigEndian16(out, c.red);
        AppendBigEndian16(out, c.green);
        AppendBigEndian16(out, c.blue);
    }
}

}  // namespace

UInt8 NearestSystemColorIndex(UInt32 rgb, int depth) {
    auto table = SystemColorTable(depth);
    if (table.empty()) ThrowException_AC(paramErr, "no system colour table of depth " + std::to_string(depth));
    size_t best = 0;
    // Only a strictly smaller distance replaces `best`, so among equally near entries the first
    // one wins.
    for (size_t i = 1; i < table.size(); ++i)
        if (SquaredDistance(table[i], rgb) < SquaredDistance(table[best], rgb)) best = i;
    return UInt8(best);
}

std::vector<UInt8> EncodeICON(const CPixelGrid& grid) {
    // One bit per pixel, kLargeIconSize / 8 bytes a row, with no padding.
    return RequireSized(grid, kLargeIconSize).InkBits(kLargeIconSize / 8);
}

// Each grid's bits follow the previous grid's with no count before them, so the resource holds one
// small icon per grid.
std::vector<UInt8> EncodeSICN(const std::vector<const CPixelGrid*>& grids) {
    std::vector<UInt8> out;
    for (const CPixelGrid* grid : grids) {
        auto bits = RequireSized(*grid, kSmallIconSize).InkBits(kSmallIconSize / 8);
        out.insert(out.end(), bits.begin(), bits.end());
    }
    return out;
}

// Image bits first and mask bits after them, both at size / 8 bytes a row: the layout of 'ICN#'
// and 'ics#'.
std::vector<UInt8> EncodeIconAndMask(const CPixelGrid& grid, SInt32 size) {
    RequireSized(grid, size);
    std::vector<UInt8> out = grid.InkBits(size / 8);
    auto mask = grid.MaskBits(size / 8);
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

// These members carry no colour table of their own. Each pixel is the index of the nearest system
// colour at the member's depth, and undrawn pixels take the entry nearest white.
std::vector<UInt8> EncodeIconFamilyColorMember(ResType type, const CPixelGrid& grid) {
    int depth = 0;
    SInt32 size = 0;
    switch (type) {
        case 'icl4':
            depth = 4;
            size = kLargeIconSize;
            break;
        case 'icl8':
            depth = 8;
            size = kLargeIconSize;
            break;
        case 'ics4':
            depth = 4;
            size = kSmallIconSize;
            break;
        case 'ics8':
            depth = 8;
            size = kSmallIconSize;
            break;
        // Any type other than the four colour members throws paramErr.
        default: ThrowException_AC(paramErr, "no colour icon-family member of type " + FourCCBytes(type));
    }
    RequireSized(grid, size);
    std::vector<UInt8> indexes;
    for (SInt32 y = 0; y < size; ++y)
        for (SInt32 x = 0; x < size; ++x)
            indexes.push_back(NearestSystemColorIndex(grid.Drawn(x, y) ? grid.Color(x, y) : kWhite, depth));
    // Rows are size * depth / 8 bytes, with no word padding: at 4 bits that is half a byte per
    // pixel.
    return PackIndexes(indexes, size, size, depth, size * depth / 8);
}

std::vector<UInt8> EncodeColorIcon(const CPixelGrid& grid) {
    const SInt32 width = grid.Width();
    const SInt32 height = grid.Height();
    if (width > kMaxColorIconSide || height > kMaxColorIconSide)
        ThrowException_AC(paramErr, "grid " + grid.Name() + " is too large for a colour icon");
    const std::vector<UInt32> colors = OwnColors(grid);
    const int depth = DepthFor(colors);
    const SInt32 pixelRowBytes = EvenRowBytes(width, depth);
    // The one-bit rows are padded on their own. A 20-pixel-wide icon at 4 bits has pixel rows of
    // 10 bytes but bit rows of 4.
    const SInt32 bitRowBytes = EvenRowBytes(width, 1);
    const Rect bounds{0, 0, SInt16(height), SInt16(width)};
    std::vector<UInt8> out;
    AppendPixMap(out, pixelRowBytes, bounds, depth, 0);  // the table follows the bitmaps
    // The mask and the one-bit image.
    for (int i = 0; i < 2; ++i) {
        // Each bitmap header is a zero base address, the row bytes without the pixel-map bit, and
        // the shared bounds.
        AppendBigEndian32(out, 0);
        AppendBigEndian16(out, UInt16(bitRowBytes));
        AppendRect(out, bounds);
    }
    AppendBigEndian32(out, 0);  // iconData
    // After the headers come the mask bits, the one-bit image, the colour table and the packed
    // pixels, in that order.
    auto mask = grid.MaskBits(bitRowBytes);
    out.insert(out.end(), mask.begin(), mask.end());
    auto ink = grid.InkBits(bitRowBytes);
    out.insert(out.end(), ink.begin(), ink.end());
    AppendColorTable(out, colors);
    auto pixels = PackIndexes(OwnIndexes(grid, colors), width, height, depth, pixelRowBytes);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<UInt8> EncodeColorPattern(const CPixelGrid& grid) {
    RequireSized(grid, 8);
    const std::vector<UInt32> colors = OwnColors(grid);
    const int depth = DepthFor(colors);
    const SInt32 rowBytes = EvenRowBytes(8, depth);
    constexpr UInt32 kMapOffset = 28;  // behind the header and the one-bit pattern
    constexpr UInt32 kDataOffset = kMapOffset + 50;
    // Pixel data starts at 78, after the 28-byte header and one-bit pattern plus the 50-byte pixel
    // map, and the table follows it. At 2 bits the rows are 2 bytes, so the table starts at 78 +
    // 16 = 94.
    const UInt32 tableOffset = kDataOffset + UInt32(rowBytes) * 8;
    std::vector<UInt8> out;
    AppendBigEndian16(out, 1);  // patType: a pixel map
    AppendBigEndian32(out, kMapOffset);
    AppendBigEndian32(out, kDataOffset);
    AppendBigEndian32(out, 0);  // patXData, patXValid, patXMap: run time only
    AppendBigEndian16(out, 0);
    AppendBigEndian32(out, 0);
    // The one-bit pattern, eight rows of one byte each, placed between the header and the pixel
    // map.
    auto bits = grid.InkBits(1);
    out.insert(out.end(), bits.begin(), bits.end());
    AppendPixMap(out, rowBytes, Rect{0, 0, 8, 8}, depth, tableOffset);
    auto pixels = PackIndexes(OwnIndexes(grid, colors), 8, 8, depth, rowBytes);
    out.insert(out.end(), pixels.begin(), pixels.end());
    AppendColorTable(out, colors);
    return out;
}

// Six members from two grids: the large grid gives 'ICN#', 'icl4' and 'icl8', and the small grid
// gives 'ics#', 'ics4' and 'ics8'.
std::vector<IconFamilyMember> EncodeIconFamily(const CPixelGrid& large, const CPixelGrid& small) {
    return {
        {'ICN#', EncodeIconAndMask(large, kLargeIconSize)},   {'icl4', EncodeIconFamilyColorMember('icl4', large)},
        {'icl8', EncodeIconFamilyColorMember('icl8', large)}, {'ics#', EncodeIconAndMask(small, kSmallIconSize)},
        {'ics4', EncodeIconFamilyColorMember('ics4', small)}, {'ics8', EncodeIconFamilyColorMember('ics8', small)},
    };
}

// Ink bits, then mask bits, at 2 bytes a row, then the hot spot with its vertical coordinate
// first: 32 + 32 + 4 = 68 bytes.
std::vector<UInt8> EncodeCURS(const CPixelGrid& grid, Point hotSpot) {
    RequireSized(grid, 16);
    if (hotSpot.h < 0 || hotSpot.h > 15 || hotSpot.v < 0 || hotSpot.v > 15)
        ThrowException_AC(paramErr, "cursor " + grid.Name() + " has its hot spot outside its 16x16 pixels");
    std::vector<UInt8> out = grid.InkBits(2);
    auto mask = grid.MaskBits(2);
    out.insert(out.end(), mask.begin(), mask.end());
    AppendBigEndian16(out, UInt16(hotSpot.v));
    AppendBigEndian16(out, UInt16(hotSpot.h));
    return out;
}

std::vector<UInt8> EncodePAT(const CPixelGrid& grid) { return RequireSized(grid, 8).InkBits(1); }

// A count word followed by each pattern's 8 bytes: three grids give 2 + 24 = 26 bytes.
std::vector<UInt8> EncodePATList(const std::vector<const CPixelGrid*>& grids) {
    std::vector<UInt8> out;
    AppendBigEndian16(out, UInt16(grids.size()));
    for (const CPixelGrid* grid : grids) {
        auto bits = EncodePAT(*grid);
        out.insert(out.end(), bits.begin(), bits.end());
    }
    return out;
}
