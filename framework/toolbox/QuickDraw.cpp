/*
 * Implements drawing on ports backed by cairo RGB24 image surfaces by writing their pixels
 * directly. A shape becomes a cairo region in local coordinates, is moved by the port's bounds
 * into device pixels, cut by a cached device clip (clipRgn, visRgn and the surface), and painted
 * rectangle by rectangle with a pattern and transfer mode; when the port has a vector context the
 * shape is also sent there as a path. Globals hold the current port, the ports alive, a work port
 * used when none is set, hilite colour and mode, and the region or polygon being recorded, which
 * take frame and line calls instead of drawing. Calls that change clip, visRgn or bounds mark
 * deviceClipStale so the cache is rebuilt before the next drawing.
 */
#include "framework/toolbox/QuickDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <numbers>
#include <set>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDrawInternal.h"
#include "framework/toolbox/Rects.h"

namespace {

// Null means no port was set or the current one was destroyed; CurrentPort then gives the work
// port.
GrafPtr gCurrentPort = nullptr;
// Ports add themselves on construction and remove themselves on destruction; CSavePort's
// destructor checks it to learn whether the port it saved still exists.
std::set<const CGrafPort*>* gLivePorts = new std::set<const CGrafPort*>;  // lives as long as the process
CGrafPort* gWorkPort = nullptr;  // made on first use, lives as long as the process
RGBColor gHiliteRGB{0xCCCC, 0xCCCC, 0xFFFF};
UInt8 gHiliteMode = 0xFF;               // bit 7 (pHiliteBit, counted from the top) clear: hilite the next inversion
// Owned here: OpenRgn replaces it, CloseRgn hands it to the destination or destroys it, and the
// recording port's destructor destroys it.
cairo_region_t* gOpenRegion = nullptr;  // the region being recorded, when one is open
GrafPtr gOpenRegionPort = nullptr;
// Not owned: the polygon belongs to the caller of OpenPoly; only points are appended to it while
// it is open.
PolyHandle gOpenPoly = nullptr;
GrafPtr gOpenPolyPort = nullptr;

// The clip of a new port spans from -32767 to 32767 both ways, so it excludes nothing in 16-bit
// coordinates.
constexpr int kWideOpen = 32767;

// The state of the current port, which may be the work port.
CGrafPort::State& St() { return qd::CurrentState(); }

// ---- Surface access --------------------------------------------------------------------

struct Pixels {
    // A raw view of a port's surface, valid until the surface is next drawn by cairo or destroyed.
    UInt32* data = nullptr;
    int stride = 0;  // in pixels
    int width = 0;
    int height = 0;
    UInt32* Row(int y) const { return data + size_t(y) * size_t(stride); }
};

// Flushes so that pending cairo drawing lands before pixels are written directly; whoever writes
// must then report the area through Touched. Ports only hold RGB24 image surfaces, which is what
// the casts rely on.
Pixels Access(CGrafPort& port) {
    cairo_surface_t* s = port.GetSurface();
    cairo_surface_flush(s);
    Pixels p;
    p.data = reinterpret_cast<UInt32*>(cairo_image_surface_get_data(s));
    p.stride = cairo_image_surface_get_stride(s) / 4;
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    return p;
}

// Tells cairo which device pixels changed so later cairo use of the surface sees them, and with a
// vector context also passes the area to qd::NoteRasterOnly. Empty rectangles are ignored.
void Touched(CGrafPort& port, const cairo_rectangle_int_t& deviceArea) {
    if (deviceArea.width <= 0 || deviceArea.height <= 0) return;
    cairo_surface_mark_dirty_rectangle(port.GetSurface(), deviceArea.x, deviceArea.y, deviceArea.width,
                                       deviceArea.height);
    if (port.GetVectorContext()) qd::NoteRasterOnly(port, deviceArea);
}

// Rebuilt only when marked stale: clipRgn intersected with visRgn, both local, shifted by minus
// the bounds' top-left into device pixels and cut to the surface. With bounds left -100 and top
// -50, local (0, 0) is device (100, 50). The cache also records whether the result is at most one
// rectangle, and its extents, for ForEachClippedRect's fast path; an empty clip counts as one
// rectangle with empty extents, so nothing is drawn.
void UpdateDeviceClip(CGrafPort& port) {
    CGrafPort::State& s = port.GetState();
    if (!s.deviceClipStale) return;
    cairo_region_t* clip = cairo_region_copy(qd::RegionOf(s.clipRgn.get()));
    cairo_region_intersect(clip, qd::RegionOf(s.visRgn.get()));
    const Rect& b = port.GetBounds();
    cairo_region_translate(clip, -b.left, -b.top);
    cairo_rectangle_int_t surface{0, 0, cairo_image_surface_get_width(port.GetSurface()),
                                  cairo_image_surface_get_height(port.GetSurface())};
    cairo_region_intersect_rectangle(clip, &surface);
    cairo_region_destroy(s.deviceClip);
    s.deviceClip = clip;
    s.deviceClipIsRect = cairo_region_num_rectangles(clip) <= 1;
    cairo_region_get_extents(clip, &s.deviceClipRect);
    s.deviceClipStale = false;
}

// Rectangles that only touch at an edge do not intersect; out is left untouched when false.
bool Intersect(const cairo_rectangle_int_t& a, const cairo_rectangle_int_t& b, cairo_rectangle_int_t* out) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.width, b.x + b.width), btm = std::min(a.y + a.height, b.y + b.height);
    if (r <= l || btm <= t) return false;
    *out = {l, t, r - l, btm - t};
    return true;
}

// Calls f(rect) for each rectangle of a device region made for the call, then destroys it.
template <typename F>
void ForEachRectangleThenDestroy(cairo_region_t* r, F&& f) {
    int n = cairo_region_num_rectangles(r);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t c;
        cairo_region_get_rectangle(r, i, &c);
        f(c);
    }
    cairo_region_destroy(r);
}

// Calls f(deviceRect) for each clipped part of a local region.
template <typename F>
void ForEachClipped(CGrafPort& port, cairo_region_t* localRegion, F&& f) {
    // The caller's region is copied, so it is left as it was, in local coordinates.
    UpdateDeviceClip(port);
    const CGrafPort::State& s = port.GetState();
    const Rect& b = port.GetBounds();
    cairo_region_t* r = cairo_region_copy(localRegion);
    cairo_region_translate(r, -b.left, -b.top);
    cairo_region_intersect(r, s.deviceClip);
    ForEachRectangleThenDestroy(r, f);
}

template <typename F>
void ForEachClippedRect(CGrafPort& port, const cairo_rectangle_int_t& local, F&& f) {
    // When the device clip is a single rectangle the clip is a plain rectangle intersection and no
    // region is allocated.
    if (local.width <= 0 || local.height <= 0) return;
    UpdateDeviceClip(port);
    const CGrafPort::State& s = port.GetState();
    const Rect& b = port.GetBounds();
    cairo_rectangle_int_t dev{local.x - b.left, local.y - b.top, local.width, local.height};
    if (s.deviceClipIsRect) {
        cairo_rectangle_int_t c;
        if (Intersect(dev, s.deviceClipRect, &c)) f(c);
        return;
    }
    cairo_region_t* r = cairo_region_create_rectangle(&dev);
    cairo_region_intersect(r, s.deviceClip);
    ForEachRectangleThenDestroy(r, f);
}

// ---- Transfer modes ----------------------------------------------------------------------

inline UInt32 Channel(UInt32 p, int shift) { return (p >> shift) & 0xFF; }

template <typename F>
inline UInt32 PerChannel(UInt32 s, UInt32 d, F&& f) {
    // Each lambda gets the source and destination channel and the channel's shift, so it can read
    // the matching channel of the op colour; every lambda below keeps its result within 0 to 255
    // so channels do not spill into each other.
    return (f(Channel(s, 16), Channel(d, 16), 16) << 16) | (f(Channel(s, 8), Channel(d, 8), 8) << 8) |
           f(Channel(s, 0), Channel(d, 0), 0);
}

// The arithmetic modes, source pixel s over destination pixel d.
UInt32 Arithmetic(SInt16 mode, UInt32 s, UInt32 d, const qd::Colors& c) {
    // The top byte of an RGB24 pixel is unused and may hold anything, so it is dropped before
    // channels are combined.
    d &= 0xFFFFFF;
    switch (mode) {
        case blend:
            return PerChannel(s, d, [&](UInt32 a, UInt32 b, int sh) {
                // The op colour's channel is the weight of the source: with weight 128, source 255
                // and destination 0 the result is (32640 + 127) / 255 = 128.
                UInt32 w = Channel(c.op, sh);
                return (a * w + b * (255 - w) + 127) / 255;
            });
        case addPin:
            // The sum is capped at the op colour's channel: 200 + 100 with op 255 gives 255.
            return PerChannel(s, d, [&](UInt32 a, UInt32 b, int sh) { return std::min(a + b, Channel(c.op, sh)); });
        case addOver: return PerChannel(s, d, [](UInt32 a, UInt32 b, int) { return (a + b) & 0xFF; });
        case subPin:
            return PerChannel(s, d, [&](UInt32 a, UInt32 b, int sh) {
                // Destination minus source, floored at the op colour's channel rather than
                // wrapping.
                int v = int(b) - int(a);
                return UInt32(std::max(v, int(Channel(c.op, sh))));
            });
        // Whole 24-bit values are compared: a source exactly the background colour leaves the
        // destination alone.
        case transparent: return s == c.back ? d : s;
        case addMax: return PerChannel(s, d, [](UInt32 a, UInt32 b, int) { return std::max(a, b); });
        // Wraps instead of clamping: destination 10 minus source 20 gives 246.
        case subOver: return PerChannel(s, d, [](UInt32 a, UInt32 b, int) { return (b - a) & 0xFF; });
        case adMin: return PerChannel(s, d, [](UInt32 a, UInt32 b, int) { return std::min(a, b); });
        default: return s;
    }
}

// Relies on the arithmetic mode constants running without gaps from blend to adMin.
bool IsArithmetic(SInt16 mode) { return mode >= blend && mode <= adMin; }

