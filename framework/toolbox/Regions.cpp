/*
 * Implements the region calls over cairo regions, each MacRegion owning one cairo_region_t. Calls
 * that give a region new contents build the new cairo region first and hand it to ReplaceRegion,
 * which frees the old one; OffsetRgn and InsetRgn change it in place. The set operations copy the
 * first operand before touching the destination, so a destination that is also an operand is read
 * before it is replaced. The toolbox calls accept null handles, doing nothing or answering as for
 * an empty or absent region; RegionOf and ReplaceRegion expect a real handle.
 */
#include "framework/toolbox/Regions.h"

#include <algorithm>

#include "framework/toolbox/QuickDrawInternal.h"

namespace qd {

cairo_region_t* RegionOf(RgnHandle rgn) { return rgn->region; }

// Takes ownership of `region` and destroys the one it replaces, so callers must not keep the old
// pointer.
void ReplaceRegion(RgnHandle rgn, cairo_region_t* region) {
    cairo_region_destroy(rgn->region);
    rgn->region = region;
}

}  // namespace qd

namespace {

// Returns a new region owned by the caller, who must destroy it.
cairo_region_t* Shifted(const cairo_region_t* src, int dx, int dy) {
    cairo_region_t* r = cairo_region_copy(src);
    cairo_region_translate(r, dx, dy);
    return r;
}

// Keeps the pixels whose every neighbour within `d` along one axis is in the region (d > 0),
// or adds every pixel within -d of the region (d < 0).
void ErodeAxis(cairo_region_t* r, int d, bool horizontal) {
    // Shrinking needs at least 2d + 1 pixels across for anything to survive. With extents 10 wide
    // and d = 5, 2 * 5 >= 10, so the region is emptied at once rather than shifted step by step.
    if (d == 0 || cairo_region_is_empty(r)) return;
    cairo_rectangle_int_t ext;
    cairo_region_get_extents(r, &ext);
    int span = horizontal ? ext.width : ext.height;
    if (d > 0 && 2 * d >= span) {
        // Intersecting with a fresh empty region empties r in place, keeping the pointer the
        // handle holds.
        cairo_region_t* empty = cairo_region_create();
        cairo_region_intersect(r, empty);
        cairo_region_destroy(empty);
        return;
    }
    // Grows the covered distance c to c + m by combining the region with itself shifted by
    // +-m (m <= 2c + 1 keeps the covered offsets contiguous): logarithmic in d.
    int target = std::abs(d);
    int c = 0;
    while (c < target) {
        // With d = 5: m = 1 gives c = 1, m = 3 gives c = 4, then m = min(9, 1) = 1 gives c = 5,
        // three steps instead of five.
        int m = std::min(2 * c + 1, target - c);
        // Both shifts start from the region as it was before this step, not from one already
        // combined with the first shift.
        cairo_region_t* base = cairo_region_copy(r);
        for (int sign : {-1, 1}) {
            cairo_region_t* s = Shifted(base, horizontal ? sign * m : 0, horizontal ? 0 : sign * m);
            if (d > 0)
                cairo_region_intersect(r, s);
            else
                cairo_region_union(r, s);
            cairo_region_destroy(s);
        }
        cairo_region_destroy(base);
        c += m;
        // Once nothing is left, further intersections cannot bring anything back.
        if (d > 0 && cairo_region_is_empty(r)) break;
    }
}

cairo_rectangle_int_t ToCairo(const Rect& r) {
    // An empty or inverted rectangle becomes zero-sized; callers test its width to tell.
    if (r.right <= r.left || r.bottom <= r.top) return {0, 0, 0, 0};
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

// The caller owns the new region and frees it with DisposeRgn.
RgnHandle NewRgn() { return new MacRegion{cairo_region_create()}; }

void DisposeRgn(RgnHandle rgn) {
    if (!rgn) return;
    cairo_region_destroy(rgn->region);
    delete rgn;
}

void CopyRgn(RgnHandle src, RgnHandle dst) {
    // Copying a region onto itself would change nothing.
    if (!src || !dst || src == dst) return;
    qd::ReplaceRegion(dst, cairo_region_copy(src->region));
}

void SetEmptyRgn(RgnHandle rgn) {
    if (rgn) qd::ReplaceRegion(rgn, cairo_region_create());
}

void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    if (!rgn) return;
    // Rect's fields run top, left, bottom, right.
    Rect r{top, left, bottom, right};
    cairo_rectangle_int_t c = ToCairo(r);
    // A zero width from ToCairo means the rectangle was empty or inverted, so an empty region is
    // made instead.
    qd::ReplaceRegion(rgn, c.width ? cairo_region_create_rectangle(&c) : cairo_region_create());
}

void RectRgn(RgnHandle rgn, const Rect* r) {
    if (r) SetRectRgn(rgn, r->left, r->top, r->right, r->bottom);
}

void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv) {
    if (rgn) cairo_region_translate(rgn->region, dh, dv);
}

