/*
 * Builds the attribute panels for text-edit views, static texts, edit texts and number texts, and
 * holds the justification radio helpers that several of them share. Each block shows its target's
 * values in HandleDataExtraction and writes them back in HandleDataChange. Rows with a setter go
 * through ShowRows and ApplyRows, while rows without one, such as the inset, maximum characters,
 * maximum length, label cluster and text style, are read and clamped by hand. Each Three variant
 * runs its base block first and then adds its own rows. Justification travels through one table
 * that maps radio identifiers to justification values, used in both directions.
 */
#include "attributes/TextBlocks.h"

#include <algorithm>
#include <string>

#include "attributes/LabelCluster.h"
#include "attributes/TextStyleCluster.h"
#include "editor/DisplayWindow.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/TextEdit.h"
#include "framework/views/Cluster.h"
#include "framework/views/Radio.h"
#include "framework/views/SubViewLookup.h"

namespace {

// Pairs one radio with the justification value it stands for.
struct JustificationRadio {
    IdentifierType radio;
    SInt16 justification;
};
// The values are distinct, so a justification finds at most one radio and a radio at most one
// value.
constexpr JustificationRadio kJustifications[] = {{'SYSR', 0}, {'CENR', 1}, {'RGTR', -1}, {'LFTR', -2}};

// This row has only a getter, because HandleDataChange clamps the typed number before it sets it.
SInt32 MaxChars(const TTEView& v) { return v.GetMaxChars(); }

const PanelRow<TTEView> kTEViewRows[] = {
    {'styl', PanelControl::kCheckBox, [](const TTEView& v) { return SInt32(v.IsStyled()); },
     [](TTEView& v, SInt32 on) {
         // The setter runs only when the box differs from the view; an unchanged box leaves the
         // view untouched. The next three rows follow the same pattern.
         if (v.IsStyled() != (on != 0)) v.SetStyled(on != 0);
     }},
    {'wrap', PanelControl::kCheckBox, [](const TTEView& v) { return SInt32(v.GetAutoWrap()); },
     [](TTEView& v, SInt32 on) {
         if (v.GetAutoWrap() != (on != 0)) v.ChangeWrap(on != 0, true);
     }},
    {'chng', PanelControl::kCheckBox, [](const TTEView& v) { return SInt32(v.GetAcceptChanges()); },
     [](TTEView& v, SInt32 on) {
         if (v.GetAcceptChanges() != (on != 0)) v.SetAcceptChanges(on != 0);
     }},
    {'disp', PanelControl::kCheckBox, [](const TTEView& v) { return SInt32(v.GetFreeText()); },
     [](TTEView& v, SInt32 on) {
         if (v.GetFreeText() != (on != 0)) v.SetFreeText(on != 0);
     }},
    {'TFLD', PanelControl::kNumber, [](const TTEView& v) { return v.GetInset().top; }},
    {'LFLD', PanelControl::kNumber, [](const TTEView& v) { return v.GetInset().left; }},
    {'BFLD', PanelControl::kNumber, [](const TTEView& v) { return v.GetInset().bottom; }},
    {'RFLD', PanelControl::kNumber, [](const TTEView& v) { return v.GetInset().right; }},
    {'kdcn', PanelControl::kNumber, [](const TTEView& v) { return SInt32(v.GetTypingCommand()); },
     [](TTEView& v, SInt32 command) { v.SetTypingCommand(command); }},
    {'maxc', PanelControl::kNumber, MaxChars},
};

// These rows have no getter or setter; they only place the sample text and the style cluster,
// which HandleDataExtraction and HandleDataChange fill and read through ShowTextStyle and
// TypedTextStyle.
const PanelRow<TTEView> kTEViewThreeRows[] = {
    {kSampleTextID, PanelControl::kStaticText},
    {kTextStyleClusterID, PanelControl::kTextStyleCluster},
};

// The label cluster row has no accessors; the block copies the text and its list reference in and
// out by hand.
const PanelRow<TStaticText> kStaticTextThreeRows[] = {
    {'AWRP', PanelControl::kCheckBox, [](const TStaticText& t) { return SInt32(t.GetAutoWrap()); },
     [](TStaticText& t, SInt32 on) { t.ChangeWrap(on != 0, true); }},
    {'EFRS', PanelControl::kCheckBox, [](const TStaticText& t) { return SInt32(t.GetEraseFirst()); },
     [](TStaticText& t, SInt32 on) { t.SetEraseFirst(on != 0); }},
    {'LCLU', PanelControl::kLabelCluster},
};

// Only shown from the table; HandleDataChange clamps the field to 0 through 32767 before setting
// it.
const PanelRow<TEditText> kEditTextRows[] = {
    {'MAXC', PanelControl::kNumber, [](const TEditText& t) { return SInt32(t.GetMaxLength()); }},
};

// In the order they are applied: the limits before the value.
const PanelRow<TNumberText> kNumberTextRows[] = {
    {'MINV', PanelControl::kNumber, [](const TNumberText& t) { return t.GetMinimum(); },
     [](TNumberText& t, SInt32 minimum) { t.SetMinimum(minimum, false); }},
    {'MAXV', PanelControl::kNumber, [](const TNumberText& t) { return t.GetMaximum(); },
     [](TNumberText& t, SInt32 maximum) { t.SetMaximum(maximum, false); }},
    {'INTV', PanelControl::kNumber, [](const TNumberText& t) { return t.GetValue(); },
     [](TNumberText& t, SInt32 value) { t.SetValue(value, true); }},
};

// The justification rows as the contract sees them.
std::vector<PanelRowLayout> WithJustification(IdentifierType cluster, std::vector<PanelRowLayout> rows) {
    // The cluster row comes first, then one radio per table entry, in table order.
    rows.push_back({cluster, PanelControl::kCluster});
    for (const JustificationRadio& r : kJustifications) rows.push_back({r.radio, PanelControl::kRadio});
    return rows;
}

}  // namespace

