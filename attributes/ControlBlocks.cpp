/*
 * Implements the attribute panels for controls, buttons, check boxes and clusters, each in a 2.0
 * form and a 3.0 form. Most values move through row tables. Each PanelRow pairs a field identifier
 * and a control kind with an optional reader from the target and an optional writer to it. The
 * tables reach the blocks as their kRows spans. Values that no single row can carry are moved by
 * hand in HandleDataExtraction and HandleDataChange: the inset, the pen, the adornment bits,
 * titles taken from string lists and the text style. The default-button functions only rewrite
 * fields of the button, control and view panels stacked in the attributes view, so the button
 * itself changes only when the panels are applied.
 */
#include "attributes/ControlBlocks.h"

#include "attributes/LabelCluster.h"
#include "attributes/TextStyleCluster.h"
#include "attributes/ViewBlocks.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/EditText.h"
#include "framework/views/Popup.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"

namespace {

// The adornment boxes, bit 0 first.
constexpr IdentifierType kAdornmentBoxes[] = {'TOP ', 'LEFT', 'BOTT', 'RGHT', 'PATF', 'OVAL', 'RRCT', 'SHAD'};

// The adornment is cast to UInt8 before shifting, so a negative value such as -128 reads as 0x80
// and bit 7 gives 1 rather than a sign-extended run. With an adornment of 5, bits 0 and 2 are set,
// which checks TOP and BOTT.
template <int Bit>
SInt32 AdornmentBit(const TControl& c) {
    return (UInt8(c.GetAdornment()) >> Bit) & 1;
}

// Messages from 1 to kListedMessages select their own popup item; 0, negatives and larger numbers
// all select the other item.
SInt32 MessageItem(SInt32 message) { return message >= 1 && message <= kListedMessages ? message : kOtherMessageItem; }

// The control panel's flags in the order they are applied; the inset, pen, sample and
// adornment rows are shown by the table and applied together by the block.
const PanelRow<TControl> kControlRows[] = {
    {'SIZE', PanelControl::kCheckBox, [](const TControl& c) { return SInt32(c.IsSizeable()); },
     [](TControl& c, SInt32 on) { c.SetSizeable(on != 0); }},
    {'HIGH', PanelControl::kCheckBox, [](const TControl& c) { return SInt32(c.IsHilited()); },
     [](TControl& c, SInt32 on) { c.HiliteState(on != 0, true); }},
    {'DIMM', PanelControl::kCheckBox, [](const TControl& c) { return SInt32(c.IsDimmed()); },
     [](TControl& c, SInt32 on) { c.DimState(on != 0, true); }},
    // Off never takes the message away: it is not known what it was before.
    {'DISM', PanelControl::kCheckBox, [](const TControl& c) { return SInt32(c.GetMessage() == mDismiss); },
     [](TControl& c, SInt32 on) {
         if (on) c.SetMessage(mDismiss);
     }},
    {'TFLD', PanelControl::kNumber, [](const TControl& c) { return c.GetInset().top; }},
    {'LFLD', PanelControl::kNumber, [](const TControl& c) { return c.GetInset().left; }},
    {'BFLD', PanelControl::kNumber, [](const TControl& c) { return c.GetInset().bottom; }},
    {'RFLD', PanelControl::kNumber, [](const TControl& c) { return c.GetInset().right; }},
    {'PENV', PanelControl::kNumber, [](const TControl& c) { return SInt32(c.GetPenSize().v); }},
    {'PENH', PanelControl::kNumber, [](const TControl& c) { return SInt32(c.GetPenSize().h); }},
    {'SAMP', PanelControl::kStaticText},
    {'TEXT', PanelControl::kButton},
    {'TOP ', PanelControl::kCheckBox, AdornmentBit<0>},
    {'LEFT', PanelControl::kCheckBox, AdornmentBit<1>},
    {'BOTT', PanelControl::kCheckBox, AdornmentBit<2>},
    {'RGHT', PanelControl::kCheckBox, AdornmentBit<3>},
    {'PATF', PanelControl::kCheckBox, AdornmentBit<4>},
    {'OVAL', PanelControl::kCheckBox, AdornmentBit<5>},
    {'RRCT', PanelControl::kCheckBox, AdornmentBit<6>},
    {'SHAD', PanelControl::kCheckBox, AdornmentBit<7>},
};

// The rows of the 2.0 panel the 3.0 one keeps (it has no dismissing box, pen, sample or
// adornment); the inset among them is applied by hand.
constexpr IdentifierType kInheritedRows[] = {'SIZE', 'HIGH', 'DIMM', 'TFLD', 'LFLD', 'BFLD', 'RFLD'};

// The number field 'NCHO' both shows and writes the message. The popup 'PCHO' only shows the
// matching item and has no writer, and DoEvent keeps the two in step.
const PanelRow<TControl> kControlThreeRows[] = {
    {'NCHO', PanelControl::kNumber, [](const TControl& c) { return SInt32(c.GetMessage()); },
     [](TControl& c, SInt32 message) { c.SetMessage(message); }},
    {'PCHO', PanelControl::kPopup, [](const TControl& c) { return MessageItem(c.GetMessage()); }},
    {kSampleTextID, PanelControl::kStaticText},
    {kTextStyleClusterID, PanelControl::kTextStyleCluster},
};

// These rows have no reader or writer: the title and the default buttons are handled by the
// block's own methods.
const PanelRow<TButton> kButtonRows[] = {
    {'BLBL', PanelControl::kEditText},
    {kMakeDefaultID, PanelControl::kButton},
    {kUnDefaultID, PanelControl::kButton},
};
const PanelRow<TButton> kButtonThreeRows[] = {
    {'LCLU', PanelControl::kLabelCluster},
};

// 'INON' goes through the row; the title field 'CBBL' is filled and read by hand.
const PanelRow<TCheckBox> kCheckBoxRows[] = {
    {'INON', PanelControl::kCheckBox, [](const TCheckBox& c) { return SInt32(c.IsOn()); },
     [](TCheckBox& c, SInt32 on) { c.SetState(on != 0, true); }},
    {'CBBL', PanelControl::kEditText},
};
const PanelRow<TCheckBox> kCheckBoxThreeRows[] = {
    {'LCLU', PanelControl::kLabelCluster},
};

const PanelRow<TCluster> kClusterRows[] = {
    {'CLBL', PanelControl::kEditText},
};
const PanelRow<TCluster> kClusterThreeRows[] = {
    {'LCLU', PanelControl::kLabelCluster},
};

void ShowTitle(TView* panel, IdentifierType field, const CStr255_AC& title) {
    NeedSubViewAs<TEditText>(panel, field).SetText(title, true);
}

CStr255_AC TypedTitle(const TView* panel, IdentifierType field) {
    return NeedSubViewAs<TEditText>(panel, field).GetText();
}

// The cluster is given the list ID and index along with the text, so the 3.0 panel shows which
// string list the title came from.
void ShowLabel(TView* panel, const CStr255_AC& text, const CStrListRef& ref) {
    NeedSubViewAs<TLabelCluster>(panel, 'LCLU').SetData(text, ref.fID, ref.fIndex);
}

// The typed text, and the list ID and index it was taken from into `ref`.
CStr255_AC TypedLabel(const TView* panel, CStrListRef& ref) {
    CStr255_AC text;
    NeedSubViewAs<TLabelCluster>(panel, 'LCLU').GetData(text, &ref.fID, &ref.fIndex);
    return text;
}

// The title cluster's text, list and index into a control titled from a list.
template <class Control>
void ApplyLabel(const TView* panel, Control& target) {
    // Shared by the 3.0 button and check-box panels; the 3.0 cluster panel does the same steps
    // with SetLabelRef and SetLabel.
    CStrListRef ref;
    const CStr255_AC title = TypedLabel(panel, ref);
    target.SetTitleRef(ref);
    target.SetTitle(title, true);
}

// The panels stacked with the button panel, found as the default buttons find them.
template <class T>
T& StackedPanel(TView& attributesView, IdentifierType identifier) {
    // Found by identifier among the attributes view's subviews, so the panel has to be stacked
    // there at the time of the call.
    return NeedSubViewAs<T>(&attributesView, identifier);
}

}  // namespace

