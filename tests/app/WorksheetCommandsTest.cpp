// Making and shaping views on the worksheet as a user does it: a palette tool chosen by a script
// line and a frame dragged out with the pointer, selected views dragged and sized by their grow
// handle or the worksheet's sizer, titles typed in place; with undo and redo from the Edit menu,
// and the results saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/util/TextMeasures.h"
#include "app/util/SymbolTable_VX.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "editor/worksheet/InterAction.h"
#include "editor/worksheet/ViewDragger_VX.h"
#include "editor/MeasureWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/backend/Screen.h"
#include "framework/commands/Tracker.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/TEView.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/Pattern_VX.h"
#include "viewclasses/Picture_VX.h"

namespace {

using namespace app_test;

// The window 'View' 128 (360 by 260): a button where the in-place editor's frame is worked out,
// a container with a view inside, a plain view and a number text.
std::unique_ptr<TWindow> CommandsWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(360, 260), false);
    window->SetViewVersion(kViewVersion3);
    auto add = [](TView* into, TView* view, IdentifierType id) {
        view->SetIdentifier(id);
        view->SetViewVersion(kViewVersion3);
        into->AddSubView(view);
        return view;
    };
    auto* button = new TButton(CLongPoint_AC(30, 20), CLongPoint_AC(80, 20), sizeVariable, sizeVariable);
    button->SetTitle(CStr255_AC("Press"), false);
    add(window.get(), button, 'butA');
    TView* container = add(window.get(), new TView(CLongPoint_AC(10, 60), CLongPoint_AC(120, 80)), 'cont');
    add(container, new TView(CLongPoint_AC(10, 10), CLongPoint_AC(30, 20)), 'in01');
    add(window.get(), new TView(CLongPoint_AC(160, 60), CLongPoint_AC(40, 30)), 'plan');
    auto* number = new TNumberText();
    number->Locate(CLongPoint_AC(160, 110), false);
    number->Resize(CLongPoint_AC(60, 20), false);
    number->SetValues(5, 0, 10, false);
    number->SetText(CStr255_AC("5"), false);
    add(window.get(), number, 'nmbr');
    return window;
}

// The resource 129: an empty window as large as the worksheet shows.
std::unique_ptr<TWindow> EmptyWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(540, 360), false);
    window->SetViewVersion(kViewVersion3);
    return window;
}

// The inset, on every side, of the edit texts and number texts of 'View' 130: none, and the limits
// of 32 bits.
const SInt32 kInsetsAtLimits[] = {0, INT32_MAX, INT32_MIN, -1};

// The resource 130: for each inset above an edit text ('edt0' on) and a number text ('num0' on);
// and views at the ends of the range of places, 'far+' and 'far-'.
std::unique_ptr<TWindow> InsetsWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(540, 360), false);
    window->SetViewVersion(kViewVersion3);
    SInt32 v = 20;
    for (size_t i = 0; i < std::size(kInsetsAtLimits); ++i, v += 40) {
        const SInt32 inset = kInsetsAtLimits[i];
        auto* edit = new TEditText();
        auto* number = new TNumberText();
        number->SetValues(5, 0, 10, false);
        SInt32 h = 20;
        for (TEditText* text : {edit, static_cast<TEditText*>(number)}) {
            text->SetIdentifier((text == edit ? 'edt0' : 'num0') + IdentifierType(i));
            text->SetViewVersion(kViewVersion3);
            text->Locate(CLongPoint_AC(h, v), false);
            text->Resize(CLongPoint_AC(120, 24), false);
            text->SetText(CStr255_AC("5"), false);
            text->SetInset(CLongRect_AC(inset, inset, inset, inset), false);
            window->AddSubView(text);
            h += 200;
        }
    }
    for (const auto& [id, place] : {std::pair('far+', CLongPoint_AC(INT32_MAX - 5, INT32_MAX - 5)),
                                    std::pair('far-', CLongPoint_AC(INT32_MIN + 5, INT32_MIN + 5))}) {
        auto* far = new TView(place, CLongPoint_AC(40, 30));
        far->SetIdentifier(IdentifierType(id));
        far->SetViewVersion(kViewVersion3);
        window->AddSubView(far);
    }
    return window;
}

