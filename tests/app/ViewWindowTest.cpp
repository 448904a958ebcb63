// The view-list window driven as the user drives it: the arrow keys over 3.0 rows and a 2.0 row
// at the bottom, an empty list, a new view resource, a rename that re-sorts the list, the name
// column following the window's width and the palette swapped for the run-mode marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/viewlist/ViewListCommands.h"
#include "app/viewlist/ViewWindow.h"
#include "editor/DisplayWindow.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/EditText.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "tests/app/ViewWritingTestSupport.h"

namespace {

using namespace app_test;

FileResource PlainView(ResID id, const char* name) {
    // A 100 by 60 view at the origin; its framework image becomes the resource data under the
    // given ID and name.
    TView view(CLongPoint_AC(0, 0), CLongPoint_AC(100, 60));
    return {kViewResourceType, id, name, FrameworkImage(&view)};
}

// Returned by modal responders to accept a dialog.
constexpr IdentifierType kOK = ' ok ';

// Whether the whole of the row lies in the part of the list its scroller shows.
bool RowShown(TVVTextListView& list, SInt32 row) {
    const TScroller* scroller = list.GetScroller(true);
    if (!scroller) return false;
    const CLongRect_AC cell = list.GetCellRect(CLongPoint_AC(1, row));
    // Converts the cell's top to the scroller's coordinates, for example top 160 at list location
    // 0 and translation 150 gives 10, shown if 10 plus the row height fits in the scroller's
    // height; no scroller means not shown.
    const SInt32 top = cell.top + list.GetLocation().v - scroller->GetTranslation().v;
    return top >= 0 && top + cell.GetHeight() <= scroller->GetSize().v;
}

class ViewWindowTest : public ViewDocumentFixture {
protected:
    TViewWindow& Window(TProtoDocument& document) { return *document.GetViewWindow(); }
    TVVTextListView& List(TProtoDocument& document) { return *Window(document).GetListView(); }
    // Clears the selection first, so an empty rows list leaves nothing selected; rows are 1-based
    // and selected through column 1.
    void Select(TProtoDocument& document, std::vector<SInt32> rows) {
        List(document).SetEmptySelection(true);
        for (SInt32 row : rows) List(document).SelectCell(CLongPoint_AC(1, row), true, true, true);
    }
    // The command chosen from the menus with the list window in front; false when disabled.
    bool Command(TProtoDocument& document, CommandNumber command) {
        // Brings the list window forward first so the command goes to it; RunUntilIdle lets any
        // queued work finish before the caller looks, and the return value is ChooseMenuCommand's
        // answer.
        Window(document).Select();
        const bool enabled = fDriver->ChooseMenuCommand(command);
        fDriver->RunUntilIdle();
        return enabled;
    }
};

// Three 3.0 rows and a 2.0 row at the bottom, which no key selects.
struct KeyCase {
    const char* what;
    std::vector<SInt32> before;
    // charCode 28 to 31 pairs with the left, right, up and down key codes; before and after are
    // 1-based rows.
    UInt8 charCode;
    UInt8 keyCode;
    UInt16 modifiers;
    std::vector<SInt32> after;
};
// Row 4 is the 2.0 row: a down press from row 3 leaves {3}, and the right arrow selects 3, not 4.
const KeyCase kKeys[] = {
    {"up with nothing selected", {}, 30, kKeyUpArrow, 0, {1}},
    {"up from the second", {2}, 30, kKeyUpArrow, 0, {1}},
    {"up on the first", {1}, 30, kKeyUpArrow, 0, {1}},
    {"shift-up extends", {2}, 30, kKeyUpArrow, kModifierShift, {1, 2}},
    {"down from the first", {1}, 31, kKeyDownArrow, 0, {2}},
    {"down onto the 2.0 row stays on the lowest 3.0 row", {3}, 31, kKeyDownArrow, 0, {3}},
    {"shift-down extends", {1}, 31, kKeyDownArrow, kModifierShift, {1, 2}},
    {"left selects the first", {3}, 28, kKeyLeftArrow, 0, {1}},
    {"right selects the lowest 3.0 row", {1}, 29, kKeyRightArrow, 0, {3}},
    {"return does nothing", {2}, 13, kKeyReturn, 0, {2}},
};

TEST_F(ViewWindowTest, ArrowKeysMoveTheSelectionOverRowsThatCanBeSelected) {
    TProtoDocument* document = Open(MakeFile(
        "Keys",
        {PlainView(128, "A"), PlainView(129, "B"), PlainView(130, "C"), {kOldViewResourceType, 128, "Old", {0, 0}}}));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(List(*document).GetNumberOfRows(), 4);
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.what);
        // The window is brought forward and the selection reset each case, so the cases do not
        // depend on one another.
        Window(*document).Select();
        Select(*document, c.before);
        fDriver->PressKey(c.charCode, c.keyCode, c.modifiers);
        EXPECT_EQ(List(*document).SelectedRows(), c.after);
    }
}

