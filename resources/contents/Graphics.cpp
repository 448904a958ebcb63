// Icons, cursors and pen patterns, drawn as text. Colours come from the system's 8-bit colour
// cube so that the 8-bit icon members keep them exactly.
#include <optional>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Pictures.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

// K black, W white, G light grey, g grey, B blue, Y yellow; grey and black are ink in the
// one-bit forms.
const GridPalette& IconPalette() {
    // Each entry maps a letter to a 0xRRGGBB colour and a flag. The flag is true for K, g and R,
    // the letters that count as ink when a grid is reduced to one bit. Every channel is a multiple
    // of 0x33, as with 0x66, 0x99 and 0xFF in B, so each colour is a point of the cube. The
    // palette sits outside the unnamed namespace so that CreationDefaults.cpp can share it.
    static const GridPalette palette{{
        {'K', 0x000000, true},
        {'W', 0xFFFFFF, false},
        {'G', 0xCCCCCC, false},
        {'g', 0x999999, true},
        {'B', 0x6699FF, false},
        {'Y', 0xFFCC00, false},
        {'R', 0xCC0000, true},
    }};
    return palette;
}

namespace {

// A window with a selected view and a button: what the application edits.
const CPixelGrid& ApplicationIcon() {
    // Thirty-two rows of thirty-two letters, the large-icon size. The placeholder, caution, stop
    // and note icons share this size, and the small icons are 16 by 16. The grid is built once and
    // its address stays valid, so ApplicationIcons can store a pointer to it.
    static const CPixelGrid grid(
        "application icon",
        {
            "................................", "................................", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
            ".KWWWKKKKKWWWWWWWWWWWWWWWWWWWKK.", ".KWgWKWWWKWgggggggggggggggggWKK.", ".KWWWKWWWKWWWWWWWWWWWWWWWWWWWKK.",
            ".KWgWKWWWKWgggggggggggggggggWKK.", ".KWWWKKKKKWWWWWWWWWWWWWWWWWWWKK.", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
            ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKK.", ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKK.", ".KGGGKKGGGGGGGGGGGGGKKGGGGGGGKK.",
            ".KGGGKKKKKKKKKKKKKKKKKGGGGGGGKK.", ".KGGGGKBBBBBBBBBBBBBKGGGGGGGGKK.", ".KGGGGKBBBBBBBBBBBBBKGGGGGGGGKK.",
            ".KGGGGKBBBBBBBBBBBBBKGGGGGGGGKK.", ".KGGGGKBBBBBBBBBBBBBKGGGGGGGGKK.", ".KGGGGKBBBBBBBBBBBBBKGGGGGGGGKK.",
            ".KGGGKKKKKKKKKKKKKKKKKGGGGGGGKK.", ".KGGGKKGGGGGGGGGGGGGKKGGGGGGGKK.", ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKK.",
            ".KGGGGGGGGGGGGGGGGKKKKKKKKGGGKK.", ".KGGGKKKKKKKKKGGGKWWggggWWKGGKK.", ".KGGGGGGGGGGGGGGGKWWggggWWKGGKK.",
            ".KGGGggggggGGGGGGGKKKKKKKKGGGKK.", ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKK.", ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKK.",
            ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGKK.", ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
            "................................", "................................",
        },
        IconPalette());
    return grid;
}

// The 16-by-16 member paired with ApplicationIcon under kApplicationIconID in ApplicationIcons.
const CPixelGrid& SmallApplicationIcon() {
    static const CPixelGrid grid("small application icon",
                                 {
                                     "................",
                                     "KKKKKKKKKKKKKKK.",
                                     "KWWWWWWWWWWWWWKK",
                                     "KgggggggggggggKK",
                                     "KKKKKKKKKKKKKKKK",
                                     "KGGGGGGGGGGGGGKK",
                                     "KGKGGGGGGGKGGGKK",
                                     "KGGKKKKKKKKGGGKK",
                                     "KGGKBBBBBBKGGGKK",
                                     "KGGKBBBBBBKGGGKK",
                                     "KGGKBBBBBBKGGGKK",
                                     "KGKKKKKKKKKGGGKK",
                                     "KGGGGGGGGGGGGGKK",
                                     "KGGGGGGGGGGGGGKK",
                                     "KKKKKKKKKKKKKKKK",
                                     ".KKKKKKKKKKKKKKK",
                                 },
                                 IconPalette());
    return grid;
}

// Stands for an icon, picture or small icon a document names but does not have.
const CPixelGrid& PlaceholderIcon() {
    // The same grid is recorded as the placeholder 'PICT' in ApplicationPlaceholders and listed as
    // an icon under the same kPlaceHolderRsrcID, so both placeholders are drawn from one grid. The
    // frame alternates g with G, and only g is ink, so in the one-bit form the frame is dashed.
    static const CPixelGrid grid(
        "placeholder icon",
        {
            "................................", "................................", "..gGGGgggGGGgggGGGgggGGGgggGGg..",
            "..GWWWWWWWWWWWWWWWWWWWWWWWWWWG..", "..GWWWWWWWWWWWWWWWWWWWWWWWWWWG..", "..GWWWWWWWWWWWWWWWWWWWWWWWWWWG..",
            "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..", "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..", "..gWWWWWWWWWWKKKKKKWWWWWWWWWWg..",
            "..GWWWWWWWWWKKKKKKKKWWWWWWWWWG..", "..GWWWWWWWWKKKWWWWKKKWWWWWWWWG..", "..GWWWWWWWWKKWWWWWWKKWWWWWWWWG..",
            "..gWWWWWWWWWWWWWWWWKKWWWWWWWWg..", "..gWWWWWWWWWWWWWWWKKKWWWWWWWWg..", "..gWWWWWWWWWWWWWWKKKWWWWWWWWWg..",
            "..GWWWWWWWWWWWWWKKKWWWWWWWWWWG..", "..GWWWWWWWWWWWWKKKWWWWWWWWWWWG..", "..GWWWWWWWWWWWWKKWWWWWWWWWWWWG..",
            "..gWWWWWWWWWWWWKKWWWWWWWWWWWWg..", "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..", "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..",
            "..GWWWWWWWWWWWWKKWWWWWWWWWWWWG..", "..GWWWWWWWWWWWWKKWWWWWWWWWWWWG..", "..GWWWWWWWWWWWWWWWWWWWWWWWWWWG..",
            "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..", "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..", "..gWWWWWWWWWWWWWWWWWWWWWWWWWWg..",
            "..GWWWWWWWWWWWWWWWWWWWWWWWWWWG..", "..GWWWWWWWWWWWWWWWWWWWWWWWWWWG..", "..GGGGgggGGGgggGGGgggGGGgggGGG..",
            "................................", "................................",
        },
        IconPalette());
    return grid;
}

// The small member of the placeholder icon: the same alternating g and G frame, shrunk to 16 by
// 16.
const CPixelGrid& SmallPlaceholderIcon() {
    static const CPixelGrid grid("small placeholder icon",
                                 {
                                     "................",
                                     ".gGGggGGggGGggg.",
                                     ".GWWWWWWWWWWWWG.",
                                     ".GWWWWWWWWWWWWG.",
                                     ".gWWWWKKKKWWWWg.",
                                     ".gWWWKKWWKKWWWg.",
                                     ".GWWWWWWWKKWWWG.",
                                     ".GWWWWWWKKWWWWG.",
                                     ".gWWWWWKKWWWWWg.",
                                     ".gWWWWWKKWWWWWg.",
                                     ".GWWWWWWWWWWWWG.",
                                     ".GWWWWWKKWWWWWG.",
                                     ".gWWWWWWWWWWWWg.",
                                     ".gWWWWWWWWWWWWg.",
                                     ".GGGggGGggGGggG.",
                                     "................",
                                 },
                                 IconPalette());
    return grid;
}

// The standard alert's icon: the message asks for attention.
const CPixelGrid& CautionIcon() {
    // Listed twice in ApplicationIcons, under kCautionIconID and kCautionAlertIconID, and both
    // entries point at this one grid.
    static const CPixelGrid grid(
        "caution icon",
        {
            "................................", "................................", "................................",
            "...............KK...............", "...............KK...............", "..............KKKK..............",
            "..............KKKK..............", ".............KKYYKK.............", ".............KKYYKK.............",
            "............KKYYYYKK............", "............KKYYYYKK............", "...........KKYYYYYYKK...........",
            "...........KKYKKKKYKK...........", "..........KKYYKKKKYYKK..........", "..........KKYYKKKKYYKK..........",
            ".........KKYYYKKKKYYYKK.........", ".........KKYYYKKKKYYYKK.........", "........KKYYYYYKKYYYYYKK........",
            "........KKYYYYYKKYYYYYKK........", ".......KKYYYYYYKKYYYYYYKK.......", ".......KKYYYYYYKKYYYYYYKK.......",
            "......KKYYYYYYYYYYYYYYYYKK......", "......KKYYYYYYYYYYYYYYYYKK......", ".....KKYYYYYYYYKKYYYYYYYYKK.....",
            ".....KKYYYYYYYYKKYYYYYYYYKK.....", "....KKYYYYYYYYYYYYYYYYYYYYKK....", "....KKYYYYYYYYYYYYYYYYYYYYKK....",
            "...KKKKKKKKKKKKKKKKKKKKKKKKKK...", "...KKKKKKKKKKKKKKKKKKKKKKKKKK...", "................................",
            "................................", "................................",
        },
        IconPalette());
    return grid;
}

// The stop alert's icon: something could not be done.
const CPixelGrid& StopIcon() {
    // The only grid in this file that uses R. Both R and K are ink, so in the one-bit form the
    // whole body is ink and only the W pixels are left white.
    static const CPixelGrid grid(
        "stop icon",
        {
            "................................", "................................", "................................",
            "...........KKKKKKKKKK...........", "..........KKKKKKKKKKKK..........", ".........KKKRRRRRRRRKKK.........",
            "........KKKRRRRRRRRRRKKK........", ".......KKKRRRRRRRRRRRRKKK.......", "......KKKRRRRRRWWRRRRRRKKK......",
            ".....KKKRRRRRRRWWRRRRRRRKKK.....", "....KKKRRRRRRRRWWRRRRRRRRKKK....", "...KKKRRRRRRRRRWWRRRRRRRRRKKK...",
            "...KKRRRRRRRRRRWWRRRRRRRRRRKK...", "...KKRRRRRRRRRRWWRRRRRRRRRRKK...", "...KKRRRRRRRRRRWWRRRRRRRRRRKK...",
            "...KKRRRRRRRRRRWWRRRRRRRRRRKK...", "...KKRRRRRRRRRRWWRRRRRRRRRRKK...", "...KKRRRRRRRRRRWWRRRRRRRRRRKK...",
            "...KKRRRRRRRRRRWWRRRRRRRRRRKK...", "...KKRRRRRRRRRRWWRRRRRRRRRRKK...", "...KKKRRRRRRRRRRRRRRRRRRRRKKK...",
            "....KKKRRRRRRRRRRRRRRRRRRKKK....", ".....KKKRRRRRRRWWRRRRRRRKKK.....", "......KKKRRRRRRWWRRRRRRKKK......",
            ".......KKKRRRRRRRRRRRRKKK.......", "........KKKRRRRRRRRRRKKK........", ".........KKKRRRRRRRRKKK.........",
            "..........KKKKKKKKKKKK..........", "...........KKKKKKKKKK...........", "................................",
            "................................", "................................",
        },
        IconPalette());
    return grid;
}

// The note alert's icon: a word for the user.
const CPixelGrid& NoteIcon() {
    // Like the other alert icons, its drawing leaves the top three and bottom three rows of the
    // 32-by-32 grid blank.
    static const CPixelGrid grid(
        "note icon",
        {
            "................................", "................................", "................................",
            "......KKKKKKKKKKKKKKKKKKKK......", "....KKKKKKKKKKKKKKKKKKKKKKKK....", "...KKKWWWWWWWWWWWWWWWWWWWWKKK...",
            "...KKWWWWWWWWWWWWWWWWWWWWWWKK...", "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..", "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..",
            "..KKWWWWWWWWWWWWWWWWWWWWWWWWKK..", "..KKWWWWWWWWWWWWWWWWWWWWWWWWKK..", "..KKWWWWWWWWWWKKKWWWWWWWWWWWKK..",
            "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..", "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..", "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..",
            "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..", "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..", "..KKWWWWWWWWWWWKKWWWWWWWWWWWKK..",
            "..KKWWWWWWWWWKKKKKKWWWWWWWWWKK..", "...KKWWWWWWWWWWWWWWWWWWWWWWKK...", "...KKKWWWWWWWWWWWWWWWWWWWWKKK...",
            "....KKKKKWWWWKKKKKKKKKKKKKKK....", "......KKKWWWWKKKKKKKKKKKKK......", "........KWWWKK..................",
            ".......KWWKK....................", ".......KWKK.....................", "......KKK.......................",
            "......KK........................", ".....KK.........................", "................................",
            "................................", "................................",
        },
        IconPalette());
    return grid;
}

// The hand over a selected view: grab it to move it.
// The text tool's cursor: an I-beam.
const CPixelGrid& TextToolCursor() {
    // Cursor grids use OneBitPalette and are 16 by 16. ApplicationCursors gives this one the hot
    // spot {7, 5}. Read as row then column, that is row 7, the crossbar row, at column 5, which
    // lies on the stem.
    static const CPixelGrid grid("text tool cursor",
                                 {
                                     "..###.###.......",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     "...#####........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     ".....#..........",
                                     "..###.###.......",
                                     "................",
                                 },
                                 OneBitPalette());
    return grid;
}

// Drawn with '#' for the outline, 'o' for the inside and '.' around it. Its hot spot in
// ApplicationCursors is {8, 8}, the middle of the 16-by-16 grid.
const CPixelGrid& OpenHandCursor() {
    static const CPixelGrid grid("open hand cursor",
                                 {
                                     ".......##.......",
                                     "...##.#oo###....",
                                     "..#oo##oo#oo#...",
                                     "..#oo##oo#oo#.#.",
                                     "...#oo#oo#oo##o#",
                                     "...#oo#oo#oo#oo#",
                                     ".##.#ooooooo#oo#",
                                     "#oo##oooooooooo#",
                                     "#ooo#ooooooooo#.",
                                     ".#ooooooooooo#..",
                                     "..#oooooooooo#..",
                                     "..#ooooooooo#...",
                                     "...#oooooooo#...",
                                     "....#ooooooo#...",
                                     ".....#oooooo#...",
                                     ".....#oooooo#...",
                                 },
                                 OneBitPalette());
    return grid;
}

// Same size and letters as OpenHandCursor, but its top four rows are blank. Its hot spot {9, 8}
// lies one row below the open hand's.
const CPixelGrid& ClosedHandCursor() {
    static const CPixelGrid grid("closed hand cursor",
                                 {
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "....##.##.##....",
                                     "...#oo#oo#oo##..",
                                     "...#ooooooooo#o#",
                                     "....#oooooooooo#",
                                     "...##oooooooooo#",
                                     "..#oooooooooooo#",
                                     "..#ooooooooooo#.",
                                     "...#oooooooooo#.",
                                     "....#ooooooooo#.",
                                     ".....#ooooooo#..",
                                     "......#oooooo#..",
                                     "......#oooooo#..",
                                 },
                                 OneBitPalette());
    return grid;
}

// Pens of the editor's outlines, drawn by inverting: the selection marquee marches along a
// diagonal, dragged and resized outlines are grey.
const CPixelGrid& SelectionPattern() {
    // Each row is the one above moved right by one place, wrapping at the edge: row 0 "####oooo"
    // becomes "o####ooo". ApplicationPatternLists lists this pen first.
    static const CPixelGrid grid("selection pattern",
                                 {
                                     "####oooo",
                                     "o####ooo",
                                     "oo####oo",
                                     "ooo####o",
                                     "oooo####",
                                     "#oooo###",
                                     "##oooo##",
                                     "###oooo#",
                                 },
                                 OneBitPalette());
    return grid;
}

// Alternates # and o in both directions, so each row is the inverse of its neighbour. Half the
// cells, 32 of 64, are #.
const CPixelGrid& DraggingPattern() {
    static const CPixelGrid grid("dragging pattern",
                                 {
                                     "#o#o#o#o",
                                     "o#o#o#o#",
                                     "#o#o#o#o",
                                     "o#o#o#o#",
                                     "#o#o#o#o",
                                     "o#o#o#o#",
                                     "#o#o#o#o",
                                     "o#o#o#o#",
                                 },
                                 OneBitPalette());
    return grid;
}

// Even rows match DraggingPattern, but odd rows are all o, so only 16 of the 64 cells are #: four
// in each of four rows.
const CPixelGrid& SizingPattern() {
    static const CPixelGrid grid("sizing pattern",
                                 {
                                     "#o#o#o#o",
                                     "oooooooo",
                                     "#o#o#o#o",
                                     "oooooooo",
                                     "#o#o#o#o",
                                     "oooooooo",
                                     "#o#o#o#o",
                                     "oooooooo",
                                 },
                                 OneBitPalette());
    return grid;
}

// Stands for a pattern a document names but does not have: a grey check with a yellow dot.
const CPixelGrid& PlaceholderPattern() {
    // Uses IconPalette rather than OneBitPalette because ApplicationPlaceholders encodes it both
    // as a one-bit 'PAT ' and as a colour 'ppat'. Of its letters, only g is marked as ink; W and Y
    // are not.
    static const CPixelGrid grid("placeholder pattern",
                                 {
                                     "gWgWgWgW",
                                     "WgWgWgWg",
                                     "gWgYYgWg",
                                     "WgWYYWgW",
                                     "gWgWgWgW",
                                     "WgWgWgWg",
                                     "gWgWgWgW",
                                     "WgWgWgWg",
                                 },
                                 IconPalette());
    return grid;
}

}  // namespace

