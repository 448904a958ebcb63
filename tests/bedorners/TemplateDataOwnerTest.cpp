// Which object the class-template data window shows and edits, through the program itself,
// headless: the behavior or adorner chosen in the behaviors or adorners window, whatever the order
// in which the windows were opened and brought to the front, rows moved, removed or added before
// an apply, an apply in either window, windows closed and opened again, an undo, another view
// resource's windows. Each row edits the second item of the data window's template and saves; read
// back, the object chosen holds its first item as it was (the window showed its data, not
// another's) and the new second item, and every other object holds what the file held.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/views/Adorner.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/bedorners/HeadlessRunSupport.h"
#include "tests/streams/CLSSTestSupport.h"

namespace data_owner_test {

using Bytes = std::vector<UInt8>;

Bytes TemplateImage(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return Bytes(*h.get(), *h.get() + GetHandleSize(h.get()));
}

Handle HandleOf(const Bytes& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

// The template data of an object of the fixture: a long of four times `n`, then a short `n`.
Bytes DataOf(UInt8 n) { return {n, n, n, n, 0, n}; }

class TemplateDataOwnerTest : public app_test::DocumentFixture {
protected:
    // Each view resource's view 'hos?' (a view of a templated class) holds three behaviors and
    // three adorners of templated classes and the shared draw adorner, at the priorities an apply
    // in the adorners window gives them, so that an apply writes them as the file holds them.
    std::vector<app_test::FileResource> Resources() {
        std::vector<app_test::FileResource> resources;
        const struct {
            const char* name;
            const char* base;
            OSType baseSignature;
        } templates[] = {{"THostView", "TView", 'view'},
                         {"TMyBehavior", "TBehavior", kNoIdentifier},
                         {"TMyAdorner", "TAdorner", kNoIdentifier}};
        ResID id = 2000;
        for (const auto& t : templates) {
            auto made = MakeTemplate(t.name, t.base, t.baseSignature);
            made->AddItem(MakeItem("long", kCLSSLong));
            made->AddItem(MakeItem("short", kCLSSShort));
            resources.push_back({'CLSS', id++, t.name, TemplateImage(*made)});
        }
        resources.push_back({kViewResourceType, 128, "First", Tree('hos1', 0x10)});
        resources.push_back({kViewResourceType, 129, "Second", Tree('hos2', 0x20)});
        return resources;
    }

    Bytes Tree(IdentifierType host, UInt8 base) {
        TView root(CLongPoint_AC(0, 0), CLongPoint_AC(300, 400));
        root.SetIdentifier('root');
        root.SetViewVersion(kViewVersion3);
        auto* view = new TView(CLongPoint_AC(20, 20), CLongPoint_AC(200, 100));
        view->SetIdentifier(host);
        view->SetViewVersion(kViewVersion3);
        root.AddSubView(view);
        ObjectDictionary().MakeNewExtraInfo(view, CStr255_AC("THostView"), true);
        ObjectDictionary().SetOwnerExtraData(view, HandleOf(DataOf(base)));
        for (UInt8 i = 1; i <= 3; ++i) {
            auto* behavior = new TBehavior(IdentifierType('bhv0' + i));
            view->AddBehavior(behavior);
            ObjectDictionary().MakeNewExtraInfo(behavior, CStr255_AC("TMyBehavior"), true);
            ObjectDictionary().SetOwnerExtraData(behavior, HandleOf(DataOf(UInt8(base + i))));
        }
        const SInt8 priorities[] = {0, 126, 127};
        for (UInt8 i = 1; i <= 3; ++i) {
            TAdorner* adorner = i == 2 ? static_cast<TAdorner*>(new TOvalAdorner) : new TFrameAdorner;
            adorner->SetIdentifier(IdentifierType('adn0' + i));
            adorner->GiveToLists();
            view->AddAdorner(adorner, priorities[i - 1]);
            ObjectDictionary().MakeNewExtraInfo(adorner, CStr255_AC("TMyAdorner"), true);
            ObjectDictionary().SetOwnerExtraData(adorner, HandleOf(DataOf(UInt8(base + 4 + i))));
            if (i == 1) view->AddAdorner(TAdorner::fgDrawAdorner, 64);
        }
        CEditorModeScope mode(*gProtoViewServer, true);
        return app_test::ImageOf(root);
    }
};

// The two windows the rows are chosen in. Their lists show the three behaviors, or the three
// adorners with the draw adorner second, 14 pixels apart from 95 above their scroller's middle.
struct Form {
    const char* what;
    const char* window;      // the command that opens it or brings it to the front
    const char* other;       // the other one's
    const char* rows[3];     // the rows of the three objects
    const char* aboveThird;  // the row just above the third object's
    const char* ids[3];      // their identifiers
    UInt8 firstData;         // the first one's data, the next ones' counted on from it
    const char* newClass;    // the class a row added is given
    const char* newLine;     // the line of the dump that a row added and applied makes
    const char* lastLine;    // the line it comes after, the last of the form's objects
};

const Form kForms[] = {
    {"behaviors",
     "6005",
     "6008",
     {"@ATSC+0-95", "@ATSC+0-81", "@ATSC+0-67"},
     "@ATSC+0-81",
     {"bhv1", "bhv2", "bhv3"},
     0x11,
     "TMyBehavior",
     "    TMyBehavior '    ' 'new4' data: 00 00 00 00 07 77\n",
     "    TMyBehavior '    ' 'bhv3' data: 13 13 13 13 00 13\n"},
    {"adorners",
     "6008",
     "6005",
     {"@ATSC+0-95", "@ATSC+0-67", "@ATSC+0-53"},
     "@ATSC+0-67",
     {"adn1", "adn2", "adn3"},
     0x15,
     "TMyAdorner",
     "      TMyAdorner 'new4' 'new4' data: 00 00 00 00 07 77\n",
     "      TMyAdorner 'adn3' 'adn3' data: 17 17 17 17 00 17\n"},
};

// Whose data the row's gestures edit: the view 'hos1' itself, one of the three objects of the
// form, or the one a row added and applied made.
enum class Owner { kView, kFirst, kSecond, kThird, kAdded };

// A row's gestures, with {W} and {O} for the commands of the form's window and the other's, {R1}
// to {R3} for the rows of the form's objects, {R3UP} for the row above the third, {OR1} for the
// other window's first row, {NEW} for the class name of a row added. The worksheet of 'View' 128
// is open with 'hos1' chosen; EDIT brings the data window to the front and edits its template's
// second item.
struct OwnerCase {
    const char* what;
    const char* steps;
    std::vector<Owner> owners;  // each edited once
};

const char kEdit[] = "menu 6009\nwait-idle\nclick @ATSC+0-81\nclick @NTID double\ntype 1911\nkey enter\nwait-idle\n";

const OwnerCase kOwnerCases[] = {
    {"a row chosen, then the data window opened", "{W}\nclick {R2}\nEDIT", {Owner::kSecond}},
    {"the data window opened, then a row chosen", "6009\n{W}\nclick {R2}\nEDIT", {Owner::kSecond}},
    {"the data window opened, then the window, its first row as it lists it", "6009\n{W}\nEDIT", {Owner::kFirst}},
    {"a row chosen, then the data window opened from the worksheet", "{W}\nclick {R2}\n6004\nEDIT", {Owner::kView}},
    {"a second row chosen after the data window opened on the first",
     "{W}\nclick {R2}\n6009\n{W}\nclick {R3}\nEDIT",
     {Owner::kThird}},
    {"two rows edited one after the other",
     "6009\n{W}\nclick {R2}\nEDIT{W}\nclick {R3}\nEDIT",
     {Owner::kSecond, Owner::kThird}},
    {"the other window's row chosen, then the chosen row clicked again",
     "6009\n{W}\nclick {R2}\n{O}\nclick {OR1}\n{W}\nclick {R2}\nEDIT",
     {Owner::kSecond}},
    {"the chosen row moved to the top, not applied",
     "6009\n{W}\nclick {R3}\ndrag {R3} @ATSC+0-100 hold 20\nEDIT",
     {Owner::kThird}},
    {"a row above the chosen one removed, not applied",
     "6009\n{W}\nclick {R1}\nclick @DEL1\nclick {R3UP}\nEDIT",
     {Owner::kThird}},
    {"a row added, given the templated class and applied",
     "6009\n{W}\nclick @AVSC+0-56 double\nclick @CLSN double\ntype {NEW}\nclick @CLID\ntype new4\nkey enter\nEDIT",
     {Owner::kAdded}},
    {"the window applied with a row chosen", "6009\n{W}\nclick {R2}\nclick @APLY\nEDIT", {Owner::kSecond}},
    {"the data window's edit, then the window applied",
     "6009\n{W}\nclick {R2}\nEDIT{W}\nclick @APLY\n",
     {Owner::kSecond}},
    {"the data window closed, another row chosen, the data window opened again from the window",
     "6009\n{W}\nclick {R2}\n6009\n31\nclick {R3}\nEDIT",
     {Owner::kThird}},
    {"the window closed and opened again, a row chosen",
     "6009\n{W}\nclick {R3}\n31\n{W}\nclick {R2}\nEDIT",
     {Owner::kSecond}},
    {"the move of the chosen row undone",
     "6009\n{W}\nclick {R3}\ndrag {R3} @ATSC+0-100 hold 20\n101\nEDIT",
     {Owner::kThird}},
    // The view list's rows of 'View' 128 and 129 lie left of the other windows, at (40, 128) and
    // (40, 142) on the screen; the three windows of 129 are closed before 128's come back.
    {"another view resource's windows used meanwhile",
     "6009\n{W}\nclick {R2}\n"
     "click 40 142\n6004\nclick @hos2\n{W}\nclick {R3}\n6009\n31\n31\n31\n"
     "click 40 128\n6004\nEDIT",
     {Owner::kSecond}},
};

// The row's gestures as script lines: a bare number is a menu command.
std::string ScriptOf(const OwnerCase& c, const Form& form) {
    const std::pair<const char*, std::string> words[] = {
        {"{W}", form.window},    {"{O}", form.other},         {"{R1}", form.rows[0]},
        {"{R2}", form.rows[1]},  {"{R3UP}", form.aboveThird}, {"{R3}", form.rows[2]},
        {"{OR1}", "@ATSC+0-95"}, {"{NEW}", form.newClass},    {"EDIT", kEdit}};
    std::string steps = c.steps;
    for (const auto& [word, text] : words)
        for (size_t at = steps.find(word); at != std::string::npos; at = steps.find(word, at + text.size()))
            steps.replace(at, std::strlen(word), text);
    std::string script = "wait-idle\nkey left\nmenu 6004\nwait-idle\nclick @hos1\nwait-idle\n";
    size_t start = 0;
    while (start < steps.size()) {
        const size_t end = steps.find('\n', start);
        const std::string line = steps.substr(start, end - start);
        start = end == std::string::npos ? steps.size() : end + 1;
        if (line.empty()) continue;
        script +=
            line.find_first_not_of("0123456789") == std::string::npos ? "menu " + line + "\nwait-idle\n" : line + "\n";
    }
    return script + "menu 30\nwait-idle\nquit\n";
}

// The dump of 'View' 128 as the row leaves it: each owner's data line with its first item as the
// file held it and the second item 0x0777 (typed as 1911).
std::string Expected(std::string dump, const Form& form, const std::vector<Owner>& owners) {
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = dump.find(from);
        EXPECT_NE(at, std::string::npos) << from << " in\n" << dump;
        if (at != std::string::npos) dump.replace(at, from.size(), to);
    };
    auto hex = [](UInt8 n) {
        char text[3];
        std::snprintf(text, sizeof text, "%02x", n);
        return std::string(text);
    };
    auto data = [&](UInt8 n, bool edited) {
        const std::string b = hex(n);
        return "data: " + b + " " + b + " " + b + " " + b + (edited ? " 07 77" : " 00 " + b);
    };
    for (Owner owner : owners) {
        if (owner == Owner::kView) {
            replace("'hos1' at (20, 20) size (100, 200) " + data(0x10, false),
                    "'hos1' at (20, 20) size (100, 200) " + data(0x10, true));
        } else if (owner == Owner::kAdded) {
            replace(form.lastLine, std::string(form.lastLine) + form.newLine);
            replace("objects: 10", "objects: 11");
        } else {
            const int i = owner == Owner::kFirst ? 0 : owner == Owner::kSecond ? 1 : 2;
            const std::string id = std::string("'") + form.ids[i] + "' ";
            replace(id + data(UInt8(form.firstData + i), false), id + data(UInt8(form.firstData + i), true));
        }
    }
    return dump;
}

}  // namespace data_owner_test

