// The drawing port: the classic QuickDraw model (port rectangle, origin, clip region, pen, colours
// and text state) over a cairo RGB24 image surface. Every call draws into the current port.
//
// Pixels are exact and the same on every run: shapes are turned into regions and each pixel
// of a shape is touched once, through the transfer mode, so that drawing in an XOR mode twice
// restores the pixels. A rectangle (left, top, right, bottom) covers the pixels left ... right-1
// and top ... bottom-1; the pen hangs below and to the right of the pen location; frames lie
// inside their rectangles. Patterns are aligned to the port's local coordinate origin: the
// pattern's top-left bit falls on every local point whose coordinates are multiples of 8.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Patterns.h"
#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/Regions.h"

// Transfer modes. For shapes the source modes act as the pattern modes of the same kind.
inline constexpr SInt16 srcCopy = 0;
inline constexpr SInt16 srcOr = 1;
inline constexpr SInt16 srcXor = 2;
inline constexpr SInt16 srcBic = 3;
inline constexpr SInt16 notSrcCopy = 4;
inline constexpr SInt16 notSrcOr = 5;
inline constexpr SInt16 notSrcXor = 6;
inline constexpr SInt16 notSrcBic = 7;
inline constexpr SInt16 patCopy = 8;
inline constexpr SInt16 patOr = 9;
inline constexpr SInt16 patXor = 10;
inline constexpr SInt16 patBic = 11;
inline constexpr SInt16 notPatCopy = 12;
inline constexpr SInt16 notPatOr = 13;
inline constexpr SInt16 notPatXor = 14;
inline constexpr SInt16 notPatBic = 15;
// Arithmetic modes: each colour channel of the source (the foreground colour where the pattern
// or image is set, the background colour elsewhere) combined with the destination.
inline constexpr SInt16 blend = 32;        // weighted average (opColor weights, default half)
inline constexpr SInt16 addPin = 33;       // sum, pinned at the opColor
inline constexpr SInt16 addOver = 34;      // sum, wrapping around
inline constexpr SInt16 subPin = 35;       // destination less source, pinned at the opColor
inline constexpr SInt16 transparent = 36;  // source except where it is the background colour
inline constexpr SInt16 addMax = 37;       // larger of the two
inline constexpr SInt16 subOver = 38;      // destination less source, wrapping around
inline constexpr SInt16 adMin = 39;        // smaller of the two
inline constexpr SInt16 hilite = 50;       // background colour and hilite colour trade places
inline constexpr SInt16 ditherCopy = 64;   // drawn as srcCopy

// The colours of the eight-colour model.
inline constexpr SInt32 whiteColor = 30;
inline constexpr SInt32 blackColor = 33;
inline constexpr SInt32 yellowColor = 69;
inline constexpr SInt32 magentaColor = 137;
inline constexpr SInt32 redColor = 205;
inline constexpr SInt32 cyanColor = 273;
inline constexpr SInt32 greenColor = 341;
inline constexpr SInt32 blueColor = 409;

// Text faces (a set of bits).
using Style = UInt8;
inline constexpr Style normal = 0;
inline constexpr Style bold = 1;
inline constexpr Style italic = 2;
inline constexpr Style underline = 4;
inline constexpr Style outline = 8;
inline constexpr Style shadow = 16;
inline constexpr Style condense = 32;
inline constexpr Style extend = 64;

struct PenState {
    Point pnLoc;
    Point pnSize;
    SInt16 pnMode = patCopy;
    Pattern pnPat;
};

struct FontInfo {
    SInt16 ascent = 0;
    SInt16 descent = 0;
    SInt16 widMax = 0;
    SInt16 leading = 0;
};

// A polygon: its points in local coordinates, the first repeated at the end when closed.
struct MacPolygon {
    Rect polyBBox;
    std::vector<Point> points;
};
using PolyHandle = MacPolygon*;

// A drawing port. It either owns a new white surface of the given size, or draws into a part
// of a surface it shares (a window on a screen): local point p is the surface pixel
// p - bounds.topLeft, as the classic portBits.bounds says.
class CGrafPort {
public:
    CGrafPort(SInt32 width, SInt32 height);
    CGrafPort(cairo_surface_t* surface, const Rect& portRect, const Rect& bounds);
    ~CGrafPort();
    CGrafPort(const CGrafPort&) = delete;
    CGrafPort& operator=(const CGrafPort&) = delete;

    cairo_surface_t* GetSurface() const { return fSurface; }  // not owned by the caller
    const Rect& GetPortRect() const { return fPortRect; }
    const Rect& GetBounds() const { return fBounds; }

