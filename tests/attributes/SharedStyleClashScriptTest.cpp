// A text style given to a view beside a shared style file whose 'TxSt' IDs the document also
// holds, through the program itself, headless: the preferences made in the preferences window
// with a copy of the real views file as the one shared style file (its 'TxSt' 8715 is
// "Application 9, bold"), the real progress file as the document (its 8715 is "System 12, plain,
// blue"; its 17832 differs from the shared one too, its 19938 and 27392 are the same). Whether
// the style is built with New Style… or picked from the menu, the saved view names an ID under
// which the document finds the style the user chose.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"

// A namespace of its own: the folder's tests are compiled in batches, which share file-local names.
namespace shared_style_clash_script {

namespace fs = std::filesystem;
using namespace attributes_test;

const char kProgressFixture[] = "/fixtures/views/xpostfacto-progress-b566339.rsrc";

// The preferences folder of a user who chose the shared file in the preferences window.
std::string MakePreferences(const files_test::TempFolder& folder, const std::string& shared) {
    const std::string prefs = folder.Path() + "/prefs";
    const std::string script = folder.Path() + "/prefs.txt";
    // The untitled document the program starts with is closed first: shared files are chosen
    // with no document open.
    std::ofstream(script) << "wait-idle\nmenu 31\nwait-idle\nmenu 4104\nwait-idle\nget-file " << shared
                          << "\nclick @addf\nwait-idle\nclick @okay\nwait-idle\nquit\n";
    const auto [status, output] = RunCommand("TMPDIR='" + folder.Path() + "' '" + VANTIX_BINARY_DIR +
                                             "/vantix' --headless --script '" + script + "' --prefs '" + prefs + "'");
    EXPECT_EQ(status, 0) << output;
    return prefs;
}

std::pair<int, std::string> RunWithPreferences(const files_test::TempFolder& folder, const std::string& prefs,
                                               const std::string& script, const std::string& file) {
    return RunCommand("TMPDIR='" + folder.Path() + "' '" + VANTIX_BINARY_DIR + "/vantix' --headless --script '" +
                      script + "' --prefs '" + prefs + "' '" + file + "'");
}

// The text style 'desc' of View 1020 names, as the saved file's Rez text gives it.
std::string StyleIDOfDesc(const std::string& file) {
    const std::string rez = ToolOutput("viewdump' --rez '" + file + "' 1020");
    std::smatch found;
    if (!std::regex_search(rez, found, std::regex(R"('desc',[^]*?StaticText \{\s*\w+, \w+, \w+, \w+, \w+, (\w+),)")))
        return "no 'desc' in: " + rez;
    return found[1].str();
}

// A style as the bytes of a 'TxSt' give it, the filler byte left out: face, size, colour, font.
std::string StyleText(const std::vector<UInt8>& bytes) {
    if (bytes.size() < 11 || bytes.size() < 11u + bytes[10]) return "malformed";
    std::string text = std::to_string(bytes[0]) + " " + std::to_string(SInt16((bytes[2] << 8) | bytes[3]));
    for (size_t at = 4; at < 10; at += 2) text += " " + std::to_string((bytes[at] << 8) | bytes[at + 1]);
    std::string font(bytes.begin() + 11, bytes.begin() + 11 + bytes[10]);
    for (char& c : font) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text + " '" + font + "'";
}

const char kApplication9Bold[] = "1 9 0 0 0 'a'";

std::optional<std::vector<UInt8>> StyleIn(const std::string& file, ResID id) {
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    if (refNum == kResFileNotOpened) return std::nullopt;
    CScopeExit_AC close([&] { CloseResFile(refNum); });
    const std::optional<app_test::HeldResource> held = app_test::ResourceIn(refNum, 'TxSt', id);
    if (!held) return std::nullopt;
    return held->bytes;
}

// The style the document finds under the ID: its own first, then the shared file's.
std::string StyleTheDocumentFinds(const std::string& document, const std::string& shared, const std::string& id) {
    if (id.empty() || !std::isdigit(static_cast<unsigned char>(id[0]))) return "no ID: " + id;
    const ResID number = ResID(std::stoi(id));
    if (const auto own = StyleIn(document, number)) return StyleText(*own);
    if (const auto theirs = StyleIn(shared, number)) return StyleText(*theirs);
    return "none under " + id;
}

std::vector<ResID> StyleIDsIn(const std::string& file) {
    std::vector<ResID> ids;
    const std::string listing = ToolOutput("rsrcdump' '" + file + "'");
    const std::regex line(R"('TxSt' (\d+) )");
    for (auto at = std::sregex_iterator(listing.begin(), listing.end(), line); at != std::sregex_iterator(); ++at)
        ids.push_back(ResID(std::stoi((*at)[1].str())));
    return ids;
}

// 'desc' selected on the worksheet of View 1020, the document's only row.
const char kSelectDesc[] = "wait-idle\nkey left\nmenu 6004\nwait-idle\nclick @desc\nwait-idle\n";
// In the Text Style… dialog: New Style…, Application 9 and Bold, confirmed.
const char kNewStyle[] = "click @'new '\nwait-idle\nclick @APP9\nclick @bold\nwait-idle\nkey return\nwait-idle\n";
const std::string kBuiltInDialog = std::string("menu 5015\nwait-idle\n") + kNewStyle + "key return\nwait-idle\n";
// A row of the menu picked: in the Text Style… dialog, and in the attributes window's panel (a
// page down), applied with Enter. The menu lists the shared file's seven styles (its 8715,
// "Application 9, bold", the third), a line, then the document's own that the shared file does
// not hold the same: 8715 (the ninth row), 16903 and 17832.
std::string PickedInDialog(int row) {
    return "menu 5015\nwait-idle\npick @TSTP " + std::to_string(row) + "\nwait-idle\nkey return\nwait-idle\n";
}
std::string PickedInPanel(int row) {
    return "menu 6001\nwait-idle\nclick @vbar+0+150\npick @TSTP " + std::to_string(row) +
           "\nwait-idle\nkey enter\nwait-idle\nmenu 6004\nwait-idle\n";
}
const char kSave[] = "click 600 600\nwait-idle\nmenu 30\nwait-idle\n";
const char kSystem12Blue[] = "0 12 0 0 65535 ''";

struct ClashCase {
    const char* what;
    bool clash;            // the document holds 8715 as the fixture has it, else under another ID
    std::string choose;    // with 'desc' selected
    bool newStyle;         // a 'TxSt' is to be added to the document
    const char* expected;  // the style the document finds for 'desc'
};

const ClashCase kCases[] = {
    {"New Style… beside the clash", true, kBuiltInDialog, true, kApplication9Bold},
    {"the shared row picked in the dialog beside the clash", true, PickedInDialog(3), true, kApplication9Bold},
    {"the shared row picked in the attributes beside the clash", true, PickedInPanel(3), true, kApplication9Bold},
    {"the document's own row picked beside the clash", true, PickedInDialog(9), false, kSystem12Blue},
    {"New Style… with no clash", false, kBuiltInDialog, false, kApplication9Bold},
    {"the shared row picked in the dialog with no clash", false, PickedInDialog(3), false, kApplication9Bold},
    {"the shared row picked in the attributes with no clash", false, PickedInPanel(3), false, kApplication9Bold},
};

TEST(SharedStyleClashScript, AStyleBuiltOrPickedIsTheStyleTheSavedViewNames) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const ClashCase& c : kCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string shared = CopyOfRealViewsFile(folder, "shared.rsrc");
        const std::string prefs = MakePreferences(folder, shared);
        const std::string document = folder.Path() + "/progress.rsrc";
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + kProgressFixture, document);
        fs::permissions(document, fs::perms::owner_read | fs::perms::owner_write);
        if (!c.clash) app_test::ChangeResource(document, 'TxSt', 8715, [](Handle h) { SetResInfo(h, 8716, nullptr); });
        const std::vector<ResID> before = StyleIDsIn(document);

        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << kSelectDesc << c.choose << kSave << "quit\n";
        const auto [status, output] = RunWithPreferences(folder, prefs, script, document);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;  // no step failed

        const std::string id = StyleIDOfDesc(document);
        EXPECT_EQ(StyleTheDocumentFinds(document, shared, id), c.expected) << "'desc' names " << id;
        const std::vector<ResID> after = StyleIDsIn(document);
        EXPECT_EQ(after.size(), before.size() + (c.newStyle ? 1 : 0)) << "'desc' names " << id;
        // Nothing made, the ID is the one picked or the shared one equal to the built style.
        if (!c.newStyle) { EXPECT_EQ(id, "8715"); }
    }
}

