/*
 * Moves values between attribute-panel blocks and the views they edit. HandleDataExtraction copies
 * a view's settings into the block's controls. HandleDataChange reads those controls back and
 * applies them to the view. Each panel control is found by its four-character identifier every
 * time it is used. Templates share the work for the four icon controls, for the limits of the
 * progress bar and slider, and for the time and date controls. Several apply steps compare with
 * the view first and change it only when the value differs.
 */
#include "viewclasses/R13Blocks.h"

#include <string>

#include "attributes/LabelCluster.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/EditText.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Slider.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/UpDownControl.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/TabbedView_VX.h"

namespace {

// --- Controls by identifier, each looked up when it is used ---

bool CheckBoxState(const TView* panel, IdentifierType identifier) {
    return NeedSubViewAs<TCheckBox>(panel, identifier).IsOn();
}

void SetCheckBoxState(TView* panel, IdentifierType identifier, bool on, bool redraw) {
    NeedSubViewAs<TCheckBox>(panel, identifier).SetState(on, redraw);
}

SInt32 NumberValue(const TView* panel, IdentifierType identifier) {
    return NeedSubViewAs<TNumberText>(panel, identifier).GetValue();
}

void SetNumberValue(TView* panel, IdentifierType identifier, SInt32 value, bool redraw) {
    NeedSubViewAs<TNumberText>(panel, identifier).SetValue(value, redraw);
}

// --- Icon controls: the content ID they name ---

template <class IconControl>
void ExtractIconID(TRsrcIDBlock& block, TView* view) {
    block.SetRsrcIDValue(PanelView<IconControl>(view).GetRsrcID(), true);
}

template <class IconControl>
void ApplyIconID(const TRsrcIDBlock& block, TView* view) {
    auto& control = PanelView<IconControl>(view);
    const SInt16 id = block.GetRsrcIDValue();
    // An unchanged ID returns early, so the content is not reset and no redraw happens.
    if (id == control.GetRsrcID()) return;
    // The content type is passed back unchanged, so only the ID is replaced. ForceRedraw then
    // shows the result.
    control.SetContentRsrcID(control.GetContentType(), id);
    control.ForceRedraw();
}

// --- Value and limits of a progress bar or a slider ---

// The stored fields, each moved as its number text is read, as a stream would give them; the
// control's own SetValues then settles them.
template <class Ranged>
void MoveLimits(const TView* panel, Ranged& control) {
    // Each call replaces one field and passes the other two as they stand after the previous call,
    // so whatever one call adjusts feeds into the next. Example: with the panel at 50, 0 and 100,
    // the calls pass (50, min, max), then (value, 0, max), then (value, min, 100).
    control.SetValues(NumberValue(panel, 'INTV'), control.GetMinimum(), control.GetMaximum());
    control.SetValues(control.GetValue(), NumberValue(panel, 'MINV'), control.GetMaximum());
    control.SetValues(control.GetValue(), control.GetMinimum(), NumberValue(panel, 'MAXV'));
}

// --- Time and date controls ---

struct TimeKind {
    using Control = TTimeControl;
    // TimeKind and DateKind give ExtractClock and ApplyClock the same static interface. The 'cb00'
    // box stands for showing seconds here and showing days in DateKind.
    static bool Shows(const Control& c) { return c.GetShowSeconds(); }
    static void SetShows(Control& c, bool shows) { c.SetShowSeconds(shows); }
    // The text follows the seconds flag, so a time shown without seconds is written without them.
    static std::string Text(const Control& c) { return TimeText_AC(c.GetTime(), c.GetShowSeconds()); }
    static bool Parse(std::string_view text, LongDateTime* moment) { return ParseTimeText_AC(text, moment); }
    static void Set(Control& c, LongDateTime moment) { c.SetTime(moment, true); }
};

// Same interface as TimeKind, for dates; the date text does not depend on the days flag.
struct DateKind {
    using Control = TDateControl;
    static bool Shows(const Control& c) { return c.GetShowDays(); }
    static void SetShows(Control& c, bool shows) { c.SetShowDays(shows); }
    static std::string Text(const Control& c) { return DateText_AC(c.GetDate()); }
    static bool Parse(std::string_view text, LongDateTime* moment) { return ParseDateText_AC(text, moment); }
    static void Set(Control& c, LongDateTime moment) { c.SetDate(moment, true); }
};

template <class Kind>
void ExtractClock(TView* panel, TView* view) {
    auto& clock = PanelView<typename Kind::Control>(view);
    // 'cb00' comes from the Kind's flag; 'cb01' and 'cb02' each come from a single bit of the
    // clock flags.
    SetCheckBoxState(panel, 'cb00', Kind::Shows(clock), true);
    SetCheckBoxState(panel, 'cb01', (clock.GetClockFlags() & kClockIsDisplayOnly) != 0, true);
    SetCheckBoxState(panel, 'cb02', (clock.GetClockFlags() & kClockIsLive) != 0, true);
    // The label cluster gets the formatted text together with the clock's text resource ID and
    // index.
    NeedSubViewAs<TLabelCluster>(panel, 'LCLU')
        .SetData(CStr255_AC(Kind::Text(clock)), clock.GetTextRsrcID(), clock.GetTextIndex());
}

// Sets or clears one bit and leaves the rest. Example: flags 0x0003, flag 0x0002, on false gives
// 0x0001. The cast brings the int result of the bitwise operators back to SInt16.
SInt16 WithFlag(SInt16 flags, SInt16 flag, bool on) { return SInt16(on ? flags | flag : flags & ~flag); }

template <class Kind>
void ApplyClock(const TView* panel, TView* view) {
    auto& clock = PanelView<typename Kind::Control>(view);
    Kind::SetShows(clock, CheckBoxState(panel, 'cb00'));
    // Each update starts from the flags the previous call left, so the two bit changes do not undo
    // each other.
    clock.SetClockFlags(WithFlag(clock.GetClockFlags(), kClockIsDisplayOnly, CheckBoxState(panel, 'cb01')));
    clock.SetClockFlags(WithFlag(clock.GetClockFlags(), kClockIsLive, CheckBoxState(panel, 'cb02')));
    CStr255_AC text;
    SInt16 listID = kNoResource;
    SInt16 index = 0;
    NeedSubViewAs<TLabelCluster>(panel, 'LCLU').GetData(text, &listID, &index);
    // The string list is applied whether or not the text parses.
    clock.SetStrItems(listID, index);
    LongDateTime moment = 0;
    // Text that does not parse leaves the clock's time or date as it was.
    if (Kind::Parse(text.View(), &moment)) Kind::Set(clock, moment);
}

}  // namespace

