// Aligning, spreading and snapping views on the worksheet as the user does it: views clicked and
// shift-clicked, the function keys and the Arrange menu's commands given, the spread dialog
// answered by clicks, the Edit menu's Undo and Redo chosen; and which alignment commands the
// display windows enable for a selection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "app/manager/ViewUtilities.h"
#include "editor/arrange/Aligners.h"
#include "editor/EditorGlobals.h"
#include "framework/application/TestDriver.h"
#include "framework/commands/UndoHandler.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/Button.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "tests/app/DocumentTestSupport.h"

namespace aligners_test {

using namespace app_test;

// A view's place and size as the tests compare them: left, top, width, height.
struct Frame {
    SInt32 h, v, width, height;
    bool operator==(const Frame&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Frame& f) {
    return out << "(" << f.h << ", " << f.v << ", " << f.width << " x " << f.height << ")";
}
Frame FrameOf(const TView* view) {
    if (!view) return {-1, -1, -1, -1};
    return {view->GetLocation().h, view->GetLocation().v, view->GetSize().h, view->GetSize().v};
}

std::unique_ptr<TWindow> WindowOf(SInt32 width, SInt32 height) {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(width, height), false);
    window->SetViewVersion(kViewVersion3);
    window->SetIdentifier('wind');
    return window;
}

// 'View' 128: a reference 'refv' 100 wide at (10, 20), a view 'w40v' 40 wide, a view 'wide' 11
// wider than the reference, a vertical scroll bar 20 wide, and a container 'cont' with 'in01'.
std::unique_ptr<TWindow> AlignWindow() {
    std::unique_ptr<TWindow> window = WindowOf(420, 320);
    window->AddSubView(PlainAt('refv', 10, 20, 100, 30).release());
    window->AddSubView(PlainAt('w40v', 50, 80, 40, 20).release());
    window->AddSubView(PlainAt('wide', 200, 140, 111, 25).release());
    auto bar = std::make_unique<TScrollBar>(CLongPoint_AC(350, 20), CLongPoint_AC(20, 60), sizeVariable, sizeVariable,
                                            kVerticalScrollBar, 10, 0, 100);
    bar->SetIdentifier('sbar');
    window->AddSubView(bar.release());
    std::unique_ptr<TView> container = PlainAt('cont', 20, 200, 150, 100);
    container->AddSubView(PlainAt('in01', 10, 10, 30, 20).release());
    window->AddSubView(container.release());
    return window;
}

// 'View' 129: squares of sides 10, 20 and 30 at 0, 100 and 50 both ways, and below them three
// views whose tops are 200, 200 and 300.
std::unique_ptr<TWindow> SpreadWindow() {
    std::unique_ptr<TWindow> window = WindowOf(420, 360);
    window->AddSubView(PlainAt('sp10', 0, 0, 10, 10).release());
    window->AddSubView(PlainAt('sp20', 100, 100, 20, 20).release());
    window->AddSubView(PlainAt('sp30', 50, 50, 30, 30).release());
    window->AddSubView(PlainAt('eqA ', 200, 200, 30, 10).release());
    window->AddSubView(PlainAt('eqB ', 250, 200, 30, 20).release());
    window->AddSubView(PlainAt('eqC ', 300, 300, 30, 10).release());
    return window;
}

// 'View' 130: no window, a root 'root' directly in the proto view holding a container 'cont'
// and a view 'side'.
std::unique_ptr<TView> SnapTree() {
    std::unique_ptr<TView> root = PlainAt('root', 0, 0, 300, 220);
    root->SetViewVersion(kViewVersion3);
    root->AddSubView(PlainAt('cont', 20, 20, 160, 120).release());
    root->AddSubView(PlainAt('side', 220, 30, 40, 30).release());
    return root;
}

class AlignersTest : public WorksheetFixture {
protected:
    void TearDown() override {
        gActiveTool = kArrowTool;
        WorksheetFixture::TearDown();
    }
    void Open(ResID id) {
        const std::vector<FileResource> resources = {{'View', 128, "Align", ImageOf(*AlignWindow())},
                                                     {'View', 129, "Spread", ImageOf(*SpreadWindow())},
                                                     {'View', 130, "Snap", ImageOf(*SnapTree())}};
        TDisplayWindow* worksheet = OpenWorksheet(resources, id);
        ASSERT_NE(worksheet, nullptr) << "error " << App().GetLastError();
        // Clear of the tool palette and the measure window, which float at the top left.
        App().PerformAsEvent([&] { worksheet->Locate(CLongPoint_AC(200, 40), true); });
        fDriver->RunUntilIdle();
    }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    TView* Find(IdentifierType id) const { return Proto()->SearchSubView(id); }
    Frame FrameOfView(IdentifierType id) const { return FrameOf(Find(id)); }
    // Every view of the tree by identifier, for comparing before and after.
    std::map<IdentifierType, Frame> Frames() const {
        std::map<IdentifierType, Frame> frames;
        ForEachViewBelow(Proto(), [&](TView* view) { frames[view->GetIdentifier()] = FrameOf(view); });
        return frames;
    }
    // A click where the proto view shows no view: the selection is emptied.
    void ClearSelection() {
        fDriver->Click(CTestDriver::GlobalPoint(Proto(), CLongPoint_AC(410, 315)));
        ASSERT_FALSE(fManager->AnyViewsSelected(false));
    }
    void ClickInOrder(const std::vector<IdentifierType>& ids) {
        ClearSelection();
        UInt16 modifiers = 0;
        for (IdentifierType id : ids) {
            ClickView(id, modifiers);
            modifiers = kModifierShift;
        }
    }
    void FunctionKey(int number) { fDriver->PressKey(kCharFunctionKey, kKeyFunction[number - 1]); }
    void Menu(CommandNumber command) { EXPECT_TRUE(fDriver->ChooseMenuCommand(command)) << command; }
    bool Enabled(CommandNumber command) {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return GetCommandStates().IsEnabled(command);
    }
    void Undo() { Menu(cUndo); }
    void Redo() { Menu(cUndo); }  // the Edit menu's one item reads Redo after an undo
    TCommand* LastCommand() const { return fWorksheet->GetUndoHandler()->GetLastCommand(); }
    // Plays script lines on the program (a modal dialog is answered by the lines after the one
    // that opened it).
    void Play(const std::string& lines) {
        CTestScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(lines, &error)) << error;
        std::string log;
        EXPECT_EQ(script.Run(*fDriver, [&](const std::string& line) { log += line + "\n"; }), CTestScript::kDone)
            << log;
    }
};

