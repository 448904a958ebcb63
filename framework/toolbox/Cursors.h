// Cursors: 'CURS' resources (16x16 image, mask and hot spot), the built-in arrow, I-beam,
// cross, plus and watch, and the cursor in force. The screen that shows the cursor registers a
// hook; the toolbox itself only remembers which cursor is set.
//
// Pixels follow the usual rule: image 1 and mask 1 black, image 0 and mask 1 white, both 0
// transparent, image 1 and mask 0 inverts what is under it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"

struct Cursor {
    std::array<UInt16, 16> data{};  // one row per entry, most significant bit leftmost
    std::array<UInt16, 16> mask{};
    Point hotSpot;  // the pixel that points, in cursor coordinates
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// The IDs of the system cursors.
inline constexpr ResID iBeamCursor = 1;
inline constexpr ResID crossCursor = 2;
inline constexpr ResID plusCursor = 3;
inline constexpr ResID watchCursor = 4;

// 68 bytes: image, mask, hot spot; a hot spot outside the 16x16 square is moved inside it.
std::optional<Cursor> DecodeCURS(std::span<const UInt8> data);

const Cursor& GetArrowCursor();
// A 'CURS' resource by ID; the system cursors (1 to 4) when no resource has the ID.
std::optional<Cursor> LoadCursor(ResID id);
// The cursor as an image: black, white and transparent pixels; inverting pixels show black.
PixelImage ImageFromCursor(const Cursor& cursor);

void SetCursor(const Cursor& cursor);
void InitCursor();  // the arrow
const Cursor& GetCursorInForce();
using CursorHook = std::function<void(const Cursor&)>;
void SetCursorHook(CursorHook hook);  // called on every SetCursor; empty: none
