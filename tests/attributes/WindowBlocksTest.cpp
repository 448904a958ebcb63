// The window panels: the tables of kinds, floating and appearance proc IDs and check-box rules;
// the panel on the proto window of a real document, clicked and typed into as the user does it,
// with custom window definitions found in the scratch file and the document's file; and the
// proto window turned floating and back by the 3.0 panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/ViewBlocks.h"
#include "attributes/WindowBlocks.h"
#include "editor/worksheet/WorksheetWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorners.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/WindowData.h"
#include "framework/windows/WindowManager.h"
#include "streams/ObjectDictionary.h"
#include "framework/views/ViewServer.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

// --- The tables, without a panel ---

TEST(WindowProcIDTables, AppearanceTableGoesBothWaysAndLeavesOtherValues) {
    for (const AppearanceRow& row : AppearanceProcIDs()) {
        SCOPED_TRACE(row.classic);
        EXPECT_EQ(TranslateClassicToThemeProcID(row.classic), row.appearance);
        EXPECT_EQ(TranslateThemeToClassicProcID(row.appearance), row.classic);
        EXPECT_TRUE(IsAppearanceProcID(row.appearance));
        EXPECT_FALSE(IsAppearanceProcID(row.classic));
    }
    for (SInt16 neither : {SInt16(16), SInt16(1234), SInt16(-1), SInt16(1026), SInt16(32767)}) {
        SCOPED_TRACE(neither);
        EXPECT_EQ(TranslateClassicToThemeProcID(neither), neither);
        EXPECT_EQ(TranslateThemeToClassicProcID(neither), neither);
    }
    // The side-title step is 16 between appearance IDs and 8 between classic floating ones.
    EXPECT_EQ(TranslateClassicToThemeProcID(1995) - TranslateClassicToThemeProcID(1987), 16);
}

TEST(WindowProcIDTables, FloatingRowsAndSystemDefinitions) {
    struct Case {
        SInt16 procID;
        bool floats;
        SInt16 classic;
        bool side;
    };
    const Case cases[] = {
        {1985, true, 4, false}, {1999, true, 8, true},   {1075, true, 0, true},   {1059, true, 0, false},
        {0, false, 0, false},   {1031, false, 0, false}, {1992, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procID);
        const FloatingProcIDRow* row = FloatingRowOf(c.procID);
        ASSERT_EQ(row != nullptr, c.floats);
        if (!row) continue;
        EXPECT_EQ(row->classic, c.classic);
        EXPECT_EQ(row->sideTitle, c.side);
    }
    for (SInt16 system : {0, 16, 1024, 1057, 1075, 1999}) EXPECT_TRUE(IsSystemProcID(system)) << system;
    for (SInt16 custom : {1234, 32, -1, -32768, 32767}) EXPECT_FALSE(IsSystemProcID(custom)) << custom;
}

TEST(WindowProcIDTables, TheWindowManagerDrawsASideTitleBar) {
    for (SInt16 side : {1993, 1995, 1997, 1999, 1073, 1075, 1085, 1087}) {
        SCOPED_TRACE(side);
        const WindowFrameKind kind = KindForProcID(side);
        EXPECT_EQ(kind.family, WindowFamily::kFloating);
        EXPECT_TRUE(kind.sideTitle);
    }
    for (SInt16 top : {1985, 1991, 1057, 1071, 0, 8}) EXPECT_FALSE(KindForProcID(top).sideTitle) << top;
    // A custom definition is drawn as a document window; nothing runs its code.
    EXPECT_EQ(KindForProcID(1234).family, WindowFamily::kDocument);
}

// --- Both forms of the panel, built from their resources ---

class WindowBlockForms : public AppFixture {
protected:
    template <class Block>
    std::unique_ptr<Block> Build(ResID id) {
        CUseApplicationResFile useApplication;
        std::unique_ptr<TView> view(TViewServer::GetViewServer()->DoCreateViews(nullptr, nullptr, id, {}));
        auto* block = dynamic_cast<Block*>(view.get());
        if (!block) return nullptr;
        view.release();
        return std::unique_ptr<Block>(block);
    }
    static void Show(TWindowBlock& block, SInt32 procID) {
        NeedSubViewAs<TNumberText>(&block, 'prID').SetValue(procID, false);
    }
    static void Set(TWindowBlock& block, IdentifierType box, bool on) {
        NeedSubViewAs<TCheckBox>(&block, box).SetState(on, false);
    }
    static SInt32 Shown(const TWindowBlock& block) { return NeedSubViewAs<TNumberText>(&block, 'prID').GetValue(); }
};