// Each row: the views clicked (the first clicked, the others shift-clicked), the gesture, and the
// frames it gives; every other view stays.
struct AlignCase {
    const char* what;
    std::vector<IdentifierType> clicked;
    int functionKey;        // F5 to F12, or 0 for the menu command
    CommandNumber command;  // when no key
    std::map<IdentifierType, Frame> after;
};
const AlignCase kAlignCases[] = {
    {"left edges (F5)", {'refv', 'w40v'}, 5, 0, {{'w40v', {10, 80, 40, 20}}}},
    {"right edges of a 40-wide view to a 100-wide one at 10 (F6)",
     {'refv', 'w40v'},
     6,
     0,
     {{'w40v', {70, 80, 40, 20}}}},
    {"top edges (F7)", {'refv', 'w40v'}, 7, 0, {{'w40v', {50, 20, 40, 20}}}},
    {"bottom edges (F8)", {'refv', 'w40v'}, 8, 0, {{'w40v', {50, 30, 40, 20}}}},
    {"horizontal centres: 11 wider lands 5 left",
     {'refv', 'wide'},
     0,
     cAlignHorizontalCenters,
     {{'wide', {5, 140, 111, 25}}}},
    {"vertical centres: 5 lower lands 2 below",
     {'refv', 'wide'},
     0,
     cAlignVerticalCenters,
     {{'wide', {200, 22, 111, 25}}}},
    {"the reference is the first clicked", {'w40v', 'refv'}, 5, 0, {{'refv', {50, 20, 100, 30}}}},
    {"same size (F9), also across superviews", {'refv', 'in01'}, 9, 0, {{'in01', {10, 10, 100, 30}}}},
    {"default size (F10) of a scroll bar", {'sbar', 'refv'}, 10, 0, {{'sbar', {350, 20, 16, 60}}}},
};