// Applies a one-bit source, given per pixel by bitAt(x, y) in device coordinates, to the
// device rectangle in the mode. The mode is looked at once per rectangle, not per pixel.
template <typename BitAt>
void ApplyBits(const Pixels& px, const cairo_rectangle_int_t& r, SInt16 mode, const qd::Colors& c, BitAt&& bitAt) {
    // ShapeMode maps source modes onto pattern modes and reports whether the mode is a not-mode;
    // each bit is then flipped by that flag, so not-modes draw where the source bit is clear.
    bool invert = false;
    SInt16 m = qd::ShapeMode(mode, &invert);
    auto loop = [&](auto op) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            UInt32* row = px.Row(y);
            for (int x = r.x; x < r.x + r.width; ++x) {
                bool bit = bitAt(x, y) != invert;
                row[x] = op(row[x], bit);
            }
        }
    };
    switch (m) {
        case patCopy: loop([&](UInt32, bool b) { return b ? c.fore : c.back; }); break;
        case patOr: loop([&](UInt32 d, bool b) { return b ? c.fore : d; }); break;
        // Inverts the colour bits of a set pixel and leaves its top byte as it was.
        case patXor: loop([&](UInt32 d, bool b) { return b ? d ^ 0xFFFFFF : d; }); break;
        case patBic: loop([&](UInt32 d, bool b) { return b ? c.back : d; }); break;
        // Set bits swap the background and hilite colours; any other colour, and every clear bit,
        // stays.
        case hilite:
            loop([&](UInt32 d, bool b) {
                if (!b) return d;
                UInt32 v = d & 0xFFFFFF;
                if (v == c.back) return c.hilite;
                if (v == c.hilite) return c.back;
                return d;
            });
            break;
        default:
            // In arithmetic modes clear bits are not skipped: they combine the background colour,
            // so every pixel of the rectangle changes.
            if (IsArithmetic(m))
                loop([&](UInt32 d, bool b) { return Arithmetic(m, b ? c.fore : c.back, d, c); });
            else
                loop([&](UInt32 d, bool b) { return b ? c.fore : d; });  // unknown modes draw as patOr
            break;
    }
}

// The one-bit modes as bit operations: a pixel d becomes (d & andMask) ^ xorMask, with one
// pair of masks for a set source bit and one for a clear bit. False for the other modes.
struct BitOps {
    UInt32 andMask[2];
    UInt32 xorMask[2];
};

// For patCopy a set bit gives (d & 0) ^ fore = fore and a clear bit gives back; patOr leaves clear
// bits alone with masks (all ones, 0); patXor keeps d and flips its colour bits; patBic writes the
// background colour. A not-mode puts the set-bit pair under index 0 instead, so clear bits draw.
// Hilite and the arithmetic modes return false, leaving them to ApplyBits.
bool OneBitOps(SInt16 mode, const qd::Colors& c, BitOps* ops) {
    bool invert = false;
    SInt16 m = qd::ShapeMode(mode, &invert);
    constexpr UInt32 kKeep = 0xFFFFFFFF;
    UInt32 andSet = 0, xorSet = 0, andClear = kKeep, xorClear = 0;
    switch (m) {
        case patCopy:
            xorSet = c.fore;
            andClear = 0;
            xorClear = c.back;
            break;
        case patOr: xorSet = c.fore; break;
        case patXor:
            andSet = kKeep;
            xorSet = 0xFFFFFF;
            break;
        case patBic: xorSet = c.back; break;
        default: return false;
    }
    int set = invert ? 0 : 1;
    ops->andMask[set] = andSet;
    ops->xorMask[set] = xorSet;
    ops->andMask[1 - set] = andClear;
    ops->xorMask[1 - set] = xorClear;
    return true;
}

// Fills a run of pixels with one value. The C library's wide-character fill is its vectorised
// 32-bit fill; a plain loop is not vectorised at our optimisation level.
void FillPixels(UInt32* pixels, int count, UInt32 value) {
    // Fails to compile where wchar_t is not 32 bits, rather than filling half pixels.
    static_assert(sizeof(wchar_t) == sizeof(UInt32));
    if (count > 0) std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(value), size_t(count));
}

// The pattern is indexed by local coordinates, device x plus bounds.left and device y plus
// bounds.top, so its tiles stay put however the port maps onto its surface.
void PatternOverRect(CGrafPort& port, const Pixels& px, const cairo_rectangle_int_t& r, const Pattern& pat, SInt16 mode,
                     const qd::Colors& c) {
    const Rect& b = port.GetBounds();
    BitOps ops;
    if (!OneBitOps(mode, c, &ops)) {
        ApplyBits(px, r, mode, c, [&](int x, int y) { return PatternBit(pat, x + b.left, y + b.top); });
        return;
    }
    // Each row of the pattern gives eight (and, xor) pairs, repeated along the row.
    for (int y = r.y; y < r.y + r.height; ++y) {
        UInt8 bits = pat.pat[(y + b.top) & 7];
        UInt32* row = px.Row(y);
        // A row of all clear or all set bits needs one mask pair for the whole run, and when its
        // and-mask is zero the run is a plain fill.
        if (bits == 0x00 || bits == 0xFF) {
            int k = bits ? 1 : 0;
            UInt32 a = ops.andMask[k], x = ops.xorMask[k];
            if (a == 0)
                FillPixels(row + r.x, r.width, x);
            else
                for (int i = r.x; i < r.x + r.width; ++i) row[i] = (row[i] & a) ^ x;
            continue;
        }
        UInt32 a[8], x[8];
        for (int k = 0; k < 8; ++k) {
            // The pattern byte's high bit is tile column 0, so k = 0 reads bit 7.
            int bit = (bits >> (7 - k)) & 1;
            a[k] = ops.andMask[bit];
            x[k] = ops.xorMask[bit];
        }
        // Both and-masks zero means no result depends on the pixel underneath, as in patCopy.
        if (ops.andMask[0] == 0 && ops.andMask[1] == 0 && r.width > 16) {
            // The pixels below do not show through: eight pixels are made, then copied along.
            UInt32* out = row + r.x;
            // Pixel i of the run starts at local column r.x + i + b.left, so the eight seed pixels
            // have the tile's phase for where the run starts.
            for (int i = 0; i < 8; ++i) out[i] = x[(r.x + i + b.left) & 7];
            int done = 8;
            // Each copy doubles the done part, source and destination never overlap because n
            // never exceeds done, and done stays a multiple of eight so the phase holds: for width
            // 20, 8 pixels, then 16, then 4 more.
            while (done < r.width) {
                const int n = std::min(done, r.width - done);
                std::memcpy(out + done, out, size_t(n) * sizeof(UInt32));
                done += n;
            }
            continue;
        }
        for (int i = r.x; i < r.x + r.width; ++i) {
            int k = (i + b.left) & 7;
            row[i] = (row[i] & a[k]) ^ x[k];
        }
    }
}

// ---- Shapes as regions (local coordinates) -------------------------------------------

cairo_region_t* FromRects(const qd::RectList& rects) {
    // An empty list gives an empty region rather than handing cairo zero rectangles.
    if (rects.empty()) return cairo_region_create();
    return cairo_region_create_rectangles(rects.data(), int(rects.size()));
}

// Empty or inverted rectangles become a zero-size rectangle at the origin; callers test the width.
cairo_rectangle_int_t ToCairo(const Rect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return {0, 0, 0, 0};
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

cairo_region_t* RectShape(const Rect& r) {
    cairo_rectangle_int_t c = ToCairo(r);
    return c.width ? cairo_region_create_rectangle(&c) : cairo_region_create();
}

// How far the oval of the given size is indented from the left edge of its box on each row.
std::vector<int> OvalIndents(int w, int h) {
    std::vector<int> a(size_t(std::max(h, 0)));
    double hw = w / 2.0, hh = h / 2.0;
    for (int j = 0; j < h; ++j) {
        double ny = (j + 0.5 - hh) / hh;
        double half = hw * std::sqrt(std::max(0.0, 1.0 - ny * ny));
        int indent = int(std::floor(hw - half + 0.5));
        // For w = 1 or 2 the indent becomes 0, so thin ovals keep one or two pixels on every row.
        if (2 * indent >= w) indent = (w - 1) / 2;  // every row keeps its middle pixel or two
        a[size_t(j)] = indent;
    }
    return a;
}

// One region rectangle per row of the box, each one pixel high.
cairo_region_t* OvalShape(const Rect& r) {
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return cairo_region_create();
    std::vector<int> a = OvalIndents(w, h);
    qd::RectList rows;
    rows.reserve(size_t(h));
    for (int j = 0; j < h; ++j) rows.push_back({r.left + a[size_t(j)], r.top + j, w - 2 * a[size_t(j)], 1});
    return FromRects(rows);
}

// The corner oval is clamped to the box, and an oval of 1 or less in either direction gives a
// plain rectangle.
cairo_region_t* RoundRectShape(const Rect& r, int ovalWidth, int ovalHeight) {
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return cairo_region_create();
    int ow = std::min(ovalWidth, w), oh = std::min(ovalHeight, h);
    if (ow <= 1 || oh <= 1) return RectShape(r);
    std::vector<int> a = OvalIndents(ow, oh);
    qd::RectList rows;
    int corner = oh / 2;
    int j = 0;
    // The top corner rows take the first oh / 2 rows of the corner oval's indents, the bottom
    // corner rows its last oh / 2, and a full-width band fills the rows between. For h = 10 and oh
    // = 5, rows 0 and 1 use oval rows 0 and 1, rows 2 to 7 are the band, and rows 8 and 9 use oval
    // rows 3 and 4.
    for (; j < corner; ++j) rows.push_back({r.left + a[size_t(j)], r.top + j, w - 2 * a[size_t(j)], 1});
    if (h - 2 * corner > 0) rows.push_back({r.left, r.top + corner, w, h - 2 * corner});
    for (j = h - corner; j < h; ++j) {
        int k = oh - (h - j);
        rows.push_back({r.left + a[size_t(k)], r.top + j, w - 2 * a[size_t(k)], 1});
    }
    return FromRects(rows);
}

// The pixels whose centres lie inside the polygon (even-odd rule), on rows firstRow to
// lastRow - 1 only: drawing asks for the rows it can show, so that a polygon from outside
// data costs no more than the port it is drawn into.
struct Edge {
    // One side of a polygon, from (x0, y0) to (x1, y1), in pixel coordinates that may be
    // fractional.
    double x0, y0, x1, y1;
};

cairo_region_t* PolygonRows(const std::vector<Edge>& edges, int firstRow, int lastRow) {
    if (edges.empty()) return cairo_region_create();
    double top = 1e9, bottom = -1e9;
    for (const Edge& e : edges) {
        top = std::min({top, e.y0, e.y1});
        bottom = std::max({bottom, e.y0, e.y1});
    }
    // Rows outside both the polygon's extent and the requested range are never visited.
    int y0 = std::max(firstRow, int(std::floor(top))), y1 = std::min(lastRow, int(std::ceil(bottom)));
    // Edges by their upper end, so that each row looks only at the edges that cross it.
    std::vector<const Edge*> byTop;
    // Horizontal edges are dropped: they never cross a row centre under the half-open test below.
    for (const Edge& e : edges)
        if (e.y0 != e.y1) byTop.push_back(&e);
    std::sort(byTop.begin(), byTop.end(),
              [](const Edge* a, const Edge* b) { return std::min(a->y0, a->y1) < std::min(b->y0, b->y1); });
    qd::RectList runs;
    std::vector<const Edge*> active;
    std::vector<double> xs;
    size_t next = 0;
    for (int y = y0; y < y1; ++y) {
        double yc = y + 0.5;
        while (next < byTop.size() && std::min(byTop[next]->y0, byTop[next]->y1) <= yc) active.push_back(byTop[next++]);
        active.erase(
            std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return std::max(e->y0, e->y1) <= yc; }),
            active.end());
        xs.clear();
        for (const Edge* e : active) {
            double lo = std::min(e->y0, e->y1), hi = std::max(e->y0, e->y1);
            // The edge counts on [lo, hi), so where one edge ends and the next begins at a row
            // centre the shared vertex is counted once, while a peak or valley vertex counts twice
            // or not at all, keeping the crossings paired.
            if (yc >= lo && yc < hi) xs.push_back(e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0));
        }
        std::sort(xs.begin(), xs.end());
        // Under the even-odd rule the sorted crossings pair up into inside spans.
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Crossings are clamped so the conversion to int stays in range for far-off
            // coordinates.
            double a = std::clamp(xs[i], -40000.0, 40000.0), b = std::clamp(xs[i + 1], -40000.0, 40000.0);
            // A pixel is inside when its centre x + 0.5 lies in [a, b): crossings 2.3 and 5.7 give
            // x0 = 2 and x1 = 6, pixels 2 to 5.
            int x0 = int(std::ceil(a - 0.5)), x1 = int(std::ceil(b - 0.5));
            if (x1 > x0) runs.push_back({x0, y, x1 - x0, 1});
        }
    }
    return FromRects(runs);
}