class WorksheetCommandsTest : public WorksheetFixture {
protected:
    void TearDown() override {
        gActiveTool = kArrowTool;
        WorksheetFixture::TearDown();
    }
    // The worksheet of 'View' 128 or 129, placed clear of the tool palette and the measure
    // window, which float at the top left.
    CVBCManager& OpenWorksheet(ResID id, std::vector<FileResource> extra = {}) {
        std::vector<FileResource> resources = {{'View', 128, "Window", ImageOf(*CommandsWindow())},
                                               {'View', 129, "Empty", ImageOf(*EmptyWindow())}};
        for (FileResource& r : extra) resources.push_back(std::move(r));
        if (TWindow* worksheet = WorksheetFixture::OpenWorksheet(resources, id))
            App().PerformAsEvent([&] { worksheet->Locate(CLongPoint_AC(200, 40), true); });
        gMeasureWndLocation = CLongPoint_AC(10, 420);
        fDriver->RunUntilIdle();
        EXPECT_NE(Worksheet(), nullptr) << "error " << App().GetLastError();
        return *fManager;
    }
    TManagedWindow* Worksheet() const { return fManager->GetWindowOfKind(kWorksheetWindowKind); }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    TView* View(IdentifierType id) const { return Proto()->SearchSubView(id); }
    Point ProtoPoint(SInt32 h, SInt32 v) const { return CTestDriver::GlobalPoint(Proto(), CLongPoint_AC(h, v)); }
    static std::string PointText(Point p) { return std::to_string(p.h) + " " + std::to_string(p.v); }
    // Plays script lines on the program; their log is kept.
    void Play(const std::string& lines) {
        CTestScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(lines, &error)) << error;
        EXPECT_EQ(script.Run(*fDriver, [this](const std::string& line) { fLog += line + "\n"; }), CTestScript::kDone)
            << fLog;
    }
    // The tool chosen on the palette and a frame dragged from one point of the proto view to
    // another, both by script lines; the view made (the special view), or none.
    TView* Create(SInt16 tool, CLongPoint_AC from, CLongPoint_AC to) {
        const TView* before = fManager->GetSpecialView();
        Play("tool " + std::to_string(tool) + "\ndrag " + PointText(ProtoPoint(from.h, from.v)) + " " +
             PointText(ProtoPoint(to.h, to.v)) + "\n");
        TView* made = fManager->GetSpecialView();
        return made == before ? nullptr : made;
    }
    TProtoDocument& Document() const { return *fManager->GetDocument(); }
    // Whether the scratch file holds the resource.
    bool InScratch(ResType type, ResID id) const {
        CSaveResFile_AC saved(Document().GetScratchRefNum());
        return Get1Resource(type, id) != nullptr;
    }
    std::string Text(IdentifierType id) const {
        CStr255_AC text;
        GetTheText(View(id), text);
        return text.ToString();
    }
    void Undo() { ASSERT_TRUE(fDriver->ChooseMenuCommand(cUndo)); }
    // The Edit menu's one item, which reads Redo after an undo.
    void Redo() { ASSERT_TRUE(fDriver->ChooseMenuCommand(cUndo)); }
    bool CanUndo() {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return GetCommandStates().IsEnabled(cUndo);
    }
    // The resource saved, the worksheet closed and the tree read again from the file.
    void SaveAndReadBack() {
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
        App().PerformAsEvent([&] { Worksheet()->CloseByUser(); });
        fDriver->RunUntilIdle();
        App().PerformAsEvent([&] { fManager->ReleaseProtoView(); });
        ASSERT_NE(fManager->GetProtoView(), nullptr);
    }

    std::string fLog;
};

// Each row: a creation tool, the size of the frame dragged (each row in a cell of its own, five
// to a line), and what the new view must be.
struct CreationCase {
    SInt16 tool;
    CLongPoint_AC dragged;
    const char* className;  // the framework class, as the views list names it
    IdentifierType id;
    CLongPoint_AC size;  // width, height
    std::function<void(TView&)> check;
};

std::string MAName(TView* view) {
    CStr255_AC name = RegisteredClassNameOf(view);
    GetMAName(view, name);
    return name.ToString();
}