TEST_F(AlignersTest, EachAlignmentFollowsTheReferenceAndUndoesAndRedoes) {
    Open(128);
    const std::map<IdentifierType, Frame> before = Frames();
    for (const AlignCase& c : kAlignCases) {
        SCOPED_TRACE(c.what);
        ClickInOrder(c.clicked);
        ASSERT_EQ(fManager->CountSelectedViews(false), SInt32(c.clicked.size()));
        if (c.functionKey)
            FunctionKey(c.functionKey);
        else
            Menu(c.command);
        std::map<IdentifierType, Frame> expected = before;
        for (const auto& [id, frame] : c.after) expected[id] = frame;
        EXPECT_EQ(Frames(), expected);
        EXPECT_EQ(LastCommand() ? LastCommand()->GetCommandNumber() : 0, cAlignViews);

        Undo();
        EXPECT_EQ(Frames(), before);
        // Undo selects the views it put back, in their order.
        EXPECT_EQ(fManager->CountSelectedViews(false), SInt32(c.clicked.size()));
        Redo();
        EXPECT_EQ(Frames(), expected);
        Undo();
        EXPECT_EQ(Frames(), before);
    }
}

TEST_F(AlignersTest, WithTheProtoViewSpecialTheFirstSelectedViewIsTheReference) {
    Open(129);
    // Select all (command-A) selects the proto view first, which becomes the special view.
    fDriver->PressKey('a', kKeyUnknown, kModifierCommand);
    ASSERT_TRUE(IsProtoView(fManager->GetSpecialView()));
    FunctionKey(7);  // top edges
    for (IdentifierType id : {'sp10', 'sp20', 'sp30', 'eqA ', 'eqB ', 'eqC '}) {
        SCOPED_TRACE(IdentifierText(id));
        EXPECT_EQ(FrameOfView(id).v, 0);
    }
}

TEST_F(AlignersTest, RedoKeepsTheReferenceTheCommandFirstTook) {
    Open(128);
    SelectViews({'refv', 'w40v'});
    FunctionKey(5);
    ASSERT_EQ(FrameOfView('w40v').h, 10);
    Undo();
    // Another special view before the redo (a selection is no command: the redo stays); the
    // redo aligns to the reference it took first.
    ClickInOrder({'w40v', 'refv'});
    ASSERT_EQ(fManager->GetSpecialView(), Find('w40v'));
    Redo();
    EXPECT_EQ(FrameOfView('w40v').h, 10);
    EXPECT_EQ(FrameOfView('refv').h, 10);
}

// Each row: the views clicked in order, the gesture and the tops (or lefts) they take.
struct SpreadCase {
    const char* what;
    std::vector<IdentifierType> clicked;
    int functionKey;
    bool vertical;
    std::vector<SInt32> after;  // in the order clicked
};
const SpreadCase kSpreadCases[] = {
    {"vertically (F12): heights 10, 20, 30 at 0, 100, 50", {'sp10', 'sp20', 'sp30'}, 12, true, {0, 100, 40}},
    {"horizontally (F11): widths 10, 20, 30 at 0, 100, 50", {'sp10', 'sp20', 'sp30'}, 11, false, {0, 100, 40}},
    {"views at one top keep the order they were clicked in", {'eqA ', 'eqB ', 'eqC '}, 12, true, {200, 245, 300}},
    {"the same views clicked the other way round", {'eqB ', 'eqA ', 'eqC '}, 12, true, {200, 255, 300}},
};