// A row range that takes in every 16-bit coordinate.
constexpr int kAllRows[2] = {-32768, 32768};

// The last point joins back to the first; fewer than three points give an empty region.
cairo_region_t* PolyShape(const std::vector<Point>& pts, int firstRow = kAllRows[0], int lastRow = kAllRows[1]) {
    if (pts.size() < 3) return cairo_region_create();
    std::vector<Edge> edges;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        edges.push_back({double(a.h), double(a.v), double(b.h), double(b.v)});
    }
    return PolygonRows(edges, firstRow, lastRow);
}

// Keeps the part of a shape inside the wedge of an arc. Angles are QuickDraw's: from twelve
// o'clock, clockwise, the box taken as square; so the wedge is a polygon from the box's centre
// out along the two rays, with corners far outside the box every 45 degrees between them.
cairo_region_t* KeepWedge(cairo_region_t* shape, const Rect& r, int startAngle, int arcAngle) {
    int start = startAngle, arc = arcAngle;
    // A negative arc is turned into a positive one ending where it began: start 90, arc -45
    // becomes start 45, arc 45.
    if (arc < 0) {
        start += arc;
        arc = -arc;
    }
    // The shape passed in is owned by this call: it is returned, changed or not, or destroyed and
    // replaced.
    if (arc >= 360) return shape;
    if (arc == 0) {
        cairo_region_destroy(shape);
        return cairo_region_create();
    }
    // Start is brought into 0 to 359 so the 45-degree steps below count from it.
    start %= 360;
    if (start < 0) start += 360;
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    // The rays reach a whole box side from the centre, twice the half-size, so they end outside
    // the box.
    double hw = std::max(1, r.right - r.left) / 2.0 * 2.0, hh = std::max(1, r.bottom - r.top) / 2.0 * 2.0;
    auto ray = [&](double deg) {
        double rad = deg * std::numbers::pi / 180.0;
        return std::make_pair(cx + hw * std::sin(rad), cy - hh * std::cos(rad));
    };
    std::vector<std::pair<double, double>> pts{{cx, cy}, ray(start)};
    // Corners at each multiple of 45 strictly inside the wedge: start 30 and arc 100 give rays at
    // 30, 45, 90 and 130.
    for (int a = (start / 45 + 1) * 45; a < start + arc; a += 45) pts.push_back(ray(a));
    pts.push_back(ray(start + arc));
    std::vector<Edge> edges;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        edges.push_back({a.first, a.second, b.first, b.second});
    }
    cairo_rectangle_int_t ext;
    cairo_region_get_extents(shape, &ext);
    // The wedge is rasterised only over the shape's rows.
    cairo_region_t* wedge = PolygonRows(edges, ext.y, ext.y + ext.height);
    cairo_region_intersect(shape, wedge);
    cairo_region_destroy(wedge);
    return shape;
}

