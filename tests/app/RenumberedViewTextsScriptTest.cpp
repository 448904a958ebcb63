// The program itself, headless, on copies of the real views file: a view resource given another
// ID in the view list, read or not, takes its texts along to its list of the new ID, so that no
// later renumber, copy or save gives it the texts of another view resource, and views of other
// resources that show items of its list keep them. One that does not read whole keeps its ID, and
// the file keeps its bytes. The saved files are read back with rsrcdump and viewdump.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"

namespace renumbered_texts_test {

using attributes_test::KeysDownToRow;
using attributes_test::ShownTexts;
using attributes_test::StringListItems;
using attributes_test::ToolOutput;

const std::string kFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

// What the shared file's 'View' shows, read once: every case compares with it.
const std::vector<std::string>& OriginalTexts(int viewID) {
    static std::map<int, std::vector<std::string>> read;
    auto found = read.find(viewID);
    if (found == read.end()) found = read.emplace(viewID, ShownTexts(kFixture, viewID)).first;
    return found->second;
}

// The view list's row chosen, Rename, the ID typed and OK.
std::string Renumber(int row, int id) {
    return KeysDownToRow(row) + "menu 8004\nwait-idle\nkey tab\ntype " + std::to_string(id) +
           "\nclick @' ok '\nwait-idle\n";
}
// Rows of the view list, counted from 0, as the shared file lists them.
constexpr int kRow1030 = 6;
constexpr int kRow1033 = 8;
constexpr int kRow1034 = 9;
const std::string kSave = "menu 30\nwait-idle\n";
const std::string kCloseFront = "menu 31\nwait-idle\n";

// The bytes of one resource of the file; none when it is not there.
app_test::Bytes ResourceOfFile(const std::string& file, ResType type, ResID id) {
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    EXPECT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    if (refNum == kResFileNotOpened) return {};
    const std::optional<app_test::HeldResource> held = app_test::ResourceIn(refNum, type, id);
    CloseResFile(refNum);
    return held ? held->bytes : app_test::Bytes{};
}

bool HasProgram() { return std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"); }

// Each row: gestures from the view list, then Save; each listed 'View' of the saved file must show
// what the named 'View' of the shared file shows.
struct RenumberCase {
    const char* what;
    std::string gestures;
    std::vector<std::pair<int, int>> shows;  // (saved view, original view)
    const char* alert = nullptr;             // words of the one alert told, or none
};

std::vector<RenumberCase> Cases() {
    // 1034 moves up to 1033's row once 1033 has left it.
    const std::string swap = Renumber(kRow1033, 1500) + Renumber(kRow1033, 1033);
    return {
        {"unread, then another view resource into its ID", swap, {{1500, 1033}, {1033, 1034}}},
        {"read with its worksheet opened and closed first",
         KeysDownToRow(kRow1033) + "menu 6004\nwait-idle\nclick @stat\nkey right\nwait-idle\n" + kCloseFront + swap,
         {{1500, 1033}, {1033, 1034}}},
        // The view list's title bar shows above the worksheet: a click there brings the list
        // forward with the worksheet still open.
        {"read, with its worksheet open",
         KeysDownToRow(kRow1033) +
             "menu 6004\nwait-idle\nclick @stat\nkey right\nwait-idle\nclick 300 42\nwait-idle\n" + swap,
         {{1500, 1033}, {1033, 1034}}},
        {"saved between the two renumbers",
         Renumber(kRow1033, 1500) + kSave + Renumber(kRow1033, 1033),
         {{1500, 1033}, {1033, 1034}}},
        // A duplicate or a pasted copy comes last in the list (after 1200), under an ID of its own
        // with a list of its own.
        {"a duplicate renumbered, then its original, then another into the original's ID",
         KeysDownToRow(kRow1033) + "menu 1010\nwait-idle\n" + Renumber(18, 1500) + Renumber(kRow1033, 1600) +
             Renumber(kRow1033, 1033),
         {{1500, 1033}, {1600, 1033}, {1033, 1034}}},
        {"a pasted copy renumbered, then its original, then another into the original's ID",
         KeysDownToRow(kRow1033) + "menu 104\nwait-idle\nmenu 105\nwait-idle\n" + Renumber(18, 1500) +
             Renumber(kRow1033, 1600) + Renumber(kRow1033, 1033),
         {{1500, 1033}, {1600, 1033}, {1033, 1034}}},
        // 'View' 1033 shows items 2 and 4 of 'STR#' 1030: they stay where it finds them, so
        // 1033 cannot take the ID 1030, where its own list would meet them.
        {"a view resource whose list another one shows items of",
         Renumber(kRow1030, 1501) + Renumber(kRow1033 - 1, 1030),
         {{1501, 1030}, {1033, 1033}, {1034, 1034}},
         "\"Restart Now\" (1033) keeps its ID, since the string list 1030 holds texts that views show"},
        {"renumbered twice, then another into its first ID",
         Renumber(kRow1033, 1500) + Renumber(17, 1600) + Renumber(kRow1033, 1033),
         {{1600, 1033}, {1033, 1034}}},
    };
}

TEST(RenumberedViewTextsScript, ARenumberedViewResourceKeepsShowingItsOwnTexts) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const RenumberCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(script, files_test::Bytes(c.gestures + kSave + "quit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;
        const size_t alert = output.find("alert");
        if (c.alert) {
            EXPECT_NE(output.find(c.alert), std::string::npos) << output;
            EXPECT_EQ(output.find("alert", alert + 1), std::string::npos) << output;
        } else {
            EXPECT_EQ(alert, std::string::npos) << output;
        }
        for (const auto& [saved, original] : c.shows) {
            SCOPED_TRACE("View " + std::to_string(saved) + " as " + std::to_string(original) + " was");
            const std::vector<std::string>& expected = OriginalTexts(original);
            ASSERT_EQ(expected.size(), 5u);
            EXPECT_EQ(expected[0].find("missing"), std::string::npos) << expected[0];
            EXPECT_EQ(ShownTexts(file, saved), expected);
        }
        // And once more after the program read the saved file again and saved it untouched.
        files_test::WriteBytes(script, files_test::Bytes("wait-idle\n" + kSave + "quit\n"));
        const auto [again, againOutput] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(again, 0) << againOutput;
        for (const auto& [saved, original] : c.shows) EXPECT_EQ(ShownTexts(file, saved), OriginalTexts(original));
    }
}

// The two renumbers of the first row, on the file in each form the program writes back in.
TEST(RenumberedViewTextsScript, EachFileFormKeepsTheTextsOfARenumberedViewResource) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const char* form : {"datafork", "appledouble", "macbinary", "applesingle"}) {
        SCOPED_TRACE(form);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        ASSERT_EQ(ToolOutput("rsrcdump' --copy '" + kFixture + "' '" + file + "' --form " + form).find("failed"),
                  std::string::npos);
        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(
            script, files_test::Bytes(Renumber(kRow1033, 1500) + Renumber(kRow1033, 1033) + kSave + "quit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_NE(ToolOutput("rsrcdump' '" + file + "'").find(std::string("form: ") + form), std::string::npos);
        EXPECT_EQ(ShownTexts(file, 1500), OriginalTexts(1033));
        EXPECT_EQ(ShownTexts(file, 1033), OriginalTexts(1034));
    }
}

// A view resource that does not read whole (two bytes after its views, or its list damaged)
// names its texts by its ID in bytes the editor cannot write: given another ID it keeps its own,
// with an alert that says why, and the saved file holds its 'View' and 'STR#' as they were.
TEST(RenumberedViewTextsScript, AViewResourceThatDoesNotReadWholeKeepsItsIDAndBytes) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const struct {
        const char* what;
        ResType type;  // of the damaged resource of ID 1033
        std::function<void(Handle)> damage;
        const char* why;
    } kCases[] = {
        {"two bytes after its views", 'View',
         [](Handle h) {
             const Size size = GetHandleSize(h);
             SetHandleSize(h, size + 2);
             (*h)[size] = (*h)[size + 1] = 0;
         },
         "2 bytes after its views were left unread"},
        {"its list's count one too many", 'STR#', [](Handle h) { (*h)[1] = char((*h)[1] + 1); },
         "the 'STR#' 1033 of its texts is damaged"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        app_test::ChangeResource(file, c.type, 1033, c.damage);
        const app_test::Bytes view = ResourceOfFile(file, 'View', 1033);
        const app_test::Bytes list = ResourceOfFile(file, 'STR#', 1033);
        ASSERT_FALSE(view.empty());
        ASSERT_FALSE(list.empty());

        const std::string script = folder.Path() + "/script.txt";
        // A nudge in 1034 leaves the document something to save.
        files_test::WriteBytes(script, files_test::Bytes(Renumber(kRow1033, 1500) + KeysDownToRow(kRow1034) +
                                                         "menu 6004\nwait-idle\nclick @stat\nkey right\nwait-idle\n" +
                                                         kSave + "quit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_NE(output.find("(1033) keeps its ID, since it could not be read whole"), std::string::npos) << output;
        EXPECT_NE(output.find(c.why), std::string::npos) << output;
        EXPECT_EQ(ResourceOfFile(file, 'View', 1033), view);
        EXPECT_EQ(ResourceOfFile(file, 'STR#', 1033), list);
        EXPECT_TRUE(ResourceOfFile(file, 'View', 1500).empty());
        EXPECT_TRUE(ResourceOfFile(file, 'STR#', 1500).empty());
    }
}

}  // namespace renumbered_texts_test
