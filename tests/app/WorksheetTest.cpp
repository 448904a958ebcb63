// The worksheet as a user meets it: clicks, drags and keys through the event path on a resource
// opened from a file. Selection by click (the click table of the edit-mode behavior) and by
// marquee, nudges with the arrow keys, the cursor per tool, the window switch and the sizer, the
// window attributes button and the measure window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/worksheet/InterAction.h"
#include "editor/worksheet/MarqueeSelector.h"
#include "editor/MeasureWindow.h"
#include "editor/worksheet/WorksheetWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/windows/WindowManager.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

struct Frame {
    IdentifierType id;
    SInt32 h, v, width, height;
};

// The window 'View' 128: two views side by side, a container with two views inside, a view
// whose bottom-right corner (its grow handle) lies under a view in front of it, and a 1 x 1 view.
constexpr Frame kTopViews[] = {
    {'butA', 10, 10, 40, 20},  {'butB', 60, 10, 40, 20},  {'cont', 10, 50, 100, 60},
    {'back', 150, 10, 40, 40}, {'frnt', 180, 40, 30, 30}, {'tiny', 250, 100, 1, 1},
};
constexpr Frame kInsideViews[] = {{'in01', 5, 5, 20, 10}, {'in02', 40, 20, 30, 20}};

std::unique_ptr<TView> MakeView(const Frame& f) {
    auto view = std::make_unique<TView>(CLongPoint_AC(f.h, f.v), CLongPoint_AC(f.width, f.height));
    view->SetIdentifier(f.id);
    return view;
}

std::unique_ptr<TWindow> EditedWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 180), false);
    window->SetViewVersion(0x0300);
    for (const Frame& f : kTopViews) {
        std::unique_ptr<TView> view = MakeView(f);
        if (f.id == 'cont')
            for (const Frame& inside : kInsideViews) view->AddSubView(MakeView(inside).release());
        window->AddSubView(view.release());
    }
    return window;
}

std::string Names(const std::vector<IdentifierType>& ids) {
    std::string text;
    for (IdentifierType id : ids) text += (text.empty() ? "" : " ") + FourCCBytes(id);
    return text;
}

class WorksheetTest : public WorksheetFixture {
protected:
    void TearDown() override {
        gActiveTool = kArrowTool;
        WorksheetFixture::TearDown();
    }
    // The resource 128 with a window, 129 without one, opened on the worksheet of the one asked.
    CVBCManager& OpenWorksheet(ResID id = 128) {
        WorksheetFixture::OpenWorksheet(
            {{'View', 128, "Window", ImageOf(*EditedWindow())}, {'View', 129, "Plain", ImageOf(*PlainTree())}}, id);
        EXPECT_NE(fManager, nullptr);
        PlaceClearOfTheFloaters();
        return *fManager;
    }
    // Clear of the tool palette and the measure window, which float at the top left.
    void PlaceClearOfTheFloaters() {
        if (TWindow* worksheet = Worksheet())
            App().PerformAsEvent([&] { worksheet->Locate(CLongPoint_AC(240, 80), true); });
        gMeasureWndLocation = CLongPoint_AC(40, 520);
        fDriver->RunUntilIdle();
        EXPECT_NE(Worksheet(), nullptr) << "error " << App().GetLastError();
    }
    TWorksheetWindow* Worksheet() const {
        return fManager ? dynamic_cast<TWorksheetWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind)) : nullptr;
    }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    TView* View(IdentifierType id) const { return Proto()->SearchSubView(id); }
    // A point of the proto view on the screen.
    Point ProtoPoint(SInt32 h, SInt32 v) const { return CTestDriver::GlobalPoint(Proto(), CLongPoint_AC(h, v)); }
    std::vector<IdentifierType> Selection() const {
        std::vector<IdentifierType> ids;
        if (CViewList* list = fManager->GetSelectionList())
            for (ArrayIndex_AC i = 1; i <= list->GetSize(); ++i) ids.push_back(list->At(i)->GetIdentifier());
        return ids;
    }
    IdentifierType Special() const {
        return fManager->GetSpecialView() ? fManager->GetSpecialView()->GetIdentifier() : kNoIdentifier;
    }
    void Select(const std::vector<IdentifierType>& ids) {
        App().PerformAsEvent([&] {
            fManager->ClearSelections();
            for (IdentifierType id : ids) fManager->AddViewToSelection(id == kProtoViewID ? Proto() : View(id));
            fManager->RefreshSelection(kNoWindowSender, true);
        });
        fDriver->RunUntilIdle();
    }
    // Plays script lines on the program (the palette's tools, say); their log is kept.
    void Play(const std::string& lines) {
        CTestScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(lines, &error)) << error;
        EXPECT_EQ(script.Run(*fDriver, [this](const std::string& line) { fLog += line + "\n"; }), CTestScript::kDone)
            << fLog;
    }
    std::string FieldText(IdentifierType id) const {
        auto* text = gMeasureWindow ? dynamic_cast<TStaticText*>(gMeasureWindow->SearchSubView(id)) : nullptr;
        return text ? text->GetText().ToString() : "(none)";
    }

    std::string fLog;
};