TEST_F(WindowBlockForms, KindsAndProcIDsInBothForms) {
    std::unique_ptr<TWindowBlock> two = Build<TWindowBlock>(1221);
    std::unique_ptr<TWindowBlockThree> three = Build<TWindowBlockThree>(1271);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(dynamic_cast<TWindowBlockThree*>(two.get()), nullptr);
    struct Case {
        SInt16 procID;
        IdentifierType twoKind;
        IdentifierType threeKind;
    };
    const Case cases[] = {
        {0, 'docP', 'docP'},    {1, 'dBxP', 'dBxP'},    {2, 'plan', 'plan'},    {3, 'altD', 'altD'},
        {4, 'ngDP', 'ngDP'},    {5, 'mDBP', 'mDBP'},    {8, 'zmDP', 'zmDP'},    {12, 'zNDP', 'zNDP'},
        {16, 'rDPr', 'rDPr'},   {-1, 'cusP', 'cusP'},   {1234, 'cusP', 'cusP'}, {1025, 'cusP', 'docP'},
        {1031, 'cusP', 'zmDP'}, {1042, 'cusP', 'dBxP'}, {1985, 'cusP', 'ngDP'}, {1999, 'cusP', 'zmDP'},
        {1075, 'cusP', 'docP'}, {1085, 'cusP', 'zNDP'}, {1026, 'cusP', 'cusP'}, {1992, 'cusP', 'cusP'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procID);
        EXPECT_EQ(two->GetWindowType(c.procID), c.twoKind);
        EXPECT_EQ(three->GetWindowType(c.procID), c.threeKind);
    }
    for (const ProcKindRow& row : ProcKinds()) {
        EXPECT_EQ(two->GetProcID(row.kind), row.procID);
        EXPECT_EQ(three->GetProcID(row.kind), row.procID);  // not floating
    }
    EXPECT_EQ(two->GetProcID(kCustomKind), -1);
    EXPECT_EQ(two->GetProcID('junk'), -1);
    // Floating, and with the side title.
    Set(*three, 'Flot', true);
    EXPECT_EQ(three->GetProcID('docP'), 1987);
    EXPECT_EQ(three->GetProcID('dBxP'), 1);
    Set(*three, 'FSTi', true);
    EXPECT_EQ(three->GetProcID('zNDP'), 1997);
}

TEST_F(WindowBlockForms, CheckBoxesFollowTheKind) {
    std::unique_ptr<TWindowBlock> two = Build<TWindowBlock>(1221);
    ASSERT_NE(two, nullptr);
    struct Case {
        IdentifierType kind;
        bool zoom, goAway, resize;
    };
    const Case cases[] = {
        {'docP', false, true, true},   {'ngDP', false, true, false},  {'zmDP', true, true, true},
        {'zNDP', true, true, false},   {'rDPr', false, true, false},  {'dBxP', false, false, false},
        {'mDBP', false, false, false}, {'cusP', false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind));
        two->UpdateCheckBoxes(c.kind);
        EXPECT_EQ(NeedSubViewAs<TCheckBox>(two.get(), 'Zoom').IsOn(), c.zoom);
        EXPECT_EQ(NeedSubViewAs<TCheckBox>(two.get(), ' GO ').IsOn(), c.goAway);
        EXPECT_EQ(NeedSubViewAs<TCheckBox>(two.get(), 'Rsiz').IsOn(), c.resize);
    }
}

