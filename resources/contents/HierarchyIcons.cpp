// The hierarchy window's icons, drawn as text: the disclosure arrows, the four shown-and-enabled
// states (upper half shown or hidden, lower half enabled or disabled) and the class icons the
// tool palette has no tool for (windows, a scroller's scroll bars, a dialog's text view).
#include "resources/contents/ApplicationResources.h"

namespace {

// Every grid in this file is a function-local static, built on the first call and kept for the
// rest of the program. The address HierarchyIcons takes of the returned reference therefore stays
// valid after it returns.
const CPixelGrid& NoArrow() {
    // Sixteen rows of sixteen characters, each character looked up in IconPalette(). The only mark
    // is a two-by-two dot at rows 7–8, columns 7–8, the centre of the cell.
    static const CPixelGrid grid("No arrow",
                                 {
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     ".......gg.......",
                                     ".......gg.......",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                 },
                                 IconPalette());
    // Every call returns the same object, so repeated calls never build a second grid.
    return grid;
}

// The arrow for a closed row is a triangle pointing right, its outline in columns 4–9 over rows
// 2–13. It sits on the same 16-by-16 cell as NoArrow, so the three arrows line up.
const CPixelGrid& CollapsedArrow() {
    static const CPixelGrid grid("Collapsed",
                                 {
                                     "................",
                                     "................",
                                     "....K...........",
                                     "....KK..........",
                                     "....KgK.........",
                                     "....KggK........",
                                     "....KgggK.......",
                                     "....KggggK......",
                                     "....KggggK......",
                                     "....KgggK.......",
                                     "....KggK........",
                                     "....KgK.........",
                                     "....KK..........",
                                     "....K...........",
                                     "................",
                                     "................",
                                 },
                                 IconPalette());
    return grid;
}

// The arrow for an open row is the same triangle turned to point down, spanning columns 2–13 over
// rows 4–9.
const CPixelGrid& ExpandedArrow() {
    static const CPixelGrid grid("Expanded",
                                 {
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "..KKKKKKKKKKKK..",
                                     "...KggggggggK...",
                                     "....KggggggK....",
                                     ".....KggggK.....",
                                     "......KggK......",
                                     ".......KK.......",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                 },
                                 IconPalette());
    return grid;
}

// The upper half: an open eye when shown, a grey bar when hidden.
constexpr const char* kShownHalf[] = {
    "................", "....KKKKKKKK....", "..KKWWWWWWWWKK..", ".KWWWWBBBBWWWWK.",
    "KWWWWBBKKBBWWWWK", ".KWWWWBBBBWWWWK.", "..KKWWWWWWWWKK..", "....KKKKKKKK....",
};
constexpr const char* kHiddenHalf[] = {
    "................", "................", "................", "..gggggggggggg..",
    "..gggggggggggg..", "................", "................", "................",
};
// The lower half: a filled yellow plate when enabled, an empty grey one when disabled.
constexpr const char* kEnabledHalf[] = {
    "................", "..KKKKKKKKKKKK..", "..KYYYYYYYYYYK..", "..KYYYYYYYYYYK..",
    "..KYYYYYYYYYYK..", "..KYYYYYYYYYYK..", "..KKKKKKKKKKKK..", "................",
};
constexpr const char* kDisabledHalf[] = {
    "................", "..gggggggggggg..", "..g..........g..", "..g..........g..",
    "..g..........g..", "..g..........g..", "..gggggggggggg..", "................",
};

// Stacks two eight-row halves into a sixteen-row grid, upper half first: `shown` picks the eye or
// the bar, and `enabled` picks the plate. For example, StateRows(true, false) gives the open eye
// over the empty plate.
std::vector<std::string> StateRows(bool shown, bool enabled) {
    std::vector<std::string> rows;
    // Both arrays in each pair have eight entries and the same type, so the conditional yields the
    // array itself and the loop walks all eight rows. Halves of unequal length would no longer
    // compile here.
    for (const char* row : shown ? kShownHalf : kHiddenHalf) rows.emplace_back(row);
    for (const char* row : enabled ? kEnabledHalf : kDisabledHalf) rows.emplace_back(row);
    return rows;
}

// Hands out one of four grids built once, so each state always maps to the same object and its
// address can be stored.
const CPixelGrid& StateIcon(bool shown, bool enabled) {
    // The order is fixed by the index formula below: the enabled states are in slots 2 and 3, and
    // the shown states are in the odd slots.
    static const CPixelGrid grids[4] = {
        CPixelGrid("Hidden, disabled", StateRows(false, false), IconPalette()),
        CPixelGrid("Shown, disabled", StateRows(true, false), IconPalette()),
        CPixelGrid("Hidden, enabled", StateRows(false, true), IconPalette()),
        CPixelGrid("Shown, enabled", StateRows(true, true), IconPalette()),
    };
    // The index is 2 for enabled plus 1 for shown. Shown and disabled gives 0 + 1 = 1, "Shown,
    // disabled"; hidden and enabled gives 2 + 0 = 2, "Hidden, enabled".
    return grids[(enabled ? 2 : 0) + (shown ? 1 : 0)];
}

// Class icons are 18 by 18, the side HelperToolIcons uses for palette tool icons, unlike the
// 16-by-16 arrows and state icons. This one is an outlined window with a title strip across rows
// 2–6 and a body below.
const CPixelGrid& WindowClass() {
    static const CPixelGrid grid("Window",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KGKKGGGGGGGGGK..",
                                     "..KGKKGGGGGGGGGK..",
                                     "..KKKKKKKKKKKKKK..",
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

// An outline along the left and bottom, with a vertical bar in columns 11–15. The bar has boxed
// ends at top and bottom and a marked part in rows 7–8.
const CPixelGrid& ScrollerBarClass() {
    static const CPixelGrid grid("Scroller's scroll bar",
                                 {
                                     "..................",
                                     "..................",
                                     "..gggggggggKKKKK..",
                                     "..g........KWKWK..",
                                     "..g........KKKKK..",
                                     "..g........KGGGK..",
                                     "..g........KGGGK..",
                                     "..g........KBBBK..",
                                     "..g........KBBBK..",
                                     "..g........KGGGK..",
                                     "..g........KGGGK..",
                                     "..g........KGGGK..",
                                     "..g........KKKKK..",
                                     "..g........KWKWK..",
                                     "..g........KKKKK..",
                                     "..ggggggggggggggg.",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

// An outlined box with four lines of marks standing for text, and below them a strip across rows
// 12–14 with its own mark.
const CPixelGrid& DialogTextClass() {
    static const CPixelGrid grid("Dialog text view",
                                 {
                                     "..................",
                                     "..................",
                                     "..KKKKKKKKKKKKKK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWKKKKWKKKKWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWKKKWKKKKKWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWKKKKKWKKWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KWKKWKKKKWWWWK..",
                                     "..KWWWWWWWWWWWWK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KGGGGGGGBBBBGK..",
                                     "..KGGGGGGGGGGGGK..",
                                     "..KKKKKKKKKKKKKK..",
                                     "..................",
                                     "..................",
                                 },
                                 IconPalette());
    return grid;
}

}  // namespace

// Each entry pairs a resource ID and name with the address of one static grid above, no second
// grid, and the flag pattern HelperToolIcons gives each tool's single-grid entry. The state icons
// follow StateIcon's slot order, so each ID is 1900 plus ten times the slot: slot 3, shown and
// enabled, is 1930.
std::vector<IconSource> HierarchyIcons() {
    return {
        {900, "No Arrow", &NoArrow(), nullptr, false, false, true, false},
        {910, "Collapsed", &CollapsedArrow(), nullptr, false, false, true, false},
        {920, "Expanded", &ExpandedArrow(), nullptr, false, false, true, false},
        {1900, "Hidden, Disabled", &StateIcon(false, false), nullptr, false, false, true, false},
        {1910, "Shown, Disabled", &StateIcon(true, false), nullptr, false, false, true, false},
        {1920, "Hidden, Enabled", &StateIcon(false, true), nullptr, false, false, true, false},
        {1930, "Shown, Enabled", &StateIcon(true, true), nullptr, false, false, true, false},
        {4021, "Window", &WindowClass(), nullptr, false, false, true, false},
        {4022, "Scroller Scroll Bar", &ScrollerBarClass(), nullptr, false, false, true, false},
        {4023, "Dialog TE View", &DialogTextClass(), nullptr, false, false, true, false},
    };
}
