// The attributes window as the user meets it: a view selected on the worksheet, the window
// opened from the menu, values typed into the panels and applied with Enter or the Enter button,
// put back with Revert; the panels chosen by class and kept in the manager's cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/PanelControls.h"
#include "attributes/ViewBlocks.h"
#include "attributes/WindowBlocks.h"
#include "app/util/EditorGlobals.h"
#include "editor/MeasureWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/dialogs/ColorPicker.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/DialogView.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "framework/views/MLTEView.h"
#include "framework/views/SubViewLookup.h"
#include "framework/toolbox/QuickDraw.h"
#include "rez/DotRWindow.h"
#include "streams/ObjectDictionary.h"
#include "tests/app/DocumentTestSupport.h"
#include "tests/attributes/AttributesFixture.h"
#include "viewclasses/IncludeView_VX.h"

namespace {

using namespace app_test;

std::unique_ptr<TView> MakeView(IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    auto view = std::make_unique<TView>(CLongPoint_AC(h, v), CLongPoint_AC(width, height));
    view->SetIdentifier(id);
    return view;
}

// A window with two plain views, a dialog view and a view whose width determiner's upper bits
// are set and whose lower ones (9) no menu item shows.
std::unique_ptr<TWindow> EditedWindow() {
    auto window = std::make_unique<TWindow>();
    window->Resize(CLongPoint_AC(300, 200), false);
    window->SetViewVersion(0x0300);
    window->SetIdentifier('WIND');
    window->AddSubView(MakeView('butA', 10, 10, 40, 20).release());
    window->AddSubView(MakeView('butB', 60, 10, 40, 20).release());
    // The class the registry makes for the name (an edit-mode variant).
    std::unique_ptr<TDialogView> dialog(
        dynamic_cast<TDialogView*>(CClassRegistration_AC::NewByClassName("TDialogView")));
    dialog->Locate(CLongPoint_AC(10, 60), false);
    dialog->Resize(CLongPoint_AC(80, 40), false);
    dialog->SetIdentifier('dlog');
    dialog->SetDialogItems('okay', 'cncl');
    window->AddSubView(dialog.release());
    std::unique_ptr<TView> odd = MakeView('odd ', 150, 10, 40, 20);
    odd->SetSizeDeterminers(0x29, sizeVariable);
    auto* env = new TDrawingEnvironment;
    env->fPenMode = 3;  // no item of the pen-mode menu
    odd->SetDrawingEnvironment(env);
    window->AddSubView(odd.release());
    // Two views sharing one environment, as a stream that refers back to it gives them.
    auto* shared = new TDrawingEnvironment;
    shared->fPenSize = CPoint_AC(2, 2);
    std::unique_ptr<TView> first = MakeView('shr1', 150, 60, 30, 20);
    std::unique_ptr<TView> second = MakeView('shr2', 200, 60, 30, 20);
    first->SetDrawingEnvironment(shared);
    second->SetDrawingEnvironment(shared);
    window->AddSubView(first.release());
    window->AddSubView(second.release());
    auto include = std::make_unique<TIncludeView_VX>(129, CLongPoint_AC(10, 150), CStr255_AC("Plain"), 0);
    include->SetIdentifier('incl');
    window->AddSubView(include.release());
    return window;
}

class AttributesWindowTest : public AttributesFixture {
protected:
    void OpenDocument() { ASSERT_NE(OpenWorksheet({{'View', 128, "Window", ImageOf(*EditedWindow())}}, 128), nullptr); }
    // The view clicked on the worksheet and the attributes window opened from the menu.
    TAttributesWindow* OpenAttributesOn(IdentifierType id) {
        ClickView(id);
        EXPECT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
        fDriver->RunUntilIdle();
        return Attributes();
    }
    CBlockCache& Cache() const { return *dynamic_cast<CBlockCache*>(fManager->GetPanelCache()); }
};

TEST_F(AttributesWindowTest, OpensOnTheSelectedViewWithItsValues) {
    OpenDocument();
    TAttributesWindow* window = OpenAttributesOn('butB');
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Stack().GetCurrentView(), ViewOf('butB'));
    EXPECT_EQ(Field<TNumberText>('HLOC').GetValue(), 60);
    EXPECT_EQ(Field<TNumberText>('VLOC').GetValue(), 10);
    EXPECT_EQ(Field<TNumberText>('HSZE').GetValue(), 40);
    EXPECT_EQ(Field<TEditText>('CLID').GetText(), "butB");
    EXPECT_EQ(Field<TEditText>('CLSS').GetText(), "TView");
    EXPECT_EQ(Field<TStaticText>('SUPR').GetText(), "WIND");
    EXPECT_EQ(Field<TEditText>('DENM').GetText(), "TDrawingEnvironment");
    EXPECT_EQ(Field<TButton>('BBEH').GetTitle(), "Behaviors (0)");
    // A plain view shows only the general view panel, 5 pixels down, of the 3.0 form.
    TView* general = Stack().SearchSubView(kViewBlockID);
    ASSERT_NE(dynamic_cast<TViewBlockThree*>(general), nullptr);
    EXPECT_EQ(general->GetLocation().v, 5);
    EXPECT_EQ(Stack().GetSize().v, 5 + dynamic_cast<TBlock*>(general)->GetHeight() - 3);
    // With no saved frame it stands at the screen's right less its width less 48.
    const Rect screen = fDriver->GetScreen().GetBounds();
    EXPECT_EQ(window->GetLocation().h, screen.right - window->GetSize().h - 48);
    // The first field is the target with its text selected.
    auto* target = dynamic_cast<TEditText*>(TEventHandler::GetTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetWindow(), window);
}