// Each row: the selection before, the tool, where the click lands (a view's middle, or a point
// of the proto view), the modifiers and clicks, and the selection and special view after.
struct ClickCase {
    const char* what;
    std::vector<IdentifierType> before;
    SInt16 tool;
    IdentifierType on;  // kNoIdentifier: at `at` in the proto view
    CLongPoint_AC at;
    UInt16 modifiers;
    SInt16 clicks;
    std::vector<IdentifierType> after;
    IdentifierType special;
};

const ClickCase kClicks[] = {
    {"a click selects the view alone", {'butA'}, kArrowTool, 'butB', {}, 0, 1, {'butB'}, 'butB'},
    {"shift adds an unselected view", {'butA'}, kArrowTool, 'butB', {}, kModifierShift, 1, {'butA', 'butB'}, 'butA'},
    {"command adds as shift does", {'butA'}, kArrowTool, 'butB', {}, kModifierCommand, 1, {'butA', 'butB'}, 'butA'},
    {"shift takes a selected view out", {'butA', 'butB'}, kArrowTool, 'butB', {}, kModifierShift, 1, {'butA'}, 'butA'},
    {"option makes a selected view special, the rest kept",
     {'butA', 'butB'},
     kArrowTool,
     'butB',
     {},
     kModifierOption,
     1,
     {'butA', 'butB'},
     'butB'},
    {"option on an unselected view selects it alone",
     {'butA'},
     kArrowTool,
     'butB',
     {},
     kModifierOption,
     1,
     {'butB'},
     'butB'},
    {"a click on a selected view keeps the selection",
     {'butA', 'butB'},
     kArrowTool,
     'butB',
     {},
     0,
     1,
     {'butA', 'butB'},
     'butA'},
    {"the proto view's empty area clears", {'butA'}, kArrowTool, kNoIdentifier, {280, 20}, 0, 1, {}, kNoIdentifier},
    {"the grow handle of a selected view wins over the view in front",
     {'butA', 'back'},
     kArrowTool,
     kNoIdentifier,
     {187, 47},
     0,
     1,
     {'butA', 'back'},
     'back'},
    {"the same click without the view behind selected picks the front view",
     {'butA'},
     kArrowTool,
     kNoIdentifier,
     {187, 47},
     0,
     1,
     {'frnt'},
     'frnt'},
    {"the marquee tool on a selected view keeps the selection",
     {'butA', 'butB'},
     kMarqueeTool,
     'butB',
     {},
     0,
     1,
     {'butA', 'butB'},
     'butA'},
    {"the marquee tool on an unselected view starts an empty marquee",
     {'butA'},
     kMarqueeTool,
     'butB',
     {},
     0,
     1,
     {},
     kNoIdentifier},
    {"the text tool selects the view alone", {'butA'}, kTextTool, 'butB', {}, 0, 1, {'butB'}, 'butB'},
    {"a click in a container selects the inner view", {}, kArrowTool, 'in01', {}, 0, 1, {'in01'}, 'in01'},
    // Last: it opens the attributes window, which may lie over the worksheet.
    {"a double click selects and leads", {'butA'}, kArrowTool, 'butB', {}, 0, 2, {'butB'}, 'butB'},
};

