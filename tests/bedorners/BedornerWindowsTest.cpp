// The behaviors and adorners windows as a user meets them: opened on a view chosen on the
// worksheet, rows added by double click, panels edited by typing, rows reordered by dragging
// (with undo), applied with the button or Enter, reverted; and what applying does to the
// view's behavior chain and adorner list.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "bedorners/ActBuildWind.h"
#include "bedorners/AdornWnd.h"
#include "bedorners/AdornerHelper.h"
#include "bedorners/BehaviorHelper.h"
#include "bedorners/HelperListViews.h"
#include "editor/worksheet/InterAction.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/EditText.h"
#include "framework/views/Sizers.h"
#include "framework/views/Tabber.h"
#include "framework/views/ViewDragger.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/WindowKinds.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/app/ViewWritingTestSupport.h"

namespace {

using namespace app_test;

// Shifts of 24, 16, 8 and 0 take the bytes from high to low, so a multicharacter literal such as
// 'butA' comes back as the text "butA".
std::string Code(IdentifierType id) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) text += char((UInt32(id) >> shift) & 0xFF);
    return text;
}

TView* NewView(IdentifierType id, SInt32 h) {
    // Each view is 50 by 20 at top 10. The three views sit at left 10, 80 and 150, so their right
    // edges at 60 and 130 leave gaps and a click hits one view only.
    auto* view = new TView(CLongPoint_AC(h, 10), CLongPoint_AC(50, 20));
    view->SetIdentifier(id);
    return view;
}

// 'butA': a view dragger (no helper of its own) and a tabber recorded as "TMyTabber" with four
// bytes of template data; the draw adorner at 64 and a frame at 100. 'butB': the draw adorner
// alone. 'butC': nothing.
std::unique_ptr<TWindow> BedornedWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 180), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('wind');
    // As the editor writes a window it read: its own toolbox window, no title list.
    CWindowFlags flags = window->GetWindowFlags();
    flags.fDisposeOnFree = true;
    window->SetWindowFlags(flags);
    window->SetTitleStrItems(-1, 1);
    TView* a = NewView('butA', 10);
    auto* dragger = new TViewDragger;
    dragger->SetIdentifier('vdrg');
    a->AddBehavior(dragger);
    auto* tabber = new TTabber;
    tabber->SetIdentifier('tabx');
    tabber->SetRecursive(false);
    tabber->SetEnable(false);
    tabber->SetIdleFreq(30);
    a->AddBehavior(tabber);
    // The tabber is recorded under a user class name with four bytes of extra data. Applying with
    // no edits must carry both through to the stored image unchanged.
    ObjectDictionary().MakeNewExtraInfo(tabber, CStr255_AC("TMyTabber"), true);
    OwnedHandle data(NewHandle(4));
    std::memcpy(*data, "\x01\x02\x03\x04", 4);
    // release() hands the handle to the dictionary, so the OwnedHandle no longer frees it.
    ObjectDictionary().SetOwnerExtraData(tabber, data.release());
    a->AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    auto* frame = new TFrameAdorner;
    frame->GiveToLists();
    a->AddAdorner(frame, 100);
    window->AddSubView(a);
    TView* b = NewView('butB', 80);
    b->AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    window->AddSubView(b);
    window->AddSubView(NewView('butC', 150));
    return window;
}

std::vector<UInt8> EditorImage(const TView& root) {
    // The scope turns editor mode on while the image is written, as the editor stores a view, and
    // turns it back off when the function returns.
    CEditorModeScope editorMode(*gProtoViewServer, true);
    return ImageOf(root);
}

class BedornerWindows : public WorksheetFixture {
protected:
    void SetUp() override {
        WorksheetFixture::SetUp();
        // Resource 129 is a second copy of the same window. Only 128 is opened here; the stale
        // draw-row test opens 129's worksheet itself.
        ASSERT_NE(OpenWorksheet({{'View', 128, "Window", EditorImage(*BedornedWindow())},
                                 {'View', 129, "Other", EditorImage(*BedornedWindow())}},
                                128),
                  nullptr);
    }
    void TearDown() override {
        // fgDrawAdorner is shared by every view. A test that renames it (to 'drw2') would
        // otherwise pass that name on to later tests, so its signature is set back here.
        TAdorner::fgDrawAdorner->SetIdentifier(TDrawAdorner::kSignature);
        WorksheetFixture::TearDown();
    }