// The pixels the pen covers going from a to b, within `visible` (local coordinates): the pen
// rectangle at every point of the line. The points are Bresenham's, given in closed form so
// that each row is found directly: along a line the points that reach one row form one run,
// so a row gets one rectangle, and only rows that can be seen are looked at.
void AddLineRects(Point a, Point b, Point pen, const cairo_rectangle_int_t& visible, qd::RectList& rects) {
    const int64_t x0 = a.h, y0 = a.v, x1 = b.h, y1 = b.v;
    const int64_t pw = pen.h, ph = pen.v;
    if (pw <= 0 || ph <= 0 || visible.width <= 0 || visible.height <= 0) return;
    auto add = [&](int64_t l, int64_t t, int64_t r, int64_t btm) {
        l = std::max<int64_t>(l, visible.x);
        t = std::max<int64_t>(t, visible.y);
        r = std::min<int64_t>(r, int64_t(visible.x) + visible.width);
        btm = std::min<int64_t>(btm, int64_t(visible.y) + visible.height);
        if (r > l && btm > t) rects.push_back({int(l), int(t), int(r - l), int(btm - t)});
    };
    const int64_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Horizontal and vertical lines are one rectangle: the span of the two ends plus the pen size.
    if (dx == 0 || dy == 0) {
        add(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + pw, std::max(y0, y1) + ph);
        return;
    }
    const bool xMajor = dx >= dy;
    const int64_t n = std::max(dx, dy), minor = std::min(dx, dy);
    // The minor coordinate at step k is k * minor / n rounded with halves up: for dx 5 and dy 2
    // the y offsets for k = 0 to 5 are 0, 0, 1, 1, 2, 2.
    auto offset = [&](int64_t k) { return (2 * k * minor + n) / (2 * n); };  // the minor step at point k
    auto xAt = [&](int64_t k) { return x0 + sx * (xMajor ? k : offset(k)); };
    auto yAt = [&](int64_t k) { return y0 + sy * (xMajor ? offset(k) : k); };
    // The first point k in [0, n] for which pred holds, pred being false then true along k.
    auto firstWhere = [&](auto pred) {
        // Returns n + 1 when pred holds nowhere; correct because yAt moves in one direction along
        // k.
        int64_t lo = 0, hi = n + 1;
        while (lo < hi) {
            int64_t mid = (lo + hi) / 2;
            if (pred(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // The rows run from the line's top to its bottom plus the pen height, cut to what is visible.
    int64_t rowFirst = std::max<int64_t>(std::min(y0, y1), visible.y);
    int64_t rowLast = std::min<int64_t>(std::max(y0, y1) + ph, int64_t(visible.y) + visible.height);
    for (int64_t row = rowFirst; row < rowLast; ++row) {
        // Points whose pen reaches this row: y in [row - ph + 1, row].
        int64_t lowY = row - ph + 1, highY = row;
        int64_t kFirst, kLast;
        if (sy > 0) {
            kFirst = firstWhere([&](int64_t k) { return yAt(k) >= lowY; });
            // The last point is the one before the first that passes highY; for a line going up
            // yAt falls along k, so the tests are mirrored.
            kLast = firstWhere([&](int64_t k) { return yAt(k) > highY; }) - 1;
        } else {
            kFirst = firstWhere([&](int64_t k) { return yAt(k) <= highY; });
            kLast = firstWhere([&](int64_t k) { return yAt(k) < lowY; }) - 1;
        }
        if (kFirst > kLast) continue;
        int64_t xa = xAt(kFirst), xb = xAt(kLast);
        // x moves in one direction along k, so the points kFirst to kLast span from xa to xb, and
        // the pen adds its width on the right.
        add(std::min(xa, xb), row, std::max(xa, xb) + pw, row + 1);
    }
}

// Takes ownership of both regions: inner is destroyed and outer is returned minus inner.
cairo_region_t* FrameOf(cairo_region_t* outer, cairo_region_t* inner) {
    cairo_region_subtract(outer, inner);
    cairo_region_destroy(inner);
    return outer;
}

// ---- Drawing shapes ------------------------------------------------------------------

// The clip's extent in local coordinates: what drawing can reach.
cairo_rectangle_int_t VisibleLocalArea() {
    CGrafPort& port = qd::CurrentPort();
    UpdateDeviceClip(port);
    cairo_rectangle_int_t v = port.GetState().deviceClipRect;
    v.x += port.GetBounds().left;
    v.y += port.GetBounds().top;
    return v;
}

enum class Verb { kFrame, kPaint, kErase, kInvert, kFill };

// The mode of an Invert call: patXor, or hilite once after the hilite bit was cleared.
SInt16 InvertMode() {
    // With the bit set, inversion is plain patXor; with it clear, one inversion hilites and the
    // bit is set again, so each clearing of the bit affects only the next inversion.
    constexpr UInt8 kBit = 0x80 >> pHiliteBit;
    if (gHiliteMode & kBit) return patXor;
    gHiliteMode |= kBit;
    return hilite;
}

// HidePen and ShowPen count up and down, so the pen is hidden while more hides than shows have
// been made.
bool PenHidden() { return St().pnVis < 0; }

void PaintRegionWith(cairo_region_t* local, const Pattern& pat, SInt16 mode) {
    qd::PaintPatternRegion(local, pat, mode);
}

// The pattern and mode a verb other than framing paints with.
struct Paint {
    // A reference into the port's state, the caller's pattern or kBlackPattern, so a Paint must
    // not outlive the call that made it.
    const Pattern& pat;
    SInt16 mode;
};
// Called once per drawing: for an inversion it consumes the hilite request through InvertMode. A
// Fill with no pattern uses black.
Paint PaintOf(Verb verb, const Pattern* fillPat) {
    CGrafPort::State& s = St();
    switch (verb) {
        case Verb::kErase: return {s.bkPat, patCopy};
        case Verb::kInvert: return {kBlackPattern, InvertMode()};
        case Verb::kFill: return {fillPat ? *fillPat : kBlackPattern, patCopy};
        default: return {s.pnPat, s.pnMode};
    }
}

// On a printed page, puts the shape there as a path too: paperPath(cr, frame) adds the
// shape's area, or its frame for the current pen. False when there is no page or paper cannot
// show the mode.
template <typename PaperPath>
bool OnPaper(PaperPath& paperPath, bool frame, cairo_fill_rule_t rule, const Pattern& pat, SInt16 mode) {
    // Without a vector context nothing happens and false is returned; frames always use the
    // winding rule, areas the rule given.
    if (!qd::VectorContext()) return false;
    return qd::VectorFill([&](cairo_t* cr) { paperPath(cr, frame); }, frame ? CAIRO_FILL_RULE_WINDING : rule, pat,
                          mode);
}

// Draws a shape given as its filled region; makeFrame gives the frame for the current pen.
template <typename MakeFrame, typename PaperPath>
void DrawShape(Verb verb, cairo_region_t* filled, const Pattern* fillPat, MakeFrame&& makeFrame, PaperPath&& paperPath,
               cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING) {
    // Takes ownership of filled and destroys it at the end. While a region is being recorded a
    // frame adds the filled shape to the recording instead of drawing; a hidden pen stops frames
    // and Paint, while Erase, Invert and Fill still draw.
    CGrafPort::State& s = St();
    if (verb == Verb::kFrame) {
        if (qd::RecordingRegion()) {
            qd::RecordShape(filled);
        } else if (!PenHidden()) {
            // The paper object is made before the pixels are painted and lives until they are.
            qd::CDrawnAsVectors paper(OnPaper(paperPath, true, fillRule, s.pnPat, s.pnMode));
            cairo_region_t* frame = makeFrame();
            PaintRegionWith(frame, s.pnPat, s.pnMode);
            cairo_region_destroy(frame);
        }
    } else if (verb != Verb::kPaint || !PenHidden()) {
        Paint paint = PaintOf(verb, fillPat);
        qd::CDrawnAsVectors paper(OnPaper(paperPath, false, fillRule, paint.pat, paint.mode));
        PaintRegionWith(filled, paint.pat, paint.mode);
    }
    cairo_region_destroy(filled);
}

// Whether a frame of the pen's size leaves a hole in a box of that size.
bool FrameHasHole(SInt32 width, SInt32 height) {
    const Point& pen = St().pnSize;
    return width - 2 * pen.h > 0 && height - 2 * pen.v > 0;
}

// A rounded rectangle's path on paper, or its frame for the current pen (ovals: radii of half
// the sides; rectangles: 0).
void AddRoundRectShape(cairo_t* cr, const Rect& r, double rx, double ry, bool frame) {
    // The outer outline, then for a frame with a hole the outline inset by the pen, its radii
    // reduced by the pen size and floored at 0.
    if (EmptyRect(&r)) return;
    qd::AddRoundRectPath(cr, r.left, r.top, r.right, r.bottom, rx, ry, false);
    const Point& pen = St().pnSize;
    if (!frame || !FrameHasHole(r.right - r.left, r.bottom - r.top)) return;
    qd::AddRoundRectPath(cr, r.left + pen.h, r.top + pen.v, r.right - pen.h, r.bottom - pen.v,
                         std::max(0.0, rx - pen.h), std::max(0.0, ry - pen.v), true);
}

// Nothing is drawn for a null rectangle.
void DoRect(Verb verb, const Rect* r, const Pattern* pat) {
    if (!r) return;
    CGrafPort::State& s = St();
    auto paperPath = [&](cairo_t* cr, bool frame) { AddRoundRectShape(cr, *r, 0, 0, frame); };
    // Rectangles are most of what is drawn: paint them without building a region.
    if (verb != Verb::kFrame && !qd::RecordingRegion()) {
        // Painting, erasing, inverting and filling a rectangle go straight to the pixels unless a
        // region is being recorded.
        if (verb == Verb::kPaint && PenHidden()) return;
        Paint paint = PaintOf(verb, pat);
        qd::CDrawnAsVectors paper(OnPaper(paperPath, false, CAIRO_FILL_RULE_WINDING, paint.pat, paint.mode));
        qd::PaintPatternRect(ToCairo(*r), paint.pat, paint.mode);
        return;
    }
    if (verb == Verb::kFrame && !qd::RecordingRegion()) {
        if (PenHidden()) return;
        int pw = s.pnSize.h, ph = s.pnSize.v;
        // A pen with no width or no height draws nothing.
        if (pw <= 0 || ph <= 0) return;
        cairo_rectangle_int_t c = ToCairo(*r);
        if (c.width == 0) return;
        qd::CDrawnAsVectors paper(OnPaper(paperPath, true, CAIRO_FILL_RULE_WINDING, s.pnPat, s.pnMode));
        // When the pen covers the whole box the frame is the box: a 10 by 10 box with a 5-pixel
        // pen is painted solid.
        if (2 * pw >= c.width || 2 * ph >= c.height) {
            qd::PaintPatternRect(c, s.pnPat, s.pnMode);
            return;
        }
        // Four sides, each pixel once.
        qd::PaintPatternRect({c.x, c.y, c.width, ph}, s.pnPat, s.pnMode);
        qd::PaintPatternRect({c.x, c.y + c.height - ph, c.width, ph}, s.pnPat, s.pnMode);
        qd::PaintPatternRect({c.x, c.y + ph, pw, c.height - 2 * ph}, s.pnPat, s.pnMode);
        qd::PaintPatternRect({c.x + c.width - pw, c.y + ph, pw, c.height - 2 * ph}, s.pnPat, s.pnMode);
        return;
    }
    // Reached for frames while a region is being recorded, and for the other verbs in the same
    // case.
    DrawShape(
        verb, RectShape(*r), pat, [&] { return FrameOf(RectShape(*r), RectShape(Inset(*r, s.pnSize.h, s.pnSize.v))); },
        paperPath);
}

// The frame is the oval minus the oval inset by the pen.
void DoOval(Verb verb, const Rect* r, const Pattern* pat) {
    if (!r) return;
    CGrafPort::State& s = St();
    DrawShape(
        verb, OvalShape(*r), pat, [&] { return FrameOf(OvalShape(*r), OvalShape(Inset(*r, s.pnSize.h, s.pnSize.v))); },
        [&](cairo_t* cr, bool frame) {
            AddRoundRectShape(cr, *r, (r->right - r->left) / 2.0, (r->bottom - r->top) / 2.0, frame);
        });
}

void DoRoundRect(Verb verb, const Rect* r, SInt16 ow, SInt16 oh, const Pattern* pat) {
    if (!r) return;
    CGrafPort::State& s = St();
    DrawShape(
        verb, RoundRectShape(*r, ow, oh), pat,
        [&] {
            Rect in = Inset(*r, s.pnSize.h, s.pnSize.v);
            // The inner corner oval is smaller by the pen on both sides, keeping the rounded frame
            // as thick as the pen.
            return FrameOf(RoundRectShape(*r, ow, oh), RoundRectShape(in, ow - 2 * s.pnSize.h, oh - 2 * s.pnSize.v));
        },
        [&](cairo_t* cr, bool frame) {
            // Corners as the pixels have them: an oval as wide and high as given, cut to the box.
            int w = r->right - r->left, h = r->bottom - r->top;
            // Mirrors RoundRectShape: the corner clamped to the box, and square corners when it is
            // 1 or less either way.
            int cw = std::min<int>(ow, w), ch = std::min<int>(oh, h);
            bool round = cw > 1 && ch > 1;
            AddRoundRectShape(cr, *r, round ? cw / 2.0 : 0.0, round ? ch / 2.0 : 0.0, frame);
        });
}

// An arc's wedge of the oval on paper, or of its frame for the current pen. The wedge's
// rays are the pixels' (see KeepWedge): at angle t they run through the oval's point
// (sin t, -cos t) scaled to the box, and cross the inner oval of a frame where it meets them.
void AddArcPath(cairo_t* cr, const Rect& r, int startAngle, int arcAngle, bool frame) {
    if (EmptyRect(&r)) return;
    int start = startAngle, arc = arcAngle;
    if (arc < 0) {
        start += arc;
        arc = -arc;
    }
    if (arc == 0) return;
    const bool whole = arc >= 360;
    // Any arc of a full turn or more is drawn as exactly one turn, closed on itself with no line
    // to the centre.
    if (whole) arc = 360;
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const Point& pen = St().pnSize;
    const bool hole = frame && FrameHasHole(r.right - r.left, r.bottom - r.top);
    const double ia = a - pen.h, ib = b - pen.v;
    auto radians = [](double deg) { return deg * std::numbers::pi / 180.0; };
    // The inner oval's own angle of the point where the ray at `deg` meets it.
    auto inner = [&](double deg) {
        double t = radians(deg);
        // The ray at angle t passes through (a sin t, -b cos t); the inner oval's parameter angle
        // where it meets the ray is the angle of that point divided by the inner radii.
        return std::atan2(-b * std::cos(t) / ib, a * std::sin(t) / ia);
    };
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    // Draws a unit circle scaled to the oval; cairo keeps path points as added, so the saved
    // matrix is restored straight after and the rest of the path is in plain coordinates.
    auto onOval = [&](double rx, double ry, auto&& draw) {
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        draw();
        cairo_set_matrix(cr, &saved);
    };
    // QuickDraw measures from twelve o'clock and cairo from three o'clock, both clockwise on
    // screen, so 90 degrees are taken off: start 0 becomes -90, straight up.
    const double a0 = radians(start - 90), a1 = radians(start + arc - 90);
    cairo_new_sub_path(cr);
    onOval(a, b, [&] { cairo_arc(cr, 0, 0, 1, a0, a1); });
    if (whole) {
        cairo_close_path(cr);
        if (!hole) return;
        cairo_new_sub_path(cr);
        onOval(ia, ib, [&] { cairo_arc_negative(cr, 0, 0, 1, a1, a0); });
    } else if (hole) {
        double i0 = inner(start), i1 = inner(start + arc);
        while (i1 <= i0) i1 += 2 * std::numbers::pi;
        onOval(ia, ib, [&] { cairo_arc_negative(cr, 0, 0, 1, i1, i0); });
    } else {
        // With no hole the wedge is closed through the centre.
        cairo_line_to(cr, cx, cy);
    }
    cairo_close_path(cr);
}

void DoArc(Verb verb, const Rect* r, SInt16 start, SInt16 arc, const Pattern* pat) {
    if (!r) return;
    CGrafPort::State& s = St();
    // An arc is no closed outline: it records nothing into an open region.
    if (verb == Verb::kFrame && qd::RecordingRegion()) return;
    DrawShape(
        verb, KeepWedge(OvalShape(*r), *r, start, arc), pat,
        [&] {
            cairo_region_t* ring = FrameOf(OvalShape(*r), OvalShape(Inset(*r, s.pnSize.h, s.pnSize.v)));
            // The frame is the ring cut to the wedge, so its ends are straight cuts along the rays
            // rather than pen lines.
            return KeepWedge(ring, *r, start, arc);
        },
        [&](cairo_t* cr, bool frame) { AddArcPath(cr, *r, start, arc, frame); });
}

// A polygon whose last point repeats its first counts that point once, so that such a triangle has
// three points for the minimum test and the paper path.
std::vector<Point> ClosedPoints(PolyHandle poly) {
    std::vector<Point> pts = poly->points;
    if (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    return pts;
}

void DoPoly(Verb verb, PolyHandle poly, const Pattern* pat) {
    if (!poly) return;
    CGrafPort::State& s = St();
    // Only the rows the port can show (all of them while a region is being recorded).
    int firstRow = kAllRows[0], lastRow = kAllRows[1];
    if (!qd::RecordingRegion()) {
        cairo_rectangle_int_t visible = VisibleLocalArea();
        firstRow = visible.y;
        lastRow = visible.y + visible.height;
    }
    DrawShape(
        verb, PolyShape(ClosedPoints(poly), firstRow, lastRow), pat,
        [&] {
            // The frame sweeps the pen along consecutive points only, not back to the first; a
            // single point gives one pen mark.
            qd::RectList rects;
            cairo_rectangle_int_t visible = VisibleLocalArea();
            const std::vector<Point>& pts = poly->points;
            for (size_t i = 0; i + 1 < pts.size(); ++i) AddLineRects(pts[i], pts[i + 1], s.pnSize, visible, rects);
            if (pts.size() == 1) AddLineRects(pts[0], pts[0], s.pnSize, visible, rects);
            return FromRects(rects);
        },
        [&](cairo_t* cr, bool frame) {
            const std::vector<Point>& pts = poly->points;
            if (frame) {
                for (size_t i = 0; i + 1 < pts.size(); ++i) qd::AddPenSweepPath(cr, pts[i], pts[i + 1], s.pnSize);
                if (pts.size() == 1) qd::AddPenSweepPath(cr, pts[0], pts[0], s.pnSize);
                return;
            }
            std::vector<Point> closed = ClosedPoints(poly);
            if (closed.size() < 3) return;
            cairo_move_to(cr, closed[0].h, closed[0].v);
            for (size_t i = 1; i < closed.size(); ++i) cairo_line_to(cr, closed[i].h, closed[i].v);
            cairo_close_path(cr);
        },
        CAIRO_FILL_RULE_EVEN_ODD);
}

// The frame is the region minus the region inset by the pen; the inner copy is freed by OwnedRgn
// and the region copies by FrameOf.
void DoRgn(Verb verb, RgnHandle rgn, const Pattern* pat) {
    if (!rgn) return;
    CGrafPort::State& s = St();
    auto makeFrame = [&] {
        OwnedRgn inner = NewOwnedRgn();
        CopyRgn(rgn, inner.get());
        InsetRgn(inner.get(), s.pnSize.h, s.pnSize.v);
        return FrameOf(cairo_region_copy(qd::RegionOf(rgn)), cairo_region_copy(qd::RegionOf(inner.get())));
    };
    // A region is made of pixels: on paper it is its rectangles.
    DrawShape(verb, cairo_region_copy(qd::RegionOf(rgn)), pat, makeFrame, [&](cairo_t* cr, bool frame) {
        // The area goes to paper as the region's own rectangles.
        if (!frame) return qd::AddRegionPath(cr, qd::RegionOf(rgn));
        cairo_region_t* shape = makeFrame();
        qd::AddRegionPath(cr, shape);
        cairo_region_destroy(shape);
    });
}

// The pen moves before anything is drawn, so even hidden or recorded lines leave it at the end
// point. While a polygon is open for this port the line only adds points, starting with its start
// if the polygon has none; recording a region draws no lines.
void DrawLineTo(Point to) {
    CGrafPort::State& s = St();
    Point from = s.pnLoc;
    s.pnLoc = to;
    if (gOpenPoly && gOpenPolyPort == &qd::CurrentPort()) {
        if (gOpenPoly->points.empty()) gOpenPoly->points.push_back(from);
        gOpenPoly->points.push_back(to);
        return;
    }
    if (PenHidden() || qd::RecordingRegion()) return;
    auto paperPath = [&](cairo_t* cr, bool) { qd::AddPenSweepPath(cr, from, to, s.pnSize); };
    qd::CDrawnAsVectors paper(OnPaper(paperPath, false, CAIRO_FILL_RULE_WINDING, s.pnPat, s.pnMode));
    qd::RectList rects;
    AddLineRects(from, to, s.pnSize, VisibleLocalArea(), rects);
    if (rects.empty()) return;
    // A line that is one rectangle is painted without building a region.
    if (rects.size() == 1) {
        qd::PaintPatternRect(rects[0], s.pnPat, s.pnMode);
        return;
    }
    cairo_region_t* shape = FromRects(rects);
    qd::PaintPatternRegion(shape, s.pnPat, s.pnMode);
    cairo_region_destroy(shape);
}

// Saturates to the 16-bit range instead of wrapping.
SInt16 Clamp16(int v) { return SInt16(std::clamp(v, -32768, 32767)); }

}  // namespace

// ---- Internal interface ---------------------------------------------------------------

namespace qd {

// The work port is made on first use when no port is current.
CGrafPort& CurrentPort() { return gCurrentPort ? *gCurrentPort : *GetWorkPort(); }
CGrafPort::State& CurrentState() { return CurrentPort().GetState(); }

Colors CurrentColors() {
    const CGrafPort::State& s = CurrentState();
    // Fore, back and op colours from the port, hilite from the global, all converted to pixel
    // values.
    return {RGBToPixel(s.foreRGB), RGBToPixel(s.backRGB), RGBToPixel(s.opColor), RGBToPixel(gHiliteRGB)};
}

// The caller keeps ownership of localRegion.
void PaintPatternRegion(cairo_region_t* localRegion, const Pattern& pat, SInt16 mode) {
    CGrafPort& port = CurrentPort();
    Pixels px = Access(port);
    Colors c = CurrentColors();
    ForEachClipped(port, localRegion, [&](const cairo_rectangle_int_t& r) {
        PatternOverRect(port, px, r, pat, mode, c);
        Touched(port, r);
    });
}

void PaintPatternRect(const cairo_rectangle_int_t& localRect, const Pattern& pat, SInt16 mode) {
    CGrafPort& port = CurrentPort();
    Pixels px = Access(port);
    Colors c = CurrentColors();
    ForEachClippedRect(port, localRect, [&](const cairo_rectangle_int_t& r) {
        PatternOverRect(port, px, r, pat, mode, c);
        Touched(port, r);
    });
}

// The mask sits in local coordinates at (mask.left, mask.top). In srcCopy and the not-source modes
// every pixel of the box, or of the whole mask when the box is empty, is written, clear bits
// included; outside the box, and in the other modes, only set bits draw.
void PaintMask(const Mask& mask, SInt16 mode) {
    if (mask.width <= 0 || mask.height <= 0) return;
    CGrafPort& port = CurrentPort();
    Pixels px = Access(port);
    Colors c = CurrentColors();
    const Rect& b = port.GetBounds();
    int ox = mask.left - b.left, oy = mask.top - b.top;  // the mask's top-left in device pixels
    cairo_rectangle_int_t whole{mask.left, mask.top, mask.width, mask.height};
    bool boxModes = mode == srcCopy || mode == notSrcCopy || mode == notSrcOr || mode == notSrcXor || mode == notSrcBic;
    cairo_rectangle_int_t box = whole;
    if (boxModes) {
        if (mask.box.width > 0 && mask.box.height > 0) box = mask.box;
        ForEachClippedRect(port, box, [&](const cairo_rectangle_int_t& r) {
            ApplyBits(px, r, mode, c, [&](int x, int y) {
                int mx = x - ox, my = y - oy;
                // Pixels outside the mask count as clear.
                return mx >= 0 && my >= 0 && mx < mask.width && my < mask.height && mask.At(mx, my) != 0;
            });
            Touched(port, r);
        });
    }
    // Set pixels (outside the box in the box modes) alone are drawn.
    cairo_rectangle_int_t boxDevice{box.x - b.left, box.y - b.top, box.width, box.height};
    auto inBox = [&](int x, int y) {
        return boxModes && x >= boxDevice.x && y >= boxDevice.y && x < boxDevice.x + boxDevice.width &&
               y < boxDevice.y + boxDevice.height;
    };
    BitOps ops;
    bool simple = OneBitOps(mode, c, &ops);
    ForEachClippedRect(port, whole, [&](const cairo_rectangle_int_t& r) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            // Rows of r lie inside the mask, so the mask row is y - oy and pixel i reads byte i -
            // ox.
            const UInt8* m = mask.bits.data() + size_t(y - oy) * size_t(mask.width);
            UInt32* row = px.Row(y);
            if (simple && !boxModes) {
                // Text in the usual modes: every set pixel takes the one pen operation.
                const UInt32 a = ops.andMask[1], x = ops.xorMask[1];
                const int end = r.x + r.width;
                for (int i = r.x; i < end;) {
                    // Most of a text's mask is clear: pass over eight clear pixels at a time.
                    if (end - i >= 8) {
                        UInt64 eight;
                        // memcpy reads the eight bytes without needing alignment; at least eight
                        // remain in the run, so they stay within the mask row.
                        std::memcpy(&eight, m + (i - ox), sizeof eight);
                        if (eight == 0) {
                            i += 8;
                            continue;
                        }
                    }
                    if (m[i - ox]) row[i] = (row[i] & a) ^ x;
                    ++i;
                }
                continue;
            }
            for (int i = r.x; i < r.x + r.width; ++i) {
                // Box pixels were already written by the first pass.
                if (!m[i - ox] || inBox(i, y)) continue;
                if (simple)
                    row[i] = (row[i] & ops.andMask[1]) ^ ops.xorMask[1];
                else
                    ApplyBits(px, {i, y, 1, 1}, mode, c, [](int, int) { return true; });
            }
        }
        Touched(port, r);
    });
}

// Each source mode moves up by patCopy onto the pattern mode in the same place, a not-pattern mode
// becomes its plain pattern mode four below with invert set, and ditherCopy draws as patCopy.
SInt16 ShapeMode(SInt16 mode, bool* invert) {
    SInt16 m = mode;
    if (m >= srcCopy && m <= notSrcBic) m = SInt16(m + patCopy);
    *invert = m >= notPatCopy && m <= notPatBic;
    if (*invert) m = SInt16(m - 4);
    return m == ditherCopy ? patCopy : m;
}

// The cached device clip, brought up to date first; it stays owned by the port's state.
cairo_region_t* DeviceClip(CGrafPort& port) {
    UpdateDeviceClip(port);
    return port.GetState().deviceClip;
}

// A region records only the port that opened it.
bool RecordingRegion() { return gOpenRegion && gOpenRegionPort == &CurrentPort(); }

void RecordShape(cairo_region_t* localShape) {
    // Shapes are combined by exclusive or: a shape framed twice cancels, and where two shapes
    // overlap the recorded region has a hole.
    if (gOpenRegion) cairo_region_xor(gOpenRegion, localShape);
}

}  // namespace qd

// ---- The port -------------------------------------------------------------------------

CGrafPort::CGrafPort(SInt32 width, SInt32 height) : fState(std::make_unique<State>()) {
    // Sizes are clamped to 1 to 32767, so zero or negative sizes still make a one-pixel port.
    width = std::clamp<SInt32>(width, 1, 32767);
    height = std::clamp<SInt32>(height, 1, 32767);
    fSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(fSurface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(fSurface);
        ThrowException_AC(memFullErr, "no memory for a drawing surface");
    }
    cairo_surface_flush(fSurface);
    unsigned char* data = cairo_image_surface_get_data(fSurface);
    int stride = cairo_image_surface_get_stride(fSurface);
    for (int y = 0; y < height; ++y) {
        UInt32* row = reinterpret_cast<UInt32*>(data + size_t(y) * size_t(stride));
        // cairo's new surface is all zero, black; a new port starts white.
        std::fill(row, row + width, 0xFFFFFFu);
    }
    cairo_surface_mark_dirty(fSurface);
    // Port rectangle and bounds both start at (0, 0), so local coordinates are device pixels.
    fPortRect = SizeRect(width, height);
    fBounds = fPortRect;
    gLivePorts->insert(this);
    fState->clipRgn.reset(NewRgn());
    // The clip starts wide open and the visible region is the port rectangle.
    SetRectRgn(fState->clipRgn.get(), -kWideOpen, -kWideOpen, kWideOpen, kWideOpen);
    fState->visRgn.reset(NewRgn());
    RectRgn(fState->visRgn.get(), &fPortRect);
}

// Shares the caller's surface by taking a reference; its pixels are not cleared. Anything but an
// RGB24 image surface is refused with paramErr.
CGrafPort::CGrafPort(cairo_surface_t* surface, const Rect& portRect, const Rect& bounds)
    : fPortRect(portRect), fBounds(bounds), fState(std::make_unique<State>()) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24)
        ThrowException_AC(paramErr, "a port needs an RGB24 image surface");
    fSurface = cairo_surface_reference(surface);
    gLivePorts->insert(this);
    fState->clipRgn.reset(NewRgn());
    SetRectRgn(fState->clipRgn.get(), -kWideOpen, -kWideOpen, kWideOpen, kWideOpen);
    fState->visRgn.reset(NewRgn());
    RectRgn(fState->visRgn.get(), &fPortRect);
}

