// Controls in a window driven by scripted clicks and drags: what each family does to its value
// and which events reach the window; and the programmatic side that must stay silent.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/ChasingArrows.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Radio.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "framework/views/StaticText.h"
#include "framework/views/TabbedView.h"
#include "framework/views/TargetBorderView.h"
#include "framework/views/UpDownControl.h"
#include "framework/windows/Window.h"
#include "tests/framework/foundation/ErrorOf.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

// What reached the control's superview: event number and the sender's identifier.
struct Sent {
    EventNumber event;
    IdentifierType source;
    friend bool operator==(const Sent&, const Sent&) = default;
};
using SentLog = std::vector<Sent>;

// Records every event that reaches this view into a caller-owned log, then forwards it to
// TView::DoEvent so normal handling still happens. Because the log is kept by reference, the
// vector it points to must outlive the view.
struct TLogView : TView {
    TLogView(CLongPoint_AC location, CLongPoint_AC size, SentLog& log) : TView(location, size), fLog(log) {}
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override {
        // Events are logged before they are forwarded, so the log's order is the order in which
        // events arrive here. A null source is logged as kNoIdentifier instead of being
        // dereferenced.
        fLog.push_back({eventNumber, source ? source->GetIdentifier() : kNoIdentifier});
        TView::DoEvent(eventNumber, source, event);
    }
    SentLog& fLog;
};

// Positions, sizes and names a freshly created control, then returns the same pointer with its own
// type. This lets a test build and place a control in one expression, then pass it to AddSubView
// or keep it for later calls.
template <class T>
T* Place(T* control, CLongPoint_AC location, CLongPoint_AC size, IdentifierType id) {
    control->Locate(location, false);
    control->Resize(size, false);
    // This identifier is what the log records as the source, so each test's expected rows name the
    // identifier given here.
    control->SetIdentifier(id);
    return control;
}

// Menu 310 has three items. The popup tests rely on that count when pinning items, and on the ID
// when checking the menu bar afterwards.
Menu ColoursMenu() { return MenuOfTexts(310, {"Red", "Green", "Blue"}); }

// Sets up a 400 by 300 window at (40, 60) whose only subview is a full-size logging panel. Tests
// add controls to the panel, call Open, then drive the mouse through the driver.
struct ControlWindow : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;
    TLogView* panel = nullptr;
    SentLog sent;
    void SetUp() override {
        window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(400, 300), false);
        // The panel covers the whole window, so every control a test adds sits inside it, and
        // events passed up from a control reach its log.
        panel = new TLogView({0, 0}, {400, 300}, sent);
        window->AddSubView(panel);
    }
    void TearDown() override {
        // Only a window that is not open is deleted here.
        if (!window->IsOpen()) delete window;
    }
    // Runs the driver until idle so the events caused by opening the window are finished. It then
    // clears the log, so a test sees only the events caused by its own gestures.
    void Open() {
        window->Open();
        driver.RunUntilIdle();
        sent.clear();
    }
};

}  // namespace