TEST_F(AlignersTest, SpreadingLeavesEqualGapsBetweenTheViewsInTheirOrder) {
    Open(129);
    const std::map<IdentifierType, Frame> before = Frames();
    for (const SpreadCase& c : kSpreadCases) {
        SCOPED_TRACE(c.what);
        ClickInOrder(c.clicked);
        FunctionKey(c.functionKey);
        std::vector<SInt32> placed;
        for (IdentifierType id : c.clicked) placed.push_back(c.vertical ? FrameOfView(id).v : FrameOfView(id).h);
        EXPECT_EQ(placed, c.after);
        Undo();
        EXPECT_EQ(Frames(), before);
        Redo();
        placed.clear();
        for (IdentifierType id : c.clicked) placed.push_back(c.vertical ? FrameOfView(id).v : FrameOfView(id).h);
        EXPECT_EQ(placed, c.after);
        Undo();
    }
}

TEST_F(AlignersTest, TheSpreadDialogTakesItsDirectionAndGapAndCancelLeavesNothingToUndo) {
    Open(129);
    SelectViews({'sp10', 'sp20', 'sp30'});
    const std::map<IdentifierType, Frame> before = Frames();
    // Cancelled: nothing moves and nothing can be undone.
    Play("menu 5014\nclick @SPRH\nclick @cncl\n");
    EXPECT_EQ(Frames(), before);
    EXPECT_FALSE(Enabled(cUndo));
    EXPECT_FALSE(fDocument->IsChanged());

    // Horizontally with a gap of 5: the lefts run from the left-most on, whatever the gap the
    // views leave.
    Play("menu 5014\nclick @SPRH\nclick @ngap double\ntype 5\nclick @'ok  '\n");
    EXPECT_EQ(FrameOfView('sp10').h, 0);
    EXPECT_EQ(FrameOfView('sp30').h, 15);
    EXPECT_EQ(FrameOfView('sp20').h, 50);
    EXPECT_EQ(FrameOfView('sp20').v, 100);  // the other direction stays
    EXPECT_TRUE(fDocument->IsChanged());
    Undo();
    EXPECT_EQ(Frames(), before);
    Redo();
    EXPECT_EQ(FrameOfView('sp20').h, 50);
    Undo();

    // Vertically with a gap of 0: the views stack.
    Play("menu 5014\nclick @SPRV\nclick @ngap double\ntype 0\nclick @'ok  '\n");
    EXPECT_EQ(FrameOfView('sp10').v, 0);
    EXPECT_EQ(FrameOfView('sp30').v, 10);
    EXPECT_EQ(FrameOfView('sp20').v, 40);
}

