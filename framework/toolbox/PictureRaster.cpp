/*
 * Turns picture geometry into per-pixel coverage masks and paints them onto a pixel canvas. A Mask
 * holds one byte per pixel over an IRect, and its builders clip that IRect to a limit first.
 * Shapes arrive as rectangles, cairo-filled paths, pen-stamped lines, parsed regions or drawn
 * text. They are combined with Intersect, Subtract and Unite. PaintMask then runs every covered
 * pixel through Transfer, using a one-bit pattern or a colour pattern image. Transform maps
 * picture coordinates into canvas pixels and clamps each result to kCoordLimit, so the sums that
 * follow stay inside 32 bits.
 */
#include "framework/toolbox/PictureRaster.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Rects.h"

namespace pictraster {

namespace {

// At 2^28, two clamped coordinates can be added or subtracted without leaving SInt32; for example,
// 2^28 + 2^28 = 2^29.
constexpr SInt32 kCoordLimit = 1 << 28;  // far outside any canvas, far from overflow

// Narrows a 64-bit intermediate to [-kCoordLimit, kCoordLimit]; a mapped coordinate of 5e9 becomes
// 268435456.
SInt32 Clamp(SInt64 v) { return SInt32(std::clamp<SInt64>(v, -kCoordLimit, kCoordLimit)); }

// Rounds toward negative infinity where C++ division truncates. For example, -7 / 2 gives q = -3
// with remainder -1; the signs differ, so q becomes -4. Mapped coordinates and line steps then
// move evenly across zero.
SInt64 FloorDiv(SInt64 a, SInt64 b) {
    SInt64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Applies op to each 8-bit channel: shift 0 is the low byte, then 8, then 16. Each result is cut
// to 8 bits, so no channel carries into the next; for example, 200 + 100 gives 300 & 0xFF = 44.
// The top byte of the output is always zero.
UInt32 PerComponent(UInt32 a, UInt32 b, const std::function<SInt32(SInt32, SInt32)>& op) {
    UInt32 out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        SInt32 c = op(SInt32((a >> shift) & 0xFF), SInt32((b >> shift) & 0xFF));
        out |= UInt32(c & 0xFF) << shift;
    }
    return out;
}

}  // namespace

// An empty overlap becomes the all-zero rectangle, so Area is 0 and later loops over it run no
// rows.
IRect IRect::Intersect(const IRect& o) const {
    IRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.Empty()) return {};
    return r;
}

// Empty bounds are normalised to the zero rectangle. fBits is row-major, one zeroed byte per
// pixel, with a row width of right - left.
Mask::Mask(const IRect& bounds) : fBounds(bounds.Empty() ? IRect{} : bounds) {
    fBits.assign(size_t(fBounds.Area()), 0);
}

// Every pixel of r that lies inside limit is set; nothing outside limit gets storage.
Mask Mask::Rect(const IRect& r, const IRect& limit) {
    Mask m(r.Intersect(limit));
    std::fill(m.fBits.begin(), m.fBits.end(), UInt8(1));
    return m;
}