TEST_F(WindowBlockForms, EachCheckBoxRuleGivesItsProcIDAndNothingElseChanges) {
    std::unique_ptr<TWindowBlock> two = Build<TWindowBlock>(1221);
    ASSERT_NE(two, nullptr);
    for (const RadioRuleRow& rule : RadioRules()) {
        SCOPED_TRACE(std::to_string(rule.box) + " " + std::to_string(rule.shown));
        Show(*two, rule.shown);
        Set(*two, rule.box, rule.turnedOn);
        two->UpdateRadios(rule.box);
        EXPECT_EQ(Shown(*two), rule.gives);
        EXPECT_EQ(NeedSubViewAs<TCluster>(two.get(), 'clus').GetCurrentChoice(), two->GetWindowType(rule.gives));
        // The other way round the same box does nothing.
        Show(*two, rule.shown);
        Set(*two, rule.box, !rule.turnedOn);
        two->UpdateRadios(rule.box);
        EXPECT_EQ(Shown(*two), rule.shown);
    }
    // An appearance or floating ID, or another box, changes nothing.
    for (SInt16 shown : {SInt16(1025), SInt16(1987), SInt16(1234)}) {
        Show(*two, shown);
        Set(*two, 'Rsiz', false);
        two->UpdateRadios('Rsiz');
        EXPECT_EQ(Shown(*two), shown);
    }
    Show(*two, 8);
    two->UpdateRadios('Hfck');
    EXPECT_EQ(Shown(*two), 8);
}

// --- The panel on a real proto window ---

// A 3.0 window with a view in its corner (the middle stays the proto view's), a behavior, an
// adorner and a drawing environment of its own.
std::unique_ptr<TWindow> EditedWindow(SInt16 procID) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 200), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('WIND');
    window->SetProcID(procID);
    window->SetTargetID('targ');
    auto* view = new TView(CLongPoint_AC(4, 4), CLongPoint_AC(30, 20));
    view->SetIdentifier('targ');
    window->AddSubView(view);
    window->AddBehavior(new TBehavior('bhv1'));
    auto* frame = new TFrameAdorner;
    frame->SetIdentifier('frm1');
    window->AddAdorner(frame, 3);
    auto* env = new TDrawingEnvironment;
    env->fPenSize = CPoint_AC(3, 3);
    window->SetDrawingEnvironment(env);
    return window;
}

// A 'WDEF' resource's bytes; only its ID and name matter here.
std::vector<UInt8> SomeCode() { return {0x4E, 0x75}; }

class WindowBlockTest : public WorksheetFixture {
protected:
    void OpenWindow(SInt16 procID, std::vector<FileResource> more = {}, const std::string& fileName = "Views.rsrc") {
        std::vector<FileResource> resources = {{'View', 128, "Window", ImageOf(*EditedWindow(procID))}};
        for (FileResource& r : more) resources.push_back(std::move(r));
        OpenWith(resources, fileName);
        ASSERT_NE(fDocument, nullptr);
        fManager = Manager(*fDocument, kViewResourceType, 128);
        ASSERT_NE(fManager, nullptr);
        App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        fWorksheet = dynamic_cast<TDisplayWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind));
        ASSERT_NE(fWorksheet, nullptr);
        ASSERT_NE(fManager->GetProtoWindow(), nullptr);
    }
    void AddToScratch(ResID id, const std::string& name) {
        Handle h = NewHandle(2);
        ASSERT_NE(h, nullptr);
        fDocument->AddHandleToScratchAsResource(h, 'WDEF', id, CStr255_AC(name));
        DisposeHandle(h);  // the scratch file holds a copy
    }
    // The worksheet's window-attributes button clicked.
    void OpenPanel() {
        ASSERT_TRUE(fDriver->ClickItem(fWorksheet, kWindowAttributesID));
        fDriver->RunUntilIdle();
        ASSERT_NE(Attributes(), nullptr);
        ASSERT_NE(Panel(), nullptr);
    }
    TAttributesWindow* Attributes() const {
        return dynamic_cast<TAttributesWindow*>(fManager->GetWindowOfKind(kAttributesWindowKind));
    }
    TWindowBlockThree* Panel() const {
        TAttributesView* stack = Attributes()->GetAttributesView();
        for (SInt32 i = 0; i < stack->CountSubViews(); ++i)
            if (auto* panel = dynamic_cast<TWindowBlockThree*>(stack->GetSubView(i)); panel && panel->IsShown())
                return panel;
        return nullptr;
    }
    template <class T>
    T& Field(IdentifierType id) const {
        return NeedSubViewAs<T>(Attributes(), id);
    }
    SInt32 ShownProcID() const { return Field<TNumberText>('prID').GetValue(); }
    IdentifierType ShownKind() const { return Field<TCluster>('clus').GetCurrentChoice(); }
    bool On(IdentifierType id) const { return Field<TCheckBox>(id).IsOn(); }
    // The control scrolled into the window's view and clicked on its middle.
    void Click(IdentifierType id, SInt16 clicks = 1) {
        TView* item = Attributes()->SearchSubView(id);
        ASSERT_NE(item, nullptr);
        if (auto* scroller = dynamic_cast<TScroller*>(Attributes()->GetAttributesView()->GetSuperView())) {
            scroller->RevealViewRect(item, CLongRect_AC(CLongPoint_AC(), item->GetSize()), true);
            fDriver->RunUntilIdle();
        }
        ASSERT_TRUE(fDriver->ClickItem(Attributes(), id, clicks));
        fDriver->RunUntilIdle();
    }
    void Type(IdentifierType id, const std::string& text) {
        Click(id, 2);
        fDriver->TypeText(text);
        fDriver->RunUntilIdle();
    }
    void PressEnter() {
        fDriver->PressKey(kCharEnter, kKeyEnter);
        fDriver->RunUntilIdle();
    }
    TWindow* Proto() const { return fManager->GetProtoWindow(); }
};

