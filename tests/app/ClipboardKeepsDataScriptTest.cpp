// The program itself, driven headless on copies of the real views files: copy, cut and paste,
// on a worksheet and in a view list, change nothing the user did not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/attributes/ScriptRunSupport.h"

namespace {

const std::string kViewsFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
const std::string kProgressFixture =
    std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-progress-b566339.rsrc";

std::string Tool(const char* name) { return "'" + std::string(VANTIX_BINARY_DIR) + "/" + name + "' "; }

std::string Output(const std::string& command) { return attributes_test::RunCommand(command).second; }

// A writable copy of the fixture in the folder, under the name.
std::string CopyOf(const std::string& fixture, const files_test::TempFolder& folder, const std::string& name) {
    const std::string file = folder.Path() + "/" + name;
    std::filesystem::copy_file(fixture, file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

// Runs the script on the file; the status and what the program wrote.
std::pair<int, std::string> RunScript(const files_test::TempFolder& folder, const std::string& script,
                                      const std::string& file) {
    const std::string scriptFile = folder.Path() + "/script.txt";
    files_test::WriteBytes(scriptFile, files_test::Bytes(script + "quit\n"));
    return attributes_test::RunProgram(folder, scriptFile, file);
}

// Item `index` of the file's 'STR#' `listID`; "(no text)" when the list ID names none.
std::string ListItem(const std::string& file, int listID, int index) {
    if (listID == -1) return "(no text)";
    const std::string list = Output(Tool("rsrcdump") + "--show '" + file + "' 'STR#' " + std::to_string(listID));
    const std::string head = "  " + std::to_string(index) + ". \"";
    const size_t at = list.find(head);
    if (at == std::string::npos) return "(item " + std::to_string(index) + " missing)\n" + list;
    const size_t from = at + head.size();
    return list.substr(from, list.find("\"\n", from) - from);
}

// The text the window root of 'View' `id` names as its title, as the file holds it: the item of
// the 'STR#' its title reference gives; "(no text)" when the reference names none.
std::string WindowTitleOf(const std::string& file, int id) {
    const std::string rez = Output(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(id));
    const size_t window = rez.find("Window {");
    const size_t filler = window == std::string::npos ? window : rez.find("filler,", window);
    if (filler == std::string::npos) return "(no window)\n" + rez;
    std::string reference = rez.substr(filler + 7, 40);
    for (char& c : reference)
        if (c == ',') c = ' ';
    int listID = -1, index = 0;
    std::istringstream(reference) >> listID >> index;
    return ListItem(file, listID, index);
}

// The texts of 'View' `id` as the file holds them, view by view in the order written: the
// window's title and the text or title of each static text, button, check box and radio button,
// each found through the list reference that ends its record.
std::vector<std::string> ViewTextsOf(const std::string& file, int id) {
    const std::string rez = Output(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(id));
    // A record's closing brace stands on a line of its own; braces inside it do not.
    const std::regex record(R"(\n\s*(Window|StaticText|Button|CheckBox|RadioButton) \{([\s\S]*?)\n\s*\})");
    const std::regex reference(R"((-?\d+),\s*(-?\d+)\s*$)");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(rez.begin(), rez.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string fields = (*it)[2].str();
        std::smatch ref;
        if (!std::regex_search(fields, ref, reference)) continue;
        texts.push_back((*it)[1].str() + " " + ListItem(file, std::stoi(ref[1].str()), std::stoi(ref[2].str())));
    }
    return texts;
}

// rsrcdump's listing of the file (type, ID, name, attributes, size of every resource) without
// its header lines.
std::string Listing(const std::string& file) {
    const std::string all = Output(Tool("rsrcdump") + "'" + file + "'");
    const size_t first = all.find("\n'");
    return first == std::string::npos ? all : all.substr(first + 1);
}

std::string Dumped(const std::string& file, const char* type, int id) {
    return Output(Tool("rsrcdump") + "--dump '" + file + "' '" + type + "' " + std::to_string(id) +
                  " | od -An -v -tx1");
}

// The script lines that select 'View' 1040 of the views file in its view list, open its
// worksheet and copy all of it, the window with its views.
std::string CopyAllOf1040() {
    return attributes_test::KeysDownToRow(11) + "menu 6004\nwait-idle\nmenu 110\nmenu 104\nwait-idle\n";
}

class ClipboardKeepsDataScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }
    files_test::TempFolder fFolder;
};

// Each row takes a static text made beside the root of 'View' 1041 onto the clipboard and away
// again, and saves: nothing of the file changed. The clip, pasted into a new document's view
// list, brings the text typed, which no save has put in a list yet.
struct CopyCase {
    const char* what;
    const char* take;      // the command that fills the clipboard
    const char* takeAway;  // what takes the static text away afterwards
};
const CopyCase kCopyCases[] = {
    {"copy, then clear", "menu 104\n", "menu 106\nwait-idle\n"},
    {"cut", "menu 103\n", ""},
};

TEST_F(ClipboardKeepsDataScript, ACopyOrCutLeavesTheTreeAndTheResourceButCarriesTheirTexts) {
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string views = CopyOf(kViewsFixture, folder, "views.rsrc");
        const std::string pasted = folder.Path() + "/pasted.rsrc";
        const std::string made = attributes_test::KeysDownToRow(12) +
                                 "menu 6004\nwait-idle\ntool 4009\ndrag 300 300 400 316\ntype Fresh words\n"
                                 "key return\nwait-idle\n";
        const auto [status, output] =
            RunScript(folder,
                      made + c.take + "wait-idle\nmenu 10\nwait-idle\nmenu 105\nwait-idle\n" + "put-file " + pasted +
                          "\nmenu 32\nwait-idle\nmenu 31\nwait-idle\n" + c.takeAway + "menu 30\nwait-idle\n",
                      views);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("more than one top-level view"), std::string::npos) << output;
        EXPECT_EQ(Listing(views), Listing(kViewsFixture));
        for (const char* type : {"View", "STR#"}) {
            SCOPED_TRACE(type);
            EXPECT_EQ(Dumped(views, type, 1041), Dumped(kViewsFixture, type, 1041));
        }
        const std::string texts = Output(Tool("rsrcdump") + "--show '" + pasted + "' 'STR#' 1041");
        EXPECT_NE(texts.find("\"Fresh words\""), std::string::npos) << texts;
    }
}

