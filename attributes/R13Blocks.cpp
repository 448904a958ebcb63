/*
 * Each panel declared in R13Blocks.h is defined here as an array of PanelRow entries. A row pairs
 * a control identifier and control kind with a getter, which reads a field of the view as SInt32,
 * and a setter, which writes a typed value back. Shared row makers (identifier rows, icon ID rows,
 * range rows and clock flag rows) are instantiated per view class and gathered into per-class
 * arrays, and each block's kRows span refers to its array. The time and date blocks run ShowRows
 * or ApplyRows first and then fill or read the 'LCLU' label cluster, turning the clock's moment
 * into text and back.
 */
#include "attributes/R13Blocks.h"

#include <string>

#include "attributes/LabelCluster.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/views/SubViewLookup.h"

namespace {

// --- Row pieces shared by several panels ---

// An identifier the view keeps: a typed one replaces it only when it differs, with a redraw.
template <class V, IdentifierType (V::*Get)() const, void (V::*Set)(IdentifierType)>
PanelRow<V> IdentifierRow(IdentifierType field) {
    // The getter widens the identifier to SInt32 for the number path; the setter compares in
    // IdentifierType first, so retyping the same value neither sets it nor redraws.
    return {field, PanelControl::kIdentifier, [](const V& v) { return SInt32((v.*Get)()); },
            [](V& v, SInt32 typed) {
                if (IdentifierType(typed) == (v.*Get)()) return;
                (v.*Set)(IdentifierType(typed));
                v.ForceRedraw();
            }};
}

// The content ID of an icon control; an unchanged one changes and redraws nothing.
template <class IconControl>
constexpr PanelRow<IconControl> kIconIDRow = {'RSID', PanelControl::kNumber,
                                              [](const IconControl& c) { return SInt32(c.GetRsrcID()); },
                                              [](IconControl& c, SInt32 typed) {
                                                  // The typed number is narrowed to SInt16 before the
                                                  // comparison, so the comparison uses the same width
                                                  // as GetRsrcID.
                                                  const SInt16 id = SInt16(typed);
                                                  if (id == c.GetRsrcID()) return;
                                                  // SetContentRsrcID takes the content type as well,
                                                  // so the current type is passed back and only the ID
                                                  // changes.
                                                  c.SetContentRsrcID(c.GetContentType(), id);
                                                  c.ForceRedraw();
                                              }};

// A progress bar's or a slider's value and limits, each moved as its number text is read, as a
// stream would give them; the control's own SetValues then settles them. The maximum, moved
// last, ends with the settling `Settle` asks for.
template <class Ranged, void (*Settle)(Ranged&)>
struct RangeRows {
    // Each setter passes the other two current values, so a row changes only its own number:
    // typing 5 into 'MINV' on a control holding value 10 and limits 0..100 calls SetValues(10, 5,
    // 100).
    static constexpr PanelRow<Ranged> kValue = {
        'INTV', PanelControl::kNumber, [](const Ranged& c) { return c.GetValue(); },
        [](Ranged& c, SInt32 v) { c.SetValues(v, c.GetMinimum(), c.GetMaximum()); }};
    static constexpr PanelRow<Ranged> kMinimum = {
        'MINV', PanelControl::kNumber, [](const Ranged& c) { return c.GetMinimum(); },
        [](Ranged& c, SInt32 v) { c.SetValues(c.GetValue(), v, c.GetMaximum()); }};
    // The tables place this row after the value and minimum rows, so Settle runs once, after all
    // three numbers are in the control.
    static constexpr PanelRow<Ranged> kMaximum = {'MAXV', PanelControl::kNumber,
                                                  [](const Ranged& c) { return c.GetMaximum(); },
                                                  [](Ranged& c, SInt32 v) {
                                                      c.SetValues(c.GetValue(), c.GetMinimum(), v);
                                                      Settle(c);
                                                  }};
};

// The current value and limits are applied again with false as the fourth argument, and then the
// bar is redrawn explicitly.
void SettleProgress(TProgressIndicator& progress) {
    progress.SetValues(progress.GetValue(), progress.GetMinimum(), progress.GetMaximum(), false);
    progress.ForceRedraw();
}

// The slider's settling passes true as the fourth argument and calls no ForceRedraw of its own.
void SettleSlider(TSlider& slider) {
    slider.SetValues(slider.GetValue(), slider.GetMinimum(), slider.GetMaximum(), true);
}

using ProgressRange = RangeRows<TProgressIndicator, SettleProgress>;
using SliderRange = RangeRows<TSlider, SettleSlider>;

// --- Time and date controls ---

SInt16 WithFlag(SInt16 flags, SInt16 flag, bool on) { return SInt16(on ? flags | flag : flags & ~flag); }

// The flag selects the checkbox: kClockIsDisplayOnly maps to 'cb01' and any other flag to 'cb02'.
// The getter reports the bit as 0 or 1, and the setter sets or clears only that bit through
// WithFlag, leaving the other flags as they were.
template <class Clock, SInt16 Flag>
constexpr PanelRow<Clock> kClockFlagRow = {
    Flag == kClockIsDisplayOnly ? IdentifierType('cb01') : IdentifierType('cb02'), PanelControl::kCheckBox,
    [](const Clock& c) { return SInt32((c.GetClockFlags() & Flag) != 0); },
    [](Clock& c, SInt32 on) { c.SetClockFlags(WithFlag(c.GetClockFlags(), Flag, on != 0)); }};

// The title cluster shows the clock's text with the list and item it is filed under.
constexpr PanelRow<TTimeControl> kTimeText = {'LCLU', PanelControl::kLabelCluster};
// These rows name only the cluster and its kind; the text itself is moved by ShowClockText and
// ApplyClockText in the block's own handlers.
constexpr PanelRow<TDateControl> kDateText = {'LCLU', PanelControl::kLabelCluster};

// The cluster is looked up on the panel by 'LCLU' on each call and receives the text together with
// the clock's list ID and item index.
template <class Clock>
void ShowClockText(TView* panel, const Clock& clock, const std::string& text) {
    NeedSubViewAs<TLabelCluster>(panel, 'LCLU').SetData(CStr255_AC(text), clock.GetTextRsrcID(), clock.GetTextIndex());
}

// Files the text where the cluster says; the text becomes the clock's moment when it reads as one.
template <class Clock>
CStr255_AC ApplyClockText(const TView* panel, Clock& clock) {
    // kNoResource and 0 are the values passed to GetData for the list and the index.
    CStr255_AC text;
    SInt16 listID = kNoResource;
    SInt16 index = 0;
    NeedSubViewAs<TLabelCluster>(panel, 'LCLU').GetData(text, &listID, &index);
    // The list and item are filed on the clock before the caller parses the text, so they change
    // even when the text is not a valid moment.
    clock.SetStrItems(listID, index);
    return text;
}

}  // namespace