// Each row: a control, what the user does to it, the value it ends with and what it sends.
TEST_F(ControlWindow, EachFamilyAnswersTheUsersClick) {
    // kClick presses and releases at the centre. kPressAndLeave releases 100 pixels below the
    // centre, outside the 24-pixel-high frame. The two half clicks press at local (60, 4) and (60,
    // 20) in that frame.
    enum class Gesture { kClick, kPressAndLeave, kClickUpperHalf, kClickLowerHalf };
    struct Case {
        const char* what;
        // Each row builds a fresh control, which is added, exercised, removed and deleted within
        // its own iteration, so no row's state leaks into the next.
        std::function<TCtlMgr*()> make;
        Gesture gesture;
        SInt32 value;
        // These are the exact events expected at the panel, in order; an empty list means the
        // control must stay silent.
        SentLog events;
    };
    const Case kCases[] = {
        {"button sends its message",
         [] {
             auto* b = new TButton;
             b->SetMessage(mButtonHit);
             return b;
         },
         Gesture::kClick,
         0,
         {{mButtonHit, 'ctl '}}},
        {"button without a message sends nothing", [] { return new TButton; }, Gesture::kClick, 0, {}},
        {"button released outside is no hit",
         [] {
             auto* b = new TButton;
             b->SetMessage(mButtonHit);
             return b;
         },
         Gesture::kPressAndLeave,
         0,
         {}},
        {"check box turns on", [] { return new TCheckBox; }, Gesture::kClick, 1, {{mCheckBoxHit, 'ctl '}}},
        {"check box turns off",
         [] {
             auto* c = new TCheckBox;
             // The box starts on, so the click must turn it off and end at 0.
             c->SetState(true, false);
             return c;
         },
         Gesture::kClick,
         0,
         {{mCheckBoxHit, 'ctl '}}},
        {"mixed check box turns on",
         [] {
             auto* c = new TCheckBox;
             // Value 2 is the mixed state; the click is expected to land on 1.
             c->SetValue(2, false);
             return c;
         },
         Gesture::kClick,
         1,
         {{mCheckBoxHit, 'ctl '}}},
        {"check box with a message of its own sends both",
         [] {
             auto* c = new TCheckBox;
             // The check box hit is expected first and the box's own message second, both with the
             // same source.
             c->SetMessage(mDismiss);
             return c;
         },
         Gesture::kClick,
         1,
         {{mCheckBoxHit, 'ctl '}, {mDismiss, 'ctl '}}},
        {"check box released outside stays", [] { return new TCheckBox; }, Gesture::kPressAndLeave, 0, {}},
        {"dimmed check box ignores the mouse",
         [] {
             auto* c = new TCheckBox;
             // Dimming and disabling are tested separately because DimState and SetEnable are
             // separate calls. Each must leave the value at 0 with no events.
             c->DimState(true, false);
             return c;
         },
         Gesture::kClick,
         0,
         {}},
        {"disabled check box ignores the mouse",
         [] {
             auto* c = new TCheckBox;
             c->SetEnable(false);
             return c;
         },
         Gesture::kClick,
         0,
         {}},
        {"radio turns on", [] { return new TRadio; }, Gesture::kClick, 1, {{mRadioHit, 'ctl '}}},
        {"up arrow adds one",
         [] {
             auto* u = new TUpDownControl;
             // Arguments are the value, then the limits 0 to 10. A click on the upper half takes 5
             // to 6, and one on the lower half takes it to 4.
             u->SetValues(5, 0, 10, false);
             u->SetMessage(mControlHit);
             return u;
         },
         Gesture::kClickUpperHalf,
         6,
         {{mControlHit, 'ctl '}}},
        {"down arrow takes one off",
         [] {
             auto* u = new TUpDownControl;
             u->SetValues(5, 0, 10, false);
             u->SetMessage(mControlHit);
             return u;
         },
         Gesture::kClickLowerHalf,
         4,
         {{mControlHit, 'ctl '}}},
        {"up arrow at the maximum stays and is silent",
         [] {
             auto* u = new TUpDownControl;
             // The value is already at the maximum of 10, so the up arrow cannot move it. No value
             // change also means no message.
             u->SetValues(10, 0, 10, false);
             u->SetMessage(mControlHit);
             return u;
         },
         Gesture::kClickUpperHalf,
         10,
         {}},
        {"static text sends its message",
         [] {
             auto* s = new TStaticText;
             // The message is the plain number 13; the row expects that same number back with
             // source 'ctl '.
             s->SetMessage(13);
             return s;
         },
         Gesture::kClick,
         0,
         {{13, 'ctl '}}},
        {"progress bar takes no clicks",
         [] {
             auto* p = new TProgressIndicator;
             // A message is set, yet nothing is expected, so the silence does not come from a
             // missing message.
             p->SetMessage(mControlHit);
             return p;
         },
         Gesture::kClick,
         0,
         {}},
    };
    // The window is opened once. Each row adds its control to the live window and runs until idle
    // before clicking.
    Open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        // Every row uses the same 120 by 24 frame at (20, 20) and the identifier 'ctl ', which is
        // why each expected source is 'ctl '.
        TCtlMgr* control = Place(c.make(), {20, 20}, {120, 24}, 'ctl ');
        panel->AddSubView(control);
        driver.RunUntilIdle();
        Point center = CTestDriver::CenterOf(control);
        switch (c.gesture) {
            case Gesture::kClick: driver.Click(center); break;
            // The Point fields are given as v then h: the vertical coordinate gets 100 added, and
            // the horizontal one is unchanged.
            case Gesture::kPressAndLeave: driver.Drag(center, Point{SInt16(center.v + 100), center.h}); break;
            case Gesture::kClickUpperHalf: driver.Click(CTestDriver::GlobalPoint(control, {60, 4})); break;
            case Gesture::kClickLowerHalf: driver.Click(CTestDriver::GlobalPoint(control, {60, 20})); break;
        }
        EXPECT_EQ(control->GetValue(), c.value);
        EXPECT_EQ(sent, c.events);
        // After every gesture, including a release outside, tracking must leave the control
        // unhilited.
        EXPECT_FALSE(control->IsHilited());
        // RemoveSubView hands back the removed view, and the test deletes it, so the next row's
        // control takes the same place alone.
        delete panel->RemoveSubView(control);
    }
}

