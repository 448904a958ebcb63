/*
 * Tests region construction and set algebra against pixel membership and banded rectangle lists.
 * RectsRgn builds a region as the union of rectangles. Picture renders a region's membership over
 * a 12 x 12 field as text. GetRegionRects yields bands from top to bottom, so expected lists are
 * written in that order.
 */
#include "framework/toolbox/Regions.h"

#include <gtest/gtest.h>

#include "framework/toolbox/QuickDraw.h"

namespace {

Rect R(SInt16 l, SInt16 t, SInt16 r, SInt16 b) { return Rect{t, l, b, r}; }

OwnedRgn RectsRgn(std::initializer_list<Rect> rects) {
    OwnedRgn out = NewOwnedRgn();
    OwnedRgn one = NewOwnedRgn();
    for (const Rect& r : rects) {
        RectRgn(one.get(), &r);
        UnionRgn(out.get(), one.get(), out.get());
    }
    return out;
}

// Which of the pixels of a 12 x 12 field a region holds, row by row ('#' held).
std::string Picture(RgnHandle rgn) {
    std::string s;
    for (SInt16 v = 0; v < 12; ++v) {
        // Point is stored vertical first, so Point{v, h} asks about column h of row v.
        for (SInt16 h = 0; h < 12; ++h) s += PtInRgn(Point{v, h}, rgn) ? '#' : '.';
        s += '\n';
    }
    return s;
}

}  // namespace

