// The program itself, headless, on copies of the real views file: a text typed in place over a
// view and saved takes the item of the 'STR#' that its view named before, round after round, so
// the list does not grow; where another view names that item, the item stays as it was and the
// typed text comes after the list. The saved files are read back with rsrcdump and viewdump.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace in_place_text_test {

using attributes_test::KeysDownToRow;
using attributes_test::StringListItems;
using attributes_test::ToolOutput;

const std::string kFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

bool HasProgram() { return std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"); }

// The list and item the static text with the identifier names in the file's 'View'; (0, 0) when
// there is no such view.
std::pair<int, int> TextRefOf(const std::string& file, int viewID, const std::string& identifier) {
    const std::string rez = ToolOutput("viewdump' --rez '" + file + "' " + std::to_string(viewID));
    const size_t at = rez.find("'" + identifier + "', ");
    if (at == std::string::npos) return {0, 0};
    std::smatch found;
    const std::string rest = rez.substr(at);
    if (!std::regex_search(rest, found, std::regex(R"(StaticText \{[^}]*?(-?\d+), (\d+)\s*\})"))) return {0, 0};
    return {std::stoi(found[1].str()), std::stoi(found[2].str())};
}

// The worksheet of the view list's row, the view chosen with Select Next View, a text typed in
// place over it and the file saved.
std::string EditInPlaceScript(int row, const std::string& choose, const std::string& text) {
    return KeysDownToRow(row) + "menu 6004\nwait-idle\n" + choose + "wait-idle\nkey return\nwait-idle\ntype " + text +
           "\nkey return\nwait-idle\nmenu 30\nwait-idle\nquit\n";
}

std::pair<int, std::string> RunScript(const files_test::TempFolder& folder, const std::string& script,
                                      const std::string& file) {
    const std::string scriptFile = folder.Path() + "/script.txt";
    files_test::WriteBytes(scriptFile, files_test::Bytes(script));
    return attributes_test::RunProgram(folder, scriptFile, file);
}

// 'View' 1005 (row 2) holds three texts: its static text 'urlT' names item 1 of 'STR#' 1005, which
// no other view names. Each round edits that text in place, saves, and ends the program, so that
// the next round reads the saved file again.
TEST(InPlaceTextItemScript, EachEditOfATextTakesTheItemItsViewNamed) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::vector<std::string> original = StringListItems(kFixture, 1005);
    ASSERT_EQ(original.size(), 3u);
    ASSERT_EQ(TextRefOf(kFixture, 1005, "urlT"), std::make_pair(1005, 1));
    const std::string urlT = "menu 1011\nmenu 1011\n";  // the window, then its first view
    for (const char* text : {"AAA", "BBB", "CCC"}) {
        SCOPED_TRACE(text);
        const auto [status, output] = RunScript(folder, EditInPlaceScript(1, urlT, text), file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(StringListItems(file, 1005), (std::vector<std::string>{text, original[1], original[2]}));
        EXPECT_EQ(TextRefOf(file, 1005, "urlT"), std::make_pair(1005, 1));
        EXPECT_EQ(TextRefOf(file, 1005, "sta0"), std::make_pair(1005, 2));
    }

    // The same text typed again leaves the list as the last round wrote it, byte for byte.
    const std::string dump = "rsrcdump' --dump '" + file + "' 'STR#' 1005 | od -An -v -tx1";
    const std::string before = ToolOutput(dump);
    const auto [status, output] = RunScript(folder, EditInPlaceScript(1, urlT, "CCC"), file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(ToolOutput(dump), before);
}

// Each row: an edit in place of a text whose item another view names, in this view resource or
// in another one; the item keeps its text for that view and the typed text is appended.
struct SharedItemCase {
    const char* what;
    int row;             // of the view list
    int viewID;          // the edited 'View', whose 'STR#' has the same ID
    std::string choose;  // the menu picks that select the edited view
    const char* edited;  // its identifier
    const char* keeper;  // the view of the same resource that keeps naming the item, or none
    int item;            // the item both named
    const char* alert;   // words the program must show, or none
};

TEST(InPlaceTextItemScript, AnItemAnotherViewNamesStaysAndTheTypedTextIsAppended) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const SharedItemCase cases[] = {
        // Duplicate leaves the copy 'url0' naming the item of 'urlT'; the original, before the
        // copy in the tree, is then edited.
        {"a duplicate of the view in the same resource", 1, 1005,
         "menu 1011\nmenu 1011\nwait-idle\nmenu 1010\nwait-idle\nmenu 1011\nmenu 1011\n", "urlT", "url0", 1, nullptr},
        // 'View' 1033 shows item 2 of 'STR#' 1030, the text of 1030's 'sta0'.
        {"a view of another resource", 6, 1030, "menu 1011\nmenu 1011\nmenu 1011\nmenu 1011\n", "sta0", nullptr, 2,
         "Another view resource uses texts"},
    };
    for (const SharedItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::vector<std::string> original = StringListItems(kFixture, c.viewID);
        ASSERT_EQ(TextRefOf(kFixture, c.viewID, c.edited), std::make_pair(c.viewID, c.item));

        const auto [status, output] = RunScript(folder, EditInPlaceScript(c.row, c.choose, "Typed"), file);
        ASSERT_EQ(status, 0) << output;
        std::vector<std::string> expected = original;
        expected.push_back("Typed");
        EXPECT_EQ(StringListItems(file, c.viewID), expected);
        EXPECT_EQ(TextRefOf(file, c.viewID, c.edited), std::make_pair(c.viewID, int(expected.size())));
        if (c.keeper) { EXPECT_EQ(TextRefOf(file, c.viewID, c.keeper), std::make_pair(c.viewID, c.item)); }
        if (c.alert) { EXPECT_NE(output.find(c.alert), std::string::npos) << output; }
    }
}

}  // namespace in_place_text_test