TEST_F(WorksheetTest, ClicksSelectAsTheClickTableSays) {
    OpenWorksheet();
    ASSERT_NE(Worksheet(), nullptr);
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(c.what);
        gActiveTool = c.tool;
        Select(c.before);
        const Point where = c.on != kNoIdentifier ? CTestDriver::CenterOf(View(c.on)) : ProtoPoint(c.at.h, c.at.v);
        fDriver->Click(where, c.clicks, c.modifiers);
        EXPECT_EQ(Names(Selection()), Names(c.after));
        EXPECT_EQ(FourCCBytes(Special()), FourCCBytes(c.special));
    }
    // The double click opened the attributes window on its view.
    EXPECT_NE(fManager->GetWindowOfKind(kAttributesWindowKind), nullptr);
}

// Each row: the marquee's corners in the proto view, the selection before (the drag holds
// shift when it is not empty) and the views selected after.
struct MarqueeCase {
    const char* what;
    CLongPoint_AC from, to;
    std::vector<IdentifierType> before;
    std::vector<IdentifierType> after;
};

const MarqueeCase kMarquees[] = {
    {"a frame one pixel inside the marquee is in", {9, 9}, {51, 31}, {}, {'butA'}},
    {"dragged the other way round, the same", {51, 31}, {9, 9}, {}, {'butA'}},
    {"a frame ending on the bottom and right edges is out", {9, 9}, {50, 30}, {}, {}},
    {"a frame ending on the right edge only is out", {9, 9}, {50, 31}, {}, {}},
    {"a container brings the views inside it", {5, 45}, {115, 115}, {}, {'cont', 'in01', 'in02'}},
    {"inside a container only what the marquee holds", {12, 52}, {60, 80}, {}, {'in01'}},
    {"shift keeps the selection", {9, 9}, {51, 31}, {'butB'}, {'butB', 'butA'}},
};

TEST_F(WorksheetTest, TheMarqueeSelectsTheViewsItHolds) {
    OpenWorksheet();
    Play("tool 1101\n");
    ASSERT_EQ(gActiveTool, kMarqueeTool);
    for (const MarqueeCase& c : kMarquees) {
        SCOPED_TRACE(c.what);
        Select(c.before);
        fDriver->Drag(ProtoPoint(c.from.h, c.from.v), ProtoPoint(c.to.h, c.to.v), 4,
                      c.before.empty() ? 0 : kModifierShift);
        EXPECT_EQ(Names(Selection()), Names(c.after));
    }
}

TEST_F(WorksheetTest, ArrowsNudgeTheSelectedViewsAndOptionArrowsSizeThem) {
    CVBCManager& manager = OpenWorksheet();
    TDocument* document = manager.GetDocument();
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    fDriver->Click(CTestDriver::CenterOf(View('butB')), 1, kModifierShift);
    const SInt32 changes = document->GetChangeCount();
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    fDriver->PressKey(kCharDownArrow, kKeyDownArrow);
    EXPECT_EQ(View('butA')->GetLocation(), CLongPoint_AC(11, 11));
    EXPECT_EQ(View('butB')->GetLocation(), CLongPoint_AC(61, 11));
    EXPECT_EQ(document->GetChangeCount(), changes + 2);
    fDriver->PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierOption);
    fDriver->PressKey(kCharDownArrow, kKeyDownArrow, kModifierOption);
    EXPECT_EQ(View('butA')->GetSize(), CLongPoint_AC(39, 21));
    EXPECT_EQ(View('butA')->GetLocation(), CLongPoint_AC(11, 11));

    // A 1 x 1 view keeps its width when Option-left would take it away.
    fDriver->Click(CTestDriver::GlobalPoint(View('tiny'), CLongPoint_AC(0, 0)));
    ASSERT_EQ(Names(Selection()), "tiny");
    fDriver->PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierOption);
    EXPECT_EQ(View('tiny')->GetSize(), CLongPoint_AC(1, 1));

    // The proto view is never nudged, even selected with the others.
    Select({kProtoViewID, 'butA'});
    const CLongPoint_AC protoAt = Proto()->GetLocation();
    fDriver->PressKey(kCharUpArrow, kKeyUpArrow);
    EXPECT_EQ(Proto()->GetLocation(), protoAt);
    EXPECT_EQ(View('butA')->GetLocation(), CLongPoint_AC(11, 10));

    // Enter with two views selected beeps; Backspace with only the proto view does nothing.
    Select({'butA', 'butB'});
    ResetSysBeepCount();
    fDriver->PressKey(kCharEnter, kKeyEnter);
    EXPECT_EQ(GetSysBeepCount(), 1u);
    Select({kProtoViewID});
    const SInt32 before = document->GetChangeCount();
    fDriver->PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(Names(Selection()), "ZVQV");
    EXPECT_EQ(document->GetChangeCount(), before);
}

