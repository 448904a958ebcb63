/*
 * Draws into off-screen colour ports and checks the drawing routines: pixel by pixel for small
 * cases, and against stored golden images for two larger scenes. Each test builds a TestPort,
 * which makes its port current while it lives, so the free drawing calls act on it. The shape
 * table and mode list define a grid in which each row is a shape kind and each column a transfer
 * mode; both the golden test and the XOR round-trip test draw that grid. Other tests cover pen
 * geometry, colours, origin and clip, patterns, image copying, malformed input, extreme
 * coordinates, hiliting, and a port saver that outlives its port.
 */
#include "framework/toolbox/QuickDraw.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/toolbox/TextDrawing.h"
#include "tests/framework/toolbox/GoldenImage.h"

namespace {

constexpr UInt32 kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr RGBColor kSky{0x3333, 0x9999, 0xFFFF};
constexpr RGBColor kBrick{0xCCCC, 0x3333, 0x0000};
constexpr Pattern kDiagonal = {{0x81, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0}};

// Takes left, top, right, bottom and stores them in the record's top, left, bottom, right order,
// so a box reads left-to-right here.
Rect R(SInt16 l, SInt16 t, SInt16 r, SInt16 b) { return Rect{t, l, b, r}; }

// A port made current for one test, and the previous port made current again afterwards.
struct TestPort {
    // Declared before saved so that it is built first and destroyed last: the saver restores the
    // previous port while this one still exists.
    CGrafPort port;
    CSavePort saved;
    TestPort(SInt32 w, SInt32 h) : port(w, h), saved(&port) {}
};

// One shape of the reference scene, drawn into the box: painted inside, framed at its edge.
struct ShapeKind {
    const char* name;
    std::function<void(const Rect&)> paint;
    std::function<void(const Rect&)> frame;
};

void WithPoly(const Rect& b, const std::function<void(PolyHandle)>& use) {
    PolyHandle poly = OpenPoly();
    // The five segments from the top middle cross one another and return to the start, so the
    // polygon has self-intersections. The right-1 and bottom-1 keep every vertex inside the box.
    MoveTo(SInt16((b.left + b.right) / 2), b.top);
    LineTo(b.right - 1, SInt16(b.bottom - 1));
    LineTo(b.left, SInt16((b.top + b.bottom) / 2));
    LineTo(b.right - 1, SInt16((b.top + b.bottom) / 2 - 4));
    LineTo(b.left + 2, b.bottom - 1);
    LineTo(SInt16((b.left + b.right) / 2), b.top);
    ClosePoly();
    use(poly);
    // The polygon is freed only after use has drawn it; the OwnedRgn values in WithRegion free
    // themselves instead.
    KillPoly(poly);
}

void WithRegion(const Rect& b, const std::function<void(RgnHandle)>& use) {
    OwnedRgn a = NewOwnedRgn(), c = NewOwnedRgn();
    Rect left = R(b.left, b.top, SInt16(b.left + 14), b.bottom);
    // The region is the oval joined with a 14-pixel strip down its left side, then a hole inset 6
    // across and 8 down is cut out. A 26 x 26 box therefore leaves a 14 x 10 hole.
    Rect hole = R(SInt16(b.left + 6), SInt16(b.top + 8), SInt16(b.right - 6), SInt16(b.bottom - 8));
    OvalRgn(a.get(), &b);
    RectRgn(c.get(), &left);
    UnionRgn(a.get(), c.get(), a.get());
    RectRgn(c.get(), &hole);
    DiffRgn(a.get(), c.get(), a.get());
    use(a.get());
}

const ShapeKind kShapes[] = {
    {"rect", [](const Rect& r) { PaintRect(&r); }, [](const Rect& r) { FrameRect(&r); }},
    {"oval", [](const Rect& r) { PaintOval(&r); }, [](const Rect& r) { FrameOval(&r); }},
    {"round rect", [](const Rect& r) { PaintRoundRect(&r, 12, 10); },
     [](const Rect& r) { FrameRoundRect(&r, 16, 14); }},
    {"arc", [](const Rect& r) { PaintArc(&r, 45, 225); }, [](const Rect& r) { FrameArc(&r, 300, -120); }},
    {"polygon", [](const Rect& r) { WithPoly(r, [](PolyHandle p) { PaintPoly(p); }); },
     [](const Rect& r) { WithPoly(r, [](PolyHandle p) { FramePoly(p); }); }},
    {"region", [](const Rect& r) { WithRegion(r, [](RgnHandle g) { PaintRgn(g); }); },
     [](const Rect& r) { WithRegion(r, [](RgnHandle g) { FrameRgn(g); }); }},
    {"lines",
     [](const Rect& r) {
         MoveTo(r.left, r.top);
         LineTo(r.right - 1, r.bottom - 1);
         MoveTo(r.left, r.bottom - 1);
         Line(SInt16(r.right - r.left - 1), SInt16(-(r.bottom - r.top) / 2));
     },
     [](const Rect& r) {
         MoveTo(r.left, r.top);
         LineTo(r.right - 2, r.top);
         LineTo(SInt16(r.left + 5), r.bottom - 2);
     }},
};

// Seventeen modes, one grid column each; the port width is 17 x kCell.
const SInt16 kModes[] = {patCopy, patOr,   patXor, patBic,      notPatCopy, notPatOr, notPatXor, notPatBic, blend,
                         addPin,  addOver, subPin, transparent, addMax,     subOver,  adMin,     hilite};

constexpr SInt16 kCell = 34;

// Background of a cell: white, its top half sky blue, its bottom-left quarter black, so that
// every mode shows what it does to each kind of pixel.
void CellBackground(const Rect& cell) {
    // Resets any pen size, mode or pattern left over from the previous cell before the background
    // is painted.
    PenNormal();
    ForeColor(blackColor);
    BackColor(whiteColor);
    EraseRect(&cell);
    // kCell / 2 is 17, so the sky band covers the cell's top 17 rows.
    Rect top = R(cell.left, cell.top, cell.right, SInt16(cell.top + kCell / 2));
    RGBForeColor(&kSky);
    PaintRect(&top);
    ForeColor(blackColor);
    Rect quarter = R(cell.left, SInt16(cell.top + kCell / 2), SInt16(cell.left + kCell / 2), cell.bottom);
    PaintRect(&quarter);
}

void DrawModeGrid() {
    for (size_t row = 0; row < std::size(kShapes); ++row)
        for (size_t col = 0; col < std::size(kModes); ++col) {
            // The right and bottom edges are exclusive, so each 34-pixel slot draws 33 x 33 and
            // leaves its last row and column untouched between cells. Column 2 of row 1 spans h
            // 68..100 and v 34..66.
            Rect cell = R(SInt16(col * kCell), SInt16(row * kCell), SInt16(col * kCell + kCell - 1),
                          SInt16(row * kCell + kCell - 1));
            CellBackground(cell);
            RGBForeColor(&kBrick);
            BackColor(whiteColor);
            Rect inner = cell;
            InsetRect(&inner, 4, 4);
            // Only the patterned paint uses the column's mode. The frame that follows is drawn in
            // that same mode, but with the solid black pattern and a 2 x 2 pen.
            PenMode(kModes[col]);
            PenPat(&kDiagonal);
            kShapes[row].paint(inner);
            PenPat(&kBlackPattern);
            PenSize(2, 2);
            Rect outer = cell;
            InsetRect(&outer, 1, 1);
            kShapes[row].frame(outer);
            // Restores the normal pen so that the next cell's background is not drawn in this
            // cell's mode.
            PenNormal();
        }
}

}  // namespace

