// The text-style and adornment commands as a user gives them: views clicked on the worksheet, the
// command chosen from the menu, the dialog answered by clicks on its controls; and the menus'
// enabling over selections and window kinds, with the document's own answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "editor/arrange/Aligners.h"
#include "attributes/TextStyleCluster.h"
#include "editor/arrange/AdornWindow.h"
#include "editor/DisplayWindow.h"
#include "editor/SelectionPredicates.h"
#include "editor/arrange/StyleCommands.h"
#include "framework/commands/Tracker.h"
#include "framework/commands/UndoHandler.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/GridView.h"
#include "framework/views/EditText.h"
#include "framework/views/Picture.h"
#include "framework/views/SubViewLookup.h"
#include "framework/windows/WindowManager.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

// Typed into the dialog as text; the 18 of its size is what the tests read back as fTextSize.
constexpr SInt16 kBigStyleID = 300;  // a 'TxSt' of the document: 18 point, bold

// The 'TxSt' bytes: face, filler, size, colour, then the font name (empty: the system font).
std::vector<UInt8> BigStyle() { return {0x01, 0x00, 0x00, 0x12, 0, 0, 0, 0, 0, 0, 0x00}; }

// Returns the same pointer so placement can be written inline in AddSubView; the identifier is
// what Find, ClickView and the dialogs' lookups search by.
template <class T>
T* Placed(T* view, IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    view->Locate(CLongPoint_AC(h, v), false);
    view->Resize(CLongPoint_AC(width, height), false);
    view->SetIdentifier(id);
    view->SetViewVersion(kViewVersion3);
    return view;
}

// The window 'View' 128: a button with style 130 and outline preferred, framed and drawn by the
// shared draw adorner; a picture; a text grid; a plain view; a container with a check box.
std::unique_ptr<TWindow> StyledWindow() {
    // Built only to be turned into the bytes of 'View' 128 by ImageOf in SetUp.
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(360, 260), false);
    window->SetViewVersion(kViewVersion3);
    auto* button = Placed(new TButton, 'butn', 20, 20, 80, 20);
    button->SetTitle(CStr255_AC("Press"), false);
    // Style 130 with outline on is what the style dialog shows when this button is the special
    // view.
    button->SetTextStyleID(130);
    button->SetPreferOutline(true);
    // The adornment tests expect exactly these two, the shared draw adorner first.
    button->AddAdorner(TAdorner::fgDrawAdorner, 50);
    button->AddAdorner(new TFrameAdorner, 60);
    window->AddSubView(button);
    window->AddSubView(Placed(new TPicture, 'pict', 20, 60, 40, 40));
    window->AddSubView(Placed(new TTextGridView, 'grid', 120, 20, 100, 60));
    window->AddSubView(Placed(new TView, 'plan', 260, 20, 40, 30));
    // The check box sits inside this container, not beside the button, so 'butn' and 'chk1' are
    // not siblings in the enabling cases.
    TView* container = Placed(new TView, 'cont', 120, 110, 160, 80);
    window->AddSubView(container);
    auto* check = Placed(new TCheckBox, 'chk1', 10, 10, 90, 20);
    check->SetTitle(CStr255_AC("Check"), false);
    container->AddSubView(check);
    return window;
}

