// The attributes window driven from outside, as a user drives the program: a headless script on
// a copy of the application's own resource file selects a view, opens the window, types new
// values into the view panel and applies them; the saved file holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using namespace attributes_test;
namespace fs = std::filesystem;

TEST(AttributesScript, TypedLocationSizeIdentifierAndPenReachTheSavedFile) {
    files_test::TempFolder folder;
    const std::string file = CopyOfApplicationFile(folder);
    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << "wait-idle\n"
                             "menu 6004\n"  // 'View' 1010, the first row
                             "wait-idle\n"
                             // The dialog view, in its margin right of the fields: its
                             // panels are short enough to show the view panel's fields.
                             "click @SIZE+285+150\n"
                             "menu 6001\n"
                             "wait-idle\n"
                             "click @HLOC double\ntype 90\n"
                             "click @VLOC double\ntype 44\n"
                             "click @HSZE double\ntype 60\n"
                             "click @VSZE double\ntype 18\n"
                             "click @CLID double\ntype SZ2\n"
                             "click @vbar+0+150\n"  // a page down, to the pen fields
                             "click @PSZV double\ntype 3\n"
                             "key enter\n"
                             "wait-idle\n"
                             "menu 30\n"
                             "wait-idle\n"
                             "quit\n";
    const std::string bin = VANTIX_BINARY_DIR;
    const auto [status, output] = RunProgram(folder, script, file);
    ASSERT_EQ(status, 0) << output;
    const auto [dumped, rez] = RunCommand("'" + bin + "/viewdump' --rez '" + file + "' 1010");
    ASSERT_EQ(dumped, 0) << rez;
    const size_t at = rez.find("'SZ2 '");
    ASSERT_NE(at, std::string::npos) << rez;
    const std::string view = rez.substr(at, 600);
    EXPECT_NE(view.find("{ 44, 90 }, { 18, 60 }"), std::string::npos) << view;
    EXPECT_NE(view.find("DrawingEnvironment, { 3, 1 }, 8"), std::string::npos) << view;
}

// The number of 'View' resources of the file with an ID below `id`: the row above the view's in
// the view list, which lists them by ID.
int ViewsBelow(const std::string& file, int id) {
    const auto [status, listing] = RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' '" + file + "'");
    if (status != 0) return -1;
    int below = 0;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("'View' ", 0) == 0 && std::stoi(line.substr(7)) < id) ++below;
    return below;
}