TEST_F(ControlWindow, TheClusterTurnsItsOtherRadiosOffBeforeTheHitGoesOn) {
    auto* cluster = Place(new TCluster, {10, 10}, {200, 100}, 'clus');
    auto* left = Place(new TRadio, {10, 20}, {100, 20}, 'left');
    auto* right = Place(new TRadio, {10, 50}, {100, 20}, 'rght');
    auto* inner = Place(new TView, {110, 20}, {80, 60}, 'innr');
    // The deep radio sits inside a plain view rather than directly in the cluster. The rows below
    // expect the cluster to manage it all the same.
    auto* deep = Place(new TRadio, {0, 10}, {80, 20}, 'deep');
    inner->AddSubView(deep);
    for (TView* v : std::initializer_list<TView*>{left, right, inner}) cluster->AddSubView(v);
    panel->AddSubView(cluster);
    // The left radio is turned on before Open, so the cluster reports 'left' as its first choice.
    left->SetState(true, false);
    Open();
    EXPECT_EQ(cluster->GetCurrentChoice(), IdentifierType('left'));

    // The window hears the radio's hit after the cluster has acted on it.
    struct Row {
        TRadio* click;
        IdentifierType choice;
    } kRows[] = {{right, 'rght'}, {deep, 'deep'}, {deep, 'deep'}, {left, 'left'}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(FourCCBytes(row.choice));
        sent.clear();
        driver.Click(CTestDriver::CenterOf(row.click));
        EXPECT_EQ(cluster->GetCurrentChoice(), row.choice);
        // After each click exactly one radio is on, and it is the one that was clicked.
        for (TRadio* radio : {left, right, deep}) EXPECT_EQ(radio->IsOn(), radio == row.click);
        // One event per click, and its source is the radio's identifier, not the cluster's.
        EXPECT_EQ(sent, (SentLog{{mRadioHit, row.choice}}));
    }

    sent.clear();
    // SetCurrentChoice returns true for an identifier a radio has, and false for 'none', which no
    // radio has. The failed call leaves 'rght' chosen.
    EXPECT_TRUE(cluster->SetCurrentChoice('rght', true));
    EXPECT_FALSE(cluster->SetCurrentChoice('none', true));
    EXPECT_EQ(cluster->GetCurrentChoice(), IdentifierType('rght'));
    // Turning off the chosen radio directly leaves the cluster reporting kNoIdentifier.
    right->SetState(false, false);
    EXPECT_EQ(cluster->GetCurrentChoice(), kNoIdentifier);
    // None of the programmatic calls above logged an event, even those passing true as their last
    // argument.
    EXPECT_TRUE(sent.empty());

    // A dimmed cluster dims its radios for the mouse too.
    cluster->DimState(true, true);
    driver.Click(CTestDriver::CenterOf(left));
    EXPECT_FALSE(left->IsOn());
    EXPECT_TRUE(left->GetLook().dimmed);
}

TEST_F(ControlWindow, APopupChoiceSetsTheItemAndSendsThePopupHit) {
    auto* popup = Place(new TPopup, {20, 100}, {180, 20}, 'popp');
    popup->SetTitle(CStr255_AC("Colour:"), false);
    popup->SetTitleWidth(60);
    popup->SetPopup(ColoursMenu(), 1, false);
    panel->AddSubView(popup);
    Open();
    ASSERT_NE(TMenuBar::Get(), nullptr);

    // The title width is 60, so the menu box starts 60 pixels into the popup. This is the box's
    // global top-left.
    Point box = CTestDriver::GlobalPoint(popup, {60, 0});
    for (SInt16 pick : {SInt16(3), SInt16(2)}) {
        SCOPED_TRACE(pick);
        sent.clear();
        SInt16 current = popup->GetCurrentItem();
        // The expected point assumes 16-pixel rows, with the menu opening so the current item lies
        // over the box; the +8 aims at the middle of a row. For example, current 1 and pick 3 give
        // box.v + 40, then current 3 and pick 2 give box.v − 8.
        Point item{SInt16(box.v - 16 * (current - 1) + 16 * (pick - 1) + 8), SInt16(box.h + 20)};
        driver.Drag(CTestDriver::CenterOf(popup), item);
        EXPECT_EQ(popup->GetCurrentItem(), pick);
        // After a choice the control value equals the chosen item number.
        EXPECT_EQ(popup->GetValue(), pick);
        EXPECT_EQ(sent, (SentLog{{mPopupHit, 'popp'}}));
    }
    // Released away from the menu: no choice.
    sent.clear();
    // The release lands 150 pixels below and 300 to the right of the box. The item stays at 2 from
    // the loop above, and no event is sent.
    driver.Drag(CTestDriver::CenterOf(popup), Point{SInt16(box.v + 150), SInt16(box.h + 300)});
    EXPECT_EQ(popup->GetCurrentItem(), 2);
    EXPECT_TRUE(sent.empty());
    // The menu bar's list only lent the menu a place.
    EXPECT_EQ(TMenuBar::Get()->GetMenu(310), nullptr);
    // The driver finds the item where the menu opens, from any current item.
    for (SInt16 pick : {SInt16(1), SInt16(3), SInt16(2)}) {
        SCOPED_TRACE(pick);
        // The popup is found through its identifier 'popp'. The order 1, 3, 2 makes each pick sit
        // above or below a different current item.
        ASSERT_TRUE(driver.ChoosePopupItem(CViewPoint{{'popp'}}, pick));
        EXPECT_EQ(popup->GetCurrentItem(), pick);
    }
    sent.clear();
    // Item 99 lies beyond the three-item menu, so the call fails and sends nothing.
    EXPECT_FALSE(driver.ChoosePopupItem(CViewPoint{{'popp'}}, 99));
    EXPECT_TRUE(sent.empty());

    // An empty menu dims the popup for the mouse without touching its dim state.
    popup->SetPopup(Menu{}, 1, true);
    driver.Click(CTestDriver::CenterOf(popup));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(popup->IsActive());
}