TEST_F(AlignersTest, SnappingFillsTheSuperviewAndAScrollerLeavesRoomForItsBars) {
    Open(130);
    // A scroller with both bars made in the container with the palette's tool.
    const Point from = CTestDriver::GlobalPoint(Find('cont'), CLongPoint_AC(20, 20));
    const Point to = CTestDriver::GlobalPoint(Find('cont'), CLongPoint_AC(100, 80));
    Play("tool 4002\ndrag " + std::to_string(from.h) + " " + std::to_string(from.v) + " " + std::to_string(to.h) + " " +
         std::to_string(to.v) + "\n");
    auto* scroller = dynamic_cast<TScroller*>(fManager->GetSpecialView());
    ASSERT_NE(scroller, nullptr);
    ASSERT_EQ(ScrollBarsBeside(scroller).size(), 2u);
    const Frame scrollerBefore = FrameOf(scroller);
    const SizeDeterminer hBefore = scroller->GetHorizontalDeterminer();
    const SizeDeterminer vBefore = scroller->GetVerticalDeterminer();

    // The root sits directly in the proto view of a resource without a window: alone it cannot
    // snap, beside another view it stays.
    gActiveTool = kArrowTool;
    fDriver->Click(CTestDriver::GlobalPoint(Find('root'), CLongPoint_AC(280, 200)));
    ASSERT_TRUE(IsSelected('root'));
    EXPECT_FALSE(Enabled(cSnapToEnclosure));
    ClickView('side', kModifierShift);
    fDriver->Click(CTestDriver::CenterOf(scroller), 1, kModifierShift);
    ASSERT_EQ(fManager->CountSelectedViews(false), 3);
    const std::map<IdentifierType, Frame> before = Frames();
    Menu(cSnapToEnclosure);

    EXPECT_EQ(FrameOfView('root'), before.at('root'));
    EXPECT_EQ(FrameOfView('side'), (Frame{0, 0, 300, 220}));
    EXPECT_EQ(FrameOf(scroller), (Frame{0, 0, 160 - 15, 120 - 15}));
    EXPECT_EQ(scroller->GetHorizontalDeterminer() & 0x0F, 1);
    EXPECT_EQ(scroller->GetVerticalDeterminer() & 0x0F, 1);
    EXPECT_EQ(Find('side')->GetHorizontalDeterminer() & 0x0F, 0);

    Undo();
    EXPECT_EQ(Frames(), before);
    EXPECT_EQ(FrameOf(scroller), scrollerBefore);
    EXPECT_EQ(scroller->GetHorizontalDeterminer(), hBefore);
    EXPECT_EQ(scroller->GetVerticalDeterminer(), vBefore);
    EXPECT_EQ(Find('side')->GetHorizontalDeterminer(), sizeVariable);
    Redo();
    EXPECT_EQ(FrameOf(scroller), (Frame{0, 0, 145, 105}));
}

// The rows of the Arrange menu by the selection and the window the user works in.
struct EnablingCase {
    const char* what;
    std::vector<IdentifierType> clicked;
    SInt32 frontKind;  // the window whose menus are set up
    std::vector<CommandNumber> on;
    std::vector<CommandNumber> off;
};
const EnablingCase kEnablingCases[] = {
    {"two siblings on the worksheet",
     {'refv', 'w40v'},
     kWorksheetWindowKind,
     {5001, 5002, 5003, 5004, 5005, 5006, 5008, 5011, 5012, 5014, 5009},
     {5010}},
    {"two non-siblings: only same size of the two-view commands",
     {'refv', 'in01'},
     kWorksheetWindowKind,
     {5008, 5009},
     {5001, 5002, 5003, 5004, 5005, 5006, 5011, 5012, 5014}},
    {"one view: no two-view command", {'refv'}, kWorksheetWindowKind, {5009}, {5001, 5008, 5011, 5012, 5014, 5010}},
    {"two siblings in the hierarchy window", {'refv', 'w40v'}, kHierarchyWindowKind, {5001, 5008, 5011, 5014}, {}},
    {"the Rez window aligns nothing but snaps",
     {'refv', 'w40v'},
     kRezWindowKind,
     {5009},
     {5001, 5002, 5003, 5004, 5005, 5006, 5008, 5011, 5012, 5014}},
};

TEST_F(AlignersTest, TheArrangeCommandsFollowTheSelectionAndTheWindow) {
    Open(128);
    for (const EnablingCase& c : kEnablingCases) {
        SCOPED_TRACE(c.what);
        App().PerformAsEvent([&] { fWorksheet->Select(); });
        fDriver->RunUntilIdle();
        ClickInOrder(c.clicked);
        if (c.frontKind != kWorksheetWindowKind) Menu(c.frontKind);
        for (CommandNumber command : c.on) EXPECT_TRUE(Enabled(command)) << command;
        for (CommandNumber command : c.off) EXPECT_FALSE(Enabled(command)) << command;
    }
}

