// What a view made with a palette tool starts with: the default titles and texts, and the
// pattern, pictures and icon that new pattern, picture and icon views show.
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Pictures.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

namespace {

// A framed landscape: a sun over hills, in colour and (the one-bit form) in black and white.
const CPixelGrid& LandscapeGrid() {
    // Built once, on the first call, and kept until the program ends; each letter of the rows
    // takes its colour from IconPalette, which this file shares with Graphics.cpp.
    static const CPixelGrid grid(
        "default picture",
        {
            "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK",
            "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYBBBBBBBBK", "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYYYYBBBBBBK",
            "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYYYYBBBBBBK", "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYYYYYYBBBBBK",
            "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYYYYYYBBBBBK", "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYYYYBBBBBBK",
            "KBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYYYYBBBBBBK", "KBBBBBBBBBBBgggBBBBBBBBBBBBBBBBBBBBYYYYBBBBBBBBK",
            "KBBBBBBBBBBgggggBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK", "KBBBBBBBBBgggggggBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK",
            "KBBBBBBBBgggggggggBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK", "KBBBBBBBgggggggggggBBBBBBBBBBBgggBBBBBBBBBBBBBBK",
            "KBBBBBBgggggggggggggBBBBBBBBBgggggBBBBBBBBBBBBBK", "KBBBBBgggggggggggggggBBBBBBBgggggggBBBBBBBBBBBBK",
            "KBBBBgggggggggggggggggBBBBBgggggggggBBBBBBBBBBBK", "KBBBgggggggggggggggggggBBBgggggggggggBBBBBBBBBBK",
            "KBBgggggggggggggggggggggBgggggggggggggBBBBBBBBBK", "KBgggggggggggggggggggggggggggggggggggggBBBBBBBBK",
            "KGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGK", "KGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGK",
            "KGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGK", "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
        },
        IconPalette());
    return grid;
}

// A new icon view's icon: a framed star.
const CPixelGrid& DefaultIcon() {
    // Thirty-two rows of thirty-two letters, the same size as the large icons in Graphics.cpp.
    static const CPixelGrid grid(
        "default icon",
        {
            "................................", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
            "..KWWWWWWWWWWWWKKWWWWWWWWWWWWK..", "..KWWWWWWWWWWWKYYKWWWWWWWWWWWK..", "..KWWWWWWWWWWWKYYKWWWWWWWWWWWK..",
            "..KWWWWWWWWWWKYYYYKWWWWWWWWWWK..", "..KWWWWWWWWWWKYYYYKWWWWWWWWWWK..", "..KWWWWWWWWWKYYYYYYKWWWWWWWWWK..",
            "..KKKKKKKKKKKYYYYYYKKKKKKKKKKK..", "..KKYYYYYYYYYYYYYYYYYYYYYYYYKK..", "..KWKYYYYYYYYYYYYYYYYYYYYYYKWK..",
            "..KWWKYYYYYYYYYYYYYYYYYYYYKWWK..", "..KWWWKYYYYYYYYYYYYYYYYYYKWWWK..", "..KWWWWKYYYYYYYYYYYYYYYYKWWWWK..",
            "..KWWWWWKYYYYYYYYYYYYYYKWWWWWK..", "..KWWWWWKYYYYYYYYYYYYYYKWWWWWK..", "..KWWWWKYYYYYYYYYYYYYYYYKWWWWK..",
            "..KWWWWKYYYYYYYKKYYYYYYYKWWWWK..", "..KWWWKYYYYYYKKWWKKYYYYYYKWWWK..", "..KWWWKYYYYKKWWWWWWKKYYYYKWWWK..",
            "..KWWKYYYKKWWWWWWWWWWKKYYYKWWK..", "..KWWKYKKWWWWWWWWWWWWWWKKYKWWK..", "..KWKKKWWWWWWWWWWWWWWWWWWKKKWK..",
            "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
            "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..", "................................",
            "................................", "................................",
        },
        IconPalette());
    // CreationDefaultIcons keeps the address of this static, which stays valid for the whole run
    // because the grid is built only once and never freed before exit.
    return grid;
}

// A new pattern view's pattern: small diamonds.
const CPixelGrid& DefaultPattern() {
    // Uses OneBitPalette rather than IconPalette because a 'PAT ' is one bit deep; eight rows of
    // eight letters match the 8-by-8 size of the eight-byte swatch patterns below.
    static const CPixelGrid grid("default pattern",
                                 {
                                     "ooo#oooo",
                                     "oo#o#ooo",
                                     "o#ooo#oo",
                                     "#ooooo#o",
                                     "o#ooo#oo",
                                     "oo#o#ooo",
                                     "ooo#oooo",
                                     "oooooooo",
                                 },
                                 OneBitPalette());
    return grid;
}

// Turns an image into recorded picture data for a 'PICT' entry, or throws paramErr with the given
// message, so a caller never gets an empty picture back.
std::vector<UInt8> Recorded(const PixelImage& image, const char* what) {
    std::optional<std::vector<UInt8>> picture = RecordPicture(image);
    if (!picture) ThrowException_AC(paramErr, what);
    // Moves the bytes out of the optional rather than copying them.
    return std::move(*picture);
}

}  // namespace

// Built anew on each call; the one list holds nine strings, so items 3 to 9 run from Button to
// Edit Text.
std::vector<StringListSource> CreationDefaultStringLists() {
    // Items 1 and 2 are kept free; each class takes the item its creation tool names.
    return {{kDefaultTitlesStrListID,
             "Default Titles",
             {"", "", "Button", "Check Box", "Radio", "Cluster", "Popup:", "Static Text", "Edit Text"}}};
}

// Each entry pairs a resource type and ID with a name and its data. Both 'PICT' entries are
// recorded while the list is built, so if either fails the exception leaves this function and no
// list is returned.
std::vector<PlaceholderSource> CreationDefaultGraphics() {
    // The default pattern is encoded from its grid, while the five swatches are written out
    // directly as eight bytes each.
    return {
        {'PAT ', kDefaultPatternID, "Default Pattern", EncodePAT(DefaultPattern())},
        // The view panel's pen-pattern swatches.
        {'PAT ', kPenSwatchPatternIDs[0], "White", std::vector<UInt8>(8, 0x00)},
        {'PAT ', kPenSwatchPatternIDs[1], "Light Gray", {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}},
        {'PAT ', kPenSwatchPatternIDs[2], "Gray", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
        {'PAT ', kPenSwatchPatternIDs[3], "Dark Gray", {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}},
        {'PAT ', kPenSwatchPatternIDs[4], "Black", std::vector<UInt8>(8, 0xFF)},
        {'PICT', kDefaultColorPictureID, "Default Picture",
         Recorded(LandscapeGrid().ToImage(), "the default picture could not be recorded")},
        {'PICT', kDefaultPictureID, "Default Picture (one bit)",
         Recorded(LandscapeGrid().ToOneBitImage(), "the one-bit default picture could not be recorded")},
    };
}

std::vector<IconSource> CreationDefaultIcons() {
    // Only the large icon is given; the null pointer fills the place where ApplicationIcons passes
    // a small grid for its first two icons.
    return {{kDefaultIconID, "Default Icon", &DefaultIcon(), nullptr, false, true, true, false}};
}