// Rasterises the path on a cairo A8 surface exactly the size of the clipped bounds. With
// antialiasing off, coverage is 0 or 255, and the 0x80 threshold turns it into bits. If the
// surface cannot be made, the result is an empty Mask, not a partly filled one.
Mask Mask::Path(const IRect& shapeBounds, const IRect& limit, bool evenOdd,
                const std::function<void(cairo_t*)>& addPath) {
    Mask m(shapeBounds.Intersect(limit));
    if (m.Empty()) return m;
    const int w = m.fBounds.right - m.fBounds.left;
    const int h = m.fBounds.bottom - m.fBounds.top;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return Mask();
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    // addPath works in canvas coordinates; shifting by the bounds' corner puts bounds.left and
    // bounds.top at surface pixel (0, 0).
    cairo_translate(cr, -m.fBounds.left, -m.fBounds.top);
    addPath(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the surface memory before it is read directly.
    cairo_surface_flush(surface);
    const UInt8* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // cairo pads each row to its stride, so source bytes are indexed by stride while the mask rows
    // are packed at width w.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.fBits[size_t(y) * size_t(w) + size_t(x)] = data[y * stride + x] >= 0x80 ? 1 : 0;
    cairo_surface_destroy(surface);
    return m;
}

// A pixel outside the bounds reads as unset, so callers can probe neighbours past an edge without
// checking first.
bool Mask::Get(SInt32 x, SInt32 y) const {
    if (x < fBounds.left || x >= fBounds.right || y < fBounds.top || y >= fBounds.bottom) return false;
    return fBits[size_t(y - fBounds.top) * size_t(fBounds.right - fBounds.left) + size_t(x - fBounds.left)] != 0;
}

// A pixel outside the bounds is ignored rather than growing the mask.
void Mask::Set(SInt32 x, SInt32 y) {
    if (x < fBounds.left || x >= fBounds.right || y < fBounds.top || y >= fBounds.bottom) return;
    fBits[size_t(y - fBounds.top) * size_t(fBounds.right - fBounds.left) + size_t(x - fBounds.left)] = 1;
}

// r is clipped to the mask first; a rectangle wholly outside gives the zero rectangle, and no rows
// are filled.
void Mask::FillRect(const IRect& r) {
    IRect c = r.Intersect(fBounds);
    const size_t w = size_t(fBounds.right - fBounds.left);
    for (SInt32 y = c.top; y < c.bottom; ++y) {
        UInt8* row = &fBits[size_t(y - fBounds.top) * w];
        std::fill(row + (c.left - fBounds.left), row + (c.right - fBounds.left), UInt8(1));
    }
}

// The result takes the overlap of both bounds, so pixels of this mask outside the other's bounds
// are dropped, not merely cleared.
void Mask::Intersect(const Mask& other) {
    IRect c = fBounds.Intersect(other.fBounds);
    Mask result(c);
    for (SInt32 y = c.top; y < c.bottom; ++y)
        for (SInt32 x = c.left; x < c.right; ++x)
            if (Get(x, y) && other.Get(x, y)) result.Set(x, y);
    *this = std::move(result);
}

// Keeps this mask's bounds; set pixels of the other mask clear this mask's pixels where the two
// bounds overlap.
void Mask::Subtract(const Mask& other) { SetWhereSetIn(other, 0); }

void Mask::Unite(const Mask& other) { SetWhereSetIn(other, 1); }

// Only the overlap of the two bounds is walked, and this mask's bounds never change.
void Mask::SetWhereSetIn(const Mask& other, UInt8 bit) {
    IRect c = fBounds.Intersect(other.fBounds);
    const size_t w = size_t(fBounds.right - fBounds.left);
    for (SInt32 y = c.top; y < c.bottom; ++y)
        for (SInt32 x = c.left; x < c.right; ++x)
            if (other.Get(x, y)) fBits[size_t(y - fBounds.top) * w + size_t(x - fBounds.left)] = bit;
}

// A pen covers pw x ph pixels. Pens of 64 pixels or fewer are stamped at each step of a
// Bresenham-style walk. Larger pens fill the convex hull of the pen rectangles at both ends, which
// costs the same however long the line is.
void StampLine(Mask& mask, SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1, SInt32 pw, SInt32 ph) {
    const IRect b = mask.Bounds();
    if (pw <= 0 || ph <= 0 || b.Empty()) return;
    // An 8 x 8 pen (64 pixels) is still stamped; a 9 x 8 pen (72 pixels) is swept as a hull.
    if (SInt64(pw) * ph > 64) {
        // A big pen: the convex hull of the pen rectangle at both ends.
        struct P {
            double x, y;
        };
        std::vector<P> pts = {{double(x0), double(y0)},           {double(x0 + pw), double(y0)},
                              {double(x0 + pw), double(y0 + ph)}, {double(x0), double(y0 + ph)},
                              {double(x1), double(y1)},           {double(x1 + pw), double(y1)},
                              {double(x1 + pw), double(y1 + ph)}, {double(x1), double(y1 + ph)}};
        // The monotone-chain hull below needs the points sorted by x, then by y.
        std::sort(pts.begin(), pts.end(),
                  [](const P& a, const P& c) { return a.x < c.x || (a.x == c.x && a.y < c.y); });
        auto cross = [](const P& o, const P& a, const P& c) {
            return (a.x - o.x) * (c.y - o.y) - (a.y - o.y) * (c.x - o.x);
        };
        std::vector<P> hull;
        // The first pass builds the lower hull from left to right; the reversed second pass builds
        // the upper hull. A cross product of zero or less drops collinear points and clockwise
        // turns. The last point of each pass is popped because it starts the other pass.
        for (int pass = 0; pass < 2; ++pass) {
            const size_t start = hull.size();
            for (const P& p : pts) {
                while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
                hull.push_back(p);
            }
            hull.pop_back();
            std::reverse(pts.begin(), pts.end());
        }
        // The box holds both pen rectangles; Mask::Path clips it to the mask's own bounds b.
        IRect box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + pw, std::max(y0, y1) + ph};
        Mask swept = Mask::Path(box, b, false, [&](cairo_t* cr) {
            for (size_t i = 0; i < hull.size(); ++i) (i == 0 ? cairo_move_to : cairo_line_to)(cr, hull[i].x, hull[i].y);
            cairo_close_path(cr);
        });
        // Unite keeps the mask's bounds, so the parts of the sweep outside them are lost.
        mask.Unite(swept);
        return;
    }
    const SInt64 dx = SInt64(x1) - x0;
    const SInt64 dy = SInt64(y1) - y0;
    // Ties go to x: a 45-degree line steps once in x per pixel.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const SInt64 length = std::max(std::llabs(dx), std::llabs(dy));
    // A zero-length line is a single pen stamp.
    if (length == 0) {
        mask.FillRect({x0, y0, x0 + pw, y0 + ph});
        return;
    }
    // Only the steps whose pen can touch the mask are walked: a scaled picture can ask for a
    // line millions of pixels long.
    const SInt64 a0 = xMajor ? x0 : y0;
    const SInt64 step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const SInt64 pen = xMajor ? pw : ph;
    // With step +1, the pen at major coordinate a0 + k covers [a0 + k, a0 + k + pen). It touches
    // the mask when a0 + k lies in [lo, hi]. For example, a0 = -1000, b.left = 0 and pen = 1 give
    // lo = 0 and kFirst = 1000, so the walk starts where the line reaches the mask.
    const SInt64 lo = (xMajor ? b.left : b.top) - pen + 1;
    const SInt64 hi = (xMajor ? b.right : b.bottom) - 1;
    SInt64 kFirst = step > 0 ? lo - a0 : a0 - hi;
    // With step -1, the major coordinate is a0 - k, so the limits swap. Both limits are then
    // clamped to the line's own steps [0, length].
    SInt64 kLast = step > 0 ? hi - a0 : a0 - lo;
    kFirst = std::max<SInt64>(kFirst, 0);
    kLast = std::min<SInt64>(kLast, length);
    const SInt64 minor0 = xMajor ? y0 : x0;
    const SInt64 dMinor = xMajor ? dy : dx;
    for (SInt64 k = kFirst; k <= kLast; ++k) {
        SInt64 major = a0 + step * k;
        // This equals floor(k * dMinor / length + 1/2), so halves round upward. For dMinor = 1,
        // length = 2 and k = 1, floor(4 / 4) = 1; for dMinor = -1, floor(0 / 4) = 0.
        SInt64 minor = minor0 + FloorDiv(2 * k * dMinor + length, 2 * length);
        SInt32 x = SInt32(xMajor ? major : minor);
        SInt32 y = SInt32(xMajor ? minor : major);
        mask.FillRect({x, y, x + pw, y + ph});
    }
}

