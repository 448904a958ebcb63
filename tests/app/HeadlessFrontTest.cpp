// The program itself, driven headless by a script: it opens the real views fixture, shows its
// view list, writes a screenshot and quits; a script line it does not know stops it with status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Runs the program with the script and the files, its temporary items in `temporary`.
RunResult RunProgram(const std::string& temporary, const std::string& script, const std::string& files) {
    const std::string command = "TMPDIR='" + temporary + "' '" + std::string(VANTIX_BINARY_DIR) +
                                "/vantix' --headless --script '" + script + "' " + files + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class HeadlessFront : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }
    std::string WriteScript(const std::string& text) {
        const std::string path = fFolder.Path() + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }
    files_test::TempFolder fFolder;
};

TEST_F(HeadlessFront, OpensTheRealViewsFixtureShowsItsListAndQuits) {
    const std::string shot = fFolder.Path() + "/view-list.png";
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const RunResult run =
        RunProgram(fFolder.Path(), WriteScript("wait-idle\nshot " + shot + "\nquit\n"), "'" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
    // No scratch file is left behind.
    for (const auto& entry : fs::recursive_directory_iterator(fFolder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("Scratch"), std::string::npos) << entry.path();
}

// Each of the fixture's 18 views opens on its worksheet (down the list with the arrow key) and
// closes again, with no alert: every one of them reads.
TEST_F(HeadlessFront, EachViewOfTheRealFixtureOpensOnItsWorksheet) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::string shot = fFolder.Path() + "/last-worksheet.png";
    std::string script = "wait-idle\n";
    for (int row = 1; row <= 18; ++row) {
        if (row > 1) script += "key down\n";
        script += "menu 6004\nwait-idle\n";
        if (row == 18) script += "shot " + shot + "\n";
        script += "menu 31\nwait-idle\n";
    }
    script += "quit\n";
    const RunResult run = RunProgram(fFolder.Path(), WriteScript(script), "'" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(shot));
}

// The user's way with the mouse alone, on a copy of the real fixture: the first row ('View' 1001)
// renamed by the list's button and dialog (the typing replaces the name the field holds), its
// Rez text saved into a new file by the Rez window's button, and a search by class started by the
// menu bar and the dialog's Find button.
TEST_F(HeadlessFront, RenamesSavesTheRezTextAndFindsByTheMouseAlone) {
    const std::string fixture = fFolder.Path() + "/views.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", fixture);
    const std::string saved = fFolder.Path() + "/Grid.r";
    const std::string found = fFolder.Path() + "/found.png";
    const std::string script = "wait-idle\n"
                               "click @LstV+0-136\n"  // the first row
                               "click @RenV\n"
                               "type Renamed Grid\n"
                               "click @' ok '\n"
                               "click @REZW\n"
                               "wait-idle\n"
                               "click @SAVE\n"
                               "put-file " +
                               saved +
                               "\n"
                               "pick 8801\n"
                               "type TStaticText\n"
                               "click @okay\n"
                               "wait-idle\n"
                               "shot " +
                               found +
                               "\n"
                               "quit\n";
    const RunResult run = RunProgram(fFolder.Path(), WriteScript(script), "'" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // The only alert is the question whether to save the renamed document as the program quits.
    std::string others = run.output;
    if (const size_t save = others.find("alert 129: Save changes"); save != std::string::npos) others.erase(save, 5);
    EXPECT_EQ(others.find("alert"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("beep"), std::string::npos) << run.output;
    std::ifstream in(saved, std::ios::binary);
    ASSERT_TRUE(in) << run.output;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("resource 'View' (1001, \"Renamed Grid\""), std::string::npos) << text.substr(0, 300);
    EXPECT_TRUE(fs::exists(found));
}

TEST_F(HeadlessFront, AMissingFileIsNamedAndTheOthersOpen) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const RunResult run =
        RunProgram(fFolder.Path(), WriteScript("quit\n"), "'" + fFolder.Path() + "/Missing.rsrc' '" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Missing.rsrc"), std::string::npos) << run.output;
}

TEST_F(HeadlessFront, AnUnknownScriptLineStopsWithStatusTwo) {
    const RunResult run = RunProgram(fFolder.Path(), WriteScript("wait-idle\nshot x.png\nfrobnicate 3\n"), "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frobnicate"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists("x.png"));
}

}  // namespace
