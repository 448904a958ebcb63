// The attributes window driven from outside, as a user drives the program: a headless script on
// a copy of the application's own resource file selects a view, opens the window, types new
// values into the view panel and applies them; the saved file holds them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The command's exit status and what it wrote.
std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, output};
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(AttributesScript, TypedLocationSizeIdentifierAndPenReachTheSavedFile) {
    files_test::TempFolder folder;
    const std::string file = folder.Path() + "/Vantix.rsrc";
    fs::copy_file(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc", file);
    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << "wait-idle\n"
                             "menu 6004\n"  // 'View' 1010, the first row
                             "wait-idle\n"
                             // The dialog view, in its margin right of the fields: its
                             // panels are short enough to show the view panel's fields.
                             "click @SIZE+285+150\n"
                             "menu 6001\n"
                             "wait-idle\n"
                             "click @HLOC double\ntype 90\n"
                             "click @VLOC double\ntype 44\n"
                             "click @HSZE double\ntype 60\n"
                             "click @VSZE double\ntype 18\n"
                             "click @CLID double\ntype SZ2\n"
                             "click @vbar+0+150\n"  // a page down, to the pen fields
                             "click @PSZV double\ntype 3\n"
                             "key enter\n"
                             "wait-idle\n"
                             "menu 30\n"
                             "wait-idle\n"
                             "quit\n";
    const std::string bin = VANTIX_BINARY_DIR;
    const auto [status, output] =
        RunCommand("TMPDIR='" + folder.Path() + "' XDG_CONFIG_HOME='" + folder.Path() + "/config' '" + bin +
                   "/vantix' --headless --script '" + script + "' '" + file + "'");
    ASSERT_EQ(status, 0) << output;
    const auto [dumped, rez] = RunCommand("'" + bin + "/viewdump' --rez '" + file + "' 1010");
    ASSERT_EQ(dumped, 0) << rez;
    const size_t at = rez.find("'SZ2 '");
    ASSERT_NE(at, std::string::npos) << rez;
    const std::string view = rez.substr(at, 600);
    EXPECT_NE(view.find("{ 44, 90 }, { 18, 60 }"), std::string::npos) << view;
    EXPECT_NE(view.find("DrawingEnvironment, { 3, 1 }, 8"), std::string::npos) << view;
}

}  // namespace
