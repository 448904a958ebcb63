// Points, rectangles and colours of the framework: 16-bit (QuickDraw) and 32-bit (view) forms.
#pragma once

#include "framework/toolbox/MacTypes.h"

struct CPoint_AC : Point {
    constexpr CPoint_AC() = default;
    constexpr CPoint_AC(SInt16 hh, SInt16 vv) : Point{vv, hh} {}
    constexpr CPoint_AC(const Point& p) : Point(p) {}
    CPoint_AC operator+(const CPoint_AC& o) const { return CPoint_AC(SInt16(h + o.h), SInt16(v + o.v)); }
    CPoint_AC operator-(const CPoint_AC& o) const { return CPoint_AC(SInt16(h - o.h), SInt16(v - o.v)); }
    friend bool operator==(const CPoint_AC&, const CPoint_AC&) = default;
};

struct CLongPoint_AC {
    SInt32 v = 0;
    SInt32 h = 0;
    constexpr CLongPoint_AC() = default;
    constexpr CLongPoint_AC(SInt32 hh, SInt32 vv) : v(vv), h(hh) {}
    CLongPoint_AC operator+(const CLongPoint_AC& o) const { return {h + o.h, v + o.v}; }
    CLongPoint_AC operator-(const CLongPoint_AC& o) const { return {h - o.h, v - o.v}; }
    CLongPoint_AC& operator+=(const CLongPoint_AC& o) {
        h += o.h;
        v += o.v;
        return *this;
    }
    CLongPoint_AC& operator-=(const CLongPoint_AC& o) {
        h -= o.h;
        v -= o.v;
        return *this;
    }
    friend bool operator==(const CLongPoint_AC&, const CLongPoint_AC&) = default;
};

struct CRect_AC : Rect {
    constexpr CRect_AC() = default;
    constexpr CRect_AC(SInt16 l, SInt16 t, SInt16 r, SInt16 b) : Rect{t, l, b, r} {}
    constexpr CRect_AC(const Rect& r) : Rect(r) {}
    SInt16 GetWidth() const { return SInt16(right - left); }
    SInt16 GetHeight() const { return SInt16(bottom - top); }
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
    constexpr CLongRect_AC(SInt32 l, SInt32 t, SInt32 r, SInt32 b) : top(t), left(l), bottom(b), right(r) {}
    constexpr CLongRect_AC(const CLongPoint_AC& topLeft, const CLongPoint_AC& botRight)
        : top(topLeft.v), left(topLeft.h), bottom(botRight.v), right(botRight.h) {}
    CLongPoint_AC TopLeft() const { return {left, top}; }
    CLongPoint_AC BotRight() const { return {right, bottom}; }
    SInt32 GetWidth() const { return right - left; }
    SInt32 GetHeight() const { return bottom - top; }
    CLongPoint_AC GetSize() const { return {right - left, bottom - top}; }
    bool IsEmpty() const { return bottom <= top || right <= left; }
    bool Contains(const CLongPoint_AC& p) const { return p.v >= top && p.v < bottom && p.h >= left && p.h < right; }
    void Offset(SInt32 dh, SInt32 dv) {
        left += dh;
        right += dh;
        top += dv;
        bottom += dv;
    }
    void Inset(SInt32 dh, SInt32 dv) {
        left += dh;
        right -= dh;
        top += dv;
        bottom -= dv;
    }
    friend bool operator==(const CLongRect_AC&, const CLongRect_AC&) = default;
};

struct CRGBColor_AC : RGBColor {
    constexpr CRGBColor_AC() = default;
    constexpr CRGBColor_AC(UInt16 r, UInt16 g, UInt16 b) : RGBColor{r, g, b} {}
    constexpr CRGBColor_AC(const RGBColor& c) : RGBColor(c) {}
    friend bool operator==(const CRGBColor_AC&, const CRGBColor_AC&) = default;
};