// --- The tables ---

namespace {

// The cluster's view identifier uses the shared identifier row, so an unchanged identifier is
// neither set nor redrawn.
const PanelRow<TPrimaryCluster> kPrimaryClusterRows[] = {
    IdentifierRow<TPrimaryCluster, &TPrimaryCluster::GetViewIdentifier, &TPrimaryCluster::SetViewIdentifier>('TVID'),
};
const PanelRow<TIconButton_VX> kIconButtonRows[] = {kIconIDRow<TIconButton_VX>};
const PanelRow<TIconCheckBox_VX> kIconCheckBoxRows[] = {kIconIDRow<TIconCheckBox_VX>};
const PanelRow<TIconPopup_VX> kIconPopupRows[] = {kIconIDRow<TIconPopup_VX>};
const PanelRow<TIconRadio_VX> kIconRadioRows[] = {kIconIDRow<TIconRadio_VX>};

// SetDisclosed is called only when the typed state differs from the current one.
const PanelRow<TDisclosureTriangle> kDisclosureTriangleRows[] = {
    {'cb00', PanelControl::kCheckBox, [](const TDisclosureTriangle& t) { return SInt32(t.IsDisclosed()); },
     [](TDisclosureTriangle& t, SInt32 on) {
         if ((on != 0) != t.IsDisclosed()) t.SetDisclosed(on != 0);
     }},
};

// The order matters: value, then minimum, then maximum, whose row settles the bar, and finally the
// determinate flag, which changes only when it differs.
const PanelRow<TProgressIndicator> kProgressIndicatorRows[] = {
    ProgressRange::kValue,
    ProgressRange::kMinimum,
    ProgressRange::kMaximum,
    {'cb00', PanelControl::kCheckBox, [](const TProgressIndicator& p) { return SInt32(p.IsDeterminate()); },
     [](TProgressIndicator& p, SInt32 on) {
         if ((on != 0) != p.IsDeterminate()) p.SetDeterminate(on != 0);
     }},
};

// The labels ID is narrowed to SInt16 and set without a comparison or a redraw.
const PanelRow<TTabbedView_VX> kTabbedViewRows[] = {
    {'nt00', PanelControl::kNumber, [](const TTabbedView_VX& t) { return SInt32(t.GetLabelsID()); },
     [](TTabbedView_VX& t, SInt32 id) { t.SetLabelsID(SInt16(id)); }},
};

// The identifier of the linked number text is compared before it is set, and a change redraws the
// control.
const PanelRow<TUpDownControl> kUpDownControlRows[] = {
    IdentifierRow<TUpDownControl, &TUpDownControl::GetLinkedNumberTextID, &TUpDownControl::SetLinkedNumberTextID>(
        'TGID'),
};

// The seconds checkbox comes first, then the display-only and live flag rows, then the cluster
// row, whose text the block's handlers move after the rows.
const PanelRow<TTimeControl> kTimeControlRows[] = {
    {'cb00', PanelControl::kCheckBox, [](const TTimeControl& c) { return SInt32(c.GetShowSeconds()); },
     [](TTimeControl& c, SInt32 on) { c.SetShowSeconds(on != 0); }},
    kClockFlagRow<TTimeControl, kClockIsDisplayOnly>,
    kClockFlagRow<TTimeControl, kClockIsLive>,
    kTimeText,
};

// Laid out like the time table, with the show-days checkbox as 'cb00'.
const PanelRow<TDateControl> kDateControlRows[] = {
    {'cb00', PanelControl::kCheckBox, [](const TDateControl& c) { return SInt32(c.GetShowDays()); },
     [](TDateControl& c, SInt32 on) { c.SetShowDays(on != 0); }},
    kClockFlagRow<TDateControl, kClockIsDisplayOnly>,
    kClockFlagRow<TDateControl, kClockIsLive>,
    kDateText,
};

// The range rows are followed by the reversed flag, which changes only when it differs, by the
// tick mark count, narrowed to SInt16, and by the view size, which passes through as SInt32.
const PanelRow<TSlider> kSliderRows[] = {
    SliderRange::kValue,
    SliderRange::kMinimum,
    SliderRange::kMaximum,
    {'cb00', PanelControl::kCheckBox, [](const TSlider& s) { return SInt32(s.IsReversed()); },
     [](TSlider& s, SInt32 on) {
         if ((on != 0) != s.IsReversed()) s.SetReversed(on != 0);
     }},
    {'nt00', PanelControl::kNumber, [](const TSlider& s) { return SInt32(s.GetTickMarks()); },
     [](TSlider& s, SInt32 count) { s.SetTickMarks(SInt16(count)); }},
    {'nt01', PanelControl::kNumber, [](const TSlider& s) { return s.GetViewSize(); },
     [](TSlider& s, SInt32 size) { s.SetViewSize(size); }},
};

// The icon ID is set only when it differs, with no explicit redraw here; the left-of-title flag is
// set on every apply.
const PanelRow<TIconPushButton> kIconPushButtonRows[] = {
    {'RSID', PanelControl::kNumber, [](const TIconPushButton& b) { return SInt32(b.GetIconRsrcID()); },
     [](TIconPushButton& b, SInt32 typed) {
         if (SInt16(typed) != b.GetIconRsrcID()) b.SetIconRsrcID(SInt16(typed));
     }},
    {'cb00', PanelControl::kCheckBox, [](const TIconPushButton& b) { return SInt32(b.IsIconOnLeft()); },
     [](TIconPushButton& b, SInt32 on) { b.SetIconOnLeft(on != 0); }},
};

}  // namespace

