// The adorners that draw frames, lines, shapes and states around a view.
#pragma once

#include "framework/views/Adorner.h"
#include "framework/toolbox/MacTypes.h"

// The adornment of the 3.0 format as bits: the four low bits draw one edge line each (all four
// frame the view), then a grey pattern fill, an oval, a rounded rectangle and a shadow.
inline constexpr SInt8 kAdornTopLine = 0x01;
inline constexpr SInt8 kAdornLeftLine = 0x02;
inline constexpr SInt8 kAdornBottomLine = 0x04;
inline constexpr SInt8 kAdornRightLine = 0x08;
inline constexpr SInt8 kAdornFrame = 0x0F;
inline constexpr SInt8 kAdornPatternFill = 0x10;
inline constexpr SInt8 kAdornOval = 0x20;
inline constexpr SInt8 kAdornRoundRect = 0x40;
inline constexpr SInt8 kAdornShadow = SInt8(0x80);

class TCompatibilityAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'comp';
    TCompatibilityAdorner() : TAdorner(kSignature) {}
    void ReadFrom(CStream_AC& stream) override;
    void WriteTo(CStream_AC& stream) const override;

    SInt8 GetAdornment() const { return fAdornment; }
    void SetAdornment(SInt8 adornment) { fAdornment = adornment; }

private:
    SInt8 fAdornment = 0;
};

class TFrameAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'fram';
    TFrameAdorner() : TAdorner(kSignature) {}
};

class TShadowedFrameAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'sfra';
    TShadowedFrameAdorner() : TAdorner(kSignature) {}
};

class TLineBottomAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'lnbo';
    TLineBottomAdorner() : TAdorner(kSignature) {}
};

class TLineLeftAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'lnlf';
    TLineLeftAdorner() : TAdorner(kSignature) {}
};

class TLineRightAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'lnrt';
    TLineRightAdorner() : TAdorner(kSignature) {}
};

class TLineTopAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'lntp';
    TLineTopAdorner() : TAdorner(kSignature) {}
};

class TOvalAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'oval';
    TOvalAdorner() : TAdorner(kSignature) {}
};

class TRRectAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'rrct';
    TRRectAdorner() : TAdorner(kSignature) {}
};

class TControlFocusAdorner : public TAdorner {
public:
    static constexpr OSType kSignature = 'focs';
    TControlFocusAdorner() : TAdorner(kSignature) {}
};