// Clears every global that points at this port, so none is left dangling; a region it was
// recording is discarded, and the current port falls back to the work port.
CGrafPort::~CGrafPort() {
    gLivePorts->erase(this);
    if (gCurrentPort == this) gCurrentPort = nullptr;
    if (gOpenRegionPort == this) {
        cairo_region_destroy(gOpenRegion);
        gOpenRegion = nullptr;
        gOpenRegionPort = nullptr;
    }
    if (gOpenPolyPort == this) {
        gOpenPoly = nullptr;  // the caller still owns the polygon
        gOpenPolyPort = nullptr;
    }
    cairo_region_destroy(fState->deviceClip);
    cairo_region_destroy(fState->pendingRaster);
    cairo_surface_destroy(fSurface);
}

void CGrafPort::SetVectorContext(cairo_t* context) {
    // Setting the same context again does nothing; otherwise qd::FlushRasterOnly runs before the
    // context changes.
    if (context == fVector) return;
    qd::FlushRasterOnly(*this);
    fVector = context;
}

void SetPort(GrafPtr port) { gCurrentPort = port; }
void GetPort(GrafPtr* port) {
    if (port) *port = &qd::CurrentPort();
}
GrafPtr GetQDPort() { return &qd::CurrentPort(); }
// A 1 by 1 port, made once and never freed.
GrafPtr GetWorkPort() {
    if (!gWorkPort) gWorkPort = new CGrafPort(1, 1);
    return gWorkPort;
}