TEST_F(WindowBlockTest, ACustomProcIDWithoutItsDefinitionShowsOther) {
    OpenWindow(1234);
    OpenPanel();
    EXPECT_EQ(ShownProcID(), 1234);
    EXPECT_EQ(ShownKind(), kCustomKind);
    EXPECT_EQ(Field<TPopup>('cwpp').GetCurrentItem(), 1);
    EXPECT_EQ(Field<TNumberText>('vrcd').GetValue(), 0);
    EXPECT_TRUE(Field<TNumberText>('vrcd').IsDimmed());
    EXPECT_TRUE(Field<TStaticText>('vcst').IsDimmed());
    EXPECT_EQ(Field<TEditText>('Trgt').GetText(), "targ");
}

TEST_F(WindowBlockTest, DefinitionsComeFromTheScratchFileAndTheDocumentOncePerID) {
    struct Case {
        const char* what;
        bool inScratch;
        bool inDocument;
        const char* item;
    };
    const Case cases[] = {
        {"only in the scratch file", true, false, "77 Scratch"},
        {"only in the document's file", false, true, "77 Document"},
        {"in both: the scratch file's", true, true, "77 Scratch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileResource> more;
        if (c.inDocument) more.push_back({'WDEF', 77, "Document", SomeCode()});
        // Too high an ID for a proc ID, and a negative one: neither is listed.
        more.push_back({'WDEF', 2048, "Too high", SomeCode()});
        more.push_back({'WDEF', -3, "Negative", SomeCode()});
        OpenWindow(1234, more, std::string("Views ") + std::to_string(&c - cases) + ".rsrc");
        if (c.inScratch) AddToScratch(77, "Scratch");
        OpenPanel();
        auto& popup = Field<TPopup>('cwpp');
        Menu* menu = popup.GetMenuHandle();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->items.size(), 3u);
        EXPECT_EQ(menu->items[0].text, "Other");
        EXPECT_TRUE(menu->items[1].IsSeparator());
        EXPECT_EQ(menu->items[2].text, c.item);
        EXPECT_EQ(popup.GetCurrentItem(), 3);
        EXPECT_EQ(Field<TNumberText>('vrcd').GetValue(), 2);
        EXPECT_FALSE(Field<TNumberText>('vrcd').IsDimmed());
        App().PerformAsEvent([&] { fDocument->Close(); });
        fDriver->RunUntilIdle();
        fDocument = nullptr;
    }
}