TEST_F(AttributesWindowTest, TypedValuesApplyWithEnterAndTheButtonAndRevertPutsTheViewsBack) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    const SInt32 changes = fDocument->GetChangeCount();
    TypeInto('HLOC', "33");
    TypeInto('VSZE', "25");
    TypeInto('CLID', "newA");
    PressEnter();
    TView* view = Stack().GetCurrentView();
    EXPECT_EQ(view->GetLocation(), CLongPoint_AC(33, 10));
    EXPECT_EQ(view->GetSize(), CLongPoint_AC(40, 25));
    EXPECT_EQ(view->GetIdentifier(), IdentifierType('newA'));
    EXPECT_EQ(fDocument->GetChangeCount(), changes + 1);

    TypeInto('HLOC', "70");
    ClickButton(kApplyButtonID);
    EXPECT_EQ(view->GetLocation().h, 70);

    TypeInto('HLOC', "99");
    ClickButton(kRevertButtonID);
    EXPECT_EQ(Field<TNumberText>('HLOC').GetValue(), 70);
    EXPECT_EQ(view->GetLocation().h, 70);
}

TEST_F(AttributesWindowTest, AnIdentifierAnotherViewBearsIsRefusedAndShownBack) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    TypeInto('CLID', "butB");
    PressEnter();
    EXPECT_EQ(ViewOf('butA')->GetIdentifier(), IdentifierType('butA'));
    EXPECT_EQ(Field<TEditText>('CLID').GetText(), "butA");
    EXPECT_EQ(fAlerts.size(), 1u);
}

TEST_F(AttributesWindowTest, DialogViewPanelEditsTheDefaultAndCancelItems) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('dlog'), nullptr);
    TView* panel = Stack().GetSubView(0);
    ASSERT_NE(dynamic_cast<TDialogViewBlock*>(panel), nullptr);
    EXPECT_EQ(panel->GetLocation().v, 0);
    EXPECT_EQ(Stack().GetSubView(1)->GetLocation().v, dynamic_cast<TBlock*>(panel)->GetHeight() + 5);
    EXPECT_EQ(Field<TEditText>('dfID').GetText(), "okay");
    TypeInto('dfID', "ok");
    PressEnter();
    auto* dialog = dynamic_cast<TDialogView*>(ViewOf('dlog'));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDefaultItemID(), IdentifierType('ok  '));
    EXPECT_EQ(dialog->GetCancelItemID(), IdentifierType('cncl'));
}

TEST_F(AttributesWindowTest, IncludeViewPanelEditsTheIncludedResource) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('incl'), nullptr);
    TView* panel = Stack().GetSubView(0);
    ASSERT_NE(dynamic_cast<TIncludeViewBlock*>(panel), nullptr);
    EXPECT_EQ(panel->GetLocation().v, 0);
    EXPECT_EQ(Field<TNumberText>('RSID').GetValue(), 129);
    TypeInto('RSID', "130");
    PressEnter();
    auto* include = dynamic_cast<TIncludeView_VX*>(ViewOf('incl'));
    ASSERT_NE(include, nullptr);
    EXPECT_EQ(include->GetIncludedResourceID(), 130);
}