class StyleCommands : public WorksheetFixture {
protected:
    // The document holds 'View' 128 and the 'TxSt' kBigStyleID; the worksheet is moved inside an
    // event, as a user's drag would be.
    void SetUp() override {
        WorksheetFixture::SetUp();
        if (TWindow* worksheet = OpenWorksheet(
                {{'View', 128, "Styled", ImageOf(*StyledWindow())}, {'TxSt', kBigStyleID, "Big", BigStyle()}}, 128))
            App().PerformAsEvent([&] { worksheet->Locate(CLongPoint_AC(200, 40), true); });
        // Lets the queued events finish before the worksheet is checked.
        fDriver->RunUntilIdle();
        ASSERT_NE(fWorksheet, nullptr) << "error " << App().GetLastError();
    }
    void TearDown() override {
        // An empty responder, so no answer set by a test outlives it.
        SetModalResponder({});
        WorksheetFixture::TearDown();
    }
    // Clicks queued on the posed dialog's controls, in order; the modal loop plays them.
    void Click(TWindow* window, IdentifierType id, SInt16 clicks = 1) {
        // A missing control records a failure but leaves the rest of the answer to run.
        TView* view = window->SearchSubView(id);
        if (!view) {
            ADD_FAILURE() << "no " << IdentifierText(id) << " in the dialog";
            return;
        }
        // Queued at the view's centre; the modal loop plays the clicks in the order given.
        fDriver->GetInput().Click(CTestDriver::CenterOf(view), clicks);
    }
    // Answers the next dialog with clicks on the controls named, after noting the window.
    void AnswerWith(std::vector<IdentifierType> clicks, std::function<void(TWindow&)> look = {}) {
        // Reset so fPosed counts only dialogs posed after this answer is set.
        fPosed = 0;
        // look runs before any click, so it sees the controls as the dialog first shows them.
        SetModalResponder([this, clicks, look](TWindow* window) {
            ++fPosed;
            if (look) look(*window);
            for (IdentifierType id : clicks) Click(window, id);
            return kNoIdentifier;
        });
    }
    // The style-ID dialog: the number field emptied (to its end, then Backspace over what it
    // showed), the ID typed in, then OK.
    void AnswerStyleID(const std::string& id, std::function<void(TWindow&)> look = {}) {
        fPosed = 0;
        SetModalResponder([this, id, look](TWindow* window) {
            ++fPosed;
            if (look) look(*window);
            Click(window, kStyleNumberID);
            // Six presses each way: the caret is taken to the end, then up to six characters are
            // erased before the new ID is typed.
            for (int i = 0; i < 6; ++i) fDriver->GetInput().PressKey(0x1D, kKeyRightArrow);
            for (int i = 0; i < 6; ++i) fDriver->GetInput().PressKey(8, kKeyDelete);
            fDriver->GetInput().TypeText(id);
            Click(window, 'okay');
            return kNoIdentifier;
        });
    }
    // The menus are set up inside an event, as the app does before a menu shows, then the shared
    // command states are read.
    bool Enabled(CommandNumber command) {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return GetCommandStates().IsEnabled(command);
    }
    bool Checked(CommandNumber command) {
        App().PerformAsEvent([&] { App().SetupTheMenus(); });
        return GetCommandStates().IsChecked(command);
    }
    // Tests compare it before and after a command: one more for a change made, equal for a cancel.
    SInt32 ChangeCount() const { return fManager->GetDocument()->GetChangeCount(); }
    // A change that can be undone: the plain view dragged by 10 pixels.
    void MakeAnUndoableChange() {
        ClickView('plan');
        DragView('plan', 10, 0);
        ASSERT_TRUE(Enabled(cUndo));
    }
    TProtoView* Proto() const { return fManager->GetProtoView(); }
    template <class T = TView>
    T* Find(IdentifierType id) const {
        // Null when no subview has the ID or it is not a T.
        return dynamic_cast<T*>(Proto()->SearchSubView(id));
    }
    // Empty for a null view or one with no adorner list; the list's order is kept.
    static std::vector<const TAdorner*> AdornersOf(const TView* view) {
        std::vector<const TAdorner*> adorners;
        if (const TAdornerList* list = view ? view->GetAdornerList() : nullptr)
            for (const AdornerElement& entry : list->Entries()) adorners.push_back(entry.fAdorner);
        return adorners;
    }

    // How many dialogs the responder has answered since the last AnswerWith or AnswerStyleID.
    int fPosed = 0;
};

// --- Text style ------------------------------------------------------------------------------

struct StartCase {
    const char* what;
    // Clicked, so it becomes the special view the dialog starts from.
    IdentifierType special;
    SInt32 shownID;
    bool shownOutline;
};
const StartCase kStarts[] = {
    {"a control: its style ID and flag", 'butn', 130, true},
    {"a text grid: the default ID, outline off", 'grid', 128, false},
};