TEST_F(WindowBlockTest, ClickedKindsAndBoxesGiveTheirProcIDs) {
    OpenWindow(0);
    OpenPanel();
    Click('zmDP');
    EXPECT_EQ(ShownProcID(), 8);
    EXPECT_TRUE(On('Zoom'));
    Click('Rsiz');  // off
    EXPECT_EQ(ShownProcID(), 12);
    EXPECT_EQ(ShownKind(), IdentifierType('zNDP'));
    Click('Zoom');  // off
    EXPECT_EQ(ShownProcID(), 4);
    Click(' GO ');  // off
    EXPECT_EQ(ShownProcID(), 5);
    EXPECT_EQ(ShownKind(), IdentifierType('mDBP'));
    Click('cusP');
    EXPECT_EQ(ShownProcID(), -1);
    EXPECT_FALSE(Field<TPopup>('cwpp').IsDimmed());
    EXPECT_TRUE(Field<TPopup>('cwpp').IsEnabled());
    // With appearance IDs shown a kind gives its appearance form, and the boxes change nothing.
    Click('docP');
    Click('AMgr');
    EXPECT_EQ(ShownProcID(), 1025);
    Click('zmDP');
    EXPECT_EQ(ShownProcID(), 1031);
    Click('Rsiz');
    EXPECT_EQ(ShownProcID(), 1031);
}

TEST_F(WindowBlockTest, FloatingSideTitleAndAppearanceFollowEachOther) {
    OpenWindow(0);
    OpenPanel();
    const std::pair<IdentifierType, SInt32> steps[] = {
        {'Flot', 1987}, {'FSTi', 1995}, {'AMgr', 1075}, {'FSTi', 1059}, {'AMgr', 1987}, {'Flot', 0},
    };
    for (const auto& [box, shown] : steps) {
        SCOPED_TRACE(std::string(1, char(box >> 24)) + char(box >> 16) + char(box >> 8) + char(box));
        Click(box);
        EXPECT_EQ(ShownProcID(), shown);
        EXPECT_EQ(ShownKind(), IdentifierType('docP'));
    }
    // Floating leaves only the kinds that float.
    Click('Flot');
    EXPECT_FALSE(Field<TView>('dBxP').IsEnabled());
    EXPECT_TRUE(Field<TView>('zmDP').IsEnabled());
    Click('Flot');
    EXPECT_TRUE(Field<TView>('dBxP').IsEnabled());
}

TEST_F(WindowBlockTest, AppliedProcIDsMakeTheSystemWindowAgain) {
    OpenWindow(0);
    OpenPanel();
    const CToolboxWindowData* before = Proto()->GetToolboxWindow();
    ASSERT_NE(before, nullptr);
    // The same proc ID typed again keeps the system window.
    Type('prID', "0");
    PressEnter();
    EXPECT_EQ(Proto()->GetToolboxWindow(), before);

    // A custom one whose definition no file here holds (it lives in the program that uses the
    // View) is taken without a word, and drawn with a document window's frame.
    const UInt32 beeps = GetSysBeepCount();
    Type('prID', "1234");
    EXPECT_EQ(ShownKind(), kCustomKind);
    PressEnter();
    EXPECT_EQ(GetSysBeepCount(), beeps);
    EXPECT_EQ(Proto()->GetProcID(), 1234);
    ASSERT_NE(Proto()->GetToolboxWindow(), nullptr);
    EXPECT_EQ(Proto()->GetToolboxWindow()->fProcID, 1234);
    EXPECT_EQ(KindForProcID(1234).family, WindowFamily::kDocument);
    EXPECT_EQ(ShownProcID(), 1234);

    // A standard one is made; the flags stay as the panel sets them.
    ASSERT_TRUE(On('DonF'));
    Click('DonF');
    Type('prID', "8");
    EXPECT_EQ(ShownKind(), IdentifierType('zmDP'));
    PressEnter();
    EXPECT_EQ(Proto()->GetProcID(), 8);
    ASSERT_NE(Proto()->GetToolboxWindow(), nullptr);
    EXPECT_EQ(Proto()->GetToolboxWindow()->fProcID, 8);
    EXPECT_FALSE(Proto()->GetWindowFlags().fDisposeOnFree);
}

