/*
 * Builds the built-in cursors from 16-row text art during static initialisation, decodes 'CURS'
 * resources and keeps the cursor in force. CursorFromArt turns each 'X' into a data bit and makes
 * the mask from the span each row covers, spread by one pixel in every direction. LoadCursor tries
 * the resource first and falls back to the four system cursors by ID. SetCursor stores the cursor
 * before calling the screen's hook, so the hook and GetCursorInForce agree; the arrow is in force
 * until the first SetCursor.
 */
#include "framework/toolbox/Cursors.h"

#include <algorithm>
#include <string_view>

#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"

namespace {

// 16 data rows and 16 mask rows of two bytes each, plus a four-byte hot spot: 32 + 32 + 4.
constexpr size_t kCursBytes = 68;

// Cursor art: 'X' is a black pixel. Masks are the shape filled along each row and grown by
// one pixel, which gives every cursor its white outline.
using CursorArt = std::array<std::string_view, 16>;

constexpr CursorArt kArrowArt = {
    "................", ".X..............", ".XX.............", ".XXX............",
    ".XXXX...........", ".XXXXX..........", ".XXXXXX.........", ".XXXXXXX........",
    ".XXXXXXXX.......", ".XXXXX..........", ".XX.XX..........", ".X...XX.........",
    ".....XX.........", "......XX........", "......XX........", "................",
};
constexpr CursorArt kIBeamArt = {
    "................", "..XX.XX.........", "....X...........", "....X...........",
    "....X...........", "....X...........", "....X...........", "...XXX..........",
    "....X...........", "....X...........", "....X...........", "....X...........",
    "....X...........", "..XX.XX.........", "................", "................",
};
constexpr CursorArt kCrossArt = {
    "................", ".......X........", ".......X........", ".......X........",
    ".......X........", ".......X........", ".......X........", ".XXXXXXXXXXXXX..",
    ".......X........", ".......X........", ".......X........", ".......X........",
    ".......X........", ".......X........", "................", "................",
};
constexpr CursorArt kPlusArt = {
    "................", ".....XXXXX......", ".....X...X......", ".....X...X......",
    ".....X...X......", ".XXXXX...XXXXX..", ".X...........X..", ".X...........X..",
    ".X...........X..", ".XXXXX...XXXXX..", ".....X...X......", ".....X...X......",
    ".....X...X......", ".....XXXXX......", "................", "................",
};
constexpr CursorArt kWatchArt = {
    ".....XXXXXX.....", ".....XXXXXX.....", ".....XXXXXX.....", "....X......X....",
    "...X...X....X...", "..X....X.....X..", "..X....X.....XX.", "..X....XXXX..XX.",
    "..X..........X..", "..X..........X..", "...X........X...", "....X......X....",
    ".....XXXXXX.....", ".....XXXXXX.....", ".....XXXXXX.....", "................",
};

// Bit 15 of a row is x = 0. Each row's mask starts as every pixel from its leftmost to its
// rightmost 'X', so gaps inside a row become opaque white.
Cursor CursorFromArt(const CursorArt& art, SInt16 hotH, SInt16 hotV) {
    Cursor c;
    std::array<UInt16, 16> filled{};
    for (size_t y = 0; y < 16; ++y) {
        UInt16 row = 0;
        for (size_t x = 0; x < 16; ++x)
            if (art[y][x] == 'X') row |= UInt16(0x8000 >> x);
        c.data[y] = row;
        if (row) {
            // The 16-bit row is widened to 32 bits, so clz counts 16 extra zeros. For the row
            // ".XX.XX.........." the row is 0x6C00: clz gives 17 and first is 1, ctz gives 10 and
            // last is 5, so filled becomes 0x7C00. The enclosing check keeps zero rows away from
            // clz and ctz, whose result on zero is undefined.
            int first = __builtin_clz(UInt32(row)) - 16;
            int last = 15 - __builtin_ctz(UInt32(row));
            for (int x = first; x <= last; ++x) filled[y] |= UInt16(0x8000 >> x);
        }
    }
    // Each mask row ORs the filled rows above, at and below it, each shifted one pixel each way;
    // 0x7C00 grows to 0xFE00. The bit shifted past the left edge is cut off by the UInt16 cast.
    for (size_t y = 0; y < 16; ++y) {
        UInt32 grown = 0;
        for (size_t dy = (y > 0 ? y - 1 : 0); dy <= std::min<size_t>(15, y + 1); ++dy)
            grown |= UInt32(filled[dy]) | (UInt32(filled[dy]) << 1) | (UInt32(filled[dy]) >> 1);
        c.mask[y] = UInt16(grown);
    }
    c.hotSpot.h = hotH;
    c.hotSpot.v = hotV;
    return c;
}

// Defined before gCursorInForce in the same file, so it is already built when gCursorInForce
// copies it.
const Cursor kArrow = CursorFromArt(kArrowArt, 1, 1);
// Indexed by ID minus iBeamCursor, so IDs 1 to 4 map to entries 0 to 3.
const Cursor kSystemCursors[4] = {
    CursorFromArt(kIBeamArt, 4, 7),
    CursorFromArt(kCrossArt, 7, 7),
    CursorFromArt(kPlusArt, 7, 7),
    CursorFromArt(kWatchArt, 7, 8),
};

Cursor gCursorInForce = kArrow;
CursorHook gCursorHook;

}  // namespace

std::optional<Cursor> DecodeCURS(std::span<const UInt8> data) {
    // Shorter data gives no cursor; bytes past 68 are ignored.
    if (data.size() < kCursBytes) return std::nullopt;
    ImageByteReader r(data);
    Cursor c;
    for (auto& row : c.data) row = r.U16();
    for (auto& row : c.mask) row = r.U16();
    c.hotSpot = r.ReadPoint();
    c.hotSpot.v = std::clamp<SInt16>(c.hotSpot.v, 0, 15);
    c.hotSpot.h = std::clamp<SInt16>(c.hotSpot.h, 0, 15);
    return c;
}

const Cursor& GetArrowCursor() { return kArrow; }

std::optional<Cursor> LoadCursor(ResID id) {
    if (Handle h = GetResource('CURS', id)) {
        if (auto c = DecodeCURS(HandleBytes(h))) return c;
    }
    // Also reached when a resource exists but is too short to decode.
    if (id >= iBeamCursor && id <= watchCursor) return kSystemCursors[id - iBeamCursor];
    return std::nullopt;
}

PixelImage ImageFromCursor(const Cursor& cursor) {
    PixelImage image;
    image.width = 16;
    image.height = 16;
    image.pixels.resize(256);
    image.mask.resize(256);
    for (size_t y = 0; y < 16; ++y) {
        for (size_t x = 0; x < 16; ++x) {
            const bool black = cursor.data[y] & (0x8000 >> x);
            const bool opaque = cursor.mask[y] & (0x8000 >> x);
            image.pixels[y * 16 + x] = black ? 0x000000 : 0xFFFFFF;
            // Inverting pixels (data 1, mask 0) come out opaque black.
            image.mask[y * 16 + x] = (black || opaque) ? 1 : 0;
        }
    }
    return image;
}

void SetCursor(const Cursor& cursor) {
    gCursorInForce = cursor;
    if (gCursorHook) gCursorHook(cursor);
}

void InitCursor() { SetCursor(kArrow); }

const Cursor& GetCursorInForce() { return gCursorInForce; }

void SetCursorHook(CursorHook hook) { gCursorHook = std::move(hook); }