TEST(Regions, SetOperationsFollowTheirDefinitions) {
    struct Case {
        const char* what;
        void (*op)(RgnHandle, RgnHandle, RgnHandle);
        std::vector<Rect> expected;
    };
    // a = (0,0)-(6,6), b = (3,3)-(9,9)
    const Case cases[] = {
        {"union", UnionRgn, {R(0, 0, 6, 3), R(0, 3, 9, 6), R(3, 6, 9, 9)}},
        {"intersection", SectRgn, {R(3, 3, 6, 6)}},
        {"difference", DiffRgn, {R(0, 0, 6, 3), R(0, 3, 3, 6)}},
        {"xor", XorRgn, {R(0, 0, 6, 3), R(0, 3, 3, 6), R(6, 3, 9, 6), R(3, 6, 9, 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRgn a = RectsRgn({R(0, 0, 6, 6)}), b = RectsRgn({R(3, 3, 9, 9)}), dst = NewOwnedRgn();
        c.op(a.get(), b.get(), dst.get());
        EXPECT_EQ(GetRegionRects(dst.get()), c.expected);
        // Passing a as both operand and destination must give the same region as writing to a
        // separate one.
        c.op(a.get(), b.get(), a.get());  // the destination may be an operand
        EXPECT_TRUE(EqualRgn(a.get(), dst.get()));
    }
}

TEST(Regions, InsetShrinksAndGrowsEveryEdge) {
    // An L shape with a notch: insetting by 1 removes each edge pixel, arms 2 wide disappear.
    OwnedRgn l = RectsRgn({R(1, 1, 4, 11), R(1, 8, 11, 11), R(6, 1, 8, 6)});
    InsetRgn(l.get(), 1, 1);
    EXPECT_EQ(Picture(l.get()), "............\n"
                                "............\n"
                                "..#.........\n"
                                "..#.........\n"
                                "..#.........\n"
                                "..#.........\n"
                                "..#.........\n"
                                "..#.........\n"
                                "..#.........\n"
                                "..########..\n"
                                "............\n"
                                "............\n");
    InsetRgn(l.get(), -1, -1);
    // The notch arm, gone after the inset, does not come back with the outset; the vertical arm
    // returns only to 3 wide above the bar.
    EXPECT_EQ(GetRegionRects(l.get()), (std::vector<Rect>{R(1, 1, 4, 8), R(1, 8, 11, 11)}));
    OwnedRgn r = RectsRgn({R(0, 0, 10, 4)});
    InsetRgn(r.get(), 3, 0);
    EXPECT_EQ(GetRegionRects(r.get()), (std::vector<Rect>{R(3, 0, 7, 4)}));
    // Columns 3..7 shrunk by 2 on each side leave 5..5, which is empty.
    InsetRgn(r.get(), 2, 0);
    EXPECT_TRUE(EmptyRgn(r.get()));
    OwnedRgn big = RectsRgn({R(0, 0, 2, 2)});
    InsetRgn(big.get(), -30000, 0);  // a huge outset takes few steps and stays a rectangle
    // From 0..2, an outset of 30000 gives -30000..30002, still within 16 bits.
    EXPECT_EQ(GetRegionRects(big.get()), (std::vector<Rect>{R(-30000, 0, 30002, 2)}));
}

TEST(Regions, PointAndRectangleTestsCountTopLeftInBottomRightOut) {
    OwnedRgn r = RectsRgn({R(2, 2, 5, 5)});
    EXPECT_TRUE(PtInRgn(Point{2, 2}, r.get()));
    EXPECT_TRUE(PtInRgn(Point{4, 4}, r.get()));
    // Point{5, 4} is row 5, on the exclusive bottom edge, and Point{4, 5} is column 5, on the
    // exclusive right edge; both are outside.
    EXPECT_FALSE(PtInRgn(Point{5, 4}, r.get()));
    EXPECT_FALSE(PtInRgn(Point{4, 5}, r.get()));
    Rect touching = R(5, 0, 8, 8), overlapping = R(4, 4, 9, 9), inverted = R(4, 4, 3, 3);
    // Sharing only the edge at h 5 is not an overlap. The inverted rectangle holds no pixels, so
    // it meets nothing.
    EXPECT_FALSE(RectInRgn(&touching, r.get()));
    EXPECT_TRUE(RectInRgn(&overlapping, r.get()));
    EXPECT_FALSE(RectInRgn(&inverted, r.get()));
    Rect bounds;
    GetRegionBounds(r.get(), &bounds);
    EXPECT_EQ(bounds, R(2, 2, 5, 5));
    OffsetRgn(r.get(), -2, 10);
    GetRegionBounds(r.get(), &bounds);
    // Offset by (-2, 10): left 2 - 2 = 0, top 2 + 10 = 12.
    EXPECT_EQ(bounds, R(0, 12, 3, 15));
    SetRectRgn(r.get(), 5, 5, 1, 1);  // an inverted rectangle is empty
    EXPECT_TRUE(EmptyRgn(r.get()));
    GetRegionBounds(r.get(), &bounds);
    // An empty region reports all-zero bounds.
    EXPECT_EQ(bounds, Rect{});
}

TEST(Regions, OpenRegionGathersFramedOutlinesByExclusiveOr) {
    CGrafPort port(20, 20);
    CSavePort saved(&port);
    Rect outer = R(0, 0, 10, 10), inner = R(3, 3, 6, 6);
    OpenRgn();
    FrameRect(&outer);
    FrameRect(&inner);
    OwnedRgn rgn = NewOwnedRgn();
    // Between OpenRgn and CloseRgn the frames add outlines to the region. Each outline is combined
    // by exclusive or, so the inner one cuts a hole.
    CloseRgn(rgn.get());
    EXPECT_TRUE(PtInRgn(Point{1, 1}, rgn.get()));
    EXPECT_FALSE(PtInRgn(Point{4, 4}, rgn.get()));  // the inner outline made a hole
    EXPECT_EQ(GetPixelValue(0, 0), 0xFFFFFFu);      // nothing was drawn meanwhile
}

TEST(Regions, ShapesAsRegionsAreSymmetric) {
    OwnedRgn oval = NewOwnedRgn();
    Rect box = R(0, 0, 9, 7);
    OvalRgn(oval.get(), &box);
    for (SInt16 v = 0; v < 7; ++v)
        for (SInt16 h = 0; h < 9; ++h) {
            // A 9 x 7 oval must mirror across its middle column (h against 8 - h) and across its
            // middle row (v against 6 - v).
            EXPECT_EQ(PtInRgn(Point{v, h}, oval.get()), PtInRgn(Point{v, SInt16(8 - h)}, oval.get())) << h << "," << v;
            EXPECT_EQ(PtInRgn(Point{v, h}, oval.get()), PtInRgn(Point{SInt16(6 - v), h}, oval.get())) << h << "," << v;
        }
    // Every row of an oval holds at least its middle pixel; the middle row spans the box.
    for (SInt16 v = 0; v < 7; ++v) EXPECT_TRUE(PtInRgn(Point{v, 4}, oval.get()));
    EXPECT_TRUE(PtInRgn(Point{3, 0}, oval.get()));
    EXPECT_TRUE(PtInRgn(Point{3, 8}, oval.get()));
    // The box's corner lies outside the oval, although the middle row reaches both side edges.
    EXPECT_FALSE(PtInRgn(Point{0, 0}, oval.get()));
}