// Each row pastes the whole of 'View' 1040 ("Update Window") somewhere and saves; the window
// pasted there names its title "XPostFacto Update" as the original does.
struct PastedWindowCase {
    const char* what;
    bool intoProgressFile;  // else into the views file itself
    int pastedInto;         // the 'View' that takes the window
    const char* pasteAndSave;
};
const PastedWindowCase kPastedWindowCases[] = {
    {"onto itself", false, 1040, "menu 105\nwait-idle\nmenu 30\nwait-idle\n"},
    {"into another View resource", false, 1041,
     "menu 31\nwait-idle\nkey down\nmenu 6004\nwait-idle\nmenu 105\nwait-idle\nmenu 30\nwait-idle\n"},
    {"into another document", true, 1020,
     "get-file PROGRESS\nmenu 20\nwait-idle\nkey left\nmenu 6004\nwait-idle\nmenu 105\nwait-idle\nmenu 30\n"
     "wait-idle\n"},
};

TEST_F(ClipboardKeepsDataScript, APastedWindowKeepsItsTitle) {
    ASSERT_EQ(WindowTitleOf(kViewsFixture, 1040), "XPostFacto Update");
    for (const PastedWindowCase& c : kPastedWindowCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string views = CopyOf(kViewsFixture, folder, "views.rsrc");
        const std::string progress = CopyOf(kProgressFixture, folder, "progress.rsrc");
        std::string pasteAndSave = c.pasteAndSave;
        if (const size_t at = pasteAndSave.find("PROGRESS"); at != std::string::npos)
            pasteAndSave.replace(at, 8, progress);
        const auto [status, output] = RunScript(folder, CopyAllOf1040() + pasteAndSave, views);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(WindowTitleOf(c.intoProgressFile ? progress : views, c.pastedInto), "XPostFacto Update");
    }
}

// 'View' 1001 cut in the view list and pasted back: it keeps its ID and the file saved holds
// what it held, byte for byte.
TEST_F(ClipboardKeepsDataScript, AViewResourceCutAndPastedBackKeepsItsID) {
    const std::string views = CopyOf(kViewsFixture, fFolder, "views.rsrc");
    const auto [status, output] = RunScript(
        fFolder, "wait-idle\nkey left\nmenu 103\nwait-idle\nmenu 105\nwait-idle\nmenu 30\nwait-idle\n", views);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(Listing(views), Listing(kViewsFixture));
    for (const char* type : {"View", "STR#"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Dumped(views, type, 1001), Dumped(kViewsFixture, type, 1001));
    }
}

