// The attribute panels of the newer building blocks, built from the application's own panel
// resources as the attributes window builds them: what each shows of a selected view, what it
// writes back, when it redraws, and how it fails on a view or a panel it cannot work with.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/StartUp.h"
#include "attributes/Block.h"
#include "attributes/LabelCluster.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/EditText.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Slider.h"
#include "framework/views/UpDownControl.h"
#include "framework/windows/Window.h"
#include "tests/app/AppTestSupport.h"
#include "viewclasses/IconButton_VX.h"
#include "attributes/R13Blocks.h"
#include "viewclasses/TabbedView_VX.h"
#include "viewclasses/ViewHelper.h"
#include "viewclasses/ViewTwins.h"

namespace {

// The started application with the framework's units, as the program's entry registers them.
class R13PanelTest : public app_test::AppFixture {
protected:
    // Runs the base fixture's SetUp first, so the framework units and the application classes are
    // registered inside the started application before any test builds a panel from its resource.
    void SetUp() override {
        app_test::AppFixture::SetUp();
        InitFrameworkUnits();
        RegisterApplicationClasses();
    }

    // The panel as the attributes window gets it from the view server.
    static std::unique_ptr<TBlock> Panel(SInt16 panelID) {
        // The new view is held in a unique_ptr so that, when it is not a block, the early return
        // deletes it. Ownership passes to the returned pointer only after the cast succeeds, and
        // release comes first so the object is never owned twice. A null result lets each caller
        // stop with ASSERT_NE.
        std::unique_ptr<TView> view(CViewHelper::NewAttributesBlock(panelID));
        auto* block = dynamic_cast<TBlock*>(view.get());
        EXPECT_NE(block, nullptr) << "panel " << panelID << " is no block";
        if (!block) return nullptr;
        view.release();
        return std::unique_ptr<TBlock>(block);
    }
};

using Controls = std::vector<std::pair<IdentifierType, std::string>>;
using ViewMaker = std::function<std::unique_ptr<TView>()>;

// A check box reads "on" or "off"; a text field its text.
std::string Shown(const TView& panel, IdentifierType identifier) {
    // The check box class is tried first and the text field second. A missing control, or a view
    // of any other class, falls through to the failure and an empty string, so the comparison that
    // follows fails as well.
    TView* control = panel.SearchSubView(identifier);
    if (auto* box = dynamic_cast<TCheckBox*>(control)) return box->IsOn() ? "on" : "off";
    if (auto* field = dynamic_cast<TEditText*>(control)) return field->GetText().ToString();
    ADD_FAILURE() << "no check box or text field at the identifier";
    return {};
}

// Mirrors Shown: "on" checks a check box and any other text unchecks it, while a text field takes
// the text as given. Returning the void calls ends the function once a match is found.
void Type(TView& panel, IdentifierType identifier, const std::string& value) {
    TView* control = panel.SearchSubView(identifier);
    if (auto* box = dynamic_cast<TCheckBox*>(control)) return box->SetState(value == "on", false);
    if (auto* field = dynamic_cast<TEditText*>(control)) return field->SetText(CStr255_AC(value), false);
    ADD_FAILURE() << "no check box or text field at the identifier";
}

// Something other than the value, so that a panel that leaves a control alone is caught.
std::string Other(const std::string& value) {
    // Swaps "on" and "off". Any other text becomes "0", and "0" becomes "1". For example "130"
    // gives "0", "abcd" gives "0", and an empty text gives "0", so the preset always differs from
    // the expected value.
    if (value == "on") return "off";
    if (value == "off") return "on";
    return value == "0" ? "1" : "0";
}

// Each call of the returned maker builds a new view, so one case can make two equal views, as the
// round-trip test does. An empty setter leaves the view as its default constructor made it.
template <class T>
ViewMaker Make(std::function<void(T&)> set = {}) {
    return [set]() -> std::unique_ptr<TView> {
        auto view = std::make_unique<T>();
        if (set) set(*view);
        return view;
    };
}

// The ID and content type are captured by value, so the maker outlives the call. The content type
// defaults to the icon-suite kind, and only a few cases pass another value, such as 2.
template <class T>
ViewMaker MakeIconControl(SInt16 rsrcID, SInt16 contentType = kControlContentIconSuiteRes) {
    return [=]() -> std::unique_ptr<TView> { return std::make_unique<T>(CIconControlPlace(), rsrcID, contentType); };
}

// 13 hours, 45 minutes and 30 seconds: 46800 + 2700 + 30 = 49530 seconds. The non-zero seconds
// make the text with seconds differ from the text without them.
const LongDateTime kAfternoon = 13 * 3600 + 45 * 60 + 30;
// 1 hour, 2 minutes and 3 seconds, which is 3723 seconds. It is a second time that differs from
// kAfternoon in every unit.
const LongDateTime kMorning = 1 * 3600 + 2 * 60 + 3;
// Only the year, month and day are set. The other fields of the record stay as its constructor
// leaves them before ToSeconds converts it.
LongDateTime Day(SInt32 year, SInt32 month, SInt32 day) {
    CLongDateRec_AC rec;
    rec.fYear = year;
    rec.fMonth = month;
    rec.fDay = day;
    return rec.ToSeconds();
}

// The time flag picks a time control or a date control. The shows flag means show seconds for a
// time and show days for a date. The flags and the string list are set afterwards, through the
// common clock base class.
ViewMaker Clock(bool time, LongDateTime moment, bool shows, SInt16 flags, SInt16 listID, SInt16 index) {
    return [=]() -> std::unique_ptr<TView> {
        std::unique_ptr<TClockControl> clock;
        if (time) {
            auto control = std::make_unique<TTimeControl>();
            control->SetTime(moment);
            control->SetShowSeconds(shows);
            clock = std::move(control);
        } else {
            auto control = std::make_unique<TDateControl>();
            control->SetDate(moment);
            control->SetShowDays(shows);
            clock = std::move(control);
        }
        clock->SetClockFlags(flags);
        clock->SetStrItems(listID, index);
        return clock;
    };
}

// SetValues takes the value, the minimum and the maximum, in that order.
ViewMaker Slider(SInt32 value, SInt32 minimum, SInt32 maximum, bool reversed, SInt16 ticks, SInt32 viewSize) {
    return Make<TSlider>([=](TSlider& s) {
        s.SetValues(value, minimum, maximum);
        s.SetReversed(reversed);
        s.SetTickMarks(ticks);
        s.SetViewSize(viewSize);
    });
}

// Same order as the slider: value, minimum, maximum, and then whether the indicator is
// determinate.
ViewMaker Progress(SInt32 value, SInt32 minimum, SInt32 maximum, bool determinate) {
    return Make<TProgressIndicator>([=](TProgressIndicator& p) {
        p.SetValues(value, minimum, maximum);
        p.SetDeterminate(determinate);
    });
}

// --- View to panel ---

struct ExtractionCase {
    // Label used in the trace, so a failure names its case.
    const char* what;
    // Resource ID of the attributes panel. Both cluster classes share one panel, and so do the
    // icon classes' neighbours in the failure test.
    SInt16 panelID;
    ViewMaker make;
    // Identifier and expected text for each control after extraction, read back through Shown.
    Controls shown;
};

// Every control is first preset to Other of its expected text, so the test catches a panel that
// leaves a control untouched. Only then is the view extracted into the panel.
TEST_F(R13PanelTest, EachPanelShowsTheSelectedViewsOwnFields) {
    // The time cases show the flag mapping: 'cb01' follows display-only and 'cb02' follows live.
    // In the date case, flags 3 turns both on while 'cb00' stays off, because days are not shown.
    const ExtractionCase kCases[] = {
        {"primary cluster",
         3104,
         Make<TPrimaryCluster>([](auto& c) { c.SetViewIdentifier('abcd'); }),
         {{'TVID', "abcd"}}},
        // Without its trailing blanks, which would fill the four-character field.
        {"secondary cluster",
         3104,
         Make<TSecondaryCluster>([](auto& c) { c.SetViewIdentifier('xy  '); }),
         {{'TVID', "xy"}}},
        // The ID each names, though the application has none of them to show.
        {"icon button", 3113, MakeIconControl<TIconButton_VX>(30000), {{'RSID', "30000"}}},
        {"icon check box", 3114, MakeIconControl<TIconCheckBox_VX>(4031, 2), {{'RSID', "4031"}}},
        {"icon popup", 3115, MakeIconControl<TIconPopup_VX>(-1), {{'RSID', "-1"}}},
        {"icon radio", 3116, MakeIconControl<TIconRadio_VX>(-32768), {{'RSID', "-32768"}}},
        {"disclosure triangle",
         3106,
         Make<TDisclosureTriangle>([](auto& t) { t.SetDisclosed(true); }),
         {{'cb00', "on"}}},
        {"left-facing triangle", 3106, Make<TLeftFacingDisclosureTriangle>(), {{'cb00', "off"}}},
        {"progress indicator",
         3107,
         Progress(5, -1, 9, false),
         {{'INTV', "5"}, {'MINV', "-1"}, {'MAXV', "9"}, {'cb00', "off"}}},
        {"tabbed view", 3108, Make<TTabbedView_VX>([](auto& t) { t.SetLabelsID(130); }), {{'nt00', "130"}}},
        {"small tabbed view", 3108, Make<TSmallTabbedView_VX>([](auto& t) { t.SetLabelsID(-1); }), {{'nt00', "-1"}}},
        {"up-down control",
         3109,
         Make<TUpDownControl>([](auto& u) { u.SetLinkedNumberTextID('nmbr'); }),
         {{'TGID', "nmbr"}}},
        {"time with seconds, live",
         3110,
         Clock(true, kAfternoon, true, kClockIsLive, 300, 4),
         {{'cb00', "on"},
          {'cb01', "off"},
          {'cb02', "on"},
          {'LABL', TimeText_AC(kAfternoon, true)},
          {'STID', "300"},
          {'SNDX', "4"}}},
        {"time without seconds, display only",
         3110,
         Clock(true, kMorning, false, kClockIsDisplayOnly, -1, 1),
         {{'cb00', "off"},
          {'cb01', "on"},
          {'cb02', "off"},
          {'LABL', TimeText_AC(kMorning, false)},
          {'STID', "-1"},
          {'SNDX', "1"}}},
        {"date without days, both flags",
         3111,
         Clock(false, Day(2026, 12, 15), false, 3, 128, 7),
         {{'cb00', "off"},
          {'cb01', "on"},
          {'cb02', "on"},
          {'LABL', DateText_AC(Day(2026, 12, 15))},
          {'STID', "128"},
          {'SNDX', "7"}}},
        {"slider",
         3112,
         Slider(40, -10, 90, true, 5, 7),
         {{'INTV', "40"}, {'MINV', "-10"}, {'MAXV', "90"}, {'cb00', "on"}, {'nt00', "5"}, {'nt01', "7"}}},
        {"icon push button",
         3120,
         Make<TIconPushButton>([](auto& b) {
             // ID 4053 with the icon not on the left, read back as 'RSID' "4053" and 'cb00' "off".
             b.SetIconRsrcID(4053);
             b.SetIconOnLeft(false);
         }),
         {{'RSID', "4053"}, {'cb00', "off"}}},
    };
    // ASSERT_NE inside the loop ends the whole test at the first panel that is not a block, so no
    // later case runs.
    for (const ExtractionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TBlock> panel = Panel(c.panelID);
        ASSERT_NE(panel, nullptr);
        for (const auto& [identifier, value] : c.shown) Type(*panel, identifier, Other(value));
        std::unique_ptr<TView> view = c.make();
        panel->HandleDataExtraction(view.get());
        for (const auto& [identifier, value] : c.shown) {
            // Traces the expected text as well, so a failure names both the case and the field.
            SCOPED_TRACE(value);
            EXPECT_EQ(Shown(*panel, identifier), value);
        }
    }
}

// --- Panel to view ---

struct ChangeCase {
    // Same layout as ExtractionCase, but the controls are typed into the panel and check inspects
    // the view afterwards.
    const char* what;
    SInt16 panelID;
    ViewMaker make;
    // Only these controls are typed. Every other control of the panel keeps whatever its resource
    // gave it.
    Controls typed;
    std::function<void(TView&)> check;
};

// A reference dynamic_cast throws std::bad_cast on a view of another class, so a wrong class ends
// the case with an exception instead of dereferencing null.
template <class T>
T& As(TView& view) {
    return dynamic_cast<T&>(view);
}

// Worked examples: "ab" is padded to 'ab  ', "names" is cut to 'name', and an empty text gives
// four blanks.
TEST_F(R13PanelTest, EachPanelWritesItsControlsIntoTheSelectedView) {
    const ChangeCase kCases[] = {
        {"primary cluster, two letters padded",
         3104,
         Make<TPrimaryCluster>(),
         {{'TVID', "ab"}},
         [](TView& v) { EXPECT_EQ(As<TPrimaryCluster>(v).GetViewIdentifier(), IdentifierType('ab  ')); }},
        {"secondary cluster, a long text cut",
         3104,
         Make<TSecondaryCluster>(),
         {{'TVID', "names"}},
         [](TView& v) { EXPECT_EQ(As<TSecondaryCluster>(v).GetViewIdentifier(), IdentifierType('name')); }},
        {"icon button given -1",
         3113,
         MakeIconControl<TIconButton_VX>(4030),
         {{'RSID', "-1"}},
         [](TView& v) {
             // -1 is written as given, and the content type keeps the default the maker used.
             EXPECT_EQ(As<TIconButton_VX>(v).GetRsrcID(), -1);
             EXPECT_EQ(As<TIconButton_VX>(v).GetContentType(), kControlContentIconSuiteRes);
         }},
        {"icon check box keeps its content type",
         3114,
         MakeIconControl<TIconCheckBox_VX>(4031, 2),
         {{'RSID', "600"}},
         [](TView& v) {
             // Only 'RSID' was typed, so the content type 2 set when the view was made survives
             // the write.
             EXPECT_EQ(As<TIconCheckBox_VX>(v).GetRsrcID(), 600);
             EXPECT_EQ(As<TIconCheckBox_VX>(v).GetContentType(), 2);
         }},
        {"icon popup",
         3115,
         MakeIconControl<TIconPopup_VX>(4032),
         {{'RSID', "700"}},
         [](TView& v) { EXPECT_EQ(As<TIconPopup_VX>(v).GetRsrcID(), 700); }},
        {"icon radio",
         3116,
         MakeIconControl<TIconRadio_VX>(4033),
         {{'RSID', "0"}},
         [](TView& v) { EXPECT_EQ(As<TIconRadio_VX>(v).GetRsrcID(), 0); }},
        {"disclosure triangle opened",
         3106,
         Make<TDisclosureTriangle>(),
         {{'cb00', "on"}},
         [](TView& v) { EXPECT_TRUE(As<TDisclosureTriangle>(v).IsDisclosed()); }},
        {"left-facing triangle closed",
         3106,
         Make<TLeftFacingDisclosureTriangle>([](auto& t) { t.SetDisclosed(true); }),
         {{'cb00', "off"}},
         [](TView& v) { EXPECT_FALSE(As<TLeftFacingDisclosureTriangle>(v).IsDisclosed()); }},
        {"progress indicator",
         3107,
         Progress(0, 0, 100, true),
         {{'INTV', "50"}, {'MINV', "-20"}, {'MAXV', "200"}, {'cb00', "off"}},
         [](TView& v) {
             // All four controls are written, including a minimum below zero and a maximum above
             // the old one. Determinate goes from on to off.
             auto& p = As<TProgressIndicator>(v);
             EXPECT_EQ(p.GetValue(), 50);
             EXPECT_EQ(p.GetMinimum(), -20);
             EXPECT_EQ(p.GetMaximum(), 200);
             EXPECT_FALSE(p.IsDeterminate());
         }},
        {"tabbed view",
         3108,
         Make<TTabbedView_VX>([](auto& t) { t.SetLabelsID(130); }),
         {{'nt00', "-1"}},
         [](TView& v) { EXPECT_EQ(As<TTabbedView_VX>(v).GetLabelsID(), -1); }},
        {"small tabbed view",
         3108,
         Make<TSmallTabbedView_VX>(),
         {{'nt00', "140"}},
         [](TView& v) { EXPECT_EQ(As<TSmallTabbedView_VX>(v).GetLabelsID(), 140); }},
        {"up-down control, empty text",
         3109,
         Make<TUpDownControl>([](auto& u) { u.SetLinkedNumberTextID('nmbr'); }),
         {{'TGID', ""}},
         [](TView& v) { EXPECT_EQ(As<TUpDownControl>(v).GetLinkedNumberTextID(), IdentifierType('    ')); }},
        // Bit 1 on and bit 2 off on flags 2, the other bits kept.
        {"time control",
         3110,
         Clock(true, kAfternoon, false, kClockIsLive | 8, -1, 1),
         {{'cb00', "on"},
          {'cb01', "on"},
          {'cb02', "off"},
          {'LABL', TimeText_AC(kMorning, true)},
          {'STID', "300"},
          {'SNDX', "2"}},
         [](TView& v) {
             // Starting flags are live plus bit 8. With 'cb01' on and 'cb02' off they become
             // display-only plus 8. The time is parsed back from the kMorning text with seconds,
             // and the list ID and index are written as typed.
             auto& t = As<TTimeControl>(v);
             EXPECT_TRUE(t.GetShowSeconds());
             EXPECT_EQ(t.GetClockFlags(), kClockIsDisplayOnly | 8);
             EXPECT_EQ(t.GetTime(), kMorning);
             EXPECT_EQ(t.GetTextRsrcID(), 300);
             EXPECT_EQ(t.GetTextIndex(), 2);
         }},
        {"time control, a text that is no time",
         3110,
         Clock(true, kAfternoon, true, 0, -1, 1),
         {{'cb00', "off"}, {'cb01', "off"}, {'cb02', "on"}, {'LABL', "a quarter to two"}, {'STID', "5"}, {'SNDX', "6"}},
         [](TView& v) {
             // The label is not a time, so the time stays kAfternoon. The other fields are still
             // written: seconds off, flags from 0 to live only, and list 5, item 6.
             auto& t = As<TTimeControl>(v);
             EXPECT_EQ(t.GetTime(), kAfternoon);
             EXPECT_FALSE(t.GetShowSeconds());
             EXPECT_EQ(t.GetClockFlags(), kClockIsLive);
             EXPECT_EQ(t.GetTextRsrcID(), 5);
             EXPECT_EQ(t.GetTextIndex(), 6);
         }},
        {"date control",
         3111,
         Clock(false, 0, true, kClockIsDisplayOnly, 300, 2),
         {{'cb00', "off"},
          {'cb01', "off"},
          {'cb02', "on"},
          {'LABL', DateText_AC(Day(1999, 2, 28))},
          {'STID', "-1"},
          {'SNDX', "1"}},
         [](TView& v) {
             // Starting from display-only, 'cb01' off and 'cb02' on leave only live. The date is
             // parsed from DateText_AC of the given day, and the list ID goes back to -1.
             auto& d = As<TDateControl>(v);
             EXPECT_FALSE(d.GetShowDays());
             EXPECT_EQ(d.GetClockFlags(), kClockIsLive);
             EXPECT_EQ(d.GetDate(), Day(1999, 2, 28));
             EXPECT_EQ(d.GetTextRsrcID(), -1);
             EXPECT_EQ(d.GetTextIndex(), 1);
         }},
        {"date control, a text that is no date",
         3111,
         Clock(false, Day(2000, 1, 1), true, 0, -1, 1),
         {{'cb00', "on"}, {'cb01', "off"}, {'cb02', "off"}, {'LABL', ""}, {'STID', "-1"}, {'SNDX', "1"}},
         [](TView& v) { EXPECT_EQ(As<TDateControl>(v).GetDate(), Day(2000, 1, 1)); }},
        {"slider",
         3112,
         Slider(10, 0, 100, false, 0, 0),
         {{'INTV', "30"}, {'MINV', "5"}, {'MAXV', "60"}, {'cb00', "on"}, {'nt00', "3"}, {'nt01', "12"}},
         [](TView& v) {
             // Each of the six controls reaches its own field. 'nt00' sets the tick marks and
             // 'nt01' sets the view size.
             auto& s = As<TSlider>(v);
             EXPECT_EQ(s.GetValue(), 30);
             EXPECT_EQ(s.GetMinimum(), 5);
             EXPECT_EQ(s.GetMaximum(), 60);
             EXPECT_TRUE(s.IsReversed());
             EXPECT_EQ(s.GetTickMarks(), 3);
             EXPECT_EQ(s.GetViewSize(), 12);
         }},
        {"icon push button",
         3120,
         Make<TIconPushButton>(),
         {{'RSID', "4053"}, {'cb00', "off"}},
         [](TView& v) {
             // The icon ID and the side of the icon are both written from a default-made button.
             EXPECT_EQ(As<TIconPushButton>(v).GetIconRsrcID(), 4053);
             EXPECT_FALSE(As<TIconPushButton>(v).IsIconOnLeft());
         }},
    };
    // The panel is typed before the view exists, so HandleDataChange alone carries the values into
    // the view.
    for (const ChangeCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TBlock> panel = Panel(c.panelID);
        ASSERT_NE(panel, nullptr);
        for (const auto& [identifier, value] : c.typed) Type(*panel, identifier, value);
        std::unique_ptr<TView> view = c.make();
        panel->HandleDataChange(view.get());
        c.check(*view);
    }
}

// A panel shown and applied with no change gives the view back as it was.
TEST_F(R13PanelTest, ShowingAndApplyingWithoutAChangeKeepsEveryField) {
    // The values are chosen to be easy to lose: bit 8 among the flags, a negative minimum, and a
    // reversed slider with ticks and view size.
    const std::pair<SInt16, ViewMaker> kCases[] = {
        {3110, Clock(true, kAfternoon, true, kClockIsLive | 8, 300, 4)},
        {3111, Clock(false, Day(2026, 12, 15), false, kClockIsDisplayOnly, 128, 7)},
        {3112, Slider(40, -10, 90, true, 5, 7)},
        {3107, Progress(5, -1, 9, false)},
    };
    // Two views come from one maker. One goes through extraction and change with nothing typed in
    // between; the other stays untouched for comparison.
    for (const auto& [panelID, make] : kCases) {
        SCOPED_TRACE(panelID);
        std::unique_ptr<TBlock> panel = Panel(panelID);
        ASSERT_NE(panel, nullptr);
        std::unique_ptr<TView> view = make();
        std::unique_ptr<TView> original = make();
        panel->HandleDataExtraction(view.get());
        panel->HandleDataChange(view.get());
        // Clocks are compared through the base class: the moment, the flags and the string list
        // item.
        if (auto* clock = dynamic_cast<TClockControl*>(view.get())) {
            auto& before = As<TClockControl>(*original);
            EXPECT_EQ(clock->GetMoment(), before.GetMoment());
            EXPECT_EQ(clock->GetClockFlags(), before.GetClockFlags());
            EXPECT_EQ(clock->GetTextRsrcID(), before.GetTextRsrcID());
            EXPECT_EQ(clock->GetTextIndex(), before.GetTextIndex());
        }
        // Only sliders have these three fields. The progress case skips this branch.
        if (auto* slider = dynamic_cast<TSlider*>(view.get())) {
            auto& before = As<TSlider>(*original);
            EXPECT_EQ(slider->IsReversed(), before.IsReversed());
            EXPECT_EQ(slider->GetTickMarks(), before.GetTickMarks());
            EXPECT_EQ(slider->GetViewSize(), before.GetViewSize());
        }
        // Every case is a control, so the value, minimum and maximum are compared for all four. As
        // throws if one is not.
        auto& control = As<TCtlMgr>(*view);
        auto& before = As<TCtlMgr>(*original);
        EXPECT_EQ(control.GetValue(), before.GetValue());
        EXPECT_EQ(control.GetMinimum(), before.GetMinimum());
        EXPECT_EQ(control.GetMaximum(), before.GetMaximum());
    }
}

// --- Redrawing ---

// Counts its drawings, to tell whether an apply redrew it.
struct CDrawCount {
    // Starts at zero and only rises, so a test compares counts taken before and after an action.
    SInt32 fDraws = 0;
};

// using V::V forwards V's constructors. Draw counts and then delegates, so the drawing itself is
// unchanged. override only compiles where V's Draw is virtual with this signature.
template <class V>
class TCounted : public V, public CDrawCount {
public:
    using V::V;
    void Draw(const CLongRect_AC& area) override {
        ++fDraws;
        V::Draw(area);
    }
};

// A drawing-counting view of the class, made with the arguments and placed at (10, 10).
template <class V, class... Args>
std::function<TView*()> Counted(CLongPoint_AC size, Args... args) {
    // Returns a raw pointer. The test adds it to its window and never deletes it itself.
    return [=] {
        auto* view = new TCounted<V>(args...);
        PlaceNewView(*view, CLongPoint_AC(10, 10), size);
        return static_cast<TView*>(view);
    };
}

struct RedrawCase {
    const char* what;
    SInt16 panelID;
    std::function<TView*()> make;
    Controls typed;
    // Whether the draw count must rise after the apply. It is compared as a yes or no, not as a
    // number of draws.
    bool redraws;
};

// The expectations: an icon button or primary cluster given its own ID does not redraw, and given
// another ID it does. The slider and progress indicator redraw even with values named as
// unchanged. The opened triangle, the up-down link and the icon push button do not redraw.
TEST_F(R13PanelTest, OnlyTheChangesThatShowRedrawTheView) {
    const RedrawCase kCases[] = {
        {"icon button, its own ID",
         3113,
         Counted<TIconButton_VX>({24, 24}, CIconControlPlace(), 4030, 1),
         {{'RSID', "4030"}},
         false},
        {"icon button, another ID",
         3113,
         Counted<TIconButton_VX>({24, 24}, CIconControlPlace(), 4030, 1),
         {{'RSID', "4031"}},
         true},
        {"slider, nothing changed",
         3112,
         Counted<TSlider>({100, 18}),
         {{'INTV', "0"}, {'MINV', "0"}, {'MAXV', "100"}, {'cb00', "off"}, {'nt00', "0"}, {'nt01', "0"}},
         true},
        {"progress indicator, nothing changed",
         3107,
         Counted<TProgressIndicator>({100, 14}),
         {{'INTV', "0"}, {'MINV', "0"}, {'MAXV', "100"}, {'cb00', "on"}},
         true},
        {"disclosure triangle opened", 3106, Counted<TDisclosureTriangle>({13, 13}), {{'cb00', "on"}}, false},
        {"primary cluster, its own identifier",
         3104,
         Counted<TPrimaryCluster>({100, 50}, IdentifierType('abcd')),
         {{'TVID', "abcd"}},
         false},
        {"primary cluster, another identifier",
         3104,
         Counted<TPrimaryCluster>({100, 50}, IdentifierType('abcd')),
         {{'TVID', "abce"}},
         true},
        {"up-down control, its own link", 3109, Counted<TUpDownControl>({14, 24}), {{'TGID', "    "}}, false},
        {"icon push button, another icon",
         3120,
         Counted<TIconPushButton>({80, 20}),
         {{'RSID', "4053"}, {'cb00', "off"}},
         false},
    };
    for (const RedrawCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TBlock> panel = Panel(c.panelID);
        ASSERT_NE(panel, nullptr);
        auto* window = new TWindow;  // the application's once open
        window->SetFrame(CLongRect_AC(40, 60, 240, 160), false);
        TView* view = c.make();
        window->AddSubView(view);
        // Opening and then idling lets the first drawing happen, so the baseline count is taken
        // after it.
        window->Open();
        fDriver->RunUntilIdle();
        // The view is a TView*, and the cross-cast reaches CDrawCount because TCounted derives
        // from both classes.
        auto draws = [view] { return dynamic_cast<CDrawCount&>(*view).fDraws; };
        const SInt32 before = draws();
        // Confirms the counter works at all. Without it, a false redraws expectation would pass
        // trivially.
        ASSERT_GT(before, 0) << "drawn when its window opened";
        // Typing happens after the baseline, so only the apply can add draws.
        for (const auto& [identifier, value] : c.typed) Type(*panel, identifier, value);
        panel->HandleDataChange(view);
        // Idling lets any deferred redraw run before the count is compared.
        fDriver->RunUntilIdle();
        EXPECT_EQ(draws() > before, c.redraws);
        window->Close();
        fDriver->RunUntilIdle();
    }
}

// --- Failures ---

TEST_F(R13PanelTest, AViewOfAnotherClassFailsBothWays) {
    // For each panel, a view it must refuse: a plain view, and a neighbour class.
    const std::pair<SInt16, ViewMaker> kNeighbours[] = {
        {3104, Make<TCluster>()},
        {3106, Make<TCheckBox>()},
        {3107, Make<TSlider>()},
        {3108, Make<TTabbedView>()},  // the framework's, not the editor's
        {3109, Make<TNumberText>()},
        {3110, Clock(false, 0, true, 0, -1, 1)},
        {3111, Clock(true, 0, true, 0, -1, 1)},
        {3112, Make<TProgressIndicator>()},
        {3113, MakeIconControl<TIconCheckBox_VX>(4030)},
        {3114, MakeIconControl<TIconButton_VX>(4030)},
        {3115, Make<TIconPopup>()},  // the framework's, not the editor's
        {3116, MakeIconControl<TIconPopup_VX>(4030)},
        {3120, Make<TButton>()},
    };
    // Each panel must refuse two views, a plain TView and its neighbour class, in both directions.
    for (const auto& [panelID, make] : kNeighbours) {
        SCOPED_TRACE(panelID);
        std::unique_ptr<TBlock> panel = Panel(panelID);
        ASSERT_NE(panel, nullptr);
        TView plain;
        std::unique_ptr<TView> neighbour = make();
        // The stack view and the owned neighbour are tried in turn.
        for (TView* view : {&plain, neighbour.get()}) {
            for (bool extract : {true, false}) {
                SCOPED_TRACE(extract ? "extraction" : "change");
                // Only a CException_AC is caught, with the error expected to be memFullErr. Any
                // other exception escapes and fails the test.
                try {
                    if (extract)
                        panel->HandleDataExtraction(view);
                    else
                        panel->HandleDataChange(view);
                    // Reached only when the panel returned without throwing.
                    ADD_FAILURE() << "accepted";
                } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), memFullErr); }
            }
        }
    }
}