// The list, a static text, a button and the scroller of the resource picker's layout changed
// through their panels: what was typed, clicked and picked is in the saved file.
TEST(AttributesScript, ControlTextGridAndScrollerPanelsReachTheSavedFile) {
    files_test::TempFolder folder;
    const std::string file = CopyOfApplicationFile(folder);
    const int row = ViewsBelow(file, 4002);
    ASSERT_GT(row, 0);
    std::string script = KeysDownToRow(row);
    const std::string shots = folder.Path();
    script += "menu 6004\nwait-idle\n"
              "click @ptlv\nmenu 6001\nwait-idle\n"
              "click @rnum double\ntype 5\n"
              "click @rhgt double\ntype 20\n"
              "key enter\nwait-idle\n"
              "menu 6004\nwait-idle\n"
              "click @stat\nmenu 6001\nwait-idle\n"
              "click @RGTR\n"
              "click @LABL double\ntype Pick one\n"
              "key enter\nwait-idle\n"
              "menu 6004\nwait-idle\n"
              "click @cncl\nmenu 6001\nwait-idle\n"
              "click @MBDB\n"
              "pick @PCHO 2\n"       // mCancelHit
              "click @vbar+0+150\n"  // a page down, to the text style
              "pick @TSTP 1\n"       // the document's first style, 'TxSt' 131
              "key enter\nwait-idle\n"
              "click @vbar+0-150\n"  // and a page up again
              // The scroller is covered by its list: its row in the hierarchy window selects it.
              "menu 6002\nwait-idle\n"
              "click 280 174\n"
              "menu 6001\nwait-idle\n"
              "click @ihsb\n"
              "key enter\nwait-idle\n"
              "menu 6004\nwait-idle\n"
              "shot " +
              shots +
              "/worksheet.png\n"
              "menu 30\nwait-idle\n"
              "quit\n";
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script;
    const std::string bin = VANTIX_BINARY_DIR;
    const auto [status, output] = RunProgram(folder, scriptFile, file);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("line"), std::string::npos) << output;  // no step failed
    const auto [dumped, rez] = RunCommand("'" + bin + "/viewdump' --rez '" + file + "' 4002");
    ASSERT_EQ(dumped, 0) << rez;
    const std::string dump = rez;  // a structured binding is no lambda's to capture
    auto view = [&dump](const char* identifier) {
        const size_t at = dump.find(std::string(identifier) + ", enabled");
        return at == std::string::npos ? std::string() : dump.substr(at, 900);
    };
    // The list: 5 rows of 20.
    EXPECT_NE(view("'ptlv'").find("TextListView {\n\t\t\t\t5, 1, 20, "), std::string::npos) << view("'ptlv'");
    EXPECT_NE(view("'stat'").find("justRight"), std::string::npos) << view("'stat'");
    // The default button: 4 up and left, 8 larger, inset 4, pen 3 x 3, its ring and its message.
    const std::string cancel = view("'cncl'");
    EXPECT_NE(cancel.find("{ 224, 256 }, { 28, 76 }"), std::string::npos) << cancel;
    EXPECT_NE(cancel.find("{ 3, 3 }"), std::string::npos) << cancel;
    EXPECT_NE(cancel.find("'rrct'"), std::string::npos) << cancel;
    EXPECT_NE(cancel.find("mCancelHit, notHilited, notDimmed, notSizeable, { 4, 4, 4, 4 }, 131,"), std::string::npos)
        << cancel;
    // The new horizontal bar, named after the scroller, which names it in turn.
    EXPECT_NE(view("'scrh'").find("h, 0, 0, 0"), std::string::npos) << rez;
    EXPECT_NE(view("'scrl'").find("Scroller {\n\t\t\t\t'vbar', 'scrh', "), std::string::npos) << view("'scrl'");
    const auto [listed, strings] = RunCommand("'" + bin + "/rsrcdump' --show '" + file + "' 'STR#' 4002");
    EXPECT_NE(strings.find("\"Pick one\""), std::string::npos) << strings;
    EXPECT_TRUE(fs::exists(shots + "/worksheet.png"));
}

// The window panel of 'View' 4002 (the resource picker's window): a kind, the close box off and
// a target applied with Enter, then floating with the side title bar and a new title; the saved
// file holds a floating window of the side-title zoomable proc ID with them.
TEST(AttributesScript, TheWindowPanelTurnsAWindowFloatingInTheSavedFile) {
    files_test::TempFolder folder;
    const std::string file = CopyOfApplicationFile(folder);
    const std::string script = folder.Path() + "/script.txt";
    {
        std::ofstream out(script);
        out << "wait-idle\n";
        // 'View' 4002 is row 92 of the list of the application's views.
        for (int row = 1; row < 92; ++row) out << "key down\n";
        out << "menu 6004\n"
               "wait-idle\n"
               "click @WArb\n"  // the worksheet's window-attributes button
               "wait-idle\n"
               "drag 968 452 968 766\n"  // the attributes window's grow box, down to the screen's foot
               "wait-idle\n"
               "click @zmDP\n"
               "click @' GO '\n"
               "click @Trgt\n"
               "key right\nkey right\nkey right\nkey right\n"
               "key delete\nkey delete\nkey delete\nkey delete\n"
               "type ptlv\n"
               "key enter\n"
               "wait-idle\n"
               "click @Flot\n"
               "click @FSTi\n"
               "click @vbar+0+150\n"  // a page down, to the title
               "click @LABL\n"
               "key a command\n"  // the whole title
               "type Chooser\n"
               "key enter\n"
               "wait-idle\n"
               "menu 30\n"
               "wait-idle\n"
               "quit\n";
    }
    const std::string bin = VANTIX_BINARY_DIR;
    const auto [status, output] = RunProgram(folder, script, file);
    ASSERT_EQ(status, 0) << output;
    const auto [dumped, rez] = RunCommand("'" + bin + "/viewdump' --rez '" + file + "' 4002");
    ASSERT_EQ(dumped, 0) << rez;
    const size_t at = rez.find("FloatWindow {");
    ASSERT_NE(at, std::string::npos) << rez;
    EXPECT_NE(rez.find("'fwnd'"), std::string::npos) << rez;
    const std::string window = rez.substr(at, 400);
    EXPECT_NE(window.find("1999, 'ptlv', noGoAwayBox, resizable"), std::string::npos) << window;
    EXPECT_NE(window.find(" floats,"), std::string::npos) << window;
    // A typed title no list held joins the resource's own string list, and the window names it.
    std::smatch named;
    ASSERT_TRUE(std::regex_search(window, named, std::regex("filler, 4002, ([0-9]+)"))) << window;
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    ASSERT_GT(refNum, 0);
    Str255 title{};
    GetIndString(title, 4002, SInt16(std::stoi(named[1].str())));
    CloseResFile(refNum);
    EXPECT_EQ(CStr255_AC::FromPascal(title), "Chooser");
}

