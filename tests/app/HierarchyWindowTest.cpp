// The hierarchy window as a user meets it: opened from the menu on a resource opened from a
// file, its rows, lines and icons, selection by click both ways with the worksheet, collapsing,
// the shown and enabled toggles, the keys, its first size, the printed listing and the drags that
// restructure the tree, with undo and redo, all through the event path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/prefs/Prefs.h"
#include "app/startup/ProtoApplication.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/hierarchy/DecompView.h"
#include "editor/DisplayWindow.h"
#include "editor/hierarchy/HWDragger.h"
#include "editor/hierarchy/HierarchyWindow.h"
#include "editor/worksheet/InterAction.h"
#include "framework/application/TestDriver.h"
#include "framework/backend/Screen.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/printing/PageSetup.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/windows/Window.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorners.h"
#include "framework/views/BackgroundAdorners.h"
#include "framework/views/Button.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/WindowManager.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/framework/printing/PdfPages.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

std::unique_ptr<TView> NewView(IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    auto view = std::make_unique<TView>(CLongPoint_AC(h, v), CLongPoint_AC(width, height));
    view->SetIdentifier(id);
    return view;
}

// The window 'View' 128 "Main":
//   'grp ' (three levels: 'ok  ' a button with an adorner and two behaviors, then 'in2 ')
//   'scr ' a scroller with both its bars ('scrv', 'scrh')
//   '    ' a view without identifier
//   'far ' a view far beyond the window's extent
//   'last'
std::unique_ptr<TWindow> MainTree() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 200), false);
    window->SetViewVersion(0x0300);
    std::unique_ptr<TView> group = NewView('grp ', 10, 10, 200, 80);
    auto* button = new TButton;
    button->SetIdentifier('ok  ');
    button->Locate(CLongPoint_AC(5, 5), false);
    button->Resize(CLongPoint_AC(60, 20), false);
    button->AddAdorner(new TFrameAdorner, 5);
    button->AddBehavior(new TFlatBackgroundBehavior);
    button->AddBehavior(new TFlatBackgroundBehavior);
    group->AddSubView(button);
    group->AddSubView(NewView('in2 ', 80, 5, 40, 20).release());
    window->AddSubView(group.release());
    auto* scroller = new TScroller(CLongPoint_AC(10, 100), CLongPoint_AC(100, 60), sizeFixed, sizeFixed,
                                   CLongPoint_AC(16, 16), true, true);
    scroller->SetIdentifier('scr ');
    window->AddSubView(scroller);
    scroller->CreateScrollBar(kVSB)->SetIdentifier('scrv');
    scroller->CreateScrollBar(kHSB)->SetIdentifier('scrh');
    scroller->SetScrollBarIDs('scrv', 'scrh');
    window->AddSubView(NewView('    ', 150, 10, 30, 30).release());
    window->AddSubView(NewView('far ', 900, 900, 30, 30).release());
    window->AddSubView(NewView('last', 150, 60, 30, 30).release());
    return window;
}

// A window listing 4,401 rows, far below the 32,767 pixels QuickDraw reaches: 400 groups of
// seven views, each group followed by a scroller with its two bars, whose rows cannot be selected.
std::unique_ptr<TWindow> LongTree() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(400, 300), false);
    window->SetViewVersion(0x0300);
    for (int n = 0; n < 400; ++n) {
        std::unique_ptr<TView> group = NewView('grp ', 10, 10, 200, 40);
        for (int leaf = 0; leaf < 7; ++leaf) group->AddSubView(NewView('leaf', 5 + 25 * leaf, 5, 20, 20).release());
        window->AddSubView(group.release());
        auto* scroller = new TScroller(CLongPoint_AC(220, 10), CLongPoint_AC(100, 60), sizeFixed, sizeFixed,
                                       CLongPoint_AC(16, 16), true, true);
        scroller->SetIdentifier('scr ');
        window->AddSubView(scroller);
        const IdentifierType vertical = 'v000' + IdentifierType(n), horizontal = 'h000' + IdentifierType(n);
        scroller->CreateScrollBar(kVSB)->SetIdentifier(vertical);
        scroller->CreateScrollBar(kHSB)->SetIdentifier(horizontal);
        scroller->SetScrollBarIDs(vertical, horizontal);
    }
    return window;
}

class HierarchyWindowTest : public ViewDocumentFixture {
protected:
    void SetUp() override {
        ViewDocumentFixture::SetUp();
        App().GetPrefs()->fUpperCaseClassNames = false;
    }
    void TearDown() override {
        SetPrintFileHook(nullptr);
        ViewDocumentFixture::TearDown();
    }