TEST_F(AttributesWindowTest, ValuesNoMenuItemShowsSurviveAnApplyThatChangesOnlyTheLocation) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('odd '), nullptr);
    TypeInto('HLOC', "151");
    PressEnter();
    TView* view = ViewOf('odd ');
    EXPECT_EQ(view->GetLocation().h, 151);
    EXPECT_EQ(view->GetHorizontalDeterminer(), 0x29);
    ASSERT_NE(view->GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(view->GetDrawingEnvironment()->fPenMode, 3);
}

TEST_F(AttributesWindowTest, ChangingASharedEnvironmentLeavesTheOtherViewItsOwn) {
    OpenDocument();
    TDrawingEnvironment* shared = ViewOf('shr2')->GetDrawingEnvironment();
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(ViewOf('shr1')->GetDrawingEnvironment(), shared);
    const bool hadRecord = ObjectDictionary().GetInfoForOwner(shared) != nullptr;
    ASSERT_NE(OpenAttributesOn('shr1'), nullptr);
    // The pen fields lie below the window's fold: set as typing would leave them, applied by key.
    Field<TNumberText>('PSZH').SetValue(5, false);
    ASSERT_TRUE(fDriver->ClickItem(Attributes(), 'HLOC'));
    PressEnter();
    EXPECT_EQ(ViewOf('shr2')->GetDrawingEnvironment(), shared);
    EXPECT_EQ(shared->fPenSize, CPoint_AC(2, 2));
    EXPECT_EQ(ObjectDictionary().GetInfoForOwner(shared) != nullptr, hadRecord);
    ASSERT_NE(ViewOf('shr1')->GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(ViewOf('shr1')->GetDrawingEnvironment()->fPenSize, CPoint_AC(5, 2));

    // Back to the defaults, the view lets go of its environment; the other keeps its record.
    Field<TNumberText>('PSZH').SetValue(1, false);
    Field<TNumberText>('PSZV').SetValue(1, false);
    PressEnter();
    EXPECT_EQ(ViewOf('shr1')->GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(ViewOf('shr2')->GetDrawingEnvironment(), shared);
    EXPECT_EQ(ObjectDictionary().GetInfoForOwner(shared) != nullptr, hadRecord);
}

TEST_F(AttributesWindowTest, AppliesInAReadOnlyDocumentCountTheChange) {
    OpenDocument();
    fDocument->SetReadOnly(true);
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    const SInt32 changes = fDocument->GetChangeCount();
    TypeInto('HLOC', "12");
    PressEnter();
    EXPECT_EQ(ViewOf('butA')->GetLocation().h, 12);
    EXPECT_EQ(fDocument->GetChangeCount(), changes + 1);
}

TEST_F(AttributesWindowTest, AfterAFailedExtractionEnterWritesNothing) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    // A panel that lost a control fails to fill; the values still shown are butA's.
    TView* general = Stack().SearchSubView(kViewBlockID);
    std::unique_ptr<TView> userArea(general->RemoveSubView(general->SearchSubView('USAR')));
    SelectOnWorksheet('butB');
    EXPECT_EQ(Stack().GetCurrentView(), ViewOf('butB'));
    EXPECT_FALSE(Stack().HasExtracted());
    ASSERT_TRUE(fDriver->ClickItem(Attributes(), 'HSZE'));
    PressEnter();
    EXPECT_EQ(ViewOf('butB')->GetIdentifier(), IdentifierType('butB'));
    EXPECT_EQ(ViewOf('butB')->GetLocation().h, 60);
}

TEST_F(AttributesWindowTest, APanelFailingHalfWayStillTellsTheOtherWindows) {
    OpenDocument();
    // The Rez source window hears of every change of attributes.
    App().PerformAsEvent([&] { fManager->OpenDotRWindow(); });
    fDriver->RunUntilIdle();
    auto* rez = dynamic_cast<TDotRWindow*>(fManager->GetWindowOfKind(kRezWindowKind));
    ASSERT_NE(rez, nullptr);
    const std::string textBefore = rez->GetTextView()->GetText();
    SelectOnWorksheet('butA');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
    fDriver->RunUntilIdle();
    ASSERT_NE(Attributes(), nullptr);
    TView* general = Stack().SearchSubView(kViewBlockID);
    std::unique_ptr<TView> userArea(general->RemoveSubView(general->SearchSubView('USAR')));
    TypeInto('HLOC', "44");
    RGBColor before;
    GetForeColor(&before);
    PressEnter();
    EXPECT_EQ(ViewOf('butA')->GetLocation().h, 44);  // applied before the failure
    EXPECT_NE(rez->GetTextView()->GetText(), textBefore);
    RGBColor after;
    GetForeColor(&after);
    EXPECT_EQ(CRGBColor_AC(after), CRGBColor_AC(before));
}

TEST_F(AttributesWindowTest, ReopeningReusesTheCachedPanelsAndAChangeOfKindFreesThem) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    const SInt32 built = Cache().GetBuildCount();
    EXPECT_GT(built, 0);
    // A change of kind with the window open builds the panels again.
    App().PerformAsEvent([&] { fManager->RefreshType(kNoWindowSender, true); });
    fDriver->RunUntilIdle();
    // The view panel again, and the no-selection panel shown on the way.
    const SInt32 rebuilt = Cache().GetBuildCount();
    EXPECT_EQ(rebuilt, built + 2);
    EXPECT_EQ(Field<TNumberText>('HLOC').GetValue(), 10);

    const CLongPoint_AC moved(300, 60);
    Attributes()->Locate(moved, true);
    Attributes()->Close();
    fDriver->RunUntilIdle();
    SelectOnWorksheet('butB');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
    fDriver->RunUntilIdle();
    ASSERT_NE(Attributes(), nullptr);
    EXPECT_EQ(Cache().GetBuildCount(), rebuilt);
    EXPECT_EQ(Attributes()->GetLocation(), moved);
    EXPECT_EQ(Field<TNumberText>('HLOC').GetValue(), 60);

    Attributes()->Close();
    fDriver->RunUntilIdle();
    fManager->RefreshType(kNoWindowSender, true);
    EXPECT_EQ(Cache().GetBlockList().GetSize(), 0);
}

