// Editing with the Arrange commands from start to end, as a user does it in the program itself
// (headless, on a script): views made, moved, clicked and shift-clicked, aligned with F5, copied,
// pasted, duplicated and nudged, the file saved and opened again; then the saved resources are
// read with the command-line tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/bedorners/HeadlessRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace arrange_e2e_test {

namespace fs = std::filesystem;

using bedorner_test::Output;
using bedorner_test::RunScript;

std::string Tool(const std::string& name) { return "'" + std::string(VANTIX_BINARY_DIR) + "/" + name + "' "; }

std::string CopyOf(const files_test::TempFolder& folder, const std::string& fixture, const std::string& name) {
    const std::string copy = folder.Path() + "/" + name;
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/" + fixture, copy);
    fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);
    return copy;
}

// One line of viewdump: a view's class, identifier and frame.
struct DumpedView {
    std::string className;
    int v = 0, h = 0, height = 0, width = 0;
};
std::map<std::string, DumpedView> ViewsOf(const std::string& dump) {
    std::map<std::string, DumpedView> views;
    static const std::regex line(R"((\S+) '.{4}' '(.{4})' at \((-?\d+), (-?\d+)\) size \((-?\d+), (-?\d+)\))");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        views[m[2]] = {m[1], std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
    }
    return views;
}

// The resources a file lists, as "'TYPE' ID".
std::vector<std::string> ResourcesListed(const std::string& file) {
    std::vector<std::string> resources;
    const std::string listing = Output(Tool("rsrcdump") + "'" + file + "'");
    static const std::regex line(R"(^('.{4}') (-?\d+) )", std::regex::multiline);
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), line); it != std::sregex_iterator(); ++it)
        resources.push_back((*it)[1].str() + " " + (*it)[2].str());
    return resources;
}

// The bytes of a resource given as "'TYPE' ID".
std::string Bytes(const std::string& file, const std::string& resource) {
    const std::string bytes =
        Output(Tool("rsrcdump") + "--dump '" + file + "' \"" + resource.substr(1, 4) + "\" " + resource.substr(7));
    if (bytes.rfind("rsrcdump: ", 0) == 0) ADD_FAILURE() << bytes;
    return bytes;
}

// A script failure names its line; an alert names itself.
bool Failed(const std::string& run) { return run.find("line ") != std::string::npos; }

// A new view resource of the resource-fork fixture: a button titled "OK" and a check box made
// with the palette, the check box moved, both aligned on the button's left edge with F5, the
// button copied and pasted twice and the second paste undone, the file saved and opened again.
const char kNewViewScript[] = R"(wait-idle
menu 8003
key return
wait-idle
tool 4004
drag 200 150 290 170
type OK
key return
tool 4008
drag 200 220 300 236
key return
drag @chkb @chkb+30+20
click @butn
click @chkb shift
key f5
click 500 400
click @butn
key c command
key v command
key v command
key z command
menu 30
wait-idle
quit
)";

TEST(ArrangeEndToEnd, ANewViewsButtonAndCheckBoxAlignCopyPasteAndReadBack) {
    files_test::TempFolder folder;
    const std::string file = CopyOf(folder, "rsrcfork/testfile.rsrc", "testfile.rsrc");
    const std::string original = std::string(VANTIX_SHARED_DIR) + "/fixtures/rsrcfork/testfile.rsrc";
    const std::string run = RunScript(folder, kNewViewScript, file);
    EXPECT_FALSE(Failed(run)) << run;

    std::string viewID;
    for (const std::string& resource : ResourcesListed(file))
        if (resource.rfind("'View' ", 0) == 0) viewID = resource.substr(7);
    ASSERT_FALSE(viewID.empty()) << Output(Tool("rsrcdump") + "'" + file + "'");
    const std::string dump = Output(Tool("viewdump") + "'" + file + "' " + viewID);
    const std::map<std::string, DumpedView> views = ViewsOf(dump);
    // The views made without a window are saved in one root.
    ASSERT_TRUE(views.count("    ")) << dump;
    ASSERT_TRUE(views.count("butn") && views.count("chkb") && views.count("but0")) << dump;
    const DumpedView& button = views.at("butn");
    EXPECT_EQ(button.className, "TButton");
    EXPECT_EQ(button.height, 20);
    EXPECT_EQ(views.at("chkb").className, "TCheckBox");
    EXPECT_EQ(views.at("chkb").h, button.h) << dump;
    EXPECT_NE(views.at("chkb").v, button.v);
    EXPECT_EQ(views.at("but0").className, "TButton");
    EXPECT_EQ(views.at("but0").h, button.h + 10) << dump;
    EXPECT_EQ(views.at("but0").v, button.v + 10) << dump;
    EXPECT_FALSE(views.count("but1")) << dump;
    EXPECT_NE(Output(Tool("rsrcdump") + "--show '" + file + "' 'STR#' " + viewID).find("\"OK\""), std::string::npos);
    for (const char* id : {"128", "129", "130", "131"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Bytes(file, std::string("'STR ' ") + id), Bytes(original, std::string("'STR ' ") + id));
    }

    const std::string reopened =
        RunScript(folder, "wait-idle\nmenu 6004\nwait-idle\nshot SHOTS/reopened.png\nquit\n", file);
    EXPECT_EQ(reopened.find("alert"), std::string::npos) << reopened;
    EXPECT_FALSE(Failed(reopened)) << reopened;
    EXPECT_TRUE(fs::exists(folder.Path() + "/reopened.png")) << reopened;
}