    // The document with 'View' 128 (a window) and 129 (a plain view), 128's worksheet open and
    // its hierarchy window opened by the menu as the user picks it.
    void OpenHierarchy(ResID id = 128, const TWindow& main = *MainTree()) {
        OpenWith({{'View', 128, "Main", ImageOf(main)}, {'View', 129, "Plain", ImageOf(*PlainTree())}});
        fManager = &Manager(id);
        App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        // The worksheet to the right, clear of the hierarchy window's place.
        if (TWindow* worksheet = fManager->GetWindowOfKind(kWorksheetWindowKind))
            App().PerformAsEvent([&] { worksheet->Locate(CLongPoint_AC(420, 60), true); });
        fDriver->RunUntilIdle();
        ASSERT_TRUE(fDriver->PickMenuItem(cShowHierarchy));
        fDriver->RunUntilIdle();
        ASSERT_NE(Window(), nullptr) << "error " << App().GetLastError();
        App().PerformAsEvent([&] {
            Window()->Locate(CLongPoint_AC(10, 40), true);
            Window()->Resize(CLongPoint_AC(400, 520), true);
        });
        fDriver->RunUntilIdle();
    }
    // The hierarchy window of the view resource with the ID in a copy of the real views fixture,
    // opened by the menu over its worksheet.
    void OpenRealHierarchy(ResID id) {
        const std::string file = fFiles.Path() + "/xpostfacto-views.rsrc";
        fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        FSSpec spec;
        ASSERT_EQ(FSMakeFSSpecFromPath(file, &spec), noErr);
        fDocument = Open(spec);
        ASSERT_NE(fDocument, nullptr);
        fManager = &Manager(id);
        App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        ASSERT_TRUE(fDriver->PickMenuItem(cShowHierarchy));
        fDriver->RunUntilIdle();
    }
    THierarchyWindow* Window() const {
        return dynamic_cast<THierarchyWindow*>(fManager->GetWindowOfKind(kHierarchyWindowKind));
    }
    TDecompView& Decomp() const { return *Window()->GetDecompView(); }
    const CViewInfoList& Rows() const { return *Decomp().GetInfoList(); }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    TView* View(IdentifierType id) const { return Proto()->SearchSubView(id); }
    SInt32 Row(IdentifierType id) const {
        return Decomp().RowFromView(id == kProtoViewID ? static_cast<TView*>(Proto()) : View(id));
    }
    std::string RowText(SInt32 row) const {
        CStr255_AC text;
        SInt16 right = 0;
        BuildViewInfoString(text, &Decomp(), Rows().At(row), fManager, &right);
        return text.ToString();
    }
    CLongRect_AC ClassIcon(SInt32 row) const {
        return Decomp().ClassIconRect(row, Decomp().GetCellRect(CLongPoint_AC(2, row)));
    }
    Point At(const CLongPoint_AC& local) const { return CTestDriver::GlobalPoint(&Decomp(), local); }
    Point IconPoint(IdentifierType id) const {
        const CLongRect_AC r = ClassIcon(Row(id));
        return At(CLongPoint_AC(r.left + 8, r.top + 8));
    }
    Point TextPoint(IdentifierType id) const {
        const SInt32 row = Row(id);
        const CLongRect_AC cell = Decomp().GetCellRect(CLongPoint_AC(2, row));
        return At(CLongPoint_AC(cell.left + Rows().At(row)->fTextLeft + 10, (cell.top + cell.bottom) / 2));
    }
    Point ArrowPoint(IdentifierType id) const {
        const CLongRect_AC cell = Decomp().GetCellRect(CLongPoint_AC(1, Row(id)));
        return At(CLongPoint_AC((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    }
    Point StatePoint(IdentifierType id, bool upper) const {
        const CLongRect_AC r = TDecompView::StateIconRect(ClassIcon(Row(id)));
        return At(CLongPoint_AC(r.left + 8, upper ? r.top + 3 : r.top + 12));
    }
    std::string Selection() const {
        std::string text;
        if (CViewList* list = fManager->GetSelectionList())
            for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i)
                text += (text.empty() ? "" : " ") + FourCCBytes(list->At(i)->GetIdentifier());
        return text;
    }
    std::string SelectedRows() const {
        std::string text;
        for (const CLongPoint_AC& cell : Decomp().GetSelectedCells())
            text += (text.empty() ? "" : " ") + FourCCBytes(Rows().At(cell.v)->fView->GetIdentifier());
        return text;
    }
    // The subviews of a view by identifier, in order.
    std::string Children(const TView* view) const {
        std::string text;
        for (SInt32 i = 0; i < view->CountSubViews(); ++i)
            text += (text.empty() ? "" : " ") + FourCCBytes(view->GetSubView(i)->GetIdentifier());
        return text;
    }
    // Selects the rows by clicking the first's text and command-clicking the others'.
    void ClickRows(std::initializer_list<IdentifierType> ids) {
        UInt16 modifiers = 0;
        for (IdentifierType id : ids) {
            fDriver->Click(TextPoint(id), 1, modifiers);
            modifiers = kModifierCommand;
        }
    }
    void DragIcon(IdentifierType from, IdentifierType onto, UInt16 modifiers = 0) {
        fDriver->Drag(IconPoint(from), TextPoint(onto), 6, modifiers);
        fDriver->RunUntilIdle();
    }
    // The list as the window shows it, on the screen.
    Rect ListArea() const {
        const TView* scroller = Decomp().GetScroller(false);
        CLongPoint_AC corner;
        scroller->LocalToGlobal(corner);
        return Rect{SInt16(corner.v), SInt16(corner.h), SInt16(corner.v + scroller->GetSize().v),
                    SInt16(corner.h + scroller->GetSize().h)};
    }
    // The list's point under a screen point.
    CLongPoint_AC ListPoint(SInt32 h, SInt32 v) const {
        CLongPoint_AC point(h, v);
        Decomp().GlobalToLocal(point);
        return point;
    }
    void Undo() { ASSERT_TRUE(fDriver->ChooseMenuCommand(cUndo)); }
    void Redo() { ASSERT_TRUE(fDriver->ChooseMenuCommand(cRedo)); }

    CVBCManager* fManager = nullptr;
};

TEST_F(HierarchyWindowTest, AnApplicationFileWithoutTheIconsEndsTheStartUp) {
    const std::vector<ColorIcon> loaded = gIconArray;
    const FSSpec bare = MakeFile("Bare.rsrc", {});
    const SInt16 refNum = OpenResFile(bare.Path(), fsRdPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    const SInt16 application = gApplicationRefNum;
    gApplicationRefNum = refNum;
    EXPECT_THROW(LoadIconArray(), CException_AC);
    gApplicationRefNum = application;
    CloseResFile(refNum);
    // What was loaded stays.
    EXPECT_EQ(gIconArray.size(), loaded.size());
}

TEST_F(HierarchyWindowTest, OpensFromTheMenuListingEveryViewWithItsText) {
    OpenHierarchy();
    EXPECT_EQ(Rows().GetSize(), 10);
    struct Case {
        IdentifierType id;
        SInt16 level;
        const char* text;
    };
    const Case cases[] = {
        {kProtoViewID, 1, "'noID', TWindow"},
        {'grp ', 2, "'grp\xD7', TView"},
        {'ok  ', 3, "'ok\xD7\xD7', TButton, 1 Adorner, 2 Behaviors"},
        {'in2 ', 3, "'in2\xD7', TView"},
        {'scr ', 2, "'scr\xD7', TScroller"},
        {'scrv', 2, "'scrv', TScrollerScrollBar"},
        {'    ', 2, "'noID', TView"},
        {'last', 2, "'last', TView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FourCCBytes(c.id));
        const SInt32 row = Row(c.id);
        ASSERT_GT(row, 0);
        EXPECT_EQ(Rows().At(row)->fLevel, c.level);
        EXPECT_EQ(RowText(row), c.text);
    }
    EXPECT_EQ(Row(kProtoViewID), 1);
    EXPECT_LT(Row('grp '), Row('ok  '));
    EXPECT_LT(Row('in2 '), Row('scr '));
    // The title names the resource as the window bar does.
    EXPECT_EQ(Decomp().GetTitleString().ToString(), "Main (128)");
}

TEST_F(HierarchyWindowTest, StoredNamesShowOnlyWhenTheyDifferAndUpperCaseFollowsThePreference) {
    OpenHierarchy();
    App().PerformAsEvent([&] {
        gObjectDictionary->MakeNewExtraInfo(View('last'), CStr255_AC("TUserView"), true);
        gObjectDictionary->MakeNewExtraInfo(View('in2 '), CStr255_AC("tview"), true);
        fManager->RefreshStructure(kNoWindowSender, true);
    });
    EXPECT_EQ(RowText(Row('last')), "'last', TView (TUserView)");
    EXPECT_EQ(RowText(Row('in2 ')), "'in2\xD7', TView");
    // A class no table names shows the plain view's icon.
    EXPECT_EQ(Rows().At(Row('last'))->fClassIcon, kViewClassIcon);
    App().GetPrefs()->fUpperCaseClassNames = true;
    EXPECT_EQ(RowText(Row('ok  ')), "'ok\xD7\xD7', TBUTTON, 1 Adorner, 2 Behaviors");
}

TEST_F(HierarchyWindowTest, ARootWithoutWindowIsThePlaceholder) {
    OpenHierarchy(129);
    EXPECT_EQ(RowText(1), "'Window Placeholder'");
    EXPECT_EQ(Rows().GetSize(), 4);
}

TEST_F(HierarchyWindowTest, LineCodesFollowTheTree) {
    OpenHierarchy();
    struct Case {
        IdentifierType id;
        std::vector<SInt32> codes;  // columns 1 to the level
    };
    const Case cases[] = {
        {kProtoViewID, {kLineOwn}},
        {'grp ', {kLineSibling, kLineOwn}},
        {'ok  ', {kLinePassesThrough, kLineSibling, kLineNone}},
        {'in2 ', {kLinePassesThrough, kLineLast, kLineNone}},
        {'last', {kLineLast, kLineNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FourCCBytes(c.id));
        const CViewInfoItem& item = *Rows().At(Row(c.id));
        for (size_t k = 0; k < c.codes.size(); ++k) EXPECT_EQ(item.LineCode(SInt32(k + 1)), c.codes[k]) << k + 1;
    }
    EXPECT_TRUE(Rows().At(Row('grp '))->fHasSubViews);
    EXPECT_FALSE(Rows().At(Row('last'))->fHasSubViews);
}

TEST_F(HierarchyWindowTest, ATreeDeeperThanTheLineColumnsListsEveryRow) {
    OpenWith({{'View', 130, "Deep", ImageOf(*PlainTree())}});
    CVBCManager& manager = Manager(130);
    TProtoView* proto = manager.GetProtoView();
    ASSERT_NE(proto, nullptr);
    TView* inner = proto;
    for (int depth = 0; depth < 70; ++depth) {
        auto* view = new TView(CLongPoint_AC(1, 1), CLongPoint_AC(10, 10));
        view->SetIdentifier('deep');
        inner->AddSubView(view);
        inner = view;
    }
    CViewInfoList list;
    list.BuildTheList(nullptr, proto);
    list.ParseLineLinks();
    // The root, the plain tree's three views, then the chain at levels 2 to 71.
    ASSERT_EQ(list.GetSize(), 74);
    EXPECT_EQ(list.At(74)->fLevel, 71);
    EXPECT_EQ(list.At(60)->LineCode(56), kLineLast);
    // Past the recorded columns nothing is kept.
    EXPECT_EQ(list.At(70)->LineCode(66), kLineNone);
    EXPECT_EQ(list.At(70)->LineCode(64), kLineNone);
}

TEST_F(HierarchyWindowTest, ClickingRowsSelectsTheViewsAndTheWorksheetsSelectionShows) {
    OpenHierarchy();
    fDriver->Click(TextPoint('last'));
    EXPECT_EQ(Selection(), "last");
    EXPECT_EQ(fManager->GetSpecialView(), View('last'));
    fDriver->Click(TextPoint('grp '), 1, kModifierCommand);
    EXPECT_EQ(Selection(), "last grp ");
    // A second row added does not take the special view.
    EXPECT_EQ(fManager->GetSpecialView(), View('last'));
    // A click on the worksheet's view: the hierarchy's rows follow.
    TWindow* worksheet = fManager->GetWindowOfKind(kWorksheetWindowKind);
    ASSERT_NE(worksheet, nullptr);
    fDriver->Click(CTestDriver::CenterOf(worksheet->SearchSubView('in2 ')));
    EXPECT_EQ(Selection(), "in2 ");
    EXPECT_EQ(SelectedRows(), "in2 ");
    // A scroll bar's row cannot be selected.
    fDriver->Click(TextPoint('scrv'));
    EXPECT_FALSE(Decomp().IsCellSelected(CLongPoint_AC(2, Row('scrv'))));
    EXPECT_FALSE(fManager->IsViewSelected(View('scrv')));
}

// Select All given in the hierarchy window selects what it selects on the worksheet, also the
// views whose rows were selected before: the rows following the new selection must not take
// those out of it again.
TEST_F(HierarchyWindowTest, SelectAllInTheHierarchySelectsWhatItSelectsOnTheWorksheet) {
    OpenHierarchy();
    TWindow* worksheet = fManager->GetWindowOfKind(kWorksheetWindowKind);
    ASSERT_NE(worksheet, nullptr);
    fDriver->Click(CTestDriver::CenterOf(worksheet->SearchSubView('in2 ')));
    fDriver->PressKey('a', kKeyUnknown, kModifierCommand);
    const std::string all = Selection();
    ASSERT_NE(all.find("last"), std::string::npos) << all;
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> selectAll;
    };
    const Case cases[] = {
        {"one row selected, then its key", [&] { fDriver->Click(TextPoint('last')); },
         [&] { fDriver->PressKey('a', kKeyUnknown, kModifierCommand); }},
        {"two rows selected, then the menu",
         [&] {
             ClickRows({'grp ', 'far '});
         },
         [&] { ASSERT_TRUE(fDriver->PickMenuItem(cSelectAll)); }},
        {"every row selected, then the menu again", [&] { fDriver->PressKey('a', kKeyUnknown, kModifierCommand); },
         [&] { ASSERT_TRUE(fDriver->PickMenuItem(cSelectAll)); }},
    };
    ASSERT_TRUE(fDriver->PickMenuItem(cShowHierarchy));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        c.selectAll();
        EXPECT_EQ(Selection(), all);
    }
}

TEST_F(HierarchyWindowTest, CollapsingKeepsAnInnerCollapsedSubtreeHidden) {
    OpenHierarchy();
    const SInt16 group = Row('grp ');
    fDriver->Click(ArrowPoint('grp '));
    EXPECT_TRUE(Rows().At(group)->fCollapsed);
    EXPECT_EQ(Decomp().GetRowHeight(Row('ok  ')), 0);
    EXPECT_EQ(Decomp().GetRowHeight(Row('in2 ')), 0);
    EXPECT_EQ(Decomp().GetRowHeight(Row('scr ')), kDecompRowHeight);
    // The root collapsed over it and opened again: 'grp ' stays collapsed.
    fDriver->Click(ArrowPoint(kProtoViewID));
    EXPECT_EQ(Decomp().GetRowHeight(group), 0);
    fDriver->Click(ArrowPoint(kProtoViewID));
    EXPECT_EQ(Decomp().GetRowHeight(group), kDecompRowHeight);
    EXPECT_EQ(Decomp().GetRowHeight(Row('ok  ')), 0);
    fDriver->Click(ArrowPoint('grp '));
    EXPECT_EQ(Decomp().GetRowHeight(Row('ok  ')), kDecompRowHeight);
    // A row without subviews has no arrow to click.
    fDriver->Click(ArrowPoint('last'));
    EXPECT_FALSE(Rows().At(Row('last'))->fCollapsed);
}

TEST_F(HierarchyWindowTest, TheStateIconTogglesShownAboveAndEnabledBelowWithNothingToUndo) {
    OpenHierarchy();
    TView* view = View('last');
    const SInt32 count = fDocument->GetChangeCount();
    fDriver->Click(StatePoint('last', true));
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(view->IsViewEnabled());
    fDriver->Click(StatePoint('last', false));
    EXPECT_FALSE(view->IsViewEnabled());
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(fDocument->GetChangeCount(), count + 2);
    EXPECT_FALSE(fDriver->ChooseMenuCommand(cUndo));
    // The root's flags are the proto window's, stored in the proto view.
    const bool shown = Proto()->GetSavedWindowShown();
    fDriver->Click(StatePoint(kProtoViewID, true));
    EXPECT_NE(Proto()->GetSavedWindowShown(), shown);
    // A toggle selects nothing.
    EXPECT_EQ(Selection(), "");
}

TEST_F(HierarchyWindowTest, KeysSelectTheSpecialViewNudgeItAndADoubleClickOnABarBeeps) {
    OpenHierarchy();
    fDriver->Click(TextPoint('last'));
    fDriver->Click(TextPoint('grp '), 1, kModifierCommand);
    ASSERT_EQ(fManager->GetSpecialView(), View('last'));
    fDriver->PressKey(kCharTab, kKeyTab);
    EXPECT_EQ(SelectedRows(), "last");
    EXPECT_EQ(Selection(), "last");
    const CLongPoint_AC before = View('last')->GetLocation();
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    EXPECT_EQ(View('last')->GetLocation(), before + CLongPoint_AC(1, 0));
    ResetSysBeepCount();
    fDriver->Click(TextPoint('scrv'), 2);
    EXPECT_EQ(GetSysBeepCount(), 1u);
    EXPECT_EQ(fManager->GetWindowOfKind(kAttributesWindowKind), nullptr);
}

TEST_F(HierarchyWindowTest, TheFirstOpeningFitsTheRowsOnTheScreen) {
    OpenWith({{'View', 128, "Main", ImageOf(*MainTree())}});
    fManager = &Manager(128);
    App().PerformAsEvent([&] { fManager->OpenHierarchyWindow(); });
    fDriver->RunUntilIdle();
    ASSERT_NE(Window(), nullptr);
    const Rect screen = App().GetWindowManager()->GetScreen().GetBounds();
    const SInt32 wanted = 10 * kDecompRowHeight + kHierarchyChromeHeight;
    // The layout is 360 high.
    const SInt32 expected =
        std::min<SInt32>(std::max<SInt32>(wanted, 360), screen.bottom - Window()->GetLocation().v - 4);
    EXPECT_EQ(Window()->GetSize().v, expected) << Window()->GetLocation().v << " " << screen.bottom;
}

TEST_F(HierarchyWindowTest, PageBreaksFallBetweenWholeRowsAndAlwaysAdvance) {
    TDecompView view;
    view.Resize(CLongPoint_AC(200, 50 * kDecompRowHeight), false);
    struct Case {
        SInt32 previous, page, expected;
    };
    const Case cases[] = {{0, 500, 480}, {480, 500, 960}, {960, 500, 1200}, {0, 10, 24}, {24, 23, 48}, {0, 0, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + " " + std::to_string(c.page));
        EXPECT_EQ(view.DoBreakFollowing(true, c.previous, c.page), c.expected);
    }
}

TEST_F(HierarchyWindowTest, TheListingPrintsToAPDF) {
    OpenHierarchy();
    const std::string pdf = fFiles.Path() + "/listing.pdf";
    SetPrintFileHook([&](const std::string&) { return pdf; });
    ASSERT_TRUE(fDriver->PickMenuItem(cPrint));
    ASSERT_TRUE(fs::exists(pdf)) << App().GetLastError();
    EXPECT_EQ(pdfpages::ReadAll(pdf).rfind("%PDF", 0), 0u);
    PixelImage page = pdfpages::Rasterize(pdf, 72);
    if (page.IsEmpty()) return;  // no rasterizer here
    // The rounded frame 24 points inside the ink (a quarter-inch margin): its left edge dark,
    // the paper outside it white.
    auto dark = [&](SInt32 x, SInt32 y) { return (page.At(x, y) & 0xFF) < 0x80; };
    EXPECT_TRUE(dark(18 + 24, 400) || dark(18 + 25, 400));
    EXPECT_FALSE(dark(10, 400));
}

// The hierarchy of 'View' 1010 of the real views fixture is longer than its window: an arrow of
// the bar moves the rows by one row, a click in the track by the rows shown less one, each time
// back up as well.
TEST_F(HierarchyWindowTest, TheBarScrollsByRowsAndPages) {
    OpenRealHierarchy(1010);
    ASSERT_NE(Window(), nullptr) << App().GetLastError();
    auto* scroller = dynamic_cast<TScroller*>(Window()->SearchSubView('scrl'));
    auto* bar = dynamic_cast<TScrollBar*>(Window()->SearchSubView('vbar'));
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(bar, nullptr);
    const SInt32 shown = scroller->GetSize().v / kDecompRowHeight;
    ASSERT_GE(scroller->GetMaxTranslation().v, (shown + 1) * kDecompRowHeight) << "too few rows to page through";
    auto scrolled = [&] { return scroller->GetTranslation().v; };
    auto partPoint = [&](ControlPartCode part) {
        const CLongRect_AC r = bar->GetPartRect(part);
        return CTestDriver::GlobalPoint(bar, CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    };
    const struct {
        ControlPartCode part;
        SInt32 by;
    } kClicks[] = {
        {kControlDownButtonPart, kDecompRowHeight},
        {kControlDownButtonPart, kDecompRowHeight},
        {kControlPageDownPart, (shown - 1) * kDecompRowHeight},
        {kControlUpButtonPart, -kDecompRowHeight},
        {kControlPageUpPart, -(shown - 1) * kDecompRowHeight},
        {kControlUpButtonPart, -kDecompRowHeight},
    };
    for (const auto& click : kClicks) {
        SCOPED_TRACE(testing::Message() << "part " << click.part);
        const SInt32 before = scrolled();
        fDriver->Click(partPoint(click.part));
        EXPECT_EQ(scrolled() - before, click.by);
    }
}

// The listing of 'View' 1010 of the real views fixture printed through the menu on every paper
// and orientation Page Setup offers, each chosen in its dialog with the mouse: on every page the
// rows stay inside the frame, clear of the title above it and the footer below it, and nothing
// prints under the footer. A row selected on screen prints as one that is not.
TEST_F(HierarchyWindowTest, EveryPageOfTheListingKeepsItsRowsInsideTheFrame) {
    OpenRealHierarchy(1010);
    ASSERT_NE(Window(), nullptr) << App().GetLastError();
    if (!fs::exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "no pdftoppm on this machine";
    CScopeExit_AC unhook([] { SetModalResponder({}); });

    struct Paper {
        const char* what;
        IdentifierType paper, orientation;
    } kPapers[] = {
        {"Letter upright", kPaperLetter, kOrientationPortrait},
        {"Letter sideways", kPaperLetter, kOrientationLandscape},
        {"A4 upright", kPaperA4, kOrientationPortrait},
        {"A4 sideways", kPaperA4, kOrientationLandscape},
    };
    int printed = 0;
    // Prints the listing; the pages at 72 dots an inch, a dot a point.
    auto print = [&] {
        const std::string pdf = fFiles.Path() + "/listing" + std::to_string(++printed) + ".pdf";
        SetPrintFileHook([pdf](const std::string&) { return pdf; });
        EXPECT_TRUE(fDriver->PickMenuItem(cPrint));
        fDriver->RunUntilIdle();
        std::vector<PixelImage> pages;
        // cairo names each page's object "/Type /Page", their tree "/Type /Pages".
        const std::string bytes = fs::exists(pdf) ? pdfpages::ReadAll(pdf) : std::string();
        int count = 0;
        for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
            count += bytes.compare(at, 12, "/Type /Pages") != 0;
        for (int page = 1; page <= count; ++page) {
            PixelImage image = pdfpages::Rasterize(pdf, 72, page);
            if (image.IsEmpty()) break;
            pages.push_back(std::move(image));
        }
        return pages;
    };
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.what);
        SetModalResponder([&](TWindow* dialog) -> IdentifierType {
            for (IdentifierType id : {paper.paper, paper.orientation, IdentifierType(1)}) {
                const TView* item = dialog->SearchSubView(id);
                if (!item) {
                    ADD_FAILURE() << "no " << FourCCBytes(id) << " in the dialog";
                    return IdentifierType(2);
                }
                fDriver->GetInput().Click(CTestDriver::CenterOf(item));
            }
            return kNoIdentifier;
        });
        ASSERT_TRUE(fDriver->PickMenuItem(cPageSetup));
        fDriver->RunUntilIdle();
        SetModalResponder({});

        const std::vector<PixelImage> pages = print();
        ASSERT_GE(pages.size(), 1u);
        if (paper.orientation == kOrientationPortrait && paper.paper == kPaperLetter) { EXPECT_GE(pages.size(), 2u); }
        for (size_t n = 0; n < pages.size(); ++n) {
            SCOPED_TRACE("page " + std::to_string(n + 1));
            const PixelImage& page = pages[n];
            // A quarter-inch margin of ink, the frame 24 points inside it; the rows keep 6 more
            // points inside the frame. The title's top is 8 points below the ink's top, the
            // footer's baseline 8 points above its bottom.
            const SInt32 w = page.width, h = page.height;
            const SInt32 ink = 18, frame = ink + 24, body = frame + 6;
            auto white = [&](const char* band, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
                for (SInt32 y = top; y < bottom; ++y)
                    for (SInt32 x = left; x < right; ++x)
                        if ((page.At(x, y) & 0xFF) < 0xC0 || ((page.At(x, y) >> 16) & 0xFF) < 0xC0) {
                            ADD_FAILURE()
                                << band << ": ink at (" << x << ", " << y << ") on a " << w << " by " << h << " page";
                            return;
                        }
            };
            white("above the title", 0, 0, w, ink + 8 - 1);
            white("between the frame's top and the rows", frame + 12, frame + 2, w - frame - 12, body);
            white("between the rows and the frame's bottom", frame + 12, h - body, w - frame - 12, h - frame - 2);
            white("between the frame's left and the rows", frame + 2, frame + 12, body, h - frame - 12);
            white("between the rows and the frame's right", w - body, frame + 12, w - frame - 2, h - frame - 12);
            white("between the frame and the footer", 0, h - frame + 2, w, h - ink - 8 - 12);
            white("under the footer", 0, h - ink - 8 + 5, w, h);
            // The rows themselves print.
            bool rows = false;
            for (SInt32 y = body; y < h - body && !rows; ++y)
                for (SInt32 x = body; x < w - body && !rows; ++x) rows = (page.At(x, y) & 0xFF) < 0x80;
            EXPECT_TRUE(rows);
        }
    }

    // The same pages with a row selected on screen: the listing does not show it.
    const std::vector<PixelImage> unselected = print();
    ASSERT_FALSE(unselected.empty());
    const SInt16 row = 2;
    const CLongRect_AC cell = Decomp().GetCellRect(CLongPoint_AC(2, row));
    fDriver->Click(At(CLongPoint_AC(cell.left + Rows().At(row)->fTextLeft + 10, (cell.top + cell.bottom) / 2)));
    fDriver->RunUntilIdle();
    ASSERT_FALSE(Decomp().GetSelectedCells().empty());
    const std::vector<PixelImage> selected = print();
    ASSERT_EQ(selected.size(), unselected.size());
    const PixelImage& a = unselected[0];
    const PixelImage& b = selected[0];
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    // Above the footer, whose time may have moved on.
    for (SInt32 y = 0; y < a.height - 42; ++y)
        for (SInt32 x = 0; x < a.width; ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << "(" << x << ", " << y << ")";
}

// ---- Drags --------------------------------------------------------------------------------------

TEST_F(HierarchyWindowTest, DragsThatHaveNoTargetMakeNoCommand) {
    OpenHierarchy();
    struct Case {
        const char* what;
        IdentifierType dragged, onto;
        UInt16 modifiers;
    };
    const Case cases[] = {
        {"a selected row", 'last', 'last', 0},
        {"a button, which holds no subviews", 'last', 'ok  ', 0},
        {"the root, reordering", 'last', kProtoViewID, kModifierOption},
    };
    const std::string before = Children(Proto());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fDriver->Click(TextPoint(c.dragged));
        DragIcon(c.dragged, c.onto, c.modifiers);
        EXPECT_EQ(Children(Proto()), before);
        EXPECT_FALSE(fDriver->ChooseMenuCommand(cUndo));
    }
    // Onto no row at all: below the last.
    fDriver->Click(TextPoint('last'));
    const CLongRect_AC lastCell = Decomp().GetCellRect(CLongPoint_AC(2, Rows().GetSize()));
    fDriver->Drag(IconPoint('last'), At(CLongPoint_AC(lastCell.left + 60, lastCell.bottom + 30)), 6);
    EXPECT_EQ(Children(Proto()), before);
    EXPECT_FALSE(fDriver->ChooseMenuCommand(cUndo));
}

TEST_F(HierarchyWindowTest, DroppingIntoAContainerMakesTheViewsItsLastSubviewsAndUndoPutsThemBack) {
    OpenHierarchy();
    ClickRows({'last', '    '});
    DragIcon('last', 'grp ');
    EXPECT_EQ(Children(View('grp ')), "ok   in2  last     ");
    EXPECT_EQ(Children(Proto()), "grp  scr  scrv scrh far ");
    EXPECT_EQ(SelectedRows(), "last     ");
    Undo();
    EXPECT_EQ(Children(Proto()), "grp  scr  scrv scrh      far  last");
    EXPECT_EQ(Children(View('grp ')), "ok   in2 ");
    Redo();
    EXPECT_EQ(Children(View('grp ')), "ok   in2  last     ");
}

TEST_F(HierarchyWindowTest, TheUndoItemNamesTheDragInTheHierarchy) {
    OpenHierarchy();
    ClickRows({'last'});
    DragIcon('last', 'grp ');
    App().PerformAsEvent([&] { App().SetupTheMenus(); });
    EXPECT_EQ(CommandItemText(cUndo).ToString(), "Undo Move in Hierarchy");
}

TEST_F(HierarchyWindowTest, AScrollerCarriesItsBarsBothWays) {
    OpenHierarchy();
    fDriver->Click(TextPoint('scr '));
    DragIcon('scr ', 'grp ');
    EXPECT_EQ(Children(View('grp ')), "ok   in2  scr  scrv scrh");
    Undo();
    EXPECT_EQ(Children(Proto()), "grp  scr       far  last scrv scrh");
    EXPECT_EQ(Children(View('grp ')), "ok   in2 ");
}

// A scroller with no bar of its own dragged into a view that holds a bar nobody names, and the
// drag undone: the scroller goes back alone, the bar stays where it stood.
TEST_F(HierarchyWindowTest, AScrollerTakesBackOnlyTheBarsItTookAlong) {
    std::unique_ptr<TWindow> main = MainTree();
    TView* group = main->SearchSubView('grp ');
    auto* loose = new TScrollerScrollBar;
    loose->SetIdentifier('lone');
    loose->Locate(CLongPoint_AC(130, 5), false);
    loose->Resize(CLongPoint_AC(16, 60), false);
    group->AddSubView(loose);
    auto* bare = new TScroller(CLongPoint_AC(150, 110), CLongPoint_AC(40, 40), sizeFixed, sizeFixed,
                               CLongPoint_AC(16, 16), false, false);
    bare->SetIdentifier('bare');
    main->AddSubView(bare);
    OpenHierarchy(128, *main);
    fDriver->Click(TextPoint('bare'));
    DragIcon('bare', 'grp ');
    EXPECT_EQ(Children(View('grp ')), "ok   in2  lone bare");
    Undo();
    EXPECT_EQ(Children(View('grp ')), "ok   in2  lone");
    EXPECT_EQ(View('bare')->GetSuperView(), Proto());
}

TEST_F(HierarchyWindowTest, AViewOutOfSightLandsAtTenTenAndUndoRestoresItsPlace) {
    OpenHierarchy();
    fDriver->Click(TextPoint('far '));
    DragIcon('far ', 'grp ');
    EXPECT_EQ(View('far ')->GetSuperView(), View('grp '));
    EXPECT_EQ(View('far ')->GetLocation(), CLongPoint_AC(10, 10));
    Undo();
    EXPECT_EQ(View('far ')->GetSuperView(), Proto());
    EXPECT_EQ(View('far ')->GetLocation(), CLongPoint_AC(900, 900));
}

TEST_F(HierarchyWindowTest, DroppingAViewIntoItsOwnSubtreeLiftsTheTargetOutFirst) {
    OpenHierarchy();
    // 'in2 ' is made a container the drop may go into.
    fDriver->Click(TextPoint('grp '));
    DragIcon('grp ', 'in2 ');
    EXPECT_EQ(View('in2 ')->GetSuperView(), Proto());
    EXPECT_EQ(View('grp ')->GetSuperView(), View('in2 '));
    EXPECT_EQ(Children(View('grp ')), "ok  ");
    Undo();
    EXPECT_EQ(View('grp ')->GetSuperView(), Proto());
    EXPECT_EQ(Children(Proto()).substr(0, 4), "grp ");
    // The lifted view goes back last in its former superview.
    EXPECT_EQ(Children(View('grp ')), "ok   in2 ");
}

TEST_F(HierarchyWindowTest, ReorderingAfterALaterSiblingAndUndoKeepTheExactOrder) {
    OpenHierarchy();
    const std::string before = Children(Proto());
    // Selected in the other order than they stand: undo still gives the former order back.
    ClickRows({'far ', '    '});
    DragIcon('far ', 'last', kModifierOption);
    const std::string after = "grp  scr  scrv scrh last far      ";
    EXPECT_EQ(Children(Proto()), after);
    Undo();
    EXPECT_EQ(Children(Proto()), before);
    Redo();
    EXPECT_EQ(Children(Proto()), after);
}

TEST_F(HierarchyWindowTest, OnlyTheOuterOfAViewAndItsSubviewMoves) {
    OpenHierarchy();
    ClickRows({'grp ', 'ok  '});
    DragIcon('grp ', 'last');
    EXPECT_EQ(View('grp ')->GetSuperView(), View('last'));
    EXPECT_EQ(Children(View('grp ')), "ok   in2 ");
}

TEST_F(HierarchyWindowTest, AMovedOrderIsSavedAndReadBack) {
    OpenHierarchy();
    ClickRows({'grp '});
    DragIcon('grp ', 'last', kModifierOption);
    const std::string order = Children(Proto());
    ASSERT_EQ(order, "scr  scrv scrh      far  last grp ");
    App().PerformAsEvent([&] { fDocument->SaveDocument(cSave); });
    fDriver->RunUntilIdle();
    // The file as another program reads it.
    const std::string path = fFiles.Path() + "/Views.rsrc";
    CSaveResFile_AC saved;
    const SInt16 refNum = OpenResFile(path, fsRdPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    Handle image = Get1Resource('View', 128);
    ASSERT_NE(image, nullptr);
    std::unique_ptr<TView> read = ReadImageTree(image, nullptr);
    CloseResFile(refNum);
    ASSERT_TRUE(read);
    EXPECT_EQ(Children(read.get()), order);
}

// The drag's feedback, drawn with exclusive-or: the dragged row framed and the class icon of the
// row under the pointer inverted, both gone when drawn again; and a drag by the pointer, refused
// or done, leaves the list as a fresh drawing of it.
TEST_F(HierarchyWindowTest, TheDragFeedbackInvertsTheTargetsIconAndLeavesNoTrace) {
    OpenHierarchy();
    fDriver->Click(TextPoint('last'));
    fDriver->RunUntilIdle();
    const Point corner = At(CLongPoint_AC(0, 0));
    const Rect area{corner.v, corner.h, SInt16(corner.v + 8 * kDecompRowHeight), SInt16(corner.h + 300)};
    auto readList = [&] { return fDriver->ReadScreen(&area).pixels; };
    const std::vector<UInt32> before = readList();
    const CLongRect_AC draggedIcon = ClassIcon(Row('last'));
    const CLongRect_AC targetIcon = ClassIcon(Row('grp '));
    const CLongPoint_AC anchor((draggedIcon.left + draggedIcon.right) / 2, (draggedIcon.top + draggedIcon.bottom) / 2);
    const CLongRect_AC targetCell = Decomp().GetCellRect(CLongPoint_AC(2, Row('grp ')));
    const CLongPoint_AC over(targetCell.left + Rows().At(Row('grp '))->fTextLeft + 10,
                             (targetCell.top + targetCell.bottom) / 2);
    const Point iconMiddle = At(CLongPoint_AC((targetIcon.left + targetIcon.right) / 2, targetIcon.top + 2));
    const UInt32 iconPixel = fDriver->PixelAt(iconMiddle);
    THWDragger dragger(fManager->GetDocument(), &Decomp(), fManager, false, anchor);
    // On at the point, as the tracker turns it on after a move, then off again.
    auto feedback = [&](bool on) {
        App().PerformAsEvent([&] { dragger.TrackFeedback(trackContinue, anchor, anchor, over, on, true); });
        fDriver->RunUntilIdle();
    };
    feedback(true);
    EXPECT_EQ(dragger.GetTargetRow(), Row('grp '));
    EXPECT_EQ(fDriver->PixelAt(iconMiddle), iconPixel ^ 0xFFFFFFu) << "the target's icon inverted";
    EXPECT_NE(readList(), before);
    feedback(false);
    EXPECT_EQ(readList(), before);

    auto freshDrawing = [&] {
        App().PerformAsEvent([&] { Decomp().ForceRedraw(); });
        fDriver->RunUntilIdle();
        return readList();
    };
    for (IdentifierType onto : {IdentifierType('ok  '), IdentifierType('grp ')}) {
        SCOPED_TRACE(FourCCBytes(onto));
        fDriver->Click(TextPoint('last'));
        DragIcon('last', onto);
        const std::vector<UInt32> dragged = readList();
        EXPECT_EQ(freshDrawing(), dragged);
    }
    EXPECT_EQ(Children(View('grp ')), "ok   in2  last");
}

// ---- Long lists ---------------------------------------------------------------------------------

// Select All in a list longer than QuickDraw's coordinates reach, at its top and scrolled far
// below 32,767 pixels: against the list drawn with nothing selected, the pixels that change are
// those of the rings of the selected rows, each ring whole, and nothing crosses another row.
TEST_F(HierarchyWindowTest, SelectAllInALongListRingsTheSelectedRowsOnly) {
    OpenHierarchy(128, *LongTree());
    ASSERT_GT(Rows().GetSize(), 4000);
    const Rect area = ListArea();
    const Point middle{SInt16((area.top + area.bottom) / 2), SInt16((area.left + area.right) / 2)};
    // Far enough down that the rows in sight lie past 32,767 pixels.
    constexpr SInt16 kNotches = 470;
    auto scroll = [&](SInt16 notches) { fDriver->TurnWheel(middle, notches); };
    auto read = [&] { return fDriver->ReadScreen(&area); };
    const PixelImage top = read();
    scroll(kNotches);
    ASSERT_GT(ListPoint(area.left, area.top).v, 32767);
    const PixelImage far = read();
    scroll(-kNotches);
    ASSERT_EQ(ListPoint(area.left, area.top).v, 0);

    auto check = [&](const PixelImage& before) {
        const PixelImage after = read();
        ASSERT_EQ(after.width, before.width);
        ASSERT_EQ(after.height, before.height);
        std::map<SInt32, std::pair<int, int>> ringOfRow;  // row: ring pixels, changed ones
        int strays = 0;
        std::string firstStray;
        for (SInt32 y = 0; y < after.height; ++y)
            for (SInt32 x = 0; x < after.width; ++x) {
                const CLongPoint_AC point = ListPoint(area.left + x, area.top + y);
                CLongPoint_AC cell;
                bool inRing = false;
                if (Decomp().IdentifyPoint(point, cell) != badChoice &&
                    Decomp().IsCellSelected(CLongPoint_AC(2, cell.v))) {
                    // The row's text area: from past its icons to just before its text ends.
                    const CViewInfoItem& item = *Rows().At(cell.v);
                    CLongRect_AC ring = Decomp().GetCellRect(CLongPoint_AC(2, cell.v));
                    ring.right = ring.left + item.fTextRight - 3;
                    ring.left += item.fIndent + 40;
                    const CLongRect_AC outer = ring.InsetBy(CLongRect_AC(1, 1, 1, 1));
                    const CLongRect_AC inner = ring.InsetBy(CLongRect_AC(4, 4, 4, 4));
                    inRing = outer.Contains(point) && !inner.Contains(point);
                }
                const bool changed = after.At(x, y) != before.At(x, y);
                if (inRing) {
                    ringOfRow[cell.v].first++;
                    ringOfRow[cell.v].second += changed;
                } else if (changed && strays++ == 0) {
                    firstStray = "(" + std::to_string(point.h) + ", " + std::to_string(point.v) + ")";
                }
            }
        EXPECT_EQ(strays, 0) << "pixels changed outside the rings, the first at " << firstStray;
        ASSERT_GT(ringOfRow.size(), 10u) << "selected rows in sight";
        for (const auto& [row, pixels] : ringOfRow) EXPECT_EQ(pixels.second, pixels.first) << "the ring of row " << row;
    };
    struct Case {
        const char* what;
        std::function<void()> gesture;
        const PixelImage& before;
    };
    const Case cases[] = {
        {"Select All at the top", [&] { ASSERT_TRUE(fDriver->PickMenuItem(cSelectAll)); }, top},
        {"scrolled past 32,767 pixels", [&] { scroll(kNotches); }, far},
        {"a row clicked there, then Select All",
         [&] {
             // The text of the first row in sight that can be selected.
             SInt16 v = SInt16(area.top + 12);
             CLongPoint_AC cell;
             while (Decomp().IdentifyPoint(ListPoint(area.left + 130, v), cell) == badChoice ||
                    !Decomp().CanSelectCell(CLongPoint_AC(2, cell.v)))
                 v = SInt16(v + kDecompRowHeight);
             fDriver->Click(Point{v, SInt16(area.left + 130)});
             ASSERT_EQ(Decomp().CountSelectedCells(), 1);
             ASSERT_TRUE(fDriver->PickMenuItem(cSelectAll));
         },
         far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.gesture();
        check(c.before);
    }
}

// Every row but the root's and the first group's dragged into that group, in a list of thousands
// of rows: the drag moves them all, its Undo writes the tree's bytes as they were before and its
// Redo as they were after the drag.
TEST_F(HierarchyWindowTest, ADragOfThousandsOfRowsUndoesAndRedoesToTheSameBytes) {
    OpenHierarchy(128, *LongTree());
    const SInt32 views = Proto()->CountSubViews();
    ASSERT_EQ(views, 1600);
    TView* target = Proto()->GetSubView(0);
    ASSERT_TRUE(fDriver->PickMenuItem(cSelectAll));
    // The root's row and the target's out of the selection.
    fDriver->Click(TextPoint(kProtoViewID), 1, kModifierCommand);
    fDriver->Click(TextPoint('grp '), 1, kModifierCommand);
    ASSERT_FALSE(Decomp().IsCellSelected(CLongPoint_AC(2, 1)));
    ASSERT_FALSE(Decomp().IsCellSelected(CLongPoint_AC(2, 2)));
    const std::vector<UInt8> before = Proto()->TreeState();
    DragIcon('leaf', 'grp ');
    ASSERT_EQ(Proto()->CountSubViews(), 1);
    EXPECT_EQ(target->CountSubViews(), 7 + views - 1);
    const std::vector<UInt8> after = Proto()->TreeState();
    EXPECT_NE(after, before);
    const struct {
        const char* what;
        CommandNumber command;
        const std::vector<UInt8>& bytes;
    } kSteps[] = {{"undone", cUndo, before}, {"redone", cRedo, after}, {"undone again", cUndo, before}};
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(fDriver->ChooseMenuCommand(step.command));
        EXPECT_TRUE(Proto()->TreeState() == step.bytes);
    }
}

// A window holding `views` plain views, the first 'frst': with the root, one row more.
std::unique_ptr<TWindow> FlatTree(SInt32 views) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(400, 300), false);
    window->SetViewVersion(0x0300);
    for (SInt32 n = 0; n < views; ++n) window->AddSubView(NewView(n == 0 ? 'frst' : 'leaf', 5, 5, 20, 20).release());
    return window;
}

// The list holds as many rows as a grid does, 32,767; a tree the worksheet's edits grow past
// that is listed no more (an alert says why) until it shrinks. At the limit and past it, a nudge
// of the selected view, which has the list look again at every row's state icon, ends and moves
// the view.
TEST_F(HierarchyWindowTest, AtTheRowLimitAndPastItANudgeEndsAndMovesTheView) {
    OpenHierarchy(128, *FlatTree(32765));
    ASSERT_EQ(Decomp().GetNumberOfRows(), 32766);
    fDriver->Click(TextPoint('frst'));
    const struct {
        const char* what;
        CommandNumber command;
        SInt32 listed;  // rows the grid lists after the command
    } kSteps[] = {
        {"duplicated to 32,767 rows", cDuplicate, 32767},
        {"duplicated to 32,768 rows", cDuplicate, 0},
        {"the second duplicate undone", cUndo, 32767},
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(fDriver->ChooseMenuCommand(step.command));
        fDriver->RunUntilIdle();
        EXPECT_EQ(Decomp().GetNumberOfRows(), step.listed);
        TView* special = fManager->GetSpecialView();
        ASSERT_NE(special, nullptr);
        const CLongPoint_AC before = special->GetLocation();
        fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
        EXPECT_EQ(special->GetLocation(), before + CLongPoint_AC(1, 0));
    }
    EXPECT_TRUE(Warned("32767 rows"));
}

}  // namespace
