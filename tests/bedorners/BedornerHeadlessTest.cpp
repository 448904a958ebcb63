// The behaviors and adorners windows driven through the program itself, headless, on a copy of
// the application's own resource file: a view clicked, rows added by double click, an identifier
// typed, a row reordered by a drag held still first (the same drag let go sooner is a click),
// Enter to apply, the file saved; read back, the view holds the rows in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/bedorners/HeadlessRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

using namespace bedorner_test;

// The first row of the view list is 'View' 1010, the text-style dialog; its OK button gets the
// rows. The lists are found by their scrollers, whose frames do not grow with the rows.
const char kScript[] = R"(click @scrl+0-109
menu 6004
wait-idle
click @'OK  '
wait-idle
menu 6005
wait-idle
click @AVSC+0-25 double
click @AVSC+0+17 double
click @CLID double
type dnd1
drag @ATSC+0-83 @ATSC+0-102 hold 5
shot SHOTS/reorder-as-click.png
click @ATSC+0-83
drag @ATSC+0-83 @ATSC+0-102 hold 20
shot SHOTS/behaviors.png
key enter
menu 6008
wait-idle
click @AVSC+0+56 double
click @AVSB+0+35
click @AVSC+0+14 double
shot SHOTS/adorners.png
key enter
menu 30
wait-idle
quit
)";

TEST(BedornerHeadless, RowsAddedEditedReorderedAndAppliedAreSavedInTheirOrder) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfApplicationFile(folder, "Vantix copy.rsrc");
    const std::string run = RunScript(folder, kScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    EXPECT_EQ(run.find("line "), std::string::npos) << run;
    EXPECT_TRUE(fs::exists(folder.Path() + "/behaviors.png")) << run;
    EXPECT_TRUE(fs::exists(folder.Path() + "/adorners.png")) << run;
    const std::string dump = Output("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1010");
    const size_t button = dump.find("TButton 'butn' 'OK  '");
    ASSERT_NE(button, std::string::npos) << dump;
    const std::string after = dump.substr(button);
    const size_t drag = after.find("TDragDropBehavior 'drag' 'dnd1'");
    const size_t tabber = after.find("TTabber 'tabb' 'tabb'");
    const size_t frame = after.find("TFrameAdorner 'fram' 'fram'");
    const size_t oval = after.find("TOvalAdorner 'oval' 'oval'");
    const size_t next = after.find("TButton", 1);
    ASSERT_NE(drag, std::string::npos) << after;
    EXPECT_LT(drag, tabber) << after;
    EXPECT_LT(tabber, frame) << after;
    EXPECT_LT(frame, oval) << after;
    EXPECT_LT(oval, next) << after;
}

// The lines of a dump that are not in the other, in order.
std::vector<std::string> LinesNotIn(const std::string& dump, const std::string& other) {
    std::vector<std::string> lines, otherLines, missing;
    for (auto* text : {&dump, &other}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) (text == &dump ? lines : otherLines).push_back(line);
    }
    std::multiset<std::string> left(otherLines.begin(), otherLines.end());
    for (const std::string& line : lines) {
        if (auto found = left.find(line); found != left.end())
            left.erase(found);
        else
            missing.push_back(line);
    }
    return missing;
}

// The static text 'thrt' of the real views fixture's 'View' 1010 (its fifth row) draws with a
// border frame and the draw adorner, listed in that order. Each row selected by the pointer and
// removed, then applied and saved: the view loses that adorner alone. Without the frame the draw
// adorner stands alone and goes with it, as the view draws itself when it has no adorners; every
// other view of the resource keeps all it had.
TEST(BedornerHeadless, RemoveTakesTheSelectedAdornerOnly) {
    const struct {
        const char* what;
        const char* row;  // the attached list's row, from its scroller's middle
        std::vector<std::string> gone;
    } cases[] = {{"the border frame",
                  "+0-94",
                  {"      TAdornerList '    '", "        TBorderFrameAdorner 'bfad' 'bfad'",
                   "        TDrawAdorner 'draw' 'draw'", "objects: 60"}},
                 {"the draw adorner", "+0-80", {"        TDrawAdorner 'draw' 'draw'", "objects: 60"}}};
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::string viewdump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' ";
    const std::string before = Output(viewdump + "'" + fixture + "' 1010");
    ASSERT_NE(before.find("TStaticText 'stat' 'thrt'"), std::string::npos) << before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/xpostfacto-views.rsrc";
        fs::copy_file(fixture, file);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        const std::string run =
            RunScript(folder,
                      "wait-idle\nkey left\nkey down\nkey down\nkey down\nkey down\nmenu 6004\nwait-idle\n"
                      "click @thrt\nmenu 6008\nwait-idle\nclick @ATSC" +
                          std::string(c.row) + "\nclick @DEL1\nclick @APLY\nmenu 30\nwait-idle\nquit\n",
                      file);
        EXPECT_EQ(run.find("alert"), std::string::npos) << run;
        EXPECT_EQ(run.find("line "), std::string::npos) << run;
        const std::string after = Output(viewdump + "'" + file + "' 1010");
        EXPECT_EQ(LinesNotIn(before, after), c.gone) << after;
        EXPECT_EQ(LinesNotIn(after, before).size(), 1u) << after;  // the count of objects
    }
}