// A list longer than its window: the down key walks every row that can be selected down to the
// lowest one, scrolling it into sight, and the up key walks back to the first.
TEST_F(ViewWindowTest, ArrowKeysReachTheEndsOfAListThatScrolls) {
    for (const bool twoOhAtBottom : {false, true}) {
        SCOPED_TRACE(twoOhAtBottom ? "a 2.0 row at the bottom" : "3.0 rows only");
        std::vector<FileResource> resources;
        // Thirty views, IDs 128 to 157, fill rows 1 to 30, more than the window shows, so the walk
        // must scroll.
        for (ResID id = 128; id < 158; ++id) resources.push_back(PlainView(id, "View"));
        if (twoOhAtBottom) resources.push_back({kOldViewResourceType, 4444, "Old", {0, 0}});
        TProtoDocument* document = Open(MakeFile(twoOhAtBottom ? "ScrollOld" : "Scroll", resources));
        ASSERT_NE(document, nullptr);
        TVVTextListView& list = List(*document);
        const SInt32 lowest = 30;
        ASSERT_EQ(list.GetNumberOfRows(), twoOhAtBottom ? lowest + 1 : lowest);
        Window(*document).Select();
        fDriver->PressKey(28, kKeyLeftArrow, 0);
        ASSERT_EQ(list.SelectedRows(), std::vector<SInt32>{1});
        // Twenty-nine down presses from row 1 must land on each row in turn up to row 30, even
        // when a 31st row exists.
        for (SInt32 row = 2; row <= lowest; ++row) {
            fDriver->PressKey(31, kKeyDownArrow, 0);
            ASSERT_EQ(list.SelectedRows(), std::vector<SInt32>{row}) << "down to row " << row;
        }
        // One extra press at the lowest row must not move the selection, nor reach the 2.0 row.
        fDriver->PressKey(31, kKeyDownArrow, 0);
        EXPECT_EQ(list.SelectedRows(), std::vector<SInt32>{lowest}) << "down on the lowest row";
        EXPECT_TRUE(RowShown(list, lowest));
        for (SInt32 row = lowest - 1; row >= 1; --row) {
            fDriver->PressKey(30, kKeyUpArrow, 0);
            ASSERT_EQ(list.SelectedRows(), std::vector<SInt32>{row}) << "up to row " << row;
        }
        fDriver->PressKey(30, kKeyUpArrow, 0);
        EXPECT_EQ(list.SelectedRows(), std::vector<SInt32>{1}) << "up on the first row";
        EXPECT_TRUE(RowShown(list, 1));
    }
}

TEST_F(ViewWindowTest, SelectAllSelectsEveryRowThatCanBeSelected) {
    std::vector<FileResource> resources;
    // Forty views plus one old-type row give 41 rows, of which rows 1 to 40 are expected selected.
    for (ResID id = 128; id < 168; ++id) resources.push_back(PlainView(id, "View"));
    resources.push_back({kOldViewResourceType, 128, "Old", {0, 0}});
    TProtoDocument* document = Open(MakeFile("All", resources));
    ASSERT_NE(document, nullptr);
    TVVTextListView& list = List(*document);
    ASSERT_EQ(list.GetNumberOfRows(), 41);
    Select(*document, {35});
    EXPECT_TRUE(Command(*document, cSelectAll));
    std::vector<SInt32> all;
    for (SInt32 row = 1; row <= 40; ++row) all.push_back(row);
    EXPECT_EQ(list.SelectedRows(), all);  // the 2.0 row at the bottom stays unselected
}