// --- TPrimaryClusterBlock ---

std::unique_ptr<TPrimaryClusterBlock> TPrimaryClusterBlock::Clone() const { return CloneBlock(*this); }

void TPrimaryClusterBlock::HandleDataExtraction(TView* view) {
    ShowIdentifier(this, 'TVID', PanelView<TPrimaryCluster>(view).GetViewIdentifier());
}

void TPrimaryClusterBlock::HandleDataChange(TView* view) {
    // Both accessor pointers are passed, so ApplyIdentifier can read the current identifier as
    // well as set it.
    ApplyIdentifier(this, 'TVID', PanelView<TPrimaryCluster>(view), &TPrimaryCluster::GetViewIdentifier,
                    &TPrimaryCluster::SetViewIdentifier);
}

// --- Icon controls ---

std::unique_ptr<TIconButtonBlock> TIconButtonBlock::Clone() const { return CloneBlock(*this); }
// The four icon blocks differ only in the control class the templates cast the view to.
void TIconButtonBlock::HandleDataExtraction(TView* view) { ExtractIconID<TIconButton_VX>(*this, view); }
void TIconButtonBlock::HandleDataChange(TView* view) { ApplyIconID<TIconButton_VX>(*this, view); }

std::unique_ptr<TIconCheckBoxBlock> TIconCheckBoxBlock::Clone() const { return CloneBlock(*this); }
void TIconCheckBoxBlock::HandleDataExtraction(TView* view) { ExtractIconID<TIconCheckBox_VX>(*this, view); }
void TIconCheckBoxBlock::HandleDataChange(TView* view) { ApplyIconID<TIconCheckBox_VX>(*this, view); }