// Reads the size word and the bounding box. A size of exactly 10 is a rectangle region with no
// bands. Otherwise each scanline record is a y followed by x values that end at 0x7FFF. Each x
// toggles membership in a running set, so after line y the set holds the edge list of the band
// that starts at y. Each new y closes the previous band at that y.
std::optional<Region> ParseRegion(std::span<const UInt8> bytes, size_t& consumed) {
    ImageByteReader r(bytes);
    const size_t size = r.U16();
    Region region;
    region.bbox = r.ReadRect();
    if (r.Failed() || size < 10 || size > bytes.size()) return std::nullopt;
    consumed = size;
    if (size == 10) return region;

    // The second reader sees only size bytes, so a region cannot read into the opcodes that follow
    // it.
    ImageByteReader data(bytes.first(size));
    data.Skip(10);
    std::set<SInt32> edges;  // inversion points accumulated so far: odd counts are edges
    SInt32 lastY = INT32_MIN;
    for (;;) {
        SInt16 y = data.S16();
        if (data.Failed()) return std::nullopt;
        if (y == 0x7FFF) break;
        // Equal y values are accepted; they make zero-height bands, which the erase below drops.
        if (y < lastY) return std::nullopt;
        if (!region.bands.empty()) region.bands.back().bottom = y;
        for (;;) {
            SInt16 x = data.S16();
            if (data.Failed()) return std::nullopt;
            if (x == 0x7FFF) break;
            // An x listed twice in total cancels itself: an edge present in the set is removed, an
            // absent one is added.
            if (!edges.erase(x)) edges.insert(x);
        }
        Region::Band band;
        band.top = y;
        band.bottom = y;
        band.edges.assign(edges.begin(), edges.end());
        region.bands.push_back(std::move(band));
        lastY = y;
    }
    // The last listed scanline closes the region; a band still open there has no extent.
    std::erase_if(region.bands, [](const Region::Band& b) { return b.bottom <= b.top || b.edges.empty(); });
    // With no band left, the bounding box is cleared; RegionMask treats a band-less region as its
    // box and so draws nothing.
    if (region.bands.empty()) region.bbox = ::Rect{};
    return region;
}

