// The program itself, headless, on copies of the real views file: however often a view's text is
// changed between two saves, typed in place or in the attributes window (neither leaves an undo
// step), or typed there and reverted, the save gives it back the item of the 'STR#' its view named when the file was read or last saved,
// so the list keeps its size. The saved files are read back with rsrcdump and viewdump.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace text_edits_test {

using attributes_test::KeysDownToRow;
using attributes_test::StringListItems;
using attributes_test::ToolOutput;

const std::string kFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

// The list and item the text-bearing view with the identifier names in the file's 'View': the
// two numbers that end its class's record. (0, 0) when there is none.
std::pair<int, int> TextRefOf(const std::string& file, int viewID, const std::string& identifier) {
    const std::string rez = ToolOutput("viewdump' --rez '" + file + "' " + std::to_string(viewID));
    const std::regex named("'" + identifier + "', (enabled|notEnabled)");
    std::smatch at;
    if (!std::regex_search(rez, at, named)) return {0, 0};
    const std::string rest = at.suffix().str();
    std::smatch found;
    if (!std::regex_search(rest, found, std::regex(R"([\s,](-?\d+), (\d+)[ \t]*\n[ \t]*\})"))) return {0, 0};
    return {std::stoi(found[1].str()), std::stoi(found[2].str())};
}

// The gestures, each leaving the worksheet in front.
std::string InPlace(const std::string& text) {
    return "key return\nwait-idle\ntype " + text + "\nkey return\nwait-idle\n";
}
// The attributes window brought forward (its panels scrolled to the label first where it is
// below the window's end), its label replaced and applied, and the worksheet brought forward
// again.
std::string InAttributes(const std::string& text, const std::string& scroll = "") {
    return "menu 6001\nwait-idle\n" + scroll + "click @LABL\nkey a command\ntype " + text +
           "\nkey enter\nwait-idle\nmenu 6004\nwait-idle\n";
}
// The window's title stands below its kind, frame and flags, a popup's below its menu: to the
// top, then some notches down, over the attributes window where it opens.
const std::string kToWindowTitle = "wheel 780 300 -40\nwheel 780 300 10\nwait-idle\n";
const std::string kToPopupTitle = "wheel 780 300 -40\nwheel 780 300 5\nwait-idle\n";
const std::string kSave = "menu 30\nwait-idle\n";
// A label typed in the attributes window, then Revert: nothing is applied.
std::string RevertedInAttributes(const std::string& text) {
    return "menu 6001\nwait-idle\nclick @LABL\nkey a command\ntype " + text +
           "\nclick @RVRT\nwait-idle\nmenu 6004\nwait-idle\n";
}

struct EditsCase {
    const char* what;
    int row;                 // of the view list, counted from 0
    int viewID;              // the edited 'View', whose 'STR#' has the same ID
    std::string choose;      // the worksheet picks that make the edited view the special view
    const char* identifier;  // of the edited view
    std::string gestures;    // then Save and quit
    const char* saved;       // the text its item holds after the save; none: the item as read
};
// A view that had no text takes one item after the list, however often its new text changes.

const std::string kUrlT = "menu 1011\nmenu 1011\nwait-idle\n";  // the window, then its first view
const std::string kWindow = "menu 1011\nwait-idle\n";

std::vector<EditsCase> Cases() {
    return {
        {"two edits in place", 1, 1005, kUrlT, "urlT", InPlace("AAA") + InPlace("BBB"), "BBB"},
        {"in place, then in the attributes window", 1, 1005, kUrlT, "urlT", InPlace("AAA") + InAttributes("Your URL"),
         "Your URL"},
        {"in the attributes window, then in place", 1, 1005, kUrlT, "urlT", InAttributes("Your URL") + InPlace("BBB"),
         "BBB"},
        {"twice in the attributes window", 1, 1005, kUrlT, "urlT", InAttributes("AAA") + InAttributes("Your URL"),
         "Your URL"},
        {"once in the attributes window", 1, 1005, kUrlT, "urlT", InAttributes("Your URL"), "Your URL"},
        {"applied in the attributes window, then another typed and reverted", 1, 1005, kUrlT, "urlT",
         InAttributes("AAA") + RevertedInAttributes("BBB"), "AAA"},
        {"edited, saved, edited again", 1, 1005, kUrlT, "urlT", InPlace("AAA") + kSave + InPlace("BBB"), "BBB"},
        {"in the attributes window, saved, twice again", 1, 1005, kUrlT, "urlT",
         InAttributes("AAA") + kSave + InAttributes("BBB") + kSave + InAttributes("CCC"), "CCC"},
        {"the window's title twice in the attributes window", 1, 1005, kWindow, "WIND",
         InAttributes("About", kToWindowTitle) + InAttributes("About It", kToWindowTitle), "About It"},
        {"a check box's title in place twice", 0, 1001, "click @chkb\nwait-idle\n", "chkb",
         InPlace("Loud") + InPlace("Louder"), "Louder"},
        {"a radio button's title in place, then in the attributes window", 0, 1001, "click @mos9\nwait-idle\n", "mos9",
         InPlace("Nine") + InAttributes("Mac OS 9"), "Mac OS 9"},
        {"a button's title twice in the attributes window, saved between", 11, 1040, "click @upda\nwait-idle\n", "upda",
         InAttributes("Update All") + kSave + InAttributes("Update Now"), "Update Now"},
        {"a popup without a title given one in the attributes window, saved, changed there again", 0, 1001,
         "click @hlpd\nwait-idle\n", "hlpd",
         InAttributes("Help", kToPopupTitle) + kSave + InAttributes("Help Me", kToPopupTitle), "Help Me"},
    };
}

TEST(TextEditsBeforeSaveScript, EveryEditOfAViewsTextTakesBackTheItemItsViewNamed) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const EditsCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::vector<std::string> original = StringListItems(kFixture, c.viewID);
        auto [listID, item] = TextRefOf(kFixture, c.viewID, c.identifier);
        std::vector<std::string> expected = original;
        if (listID == -1) {
            ASSERT_TRUE(c.saved);
            expected.push_back(c.saved);
            item = int(expected.size());
        } else {
            ASSERT_EQ(listID, c.viewID);
            ASSERT_GE(item, 1);
            ASSERT_LE(size_t(item), original.size());
            if (c.saved) expected[size_t(item - 1)] = c.saved;
        }

        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(script, files_test::Bytes(KeysDownToRow(c.row) + "menu 6004\nwait-idle\n" + c.choose +
                                                         c.gestures + kSave + "quit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;

        EXPECT_EQ(StringListItems(file, c.viewID), expected);
        EXPECT_EQ(TextRefOf(file, c.viewID, c.identifier), std::make_pair(c.viewID, item));
    }
}

}  // namespace text_edits_test