// The fields a view's class adds to the view's, as viewdump writes them, on one line; the view is
// found by its identifier.
std::string ClassFields(const std::string& rez, const std::string& identifier) {
    const size_t at = rez.find(identifier + ", enabled");
    if (at == std::string::npos) return {};
    const std::string view = rez.substr(at, rez.find("ViewSignatureAndClassname", at) - at);
    const size_t close = view.rfind("\n\t\t\t}");
    const size_t open = close == std::string::npos ? close : view.rfind(" {\n", close);
    if (open == std::string::npos) return {};
    std::string fields;
    for (char c : view.substr(open + 3, close - open - 3))
        if (c != '\t') fields += c == '\n' ? ' ' : c;
    return fields;
}

// The icon, pattern and popup of the resource picker's preview given resources of the document
// by ID through their panels (the IDs typed, each whole field selected first), applied with Enter
// and saved: the file holds the IDs, and the reopened worksheet draws them.
TEST(AttributesScript, TheIconPatternAndPopupPanelsNameTheDocumentsResources) {
    files_test::TempFolder folder;
    const std::string file = CopyOfApplicationFile(folder);
    const int row = ViewsBelow(file, 4002);
    ASSERT_GT(row, 0);
    std::string open = KeysDownToRow(row);
    open += "menu 6004\nwait-idle\n";
    auto typed = [](const char* view, const char* field, const char* text) {
        return std::string("click @") + view + "\nmenu 6001\nwait-idle\nclick @" + field + "\nkey a command\ntype " +
               text + "\n";
    };
    const std::string back = "key enter\nwait-idle\nmenu 6004\nwait-idle\n";  // applied, the worksheet again
    const std::string script = open + typed("ICON", "RSID", "4012") + back +  // a 'cicn'
                               typed("'PAT '", "RSID", "1002") + back +       // a 'ppat'
                               typed("MENU", "RSID", "244") +                 // "Size"
                               "click @CURI\nkey a command\ntype 3\nkey enter\nwait-idle\n"
                               "menu 30\nwait-idle\nquit\n";
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script;
    const std::string bin = VANTIX_BINARY_DIR;
    const std::string run = "TMPDIR='" + folder.Path() + "' XDG_CONFIG_HOME='" + folder.Path() + "/config' '" + bin +
                            "/vantix' --headless --script '";
    const auto [status, output] = RunCommand(run + scriptFile + "' '" + file + "'");
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("alert"), std::string::npos) << output;
    EXPECT_EQ(output.find("line"), std::string::npos) << output;  // no step failed
    const auto [dumped, rez] = RunCommand("'" + bin + "/viewdump' --rez '" + file + "' 4002");
    ASSERT_EQ(dumped, 0) << rez;
    // The ID, then the colour flag; the menu ID, then the current item.
    EXPECT_TRUE(ClassFields(rez, "'ICON'").ends_with("preferColor, 4012")) << rez;
    EXPECT_TRUE(ClassFields(rez, "'PAT '").ends_with("preferColor, 1002")) << rez;
    EXPECT_NE(ClassFields(rez, "'MENU'").find("dontPreferOutline, 244, 3, "), std::string::npos) << rez;

    // Reopened, the worksheet draws them.
    const std::string shot = folder.Path() + "/reopened.png";
    const std::string again = folder.Path() + "/again.txt";
    std::ofstream(again) << open << "shot " << shot << "\nquit\n";
    const auto [reopened, said] = RunCommand(run + again + "' '" + file + "'");
    ASSERT_EQ(reopened, 0) << said;
    EXPECT_TRUE(fs::exists(shot));
}

