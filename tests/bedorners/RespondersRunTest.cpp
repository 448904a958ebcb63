// The responders in the resource's own window in run mode, clicked as the user clicks: the
// alert, the beeps and their pauses, showing and hiding, growing and shrinking with the views
// below, opening a window; and nothing of it in edit mode or for the closing event.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/ProtoApplication.h"
#include "app/startup/StartUp.h"
#include "bedorners/Responders.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Delay.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Picture.h"
#include "framework/views/StaticText.h"
#include "resources/DialogResources.h"
#include "tests/app/ApplicationFileEnvironment.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

constexpr ResID kRunWindowID = 128;
constexpr ResID kOpenedWindowID = 130;
constexpr CommandNumber kOpenCommand = 1234;

template <class T>
T* Place(TView& super, IdentifierType id, SInt32 h, SInt32 v, SInt32 width, SInt32 height) {
    auto* view = new T;
    view->SetIdentifier(id);
    view->Locate(CLongPoint_AC(h, v), false);
    view->Resize(CLongPoint_AC(width, height), false);
    super.AddSubView(view);
    return view;
}

// A picture of 32 by 32 that draws nothing.
const std::vector<UInt8> kTinyPicture{0x00, 0x0D, 0, 0, 0, 0, 0, 32, 0, 32, 0x11, 0x01, 0xFF};

// The window being tried: a button that alerts and beeps three times, a check box that shows
// and hides a text in turn, a button that opens window 130 on a click or command 1234 (and an
// alert after it that the click must not reach), and a picture that grows and shrinks 'body'
// in a group, above 'belo'.
std::vector<UInt8> RunWindowImage() {
    TWindow window;
    window.Resize(CLongPoint_AC(420, 420), false);
    window.SetShown(true);
    auto* button = Place<TButton>(window, 'butn', 10, 10, 80, 20);
    button->SetTitle(CStr255_AC("Alert"), false);
    button->SetMessage(mButtonHit);
    button->AddBehavior(new TAlertResponder('alrt', true, kNoIdle, kNoteAlertIcon, CStr255_AC("Hello there"), 1000));
    button->AddBehavior(new TSysBeepResponder('beep', true, kNoIdle, 3));
    auto* check = Place<TCheckBox>(window, 'chkb', 100, 10, 80, 20);
    check->SetTitle(CStr255_AC("Show"), false);
    check->AddBehavior(new TShowHideResponder('shhd', true, kNoIdle, 'text', kToggleView, kEnableWhileShown));
    Place<TStaticText>(window, 'text', 190, 10, 80, 20);
    auto* open = Place<TButton>(window, 'open', 280, 10, 80, 20);
    open->SetTitle(CStr255_AC("Open"), false);
    open->SetMessage(mButtonHit);
    open->AddBehavior(new TOpenWindResponder('opwn', true, kNoIdle, kOpenedWindowID, false, false,
                                             kRespondsToClicks | kRespondsToCommand, kOpenCommand));
    open->AddBehavior(new TAlertResponder('late', true, kNoIdle, 0, CStr255_AC("never"), 1000));
    // The window is in the menus' chain, so its own responder answers the command.
    window.AddBehavior(
        new TOpenWindResponder('wopn', true, kNoIdle, kOpenedWindowID, false, false, kRespondsToCommand, kOpenCommand));
    auto* picture = Place<TPicture>(window, 'pict', 10, 40, 32, 32);
    picture->SetMessage(mPictureHit);
    picture->AddBehavior(
        new TExpandResponder('xpnd', true, kNoIdle, 'body', CLongPoint_AC(100, 40), 128, CLongPoint_AC(), 129, false));
    auto* group = Place<TView>(window, 'grp ', 10, 80, 300, 300);
    Place<TView>(*group, 'body', 0, 0, 200, 100);
    Place<TView>(*group, 'belo', 0, 120, 50, 20);
    // The same in a group of fixed size, which the chain does not resize.
    auto* second = Place<TPicture>(window, 'pic2', 330, 40, 32, 32);
    second->SetMessage(mPictureHit);
    second->AddBehavior(
        new TExpandResponder('xpn2', true, kNoIdle, 'bod2', CLongPoint_AC(20, 20), 128, CLongPoint_AC(), 129, false));
    auto* fixed = Place<TView>(window, 'fix ', 330, 80, 80, 80);
    fixed->SetSizeDeterminers(sizeFixed, sizeFixed);
    Place<TView>(*fixed, 'bod2', 0, 0, 60, 50);
    return app_test::ImageOf(window);
}