// Saves the current port with its pen, colours and text settings, to be put back by the
// destructor.
CSavePort::CSavePort() : fPort(&qd::CurrentPort()) {
    GetPenState(&fPen);
    GetForeColor(&fFore);
    GetBackColor(&fBack);
    const CGrafPort::State& s = fPort->GetState();
    fFont = s.txFont;
    fSize = s.txSize;
    fMode = s.txMode;
    fFace = s.txFace;
}

CSavePort::CSavePort(GrafPtr newPort) : CSavePort() { SetPort(newPort); }

CSavePort::~CSavePort() {
    // The saved port may have gone meanwhile (its window closed): then the work port is current.
    if (!gLivePorts->count(fPort)) {
        SetPort(nullptr);
        return;
    }
    SetPort(fPort);
    SetPenState(&fPen);
    RGBForeColor(&fFore);
    RGBBackColor(&fBack);
    CGrafPort::State& s = fPort->GetState();
    s.txFont = fFont;
    s.txSize = fSize;
    s.txMode = fMode;
    s.txFace = fFace;
}

// ---- Port geometry ----------------------------------------------------------------------

void SetOrigin(SInt16 h, SInt16 v) {
    // Port rectangle and bounds move by the same amount, so each pixel stays put and its local
    // coordinates change: after SetOrigin(100, 0) on a port at (0, 0), device column 0 is local
    // 100. visRgn moves with them; clipRgn keeps its local coordinates, so it moves relative to
    // the pixels.
    CGrafPort& port = qd::CurrentPort();
    int dh = h - port.fPortRect.left, dv = v - port.fPortRect.top;
    if (dh == 0 && dv == 0) return;
    OffsetRect(&port.fPortRect, SInt16(dh), SInt16(dv));
    OffsetRect(&port.fBounds, SInt16(dh), SInt16(dv));
    OffsetRgn(port.fState->visRgn.get(), SInt16(dh), SInt16(dv));
    port.fState->deviceClipStale = true;
}

void MovePortTo(SInt16 left, SInt16 top) {
    CGrafPort& port = qd::CurrentPort();
    // Afterwards local portRect.left maps to device column `left`: with portRect.left 0 and left
    // 20, bounds.left is -20. The bounds keep their size.
    int w = port.fBounds.right - port.fBounds.left, h = port.fBounds.bottom - port.fBounds.top;
    port.fBounds.left = Clamp16(port.fPortRect.left - left);
    port.fBounds.top = Clamp16(port.fPortRect.top - top);
    port.fBounds.right = Clamp16(port.fBounds.left + w);
    port.fBounds.bottom = Clamp16(port.fBounds.top + h);
    port.fState->deviceClipStale = true;
}

// Only the port rectangle changes; visRgn and the device clip are left as they are.
void PortSize(SInt16 width, SInt16 height) {
    CGrafPort& port = qd::CurrentPort();
    port.fPortRect.right = Clamp16(port.fPortRect.left + std::max<int>(width, 0));
    port.fPortRect.bottom = Clamp16(port.fPortRect.top + std::max<int>(height, 0));
}

Rect* GetPortBounds(GrafPtr port, Rect* rect) {
    if (rect) *rect = (port ? port : &qd::CurrentPort())->GetPortRect();
    return rect;
}

void LocalToGlobal(Point* pt) {
    if (!pt) return;
    const Rect& b = qd::CurrentPort().GetBounds();
    pt->h = Clamp16(pt->h - b.left);
    pt->v = Clamp16(pt->v - b.top);
}

void GlobalToLocal(Point* pt) {
    if (!pt) return;
    const Rect& b = qd::CurrentPort().GetBounds();
    pt->h = Clamp16(pt->h + b.left);
    pt->v = Clamp16(pt->v + b.top);
}

void SetClip(RgnHandle rgn) {
    if (!rgn) return;
    CopyRgn(rgn, St().clipRgn.get());
    St().deviceClipStale = true;
}

void GetClip(RgnHandle rgn) { CopyRgn(St().clipRgn.get(), rgn); }

void ClipRect(const Rect* r) {
    if (!r) return;
    RectRgn(St().clipRgn.get(), r);
    St().deviceClipStale = true;
}

void SetPortVisibleRegion(GrafPtr port, RgnHandle rgn) {
    if (!port || !rgn) return;
    CopyRgn(rgn, port->GetState().visRgn.get());
    port->GetState().deviceClipStale = true;
}

RgnHandle GetPortVisibleRegion(GrafPtr port, RgnHandle visRgn) {
    if (port && visRgn) CopyRgn(port->GetState().visRgn.get(), visRgn);
    return visRgn;
}

// ---- Pen and colours ------------------------------------------------------------------

void GetPen(Point* pt) {
    if (pt) *pt = St().pnLoc;
}

void GetPenState(PenState* state) {
    if (!state) return;
    // Point and Rect are built vertical first here and throughout: Point{v, h}, Rect{top, left,
    // bottom, right}.
    const CGrafPort::State& s = St();
    *state = PenState{s.pnLoc, s.pnSize, s.pnMode, s.pnPat};
}

void SetPenState(const PenState* state) {
    if (!state) return;
    CGrafPort::State& s = St();
    s.pnLoc = state->pnLoc;
    s.pnSize = state->pnSize;
    s.pnMode = state->pnMode;
    s.pnPat = state->pnPat;
}

// Point{height, width} sets v to the height and h to the width.
void PenSize(SInt16 width, SInt16 height) { St().pnSize = Point{height, width}; }
void PenMode(SInt16 mode) { St().pnMode = mode; }
void PenPat(const Pattern* pat) {
    if (pat) St().pnPat = *pat;
}
void PenNormal() {
    CGrafPort::State& s = St();
    s.pnSize = Point{1, 1};
    s.pnMode = patCopy;
    s.pnPat = kBlackPattern;
}
void HidePen() { --St().pnVis; }
void ShowPen() { ++St().pnVis; }
void BackPat(const Pattern* pat) {
    if (pat) St().bkPat = *pat;
}

// Unknown colour constants give black.
RGBColor OldColorToRGB(SInt32 color) {
    switch (color) {
        case whiteColor: return {0xFFFF, 0xFFFF, 0xFFFF};
        case blackColor: return {0, 0, 0};
        case yellowColor: return {0xFC00, 0xF37D, 0x052F};
        case magentaColor: return {0xF2D7, 0x0856, 0x84EC};
        case redColor: return {0xDD6B, 0x08C2, 0x06A2};
        case cyanColor: return {0x0241, 0xAB54, 0xEAFF};
        case greenColor: return {0x0000, 0x8000, 0x11B0};
        case blueColor: return {0x0000, 0x0000, 0xD400};
        default: return {0, 0, 0};
    }
}

void ForeColor(SInt32 color) { St().foreRGB = OldColorToRGB(color); }
void BackColor(SInt32 color) { St().backRGB = OldColorToRGB(color); }
void RGBForeColor(const RGBColor* color) {
    if (color) St().foreRGB = *color;
}
void RGBBackColor(const RGBColor* color) {
    if (color) St().backRGB = *color;
}
void GetForeColor(RGBColor* color) {
    if (color) *color = St().foreRGB;
}
void GetBackColor(RGBColor* color) {
    if (color) *color = St().backRGB;
}
void OpColor(const RGBColor* color) {
    if (color) St().opColor = *color;
}
void HiliteColor(const RGBColor* color) {
    if (color) gHiliteRGB = *color;
}
void LMGetHiliteRGB(RGBColor* color) {
    if (color) *color = gHiliteRGB;
}
UInt8 LMGetHiliteMode() { return gHiliteMode; }
void LMSetHiliteMode(UInt8 mode) { gHiliteMode = mode; }

// ---- Lines ----------------------------------------------------------------------------

void MoveTo(SInt16 h, SInt16 v) {
    St().pnLoc = Point{v, h};
    // Only a polygon with no points yet takes the new pen location; later moves add nothing.
    if (gOpenPoly && gOpenPolyPort == &qd::CurrentPort() && gOpenPoly->points.empty())
        gOpenPoly->points.push_back(St().pnLoc);
}
void Move(SInt16 dh, SInt16 dv) {
    Point p = St().pnLoc;
    MoveTo(Clamp16(p.h + dh), Clamp16(p.v + dv));
}
void LineTo(SInt16 h, SInt16 v) { DrawLineTo(Point{v, h}); }
void Line(SInt16 dh, SInt16 dv) {
    Point p = St().pnLoc;
    DrawLineTo(Point{Clamp16(p.v + dv), Clamp16(p.h + dh)});
}

// ---- Shapes ---------------------------------------------------------------------------