// Builds the placeholder picture, the one-bit pattern and the colour pattern. All three share the
// name "Placeholder" but have different types and IDs.
std::vector<PlaceholderSource> ApplicationPlaceholders() {
    // The picture is recorded before the list is built, so a failure throws paramErr and nothing
    // is returned. This is the same check Recorded makes in CreationDefaults.cpp, which is local
    // to that file.
    std::optional<std::vector<UInt8>> picture = RecordPicture(PlaceholderIcon().ToImage());
    if (!picture) ThrowException_AC(paramErr, "the placeholder picture could not be recorded");
    // The recorded bytes are moved into the 'PICT' entry, and the pattern grid is encoded twice,
    // once for each pattern type.
    return {
        {'PICT', kPlaceHolderRsrcID, "Placeholder", std::move(*picture)},
        {'PAT ', kPlaceHolderPatternID, "Placeholder", EncodePAT(PlaceholderPattern())},
        {'ppat', kPlaceHolderColorPatternID, "Placeholder", EncodeColorPattern(PlaceholderPattern())},
    };
}

// Starts with the application's own icons and the alert icons, then appends the tool, helper tool
// and hierarchy icons in that order. The six fixed entries therefore always come first.
std::vector<IconSource> ApplicationIcons() {
    // Only the first two entries carry a small member; the alert icons pass nullptr instead. The
    // addresses are of function-local statics, so they stay valid after this function returns.
    std::vector<IconSource> icons = {
        {kApplicationIconID, "Vantix", &ApplicationIcon(), &SmallApplicationIcon(), true, true, true, false},
        {kPlaceHolderRsrcID, "Placeholder", &PlaceholderIcon(), &SmallPlaceholderIcon(), true, true, true, true},
        {kCautionIconID, "Caution", &CautionIcon(), nullptr, false, true, true, false},
        {kStopAlertIconID, "Stop", &StopIcon(), nullptr, false, true, false, false},
        {kNoteAlertIconID, "Note", &NoteIcon(), nullptr, false, true, false, false},
        {kCautionAlertIconID, "Caution", &CautionIcon(), nullptr, false, true, false, false},
    };
    // Each entry is copied onto the end of the list, after the fixed entries and in the order its
    // source gives.
    for (const IconSource& tool : ToolIcons()) icons.push_back(tool);
    for (const IconSource& tool : HelperToolIcons()) icons.push_back(tool);
    for (const IconSource& icon : HierarchyIcons()) icons.push_back(icon);
    return icons;
}

// Each cursor pairs a 16-by-16 one-bit grid with a hot spot inside that grid. The grids are
// statics, so the stored pointers outlive the call.
std::vector<CursorSource> ApplicationCursors() {
    return {
        {kOpenHandCursorID, "Open Hand", &OpenHandCursor(), Point{8, 8}},
        {kTextToolCursorID, "Text Tool", &TextToolCursor(), Point{7, 5}},
        {kClosedHandCursorID, "Closed Hand", &ClosedHandCursor(), Point{9, 8}},
    };
}

// One list holds the three editor pens in a fixed order: selection first, then dragging, then
// sizing.
std::vector<PatternListSource> ApplicationPatternLists() {
    return {
        {kPenPatternsID, "Pen Patterns", {&SelectionPattern(), &DraggingPattern(), &SizingPattern()}},
    };
}
