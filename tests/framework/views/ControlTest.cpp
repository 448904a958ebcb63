// The control classes in memory: their place in the class tree, their defaults, and the states
// that live in adorners (dimmed, default button) or are kept within limits.
#include <functional>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/StaticText.h"

namespace {

// Counts the list entries pointing at adorner. A view with no adorner list gives 0.
SInt32 CountEntries(const TView& view, const TAdorner* adorner) {
    SInt32 count = 0;
    if (const TAdornerList* list = view.GetAdornerList())
        for (const AdornerElement& e : list->Entries()) count += e.fAdorner == adorner;
    return count;
}

// Assumes the view has an adorner list, since it dereferences it unchecked. Returns -1 when the
// adorner is not among the entries.
SInt8 PriorityOf(const TView& view, const TAdorner* adorner) {
    for (const AdornerElement& e : view.GetAdornerList()->Entries())
        if (e.fAdorner == adorner) return e.fPriority;
    return -1;
}

}  // namespace

// Each row: a class, its signature, and the classes it must and must not be.
TEST(Control, ClassTreeAndSignatures) {
    using Is = std::function<bool(const TView&)>;
    // Each predicate tests by dynamic_cast, so it holds for the named class and for every class
    // derived from it.
    auto isButton = [](const TView& v) { return dynamic_cast<const TButton*>(&v) != nullptr; };
    auto isCtlMgr = [](const TView& v) { return dynamic_cast<const TCtlMgr*>(&v) != nullptr; };
    auto isCustom = [](const TView& v) { return dynamic_cast<const TCustomControl*>(&v) != nullptr; };
    auto isCheckBox = [](const TView& v) { return dynamic_cast<const TCheckBox*>(&v) != nullptr; };
    auto isCluster = [](const TView& v) { return dynamic_cast<const TCluster*>(&v) != nullptr; };
    auto isIcon = [](const TView& v) { return dynamic_cast<const TIcon*>(&v) != nullptr; };
    auto isStatic = [](const TView& v) { return dynamic_cast<const TStaticText*>(&v) != nullptr; };
    auto isEdit = [](const TView& v) { return dynamic_cast<const TEditText*>(&v) != nullptr; };
    auto isScrollBar = [](const TView& v) { return dynamic_cast<const TScrollBar*>(&v) != nullptr; };
    auto isScrollerBar = [](const TView& v) { return dynamic_cast<const TScrollerScrollBar*>(&v) != nullptr; };
    auto isPopup = [](const TView& v) { return dynamic_cast<const TPopup*>(&v) != nullptr; };
    auto isRadio = [](const TView& v) { return dynamic_cast<const TRadio*>(&v) != nullptr; };
    auto isPrimary = [](const TView& v) { return dynamic_cast<const TPrimaryCluster*>(&v) != nullptr; };
    struct Case {
        // Returns a newly allocated view that the loop takes into a unique_ptr.
        std::function<TView*()> make;
        OSType signature;
        std::vector<Is> is;
        std::vector<Is> isNot;
    } kCases[] = {
        {[] { return new TControl; }, 'cntl', {}, {isCtlMgr}},
        {[] { return new TCtlMgr; }, 'cntl', {isCtlMgr}, {isCustom}},
        {[] { return new TCustomControl; }, 'cntl', {isCustom}, {}},
        {[] { return new TCustomView; }, 'cntl', {isCustom}, {}},
        {[] { return new TButton; }, 'butn', {isCtlMgr}, {isCheckBox}},
        {[] { return new TIconButton; }, 'ibtn', {isButton}, {}},
        {[] { return new TIconPushButton; }, 'ipbn', {isButton}, {}},
        {[] { return new TCheckBox; }, 'chkb', {isCtlMgr}, {isButton}},
        {[] { return new TIconCheckBox; }, 'ichk', {isCheckBox}, {isButton}},
        {[] { return new TRadio; }, 'radb', {isCtlMgr}, {isButton, isCheckBox}},
        {[] { return new TIconRadio; }, 'irad', {isRadio}, {isButton}},
        {[] { return new TCluster; }, 'clus', {isCtlMgr}, {isCustom}},
        {[] { return new TPrimaryCluster; }, 'clsp', {isCluster}, {}},
        {[] { return new TSecondaryCluster; }, 'clss', {isPrimary}, {}},
        {[] { return new TIcon; }, 'icon', {isCtlMgr}, {isCustom}},
        {[] { return new TIconSuite; }, 'iste', {isIcon}, {}},
        {[] { return new TSmallIcon; }, 'sicn', {isCtlMgr}, {isIcon}},
        {[] { return new TPattern; }, 'patn', {isCustom}, {}},
        {[] { return new TPicture; }, 'pict', {isCtlMgr}, {isCustom, isIcon}},
        {[] { return new TPopup; }, 'popp', {isCtlMgr}, {}},
        {[] { return new TIconPopup; }, 'ipop', {isPopup}, {}},
        {[] { return new TStaticText; }, 'stat', {isCtlMgr}, {}},
        {[] { return new TEditText; }, 'edit', {isStatic}, {}},
        {[] { return new TEditUnicodeText; }, 'edit', {isEdit}, {}},
        {[] { return new TNumberText; }, 'nmbr', {isEdit}, {}},
        {[] { return new TScrollBar; }, 'sbar', {isCtlMgr}, {}},
        {[] { return new TScrollerScrollBar; }, 'ssbr', {isScrollBar}, {}},
        {[] { return new TScrollBarProportional; }, 'sbpr', {isScrollBar}, {isScrollerBar}},
        {[] { return new TScrollerScrollBarProportional; }, 'sspr', {isScrollerBar}, {}},
    };
    // Every row is checked the same way: the view is a TControl, it has the row's signature, and
    // it meets each is and no isNot predicate.
    for (const auto& c : kCases) {
        std::unique_ptr<TView> view(c.make());
        const TView& made = *view;
        // typeid of a reference to the polymorphic view names its dynamic type, so a failure shows
        // which row broke.
        SCOPED_TRACE(typeid(made).name());
        EXPECT_NE(dynamic_cast<TControl*>(view.get()), nullptr);
        EXPECT_EQ(view->GetStandardSignature(), c.signature);
        for (const Is& is : c.is) EXPECT_TRUE(is(*view));
        for (const Is& isNot : c.isNot) EXPECT_FALSE(isNot(*view));
    }
}