// The behaviors window of the static text 'voln' of the real views fixture's 'View' 1200 (the
// 18th row of its view list): the available list shows each of its rows whole. Down the list's
// text, left of its bar, every line of text from the label above to the buttons below is at
// least as tall as the first row's capitals; a row the list's foot cut shows only its top.
TEST(BedornerHeadless, TheAvailableListShowsItsLastRowWhole) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    std::string script = "wait-idle\nkey left\n";
    for (int row = 0; row < 17; ++row) script += "key down\n";
    script += "menu 6004\nwait-idle\nclick @voln\nmenu 6005\nwait-idle\nwhere @AVSC\nshot SHOTS/behaviors.png\n";
    const std::string run = RunScript(folder, script, file);
    std::smatch where;
    ASSERT_TRUE(std::regex_search(run, where, std::regex(R"(@AVSC is at (\d+) (\d+))"))) << run;
    const PixelImage shot = LoadPixelImagePNG(folder.Path() + "/behaviors.png");
    ASSERT_FALSE(shot.IsEmpty()) << run;
    // The list is 180 wide, its bar the last 16; its label is above it and its buttons below,
    // all within 80 pixels of its middle.
    const SInt32 h = std::stoi(where[1]), v = std::stoi(where[2]);
    auto inked = [&](SInt32 y) {
        for (SInt32 x = h - 88; x < h + 90 - 18; ++x)
            if ((shot.At(x, y) & 0xFFFFFF) == 0) return true;
        return false;
    };
    std::vector<SInt32> heights;  // of each run of lines with ink, top down
    for (SInt32 y = v - 80, lines = 0; y <= v + 80; ++y) {
        if (inked(y)) {
            ++lines;
        } else if (lines > 0) {
            heights.push_back(lines);
            lines = 0;
        }
        if (y == v + 80 && lines > 0) heights.push_back(lines);  // the buttons, cut by the scan
    }
    // The label, at least two rows, the buttons.
    ASSERT_GE(heights.size(), 4u) << run;
    for (size_t i = 1; i + 1 < heights.size(); ++i)
        EXPECT_GE(heights[i], heights[1]) << "line of text " << i << " of the list";
}

// The real views fixture's 'View' 1001 (the first row of its view list). Its window, chosen by
// the first row of the hierarchy, takes "Dialog" (row 2 of the behaviors window), which is
// selected. The static text 'sta0' then clicked in the worksheet does not: "Dialog" is let go,
// drawn dimmed, and a click on it says why, while "Tabber" (row 3) is selected by one click;
// "Resize Icon" (row 8) of the adorners window and every item type of the template data window
// say why they cannot be chosen. Rows are 14 pixels high, 9 in the list's scroller.
const char kRefusedRowsScript[] = R"(wait-idle
menu 6004
wait-idle
menu 6002
wait-idle
click @scrl+14-318
menu 6005
wait-idle
click @AVSC-40-42
wait-idle
shot SHOTS/window.png
menu 6004
wait-idle
click @sta0
menu 6005
wait-idle
shot SHOTS/text.png
click @AVSC-40-42
where @AVSC
click @AVSC-40-28
wait-idle
shot SHOTS/behaviors.png
menu 6008
wait-idle
click @AVSC-40+42
menu 6009
wait-idle
click @AVSC-40-56
wait-idle
)";