    // The view chosen on the worksheet by a click, then the window of the kind through its menu.
    TBedornWnd* OpenOn(IdentifierType view, CommandNumber kind) {
        // The click selects the view on the worksheet, and the menu command opens the window of
        // that kind for it. The dynamic_cast gives nullptr if no such window opened.
        ClickView(view);
        EXPECT_TRUE(fDriver->ChooseMenuCommand(kind));
        auto* window = dynamic_cast<TBedornWnd*>(fManager->GetWindowOfKind(kind));
        EXPECT_NE(window, nullptr);
        return window;
    }
    static std::vector<std::string> Rows(const TTextListView* list) {
        std::vector<std::string> rows;
        for (SInt32 i = 1; i <= list->CountItems(); ++i) rows.push_back(list->GetItemText(i).ToString());
        return rows;
    }
    // The point is 20 pixels in from the cell's left and at its vertical middle, moved by dv. It
    // is then turned into global coordinates for the driver's mouse.
    static Point RowPoint(const TTextListView* list, SInt32 row, SInt32 dv = 0) {
        const CLongRect_AC cell = list->GetCellRect(CLongPoint_AC(1, row));
        return CTestDriver::GlobalPoint(list, CLongPoint_AC(20, (cell.top + cell.bottom) / 2 + dv));
    }
    // A double click on the available row with that text.
    void AddRow(TBedornWnd* window, const std::string& text) {
        TAvailListView* list = window->GetAvailList();
        for (SInt32 row = 1; row <= list->CountItems(); ++row) {
            if (list->GetItemText(row).ToString() != text) continue;
            // The row is scrolled into view and the screen settled before the clicks, so they land
            // on the drawn row. The second click, with count 2, makes the double click.
            list->RevealRect(list->GetCellRect(CLongPoint_AC(1, row)), true);
            fDriver->RunUntilIdle();
            fDriver->Click(RowPoint(list, row), 1);
            fDriver->Click(RowPoint(list, row), 2);
            return;
        }
        ADD_FAILURE() << "no available row " << text;
    }
    // Replaces the text of an edit field of the window as a user does: a double click on its
    // word, then typing.
    void TypeInto(TBedornWnd* window, IdentifierType field, const std::string& text) {
        TView* view = window->SearchSubView(field);
        ASSERT_NE(view, nullptr);
        fDriver->Click(CTestDriver::CenterOf(view), 1);
        fDriver->Click(CTestDriver::CenterOf(view), 2);
        fDriver->TypeText(text);
    }
    void Click(TBedornWnd* window, IdentifierType item) { EXPECT_TRUE(fDriver->ClickItem(window, item)); }
    // Writes the manager's state to scratch and returns the stored View resource bytes, or an
    // empty vector if none was written.
    std::vector<UInt8> Stored() {
        WriteIntoScratch(*fManager);
        auto held = Scratch(*fManager, kViewResourceType);
        return held ? held->bytes : std::vector<UInt8>{};
    }
    static std::vector<std::string> Behaviors(const TView* view) {
        std::vector<std::string> names;
        // Each entry reads as the class name and the identifier, for example "TTabber tabx", in
        // chain order.
        for (TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior())
            names.push_back(RegisteredClassNameOf(b).ToString() + " " + Code(b->GetIdentifier()));
        return names;
    }
    static std::vector<std::string> Adorners(const TView* view) {
        std::vector<std::string> names;
        // A view with no adorner list gives no entries; otherwise each entry reads as the
        // identifier and the priority, in list order.
        if (TAdornerList* list = view->GetAdornerList())
            for (const AdornerElement& e : list->Entries())
                names.push_back(Code(e.fAdorner->GetIdentifier()) + " " + std::to_string(e.fPriority));
        return names;
    }
};

TEST_F(BedornerWindows, ApplyingWithoutEditsKeepsTheBehaviorsByteForByte) {
    TBedornWnd* window = OpenOn('butA', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    // The dragger has no helper of its own, so it is listed as "Behavior" beside the tabber.
    EXPECT_EQ(Rows(window->GetAttachedList()), (std::vector<std::string>{"Behavior", "Tabber"}));
    const std::vector<UInt8> before = Stored();
    ASSERT_FALSE(before.empty());
    Click(window, kApplyButtonID);
    // The edit-mode behavior stays first, the rows follow in their order.
    EXPECT_EQ(Behaviors(ViewOf('butA')),
              (std::vector<std::string>{"TInterAction IAct", "TViewDragger vdrg", "TTabber tabx"}));
    EXPECT_EQ(fAlerts.Shown().size(), 0u);
    // The user class name, the extra data and the flags all come back byte for byte, not only the
    // chain order.
    EXPECT_EQ(Stored(), before);
}

TEST_F(BedornerWindows, ApplyingWithoutEditsChangesOnlyThePrioritiesOfTheAdorners) {
    TBedornWnd* window = OpenOn('butA', cShowAdorners);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(window->GetAttachedList()), (std::vector<std::string>{"Draw", "Frame"}));
    const std::vector<UInt8> before = Stored();
    Click(window, kApplyButtonID);
    const std::vector<UInt8> after = Stored();
    // The draw adorner keeps 64. The frame, as the last row, moves from 100 to 127, the top
    // priority.
    EXPECT_EQ(Adorners(ViewOf('butA')), (std::vector<std::string>{"draw 64", "fram 127"}));
    ASSERT_EQ(after.size(), before.size());
    std::vector<size_t> differ;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) differ.push_back(i);
    // Only one byte differs, the frame's priority, so nothing else in the stored image is
    // rewritten.
    ASSERT_EQ(differ.size(), 1u);
    EXPECT_EQ(before[differ[0]], 100);
    EXPECT_EQ(after[differ[0]], 127);
}