TEST_F(WorksheetTest, NudgedFramesAreSavedAndReadBack) {
    CVBCManager& manager = OpenWorksheet();
    fDriver->Click(CTestDriver::CenterOf(View('butB')));
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow, kModifierOption);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    App().PerformAsEvent([&] { manager.GetWindowOfKind(kWorksheetWindowKind)->CloseByUser(); });
    fDriver->RunUntilIdle();
    App().PerformAsEvent([&] { manager.ReleaseProtoView(); });
    TView* butB = manager.GetProtoView()->SearchSubView('butB');
    ASSERT_NE(butB, nullptr);
    EXPECT_EQ(butB->GetLocation(), CLongPoint_AC(61, 10));
    EXPECT_EQ(butB->GetSize(), CLongPoint_AC(41, 20));
}

TEST_F(WorksheetTest, AResourceTheEditorCannotWriteSelectsButDoesNotMove) {
    ASSERT_NE(WorksheetFixture::OpenWorksheet({{'View', 200, "Framework", ImageOf(*EditedWindow())}}, 200), nullptr);
    PlaceClearOfTheFloaters();
    ASSERT_FALSE(fManager->CanWriteEdits());
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    EXPECT_EQ(Names(Selection()), "butA");
    const SInt32 changes = fManager->GetDocument()->GetChangeCount();
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    EXPECT_EQ(View('butA')->GetLocation(), CLongPoint_AC(10, 10));
    EXPECT_EQ(fManager->GetDocument()->GetChangeCount(), changes);
    // The window switch stays as the resource is.
    ASSERT_TRUE(fDriver->ClickItem(Worksheet(), kWindowSwitchID));
    EXPECT_NE(fManager->GetProtoWindow(), nullptr);
    EXPECT_TRUE(dynamic_cast<TCheckBox*>(Worksheet()->SearchSubView(kWindowSwitchID))->IsOn());
}

struct CursorCase {
    const char* what;
    SInt16 tool;
    bool selected;
    ResID cursor;  // 0: the arrow
};

const CursorCase kCursors[] = {
    {"the arrow tool", kArrowTool, false, 0},
    {"the text tool", kTextTool, false, kTextToolCursorID},
    {"the marquee over a selected view", kMarqueeTool, true, kMarqueeDragCursorID},
    {"the marquee over an unselected view", kMarqueeTool, false, crossCursor},
    {"a creation tool", kFirstCreationTool, false, crossCursor},
};

TEST_F(WorksheetTest, TheCursorFollowsTheToolAndThePlace) {
    OpenWorksheet();
    for (const CursorCase& c : kCursors) {
        SCOPED_TRACE(c.what);
        gActiveTool = c.tool;
        Select(c.selected ? std::vector<IdentifierType>{'butA'} : std::vector<IdentifierType>{});
        fDriver->GetInput().MoveMouse(ProtoPoint(0, 0));
        fDriver->GetInput().MoveMouse(CTestDriver::CenterOf(View('butA')));
        fDriver->RunUntilIdle();
        std::optional<Cursor> expected;
        if (c.cursor == 0) {
            expected = GetArrowCursor();
        } else {
            CSaveResFile_AC saved(gApplicationRefNum);
            expected = LoadCursor(c.cursor);
        }
        ASSERT_TRUE(expected.has_value());
        EXPECT_TRUE(GetCursorInForce() == *expected);
    }
}