// Select All chosen from the menu bar with the mouse, the list scrolled down: every row in view
// shows selected, as the row selected before did (a row a range, each highlighted in place).
TEST_F(ViewWindowTest, SelectAllFromTheMenuBarShowsEveryRowInViewSelected) {
    std::vector<FileResource> resources;
    for (ResID id = 128; id < 168; ++id) resources.push_back(PlainView(id, "View"));
    TProtoDocument* document = Open(MakeFile("Scrolled", resources));
    ASSERT_NE(document, nullptr);
    TVVTextListView& list = List(*document);
    Select(*document, {35});
    // Scrolls row 35 into view; the next asserts make sure row 1 is out of view, so the list
    // really is scrolled.
    list.RevealRect(list.GetCellRect(CLongPoint_AC(1, 35)), true);
    fDriver->RunUntilIdle();
    ASSERT_TRUE(RowShown(list, 35));
    ASSERT_FALSE(RowShown(list, 1));
    // A point of the last column's blank right end, in the row's top line.
    auto pixel = [&](SInt32 row) {
        // Samples two pixels in from the right of the last column and one below the top, a blank
        // spot that shows only the highlight.
        const CLongRect_AC cell = list.GetCellRect(CLongPoint_AC(list.GetNumberOfCols(), row));
        return fDriver->PixelAt(CTestDriver::GlobalPoint(&list, CLongPoint_AC(cell.right - 2, cell.top + 1)));
    };
    const UInt32 selected = pixel(35), plain = pixel(34);
    // Selected and unselected rows must differ in this pixel, or the comparison below would prove
    // nothing.
    ASSERT_NE(selected, plain);

    Window(*document).Select();
    // Picked through the menu bar, not as a plain command, so the drawing after a menu closes is
    // what is checked.
    ASSERT_TRUE(fDriver->PickMenuItem(cSelectAll));
    fDriver->RunUntilIdle();
    // Every row whose top line shows, the last one partly shown among them.
    const TScroller* scroller = list.GetScroller(true);
    ASSERT_NE(scroller, nullptr);
    // Looser than RowShown: only the row's top line must lie inside the scroller, so a partly
    // shown last row is checked too.
    auto topLineShown = [&](SInt32 row) {
        const SInt32 top =
            list.GetCellRect(CLongPoint_AC(1, row)).top + list.GetLocation().v - scroller->GetTranslation().v;
        return top >= 0 && top + 1 < scroller->GetSize().v;
    };
    SInt32 shown = 0;
    for (SInt32 row = 1; row <= 40; ++row) {
        if (!topLineShown(row)) continue;
        ++shown;
        EXPECT_EQ(pixel(row), selected) << "row " << row;
    }
    // At least four rows must be counted, so the loop cannot pass by checking none.
    EXPECT_GT(shown, 3);
    EXPECT_EQ(list.SelectedRows().size(), size_t(40));
}

// The menu states the list window gives, by mode and by whether a row is selected.
struct StateCase {
    bool editMode;
    bool selected;
    CommandNumber command;
    bool enabled;
};
// In run mode, Show Worksheet is the only command listed here that stays enabled.
const StateCase kStates[] = {
    {true, true, cCut, true},
    {true, true, cCopy, true},
    {true, true, cClear, true},
    {true, true, cDuplicate, true},
    {true, true, cConvertToR13, true},
    {true, true, cConvertTo3Oh, true},
    {true, true, cShowHierarchy, true},
    {true, true, cShowRez, true},
    {true, true, cShowWorksheet, true},
    {true, true, cNewViewResource, true},
    {true, true, cRenameViewResource, true},
    {true, true, cSelectAll, true},
    {true, true, 6001, false},
    {true, true, 6008, false},
    {true, false, cCut, false},
    {true, false, cCopy, false},
    {true, false, cShowWorksheet, false},
    {true, false, cRenameViewResource, false},
    {true, false, cNewViewResource, true},
    {false, true, cCopy, false},
    {false, true, cPaste, false},
    {false, true, cShowWorksheet, true},
    {false, true, cCut, false},
    {false, true, cClear, false},
    {false, true, cDuplicate, false},
    {false, true, cShowHierarchy, false},
    {false, true, cNewViewResource, false},
    {false, true, cRenameViewResource, false},
};

TEST_F(ViewWindowTest, TheMenusFollowTheModeAndTheSelection) {
    TProtoDocument* document = Open(MakeFile("Menus", {PlainView(128, "A"), PlainView(129, "B")}));
    ASSERT_NE(document, nullptr);
    Window(*document).Select();
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << (c.editMode ? " edit" : " run")
                                        << (c.selected ? " selected" : " none selected"));
        Select(*document, c.selected ? std::vector<SInt32>{1} : std::vector<SInt32>{});
        // Run mode is set only while SetupTheMenus computes the states, then edit mode is restored
        // before the states are read, so later cases start in edit mode.
        gEditMode = c.editMode;
        App().SetupTheMenus();
        gEditMode = true;
        EXPECT_EQ(GetCommandStates().IsEnabled(c.command), c.enabled);
    }
}