TEST_F(StyleCommands, TheStyleDialogStartsFromTheSpecialControlElseFromTheDefault) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.what);
        ClickView(c.special);
        ASSERT_EQ(fManager->GetSpecialView(), ViewOf(c.special));
        // Zero matches neither expected ID, and the outline flag starts opposite to what is
        // expected, so a dialog that never shows leaves both checks failing.
        SInt32 shownID = 0;
        bool shownOutline = !c.shownOutline;
        AnswerWith({'cncl'}, [&](TWindow& dialog) {
            if (auto* number = FindSubViewAs<TNumberText>(&dialog, kStyleNumberID)) shownID = number->GetValue();
            if (auto* outline = FindSubViewAs<TCheckBox>(&dialog, kPreferOutlineID)) shownOutline = outline->IsOn();
        });
        const SInt32 before = ChangeCount();
        // The button's row runs first; the button must still hold 130 after each cancel, the
        // grid's row included.
        ASSERT_TRUE(fDriver->ChooseMenuCommand(cTextStyle));
        EXPECT_EQ(fPosed, 1);
        EXPECT_EQ(shownID, c.shownID);
        EXPECT_EQ(shownOutline, c.shownOutline);
        // Cancelled: nothing changes.
        EXPECT_EQ(ChangeCount(), before);
        EXPECT_EQ(Find<TButton>('butn')->GetTextStyleID(), 130);
    }
}

TEST_F(StyleCommands, AStyleReachesTheButtonAndTheGridButNotThePicture) {
    // Done first so the check at the end shows the style command also dropped this move from undo.
    MakeAnUndoableChange();
    SelectViews({'butn', 'pict', 'grid'});
    auto* picture = Find<TPicture>('pict');
    // Kept so the picture can be shown untouched: it has a text style but is not meant to take
    // one.
    const SInt16 pictureID = picture->GetTextStyleID();
    const CTextStyle_AC pictureStyle = picture->GetTextStyle();
    const SInt32 before = ChangeCount();
    // Types "300", the document's bold 18-point style.
    AnswerStyleID(std::to_string(kBigStyleID));
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cTextStyle));
    ASSERT_EQ(fPosed, 1);

    auto* button = Find<TButton>('butn');
    auto* grid = Find<TTextGridView>('grid');
    EXPECT_EQ(button->GetTextStyleID(), kBigStyleID);
    EXPECT_EQ(button->GetTextStyle().fTextSize, 18);
    // The dialog's flag, which started from the special view (the button) and was left on.
    EXPECT_TRUE(button->GetPreferOutline());
    // The grid gets the dialog's flag too, whatever it held before.
    EXPECT_TRUE(grid->GetPreferOutline());
    EXPECT_EQ(grid->GetTextStyleID(), kBigStyleID);
    EXPECT_EQ(grid->GetTextStyle().fTextSize, 18);
    EXPECT_EQ(picture->GetTextStyleID(), pictureID);
    EXPECT_EQ(picture->GetTextStyle(), pictureStyle);
    // Marked changed once, and nothing to undo: neither the style nor the move before it.
    EXPECT_EQ(ChangeCount(), before + 1);
    EXPECT_FALSE(Enabled(cUndo));
}

// --- Adornment -------------------------------------------------------------------------------

