// The class-template data window on documents made by the tests: the owner it follows, where
// each owner's data lives, values shown on the panels of their types and applied, and what it
// refuses. Rows, buttons and keys are used through the pointer and the keyboard.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <memory>
#include <vector>

#include "bedorners/ActBuildWind.h"
#include "bedorners/CLSSHelpers.h"
#include "bedorners/CLSSWnd.h"
#include "bedorners/HelperListViews.h"
#include "bedorners/HexNumText.h"
#include "editor/hierarchy/DecompView.h"
#include "editor/hierarchy/HierarchyWindow.h"
#include "framework/views/Button.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Behavior.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/SubViewLookup.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/streams/CLSSTestSupport.h"

namespace {

using namespace app_test;
using Bytes = std::vector<UInt8>;

constexpr ResID kViewID = 128;
constexpr CommandNumber kShowTemplateData = 6009;
constexpr CommandNumber kShowBehaviors = 6005;
constexpr UInt8 kEnterKey = 3;

Bytes TemplateImage(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return Bytes(*h.get(), *h.get() + GetHandleSize(h.get()));
}

// Bool 1, Short 0x1234, String "hi", Double 2.5 and a little (no zero byte at its end).
const Bytes kButtonData = {0x01, 0x12, 0x34, 0x02, 'h', 'i', 0x40, 0x04, 0, 0, 0, 0, 0, 1};

Handle HandleOf(const Bytes& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

class TemplateDataWindowTest : public WorksheetFixture {
protected:
    std::vector<FileResource> Resources() {
        auto button = MakeTemplate("TMyButton", "TButton", 'butn');
        button->AddItem(MakeItem("flag", kCLSSBool));
        button->AddItem(MakeItem("count", kCLSSShort));
        button->AddItem(MakeStringItem("label", ""));
        button->AddItem(MakeItem("ratio", kCLSSDouble));
        auto behavior = MakeTemplate("TMyBehavior", "TBehavior", '    ');
        behavior->AddItem(MakeItem("code", kCLSSLong));
        behavior->AddItem(MakeItem("scale", kCLSSFixed, 0x00018000));
        auto adorner = MakeTemplate("TMyAdorner", "TAdorner", '    ');
        adorner->AddItem(MakeItem("tone", kCLSSShort));
        auto kinds = MakeTemplate("TAllKinds", "TView", 'view');
        kinds->AddItem(MakeItem("b", kCLSSBool));
        kinds->AddItem(MakeItem("y", kCLSSByte, 9));
        kinds->AddItem(MakeItem("c", kCLSSChar, 'q'));
        kinds->AddItem(MakeItem("i", kCLSSIDType, 'abcd'));
        return {{'CLSS', 1000, "TMyButton", TemplateImage(*button)},
                {'CLSS', 1001, "TMyBehavior", TemplateImage(*behavior)},
                {'CLSS', 1002, "TAllKinds", TemplateImage(*kinds)},
                {'CLSS', 1003, "TMyAdorner", TemplateImage(*adorner)},
                {kViewResourceType, kViewID, "Templates", Tree()}};
    }

    // An R13 and a 3.0 button of the templated class, a view with a templated behavior and a
    // templated adorner, a view
    // whose class has no template, and views whose data stop short or run on.
    Bytes Tree() {
        TView root(CLongPoint_AC(0, 0), CLongPoint_AC(300, 400));
        root.SetIdentifier('root');
        root.SetViewVersion(kViewVersion3);
        auto add = [&](TView* view, IdentifierType id, SInt32 top, UInt16 version, const char* className,
                       const Bytes& data) {
            view->SetIdentifier(id);
            view->Locate(CLongPoint_AC(20, top), false);
            view->Resize(CLongPoint_AC(120, 20), false);
            view->SetViewVersion(version);
            root.AddSubView(view);
            if (className) ObjectDictionary().MakeNewExtraInfo(view, CStr255_AC(className), true);
            if (data.empty()) return;
            if (version == kViewVersionR13)
                view->SetTemplateUnknownData(HandleOf(data));
            else
                ObjectDictionary().SetOwnerExtraData(view, HandleOf(data));
        };
        add(new TButton, 'btnR', 10, kViewVersionR13, "TMyButton", kButtonData);
        add(new TButton, 'btn3', 40, kViewVersion3, "TMyButton", kButtonData);
        auto* host = new TView;
        add(host, 'host', 70, kViewVersion3, nullptr, {});
        auto* behavior = new TBehavior('mybh');
        host->AddBehavior(behavior);
        ObjectDictionary().MakeNewExtraInfo(behavior, CStr255_AC("TMyBehavior"), true);
        ObjectDictionary().SetOwnerExtraData(behavior, HandleOf({0, 0, 0, 7, 0, 2, 0x80, 0}));
        auto* frame = new TFrameAdorner;
        frame->GiveToLists();
        host->AddAdorner(frame, 100);
        ObjectDictionary().MakeNewExtraInfo(frame, CStr255_AC("TMyAdorner"), true);
        ObjectDictionary().SetOwnerExtraData(frame, HandleOf({0x01, 0x02}));
        add(new TView, 'none', 100, kViewVersion3, nullptr, {});
        add(new TView, 'shrt', 130, kViewVersionR13, "TAllKinds", {0x01, 0xFF});
        add(new TView, 'tail', 160, kViewVersionR13, "TMyButton",
            Bytes{0x01, 0x12, 0x34, 0x02, 'h', 'i', 0x40, 0x04, 0, 0, 0, 0, 0, 1, 0xAA, 0xBB});
        CEditorModeScope mode(*gProtoViewServer, true);
        Bytes image = app_test::ImageOf(root);
        return image;
    }

    TCLSSWnd* OpenDataWindowOn(IdentifierType id) {
        if (!fWorksheet && !OpenWorksheet(Resources(), kViewID)) return nullptr;
        fDriver->GetApplication();  // the worksheet in front
        ClickView(id);
        if (!fDriver->ChooseMenuCommand(kShowTemplateData)) return nullptr;
        return dynamic_cast<TCLSSWnd*>(fManager->GetWindowOfKind(kTemplateDataWindowKind));
    }
    void Front(TWindow& window) {
        App().PerformAsEvent([&] { window.Select(); });
        fDriver->RunUntilIdle();
    }
    static SInt32 Rows(TCLSSWnd& window) { return window.GetAttachedList()->CountItems(); }
    void ClickRow(TCLSSWnd& window, SInt32 row) {
        TAttachedListView* list = window.GetAttachedList();
        const CLongRect_AC cell = list->GetCellRect(CLongPoint_AC(1, row));
        fDriver->Click(
            CTestDriver::GlobalPoint(list, CLongPoint_AC((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
    }
    void Click(TCLSSWnd& window, IdentifierType id) { EXPECT_TRUE(fDriver->ClickItem(&window, id)); }
    // Selects the field's text and types over it.
    void TypeInto(TCLSSWnd& window, IdentifierType id, const std::string& text) {
        Click(window, id);
        NeedSubViewAs<TEditText>(&window, id).SetSelection(0, 255, true);
        fDriver->TypeText(text);
    }
    Bytes DataOf(IdentifierType id) {
        Handle data = nullptr;
        TCLSSWnd::GetViewTemplateData(ViewOf(id), &data);
        return data ? Bytes(*data, *data + GetHandleSize(data)) : Bytes();
    }
};

}  // namespace

// The rows are the template's items with the owner's values; an R13 view's data is its own, a
// 3.0 view's the object dictionary's, and either is written back from its start on Enter.
TEST_F(TemplateDataWindowTest, AppliesEachFormsDataWhereItLives) {
    for (IdentifierType id : {'btnR', 'btn3'}) {
        SCOPED_TRACE(IdentifierText(id));
        TCLSSWnd* window = OpenDataWindowOn(id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(DataOf(id), kButtonData);
        ASSERT_EQ(Rows(*window), 4);
        EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'CLSN').GetText().View(), "TMyButton");
        EXPECT_EQ(NeedSubViewAs<TStaticText>(window, 'SPCL').GetText().View(), "TButton");
        EXPECT_EQ(NeedSubViewAs<TStaticText>(window, 'BSID').GetText().View(), "butn");
        EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'CLID').GetText().View(), "");
        // The header of the template's identity lies above the item's panel.
        const TView* header = window->SearchSubView('DFVW');
        ASSERT_TRUE(header && window->GetPanel());
        EXPECT_LE(header->GetLocation().v + header->GetSize().v, window->GetPanel()->GetLocation().v);
        // ... and its fields clear of the panel area's scroll bar.
        const TView* scroller = window->SearchSubView('MSCR');
        ASSERT_NE(scroller, nullptr);
        for (IdentifierType field : {'CLSN', 'CLID', 'SPCL', 'BSID'}) {
            const TView* view = header->SearchSubView(field);
            ASSERT_NE(view, nullptr);
            EXPECT_LE(header->GetLocation().h + view->GetLocation().h + view->GetSize().h, scroller->GetSize().h);
        }
        EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(window, 'rad1').IsOn());
        Click(*window, 'rad2');
        EXPECT_TRUE(NeedSubViewAs<TOnOffControl>(window, 'rad2').IsOn());
        ClickRow(*window, 2);
        EXPECT_EQ(NeedSubViewAs<TNumberText>(window, 'NTID').GetValue(), 0x1234);
        TypeInto(*window, 'NTID', "-2");
        ClickRow(*window, 3);
        TypeInto(*window, 'ETID', "longer");
        ClickRow(*window, 4);
        EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'ETID').GetText().View(), "2.50000000");
        TypeInto(*window, 'ETID', "-0.125");
        fDriver->PressKey(kEnterKey);
        EXPECT_EQ(DataOf(id),
                  (Bytes{0x00, 0xFF, 0xFE, 0x06, 'l', 'o', 'n', 'g', 'e', 'r', 0xBF, 0xC0, 0, 0, 0, 0, 0, 0}));
        window->Close();
        fDriver->RunUntilIdle();
    }
}

