// The program itself, driven headless on copies of the real views file: a class template named
// after a class the file's views already use, made in the template windows as a user makes it,
// with one item, while no record of that class carries template data. Every view resource must
// then read, show and write as it did without the template: its Rez text (the ".r" window and
// viewdump), its worksheet, its run-mode window, and its bytes through a save, a reopening and a
// second save.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace template_named_after_class {

namespace fs = std::filesystem;
using attributes_test::KeysDownToRow;
using attributes_test::RunCommand;
using attributes_test::RunProgram;

// The first view-list rows ('View' 1001 to 1010) are windows that do not pose modally in run mode,
// and hold every class the cases name.
constexpr int kRunModeRows = 5;

// Template `name`, ID 2001, with one Long Integer item "n", the item type found by its scroller;
// closing the two template windows brings the view list back.
std::string MakeTemplate(const std::string& name) {
    return "wait-idle\nmenu 6100\nwait-idle\nclick @NewV\ntype " + name +
           "\nkey tab\ntype 2001\nclick @' ok '\nwait-idle\nclick @NewW\nwait-idle\n"
           "click @AVSC+0+16 double\nclick @NAME\ntype n\nclick @APLY\nwait-idle\nmenu 31\nmenu 31\nwait-idle\n";
}

// Each view resource's worksheet opened, its ".r" window saved as a text file, the first ones
// tried in run mode with the screen shot there; then Save, when there is something to save.
std::string ShowEveryView(const std::string& folder, int views, bool save) {
    std::string script;
    for (int row = 0; row < views; ++row) {
        const std::string at = folder + "/" + std::to_string(row);
        script += KeysDownToRow(row) + "menu 6004\nwait-idle\nmenu 6003\nwait-idle\nput-file " + at +
                  ".r\nclick @SAVE\nwait-idle\nmenu 31\nwait-idle\n";
        if (row < kRunModeRows) script += "menu 4100\nwait-idle\nshot " + at + "-run.png\nmenu 4100\nwait-idle\n";
        script += "menu 31\nwait-idle\n";
    }
    return script + (save ? "menu 30\nwait-idle\n" : "") + "quit\n";
}

// Reopened: every view of each view resource nudged and nudged back, so that each is written
// from its tree again; then Save.
std::string NudgeEveryView(int views) {
    std::string script;
    for (int row = 0; row < views; ++row)
        script +=
            KeysDownToRow(row) + "menu 6004\nwait-idle\nmenu 110\nkey right\nkey left\nwait-idle\nmenu 31\nwait-idle\n";
    return script + "menu 30\nwait-idle\nquit\n";
}

// Every 'View' resource of the file, by ID.
std::map<ResID, std::vector<UInt8>> ViewResources(const std::string& file) {
    std::map<ResID, std::vector<UInt8>> views;
    const SInt16 before = CurResFile();
    const SInt16 refNum = OpenResFile(file, fsRdPerm);
    EXPECT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    if (refNum == kResFileNotOpened) return views;
    UseResFile(refNum);
    for (SInt16 i = 1; i <= Count1Resources('View'); ++i) {
        Handle h = Get1IndResource('View', i);
        if (!h) continue;
        Str255 name = {0};
        ResID id = 0;
        ResType type = 0;
        GetResInfo(h, &id, &type, name);
        std::vector<UInt8> bytes(size_t(GetHandleSize(h)));
        if (!bytes.empty()) std::memcpy(bytes.data(), *h, bytes.size());
        views[id] = std::move(bytes);
    }
    CloseResFile(refNum);
    UseResFile(before);
    return views;
}

std::string RezOf(const std::string& file, ResID id) {
    return RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + file + "' " + std::to_string(id))
        .second;
}

// A writable copy of the real views file in the folder, under one name for every case: the view
// list's title, which the run-mode windows leave uncovered, shows it.
std::string CopyOfViews(const std::string& folder) {
    const std::string file = folder + "/xpostfacto-views.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    return file;
}