// Takes the control at the identifier out of the panel, and puts another view in its place.
void Replace(TView& panel, IdentifierType identifier, std::unique_ptr<TView> replacement) {
    // ASSERT_NE in a void helper returns from the helper only, so the caller goes on with the
    // panel unchanged.
    TView* control = panel.SearchSubView(identifier);
    ASSERT_NE(control, nullptr);
    TView* super = control->GetSuperView();
    // The removed control is deleted. With no replacement, the identifier is simply absent from
    // the panel.
    delete super->RemoveSubView(control);
    if (replacement) {
        // The identifier is set before the view is added, so SearchSubView finds the replacement
        // under the old identifier.
        replacement->SetIdentifier(identifier);
        super->AddSubView(replacement.release());
    }
}

// Each case removes or swaps one control and checks that the failure comes where that control is
// used, with earlier writes kept.
TEST_F(R13PanelTest, APanelLackingAControlFailsWhereItIsUsedKeepingWhatMovedBefore) {
    {
        SCOPED_TRACE("time panel without its title cluster");
        std::unique_ptr<TBlock> panel = Panel(3110);
        ASSERT_NE(panel, nullptr);
        // Without 'LCLU' the change still writes seconds and flags. Flags go from 0 to
        // display-only plus live. The time and the list ID 300 stay as made, and extraction fails
        // too.
        Replace(*panel, 'LCLU', nullptr);
        Type(*panel, 'cb00', "on");
        Type(*panel, 'cb01', "on");
        Type(*panel, 'cb02', "on");
        std::unique_ptr<TView> view = Clock(true, kAfternoon, false, 0, 300, 4)();
        EXPECT_THROW(panel->HandleDataChange(view.get()), CException_AC);
        auto& time = As<TTimeControl>(*view);
        EXPECT_TRUE(time.GetShowSeconds());
        EXPECT_EQ(time.GetClockFlags(), kClockIsDisplayOnly | kClockIsLive);
        EXPECT_EQ(time.GetTextRsrcID(), 300);
        EXPECT_EQ(time.GetTime(), kAfternoon);
        EXPECT_THROW(panel->HandleDataExtraction(view.get()), CException_AC);
    }
    {
        SCOPED_TRACE("slider panel without its view size");
        std::unique_ptr<TBlock> panel = Panel(3112);
        ASSERT_NE(panel, nullptr);
        // Extraction from the (1, 0, 2, off, 3, 4) slider fails at the missing 'nt01', after
        // 'nt00' already shows 3.
        Replace(*panel, 'nt01', nullptr);
        std::unique_ptr<TView> view = Slider(40, -10, 90, true, 5, 7)();
        std::unique_ptr<TView> shown = Slider(1, 0, 2, false, 3, 4)();
        EXPECT_THROW(panel->HandleDataExtraction(shown.get()), CException_AC);
        EXPECT_EQ(Shown(*panel, 'nt00'), "3") << "shown before the failure";
        // The failed change then copies what the panel holds (1, 0, 2, not reversed, 3 ticks) into
        // the other slider. Its view size stays 7, because that control is gone.
        EXPECT_THROW(panel->HandleDataChange(view.get()), CException_AC);
        auto& slider = As<TSlider>(*view);
        EXPECT_EQ(slider.GetValue(), 1);
        EXPECT_EQ(slider.GetMinimum(), 0);
        EXPECT_EQ(slider.GetMaximum(), 2);
        EXPECT_FALSE(slider.IsReversed());
        EXPECT_EQ(slider.GetTickMarks(), 3);
        EXPECT_EQ(slider.GetViewSize(), 7);
    }
    {
        SCOPED_TRACE("disclosure panel whose 'cb00' is no check box");
        std::unique_ptr<TBlock> panel = Panel(3106);
        ASSERT_NE(panel, nullptr);
        // A number text now sits at 'cb00', so both directions meet a control of the wrong class
        // and throw.
        Replace(*panel, 'cb00', std::make_unique<TNumberText>());
        TDisclosureTriangle triangle;
        EXPECT_THROW(panel->HandleDataExtraction(&triangle), CException_AC);
        EXPECT_THROW(panel->HandleDataChange(&triangle), CException_AC);
    }
}

