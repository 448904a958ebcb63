// What the drawing calls share among themselves: the port's state, the cairo region behind a
// region handle, and the compositing of sources into a port's surface. Not for other layers.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "framework/toolbox/QuickDraw.h"

struct MacRegion {
    cairo_region_t* region = nullptr;  // owned
};

struct CGrafPort::State {
    Point pnLoc;
    Point pnSize{1, 1};
    SInt16 pnMode = patCopy;
    Pattern pnPat = kBlackPattern;
    SInt16 pnVis = 0;  // below 0: the pen draws nothing
    Pattern bkPat = kWhitePattern;
    RGBColor foreRGB{0, 0, 0};
    RGBColor backRGB{0xFFFF, 0xFFFF, 0xFFFF};
    RGBColor opColor{0x8000, 0x8000, 0x8000};
    SInt16 txFont = 0;
    Style txFace = 0;
    SInt16 txMode = srcOr;
    SInt16 txSize = 0;
    OwnedRgn clipRgn;
    OwnedRgn visRgn;
    // The clip in surface pixels (clip and visible regions, cut to the surface); rebuilt when
    // any of them or the origin changes.
    cairo_region_t* deviceClip = nullptr;  // owned
    bool deviceClipStale = true;
    bool deviceClipIsRect = false;
    cairo_rectangle_int_t deviceClipRect{};
    // Surface pixels drawn since the vector context last got anything, that only pixels show:
    // they go onto it as an image before the next vector drawing.
    cairo_region_t* pendingRaster = nullptr;  // owned
};

namespace qd {

// A run of rectangles in local coordinates, disjoint; the compositor clips them.
using RectList = std::vector<cairo_rectangle_int_t>;

cairo_region_t* RegionOf(RgnHandle rgn);
void ReplaceRegion(RgnHandle rgn, cairo_region_t* region);  // takes ownership

CGrafPort& CurrentPort();
CGrafPort::State& CurrentState();

// The colours a transfer works with, as surface pixels.
struct Colors {
    UInt32 fore = 0;
    UInt32 back = 0xFFFFFF;
    UInt32 op = 0x808080;
    UInt32 hilite = 0;
};
Colors CurrentColors();

// Composites a one-bit source in a transfer mode over the given local region (or rectangle
// list) of the current port, clipped. The source is the pattern (aligned to the local origin).
void PaintPatternRegion(cairo_region_t* localRegion, const Pattern& pat, SInt16 mode);
void PaintPatternRect(const cairo_rectangle_int_t& localRect, const Pattern& pat, SInt16 mode);

// A one-bit mask (one byte per pixel, non-zero set) placed at local (left, top); set pixels
// are drawn in the text sense of the mode (srcOr: foreground, srcXor: inverted, srcBic:
// background, srcCopy: foreground and background, arithmetic modes: foreground).
struct Mask {
    SInt32 left = 0;
    SInt32 top = 0;
    SInt32 width = 0;
    SInt32 height = 0;
    std::vector<UInt8> bits;
    // The modes that also draw clear pixels (srcCopy and the not-modes) draw them only in this
    // box (local coordinates; the whole mask when empty): the text's character cells.
    cairo_rectangle_int_t box{0, 0, 0, 0};
    UInt8 At(SInt32 x, SInt32 y) const { return bits[size_t(y) * size_t(width) + size_t(x)]; }
};
void PaintMask(const Mask& mask, SInt16 mode);

// Whether drawing is being recorded into an open region instead of shown.
bool RecordingRegion();
void RecordShape(cairo_region_t* localShape);  // exclusive-or into the open region

// A mode in the shapes' sense: source modes act as the pattern modes of the same kind, a
// not-mode as its plain mode with the source inverted (`invert`), ditherCopy as patCopy.
SInt16 ShapeMode(SInt16 mode, bool* invert);

// The port's clip in surface pixels (clip and visible regions, cut to the surface); owned by
// the port's state.
cairo_region_t* DeviceClip(CGrafPort& port);

// ---- A printed page (a port with a vector context) ----

// The current port's vector context, or null.
inline cairo_t* VectorContext() { return CurrentPort().GetVectorContext(); }

// Fills a path given in local coordinates through the port's clip in a transfer mode (shapes'
// sense: source modes act as pattern modes). False, with nothing drawn, when paper cannot show
// the mode: the pixels then go as an image.
bool VectorFill(const std::function<void(cairo_t*)>& path, cairo_fill_rule_t rule, const Pattern& pat, SInt16 mode);

// The context ready for drawing in local coordinates, clipped to the port's clip, with any
// pending pixels put down first; restored when the scope ends.
class CVectorScope {
public:
    CVectorScope();
    ~CVectorScope();
    CVectorScope(const CVectorScope&) = delete;
    CVectorScope& operator=(const CVectorScope&) = delete;
    cairo_t* Context() const { return fContext; }

private:
    cairo_t* fContext = nullptr;  // not owned
};

// The context's source becomes a surface pixel's colour.
void SetVectorColor(cairo_t* cr, UInt32 pixel);

// While one that was told `drawn` lives, the pixels being drawn are on paper already.
class CDrawnAsVectors {
public:
    explicit CDrawnAsVectors(bool drawn);
    ~CDrawnAsVectors();
    CDrawnAsVectors(const CDrawnAsVectors&) = delete;
    CDrawnAsVectors& operator=(const CDrawnAsVectors&) = delete;

private:
    bool fDrawn = false;
};

// Notes surface pixels that only pixels show (see CDrawnAsVectors), and puts the noted ones
// onto the context.
void NoteRasterOnly(CGrafPort& port, const cairo_rectangle_int_t& deviceArea);
void FlushRasterOnly(CGrafPort& port);

// Paths in local coordinates: a rounded rectangle (corner radii 0: a rectangle; half the
// sides: an oval), clockwise or, `reverse`, the other way, so that an inner one cuts a hole
// with the winding rule; and the area a pen of `pen` size covers going from a to b.
void AddRoundRectPath(cairo_t* cr, double left, double top, double right, double bottom, double rx, double ry,
                      bool reverse);
void AddPenSweepPath(cairo_t* cr, Point a, Point b, Point pen);
// A region's rectangles as a path (in the region's coordinates).
void AddRegionPath(cairo_t* cr, cairo_region_t* region);

}  // namespace qd