SInt32 Transform::X(SInt32 x) const {
    return Clamp(dstLeft + FloorDiv((SInt64(x) - originH - srcLeft) * dstWidth, srcWidth));
}
SInt32 Transform::Y(SInt32 y) const {
    return Clamp(dstTop + FloorDiv((SInt64(y) - originV - srcTop) * dstHeight, srcHeight));
}
// Pens scale by truncating division but never vanish. w = 1 scaled from 100 to 50 gives 0, which
// is raised to 1; w <= 0 stays 0, which means no pen.
SInt32 Transform::Width(SInt32 w) const {
    if (w <= 0) return 0;
    return std::max<SInt32>(1, Clamp(SInt64(w) * dstWidth / srcWidth));
}
SInt32 Transform::Height(SInt32 h) const {
    if (h <= 0) return 0;
    return std::max<SInt32>(1, Clamp(SInt64(h) * dstHeight / srcHeight));
}

// A rectangle region fills its mapped box. Otherwise each band's edge pairs become rectangles.
// They are clamped to the bounding box in picture coordinates before mapping, so no band paints
// outside the region's box. An unpaired last edge runs to bbox.right.
Mask RegionMask(const Region& region, const Transform& t, const IRect& limit) {
    IRect box = t.Map(region.bbox);
    Mask m(box.Intersect(limit));
    if (m.Empty()) return m;
    if (region.IsRect()) {
        m.FillRect(box);
        return m;
    }
    for (const auto& band : region.bands) {
        for (size_t i = 0; i < band.edges.size(); i += 2) {
            SInt32 left = band.edges[i];
            SInt32 right = i + 1 < band.edges.size() ? band.edges[i + 1] : region.bbox.right;
            const ::Rect r = MakeRect(std::clamp<SInt32>(band.top, region.bbox.top, region.bbox.bottom),
                                      std::clamp<SInt32>(left, region.bbox.left, region.bbox.right),
                                      std::clamp<SInt32>(band.bottom, region.bbox.top, region.bbox.bottom),
                                      std::clamp<SInt32>(right, region.bbox.left, region.bbox.right));
            m.FillRect(t.Map(r));
        }
    }
    return m;
}

UInt32 Transfer(int mode, bool bit, bool oneBitSource, UInt32 src, UInt32 dst, UInt32 fg, UInt32 bg) {
    constexpr UInt32 kInvert = 0xFFFFFF;
    // Bit 64 is cleared first, so for example mode 72 acts as mode 8.
    mode &= ~64;  // dither requests change nothing at full depth
    // The caller has already decided the pattern bit, so pattern modes 8-15 act as source modes
    // 0-7.
    if (mode >= 8 && mode <= 15) mode -= 8;
    switch (mode) {
        case 0: return src;
        case 1: return bit ? src : dst;
        case 2: return bit ? dst ^ kInvert : dst;
        case 3: return bit ? bg : dst;
        case 4: return oneBitSource ? (bit ? bg : fg) : src ^ kInvert;
        case 5: return bit ? dst : fg;
        case 6: return bit ? dst : dst ^ kInvert;
        case 7: return bit ? dst : bg;
        // Averages the two colours: masking with 0xFEFEFE drops each channel's low bit, so the
        // shifted halves cannot carry between channels. For example, 0x0000FF and 0x000001 give
        // 0x7F.
        case 32: return ((src & 0xFEFEFE) >> 1) + ((dst & 0xFEFEFE) >> 1);
        case 33: return PerComponent(src, dst, [](SInt32 a, SInt32 b) { return std::min(a + b, 255); });
        case 34: return PerComponent(src, dst, [](SInt32 a, SInt32 b) { return a + b; });
        case 35: return PerComponent(src, dst, [](SInt32 a, SInt32 b) { return std::max(b - a, 0); });
        case 36: return src == bg ? dst : src;
        case 37: return PerComponent(src, dst, [](SInt32 a, SInt32 b) { return std::max(a, b); });
        // Channels wrap instead of clamping, since PerComponent keeps only 8 bits; 10 - 20 gives
        // 246.
        case 38: return PerComponent(src, dst, [](SInt32 a, SInt32 b) { return b - a; });
        case 39: return PerComponent(src, dst, [](SInt32 a, SInt32 b) { return std::min(a, b); });
        case 50: return bit ? dst ^ kInvert : dst;
        default: return src;
    }
}