const std::vector<CreationCase>& CreationCases() {
    static const std::vector<CreationCase> cases = {
        {4000, {80, 30}, "TView", 'view', {80, 30}, {}},
        {4001, {80, 30}, "TDialogView", 'dlog', {80, 30}, {}},
        {4002,
         {60, 30},
         "TScroller",
         'scrl',
         {60, 30},
         [](TView& v) {
             auto& scroller = static_cast<TScroller&>(v);
             EXPECT_EQ(scroller.GetVertScrollBarID(), IdentifierType('scrv'));
             EXPECT_EQ(scroller.GetHorzScrollBarID(), IdentifierType('scrh'));
         }},
        {4003,
         {80, 30},
         "TControl",
         'cntl',
         {80, 30},
         [](TView& v) { EXPECT_EQ(static_cast<TControl&>(v).GetAdornment(), 15); }},
        {4004,
         {80, 50},
         "TButton",
         'butn',
         {80, 20},
         [](TView& v) { EXPECT_EQ(static_cast<TButton&>(v).GetTitle().ToString(), "Button"); }},
        {4005,
         {100, 20},
         "TScrollBar",
         'sbar',
         {100, 16},
         [](TView& v) {
             auto& bar = static_cast<TScrollBar&>(v);
             EXPECT_EQ(bar.GetDirection(), kHorizontalScrollBar);
             EXPECT_EQ(bar.GetValue(), 10);
             EXPECT_EQ(bar.GetMaximum(), 100);
         }},
        {4005,
         {20, 30},
         "TScrollBar",
         'sbar',
         {16, 35},
         [](TView& v) { EXPECT_EQ(static_cast<TScrollBar&>(v).GetDirection(), kVerticalScrollBar); }},
        {4005, {40, 40}, "TScrollBar", 'sbar', {16, 40}, {}},
        {4006,
         {80, 40},
         "TCluster",
         'clus',
         {80, 40},
         [](TView& v) {
             EXPECT_EQ(static_cast<TCluster&>(v).GetLabel().ToString(), "Cluster");
             // With the cluster behavior a cluster read from either form holds.
             EXPECT_NE(static_cast<TCluster&>(v).GetClusterBehavior(), nullptr);
         }},
        {4007,
         {80, 30},
         "TRadio",
         'radb',
         {80, 16},
         [](TView& v) {
             EXPECT_TRUE(static_cast<TRadio&>(v).IsOn());
             EXPECT_EQ(static_cast<TRadio&>(v).GetTitle().ToString(), "Radio");
         }},
        {4008,
         {80, 30},
         "TCheckBox",
         'chkb',
         {80, 16},
         [](TView& v) {
             EXPECT_FALSE(static_cast<TCheckBox&>(v).IsOn());
             EXPECT_EQ(static_cast<TCheckBox&>(v).GetTitle().ToString(), "Check Box");
         }},
        {4009,
         {80, 30},
         "TStaticText",
         'stat',
         {80, 16},
         [](TView& v) { EXPECT_EQ(static_cast<TStaticText&>(v).GetText().ToString(), "Static Text"); }},
        {4010,
         {80, 40},
         "TEditText",
         'edit',
         {80, 20},
         [](TView& v) { EXPECT_EQ(static_cast<TEditText&>(v).GetText().ToString(), "Edit Text"); }},
        {4011,
         {80, 40},
         "TNumberText",
         'nmbr',
         {80, 20},
         [](TView& v) { EXPECT_EQ(static_cast<TNumberText&>(v).GetValue(), 35); }},
        {4012,
         {60, 40},
         "TPattern",
         'patn',
         {60, 40},
         [](TView& v) { EXPECT_EQ(static_cast<TPattern_VX&>(v).GetPatternRsrcID(), kDefaultPatternID); }},
        {4013,
         {80, 40},
         "TPicture",
         'pict',
         {80, 40},
         [](TView& v) { EXPECT_EQ(static_cast<TPicture_VX&>(v).GetRsrcID(), kDefaultColorPictureID); }},
        {4014,
         {70, 50},
         "TIcon",
         'icon',
         {32, 32},
         [](TView& v) { EXPECT_EQ(static_cast<TIcon_VX&>(v).GetIconRsrcID(), kDefaultIconID); }},
        {4015,
         {80, 50},
         "TGridView",
         'grid',
         {80, 50},
         [](TView& v) {
             EXPECT_EQ(static_cast<TGridView&>(v).GetNumberOfRows(), 3);
             EXPECT_EQ(static_cast<TGridView&>(v).GetNumberOfCols(), 2);
         }},
        {4016, {80, 50}, "TTextGridView", 'txtg', {80, 50}, {}},
        {4017,
         {80, 50},
         "TTextListView",
         'lstg',
         {80, 50},
         [](TView& v) { EXPECT_EQ(static_cast<TGridView&>(v).GetNumberOfRows(), 3); }},
        {4018, {100, 30}, "TPopup", 'popp', {100, 19}, {}},
        {4019,
         {80, 50},
         "TTEView",
         'tevw',
         {80, 50},
         [](TView& v) { EXPECT_EQ(static_cast<TTEView&>(v).GetInset(), CLongRect_AC(3, 3, 3, 3)); }},
        {4024, {80, 30}, "TLocationRelativeView", 'lorl', {80, 30}, {}},
        {4025, {80, 30}, "TSmallIcon", 'sicn', {16, 16}, {}},
        // Last: it reaches into the next cell.
        {4020, {60, 30}, "TIncludeView", 'iatv', {260, 16}, {}},
    };
    return cases;
}

// Where the row's frame starts: cells 105 wide and 58 high.
CLongPoint_AC CellOf(size_t row) { return CLongPoint_AC(SInt32(10 + (row % 5) * 105), SInt32(10 + (row / 5) * 58)); }

TEST_F(WorksheetCommandsTest, EachCreationToolMakesItsViewAndItReadsBackSaved) {
    OpenWorksheet(129);
    for (size_t row = 0; row < CreationCases().size(); ++row) {
        const CreationCase& c = CreationCases()[row];
        SCOPED_TRACE(std::to_string(c.tool));
        TView* view = Create(c.tool, CellOf(row), CellOf(row) + c.dragged);
        ASSERT_NE(view, nullptr) << fLog << " error " << App().GetLastError();
        EXPECT_EQ(MAName(view), c.className);
        EXPECT_EQ(view->GetSize(), c.size);
        EXPECT_EQ(view->GetLocation(), CellOf(row));
        EXPECT_NE(GetInterAction(view), nullptr);
        EXPECT_EQ(gActiveTool, kArrowTool);  // one view per choice of the tool
        if (c.check) c.check(*view);
    }
    // The second and third scroll bars are named apart from the first.
    for (IdentifierType id : {'sbar', 'sba0', 'sba1'}) EXPECT_NE(View(id), nullptr) << FourCCBytes(id);
    // The pattern, picture, icon and small icon tools gave the document what their views show.
    for (auto [type, id] : {std::pair<ResType, ResID>{'PAT ', kDefaultPatternID},
                            {'PICT', kDefaultColorPictureID},
                            {'cicn', kDefaultIconID},
                            {'ICON', kDefaultIconID},
                            {'SICN', 4024}})
        EXPECT_TRUE(InScratch(type, id)) << FourCCBytes(type) << " " << id;

    SaveAndReadBack();
    for (size_t row = 0; row < CreationCases().size(); ++row) {
        const CreationCase& c = CreationCases()[row];
        SCOPED_TRACE(std::to_string(c.tool));
        TView* view = nullptr;
        ForEachViewBelow(Proto(), [&](TView* v) {
            if (!view && v->GetLocation() == CellOf(row) && MAName(v) == c.className) view = v;
        });
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetSize(), c.size);
        if (c.check) c.check(*view);
    }
}