TEST(QuickDrawScene, EveryShapeInEveryPenModeMatchesGolden) {
    // Sized to the grid: 17 modes x 34 = 578 wide, 7 shapes x 34 = 238 high.
    TestPort t(SInt32(std::size(kModes)) * kCell, SInt32(std::size(kShapes)) * kCell);
    DrawModeGrid();
    ExpectMatchesGolden(&t.port, "shapes");
}

TEST(QuickDrawScene, XorDrawnTwiceRestoresEveryPixel) {
    TestPort t(SInt32(std::size(kModes)) * kCell, SInt32(std::size(kShapes)) * kCell);
    DrawModeGrid();
    PixelImage before = ReadPortPixels(&t.port);
    // Every XOR-style mode, pen or source, undoes itself when applied twice, and so does
    // InvertOval; drawing the whole sequence twice must leave the grid exactly as it was.
    for (SInt16 mode : {patXor, notPatXor, srcXor, notSrcXor})
        for (const ShapeKind& shape : kShapes)
            for (Point pen : {Point{1, 1}, Point{3, 2}, Point{1, 5}}) {
                SCOPED_TRACE(std::string(shape.name) + " in mode " + std::to_string(mode));
                // Box chosen to cross many cells of the grid, so that every background colour is
                // exercised.
                Rect box = R(5, 7, 300, 200);
                for (int twice = 0; twice < 2; ++twice) {
                    PenMode(mode);
                    PenPat(&kDiagonal);
                    PenSize(pen.h, pen.v);
                    RGBForeColor(&kBrick);
                    shape.paint(box);
                    shape.frame(box);
                    InvertOval(&box);
                }
                PenNormal();
                EXPECT_EQ(ReadPortPixels(&t.port).pixels, before.pixels);
            }
}