const std::span<const PanelRow<TTEView>> TTEViewBlock::kRows = kTEViewRows;
const std::span<const PanelRow<TTEView>> TTEViewBlockThree::kRows = kTEViewThreeRows;
const std::span<const PanelRow<TStaticText>> TStaticTextBlock::kRows = {};
const std::span<const PanelRow<TStaticText>> TStaticTextBlockThree::kRows = kStaticTextThreeRows;
const std::span<const PanelRow<TEditText>> TEditTextBlock::kRows = kEditTextRows;
const std::span<const PanelRow<TNumberText>> TNumberTextBlock::kRows = kNumberTextRows;

void ShowChoice(TView* panel, IdentifierType cluster, IdentifierType radio) {
    // When SetCurrentChoice returns false, ThrowIfBadAlloc_AC receives a null pointer, so the
    // framework's failure path handles a cluster that lacks the radio.
    ThrowIfBadAlloc_AC(NeedSubViewAs<TCluster>(panel, cluster).SetCurrentChoice(radio, true) ? panel : nullptr);
}

void ShowJustification(TView* panel, IdentifierType cluster, SInt16 justification) {
    auto& group = NeedSubViewAs<TCluster>(panel, cluster);
    // Every radio gets a state, so at most one ends up on; a value missing from the table leaves
    // them all off.
    for (const JustificationRadio& r : kJustifications)
        NeedSubViewAs<TRadio>(&group, r.radio).SetState(r.justification == justification, true);
}

std::optional<SInt16> ChosenJustification(const TView* panel, IdentifierType cluster) {
    const IdentifierType chosen = NeedSubViewAs<TCluster>(panel, cluster).GetCurrentChoice();
    // The first table entry whose radio is the cluster's current choice gives the result; any
    // other choice yields nullopt.
    for (const JustificationRadio& r : kJustifications)
        if (r.radio == chosen) return r.justification;
    return std::nullopt;
}

// --- TTEViewBlock ---

std::vector<PanelRowLayout> TTEViewBlock::Layout() {
    std::vector<PanelRowLayout> rows;
    // The table rows come first and the justification cluster and radios after them, so Layout
    // matches the panel's order.
    for (const PanelRow<TTEView>& row : kRows) rows.push_back({row.identifier, row.control});
    return WithJustification('jcls', rows);
}