TEST_F(WorksheetTest, TheWindowSwitchGivesAndTakesTheResourcesWindow) {
    CVBCManager& manager = OpenWorksheet(129);
    ASSERT_EQ(manager.GetProtoWindow(), nullptr);
    TDocument* document = manager.GetDocument();
    const CLongPoint_AC inside = Proto()->SearchSubView('butA')->GetLocation();
    const SInt32 changes = document->GetChangeCount();

    // The window's attributes can be asked for only while the resource has a window.
    TView* attributes = Worksheet()->SearchSubView(kWindowAttributesID);
    ASSERT_NE(attributes, nullptr);
    EXPECT_FALSE(attributes->IsActive());
    ASSERT_TRUE(fDriver->ClickItem(Worksheet(), kWindowSwitchID));
    TWindow* window = manager.GetProtoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(attributes->IsActive());
    EXPECT_EQ(Proto()->GetSize(), window->GetSize());
    EXPECT_EQ(Proto()->SearchSubView('butA')->GetLocation(), inside);
    EXPECT_EQ(document->GetChangeCount(), changes + 1);

    ASSERT_TRUE(fDriver->ClickItem(Worksheet(), kWindowSwitchID));
    EXPECT_EQ(manager.GetProtoWindow(), nullptr);
    EXPECT_FALSE(attributes->IsActive());
    // Dimmed, a click on it does nothing.
    ResetSysBeepCount();
    fDriver->Click(CTestDriver::CenterOf(attributes));
    EXPECT_EQ(GetSysBeepCount(), 0u);
    EXPECT_EQ(fManager->GetWindowOfKind(kAttributesWindowKind), nullptr);
    EXPECT_EQ(Proto()->GetSize(), CLongPoint_AC(kProtoViewExtent, kProtoViewExtent));
    EXPECT_EQ(document->GetChangeCount(), changes + 2);

    ASSERT_TRUE(fDriver->ClickItem(Worksheet(), kWindowSwitchID));
    EXPECT_EQ(manager.GetProtoWindow(), window);
}

TEST_F(WorksheetTest, TheSizerSelectsTheProtoViewAlone) {
    OpenWorksheet();
    const CLongPoint_AC size = fManager->GetProtoWindow()->GetSize();
    Select({'butA'});
    fDriver->Click(ProtoPoint(size.h + 1, size.v + 1));
    EXPECT_EQ(Names(Selection()), "ZVQV");
    Select({'butA'});
    fDriver->Click(ProtoPoint(size.h + 1, size.v));
    EXPECT_EQ(Names(Selection()), "");
    // Shaded beyond the window, the sizer black.
    EXPECT_EQ(fDriver->PixelAt(ProtoPoint(size.h + 3, size.v + 3)), 0x000000u);
    // The window's right edge runs from the scroller's top, its bottom edge from the scroller's
    // left border, two pixels wide, scrolled or not.
    auto* scroller = dynamic_cast<TScroller*>(Worksheet()->SearchSubView(kWorksheetScrollerID));
    ASSERT_NE(scroller, nullptr);
    // The scroller's first column lies under the window's left edge: the bottom edge is looked at
    // from the second.
    struct Shown {
        CLongPoint_AC windowSize;  // (0, 0): as it opened
        CLongPoint_AC scrolled;
    };
    for (const Shown& view : {Shown{{}, {0, 0}}, Shown{{280, 200}, {40, 30}}}) {
        SCOPED_TRACE(testing::Message() << "scrolled " << view.scrolled.h << ", " << view.scrolled.v);
        if (view.windowSize.h > 0)  // small enough to scroll, the window's corner still in sight
            App().PerformAsEvent([&] { Worksheet()->Resize(view.windowSize, true); });
        App().PerformAsEvent([&] { scroller->ScrollTo(view.scrolled, true); });
        fDriver->RunUntilIdle();
        ASSERT_EQ(scroller->GetTranslation(), view.scrolled);
        const CLongPoint_AC corner = size - view.scrolled;
        for (const CLongPoint_AC& at : {CLongPoint_AC(corner.h, 0), CLongPoint_AC(corner.h + 1, 0),
                                        CLongPoint_AC(1, corner.v), CLongPoint_AC(1, corner.v + 1)})
            EXPECT_EQ(fDriver->PixelAt(CTestDriver::GlobalPoint(scroller, at)), 0x000000u)
                << "at " << at.h << ", " << at.v;
    }
}

TEST_F(WorksheetTest, WindowAttributesSelectTheProtoViewOrBeep) {
    OpenWorksheet();
    Select({'butA'});
    ASSERT_TRUE(fDriver->ClickItem(Worksheet(), kWindowAttributesID));
    EXPECT_EQ(Names(Selection()), "ZVQV");
    EXPECT_NE(fManager->GetWindowOfKind(kAttributesWindowKind), nullptr);
}