// 'View' 1040 copied in the views file's view list and pasted twice into the progress file,
// whose 'TxSt' 17832 is another style than the views file's: the pasted views name the
// progress file's equal style 27392 (it differs in the filler byte only), and no style is added.
TEST_F(ClipboardKeepsDataScript, APastedViewResourceNamesAnEqualStyleWhereItsIDIsTaken) {
    const std::string views = CopyOf(kViewsFixture, fFolder, "views.rsrc");
    const std::string progress = CopyOf(kProgressFixture, fFolder, "progress.rsrc");
    const auto [status, output] =
        RunScript(fFolder,
                  attributes_test::KeysDownToRow(11) + "menu 104\nwait-idle\nget-file " + progress +
                      "\nmenu 20\nwait-idle\nmenu 105\nwait-idle\nmenu 105\nwait-idle\nmenu 30\n"
                      "wait-idle\n",
                  views);
    EXPECT_EQ(status, 0) << output;
    auto styles = [](const std::string& file) {
        std::string kept;
        std::istringstream lines(Listing(file));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("'TxSt' ", 0) == 0) kept += line + "\n";
        return kept;
    };
    EXPECT_EQ(styles(progress), styles(kProgressFixture));
    const std::string listing = Listing(progress);
    int pastedViews = 0;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("'View' ", 0) != 0 || line.rfind("'View' 1020 ", 0) == 0) continue;
        ++pastedViews;
        const std::string id = line.substr(7, line.find(' ', 7) - 7);
        SCOPED_TRACE("View " + id);
        const std::string rez = Output(Tool("viewdump") + "--rez '" + progress + "' " + id);
        EXPECT_EQ(rez.find("17832"), std::string::npos);
        EXPECT_NE(rez.find("27392"), std::string::npos);
    }
    EXPECT_EQ(pastedViews, 2) << listing;
}

// Each row copies a whole View resource in the views file's view list and pastes it into a
// worksheet, and saves: the pasted window names its title and each pasted view its text, as the
// copied resource does; the worksheet's own views keep theirs.
struct ListCopyCase {
    const char* what;
    int copiedRow;  // the copied resource's row in the views file's view list
    int copiedID;
    bool intoProgressFile;  // else into 'View' 1041 of the views file itself
    int pastedInto;
};
// 'View' 1041 ("Update List"), the worksheet the views file's rows are pasted into.
constexpr int kUpdateListRow = 12;
const ListCopyCase kListCopyCases[] = {
    {"a window with its views, into another View resource", 11, 1040, false, 1041},
    {"a window with scrollers before its texts, into another View resource", 0, 1001, false, 1041},
    {"a window with its views, into another document", 11, 1040, true, 1020},
};

TEST_F(ClipboardKeepsDataScript, AViewResourceCopiedInTheViewListPastesIntoAWorksheetWithItsTexts) {
    for (const ListCopyCase& c : kListCopyCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string views = CopyOf(kViewsFixture, folder, "views.rsrc");
        const std::string progress = CopyOf(kProgressFixture, folder, "progress.rsrc");
        std::string openTarget = "get-file " + progress + "\nmenu 20\nwait-idle\nkey left\n";
        if (!c.intoProgressFile) {
            openTarget.clear();
            for (int row = c.copiedRow; row < kUpdateListRow; ++row) openTarget += "key down\n";
        }
        const auto [status, output] =
            RunScript(folder,
                      attributes_test::KeysDownToRow(c.copiedRow) + "menu 104\nwait-idle\n" + openTarget +
                          "menu 6004\nwait-idle\nmenu 105\nwait-idle\nmenu 30\nwait-idle\n",
                      views);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        const std::string target = c.intoProgressFile ? kProgressFixture : kViewsFixture;
        // The pasted window stands in for the worksheet's own; the views pasted follow its views.
        std::vector<std::string> expected = ViewTextsOf(kViewsFixture, c.copiedID);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(expected.front().rfind("Window ", 0), 0u);
        std::vector<std::string> before = ViewTextsOf(target, c.pastedInto);
        if (!before.empty() && before.front().rfind("Window ", 0) == 0) before.erase(before.begin());
        expected.insert(expected.begin() + 1, before.begin(), before.end());
        EXPECT_EQ(ViewTextsOf(c.intoProgressFile ? progress : views, c.pastedInto), expected);
    }
}

// The 'TxSt' lines of rsrcdump's listing of the file.
std::string TextStylesOf(const std::string& file) {
    std::string kept;
    std::istringstream lines(Listing(file));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("'TxSt' ", 0) == 0) kept += line + "\n";
    return kept;
}

std::set<int> IDsListed(const std::string& styles) {
    std::set<int> ids;
    std::istringstream lines(styles);
    for (std::string line; std::getline(lines, line);) ids.insert(std::stoi(line.substr(7)));
    return ids;
}

// The style ID the static text of the identifier names in the 'View' resource, from its Rez text.
std::string StyleNamedBy(const std::string& file, int viewID, const std::string& identifier) {
    const std::string rez = Output(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(viewID));
    const size_t at = rez.find("'" + identifier + "'");
    std::smatch style;
    const std::string after = at == std::string::npos ? "" : rez.substr(at, 1200);
    if (!std::regex_search(after, style, std::regex(R"((\w+), (?:dont)?[pP]referOutline)"))) return "(none)\n" + rez;
    return style[1].str();
}

