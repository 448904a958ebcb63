// Rectangles and points of QuickDraw made from coordinates worked out in int, the way drawing
// code computes them: the narrowing to 16 bits happens here once.
#pragma once

#include "framework/toolbox/MacTypes.h"

// One coordinate narrowed to QuickDraw's 16 bits. It wraps as QuickDraw's own arithmetic does:
// coordinates and pen sizes also come from pictures and view resources, so a value outside the
// 16 bits is outside input to draw as best we can, never a reason to stop.
constexpr SInt16 Narrow16(SInt32 v) { return SInt16(v); }

// Fields in the order of the record: top, left, bottom, right (SetRect takes left, top first).
constexpr Rect MakeRect(SInt32 top, SInt32 left, SInt32 bottom, SInt32 right) {
    return Rect{Narrow16(top), Narrow16(left), Narrow16(bottom), Narrow16(right)};
}

constexpr Point MakePoint(SInt32 v, SInt32 h) { return Point{Narrow16(v), Narrow16(h)}; }

// The rectangle at the origin of an image or port of the size.
constexpr Rect SizeRect(SInt32 width, SInt32 height) { return MakeRect(0, 0, height, width); }

constexpr SInt32 Width(const Rect& r) { return r.right - r.left; }
constexpr SInt32 Height(const Rect& r) { return r.bottom - r.top; }

// Copies of r moved, shrunk (grown for negative insets) or grown by a different amount on each
// side. Unlike OffsetRect and InsetRect, nothing is pinned and a rectangle inset past its middle
// keeps its crossed edges rather than becoming (0,0,0,0).
constexpr Rect Offset(const Rect& r, SInt32 dh, SInt32 dv) {
    return MakeRect(r.top + dv, r.left + dh, r.bottom + dv, r.right + dh);
}
constexpr Rect Inset(const Rect& r, SInt32 dh, SInt32 dv) {
    return MakeRect(r.top + dv, r.left + dh, r.bottom - dv, r.right - dh);
}
constexpr Rect Outset(const Rect& r, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
    return MakeRect(r.top - top, r.left - left, r.bottom + bottom, r.right + right);
}