TEST_F(WorksheetTest, WindowAttributesWithoutAWindowBeep) {
    OpenWorksheet(129);
    ResetSysBeepCount();
    THICommandEvent command(kWindowAttributesID);
    App().PerformAsEvent([&] { Worksheet()->HandleEvent(mCommandEvent, nullptr, &command); });
    EXPECT_EQ(GetSysBeepCount(), 1u);
    EXPECT_EQ(fManager->GetWindowOfKind(kAttributesWindowKind), nullptr);
}

TEST_F(WorksheetTest, TheMeasureWindowShowsTheSpecialView) {
    OpenWorksheet();
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    ASSERT_NE(gMeasureWindow, nullptr);
    EXPECT_EQ(FieldText(kMeasureLabelID), "No Selection");
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    EXPECT_EQ(FieldText(kMeasureLabelID), "TView -- 'butA'");
    EXPECT_EQ(FieldText(kMeasureLeftID), "10");
    EXPECT_EQ(FieldText(kMeasureWidthID), "40");
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    EXPECT_EQ(FieldText(kMeasureLeftID), "11");
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    EXPECT_EQ(gMeasureWindow, nullptr);
    EXPECT_EQ(TruncToFit(123456).ToString(), std::string("1234\xC9"));
}

// The measure window follows the special view where it ends: a view pasted out of sight into
// a small view lands at 10, 10 and shows there; a click on the bare worksheet empties the
// selection and the window says so.
TEST_F(WorksheetTest, TheMeasureWindowShowsAPastedViewWhereItLandsAndAnEmptiedSelection) {
    OpenWorksheet();
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    ASSERT_NE(gMeasureWindow, nullptr);
    fDriver->Click(CTestDriver::CenterOf(View('back')));
    fDriver->PressKey('c', kKeyUnknown, kModifierCommand);
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    fDriver->PressKey('v', kKeyUnknown, UInt16(kModifierCommand | kModifierOption));
    fDriver->RunUntilIdle();
    const TView* pasted = fManager->GetSpecialView();
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->GetSuperView(), View('butA'));
    ASSERT_EQ(pasted->GetLocation(), CLongPoint_AC(10, 10));
    EXPECT_EQ(FieldText(kMeasureLabelID), "TView -- '" + FourCCBytes(pasted->GetIdentifier()) + "'");
    EXPECT_EQ(FieldText(kMeasureLeftID), "10");
    EXPECT_EQ(FieldText(kMeasureTopID), "10");
    fDriver->Click(ProtoPoint(120, 150));
    fDriver->RunUntilIdle();
    ASSERT_EQ(fManager->GetSpecialView(), nullptr) << Names(Selection());
    EXPECT_EQ(FieldText(kMeasureLabelID), "No Selection");
    EXPECT_EQ(FieldText(kMeasureLeftID), "0");
    EXPECT_EQ(FieldText(kMeasureWidthID), "0");
}

// The views print from the worksheet, with or without a view selected, through the menu bar;
// the print handler goes with the window and a worksheet opened again has one, not two.
TEST_F(WorksheetTest, TheViewsPrintFromTheWorksheet) {
    OpenWorksheet();
    CScopeExit_AC unhook([] { SetPrintFileHook(nullptr); });
    auto printTo = [&](const std::string& name) {
        const std::string pdf = fFiles.Path() + "/" + name;
        SetPrintFileHook([pdf](const std::string&) { return pdf; });
        fDriver->GetApplication().SetupTheMenus();
        EXPECT_TRUE(GetCommandStates().IsEnabled(cPrint));
        EXPECT_TRUE(GetCommandStates().IsEnabled(cPageSetup));
        EXPECT_TRUE(fDriver->PickMenuItem(cPrint));
        fDriver->RunUntilIdle();
        return std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 500;
    };
    EXPECT_TRUE(printTo("none-selected.pdf"));
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    ASSERT_EQ(Names(Selection()), "butA");
    EXPECT_TRUE(printTo("one-selected.pdf"));

    auto printers = [&] {
        int count = 0;
        for (TBehavior* b = Proto()->GetFirstBehavior(); b; b = b->GetNextBehavior())
            count += dynamic_cast<TStdPrintHandler*>(b) != nullptr;
        return count;
    };
    EXPECT_EQ(printers(), 1);
    // Another window of the resource keeps the tree when the worksheet closes.
    App().PerformAsEvent([&] { fManager->OpenHierarchyWindow(); });
    App().PerformAsEvent([&] { Worksheet()->CloseByUser(); });
    fDriver->RunUntilIdle();
    ASSERT_TRUE(fManager->HasProtoView());
    EXPECT_EQ(printers(), 0);
    App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(printers(), 1);
    Worksheet()->Select();
    fDriver->RunUntilIdle();
    EXPECT_TRUE(printTo("again.pdf"));
}

