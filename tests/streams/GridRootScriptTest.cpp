// The program itself, driven headless on a copy of the real views file: a grid drawn as the only
// view of a new view resource, and a copy of it pasted into the view list as a resource of its
// own, keep the size they were drawn with through saves, a reopening and a nudge.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

// The size of every grid of the file's 'View' resources, as viewdump prints it ("(39, 80)"), in
// resource order.
std::vector<std::string> GridSizes(const std::string& file) {
    const std::string tools = "'" + std::string(VANTIX_BINARY_DIR) + "/";
    const std::string listing = attributes_test::RunCommand(tools + "rsrcdump' '" + file + "'").second;
    const std::regex view("^'View' (-?\\d+) ");
    const std::regex grid("\\w*GridView\\w* '[^']*' '[^']*' at \\(-?\\d+, -?\\d+\\) size (\\(\\d+, \\d+\\))");
    std::vector<std::string> sizes;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::smatch id;
        if (!std::regex_search(line, id, view)) continue;
        const std::string tree = attributes_test::RunCommand(tools + "viewdump' '" + file + "' " + id[1].str()).second;
        for (std::sregex_iterator it(tree.begin(), tree.end(), grid), end; it != end; ++it)
            sizes.push_back((*it)[1].str());
    }
    return sizes;
}

struct GridRootCase {
    const char* what;
    int tool;
    const char* drag;  // on the new view's worksheet, a size of no whole number of cells
    const char* size;  // as viewdump prints it: height, width
};
const GridRootCase kGridRootCases[] = {
    {"text grid view", 4016, "drag 300 200 380 239", "(39, 80)"},
    {"grid view", 4015, "drag 300 200 395 273", "(73, 95)"},
};

TEST(GridRootScript, AGridThatIsTheRootKeepsItsSizeThroughSavesAndANudge) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const GridRootCase& c : kGridRootCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::string script = folder.Path() + "/script.txt";
        // A new view resource with the grid drawn on its worksheet, the grid copied and pasted
        // into the view list, then Save.
        files_test::WriteBytes(script, files_test::Bytes("wait-idle\nmenu 8003\ntype Grid\nkey return\nwait-idle\n"
                                                         "tool " +
                                                         std::to_string(c.tool) + "\n" + c.drag +
                                                         "\nwait-idle\nmenu 110\nmenu 104\nclick 220 42\nwait-idle\n"
                                                         "menu 105\nwait-idle\nmenu 30\nwait-idle\nquit\n"));
        auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        const std::vector<std::string> drawn{c.size, c.size};
        EXPECT_EQ(GridSizes(file), drawn);

        // Reopened: the last two rows of the view list (the new resources) opened, every view
        // nudged, closed; then Save.
        std::string again = "wait-idle\n";
        for (int row = 0; row < 30; ++row) again += "key down\n";
        for (const char* step : {"", "key up\n"})
            again += std::string(step) + "menu 6004\nwait-idle\nmenu 110\nkey right\nwait-idle\nmenu 31\nwait-idle\n";
        files_test::WriteBytes(script, files_test::Bytes(again + "menu 30\nwait-idle\nquit\n"));
        std::tie(status, output) = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("not enabled"), std::string::npos) << output;
        EXPECT_EQ(GridSizes(file), drawn);
    }
}

}  // namespace