TEST_F(WorksheetCommandsTest, SmallDragsMakeNothingAndEitherDirectionMakesTheSameView) {
    CVBCManager& manager = OpenWorksheet(129);
    const SInt32 changes = Document().GetChangeCount();
    EXPECT_EQ(Create(4000, {20, 20}, {26, 120}), nullptr);
    EXPECT_EQ(Proto()->CountSubViews(), 0);
    EXPECT_EQ(Document().GetChangeCount(), changes);
    EXPECT_FALSE(CanUndo());

    TView* seven = Create(4000, {20, 20}, {27, 27});
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetSize(), CLongPoint_AC(7, 7));
    EXPECT_EQ(Document().GetChangeCount(), changes + 1);

    TView* reversed = Create(4004, {150, 90}, {60, 40});
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->GetLocation(), CLongPoint_AC(60, 40));
    EXPECT_EQ(reversed->GetSize(), CLongPoint_AC(90, 20));
    EXPECT_EQ(reversed->GetIdentifier(), IdentifierType('butn'));
    TView* second = Create(4004, {60, 100}, {150, 150});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetIdentifier(), IdentifierType('butn'));
    EXPECT_EQ(manager.GetSpecialView(), second);
}

TEST_F(WorksheetCommandsTest, UndoTakesTheNewViewOutAndRedoPutsItBack) {
    OpenWorksheet(128);
    TView* made = Create(4000, {20, 10}, {70, 40});
    ASSERT_NE(made, nullptr);
    const IdentifierType id = made->GetIdentifier();
    Undo();
    EXPECT_EQ(View(id), nullptr);
    EXPECT_EQ(fManager->CountSelectedViews(true), 0);
    Redo();
    ASSERT_EQ(View(id), made);
    EXPECT_TRUE(fManager->IsViewSelected(made));

    // Inside the container, then the container taken out of the tree: redo has nowhere to go.
    const CLongPoint_AC inside = View('cont')->GetLocation();
    TView* inner = Create(4000, inside + CLongPoint_AC(50, 30), inside + CLongPoint_AC(100, 70));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetSuperView(), View('cont'));
    Undo();
    std::unique_ptr<TView> container;
    App().PerformAsEvent([&] { container.reset(Proto()->RemoveSubView(View('cont'))); });
    Play("tool 1101\n");
    Redo();
    EXPECT_EQ(gActiveTool, kArrowTool);
    EXPECT_EQ(container->CountSubViews(), 1);  // only 'in01'
}

TEST_F(WorksheetCommandsTest, AViewThatCouldNotTakeTheKeyboardIsStillUndone) {
    OpenWorksheet(128);
    // A number refused by the number text keeps its editor the target.
    Play("tool 1102\n");
    fDriver->Click(CTestDriver::CenterOf(View('nmbr')));
    ASSERT_NE(gCurrentDET, nullptr);
    fDriver->TypeText("99");
    TView* made = Create(4000, {250, 170}, {300, 220});
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsTarget());
    const IdentifierType id = made->GetIdentifier();
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(View(id), nullptr);
    EXPECT_EQ(Text('nmbr'), "5");  // the refused number was not applied
}

TEST_F(WorksheetCommandsTest, APatternPictureOrIconTheDocumentHasIsNotCopied) {
    // The document's own pattern 1000, picture 1002 and icons 2000.
    std::vector<FileResource> own = {{'PAT ', kDefaultPatternID, "", std::vector<UInt8>(8, 0x55)},
                                     {'PICT', kDefaultColorPictureID, "", std::vector<UInt8>(12, 0)},
                                     {'cicn', kDefaultIconID, "", std::vector<UInt8>(8, 0)},
                                     {'ICON', kDefaultIconID, "", std::vector<UInt8>(128, 0)}};
    OpenWorksheet(129, std::move(own));
    ASSERT_NE(Create(4012, {10, 10}, {60, 60}), nullptr);
    ASSERT_NE(Create(4013, {100, 10}, {160, 60}), nullptr);
    ASSERT_NE(Create(4014, {200, 10}, {260, 60}), nullptr);
    EXPECT_FALSE(InScratch('PAT ', kDefaultPatternID));
    EXPECT_FALSE(InScratch('PICT', kDefaultColorPictureID));
    EXPECT_FALSE(InScratch('cicn', kDefaultIconID));
    EXPECT_FALSE(InScratch('ICON', kDefaultIconID));
}