// A class without a template shows no rows and Enter changes nothing; data that stop short keep
// the template's values for the items they do not reach; bytes beyond the values stay.
TEST_F(TemplateDataWindowTest, ShortLongAndMissingData) {
    TCLSSWnd* window = OpenDataWindowOn('none');
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), 0);
    EXPECT_FALSE(NeedSubViewAs<TControl>(window, 'ADD1').IsActive());
    EXPECT_FALSE(NeedSubViewAs<TControl>(window, 'DEL1').IsActive());
    EXPECT_FALSE(window->GetAttachedList()->CanReorder());
    fDriver->PressKey(kEnterKey);
    EXPECT_TRUE(DataOf('none').empty());

    Front(*fWorksheet);
    ClickView('shrt');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowTemplateData));
    ASSERT_EQ(Rows(*window), 4);
    const CLSSData* shown = window->GetTemplate();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetItem(1)->GetNumber(), 1);
    EXPECT_EQ(shown->GetItem(2)->GetNumber(), 255);
    EXPECT_EQ(shown->GetItem(3)->GetNumber(), 'q') << "not reached: the template's value";
    EXPECT_EQ(shown->GetItem(4)->GetNumber(), 'abcd');
    // The byte in hexadecimal and back.
    ClickRow(*window, 2);
    Click(*window, 'shex');
    EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'NTID').GetText().View(), "ff");
    TypeInto(*window, 'NTID', "zz");
    fDriver->PressKey(kEnterKey);
    EXPECT_EQ(DataOf('shrt'), (Bytes{0x01, 0xFF})) << "an invalid number abandons the apply";
    // The panel shown again is a new one, in decimal.
    EXPECT_EQ(NeedSubViewAs<TEditText>(window, 'NTID').GetText().View(), "255");
    Click(*window, 'shex');
    TypeInto(*window, 'NTID', "7f");
    fDriver->PressKey(kEnterKey);
    EXPECT_EQ(DataOf('shrt'), (Bytes{0x01, 0x7F, 'q', 'a', 'b', 'c', 'd'}));

    Front(*fWorksheet);
    ClickView('tail');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowTemplateData));
    ASSERT_EQ(Rows(*window), 4);
    Click(*window, 'rad2');
    fDriver->PressKey(kEnterKey);
    EXPECT_EQ(DataOf('tail'), (Bytes{0x00, 0x12, 0x34, 0x02, 'h', 'i', 0x40, 0x04, 0, 0, 0, 0, 0, 1, 0xAA, 0xBB}));
}