TEST_F(StyleCommands, TopAndShadowGiveOneCompatibilityAdornerAndNoRecordOutlivesItsAdorner) {
    MakeAnUndoableChange();
    SelectViews({'butn', 'plan'});
    auto* button = Find<TButton>('butn');
    // The draw adorner and the frame adorner, in that order.
    const std::vector<const TAdorner*> old = AdornersOf(button);
    ASSERT_EQ(old.size(), 2u);
    ASSERT_EQ(old[0], TAdorner::fgDrawAdorner);
    // The frame adorner's record carries a class name and bytes of its own: an object made later
    // at its address must not write them.
    ASSERT_NE(ObjectDictionary().GetInfoForOwner(old[1]), nullptr);
    ObjectDictionary().SetOwnerClassName(old[1], CStr255_AC("TMyFrameAdorner"));
    // Three bytes given to the frame adorner's record as its extra data.
    Handle extra = NewHandle(3);
    ObjectDictionary().SetOwnerExtraData(old[1], extra);
    const SInt32 before = ChangeCount();
    // Top, then shadow, then OK.
    AnswerWith({kTopAdornmentID, kShadowAdornmentID, kAdornOKID});
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cAdornment));
    ASSERT_EQ(fPosed, 1);

    for (IdentifierType id : {'butn', 'plan'}) {
        SCOPED_TRACE(IdentifierText(id));
        const TView* view = Find(id);
        const TAdornerList* list = view->GetAdornerList();
        ASSERT_NE(list, nullptr);
        // The two old entries are gone; one compatibility adorner stands for both boxes.
        ASSERT_EQ(list->GetSize(), 1);
        const auto* adorner = dynamic_cast<const TCompatibilityAdorner*>(list->At(0).fAdorner);
        ASSERT_NE(adorner, nullptr);
        EXPECT_EQ(adorner->GetAdornment(), SInt8(-127));  // 129: top and shadow
        EXPECT_EQ(list->At(0).fPriority, 95);
        // The new adorner and its list are known to the dictionary by their own records.
        const CExtraInfo* record = ObjectDictionary().GetInfoForOwner(adorner);
        ASSERT_NE(record, nullptr);
        // Size 0 and no class name: this record is the new adorner's own, not one left from the
        // frame adorner.
        EXPECT_EQ(record->GetSize(), 0);
        EXPECT_TRUE(record->ClassNameView().empty());
        EXPECT_NE(ObjectDictionary().GetInfoForOwner(list), nullptr);
    }
    // The shared adorner lives on with its record.
    EXPECT_NE(ObjectDictionary().GetInfoForOwner(TAdorner::fgDrawAdorner), nullptr);
    EXPECT_EQ(ChangeCount(), before + 1);
    EXPECT_FALSE(Enabled(cUndo));

    // Saved and read back, the button holds the adornment as it was given.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSave));
    std::unique_ptr<TView> saved = ReadSavedView(fFiles.Path() + "/Views.rsrc", 128);
    ASSERT_NE(saved, nullptr);
    const auto* savedButton = dynamic_cast<const TButton*>(saved->SearchSubView('butn'));
    ASSERT_NE(savedButton, nullptr);
    EXPECT_EQ(savedButton->GetAdornment(), SInt8(-127));
    const std::vector<const TAdorner*> savedAdorners = AdornersOf(savedButton);
    ASSERT_EQ(savedAdorners.size(), 1u);
    // The adorner read back is known by its registered class name.
    EXPECT_EQ(RegisteredClassNameOf(savedAdorners[0]), CStr255_AC("TCompatibilityAdorner"));
}

TEST_F(StyleCommands, NoBoxRemovesEveryAdornerAndCancelChangesNothing) {
    SelectViews({'butn'});
    // Pointers are compared, so a cancel must keep the very same adorners.
    const std::vector<const TAdorner*> old = AdornersOf(Find('butn'));
    AnswerWith({'cncl'});
    const SInt32 before = ChangeCount();
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cAdornment));
    EXPECT_EQ(AdornersOf(Find('butn')), old);
    EXPECT_EQ(ChangeCount(), before);

    // OK with no box clicked: the list itself goes, not just its entries.
    AnswerWith({kAdornOKID});
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cAdornment));
    EXPECT_EQ(Find('butn')->GetAdornerList(), nullptr);
    EXPECT_EQ(ChangeCount(), before + 1);
}

TEST_F(StyleCommands, TheProtoViewNeverChanges) {
    // Select all takes the proto view in with a proto window.
    ASSERT_NE(fManager->GetProtoWindow(), nullptr);
    // Select all includes the proto view only because a proto window exists, as asserted above.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSelectAll));
    ASSERT_TRUE(fManager->IsViewSelected(Proto()));
    const std::vector<const TAdorner*> protoAdorners = AdornersOf(Proto());
    // The oval box alone; 'plan' must get it while the proto view keeps its adorners.
    AnswerWith({kOvalAdornmentID, kAdornOKID});
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cAdornment));
    EXPECT_EQ(AdornersOf(Proto()), protoAdorners);
    // at(0) throws if 'plan' got no adorner.
    EXPECT_EQ(dynamic_cast<const TCompatibilityAdorner*>(AdornersOf(Find('plan')).at(0))->GetAdornment(), 32);
    AnswerStyleID(std::to_string(kBigStyleID));
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cTextStyle));
    EXPECT_EQ(Find<TButton>('butn')->GetTextStyleID(), kBigStyleID);
    EXPECT_EQ(AdornersOf(Proto()), protoAdorners);
}

