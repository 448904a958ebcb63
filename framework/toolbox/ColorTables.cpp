/*
 * Builds the system colour tables once during static initialisation and serves them by depth,
 * reads stored colour tables into per-depth lookups seeded from those tables, and expands packed
 * pixel rows into 0x00RRGGBB values. ReadColorTable's result is the lookup that ExpandPixelRow's
 * indexed path needs; its 16- and 32-bit paths ignore the lookup.
 */
#include "framework/toolbox/ColorTables.h"

#include <array>

namespace {

constexpr UInt8 kRampLevels[10] = {0xEE, 0xDD, 0xBB, 0xAA, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11};

std::array<UInt32, 256> BuildTable8() {
    std::array<UInt32, 256> t{};
    // Each index's base-6 digits give the levels: i=0 is white 0xFFFFFF, i=1 is 0xFFFFCC (blue
    // drops first), and i=36 starts red at 0xCC. The cube's last colour, black, is not written
    // here and goes to entry 255.
    for (UInt32 i = 0; i < 215; ++i) {
        UInt32 r = (5 - i / 36) * 0x33;
        UInt32 g = (5 - (i / 6) % 6) * 0x33;
        UInt32 b = (5 - i % 6) * 0x33;
        t[i] = (r << 16) | (g << 8) | b;
    }
    // Four ten-entry ramps: red at 215 to 224, green at 225 to 234, blue at 235 to 244 and grey at
    // 245 to 254.
    for (UInt32 k = 0; k < 10; ++k) {
        UInt32 level = kRampLevels[k];
        t[215 + k] = level << 16;
        t[225 + k] = level << 8;
        t[235 + k] = level;
        t[245 + k] = (level << 16) | (level << 8) | level;
    }
    t[255] = 0x000000;
    return t;
}

const std::array<UInt32, 256> kTable8 = BuildTable8();
constexpr std::array<UInt32, 16> kTable4 = {0xFFFFFF, 0xFCF305, 0xFF6402, 0xDD0806, 0xF20884, 0x4600A5,
                                            0x0000D4, 0x02ABEA, 0x1FB714, 0x006411, 0x562C05, 0x90713A,
                                            0xC0C0C0, 0x808080, 0x404040, 0x000000};
constexpr std::array<UInt32, 4> kTable2 = {0xFFFFFF, 0xACACAC, 0x555555, 0x000000};
constexpr std::array<UInt32, 2> kTable1 = {0xFFFFFF, 0x000000};

constexpr size_t kColorSpecBytes = 8;

}  // namespace

std::span<const UInt32> SystemColorTable(int depth) {
    switch (depth) {
        case 1: return kTable1;
        case 2: return kTable2;
        case 4: return kTable4;
        case 8: return kTable8;
        default: return {};
    }
}

bool IsValidPixelSize(int pixelSize) {
    return pixelSize == 1 || pixelSize == 2 || pixelSize == 4 || pixelSize == 8 || pixelSize == 16 || pixelSize == 32;
}

std::optional<std::vector<UInt32>> ReadColorTable(ImageByteReader& reader, int depth) {
    reader.U32();  // seed: only identifies the table
    UInt16 flags = reader.U16();
    UInt16 sizeField = reader.U16();
    if (reader.Failed()) return std::nullopt;
    // The count is stored less one; 0xFFFF is an empty table.
    size_t count = sizeField == 0xFFFF ? 0 : size_t(sizeField) + 1;
    // Checks that the whole block of 8-byte entries fits before any entry is read, up to 65535
    // entries.
    if (!reader.Has(count * kColorSpecBytes)) return std::nullopt;
    auto system = SystemColorTable(depth);
    // Seeding from the system table keeps standard colours for indexes no entry names; for a depth
    // outside 1, 2, 4 and 8 the lookup starts empty, so every entry is dropped.
    std::vector<UInt32> lookup(system.begin(), system.end());
    const bool indexOrder = (flags & 0x8000) != 0;
    for (size_t i = 0; i < count; ++i) {
        UInt16 value = reader.U16();
        RGBColor c;
        c.red = reader.U16();
        c.green = reader.U16();
        c.blue = reader.U16();
        size_t index = indexOrder ? i : value;
        // Indexes past 2^depth are ignored rather than growing the table.
        if (index < lookup.size()) lookup[index] = PixelFromRGBColor(c);
    }
    return lookup;
}

bool SkipColorTable(ImageByteReader& reader) {
    // Seed and flags take 6 bytes; only the count is needed to know how far to skip.
    reader.Skip(6);
    UInt16 sizeField = reader.U16();
    size_t count = sizeField == 0xFFFF ? 0 : size_t(sizeField) + 1;
    return reader.Skip(count * kColorSpecBytes);
}

bool ExpandPixelRow(std::span<const UInt8> row, int pixelSize, std::span<const UInt32> lookup, std::span<UInt32> out) {
    const size_t width = out.size();
    if (!IsValidPixelSize(pixelSize)) return false;
    // Bits for the row rounded up to whole bytes: 4-bit pixels with width 5 need (20+7)/8 = 3
    // bytes.
    if ((size_t(pixelSize) * width + 7) / 8 > row.size()) return false;
    switch (pixelSize) {
        case 16:
            for (size_t x = 0; x < width; ++x) {
                UInt32 v = (UInt32(row[2 * x]) << 8) | row[2 * x + 1];
                // Widens 5 bits to 8 by repeating the top bits: 31 becomes 0xFF and 16 becomes
                // 0x84.
                auto five = [](UInt32 c) { return (c << 3) | (c >> 2); };
                out[x] = (five((v >> 10) & 31) << 16) | (five((v >> 5) & 31) << 8) | five(v & 31);
            }
            return true;
        case 32:
            // The first byte of each 4-byte pixel is dropped.
            for (size_t x = 0; x < width; ++x)
                out[x] = (UInt32(row[4 * x + 1]) << 16) | (UInt32(row[4 * x + 2]) << 8) | row[4 * x + 3];
            return true;
        default: {
            // A full 2^pixelSize lookup means any packed value indexes inside it.
            if (lookup.size() < (size_t(1) << pixelSize)) return false;
            const UInt32 perByte = 8 / UInt32(pixelSize);
            const UInt32 maskBits = (1u << pixelSize) - 1;
            for (size_t x = 0; x < width; ++x) {
                UInt8 byte = row[x / perByte];
                // Pixels pack from the high bits: for 2-bit pixels, x=1 uses shift 8-2*2 = 4, bits
                // 5 and 4 of its byte.
                UInt32 shift = 8 - UInt32(pixelSize) * (UInt32(x % perByte) + 1);
                out[x] = lookup[(byte >> shift) & maskBits];
            }
            return true;
        }
    }
}