TEST_F(ViewWindowTest, AnEmptyListShowsTheNoteAndItsKeysAndRenameDoNothing) {
    // An ICON resource alone gives no view rows; the list then holds one row for the note.
    TProtoDocument* document = Open(MakeFile("Empty", {{'ICON', 128, "", {0}}}));
    ASSERT_NE(document, nullptr);
    TVVTextListView& list = List(*document);
    ASSERT_EQ(list.GetNumberOfRows(), 1);
    Str255 note;
    {
        CSaveResFile_AC saved(gApplicationRefNum);
        GetIndString(note, kMiscStringsID, 1);
    }
    const std::string text = CStr255_AC::FromPascal(note).ToString();
    // At least 15 characters, so the third column's part, from index 14 on, is not empty.
    ASSERT_GE(text.size(), 15u);
    // The note is split over the three columns: characters 0 to 7, 8 to 13, and 14 onward.
    EXPECT_EQ(list.GetText(CLongPoint_AC(1, 1)).ToString(), text.substr(0, 8));
    EXPECT_EQ(list.GetText(CLongPoint_AC(2, 1)).ToString(), text.substr(8, 6));
    EXPECT_EQ(list.GetText(CLongPoint_AC(3, 1)).ToString(), text.substr(14));
    Window(*document).Select();
    // The four arrow character codes, pressed without key codes; the single note row must stay
    // unselected.
    for (UInt8 key : {UInt8(28), UInt8(29), UInt8(30), UInt8(31)}) fDriver->PressKey(key);
    EXPECT_TRUE(list.IsSelectionEmpty());
    // Fails the test if any dialog opens while the disabled rename is tried.
    SetModalResponder([](TWindow*) -> IdentifierType {
        ADD_FAILURE() << "no dialog for an empty list";
        return kOK;
    });
    EXPECT_FALSE(Command(*document, cRenameViewResource));
    SetModalResponder({});
    EXPECT_FALSE(Window(*document).GetPalette()->SearchSubView(kRenameButton)->IsActive());
    EXPECT_FALSE(Window(*document).GetPalette()->SearchSubView(kHierarchyButton)->IsActive());
}

