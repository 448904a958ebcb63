// The adornment and text-style commands given through the program itself, headless, on a copy of
// the application's own resource file: a button clicked on the worksheet, each command chosen
// from its menu and its dialog answered by clicks and typing; saved and read back, the button
// holds the adornment and the style chosen (the Rez text shows them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/bedorners/HeadlessRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

using namespace bedorner_test;

// The first row of the view list is 'View' 1010, the text-style dialog, whose OK button is
// adorned and styled.
const char kScript[] = R"(click @LstV+0-136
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

}  // namespace
