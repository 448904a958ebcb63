// Points, rectangles and colours of the framework: 16-bit (QuickDraw) and 32-bit (view) forms.
#pragma once

#include <cstdint>
#include <limits>

#include "framework/toolbox/MacTypes.h"

// Coordinates come from files, which may hold any 32-bit value: their sums and differences stop
// at the ends of the range rather than overflow.
constexpr SInt32 SaturatingAdd_AC(SInt32 a, SInt32 b) {
    SInt32 sum = 0;
    // An addition overflows only in the direction of b's sign, so that sign picks the end:
    // INT32_MAX + 1 gives INT32_MAX, and INT32_MIN + (-1) gives INT32_MIN.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<SInt32>::max() : std::numeric_limits<SInt32>::min();
}
constexpr SInt32 SaturatingSub_AC(SInt32 a, SInt32 b) {
    SInt32 difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b can only overflow upward: 0 - INT32_MIN gives INT32_MAX, and
    // INT32_MIN - 1 gives INT32_MIN.
    return b < 0 ? std::numeric_limits<SInt32>::max() : std::numeric_limits<SInt32>::min();
}
// A wide value held to the 32-bit range.
constexpr SInt32 ClampToLong_AC(SInt64 value) {
    // 5000000000 becomes 2147483647, and -5000000000 becomes -2147483648.
    if (value > std::numeric_limits<SInt32>::max()) return std::numeric_limits<SInt32>::max();
    if (value < std::numeric_limits<SInt32>::min()) return std::numeric_limits<SInt32>::min();
    return SInt32(value);
}

struct CPoint_AC : Point {
    constexpr CPoint_AC() = default;
    // Point stores v before h, so the (h, v) arguments are swapped into the brace initialiser.
    constexpr CPoint_AC(SInt16 hh, SInt16 vv) : Point{vv, hh} {}
    constexpr CPoint_AC(const Point& p) : Point(p) {}
    // The 16-bit sums are narrowed back with a plain cast, not saturated as in CLongPoint_AC.
    CPoint_AC operator+(const CPoint_AC& o) const { return CPoint_AC(SInt16(h + o.h), SInt16(v + o.v)); }
    CPoint_AC operator-(const CPoint_AC& o) const { return CPoint_AC(SInt16(h - o.h), SInt16(v - o.v)); }
    friend bool operator==(const CPoint_AC&, const CPoint_AC&) = default;
};

struct CLongPoint_AC {
    SInt32 v = 0;
    SInt32 h = 0;
    constexpr CLongPoint_AC() = default;
    // Takes h first, as CPoint_AC does, although the fields are laid out v first like Point.
    constexpr CLongPoint_AC(SInt32 hh, SInt32 vv) : v(vv), h(hh) {}
    CLongPoint_AC operator+(const CLongPoint_AC& o) const {
        // Each coordinate saturates on its own: (INT32_MAX, 0) + (1, 5) gives (INT32_MAX, 5).
        return {SaturatingAdd_AC(h, o.h), SaturatingAdd_AC(v, o.v)};
    }
    CLongPoint_AC operator-(const CLongPoint_AC& o) const {
        return {SaturatingSub_AC(h, o.h), SaturatingSub_AC(v, o.v)};
    }
    CLongPoint_AC& operator+=(const CLongPoint_AC& o) { return *this = *this + o; }
    CLongPoint_AC& operator-=(const CLongPoint_AC& o) { return *this = *this - o; }
    friend bool operator==(const CLongPoint_AC&, const CLongPoint_AC&) = default;
};

struct CRect_AC : Rect {
    constexpr CRect_AC() = default;
    // Arguments come left, top, right, bottom, while Rect stores top, left, bottom, right.
    constexpr CRect_AC(SInt16 l, SInt16 t, SInt16 r, SInt16 b) : Rect{t, l, b, r} {}
    constexpr CRect_AC(const Rect& r) : Rect(r) {}
    SInt16 GetWidth() const { return SInt16(right - left); }
    SInt16 GetHeight() const { return SInt16(bottom - top); }
    // Zero or inverted extent counts as empty: left 10, right 10 is empty whatever the height.
    bool IsEmpty() const { return bottom <= top || right <= left; }
    // Top and left edges are inside, bottom and right edges outside.
    bool Contains(const Point& p) const { return p.v >= top && p.v < bottom && p.h >= left && p.h < right; }
    friend bool operator==(const CRect_AC&, const CRect_AC&) = default;
};

struct CLongRect_AC {
    SInt32 top = 0;
    SInt32 left = 0;
    SInt32 bottom = 0;
    SInt32 right = 0;
    constexpr CLongRect_AC() = default;
    // Same left, top, right, bottom argument order as CRect_AC, stored top first.
    constexpr CLongRect_AC(SInt32 l, SInt32 t, SInt32 r, SInt32 b) : top(t), left(l), bottom(b), right(r) {}
    constexpr CLongRect_AC(const CLongPoint_AC& topLeft, const CLongPoint_AC& botRight)
        : top(topLeft.v), left(topLeft.h), bottom(botRight.v), right(botRight.h) {}
    CLongPoint_AC TopLeft() const { return {left, top}; }
    CLongPoint_AC BotRight() const { return {right, bottom}; }
    // Saturates rather than overflows: left INT32_MIN with right 1 gives width INT32_MAX.
    SInt32 GetWidth() const { return SaturatingSub_AC(right, left); }
    SInt32 GetHeight() const { return SaturatingSub_AC(bottom, top); }
    CLongPoint_AC GetSize() const { return BotRight() - TopLeft(); }
    bool IsEmpty() const { return bottom <= top || right <= left; }
    bool Contains(const CLongPoint_AC& p) const { return p.v >= top && p.v < bottom && p.h >= left && p.h < right; }
    // Each edge saturates separately, so an edge pinned at a range end stays while the other
    // moves. Right at INT32_MAX - 5 offset by 10 stops at INT32_MAX, and the width shrinks by 5.
    void Offset(SInt32 dh, SInt32 dv) {
        left = SaturatingAdd_AC(left, dh);
        right = SaturatingAdd_AC(right, dh);
        top = SaturatingAdd_AC(top, dv);
        bottom = SaturatingAdd_AC(bottom, dv);
    }
    // Positive amounts move both sides inward: (0, 0, 100, 50) inset by 10, 5 becomes (10, 5, 90,
    // 45). Insetting past the middle leaves right < left, which IsEmpty reports.
    void Inset(SInt32 dh, SInt32 dv) {
        left = SaturatingAdd_AC(left, dh);
        right = SaturatingSub_AC(right, dh);
        top = SaturatingAdd_AC(top, dv);
        bottom = SaturatingSub_AC(bottom, dv);
    }
    // Each side moved in by the inset's own side (out for a negative one).
    CLongRect_AC InsetBy(const CLongRect_AC& inset) const {
        return {SaturatingAdd_AC(left, inset.left), SaturatingAdd_AC(top, inset.top),
                SaturatingSub_AC(right, inset.right), SaturatingSub_AC(bottom, inset.bottom)};
    }
    friend bool operator==(const CLongRect_AC&, const CLongRect_AC&) = default;
};

struct CRGBColor_AC : RGBColor {
    constexpr CRGBColor_AC() = default;
    constexpr CRGBColor_AC(UInt16 r, UInt16 g, UInt16 b) : RGBColor{r, g, b} {}
    constexpr CRGBColor_AC(const RGBColor& c) : RGBColor(c) {}
    friend bool operator==(const CRGBColor_AC&, const CRGBColor_AC&) = default;
};