std::string TextOf(const std::string& path) {
    const std::vector<UInt8> bytes = files_test::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Empty when the texts are equal, else the first line where they differ, from each.
std::string FirstDifference(const std::string& got, const std::string& expected) {
    if (got == expected) return {};
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    auto line = [at](const std::string& text) {
        const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t begin = start == std::string::npos ? 0 : start + 1;
        return text.substr(begin, text.find('\n', begin) - begin);
    };
    return "got \"" + line(got) + "\", expected \"" + line(expected) + "\"";
}

struct TemplateCase {
    const char* what;
    const char* name;
};
const TemplateCase kTemplates[] = {
    {"a behavior class (XPFHelpBehavior: 'View' 1001, 1005, 1010, 1110)", "XPFHelpBehavior"},
    {"an adorner class (TBorderFrameAdorner: 'View' 1001, 1010, 1040, ...)", "TBorderFrameAdorner"},
    {"the class of a root window ('View' 1005)", "XPFAboutBox"},
    {"the class of a check box inside views, in the R13 form ('View' 1001, 1010)", "XPFHelpTagCheckbox"},
};

TEST(TemplateNamedAfterClassScript, EveryViewReadsShowsAndWritesAsWithoutTheTemplate) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    files_test::TempFolder folder;
    const std::string original = attributes_test::CopyOfRealViewsFile(folder, "original.rsrc");
    const std::map<ResID, std::vector<UInt8>> views = ViewResources(original);
    ASSERT_FALSE(views.empty());
    const int rows = int(views.size());

    // The same gestures without a template: what every case must show.
    const std::string plain = folder.Path() + "/plain";
    fs::create_directory(plain);
    const std::string plainScript = plain + "/script.txt";
    files_test::WriteBytes(plainScript, files_test::Bytes(ShowEveryView(plain, rows, false)));
    const auto [plainStatus, plainOutput] = RunProgram(folder, plainScript, CopyOfViews(plain));
    ASSERT_EQ(plainStatus, 0) << plainOutput;
    ASSERT_EQ(plainOutput, "");
    std::map<ResID, std::string> rez;
    for (const auto& [id, bytes] : views) rez[id] = RezOf(original, id);

    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.what);
        const std::string at = folder.Path() + "/" + c.name;
        fs::create_directory(at);
        const std::string file = CopyOfViews(at);
        const std::string script = at + "/script.txt";
        files_test::WriteBytes(script, files_test::Bytes(MakeTemplate(c.name) + ShowEveryView(at, rows, true)));
        const auto [status, output] = RunProgram(folder, script, file);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output, "");  // no alert, no refused command
        for (int row = 0; row < rows; ++row) {
            SCOPED_TRACE("view-list row " + std::to_string(row));
            const std::string name = "/" + std::to_string(row);
            EXPECT_EQ(FirstDifference(TextOf(at + name + ".r"), TextOf(plain + name + ".r")), "")
                << "the \".r\" window's text differs";
            if (row < kRunModeRows) {
                EXPECT_TRUE(files_test::ReadBytes(at + name + "-run.png") ==
                            files_test::ReadBytes(plain + name + "-run.png"))
                    << "the run-mode window differs";
            }
        }

        // The saved file holds the template; every view resource was written from its tree.
        const std::string listing =
            RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' '" + file + "'").second;
        EXPECT_NE(listing.find("'CLSS' 2001 \"" + std::string(c.name) + "\""), std::string::npos) << listing;
        for (const auto& [id, text] : rez)
            EXPECT_EQ(FirstDifference(RezOf(file, id), text), "") << "viewdump --rez of 'View' " << id;
        EXPECT_TRUE(ViewResources(file) == views) << "a view resource's bytes changed at the first save";

        files_test::WriteBytes(script, files_test::Bytes(NudgeEveryView(rows)));
        const auto [again, againOutput] = RunProgram(folder, script, file);
        EXPECT_EQ(again, 0) << againOutput;
        EXPECT_EQ(againOutput, "");
        EXPECT_TRUE(ViewResources(file) == views) << "a view resource's bytes changed at the save after reopening";
    }
}

}  // namespace template_named_after_class