TEST_F(AttributesWindowTest, SelectingAnotherViewOfTheSameClassOnlyRefills) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    TView* general = Stack().SearchSubView(kViewBlockID);
    const SInt32 built = Cache().GetBuildCount();
    SelectOnWorksheet('butB');
    EXPECT_EQ(Stack().SearchSubView(kViewBlockID), general);
    EXPECT_EQ(Cache().GetBuildCount(), built);
    EXPECT_EQ(Field<TNumberText>('HLOC').GetValue(), 60);
}

TEST_F(AttributesWindowTest, AColourChosenInThePickerReachesTheViewsEnvironment) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    ASSERT_TRUE(fDriver->ClickAt("@vbar+0+150"));  // a page down, to the colours
    fDriver->RunUntilIdle();
    fDriver->AnswerModals([](TWindow* picker) {
        for (IdentifierType part : {kColorRedField, kColorGreenField, kColorBlueField})
            NeedSubViewAs<TNumberText>(picker, part).SetValue(part == kColorGreenField ? 0 : 65535, false);
        return IdentifierType(1);
    });
    ASSERT_TRUE(fDriver->ClickItem(Attributes(), 'BCOL'));
    fDriver->RunUntilIdle();
    SetModalResponder({});
    EXPECT_EQ(Field<TColorBox>('BCOL').GetColor(), CRGBColor_AC(65535, 0, 65535));
    PressEnter();
    TDrawingEnvironment* env = ViewOf('butA')->GetDrawingEnvironment();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->fBackColor, CRGBColor_AC(65535, 0, 65535));
}

TEST_F(AttributesWindowTest, AResourceWithoutEditingToolsShowsItsPanelsAndAppliesNothing) {
    ASSERT_NE(OpenWorksheet({{'View', 200, "Framework", ImageOf(*EditedWindow())}}, 200), nullptr);
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    EXPECT_EQ(Field<TNumberText>('HLOC').GetValue(), 10);
    EXPECT_TRUE(Field<TButton>(kApplyButtonID).IsDimmed());
    const size_t alerts = fAlerts.size();
    TypeInto('HLOC', "33");
    PressEnter();
    EXPECT_EQ(ViewOf('butA')->GetLocation().h, 10);
    ASSERT_EQ(fAlerts.size(), alerts + 1);
    EXPECT_NE(fAlerts.back().find("without editing tools"), std::string::npos) << fAlerts.back();
}