// A resource file of the test's own: a 'cicn' and a 'ppat' copied from the application's file.
void MakePickFile(const std::string& folder, const std::string& path) {
    const std::string source = folder + "/Source.rsrc";
    fs::copy_file(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc", source);
    CreateResFile(path);
    ASSERT_EQ(ResError(), noErr);
    const SInt16 from = OpenResFile(source, fsRdPerm);
    ASSERT_GT(from, 0);
    const SInt16 to = OpenResFile(path, fsRdWrPerm);
    ASSERT_GT(to, 0);
    struct Copy {
        ResType type;
        ResID id;
        const char* name;
    };
    for (const Copy& c : {Copy{'cicn', 4012, "Picked Icon"}, Copy{'ppat', 1002, "Picked Pattern"}}) {
        UseResFile(from);
        Handle h = Get1Resource(c.type, c.id);
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(HandToHand(&h), noErr);
        UseResFile(to);
        AddResource(h, c.type, 128, CStr255_AC(c.name).Pascal());
        ASSERT_EQ(ResError(), noErr);
    }
    CloseResFile(to);
    CloseResFile(from);
}

// The resource ID after the colour flag that ends an icon's or a pattern's fields (see
// ClassFields); -1 when they do not end so.
int PickedID(const std::string& fields) {
    const std::string flag = "preferColor, ";
    const size_t at = fields.rfind(flag);
    if (at == std::string::npos || fields.find_first_not_of("0123456789", at + flag.size()) != std::string::npos)
        return -1;
    return std::stoi(fields.substr(at + flag.size()));
}

// The icon and the pattern of the resource picker's preview given a 'cicn' and a 'ppat' picked
// with the panels' Choose button from a file of the test's; the popup's Choose button only says
// that menus are typed. Entered and saved, the file holds the IDs the views name and each picked
// resource once, and the reopened worksheet draws them.
TEST(AttributesScript, ResourcesPickedWithTheChooseButtonReachTheSavedFileOnce) {
    files_test::TempFolder folder;
    const std::string file = CopyOfApplicationFile(folder);
    const std::string pick = folder.Path() + "/Pick.rsrc";
    MakePickFile(folder.Path(), pick);
    const int row = ViewsBelow(file, 4002);
    ASSERT_GT(row, 0);
    std::string open = KeysDownToRow(row);
    open += "menu 6004\nwait-idle\n";
    // Each view names no resource yet (-1): the one picked gives it its ID.
    auto picked = [&pick](const char* view) {
        return std::string("click @") + view + "\nmenu 6001\nwait-idle\nclick @TGRB\nget-file " + pick +
               "\nclick @Open\nwait-idle\nkey enter\nwait-idle\nmenu 6004\nwait-idle\n";
    };
    const std::string script = open + picked("ICON") + picked("'PAT '") +
                               "click @MENU\nmenu 6001\nwait-idle\n"
                               "click @TGRB\nget-file " +
                               pick +
                               "\n"
                               // The file dialog asked again is cancelled by the menu command.
                               "menu 6004\nwait-idle\n"
                               "menu 30\nwait-idle\nquit\n";
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script;
    const std::string bin = VANTIX_BINARY_DIR;
    const std::string run = "TMPDIR='" + folder.Path() + "' XDG_CONFIG_HOME='" + folder.Path() + "/config' '" + bin +
                            "/vantix' --headless --script '";
    const auto [status, output] = RunCommand(run + scriptFile + "' '" + file + "'");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Menus can’t be picked from a file"), std::string::npos) << output;
    EXPECT_EQ(output.find("line"), std::string::npos) << output;  // no step failed
    const auto [dumped, rez] = RunCommand("'" + bin + "/viewdump' --rez '" + file + "' 4002");
    ASSERT_EQ(dumped, 0) << rez;
    const int icon = PickedID(ClassFields(rez, "'ICON'"));
    const int pattern = PickedID(ClassFields(rez, "'PAT '"));
    ASSERT_GT(icon, 0) << rez;
    ASSERT_GT(pattern, 0) << rez;
    const auto [listed, resources] = RunCommand("'" + bin + "/rsrcdump' '" + file + "'");
    ASSERT_EQ(listed, 0) << resources;
    const std::string listing = resources;  // a structured binding is no lambda's to capture
    auto count = [&listing](const std::string& text) {
        size_t n = 0;
        for (size_t at = listing.find(text); at != std::string::npos; at = listing.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"Picked Icon\""), 1u) << resources;
    EXPECT_EQ(count("'cicn' " + std::to_string(icon) + " \"Picked Icon\""), 1u) << resources;
    EXPECT_EQ(count("\"Picked Pattern\""), 1u) << resources;
    EXPECT_EQ(count("'ppat' " + std::to_string(pattern) + " \"Picked Pattern\""), 1u) << resources;

    const std::string shot = folder.Path() + "/reopened.png";
    const std::string again = folder.Path() + "/again.txt";
    std::ofstream(again) << open << "shot " << shot << "\nquit\n";
    const auto [reopened, said] = RunCommand(run + again + "' '" + file + "'");
    ASSERT_EQ(reopened, 0) << said;
    EXPECT_TRUE(fs::exists(shot));
}

// A letter typed into a number field of the picture panel ('View' 1009 of the real views file) is
// refused; however the user then leaves, the program stays closable and the file untouched.
struct LeavingCase {
    const char* what;
    const char* script;
};
const LeavingCase kLeavingARefusedEntry[] = {
    {"the attributes window closed, then Quit", "menu 31\nwait-idle\nmenu 36\n"},
    {"Quit at once", "menu 36\n"},
    {"every window closed in turn", "menu 31\nwait-idle\nmenu 31\nwait-idle\nmenu 31\nwait-idle\nmenu 36\n"},
};

TEST(AttributesScript, ARefusedEntryLeavesTheProgramClosable) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    for (const auto& c : kLeavingARefusedEntry) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        fs::copy_file(fixture, file);
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << KeysDownToRow(3) << "menu 6004\nwait-idle\nclick @pict\nmenu 6001\nwait-idle\n"
                              << "type SZ2\n"
                              << c.script;
        const auto [status, output] = RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("not enabled"), std::string::npos) << output;
        EXPECT_EQ(files_test::ReadBytes(file), files_test::ReadBytes(fixture));
    }
}

