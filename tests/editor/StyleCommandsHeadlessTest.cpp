// The adornment and text-style commands given through the program itself, headless, on a copy of
// the application's own resource file: a button clicked on the worksheet, each command chosen
// from its menu and its dialog answered by clicks and typing; saved and read back, the button
// holds the adornment and the style chosen (the Rez text shows them).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/bedorners/HeadlessRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

using namespace bedorner_test;

// The first row of the view list (clicked in its scroller: the list grows with its rows, its
// middle far below) is 'View' 1010, the text-style dialog, whose OK button is
// adorned and styled.
const char kScript[] = R"(click @scrl+0-109
menu 6004
wait-idle
click @'OK  '
menu 5016
wait-idle
click @'TOP '
click @SHAD
shot SHOTS/adornment-dialog.png
click @okay
wait-idle
shot SHOTS/adorned.png
menu 5015
wait-idle
click @TSTN
key right
key right
key right
key backspace
key backspace
key backspace
type 130
shot SHOTS/style-dialog.png
click @okay
wait-idle
menu 30
wait-idle
quit
)";

TEST(StyleCommandsHeadless, AdornmentAndStyleChosenInTheirDialogsAreSaved) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfApplicationFile(folder, "Vantix copy.rsrc");
    const std::string run = RunScript(folder, kScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    EXPECT_EQ(run.find("line "), std::string::npos) << run;
    for (const char* shot : {"adornment-dialog.png", "adorned.png", "style-dialog.png"})
        EXPECT_TRUE(fs::exists(folder.Path() + "/" + shot)) << shot << "\n" << run;
    // The Rez text of the resource shows the button's adorner with its set and its style ID.
    const std::string rez = Output("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + file + "' 1010");
    const size_t button = rez.find("'OK  ', enabled");
    ASSERT_NE(button, std::string::npos) << rez;
    const std::string after = rez.substr(button, 1200);
    EXPECT_NE(after.find("'comp', freeOnDeletion, $\"81\""), std::string::npos) << after;
    // 130 is the application font at 12 points, which the Rez text names.
    EXPECT_NE(after.find("noInset, kApplFont12TextStyle, dontPreferOutline"), std::string::npos) << after;
}

// 'View' 1010 of the real views fixture, fifth in the view list: its check box 'debr' (160 wide,
// 18 high) given Line at the bottom and Shadow in the adornment dialog, all with the mouse. On the
// worksheet the check box then has a solid black line along its bottom and its shadow below and
// right of it, where before it had only the worksheet's dotted outline.
const char kAdornScript[] = R"(wait-idle
key down
key down
key down
key down
menu 6004
wait-idle
click @debr
menu 5016
wait-idle
click @BOTT
click @SHAD
click @okay
wait-idle
click 500 600
wait-idle
where @debr
shot SHOTS/adorned-check-box.png
)";

TEST(StyleCommandsHeadless, AnAdornmentChosenInItsDialogIsDrawnOnTheWorksheet) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string run = RunScript(folder, kAdornScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    std::smatch where;
    ASSERT_TRUE(std::regex_search(run, where, std::regex(R"(@debr is at (\d+) (\d+))"))) << run;
    const PixelImage shot = LoadPixelImagePNG(folder.Path() + "/adorned-check-box.png");
    ASSERT_FALSE(shot.IsEmpty()) << run;
    // The check box's extent about its centre.
    const SInt32 h = std::stoi(where[1]), v = std::stoi(where[2]);
    const SInt32 left = h - 80, right = h + 80, bottom = v + 9;
    auto black = [&](SInt32 x, SInt32 y) { return (shot.At(x, y) & 0xFFFFFF) == 0; };
    auto solidRow = [&](SInt32 y, SInt32 from, SInt32 to) {
        for (SInt32 x = from; x < to; ++x)
            if (!black(x, y)) return false;
        return true;
    };
    auto solidColumn = [&](SInt32 x, SInt32 from, SInt32 to) {
        for (SInt32 y = from; y < to; ++y)
            if (!black(x, y)) return false;
        return true;
    };
    // The shadow in the last row and column of the extent, the bottom line just above it.
    EXPECT_TRUE(solidRow(bottom - 1, left + 2, right - 1)) << "the shadow along the bottom";
    EXPECT_TRUE(solidColumn(right - 1, v - 7, bottom)) << "the shadow down the right";
    EXPECT_TRUE(solidRow(bottom - 2, left + 1, right - 2)) << "the bottom line";
    // No line along the top.
    EXPECT_FALSE(solidRow(v - 9, left + 1, right - 2));
}

// The push button 'opti' of the real views fixture's 'View' 1001 (the first row of the view list),
// given the rounded rectangle in the adornment dialog, shows the default button's ring on the
// worksheet at once, as it does when the saved file is opened again; the file holds the one
// compatibility adorner the command attached.
const char kRingScript[] = R"(wait-idle
menu 6004
wait-idle
click @opti
menu 5016
wait-idle
click @RRCT
click @okay
wait-idle
click 300 630
wait-idle
where @opti
shot SHOTS/ring-given.png
menu 30
wait-idle
)";

const char kReopenedScript[] = R"(wait-idle
menu 6004
wait-idle
click 300 630
wait-idle
shot SHOTS/ring-read.png
)";

TEST(StyleCommandsHeadless, ARoundRectangleAdornmentShowsTheDefaultRingAtOnce) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string run = RunScript(folder, kRingScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    const std::string dump = Output("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1001");
    const size_t button = dump.find("TButton 'butn' 'opti'");
    ASSERT_NE(button, std::string::npos) << dump;
    const std::string after = dump.substr(button, dump.find("XPFHelpTagCheckbox") - button);
    EXPECT_NE(after.find("TCompatibilityAdorner"), std::string::npos) << after;
    EXPECT_EQ(after.find("TRRectAdorner"), std::string::npos) << after;
    const std::string reopened = RunScript(folder, kReopenedScript, file);
    std::smatch where;
    ASSERT_TRUE(std::regex_search(run, where, std::regex(R"(@opti is at (\d+) (\d+))"))) << run;
    const PixelImage given = LoadPixelImagePNG(folder.Path() + "/ring-given.png");
    const PixelImage read = LoadPixelImagePNG(folder.Path() + "/ring-read.png");
    ASSERT_FALSE(given.IsEmpty()) << run;
    ASSERT_FALSE(read.IsEmpty()) << reopened;
    // The button, 132 by 20, about its centre.
    const SInt32 h = std::stoi(where[1]), v = std::stoi(where[2]);
    for (SInt32 y = v - 10; y < v + 10; ++y)
        for (SInt32 x = h - 66; x < h + 66; ++x)
            ASSERT_EQ(given.At(x, y), read.At(x, y)) << "at " << x - (h - 66) << ", " << y - (v - 10);
    // The ring's three pixels down the middle of the left edge, the body's frame after a gap.
    for (SInt32 x = h - 66; x < h - 63; ++x) EXPECT_EQ(given.At(x, v) & 0xFFFFFF, 0u) << x - (h - 66);
}

}  // namespace
