// The class-template list and editor driven through the program itself, headless, on a copy of
// the application's own resource file: a template made and renamed in the list window's dialogs,
// two items added and given values in the editor, the editor closed, the template copied and
// pasted into a new document, the paste undone and redone, both files saved; read back, each
// file holds the same template. A template damaged in one field refuses its document, which is
// never saved over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/ResourceFork.h"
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

// Where the one 'CLSS' resource of a file whose resources are its own bytes starts in it.
size_t TemplateOffset(const std::vector<UInt8>& file) {
    ResourceForkMap map;
    std::string why;
    EXPECT_EQ(ParseResourceFork(file, &map, &why), noErr) << why;
    for (const ResourceForkType& type : map.types)
        if (type.type == 'CLSS' && type.resources.size() == 1)
            return size_t(type.resources[0].data.data() - file.data());
    ADD_FAILURE() << "no one class template";
    return 0;
}

// A template made in the template windows (one Boolean item named "active": 36 bytes), then
// damaged in one field, is named when its document opens and is never written back from what
// could be read of it: the document is refused as a template cut short is, and a save of any
// view cannot drop the item.
TEST(TemplateListHeadless, ADamagedTemplateIsNamedAndNeverRewrittenFromABadRead) {
    files_test::TempFolder folder;
    const std::string made = folder.Path() + "/made.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", made);
    const std::string run = RunScript(folder,
                                      "menu 6100\nwait-idle\nclick @NewV\nanswer ' ok '\nwait-idle\nclick @NewW\n"
                                      "wait-idle\nclick @AVSC+0-56 double\nclick @NAME\ntype active\nmenu 31\n"
                                      "wait-idle\nmenu 30\nwait-idle\nquit\n",
                                      made);
    ASSERT_EQ(run.find("alert"), std::string::npos) << run;
    const std::vector<UInt8> good = files_test::ReadBytes(made);
    const size_t at = TemplateOffset(good);
    ASSERT_GT(at, 0u);
    ASSERT_EQ(GetBigEndian32(&good[at - 4]), 36u);  // the resource's length
    // Each row patches one field: item count at 22, item name length at 24, item type at 32.
    struct DamageCase {
        const char* what;
        size_t offset;
        std::vector<UInt8> bytes;
    };
    const DamageCase kCases[] = {
        {"item count 0xFFFF", 22, {0xFF, 0xFF}},
        {"unknown item type", 32, {0x00, 0x0A}},
        {"item count 0x7FFF", 22, {0x7F, 0xFF}},
        {"item name length 255", 24, {0xFF}},
    };
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder.Path() + "/damaged.rsrc";
        std::vector<UInt8> damaged = good;
        std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + ptrdiff_t(at + c.offset));
        files_test::WriteBytes(file, damaged);
        // A nudge to a view of the file and a save, as any edit and save would.
        const std::string opened = RunScript(
            folder, "wait-idle\nkey down\nmenu 6004\nwait-idle\nclick @sta0\nkey right\nmenu 30\nwait-idle\nquit\n",
            file);
        EXPECT_NE(opened.find("the class template \"No Name-1\""), std::string::npos) << opened;
        EXPECT_NE(opened.find("is damaged"), std::string::npos) << opened;
        EXPECT_TRUE(files_test::ReadBytes(file) == damaged) << "the file was written";
    }
}

}  // namespace template_list_headless
