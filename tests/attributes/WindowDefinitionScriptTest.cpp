// The program itself, driven headless on copies of the real views file: the window panel takes a
// definition ID whose custom definition the document does not hold, typed or chosen as the
// Custom kind, and the saved View keeps it with the rest of the same Enter.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

// The proc ID of View 1006's window as the Rez text of the saved file gives it.
std::string SavedProcID(const std::string& file) {
    const std::string rez = attributes_test::ToolOutput("viewdump' --rez '" + file + "' 1006");
    static const std::regex window(R"(Window \{\s*(-?\w+),)");
    std::smatch m;
    return std::regex_search(rez, m, window) ? m[1].str() : "none in: " + rez;
}

// Each row, on View 1006 (the third row, a zoomable document window): worksheet, Select Next
// View (the window), Attributes, the gestures, Enter, close, Save. The definition is not in the
// document, which has no 'WDEF' at all: the ID is taken all the same, without a beep.
TEST(WindowDefinitionScript, ACustomDefinitionIDIsAppliedAndSaved) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const struct {
        const char* what;
        const char* gestures;
        const char* saved;
    } kCases[] = {
        {"Definition ID 1234 typed", "click @prID double\ntype 1234\n", "1234"},
        {"the Custom kind clicked", "click @cusP\n", "-1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        ASSERT_EQ(SavedProcID(file), "zoomDocProc");
        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(script, files_test::Bytes(attributes_test::KeysDownToRow(2) +
                                                         "menu 6004\nwait-idle\nmenu 1011\nwait-idle\nmenu 6001\n"
                                                         "wait-idle\n" +
                                                         c.gestures +
                                                         "key enter\nwait-idle\nmenu 31\nwait-idle\nmenu 30\n"
                                                         "wait-idle\nquit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("beep"), std::string::npos) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        EXPECT_EQ(SavedProcID(file), c.saved);
    }
}

}  // namespace
