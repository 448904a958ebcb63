// Worksheet commands that remember views, left undoable while the tree they worked on is rebuilt:
// the program itself, headless, on a copy of the real views file. A conversion chosen from the
// view list reads the tree anew while its worksheet stays open; Undo on the worksheet afterwards
// must not reach the views the conversion freed, for putting them back or for showing them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct RebuiltCase {
    const char* what;
    const char* edit;  // on the worksheet of the view list's selected row
};

const RebuiltCase kEditsBeforeARebuild[] = {
    {"Select All and Clear", "menu 110\nmenu 106\n"},
    {"a view copied and pasted", "click @inst\nmenu 104\nmenu 105\n"},
    {"a view dragged", "drag @scrl-60-152 @scrl-25-125\n"},
};

TEST(WorksheetUndoHeadless, UndoAfterTheTreeIsRebuiltNeverReachesItsFormerViews) {
    for (const auto& c : kEditsBeforeARebuild) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
        const std::string script = folder.Path() + "/script.txt";
        // The view list's title bar brings it to the front over the worksheet; the conversion
        // to the 3.0 form rebuilds the first row's tree, the one edited.
        std::ofstream(script) << "wait-idle\nmenu 6004\nwait-idle\n"
                              << c.edit
                              << "wait-idle\nclick 220 42\nclick @LstV+0-136\nmenu 8006\nwait-idle\n"
                                 "menu 6004\nwait-idle\nmenu 101\nwait-idle\nmenu 30\nwait-idle\nmenu 36\n";
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        for (const char* mark : {"runtime error", "AddressSanitizer", "Segmentation"})
            EXPECT_EQ(output.find(mark), std::string::npos) << output;
        // What was saved reads back as a tree.
        const auto [dumped, tree] =
            attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1001");
        EXPECT_EQ(dumped, 0) << tree << output;
    }
}

struct TwoWindowsCase {
    const char* what;
    const char* fixture;  // in the shared views fixtures
    const char* viewID;   // the view resource edited
    const char* script;
};

// The hierarchy window and the worksheet each keep their own last command; one of them ending
// must not free views the other still names.
const TwoWindowsCase kCommandsOfTwoWindows[] = {
    {"a view cleared in the hierarchy window, its superview on the worksheet, Undo in the first",
     "xpostfacto-views.rsrc", "1001",
     "menu 6002\nwait-idle\nclick 159 146\nmenu 106\nmenu 6004\nwait-idle\nclick 408 380\nmenu 106\n"
     "click 508 210\nkey delete\nmenu 6002\nwait-idle\nmenu 101\nwait-idle\nmenu 30\n"},
    {"a duplicate on the worksheet, a clear of its view in the hierarchy window, Undo on the worksheet",
     "xpostfacto-progress-b566339.rsrc", "1020",
     "menu 6004\nwait-idle\nmenu 110\nmenu 1010\nmenu 6002\nwait-idle\nmenu 106\nmenu 6004\nwait-idle\n"
     "menu 101\nwait-idle\nmenu 30\n"},
};

TEST(WorksheetUndoHeadless, ACommandEndingInOneWindowLeavesTheOtherWindowsViewsWhole) {
    for (const auto& c : kCommandsOfTwoWindows) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + c.fixture, file);
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << "wait-idle\n" << c.script << "wait-idle\n";
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        for (const char* mark : {"runtime error", "AddressSanitizer", "LeakSanitizer", "Segmentation"})
            EXPECT_EQ(output.find(mark), std::string::npos) << output;
        const auto [dumped, tree] =
            attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' " + c.viewID);
        EXPECT_EQ(dumped, 0) << tree << output;
    }
}

}  // namespace