void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv) {
    if (!rgn) return;
    // The two axes are eroded one after the other, each independently.
    ErodeAxis(rgn->region, dh, true);
    ErodeAxis(rgn->region, dv, false);
}

namespace {
using RegionOp = cairo_status_t (*)(cairo_region_t*, const cairo_region_t*);
void Combine(RgnHandle a, RgnHandle b, RgnHandle dst, RegionOp op) {
    if (!a || !b || !dst) return;
    // b and the old dst are read before ReplaceRegion frees anything, so dst may be a or b.
    cairo_region_t* result = cairo_region_copy(a->region);
    op(result, b->region);
    qd::ReplaceRegion(dst, result);
}
}  // namespace

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_intersect); }
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_union); }
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_subtract); }
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst) { Combine(a, b, dst, cairo_region_xor); }

// A null handle counts as empty.
bool EmptyRgn(RgnHandle rgn) { return !rgn || cairo_region_is_empty(rgn->region); }

bool EqualRgn(RgnHandle a, RgnHandle b) {
    // Two null handles are equal; one null and one real handle are not.
    if (!a || !b) return a == b;
    return cairo_region_equal(a->region, b->region);
}

bool PtInRgn(Point pt, RgnHandle rgn) { return rgn && cairo_region_contains_point(rgn->region, pt.h, pt.v); }

bool RectInRgn(const Rect* r, RgnHandle rgn) {
    if (!r || !rgn) return false;
    cairo_rectangle_int_t c = ToCairo(*r);
    if (c.width == 0) return false;
    // A partial overlap counts as in.
    return cairo_region_contains_rectangle(rgn->region, &c) != CAIRO_REGION_OVERLAP_OUT;
}

Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds) {
    // With no place to write, the null pointer is handed back.
    if (!bounds) return bounds;
    *bounds = Rect{};
    if (!rgn || cairo_region_is_empty(rgn->region)) return bounds;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(rgn->region, &e);
    // cairo's extents are int; e.g. a right edge at 40000 is pinned to 32767 rather than wrapping.
    auto clamp = [](int v) { return SInt16(std::clamp(v, -32768, 32767)); };
    *bounds = Rect{clamp(e.y), clamp(e.x), clamp(e.y + e.height), clamp(e.x + e.width)};
    return bounds;
}

// An empty region has no rectangles, so it is not rectangular.
bool IsRegionRectangular(RgnHandle rgn) { return rgn && cairo_region_num_rectangles(rgn->region) == 1; }

std::vector<Rect> GetRegionRects(RgnHandle rgn) {
    std::vector<Rect> out;
    if (!rgn) return out;
    int n = cairo_region_num_rectangles(rgn->region);
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t c;
        cairo_region_get_rectangle(rgn->region, i, &c);
        out.push_back(Rect{SInt16(c.y), SInt16(c.x), SInt16(c.y + c.height), SInt16(c.x + c.width)});
    }
    return out;
}