TEST_F(AlignersTest, AFunctionKeyOfADisabledCommandDoesNothing) {
    Open(128);
    SelectViews({'refv', 'in01'});
    const std::map<IdentifierType, Frame> before = Frames();
    FunctionKey(5);  // left edges need siblings
    EXPECT_EQ(Frames(), before);
    EXPECT_FALSE(Enabled(cUndo));
    FunctionKey(9);  // same size does not
    EXPECT_EQ(FrameOfView('in01'), (Frame{10, 10, 100, 30}));
}

TEST(AlignerLists, SortedListsOrderBy16BitLocationsAndKeepEqualOnesInOrder) {
    TView a(CLongPoint_AC(5, 0x10000 + 3), CLongPoint_AC(10, 10));  // 3 as a 16-bit value
    TView b(CLongPoint_AC(-2, 7), CLongPoint_AC(10, 10));
    TView c(CLongPoint_AC(5, 3), CLongPoint_AC(10, 10));
    CVertSortedList vertical;
    CHorizSortedList horizontal;
    for (TView* view : {&b, &a, &c}) {
        vertical.InsertLast(view);
        horizontal.InsertLast(view);
    }
    vertical.Sort();
    horizontal.Sort();
    EXPECT_EQ(vertical.At(1), &a);
    EXPECT_EQ(vertical.At(2), &c);
    EXPECT_EQ(vertical.At(3), &b);
    EXPECT_EQ(horizontal.At(1), &b);
    EXPECT_EQ(horizontal.At(2), &a);
    EXPECT_EQ(horizontal.At(3), &c);
}

TEST_F(AlignersTest, FewerThanTwoViewsAreNeverSpreadHoweverTheCommandComes) {
    Open(129);
    for (const std::vector<IdentifierType>& clicked : {std::vector<IdentifierType>{}, {'sp20'}}) {
        SCOPED_TRACE(clicked.size());
        ClickInOrder(clicked);
        const std::map<IdentifierType, Frame> before = Frames();
        // Past the menus, which never enable it so.
        App().PerformAsEvent([&] {
            fWorksheet->CreateSprdEvenCommand(kSpreadVertically);
            fWorksheet->CreateSprdEvenCommand(kSpreadBoth);
        });
        fDriver->RunUntilIdle();
        EXPECT_EQ(Frames(), before);
    }
}

TEST_F(AlignersTest, UndoLeavesAloneTheViewsClearedMeanwhile) {
    Open(128);
    ClickInOrder({'refv', 'w40v'});
    FunctionKey(5);
    ASSERT_EQ(FrameOfView('w40v').h, 10);
    // Cleared from the hierarchy window, whose undo is its own: the worksheet's Undo still
    // undoes the alignment.
    Menu(kHierarchyWindowKind);
    Menu(cClear);
    ASSERT_EQ(Find('w40v'), nullptr);
    App().PerformAsEvent([&] { fWorksheet->Select(); });
    fDriver->RunUntilIdle();
    ASSERT_TRUE(Enabled(cUndo));
    Undo();
    EXPECT_FALSE(fManager->AnyViewsSelected(false));
    Redo();
    EXPECT_FALSE(fManager->AnyViewsSelected(false));
    EXPECT_EQ(FrameOfView('in01'), (Frame{10, 10, 30, 20}));
}

TEST_F(AlignersTest, TheFunctionKeysAlignInTheHierarchyWindowToo) {
    Open(128);
    ClickInOrder({'refv', 'w40v'});
    Menu(kHierarchyWindowKind);
    FunctionKey(8);  // bottom edges
    EXPECT_EQ(FrameOfView('w40v'), (Frame{50, 30, 40, 20}));
    Menu(cShowRez);
    FunctionKey(5);  // the Rez window aligns nothing
    EXPECT_EQ(FrameOfView('w40v').h, 50);
}

}  // namespace aligners_test