// --- Enabling ----------------------------------------------------------------------------------

struct EnablingCase {
    const char* what;
    // A row with several views selects them all by clicking the first and shift-clicking the rest.
    std::vector<IdentifierType> selection;  // clicked, then shift-clicked; 'ZVQV' the proto view alone
    SInt32 kind;                            // the window in front
    bool editMode;
    CommandNumber command;
    bool enabled;
    // Defaulted, so only the kind rows name it.
    bool checked = false;
};
// 'butn' and 'chk1' are in different superviews: same size is allowed for them but every align and
// spread is not; siblings 'butn' and 'grid' may be aligned.
const EnablingCase kEnabling[] = {
    {"proto view alone: copy", {kProtoViewID}, kWorksheetWindowKind, true, cCopy, true},
    {"proto view alone: cut", {kProtoViewID}, kWorksheetWindowKind, true, cCut, true},
    {"proto view alone: clear", {kProtoViewID}, kWorksheetWindowKind, true, cClear, true},
    {"proto view alone: duplicate", {kProtoViewID}, kWorksheetWindowKind, true, cDuplicate, false},
    {"non-siblings: same size", {'butn', 'chk1'}, kWorksheetWindowKind, true, cSameSize, true},
    {"non-siblings: align left", {'butn', 'chk1'}, kWorksheetWindowKind, true, cAlignLeftEdges, false},
    {"non-siblings: align bottoms", {'butn', 'chk1'}, kWorksheetWindowKind, true, cAlignBottomEdges, false},
    {"siblings: align left", {'butn', 'grid'}, kWorksheetWindowKind, true, cAlignLeftEdges, true},
    {"non-siblings: centres", {'butn', 'chk1'}, kWorksheetWindowKind, true, cAlignHorizontalCenters, false},
    {"non-siblings: spread", {'butn', 'chk1'}, kWorksheetWindowKind, true, cSpreadHorizontally, false},
    {"non-siblings: spread down", {'butn', 'chk1'}, kWorksheetWindowKind, true, cSpreadVertically, false},
    {"non-siblings: spread evenly", {'butn', 'chk1'}, kWorksheetWindowKind, true, cSpreadEvenly, false},
    {"a button: text style", {'butn'}, kWorksheetWindowKind, true, cTextStyle, true},
    {"a text grid: text style", {'grid'}, kWorksheetWindowKind, true, cTextStyle, true},
    {"a plain view: no text style", {'plan'}, kWorksheetWindowKind, true, cTextStyle, false},
    {"a button in run mode: no text style", {'butn'}, kWorksheetWindowKind, false, cTextStyle, false},
    {"a button: adornment", {'butn'}, kWorksheetWindowKind, true, cAdornment, true},
    {"a grid and a plain view: no adornment", {'grid', 'plan'}, kWorksheetWindowKind, true, cAdornment, false},
    {"a control in the hierarchy window", {'butn'}, kHierarchyWindowKind, true, cAdornment, true},
    {"next view with views", {'butn'}, kWorksheetWindowKind, true, cSelectNextView, true},
    {"previous view with views", {'butn'}, kHierarchyWindowKind, true, cSelectPreviousView, true},
    {"next view in run mode", {'butn'}, kWorksheetWindowKind, false, cSelectNextView, false},
    {"the worksheet's own kind", {'butn'}, kWorksheetWindowKind, true, cShowWorksheet, false, true},
    {"the hierarchy window's own kind", {'butn'}, kHierarchyWindowKind, true, cShowHierarchy, false, true},
    {"the worksheet item in the hierarchy window", {'butn'}, kHierarchyWindowKind, true, cShowWorksheet, true},
};

