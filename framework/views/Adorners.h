// The adorners that draw frames, lines, shapes and states around a view.
#pragma once

#include "framework/views/Adorner.h"
#include "framework/toolbox/MacTypes.h"

// The adornment of the 3.0 format as bits: the four low bits draw one edge line each (all four
// frame the view), then an oval, a rounded rectangle and a shadow.
inline constexpr SInt8 kAdornBottomLine = 0x01;
inline constexpr SInt8 kAdornLeftLine = 0x02;
inline constexpr SInt8 kAdornRightLine = 0x04;
inline constexpr SInt8 kAdornTopLine = 0x08;
inline constexpr SInt8 kAdornFrame = 0x0F;
inline constexpr SInt8 kAdornOval = 0x20;
inline constexpr SInt8 kAdornRoundRect = 0x40;
inline constexpr SInt8 kAdornShadow = SInt8(0x80);

class TCompatibilityAdorner : public TAdorner {
public:
    TCompatibilityAdorner() : TAdorner('comp') {}
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    SInt8 GetAdornment() const { return fAdornment; }
    void SetAdornment(SInt8 adornment) { fAdornment = adornment; }

private:
    SInt8 fAdornment = 0;
};

class TFrameAdorner : public TAdorner {
public:
    TFrameAdorner() : TAdorner('fram') {}
};

class TShadowedFrameAdorner : public TAdorner {
public:
    TShadowedFrameAdorner() : TAdorner('sfra') {}
};

class TLineBottomAdorner : public TAdorner {
public:
    TLineBottomAdorner() : TAdorner('lnbo') {}
};

class TLineLeftAdorner : public TAdorner {
public:
    TLineLeftAdorner() : TAdorner('lnlf') {}
};

class TLineRightAdorner : public TAdorner {
public:
    TLineRightAdorner() : TAdorner('lnrt') {}
};

class TLineTopAdorner : public TAdorner {
public:
    TLineTopAdorner() : TAdorner('lntp') {}
};

class TOvalAdorner : public TAdorner {
public:
    TOvalAdorner() : TAdorner('oval') {}
};

class TRRectAdorner : public TAdorner {
public:
    TRRectAdorner() : TAdorner('rrct') {}
};

class TControlFocusAdorner : public TAdorner {
public:
    TControlFocusAdorner() : TAdorner('focs') {}
};