void TTEViewBlock::HandleDataExtraction(TView* view) {
    TTEView& target = TargetOf(view);
    ShowRows(target);
    // The justification is shown by hand, because the table has no row for it.
    ShowJustification(this, 'jcls', target.GetJustification());
}

void TTEViewBlock::HandleDataChange(TView* view) {
    TTEView& target = TargetOf(view);
    // A window that is not a TDisplayWindow ends the change through ThrowIfBadAlloc_AC before
    // anything is written to the view.
    ThrowIfBadAlloc_AC(dynamic_cast<TDisplayWindow*>(GetWindow()));
    // No radio on (a value no radio shows was read): the view keeps its justification.
    if (std::optional<SInt16> chosen = ChosenJustification(this, 'jcls'))
        if (*chosen != target.GetJustification()) target.SetJustification(*chosen, true);
    // All four inset fields are read before the single SetInset, so the view never sees a
    // half-updated inset.
    CLongRect_AC inset;
    inset.top = GetPanelValue(this, 'TFLD', PanelControl::kNumber);
    inset.left = GetPanelValue(this, 'LFLD', PanelControl::kNumber);
    inset.bottom = GetPanelValue(this, 'BFLD', PanelControl::kNumber);
    inset.right = GetPanelValue(this, 'RFLD', PanelControl::kNumber);
    target.SetInset(inset);
    target.SetFrame(target.GetFrame(), true);  // lays the text out in the new inset
    // The table rows (styled, wrap, accept changes, free text, typing command) are applied after
    // the view has been relaid in its new inset.
    ApplyRows(target);
    // The field allows no more, but the number is the user's: held to what the view keeps.
    const SInt32 typed = GetPanelValue(this, 'maxc', PanelControl::kNumber);
    // Example: 40000 becomes 32767 and -5 becomes 0.
    const SInt32 maximum = std::clamp<SInt32>(typed, 0, kMaxTextChars);
    target.SetMaxChars(UInt16(maximum));
    Handle text = target.ExtractText();
    // Example: with a maximum of 50, a 100-byte text is cut to its first 50 bytes and put back; a
    // text already short enough is left alone.
    if (text && GetHandleSize(text) > maximum) {
        SetHandleSize(text, maximum);
        // A failed resize throws here, before the shortened handle is stuffed back into the view.
        ThrowIfMemError_AC();
        target.StuffText(text);
    }
}

void TTEViewBlockThree::HandleDataExtraction(TView* view) {
    TTEViewBlock::HandleDataExtraction(view);
    const TTEView& target = TargetOf(view);
    // The style cluster shows the view's outline preference, style ID and style; it also redraws
    // the sample through SetData.
    ShowTextStyle(this, target.GetPreferOutline(), target.GetTextStyleID(), target.GetTextStyle());
}

void TTEViewBlockThree::HandleDataChange(TView* view) {
    TTEViewBlock::HandleDataChange(view);
    TTEView& target = TargetOf(view);
    // The style is looked up again from the typed ID, so an unknown ID gives the system style.
    const CTypedTextStyle typed = TypedTextStyle(this);
    target.SetPreferOutline(typed.preferOutline);
    target.SetTextStyle(typed.id, typed.style);
    // The range 0 to kMaxTextChars covers any text the view can hold, so the whole text takes the
    // chosen style.
    target.SetOneStyle(0, kMaxTextChars, doAll, typed.style, true);
}

// --- Static texts ---

std::vector<PanelRowLayout> TStaticTextBlock::Layout() { return WithJustification('JUST', {}); }

void TStaticTextBlock::HandleDataExtraction(TView* view) {
    ShowJustification(this, 'JUST', TargetOf(view).GetJustification());
}

void TStaticTextBlock::HandleDataChange(TView* view) {
    TStaticText& target = TargetOf(view);
    // When no radio is on, the justification stays as it was; the setter runs only on a real
    // change.
    if (std::optional<SInt16> chosen = ChosenJustification(this, 'JUST'))
        if (*chosen != target.GetJustification()) target.SetJustification(*chosen, true);
}