void FrameRect(const Rect* r) { DoRect(Verb::kFrame, r, nullptr); }
void PaintRect(const Rect* r) { DoRect(Verb::kPaint, r, nullptr); }
void EraseRect(const Rect* r) { DoRect(Verb::kErase, r, nullptr); }
void InvertRect(const Rect* r) { DoRect(Verb::kInvert, r, nullptr); }
void FillRect(const Rect* r, const Pattern* pat) { DoRect(Verb::kFill, r, pat); }

void FrameOval(const Rect* r) { DoOval(Verb::kFrame, r, nullptr); }
void PaintOval(const Rect* r) { DoOval(Verb::kPaint, r, nullptr); }
void EraseOval(const Rect* r) { DoOval(Verb::kErase, r, nullptr); }
void InvertOval(const Rect* r) { DoOval(Verb::kInvert, r, nullptr); }
void FillOval(const Rect* r, const Pattern* pat) { DoOval(Verb::kFill, r, pat); }

void FrameRoundRect(const Rect* r, SInt16 ow, SInt16 oh) { DoRoundRect(Verb::kFrame, r, ow, oh, nullptr); }
void PaintRoundRect(const Rect* r, SInt16 ow, SInt16 oh) { DoRoundRect(Verb::kPaint, r, ow, oh, nullptr); }
void EraseRoundRect(const Rect* r, SInt16 ow, SInt16 oh) { DoRoundRect(Verb::kErase, r, ow, oh, nullptr); }
void InvertRoundRect(const Rect* r, SInt16 ow, SInt16 oh) { DoRoundRect(Verb::kInvert, r, ow, oh, nullptr); }
void FillRoundRect(const Rect* r, SInt16 ow, SInt16 oh, const Pattern* pat) {
    DoRoundRect(Verb::kFill, r, ow, oh, pat);
}

void FrameArc(const Rect* r, SInt16 start, SInt16 arc) { DoArc(Verb::kFrame, r, start, arc, nullptr); }
void PaintArc(const Rect* r, SInt16 start, SInt16 arc) { DoArc(Verb::kPaint, r, start, arc, nullptr); }
void EraseArc(const Rect* r, SInt16 start, SInt16 arc) { DoArc(Verb::kErase, r, start, arc, nullptr); }
void InvertArc(const Rect* r, SInt16 start, SInt16 arc) { DoArc(Verb::kInvert, r, start, arc, nullptr); }
void FillArc(const Rect* r, SInt16 start, SInt16 arc, const Pattern* pat) { DoArc(Verb::kFill, r, start, arc, pat); }

// The caller owns the polygon and frees it with KillPoly. Opening another replaces gOpenPoly; the
// earlier polygon stays with its caller.
PolyHandle OpenPoly() {
    PolyHandle poly = new MacPolygon;
    gOpenPoly = poly;
    gOpenPolyPort = &qd::CurrentPort();
    return poly;
}

// The bounding box is taken over all points; a polygon with none gets an all-zero rectangle.
void ClosePoly() {
    if (!gOpenPoly) return;
    Rect box{};
    bool first = true;
    for (const Point& p : gOpenPoly->points) {
        if (first) {
            box = Rect{p.v, p.h, p.v, p.h};
            first = false;
        }
        box.left = std::min(box.left, p.h);
        box.right = std::max(box.right, p.h);
        box.top = std::min(box.top, p.v);
        box.bottom = std::max(box.bottom, p.v);
    }
    gOpenPoly->polyBBox = box;
    gOpenPoly = nullptr;
    gOpenPolyPort = nullptr;
}

void KillPoly(PolyHandle poly) {
    // Recording stops first, so the global never points at the deleted polygon.
    if (poly == gOpenPoly) {
        gOpenPoly = nullptr;
        gOpenPolyPort = nullptr;
    }
    delete poly;
}

void OffsetPoly(PolyHandle poly, SInt16 dh, SInt16 dv) {
    if (!poly) return;
    for (Point& p : poly->points) {
        // Each coordinate saturates at the 16-bit limits.
        p.h = Clamp16(p.h + dh);
        p.v = Clamp16(p.v + dv);
    }
    OffsetRect(&poly->polyBBox, dh, dv);
}

void FramePoly(PolyHandle poly) { DoPoly(Verb::kFrame, poly, nullptr); }
void PaintPoly(PolyHandle poly) { DoPoly(Verb::kPaint, poly, nullptr); }
void ErasePoly(PolyHandle poly) { DoPoly(Verb::kErase, poly, nullptr); }
void InvertPoly(PolyHandle poly) { DoPoly(Verb::kInvert, poly, nullptr); }
void FillPoly(PolyHandle poly, const Pattern* pat) { DoPoly(Verb::kFill, poly, pat); }

void FrameRgn(RgnHandle rgn) { DoRgn(Verb::kFrame, rgn, nullptr); }
void PaintRgn(RgnHandle rgn) { DoRgn(Verb::kPaint, rgn, nullptr); }
void EraseRgn(RgnHandle rgn) { DoRgn(Verb::kErase, rgn, nullptr); }
void InvertRgn(RgnHandle rgn) { DoRgn(Verb::kInvert, rgn, nullptr); }
void FillRgn(RgnHandle rgn, const Pattern* pat) { DoRgn(Verb::kFill, rgn, pat); }

void OvalRgn(RgnHandle dst, const Rect* r) {
    // ReplaceRegion is handed a new cairo region; as CloseRgn and ScrollRect use it, it takes that
    // region over.
    if (dst && r) qd::ReplaceRegion(dst, OvalShape(*r));
}
void RoundRectRgn(RgnHandle dst, const Rect* r, SInt16 ow, SInt16 oh) {
    if (dst && r) qd::ReplaceRegion(dst, RoundRectShape(*r, ow, oh));
}
void ArcRgn(RgnHandle dst, const Rect* r, SInt16 start, SInt16 arc) {
    if (dst && r) qd::ReplaceRegion(dst, KeepWedge(OvalShape(*r), *r, start, arc));
}
void PolyRgn(RgnHandle dst, PolyHandle poly) {
    if (dst && poly) qd::ReplaceRegion(dst, PolyShape(ClosedPoints(poly)));
}

void OpenRgn() {
    // A region already being recorded is discarded; the new one records the current port.
    cairo_region_destroy(gOpenRegion);
    gOpenRegion = cairo_region_create();
    gOpenRegionPort = &qd::CurrentPort();
}

void CloseRgn(RgnHandle dst) {
    if (!gOpenRegion) return;
    if (dst)
        qd::ReplaceRegion(dst, gOpenRegion);
    else
        cairo_region_destroy(gOpenRegion);
    gOpenRegion = nullptr;
    gOpenRegionPort = nullptr;
}

// ---- Colour fills -----------------------------------------------------------------------

namespace {
// Sides up to 32767, exactly width * height pixels, and a mask that is empty or as long.
bool ValidImage(const PixelImage& img) {
    if (img.IsEmpty() || img.width > 32767 || img.height > 32767) return false;
    size_t n = size_t(img.width) * size_t(img.height);
    return img.pixels.size() == n && (img.mask.empty() || img.mask.size() == n);
}

void TileRegion(cairo_region_t* local, const PixelImage& tile) {
    if (!ValidImage(tile)) return;
    CGrafPort& port = qd::CurrentPort();
    Pixels px = Access(port);
    const Rect& b = port.GetBounds();
    // Wraps negative coordinates too: -1 with a tile of 8 gives 7.
    auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    ForEachClipped(port, local, [&](const cairo_rectangle_int_t& r) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            UInt32* row = px.Row(y);
            int ty = wrap(y + b.top, tile.height);
            for (int x = r.x; x < r.x + r.width; ++x) {
                int tx = wrap(x + b.left, tile.width);
                // The tile is anchored in local coordinates; masked-out tile pixels leave the
                // port's pixel, and no transfer mode or colours apply.
                if (tile.Masked(tx, ty)) row[x] = tile.At(tx, ty) & 0xFFFFFF;
            }
        }
        Touched(port, r);
    });
}
}  // namespace

void FillCRect(const Rect* r, const PixelImage& tile) {
    if (!r) return;
    cairo_region_t* shape = RectShape(*r);
    TileRegion(shape, tile);
    cairo_region_destroy(shape);
}

void FillCRgn(RgnHandle rgn, const PixelImage& tile) {
    if (rgn) TileRegion(qd::RegionOf(rgn), tile);
}

// ---- Images -------------------------------------------------------------------------------

namespace {

UInt32 ImageTransfer(SInt16 mode, UInt32 s, UInt32 d, const qd::Colors& c) {
    s &= 0xFFFFFF;
    constexpr UInt32 kWhite = 0xFFFFFF;
    switch (mode) {
        case srcCopy:
        case ditherCopy: return s;
        case srcOr: return s == kWhite ? d : s;
        // A white source leaves the destination and a black one inverts it.
        case srcXor: return d ^ (s ^ kWhite);
        case srcBic: return s == kWhite ? d : c.back;
        case notSrcCopy: return s ^ kWhite;
        case notSrcOr: return s == 0 ? d : s ^ kWhite;
        case notSrcXor: return d ^ s;
        case notSrcBic: return s == 0 ? d : c.back;
        case hilite: {
            if (s == kWhite) return d;
            UInt32 v = d & kWhite;
            return v == c.back ? c.hilite : v == c.hilite ? c.back : d;
        }
        default:
            if (IsArithmetic(mode)) return Arithmetic(mode, s, d, c);
            // Pattern modes are drawn as the source mode in the same place.
            if (mode >= patCopy && mode <= notPatBic) return ImageTransfer(SInt16(mode - patCopy), s, d, c);
            return s;
    }
}

void DrawImage(const PixelImage& src, const PixelImage* maskImage, const Rect* srcRect, const Rect* dstRect,
               SInt16 mode, RgnHandle maskRgn) {
    if (!srcRect || !dstRect || !ValidImage(src)) return;
    // The mask image is read at source coordinates, so it must be at least the source's size.
    if (maskImage && (!ValidImage(*maskImage) || maskImage->width < src.width || maskImage->height < src.height))
        return;
    int sw = srcRect->right - srcRect->left, sh = srcRect->bottom - srcRect->top;
    int dw = dstRect->right - dstRect->left, dh = dstRect->bottom - dstRect->top;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    CGrafPort& port = qd::CurrentPort();
    Pixels px = Access(port);
    qd::Colors c = qd::CurrentColors();
    const Rect& b = port.GetBounds();
    cairo_region_t* area = RectShape(*dstRect);
    if (maskRgn) cairo_region_intersect(area, qd::RegionOf(maskRgn));
    // Source coordinates of each destination column and row, nearest neighbour.
    std::vector<int> sxs(static_cast<size_t>(dw)), sys(static_cast<size_t>(dh));
    // Nearest neighbour at column centres, in 64 bits so large sizes do not overflow: source width
    // 3 onto 6 gives columns 0, 0, 1, 1, 2, 2 from srcRect.left.
    for (int i = 0; i < dw; ++i) sxs[size_t(i)] = srcRect->left + int((int64_t(2 * i + 1) * sw) / (2 * int64_t(dw)));
    for (int j = 0; j < dh; ++j) sys[size_t(j)] = srcRect->top + int((int64_t(2 * j + 1) * sh) / (2 * int64_t(dh)));
    ForEachClipped(port, area, [&](const cairo_rectangle_int_t& r) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            // The drawn area lies inside dstRect, so the local row minus dstRect.top indexes sys
            // within range.
            int sy = sys[size_t(y + b.top - dstRect->top)];
            // srcRect may reach past the image; those pixels are left undrawn.
            if (sy < 0 || sy >= src.height) continue;
            UInt32* row = px.Row(y);
            for (int x = r.x; x < r.x + r.width; ++x) {
                int sx = sxs[size_t(x + b.left - dstRect->left)];
                if (sx < 0 || sx >= src.width || !src.Masked(sx, sy)) continue;
                // A mask image draws where its pixel is not white (black in a one-bit mask).
                if (maskImage && (maskImage->At(sx, sy) & 0xFFFFFF) == 0xFFFFFF) continue;
                row[x] = ImageTransfer(mode, src.At(sx, sy), row[x], c);
            }
        }
        Touched(port, r);
    });
    cairo_region_destroy(area);
}

}  // namespace