using data_owner_test::TemplateDataOwnerTest;

TEST_F(TemplateDataOwnerTest, TheDataWindowEditsTheChosenBehaviorOrAdornerAlone) {
    namespace owner = data_owner_test;
    MakeFile("Owners.rsrc", Resources());
    const std::string fixture = fFiles.Path() + "/Owners.rsrc";
    const std::string viewdump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '";
    const std::string before128 = bedorner_test::Output(viewdump + fixture + "' 128 --data");
    const std::string before129 = bedorner_test::Output(viewdump + fixture + "' 129 --data");
    for (const owner::Form& form : owner::kForms) {
        for (const owner::OwnerCase& c : owner::kOwnerCases) {
            SCOPED_TRACE(std::string(form.what) + ": " + c.what);
            files_test::TempFolder folder;
            const std::string file = folder.Path() + "/Owners.rsrc";
            // The file made through the Resource Manager keeps its resources in an AppleDouble
            // file beside it.
            std::filesystem::copy_file(fixture, file);
            std::filesystem::copy_file(fFiles.Path() + "/._Owners.rsrc", folder.Path() + "/._Owners.rsrc");
            const std::string run = bedorner_test::RunScript(folder, owner::ScriptOf(c, form), file);
            EXPECT_EQ(run.find("line "), std::string::npos) << run;
            EXPECT_EQ(run.find("alert"), std::string::npos) << run;
            EXPECT_EQ(bedorner_test::Output(viewdump + file + "' 128 --data"),
                      owner::Expected(before128, form, c.owners));
            EXPECT_EQ(bedorner_test::Output(viewdump + file + "' 129 --data"), before129);
        }
    }
}