TEST_F(BedornerWindows, RowsAddedEditedAndAppliedWithEnterBecomeTheViewsBehaviors) {
    TBedornWnd* window = OpenOn('butC', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rows(window->GetAttachedList()), std::vector<std::string>{});
    AddRow(window, "Tabber");
    AddRow(window, "Drag and Drop");
    EXPECT_EQ(Rows(window->GetAttachedList()), (std::vector<std::string>{"Tabber", "Drag and Drop"}));
    // The new row is selected with its panel; its identifier, typed short, is padded.
    TypeInto(window, 'CLID', "ab");
    // An idle frequency typed while 'IDLE' is off is not kept.
    TypeInto(window, 'IFRQ', "30");
    // Enter applies the rows as the Apply button does.
    fDriver->PressKey(3, kKeyEnter);
    EXPECT_EQ(Behaviors(ViewOf('butC')),
              (std::vector<std::string>{"TInterAction IAct", "TTabber tabb", "TDragDropBehavior ab  "}));
    // The third behavior: after the edit-mode behavior and the tabber.
    const TBehavior* drag = ViewOf('butC')->GetFirstBehavior()->GetNextBehavior()->GetNextBehavior();
    // The 30 typed while 'IDLE' was off is dropped, and the behavior gets kNoIdle.
    EXPECT_EQ(drag->GetIdleFreq(), kNoIdle);
    EXPECT_TRUE(drag->IsEnabled());
    // With 'IDLE' on the frequency is kept.
    Click(window, 'IDLE');
    Click(window, kApplyButtonID);
    drag = ViewOf('butC')->GetFirstBehavior()->GetNextBehavior()->GetNextBehavior();
    // Applying again with 'IDLE' on keeps the 30 that was typed earlier.
    EXPECT_EQ(drag->GetIdleFreq(), 30);
    EXPECT_EQ(fAlerts.Shown().size(), 0u);
}

// Each row: the row dragged, where it is let go (a row's middle, or past the last row) and the
// rows after; an unchanged order makes no command.
struct ReorderCase {
    const char* what;
    SInt32 from;
    SInt32 onto;  // the row whose top half it is let go on; 0: below the last row
    std::vector<std::string> after;
};

// Letting go in a row's top half inserts before that row. So "onto the next row" puts row 1 back
// where it was and leaves the order unchanged, while "the first before the last" gives Drag and
// Drop, Tabber, View Tabber.
const ReorderCase kReorders[] = {
    {"the first to the end", 1, 0, {"Drag and Drop", "View Tabber", "Tabber"}},
    {"onto its own row", 2, 2, {"Tabber", "Drag and Drop", "View Tabber"}},
    {"onto the next row", 1, 2, {"Tabber", "Drag and Drop", "View Tabber"}},
    {"the last above the first", 3, 1, {"View Tabber", "Tabber", "Drag and Drop"}},
    {"the first before the last", 1, 3, {"Drag and Drop", "Tabber", "View Tabber"}},
};