// The behavior selected in the behaviors window is the owner: its data is the object
// dictionary's; its fixed-point item shows on the Bool panel and keeps its bits.
TEST_F(TemplateDataWindowTest, TheBehaviorsWindowChoosesABehaviorAsOwner) {
    TCLSSWnd* window = OpenDataWindowOn('host');
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), 0);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowBehaviors));
    TBehavior* behavior = ViewOf('host')->GetFirstBehavior();
    while (behavior && behavior->GetIdentifier() != 'mybh') behavior = behavior->GetNextBehavior();
    ASSERT_NE(behavior, nullptr);
    EXPECT_EQ(window->GetCurrentBehavior(), behavior);
    ASSERT_EQ(Rows(*window), 2);
    Front(*window);
    ClickRow(*window, 2);
    EXPECT_NE(window->GetPanel(), nullptr);
    EXPECT_NE(window->GetPanel()->SearchSubView('rad1'), nullptr) << "the fixed item on the Bool panel";
    ClickRow(*window, 1);
    TypeInto(*window, 'NTID', "-1");
    fDriver->PressKey(kEnterKey);
    Handle data = nullptr;
    SInt32 size = 0;
    ObjectDictionary().GetOwnerExtraData(behavior, data, size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Bytes(*data, *data + GetHandleSize(data)), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 0x80, 0}));
}