TEST_F(WorksheetCommandsTest, TheMeasureWindowShowsAFrameDraggedUpAndLeftWithPositiveExtents) {
    OpenWorksheet(129);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    Play("tool 4000\n");
    auto field = [](IdentifierType id) {
        auto* text = gMeasureWindow ? dynamic_cast<TStaticText*>(gMeasureWindow->SearchSubView(id)) : nullptr;
        return text ? text->GetText().ToString() : std::string("(none)");
    };
    // Pressed at (150, 120), moved up and left to (100, 90), still held.
    fDriver->GetInput().PressButton(ProtoPoint(150, 120));
    fDriver->GetInput().MoveMouse(ProtoPoint(120, 100));
    fDriver->GetInput().MoveMouse(ProtoPoint(100, 90));
    fDriver->GetInput().ReleaseButton(ProtoPoint(100, 90));
    fDriver->RunUntilIdle();
    TView* made = fManager->GetSpecialView();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetLocation(), CLongPoint_AC(100, 90));
    EXPECT_EQ(field(kMeasureWidthID), "50");
    EXPECT_EQ(field(kMeasureHeightID), "30");
    EXPECT_EQ(field(kMeasureLeftID), "100");
    EXPECT_EQ(field(kMeasureTopID), "90");
}

// Each row: the offset of a shift-drag of 'plan' and the offset it moves by.
struct ShiftDragCase {
    const char* what;
    CLongPoint_AC dragged, moved;
};

const ShiftDragCase kShiftDrags[] = {
    {"more across than down keeps the horizontal", {12, 4}, {12, 0}},
    {"more down than across keeps the vertical", {4, 12}, {0, 12}},
    {"as much either way keeps the vertical", {8, 8}, {0, 8}},
};

TEST_F(WorksheetCommandsTest, ShiftDragsMoveAlongTheFirstDirectionAndUndoMovesBack) {
    OpenWorksheet(128);
    for (const ShiftDragCase& c : kShiftDrags) {
        SCOPED_TRACE(c.what);
        const CLongPoint_AC before = View('plan')->GetLocation();
        const Point from = CTestDriver::CenterOf(View('plan'));
        fDriver->Drag(from, Point{SInt16(from.v + c.dragged.v), SInt16(from.h + c.dragged.h)}, 4, kModifierShift);
        EXPECT_EQ(View('plan')->GetLocation(), before + c.moved);
        Undo();
        EXPECT_EQ(View('plan')->GetLocation(), before);
        Redo();
        EXPECT_EQ(View('plan')->GetLocation(), before + c.moved);
        Undo();
    }
}

// Views at the ends of the range move with the view dragged as far as the range goes, and undo
// puts each where it was.
TEST_F(WorksheetCommandsTest, ADragUndoneBringsViewsAtTheEndsOfTheRangeBackWhereTheyWere) {
    OpenWorksheet(130, {{'View', 130, "Insets", ImageOf(*InsetsWindow())}});
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSelectAll));
    for (const CLongPoint_AC dragged : {CLongPoint_AC(20, 10), CLongPoint_AC(-20, -10)}) {
        const CLongPoint_AC high = View('far+')->GetLocation(), low = View('far-')->GetLocation();
        const CLongPoint_AC near = View('edt0')->GetLocation();
        const Point from = CTestDriver::CenterOf(View('edt0'));
        fDriver->Drag(from, Point{SInt16(from.v + dragged.v), SInt16(from.h + dragged.h)});
        EXPECT_EQ(View('edt0')->GetLocation(), near + dragged);
        EXPECT_EQ(View('far+')->GetLocation(), high + dragged);
        EXPECT_EQ(View('far-')->GetLocation(), low + dragged);
        Undo();
        EXPECT_EQ(View('edt0')->GetLocation(), near);
        EXPECT_EQ(View('far+')->GetLocation(), high);
        EXPECT_EQ(View('far-')->GetLocation(), low);
        Redo();
        EXPECT_EQ(View('far+')->GetLocation(), high + dragged);
        EXPECT_EQ(View('far-')->GetLocation(), low + dragged);
        Undo();
        EXPECT_EQ(View('far+')->GetLocation(), high);
    }
}