// The window manager failing to make the new window: the old proc ID and a system window of it
// come back, the panel shows the old ID, and an alert says why.
TEST_F(WindowBlockTest, AWindowThatCannotBeMadeKeepsTheOldProcIDAndSaysWhy) {
    OpenWindow(0);
    OpenPanel();
    CScopeExit_AC noFault([] { InjectWindowCreationFaultForTesting(0); });
    // The same Enter's other settings are not taken either.
    const CWindowFlags flags = Proto()->GetWindowFlags();
    Click('Hfck');
    Type('prID', "8");
    InjectWindowCreationFaultForTesting(1);
    PressEnter();
    EXPECT_EQ(Proto()->GetProcID(), 0);
    EXPECT_EQ(Proto()->GetWindowFlags().fDoFirstClick, flags.fDoFirstClick);
    ASSERT_NE(Proto()->GetToolboxWindow(), nullptr) << "a system window made again";
    EXPECT_EQ(Proto()->GetToolboxWindow()->fProcID, 0);
    EXPECT_EQ(ShownProcID(), 0);
    EXPECT_TRUE(Warned("cannot be made with definition ID 8"));
    // Without the fault the same apply goes through.
    Type('prID', "8");
    PressEnter();
    EXPECT_EQ(Proto()->GetProcID(), 8);
    EXPECT_EQ(Proto()->GetToolboxWindow()->fProcID, 8);
}

TEST_F(WindowBlockTest, ACustomDefinitionInTheScratchFileIsChosenFromThePopupAndApplied) {
    OpenWindow(0);
    AddToScratch(77, "Scratch");
    OpenPanel();
    Click('cusP');
    // Pressed on the popup, whose menu opens with "Other" under the pointer, and released on the
    // definition below the separator.
    const Point from = CTestDriver::CenterOf(&Field<TPopup>('cwpp'));
    fDriver->Drag(from, Point{SInt16(from.v + 24), from.h});
    EXPECT_EQ(Field<TPopup>('cwpp').GetCurrentItem(), 3);
    EXPECT_EQ(ShownProcID(), 77 * 16);
    Type('vrcd', "5");
    EXPECT_EQ(ShownProcID(), 77 * 16 + 5);
    PressEnter();
    EXPECT_EQ(Proto()->GetProcID(), 77 * 16 + 5);
    ASSERT_NE(Proto()->GetToolboxWindow(), nullptr);
    EXPECT_EQ(Proto()->GetToolboxWindow()->fProcID, 77 * 16 + 5);
}

TEST_F(WindowBlockTest, FloatingMakesAFloatWindowThatKeepsTheOldOnesParts) {
    OpenWindow(0);
    OpenPanel();
    TWindow* old = Proto();
    TBehavior* behavior = old->GetFirstBehavior();
    TAdornerList* adorners = old->GetAdornerList();
    TDrawingEnvironment* env = old->GetDrawingEnvironment();
    ASSERT_NE(behavior, nullptr);
    EXPECT_EQ(Field<TEditText>('CLSS').GetText(), "TWindow");

    Click('Flot');
    Click('FSTi');
    Type('Trgt', "xyz");
    Type('LABL', "Floater");
    Click(' GO ');  // off
    PressEnter();
    auto* floating = dynamic_cast<TFloatWindow*>(Proto());
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(Field<TEditText>('CLSS').GetText(), "TFloatWindow");
    EXPECT_EQ(floating->GetProcID(), 1995);
    EXPECT_TRUE(floating->GetWindowFlags().fFloats);
    EXPECT_FALSE(floating->GetWindowFlags().fHasCloseBox);
    EXPECT_EQ(floating->GetTargetID(), IdentifierType('xyz '));
    EXPECT_EQ(floating->GetTitle(), "Floater");
    EXPECT_EQ(floating->GetSize(), CLongPoint_AC(300, 200));
    EXPECT_EQ(floating->GetFirstBehavior(), behavior);
    EXPECT_EQ(floating->GetAdornerList(), adorners);
    EXPECT_EQ(floating->GetDrawingEnvironment(), env);
    EXPECT_NE(ObjectDictionary().GetInfoForOwner(floating), nullptr);
    EXPECT_EQ(floating->GetToolboxWindow()->fProcID, 1995);

    Click('Flot');  // back
    PressEnter();
    TWindow* plain = Proto();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<TFloatWindow*>(plain), nullptr);
    EXPECT_EQ(Field<TEditText>('CLSS').GetText(), "TWindow");
    EXPECT_EQ(plain->GetProcID(), 0);
    EXPECT_FALSE(plain->GetWindowFlags().fFloats);
    EXPECT_EQ(plain->GetFirstBehavior(), behavior);
    EXPECT_EQ(plain->GetTitle(), "Floater");
}