// A view resource pasted into the empty list of a new document: with its row clicked, every button that acts on a
// row is drawn active, as the menus are, and a click on one of them reaches the row.
TEST_F(ViewWindowTest, AfterAPasteIntoAnEmptyListTheRowButtonsAreDrawnActive) {
    TProtoDocument* source = Open(MakeFile("Source", {PlainView(300, "Pasted")}));
    ASSERT_NE(source, nullptr);
    Select(*source, {1});
    ASSERT_TRUE(Command(*source, cCopy));
    // The new document's window comes to the front, which is how the target document is found.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cNew));
    fDriver->RunUntilIdle();
    TWindow* front = CWindowManager::Get()->FrontWindow();
    auto* target = dynamic_cast<TProtoDocument*>(front ? front->GetDocument() : nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target, source);
    // Typed, so that no menu drawn over the palette has it drawn again afterwards.
    fDriver->PressKey('v', kKeyUnknown, kModifierCommand);
    fDriver->RunUntilIdle();
    TVVTextListView& list = List(*target);
    // After the paste, the target document is expected to hold exactly one view resource.
    ASSERT_EQ(target->GetViewRsrcList()->GetSize(), 1u);
    const CLongRect_AC cell = list.GetCellRect(CLongPoint_AC(3, 1));
    // Clicks four pixels into the name column, halfway down the only row, to select it.
    fDriver->Click(CTestDriver::GlobalPoint(&list, CLongPoint_AC(cell.left + 4, (cell.top + cell.bottom) / 2)));
    fDriver->RunUntilIdle();
    ASSERT_FALSE(list.IsSelectionEmpty());
    for (IdentifierType id :
         {kRenameButton, kNewWindowButton, kHierarchyButton, kRezButton, kToR13Button, kTo3OhButton}) {
        // Traces the identifier's four bytes, the highest first.
        SCOPED_TRACE(std::string({char(id >> 24), char(id >> 16), char(id >> 8), char(id)}));
        const TView* button = Window(*target).GetPalette()->SearchSubView(id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsActive());
        // A dimmed button is drawn through a grey pattern: no two black pixels side by side.
        SInt32 longestRun = 0;
        for (SInt32 v = 0; v < button->GetSize().v; ++v)
            for (SInt32 h = 0, run = 0; h < button->GetSize().h; ++h) {
                const bool black = (fDriver->PixelAt(CTestDriver::GlobalPoint(button, {h, v})) & 0xFFu) == 0;
                run = black ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        EXPECT_GE(longestRun, 4) << "drawn in solid black, not dimmed";
    }
    const TView* hierarchy = Window(*target).GetPalette()->SearchSubView(kHierarchyButton);
    // A click at the hierarchy button's centre must reach the row and open resource 300's
    // hierarchy window.
    fDriver->Click(CTestDriver::GlobalPoint(hierarchy, {hierarchy->GetSize().h / 2, hierarchy->GetSize().v / 2}));
    fDriver->RunUntilIdle();
    EXPECT_NE(Manager(*target, kViewResourceType, 300)->GetWindowOfKind(kHierarchyWindowKind), nullptr);
}

TEST_F(ViewWindowTest, NewViewProposesTheNextNameAndAFreeIDAndOpensItsWorksheet) {
    TProtoDocument* document =
        Open(MakeFile("New", {PlainView(128, "A"), PlainView(129, "B"), PlainView(201, "C"), PlainView(203, "D")}));
    ASSERT_NE(document, nullptr);
    std::string proposedName;
    SInt32 proposedID = 0;
    SetModalResponder([&](TWindow* dialog) -> IdentifierType {
        // Reads the proposed name and ID from the 'RNam' and 'RNum' fields, then accepts.
        proposedName = dynamic_cast<TEditText*>(dialog->SearchSubView('RNam'))->GetText().ToString();
        proposedID = dynamic_cast<TNumberText*>(dialog->SearchSubView('RNum'))->GetValue();
        return kOK;
    });
    EXPECT_TRUE(Command(*document, cNewViewResource));
    SetModalResponder({});
    // With four resources present, the expected proposal is "No Name-5".
    EXPECT_EQ(proposedName, "No Name-5");
    EXPECT_TRUE(IsSafeViewID(proposedID));
    ASSERT_EQ(document->GetViewRsrcList()->GetSize(), 5);
    CVBCManager* added = Manager(*document, kViewResourceType, ResID(proposedID));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetRsrcName().ToString(), "No Name-5");
    // The new resource's row, at its index in the resource list, is the one selected.
    EXPECT_EQ(List(*document).SelectedRows(),
              std::vector<SInt32>{SInt32(document->GetViewRsrcList()->GetIndex(added))});
    EXPECT_NE(added->GetWindowOfKind(6004), nullptr);
    EXPECT_GE(document->GetChangeCount(), 1);
}

TEST_F(ViewWindowTest, ACancelledNewViewAddsNothing) {
    TProtoDocument* document = Open(MakeFile("Cancel", {PlainView(128, "A")}));
    ASSERT_NE(document, nullptr);
    // Answers with the dialog's own cancel item, so nothing may be added.
    SetModalResponder([](TWindow* dialog) { return dialog->GetCancelItemID(); });
    Command(*document, cNewViewResource);
    SetModalResponder({});
    EXPECT_EQ(document->GetViewRsrcList()->GetSize(), 1);
}

TEST_F(ViewWindowTest, ARenameThatSortsElsewhereTakesTheSelectionAlong) {
    TProtoDocument* document =
        Open(MakeFile("Rename", {PlainView(128, "Alpha"), PlainView(129, "Beta"), PlainView(130, "Gamma")}));
    ASSERT_NE(document, nullptr);
    // With sorting on, renaming Alpha, row 1, to Zulu moves it to row 3, and the selection must
    // follow it there.
    document->SetViewViewerSorting(true);
    Select(*document, {1});
    SetModalResponder([](TWindow* dialog) -> IdentifierType {
        dynamic_cast<TEditText*>(dialog->SearchSubView('RNam'))->SetText(CStr255_AC("Zulu"), false);
        return kOK;
    });
    EXPECT_TRUE(Command(*document, cRenameViewResource));
    SetModalResponder({});
    EXPECT_EQ(document->VBCManagerAt(3)->GetRsrcName().ToString(), "Zulu");
    EXPECT_EQ(document->VBCManagerAt(3)->GetRsrcID(), 128);
    EXPECT_EQ(List(*document).SelectedRows(), std::vector<SInt32>{3});
    // The name column's text carries a leading space before the name.
    EXPECT_EQ(List(*document).GetText(CLongPoint_AC(3, 3)).ToString(), " Zulu");
}