// The clashes of the document with the shared file are told once, in one alert, however often the
// menu of styles is built (New Style… twice); the two styles that are the same in both files are no clash.
TEST(SharedStyleClashScript, AClashIsToldOnceForTheFile) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    const std::string shared = CopyOfRealViewsFile(folder, "shared.rsrc");
    const std::string prefs = MakePreferences(folder, shared);
    const std::string document = folder.Path() + "/progress.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + kProgressFixture, document);
    fs::permissions(document, fs::perms::owner_read | fs::perms::owner_write);

    const std::string script = folder.Path() + "/script.txt";
    // The dialog twice, each time with New Style…
    std::ofstream(script) << kSelectDesc << kBuiltInDialog << kBuiltInDialog << kSave << "quit\n";
    const auto [status, output] = RunWithPreferences(folder, prefs, script, document);
    EXPECT_EQ(status, 0) << output;
    std::vector<std::string> alerts;
    const std::regex alert(R"(alert \d+: [^\n]*)");
    for (auto at = std::sregex_iterator(output.begin(), output.end(), alert); at != std::sregex_iterator(); ++at)
        alerts.push_back(at->str());
    ASSERT_EQ(alerts.size(), 1u) << output;
    for (const char* clash : {"8715", "17832"}) EXPECT_NE(alerts[0].find(clash), std::string::npos) << alerts[0];
    for (const char* same : {"19938", "27392"}) EXPECT_EQ(alerts[0].find(same), std::string::npos) << alerts[0];
}

}  // namespace shared_style_clash_script