TEST_F(ControlWindow, ASliderFollowsTheDrag) {
    auto* slider = Place(new TSlider, {20, 20}, {111, 20}, 'slid');
    slider->SetValues(0, 0, 100, false);
    slider->SetMessage(mControlHit);
    panel->AddSubView(slider);
    Open();
    // The drag runs from local x 5 to x 105, covering the whole 0 to 100 range over 100 pixels.
    // The expected values follow from this: x 55 gives 50.
    driver.Drag(CTestDriver::GlobalPoint(slider, {5, 10}), CTestDriver::GlobalPoint(slider, {105, 10}));
    EXPECT_EQ(slider->GetValue(), 100);
    // One message for the whole drag, not one per mouse move.
    EXPECT_EQ(sent, (SentLog{{mControlHit, 'slid'}}));
    sent.clear();
    driver.Drag(CTestDriver::GlobalPoint(slider, {105, 10}), CTestDriver::GlobalPoint(slider, {55, 10}));
    EXPECT_EQ(slider->GetValue(), 50);
}

TEST_F(ControlWindow, ADisclosureTriangleOpensAndCloses) {
    auto* triangle = Place(new TDisclosureTriangle, {20, 20}, {16, 16}, 'tria');
    triangle->SetMessage(mControlHit);
    panel->AddSubView(triangle);
    Open();
    // Each click toggles the triangle, so the expected states are open and then closed. Every
    // click sends one mControlHit.
    for (bool disclosed : {true, false}) {
        sent.clear();
        driver.Click(CTestDriver::CenterOf(triangle));
        EXPECT_EQ(triangle->IsDisclosed(), disclosed);
        EXPECT_EQ(sent, (SentLog{{mControlHit, 'tria'}}));
    }
}

// A window going to the back and coming forward again leaves each control's own dimming as it
// was: the active state of a control is its dimming, not its window's activation.
TEST_F(ControlWindow, WindowActivationNeverChangesAControlsDimming) {
    auto* dimmed = Place(new TCheckBox, {20, 20}, {100, 20}, 'dimd');
    auto* live = Place(new TCheckBox, {20, 50}, {100, 20}, 'live');
    panel->AddSubView(dimmed);
    panel->AddSubView(live);
    dimmed->DimState(true, false);
    Open();
    // A second window opened in front takes activation away from the test window.
    auto* other = new TWindow;
    other->Locate({500, 400}, false);
    other->Resize({100, 100}, false);
    other->Open();
    driver.RunUntilIdle();
    EXPECT_FALSE(window->IsWindowActive());
    EXPECT_FALSE(panel->IsActive());
    // The panel reports inactive, yet the live check box stays active. Only IsInActiveWindow and
    // the look's active flag follow the window.
    EXPECT_TRUE(live->IsActive());
    EXPECT_FALSE(live->IsInActiveWindow());
    EXPECT_FALSE(live->GetLook().active);
    EXPECT_FALSE(live->GetLook().dimmed);
    window->Select();
    driver.RunUntilIdle();
    EXPECT_TRUE(dimmed->IsDimmed());
    // Dimming also disables the view, and that survives the window coming forward again.
    EXPECT_FALSE(dimmed->IsViewEnabled());
    EXPECT_TRUE(live->IsActive());
    EXPECT_TRUE(live->GetLook().active);
}

