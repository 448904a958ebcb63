// The program itself, headless, on copies of the real views fixture: an apply with nothing
// changed, a nudge, an undone snap or resize, an adorner removed, a title typed and a duplicate
// saved twice each leave every value the user did not change as the file held it. The saved
// resource is read back as Rez text by the viewdump tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;
using attributes_test::KeysDownToRow;
using attributes_test::ToolOutput;

const std::string kFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

std::string Rez(const std::string& file, int id) {
    return ToolOutput("viewdump' --rez '" + file + "' " + std::to_string(id));
}

// The Rez text of the record of the view with the identifier, up to the start of the next one.
std::string RecordOf(const std::string& rez, const std::string& identifier) {
    size_t at = rez.find("'" + identifier + "', enabled");
    if (at == std::string::npos) at = rez.find("'" + identifier + "', notEnabled");
    if (at == std::string::npos) return {};
    const size_t next = rez.find("ViewSignatureAndClassname", at);
    return rez.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// The text a view's title reference names in the file's string lists ("" for none).
std::string TitleOf(const std::string& file, const std::string& record) {
    std::smatch found;
    if (!std::regex_search(record, found, std::regex(R"(Button \{\s*\n[^\n]*\n\s*(-?\d+), (\d+))"))) return "no button";
    const std::string list = ToolOutput("rsrcdump' --show '" + file + "' 'STR#' " + found[1].str());
    std::smatch item;
    if (!std::regex_search(list, item, std::regex("\\n\\s*" + found[2].str() + "\\. \"([^\"]*)\""))) return {};
    return item[1].str();
}

struct KeptCase {
    const char* what;
    std::string script;  // run on a copy of the fixture, which it saves
    int view;
    // Checks the saved resource against the fixture's, both as Rez text; `file` is the saved copy.
    std::function<void(const std::string& before, const std::string& after, const std::string& file)> check;
};

// The saved resource reads as the file's did, line for line; the first line that differs is shown.
void Unchanged(const std::string& before, const std::string& after, const std::string&) {
    std::istringstream was(before), is(after);
    for (int line = 1; was || is; ++line) {
        std::string a, b;
        std::getline(was, a);
        std::getline(is, b);
        if (a == b) continue;
        ADD_FAILURE() << "line " << line << " was \"" << a << "\", is \"" << b << "\"";
        return;
    }
}

const std::string kSave = "menu 30\nwait-idle\nquit\n";

const std::string kWhiteBackgroundAdded =
    "drag @AVSB+0-40 @AVSB+0+90\nclick @AVSC+0-14\nclick @ADD1\nclick @APLY\nwait-idle\n";

// The default button keeps the drawing environment it was stored with, with a white background
// adorner or without.
auto KeepsItsDrawingEnvironment(bool adorned) {
    return [adorned](const std::string& before, const std::string& after, const std::string&) {
        auto environment = [](const std::string& record) {
            const size_t at = record.find("DrawingEnvironment");
            return at == std::string::npos ? std::string() : record.substr(at, record.find("Adorner", at) - at);
        };
        const std::string record = RecordOf(after, "upda");
        EXPECT_NE(environment(RecordOf(before, "upda")).find("{ 3, 3 }, 8, $\"FFFF FFFF FFFF FFFF\""),
                  std::string::npos)
            << before;
        EXPECT_EQ(environment(record).find("Theme"), std::string::npos) << record;
        EXPECT_NE(environment(record).find("{ 3, 3 }, 8, $\"FFFF FFFF FFFF FFFF\""), std::string::npos) << record;
        EXPECT_EQ(record.find("'wgad'") != std::string::npos, adorned) << record;
    };
}

std::vector<KeptCase> Cases() {
    return {
        // Every static text of the file is stored not enabled and not dimmed.
        {"an apply with nothing changed, on a static text",
         KeysDownToRow(4) +
             "menu 6004\nwait-idle\nclick @intx\nmenu 6001\n"
             "wait-idle\nkey enter\nwait-idle\n" +
             kSave,
         1010, Unchanged},
        {"a snap of a scroller, undone",
         "wait-idle\nmenu 6004\nwait-idle\nclick @boli\nmenu 5009\nwait-idle\n"
         "key z command\nwait-idle\n" +
             kSave,
         1001, Unchanged},
        // From the grow handle at the scroller's bottom-right corner, 20 narrower and 18 lower.
        {"a resize of a scroller by its grow handle, undone",
         "wait-idle\nmenu 6004\nwait-idle\nclick @boli\ndrag @boli+125+78 @boli+105+60\nwait-idle\n"
         "key z command\nwait-idle\n" +
             kSave,
         1001, Unchanged},
        {"a nudge of the text view, which edit mode keeps from idling",
         KeysDownToRow(15) + "menu 6004\nwait-idle\nclick @LogV\nkey right\nwait-idle\n" + kSave, 1100,
         [](const std::string& before, const std::string& after, const std::string&) {
             EXPECT_NE(RecordOf(before, "LogV").find("'LogV', enabled, 0,"), std::string::npos) << before;
             const std::string record = RecordOf(after, "LogV");
             EXPECT_NE(record.find("'LogV', enabled, 0,"), std::string::npos) << record;
             EXPECT_NE(record.find("{ 0, 1 }, { 373, 469 }"), std::string::npos) << record;
         }},
        // Hilite is the fifth available row; Round Rectangle the second attached one.
        {"the default button's round rectangle removed in the adorners window",
         KeysDownToRow(11) +
             "menu 6004\nwait-idle\nclick @upda\nmenu 6008\nwait-idle\nclick @AVSC+0+2\nclick @ADD1\n"
             "click @ATSC+0-84\nclick @DEL1\nclick @APLY\nwait-idle\n" +
             kSave,
         1040,
         [](const std::string& before, const std::string& after, const std::string&) {
             EXPECT_NE(RecordOf(before, "upda").find("'rrct'"), std::string::npos) << before;
             const std::string record = RecordOf(after, "upda");
             EXPECT_EQ(record.find("'rrct'"), std::string::npos) << record;
             EXPECT_NE(record.find("HiliteAdorner"), std::string::npos) << record;
         }},
        // White Background is the fourth row of the available list scrolled to its end; the
        // default button has a drawing environment of its own.
        {"a white background given to the default button in the adorners window",
         KeysDownToRow(11) + "menu 6004\nwait-idle\nclick @upda\nmenu 6008\nwait-idle\n" + kWhiteBackgroundAdded +
             kSave,
         1040, KeepsItsDrawingEnvironment(true)},
        {"a white background given to the default button and taken off again",
         KeysDownToRow(11) + "menu 6004\nwait-idle\nclick @upda\nmenu 6008\nwait-idle\n" + kWhiteBackgroundAdded +
             "click @DEL1\nclick @APLY\nwait-idle\n" + kSave,
         1040, KeepsItsDrawingEnvironment(false)},
        {"a title typed, then Tab and Enter",
         KeysDownToRow(11) +
             "menu 6004\nwait-idle\nclick @upda\nmenu 6001\nwait-idle\nclick @LABL double\n"
             "type Update All\nkey tab\nkey enter\nwait-idle\n" +
             kSave,
         1040,
         [](const std::string&, const std::string& after, const std::string& file) {
             EXPECT_EQ(TitleOf(file, RecordOf(after, "upda")), "Update All") << RecordOf(after, "upda");
         }},
    };
}

TEST(KeptValuesScript, AnEditChangesOnlyWhatTheUserChanged) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const KeptCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder, "views.rsrc");
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << c.script;
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;
        c.check(Rez(kFixture, c.view), Rez(file, c.view), file);
    }
}

