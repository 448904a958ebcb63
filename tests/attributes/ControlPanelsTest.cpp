// The control, text, grid, scroller and scroll-bar panels as the user meets them on a 3.0 'View':
// a view clicked on the worksheet, the attributes window opened from the menu, values typed or
// clicked into the panels and applied with Enter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "app/manager/VBCManager.h"
#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/ControlBlocks.h"
#include "attributes/GridBlocks.h"
#include "attributes/LabelCluster.h"
#include "attributes/ScrollerBlocks.h"
#include "attributes/TextBlocks.h"
#include "attributes/TextStyleCluster.h"
#include "framework/application/TestDriver.h"
#include "framework/toolbox/Controls.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TEView.h"
#include "resources/TextStyleResources.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/attributes/AttributesFixture.h"

namespace control_panels_test {

using namespace app_test;

// Positions, sizes and names the view, then adds it to the window (or cluster) given. It returns
// the same pointer typed as the caller's class, so each view can be set up further on one line.
template <class T>
T* Placed(TView& window, T* view, IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    view->Locate(CLongPoint_AC(h, v), false);
    view->Resize(CLongPoint_AC(width, height), false);
    view->SetIdentifier(id);
    window.AddSubView(view);
    return view;
}

// Gives every grid the same 90 × 60 box. Because it takes and returns TGridView*, a TTextListView
// passes through it as a grid and keeps only the grid calls afterwards.
TGridView* Grid(TView& window, TGridView* grid, IdentifierType id, SInt32 h, SInt32 v) {
    Placed(window, grid, id, h, v, 90, 60);
    return grid;
}

// One view of each kind the panels edit, none overlapping.
std::unique_ptr<TWindow> EditedWindow() {
    // 460 × 330 holds every view without overlap; for example the three grids at h 140, 240 and
    // 340, each 90 wide, end at 230, 330 and 430.
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(460, 330), false);
    // Marks the window as a 3.0 view, which is the version whose panels these tests drive.
    window->SetViewVersion(0x0300);
    window->SetIdentifier('WIND');
    // Texts of no string list carry item 0, as the title cluster states such a text: an apply
    // that changes nothing then writes the bytes it read.
    const CStrListRef noList{kNoResource, 0};
    // Two buttons of width 60 at left 10 and 80 cover 10–70 and 80–140. 'butB' exists so that a
    // pending change meant for 'butA' can be shown not to reach it.
    for (auto [id, left, title] : {std::tuple{'butA', 10, "Alpha"}, std::tuple{'butB', 80, "Beta"}}) {
        TButton* button = Placed(*window, new TButton, id, left, 10, 60, 20);
        button->SetTitle(CStr255_AC(title), false);
        button->SetTitleRef(noList);
    }
    TCheckBox* check = Placed(*window, new TCheckBox, 'chk1', 150, 10, 80, 20);
    check->SetTitle(CStr255_AC("Check"), false);
    check->SetTitleRef(noList);
    // The cluster is 90 × 44 so the radio placed inside it at (4, 2) fits within it.
    TCluster* cluster = Placed(*window, new TCluster, 'clu1', 240, 10, 90, 44);
    cluster->SetLabel(CStr255_AC("Group"), false);
    cluster->SetLabelRef(noList);
    // The radio goes into the cluster, not the window, so the cluster is a view with a subview of
    // its own.
    Placed(*cluster, new TRadio, 'rad1', 4, 2, 60, 12);
    TStaticText* text = Placed(*window, new TStaticText, 'stat', 10, 60, 80, 16);
    text->SetText(CStr255_AC("Static"), false);
    text->SetTextRef(noList);
    Placed(*window, new TEditText, 'edit', 100, 60, 80, 16);
    // Value 7 is what the reset test expects the view still to hold after the number panel has
    // been brought into line.
    auto* number = Placed(*window, new TNumberText, 'numb', 190, 60, 60, 16);
    number->SetValues(7, 0, 100, false);
    Placed(*window, new TTEView, 'teev', 10, 90, 120, 60);
    // 'grid' has 2 rows and 2 columns and 'grd2' has 2 rows and 1 column. 'grd0' is left with
    // none, for the default-size test, and 'list' has 3 rows and 1 column.
    TGridView* uniform = Grid(*window, new TGridView, 'grid', 140, 90);
    uniform->InsRowFirst(2, 16);
    uniform->InsColFirst(2, 40);
    TGridView* mixed = Grid(*window, new TGridView, 'grd2', 240, 90);
    mixed->InsRowFirst(2, 16);
    mixed->InsColFirst(1, 40);
    Grid(*window, new TGridView, 'grd0', 340, 90);
    TGridView* list = Grid(*window, new TTextListView, 'list', 10, 160);
    list->InsRowFirst(3, 16);
    list->InsColFirst(1, 80);
    Placed(*window, new TScroller, 'scr1', 110, 160, 100, 60);
    // The maximum of 10 set here is what the scroll-bar test relies on: a value of 50, applied
    // while 10 is still in force, is held to 10.
    auto* bar = Placed(*window, new TScrollBar, 'sbar', 230, 160, 16, 80);
    bar->SetValues(5, 0, 10, false);
    return window;
}