// The 3.0 spans hold only the 3.0 additions. The 2.0 rows the 3.0 control panel keeps are picked
// out of TControlBlock::kRows through IsInherited.
const std::span<const PanelRow<TControl>> TControlBlock::kRows = kControlRows;
const std::span<const PanelRow<TControl>> TControlBlockThree::kRows = kControlThreeRows;
const std::span<const PanelRow<TButton>> TButtonBlock::kRows = kButtonRows;
const std::span<const PanelRow<TButton>> TButtonBlockThree::kRows = kButtonThreeRows;
const std::span<const PanelRow<TCheckBox>> TCheckBoxBlock::kRows = kCheckBoxRows;
const std::span<const PanelRow<TCheckBox>> TCheckBoxBlockThree::kRows = kCheckBoxThreeRows;
const std::span<const PanelRow<TCluster>> TClusterBlock::kRows = kClusterRows;
const std::span<const PanelRow<TCluster>> TClusterBlockThree::kRows = kClusterThreeRows;

// Only the two not-supported errors are swallowed and every other failure is rethrown. This is
// used both for the sample text during extraction and for the target during apply.
void InstallStyleQuietly(TControl& control, const CTextStyle_AC& style) {
    try {
        control.InstallTextStyle(style, true);
    } catch (const CException_AC& failure) {
        // A control that takes no font keeps its own: not an error of the user's.
        if (failure.GetError() != errMessageNotSupported && failure.GetError() != errDataNotSupported) throw;
    }
}