// While the mouse moves, each selected view that no selected view encloses is outlined where it
// would go, frame after frame, and taking a frame's outlines away leaves the worksheet as it was.
TEST_F(WorksheetCommandsTest, ADragOutlinesTheOutermostSelectedViewsAtEachMoveAndLeavesNoTrace) {
    OpenWorksheet(128);
    fDriver->Click(CTestDriver::GlobalPoint(View('cont'), CLongPoint_AC(80, 60)));  // beside 'in01'
    fDriver->Click(CTestDriver::CenterOf(View('in01')), 1, kModifierShift);
    fDriver->Click(CTestDriver::CenterOf(View('plan')), 1, kModifierShift);
    ASSERT_EQ(fManager->CountSelectedViews(false), 3);
    TView* container = View('cont')->GetSuperView();
    const CLongPoint_AC anchor(20, 20);
    TViewDragger_VX dragger(fManager->GetDocument(), container, fManager, false, anchor);
    auto screen = [&] { return fDriver->ReadScreen().pixels; };
    auto feedback = [&](const CLongPoint_AC& delta, bool on) {
        // As the tracker draws it: focused on the container, then shown on the screen.
        App().PerformAsEvent([&] {
            CSavePort saved;
            ASSERT_TRUE(container->Focus());
            dragger.TrackFeedback(trackContinue, anchor, anchor, anchor + delta, on, true);
            App().GetScreen()->PresentAll();
        });
        fDriver->RunUntilIdle();
    };
    // How many pixels of the view's top edge, moved by delta, differ from the worksheet before.
    auto changedAlongTop = [&](const std::vector<UInt32>& before, const std::vector<UInt32>& now, IdentifierType id,
                               const CLongPoint_AC& delta) {
        const PixelImage shape = fDriver->ReadScreen();
        int changed = 0;
        for (SInt32 h = 0; h < View(id)->GetSize().h; ++h) {
            const Point p = CTestDriver::GlobalPoint(View(id), CLongPoint_AC(h, 0) + delta);
            const size_t at = size_t(p.v) * size_t(shape.width) + size_t(p.h);
            changed += before[at] != now[at];
        }
        return changed;
    };
    const std::vector<UInt32> before = screen();
    for (const CLongPoint_AC delta : {CLongPoint_AC(15, 7), CLongPoint_AC(40, 25)}) {
        SCOPED_TRACE(delta.h);
        feedback(delta, true);
        const std::vector<UInt32> shown = screen();
        EXPECT_GT(changedAlongTop(before, shown, 'cont', delta), 0) << "the container outlined where it goes";
        EXPECT_GT(changedAlongTop(before, shown, 'plan', delta), 0) << "the other view outlined where it goes";
        EXPECT_EQ(changedAlongTop(before, shown, 'in01', delta), 0) << "a view inside a selected one is not";
        feedback(delta, false);
        EXPECT_EQ(screen(), before) << "the outlines taken away";
    }
}

TEST_F(WorksheetCommandsTest, AContainerMovesWithItsSelectedSubviewInsideIt) {
    OpenWorksheet(128);
    fDriver->Click(CTestDriver::GlobalPoint(View('cont'), CLongPoint_AC(80, 60)));  // beside 'in01'
    fDriver->Click(CTestDriver::CenterOf(View('in01')), 1, kModifierShift);
    ASSERT_EQ(fManager->CountSelectedViews(false), 2);
    const CLongPoint_AC container = View('cont')->GetLocation(), inside = View('in01')->GetLocation();
    const Point from = CTestDriver::CenterOf(View('in01'));
    fDriver->Drag(from, Point{SInt16(from.v + 7), SInt16(from.h + 15)});
    EXPECT_EQ(View('cont')->GetLocation(), container + CLongPoint_AC(15, 7));
    EXPECT_EQ(View('in01')->GetLocation(), inside);
}

TEST_F(WorksheetCommandsTest, ADragBackToItsStartIsAZeroMoveThatUndoLeavesAlone) {
    OpenWorksheet(128);
    fDriver->Click(CTestDriver::CenterOf(View('plan')));
    const CLongPoint_AC before = View('plan')->GetLocation();
    const SInt32 changes = Document().GetChangeCount();
    const Point from = CTestDriver::CenterOf(View('plan'));
    ScriptedEventSource& input = fDriver->GetInput();
    input.PressButton(from);
    input.MoveMouse(Point{SInt16(from.v + 10), SInt16(from.h + 20)});
    input.MoveMouse(from);
    input.ReleaseButton(from);
    fDriver->RunUntilIdle();
    EXPECT_EQ(View('plan')->GetLocation(), before);
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(View('plan')->GetLocation(), before);
    EXPECT_GE(Document().GetChangeCount(), changes);
}

TEST_F(WorksheetCommandsTest, TheGrowHandleResizesNoSmallerThanSevenAndShiftKeepsTheWidth) {
    OpenWorksheet(128);
    fDriver->Click(CTestDriver::CenterOf(View('plan')));
    TView* plan = View('plan');
    const CLongPoint_AC size = plan->GetSize();  // 40 by 30
    // Pressed 2 pixels up and left of the handle's corner, dragged far up and left.
    auto handle = [&] { return CTestDriver::GlobalPoint(plan, plan->GetSize() - CLongPoint_AC(2, 2)); };
    Point from = handle();
    fDriver->Drag(from, Point{SInt16(from.v - 100), SInt16(from.h - 100)});
    EXPECT_EQ(plan->GetSize(), CLongPoint_AC(9, 9));
    Undo();
    EXPECT_EQ(plan->GetSize(), size);
    Redo();
    EXPECT_EQ(plan->GetSize(), CLongPoint_AC(9, 9));
    Undo();

    // Shift and a first step as far across as down: the width stays.
    from = handle();
    ScriptedEventSource& input = fDriver->GetInput();
    input.HoldModifiers(kModifierShift);
    input.PressButton(from, kModifierShift);
    input.MoveMouse(Point{SInt16(from.v + 4), SInt16(from.h + 4)});
    input.MoveMouse(Point{SInt16(from.v + 20), SInt16(from.h + 30)});
    input.ReleaseButton(Point{SInt16(from.v + 20), SInt16(from.h + 30)}, kModifierShift);
    input.HoldModifiers(0);
    fDriver->RunUntilIdle();
    EXPECT_EQ(plan->GetSize(), CLongPoint_AC(40, 50));
}

