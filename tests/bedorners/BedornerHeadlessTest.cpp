// The behaviors and adorners windows driven through the program itself, headless, on a copy of
// the application's own resource file: a view clicked, rows added by double click, an identifier
// typed, a row reordered by a drag held still first (the same drag let go sooner is a click),
// Enter to apply, the file saved; read back, the view holds the rows in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
click @AVSB+0+35
click @AVSC+0-57 double
click @AVSC+0+24 double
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

}  // namespace
