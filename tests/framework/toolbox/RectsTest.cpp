// The rectangle helpers against the toolbox's own routines: the record's field order (which
// SetRect's argument order is not), and copies that move and inset as OffsetRect and InsetRect
// change a rectangle in place wherever those neither pin nor empty it.
#include "framework/toolbox/Rects.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/toolbox/QuickDraw.h"

namespace {

Rect Set(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    Rect r;
    SetRect(&r, left, top, right, bottom);
    return r;
}

struct RectCase {
    const char* what;
    std::function<Rect()> helper;
    std::function<Rect()> toolbox;
};

const RectCase kRects[] = {
    {"made in the record's order", [] { return MakeRect(10, 20, 30, 40); }, [] { return Set(20, 10, 40, 30); }},
    {"made at the 16-bit edges", [] { return MakeRect(-32768, -32768, 32767, 32767); },
     [] { return Set(-32768, -32768, 32767, 32767); }},
    {"an image's size at the origin", [] { return SizeRect(64, 32); }, [] { return Set(0, 0, 64, 32); }},
    {"moved right and up", [] { return Offset(Set(20, 10, 40, 30), 5, -7); },
     [] {
         Rect r = Set(20, 10, 40, 30);
         OffsetRect(&r, 5, -7);
         return r;
     }},
    {"inset across only", [] { return Inset(Set(20, 10, 40, 30), 4, 0); },
     [] {
         Rect r = Set(20, 10, 40, 30);
         InsetRect(&r, 4, 0);
         return r;
     }},
    {"grown by a negative inset", [] { return Inset(Set(20, 10, 40, 30), -3, -2); },
     [] {
         Rect r = Set(20, 10, 40, 30);
         InsetRect(&r, -3, -2);
         return r;
     }},
    {"outset by a different amount on each side", [] { return Outset(Set(20, 10, 40, 30), 1, 2, 3, 4); },
     [] { return Set(19, 8, 43, 34); }},
    {"the shadow's edge taken off", [] { return Outset(Set(20, 10, 40, 30), 0, 0, -1, -1); },
     [] { return Set(20, 10, 39, 29); }},
};

}  // namespace

TEST(Rects, EachHelperMatchesTheToolbox) {
    for (const RectCase& c : kRects) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.helper(), c.toolbox());
    }
}

TEST(Rects, PointsAndMeasuresKeepTheRecordsOrder) {
    const Point p = MakePoint(-5, 300);
    EXPECT_EQ(p.v, -5);
    EXPECT_EQ(p.h, 300);
    const Rect r = Set(20, 10, 45, 30);
    EXPECT_EQ(Width(r), 25);
    EXPECT_EQ(Height(r), 20);
    // Measured in int: a rectangle wider than 16 bits hold is still as wide as it is.
    EXPECT_EQ(Width(Set(-30000, 0, 30000, 1)), 60000);
}

// Where the helpers differ from the in-place routines on purpose: nothing is emptied.
TEST(Rects, AnInsetPastTheMiddleKeepsItsCrossedEdges) {
    const Rect r = Inset(Set(0, 0, 10, 10), 6, 6);
    EXPECT_EQ(r, Set(6, 6, 4, 4));
    Rect inPlace = Set(0, 0, 10, 10);
    InsetRect(&inPlace, 6, 6);
    EXPECT_EQ(inPlace, Rect{});
}