std::unique_ptr<TIconPopupBlock> TIconPopupBlock::Clone() const { return CloneBlock(*this); }
void TIconPopupBlock::HandleDataExtraction(TView* view) { ExtractIconID<TIconPopup_VX>(*this, view); }
void TIconPopupBlock::HandleDataChange(TView* view) { ApplyIconID<TIconPopup_VX>(*this, view); }

std::unique_ptr<TIconRadioBlock> TIconRadioBlock::Clone() const { return CloneBlock(*this); }
void TIconRadioBlock::HandleDataExtraction(TView* view) { ExtractIconID<TIconRadio_VX>(*this, view); }
void TIconRadioBlock::HandleDataChange(TView* view) { ApplyIconID<TIconRadio_VX>(*this, view); }

// --- TDisclosureTriangleBlock ---

std::unique_ptr<TDisclosureTriangleBlock> TDisclosureTriangleBlock::Clone() const { return CloneBlock(*this); }

void TDisclosureTriangleBlock::HandleDataExtraction(TView* view) {
    SetCheckBoxState(this, 'cb00', PanelView<TDisclosureTriangle>(view).IsDisclosed(), true);
}

void TDisclosureTriangleBlock::HandleDataChange(TView* view) {
    auto& triangle = PanelView<TDisclosureTriangle>(view);
    const bool disclosed = CheckBoxState(this, 'cb00');
    // SetDisclosed is called only on a change.
    if (disclosed != triangle.IsDisclosed()) triangle.SetDisclosed(disclosed);
}

// --- TProgressIndicatorBlock ---

std::unique_ptr<TProgressIndicatorBlock> TProgressIndicatorBlock::Clone() const { return CloneBlock(*this); }

void TProgressIndicatorBlock::HandleDataExtraction(TView* view) {
    auto& progress = PanelView<TProgressIndicator>(view);
    // Extracted as value, minimum, maximum: the same fields MoveLimits reads back, in the same
    // order.
    SetNumberValue(this, 'INTV', progress.GetValue(), true);
    SetNumberValue(this, 'MINV', progress.GetMinimum(), true);
    SetNumberValue(this, 'MAXV', progress.GetMaximum(), true);
    SetCheckBoxState(this, 'cb00', progress.IsDeterminate(), true);
}

void TProgressIndicatorBlock::HandleDataChange(TView* view) {
    auto& progress = PanelView<TProgressIndicator>(view);
    MoveLimits(this, progress);
    // After the three single moves, the whole triple is passed once more with false as the last
    // argument, and ForceRedraw then shows the result.
    progress.SetValues(progress.GetValue(), progress.GetMinimum(), progress.GetMaximum(), false);
    progress.ForceRedraw();
    const bool determinate = CheckBoxState(this, 'cb00');
    // SetDeterminate is called only on a change.
    if (determinate != progress.IsDeterminate()) progress.SetDeterminate(determinate);
}

// --- TTabbedViewBlock ---

std::unique_ptr<TTabbedViewBlock> TTabbedViewBlock::Clone() const { return CloneBlock(*this); }

void TTabbedViewBlock::HandleDataExtraction(TView* view) {
    SetNumberValue(this, 'nt00', PanelView<TTabbedView_VX>(view).GetLabelsID(), true);
}

void TTabbedViewBlock::HandleDataChange(TView* view) {
    auto& tabbed = PanelView<TTabbedView_VX>(view);
    // The 32-bit number is narrowed to SInt16, so values outside that range wrap.
    tabbed.SetLabelsID(SInt16(NumberValue(this, 'nt00')));
}