// The black pixels of a line of the screen shot around the point, one row after another.
std::vector<bool> BlackAround(const std::string& shot, int h, int v) {
    const PixelImage image = LoadPixelImagePNG(shot);
    std::vector<bool> black;
    for (int y = v - 8; !image.IsEmpty() && y <= v + 8; ++y)
        for (int x = h - 60; x < h + 120; ++x) black.push_back((image.At(x, y) & 0xFFFFFF) == 0);
    return black;
}

// Each row brings 'View' 1005's text style 8715 ("Application 9, bold") into the progress file,
// whose style 8715 is another, so that it must go in under a new ID; then gives the progress
// window's status text the application's own style 131 ("Geneva 9, plain") by its ID in the Text
// Style dialog, and saves. The new ID is none the application's file holds; and the status
// text, the file opened again, still has the application's style and names its ID.
struct StyleIntoProgressCase {
    const char* what;
    const char* bring;  // from the views file's list, ends with the progress file's worksheet of 1020 in front
};
const StyleIntoProgressCase kStyleIntoProgressCases[] = {
    {"the whole View pasted in the view list",
     "key left\nkey down\nmenu 104\nwait-idle\nget-file PROGRESS\nmenu 20\nwait-idle\nmenu 105\nwait-idle\n"
     "key left\nkey down\nmenu 6004\nwait-idle\n"},
    {"its text pasted on a worksheet",
     "key left\nkey down\nmenu 6004\nwait-idle\nclick @urlT\nmenu 104\nwait-idle\nget-file PROGRESS\nmenu 20\n"
     "wait-idle\nkey left\nmenu 6004\nwait-idle\nclick @canc\nmenu 105\nwait-idle\n"},
};

TEST_F(ClipboardKeepsDataScript, ABroughtInTextStyleTakesNoIDTheApplicationsStylesHave) {
    const std::set<int> applications = IDsListed(TextStylesOf(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc"));
    ASSERT_EQ(applications.count(131), 1u);
    ASSERT_NE(TextStylesOf(kProgressFixture).find("'TxSt' 8715 \"System 12, plain"), std::string::npos);
    for (const StyleIntoProgressCase& c : kStyleIntoProgressCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string views = CopyOf(kViewsFixture, folder, "views.rsrc");
        const std::string progress = CopyOf(kProgressFixture, folder, "progress.rsrc");
        std::string bring = c.bring;
        const size_t at = bring.find("PROGRESS");
        bring.replace(at, 8, progress);
        const std::string given = folder.Path() + "/given.png", reopened = folder.Path() + "/reopened.png";
        const std::string giveStyle = "click @stut\nmenu 5015\nwait-idle\nclick @TSTN double\ntype 131\nkey tab\n"
                                      "where @TSNM\nshot ";
        const auto [status, output] = RunScript(
            folder, "wait-idle\n" + bring + giveStyle + given + "\nkey enter\nwait-idle\nmenu 30\nwait-idle\n", views);
        EXPECT_EQ(status, 0) << output;
        const std::string styles = TextStylesOf(progress);
        const size_t pasted = styles.find("\"Application 9, bold\"");
        ASSERT_NE(pasted, std::string::npos) << styles;
        const int pastedID = std::stoi(styles.substr(styles.rfind("'TxSt' ", pasted) + 7));
        EXPECT_NE(pastedID, 8715);
        for (int id : IDsListed(styles)) EXPECT_EQ(applications.count(id), 0u) << "the file holds 'TxSt' " << id;
        EXPECT_EQ(StyleNamedBy(progress, 1020, "stut"), "131");

        // Opened again, the status text shows the application's style as it was given, and a
        // change beside it saves it under the same ID.
        const auto [again, againOutput] =
            RunScript(folder,
                      "wait-idle\nkey left\nkey down\nmenu 6004\nwait-idle\n" + giveStyle + reopened +
                          "\nkey enter\nwait-idle\nkey right\nmenu 30\nwait-idle\n",
                      progress);
        EXPECT_EQ(again, 0) << againOutput;
        std::smatch name;
        ASSERT_TRUE(std::regex_search(output, name, std::regex(R"(@TSNM is at (\d+) (\d+))"))) << output;
        const std::vector<bool> shown = BlackAround(given, std::stoi(name[1]), std::stoi(name[2]));
        ASSERT_NE(std::count(shown.begin(), shown.end(), true), 0);
        EXPECT_EQ(BlackAround(reopened, std::stoi(name[1]), std::stoi(name[2])), shown);
        EXPECT_EQ(StyleNamedBy(progress, 1020, "stut"), "131");
        for (int id : IDsListed(TextStylesOf(progress)))
            EXPECT_EQ(applications.count(id), 0u) << "the file holds 'TxSt' " << id;
    }
}

}  // namespace