// Every test starts from the one window built above, stored as 'View' 128 "Window", with the
// worksheet open on it.
class ControlPanelsTest : public AttributesFixture {
protected:
    void OpenDocument(std::vector<FileResource> more = {}) {
        // The edited window goes to the front of the list, so any extra resources a test passes
        // (such as a 'TxSt') follow it in the same document.
        more.insert(more.begin(), {'View', 128, "Window", ImageOf(*EditedWindow())});
        ASSERT_NE(OpenWorksheet(more, 128), nullptr);
    }
};

// Showing and then applying each kind without typing anything must leave the view's bytes exactly
// as they were. Each loop also checks that the panels were filled from the view before Enter.
TEST_F(ControlPanelsTest, ShowingThenApplyingChangesNoByteOfAnyKind) {
    OpenDocument();
    for (IdentifierType id : {'butA', 'chk1', 'clu1', 'stat', 'edit', 'numb', 'teev', 'grid', 'list', 'scr1', 'sbar'}) {
        SCOPED_TRACE(IdentifierText(id));
        ShowPanelsOf(id);
        const std::vector<UInt8> before = ImageOf(*ViewOf(id));
        PressEnter();
        EXPECT_EQ(ImageOf(*ViewOf(id)), before);
        EXPECT_TRUE(Stack().HasExtracted());
    }
    // Every panel of these kinds is built: none was refused as one still to come.
    auto* cache = dynamic_cast<CBlockCache*>(fManager->GetPanelCache());
    // The manager's cache has to be a CBlockCache for WasRefused to be asked. The numbers below
    // are panel IDs, each checked as not refused.
    ASSERT_NE(cache, nullptr);
    for (SInt16 id : {1202, 1203, 1205, 1206, 1207, 1212, 1213, 1215, 1216, 1217, 1218, 1219, 1222})
        EXPECT_FALSE(cache->WasRefused(id)) << id;
}

// Each click or field is applied with its own Enter, and each later check also proves that the
// earlier applied values stay. For example, sizeable is still on after the hilite apply.
TEST_F(ControlPanelsTest, EachControlFieldLandsInItsField) {
    OpenDocument();
    ShowPanelsOf('chk1');
    auto& box = View<TCheckBox>('chk1');
    const CLongRect_AC insetBefore = box.GetInset();
    ClickButton('SIZE');
    PressEnter();
    EXPECT_TRUE(box.IsSizeable());
    EXPECT_EQ(box.GetInset(), insetBefore);
    EXPECT_FALSE(box.IsHilited());
    ClickButton('HIGH');
    PressEnter();
    EXPECT_TRUE(box.IsHilited());
    EXPECT_TRUE(box.IsSizeable());
    TypeInto('LFLD', "3");
    PressEnter();
    // LFLD fills the first member of the inset, and TFLD (below) the second, giving (3, 2, 0, 0)
    // after both.
    EXPECT_EQ(box.GetInset(), CLongRect_AC(3, 0, 0, 0));
    // A control that is not sizeable takes the inset and stays not sizeable.
    ClickButton('SIZE');
    TypeInto('TFLD', "2");
    PressEnter();
    EXPECT_FALSE(box.IsSizeable());
    EXPECT_EQ(box.GetInset(), CLongRect_AC(3, 2, 0, 0));
    ClickButton('INON');
    TypeInto('LABL', "Checked");
    PressEnter();
    EXPECT_TRUE(box.IsOn());
    EXPECT_TRUE(box.GetStoredState());
    EXPECT_EQ(box.GetTitle(), "Checked");
}

