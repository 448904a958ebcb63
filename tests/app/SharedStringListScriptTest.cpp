// The program itself, driven headless on a copy of the real views file, where 'View' 1033 and
// 1034 show texts of the 'STR#' of 'View' 1030: edits of 1030 saved again and again leave that
// list as the file held it, and the user hears once that the list is shared; texts of 1030 typed
// over and saved again and again take back their items, except those the other two show, so
// that the list does not grow with every save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

const std::string kSharedListFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

// The resource's line of rsrcdump's listing (name, attributes, size) and its bytes in hex.
std::string DumpedResource(const std::string& file, const char* type, int id) {
    const std::string tool = "'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' ";
    const std::string listing = attributes_test::RunCommand(tool + "'" + file + "'").second;
    const std::string head = "'" + std::string(type) + "' " + std::to_string(id) + " ";
    const size_t at = listing.find(head);
    const std::string line = at == std::string::npos ? "" : listing.substr(at, listing.find('\n', at) - at);
    return line + "\n" +
           attributes_test::RunCommand(tool + "--dump '" + file + "' '" + type + "' " + std::to_string(id) +
                                       " | od -An -v -tx1")
               .second;
}

size_t CountOf(const std::string& text, const std::string& words) {
    size_t count = 0;
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
    return count;
}

// Each row is what is done to 'View' 1030 (row 7 of the view list) on its worksheet before each
// of three saves.
struct SharedListCase {
    const char* what;
    const char* beforeEachSave;
};
const SharedListCase kSharedListCases[] = {
    {"every view nudged", "menu 110\nkey right\nwait-idle\n"},
    {"every view nudged and copied", "menu 110\nkey right\nwait-idle\nmenu 104\nwait-idle\n"},
};

TEST(SharedStringListScript, SavesOfAViewWhoseListOthersUseLeaveTheListAsItWas) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const SharedListCase& c : kSharedListCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        std::string script = attributes_test::KeysDownToRow(6) + "menu 6004\nwait-idle\n";
        for (int save = 0; save < 3; ++save) script += std::string(c.beforeEachSave) + "menu 30\nwait-idle\n";
        script += "quit\n";
        const std::string scriptFile = folder.Path() + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(script));

        const auto [status, output] = attributes_test::RunProgram(folder, scriptFile, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("not enabled"), std::string::npos) << output;
        EXPECT_EQ(CountOf(output, "Another view resource uses texts"), 1u) << output;
        EXPECT_NE(DumpedResource(file, "View", 1030), DumpedResource(kSharedListFixture, "View", 1030))
            << "the views were not moved";
        for (int id : {1030, 1033, 1034}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(DumpedResource(file, "STR#", id), DumpedResource(kSharedListFixture, "STR#", id));
        }
    }
}

// 'View' 1030's texts as the shared file holds them: its window's title is item 6 of 'STR#' 1030;
// 'stat', 'sta0', 'chan', 'canc' and 'dont' (Select Next View picks the window, then 'pict', then
// these in this order) items 1 to 5. 1033 and 1034 show items 2 and 4 ('sta0', 'canc').
struct TypedTexts {
    const char* what;
    int rounds;         // each typing the texts anew, then saving
    bool title;         // the window's title, in the attributes window
    bool others;        // 'chan' and 'dont' too
    bool shown;         // 'sta0' and 'canc', whose items the other two show, too
    size_t itemsAfter;  // in 'STR#' 1030
    bool reopened;      // each round a run of the program of its own on the file saved before
};
const TypedTexts kTypedTexts[] = {
    {"'stat' typed over four times, saved after each", 4, false, false, false, 6, false},
    {"the four texts no other view resource shows, typed over at once, four rounds saved after each", 4, true, true,
     false, 6, false},
    {"all six texts typed over at once, three rounds saved after each", 3, true, true, true, 8, false},
    {"all six texts typed over at once, three rounds, each on the file reopened", 3, true, true, true, 8, true},
};

std::string TypedInPlace(const std::string& text) {
    return "key return\nwait-idle\ntype " + text + "\nkey return\nwait-idle\n";
}
// The window's title, below its kind, frame and flags in the attributes window, replaced and
// applied; the worksheet brought forward again.
std::string TitleInAttributes(const std::string& text) {
    return "menu 6001\nwait-idle\nwheel 780 300 -40\nwheel 780 300 10\nwait-idle\nclick @LABL\nkey a command\ntype " +
           text + "\nkey enter\nwait-idle\nmenu 6004\nwait-idle\n";
}

TEST(SharedStringListScript, TextsTypedOverAndSavedAgainTakeBackTheirItems) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const std::vector<std::string> original = attributes_test::StringListItems(kSharedListFixture, 1030);
    ASSERT_EQ(original.size(), 6u);
    for (const TypedTexts& c : kTypedTexts) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        // Each round starts from the window: Select Next View goes round from 'dont' to it.
        const std::string opening = attributes_test::KeysDownToRow(6) + "menu 6004\nwait-idle\n";
        std::vector<std::string> runs{opening};
        std::vector<std::string> items = original;
        std::vector<std::string> shown = attributes_test::ShownTexts(kSharedListFixture, 1030);
        for (int round = 0; round < c.rounds; ++round) {
            const std::string r = std::to_string(round);
            if (c.reopened && round > 0) runs.push_back(opening);
            std::string& script = runs.back();
            auto next = [&](bool typed, const std::string& text) {
                script += "menu 1011\nwait-idle\n";
                if (typed) script += TypedInPlace(text);
            };
            script += "menu 1011\nwait-idle\n";
            if (c.title) script += TitleInAttributes("Title" + r);
            next(false, "");
            next(true, "Stat" + r);
            next(c.shown, "Sta0" + r);
            next(c.others, "Chan" + r);
            next(c.shown, "Canc" + r);
            next(c.others, "Dont" + r);
            script += "menu 30\nwait-idle\n";
            // The items the tree's texts end in; 'sta0' and 'canc' come after the list once.
            items[0] = "Stat" + r;
            if (c.others) items[2] = "Chan" + r, items[4] = "Dont" + r;
            if (c.title) items[5] = "Title" + r;
            if (c.shown) items.resize(8), items[6] = "Sta0" + r, items[7] = "Canc" + r;
            shown = {c.title ? "Title" + r : original[5], "Stat" + r, c.shown ? "Sta0" + r : original[1],
                     c.others ? "Chan" + r : original[2], c.shown ? "Canc" + r : original[3]};
        }
        for (const std::string& run : runs) {
            const std::string scriptFile = folder.Path() + "/script.txt";
            files_test::WriteBytes(scriptFile, files_test::Bytes(run + "quit\n"));
            const auto [status, output] = attributes_test::RunProgram(folder, scriptFile, file);
            ASSERT_EQ(status, 0) << output;
            EXPECT_EQ(output.find("line "), std::string::npos) << output;
        }
        EXPECT_EQ(items.size(), c.itemsAfter);
        EXPECT_EQ(attributes_test::StringListItems(file, 1030), items);
        EXPECT_EQ(attributes_test::ShownTexts(file, 1030), shown);
        for (int id : {1033, 1034}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(attributes_test::ShownTexts(file, id), attributes_test::ShownTexts(kSharedListFixture, id));
            EXPECT_EQ(DumpedResource(file, "STR#", id), DumpedResource(kSharedListFixture, "STR#", id));
        }
    }
}

}  // namespace