void TStaticTextBlockThree::HandleDataExtraction(TView* view) {
    TStaticTextBlock::HandleDataExtraction(view);
    TStaticText& target = TargetOf(view);
    // The base panel shows the justification first; then come the wrap and erase rows, then the
    // label with its string-list reference.
    ShowRows(target);
    NeedSubViewAs<TLabelCluster>(this, 'LCLU')
        .SetData(target.GetText(), target.GetTextRef().fID, target.GetTextRef().fIndex);
}

void TStaticTextBlockThree::HandleDataChange(TView* view) {
    TStaticTextBlock::HandleDataChange(view);
    TStaticText& target = TargetOf(view);
    ApplyRows(target);
    CStr255_AC text;
    CStrListRef ref;
    NeedSubViewAs<TLabelCluster>(this, 'LCLU').GetData(text, &ref.fID, &ref.fIndex);
    // The list reference goes in before the text, and only the text's setter is asked to redraw.
    target.SetTextRef(ref);
    target.SetText(text, true);
}

// --- TEditTextBlock ---

void TEditTextBlock::HandleDataChange(TView* view) {
    TEditText& target = TargetOf(view);
    // The typed length is clamped to 0 through 32767 so that it fits the SInt16 the view stores.
    target.SetMaxLength(SInt16(std::clamp<SInt32>(GetPanelValue(this, 'MAXC', PanelControl::kNumber), 0, 32767)));
    // Only a number text also has the MINV, MAXV and INTV panels stacked with this one to bring
    // into line.
    if (dynamic_cast<TNumberText*>(&target)) ResetViewzNumberBlock(&target);
}

void TEditTextBlock::ResetViewzNumberBlock(TView* target) {
    TEditText& text = PanelView<TEditText>(target);
    TView* stack = GetAttributesView();
    ThrowIfBadAlloc_AC(stack);
    auto& value = NeedSubViewAs<TNumberText>(stack, 'INTV');
    auto& minimum = NeedSubViewAs<TNumberText>(stack, 'MINV');
    auto& maximum = NeedSubViewAs<TNumberText>(stack, 'MAXV');
    // The length is taken as at least 1, so a maximum of 0 still counts as one character in the
    // comparison below.
    const size_t length = size_t(std::max<SInt16>(text.GetMaxLength(), 1));
    // An empty minimum field becomes the lowest SInt32 and an empty maximum the highest, which
    // makes an unset limit no limit.
    if (minimum.GetText().IsEmpty()) minimum.SetValue(SInt32(0x80000000), true);
    if (maximum.GetText().IsEmpty()) maximum.SetValue(0x7FFFFFFF, true);
    // Example: with minimum 10 and maximum 5, the maximum becomes 10; a value of 3 then rises to
    // 10, and a value of 20 would fall to 10.
    if (minimum.GetValue() > maximum.GetValue()) maximum.SetValue(minimum.GetValue(), true);
    if (value.GetValue() < minimum.GetValue())
        value.SetValue(minimum.GetValue(), true);
    else if (value.GetValue() > maximum.GetValue())
        value.SetValue(maximum.GetValue(), true);
    // The longest of the length and the two limit texts is compared with the view's maximum
    // length.
    const size_t longest = std::max({length, minimum.GetText().View().size(), maximum.GetText().View().size()});
    if (longest > size_t(text.GetMaxLength())) SetPanelValue(this, 'MAXC', PanelControl::kNumber, text.GetMaxLength());
}

// --- TNumberTextBlock ---

void TNumberTextBlock::HandleDataChange(TView* view) {
    TNumberText& target = TargetOf(view);
    // The limits are applied before the value, in table order, so the value is set within the new
    // range.
    ApplyRows(target);
    // The value gave the view a new text: the title cluster shown with it follows.
    TView* stack = GetAttributesView();
    ThrowIfBadAlloc_AC(stack);
    // The label cluster is found in the whole attribute stack, not in this panel, because it
    // belongs to another block.
    NeedSubViewAs<TLabelCluster>(stack, 'LCLU')
        .SetData(target.GetText(), target.GetTextRef().fID, target.GetTextRef().fIndex);
}