// The popup PCHO and the number NCHO mirror each other. 0 shows the "other" item, item 5 follows a
// typed 5, and choosing item 12 types 12. 400 has no item, so choosing "other" leaves it, and the
// apply stores 400.
TEST_F(ControlPanelsTest, TheMessageShowsAsANumberAndAnItemEachFollowingTheOther) {
    OpenDocument();
    ShowPanelsOf('butA');
    auto& button = View<TButton>('butA');
    ASSERT_EQ(button.GetMessage(), 0);
    EXPECT_EQ(Field<TPopup>('PCHO').GetCurrentItem(), kOtherMessageItem);  // 0 is "other"
    TypeInto('NCHO', "5");
    // The popup is checked only after Tab has moved focus out of the number and the driver has run
    // to idle.
    fDriver->PressKey(kCharTab, kKeyTab);  // leaving the number shows its message
    fDriver->RunUntilIdle();
    EXPECT_EQ(Field<TPopup>('PCHO').GetCurrentItem(), 5);
    ASSERT_TRUE(fDriver->ChoosePopupItem(CViewPoint{{'PCHO'}}, 12));
    EXPECT_EQ(Field<TNumberText>('NCHO').GetValue(), 12);
    TypeInto('NCHO', "400");
    ASSERT_TRUE(fDriver->ChoosePopupItem(CViewPoint{{'PCHO'}}, kOtherMessageItem));
    EXPECT_EQ(Field<TNumberText>('NCHO').GetValue(), 400);  // "other" keeps the number
    PressEnter();
    EXPECT_EQ(button.GetMessage(), 400);
    EXPECT_EQ(Field<TPopup>('PCHO').GetCurrentItem(), kOtherMessageItem);
    EXPECT_EQ(Field<TPopup>('PCHO').GetMenuHandle()->items[0].text, "mOKHit");
}