TEST(QuickDrawPen, RectanglesCoverTheirPixelsAndFramesStayInside) {
    TestPort t(20, 20);
    Rect r = R(2, 3, 7, 6);
    PaintRect(&r);
    for (SInt16 v = 0; v < 20; ++v)
        for (SInt16 h = 0; h < 20; ++h) {
            bool inside = h >= 2 && h < 7 && v >= 3 && v < 6;
            // R(2, 3, 7, 6) covers h 2..6 and v 3..5: the right and bottom edges are exclusive.
            EXPECT_EQ(GetPixelValue(h, v), inside ? kBlack : kWhite) << h << "," << v;
        }
    EraseRect(&r);
    Rect f = R(10, 10, 16, 17);
    PenSize(2, 3);
    // A frame keeps its pen inside the rectangle: a 2-wide pen on the left fills h 10 and 11, and
    // a 3-high pen on the top fills v 10..12.
    FrameRect(&f);
    EXPECT_EQ(GetPixelValue(10, 10), kBlack);
    EXPECT_EQ(GetPixelValue(15, 16), kBlack);
    EXPECT_EQ(GetPixelValue(16, 16), kWhite);  // right edge is outside
    EXPECT_EQ(GetPixelValue(11, 13), kBlack);  // left side two pixels wide
    EXPECT_EQ(GetPixelValue(12, 13), kWhite);
    EXPECT_EQ(GetPixelValue(13, 12), kBlack);  // top three pixels high
    EXPECT_EQ(GetPixelValue(13, 13), kWhite);
}

TEST(QuickDrawPen, ThePenHangsBelowRightOfTheLine) {
    TestPort t(20, 20);
    PenSize(3, 2);
    MoveTo(4, 5);
    LineTo(8, 5);
    Point p;
    GetPen(&p);
    // Point is stored vertical first, so {5, 8} is v 5, h 8: the pen ends at the line's end and
    // not at the far edge of the painted pen.
    EXPECT_EQ(p, (Point{5, 8}));
    for (SInt16 h = 0; h < 20; ++h)
        for (SInt16 v = 0; v < 20; ++v) {
            // A 3 x 2 pen dragged from h 4 to h 8 paints h 4..10 (8 + 3 = 11 exclusive) and v
            // 5..6.
            bool covered = h >= 4 && h < 11 && v >= 5 && v < 7;
            EXPECT_EQ(GetPixelValue(h, v), covered ? kBlack : kWhite) << h << "," << v;
        }
    // A line to its own start is one pen's worth: a dot.
    PenNormal();
    MoveTo(15, 15);
    Line(0, 0);
    EXPECT_EQ(GetPixelValue(15, 15), kBlack);
    EXPECT_EQ(GetPixelValue(16, 15), kWhite);
}

TEST(QuickDrawPen, HiddenPenAndEmptyPenDrawNothing) {
    TestPort t(10, 10);
    Rect r = R(0, 0, 10, 10);
    HidePen();
    PaintRect(&r);
    FrameRect(&r);
    LineTo(9, 9);
    ShowPen();
    // A pen of zero width draws nothing even once it is shown again, whatever its height.
    PenSize(0, 4);
    FrameRect(&r);
    MoveTo(0, 0);
    LineTo(9, 9);
    for (UInt32 p : ReadPortPixels(&t.port).pixels) ASSERT_EQ(p, kWhite);
}

TEST(QuickDrawPen, PenStateRoundTripsAndPortSaverRestores) {
    TestPort t(10, 10);
    PenSize(3, 4);
    PenMode(patXor);
    PenPat(&kGrayPattern);
    MoveTo(2, 3);
    PenState saved;
    GetPenState(&saved);
    PenNormal();
    MoveTo(0, 0);
    SetPenState(&saved);
    PenState now;
    GetPenState(&now);
    // MoveTo(2, 3) takes h then v, while pnLoc holds v first: {3, 2}. The pen size is read the
    // same way.
    EXPECT_EQ(now.pnLoc, (Point{3, 2}));
    EXPECT_EQ(now.pnSize, (Point{4, 3}));
    EXPECT_EQ(now.pnMode, patXor);
    EXPECT_EQ(now.pnPat, kGrayPattern);
    {
        CGrafPort other(5, 5);
        CSavePort guard(&other);
        // The guard makes the other port current for this block only.
        EXPECT_EQ(GetQDPort(), &other);
        PenNormal();
        ForeColor(redColor);
    }
    EXPECT_EQ(GetQDPort(), &t.port);
    GetPenState(&now);
    // The PenNormal inside the block changed the other port's pen, so this port's mode is still
    // patXor.
    EXPECT_EQ(now.pnMode, patXor);
}

