// What the view helpers load from the application's file: the class names their views are found
// by (less the leading letter) and the names of their palette tools, at each helper's name index
// (items 11, 18 and 29 belong to no helper), and their tool icons: a frame around the two
// letters of the tool's name, as a 'cicn' the size of a palette cell's inside, and as an icon
// family where the palette shows the tool's icon family (and a new icon control shows it).
#include <array>
#include <deque>
#include <map>
#include <string>

#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

namespace {

// Letters three pixels wide and five high.
const std::map<char, std::array<const char*, 5>>& Glyphs() {
    static const std::map<char, std::array<const char*, 5>> glyphs = {
        {'A', {".K.", "K.K", "KKK", "K.K", "K.K"}}, {'B', {"KK.", "K.K", "KK.", "K.K", "KK."}},
        {'C', {".KK", "K..", "K..", "K..", ".KK"}}, {'D', {"KK.", "K.K", "K.K", "K.K", "KK."}},
        {'E', {"KKK", "K..", "KK.", "K..", "KKK"}}, {'F', {"KKK", "K..", "KK.", "K..", "K.."}},
        {'I', {"KKK", ".K.", ".K.", ".K.", "KKK"}}, {'L', {"K..", "K..", "K..", "K..", "KKK"}},
        {'N', {"K.K", "KKK", "KKK", "KKK", "K.K"}}, {'P', {"KK.", "K.K", "KK.", "K..", "K.."}},
        {'R', {"KK.", "K.K", "KK.", "K.K", "K.K"}}, {'S', {".KK", "K..", ".K.", "..K", "KK."}},
        {'T', {"KKK", ".K.", ".K.", ".K.", ".K."}}, {'U', {"K.K", "K.K", "K.K", "K.K", "KKK"}},
        {'V', {"K.K", "K.K", "K.K", "K.K", ".K."}},
    };
    return glyphs;
}

// A square of the side: a frame with a light inside from `inset` in, and the two letters scaled
// by `scale`, centred.
std::vector<std::string> LetterIcon(std::string_view letters, SInt32 side, SInt32 inset, SInt32 scale) {
    std::vector<std::string> rows(size_t(side), std::string(size_t(side), '.'));
    const SInt32 last = side - 1 - inset;
    for (SInt32 y = inset; y <= last; ++y)
        for (SInt32 x = inset; x <= last; ++x)
            rows[size_t(y)][size_t(x)] = (y == inset || y == last || x == inset || x == last) ? 'K' : 'W';
    const SInt32 letterWidth = 3 * scale, gap = scale, height = 5 * scale;
    const SInt32 left = (side - (2 * letterWidth + gap)) / 2, top = (side - height) / 2;
    for (size_t n = 0; n < letters.size() && n < 2; ++n) {
        const auto& glyph = Glyphs().at(letters[n]);
        const SInt32 x0 = left + SInt32(n) * (letterWidth + gap);
        for (SInt32 y = 0; y < height; ++y)
            for (SInt32 x = 0; x < letterWidth; ++x)
                if (glyph[size_t(y / scale)][size_t(x / scale)] == 'K') rows[size_t(top + y)][size_t(x0 + x)] = 'K';
    }
    return rows;
}

struct HelperIcon {
    ResID id;
    const char* name;
    const char* letters;
    bool family;  // the palette shows the tool's icon family
};
constexpr HelperIcon kHelperIcons[] = {
    {4024, "Small Icon", "SI", true},
    {4025, "Target Border", "TB", false},
    {4026, "Location Relative", "LR", false},
    {4027, "Primary Cluster", "PC", false},
    {4028, "Secondary Cluster", "SC", false},
    {4029, "Chasing Arrows", "CA", false},
    {4030, "Icon Button", "IB", true},
    {4031, "Icon Check Box", "IC", true},
    {4032, "Icon Popup", "IP", true},
    {4033, "Icon Radio", "IR", true},
    {4035, "Separator", "SE", true},
    {4036, "Beveled Target Border", "BT", false},
    {4037, "Notched Target Border", "NT", false},
    {4038, "Target Border Frame", "TF", false},
    {4039, "Notched Target Border Frame", "NF", false},
    {4040, "Proportional Scroll Bar", "SB", false},
    {4042, "Disclosure Triangle", "DT", true},
    {4043, "Left Disclosure Triangle", "LD", true},
    {4044, "Notched View", "NV", true},
    {4045, "Progress Indicator", "PI", true},
    {4046, "Tabbed View", "TV", true},
    {4047, "Small Tabbed View", "ST", true},
    {4048, "Up-Down Control", "UD", true},
    {4049, "Time Control", "TC", true},
    {4050, "Date Control", "DC", true},
    {4051, "Slider", "SL", true},
    {4053, "Icon Push Button", "PB", true},
};

// The inside of a palette cell, and the two sizes of an icon family.
constexpr SInt32 kToolIconSide = 18, kLargeIconSide = 32, kSmallIconSide = 16;

}  // namespace