// The first row holds View 1001 and its popup, which names no menu; the copy is saved twice
// without being opened.
TEST(KeptValuesScript, ADuplicatedViewSavedTwiceIsSavedTheSame) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder, "views.rsrc");
    const std::string first = folder.Path() + "/n1.rsrc";
    const std::string second = folder.Path() + "/n2.rsrc";
    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << "wait-idle\nmenu 1010\nwait-idle\nmenu 32\nput-file " << first
                          << "\nwait-idle\nmenu 32\nput-file " << second << "\nwait-idle\nquit\n";
    const auto [status, output] = attributes_test::RunProgram(folder, script, file);
    ASSERT_EQ(status, 0) << output;
    const std::string listing = ToolOutput("rsrcdump' '" + first + "'");
    int copyID = 0;
    std::smatch made;
    for (std::string rest = listing; std::regex_search(rest, made, std::regex(R"('View' (\d+) "Grid Window")"));
         rest = made.suffix())
        if (made[1].str() != "1001") copyID = std::stoi(made[1].str());
    ASSERT_NE(copyID, 0) << listing;
    const std::string once = Rez(first, copyID);
    EXPECT_EQ(Rez(second, copyID), once);
    // And as the view it copies: the popup's fields, its menu ID among them.
    auto popup = [](const std::string& rez) {
        std::smatch found;
        return std::regex_search(rez, found, std::regex(R"(Popup \{[^}]*\})")) ? found[0].str() : std::string();
    };
    EXPECT_FALSE(popup(once).empty()) << once;
    EXPECT_EQ(popup(once), popup(Rez(kFixture, 1001)));
}

// A resource name holds 255 characters, whatever a class name may hold: the copy's View 1001
// renamed so, its view nudged and the file saved, the View and the string list written for its
// texts both bear the whole name.
TEST(KeptValuesScript, ALongViewNameIsKeptWhole) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder, "views.rsrc");
    const std::string name =
        "Grid Window, the one XPostFacto shows when it starts, with the volumes and what each can install";
    ASSERT_GT(name.size(), 63u);
    const SInt16 refNum = OpenResFile(file);
    ASSERT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    Handle view = Get1Resource('View', 1001);
    ASSERT_NE(view, nullptr);
    SetResInfo(view, 1001, CStr255_AC(name).Pascal());
    CloseResFile(refNum);
    const std::string listed = "'View' 1001 \"" + name + "\"";
    ASSERT_NE(ToolOutput("rsrcdump' '" + file + "'").find(listed), std::string::npos);

    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << "wait-idle\nmenu 6004\nwait-idle\nclick @boli\nkey right\nwait-idle\n" << kSave;
    const auto [status, output] = attributes_test::RunProgram(folder, script, file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("line "), std::string::npos) << output;
    const std::string saved = ToolOutput("rsrcdump' '" + file + "'");
    EXPECT_NE(saved.find(listed), std::string::npos) << saved;
    EXPECT_NE(saved.find("'STR#' 1001 \"" + name + "\""), std::string::npos) << saved;
    EXPECT_NE(RecordOf(Rez(file, 1001), "boli").find("{ 2, 3 }, { 160, 256 }"), std::string::npos) << "no nudge saved";
}

}  // namespace
