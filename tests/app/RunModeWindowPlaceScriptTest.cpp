// The program itself, driven headless on copies of the real views file: in run mode a View's
// window opens where its flags say, centred when it asks to be, and with its title bar on the
// screen when it is to be kept there, whatever location it is stored with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "framework/backend/Screen.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/attributes/ScriptRunSupport.h"

namespace {

struct Placed {
    Rect frame{}, content{};
    bool told = false;
};

// What the script's "frame" line told of the front window.
Placed TheFrameTold(const std::string& output) {
    static const std::regex told(
        R"(has its frame at (-?\d+) (-?\d+) (-?\d+) (-?\d+) and its content at (-?\d+) (-?\d+) (-?\d+) (-?\d+))");
    std::smatch m;
    Placed placed;
    if (!std::regex_search(output, m, told)) return placed;
    auto n = [&m](size_t i) { return SInt16(std::stoi(m[i].str())); };
    placed.frame = Rect{n(2), n(1), n(4), n(3)};
    placed.content = Rect{n(6), n(5), n(8), n(7)};
    placed.told = true;
    return placed;
}

class RunModeWindowPlace : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }
    files_test::TempFolder fFolder;
};

// Each row brings a View's worksheet up, goes to run mode and tells the window's place:
// - View 1040 (the twelfth row), a 544 x 320 window stored at 45, 45 and flagged centred and
//   kept on the screen, opens with as much room left of its frame as right of it and a third of
//   the free height below the menu bar above it;
// - a new View given the default window, stored at 0, 0 and kept on the screen (its title bar
//   would be under the menu bar), opens with its frame's top just below the menu bar, no further
//   across than it was stored.
TEST_F(RunModeWindowPlace, ARunModeWindowOpensCentredAndWithItsTitleBarOnTheScreenAsItsFlagsAsk) {
    const struct {
        const char* what;
        std::string gestures;
        bool centred;
        SInt16 width, height;
    } kCases[] = {
        {"View 1040, centred", attributes_test::KeysDownToRow(11) + "menu 6004\nwait-idle\n", true, 544, 320},
        {"a new View's window at 0, 0",
         "wait-idle\nmenu 8003\ntype Fresh\nanswer ' ok '\nwait-idle\nclick @inWd\nwait-idle\n", false, 320, 200},
    };
    int run = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string at = fFolder.Path() + "/" + std::to_string(++run);
        std::filesystem::create_directory(at);
        const std::string file = attributes_test::CopyOfRealViewsFile(fFolder, std::to_string(run) + ".rsrc");
        const std::string script =
            c.gestures + "menu 4100\nwait-idle\nframe\nshot " + at + "/run.png\nmenu 4100\nwait-idle\nquit\n";
        files_test::WriteBytes(at + "/script.txt", files_test::Bytes(script));
        const std::string output = attributes_test::RunProgram(fFolder, at + "/script.txt", file).second;
        const Placed placed = TheFrameTold(output);
        ASSERT_TRUE(placed.told) << output;
        const PixelImage screen = LoadPixelImagePNG(at + "/run.png");
        ASSERT_FALSE(screen.IsEmpty()) << output;
        const Rect& frame = placed.frame;
        const Rect& content = placed.content;
        EXPECT_EQ(content.right - content.left, c.width) << output;
        EXPECT_EQ(content.bottom - content.top, c.height) << output;
        if (c.centred) {
            EXPECT_LE(std::abs(frame.left - (screen.width - frame.right)), 1) << output;
            const int above = frame.top - kMenuBarHeight, below = screen.height - frame.bottom;
            EXPECT_LE(std::abs(2 * above - below), 3) << output;
        } else {
            EXPECT_EQ(frame.top, kMenuBarHeight) << output;
            EXPECT_EQ(content.left, 0) << output;
        }
    }
}

}  // namespace