// With an applied change and then a refused entry, Quit answered Save saves the change and ends
// the program: the refused entry asks nothing more that could take the answer meant for saving.
TEST(AttributesScript, QuitAnsweredSaveAfterARefusedEntrySavesAndQuits) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    files_test::TempFolder folder;
    const std::string file = folder.Path() + "/views.rsrc";
    fs::copy_file(fixture, file);
    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << KeysDownToRow(3) << "menu 6004\nwait-idle\nclick @pict\nmenu 6001\nwait-idle\n"
                          << "type 5\nkey enter\nwait-idle\ntype SZ2\nanswer 1\nquit\n";
    const auto [status, output] = RunProgram(folder, script, file);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("alert 129"), std::string::npos) << output;
    EXPECT_EQ(output.find("quit was cancelled"), std::string::npos) << output;
    EXPECT_NE(files_test::ReadBytes(file), files_test::ReadBytes(fixture)) << "the applied change is saved";
}

// A view with view helpers (a target border frame view, made with its palette tool) shows the
// helpers' panels in the attributes window; they are the panel cache's, not the window's, and
// the document's close frees each once.
TEST(AttributesScript, TheViewHelpersPanelsAreFreedOnceWhenTheDocumentCloses) {
    files_test::TempFolder folder;
    const std::string file = folder.Path() + "/views.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << "wait-idle\nmenu 6004\nwait-idle\ntool 4037\ndrag 354 206 506 435 shift\nmenu 6002\n"
                             "key return\nwait-idle\nanswer 3\nquit\n";
    const auto [status, output] = RunProgram(folder, script, file);
    EXPECT_EQ(status, 0) << output;
    for (const char* mark : {"runtime error", "AddressSanitizer", "Segmentation"})
        EXPECT_EQ(output.find(mark), std::string::npos) << output;
}