TEST_F(ViewWindowTest, TheNameColumnFollowsTheWindowsWidth) {
    TProtoDocument* document = Open(MakeFile("Width", {PlainView(128, "A")}));
    ASSERT_NE(document, nullptr);
    TVVTextListView& list = List(*document);
    const SInt16 before = list.GetColWidth(3);
    const CLongPoint_AC size = Window(*document).GetSize();
    // The changes add up: with name width W, +30 gives W + 30 and -20 then gives W + 10, while
    // columns 1 and 2 stay 50 and 45.
    for (SInt32 change : {30, -20}) {
        SCOPED_TRACE(change);
        const SInt16 width = list.GetColWidth(3);
        const CLongPoint_AC now = Window(*document).GetSize();
        Window(*document).Resize(CLongPoint_AC(now.h + change, now.v), true);
        EXPECT_EQ(list.GetColWidth(3), width + change);
        EXPECT_EQ(list.GetColWidth(1), 50);
        EXPECT_EQ(list.GetColWidth(2), 45);
    }
    // Back at the first size, the name column must return exactly to its first width.
    Window(*document).Resize(size, true);
    EXPECT_EQ(list.GetColWidth(3), before);
}

TEST_F(ViewWindowTest, RunModeShowsTheMarkerInPlaceOfThePalette) {
    TProtoDocument* document = Open(MakeFile("Mode", {PlainView(128, "A")}));
    ASSERT_NE(document, nullptr);
    TViewWindow& window = Window(*document);
    TView* palette = window.SearchSubView(kViewerPaletteID);
    TView* marker = window.SearchSubView(kViewerRunModeID);
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(palette->IsShown());
    EXPECT_FALSE(marker->IsShown());
    gEditMode = false;
    // UpdatePalette shows the palette or the run-mode marker according to gEditMode, never both.
    window.UpdatePalette();
    EXPECT_FALSE(palette->IsShown());
    EXPECT_TRUE(marker->IsShown());
    gEditMode = true;
    window.UpdatePalette();
    EXPECT_TRUE(palette->IsShown());
    EXPECT_FALSE(marker->IsShown());
}

}  // namespace

namespace {

// The items the Windows menu lists after its own: each window's command and title.
std::vector<std::pair<CommandNumber, std::string>> ListedWindows() {
    std::vector<std::pair<CommandNumber, std::string>> listed;
    TMenuBar* bar = TMenuBar::Get();
    // Empty when there is no menu bar or no Windows menu.
    if (!bar || !bar->GetMenu(kWindowsMenuID)) return listed;
    for (const MenuItem& item : bar->GetMenu(kWindowsMenuID)->items)
        if (item.command >= 901 && item.command < 1000) listed.emplace_back(item.command, item.text.ToString());
    return listed;
}

}  // namespace

// The Windows menu lists the open windows; choosing one through the menu bar brings it forward.
TEST_F(ViewWindowTest, TheWindowsMenuListsTheOpenWindowsAndBringsTheChosenOneForward) {
    TProtoDocument* document = Open(MakeFile("Listed", {PlainView(128, "A")}));
    ASSERT_NE(document, nullptr);
    Select(*document, {1});
    ASSERT_TRUE(Command(*document, cShowWorksheet));
    TWindow* worksheet = Manager(*document, kViewResourceType, 128)->GetWindowOfKind(kWorksheetWindowKind);
    ASSERT_NE(worksheet, nullptr);
    EXPECT_TRUE(worksheet->IsFrontWindow());
    App().SetupTheMenus();
    const auto listed = ListedWindows();
    ASSERT_EQ(listed.size(), 2u);
    // The view list comes first and the worksheet second.
    EXPECT_EQ(listed[0].second, Window(*document).GetTitle().ToString());
    EXPECT_EQ(listed[1].second, worksheet->GetTitle().ToString());
    // The front window's item is checked.
    EXPECT_TRUE(GetCommandStates().IsChecked(listed[1].first));
    EXPECT_FALSE(GetCommandStates().IsChecked(listed[0].first));

    ASSERT_TRUE(fDriver->PickMenuItem(listed[0].first));
    fDriver->RunUntilIdle();
    EXPECT_TRUE(Window(*document).IsFrontWindow());
    ASSERT_TRUE(fDriver->PickMenuItem(listed[1].first));
    fDriver->RunUntilIdle();
    EXPECT_TRUE(worksheet->IsFrontWindow());

    // With the worksheet closed, the menu lists the view list alone, and once only.
    ASSERT_TRUE(fDriver->PickMenuItem(cClose));
    fDriver->RunUntilIdle();
    ASSERT_EQ(App().GetDocuments().size(), 1u);
    App().SetupTheMenus();
    const auto after = ListedWindows();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].second, Window(*document).GetTitle().ToString());
}