// Walks one slider through steps in which each expected triple depends on the state left by the
// step before.
TEST(ControlValues, TheLimitsInForceAtEachCallPinTheValue) {
    struct Step {
        const char* what;
        std::function<void(TCtlMgr&)> act;
        SInt32 value, minimum, maximum;
    };
    // Trace: 500 pins to 100. A maximum of 40 pulls the value to 40. A minimum of 60 pushes it to
    // 60 and leaves the limits crossed. −5 then pins to 60. SetValues applies its limits before
    // its value, so 1 becomes 5.
    const Step kSteps[] = {
        {"value above the maximum", [](TCtlMgr& c) { c.SetValue(500, false); }, 100, 0, 100},
        {"lowering the maximum pulls the value down", [](TCtlMgr& c) { c.SetMaximum(40, false); }, 40, 0, 40},
        {"raising the minimum pushes it up", [](TCtlMgr& c) { c.SetMinimum(60, false); }, 60, 60, 40},
        {"crossed limits: the minimum wins", [](TCtlMgr& c) { c.SetValue(-5, false); }, 60, 60, 40},
        {"SetValues sets the limits first", [](TCtlMgr& c) { c.SetValues(7, 5, 9, false); }, 7, 5, 9},
        {"SetValues pins to the new limits", [](TCtlMgr& c) { c.SetValues(1, 5, 9, false); }, 5, 5, 9},
        {"extreme values", [](TCtlMgr& c) { c.SetValues(-2147483647 - 1, -2147483647 - 1, 2147483647, false); },
         -2147483647 - 1, -2147483647 - 1, 2147483647},
    };
    TSlider slider;
    slider.SetValues(0, 0, 100, false);
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        s.act(slider);
        EXPECT_EQ(slider.GetValue(), s.value);
        EXPECT_EQ(slider.GetMinimum(), s.minimum);
        EXPECT_EQ(slider.GetMaximum(), s.maximum);
    }
}

TEST(PopupItems, AnItemOutsideTheMenuIsPinnedIntoIt) {
    struct Case {
        SInt16 item, expected;
    } kCases[] = {{2, 2}, {0, 1}, {-7, 1}, {4, 3}, {32767, 3}, {3, 3}};
    TPopup popup;
    popup.SetPopup(ColoursMenu(), 1, false);
    EXPECT_EQ(popup.GetMaximum(), 3);
    EXPECT_EQ(popup.GetMenuID(), 310);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        popup.SetCurrentItem(c.item, false);
        EXPECT_EQ(popup.GetCurrentItem(), c.expected);
    }
    // Before there is a menu the item is kept as given (a stream's value).
    TPopup unread;
    // Menu ID −1 gives this popup no menu to check against, so item 9 is kept unpinned.
    unread.SetMenuID(-1);
    unread.SetCurrentItem(9, false);
    EXPECT_EQ(unread.GetCurrentItem(), 9);
    // An empty menu has no item to show; drawing it takes no item away.
    TPopup empty;
    empty.SetPopup(Menu{}, 2, false);
    // Asking for item 2 in an empty menu leaves the current item at 0.
    EXPECT_EQ(empty.GetCurrentItem(), 0);
    EXPECT_EQ(empty.GetNumberOfItems(), 0);
    // The popup owns its copy: changing the caller's menu changes nothing.
    Menu mine = ColoursMenu();
    popup.SetPopup(mine, 2, false);
    mine.items.clear();
    EXPECT_EQ(popup.GetNumberOfItems(), 3);
    // CreateMenu returns the popup's menu handle. The menu it leaves behind has no items, so the
    // three-item copy is gone.
    Menu* created = popup.CreateMenu();
    EXPECT_EQ(created, popup.GetMenuHandle());
    EXPECT_EQ(popup.GetNumberOfItems(), 0);
    // After FreeMenu the popup reports no menu at all.
    popup.FreeMenu();
    EXPECT_FALSE(popup.HasMenu());
}

TEST(ControlStyle, ControlsWithoutAFontRefuseAStyleButKeepAColour) {
    struct Case {
        const char* what;
        std::function<TControl*()> make;
        OSErr error;
    };
    const Case kCases[] = {
        {"button", [] { return new TButton; }, noErr},
        {"static text", [] { return new TStaticText; }, noErr},
        {"popup", [] { return new TPopup; }, noErr},
        {"icon", [] { return new TIcon; }, errDataNotSupported},
        {"small icon", [] { return new TSmallIcon; }, errDataNotSupported},
        {"picture", [] { return new TPicture; }, errDataNotSupported},
        {"pattern", [] { return new TPattern; }, errDataNotSupported},
        {"separator", [] { return new TSeparator; }, errDataNotSupported},
        {"progress", [] { return new TProgressIndicator; }, errDataNotSupported},
        {"chasing arrows", [] { return new TChasingArrows; }, errDataNotSupported},
    };
    // Each colour component is a 16-bit value, so 0xFFFF is the full red channel.
    const CRGBColor_AC red(0xFFFF, 0, 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TControl> control(c.make());
        CTextStyle_AC before = control->GetTextStyle();
        // ErrorOf's result is compared with each case's code: noErr for the button, static text
        // and popup, and errDataNotSupported for the rest.
        EXPECT_EQ(ErrorOf([&] { control->InstallTextStyle(CTextStyle_AC::kApplicationSmallStyle, true); }), c.error);
        // A refused style leaves the old one in place, while an accepted one becomes the current
        // style; a nonzero c.error selects before.
        EXPECT_EQ(control->GetTextStyle(), c.error ? before : CTextStyle_AC::kApplicationSmallStyle);
        // The colour is installed on every row, including controls that refused the style.
        control->InstallColor(red, true);
        EXPECT_EQ(control->GetTextStyle().fTextColor, red);
    }
}