    // Pen, colours, text and clip: defined in QuickDrawInternal.h for the drawing calls;
    // everybody else goes through the classic calls below.
    struct State;
    State& GetState() { return *fState; }

    // A printed page: what is drawn into the port also goes onto `context` (not owned), whose
    // user space is this port's surface pixels, at whatever resolution the context's surface
    // has. Shapes, lines and text go as paths and glyphs; what paper cannot show so (inversion,
    // hilite and arithmetic modes, images, outlined faces) goes as the pixels it made. Setting
    // another context (or none) first puts what is pending onto the old one.
    void SetVectorContext(cairo_t* context);
    cairo_t* GetVectorContext() const { return fVector; }

private:
    cairo_surface_t* fSurface = nullptr;  // one reference held
    cairo_t* fVector = nullptr;           // not owned: the printed page's context
    Rect fPortRect;
    Rect fBounds;
    std::unique_ptr<State> fState;
    friend void SetOrigin(SInt16, SInt16);
    friend void MovePortTo(SInt16, SInt16);
    friend void PortSize(SInt16, SInt16);
};
using GrafPtr = CGrafPort*;

// The current port. Until a port is set, a 1 x 1 work port is current, so that text can be
// measured before any window exists.
void SetPort(GrafPtr port);
void GetPort(GrafPtr* port);
GrafPtr GetQDPort();
GrafPtr GetWorkPort();

// Saves the current port and its pen, colours and text state, and restores them when it goes.
class CSavePort {
public:
    CSavePort();
    explicit CSavePort(GrafPtr newPort);  // also makes newPort current
    ~CSavePort();
    CSavePort(const CSavePort&) = delete;
    CSavePort& operator=(const CSavePort&) = delete;

private:
    GrafPtr fPort = nullptr;
    PenState fPen;
    RGBColor fFore, fBack;
    SInt16 fFont = 0, fSize = 0, fMode = 0;
    Style fFace = 0;
};

// Port geometry.
void SetOrigin(SInt16 h, SInt16 v);        // the port rectangle's top-left becomes (h, v)
void MovePortTo(SInt16 left, SInt16 top);  // where the port rectangle lies on its surface
void PortSize(SInt16 width, SInt16 height);
Rect* GetPortBounds(GrafPtr port, Rect* rect);
void LocalToGlobal(Point* pt);  // global: surface pixels
void GlobalToLocal(Point* pt);
void SetClip(RgnHandle rgn);  // copies the region
void GetClip(RgnHandle rgn);
void ClipRect(const Rect* r);
void SetPortVisibleRegion(GrafPtr port, RgnHandle rgn);  // the window manager's share of the clip
RgnHandle GetPortVisibleRegion(GrafPtr port, RgnHandle visRgn);

// Pen.
void GetPen(Point* pt);
void GetPenState(PenState* state);
void SetPenState(const PenState* state);
void PenSize(SInt16 width, SInt16 height);
void PenMode(SInt16 mode);
void PenPat(const Pattern* pat);
void PenNormal();  // 1 x 1, patCopy, black pattern
void HidePen();
void ShowPen();
void BackPat(const Pattern* pat);

// Colours.
void ForeColor(SInt32 color);
void BackColor(SInt32 color);
void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);
void OpColor(const RGBColor* color);
void HiliteColor(const RGBColor* color);
void LMGetHiliteRGB(RGBColor* color);
// Clearing the hilite bit of the hilite mode makes the next Invert call swap the background
// and hilite colours (the hilite transfer mode) instead of inverting; the call sets it again.
inline constexpr UInt8 pHiliteBit = 0;
UInt8 LMGetHiliteMode();
void LMSetHiliteMode(UInt8 mode);

// Lines.
void MoveTo(SInt16 h, SInt16 v);
void Move(SInt16 dh, SInt16 dv);
void LineTo(SInt16 h, SInt16 v);
void Line(SInt16 dh, SInt16 dv);

// Shapes: frame with the pen, paint with the pen pattern and mode, erase with the background
// pattern and colour, invert, fill with a given pattern in patCopy.
void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);
void FillRect(const Rect* r, const Pattern* pat);

void FrameOval(const Rect* r);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void InvertOval(const Rect* r);
void FillOval(const Rect* r, const Pattern* pat);

void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void EraseRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void InvertRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void FillRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight, const Pattern* pat);

// Angles in degrees, 0 at twelve o'clock, clockwise; measured as if the rectangle were square.
void FrameArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void PaintArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void EraseArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void InvertArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void FillArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle, const Pattern* pat);