void CopyBits(const PixelImage& src, const Rect* srcRect, const Rect* dstRect, SInt16 mode, RgnHandle maskRgn) {
    DrawImage(src, nullptr, srcRect, dstRect, mode, maskRgn);
}

void CopyMask(const PixelImage& src, const PixelImage& mask, const Rect* srcRect, const Rect* dstRect) {
    DrawImage(src, &mask, srcRect, dstRect, srcCopy, nullptr);
}

// Shifts the visible part of r by (dh, dv), erases with the background pattern what nothing moved
// into, and gives that area, in local coordinates, to updateRgn when there is one; an empty r
// empties updateRgn.
void ScrollRect(const Rect* r, SInt16 dh, SInt16 dv, RgnHandle updateRgn) {
    if (!r) return;
    CGrafPort& port = qd::CurrentPort();
    CGrafPort::State& s = port.GetState();
    UpdateDeviceClip(port);
    const Rect& b = port.GetBounds();
    // Work in device pixels: the visible part of r, and where its pixels go.
    cairo_rectangle_int_t dr{r->left - b.left, r->top - b.top, r->right - r->left, r->bottom - r->top};
    if (dr.width <= 0 || dr.height <= 0) {
        if (updateRgn) SetEmptyRgn(updateRgn);
        return;
    }
    cairo_region_t* visible = cairo_region_create_rectangle(&dr);
    cairo_region_intersect(visible, s.deviceClip);
    cairo_region_t* moved = cairo_region_copy(visible);
    cairo_region_translate(moved, dh, dv);
    // Pixels land only where they are both moved and still inside the visible part.
    cairo_region_intersect(moved, visible);
    Pixels px = Access(port);
    // Every pixel that moves comes from the visible part: only that part is copied first.
    cairo_rectangle_int_t from;
    cairo_region_get_extents(visible, &from);
    // Source and destination overlap, so the visible part's extents are copied out before anything
    // is written.
    std::vector<UInt32> copy(size_t(std::max(from.width, 0)) * size_t(std::max(from.height, 0)));
    for (int y = 0; y < from.height; ++y)
        std::memcpy(&copy[size_t(y) * size_t(from.width)], px.Row(from.y + y) + from.x, size_t(from.width) * 4);
    int n = cairo_region_num_rectangles(moved);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t c;
        cairo_region_get_rectangle(moved, i, &c);
        // A destination pixel at row y came from row y - dv, and at column x from x - dh.
        for (int y = c.y; y < c.y + c.height; ++y)
            std::memcpy(px.Row(y) + c.x,
                        &copy[size_t(y - dv - from.y) * size_t(from.width) + size_t(c.x - dh - from.x)],
                        size_t(c.width) * 4);
        Touched(port, c);
    }
    // What nothing moved into: scrolling down 10 rows uncovers the top 10 rows of the visible
    // part.
    cairo_region_t* uncovered = cairo_region_copy(visible);
    cairo_region_subtract(uncovered, moved);
    cairo_region_translate(uncovered, b.left, b.top);
    qd::PaintPatternRegion(uncovered, s.bkPat, patCopy);
    if (updateRgn)
        qd::ReplaceRegion(updateRgn, uncovered);
    else
        cairo_region_destroy(uncovered);
    cairo_region_destroy(moved);
    cairo_region_destroy(visible);
}

// Reads the surface directly: the area defaults to the port rectangle and is cut to the surface
// only, not to the clip. Null port or nothing inside gives an empty image.
PixelImage ReadPortPixels(GrafPtr port, const Rect* r) {
    PixelImage img;
    if (!port) return img;
    Rect area = r ? *r : port->GetPortRect();
    const Rect& b = port->GetBounds();
    Pixels px = Access(*port);
    cairo_rectangle_int_t dev{area.left - b.left, area.top - b.top, area.right - area.left, area.bottom - area.top};
    cairo_rectangle_int_t c;
    if (dev.width <= 0 || dev.height <= 0 || !Intersect(dev, {0, 0, px.width, px.height}, &c)) return img;
    img.width = c.width;
    img.height = c.height;
    img.pixels.resize(size_t(c.width) * size_t(c.height));
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            img.pixels[size_t(y) * size_t(c.width) + size_t(x)] = px.Row(c.y + y)[c.x + x] & 0xFFFFFF;
    return img;
}

void GetCPixel(SInt16 h, SInt16 v, RGBColor* color) {
    if (color) *color = PixelToRGB(GetPixelValue(h, v));
}

UInt32 GetPixelValue(SInt16 h, SInt16 v) {
    CGrafPort& port = qd::CurrentPort();
    const Rect& b = port.GetBounds();
    Pixels px = Access(port);
    int x = h - b.left, y = v - b.top;
    // Points off the surface read as 0, black.
    if (x < 0 || y < 0 || x >= px.width || y >= px.height) return 0;
    return px.Row(y)[x] & 0xFFFFFF;
}

// RGB24, so the image's mask is not written.
bool SavePixelImagePNG(const PixelImage& image, const std::string& path) {
    if (!ValidImage(image)) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            reinterpret_cast<UInt32*>(data + size_t(y) * size_t(stride))[x] = image.At(x, y) & 0xFFFFFF;
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// Writes the whole surface, not just the port rectangle.
bool SavePortPNG(GrafPtr port, const std::string& path) {
    if (!port) return false;
    cairo_surface_flush(port->GetSurface());
    return cairo_surface_write_to_png(port->GetSurface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// An unreadable file gives an empty image. Transparency is dropped, and ARGB32 pixels keep their
// premultiplied colour bits.
PixelImage LoadPixelImagePNG(const std::string& path) {
    PixelImage img;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return img;
    }
    cairo_format_t format = cairo_image_surface_get_format(s);
    // Other formats are painted onto a new RGB24 surface first so every row is read as 32-bit
    // pixels.
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) {
        // Draw other forms (grey, one-bit) into an RGB24 surface first.
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(rgb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = rgb;
    }
    cairo_surface_flush(s);
    img.width = cairo_image_surface_get_width(s);
    img.height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    img.pixels.resize(size_t(img.width) * size_t(img.height));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.pixels[size_t(y) * size_t(img.width) + size_t(x)] =
                reinterpret_cast<const UInt32*>(data + size_t(y) * size_t(stride))[x] & 0xFFFFFF;
    cairo_surface_destroy(s);
    return img;
}

// ---- Rectangle and point arithmetic ---------------------------------------------------

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    if (r) *r = Rect{top, left, bottom, right};
}
void OffsetRect(Rect* r, SInt16 dh, SInt16 dv) {
    if (!r) return;
    r->left = Clamp16(r->left + dh);
    r->right = Clamp16(r->right + dh);
    r->top = Clamp16(r->top + dv);
    r->bottom = Clamp16(r->bottom + dv);
}
void InsetRect(Rect* r, SInt16 dh, SInt16 dv) {
    if (!r) return;
    *r = Rect{Clamp16(r->top + dv), Clamp16(r->left + dh), Clamp16(r->bottom - dv), Clamp16(r->right - dh)};
    if (EmptyRect(r)) *r = Rect{};
}
bool SectRect(const Rect* a, const Rect* b, Rect* dst) {
    if (!a || !b || !dst) return false;
    Rect r{std::max(a->top, b->top), std::max(a->left, b->left), std::min(a->bottom, b->bottom),
           std::min(a->right, b->right)};
    // No overlap gives false and an all-zero rectangle.
    if (EmptyRect(&r)) {
        *dst = Rect{};
        return false;
    }
    *dst = r;
    return true;
}
void UnionRect(const Rect* a, const Rect* b, Rect* dst) {
    if (!a || !b || !dst) return;
    // An empty rectangle adds nothing: the union is the other one.
    if (EmptyRect(a)) {
        *dst = *b;
        return;
    }
    if (EmptyRect(b)) {
        *dst = *a;
        return;
    }
    *dst = Rect{std::min(a->top, b->top), std::min(a->left, b->left), std::max(a->bottom, b->bottom),
                std::max(a->right, b->right)};
}
bool PtInRect(Point pt, const Rect* r) {
    // Right and bottom edges are outside, so a point at r.right is not in r.
    return r && pt.h >= r->left && pt.h < r->right && pt.v >= r->top && pt.v < r->bottom;
}
bool EqualRect(const Rect* a, const Rect* b) { return a && b && *a == *b; }
bool EmptyRect(const Rect* r) { return !r || r->bottom <= r->top || r->right <= r->left; }
void Pt2Rect(Point a, Point b, Rect* dst) {
    if (dst) *dst = Rect{std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h)};
}
void PtToAngle(const Rect* r, Point pt, SInt16* angle) {
    if (!r || !angle) return;
    double hw = std::max(1, r->right - r->left) / 2.0, hh = std::max(1, r->bottom - r->top) / 2.0;
    // Offsets are divided by the half-sizes, so angles are measured as if the box were square:
    // from twelve o'clock, clockwise. A point right of centre gives 90, one below gives 180.
    double nx = (pt.h - (r->left + r->right) / 2.0) / hw, ny = (pt.v - (r->top + r->bottom) / 2.0) / hh;
    double deg = std::atan2(nx, -ny) * 180.0 / std::numbers::pi;
    if (deg < 0) deg += 360.0;
    *angle = SInt16(int(std::lround(deg)) % 360);
}
void SetPt(Point* pt, SInt16 h, SInt16 v) {
    if (pt) *pt = Point{v, h};
}
void AddPt(Point src, Point* dst) {
    if (dst) *dst = Point{Clamp16(dst->v + src.v), Clamp16(dst->h + src.h)};
}
void SubPt(Point src, Point* dst) {
    if (dst) *dst = Point{Clamp16(dst->v - src.v), Clamp16(dst->h - src.h)};
}
bool EqualPt(Point a, Point b) { return a == b; }
