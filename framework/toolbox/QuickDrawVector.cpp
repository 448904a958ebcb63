// A printed page: the drawing calls put shapes and text onto the port's vector context as
// paths and glyphs, and the pixels of everything else as images, in the order they were drawn.
#include <algorithm>
#include <array>
#include <cstring>

#include "framework/toolbox/QuickDrawInternal.h"

namespace {

int gDrawnAsVectors = 0;  // how many drawing calls under way are on paper already

// The local origin in surface pixels' user space.
void ToLocal(CGrafPort& port, cairo_t* cr) {
    const Rect& b = port.GetBounds();
    cairo_translate(cr, -b.left, -b.top);
}

void ClipToRegion(cairo_t* cr, cairo_region_t* region) {
    cairo_new_path(cr);
    qd::AddRegionPath(cr, region);
    cairo_clip(cr);
}

}  // namespace

void qd::SetVectorColor(cairo_t* cr, UInt32 pixel) {
    cairo_set_source_rgb(cr, ((pixel >> 16) & 0xFF) / 255.0, ((pixel >> 8) & 0xFF) / 255.0, (pixel & 0xFF) / 255.0);
}

namespace {

// What a set and a clear pattern bit leave on paper in a mode: a colour, or nothing.
struct PaperInk {
    bool draws[2] = {false, false};  // [clear, set]
    UInt32 color[2] = {0, 0};
};

bool PaperInkFor(SInt16 mode, const qd::Colors& c, PaperInk* ink) {
    bool invert = false;
    SInt16 m = qd::ShapeMode(mode, &invert);
    const int set = invert ? 0 : 1, clear = 1 - set;
    switch (m) {
        case patCopy:
            ink->draws[set] = ink->draws[clear] = true;
            ink->color[set] = c.fore;
            ink->color[clear] = c.back;
            return true;
        case patOr:
            ink->draws[set] = true;
            ink->color[set] = c.fore;
            return true;
        case patBic:
            ink->draws[set] = true;
            ink->color[set] = c.back;
            return true;
        default: return false;  // inversion, hilite, arithmetic: they depend on what lies below
    }
}

// Sets the context's source to the pattern in the ink's colours; false when nothing shows.
bool SetPatternSource(cairo_t* cr, const Pattern& pat, const PaperInk& ink) {
    bool anySet = false, anyClear = false;
    for (UInt8 row : pat.pat) {
        anySet = anySet || row != 0;
        anyClear = anyClear || row != 0xFF;
    }
    const bool showsSet = anySet && ink.draws[1], showsClear = anyClear && ink.draws[0];
    if (!showsSet && !showsClear) return false;
    if (!anySet || !anyClear) {
        qd::SetVectorColor(cr, ink.color[anySet ? 1 : 0]);  // bits of one kind: one colour
        return true;
    }
    // An 8 x 8 tile repeated from the local origin, its pixels kept square.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            int bit = (pat.pat[y] >> (7 - x)) & 1;
            UInt32 pixel = ink.draws[bit] ? 0xFF000000u | ink.color[bit] : 0;
            std::memcpy(data + y * stride + x * 4, &pixel, 4);
        }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* source = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, source);
    cairo_pattern_destroy(source);
    cairo_surface_destroy(tile);
    return true;
}

// A quarter of an oval's edge around (cx, cy) from angle a0 to a1 (radians, clockwise on the
// page when a1 > a0); with no radius, the corner itself.
void AddCorner(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1) {
    if (rx <= 0 || ry <= 0) {
        cairo_line_to(cr, cx, cy);
        return;
    }
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (a1 > a0)
        cairo_arc(cr, 0, 0, 1, a0, a1);
    else
        cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    cairo_set_matrix(cr, &saved);
}

}  // namespace