// On the real views file: a class template named after the behavior class of the window of
// 'View' 1001 is made in the template editor, with one long item, and saved. The window chosen by
// the first row of its hierarchy, a second behavior of that class added in the behaviors window,
// applied and moved to the top without an apply; the data window, opened from the behaviors
// window, edits that one. Read back, the new behavior alone holds data, and the other views that
// have a behavior of that class are as the file held them.
const char kTemplateByClicks[] = R"(wait-idle
menu 6100
wait-idle
click @NewV
type XPFHelpBehavior
key tab
type 2001
click @' ok '
wait-idle
click @NewW
wait-idle
click @AVSC+0+16 double
click @NAME
type n
click @APLY
wait-idle
menu 31
menu 31
wait-idle
menu 30
wait-idle
quit
)";

const char kMovedBehaviorEdited[] = R"(wait-idle
key left
menu 6004
wait-idle
menu 6002
wait-idle
click @scrl+14-318
wait-idle
menu 6005
wait-idle
click @AVSC+0-56 double
click @CLSN double
type XPFHelpBehavior
click @CLID
type bhv2
key enter
wait-idle
drag @ATSC+0-81 @ATSC+0-100 hold 20
menu 6009
wait-idle
click @NTID double
type 7
key enter
wait-idle
menu 30
wait-idle
quit
)";

TEST(TemplateDataOwnerOnRealViews, TheBehaviorMovedUpTakesTheData) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string original = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::string viewdump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '";
    for (const char* script : {kTemplateByClicks, kMovedBehaviorEdited}) {
        const std::string run = bedorner_test::RunScript(folder, script, file);
        EXPECT_EQ(run.find("line "), std::string::npos) << run;
        EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    }
    for (const char* id : {"1001", "1005", "1010", "1110"}) {
        SCOPED_TRACE(id);
        std::string expected = bedorner_test::Output(viewdump + original + "' " + id + " --data");
        if (std::string(id) == "1001") {
            const std::string first = "  XPFHelpBehavior '    ' '    '\n";
            ASSERT_NE(expected.find(first), std::string::npos) << expected;
            expected.insert(expected.find(first) + first.size(), "  XPFHelpBehavior '    ' 'bhv2' data: 00 00 00 07\n");
            ASSERT_NE(expected.find("objects: 48"), std::string::npos) << expected;
            expected.replace(expected.find("objects: 48"), 11, "objects: 49");
        }
        EXPECT_EQ(bedorner_test::Output(viewdump + file + "' " + id + " --data"), expected);
    }
}