// 'View' 1001 of the real views fixture: 'mosx' clicked, 'rsst' added to the selection (both in
// 'vie1'), their left edges aligned on 'mosx', the special view, with F5; the two duplicated and
// the copies nudged one pixel right and down; saved and opened again. 'rsst' is stored disabled:
// the editor selects it all the same.
const char kRealViewScript[] = R"(wait-idle
menu 6004
wait-idle
click @mosx
click @rsst shift
key f5
key d command
key right
key down
menu 30
wait-idle
quit
)";

TEST(ArrangeEndToEnd, AlignedAndDuplicatedViewsOfARealFileSaveAndLeaveTheRestAsItWas) {
    files_test::TempFolder folder;
    const std::string file = CopyOf(folder, "views/xpostfacto-views.rsrc", "xpostfacto-views.rsrc");
    const std::string original = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::map<std::string, DumpedView> before = ViewsOf(Output(Tool("viewdump") + "'" + original + "' 1001"));
    const std::string run = RunScript(folder, kRealViewScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    EXPECT_FALSE(Failed(run)) << run;

    const std::string dump = Output(Tool("viewdump") + "'" + file + "' 1001");
    const std::map<std::string, DumpedView> after = ViewsOf(dump);
    ASSERT_TRUE(after.count("rsst") && after.count("mosx")) << dump;
    const DumpedView& mosx = before.at("mosx");
    EXPECT_EQ(after.at("mosx").h, mosx.h);
    EXPECT_EQ(after.at("rsst").h, mosx.h) << dump;
    EXPECT_EQ(after.at("rsst").v, before.at("rsst").v);
    // The copies: staggered by 10 and nudged by 1.
    ASSERT_TRUE(after.count("mos0") && after.count("rss0")) << dump;
    EXPECT_EQ(after.at("mos0").className, mosx.className);
    EXPECT_EQ(after.at("mos0").h, mosx.h + 11);
    EXPECT_EQ(after.at("mos0").v, mosx.v + 11);
    EXPECT_EQ(after.at("rss0").h, mosx.h + 11);
    EXPECT_EQ(after.at("rss0").v, before.at("rsst").v + 11);
    // Every other view is where it was.
    for (const auto& [id, view] : before) {
        if (id == "rsst") continue;
        SCOPED_TRACE(id);
        ASSERT_TRUE(after.count(id));
        EXPECT_EQ(after.at(id).h, view.h);
        EXPECT_EQ(after.at(id).v, view.v);
        EXPECT_EQ(after.at(id).width, view.width);
        EXPECT_EQ(after.at(id).height, view.height);
    }
    EXPECT_EQ(after.size(), before.size() + 2);

    const std::vector<std::string> listed = ResourcesListed(file);
    EXPECT_EQ(listed, ResourcesListed(original));
    for (const std::string& resource : listed) {
        if (resource == "'View' 1001" || resource == "'STR#' 1001") continue;
        SCOPED_TRACE(resource);
        EXPECT_EQ(Bytes(file, resource), Bytes(original, resource));
    }
    // The view resource's own list keeps its items where they were; each copy's text comes after
    // them in an item of its own.
    auto items = [](const std::string& file) {
        const std::string shown = Output(Tool("rsrcdump") + "--show '" + file + "' 'STR#' 1001");
        return shown.substr(std::min(shown.find('\n'), shown.size()));
    };
    EXPECT_EQ(items(file), items(original) + "  14. \"Mac OS X\"\n  15. \"Restart in:\"\n");

    const std::string reopened =
        RunScript(folder, "wait-idle\nmenu 6004\nwait-idle\nshot SHOTS/reopened.png\nquit\n", file);
    EXPECT_EQ(reopened.find("alert"), std::string::npos) << reopened;
    EXPECT_FALSE(Failed(reopened)) << reopened;
    EXPECT_TRUE(fs::exists(folder.Path() + "/reopened.png")) << reopened;
}

// The spread dialog answered by clicks: the two radio buttons of 'vie1' (18 high, tops 0 and 26)
// spread vertically with a gap of 4; cancelled first, it changes nothing.
const char kSpreadDialogScript[] = R"(wait-idle
menu 6004
wait-idle
click @mosx
click @mos9 shift
menu 5014
click @SPRH
click @ngap double
type 30
click @cncl
menu 5014
click @SPRV
click @ngap double
type 4
click @'ok  '
menu 30
wait-idle
quit
)";