TEST(Control, NewControlsHaveTheFrameworksDefaults) {
    TControl control;
    EXPECT_TRUE(control.IsActive());
    EXPECT_FALSE(control.IsHilited());
    EXPECT_EQ(control.GetTextStyleID(), kNoResource);
    EXPECT_EQ(control.GetTextStyle(), CTextStyle_AC::kSystemStyle);
    EXPECT_EQ(control.GetAdornerList(), nullptr);

    TEditText edit;
    EXPECT_EQ(edit.GetMaxLength(), kEdtTxtUnlimit);
    // Besides this mask, the checks below show that backspace and 0x1C are accepted, while return
    // and 200 are refused.
    EXPECT_EQ(edit.GetAcceptedControlChars(), 0xF0000100u);
    EXPECT_TRUE(edit.AcceptsControlChar(8));     // backspace
    EXPECT_TRUE(edit.AcceptsControlChar(0x1C));  // left arrow
    EXPECT_FALSE(edit.AcceptsControlChar(13));   // return is swallowed
    EXPECT_FALSE(edit.AcceptsControlChar(200));

    TIconButton iconButton;
    EXPECT_EQ(iconButton.GetRsrcID(), kNoResource);
    EXPECT_EQ(iconButton.GetContentType(), kControlContentIconSuiteRes);
    TPopup popup;
    EXPECT_EQ(popup.GetMenuID(), kNoResource);
    EXPECT_EQ(popup.GetCurrentItem(), 0);
    TIcon icon;
    EXPECT_TRUE(icon.GetPreferColor());
    EXPECT_EQ(icon.GetIconRsrcID(), kNoResource);
}