// Each span takes its length from its array, so adding a row to an array is enough to make the
// panel show it.
const std::span<const PanelRow<TPrimaryCluster>> TPrimaryClusterBlock::kRows = kPrimaryClusterRows;
const std::span<const PanelRow<TIconButton_VX>> TIconButtonBlock::kRows = kIconButtonRows;
const std::span<const PanelRow<TIconCheckBox_VX>> TIconCheckBoxBlock::kRows = kIconCheckBoxRows;
const std::span<const PanelRow<TIconPopup_VX>> TIconPopupBlock::kRows = kIconPopupRows;
const std::span<const PanelRow<TIconRadio_VX>> TIconRadioBlock::kRows = kIconRadioRows;
const std::span<const PanelRow<TDisclosureTriangle>> TDisclosureTriangleBlock::kRows = kDisclosureTriangleRows;
const std::span<const PanelRow<TProgressIndicator>> TProgressIndicatorBlock::kRows = kProgressIndicatorRows;
const std::span<const PanelRow<TTabbedView_VX>> TTabbedViewBlock::kRows = kTabbedViewRows;
const std::span<const PanelRow<TUpDownControl>> TUpDownControlBlock::kRows = kUpDownControlRows;
const std::span<const PanelRow<TTimeControl>> TTimeControlBlock::kRows = kTimeControlRows;
const std::span<const PanelRow<TDateControl>> TDateControlBlock::kRows = kDateControlRows;
const std::span<const PanelRow<TSlider>> TSliderBlock::kRows = kSliderRows;
const std::span<const PanelRow<TIconPushButton>> TIconPushButtonBlock::kRows = kIconPushButtonRows;