std::vector<UInt8> OpenedWindowImage() {
    TWindow window;
    window.Resize(CLongPoint_AC(200, 100), false);
    window.SetShown(true);
    Place<TStaticText>(window, 'win2', 10, 10, 80, 20);
    return app_test::ImageOf(window);
}

// Windows of their own, from 132 on, each with a picture that grows and shrinks 'body' in a group
// above a view, for pairs of the target's size (its big size) and the responder's small size at
// the limits of 32 bits.
constexpr ResID kLimitsWindowID = 132;
struct ExpandAtLimits {
    CLongPoint_AC big, small;
};
const ExpandAtLimits kExpandsAtLimits[] = {
    {CLongPoint_AC(100, 40), CLongPoint_AC(INT32_MIN, INT32_MIN)},
    {CLongPoint_AC(INT32_MAX, INT32_MAX), CLongPoint_AC(-1, -1)},
    {CLongPoint_AC(100, 40), CLongPoint_AC(INT32_MAX, INT32_MAX)},
    {CLongPoint_AC(INT32_MAX, INT32_MAX), CLongPoint_AC(INT32_MIN, 1)},
};

std::vector<UInt8> LimitsWindowImage(const ExpandAtLimits& row) {
    TWindow window;
    window.Resize(CLongPoint_AC(420, 420), false);
    window.SetShown(true);
    auto* picture = Place<TPicture>(window, 'pict', 10, 10, 32, 32);
    picture->SetMessage(mPictureHit);
    picture->AddBehavior(
        new TExpandResponder('xpnd', true, kNoIdle, 'body', row.small, 128, CLongPoint_AC(), 129, false));
    auto* group = Place<TView>(window, 'grp ', 10, 60, 300, 300);
    Place<TView>(*group, 'body', 0, 0, row.big.h, row.big.v);
    Place<TView>(*group, 'belo', 0, 120, 50, 20);
    return app_test::ImageOf(window);
}

constexpr ResID kModalWindowID = 131;

// A modal dialog that its dismisser would end, and a button whose responder closes it first.
std::vector<UInt8> ModalWindowImage() {
    TWindow window;
    window.Resize(CLongPoint_AC(240, 120), false);
    window.SetShown(true);
    window.SetProcID(kMovableDialogBoxProc);  // run mode poses a dialog window modally
    auto* okay = Place<TButton>(window, 'okay', 10, 80, 80, 20);
    okay->SetTitle(CStr255_AC("OK"), false);
    okay->SetMessage(mDismiss);
    auto* close = Place<TButton>(window, 'clos', 120, 80, 80, 20);
    close->SetTitle(CStr255_AC("Close"), false);
    close->SetMessage(mButtonHit);
    close->AddBehavior(new TCloseWindResponder('clos', true, kNoIdle));
    return app_test::ImageOf(window);
}