TEST(Control, DimmingAddsTheSharedDimAdornerOnceAndActivatingTakesItOff) {
    // Recorded so that the end can check that removing the dim adorner gives back every use that
    // adding it took.
    const SInt32 uses = TAdorner::fgDimAdorner->GetUseCount();
    TControl control;
    // An unrelated adorner added first shows that reactivating removes only the dim one.
    control.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    // Dimming and then deactivating still leaves exactly one dim entry, at the control dim
    // priority.
    control.DimState(true, false);
    control.SetActiveState(false, false);
    EXPECT_FALSE(control.IsActive());
    EXPECT_EQ(CountEntries(control, TAdorner::fgDimAdorner), 1);
    EXPECT_EQ(PriorityOf(control, TAdorner::fgDimAdorner), kControlDimPriority);

    control.SetActiveState(true, false);
    EXPECT_EQ(CountEntries(control, TAdorner::fgDimAdorner), 0);
    EXPECT_EQ(CountEntries(control, TAdorner::fgDrawAdorner), 1);
    EXPECT_EQ(TAdorner::fgDimAdorner->GetUseCount(), uses);
}

TEST(Control, ControlManagerControlsDrawWithAnInstalledStyle) {
    TButton button;
    // The mini font set first is overridden: installing a style switches the control font to
    // kControlFontFromStyle.
    button.SetControlFont(kControlFontMiniSystemFont);
    button.InstallTextStyle(CTextStyle_AC::kApplicationStyle, false);
    EXPECT_EQ(button.GetControlFont(), kControlFontFromStyle);
    EXPECT_EQ(button.GetTextStyle(), CTextStyle_AC::kApplicationStyle);
}

TEST(Button, SetDefaultOutlineTakesEveryRingOffAndSetsTheFlag) {
    TButton button;
    auto* ring = new TRRectAdorner;
    auto* frame = new TFrameAdorner;
    // The same ring is added twice, so the removal must clear every entry of it, not just the
    // first.
    button.AddAdorner(ring, kAdornAfter);
    button.AddAdorner(ring, kAdornLast);
    button.AddAdorner(frame, kAdornAfter);
    auto* compatibility = new TCompatibilityAdorner;
    // The 0x40 bit makes this compatibility adorner count as a ring (see the next test), so
    // SetDefaultOutline removes it too.
    compatibility->SetAdornment(SInt8(0x40 | 0x0F));
    button.AddAdorner(compatibility, kAdornBefore);
    EXPECT_TRUE(button.HasRoundRectAdorner());

    button.SetDefaultOutline(false);
    // Removing the outline also marks the button as the default.
    EXPECT_TRUE(button.GetDefaultState());
    EXPECT_FALSE(button.HasRoundRectAdorner());
    // A frame is not a ring, so its single entry survives.
    EXPECT_EQ(CountEntries(button, frame), 1);
    EXPECT_EQ(CountEntries(button, compatibility), 0);

    button.AddAdorner(new TRRectAdorner, kAdornAfter);
    // Clearing the default state also strips a ring added since.
    button.SetDefaultState(false, false);
    EXPECT_FALSE(button.GetDefaultState());
    EXPECT_FALSE(button.HasRoundRectAdorner());
}

TEST(Button, OnlyTheRoundRectBitMakesACompatibilityAdornerARing) {
    TCompatibilityAdorner compatibility;
    // The other bits, 0x80, 0x20 and 0x0F, do not make a ring; only 0x40 does.
    compatibility.SetAdornment(SInt8(0x80 | 0x20 | 0x0F));
    EXPECT_FALSE(TButton::IsRoundRectAdorner(&compatibility));
    compatibility.SetAdornment(SInt8(0x40));
    EXPECT_TRUE(TButton::IsRoundRectAdorner(&compatibility));
    TFrameAdorner frame;
    EXPECT_FALSE(TButton::IsRoundRectAdorner(&frame));
    TRRectAdorner ring;
    EXPECT_TRUE(TButton::IsRoundRectAdorner(&ring));
}