// The adorners window's selected row makes its adorner the owner; a row clicked in the hierarchy
// window makes the view chosen there the owner again.
TEST_F(TemplateDataWindowTest, TheAdornersAndHierarchyWindowsChooseTheOwner) {
    TCLSSWnd* window = OpenDataWindowOn('host');
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(*window), 0);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAdorners));
    TAdornerList* adorners = ViewOf('host')->GetAdornerList();
    ASSERT_NE(adorners, nullptr);
    TAdorner* frame = nullptr;
    for (const AdornerElement& e : adorners->Entries())
        if (dynamic_cast<TFrameAdorner*>(e.fAdorner)) frame = e.fAdorner;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(window->GetCurrentAdorner(), frame);
    EXPECT_EQ(window->GetCurrentBehavior(), nullptr);
    ASSERT_EQ(Rows(*window), 1);
    ASSERT_NE(window->GetTemplate(), nullptr);
    EXPECT_EQ(window->GetTemplate()->GetItem(1)->GetNumber(), 0x0102);

    // The hierarchy window: a click on the text of the row of 'btnR'.
    Front(*fWorksheet);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowHierarchy));
    auto* hierarchy = dynamic_cast<THierarchyWindow*>(fManager->GetWindowOfKind(kHierarchyWindowKind));
    ASSERT_NE(hierarchy, nullptr);
    TDecompView& decomp = *hierarchy->GetDecompView();
    const SInt32 row = decomp.RowFromView(ViewOf('btnR'));
    ASSERT_GT(row, 0);
    decomp.RevealRect(decomp.GetCellRect(CLongPoint_AC(2, row)), true);
    fDriver->RunUntilIdle();
    const CLongRect_AC cell = decomp.GetCellRect(CLongPoint_AC(2, row));
    fDriver->Click(
        CTestDriver::GlobalPoint(&decomp, CLongPoint_AC(cell.left + decomp.GetInfoList()->At(row)->fTextLeft + 10,
                                                        (cell.top + cell.bottom) / 2)));
    EXPECT_EQ(fManager->GetSpecialView(), ViewOf('btnR'));
    EXPECT_EQ(window->GetCurrentAdorner(), nullptr);
    EXPECT_EQ(window->GetCurrentBehavior(), nullptr);
    EXPECT_EQ(Rows(*window), 4);
}

// The behaviors window applies while the data window shows one of its behaviors: the behavior
// is made anew and the old one freed, so the data window takes the one made in its place, and
// Enter there changes no object's data (under the sanitizers: touches no freed one).
TEST_F(TemplateDataWindowTest, ABehaviorReplacedByAnApplyElsewhereGivesWayToTheNewOne) {
    TCLSSWnd* window = OpenDataWindowOn('host');
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(kShowBehaviors));
    auto* behaviors = dynamic_cast<TBedornWnd*>(fManager->GetWindowOfKind(kBehaviorsWindowKind));
    ASSERT_NE(behaviors, nullptr);
    ASSERT_NE(window->GetCurrentBehavior(), nullptr);
    ASSERT_EQ(Rows(*window), 2);
    EXPECT_TRUE(fDriver->ClickItem(behaviors, kApplyButtonID));
    fDriver->RunUntilIdle();
    TBehavior* now = ViewOf('host')->GetFirstBehavior();
    while (now && now->GetIdentifier() != 'mybh') now = now->GetNextBehavior();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(window->GetCurrentBehavior(), now);
    Front(*window);
    fDriver->PressKey(kEnterKey);
    Handle data = nullptr;
    SInt32 size = 0;
    ObjectDictionary().GetOwnerExtraData(now, data, size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Bytes(*data, *data + GetHandleSize(data)), (Bytes{0, 0, 0, 7, 0, 2, 0x80, 0}));
    EXPECT_TRUE(DataOf('host').empty());
}