class RespondersRun : public ViewDocumentFixture {
protected:
    void SetUp() override {
        ViewDocumentFixture::SetUp();
        InitFrameworkUnits();
        // Those bound the framework's classes to their signatures again: the application's
        // registrations come after them, as at start-up.
        RegisterApplicationClasses();
        SetDelayHook([this](UInt32 ticks) { fPauses.push_back(ticks); });
        std::vector<FileResource> resources{{'View', kRunWindowID, "Tried", RunWindowImage()},
                                            {'View', kOpenedWindowID, "Opened", OpenedWindowImage()},
                                            {'View', kModalWindowID, "Modal", ModalWindowImage()},
                                            {'PICT', 128, "", kTinyPicture},
                                            {'PICT', 129, "", kTinyPicture}};
        ResID limits = kLimitsWindowID;
        for (const ExpandAtLimits& row : kExpandsAtLimits)
            resources.push_back({'View', limits++, "Limits", LimitsWindowImage(row)});
        OpenWith(resources);
    }
    void TearDown() override {
        SetDelayHook({});
        ViewDocumentFixture::TearDown();
    }
    // Run mode, with the tried resource's window in front.
    TWindow* RunTheWindow() {
        App().PerformAsEvent([&] { Manager(kRunWindowID).OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        EXPECT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
        EXPECT_FALSE(gEditMode);
        for (TWindow* w : App().GetWindows())
            if (w->IsOpen() && w->SearchSubView('butn')) return w;
        ADD_FAILURE() << "no run-mode window";
        return nullptr;
    }
    void Click(TWindow* window, IdentifierType id) {
        TView* view = window ? window->SearchSubView(id) : nullptr;
        ASSERT_NE(view, nullptr);
        fDriver->Click(CTestDriver::CenterOf(view));
        fDriver->RunUntilIdle();
    }
    TWindow* OpenedWindow() {
        for (TWindow* w : App().GetWindows())
            if (w->IsOpen() && w->SearchSubView('win2')) return w;
        return nullptr;
    }
    size_t CountOpenedWindows() {
        size_t count = 0;
        for (TWindow* w : App().GetWindows()) count += w->IsOpen() && w->SearchSubView('win2');
        return count;
    }

    std::vector<UInt32> fPauses;
};

}  // namespace

TEST_F(RespondersRun, AClickShowsTheAlertAndBeepsThreeTimesWithTwoPauses) {
    TWindow* window = RunTheWindow();
    fAlerts.clear();
    ResetSysBeepCount();
    Click(window, 'butn');
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_EQ(fAlerts.IDs().front(), 1000);
    EXPECT_NE(fAlerts.back().find("Hello there"), std::string::npos);
    EXPECT_EQ(GetSysBeepCount(), 3u);
    EXPECT_EQ(fPauses, (std::vector<UInt32>{10, 10}));
}

TEST_F(RespondersRun, TheCheckBoxHidesAndDisablesTheTextThenShowsAndEnablesIt) {
    TWindow* window = RunTheWindow();
    TView* text = window ? window->SearchSubView('text') : nullptr;
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->IsShown());
    Click(window, 'chkb');
    EXPECT_FALSE(text->IsShown());
    EXPECT_FALSE(text->IsEnabled());
    Click(window, 'chkb');
    EXPECT_TRUE(text->IsShown());
    EXPECT_TRUE(text->IsEnabled());
}