TEST(ControlAdornment, TheCompatibilityAdornerKeepsEveryBit) {
    TButton button;
    // Adornment 0 set on a fresh button is expected to create no compatibility adorner.
    button.SetAdornment(0, false);
    EXPECT_EQ(button.GetCompatibilityAdorner(), nullptr);
    EXPECT_EQ(button.GetAdornment(), 0);
    struct Case {
        SInt16 bits;
        SInt8 kept;
    } kCases[] = {{0x0F, 0x0F}, {SInt16(SInt8(0x80 | 0x01)), SInt8(0x81)}, {0x40, 0x40}, {0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bits);
        // The final case sets 0 after nonzero bits, and the adorner must still exist afterwards
        // and report 0.
        button.SetAdornment(c.bits, false);
        ASSERT_NE(button.GetCompatibilityAdorner(), nullptr);
        EXPECT_EQ(button.GetAdornment(), c.kept);
        EXPECT_EQ(button.GetCompatibilityAdorner()->GetIdentifier(), OSType('comp'));
    }
    // One adorner is updated, never a second one added.
    SInt32 entries = 0;
    // Counts the list entries that are compatibility adorners. After the four SetAdornment calls
    // there must be exactly one.
    for (const AdornerElement& e : button.GetAdornerList()->Entries())
        entries += dynamic_cast<TCompatibilityAdorner*>(e.fAdorner) != nullptr;
    EXPECT_EQ(entries, 1);
}

TEST(ControlGeometry, OnlyASizeableControlDrawsInsideItsInset) {
    TButton button;
    button.Resize({100, 40}, false);
    button.SetInset(CLongRect_AC(5, 4, 3, 2), false);  // left, top, right, bottom
    // A button that is not sizeable ignores its inset and uses its full 100 by 40 frame.
    EXPECT_EQ(button.GetControlRect(), CLongRect_AC(0, 0, 100, 40));
    button.SetSizeable(true);
    // Sizeable: left 0+5, top 0+4, right 100−3 = 97, bottom 40−2 = 38.
    EXPECT_EQ(button.GetControlRect(), CLongRect_AC(5, 4, 97, 38));
    // With 80 pixels taken from each side of a 100-pixel width, the rect is expected to be empty
    // but never inverted.
    button.SetInset(CLongRect_AC(80, 0, 80, 0), false);
    CLongRect_AC squeezed = button.GetControlRect();
    EXPECT_TRUE(squeezed.IsEmpty());
    EXPECT_GE(squeezed.right, squeezed.left);

    button.SetPenSize(CPoint_AC(3, 2));
    EXPECT_EQ(button.GetPenSize(), CPoint_AC(3, 2));
    button.SetPenSize(CPoint_AC(-1, 4));
    // A negative pen width is clamped to 0, while the height of 4 is kept.
    EXPECT_EQ(button.GetPenSize(), CPoint_AC(0, 4));
}

TEST(ControlSetters, ProgrammaticChangesSendNoEvents) {
    SentLog sent;
    TLogView panel({0, 0}, {300, 300}, sent);
    auto* cluster = new TCluster;
    auto* radio = new TRadio;
    radio->SetIdentifier('rad1');
    cluster->AddSubView(radio);
    auto* box = new TCheckBox;
    auto* popup = new TPopup;
    auto* button = new TButton;
    // The panel lives on the stack and is never put in a window. Every call below passes true as
    // its last argument, and the log must still stay empty.
    for (TView* v : std::initializer_list<TView*>{cluster, box, popup, button}) panel.AddSubView(v);
    box->SetState(true, true);
    box->SetValue(0, true);
    radio->SetState(true, true);
    cluster->SetCurrentChoice('rad1', true);
    popup->SetPopup(ColoursMenu(), 2, true);
    popup->SetCurrentItem(3, true);
    button->SetDefaultState(true, true);
    button->HiliteState(true, true);
    button->DimState(true, true);
    button->SetTitle(CStr255_AC("Go"), true);
    EXPECT_TRUE(sent.empty());
}

namespace {

// Records each hilite change the tracking makes.
struct THiliteLogButton : TButton {
    void HiliteState(bool state, bool redraw) override {
        // Only real changes are recorded, so repeated calls with an unchanged state during
        // tracking add nothing.
        if (state != IsHilited()) fStates.push_back(state);
        TButton::HiliteState(state, redraw);
    }
    std::vector<bool> fStates;
};

}  // namespace