// A window with nothing in it has nothing to print.
TEST_F(WorksheetTest, AnEmptyWindowDoesNotPrint) {
    auto empty = std::make_unique<TWindow>();
    empty->Resize(CLongPoint_AC(200, 120), false);
    empty->SetViewVersion(0x0300);
    ASSERT_NE(WorksheetFixture::OpenWorksheet({{'View', 130, "Empty", ImageOf(*empty)}}, 130), nullptr);
    PlaceClearOfTheFloaters();
    ASSERT_EQ(Proto()->CountSubViews(), 0);
    fDriver->GetApplication().SetupTheMenus();
    EXPECT_FALSE(GetCommandStates().IsEnabled(cPrint));
    EXPECT_FALSE(GetCommandStates().IsEnabled(cPrintOne));
}

// A control's frame on the worksheet follows the rectangle the control draws in: inset, for a
// sizeable control, from the view's extent.
TEST_F(WorksheetTest, AControlsFrameIsDrawnWhereTheControlDraws) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(200, 120), false);
    window->SetViewVersion(0x0300);
    auto* button = new TButton;
    button->SetFrame(CLongRect_AC(20, 20, 120, 60), false);
    button->SetIdentifier('okay');
    button->SetTitle(CStr255_AC("OK"), false);
    button->SetSizeable(true);
    button->SetInset(CLongRect_AC(10, 8, 10, 8), false);
    window->AddSubView(button);
    ASSERT_NE(WorksheetFixture::OpenWorksheet({{'View', 131, "Button", ImageOf(*window)}}, 131), nullptr);
    PlaceClearOfTheFloaters();
    const TView* okay = View('okay');
    ASSERT_NE(okay, nullptr);
    const UInt32 outline = (UInt32(15000 >> 8) << 16) | (UInt32(26500 >> 8) << 8) | UInt32(57300 >> 8);
    // A corner and its two neighbours along the edges: the grey pattern sets one of them. The
    // button's rounded corner leaves them white.
    auto outlinedAt = [&](SInt32 h, SInt32 v) {
        for (const CLongPoint_AC& p : {CLongPoint_AC(h, v), CLongPoint_AC(h + 1, v), CLongPoint_AC(h, v + 1)})
            if (fDriver->PixelAt(CTestDriver::GlobalPoint(okay, p)) == outline) return true;
        return false;
    };
    EXPECT_FALSE(outlinedAt(0, 0)) << "the frame runs along the view's extent";
    EXPECT_TRUE(outlinedAt(10, 8)) << "no frame at the control's corner";
    // Its label and a click name the button.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    fDriver->Click(CTestDriver::CenterOf(okay));
    EXPECT_EQ(FieldText(kMeasureLabelID), "TButton -- 'okay'");
}

// The measure window, opened for the first time, lies on the desk under the tool palette, the
// two clear of each other.
TEST_F(WorksheetTest, TheMeasureWindowFirstOpensUnderThePalette) {
    OpenWorksheet();
    gMeasureWndLocation = CLongPoint_AC();
    ASSERT_NE(gStandardPalette, nullptr);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    ASSERT_NE(gMeasureWindow, nullptr);
    CWindowManager* wm = CWindowManager::Get();
    const Rect measure = wm->GetStructureRect(gMeasureWindow);
    const Rect palette = wm->GetStructureRect(gStandardPalette);
    Rect both;
    EXPECT_FALSE(SectRect(&measure, &palette, &both)) << "the measure window lies over the palette";
    const Rect desk = wm->GetScreen().GetDesktopBounds();
    EXPECT_GE(measure.top, desk.top);
    EXPECT_LE(measure.bottom, desk.bottom);
    EXPECT_GE(measure.left, desk.left);
    EXPECT_EQ(measure.left, palette.left);
}

}  // namespace