TEST_F(StyleCommands, TheMenusFollowTheSelectionTheKindAndTheMode) {
    // Opened once so every row can bring either kind to the front.
    App().PerformAsEvent([&] { fManager->OpenHierarchyWindow(); });
    fDriver->RunUntilIdle();
    TManagedWindow* hierarchy = fManager->GetWindowOfKind(kHierarchyWindowKind);
    ASSERT_NE(hierarchy, nullptr);
    for (const EnablingCase& c : kEnabling) {
        SCOPED_TRACE(c.what);
        // Each row starts alike: worksheet in front, nothing selected.
        App().PerformAsEvent([&] {
            fWorksheet->Select();
            fManager->ClearSelections();
        });
        fDriver->RunUntilIdle();
        // The proto view is added to the selection directly, not clicked.
        if (c.selection.front() == kProtoViewID)
            App().PerformAsEvent([&] { fManager->AddViewToSelection(Proto()); });
        else
            for (size_t i = 0; i < c.selection.size(); ++i) ClickView(c.selection[i], i == 0 ? 0 : kModifierShift);
        TManagedWindow* front = fManager->GetWindowOfKind(c.kind);
        // The selection is made on the worksheet; only then is the row's window brought to the
        // front.
        App().PerformAsEvent([&] { front->Select(); });
        fDriver->RunUntilIdle();
        // Restored to edit mode at the end of the row, so the next row and later tests start in
        // edit mode.
        gEditMode = c.editMode;
        EXPECT_EQ(Enabled(c.command), c.enabled);
        EXPECT_EQ(Checked(c.command), c.checked);
        // A status request from a menu gets the same answer; one from elsewhere is not decided.
        OSStatus fromMenu = 1, notFromMenu = 1;
        App().PerformAsEvent([&] {
            fromMenu = front->DoUpdateStatusEvent(HICommandStatus{c.command, 0, kHICommandFromMenu});
            notFromMenu = front->DoUpdateStatusEvent(HICommandStatus{c.command, 0, 0});
        });
        EXPECT_EQ(fromMenu, noErr);
        // Read just after the menu request, which set the state itself.
        EXPECT_EQ(GetCommandStates().IsEnabled(c.command), c.enabled);
        EXPECT_EQ(notFromMenu, eventNotHandledErr);
        gEditMode = true;
    }
}

TEST_F(StyleCommands, TheSelectionPredicatesSkipTheProtoView) {
    struct Case {
        const char* what;
        std::vector<IdentifierType> selection;
        bool control, defaultSize, textStyle, snap, siblings;
    };
    const Case cases[] = {
        {"a button", {'butn'}, true, true, true, true, true},
        {"a plain view directly in the proto window", {'plan'}, false, false, false, true, true},
        {"a grid and a nested check box", {'grid', 'chk1'}, true, true, true, true, false},
        {"the proto view and two siblings", {kProtoViewID, 'plan', 'grid'}, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App().PerformAsEvent([&] {
            fManager->ClearSelections();
            // The proto view has no identifier to search by, so it is added by pointer.
            for (IdentifierType id : c.selection) fManager->AddViewToSelection(id == kProtoViewID ? Proto() : Find(id));
        });
        EXPECT_EQ(SomeViewIsControl(*fManager), c.control);
        EXPECT_EQ(SomeViewHasDefaultSize(*fManager), c.defaultSize);
        EXPECT_EQ(SomeViewHasTextStyle(*fManager), c.textStyle);
        EXPECT_EQ(SomeViewCanSnapToSuper(*fManager), c.snap);
        EXPECT_EQ(ViewsAreSiblings(*fManager), c.siblings);
    }
    // Without a proto window, a view right in the proto view has nothing to snap to.
    EXPECT_TRUE(ViewHasSuperToSnapTo(*fManager, Find('plan')));
    TWindow* window = nullptr;
    // DestructiveRead hands the proto window out; putAside owns it until it is given back.
    App().PerformAsEvent([&] { window = fManager->DestructiveRead(); });
    std::unique_ptr<TWindow> putAside(window);
    EXPECT_FALSE(ViewHasSuperToSnapTo(*fManager, Find('plan')));
    // The check box still has its container to snap to.
    EXPECT_TRUE(ViewHasSuperToSnapTo(*fManager, Find('chk1')));
    // Released back to the manager so the fixture's teardown finds the window in place.
    App().PerformAsEvent([&] { fManager->ReconstructProtoWindow(putAside.release()); });
}

TEST_F(StyleCommands, NextAndPreviousViewMoveTheSelectionThroughTheTree) {
    ClickView('pict');
    // Next from 'pict' is 'grid', the order the views were added in StyledWindow.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSelectNextView));
    EXPECT_EQ(fManager->GetSpecialView(), Find('grid'));
    EXPECT_EQ(fManager->CountSelectedViews(true), 1);
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSelectPreviousView));
    // Twice back from 'grid': 'pict', then 'butn'.
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cSelectPreviousView));
    EXPECT_EQ(fManager->GetSpecialView(), Find('butn'));
}