TEST(NumberText, SetValueShowsAnyNumberAndTheLimitsOnlyJudgeIt) {
    TNumberText number;
    number.SetMinimum(-10, false);
    number.SetMaximum(10, false);
    struct {
        SInt32 in;
        const char* text;
        SInt32 error;
    } kCases[] = {
        {5, "5", 0},
        {-11, "-11", kValueTooSmall},
        {2147483647, "2147483647", kValueTooLarge},
        {-2147483647 - 1, "-2147483648", kValueTooSmall},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.in);
        // Any value is stored and shown as text as given. The limits only set the validation
        // error: too small below -10, too large above 10.
        number.SetValue(c.in, false);
        EXPECT_EQ(number.GetValue(), c.in);
        EXPECT_EQ(number.GetText().ToString(), c.text);
        EXPECT_EQ(number.GetValidationError(), c.error);
    }
    // Crossed limits, as only a damaged stream gives them: no value is valid.
    number.SetMinimum(30, false);
    number.SetValue(0, false);
    EXPECT_EQ(number.GetValue(), 0);
    EXPECT_NE(number.GetValidationError(), 0);
}

TEST(CheckBoxAndRadio, AreOnOnlyAtValueOne) {
    TCheckBox box;
    TRadio radio;
    for (TCtlMgr* control : std::initializer_list<TCtlMgr*>{&box, &radio}) {
        // Both controls keep a value of 2, yet only a value of 1 counts as on.
        control->SetValue(2, false);
        EXPECT_EQ(control->GetValue(), 2);
    }
    EXPECT_FALSE(box.IsOn());
    EXPECT_FALSE(radio.IsOn());
    box.SetState(true, false);
    radio.SetState(true, false);
    EXPECT_TRUE(box.IsOn());
    EXPECT_TRUE(radio.IsOn());
    EXPECT_EQ(box.GetMaximum(), 1);
}

TEST(ScrollBar, AnyDirectionButVerticalIsHorizontal) {
    TScrollBar bar;
    EXPECT_EQ(bar.GetDirection(), kVerticalScrollBar);
    // Any direction other than the vertical one is read back as horizontal.
    bar.SetDirection(7);
    EXPECT_EQ(bar.GetDirection(), kHorizontalScrollBar);
    bar.SetDirection(kVerticalScrollBar);
    EXPECT_EQ(bar.GetDirection(), kVerticalScrollBar);
}

TEST(Cluster, KeepsTheFirstClusterBehaviorOfItsChain) {
    TCluster cluster;
    EXPECT_EQ(cluster.GetClusterBehavior(), nullptr);
    // A behavior that is not a cluster behavior is skipped. Of the two cluster behaviors, only the
    // first added is returned.
    cluster.AddBehavior(new TBehavior('othr'));
    auto* first = new TClusterBehavior;
    cluster.AddBehavior(first);
    cluster.AddBehavior(new TClusterBehavior);
    EXPECT_EQ(cluster.GetClusterBehavior(), first);

    // The identifier passed to the constructor becomes the view identifier.
    TPrimaryCluster primary('rad1');
    EXPECT_EQ(primary.GetViewIdentifier(), OSType('rad1'));
    TSecondaryCluster secondary('rad2');
    EXPECT_EQ(secondary.GetViewIdentifier(), OSType('rad2'));
}

TEST(IconAndPattern, ThePreferenceIsPutInForce) {
    TIcon icon;
    // Clearing the preference makes the icon, and the pattern below, report that they are not in
    // colour.
    icon.SetPreferColor(false);
    EXPECT_FALSE(icon.GetPreferColor());
    EXPECT_FALSE(icon.IsColor());
    TPattern pattern;
    pattern.SetPreferColor(false);
    EXPECT_FALSE(pattern.IsColor());
    pattern.SetPatternRsrcID(130, false);
    EXPECT_EQ(pattern.GetPatternRsrcID(), 130);
}