// --- TUpDownControlBlock ---

std::unique_ptr<TUpDownControlBlock> TUpDownControlBlock::Clone() const { return CloneBlock(*this); }

void TUpDownControlBlock::HandleDataExtraction(TView* view) {
    // 'TGID' shows the identifier of the number text the control is linked to.
    ShowIdentifier(this, 'TGID', PanelView<TUpDownControl>(view).GetLinkedNumberTextID());
}

void TUpDownControlBlock::HandleDataChange(TView* view) {
    ApplyIdentifier(this, 'TGID', PanelView<TUpDownControl>(view), &TUpDownControl::GetLinkedNumberTextID,
                    &TUpDownControl::SetLinkedNumberTextID);
}

// --- Time and date ---

std::unique_ptr<TTimeControlBlock> TTimeControlBlock::Clone() const { return CloneBlock(*this); }
void TTimeControlBlock::HandleDataExtraction(TView* view) { ExtractClock<TimeKind>(this, view); }
void TTimeControlBlock::HandleDataChange(TView* view) { ApplyClock<TimeKind>(this, view); }

std::unique_ptr<TDateControlBlock> TDateControlBlock::Clone() const { return CloneBlock(*this); }
void TDateControlBlock::HandleDataExtraction(TView* view) { ExtractClock<DateKind>(this, view); }
void TDateControlBlock::HandleDataChange(TView* view) { ApplyClock<DateKind>(this, view); }

// --- TSliderBlock ---

std::unique_ptr<TSliderBlock> TSliderBlock::Clone() const { return CloneBlock(*this); }

void TSliderBlock::HandleDataExtraction(TView* view) {
    auto& slider = PanelView<TSlider>(view);
    SetNumberValue(this, 'INTV', slider.GetValue(), true);
    SetNumberValue(this, 'MINV', slider.GetMinimum(), true);
    // Unlike the other fields, the maximum, the reversed box and the tick marks are set without
    // redraw.
    SetNumberValue(this, 'MAXV', slider.GetMaximum(), false);
    SetCheckBoxState(this, 'cb00', slider.IsReversed(), false);
    SetNumberValue(this, 'nt00', slider.GetTickMarks(), false);
    SetNumberValue(this, 'nt01', slider.GetViewSize(), true);
}

void TSliderBlock::HandleDataChange(TView* view) {
    auto& slider = PanelView<TSlider>(view);
    MoveLimits(this, slider);
    // Unlike the progress bar, the slider passes true as the last argument and gets no
    // ForceRedraw.
    slider.SetValues(slider.GetValue(), slider.GetMinimum(), slider.GetMaximum(), true);
    const bool reversed = CheckBoxState(this, 'cb00');
    if (reversed != slider.IsReversed()) slider.SetReversed(reversed);
    // Tick marks and view size are set every time, with no comparison; tick marks are narrowed to
    // SInt16.
    slider.SetTickMarks(SInt16(NumberValue(this, 'nt00')));
    slider.SetViewSize(NumberValue(this, 'nt01'));
}

// --- TIconPushButtonBlock ---

std::unique_ptr<TIconPushButtonBlock> TIconPushButtonBlock::Clone() const { return CloneBlock(*this); }

void TIconPushButtonBlock::HandleDataExtraction(TView* view) {
    auto& button = PanelView<TIconPushButton>(view);
    // The block's own ID field holds the button's icon ID.
    SetRsrcIDValue(button.GetIconRsrcID(), true);
    SetCheckBoxState(this, 'cb00', button.IsIconOnLeft(), true);
}

void TIconPushButtonBlock::HandleDataChange(TView* view) {
    auto& button = PanelView<TIconPushButton>(view);
    const SInt16 id = GetRsrcIDValue();
    // The icon ID is set only on a change; the left-side flag is set every time.
    if (id != button.GetIconRsrcID()) button.SetIconRsrcID(id);
    button.SetIconOnLeft(CheckBoxState(this, 'cb00'));
}
