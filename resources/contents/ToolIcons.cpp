// The tool palette's icons, drawn as text: the three edit tools and one creation tool per
// standard view class. Each 'cicn' is as large as the palette cell's inside, so it is drawn
// pixel for pixel; its resource name is the tool's name.
#include "resources/contents/ApplicationResources.h"

namespace {

// Builds the arrow grid on the first call only and hands back that same object on every later
// call. The function-local static lives until the program ends, so the address ToolIcons stores
// never dangles. The tip sits at row 2, column 3, and the left edge runs straight down. The
// outline widens by one column per row until row 11, where the run of six K pixels at columns 7 to
// 12 closes the head. The tail then steps right and ends at column 9 of row 17, the last row, so
// this grid has no blank bottom margin.
const CPixelGrid& Tool1100() {
    // Every grid in this file is 18 rows of 18 characters, matching the palette cell's inside. An
    // edited row must keep exactly 18 characters, and a grid exactly 18 rows. Each grid is built
    // from a display name, the rows and IconPalette(), and every tool icon here uses that same
    // palette call.
    static const CPixelGrid grid("Arrow tool",
                                 {
                                     "..................",
                                     "..................",
                                     "...K..............",
                                     "...KK.............",
                                     "...KWK............",
                                     "...KWWK...........",
                                     "...KWWWK..........",
                                     "...KWWWWK.........",
                                     "...KWWWWWK........",
                                     "...KWWWWWWK.......",
                                     "...KWWWWWWWK......",
                                     "...KWWWKKKKKK.....",
                                     "...KWWKWK.........",
                                     "...KWK.KWK........",
                                     "...KK..KWK........",
                                     "...K....KWK.......",
                                     "........KWK.......",
                                     ".........K........",
                                 },
                                 IconPalette());
    // The const reference lets every caller share the single static grid; none of them gets a
    // copy.
    return grid;
}

// The dashed rectangle spans rows 2 to 15 and columns 2 to 15. Along the top and bottom, two K
// pixels alternate with one gap. Down the sides the same rhythm runs vertically: K at row 3, a gap
// at row 4, K at rows 5 and 6, a gap at row 7, and so on to row 14. The rows and columns are
// spaced alike, so the corners line up and every dash is two pixels long.
const CPixelGrid& Tool1101() {
    static const CPixelGrid grid("Marquee tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KK.KK.KK.KK.KK..",
                                     "..K............K..",
                                     "..................",
                                     "..K............K..",
                                     "..K............K..",
                                     "..................",
                                     "..K............K..",
                                     "..K............K..",
                                     "..................",
                                     "..K............K..",
                                     "..K............K..",
                                     "..................",
                                     "..K............K..",
                                     "..KK.KK.KK.KK.KK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The letter shape stands in rows 3 to 14. Its apex is two pixels wide at columns 8 and 9, and its
// legs spread one column every two rows. The crossbar is a solid run at row 10. Row 14 widens each
// foot to four pixels, at columns 2 to 5 and 12 to 15. Rows 0 to 2 and 15 to 17 stay blank, so the
// glyph sits centred vertically in the cell.
const CPixelGrid& Tool1102() {
    static const CPixelGrid grid("Text tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "........KK........",
                                     "........KK........",
                                     ".......KKKK.......",
                                     ".......K.KK.......",
                                     "......KK..KK......",
                                     "......K...KK......",
                                     ".....KK....KK.....",
                                     ".....KKKKKKKK.....",
                                     "....KK......KK....",
                                     "....K.......KK....",
                                     "...KK........KK...",
                                     "..KKKK......KKKK..",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The outline fills columns 2 to 15 and rows 2 to 15, a 14 by 14 square with two blank pixels on
// every side, and every interior pixel is W. Several later creation tools (Dialog View, Scroller,
// Cluster, Pattern, Picture and the three grid and list views) use this same frame. That keeps
// their outer edges aligned when they are shown side by side in the palette.
const CPixelGrid& Tool4000() {
    static const CPixelGrid grid("View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// Inside the shared 14 by 14 frame the field is G. A g run at row 4, columns 4 to 9, sits along
// the top. Rows 6 to 8 hold a W box spanning columns 4 to 13. Rows 11 to 13 hold a smaller box at
// columns 7 to 14 whose corner pixels are left as G, so its ends look rounded. Its right side at
// column 14 touches the frame at column 15.
const CPixelGrid& Tool4001() {
    static const CPixelGrid grid("Dialog View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KGggggggGGGGGK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KGKKKKKKKKKKGK..",
                                     "..KGKWWWWWWWWKGK..",
                                     "..KGKKKKKKKKKKGK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KGGGGGKKKKKKGK..",
                                     "..KGGGGKWWWWWWKK..",
                                     "..KGGGGGKKKKKKGK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The content area is W at columns 3 to 11, with g text runs on rows 4, 6, 8 and 10. A K line at
// column 12 separates it from a two-pixel G strip at columns 13 and 14 on the right, crossed by a
// K mark at row 5. A full K line at row 12 starts the bottom strip in rows 13 and 14. That strip
// has its own K mark at column 6 and a K at column 12 boxing off the corner where the two strips
// meet.
const CPixelGrid& Tool4002() {
    static const CPixelGrid grid("Scroller tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWKGGK..",
                                     "..KWgggggWWWKGGK..",
                                     "..KWWWWWWWWWKKKK..",
                                     "..KWggggWWWWKGGK..",
                                     "..KWWWWWWWWWKGGK..",
                                     "..KWgggggggWKGGK..",
                                     "..KWWWWWWWWWKGGK..",
                                     "..KWggggWWWWKGGK..",
                                     "..KWWWWWWWWWKGGK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KGGGKGGGGGKGGK..",
                                     "..KGGGKGGGGGKGGK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The box is only 10 rows tall, rows 4 to 13, leaving four blank rows above and four below. Its
// left and top inner edges are W and its right and bottom inner edges are g, which gives the face
// a bevel. The remaining G face carries a B block at columns 7 to 10, rows 8 and 9.
const CPixelGrid& Tool4003() {
    static const CPixelGrid grid("Control tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWWWgK..",
                                     "..KWGGGGGGGGGGgK..",
                                     "..KWGGGGGGGGGGgK..",
                                     "..KWGGGBBBBGGGgK..",
                                     "..KWGGGBBBBGGGgK..",
                                     "..KWGGGGGGGGGGgK..",
                                     "..KWGGGGGGGGGGgK..",
                                     "..KWgggggggggggK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The outline is the widest in the set. Its K sides sit at columns 1 and 16, only one pixel from
// the cell edges, and it spans rows 4 to 14. The corners are rounded in two steps: rows 4 and 14
// run from column 3 to 14, and rows 5 and 13 put K at columns 2 and 15. The K lettering fills rows
// 7 to 11 inside the W face.
const CPixelGrid& Tool4004() {
    static const CPixelGrid grid("Button tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "...KKKKKKKKKKKK...",
                                     "..KWWWWWWWWWWWWK..",
                                     ".KWWWWWWWWWWWWWWK.",
                                     ".KWWWKKKWKWWKWWWK.",
                                     ".KWWKWWWKKWKWWWWK.",
                                     ".KWWKWWWKKKWWWWWK.",
                                     ".KWWKWWWKKWKWWWWK.",
                                     ".KWWWKKKWKWWKWWWK.",
                                     ".KWWWWWWWWWWWWWWK.",
                                     "..KWWWWWWWWWWWWK..",
                                     "...KKKKKKKKKKKK...",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The scroll bar is a tall, narrow column at columns 6 to 11. It uses rows 1 to 16, so only one
// blank row stays above and below it, unlike the two-pixel margin of most grids. From top to
// bottom: a two-row arrow box at rows 2 and 3, a G track at rows 5 and 6, a one-row W thumb at row
// 8 between K lines, a longer G track at rows 10 to 12, and a matching arrow box at rows 14 and
// 15.
const CPixelGrid& Tool4005() {
    static const CPixelGrid grid("Scroll Bar tool",
                                 {
                                     "..................",
                                     "......KKKKKK......",
                                     "......KWWWWK......",
                                     "......KWKKWK......",
                                     "......KKKKKK......",
                                     "......KGGGGK......",
                                     "......KGGGGK......",
                                     "......KKKKKK......",
                                     "......KWWWWK......",
                                     "......KKKKKK......",
                                     "......KGGGGK......",
                                     "......KGGGGK......",
                                     "......KGGGGK......",
                                     "......KKKKKK......",
                                     "......KWKKWK......",
                                     "......KWWWWK......",
                                     "......KKKKKK......",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The top border is broken for a title: K at columns 2 to 4, a blank pixel, a g run at columns 6
// to 9, another blank pixel, then K again from column 11. Three 3 by 3 boxes stand at columns 4 to
// 6, in rows 4 to 6, 8 to 10 and 12 to 14, each followed by a g label at columns 8 to 11. Only the
// middle box has its centre pixel, row 9 column 5, filled with K.
const CPixelGrid& Tool4006() {
    static const CPixelGrid grid("Cluster tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKK.gggg.KKKKK..",
                                     "..K............K..",
                                     "..K.KKK........K..",
                                     "..K.K.K.gggg...K..",
                                     "..K.KKK........K..",
                                     "..K............K..",
                                     "..K.KKK........K..",
                                     "..K.KKK.gggg...K..",
                                     "..K.KKK........K..",
                                     "..K............K..",
                                     "..K.KKK........K..",
                                     "..K.K.K.gggg...K..",
                                     "..K.KKK........K..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The circle spans rows 3 to 14 and columns 3 to 14. The outline steps in one column per row near
// the top and bottom to approximate the curve. A solid K disc fills columns 6 to 11 on rows 7 to
// 10 and narrows to columns 7 to 10 on rows 6 and 11. A W ring two pixels wide stays between the
// disc and the outline.
const CPixelGrid& Tool4007() {
    static const CPixelGrid grid("Radio Button tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "......KKKKKK......",
                                     ".....KWWWWWWK.....",
                                     "....KWWWWWWWWK....",
                                     "...KWWWKKKKWWWK...",
                                     "...KWWKKKKKKWWK...",
                                     "...KWWKKKKKKWWK...",
                                     "...KWWKKKKKKWWK...",
                                     "...KWWKKKKKKWWK...",
                                     "...KWWWKKKKWWWK...",
                                     "....KWWWWWWWWK....",
                                     ".....KWWWWWWK.....",
                                     "......KKKKKK......",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The square spans rows 3 to 14 and columns 3 to 14, 12 pixels each way. Two diagonals cross it,
// each moving one pixel per row. One goes from (row 4, column 4) to (row 13, column 13), the other
// from (row 4, column 13) to (row 13, column 4). They meet in a 2 by 2 block at rows 8 and 9,
// columns 8 and 9. The diagonals' ends touch the frame's inner corners, so row 4 holds K at
// columns 3, 4, 13 and 14.
const CPixelGrid& Tool4008() {
    static const CPixelGrid grid("Check Box tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "...KKKKKKKKKKKK...",
                                     "...KKWWWWWWWWKK...",
                                     "...KWKWWWWWWKWK...",
                                     "...KWWKWWWWKWWK...",
                                     "...KWWWKWWKWWWK...",
                                     "...KWWWWKKWWWWK...",
                                     "...KWWWWKKWWWWK...",
                                     "...KWWWKWWKWWWK...",
                                     "...KWWKWWWWKWWK...",
                                     "...KWKWWWWWWKWK...",
                                     "...KKWWWWWWWWKK...",
                                     "...KKKKKKKKKKKK...",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// This is the only creation tool drawn with no frame at all. Both glyphs stand straight on the
// background. A crossbar two rows thick, at rows 3 and 4, runs from column 2 to 11, with a
// two-pixel stem at columns 6 and 7 down to row 13. A smaller curved glyph occupies columns 10 to
// 15, rows 6 to 13. Rows 14 to 17 are blank, so the drawing sits above centre.
const CPixelGrid& Tool4009() {
    static const CPixelGrid grid("Static Text tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKK......",
                                     "..KKKKKKKKKK......",
                                     "......KK..........",
                                     "......KK...KKKKK..",
                                     "......KK..KK...K..",
                                     "......KK..KK......",
                                     "......KK...KKK....",
                                     "......KK.....KK...",
                                     "......KK.......K..",
                                     "......KK..K...KK..",
                                     "......KK..KKKKK...",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The frame is 10 rows tall, rows 4 to 13, the same height as the Control and Number Text icons,
// with a W field. Two pairs of g pixels at columns 4 and 5 and at columns 7 and 8 repeat on rows 7
// to 9. A K bracket opens leftward: a run at columns 9 to 11 on rows 6 and 11, joined by column 11
// on rows 7 to 10.
const CPixelGrid& Tool4010() {
    static const CPixelGrid grid("Edit Text tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWKKKWWWK..",
                                     "..KWggWggWWKWWWK..",
                                     "..KWggWggWWKWWWK..",
                                     "..KWggWggWWKWWWK..",
                                     "..KWWWWWWWWKWWWK..",
                                     "..KWWWWWWKKKWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The frame matches the Edit Text icon exactly, rows 4 to 13 and columns 2 to 15, so switching
// between the two tools changes only the interior. Instead of g runs and a bracket, the W field
// holds two K digit shapes drawn in rows 6 to 11: a narrow one around columns 4 and 5 and a wider
// one at columns 8 to 13.
const CPixelGrid& Tool4011() {
    static const CPixelGrid grid("Number Text tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWKWWWKKKWWWK..",
                                     "..KWKKWWKWWWKWWK..",
                                     "..KWWKWWWWWWKWWK..",
                                     "..KWWKWWWWWKWWWK..",
                                     "..KWWKWWWWKWWWWK..",
                                     "..KWKKKWWKKKKKWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The interior is a one-pixel checkerboard that keeps a simple rule: a pixel is g when its row
// plus column is even and W when it is odd. For example, row 3 column 3 gives 6, so it is g. Row 3
// column 4 gives 7, so it is W. Row 4 column 3 is W as well. Any edit has to keep that parity in
// every row, or the pattern shows a seam.
const CPixelGrid& Tool4012() {
    static const CPixelGrid grid("Pattern tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KgWgWgWgWgWgWK..",
                                     "..KWgWgWgWgWgWgK..",
                                     "..KgWgWgWgWgWgWK..",
                                     "..KWgWgWgWgWgWgK..",
                                     "..KgWgWgWgWgWgWK..",
                                     "..KWgWgWgWgWgWgK..",
                                     "..KgWgWgWgWgWgWK..",
                                     "..KWgWgWgWgWgWgK..",
                                     "..KgWgWgWgWgWgWK..",
                                     "..KWgWgWgWgWgWgK..",
                                     "..KgWgWgWgWgWgWK..",
                                     "..KWgWgWgWgWgWgK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The interior is a small scene. The upper part is B, with a Y disc at columns 10 to 13 and rows 4
// to 7, whose top and bottom rows narrow to columns 11 and 12. The g ground rises to a single peak
// pixel at row 8, column 7, and widens by two pixels per row. A separate g pixel at row 10, column
// 12 sits just above where the slope reaches column 12 on row 11. Rows 12 to 14 are entirely g.
const CPixelGrid& Tool4013() {
    static const CPixelGrid grid("Picture tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KBBBBBBBBBBBBK..",
                                     "..KBBBBBBBBYYBBK..",
                                     "..KBBBBBBBYYYYBK..",
                                     "..KBBBBBBBYYYYBK..",
                                     "..KBBBBBBBBYYBBK..",
                                     "..KBBBBgBBBBBBBK..",
                                     "..KBBBgggBBBBBBK..",
                                     "..KBBgggggBBgBBK..",
                                     "..KBgggggggggggK..",
                                     "..KggggggggggggK..",
                                     "..KggggggggggggK..",
                                     "..KggggggggggggK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The page outline spans columns 3 to 15 and rows 2 to 15. Its top edge stops at column 11, and a
// diagonal runs from there to the full-width K run on row 6, which cuts off a folded corner. Below
// the fold, a B block fills columns 6 to 11 on rows 8 to 11, clear of the fold.
const CPixelGrid& Tool4014() {
    static const CPixelGrid grid("Icon tool",
                                 {
                                     "..................",
                                     "..................",
                                     "...KKKKKKKKK......",
                                     "...KWWWWWWWKK.....",
                                     "...KWWWWWWWKWK....",
                                     "...KWWWWWWWKWWK...",
                                     "...KWWWWWWWKKKKK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWWBBBBBBWWWK..",
                                     "...KWWBBBBBBWWWK..",
                                     "...KWWBBBBBBWWWK..",
                                     "...KWWBBBBBBWWWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// K lines at columns 6 and 10 and at rows 6 and 10 split the frame into a 3 by 3 grid. The
// interior spans 12 pixels (columns 3 to 14), split as 3 + 1 + 3 + 1 + 4, so the last column and
// the last row of cells are one pixel wider than the others. Only the centre cell, columns 7 to 9
// and rows 7 to 9, is B.
const CPixelGrid& Tool4015() {
    static const CPixelGrid grid("Grid View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWKBBBKWWWWK..",
                                     "..KWWWKBBBKWWWWK..",
                                     "..KWWWKBBBKWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KWWWKWWWKWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// A single vertical K line at column 8 and horizontal lines at rows 6 and 10 split the frame into
// two columns and three rows. The columns are 5 and 6 pixels wide, at columns 3 to 7 and 9 to 14.
// Each cell holds one g text run of varying length on its middle row: row 4, row 8 or row 12.
const CPixelGrid& Tool4016() {
    static const CPixelGrid grid("Text Grid View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KWgggWKWggggWK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KWggWWKWgggWWK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KWgggWKWggWWWK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KWWWWWKWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// Text lines are g runs on rows 4, 10 and 12. Rows 6 to 8 form a full-width B band at columns 3 to
// 14, and its text at row 7 is drawn as a W run at columns 4 to 11. The band thus shows the
// selected item with its colours swapped against the other rows.
const CPixelGrid& Tool4017() {
    static const CPixelGrid grid("Text List View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWggggggWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KBBBBBBBBBBBBK..",
                                     "..KBWWWWWWWWBBBK..",
                                     "..KBBBBBBBBBBBBK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWgggggggWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWggggWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The main box spans columns 2 to 14 and rows 4 to 12. A one-pixel shadow is offset down and
// right: the K at column 15 runs from row 5 to row 13, and row 13 runs from column 3 to 15. A
// downward triangle in K sits at the right, five pixels wide on row 8 (columns 8 to 12), three on
// row 9 and one at column 10 on row 10. g runs at rows 6 and 9 stand for the item text.
const CPixelGrid& Tool4018() {
    static const CPixelGrid grid("Popup tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKK...",
                                     "..KWWWWWWWWWWWKK..",
                                     "..KWggggWWWWWWKK..",
                                     "..KWWWWWWWWWWWKK..",
                                     "..KWWWWWKKKKKWKK..",
                                     "..KWggWWWKKKWWKK..",
                                     "..KWWWWWWWKWWWKK..",
                                     "..KWWWWWWWWWWWKK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "...KKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// The page spans columns 3 to 15 and rows 2 to 15. Its top edge runs to column 13, and a folded
// corner is drawn across rows 3 to 5. The body carries g text lines on the even rows 4 to 12, with
// lengths varying between 6 and 9 pixels. The lines on rows 6 and 10 run out to column 14, the
// last interior column.
const CPixelGrid& Tool4019() {
    static const CPixelGrid grid("TE View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "...KKKKKKKKKKK....",
                                     "...KWWWWWWWWWKK...",
                                     "...KWggggggWWKWK..",
                                     "...KWWWWWWWWWKKKK.",
                                     "...KWgggggggggWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWggggggggWWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWgggggggggWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWggggggWWWWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KWWWWWWWWWWWK..",
                                     "...KKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// Two overlapping rectangles. The rear one is W, spanning columns 2 to 11 and rows 2 to 10. The
// front one is B, spanning columns 7 to 15 and rows 5 to 13. The front is drawn over the rear, so
// the rear's bottom edge on row 10 stops at column 7, and its right edge is hidden below row 5.
// Rows 14 to 17 stay blank, so the pair sits above centre.
const CPixelGrid& Tool4020() {
    static const CPixelGrid grid("Include View tool",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKK......",
                                     "..KWWWWWWWWK......",
                                     "..KWWWWWWWWK......",
                                     "..KWWWWKKKKKKKKK..",
                                     "..KWWWWKBBBBBBBK..",
                                     "..KWWWWKBBBBBBBK..",
                                     "..KWWWWKBBBBBBBK..",
                                     "..KWWWWKBBBBBBBK..",
                                     "..KKKKKKBBBBBBBK..",
                                     ".......KBBBBBBBK..",
                                     ".......KBBBBBBBK..",
                                     ".......KKKKKKKKK..",
                                     "..................",
                                     "..................",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

}  // namespace

// Builds a new vector on each call with 24 entries: IDs 1100 to 1102 for the three edit tools and
// the contiguous IDs 4000 to 4020 for the 21 creation tools. Calling it constructs, on the first
// call, every grid it points at. The grid pointers refer to function-local statics, so they stay
// valid after the returned vector is destroyed and for the rest of the program.
std::vector<IconSource> ToolIcons() {
    // Apart from the ID, short name and grid pointer, every entry carries the same nullptr and the
    // same four flags (false, false, true, false). A new tool is added by giving it a new grid
    // function in the anonymous namespace and a line here in the same form. The short name here
    // omits the " tool" suffix that each grid's own name string carries, for example "Arrow"
    // against "Arrow tool".
    return {
        {1100, "Arrow", &Tool1100(), nullptr, false, false, true, false},
        {1101, "Marquee", &Tool1101(), nullptr, false, false, true, false},
        {1102, "Text", &Tool1102(), nullptr, false, false, true, false},
        {4000, "View", &Tool4000(), nullptr, false, false, true, false},
        {4001, "Dialog View", &Tool4001(), nullptr, false, false, true, false},
        {4002, "Scroller", &Tool4002(), nullptr, false, false, true, false},
        {4003, "Control", &Tool4003(), nullptr, false, false, true, false},
        {4004, "Button", &Tool4004(), nullptr, false, false, true, false},
        {4005, "Scroll Bar", &Tool4005(), nullptr, false, false, true, false},
        {4006, "Cluster", &Tool4006(), nullptr, false, false, true, false},
        {4007, "Radio Button", &Tool4007(), nullptr, false, false, true, false},
        {4008, "Check Box", &Tool4008(), nullptr, false, false, true, false},
        {4009, "Static Text", &Tool4009(), nullptr, false, false, true, false},
        {4010, "Edit Text", &Tool4010(), nullptr, false, false, true, false},
        {4011, "Number Text", &Tool4011(), nullptr, false, false, true, false},
        {4012, "Pattern", &Tool4012(), nullptr, false, false, true, false},
        {4013, "Picture", &Tool4013(), nullptr, false, false, true, false},
        {4014, "Icon", &Tool4014(), nullptr, false, false, true, false},
        {4015, "Grid View", &Tool4015(), nullptr, false, false, true, false},
        {4016, "Text Grid View", &Tool4016(), nullptr, false, false, true, false},
        {4017, "Text List View", &Tool4017(), nullptr, false, false, true, false},
        {4018, "Popup", &Tool4018(), nullptr, false, false, true, false},
        {4019, "TE View", &Tool4019(), nullptr, false, false, true, false},
        {4020, "Include View", &Tool4020(), nullptr, false, false, true, false},
    };
}