// Make Default dims itself at once, but the button changes only on Enter. It grows by 4 on each
// side: location (10, 10) becomes (6, 6), size 60 × 20 becomes 68 × 28, the inset is 4 all round
// and the pen is 3 × 3.
TEST_F(ControlPanelsTest, MakeDefaultThenEnterGrowsTheButtonAndMakesItTheDefault) {
    OpenDocument();
    ShowPanelsOf('butA');
    auto& button = View<TButton>('butA');
    EXPECT_FALSE(Field<TButton>(kMakeDefaultID).IsDimmed());
    EXPECT_TRUE(Field<TButton>(kUnDefaultID).IsDimmed());
    ClickButton(kMakeDefaultID);
    EXPECT_TRUE(Field<TButton>(kMakeDefaultID).IsDimmed());
    PressEnter();
    EXPECT_TRUE(button.GetDefaultState());
    EXPECT_EQ(button.GetLocation(), CLongPoint_AC(6, 6));
    EXPECT_EQ(button.GetSize(), CLongPoint_AC(68, 28));
    EXPECT_EQ(button.GetInset(), CLongRect_AC(4, 4, 4, 4));
    ASSERT_NE(button.GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(button.GetDrawingEnvironment()->fPenSize, CPoint_AC(3, 3));
    EXPECT_TRUE(Field<TButton>(kMakeDefaultID).IsDimmed());
    EXPECT_FALSE(Field<TButton>(kUnDefaultID).IsDimmed());

    // Make and then undo before applying: only the undefault acts, and the geometry is back.
    ClickButton(kUnDefaultID);
    // The undefault puts back the original location, size and empty inset, so the 4-pixel growth
    // is undone exactly.
    PressEnter();
    EXPECT_FALSE(button.GetDefaultState());
    EXPECT_EQ(button.GetLocation(), CLongPoint_AC(10, 10));
    EXPECT_EQ(button.GetSize(), CLongPoint_AC(60, 20));
    EXPECT_EQ(button.GetInset(), CLongRect_AC());
}

// A Make Default clicked while 'butA' is shown must be dropped when the panels switch to 'butB'.
// Enter then leaves 'butB' byte for byte as it was before any click.
TEST_F(ControlPanelsTest, AMakeDefaultMeantForOneButtonNeverReachesTheNext) {
    OpenDocument();
    ShowPanelsOf('butB');
    // Taken on a first showing, before any click, as the reference bytes for 'butB'.
    const std::vector<UInt8> untouched = ImageOf(*ViewOf('butB'));
    ShowPanelsOf('butA');
    ClickButton(kMakeDefaultID);
    ShowPanelsOf('butB');
    PressEnter();
    EXPECT_FALSE(View<TButton>('butB').GetDefaultState());
    EXPECT_EQ(ImageOf(*ViewOf('butB')), untouched);
}

// The cluster takes its label. For the static text, the system radio starts on, clicking the right
// radio turns it off, and right is stored as justification -1.
TEST_F(ControlPanelsTest, ClusterAndStaticTextTakeTheirLabelsAndJustification) {
    OpenDocument();
    ShowPanelsOf('clu1');
    TypeInto('LABL', "Choices");
    PressEnter();
    EXPECT_EQ(View<TCluster>('clu1').GetLabel(), "Choices");

    ShowPanelsOf('stat');
    EXPECT_TRUE(Field<TRadio>('SYSR').IsOn());
    ClickButton('RGTR');
    EXPECT_FALSE(Field<TRadio>('SYSR').IsOn());
    TypeInto('LABL', "Right");
    PressEnter();
    EXPECT_EQ(View<TStaticText>('stat').GetJustification(), -1);
    EXPECT_EQ(View<TStaticText>('stat').GetText(), "Right");
}

// Justification 7 matches none of the four radios, so all show off. An apply that only changes the
// label must still keep the 7 rather than write any radio's value.
TEST_F(ControlPanelsTest, AJustificationNoRadioShowsTurnsNoneOnAndStays) {
    OpenDocument();
    View<TStaticText>('stat').SetJustification(7, false);  // as a damaged file holds it
    ShowPanelsOf('stat');
    EXPECT_TRUE(Stack().HasExtracted());
    for (IdentifierType radio : {'SYSR', 'CENR', 'RGTR', 'LFTR'}) EXPECT_FALSE(Field<TRadio>(radio).IsOn());
    TypeInto('LABL', "Kept");
    PressEnter();
    EXPECT_EQ(View<TStaticText>('stat').GetJustification(), 7);
    EXPECT_EQ(View<TStaticText>('stat').GetText(), "Kept");
}

// A maximum of 100 applied to a 300-character text cuts it to its first 100 characters, and the
// centre radio stores justification 1.
TEST_F(ControlPanelsTest, ATextViewIsCutToItsNewMaximum) {
    OpenDocument();
    auto& text = View<TTEView>('teev');
    text.SetText(std::string(300, 'x'), false);
    ASSERT_EQ(text.GetText().size(), 300u);
    ShowPanelsOf('teev');
    TypeInto('maxc', "100");
    ClickButton('CENR');
    PressEnter();
    EXPECT_EQ(text.GetMaxChars(), 100);
    EXPECT_EQ(text.GetText(), std::string(100, 'x'));
    EXPECT_EQ(text.GetJustification(), 1);
    // The field takes no more than the view keeps.
    EXPECT_EQ(Field<TNumberText>('maxc').GetMaximum(), kMaxTextChars);
}

// Minimum 5, maximum 9 and value 8, typed together and applied with one Enter, all land. The value
// 8 would fall outside the old limits' order only if it were set before them. The label field then
// shows the value as text.
TEST_F(ControlPanelsTest, ANumberTextTakesItsLimitsBeforeItsValueAndItsTitleFollows) {
    OpenDocument();
    ShowPanelsOf('numb');
    TypeInto('MINV', "5");
    TypeInto('MAXV', "9");
    TypeInto('INTV', "8");
    PressEnter();
    auto& number = View<TNumberText>('numb');
    EXPECT_EQ(number.GetMinimum(), 5);
    EXPECT_EQ(number.GetMaximum(), 9);
    EXPECT_EQ(number.GetValue(), 8);
    EXPECT_EQ(Field<TEditText>('LABL').GetText(), "8");
    TypeInto('MAXC', "20");
    PressEnter();
    EXPECT_EQ(number.GetMaxLength(), 20);
}

// The reset of the number panel runs on the panels alone, between the edit panel's apply and
// the next extraction; it is watched here on the panels as the apply leaves them.
struct ResetCase {
    // The limits and value are field texts, where an empty string means a blank field. The three
    // numbers are what the fields must hold once the reset has run.
    const char* what;
    const char* minimum;
    const char* maximum;
    const char* value;
    SInt32 minimumAfter, maximumAfter, valueAfter;
};
// For example, row two has minimum 20 and maximum 10: the maximum rises to 20 and the value 15
// then rises to 20. SInt32(0x80000000) is the lowest SInt32 and 0x7FFFFFFF the highest.
const ResetCase kResets[] = {
    {"no minimum: the lowest, the value down to the maximum", "", "10", "50", SInt32(0x80000000), 10, 10},
    {"crossed limits: the maximum up to the minimum", "20", "10", "15", 20, 20, 20},
    {"a value below the minimum rises to it", "5", "9", "1", 5, 9, 5},
    {"no maximum: the highest", "-3", "", "4", -3, 0x7FFFFFFF, 4},
};

// The edit-text block is found among the panel stack's subviews and its reset is called directly
// on field texts that were set without typing. The view itself must keep its value of 7.
TEST_F(ControlPanelsTest, TheNumberPanelIsBroughtIntoLineWithTheMaximumLength) {
    OpenDocument();
    ShowPanelsOf('numb');
    TEditTextBlock* block = nullptr;
    // The loop stops at the first TEditTextBlock, because the condition ends it once block is set.
    for (SInt32 i = 0; i < Stack().CountSubViews() && !block; ++i)
        block = dynamic_cast<TEditTextBlock*>(Stack().GetSubView(i));
    ASSERT_NE(block, nullptr);
    for (const ResetCase& c : kResets) {
        SCOPED_TRACE(c.what);
        Field<TNumberText>('MINV').SetText(CStr255_AC(c.minimum), false);
        Field<TNumberText>('MAXV').SetText(CStr255_AC(c.maximum), false);
        Field<TNumberText>('INTV').SetText(CStr255_AC(c.value), false);
        block->ResetViewzNumberBlock(ViewOf('numb'));
        EXPECT_EQ(Field<TNumberText>('MINV').GetValue(), c.minimumAfter);
        EXPECT_EQ(Field<TNumberText>('MAXV').GetValue(), c.maximumAfter);
        EXPECT_EQ(Field<TNumberText>('INTV').GetValue(), c.valueAfter);
    }
    // The view is not touched.
    EXPECT_EQ(View<TNumberText>('numb').GetValue(), 7);
}

// With no rows or columns to read from, the panel shows a row height of 16 and a column width of
// 75. The column count then takes up to 32767.
TEST_F(ControlPanelsTest, AGridWithoutRowsOrColumnsShowsTheDefaultSizes) {
    OpenDocument();
    ShowPanelsOf('grd0');
    EXPECT_EQ(Field<TNumberText>('rhgt').GetValue(), 16);
    EXPECT_EQ(Field<TNumberText>('cwdt').GetValue(), 75);
    EXPECT_EQ(Field<TNumberText>('cnum').GetMaximum(), 32767);
}

struct InsetCase {
    const char* typed;
    SInt16 stored;
};
// Odd positive insets rise to the next even number (3 to 4), while a negative one is kept (-3).
// 32767 is odd yet stays as it is, since 32768 does not fit an SInt16.
const InsetCase kInsets[] = {{"3", 4}, {"4", 4}, {"-3", -3}, {"0", 0}, {"32767", 32767}, {"-32768", -32768}};

// Each case is typed into both the row and the column inset and applied on the same grid, so it
// also overwrites the previous case.
TEST_F(ControlPanelsTest, AnOddInsetIsRaisedToEvenAndANegativeOneKept) {
    OpenDocument();
    ShowPanelsOf('grid');
    for (const InsetCase& c : kInsets) {
        SCOPED_TRACE(c.typed);
        TypeInto('rins', c.typed);
        TypeInto('cins', c.typed);
        PressEnter();
        EXPECT_EQ(View<TGridView>('grid').GetRowInset(), c.stored);
        EXPECT_EQ(View<TGridView>('grid').GetColInset(), c.stored);
    }
}

// Row heights of 12 and 30 are set straight on the view. After the apply, all three rows take the
// one typed height of 20, the selected cell is gone and the grid is no longer single-selection. A
// row count of 0 then leaves no rows.
TEST_F(ControlPanelsTest, ApplyingRebuildsEveryRowAndClearsTheSelection) {
    OpenDocument();
    // Rows of their own heights, which no file keeps (it keeps one height for all).
    auto& grid = View<TGridView>('grd2');
    grid.SetRowHeight(1, 1, 12);
    grid.SetRowHeight(2, 1, 30);
    ASSERT_EQ(grid.GetRowHeight(1), 12);
    ASSERT_EQ(grid.GetRowHeight(2), 30);
    ShowPanelsOf('grd2');
    // The cell is selected after the panels are shown, so the selection exists at the moment of
    // the apply.
    grid.SelectCell(CLongPoint_AC(1, 1), false, false, true);
    ASSERT_EQ(grid.CountSelectedCells(), 1);
    TypeInto('rnum', "3");
    TypeInto('rhgt', "20");
    ClickButton('mult');
    PressEnter();
    ASSERT_EQ(grid.GetNumberOfRows(), 3);
    for (SInt32 row = 1; row <= 3; ++row) EXPECT_EQ(grid.GetRowHeight(row), 20);
    EXPECT_EQ(grid.CountSelectedCells(), 0);
    EXPECT_FALSE(grid.IsSingleSelection());
    TypeInto('rnum', "0");
    PressEnter();
    EXPECT_EQ(grid.GetNumberOfRows(), 0);
}

// For a text list, the column-count field takes 1 and only 1. A value of 4, set past those limits
// without typing, still yields one column, while the width 50 is applied.
TEST_F(ControlPanelsTest, ATextListKeepsOneColumnAndItsFieldTakesNoOther) {
    OpenDocument();
    ShowPanelsOf('list');
    EXPECT_EQ(Field<TNumberText>('cnum').GetMinimum(), 1);
    EXPECT_EQ(Field<TNumberText>('cnum').GetMaximum(), 1);
    // Past the field's limits, as a paste could leave it: the list still gets one column.
    Field<TNumberText>('cnum').SetValue(4, false);
    TypeInto('cwdt', "50");
    PressEnter();
    EXPECT_EQ(View<TGridView>('list').GetNumberOfCols(), 1);
    EXPECT_EQ(View<TGridView>('list').GetColWidth(1), 50);
    // A plain grid after it: its field takes 0 to 32767 again.
    ShowPanelsOf('grid');
    // The limits of 1 to 1 belong to the list alone: the next grid shown restores 0 to 32767 in
    // the same field.
    EXPECT_EQ(Field<TNumberText>('cnum').GetMinimum(), 0);
    EXPECT_EQ(Field<TNumberText>('cnum').GetMaximum(), 32767);
}

// Checking both boxes makes the bars. The horizontal bar is named 'scrh', recorded as the
// scroller's horizontal ID and entered in the object dictionary.
TEST_F(ControlPanelsTest, TheScrollerPanelMakesAndRemovesItsBars) {
    OpenDocument();
    auto& scroller = View<TScroller>('scr1');
    ASSERT_EQ(scroller.GetScrollBar(kHSB), nullptr);
    ShowPanelsOf('scr1');
    ClickButton('ihsb');
    ClickButton('ivsb');
    PressEnter();
    TScrollerScrollBar* horizontal = scroller.GetScrollBar(kHSB);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->GetIdentifier(), IdentifierType('scrh'));
    EXPECT_EQ(scroller.GetHorzScrollBarID(), IdentifierType('scrh'));
    EXPECT_NE(ObjectDictionary().GetInfoForOwner(horizontal), nullptr);
    // The count of views beside the scroller is taken after the bars exist. It serves both to show
    // that a second apply adds nothing and that a removal takes exactly one away.
    const SInt32 views = scroller.GetSuperView()->CountSubViews();
    PressEnter();  // the boxes still on: no second bar
    EXPECT_EQ(scroller.GetSuperView()->CountSubViews(), views);
    EXPECT_EQ(scroller.GetScrollBar(kHSB), horizontal);

    // Selected on the worksheet, the vertical bar is still let go of cleanly.
    TScrollerScrollBar* vertical = scroller.GetScrollBar(kVSB);
    ASSERT_NE(vertical, nullptr);
    // The bar is selected on the worksheet first, so its removal must also drop it from the
    // selection and from the dictionary. Its ID becomes four spaces, while the horizontal bar
    // stays untouched.
    fManager->AddViewToSelection(vertical);
    ClickButton('ivsb');
    PressEnter();
    EXPECT_EQ(scroller.GetScrollBar(kVSB), nullptr);
    EXPECT_EQ(scroller.GetVertScrollBarID(), IdentifierType('    '));
    EXPECT_EQ(scroller.GetHorzScrollBarID(), IdentifierType('scrh'));
    EXPECT_EQ(scroller.GetScrollBar(kHSB), horizontal);
    EXPECT_EQ(scroller.GetSuperView()->CountSubViews(), views - 1);
    EXPECT_FALSE(fManager->IsViewSelected(vertical));
    EXPECT_EQ(ObjectDictionary().GetInfoForOwner(vertical), nullptr);
}