// Only the mask's overlap with the canvas is walked. The one-bit pattern tiles from (originX,
// originY), and & 7 keeps negative offsets in range; an offset of -1 gives column 7. A colour
// pattern replaces src with its own tiled pixel and sets bit for any pixel that is not white. The
// final & 0xFFFFFF clears the top byte whatever Transfer returns.
void PaintMask(PixelCanvas& canvas, const Mask& mask, const PaintSource& source, int mode) {
    IRect area = mask.Bounds().Intersect(IRect{0, 0, canvas.width, canvas.height});
    const bool colorPattern = source.pixPat && !source.pixPat->IsEmpty();
    for (SInt32 y = area.top; y < area.bottom; ++y) {
        const UInt8 patRow = source.bits[size_t((y - source.originY) & 7)];
        for (SInt32 x = area.left; x < area.right; ++x) {
            if (!mask.Get(x, y)) continue;
            bool bit = (patRow & (0x80 >> ((x - source.originX) & 7))) != 0;
            UInt32 src = bit ? source.fg : source.bg;
            bool oneBit = true;
            if (colorPattern) {
                const PixelImage& p = *source.pixPat;
                // The double modulo gives a non-negative index for negative offsets: -1 in an
                // image 8 pixels wide gives 7.
                SInt32 px = ((x - source.originX) % p.width + p.width) % p.width;
                SInt32 py = ((y - source.originY) % p.height + p.height) % p.height;
                src = p.At(px, py);
                bit = src != 0xFFFFFF;
                oneBit = false;
            }
            UInt32& dst = canvas.At(x, y);
            dst = Transfer(mode, bit, oneBit, src, dst, source.fg, source.bg) & 0xFFFFFF;
        }
    }
}

// Measures the advance widths in the work port and pads a box around the baseline by the font's
// height, with at least 4 pixels. It clips that box to limit and draws the text with srcOr into an
// offscreen port of exactly the box's size. Every pixel read back that is not white becomes set in
// a mask over the same box.
Mask TextMask(std::span<const UInt8> text, SInt16 font, UInt8 face, SInt16 size, SInt32 x, SInt32 y,
              const IRect& limit) {
    if (text.empty() || limit.Empty()) return Mask();
    CSavePort saved(GetWorkPort());
    TextFont(font);
    TextFace(face);
    TextSize(size);
    FontInfo info;
    GetFontInfo(&info);
    // Measured a character at a time, so that no sum wraps however wide the letters are.
    SInt32 advance = 0;
    for (UInt8 c : text) advance += std::max<SInt32>(0, CharWidth(char(c)));
    // Room around the advance widths for what faces and slanted letters add beyond them.
    const SInt32 pad = std::max<SInt32>(info.ascent + info.descent, 4);
    const SInt32 top = y - info.ascent - pad;
    const SInt32 left = x - pad;
    // Only the part on the canvas is drawn, in a port no larger than it.
    const IRect box = IRect{left, top, x + advance + pad, y + info.descent + pad}.Intersect(limit);
    // The pen's place in the port is 16 bits: text starting that far off the canvas is not drawn.
    if (box.Empty() || std::abs(x - box.left) > 32767 || std::abs(y - box.top) > 32767) return Mask();
    CGrafPort port(box.right - box.left, box.bottom - box.top);
    SetPort(&port);
    TextFont(font);
    TextFace(face);
    TextSize(size);
    TextMode(srcOr);
    // The pen goes to the baseline's place within the offscreen port, whose (0, 0) is the box's
    // top left.
    MoveTo(x - box.left, y - box.top);
    DrawText(text.data(), 0, SInt16(text.size()));
    const PixelImage drawn = ReadPortPixels(&port);
    Mask mask(box);
    for (SInt32 row = box.top; row < box.bottom; ++row)
        for (SInt32 column = box.left; column < box.right; ++column)
            if (drawn.At(column - box.left, row - box.top) != 0xFFFFFF) mask.Set(column, row);
    return mask;
}

}  // namespace pictraster