TEST_F(BedornerWindows, ARowDraggedAfterAPauseMovesAndUndoAndRedoFollow) {
    TBedornWnd* window = OpenOn('butC', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    for (const char* row : {"Tabber", "Drag and Drop", "View Tabber"}) AddRow(window, row);
    TAttachedListView* list = window->GetAttachedList();
    const std::vector<std::string> start = Rows(list);
    // Row 1's height is used for every row when placing the drop points.
    const SInt32 rowHeight = list->GetRowHeight(1);
    for (const ReorderCase& c : kReorders) {
        SCOPED_TRACE(c.what);
        // The row is selected first, so the press that follows starts from a selected row, which
        // is what the hold-to-drag test needs.
        fDriver->Click(RowPoint(list, c.from));
        const Point from = RowPoint(list, c.from);
        // For a target row, the middle less half a row plus one pixel is the first pixel of its
        // top half. For 0, a full row below row 3's middle is past the last row.
        const Point to = c.onto ? RowPoint(list, c.onto, -rowHeight / 2 + 1) : RowPoint(list, 3, rowHeight);
        // The last argument here is 20, against 5 further down. Only this longer hold starts the
        // drag, since a press on the selected row let go within 14 ticks is a plain click.
        fDriver->Drag(from, to, 4, 0, 20);
        EXPECT_EQ(Rows(list), c.after);
        const bool moved = c.after != start;
        // Undo succeeds only when the rows moved, since an unchanged order makes no command.
        // Either way the rows must read as at the start afterwards.
        EXPECT_EQ(fDriver->ChooseMenuCommand(cUndo), moved);
        EXPECT_EQ(Rows(list), start);
        if (!moved) continue;
        EXPECT_TRUE(fDriver->ChooseMenuCommand(cRedo));
        EXPECT_EQ(Rows(list), c.after);
        EXPECT_TRUE(fDriver->ChooseMenuCommand(cUndo));
        EXPECT_EQ(Rows(list), start);
    }
    // A refused drag's feedback is gone: the list looks as a fresh drawing of it does.
    fDriver->Click(RowPoint(list, 1));
    // Dropping row 1 on row 2's top half changes nothing. The drag's drawn feedback must still be
    // erased.
    fDriver->Drag(RowPoint(list, 1), RowPoint(list, 2, -rowHeight / 2 + 1), 4, 0, 20);
    EXPECT_EQ(Rows(list), start);
    const Point corner = CTestDriver::GlobalPoint(list, CLongPoint_AC(0, 0));
    // Rect is top, left, bottom, right. It covers the three rows across the list's full width.
    const Rect listRect{corner.v, corner.h, SInt16(corner.v + 3 * rowHeight), SInt16(corner.h + list->GetSize().h)};
    const PixelImage dragged = fDriver->ReadScreen(&listRect);
    App().PerformAsEvent([&] { list->ForceRedraw(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(fDriver->ReadScreen(&listRect).pixels, dragged.pixels);
    // Let go within 14 ticks, a press on the selected row is an ordinary click.
    fDriver->Click(RowPoint(list, 1));
    // Let go within the hold time, the press selects and does not drag, so the order stays as it
    // was.
    fDriver->Drag(RowPoint(list, 1), RowPoint(list, 3, rowHeight), 4, 0, 5);
    EXPECT_EQ(Rows(list), start);
}

TEST_F(BedornerWindows, AReorderIsDroppedFromTheHistoryByRevertAndByClosing) {
    TBedornWnd* window = OpenOn('butA', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    TAttachedListView* list = window->GetAttachedList();
    fDriver->Click(RowPoint(list, 1));
    fDriver->Drag(RowPoint(list, 1), RowPoint(list, 2, list->GetRowHeight(1)), 4, 0, 20);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Tabber", "Behavior"}));
    // Revert restores the rows as the view has them and also drops the reorder, so the Undo that
    // follows finds nothing to undo.
    Click(window, kRevertButtonID);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Behavior", "Tabber"}));
    EXPECT_FALSE(fDriver->ChooseMenuCommand(cUndo));
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Behavior", "Tabber"}));
    // Moved again, then the window closes: the undo has no list to move.
    fDriver->Click(RowPoint(list, 1));
    fDriver->Drag(RowPoint(list, 1), RowPoint(list, 2, list->GetRowHeight(1)), 4, 0, 20);
    App().PerformAsEvent([&] { window->Close(); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(fManager->GetWindowOfKind(kBehaviorsWindowKind), nullptr);
    fDriver->ChooseMenuCommand(cUndo);
    // Once the window has closed, the undo changes nothing on the view, which keeps its three
    // behaviors (edit mode, dragger, tabber).
    EXPECT_EQ(Behaviors(ViewOf('butA')).size(), 3u);
}

TEST_F(BedornerWindows, TheFirstAdornerBringsTheDrawRowAndTheLastTakesItAway) {
    TBedornWnd* window = OpenOn('butC', cShowAdorners);
    ASSERT_NE(window, nullptr);
    // Adding the first adorner also brings in the Draw row ahead of it. The added row, now row 2,
    // is the one selected.
    AddRow(window, "Frame");
    TAttachedListView* list = window->GetAttachedList();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Draw", "Frame"}));
    EXPECT_EQ(list->FirstSelectedItem(), 2);
    AddRow(window, "Oval");
    fDriver->PressKey(3, kKeyEnter);
    // Rows after the draw row get the row number less the row count plus 127. Frame is 2 − 3 + 127
    // = 126, and Oval is 3 − 3 + 127 = 127.
    EXPECT_EQ(Adorners(ViewOf('butC')), (std::vector<std::string>{"draw 64", "fram 126", "oval 127"}));
    // Removing the two others takes the draw row with them; the view keeps no list.
    fDriver->Click(RowPoint(list, 2));
    // A shift-click extends the selection from row 2 to row 3, so both non-draw rows are deleted
    // together.
    fDriver->Click(RowPoint(list, 3), 1, kModifierShift);
    Click(window, kDeleteButtonID);
    EXPECT_EQ(Rows(list), std::vector<std::string>{});
    Click(window, kApplyButtonID);
    // Applying an empty list leaves the view with no adorner list at all, not an empty one.
    EXPECT_EQ(ViewOf('butC')->GetAdornerList(), nullptr);
    // The draw adorner alone leaves no list either.
    AddRow(window, "Draw");
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Draw"}));
    Click(window, kApplyButtonID);
    EXPECT_EQ(ViewOf('butC')->GetAdornerList(), nullptr);
}

TEST_F(BedornerWindows, AStaleDrawRowElsewhereLeavesTheSharedAdornersIdentifier) {
    // View B of the other resource lists the draw adorner first; then A renames it.
    CVBCManager& other = Manager(129);
    // Resource 129's worksheet is opened with butB selected, and its adorners window is opened.
    // That window reads the draw adorner under its identifier before the rename.
    App().PerformAsEvent([&] {
        other.OpenWorksheetWindow();
        other.ClearSelections();
        other.AddViewToSelection(other.GetProtoView()->SearchSubView('butB'));
        other.RefreshSelection(kNoWindowSender, true);
        other.OpenWindowOfKind(kAdornersWindowKind);
    });
    fDriver->RunUntilIdle();
    auto* stale = dynamic_cast<TBedornWnd*>(other.GetWindowOfKind(kAdornersWindowKind));
    ASSERT_NE(stale, nullptr);
    ASSERT_EQ(Rows(stale->GetAttachedList()), (std::vector<std::string>{"Draw"}));
    App().PerformAsEvent([&] { fWorksheet->Select(); });
    fDriver->RunUntilIdle();
    TBedornWnd* window = OpenOn('butA', cShowAdorners);
    ASSERT_NE(window, nullptr);
    // The draw adorner is shared, so renaming it through butA's window renames it for every view.
    TypeInto(window, 'CLID', "drw2");
    Click(window, kApplyButtonID);
    EXPECT_EQ(Code(TAdorner::fgDrawAdorner->GetIdentifier()), "drw2");
    App().PerformAsEvent([&] { stale->Select(); });
    fDriver->RunUntilIdle();
    Click(stale, kApplyButtonID);
    // Applying the stale window, whose draw row was read before the rename, must not write the old
    // identifier back.
    EXPECT_EQ(Code(TAdorner::fgDrawAdorner->GetIdentifier()), "drw2");
}

// A panel its helper refuses abandons the apply without a word.
class TRefusingHelper : public TStandardBehaviorHelper {
public:
    TRefusingHelper() {
        // The fields are set by hand, so this helper needs no resource entry.
        fPanelID = kBehaviorPanelID;
        fBedornerClassName = "TBehavior";
        fDisplayName = "Refusing";
        fUserClassName = "TBehavior";
    }
    TBedornerHelper* Clone() const override { return new TRefusingHelper(*this); }
    // Refusing the panel's attributes makes the apply stop. The test then looks for no alert and
    // no beep.
    bool ValidatePanelAttributes(TView*, TView*) override { return false; }
};

TEST_F(BedornerWindows, APanelItsHelperRefusesAbandonsTheApplySilently) {
    TBedornWnd* window = OpenOn('butC', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    // The helper is attached directly because no available row offers it.
    App().PerformAsEvent([&] { window->AttachHelper(new TRefusingHelper); });
    fDriver->RunUntilIdle();
    EXPECT_EQ(Rows(window->GetAttachedList()), (std::vector<std::string>{"Refusing"}));
    Click(window, kApplyButtonID);
    // Nothing was applied: the view keeps only its edit-mode behavior.
    EXPECT_EQ(Behaviors(ViewOf('butC')), (std::vector<std::string>{"TInterAction IAct"}));
    EXPECT_EQ(fAlerts.Shown().size(), 0u);
    EXPECT_EQ(GetSysBeepCount(), 0u);
}

// Each row: the window's command and how far left of the centre it opens without a saved place.
TEST_F(BedornerWindows, WithoutASavedPlaceTheWindowsAreCentredLessTheirOffsetAndGrowOnlyInHeight) {
    struct PlaceCase {
        CommandNumber kind;
        SInt16 offset;
    };
    // The three kinds open with offsets 0, 7 and 14, so windows opened together do not sit exactly
    // on top of one another.
    const PlaceCase kCases[] = {{cShowBehaviors, 0}, {cShowAdorners, 7}, {kTemplateDataWindowKind, 14}};
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.kind);
        App().PerformAsEvent([&] { fWorksheet->Select(); });
        fDriver->RunUntilIdle();
        TBedornWnd* window = OpenOn('butA', c.kind);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetWindowOffset(), c.offset);
        const Rect screen = App().GetScreen()->GetBounds();
        const CLongPoint_AC size = window->GetSize();
        // The window is centred across the screen, then moved left by its offset. On a 1024-wide
        // screen a 400-wide window with offset 7 sits at (1024 − 400) / 2 − 7 = 305.
        EXPECT_EQ(window->GetLocation().h, (screen.right - screen.left - size.h) / 2 - c.offset);
        EXPECT_LE(window->GetLocation().v + size.v, screen.bottom - 4);
        // Minimum and maximum widths both equal the current width, so the window can grow only in
        // height, from 254 up to 32766.
        EXPECT_EQ(window->GetMinSize(), CLongPoint_AC(size.h, 254));
        EXPECT_EQ(window->GetMaxSize(), CLongPoint_AC(size.h, 32766));
        EXPECT_EQ(window->GetPrintTarget(), window->GetPanelArea());
        // The panel area and its scroller lie inside the window as the layout puts them.
        for (IdentifierType id : {IdentifierType('MSCR'), IdentifierType('AVSC'), IdentifierType('ATSC'),
                                  IdentifierType('APLY'), IdentifierType('RVRT')}) {
            SCOPED_TRACE(IdentifierText(id));
            TView* part = window->SearchSubView(id);
            ASSERT_NE(part, nullptr);
            // The part's frame is carried into window coordinates by adding each enclosing view's
            // location up to the window.
            CLongRect_AC frame(part->GetLocation(), part->GetLocation() + part->GetSize());
            for (TView* super = part->GetSuperView(); super && super != window; super = super->GetSuperView())
                frame.Offset(super->GetLocation().h, super->GetLocation().v);
            EXPECT_TRUE(frame.left >= 0 && frame.top >= 0 && frame.right <= size.h && frame.bottom <= size.v);
        }
    }
}

TEST_F(BedornerWindows, TheProtoViewChosenListsTheProtoWindowsBedornersAndOffersWindowOnlyRows) {
    TBedornWnd* window = OpenOn('butA', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    // rowOf gives the 1-based row with that text, or 0 if the list has none.
    auto rowOf = [](TAvailListView* list, const char* text) {
        for (SInt32 row = 1; row <= list->CountItems(); ++row)
            if (list->GetItemText(row) == text) return row;
        return SInt32(0);
    };
    TAvailListView* behaviors = window->GetAvailList();
    // With a plain view chosen, the window-only "Dialog" row cannot be selected.
    EXPECT_FALSE(behaviors->CanSelectCell(CLongPoint_AC(1, rowOf(behaviors, "Dialog"))));
    // A click on the proto view's empty area, then an option-click on the proto view itself.
    App().PerformAsEvent([&] {
        // Selecting the proto view itself makes the window's special view the proto window, which
        // makes the window-only rows selectable.
        fManager->ClearSelections();
        fManager->AddViewToSelection(fManager->GetProtoView());
        fManager->RefreshSelection(kNoWindowSender, true);
    });
    fDriver->RunUntilIdle();
    EXPECT_EQ(window->GetSpecialView(), fManager->GetProtoWindow());
    EXPECT_TRUE(behaviors->CanSelectCell(CLongPoint_AC(1, rowOf(behaviors, "Dialog"))));
    App().PerformAsEvent([&] { fManager->OpenWindowOfKind(kAdornersWindowKind); });
    fDriver->RunUntilIdle();
    auto* adorners = dynamic_cast<TBedornWnd*>(fManager->GetWindowOfKind(kAdornersWindowKind));
    ASSERT_NE(adorners, nullptr);
    EXPECT_TRUE(
        adorners->GetAvailList()->CanSelectCell(CLongPoint_AC(1, rowOf(adorners->GetAvailList(), "Resize Icon"))));
    // The attached rows match the proto window's adorners in number, and a window with no adorner
    // list gives 0.
    EXPECT_EQ(Rows(adorners->GetAttachedList()).size(),
              size_t(fManager->GetProtoWindow()->GetAdornerList()
                         ? fManager->GetProtoWindow()->GetAdornerList()->GetSize()
                         : 0));
}

TEST(BedornerOwnerText, NamesTheViewsClassAndIdentifier) {
    TButton button;
    button.SetIdentifier('okay');
    // TButton is registered so that OwnerText can find its class name.
    CClassRegistration_AC::RegisterClass_AC<TButton>("TButton");
    // The text is the class name, " -- " and the identifier in quotes. kNoIdentifier shows as
    // 'noID', and a null view gives a fixed text.
    EXPECT_EQ(TBedornWnd::OwnerText(&button).ToString(), "TButton -- 'okay'");
    button.SetIdentifier(kNoIdentifier);
    EXPECT_EQ(TBedornWnd::OwnerText(&button).ToString(), "TButton -- 'noID'");
    EXPECT_EQ(TBedornWnd::OwnerText(nullptr).ToString(), "No special view selected");
}

// Each row: the adorner rows (D for the draw adorner) and the priorities they get.
struct PriorityCase {
    const char* rows;
    std::vector<int> priorities;
};

// ADCEF: A first gets 0, D gets 64, and C, E and F after it get i − n + 127, that is 125, 126 and
// 127. ABC has no draw row: A gets 0, B counts on to 1, and C, the last row, takes 127.
const PriorityCase kPriorities[] = {
    {"ABC", {0, 1, 127}}, {"ADCEF", {0, 64, 125, 126, 127}}, {"A", {0}}, {"D", {64}}, {"DA", {64, 127}},
};

TEST(AdornerPriorities, FollowTheRowOrder) {
    for (const PriorityCase& c : kPriorities) {
        SCOPED_TRACE(c.rows);
        const std::string rows = c.rows;
        SInt8 priority = 0;
        std::vector<int> got;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Each call receives the previous row's priority, which is how rows before the draw
            // row count up from it.
            priority = AdornerPriority(rows[i] == 'D', SInt16(i + 1), SInt16(rows.size()), priority);
            got.push_back(priority);
        }
        EXPECT_EQ(got, c.priorities);
    }
    // Sixty-five before the draw adorner: the 65th counts to 64, and the next is taken as after it.
    SInt8 priority = 0;
    // Rows 1 to 65 count 0 to 64. With the count at 64, row 66 is treated as after the draw row
    // and gets 66 − 70 + 127 = 123.
    for (SInt16 i = 1; i <= 65; ++i) priority = AdornerPriority(false, i, 70, priority);
    EXPECT_EQ(priority, 64);
    EXPECT_EQ(AdornerPriority(false, 66, 70, priority), 66 - 70 + 127);
}

TEST(StandardAdornerDefaults, EachClassHasItsIdentifierAndFreeFlag) {
    struct Row {
        const char* className;
        const char* identifier;
        bool freeOnDeletion;
    };
    const Row rows[] = {{"TDimAdorner", "dima", false},
                        {"TDrawAdorner", "draw", false},
                        {"TResizeIconAdorner", "resz", false},
                        {"TPrintAdorner", "prnt", false},
                        {"TFrameAdorner", "fram", true},
                        {"TLineBottomAdorner", "lnbo", true},
                        {"TShadowedFrameAdorner", "sfra", true},
                        {"TWhiteBackgroundAdorner", "wgad", true},
                        {"TNotchedWhiteBackgroundAdorner", "ngad", true},
                        {"TMyAdorner", "    ", true},
                        {"tdrawadorner", "    ", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        // The match is case-sensitive. "tdrawadorner" gets the same four spaces and free flag as
        // the unknown TMyAdorner, not the draw adorner's values.
        const StandardAdornerDefaults defaults = DefaultsForAdornerClass(CStr63_AC(row.className));
        EXPECT_EQ(Code(defaults.identifier), row.identifier);
        EXPECT_EQ(defaults.freeOnDeletion, row.freeOnDeletion);
    }
}

TEST_F(BedornerWindows, ApplyingPutsTheRowsBehindTheEditModeBehaviorWhereverItWas) {
    TBedornWnd* window = OpenOn('butC', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    AddRow(window, "Tabber");
    AddRow(window, "View Tabber");
    TView view;
    // The view's chain starts as X, the edit-mode behavior, then Y. The edit-mode behavior is in
    // the middle, not first.
    view.AddBehavior(new TBehavior('X   '));
    view.AddBehavior(new TInterAction);
    view.AddBehavior(new TBehavior('Y   '));
    App().PerformAsEvent([&] {
        window->ClearBedornerList(&view);
        window->ApplyAttachedHelpersToOwnerView(&view);
    });
    // Clearing drops X and Y but keeps the edit-mode behavior. The applied rows then follow it,
    // whatever its place was.
    EXPECT_EQ(Behaviors(&view), (std::vector<std::string>{"TInterAction IAct", "TTabber tabb", "TViewTabber tabb"}));
}

TEST(ReorderHold, APressHeldFourteenTicksDragsAndOneLetGoSoonerDoesNot) {
    struct Case {
        const char* what;
        UInt32 releasedAt;  // the tick the button comes up; the press was at tick 100
        bool drags;
    };
    const Case cases[] = {
        {"let go at once", 100, false}, {"let go after 13 ticks", 113, false}, {"still down at 14 ticks", 200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UInt32 now = 100;
        auto ticks = [&] { return now; };
        auto button = [&] {
            ++now;  // each look at the button takes a tick
            return now <= c.releasedAt;
        };
        EXPECT_EQ(TAddedListView::HeldForDrag(100, ticks, button), c.drags);
    }
    // A clock that stops with the button down gives up rather than waiting for ever.
    EXPECT_FALSE(TAddedListView::HeldForDrag(
        100, [] { return UInt32(100); }, [] { return true; }));
}

// A sizer row and a size-to-parent row, each switched off and set to idle every 30 ticks on its
// panel by the pointer, applied and saved: the file read again holds both so.
TEST_F(BedornerWindows, SizerRowsKeepTheirEnabledFlagAndIdleFrequencyThroughASave) {
    TBedornWnd* window = OpenOn('butC', cShowBehaviors);
    ASSERT_NE(window, nullptr);
    for (const char* row : {"Sizer", "Size to Parent"}) {
        SCOPED_TRACE(row);
        AddRow(window, row);
        const std::vector<std::string> rows = Rows(window->GetAttachedList());
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows.back(), row);
        // Clicking the new last row shows that row's panel, which the clicks below edit.
        fDriver->Click(RowPoint(window->GetAttachedList(), SInt32(rows.size())));
        ASSERT_NE(window->GetPanel(), nullptr);
        // 'NABL' turns the enabled flag off, 'IDLE' turns idling on, and the typed 30 is then kept
        // as the frequency.
        Click(window, 'NABL');
        Click(window, 'IDLE');
        TypeInto(window, 'IFRQ', "30");
    }
    Click(window, kApplyButtonID);
    EXPECT_EQ(fAlerts.Shown().size(), 0u);
    // Saving writes the file on disk. The view is read back from that file, not from the manager's
    // memory.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    fDriver->RunUntilIdle();

    const std::unique_ptr<TView> root = app_test::ReadSavedView(fFiles.Path() + "/Views.rsrc", 128);
    ASSERT_NE(root, nullptr);
    TView* view = root->SearchSubView('butC');
    ASSERT_NE(view, nullptr);
    TBehavior* sizer = nullptr;
    TBehavior* toParent = nullptr;
    // The sizer and the size-to-parent behavior are found by their classes, in whatever order they
    // were applied.
    for (TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior()) {
        if (dynamic_cast<TSizer*>(b)) sizer = b;
        if (dynamic_cast<TSizeToParent*>(b)) toParent = b;
    }
    for (TBehavior* b : {sizer, toParent}) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->IsEnabled());
        EXPECT_EQ(b->GetIdleFreq(), 30);
    }
}

// Hears the windows' notices.
class CNoticeListener : public MDependable_AC {
public:
    // Records each change code in the order it is received.
    void DoUpdate(ChangeID_AC code, MDependable_AC*, void*, CDependencySpace_AC*) override { fCodes.push_back(code); }
    std::vector<ChangeID_AC> fCodes;
};

TEST_F(BedornerWindows, AnActiveWindowAnnouncesEachPanelItShows) {
    TBedornWnd* behaviors = OpenOn('butA', cShowBehaviors);
    ASSERT_NE(behaviors, nullptr);
    CNoticeListener listener;
    behaviors->AddDependent(&listener);
    // Clicking the second row shows its panel, and exactly one notice of that kind is expected.
    fDriver->Click(RowPoint(behaviors->GetAttachedList(), 2));
    EXPECT_EQ(listener.fCodes, std::vector<ChangeID_AC>{kBehaviorsShownChange});
    // The listener leaves the behaviors window before moving to the adorners window, and its codes
    // are cleared, so only the adorners window's notice is counted.
    behaviors->RemoveDependent(&listener);
    App().PerformAsEvent([&] { fWorksheet->Select(); });
    fDriver->RunUntilIdle();
    TBedornWnd* adorners = OpenOn('butA', cShowAdorners);
    ASSERT_NE(adorners, nullptr);
    adorners->AddDependent(&listener);
    listener.fCodes.clear();
    fDriver->Click(RowPoint(adorners->GetAttachedList(), 2));
    EXPECT_EQ(listener.fCodes, std::vector<ChangeID_AC>{kAdornersShownChange});
    adorners->RemoveDependent(&listener);
}

// The windows on single views of the real views file, each chosen by a click: the rows they list
// for its bedorners, and an apply with no edits, which leaves the stored resource as it was.
class BedornerWindowsOnRealViews : public BedornerWindows {
protected:
    void SetUp() override {
        // The base fixture's SetUp is called directly, skipping BedornerWindows::SetUp and its
        // in-memory worksheet.
        WorksheetFixture::SetUp();
        const std::string copy = fFiles.Path() + "/xpostfacto.rsrc";
        // The fixture file is copied into the test directory and made writable, so applies and
        // saves change the copy and not the shared file.
        std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", copy);
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        ASSERT_EQ(FSMakeFSSpecFromPath(copy, &fFile), noErr);
    }
    FSSpec fFile;
};

TEST_F(BedornerWindowsOnRealViews, SingleViewsListTheirBedornersAndApplyUnchanged) {
    struct ViewCase {
        const char* what;
        ResID resource;
        IdentifierType view;
        CommandNumber kind;
        std::vector<std::string> rows;
    };
    const ViewCase kCases[] = {
        {"a text with a behavior of the file's own class", 1010, 'exof', cShowBehaviors, {"Behavior"}},
        {"the same text's adorners", 1010, 'exof', cShowAdorners, {}},
        {"a check box", 1010, 'debr', cShowBehaviors, {}},
        {"a grid window's install button", 1001, 'inst', cShowBehaviors, {}},
    };
    ResID open = 0;
    for (const ViewCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The worksheet is reopened only when the resource changes. The document is opened once
        // and then reused.
        if (open != c.resource) {
            if (fWorksheet) {
                App().PerformAsEvent([&] { fWorksheet->CloseByUser(); });
                fDriver->RunUntilIdle();
                fWorksheet = nullptr;
            }
            if (!fDocument) fDocument = Open(fFile);
            ASSERT_NE(OpenWorksheetOfDocument(c.resource), nullptr);
            open = c.resource;
        }
        App().PerformAsEvent([&] { fWorksheet->Select(); });
        fDriver->RunUntilIdle();
        ClickView(c.view);
        TView* chosen = ViewOf(c.view);
        ASSERT_TRUE(fDriver->ChooseMenuCommand(c.kind));
        auto* window = dynamic_cast<TBedornWnd*>(fManager->GetWindowOfKind(c.kind));
        ASSERT_NE(window, nullptr);
        // The view clicked on the worksheet is the one the window works on.
        EXPECT_EQ(window->GetSpecialView(), chosen);
        EXPECT_EQ(Rows(window->GetAttachedList()), c.rows);
        const std::vector<UInt8> before = Stored();
        ASSERT_FALSE(before.empty());
        Click(window, kApplyButtonID);
        EXPECT_EQ(fAlerts.Shown().size(), 0u);
        // An apply with no edits must leave the stored resource of the real file unchanged.
        EXPECT_EQ(Stored(), before);
        // The window is closed before the next case, so the next menu command opens a fresh window
        // for the newly chosen view.
        App().PerformAsEvent([&] { window->CloseByUser(); });
        fDriver->RunUntilIdle();
    }
}

}  // namespace