// --- Time and date: the title cluster after the rows ---

void TTimeControlBlock::HandleDataExtraction(TView* view) {
    // The rows are shown first; the cluster then gets the time formatted by TimeText_AC, using the
    // control's own seconds setting.
    TTimeControl& time = TargetOf(view);
    ShowRows(time);
    ShowClockText(this, time, TimeText_AC(time.GetTime(), time.GetShowSeconds()));
}

void TTimeControlBlock::HandleDataChange(TView* view) {
    TTimeControl& time = TargetOf(view);
    ApplyRows(time);
    // moment is used only when ParseTimeText_AC succeeds; on failure the time stays as it was,
    // while the rows and the cluster's list and item have already been applied.
    LongDateTime moment = 0;
    if (ParseTimeText_AC(ApplyClockText(this, time).View(), &moment)) time.SetTime(moment, true);
}

void TDateControlBlock::HandleDataExtraction(TView* view) {
    TDateControl& date = TargetOf(view);
    ShowRows(date);
    // Same order as the time panel, with the date formatted by DateText_AC.
    ShowClockText(this, date, DateText_AC(date.GetDate()));
}

void TDateControlBlock::HandleDataChange(TView* view) {
    TDateControl& date = TargetOf(view);
    ApplyRows(date);
    LongDateTime moment = 0;
    // A text that ParseDateText_AC rejects leaves the date unchanged after the rows and the list
    // and item have been applied.
    if (ParseDateText_AC(ApplyClockText(this, date).View(), &moment)) date.SetDate(moment, true);
}
