// Clicks on the worksheet select a view whatever its enabled state or its container's: the
// program itself, headless, on a copy of the real views file. View 1041 (the 13th row of the view
// list) gets a primary cluster made by a drag and a button inside it; the cluster is disabled in
// the attributes window, the file saved (the two top-level views are put into one container, as
// every write of such a tree does), the worksheet closed and opened again. A click then selects
// the view clicked, which an arrow key moves by one pixel; saved, only that view has moved.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using attributes_test::RunCommand;

// The cluster spans 250 x 140 pixels below the root's texts, the button 100 x 20 inside it; the
// cluster is chosen by a click beside the button. The attributes window's Enabled box is a
// scroll of the panels away.
std::string DisabledClusterScript(const std::string& then) {
    return attributes_test::KeysDownToRow(12) +
           "menu 6004\nwait-idle\n"
           "tool 4027\ndrag @item+11+38 @item+261+178\nwait-idle\n"
           "tool 4004\ndrag @clsp-75-20 @clsp+25+0\nwait-idle\n"
           "menu 30\nwait-idle\n"
           "click @clsp+100+50\nmenu 6001\nwait-idle\nwheel @scrl 15\nclick @NABL\nkey enter\nwait-idle\n"
           "menu 30\nwait-idle\n"
           "menu 31\nwait-idle\nmenu 31\nwait-idle\nmenu 6004\nwait-idle\n" +
           then + "quit\n";
}

struct DumpedRun {
    std::string log;
    std::vector<std::string> lines;  // of View 1041's dump
    std::string rez;                 // View 1041's Rez text
};

DumpedRun RunOnACopy(const std::string& script) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string path = folder.Path() + "/script.txt";
    std::ofstream(path) << script;
    DumpedRun run;
    int status = 0;
    std::tie(status, run.log) = attributes_test::RunProgram(folder, path, file);
    EXPECT_EQ(status, 0) << run.log;
    const std::string viewdump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' ";
    const auto [dumped, dump] = RunCommand(viewdump + "'" + file + "' 1041");
    EXPECT_EQ(dumped, 0) << dump;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    run.rez = RunCommand(viewdump + "--rez '" + file + "' 1041").second;
    return run;
}

struct ClickCase {
    const char* what;
    const char* click;
    const char* moved;  // the view's dump line before the nudge, and after it
    const char* to;
};

const ClickCase kClicks[] = {
    {"the button inside the disabled cluster", "@butn", "TButton 'butn' 'butn' at (50, 50)",
     "TButton 'butn' 'butn' at (50, 51)"},
    {"the disabled cluster beside its button", "@clsp+100+50", "TPrimaryCluster 'clsp' 'clsp' at (48, 105)",
     "TPrimaryCluster 'clsp' 'clsp' at (48, 106)"},
};

TEST(DisabledViewsHeadless, AClickSelectsAViewInsideOrOfADisabledClusterAfterItIsReadAgain) {
    const DumpedRun before = RunOnACopy(DisabledClusterScript(""));
    EXPECT_EQ(before.log.find("line "), std::string::npos) << before.log;
    ASSERT_NE(before.rez.find("'clsp', notEnabled"), std::string::npos) << before.rez;
    for (const auto& c : kClicks) {
        SCOPED_TRACE(c.what);
        const DumpedRun after = RunOnACopy(
            DisabledClusterScript(std::string("click ") + c.click + "\nkey right\nwait-idle\nmenu 30\nwait-idle\n"));
        EXPECT_EQ(after.log.find("line "), std::string::npos) << after.log;
        ASSERT_EQ(after.lines.size(), before.lines.size()) << after.log;
        std::vector<size_t> changed;
        for (size_t i = 0; i < before.lines.size(); ++i)
            if (after.lines[i] != before.lines[i]) changed.push_back(i);
        ASSERT_EQ(changed.size(), 1u) << ::testing::PrintToString(after.lines);
        EXPECT_NE(before.lines[changed[0]].find(std::string(c.moved) + " size"), std::string::npos)
            << before.lines[changed[0]];
        EXPECT_NE(after.lines[changed[0]].find(std::string(c.to) + " size"), std::string::npos)
            << after.lines[changed[0]];
    }
}

}  // namespace