// Built in run mode, the responder takes the target's size as the big one and, not starting
// big, shrinks it at once; each click then grows or shrinks it, the view below and the group
// following, and the window stopping the chain.
TEST_F(RespondersRun, ThePictureGrowsAndShrinksItsTargetAndTheViewsBelowFollow) {
    TWindow* window = RunTheWindow();
    ASSERT_NE(window, nullptr);
    TView* body = window->SearchSubView('body');
    TView* below = window->SearchSubView('belo');
    TView* group = window->SearchSubView('grp ');
    ASSERT_TRUE(body && below && group);
    const CLongPoint_AC windowSize = window->GetSize();
    EXPECT_EQ(body->GetSize(), CLongPoint_AC(100, 40));
    EXPECT_EQ(below->GetLocation(), CLongPoint_AC(0, 60));
    EXPECT_EQ(group->GetSize(), CLongPoint_AC(200, 240));
    auto* picture = dynamic_cast<TPicture*>(window->SearchSubView('pict'));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetRsrcID(), 128);

    Click(window, 'pict');
    EXPECT_EQ(body->GetSize(), CLongPoint_AC(200, 100));
    EXPECT_EQ(below->GetLocation(), CLongPoint_AC(0, 120));
    EXPECT_EQ(group->GetSize(), CLongPoint_AC(300, 300));
    EXPECT_EQ(picture->GetRsrcID(), 129);
    EXPECT_EQ(window->GetSize(), windowSize);

    Click(window, 'pict');
    EXPECT_EQ(body->GetSize(), CLongPoint_AC(100, 40));
    EXPECT_EQ(below->GetLocation(), CLongPoint_AC(0, 60));
    EXPECT_EQ(picture->GetRsrcID(), 128);

    TView* fixedBody = window->SearchSubView('bod2');
    TView* fixedGroup = window->SearchSubView('fix ');
    ASSERT_TRUE(fixedBody && fixedGroup);
    EXPECT_EQ(fixedBody->GetSize(), CLongPoint_AC(20, 20));
    Click(window, 'pic2');
    EXPECT_EQ(fixedBody->GetSize(), CLongPoint_AC(60, 50));
    EXPECT_EQ(fixedGroup->GetSize(), CLongPoint_AC(80, 80));
}

// Bits 2 and 4: the click opens the window and goes no further (the alert after the responder
// never hears of it); a second click brings that window forward rather than making another; the
// command is enabled in run mode and opens it too.
TEST_F(RespondersRun, TheOpenWindowResponderOpensOnAClickAndOnItsCommand) {
    TWindow* window = RunTheWindow();
    fAlerts.clear();
    Click(window, 'open');
    EXPECT_EQ(CountOpenedWindows(), 1u);
    EXPECT_TRUE(fAlerts.empty());
    Click(window, 'open');
    EXPECT_EQ(CountOpenedWindows(), 1u);
    ASSERT_NE(OpenedWindow(), nullptr);
    EXPECT_TRUE(OpenedWindow()->IsFrontWindow());

    OpenedWindow()->Close();
    fDriver->RunUntilIdle();
    window->Select();
    fDriver->RunUntilIdle();
    App().SetupTheMenus();
    EXPECT_TRUE(GetCommandStates().IsEnabled(kOpenCommand));
    EXPECT_TRUE(fDriver->ChooseMenuCommand(kOpenCommand));
    EXPECT_EQ(CountOpenedWindows(), 1u);
}