// --- TControlBlock ---

CLongRect_AC TControlBlock::TypedInset() const {
    // Mirrors the four fields that SetControlBlockRectNPen writes, and is read by both the 2.0
    // apply and the 3.0 apply.
    CLongRect_AC inset;
    inset.top = GetPanelValue(this, 'TFLD', PanelControl::kNumber);
    inset.left = GetPanelValue(this, 'LFLD', PanelControl::kNumber);
    inset.bottom = GetPanelValue(this, 'BFLD', PanelControl::kNumber);
    inset.right = GetPanelValue(this, 'RFLD', PanelControl::kNumber);
    return inset;
}

void TControlBlock::HandleDataExtraction(TView* view) {
    TControl& target = TargetOf(view);
    ShowRows(target);
    // The sample text takes on the control's style for preview, and on apply the sample's style
    // goes back to the control, so the sample carries the style from extraction to apply.
    InstallStyleQuietly(NeedSubViewAs<TStaticText>(this, 'SAMP'), target.GetTextStyle());
}

void TControlBlock::HandleDataChange(TView* view) {
    TControl& target = TargetOf(view);
    ApplyRows(target);
    target.SetInset(TypedInset(), true);
    target.SetPenSize(CPoint_AC(SInt16(GetPanelValue(this, 'PENH', PanelControl::kNumber)),
                                SInt16(GetPanelValue(this, 'PENV', PanelControl::kNumber))));
    InstallStyleQuietly(target, NeedSubViewAs<TStaticText>(this, 'SAMP').GetTextStyle());
    // Each checked box sets its bit. With TOP and SHAD checked the bits are 0x81, which widens to
    // -127.
    UInt8 bits = 0;
    for (size_t bit = 0; bit < std::size(kAdornmentBoxes); ++bit)
        if (GetPanelValue(this, kAdornmentBoxes[bit], PanelControl::kCheckBox)) bits |= UInt8(1u << bit);
    // Widened as a signed byte: with the shadow bit the adornment is negative.
    target.SetAdornment(SInt16(SInt8(bits)), true);
}