// Polygons: OpenPoly, then MoveTo / LineTo record the points instead of drawing, ClosePoly.
PolyHandle OpenPoly();
void ClosePoly();
void KillPoly(PolyHandle poly);
void OffsetPoly(PolyHandle poly, SInt16 dh, SInt16 dv);
void FramePoly(PolyHandle poly);
void PaintPoly(PolyHandle poly);
void ErasePoly(PolyHandle poly);
void InvertPoly(PolyHandle poly);
void FillPoly(PolyHandle poly, const Pattern* pat);

// Regions (local coordinates of the current port).
void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillRgn(RgnHandle rgn, const Pattern* pat);

// The pixels a shape covers, as a region (what Paint would touch before clipping).
void OvalRgn(RgnHandle dst, const Rect* r);
void RoundRectRgn(RgnHandle dst, const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight);
void ArcRgn(RgnHandle dst, const Rect* r, SInt16 startAngle, SInt16 arcAngle);
void PolyRgn(RgnHandle dst, PolyHandle poly);

// Colour fills: a pixel image tiled from the port's local origin (a decoded 'ppat').
void FillCRect(const Rect* r, const PixelImage& tile);
void FillCRgn(RgnHandle rgn, const PixelImage& tile);

// Images. Draws srcRect of the image (its pixel coordinates) into dstRect of the current port,
// scaled by nearest neighbour, in a source mode or an arithmetic mode, through the image's
// own mask when it has one, and through maskRgn (local coordinates) when it is not null.
void CopyBits(const PixelImage& src, const Rect* srcRect, const Rect* dstRect, SInt16 mode,
              RgnHandle maskRgn = nullptr);
// The same with a separate one-byte-per-pixel mask image (non-zero pixels draw).
void CopyMask(const PixelImage& src, const PixelImage& mask, const Rect* srcRect, const Rect* dstRect);
// Moves the pixels of r by (dh, dv); the uncovered part is erased and, when updateRgn is not
// null, returned there.
void ScrollRect(const Rect* r, SInt16 dh, SInt16 dv, RgnHandle updateRgn);

// A port's pixels back as an image: r in the port's local coordinates (the port rectangle
// when null), cut to the surface.
PixelImage ReadPortPixels(GrafPtr port, const Rect* r = nullptr);
// One pixel as 0x00RRGGBB, local coordinates of the current port; 0 outside the surface.
UInt32 GetPixelValue(SInt16 h, SInt16 v);
void GetCPixel(SInt16 h, SInt16 v, RGBColor* color);
bool SavePortPNG(GrafPtr port, const std::string& path);
bool SavePixelImagePNG(const PixelImage& image, const std::string& path);
PixelImage LoadPixelImagePNG(const std::string& path);  // empty when unreadable

// Text (Mac Roman bytes). Fonts, faces and measurement: Fonts.h and TextDrawing.h.
void TextFont(SInt16 font);
void TextFace(Style face);
void TextMode(SInt16 mode);
void TextSize(SInt16 size);  // 0: the font's default size
void DrawChar(char ch);
void DrawString(ConstStr255Param s);
void DrawText(const void* text, SInt16 firstByte, SInt16 byteCount);
SInt16 CharWidth(char ch);
SInt16 StringWidth(ConstStr255Param s);
SInt16 TextWidth(const void* text, SInt16 firstByte, SInt16 byteCount);
void GetFontInfo(FontInfo* info);

// Colour of the eight-colour model as RGB.
RGBColor OldColorToRGB(SInt32 color);
// 16-bit RGB to the surface's 0x00RRGGBB.
inline UInt32 RGBToPixel(const RGBColor& c) {
    return (UInt32(c.red >> 8) << 16) | (UInt32(c.green >> 8) << 8) | UInt32(c.blue >> 8);
}
inline RGBColor PixelToRGB(UInt32 p) {
    return {UInt16(((p >> 16) & 0xFF) * 0x101), UInt16(((p >> 8) & 0xFF) * 0x101), UInt16((p & 0xFF) * 0x101)};
}

// Rectangle and point arithmetic.
void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void OffsetRect(Rect* r, SInt16 dh, SInt16 dv);
void InsetRect(Rect* r, SInt16 dh, SInt16 dv);
bool SectRect(const Rect* a, const Rect* b, Rect* dst);  // false and (0,0,0,0) when disjoint
void UnionRect(const Rect* a, const Rect* b, Rect* dst);
bool PtInRect(Point pt, const Rect* r);
bool EqualRect(const Rect* a, const Rect* b);
bool EmptyRect(const Rect* r);
void Pt2Rect(Point a, Point b, Rect* dst);
void PtToAngle(const Rect* r, Point pt, SInt16* angle);
void SetPt(Point* pt, SInt16 h, SInt16 v);
void AddPt(Point src, Point* dst);
void SubPt(Point src, Point* dst);
bool EqualPt(Point a, Point b);