// Each panel is checked by its registered class name and by a height above zero. The two clock
// panels must also hold a TLabelCluster at 'LCLU'.
TEST_F(R13PanelTest, EachPanelIsBuiltAsItsClassAndClonesAsIt) {
    const std::pair<SInt16, const char*> kClasses[] = {
        {3104, "TPrimaryClusterBlock"},    {3106, "TDisclosureTriangleBlock"},
        {3107, "TProgressIndicatorBlock"}, {3108, "TTabbedViewBlock"},
        {3109, "TUpDownControlBlock"},     {3110, "TTimeControlBlock"},
        {3111, "TDateControlBlock"},       {3112, "TSliderBlock"},
        {3113, "TIconButtonBlock"},        {3114, "TIconCheckBoxBlock"},
        {3115, "TIconPopupBlock"},         {3116, "TIconRadioBlock"},
        {3120, "TIconPushButtonBlock"},
    };
    for (const auto& [panelID, className] : kClasses) {
        SCOPED_TRACE(className);
        std::unique_ptr<TBlock> panel = Panel(panelID);
        ASSERT_NE(panel, nullptr);
        // A null name means the class is not registered, so the test stops before comparing
        // strings.
        const char* registered = CClassRegistration_AC::GetClassNameFromTypeID(*panel);
        ASSERT_NE(registered, nullptr);
        EXPECT_STREQ(registered, className);
        EXPECT_GT(panel->GetHeight(), 0);
    }
    for (SInt16 panelID : {3110, 3111}) {
        std::unique_ptr<TBlock> panel = Panel(panelID);
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(dynamic_cast<TLabelCluster*>(panel->SearchSubView('LCLU')), nullptr);
    }
    std::unique_ptr<TBlock> slider = Panel(3112);
    ASSERT_NE(slider, nullptr);
    // The reference cast throws std::bad_cast if panel 3112 is not a TSliderBlock. The clone must
    // keep the original's height.
    std::unique_ptr<TSliderBlock> copy = dynamic_cast<TSliderBlock&>(*slider).Clone();
    EXPECT_EQ(copy->GetHeight(), slider->GetHeight());
}

}  // namespace
