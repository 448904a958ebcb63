// Regions: arbitrary sets of pixels kept as sorted lists of rectangles. Coordinates are those of
// whoever made the region (usually a port's local coordinates); a rectangle's top and left
// edges are inside, its bottom and right edges outside, as for every QuickDraw rectangle.
#pragma once

#include <memory>
#include <vector>

#include "framework/toolbox/MacTypes.h"

struct MacRegion;  // the rectangle list; see Regions.cpp
using RgnHandle = MacRegion*;

RgnHandle NewRgn();  // empty
void DisposeRgn(RgnHandle rgn);
void CopyRgn(RgnHandle src, RgnHandle dst);
void SetEmptyRgn(RgnHandle rgn);
void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);  // empty when inverted
void RectRgn(RgnHandle rgn, const Rect* r);
void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv);
// Shrinks each edge inward by dh and dv (negative values grow the region); a part thinner
// than twice the inset disappears.
void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv);
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst);  // dst may be a or b
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst);  // a less b
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
bool EmptyRgn(RgnHandle rgn);
bool EqualRgn(RgnHandle a, RgnHandle b);
bool PtInRgn(Point pt, RgnHandle rgn);
bool RectInRgn(const Rect* r, RgnHandle rgn);        // true when any pixel of r is in the region
Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds);  // the smallest enclosing rectangle; (0,0,0,0) when empty
bool IsRegionRectangular(RgnHandle rgn);
std::vector<Rect> GetRegionRects(RgnHandle rgn);  // disjoint, top to bottom, left to right

// Recording: while a region is open, the outlines of framed rectangles, ovals, rounded
// rectangles, polygons and regions of the current port are gathered into it (each shape added
// by exclusive or, so an outline inside another one makes a hole); drawing is not shown.
void OpenRgn();
void CloseRgn(RgnHandle dst);

struct RgnDisposer {
    void operator()(RgnHandle rgn) const { DisposeRgn(rgn); }
};
using OwnedRgn = std::unique_ptr<MacRegion, RgnDisposer>;
inline OwnedRgn NewOwnedRgn() { return OwnedRgn(NewRgn()); }