namespace {

std::string OutputOf(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 256> buffer;
        while (fgets(buffer.data(), int(buffer.size()), pipe)) text += buffer.data();
        pclose(pipe);
    }
    return text;
}

}  // namespace

// The program itself, headless, on the document of the tests above written to a file: the data
// window of the R13 button and then of the 3.0 one opened from the menu, each row's value changed
// by the pointer and the keyboard (the rows are 14 pixels apart from the top of the items list),
// Enter, the file saved. Read back, both buttons' template data hold exactly the new values and
// every other object of the tree is as it was; the behaviors window then chooses the behavior,
// whose template the data window shows.
TEST_F(TemplateDataWindowTest, TheProgramEditsTheButtonsTemplateDataAndSavesIt) {
    MakeFile("Templates.rsrc", Resources());
    const std::string folder = fFiles.Path();
    const std::string file = folder + "/Templates.rsrc";
    const std::string dump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 128 --data";
    const std::string before = OutputOf(dump);
    std::string edit = "menu 6009\nwait-idle\n"
                       "click @rad2\n"                                    // flag: false
                       "click @ATSC+0-84\nclick @NTID double\ntype -2\n"  // count
                       "click @ATSC+0-70\nclick @ETID double\ntype longer\n"
                       "click @ATSC+0-56\nclick @ETID\n";  // ratio: its text put out by the keys
    for (int i = 0; i < 12; ++i) edit += "key right\n";
    for (int i = 0; i < 12; ++i) edit += "key delete\n";
    edit += "type -0.125\nkey enter\nwait-idle\n";
    const std::string worksheetTitle = "click 150 61\nwait-idle\n";  // brings the worksheet to the front
    const std::string script = "wait-idle\nclick @scrl+0-109\nwait-idle\nmenu 6004\nwait-idle\n"
                               "click @btnR\nwait-idle\n" +
                               edit + "shot " + folder + "/data-window.png\n" + worksheetTitle +
                               "click @btn3\nwait-idle\n" + edit + worksheetTitle +
                               "click @host\nwait-idle\nmenu 6005\nwait-idle\nmenu 6009\nwait-idle\n"
                               "shot " +
                               folder + "/behavior-data.png\nmenu 30\nwait-idle\nquit\n";
    std::ofstream(folder + "/script.txt") << script;
    const std::string run =
        OutputOf("TMPDIR='" + folder + "' XDG_CONFIG_HOME='" + folder + "/config' '" + VANTIX_BINARY_DIR +
                 "/vantix' --headless --script '" + folder + "/script.txt' '" + file + "'");
    EXPECT_EQ(run.find("alert"), std::string::npos) << run;
    EXPECT_EQ(run.find("line "), std::string::npos) << run;
    EXPECT_TRUE(std::filesystem::exists(folder + "/behavior-data.png")) << run;
    const std::string after = OutputOf(dump);
    const std::string oldData = "data: 01 12 34 02 68 69 40 04 00 00 00 00 00 01\n";
    const std::string newData = "data: 00 ff fe 06 6c 6f 6e 67 65 72 bf c0 00 00 00 00 00 00\n";
    std::string expected = before;
    for (const char* id : {"'btnR'", "'btn3'"}) {
        const size_t line = expected.find(id);
        ASSERT_NE(line, std::string::npos) << before;
        const size_t data = expected.find(oldData, line);
        ASSERT_NE(data, std::string::npos) << before;
        ASSERT_LT(data, expected.find('\n', line) + 1) << "the button's data on its line";
        expected.replace(data, oldData.size(), newData);
    }
    EXPECT_EQ(after, expected);
}