// --- TControlBlockThree ---

bool TControlBlockThree::IsInherited(IdentifierType identifier) {
    // This is a linear scan of the seven kept identifiers.
    for (IdentifierType kept : kInheritedRows)
        if (kept == identifier) return true;
    return false;
}

// The layout has eleven rows: the seven kept 2.0 rows in their 2.0 order, followed by the number,
// popup, sample and style-cluster rows.
std::vector<PanelRowLayout> TControlBlockThree::Layout() {
    std::vector<PanelRowLayout> rows;
    for (const PanelRow<TControl>& row : TControlBlock::kRows)
        if (IsInherited(row.identifier)) rows.push_back({row.identifier, row.control});
    for (const PanelRow<TControl>& row : kRows) rows.push_back({row.identifier, row.control});
    return rows;
}

void TControlBlockThree::HandleDataExtraction(TView* view) {
    TControl& target = TargetOf(view);
    // Every kept row has a reader, so show is called on each without a check.
    for (const PanelRow<TControl>& row : TControlBlock::kRows)
        if (IsInherited(row.identifier)) SetPanelValue(this, row.identifier, row.control, row.show(target));
    ShowRows(target);
    ShowTextStyle(this, target.GetPreferOutline(), target.GetTextStyleID(), target.GetTextStyle());
}

void TControlBlockThree::HandleDataChange(TView* view) {
    TControl& target = TargetOf(view);
    // Of the kept rows, only SIZE, HIGH and DIMM have writers; the inset fields go through
    // TypedInset below.
    for (const PanelRow<TControl>& row : TControlBlock::kRows)
        if (row.apply && IsInherited(row.identifier))
            row.apply(target, GetPanelValue(this, row.identifier, row.control));
    // The inset is set as on a sizeable control; the control keeps the flag it has.
    const bool sizeable = target.IsSizeable();
    target.SetSizeable(true);
    // If SetInset throws, the old sizeable flag is put back before rethrowing, so a failed apply
    // leaves the flag as it was.
    try {
        target.SetInset(TypedInset(), true);
    } catch (...) {
        target.SetSizeable(sizeable);
        throw;
    }
    target.SetSizeable(sizeable);
    // The message is written from 'NCHO' here; the popup row has no writer, so it cannot overwrite
    // the message.
    ApplyRows(target);
    // The outline preference and style ID are set before the style is installed, and a control
    // that takes no font keeps its own.
    const CTypedTextStyle typed = TypedTextStyle(this);
    target.SetPreferOutline(typed.preferOutline);
    target.SetTextStyleID(typed.id);
    InstallStyleQuietly(target, typed.style);
}

void TControlBlockThree::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // The base handling runs first, and then the popup and the number field are brought into step.
    TControlBlock::DoEvent(eventNumber, source, event);
    auto* control = dynamic_cast<TView*>(source);
    if (!control) return;
    if (control->GetIdentifier() == 'PCHO' && eventNumber == mPopupHit) {
        const SInt32 item = GetPanelValue(this, 'PCHO', PanelControl::kPopup);
        // "Other" leaves the number typed.
        if (item <= kListedMessages) SetPanelValue(this, 'NCHO', PanelControl::kNumber, item);
    } else if (control->GetIdentifier() == 'NCHO' && eventNumber == mResignedTarget) {
        // Leaving the number field resets the popup, so typing 0 or a number beyond the listed
        // ones selects the other item.
        SetPanelValue(this, 'PCHO', PanelControl::kPopup,
                      MessageItem(GetPanelValue(this, 'NCHO', PanelControl::kNumber)));
    }
}

// --- TButtonBlock ---

