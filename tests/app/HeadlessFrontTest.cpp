// The program itself, driven headless by a script: it opens the real views fixture, shows its
// view list, writes a screenshot and quits; a script line it does not know stops it with status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

TEST_F(HeadlessFront, AMissingFileIsNamedAndTheOthersOpen) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const RunResult run =
        RunProgram(fFolder.Path(), WriteScript("quit\n"), "'" + fFolder.Path() + "/Missing.rsrc' '" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Missing.rsrc"), std::string::npos) << run.output;
}

// A copy of a fixture of the shared views folder in the test's folder, under its own name.
std::string CopyOfViewsFixture(const std::string& folder, const std::string& name) {
    const std::string copy = folder + "/" + name;
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + name, copy);
    return copy;
}

// What the program's run left in its log that a sanitizer or a crash writes.
void ExpectNoSanitizerReport(const RunResult& run) {
    for (const char* mark : {"runtime error", "AddressSanitizer", "LeakSanitizer", "Segmentation"})
        EXPECT_EQ(run.output.find(mark), std::string::npos) << run.output;
}

// A view made target on the worksheet, then its tree rebuilt by a conversion chosen from the
// view list: the click that activates the worksheet again must not reach the destroyed view.
TEST_F(HeadlessFront, AWindowForgetsItsTargetWhenTheTreeIsRebuilt) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const RunResult run =
        RunProgram(fFolder.Path(),
                   WriteScript("key down\nmenu 6004\nclick 485 340\nclick 220 42\nmenu 8005\nclick 618 214\n"
                               "wait-idle\nmenu 31\nquit\n"),
                   "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
}

// Converting to the 3.0 form a view whose R13 progress indicator the 3.0 form cannot carry
// readably is refused with the view named, and what is saved afterwards reads, view by view.
TEST_F(HeadlessFront, AConversionNeverSavesAViewThatCannotBeRead) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-progress-b566339.rsrc");
    const RunResult run = RunProgram(
        fFolder.Path(), WriteScript("wait-idle\nmenu 110\nmenu 8006\nmenu 8005\nmenu 30\nquit\n"), "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
    EXPECT_NE(run.output.find("\"Progress Window\" (1020) is left as it was"), std::string::npos) << run.output;
    const std::string viewdump = std::string(VANTIX_BINARY_DIR) + "/viewdump '" + file + "' 1020 >/dev/null 2>&1";
    EXPECT_EQ(std::system(viewdump.c_str()), 0) << "the saved View 1020 does not read";
}

// After a Replace alert answered Cancel the save dialog shows the folder and the name chosen:
// a name typed on from there is saved in that folder.
TEST_F(HeadlessFront, TheSaveDialogKeepsTheChosenFolderAndNameAfterReplaceIsCancelled) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const std::string other = fFolder.Path() + "/other";
    fs::create_directories(other);
    fs::copy_file(file, other + "/taken.rsrc");
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 32\nanswer 2\nput-file " + other +
                                                 "/taken.rsrc\nkey right\ntype -2\nkey return\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Replace existing"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(other + "/taken.rsrc-2"));
    EXPECT_FALSE(fs::exists(other + "/xpostfacto-views.rsrc-2"));
    EXPECT_FALSE(fs::exists(fFolder.Path() + "/taken.rsrc-2"));
}

// A new view saved as it was made (no window, no views) opens again on its worksheet, and reads
// in the tool.
TEST_F(HeadlessFront, ANewViewSavedEmptyOpensAgain) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const RunResult made = RunProgram(
        fFolder.Path(), WriteScript("wait-idle\nmenu 8003\ntype Empty\nkey return\nwait-idle\nmenu 30\nquit\n"),
        "'" + file + "'");
    ASSERT_EQ(made.status, 0) << made.output;
    // Sorted by ID, the new view is the last of the 19 rows.
    std::string script = "wait-idle\nmenu 8001\n";
    for (int row = 2; row <= 19; ++row) script += "key down\n";
    script += "menu 6004\nwait-idle\nquit\n";
    const RunResult reopened = RunProgram(fFolder.Path(), WriteScript(script), "'" + file + "'");
    EXPECT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_EQ(reopened.output.find("could not open"), std::string::npos) << reopened.output;
    EXPECT_EQ(reopened.output.find("not enabled"), std::string::npos) << reopened.output;
}

TEST_F(HeadlessFront, AnUnknownScriptLineStopsWithStatusTwo) {
    const RunResult run = RunProgram(fFolder.Path(), WriteScript("wait-idle\nshot x.png\nfrobnicate 3\n"), "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frobnicate"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists("x.png"));
}

}  // namespace
