// A view given a class of the document's class templates, through the program itself, headless,
// on copies of the real views files: the template made in the template windows, a button made
// with its palette tool and its class typed into the attributes window. The view carries the
// template's values at once, so that the saved View reads back, in the program and in viewdump,
// also after the button was pasted into another document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

// A namespace of its own: the folder's tests are compiled in batches, which share file-local names.
namespace templated_class_script {

namespace fs = std::filesystem;
using namespace attributes_test;

// Template TMyButton (ID 2001) on TButton: a Boolean "shown", true by default, and a Short
// Integer "count", 42 by default. The item types are found by their scroller: Boolean is the
// first row, Short Integer the fifth. Closing the two template windows brings the view list back.
const char kMakeTemplate[] = R"(wait-idle
menu 6100
wait-idle
click @NewV
type TMyButton
key tab
type 2001
click @' ok '
wait-idle
click @NewW
wait-idle
click @BCNM
type TButton
click @AVSC+0-54 double
click @NAME
type shown
click @rad1
click @AVSC+0+2 double
click @NAME
type count
click @NTID double
type 42
click @APLY
wait-idle
menu 31
menu 31
wait-idle
)";

// A button made below the link of 'View' 1005 (the second row), first turned into the R13 form
// when asked, its attributes window paged down to the view panel.
std::string MakeButton(bool r13 = false) {
    return KeysDownToRow(1) + (r13 ? "menu 8005\nwait-idle\n" : "") + R"(menu 6004
wait-idle
tool 4004
drag @urlT-100+30 @urlT-20+50
wait-idle
menu 6001
wait-idle
click @vbar+0+150
)";
}

std::string TypeClass(const std::string& name) {
    return "click @CLSS double\ntype " + name + "\nkey enter\nwait-idle\n";
}

// The line of viewdump's listing that shows the made button.
std::string ButtonLine(const std::string& file, const std::string& viewID) {
    const auto [status, dump] =
        RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' " + viewID + " --data");
    if (status != 0) return dump;
    const size_t at = dump.find("'butn' 'butn'");
    if (at == std::string::npos) return dump;
    const size_t start = dump.rfind('\n', at) + 1;
    return dump.substr(start, dump.find('\n', at) - start);
}

struct ClassCase {
    const char* what;
    bool r13;           // the view resource in the R13 form, where the values follow the view's fields too
    std::string edit;   // with the button selected and its view panel in sight
    std::string shown;  // viewdump's line of the button, from its class name on
};

const std::string kWithTemplate = "TMyButton 'butn' 'butn' at (133, 85) size (20, 80) data: 01 00 2a";

const ClassCase kClasses[] = {
    {"the templated class", false, TypeClass("TMyButton"), kWithTemplate},
    {"the templated class, in the R13 form", true, TypeClass("TMyButton"), kWithTemplate},
    {"the templated class, then the creation undone and redone", false,
     TypeClass("TMyButton") + "menu 6004\nwait-idle\nmenu 101\nmenu 102\nwait-idle\nmenu 6001\nwait-idle\n",
     kWithTemplate},
    {"the templated class, then its base class again", false, TypeClass("TMyButton") + TypeClass("TButton"),
     "TButton 'butn' 'butn' at (133, 85) size (20, 80)"},
};

// Saved, every window of the resource closed and its worksheet opened again, the View is read
// anew from the file; viewdump reads it too.
TEST(TemplatedClassScript, AViewTakingATemplatedClassCarriesItsDefaultsAndReopens) {
    for (const auto& c : kClasses) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = CopyOfRealViewsFile(folder);
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << kMakeTemplate << MakeButton(c.r13) << c.edit
                              << "menu 30\nwait-idle\nmenu 31\nmenu 31\nwait-idle\nmenu 6004\nwait-idle\n"
                                 "quit\n";
        const auto [status, output] = RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;
        const std::string line = ButtonLine(file, "1005");
        EXPECT_EQ(line.substr(line.find_first_not_of(' ')), c.shown) << line;
    }
}

// With a preferences file, as any user has who once confirmed a preferences dialog, bytes after a
// view's fields are taken only as its template gives them: the document the button is pasted
// into must know its template while the pasted views are read.
TEST(TemplatedClassScript, AViewOfATemplatedClassPastedIntoAnotherDocumentReadsBack) {
    files_test::TempFolder folder;
    const std::string prefs = folder.Path() + "/prefs";
    const std::string prefsScript = folder.Path() + "/prefs.txt";
    std::ofstream(prefsScript) << "wait-idle\nmenu 4106\nkey return\nwait-idle\nquit\n";
    const auto [prefsStatus, prefsOutput] =
        RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/vantix' --headless --script '" + prefsScript +
                   "' --prefs '" + prefs + "'");
    ASSERT_EQ(prefsStatus, 0) << prefsOutput;
    ASSERT_FALSE(fs::is_empty(prefs));

    const std::string file = CopyOfRealViewsFile(folder);
    const std::string other = folder.Path() + "/progress.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-progress-b566339.rsrc", other);
    fs::permissions(other, fs::perms::owner_read | fs::perms::owner_write);
    const std::string script = folder.Path() + "/script.txt";
    std::ofstream(script) << kMakeTemplate << MakeButton() << TypeClass("TMyButton")
                          << "menu 6004\nwait-idle\nmenu 104\nmenu 30\nwait-idle\n"
                             "get-file "
                          << other
                          << "\nmenu 20\nwait-idle\nkey left\nmenu 6004\nwait-idle\nclick @canc\nmenu 105\nwait-idle\n"
                             "menu 30\nwait-idle\nquit\n";
    const auto [status, output] =
        RunCommand("TMPDIR='" + folder.Path() + "' '" + VANTIX_BINARY_DIR + "/vantix' --headless --script '" + script +
                   "' --prefs '" + prefs + "' '" + file + "'");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("alert"), std::string::npos) << output;
    const std::string line = ButtonLine(other, "1020");
    EXPECT_EQ(line.substr(line.find_first_not_of(' ')), kWithTemplate) << line;
    const auto [listed, listing] = RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' '" + other + "'");
    EXPECT_NE(listing.find("'CLSS' 2001 \"TMyButton\""), std::string::npos) << listing;
}

}  // namespace templated_class_script