// A field holding text it refuses is asked to give up the keyboard several times by one user
// action (the window's activation, the panels' tabbing, the window's target): the user is told
// once for each action, never once for each of the asks.
struct RefusalCase {
    const char* what;
    const char* setUp;   // ends with the refused text in a field
    const char* action;  // one user action that tries to take the keyboard from it
};
const RefusalCase kRefusals[] = {
    {"the in-place editor of a number text holding a letter, then the attributes window opened",
     "wait-idle\nmenu 6004\nwait-idle\ntool 4011\ndrag @scrl-139-112 @scrl-27-104\ntype l\n", "menu 6001\n"},
    {"a number field of the picture panel holding letters, then the worksheet brought to the front",
     "wait-idle\nkey left\nkey down\nkey down\nkey down\nmenu 6004\nwait-idle\nclick @pict\nmenu 6001\n"
     "wait-idle\ntype SZ2\n",
     "menu 6004\n"},
    {"the same, then Tab",
     "wait-idle\nkey left\nkey down\nkey down\nkey down\nmenu 6004\nwait-idle\n"
     "click @pict\nmenu 6001\nwait-idle\ntype SZ2\n",
     "key tab\n"},
};

TEST(AttributesScript, ARefusedFieldAlertsOncePerUserAction) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/views.rsrc";
        fs::copy_file(fixture, file);
        const std::string script = folder.Path() + "/script.txt";
        // The marker line's report parts what the setting up said from what the action said.
        std::ofstream(script) << c.setUp << "wait-idle\nwhere @ZZZZ\n" << c.action << "wait-idle\n";
        const auto [status, output] = RunProgram(folder, script, file);
        const size_t marker = output.find("@ZZZZ");
        ASSERT_NE(marker, std::string::npos) << output;
        const std::string told = output.substr(marker);
        size_t alerts = 0;
        for (size_t at = told.find("alert -3995"); at != std::string::npos; at = told.find("alert -3995", at + 1))
            ++alerts;
        EXPECT_EQ(alerts, 1u) << output;
    }
}

// The static text 'voln' of the real views fixture's 'View' 1200 (the 18th row of its view list)
// has the document's style 5312, "Application 12, bold". Its sample in the attributes window and
// in the Text Style dialog shows that style in bold: unlike the system font the labels are drawn
// in, and heavier than the application font's plain face. Both are chosen by clicks and typing.
TEST(AttributesScript, TheSampleShowsTheDocumentsBoldStyleInBold) {
    files_test::TempFolder folder;
    const std::string file = CopyOfRealViewsFile(folder);
    const std::string shots = folder.Path();
    // The style typed into the style-ID field, then the sample shot.
    auto typedStyle = [&shots](const char* id, const char* shot) {
        return std::string("click @TSTN double\ntype ") + id + "\nkey tab\nshot " + shots + "/" + shot + "\n";
    };
    std::string script = KeysDownToRow(17);
    script += "menu 6004\nwait-idle\n"
              "click @voln\nmenu 6001\nwait-idle\n"
              "drag 968 452 968 766\nwait-idle\n"  // the grow box, down to the screen's foot
              "click @vbar+0-150\nclick @vbar+0-150\n"
              "where @SAMP\n" +
              typedStyle("128", "system.png") + typedStyle("130", "application.png") +
              "pick @TSTP 2\n"  // 5591, then 5312: the document's first two styles
              "pick @TSTP 1\n"
              "shot " +
              shots + "/chosen.png\nkey enter\nwait-idle\nshot " + shots +
              "/entered.png\n"
              "menu 5015\nwait-idle\n"
              "where @SAMP\n"
              "shot " +
              shots +
              "/dialog.png\n"
              "pick @TSTP 9\n"  // the first fixed style, 128, after the document's seven and a line
              "shot " +
              shots + "/dialog-system.png\nclick @cncl\nwait-idle\n";
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script;
    const auto [status, output] = RunProgram(folder, scriptFile, file);
    ASSERT_EQ(status, 0) << output;
    const std::string run = output;
    std::vector<std::pair<SInt32, SInt32>> samples;  // the centres of the two samples
    const std::regex at(R"(@SAMP is at (\d+) (\d+))");
    for (auto m = std::sregex_iterator(run.begin(), run.end(), at); m != std::sregex_iterator(); ++m)
        samples.emplace_back(std::stoi((*m)[1]), std::stoi((*m)[2]));
    ASSERT_EQ(samples.size(), 2u) << run;
    // The black pixels of the sample's line of text, "Sample:" label included, one row after
    // another; with their count.
    struct Line {
        std::vector<bool> black;
        int count = 0;
    };
    auto line = [&shots](const char* shot, std::pair<SInt32, SInt32> centre, SInt32 left, SInt32 right) {
        const PixelImage image = LoadPixelImagePNG(shots + "/" + shot);
        Line result;
        if (image.IsEmpty()) return result;
        for (SInt32 y = centre.second - 8; y <= centre.second + 8; ++y)
            for (SInt32 x = left; x < right; ++x) {
                const bool black = (image.At(x, y) & 0xFFFFFF) == 0;
                result.black.push_back(black);
                result.count += black ? 1 : 0;
            }
        return result;
    };
    const SInt32 panelLeft = 620, panelRight = 955;
    const Line system = line("system.png", samples[0], panelLeft, panelRight);
    const Line application = line("application.png", samples[0], panelLeft, panelRight);
    const Line chosen = line("chosen.png", samples[0], panelLeft, panelRight);
    ASSERT_GT(system.count, 0) << run;
    EXPECT_NE(chosen.black, system.black) << "bold application text drawn as the plain system font";
    EXPECT_GT(chosen.count, application.count) << "the application font's bold no heavier than its plain";
    EXPECT_EQ(line("entered.png", samples[0], panelLeft, panelRight).black, chosen.black);
    const SInt32 dialogLeft = samples[1].first - 220, dialogRight = samples[1].first + 150;
    const Line dialog = line("dialog.png", samples[1], dialogLeft, dialogRight);
    ASSERT_GT(dialog.count, 0) << run;
    EXPECT_NE(dialog.black, line("dialog-system.png", samples[1], dialogLeft, dialogRight).black);
}