// The vertical radio starts on. After the apply the maximum is 100 but the value is 10, because it
// was set while the view's maximum was still 10; the direction is horizontal.
TEST_F(ControlPanelsTest, AScrollBarTakesItsValueBeforeItsRange) {
    OpenDocument();
    ShowPanelsOf('sbar');
    EXPECT_TRUE(Field<TRadio>('RVER').IsOn());
    TypeInto('INTV', "50");
    TypeInto('MAXV', "100");
    ClickButton('RHOR');
    PressEnter();
    auto& bar = View<TScrollBar>('sbar');
    EXPECT_EQ(bar.GetMaximum(), 100);
    EXPECT_EQ(bar.GetValue(), 10);  // held by the maximum in force when it was set
    EXPECT_EQ(bar.GetDirection(), kHorizontalScrollBar);
    EXPECT_TRUE(Field<TRadio>('RHOR').IsOn());
    EXPECT_FALSE(Field<TRadio>('RVER').IsOn());
}

// A style the document holds, chosen in the style cluster of each 3.0 panel that has one, from
// the menu or by its ID typed: the view takes the ID, the outline preference and the style.
TEST_F(ControlPanelsTest, TheStyleClusterGivesTheViewTheChosenStyle) {
    // The document gets a 'TxSt' 300 named "Mine" (bold, 14 point, Monaco) next to the view, so it
    // can be chosen in each style cluster.
    constexpr SInt16 kStyleID = 300;
    TextStyleSpec spec;
    spec.face = kBoldFace;
    spec.size = 14;
    spec.fontName = "Monaco";
    OpenDocument({{'TxSt', kStyleID, "Mine", EncodeTxSt(spec)}});
    struct Case {
        IdentifierType view;
        bool fromMenu;  // else typed into the ID and left with Tab
    };
    // One view of each kind the checks below tell apart: a control, a TTEView and a text list. The
    // cases alternate between choosing from the menu and typing the ID.
    for (const Case& c : {Case{'butA', true}, Case{'teev', false}, Case{'list', true}}) {
        SCOPED_TRACE(IdentifierText(c.view));
        ShowPanelsOf(c.view);
        // The panel must not already show 300, or the choice below would prove nothing.
        ASSERT_NE(Field<TNumberText>(kStyleNumberID).GetValue(), kStyleID);
        ScrollIntoView(kStyleNumberID, kStyleNameID);
        if (c.fromMenu) {
            const Menu& menu = *Field<TPopup>(kStylePopupID).GetMenuHandle();
            SInt16 item = 0;
            // Menu items count from 1, hence i + 1. The item whose text contains "300" is taken,
            // and if several do, the last one wins.
            for (size_t i = 0; i < menu.items.size(); ++i)
                if (menu.items[i].text.ToString().find("300") != std::string::npos) item = SInt16(i + 1);
            ASSERT_GT(item, 0) << "the document's style is not in the menu";
            ASSERT_TRUE(fDriver->ChoosePopupItem(CViewPoint{{kStylePopupID}}, item));
            fDriver->RunUntilIdle();
            EXPECT_EQ(Field<TNumberText>(kStyleNumberID).GetValue(), kStyleID);
        } else {
            TypeInto(kStyleNumberID, "300");
            fDriver->PressKey(kCharTab, kKeyTab);
            fDriver->RunUntilIdle();
        }
        // Either way of choosing fills the name field with the style's name, "Mine".
        EXPECT_EQ(Field<TStaticText>(kStyleNameID).GetText(), "Mine");
        ClickButton(kPreferOutlineID);
        PressEnter();
        SInt16 id = 0;
        bool outline = false;
        CTextStyle_AC style;
        // The style members are read through whichever class the view is. Anything that is neither
        // a TControl nor a TTEView must be a TTextGridView, or View fails.
        if (auto* control = dynamic_cast<TControl*>(ViewOf(c.view))) {
            id = control->GetTextStyleID();
            outline = control->GetPreferOutline();
            style = control->GetTextStyle();
        } else if (auto* text = dynamic_cast<TTEView*>(ViewOf(c.view))) {
            id = text->GetTextStyleID();
            outline = text->GetPreferOutline();
            style = text->GetTextStyle();
        } else {
            auto& grid = View<TTextGridView>(c.view);
            id = grid.GetTextStyleID();
            outline = grid.GetPreferOutline();
            style = grid.GetTextStyle();
        }
        EXPECT_EQ(id, kStyleID);
        EXPECT_TRUE(outline);
        EXPECT_EQ(style.fTextSize, 14);
        EXPECT_EQ(style.fTextFace, kBoldFace);
        // Shown again, the panel holds what the view took, and applying it changes nothing more.
        const std::vector<UInt8> applied = ImageOf(*ViewOf(c.view));
        ShowPanelsOf(c.view);
        EXPECT_EQ(Field<TNumberText>(kStyleNumberID).GetValue(), kStyleID);
        EXPECT_TRUE(Field<TCheckBox>(kPreferOutlineID).IsOn());
        PressEnter();
        EXPECT_EQ(ImageOf(*ViewOf(c.view)), applied);
    }
}

}  // namespace control_panels_test