TEST_F(AttributesWindowTest, NoSelectionShowsOnlyTheNoSelectionPanel) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    Stack().SetCurrentView(nullptr, false);
    ASSERT_GE(Stack().CountSubViews(), 1);
    auto* none = dynamic_cast<TNoDataBlock*>(Stack().GetSubView(0));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsShown());
    for (SInt32 i = 1; i < Stack().CountSubViews(); ++i) EXPECT_FALSE(Stack().GetSubView(i)->IsShown());
    EXPECT_EQ(Stack().GetSize().v, none->GetHeight() - 3);
}

// A click on the worksheet's sizer, just beyond the proto window's bottom-right corner, selects
// the proto view; the attributes window opened from the menu then shows the window panel of the
// resource's proto window, and an apply reaches that window, not the proto view.
TEST_F(AttributesWindowTest, TheProtoViewShowsThePanelOfTheProtoWindow) {
    OpenDocument();
    TWindow* proto = fManager->GetProtoWindow();
    ASSERT_NE(proto, nullptr);
    proto->SetTargetID('targ');  // a word the double click selects whole
    ClickView('butA');
    // The proto view's middle is the window's (150, 100); the sizer starts at (301, 201).
    ASSERT_TRUE(fDriver->ClickAt("@ZVQV+153+103"));
    fDriver->RunUntilIdle();
    ASSERT_TRUE(fManager->IsViewSelected(fManager->GetProtoView()));
    EXPECT_FALSE(IsSelected('butA'));
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
    fDriver->RunUntilIdle();
    ASSERT_NE(Attributes(), nullptr);
    EXPECT_EQ(Stack().GetCurrentView(), fManager->GetProtoView());
    TWindowBlockThree* panel = nullptr;
    for (SInt32 i = 0; i < Stack().CountSubViews(); ++i)
        if (auto* shown = dynamic_cast<TWindowBlockThree*>(Stack().GetSubView(i)); shown && shown->IsShown())
            panel = shown;
    ASSERT_NE(panel, nullptr) << "the 3.0 window panel";
    // The general view panel follows, 5 pixels below it.
    TView* general = Stack().SearchSubView(kViewBlockID);
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->IsShown());
    EXPECT_EQ(general->GetLocation().v, panel->GetLocation().v + panel->GetHeight() + 5);
    EXPECT_EQ(Field<TEditText>('Trgt').GetText(), "targ");

    TView* target = Attributes()->SearchSubView('Trgt');
    ASSERT_NE(target, nullptr);
    if (auto* scroller = dynamic_cast<TScroller*>(Stack().GetSuperView())) {
        scroller->RevealViewRect(target, CLongRect_AC(CLongPoint_AC(), target->GetSize()), true);
        fDriver->RunUntilIdle();
    }
    TypeInto('Trgt', "pwin");
    PressEnter();
    EXPECT_EQ(fManager->GetProtoWindow()->GetTargetID(), IdentifierType('pwin'));
    EXPECT_EQ(Field<TEditText>('Trgt').GetText(), "pwin");
}