std::vector<IconSource> HelperToolIcons() {
    // The grids live as long as the program: the sources point at them.
    static std::deque<CPixelGrid> grids;
    std::vector<IconSource> icons;
    for (const HelperIcon& icon : kHelperIcons) {
        if (grids.size() < 3 * std::size(kHelperIcons)) {
            grids.emplace_back(icon.name, LetterIcon(icon.letters, kToolIconSide, 0, 2), IconPalette());
            grids.emplace_back(icon.name, LetterIcon(icon.letters, kLargeIconSide, 2, 3), IconPalette());
            grids.emplace_back(icon.name, LetterIcon(icon.letters, kSmallIconSide, 0, 2), IconPalette());
        }
        const size_t at = 3 * size_t(&icon - kHelperIcons);
        icons.push_back({icon.id, icon.name, &grids[at], nullptr, false, false, true, false});
        if (icon.family)
            icons.push_back({icon.id, icon.name, &grids[at + 1], &grids[at + 2], true, false, false, icon.id == 4024});
    }
    return icons;
}

std::vector<StringListSource> HelperStringLists() {
    return {
        {kHelperClassNamesID,
         "View Helper Classes",
         {
             /*  1 */ "SmallIcon",
             /*  2 */ "TargetBorderView",
             /*  3 */ "LocationRelativeView",
             /*  4 */ "PrimaryCluster",
             /*  5 */ "SecondaryCluster",
             /*  6 */ "ChasingArrows",
             /*  7 */ "IconButton",
             /*  8 */ "IconCheckBox",
             /*  9 */ "IconPopup",
             /* 10 */ "IconRadio",
             /* 11 */ "",
             /* 12 */ "Separator",
             /* 13 */ "BeveledTargetBorderView",
             /* 14 */ "NotchedTargetBorderView",
             /* 15 */ "TargetBorderFrameView",
             /* 16 */ "NotchedTargetBorderFrameView",
             /* 17 */ "ScrollBarProportional",
             /* 18 */ "",
             /* 19 */ "DisclosureTriangle",
             /* 20 */ "LeftFacingDisclosureTriangle",
             /* 21 */ "NotchedView",
             /* 22 */ "ProgressIndicator",
             /* 23 */ "TabbedView",
             /* 24 */ "SmallTabbedView",
             /* 25 */ "UpDownControl",
             /* 26 */ "TimeControl",
             /* 27 */ "DateControl",
             /* 28 */ "Slider",
             /* 29 */ "",
             /* 30 */ "IconPushButton",
         }},
        {kHelperToolNamesID,
         "View Helper Tools",
         {
             /*  1 */ "Small Icon",
             /*  2 */ "Target Border",
             /*  3 */ "Location Relative",
             /*  4 */ "Primary Cluster",
             /*  5 */ "Secondary Cluster",
             /*  6 */ "Chasing Arrows",
             /*  7 */ "Icon Button",
             /*  8 */ "Icon Check Box",
             /*  9 */ "Icon Popup",
             /* 10 */ "Icon Radio",
             /* 11 */ "",
             /* 12 */ "Separator",
             /* 13 */ "Beveled Target Border",
             /* 14 */ "Notched Target Border",
             /* 15 */ "Target Border Frame",
             /* 16 */ "Notched Target Border Frame",
             /* 17 */ "Proportional Scroll Bar",
             /* 18 */ "",
             /* 19 */ "Disclosure Triangle",
             /* 20 */ "Left Disclosure Triangle",
             /* 21 */ "Notched View",
             /* 22 */ "Progress Indicator",
             /* 23 */ "Tabbed View",
             /* 24 */ "Small Tabbed View",
             /* 25 */ "Up-Down Control",
             /* 26 */ "Time Control",
             /* 27 */ "Date Control",
             /* 28 */ "Slider",
             /* 29 */ "",
             /* 30 */ "Icon Push Button",
         }},
    };
}