bool TButtonBlock::IsDfltButton(TButton* button) {
    // The default look is an inset of 4 on every side with a 3-by-3 pen, which is exactly what
    // SetButtonDefaults writes when making a default. A null button gives false.
    return button && button->GetInset() == CLongRect_AC(4, 4, 4, 4) && button->GetPenSize() == CPoint_AC(3, 3);
}

void TButtonBlock::UpdateButtonStates(bool isDefault) {
    // For a default button, the make-default button is dimmed and the undefault button is enabled;
    // otherwise it is the reverse.
    NeedSubViewAs<TButton>(this, kMakeDefaultID).DimState(isDefault, true);
    NeedSubViewAs<TButton>(this, kUnDefaultID).DimState(!isDefault, true);
}

void TButtonBlock::SetDimStates(TView* target) { UpdateButtonStates(IsDfltButton(&PanelView<TButton>(target))); }

void TButtonBlock::HandleDataExtraction(TView* view) {
    // A button shown anew has no pending change of its default state: a press meant for
    // another button must not reach this one.
    SetDefaultFlags(false, false);
    TButton& target = TargetOf(view);
    ShowTitle(this, 'BLBL', target.GetTitle());
    // The dim states follow the button as it stands, before any panel edits are applied.
    SetDimStates(&target);
}

void TButtonBlock::HandleDataChange(TView* view) {
    TButton& target = TargetOf(view);
    target.SetTitle(TypedTitle(this, 'BLBL'), true);
    SetDimStates(&target);
}

// --- TButtonBlockThree ---

void TButtonBlockThree::HandleDataExtraction(TView* view) {
    SetDefaultFlags(false, false);
    TButton& target = TargetOf(view);
    ShowLabel(this, target.GetTitle(), target.GetTitleRef());
    SetDimStates(&target);
}

void TButtonBlockThree::HandleDataChange(TView* view) {
    TButton& target = TargetOf(view);
    ApplyLabel(this, target);
    // The flags recorded by a default-button press take effect once and are then cleared, so a
    // later apply does not repeat them. If both flags are set, making the default wins.
    if (fMakeDefault) {
        target.SetDefaultState(true, true);
        fMakeDefault = false;
    } else if (fUnDefault) {
        target.SetDefaultState(false, true);
        fUnDefault = false;
    }
    SetDimStates(&target);
}

// --- Check boxes and clusters ---

void TCheckBoxBlock::HandleDataExtraction(TView* view) {
    TCheckBox& target = TargetOf(view);
    ShowRows(target);
    ShowTitle(this, 'CBBL', target.GetTitle());
}

void TCheckBoxBlock::HandleDataChange(TView* view) {
    TCheckBox& target = TargetOf(view);
    ApplyRows(target);
    target.SetTitle(TypedTitle(this, 'CBBL'), true);
}

void TCheckBoxBlockThree::HandleDataExtraction(TView* view) {
    TCheckBox& target = TargetOf(view);
    TCheckBoxBlock::ShowRows(target);
    ShowLabel(this, target.GetTitle(), target.GetTitleRef());
}

void TCheckBoxBlockThree::HandleDataChange(TView* view) {
    TCheckBox& target = TargetOf(view);
    // The 3.0 panel sets both the stored state and the shown state, while the 2.0 row sets only
    // the shown state.
    const bool on = GetPanelValue(this, 'INON', PanelControl::kCheckBox) != 0;
    target.SetStoredState(on);
    target.SetState(on, true);
    ApplyLabel(this, target);
}

void TClusterBlock::HandleDataExtraction(TView* view) { ShowTitle(this, 'CLBL', TargetOf(view).GetLabel()); }

void TClusterBlock::HandleDataChange(TView* view) { TargetOf(view).SetLabel(TypedTitle(this, 'CLBL'), true); }

void TClusterBlockThree::HandleDataExtraction(TView* view) {
    TCluster& target = TargetOf(view);
    ShowLabel(this, target.GetLabel(), target.GetLabelRef());
}