TEST_F(WorksheetCommandsTest, TheSizerResizesTheProtoViewAndItsWindowAndUndoRestoresBoth) {
    OpenWorksheet(128);
    TWindow* window = fManager->GetProtoWindow();
    ASSERT_NE(window, nullptr);
    const CLongPoint_AC size = window->GetSize();  // 360 by 260
    const Point from = ProtoPoint(size.h + 3, size.v + 3);
    fDriver->Drag(from, Point{SInt16(from.v - 20), SInt16(from.h - 40)});
    EXPECT_EQ(window->GetSize(), size - CLongPoint_AC(40, 20));
    EXPECT_EQ(Proto()->GetSize(), size - CLongPoint_AC(40, 20));
    Undo();
    EXPECT_EQ(window->GetSize(), size);
    EXPECT_EQ(Proto()->GetSize(), size);
}

TEST_F(WorksheetCommandsTest, AButtonsEditorLiesOverItsTitleAndReturnAppliesTheTextOnce) {
    OpenWorksheet(128);
    // The button's style is given a line 16 pixels high.
    auto* button = static_cast<TButton*>(View('butA'));
    for (SInt16 size = 12; size <= 24 && GetFontHt(button->GetTextStyle()) != 16; ++size)
        App().PerformAsEvent(
            [&] { button->InstallTextStyle(CTextStyle_AC(CTextStyle_AC::kSystemStyle.fTextFont, 0, size), true); });
    ASSERT_EQ(GetFontHt(button->GetTextStyle()), 16);
    Play("tool 1102\n");
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    ASSERT_NE(gCurrentDET, nullptr);
    TDirectEditText* editor = gCurrentDET;
    // The text area at (22, 32), 75 wide and a line high, grown by 3 on each side.
    EXPECT_EQ(editor->GetLocation(), CLongPoint_AC(29, 19));
    EXPECT_EQ(editor->GetSize(), CLongPoint_AC(81, 22));
    EXPECT_EQ(editor->GetText().ToString(), Text('butA'));
    EXPECT_TRUE(editor->IsTarget());

    const SInt32 changes = Document().GetChangeCount();
    fDriver->TypeText("Go");
    fDriver->PressKey(kCharReturn, kKeyReturn);
    EXPECT_EQ(gCurrentDET, nullptr);
    EXPECT_EQ(Text('butA'), "Go");
    EXPECT_EQ(static_cast<TButton*>(View('butA'))->GetTitleRef(), (CStrListRef{-1, 0}));
    EXPECT_EQ(Document().GetChangeCount(), changes + 1);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(View('butA')->SearchSubView(kDirectEditTextID), nullptr);

    // A text the label symbol table holds names its list and item.
    ASSERT_NE(gSymbolTable, nullptr);
    gSymbolTable->AddEntry(CStr255_AC("Shared Label"), 3000, 4);
    fDriver->PressKey(kCharReturn, kKeyReturn);  // Return on the selected view opens the editor
    ASSERT_NE(gCurrentDET, nullptr);
    fDriver->TypeText("Shared Label");
    fDriver->PressKey(kCharEnter, kKeyEnter);
    EXPECT_EQ(Text('butA'), "Shared Label");
    EXPECT_EQ(static_cast<TButton*>(View('butA'))->GetTitleRef(), (CStrListRef{3000, 4}));
}

// The editor over an edit or number text lies over its text, inside the inset the file gives: an
// inset at the limits of 32 bits puts it at the end of the range, never past it.
TEST_F(WorksheetCommandsTest, AnEditorInsideAnInsetAtTheLimitsStaysWithinTheRange) {
    OpenWorksheet(130, {{'View', 130, "Insets", ImageOf(*InsetsWindow())}});
    Play("tool 1102\n");
    for (IdentifierType first : {IdentifierType('edt0'), IdentifierType('num0')}) {
        CLongPoint_AC at, size;  // the editor's frame over the text without an inset, less its place
        for (size_t i = 0; i < std::size(kInsetsAtLimits); ++i) {
            const SInt64 inset = kInsetsAtLimits[i];
            SCOPED_TRACE(FourCCBytes(first + IdentifierType(i)));
            TView* text = View(first + IdentifierType(i));
            ASSERT_NE(text, nullptr);
            fDriver->Click(CTestDriver::CenterOf(text));
            ASSERT_NE(gCurrentDET, nullptr);
            ASSERT_EQ(gCurrentDET->GetEditedView(), text);
            if (inset == 0) {
                at = gCurrentDET->GetLocation() - text->GetLocation();
                size = gCurrentDET->GetSize();
            } else {
                const CLongPoint_AC place = at + text->GetLocation();
                EXPECT_EQ(gCurrentDET->GetLocation(),
                          CLongPoint_AC(ClampToLong_AC(place.h + inset), ClampToLong_AC(place.v + inset)));
                EXPECT_EQ(gCurrentDET->GetSize(), CLongPoint_AC(std::max(ClampToLong_AC(size.h - 2 * inset), 0),
                                                                std::max(ClampToLong_AC(size.v - 2 * inset), 0)));
            }
            fDriver->PressKey(kCharReturn, kKeyReturn);
            EXPECT_EQ(gCurrentDET, nullptr);
        }
    }
}