namespace qd {

CVectorScope::CVectorScope() : fContext(VectorContext()) {
    if (!fContext) return;
    CGrafPort& port = CurrentPort();
    FlushRasterOnly(port);
    cairo_save(fContext);
    ClipToRegion(fContext, DeviceClip(port));
    ToLocal(port, fContext);
}

CVectorScope::~CVectorScope() {
    if (fContext) cairo_restore(fContext);
}

bool VectorFill(const std::function<void(cairo_t*)>& path, cairo_fill_rule_t rule, const Pattern& pat, SInt16 mode) {
    PaperInk ink;
    if (!VectorContext() || !PaperInkFor(mode, CurrentColors(), &ink)) return false;
    CVectorScope scope;
    cairo_t* cr = scope.Context();
    if (SetPatternSource(cr, pat, ink)) {
        cairo_new_path(cr);
        path(cr);
        cairo_set_fill_rule(cr, rule);
        cairo_fill(cr);
    }
    return true;
}

CDrawnAsVectors::CDrawnAsVectors(bool drawn) : fDrawn(drawn) {
    if (fDrawn) ++gDrawnAsVectors;
}

CDrawnAsVectors::~CDrawnAsVectors() {
    if (fDrawn) --gDrawnAsVectors;
}

void NoteRasterOnly(CGrafPort& port, const cairo_rectangle_int_t& deviceArea) {
    if (!port.GetVectorContext() || gDrawnAsVectors > 0) return;
    CGrafPort::State& s = port.GetState();
    if (!s.pendingRaster) s.pendingRaster = cairo_region_create();
    cairo_region_union_rectangle(s.pendingRaster, &deviceArea);
}

void FlushRasterOnly(CGrafPort& port) {
    CGrafPort::State& s = port.GetState();
    cairo_t* cr = port.GetVectorContext();
    cairo_region_t* pending = s.pendingRaster;
    s.pendingRaster = nullptr;
    if (!pending) return;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(pending, &e);
    if (cr && e.width > 0 && e.height > 0) {
        // Only the pixels in question: an image of the whole surface each time would make the
        // file as large as a bitmap of every page for every drawing call.
        cairo_surface_t* surface = port.GetSurface();
        cairo_surface_flush(surface);
        cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, e.width, e.height);
        cairo_surface_flush(part);
        const unsigned char* from = cairo_image_surface_get_data(surface);
        const int fromStride = cairo_image_surface_get_stride(surface);
        unsigned char* to = cairo_image_surface_get_data(part);
        const int toStride = cairo_image_surface_get_stride(part);
        for (int y = 0; y < e.height; ++y)
            std::memcpy(to + size_t(y) * size_t(toStride),
                        from + size_t(e.y + y) * size_t(fromStride) + size_t(e.x) * 4, size_t(e.width) * 4);
        cairo_surface_mark_dirty(part);
        cairo_save(cr);
        ClipToRegion(cr, pending);
        cairo_set_source_surface(cr, part, e.x, e.y);
        // Pixels stay square when the page is enlarged, as on the screen.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(part);
    }
    cairo_region_destroy(pending);
}

void AddRoundRectPath(cairo_t* cr, double left, double top, double right, double bottom, double rx, double ry,
                      bool reverse) {
    if (right <= left || bottom <= top) return;
    rx = std::clamp(rx, 0.0, (right - left) / 2);
    ry = std::clamp(ry, 0.0, (bottom - top) / 2);
    constexpr double kQuarter = 3.14159265358979323846 / 2;
    // Corner centres clockwise from the top right, with the angle each corner's arc starts at.
    const std::array<std::array<double, 3>, 4> corners{{{right - rx, top + ry, -kQuarter},
                                                        {right - rx, bottom - ry, 0},
                                                        {left + rx, bottom - ry, kQuarter},
                                                        {left + rx, top + ry, 2 * kQuarter}}};
    cairo_new_sub_path(cr);
    if (!reverse) {
        for (const auto& c : corners) AddCorner(cr, c[0], c[1], rx, ry, c[2], c[2] + kQuarter);
    } else {
        for (auto c = corners.rbegin(); c != corners.rend(); ++c)
            AddCorner(cr, (*c)[0], (*c)[1], rx, ry, (*c)[2] + kQuarter, (*c)[2]);
    }
    cairo_close_path(cr);
}

void AddRegionPath(cairo_t* cr, cairo_region_t* region) {
    for (int i = 0, n = cairo_region_num_rectangles(region); i < n; ++i) {
        cairo_rectangle_int_t c;
        cairo_region_get_rectangle(region, i, &c);
        cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    }
}

void AddPenSweepPath(cairo_t* cr, Point a, Point b, Point pen) {
    if (pen.h <= 0 || pen.v <= 0) return;
    // The convex hull of the pen's rectangle at both ends, always turning the same way, so
    // that the sweeps of a polygon's sides unite under the winding rule.
    std::array<std::array<double, 2>, 8> pts{};
    int n = 0;
    for (Point p : {a, b})
        for (int corner = 0; corner < 4; ++corner)
            pts[size_t(n++)] = {double(p.h + ((corner == 1 || corner == 2) ? pen.h : 0)),
                                double(p.v + (corner >= 2 ? pen.v : 0))};
    std::sort(pts.begin(), pts.end());
    auto cross = [](const std::array<double, 2>& o, const std::array<double, 2>& p, const std::array<double, 2>& q) {
        return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0]);
    };
    std::array<std::array<double, 2>, 16> hull{};
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(hull[size_t(k - 2)], hull[size_t(k - 1)], pts[size_t(i)]) <= 0) --k;
        hull[size_t(k++)] = pts[size_t(i)];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[size_t(k - 2)], hull[size_t(k - 1)], pts[size_t(i)]) <= 0) --k;
        hull[size_t(k++)] = pts[size_t(i)];
    }
    if (k < 4) return;  // the last point repeats the first
    cairo_new_sub_path(cr);
    cairo_move_to(cr, hull[0][0], hull[0][1]);
    for (int i = 1; i < k - 1; ++i) cairo_line_to(cr, hull[size_t(i)][0], hull[size_t(i)][1]);
    cairo_close_path(cr);
}

}  // namespace qd