void TClusterBlockThree::HandleDataChange(TView* view) {
    TCluster& target = TargetOf(view);
    CStrListRef ref;
    const CStr255_AC label = TypedLabel(this, ref);
    target.SetLabelRef(ref);
    target.SetLabel(label, true);
}

// --- The default buttons ---

void SetControlBlockRectNPen(TViewBlock& viewBlock, TControlBlock& controlBlock, const CLongRect_AC& inset,
                             const CPoint_AC& pen, bool threeOh) {
    // Only panel fields are written here; the button changes once the panels are applied.
    SetPanelValue(&controlBlock, 'TFLD', PanelControl::kNumber, inset.top);
    SetPanelValue(&controlBlock, 'LFLD', PanelControl::kNumber, inset.left);
    SetPanelValue(&controlBlock, 'BFLD', PanelControl::kNumber, inset.bottom);
    SetPanelValue(&controlBlock, 'RFLD', PanelControl::kNumber, inset.right);
    // The 3.0 control panel has no pen rows, so the pen goes into the view panel's fields instead.
    if (threeOh) {
        SetPanelValue(&viewBlock, 'PSZV', PanelControl::kNumber, pen.v);
        SetPanelValue(&viewBlock, 'PSZH', PanelControl::kNumber, pen.h);
    } else {
        // The 2.0 default look is the control's own pen: without it the button would never be
        // taken for the default.
        SetPanelValue(&controlBlock, 'PENV', PanelControl::kNumber, pen.v);
        SetPanelValue(&controlBlock, 'PENH', PanelControl::kNumber, pen.h);
    }
}

void SetButtonDefaults(TViewBlock& viewBlock, TControlBlock& controlBlock, bool make, bool threeOh) {
    // Making a default writes inset 4 and pen 3, which IsDfltButton recognises; undoing it writes
    // inset 0 and pen 1.
    const SInt32 inset = make ? 4 : 0;
    const SInt16 pen = make ? 3 : 1;
    SetControlBlockRectNPen(viewBlock, controlBlock, CLongRect_AC(inset, inset, inset, inset), CPoint_AC(pen, pen),
                            threeOh);
}

void SetSizeDefaults(TViewBlock& viewBlock, bool make) {
    // Making a default moves a button at (20, 30) sized 60 by 20 to (16, 26) sized 68 by 28,
    // adding a 4-pixel border on every side; undoing it subtracts the same amounts.
    const SInt32 move = make ? -4 : 4;
    const SInt32 grow = make ? 8 : -8;
    for (auto [field, change] : {std::pair{IdentifierType('HLOC'), move}, std::pair{IdentifierType('VLOC'), move},
                                 std::pair{IdentifierType('HSZE'), grow}, std::pair{IdentifierType('VSZE'), grow}})
        SetPanelValue(&viewBlock, field, PanelControl::kNumber,
                      GetPanelValue(&viewBlock, field, PanelControl::kNumber) + change);
}

void HandleDefaultButton(TView& attributesView, IdentifierType pressed, bool threeOh) {
    // The button, control and view panels all have to be stacked in the attributes view.
    auto& buttonBlock = StackedPanel<TButtonBlock>(attributesView, kButtonBlockID);
    auto& controlBlock = StackedPanel<TControlBlock>(attributesView, kControlBlockID);
    auto& viewBlock = StackedPanel<TViewBlock>(attributesView, kViewBlockID);
    const bool make = pressed == kMakeDefaultID;
    // Only the 3.0 apply reads these flags; the 2.0 default state comes from the inset and pen
    // fields alone.
    buttonBlock.SetDefaultFlags(make, pressed == kUnDefaultID);
    SetButtonDefaults(viewBlock, controlBlock, make, threeOh);
    SetSizeDefaults(viewBlock, make);
    // The dim states show the requested state straight away, even before the panels are applied.
    buttonBlock.UpdateButtonStates(make);
}
