// The class-template list and editor driven through the program itself, headless, on a copy of
// the application's own resource file: a template made and renamed in the list window's dialogs,
// two items added and given values in the editor, the editor closed, the template copied and
// pasted into a new document, the paste undone and redone, both files saved; read back, each
// file holds the same template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/bedorners/HeadlessRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

// A namespace of its own: the folder's tests are compiled in batches, which share file-local names.
namespace template_list_headless {

namespace fs = std::filesystem;

using namespace bedorner_test;

// The item types are found by their scroller: Short Integer is the fifth row, String the
// seventh. The first document's view list keeps its title bar in sight at the top left.
const char kScript[] = R"(menu 6100
wait-idle
click @NewV
answer ' ok '
wait-idle
click @RenV
type TMyButton
click @' ok '
wait-idle
shot SHOTS/list.png
click @NewW
wait-idle
click @AVSC+0+2 double
click @NAME
type count
click @NTID double
type 42
click @AVSC+0+30 double
click @NAME
type label
click @ETID
type hello
shot SHOTS/editor.png
menu 31
wait-idle
menu 104
menu 10
wait-idle
menu 6100
wait-idle
menu 105
wait-idle
menu 101
menu 102
shot SHOTS/pasted.png
menu 30
put-file SHOTS/New.rsrc
wait-idle
click 50 41
menu 30
wait-idle
quit
)";

TEST(TemplateListHeadless, ATemplateMadeEditedAndPastedIsSavedInBothFiles) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfApplicationFile(folder, "Vantix copy.rsrc");
    const std::string run = RunScript(folder, kScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    EXPECT_EQ(run.find("line "), std::string::npos) << run;
    for (const char* shot : {"list.png", "editor.png", "pasted.png"})
        EXPECT_TRUE(fs::exists(folder.Path() + "/" + shot)) << shot << "\n" << run;
    const std::string rsrcdump = std::string(VANTIX_BINARY_DIR) + "/rsrcdump";
    std::string shown[2];
    const std::string files[2] = {file, folder.Path() + "/New.rsrc"};
    for (int i = 0; i < 2; ++i) {
        const std::string listing = Output("'" + rsrcdump + "' '" + files[i] + "'");
        const size_t at = listing.find("'CLSS' ");
        ASSERT_NE(at, std::string::npos) << listing;
        const std::string line = listing.substr(at, listing.find('\n', at) - at);
        EXPECT_NE(line.find("\"TMyButton\""), std::string::npos) << line;
        const std::string id = line.substr(7, line.find(' ', 7) - 7);
        shown[i] = Output("'" + rsrcdump + "' --show '" + files[i] + "' CLSS " + id);
    }
    EXPECT_NE(shown[0].find("1. \"count\" Short 42"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("2. \"label\" String \"hello\""), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0], shown[1]);
}

}  // namespace template_list_headless