TEST(QuickDrawColor, OldColorsAndRGBColorsReachThePixels) {
    struct Case {
        SInt32 color;
        UInt32 pixel;
    };
    // Each old eight-colour constant must give this exact 24-bit pixel.
    const Case cases[] = {{whiteColor, 0xFFFFFF}, {blackColor, 0x000000},  {redColor, 0xDD0806},
                          {greenColor, 0x008011}, {blueColor, 0x0000D4},   {yellowColor, 0xFCF305},
                          {cyanColor, 0x02ABEA},  {magentaColor, 0xF20884}};
    TestPort t(4, 4);
    Rect r = R(0, 0, 4, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        ForeColor(c.color);
        PaintRect(&r);
        EXPECT_EQ(GetPixelValue(1, 1), c.pixel);
    }
    RGBColor back{0x1200, 0x3400, 0x5600};
    RGBBackColor(&back);
    EraseRect(&r);
    // Each 16-bit channel keeps its high byte: 0x1200, 0x3400, 0x5600 give 0x12, 0x34, 0x56.
    EXPECT_EQ(GetPixelValue(3, 3), 0x123456u);
}

TEST(QuickDrawColor, ArithmeticMinimumKeepsTheDarkerChannel) {
    TestPort t(4, 1);
    RGBColor fore{15000, 26500, 57300};
    RGBColor dst{0x8000, 0x2000, 0xFFFF};
    RGBForeColor(&dst);
    Rect r = R(0, 0, 4, 1);
    PaintRect(&r);
    RGBForeColor(&fore);
    PenMode(adMin);
    PaintRect(&r);
    // The minimum is taken per channel: red min(15000, 0x8000) = 15000, green min(26500, 0x2000) =
    // 0x2000, blue min(57300, 0xFFFF) = 57300. Their high bytes are 58, 0x20 and 223.
    EXPECT_EQ(GetPixelValue(0, 0), (UInt32(15000 >> 8) << 16) | (0x20u << 8) | UInt32(57300 >> 8));
}

TEST(QuickDrawOrigin, SetOriginMovesLocalCoordinatesNotPixels) {
    TestPort t(20, 20);
    SetOrigin(10, 5);
    Rect pr;
    GetPortBounds(&t.port, &pr);
    // With the origin at (10, 5), the 20 x 20 port's bounds read (10, 5)-(30, 25) in local
    // coordinates.
    EXPECT_EQ(pr, R(10, 5, 30, 25));
    Rect r = R(10, 5, 12, 7);
    PaintRect(&r);
    SetOrigin(0, 0);
    // Local (10, 5)-(12, 7) drawn under origin (10, 5) lands on global pixels (0, 0) and (1, 1).
    EXPECT_EQ(GetPixelValue(0, 0), kBlack);
    EXPECT_EQ(GetPixelValue(1, 1), kBlack);
    EXPECT_EQ(GetPixelValue(2, 2), kWhite);
    Point p{3, 4};
    SetOrigin(-2, -1);
    LocalToGlobal(&p);
    // Global = local - origin: h 4 - (-2) = 6 and v 3 - (-1) = 4, stored as {v, h} = {4, 6}.
    EXPECT_EQ(p, (Point{4, 6}));
    GlobalToLocal(&p);
    EXPECT_EQ(p, (Point{3, 4}));
}