// A real window: XPostFacto's grid window, a window of its own class with a help behavior and an
// adorner list, read from a copy of the fixture, made a floating window by clicks and
// saved; read back, it is that window with its class, behavior and adorners. (It stays without
// a size box: a resizable window's resize icon is written apart from its adorner list.)
TEST_F(WindowBlockTest, ARealWindowOfItsOwnClassFloatsAndKeepsItsPartsThroughASave) {
    const std::string copy = fFiles.Path() + "/xpostfacto-views.rsrc";
    std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", copy);
    FSSpec file;
    ASSERT_EQ(FSMakeFSSpecFromPath(copy, &file), noErr);
    fDocument = Open(file);
    ASSERT_NE(fDocument, nullptr);
    fManager = Manager(*fDocument, kViewResourceType, 1001);
    ASSERT_NE(fManager, nullptr);
    App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    fWorksheet = dynamic_cast<TDisplayWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind));
    ASSERT_NE(fWorksheet, nullptr);
    OpenPanel();

    // As the file has it: a document window without a size box, its close box, activates.
    EXPECT_EQ(ShownProcID(), 4);
    EXPECT_EQ(ShownKind(), IdentifierType('ngDP'));
    EXPECT_TRUE(On(' GO '));
    EXPECT_FALSE(On('Rsiz'));
    EXPECT_TRUE(On('GAct'));
    EXPECT_FALSE(On('Flot'));
    EXPECT_EQ(Field<TEditText>('CLSS').GetText(), "XPFGridWindow");

    ASSERT_NE(Proto()->GetAdornerList(), nullptr);
    const SInt32 adorners = Proto()->GetAdornerList()->GetSize();
    Click('Flot');
    EXPECT_EQ(ShownProcID(), 1985);
    PressEnter();
    ASSERT_NE(dynamic_cast<TFloatWindow*>(Proto()), nullptr);
    CStr255_AC className;
    ObjectDictionary().GetOwnerClassName(Proto(), className, true);
    EXPECT_EQ(className, "XPFGridWindow");
    // A class of the user's own is no stock name to change.
    EXPECT_EQ(Field<TEditText>('CLSS').GetText(), "XPFGridWindow");

    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    App().PerformAsEvent([&] { Attributes()->CloseByUser(); });
    App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
    fDriver->RunUntilIdle();
    App().PerformAsEvent([&] { fManager->ReleaseProtoView(); });
    ASSERT_NE(fManager->GetProtoView(), nullptr);
    TWindow* read = fManager->GetProtoWindow();
    ASSERT_NE(dynamic_cast<TFloatWindow*>(read), nullptr);
    EXPECT_EQ(read->GetProcID(), 1985);
    EXPECT_TRUE(read->GetWindowFlags().fFloats);
    EXPECT_TRUE(read->GetWindowFlags().fGeneratesActivates);
    ObjectDictionary().GetOwnerClassName(read, className, true);
    EXPECT_EQ(className, "XPFGridWindow");
    ASSERT_NE(read->GetFirstBehavior(), nullptr);
    CStr255_AC behaviorName;
    ObjectDictionary().GetOwnerClassName(read->GetFirstBehavior(), behaviorName, true);
    EXPECT_EQ(behaviorName, "XPFHelpBehavior");
    ASSERT_NE(read->GetAdornerList(), nullptr);
    EXPECT_EQ(read->GetAdornerList()->GetSize(), adorners);
}

}  // namespace