// The same click on the worksheet of a 2.0 'view' resource (read from the 'View' of its ID, which
// the file keeps beside it): its proto view shows the 2.0 window panel filled from the proto
// window, and Enter beeps and writes nothing into the window.
TEST_F(AttributesWindowTest, TheProtoViewOfATwoOhResourceShowsTheTwoOhWindowPanelAndAppliesNothing) {
    const std::vector<UInt8> image = ImageOf(*EditedWindow());
    OpenWith({{'View', 130, "New", image}, {kOldViewResourceType, 130, "Old", image}});
    fManager = Manager(*fDocument, kOldViewResourceType, 130);
    ASSERT_NE(fManager, nullptr);
    App().PerformAsEvent([&] { fManager->OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    fWorksheet = dynamic_cast<TDisplayWindow*>(fManager->GetWindowOfKind(kWorksheetWindowKind));
    ASSERT_NE(fWorksheet, nullptr);
    TWindow* proto = fManager->GetProtoWindow();
    ASSERT_NE(proto, nullptr);
    proto->SetTargetID('targ');
    const SInt16 procID = proto->GetProcID();
    ClickView('butA');
    ASSERT_TRUE(fDriver->ClickAt("@ZVQV+153+103"));
    fDriver->RunUntilIdle();
    ASSERT_TRUE(fManager->IsViewSelected(fManager->GetProtoView()));
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
    fDriver->RunUntilIdle();
    ASSERT_NE(Attributes(), nullptr);
    TWindowBlock* panel = nullptr;
    for (SInt32 i = 0; i < Stack().CountSubViews(); ++i)
        if (auto* shown = dynamic_cast<TWindowBlock*>(Stack().GetSubView(i)); shown && shown->IsShown()) panel = shown;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dynamic_cast<TWindowBlockThree*>(panel), nullptr) << "the 2.0 form";
    EXPECT_EQ(Field<TEditText>('Trgt').GetText(), "targ");
    EXPECT_EQ(Field<TNumberText>('prID').GetValue(), procID);
    EXPECT_TRUE(Field<TButton>(kApplyButtonID).IsDimmed());

    TView* target = Attributes()->SearchSubView('Trgt');
    ASSERT_NE(target, nullptr);
    if (auto* scroller = dynamic_cast<TScroller*>(Stack().GetSuperView())) {
        scroller->RevealViewRect(target, CLongRect_AC(CLongPoint_AC(), target->GetSize()), true);
        fDriver->RunUntilIdle();
    }
    const size_t alerts = fAlerts.size();
    TypeInto('Trgt', "pwin");
    PressEnter();
    ASSERT_EQ(fAlerts.size(), alerts + 1);
    EXPECT_NE(fAlerts.back().find("without editing tools"), std::string::npos) << fAlerts.back();
    EXPECT_EQ(fManager->GetProtoWindow()->GetTargetID(), IdentifierType('targ'));
    EXPECT_EQ(fManager->GetProtoWindow()->GetProcID(), procID);
}

// The measure window, open beside the panels, shows the frame an apply gave the view.
TEST_F(AttributesWindowTest, AnApplyThatMovesOrResizesTheViewShowsInTheMeasureWindow) {
    OpenDocument();
    gMeasureWndLocation = CLongPoint_AC(10, 420);
    ClickView('butB');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cMeasureWindow));
    fDriver->RunUntilIdle();
    ASSERT_NE(TMeasureWindow::GetOpen(), nullptr);
    auto measured = [](IdentifierType id) {
        TMeasureWindow* measure = TMeasureWindow::GetOpen();
        auto* text = measure ? dynamic_cast<TStaticText*>(measure->SearchSubView(id)) : nullptr;
        return text ? text->GetText().ToString() : std::string("(none)");
    };
    EXPECT_EQ(measured(kMeasureLeftID), "60");
    SelectOnWorksheet('butB');
    ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
    fDriver->RunUntilIdle();
    ASSERT_NE(Attributes(), nullptr);
    TypeInto('HLOC', "72");
    TypeInto('VLOC', "14");
    TypeInto('HSZE', "51");
    TypeInto('VSZE', "23");
    PressEnter();
    EXPECT_EQ(ViewOf('butB')->GetLocation(), CLongPoint_AC(72, 14));
    EXPECT_EQ(measured(kMeasureLeftID), "72");
    EXPECT_EQ(measured(kMeasureTopID), "14");
    EXPECT_EQ(measured(kMeasureWidthID), "51");
    EXPECT_EQ(measured(kMeasureHeightID), "23");
}

// A swatch beside the pattern editor, clicked, puts its pattern in the editor; Enter gives it to
// the view's drawing environment.
TEST_F(AttributesWindowTest, APatternSwatchClickedFillsTheEditorAndEnterAppliesIt) {
    OpenDocument();
    ASSERT_NE(OpenAttributesOn('butA'), nullptr);
    ASSERT_TRUE(fDriver->ClickAt("@vbar+0+150"));  // a page down, to the pattern
    fDriver->RunUntilIdle();
    const PatternBytes gray{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    ASSERT_NE(Field<TPatternEdit>('UPAT').GetPattern(), gray);
    ClickButton('PSW2');
    EXPECT_EQ(Field<TPatternEdit>('UPAT').GetPattern(), gray);
    ClickButton('PSW0');
    EXPECT_EQ(Field<TPatternEdit>('UPAT').GetPattern(), PatternBytes{});
    ClickButton('PSW2');
    PressEnter();
    TDrawingEnvironment* env = ViewOf('butA')->GetDrawingEnvironment();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->fPenPattern, gray);
}

}  // namespace