TEST(QuickDrawClip, DrawingStaysInsideTheClipRegion) {
    TestPort t(20, 20);
    OwnedRgn clip = NewOwnedRgn();
    Rect oval = R(0, 0, 20, 20);
    OvalRgn(clip.get(), &oval);
    SetClip(clip.get());
    Rect all = R(-100, -100, 100, 100);
    PaintRect(&all);
    // The oval clip leaves the corners out, so painting everything only blackens the inside of the
    // oval.
    EXPECT_EQ(GetPixelValue(0, 0), kWhite);
    EXPECT_EQ(GetPixelValue(10, 10), kBlack);
    EXPECT_EQ(GetPixelValue(19, 19), kWhite);
    // The clip stays in local coordinates when the origin moves.
    Rect wide = R(-32767, -32767, 32767, 32767);
    // Clipping to the whole 16-bit space removes the oval clip, so the next paint blackens the
    // port.
    ClipRect(&wide);
    PaintRect(&all);
    Rect small = R(12, 12, 15, 15);
    ClipRect(&small);
    SetOrigin(2, 2);
    EraseRect(&all);
    SetOrigin(0, 0);
    EXPECT_EQ(GetPixelValue(9, 9), kBlack);
    EXPECT_EQ(GetPixelValue(10, 10), kWhite);  // local (12, 12) while the origin was moved
    EXPECT_EQ(GetPixelValue(12, 12), kWhite);
    EXPECT_EQ(GetPixelValue(13, 13), kBlack);
}

namespace {

// A 16 x 16 two-colour picture with a round mask: a stand-in for a decoded icon.
PixelImage MakeIcon() {
    // 16 x 16: black border and diagonals, a red 6 x 6 centre, white elsewhere, with a mask held
    // one flag per pixel.
    PixelImage img;
    img.width = img.height = 16;
    img.pixels.resize(256);
    img.mask.resize(256);
    for (SInt32 y = 0; y < 16; ++y)
        for (SInt32 x = 0; x < 16; ++x) {
            bool border = x == 0 || y == 0 || x == 15 || y == 15;
            bool diag = x == y || x == 15 - y;
            bool red = x >= 5 && x < 11 && y >= 5 && y < 11;
            img.pixels[size_t(y * 16 + x)] = border || diag ? 0x000000 : red ? 0xDD0806 : 0xFFFFFF;
            int dx = 2 * x - 15, dy = 2 * y - 15;
            // Doubling the coordinates puts the circle's centre at 7.5 without fractions. Corner
            // (0, 0) gives 225 + 225 = 450 > 289 and is masked out, while edge middle (0, 7) gives
            // 225 + 1 = 226 and stays in.
            img.mask[size_t(y * 16 + x)] = dx * dx + dy * dy <= 17 * 17;
        }
    return img;
}

PixelImage ColourTile() {
    PixelImage tile;
    tile.width = 4;
    tile.height = 4;
    // For index i = x + 4y, the parity of x + y alternates the two colours in a checkerboard.
    for (SInt32 i = 0; i < 16; ++i) tile.pixels.push_back((i % 4 + i / 4) % 2 ? 0x33AA33 : 0xFFEE99);
    return tile;
}

void DrawPatternsAndImages() {
    // Standard patterns and the items of a 'PAT#' list, built as its resource bytes.
    const std::vector<UInt8> patList = {0x00, 0x03, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0xFF, 0x80, 0x80,
                                        0x80, 0xFF, 0x08, 0x08, 0x08, 0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00};
    std::vector<Pattern> pats = {kWhitePattern, kLightGrayPattern, kGrayPattern, kDarkGrayPattern, kBlackPattern};
    // The list's patterns are appended after the five standard ones, so pats[5] onward come from
    // the resource bytes.
    for (const Pattern& p : PatternListFromBytes(patList.data(), patList.size())) pats.push_back(p);
    for (size_t i = 0; i < pats.size(); ++i) {
        Rect r = R(SInt16(4 + 30 * i), 4, SInt16(30 + 30 * i), 30);
        FillRect(&r, &pats[i]);
        FrameRect(&r);
    }
    // The same pattern in abutting boxes drawn under four origins: it follows each origin.
    const Point origins[] = {{0, 0}, {0, 3}, {5, 0}, {4, 4}};
    for (size_t i = 0; i < 4; ++i) {
        SetOrigin(origins[i].h, origins[i].v);
        // Adding the origin to the box keeps it at the same pixels as with origin (0, 0). Only the
        // pattern's phase changes, because patterns follow the local origin.
        Rect r = R(SInt16(4 + 30 * i + origins[i].h), SInt16(36 + origins[i].v), SInt16(32 + 30 * i + origins[i].h),
                   SInt16(62 + origins[i].v));
        FillRect(&r, &pats[5]);
        SetOrigin(0, 0);
    }
    // Erase with a background pattern and colours, invert, fill shapes, tile a colour pattern.
    Rect box = R(130, 36, 160, 62);
    // EraseRect draws with the background pattern in the current fore and back colours; the three
    // lines after the erase restore plain white erasing and black drawing.
    BackPat(&kLightGrayPattern);
    RGBColor blue{0, 0, 0xD400};
    RGBForeColor(&blue);
    BackColor(yellowColor);
    EraseRect(&box);
    BackPat(&kWhitePattern);
    ForeColor(blackColor);
    BackColor(whiteColor);
    box = R(164, 36, 194, 62);
    FillOval(&box, &pats[7]);
    box = R(198, 36, 228, 62);
    FillRoundRect(&box, 10, 10, &kDarkGrayPattern);
    InvertArc(&box, 0, 90);
    box = R(232, 36, 262, 62);
    FillCRect(&box, ColourTile());
    InvertOval(&box);
    // Images: copied at 1x and scaled, in several modes, through the mask and a region.
    PixelImage icon = MakeIcon();
    Rect backdrop = R(0, 66, 300, 120);
    FillRect(&backdrop, &kGrayPattern);
    Rect src = R(0, 0, 16, 16);
    const SInt16 modes[] = {srcCopy, srcOr, srcXor, srcBic, notSrcCopy, adMin};
    // Six modes, one 16 x 16 copy each, 20 pixels apart, over the gray backdrop so that every mode
    // has something to combine with.
    for (size_t i = 0; i < std::size(modes); ++i) {
        Rect dst = R(SInt16(4 + 20 * i), 70, SInt16(20 + 20 * i), 86);
        CopyBits(icon, &src, &dst, modes[i]);
    }
    Rect big = R(130, 70, 162, 102);
    CopyBits(icon, &src, &big, srcCopy);
    Rect stretched = R(166, 70, 214, 94);
    Rect part = R(4, 4, 12, 12);
    // The 8 x 8 middle of the icon is stretched to 48 x 24: 6 times across, 3 times down.
    CopyBits(icon, &part, &stretched, srcCopy);
    OwnedRgn oval = NewOwnedRgn();
    Rect ovalBox = R(218, 70, 266, 118);
    OvalRgn(oval.get(), &ovalBox);
    Rect huge = R(218, 70, 266, 118);
    PixelImage unmasked = icon;
    unmasked.mask.clear();
    // With the mask cleared, only the oval region limits this 3x copy.
    CopyBits(unmasked, &src, &huge, srcCopy, oval.get());
    PixelImage maskImage;
    maskImage.width = maskImage.height = 16;
    // Rows alternate in bands of two: rows 0-1 black, 2-3 white, and so on down the 16 rows.
    for (SInt32 i = 0; i < 256; ++i) maskImage.pixels.push_back((i / 16) % 4 < 2 ? 0x000000 : 0xFFFFFF);
    Rect striped = R(270, 70, 286, 86);
    CopyMask(unmasked, maskImage, &src, &striped);
    // Scrolling a part of the port: the uncovered strip is erased.
    Rect scroll = R(4, 90, 124, 118);
    FillRect(&scroll, &pats[6]);
    // A null update region is passed; the uncovered strip is still erased.
    ScrollRect(&scroll, 5, -3, nullptr);
}

}  // namespace

