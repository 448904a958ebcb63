// The program itself, headless, on copies of the real views file: a view resource's window taken
// off its worksheet ("Has a window" off) and saved comes back as the user took it off when the
// box is turned on again, through later saves, a revert and an undone edit. The saved resource
// is read back as Rez text by the viewdump tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;
using attributes_test::KeysDownToRow;
using attributes_test::ToolOutput;

const std::string kFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
// 'View' 1006 ("Fatal Error", row 2 of the view list) is an XPFFatalErrorWindow of 396 by 600.
constexpr int kView = 1006;
constexpr int kRow = 2;

// The root's record as Rez text up to its title reference: signature, class name, identifier,
// location, size, flags, adorners and the window's own settings; without the object's length,
// which counts its subviews too.
std::string WindowRecord(const std::string& rez) {
    const size_t start = rez.find("ViewSignatureAndClassname");
    const size_t end = rez.find("filler, ");
    if (start == std::string::npos || end == std::string::npos || end < start) return rez;
    return std::regex_replace(rez.substr(start, end - start), std::regex(R"(('wind',\s*)\d+,)"), "$1");
}

// The text the window's title reference names in the file's string lists.
std::string TitleOf(const std::string& file, const std::string& rez) {
    std::smatch found;
    if (!std::regex_search(rez, found, std::regex(R"(filler, (-?\d+), (\d+))"))) return "no title reference";
    const std::string list = ToolOutput("rsrcdump' --show '" + file + "' 'STR#' " + found[1].str());
    std::smatch item;
    if (!std::regex_search(list, item, std::regex("\\n\\s*" + found[2].str() + "\\. \"([^\"]*)\""))) return {};
    return item[1].str();
}

const std::string kBox = "click @inWd\nwait-idle\n";
const std::string kSave = "menu 30\nwait-idle\n";
const std::string kNudge = "click @Erro\nkey right\nwait-idle\n";

// View 1006 as Rez text after the script ran on a copy of the views file in the folder.
std::string SavedAfter(const files_test::TempFolder& folder, const std::string& script) {
    const std::string file = attributes_test::CopyOfRealViewsFile(folder, "views.rsrc");
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script << "quit\n";
    const auto [status, output] = attributes_test::RunProgram(folder, scriptFile, file);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("is not enabled"), std::string::npos) << output;
    return ToolOutput("viewdump' --rez '" + file + "' " + std::to_string(kView));
}

TEST(WindowTakenOffScript, TheWindowTakenOffAndSavedComesBackWhenTheBoxIsTurnedOn) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const std::string kOpen = KeysDownToRow(kRow) + "menu 6004\nwait-idle\n";
    const struct {
        const char* what;
        std::string script;
    } kCases[] = {
        {"off, saved, on, saved", kOpen + kBox + kSave + kBox + kSave},
        {"off, saved, on, saved, off, reverted, off and on again, saved",
         kOpen + kBox + kSave + kBox + kSave + kBox + "answer 1\nmenu 34\nwait-idle\n" + kBox + kBox + kSave},
        {"off, saved, a view nudged and the nudge undone, on, saved",
         kOpen + kBox + kSave + kNudge + "key z command\nwait-idle\n" + kBox + kSave},
        {"off, saved twice, on, saved", kOpen + kBox + kSave + kNudge + kSave + kBox + kSave},
    };
    // The window as a save with it on writes it (a resizable window's resize icon is not stored).
    files_test::TempFolder edited;
    const std::string before = SavedAfter(edited, kOpen + kNudge + kSave);
    ASSERT_NE(WindowRecord(before).find("\"XPFFatalErrorWindow\""), std::string::npos) << before;
    ASSERT_NE(WindowRecord(before).find("{ 396, 600 }"), std::string::npos) << before;
    ASSERT_NE(WindowRecord(before).find("DrawAdorner"), std::string::npos) << before;
    const std::string title =
        TitleOf(kFixture, ToolOutput("viewdump' --rez '" + kFixture + "' " + std::to_string(kView)));
    ASSERT_FALSE(title.empty());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string after = SavedAfter(folder, c.script);
        EXPECT_EQ(WindowRecord(after), WindowRecord(before));
        EXPECT_EQ(TitleOf(folder.Path() + "/views.rsrc", after), title) << after;
    }
}

}  // namespace