TEST_F(WorksheetCommandsTest, ASecondEditorAppliesTheFirstAndViewsWithoutTitlesGetNone) {
    OpenWorksheet(128);
    Play("tool 1102\n");
    fDriver->Click(CTestDriver::CenterOf(View('butA')));
    ASSERT_NE(gCurrentDET, nullptr);
    fDriver->TypeText("One");
    fDriver->Click(CTestDriver::CenterOf(View('nmbr')));
    EXPECT_EQ(Text('butA'), "One");
    ASSERT_NE(gCurrentDET, nullptr);
    EXPECT_EQ(gCurrentDET->GetEditedView(), View('nmbr'));
    EXPECT_EQ(Proto()->GetSuperView()->SearchSubView(kDirectEditTextID), gCurrentDET);  // the first is gone
    fDriver->PressKey(kCharReturn, kKeyReturn);

    // A plain view, and a picture made here, open no editor.
    fDriver->Click(CTestDriver::CenterOf(View('plan')));
    EXPECT_EQ(gCurrentDET, nullptr);
    TView* picture = Create(4013, {240, 150}, {300, 200});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(gCurrentDET, nullptr);
    Play("tool 1102\n");
    fDriver->Click(CTestDriver::CenterOf(picture));
    EXPECT_EQ(gCurrentDET, nullptr);
}

// A text the view takes is not lost when only the worksheet closes: it is applied first.
TEST_F(WorksheetCommandsTest, ClosingTheWorksheetAppliesATextTypedInPlace) {
    OpenWorksheet(128);
    Play("tool 1102\n");
    fDriver->Click(CTestDriver::CenterOf(View('nmbr')));
    ASSERT_NE(gCurrentDET, nullptr);
    fDriver->TypeText("7");  // within the number's 0 to 10
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cClose));
    EXPECT_EQ(gCurrentDET, nullptr);
    App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(Text('nmbr'), "7");
}

TEST_F(WorksheetCommandsTest, SavingOrClosingWithARefusedNumberOpenEndsTheEditorUnapplied) {
    OpenWorksheet(128);
    auto openOnNumber = [&](const std::string& typed) {
        Play("tool 1102\n");
        fDriver->Click(CTestDriver::CenterOf(View('nmbr')));
        ASSERT_NE(gCurrentDET, nullptr);
        fDriver->TypeText(typed);
    };
    // Saving from the menu (after a nudge, so that there is something to save): the editor
    // goes, the number stays as it was.
    fDriver->Click(CTestDriver::CenterOf(View('plan')));
    fDriver->PressKey(kCharRightArrow, kKeyRightArrow);
    openOnNumber("99");
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    EXPECT_EQ(gCurrentDET, nullptr);
    EXPECT_EQ(Text('nmbr'), "5");
    EXPECT_EQ(Proto()->GetSuperView()->SearchSubView(kDirectEditTextID), nullptr);

    // Closing the worksheet: the editor goes with it.
    openOnNumber("77");
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cClose));
    EXPECT_EQ(gCurrentDET, nullptr);

    // Closing the document.
    App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    openOnNumber("55");
    App().PerformAsEvent([&] { Document().Close(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(gCurrentDET, nullptr);
    EXPECT_TRUE(App().GetDocuments().empty());
}

// Each row: a way a view under an open in-place editor leaves the tree, with the editor still
// the target: the editor ends first, its text applied or (refused) dropped, and nothing reads the
// view once it is out.
struct TakenOutCase {
    const char* what;
    std::function<TView*()> openEditor;  // the view the editor opens over
    std::function<void()> takeOut;
};

TEST_F(WorksheetCommandsTest, AViewLeavingTheTreeEndsTheEditorOverItFirst) {
    const TakenOutCase cases[] = {
        {"a duplicate undone",
         [this] {
             fDriver->Click(CTestDriver::CenterOf(View('butA')));
             fDriver->PressKey('d', kKeyUnknown, kModifierCommand);
             TView* duplicate = fManager->GetSpecialView();
             if (!duplicate || duplicate == View('butA')) return static_cast<TView*>(nullptr);
             Play("tool 1102\n");
             fDriver->Click(CTestDriver::CenterOf(duplicate));
             return duplicate;
         },
         [this] { Undo(); }},
        {"a number made with its tool undone",
         [this] {
             return Create(4011, {250, 170}, {330, 210});
         },
         [this] { Undo(); }},
        {"the tree read again, as a conversion does, a refused number typed",
         [this] {
             Play("tool 1102\n");
             fDriver->Click(CTestDriver::CenterOf(View('nmbr')));
             fDriver->TypeText("abc");
             return View('nmbr');
         },
         [this] { App().PerformAsEvent([&] { fManager->UpdateProtoView(); }); }},
    };
    OpenWorksheet(128);
    for (const TakenOutCase& c : cases) {
        SCOPED_TRACE(c.what);
        TView* view = c.openEditor();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(gCurrentDET, nullptr);
        ASSERT_EQ(gCurrentDET->GetEditedView(), view);
        c.takeOut();
        EXPECT_EQ(gCurrentDET, nullptr);
        EXPECT_EQ(Proto()->GetSuperView()->SearchSubView(kDirectEditTextID), nullptr);
        Play("tool 1100\n");
    }
    // Closing the worksheet then reads no view that has left.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cClose));
    EXPECT_EQ(Worksheet(), nullptr);
}

}  // namespace
