// The raster work behind the picture reader: shape coverage masks in canvas pixels (built with
// cairo, antialiasing off, so the same picture gives the same pixels every time), pattern and
// pixel transfer modes, and the region format of pictures.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PatternResources.h"
#include "framework/toolbox/PixelCanvas.h"

namespace pictraster {

// A rectangle in canvas pixels, right and bottom edges outside; 32-bit so that scaled picture
// coordinates never wrap.
struct IRect {
    SInt32 left = 0;
    SInt32 top = 0;
    SInt32 right = 0;
    SInt32 bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    SInt64 Area() const { return Empty() ? 0 : SInt64(right - left) * SInt64(bottom - top); }
    IRect Intersect(const IRect& o) const;
    IRect Inset(SInt32 dh, SInt32 dv) const { return {left + dh, top + dv, right - dh, bottom - dv}; }
    IRect Outset(SInt32 d) const { return {left - d, top - d, right + d, bottom + d}; }
};

// Which canvas pixels a shape covers, over `bounds` (empty bounds: nothing).
class Mask {
public:
    Mask() = default;
    explicit Mask(const IRect& bounds);
    static Mask Rect(const IRect& r, const IRect& limit);
    // Fills a path given in canvas coordinates (non-zero winding unless evenOdd).
    static Mask Path(const IRect& shapeBounds, const IRect& limit, bool evenOdd,
                     const std::function<void(cairo_t*)>& addPath);

    const IRect& Bounds() const { return fBounds; }
    bool Empty() const { return fBounds.Empty(); }
    bool Get(SInt32 x, SInt32 y) const;
    void Set(SInt32 x, SInt32 y);
    void FillRect(const IRect& r);
    void Intersect(const Mask& other);
    void Subtract(const Mask& other);
    void Unite(const Mask& other);  // within this mask's bounds
    SInt64 Area() const { return fBounds.Area(); }

private:
    // Gives every pixel of this mask that is set in the other the bit.
    void SetWhereSetIn(const Mask& other, UInt8 bit);

    IRect fBounds;
    std::vector<UInt8> fBits;
};

// Region data as pictures store it: size, bounding box, then per changing scanline its y and
// the x positions where inside and outside swap, each list ended by 0x7FFF.
struct Region {
    struct Band {
        SInt32 top = 0;
        SInt32 bottom = 0;
        std::vector<SInt32> edges;  // pairs: [edges[0], edges[1]) inside, ...
    };
    ::Rect bbox;
    std::vector<Band> bands;  // empty with a non-empty bbox: the rectangle
    bool IsRect() const { return bands.empty(); }
};
// nullopt when the data runs out or is out of order; `consumed` is the size field's count.
std::optional<Region> ParseRegion(std::span<const UInt8> bytes, size_t& consumed);

// Adds a line drawn with a pen of pw x ph pixels hanging below and right of each point (the
// points of the line are those a Bresenham walk visits; big pens sweep their rectangle).
void StampLine(Mask& mask, SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1, SInt32 pw, SInt32 ph);

// The pixels a line of text covers, drawn with the port's text drawing (so fonts and faces
// look as they do on screen): Mac Roman bytes in font, face and pixel size, the baseline's left
// end at canvas pixel (x, y).
Mask TextMask(std::span<const UInt8> text, SInt16 font, UInt8 face, SInt16 size, SInt32 x, SInt32 y,
              const IRect& limit);

// Maps picture coordinates onto the canvas: the picture's frame onto the destination rectangle.
struct Transform {
    SInt32 srcLeft = 0, srcTop = 0, srcWidth = 1, srcHeight = 1;
    SInt32 dstLeft = 0, dstTop = 0, dstWidth = 1, dstHeight = 1;
    SInt32 originH = 0, originV = 0;  // the picture's own origin changes
    SInt32 X(SInt32 x) const;
    SInt32 Y(SInt32 y) const;
    SInt32 Width(SInt32 w) const;  // a pen width: at least 1 when w is
    SInt32 Height(SInt32 h) const;
    IRect Map(const ::Rect& r) const { return {X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }
};
Mask RegionMask(const Region& region, const Transform& t, const IRect& limit);

// What a shape is painted with: a one-bit pattern in the foreground and background colours,
// or a colour pattern image.
struct PaintSource {
    PatternBits bits{};
    const PixelImage* pixPat = nullptr;  // not owned
    UInt32 fg = 0x000000;
    UInt32 bg = 0xFFFFFF;
    SInt32 originX = 0;  // canvas pixel where pattern row 0, column 0 falls
    SInt32 originY = 0;
};

// The transfer of a source pixel onto a destination pixel. `bit` is the pattern bit or the
// one-bit source pixel (for deeper sources: not white); mode is a source mode (0-7), a pattern
// mode (8-15) or an arithmetic mode (32-39, 50 hilite, 64 dither flag ignored).
UInt32 Transfer(int mode, bool bit, bool oneBitSource, UInt32 src, UInt32 dst, UInt32 fg, UInt32 bg);

void PaintMask(PixelCanvas& canvas, const Mask& mask, const PaintSource& source, int mode);

}  // namespace pictraster