// The control is hilited exactly while the mouse is over it during the press.
TEST_F(ControlWindow, TrackingHilitesOnlyWhileTheMouseIsInside) {
    auto* button = Place(new THiliteLogButton, {20, 20}, {100, 24}, 'butn');
    button->SetMessage(mButtonHit);
    panel->AddSubView(button);
    Open();
    Point center = CTestDriver::CenterOf(button);
    // 80 pixels below the centre, outside the 24-pixel-high button.
    Point outside{SInt16(center.v + 80), center.h};
    struct Case {
        const char* what;
        std::function<void()> gesture;
        std::vector<bool> states;
        size_t hits;
    } kCases[] = {
        {"click", [&] { driver.Click(center); }, {true, false}, 1},
        {"press and leave", [&] { driver.Drag(center, outside, 2); }, {true, false}, 0},
        {"start outside the button", [&] { driver.Drag(outside, center, 2); }, {}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        button->fStates.clear();
        sent.clear();
        c.gesture();
        // The states are compared as a whole sequence, so any extra hilite flicker fails the case.
        EXPECT_EQ(button->fStates, c.states);
        EXPECT_EQ(sent.size(), c.hits);
        EXPECT_FALSE(button->IsHilited());
    }
}

TEST_F(ControlWindow, AClickOnATargetBorderMakesItsViewTheTarget) {
    auto* border = Place(new TTargetBorderView, {20, 20}, {200, 60}, 'tbor');
    auto* inner = Place(new TView({10, 10}, {100, 30}), {10, 10}, {100, 30}, 'innr');
    inner->SetWantsToBeTarget(true);
    border->AddSubView(inner);
    border->SetTargetID('innr');
    panel->AddSubView(border);
    auto* none = Place(new TTargetBorderView, {20, 120}, {200, 60}, 'nobr');
    none->SetTargetID('miss');
    panel->AddSubView(none);
    Open();
    EXPECT_FALSE(inner->IsTarget());
    // Local (150, 50) lies inside the border but outside the inner view's 100 by 30 frame at (10,
    // 10), so the click lands on the border itself.
    driver.Click(CTestDriver::GlobalPoint(border, {150, 50}));
    EXPECT_TRUE(inner->IsTarget());
    EXPECT_EQ(border->GetTargetView(), inner);
    // The identifier 'miss' names no view, so this border has no target view.
    EXPECT_EQ(none->GetTargetView(), nullptr);
    driver.Click(CTestDriver::GlobalPoint(none, {150, 50}));  // names no view: nothing happens
    EXPECT_TRUE(inner->IsTarget());
}

TEST(ControlAnimation, OnlyEnabledChasingArrowsAndBarberPolesMove) {
    TChasingArrows arrows;
    arrows.Animate(false);
    // A single Animate call on enabled arrows leaves the phase at 1, and the disabled call below
    // leaves it there.
    EXPECT_EQ(arrows.GetPhase(), 1);
    arrows.SetEnable(false);
    arrows.Animate(false);
    EXPECT_EQ(arrows.GetPhase(), 1);
    TProgressIndicator progress;
    progress.SetDeterminate(false);
    EXPECT_FALSE(progress.IsDeterminate());
    // Even an indeterminate indicator pins 150 to its maximum of 100.
    progress.SetValues(150, 0, 100, false);
    EXPECT_EQ(progress.GetValue(), 100);
}

TEST(PopupMenus, TheMenuComesFromTheMenuListThenTheResources) {
    // A 'MENU': ID, width, height, definition ID, filler, enable flags, title, then items of a
    // text and four bytes, ended by an empty text.
    std::vector<UInt8> bytes{0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 'S', 'h', 'a', 'p', 'e'};
    // Each item is a length byte, its text, and four zero bytes.
    for (std::string text : {"Oval", "Square"}) {
        bytes.push_back(UInt8(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.insert(bytes.end(), 4, 0);
    }
    // The final zero is the empty text that ends the item list.
    bytes.push_back(0);
    // The in-memory resource file is opened before AddResource, then closed only after both popups
    // have read from it.
    SInt16 file = OpenResFileFromMemory({}, false);
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, 'MENU', 200, reinterpret_cast<ConstStr255Param>("\0"));

    TPopup fromResource;
    fromResource.SetMenuID(200);
    // No window is open here, so the menu is built from the 'MENU' resource: two items, the second
    // being "Square".
    EXPECT_EQ(fromResource.GetNumberOfItems(), 2);
    EXPECT_EQ(fromResource.GetMenuHandle()->items[1].text.ToString(), "Square");

    TPopup missing;
    missing.SetMenuID(201);
    // ID 201 has no resource, yet the popup keeps that ID.
    EXPECT_EQ(missing.GetNumberOfItems(), 0);  // an empty menu of its own, no error
    EXPECT_EQ(missing.GetMenuID(), 201);
    CloseResFile(file);

    // Without a menu bar there is no list to consult, and every ID from 64 up is free.
    EXPECT_EQ(TPopup::UniqueMenuID(), 64);
}

// A popup whose menu ID is one of the menu bar's own menus shows a copy of it and leaves the
// bar's menu where and as it was after the user's choice.
TEST_F(ControlWindow, APopupSharingAnIDWithTheMenuBarLeavesTheBarsMenuAlone) {
    Open();
    TMenuBar* bar = TMenuBar::Get();
    ASSERT_NE(bar, nullptr);
    Menu barMenu = ColoursMenu();
    barMenu.title = CStr255_AC("Colours");
    // The bar now owns a three-item menu 310. The popup below takes the same ID without a menu of
    // its own.
    bar->InsertMenu(barMenu);
    auto* popup = Place(new TPopup, {20, 100}, {180, 20}, 'popp');
    popup->SetTitleWidth(60);
    popup->SetMenuID(310);
    popup->SetCurrentItem(1, false);
    panel->AddSubView(popup);
    driver.RunUntilIdle();
    EXPECT_EQ(popup->GetNumberOfItems(), 3);

    Point box = CTestDriver::GlobalPoint(popup, {60, 0});
    // With item 1 current, item 2 is one 16-pixel row below the box's top, and the +8 aims at its
    // middle.
    driver.Drag(CTestDriver::CenterOf(popup), Point{SInt16(box.v + 16 + 8), SInt16(box.h + 20)});
    EXPECT_EQ(popup->GetCurrentItem(), 2);
    EXPECT_EQ(sent, (SentLog{{mPopupHit, 'popp'}}));
    ASSERT_NE(bar->GetMenu(310), nullptr);
    EXPECT_EQ(bar->GetMenu(310)->items.size(), 3u);
    size_t inBar = 0;
    // Counts the bar's menus with ID 310; the choice must not have added a second one.
    for (const Menu& m : bar->GetMenus()) inBar += m.id == 310;
    EXPECT_EQ(inBar, 1u);
    // The popup's copy is its own: emptying it leaves the bar's menu whole.
    popup->CreateMenu();
    EXPECT_EQ(bar->GetMenu(310)->items.size(), 3u);
}

TEST_F(ControlWindow, AClickOnATabSelectsIt) {
    // 'tab#' 128: version, count 3, and per tab an icon suite ID, the label and 6 bytes.
    std::vector<UInt8> bytes{0, 1, 0, 3};
    for (std::string label : {"One", "Two", "Three"}) {
        // Two zero bytes for the icon suite ID, then the label as a length byte followed by its
        // text.
        bytes.insert(bytes.end(), {0, 0, UInt8(label.size())});
        bytes.insert(bytes.end(), label.begin(), label.end());
        bytes.insert(bytes.end(), 6, 0);
    }
    SInt16 file = OpenResFileFromMemory({}, false);
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, 'tab#', 128, reinterpret_cast<ConstStr255Param>("\0"));
    auto* tabs = Place(new TTabbedView, {10, 10}, {300, 150}, 'tabs');
    tabs->SetTabRsrcID(128);
    tabs->SetMessage(mControlHit);
    panel->AddSubView(tabs);
    Open();
    ASSERT_EQ(tabs->GetTabLabels().size(), 3u);
    // The first tab is selected when the window opens.
    EXPECT_EQ(tabs->GetValue(), 1);
    struct Row {
        const char* what;
        CLongPoint_AC where;
        SInt32 value;
        size_t events;
    } kRows[] = {
        {"the second tab", {80, 10}, 2, 1},
        {"the same tab again", {80, 10}, 2, 0},
        {"the pane below the tabs", {150, 100}, 2, 0},
        {"right of the last tab", {290, 10}, 2, 0},
        {"the first tab", {15, 10}, 1, 1},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        sent.clear();
        driver.Click(CTestDriver::GlobalPoint(tabs, row.where));
        EXPECT_EQ(tabs->GetValue(), row.value);
        EXPECT_EQ(sent.size(), row.events);
    }
    CloseResFile(file);
}

TEST(PopupMenus, TheMinimumFrameHoldsTheTitleAndTheWidestItem) {
    TPopup popup;
    popup.Locate({30, 40}, false);
    popup.SetPopup(ColoursMenu(), 1, false);
    CLongRect_AC bare = popup.CalcMinFrame();
    // The minimum frame keeps the popup's location as its top-left and is at least 20 pixels high.
    EXPECT_EQ(bare.TopLeft(), CLongPoint_AC(30, 40));
    EXPECT_GE(bare.GetSize().v, 20);
    popup.SetTitleWidth(80);
    // A title width of 80 adds exactly 80 to the minimum width.
    EXPECT_EQ(popup.CalcMinFrame().GetSize().h, bare.GetSize().h + 80);
    Menu wide = ColoursMenu();
    wide.items[1].text = CStr255_AC("A much longer colour name");
    popup.SetPopup(wide, 1, false);
    // A longer second item makes the minimum width grow beyond the 80 added for the title.
    EXPECT_GT(popup.CalcMinFrame().GetSize().h, bare.GetSize().h + 80);
}
