// A script's "tool N" line through the program itself, headless, on a copy of the real views file:
// it clicks the palette's cell only while the palette is up. The palette hides when the worksheet
// leaves the front; a click at its place then reaches the window under it, here the Rez window's
// "Save as .r..." button, which saved a text file nobody asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct ToolLineCase {
    const char* what;
    const char* script;  // after a save answer is queued for whatever asks for one
    bool reachesPalette;
};

const ToolLineCase kToolLines[] = {
    {"worksheet in front", "key down\nmenu 6004\nwait-idle\ntool 1102\nwait-idle\n", true},
    {"Rez window in front", "key down\nmenu 6004\nmenu 6003\nwait-idle\ntool 1102\nwait-idle\n", false},
    {"worksheet in front again", "key down\nmenu 6004\nmenu 6003\nmenu 6004\nwait-idle\ntool 1101\nwait-idle\n", true},
};

TEST(ToolPaletteHeadless, AToolLineClicksThePaletteOnlyWhileItIsUp) {
    for (const auto& c : kToolLines) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
        const std::string unasked = folder.Path() + "/unasked.r";
        std::ofstream(folder.Path() + "/script.txt") << "wait-idle\nput-file " << unasked << "\n"
                                                     << c.script << "answer 3\nquit\n";
        const auto [status, output] = attributes_test::RunProgram(folder, folder.Path() + "/script.txt", file);
        const bool missed = output.find("no palette cell for tool") != std::string::npos;
        EXPECT_EQ(missed, !c.reachesPalette) << output;
        EXPECT_EQ(status, c.reachesPalette ? 0 : 1) << output;
        EXPECT_FALSE(fs::exists(unasked)) << "a click at the hidden palette's place saved the Rez text";
    }
}

}  // namespace