// The Text Style dialog of the button 'opti' of the real views fixture's 'View' 1001 (the first
// row of its view list), opened by Arrange's text-style command on no style (-1): the document's
// style 5312 typed into the style-ID field and left with Tab shows that style's name and sample,
// as choosing it from the styles popup does; only typed, it shows neither.
TEST(AttributesScript, TheTextStyleDialogFollowsAStyleIDLeftWithTab) {
    files_test::TempFolder folder;
    const std::string file = CopyOfRealViewsFile(folder);
    const std::string shots = folder.Path();
    const std::string script = "wait-idle\nmenu 6004\nwait-idle\nclick @opti\nmenu 5015\nwait-idle\n"
                               "where @TSNM\nwhere @SAMP\n"
                               "click @TSTN\nkey right\nkey right\nkey backspace\nkey backspace\ntype 5312\nshot " +
                               shots + "/typed.png\nkey tab\nshot " + shots +
                               "/tabbed.png\n"
                               "pick @TSTP 2\npick @TSTP 1\nshot " +  // 5591, then 5312
                               shots +
                               "/picked.png\nclick @cncl\nwait-idle\n";
    const std::string scriptFile = folder.Path() + "/script.txt";
    std::ofstream(scriptFile) << script;
    const auto [status, output] = RunProgram(folder, scriptFile, file);
    ASSERT_EQ(status, 0) << output;
    std::smatch name, sample;
    ASSERT_TRUE(std::regex_search(output, name, std::regex(R"(@TSNM is at (\d+) (\d+))"))) << output;
    ASSERT_TRUE(std::regex_search(output, sample, std::regex(R"(@SAMP is at (\d+) (\d+))"))) << output;
    // The black pixels of a text's line, from its label on the left to its right end.
    auto line = [&shots](const char* shot, const std::smatch& at, SInt32 halfWidth) {
        const PixelImage image = LoadPixelImagePNG(shots + "/" + shot);
        std::vector<bool> black;
        const SInt32 h = std::stoi(at[1]), v = std::stoi(at[2]);
        for (SInt32 y = v - 8; !image.IsEmpty() && y <= v + 8; ++y)
            for (SInt32 x = h - halfWidth - 70; x < h + halfWidth; ++x)
                black.push_back((image.At(x, y) & 0xFFFFFF) == 0);
        return black;
    };
    for (const auto& [what, at, halfWidth] : {std::tuple{"name", name, 90}, std::tuple{"sample", sample, 153}}) {
        SCOPED_TRACE(what);
        const std::vector<bool> tabbed = line("tabbed.png", at, halfWidth);
        ASSERT_FALSE(tabbed.empty()) << output;
        EXPECT_EQ(tabbed, line("picked.png", at, halfWidth));
        EXPECT_NE(tabbed, line("typed.png", at, halfWidth));
    }
}

}  // namespace