// The modal dialog posed in run mode ends when its close button is clicked: the responder closes
// it, with no dismisser and no failure.
TEST_F(RespondersRun, TheCloseWindowResponderClosesTheModalDialogItIsIn) {
    App().PerformAsEvent([&] { Manager(kModalWindowID).OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    TWindow* posed = nullptr;
    fDriver->AnswerModals([&](TWindow* window) {
        posed = window;
        TView* close = window->SearchSubView('clos');
        if (close) fDriver->GetInput().Click(CTestDriver::CenterOf(close));
        return kNoIdentifier;  // the queued click answers it
    });
    fAlerts.clear();
    EXPECT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
    fDriver->AnswerModals({});
    ASSERT_NE(posed, nullptr);
    // A closed window is freed: look for it among the application's windows, never through it.
    bool stillOpen = false;
    for (TWindow* w : App().GetWindows()) stillOpen = stillOpen || (w == posed && w->IsOpen());
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(fAlerts.empty()) << fAlerts.back();
}

// Sizes at the limits of 32 bits, the target's own and the responder's small one: switching to run
// mode shrinks each target and a click grows it to its size again, the views below following, and
// nothing overflows on the way.
TEST_F(RespondersRun, SizesAtTheLimitsGrowAndShrinkWithinTheRange) {
    ResID id = kLimitsWindowID;
    for (const ExpandAtLimits& row : kExpandsAtLimits) {
        SCOPED_TRACE(id);
        App().PerformAsEvent([&] { Manager(id).OpenWorksheetWindow(); });
        fDriver->RunUntilIdle();
        ++id;
        EXPECT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
        TWindow* window = nullptr;
        for (TWindow* w : App().GetWindows())
            if (w->IsOpen() && w->IsFrontWindow() && w->SearchSubView('body')) window = w;
        ASSERT_NE(window, nullptr);
        TView* body = window->SearchSubView('body');
        const CLongPoint_AC shrunk = body->GetSize();
        EXPECT_GE(shrunk.h, 0);
        EXPECT_GE(shrunk.v, 0);
        Click(window, 'pict');
        EXPECT_EQ(body->GetSize(), row.big);
        Click(window, 'pict');
        EXPECT_EQ(body->GetSize(), shrunk);
        EXPECT_TRUE(fDriver->ChooseMenuCommand(cSwitchMode));
    }
    EXPECT_TRUE(fAlerts.empty()) << fAlerts.back();
}

// In edit mode the same click on the worksheet only selects the button.
TEST_F(RespondersRun, InEditModeAClickOnTheWorksheetDoesNothingOfTheResponders) {
    App().PerformAsEvent([&] { Manager(kRunWindowID).OpenWorksheetWindow(); });
    fDriver->RunUntilIdle();
    TManagedWindow* worksheet = Manager(kRunWindowID).GetWindowOfKind(kWorksheetWindowKind);
    ASSERT_NE(worksheet, nullptr);
    TView* button = worksheet->SearchSubView('butn');
    ASSERT_NE(button, nullptr);
    fAlerts.clear();
    ResetSysBeepCount();
    fDriver->Click(CTestDriver::CenterOf(button));
    fDriver->RunUntilIdle();
    EXPECT_TRUE(fAlerts.empty());
    EXPECT_EQ(GetSysBeepCount(), 0u);
    EXPECT_TRUE(fPauses.empty());
}

// What arrives that is not a click: the closing event, and any event in edit mode.
TEST(RespondersEvents, NoneActsInEditModeOrForTheClosingEvent) {
    CAlertRecorder alerts;
    alerts.Start();
    const bool savedMode = gEditMode;
    TView owner;
    auto* beeps = new TSysBeepResponder('beep', true, kNoIdle, 2);
    auto* alert = new TAlertResponder('alrt', true, kNoIdle, 0, CStr255_AC("x"), 1000);
    auto* open = new TOpenWindResponder('opwn', true, kNoIdle, 1, false, false, kRespondsToCommand, kOpenCommand);
    owner.AddBehavior(beeps);
    owner.AddBehavior(alert);
    owner.AddBehavior(open);
    const struct {
        bool editMode;
        EventNumber event;
        UInt32 beeps;
    } kCases[] = {
        {true, mButtonHit, 0}, {true, mCheckBoxHit, 0}, {false, mCloseWindowEvent, 0}, {false, mButtonHit, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.event) + (c.editMode ? " in edit mode" : " in run mode"));
        gEditMode = c.editMode;
        ResetSysBeepCount();
        alerts.clear();
        owner.HandleEvent(c.event, &owner, nullptr);
        EXPECT_EQ(GetSysBeepCount(), c.beeps);
        EXPECT_EQ(alerts.size(), c.beeps ? 1u : 0u);
    }
    // The command is enabled in run mode only.
    for (bool editMode : {true, false}) {
        gEditMode = editMode;
        GetCommandStates().DisableAll();
        HICommandStatus status;
        status.command = kOpenCommand;
        status.attributes = kHICommandFromMenu;
        EXPECT_EQ(owner.HandleUpdateStatusEvent(status), noErr);
        EXPECT_EQ(GetCommandStates().IsEnabled(kOpenCommand), !editMode);
    }
    gEditMode = savedMode;
}