TEST(QuickDrawScene, PatternsAndImagesMatchGolden) {
    TestPort t(300, 122);
    DrawPatternsAndImages();
    ExpectMatchesGolden(&t.port, "patterns");
}

TEST(QuickDrawPatterns, PatternsAreAlignedToTheLocalOrigin) {
    const Point origins[] = {{0, 0}, {5, 3}, {-2, -7}, {13, 0}};
    for (Point o : origins) {
        SCOPED_TRACE(std::to_string(o.h) + "," + std::to_string(o.v));
        TestPort t(24, 24);
        SetOrigin(o.h, o.v);
        Rect all = R(-100, -100, 100, 100);
        FillRect(&all, &kDarkGrayPattern);
        PixelImage px = ReadPortPixels(&t.port);
        for (SInt32 y = 0; y < 24; ++y)
            for (SInt32 x = 0; x < 24; ++x)
                ASSERT_EQ(px.At(x, y), PatternBit(kDarkGrayPattern, x + o.h, y + o.v) ? kBlack : kWhite)
                    << x << "," << y;
    }
}

TEST(QuickDrawImages, CopyBitsScalesByNearestNeighbour) {
    TestPort t(8, 8);
    PixelImage img;
    img.width = img.height = 2;
    img.pixels = {0x110000, 0x220000, 0x330000, 0x440000};
    Rect src = R(0, 0, 2, 2), dst = R(0, 0, 6, 4);
    CopyBits(img, &src, &dst, srcCopy);
    // Scaling 2 x 2 to 6 x 4 repeats each source pixel 3 times across and 2 times down: columns
    // 0-2 come from source column 0, columns 3-5 from source column 1.
    const UInt32 expected[4][6] = {{0x110000, 0x110000, 0x110000, 0x220000, 0x220000, 0x220000},
                                   {0x110000, 0x110000, 0x110000, 0x220000, 0x220000, 0x220000},
                                   {0x330000, 0x330000, 0x330000, 0x440000, 0x440000, 0x440000},
                                   {0x330000, 0x330000, 0x330000, 0x440000, 0x440000, 0x440000}};
    for (SInt16 y = 0; y < 4; ++y)
        for (SInt16 x = 0; x < 6; ++x) EXPECT_EQ(GetPixelValue(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(GetPixelValue(6, 0), kWhite);
}

TEST(QuickDrawImages, MalformedImagesAndRectanglesDrawNothingOrTheValidPart) {
    struct Case {
        const char* what;
        PixelImage image;
        Rect src;
        size_t drawn;  // pixels that change in an 8 x 8 port
    };
    PixelImage good;
    good.width = good.height = 4;
    good.pixels.assign(16, 0);
    PixelImage shortPixels = good;
    shortPixels.pixels.resize(15);
    PixelImage badMask = good;
    badMask.mask.assign(3, 1);
    PixelImage negative = good;
    negative.width = -4;
    // Only whole, consistent images draw. A source running past the image keeps its 2 x 2 overlap,
    // so 4 pixels change. Empty or inverted sources, short pixel or mask vectors, and a negative
    // width change nothing.
    const Case cases[] = {
        {"whole image", good, R(0, 0, 4, 4), 16},          {"source beyond the image", good, R(2, 2, 6, 6), 4},
        {"empty source", good, R(3, 3, 3, 3), 0},          {"inverted source", good, R(4, 4, 0, 0), 0},
        {"too few pixels", shortPixels, R(0, 0, 4, 4), 0}, {"mask of the wrong size", badMask, R(0, 0, 4, 4), 0},
        {"negative width", negative, R(0, 0, 4, 4), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPort t(8, 8);
        Rect dst = R(0, 0, 4, 4);
        CopyBits(c.image, &c.src, &dst, srcCopy);
        size_t changed = 0;
        // The test image is all black (0), so every changed pixel is non-white.
        for (UInt32 p : ReadPortPixels(&t.port).pixels) changed += p != kWhite;
        EXPECT_EQ(changed, c.drawn);
    }
}

TEST(QuickDrawImages, ScrollRectMovesPixelsAndReportsTheUncoveredPart) {
    TestPort t(10, 10);
    Rect dot = R(2, 2, 3, 3);
    PaintRect(&dot);
    Rect area = R(0, 0, 10, 10);
    OwnedRgn update = NewOwnedRgn();
    ScrollRect(&area, 3, 1, update.get());
    EXPECT_EQ(GetPixelValue(2, 2), kWhite);
    EXPECT_EQ(GetPixelValue(5, 3), kBlack);
    // Moving the content right 3 and down 1 uncovers the top row and a 3-wide left strip below it,
    // reported as two bands, top one first.
    EXPECT_EQ(GetRegionRects(update.get()), (std::vector<Rect>{R(0, 0, 10, 1), R(0, 1, 3, 10)}));
}

TEST(QuickDrawImages, PortPixelsRoundTripThroughPNG) {
    TestPort t(30, 20);
    DrawPatternsAndImages();
    std::string path = std::string(VANTIX_BINARY_DIR) + "/roundtrip.png";
    ASSERT_TRUE(SavePortPNG(&t.port, path));
    PixelImage back = LoadPixelImagePNG(path);
    EXPECT_EQ(back.pixels, ReadPortPixels(&t.port).pixels);
    // Clipped to the 30 x 20 surface: h 25..29 and v 15..19, so 5 x 5.
    Rect part = R(25, 15, 40, 40);  // cut to the surface
    PixelImage corner = ReadPortPixels(&t.port, &part);
    EXPECT_EQ(corner.width, 5);
    EXPECT_EQ(corner.height, 5);
    // A missing file comes back as an empty image, not as an error.
    EXPECT_TRUE(LoadPixelImagePNG(path + ".missing").IsEmpty());
}

TEST(QuickDrawLimits, ExtremeShapesDrawWhatThePortShowsAndReturn) {
    // Shapes as outside data may describe them: the whole coordinate space, thousands of points,
    // wide pens. Each must draw the visible part and come back.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"whole-space oval",
         [] {
             Rect r = R(-32768, -32768, 32767, 32767);
             PaintOval(&r);
             FrameOval(&r);
         }},
        {"whole-space arc",
         [] {
             Rect r = R(-32768, -32768, 32767, 32767);
             PaintArc(&r, 10, 200);
             FrameArc(&r, -720, 1000);
         }},
        {"whole-space round rect",
         [] {
             Rect r = R(-32768, -32768, 32767, 32767);
             FrameRoundRect(&r, 32767, -5);
         }},
        {"wide pen, long line",
         [] {
             PenSize(30000, 30000);
             MoveTo(-32768, -32768);
             LineTo(32767, 32000);
         }},
        {"polygon of 20,000 points",
         [] {
             PolyHandle p = OpenPoly();
             MoveTo(0, 0);
             for (int i = 0; i < 20000; ++i)
                 LineTo(SInt16((i * 7919) % 65536 - 32768), SInt16((i * 104729) % 65536 - 32768));
             ClosePoly();
             PaintPoly(p);
             FramePoly(p);
             KillPoly(p);
         }},
        {"inverted and empty rectangles",
         [] {
             Rect r = R(10, 10, 0, 0);
             PaintRect(&r);
             FrameOval(&r);
             PaintArc(&r, 0, 90);
             FillRoundRect(&r, 4, 4, &kGrayPattern);
         }},
        {"null arguments",
         [] {
             PaintRect(nullptr);
             FrameRgn(nullptr);
             PaintPoly(nullptr);
             KillPoly(nullptr);
             DisposeRgn(nullptr);
             SetClip(nullptr);
             DrawString(nullptr);
             TextBox(nullptr, 10, nullptr, teCenter);
         }},
    };
    for (const auto& [what, draw] : cases) {
        SCOPED_TRACE(what);
        TestPort t(40, 30);
        draw();
        // Resets the pen after a case such as the 30000-wide pen. The check that follows is only
        // that drawing returned and the port kept its 40 x 30 size.
        PenNormal();
        PixelImage px = ReadPortPixels(&t.port);
        EXPECT_EQ(px.width, 40);
        EXPECT_EQ(px.height, 30);
    }
}

TEST(QuickDrawColor, HiliteSwapsBackgroundAndHiliteColoursOnce) {
    TestPort t(6, 1);
    RGBColor hiliteRGB{0xCCCC, 0xCCCC, 0xFFFF};
    HiliteColor(&hiliteRGB);
    Rect left = R(0, 0, 2, 1), all = R(0, 0, 6, 1);
    PaintRect(&left);  // black, white ground elsewhere
    // Clearing this bit arms hiliting for the next inversion only. The assertion after it shows
    // the inversion sets the bit again.
    LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(0x80 >> pHiliteBit)));
    InvertRect(&all);
    EXPECT_EQ(GetPixelValue(0, 0), 0x000000u);  // neither background nor hilite: left alone
    // White background becomes the hilite colour; the black pixel matches neither colour and is
    // left as is.
    EXPECT_EQ(GetPixelValue(3, 0), 0xCCCCFFu);
    EXPECT_NE(LMGetHiliteMode() & (0x80 >> pHiliteBit), 0);  // only the next inversion
    InvertRect(&all);                                        // a plain inversion
    EXPECT_EQ(GetPixelValue(0, 0), 0xFFFFFFu);
    // A second plain inversion brings back black and the hilite colour, ready for the pen's hilite
    // mode to swap the hilite colour back to white.
    InvertRect(&all);
    PenMode(hilite);
    PaintRect(&all);  // the pen's hilite mode swaps back
    EXPECT_EQ(GetPixelValue(3, 0), 0xFFFFFFu);
    EXPECT_EQ(GetPixelValue(0, 0), 0x000000u);
}

TEST(QuickDrawPen, APortSaverOutlivingItsPortLeavesTheWorkPortCurrent) {
    auto port = std::make_unique<CGrafPort>(4, 4);
    SetPort(port.get());
    {
        // Saves the current port (the one about to be destroyed) and makes the work port current.
        // When the block ends, the work port must stay current rather than the destroyed port
        // coming back.
        CSavePort saved(GetWorkPort());
        port.reset();  // the saved port goes away while it is saved
    }
    EXPECT_EQ(GetQDPort(), GetWorkPort());
}