// --- The document's own answers ---------------------------------------------------------------

struct DocumentStatusCase {
    const char* what;
    CommandNumber command;
    bool fromMenu;
    OSStatus answer;
    bool enabled;
    bool checked;
};
// Only the last row is not from a menu; the document must leave it unhandled.
const DocumentStatusCase kDocumentStatuses[] = {
    {"next view is not the document's", cSelectNextView, true, noErr, false, false},
    {"previous view", cSelectPreviousView, true, noErr, false, false},
    {"new view resource", cNewViewResource, true, noErr, false, false},
    {"convert to 3.0", cConvertTo3Oh, true, noErr, false, false},
    {"sorted by ID", cSortByID, true, noErr, true, true},
    {"not sorted by name", cSortByName, true, noErr, true, false},
    {"find by label", cFindByLabel, true, noErr, true, false},
    {"class templates in edit mode", cClassTemplates, true, noErr, true, false},
    {"not from a menu", cSortByID, false, eventNotHandledErr, false, false},
};

TEST_F(StyleCommands, TheDocumentAnswersStatusRequestsForItsOwnCommands) {
    TProtoDocument& document = *fManager->GetDocument();
    for (const DocumentStatusCase& c : kDocumentStatuses) {
        SCOPED_TRACE(c.what);
        // Set opposite to the expected state, so only the document's answer can make it match.
        GetCommandStates().Enable(c.command, !c.enabled);
        OSStatus answer = 1;
        bool enabled = !c.enabled, checked = !c.checked;
        // Read before the event ends, when the menus are set up again for the front window.
        App().PerformAsEvent([&] {
            answer = document.DoUpdateStatusEvent(HICommandStatus{c.command, 0, c.fromMenu ? kHICommandFromMenu : 0});
            enabled = GetCommandStates().IsEnabled(c.command);
            checked = GetCommandStates().IsChecked(c.command);
        });
        EXPECT_EQ(answer, c.answer);
        // States are not checked for a request the document did not handle.
        if (c.answer != noErr) continue;
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(checked, c.checked);
    }
}

// A tracker of a view, done and undone from the undo handler of the worksheet.
class TRevealTracker : public TTracker {
public:
    // Adds nothing to TTracker; doing, undoing and redoing are TTracker's own.
    TRevealTracker(TDocument* document, TView* view)
        : TTracker(cMoveViews, document, true, true, document, view, nullptr, CLongPoint_AC()) {}
};

TEST_F(StyleCommands, UndoingATrackerBringsItsViewsWindowToTheFront) {
    App().PerformAsEvent([&] { fManager->OpenHierarchyWindow(); });
    fDriver->RunUntilIdle();
    auto* tracker = new TRevealTracker(fManager->GetDocument(), Find('plan'));
    App().PerformAsEvent([&] {
        // Set before Process, so the undo handler knows which window to bring back.
        tracker->SetUndoWindow(fWorksheet);
        tracker->Process();
        // The hierarchy window goes in front, so undo has the worksheet to bring forward.
        fManager->GetWindowOfKind(kHierarchyWindowKind)->Select();
    });
    ASSERT_NE(CWindowManager::Get()->FrontDocumentWindow(), fWorksheet);
    App().PerformAsEvent([&] {
        ASSERT_TRUE(fWorksheet->GetUndoHandler()->CanUndo());
        fWorksheet->GetUndoHandler()->Undo();
    });
    EXPECT_EQ(CWindowManager::Get()->FrontDocumentWindow(), fWorksheet);
    // Sent behind again so redo has to bring the worksheet forward in turn.
    App().PerformAsEvent([&] { fManager->GetWindowOfKind(kHierarchyWindowKind)->Select(); });
    ASSERT_NE(CWindowManager::Get()->FrontDocumentWindow(), fWorksheet);
    App().PerformAsEvent([&] { fWorksheet->GetUndoHandler()->Redo(); });
    EXPECT_EQ(CWindowManager::Get()->FrontDocumentWindow(), fWorksheet);
}

}  // namespace