// Closing the view list closes its document, worksheets and all: no document stays open
// without its list.
TEST_F(ViewWindowTest, ClosingTheViewListClosesItsDocumentWithItsWorksheet) {
    TProtoDocument* document = Open(MakeFile("Closed", {PlainView(128, "A")}));
    ASSERT_NE(document, nullptr);
    Select(*document, {1});
    ASSERT_TRUE(Command(*document, cShowWorksheet));
    ASSERT_NE(Manager(*document, kViewResourceType, 128)->GetWindowOfKind(kWorksheetWindowKind), nullptr);
    Window(*document).Select();
    fDriver->RunUntilIdle();
    CWindowManager* wm = CWindowManager::Get();
    ASSERT_NE(wm, nullptr);
    const Rect box = wm->GetCloseBoxRect(&Window(*document));
    // Clicks the middle of the list window's close box; Point takes the vertical coordinate first.
    fDriver->Click(Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
    fDriver->RunUntilIdle();
    EXPECT_TRUE(App().GetDocuments().empty());
    App().SetupTheMenus();
    EXPECT_TRUE(ListedWindows().empty());
}

// The real fixture's View 1041, a row of four headers wider than a new proto view: each header
// is drawn, in black, in edit mode and in run mode alike.
TEST_F(ViewWindowTest, TheFixturesUpdateListShowsItsFourHeadersInBlack) {
    const std::string copy = fFiles.Path() + "/views.rsrc";
    // The test opens a copy in its own file area, not the shared fixture.
    std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", copy);
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(copy, &spec), noErr);
    TProtoDocument* document = Open(spec);
    ASSERT_NE(document, nullptr);
    CVBCManager* manager = Manager(*document, kViewResourceType, 1041);
    ASSERT_NE(manager, nullptr);
    // Selects the row of resource 1041 by its index in the resource list.
    Select(*document, {SInt32(document->GetViewRsrcList()->GetIndex(manager))});
    ASSERT_TRUE(Command(*document, cShowWorksheet));
    for (bool editMode : {true, false}) {
        SCOPED_TRACE(editMode ? "edit mode" : "run mode");
        if (!editMode) {
            // After command 4100, gEditMode is expected false, as the next assert checks.
            ASSERT_TRUE(fDriver->ChooseMenuCommand(4100));
            fDriver->RunUntilIdle();
        }
        ASSERT_EQ(gEditMode, editMode);
        TWindow* worksheet = manager->GetWindowOfKind(kWorksheetWindowKind);
        ASSERT_NE(worksheet, nullptr);
        worksheet->Select();
        fDriver->RunUntilIdle();
        for (IdentifierType header : {'item', 'inst', 'avai', 'acti'}) {
            // Traces the header's four bytes in memory order.
            SCOPED_TRACE(testing::Message() << std::string(reinterpret_cast<const char*>(&header), 4));
            TView* label = manager->GetProtoView()->SearchSubView(header);
            ASSERT_NE(label, nullptr);
            // The lowest low byte over the label; 0 means at least one black pixel was drawn.
            UInt32 darkest = 0xFF;
            for (SInt32 v = 0; v < label->GetSize().v; ++v)
                for (SInt32 h = 0; h < label->GetSize().h; ++h)
                    darkest = std::min(darkest, fDriver->PixelAt(CTestDriver::GlobalPoint(label, {h, v})) & 0xFFu);
            EXPECT_EQ(darkest, 0u) << "drawn, in black";
        }
    }
    ASSERT_TRUE(fDriver->ChooseMenuCommand(4100));
    fDriver->RunUntilIdle();
}