TEST(BedornerHeadless, RowsTheChosenViewDoesNotTakeAreDimmedAndToldWhy) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string run = RunScript(folder, kRefusedRowsScript, file);
    // The alerts' texts, in the order they were told (the program writes them in UTF-8).
    size_t at = 0;
    for (const char* told :
         {"“Dialog” can be attached only to a window.", "“Resize Icon” can be attached only to a window.",
          "“Boolean” items are added to a class template in its template editor"}) {
        SCOPED_TRACE(told);
        at = run.find(told, at);
        ASSERT_NE(at, std::string::npos) << run;
    }
    std::smatch where;
    ASSERT_TRUE(std::regex_search(run, where, std::regex(R"(@AVSC is at (\d+) (\d+))"))) << run;
    const PixelImage window = LoadPixelImagePNG(folder.Path() + "/window.png");
    const PixelImage text = LoadPixelImagePNG(folder.Path() + "/text.png");
    const PixelImage shot = LoadPixelImagePNG(folder.Path() + "/behaviors.png");
    for (const PixelImage* image : {&window, &text, &shot}) ASSERT_FALSE(image->IsEmpty()) << run;
    const SInt32 h = std::stoi(where[1]), v = std::stoi(where[2]);
    // Down the text of a row, left of the list's bar: whether two black pixels stand side by
    // side (a dimmed row keeps every other pixel only), and how many pixels are neither black
    // nor white (the selection's colour).
    struct Row {
        bool sideBySide = false;
        int coloured = 0;
    };
    auto row = [&](const PixelImage& image, SInt32 centre) {
        Row seen;
        for (SInt32 y = centre - 6; y <= centre + 6; ++y)
            for (SInt32 x = h - 88; x < h + 70; ++x) {
                const UInt32 pixel = image.At(x, y) & 0xFFFFFF, next = image.At(x + 1, y) & 0xFFFFFF;
                seen.sideBySide = seen.sideBySide || (pixel == 0 && next == 0);
                seen.coloured += pixel != 0 && pixel != 0xFFFFFF ? 1 : 0;
            }
        return seen;
    };
    EXPECT_GT(row(window, v - 42).coloured, 100) << "\"Dialog\" is not selected for the window";
    for (const PixelImage* image : {&text, &shot}) {
        const Row dialog = row(*image, v - 42);
        EXPECT_FALSE(dialog.sideBySide) << "\"Dialog\" is drawn as plainly as the rows it may be chosen from";
        EXPECT_EQ(dialog.coloured, 0) << "\"Dialog\" is still selected";
    }
    const Row tabber = row(shot, v - 28);
    EXPECT_TRUE(tabber.sideBySide);
    EXPECT_GT(tabber.coloured, 100) << "\"Tabber\" is not selected";
}

// An identifier field of four characters shows a blank identifier empty, so that the user can
// type one, and an identifier left empty is written as four blanks. On 'View' 1040 of the real
// views file (row 12 of the view list): a plain behavior row added to the button 'upda', and the
// view panel of the view 'view' (clicked in its margin, left of its list), whose identifier is
// emptied first. Each typed identifier goes in with no beep and reaches the saved file.
struct IdentifierFieldCase {
    const char* what;
    const char* steps;
    const char* saved;  // in the saved view's tree
};

const IdentifierFieldCase kIdentifierFields[] = {
    {"a behavior's identifier typed",
     "click @upda\nmenu 6005\nwait-idle\nclick @AVSC+0-56 double\nclick @CLID\ntype club\n", "TBehavior '    ' 'club'"},
    {"a behavior's identifier left empty", "click @upda\nmenu 6005\nwait-idle\nclick @AVSC+0-56 double\n",
     "TBehavior '    ' '    '"},
    {"a view's identifier emptied, then typed",
     "click @view-207+0\nmenu 6001\nwait-idle\nclick @CLID double\nkey backspace\nkey enter\nwait-idle\n"
     "click @CLID\ntype vie2\n",
     "TView 'view' 'vie2'"},
};

TEST(BedornerHeadless, AnIdentifierFieldTakesTypingOverABlankIdentifier) {
    for (const auto& c : kIdentifierFields) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        const std::string run = RunScript(folder,
                                          attributes_test::KeysDownToRow(11) + "menu 6004\nwait-idle\n" + c.steps +
                                              "key enter\nwait-idle\nmenu 30\nwait-idle\nquit\n",
                                          file);
        EXPECT_EQ(run.find("beep"), std::string::npos) << run;
        EXPECT_EQ(run.find("line "), std::string::npos) << run;
        const std::string dump = Output("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1040");
        EXPECT_NE(dump.find(c.saved), std::string::npos) << dump;
    }
}

}  // namespace