TEST(ArrangeEndToEnd, TheSpreadDialogAnsweredByClicksSpreadsWithItsGap) {
    files_test::TempFolder folder;
    const std::string file = CopyOf(folder, "views/xpostfacto-views.rsrc", "xpostfacto-views.rsrc");
    const std::string original = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::map<std::string, DumpedView> before = ViewsOf(Output(Tool("viewdump") + "'" + original + "' 1001"));
    const std::string run = RunScript(folder, kSpreadDialogScript, file);
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    EXPECT_FALSE(Failed(run)) << run;
    const std::string dump = Output(Tool("viewdump") + "'" + file + "' 1001");
    const std::map<std::string, DumpedView> after = ViewsOf(dump);
    ASSERT_TRUE(after.count("mosx") && after.count("mos9")) << dump;
    EXPECT_EQ(after.at("mosx").v, before.at("mosx").v);
    EXPECT_EQ(after.at("mos9").v, before.at("mosx").v + before.at("mosx").height + 4) << dump;
    EXPECT_EQ(after.at("mos9").h, before.at("mos9").h) << dump;
}

// The scroller 'boli' of 'View' 1001, its vertical bar beside it, snapped to its enclosing view:
// the worksheet then looks as it does when the saved file is opened again and the scroller
// clicked, its bar drawn only where it went.
const char kSnapScript[] = R"(wait-idle
menu 6004
wait-idle
click @boli
menu 5009
wait-idle
shot SHOTS/snapped.png
menu 30
wait-idle
quit
)";

TEST(ArrangeEndToEnd, AScrollerSnappedToItsEnclosureRedrawsItsBar) {
    files_test::TempFolder folder;
    const std::string file = CopyOf(folder, "views/xpostfacto-views.rsrc", "xpostfacto-views.rsrc");
    const std::string run = RunScript(folder, kSnapScript, file);
    EXPECT_FALSE(Failed(run)) << run;
    const std::map<std::string, DumpedView> after = ViewsOf(Output(Tool("viewdump") + "'" + file + "' 1001"));
    ASSERT_TRUE(after.count("boli") && after.count("voli"));
    EXPECT_EQ(after.at("boli").v, 0);
    EXPECT_EQ(after.at("voli").h, after.at("boli").width);
    const std::string reopened =
        RunScript(folder, "wait-idle\nmenu 6004\nwait-idle\nclick @boli\nshot SHOTS/reopened.png\nquit\n", file);
    const PixelImage snapped = LoadPixelImagePNG(folder.Path() + "/snapped.png");
    const PixelImage fresh = LoadPixelImagePNG(folder.Path() + "/reopened.png");
    ASSERT_FALSE(snapped.IsEmpty()) << run;
    ASSERT_FALSE(fresh.IsEmpty()) << reopened;
    ASSERT_EQ(snapped.width, fresh.width);
    ASSERT_EQ(snapped.height, fresh.height);
    // A bar left drawn where it was would stand beside the one drawn where it went.
    EXPECT_EQ(snapped.pixels, fresh.pixels);
}

}  // namespace arrange_e2e_test
