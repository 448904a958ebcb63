#include "viewclasses/ViewHelperBlocks.h"

#include "app/IDTexts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TargetBorderView.h"
#include "viewclasses/Icon_VX.h"

// --- Identifiers in edit texts ---

void ShowIdentifier(TView* panel, IdentifierType field, IdentifierType identifier) {
    CStr255_AC text;
    IDTypeToString(identifier, text);
    NeedSubViewAs<TEditText>(panel, field).SetText(text, true);
}

IdentifierType TypedIdentifier(const TView* panel, IdentifierType field) {
    CStr255_AC text = NeedSubViewAs<TEditText>(panel, field).GetText();
    return BlankPadViewID(text);
}

// --- TNoViewDataBlock ---

std::unique_ptr<TNoViewDataBlock> TNoViewDataBlock::Clone() const { return CloneBlock(*this); }

void TNoViewDataBlock::SetTextFields(TView* panel, const CStr255_AC& name) {
    auto& nameText = NeedSubViewAs<TStaticText>(panel, 'st00');
    nameText.SetText(name, false);
    AdjustWidth(&nameText, name);
    auto& noFields = NeedSubViewAs<TStaticText>(panel, 'st01');
    CStr255_AC sentence(name);
    sentence += " has no additional fields";
    noFields.SetText(sentence, false);
    AdjustWidth(&noFields, sentence);
}

void TNoViewDataBlock::AdjustWidth(TView* text, const CStr255_AC& string) {
    const SInt32 width = StringWidth(string.Pascal());
    if (text->GetSize().h >= width) return;
    text->Resize(CLongPoint_AC(width + 3, text->GetSize().v), false);
}

// --- TRsrcIDBlock ---

void TRsrcIDBlock::SetRsrcIDValue(SInt16 id, bool redraw) {
    NeedSubViewAs<TNumberText>(this, 'RSID').SetValue(id, redraw);
}

SInt16 TRsrcIDBlock::GetRsrcIDValue() const { return SInt16(NeedSubViewAs<TNumberText>(this, 'RSID').GetValue()); }

// --- TSmallIconBlock ---

std::unique_ptr<TSmallIconBlock> TSmallIconBlock::Clone() const { return CloneBlock(*this); }

void TSmallIconBlock::HandleDataExtraction(TView* view) {
    SetRsrcIDValue(PanelView<TSmallIcon_VX>(view).GetIconRsrcID(), true);
}

void TSmallIconBlock::HandleDataChange(TView* view) {
    auto& icon = PanelView<TSmallIcon_VX>(view);
    const SInt16 id = GetRsrcIDValue();
    if (id != kNoResource) icon.SetSmallIcon(id, true);
}

// --- TTargetBorderViewBlock ---

std::unique_ptr<TTargetBorderViewBlock> TTargetBorderViewBlock::Clone() const { return CloneBlock(*this); }

void TTargetBorderViewBlock::HandleDataExtraction(TView* view) {
    ShowIdentifier(this, 'TGID', PanelView<TTargetBorderView>(view).GetTargetID());
}

void TTargetBorderViewBlock::HandleDataChange(TView* view) {
    ApplyIdentifier(this, 'TGID', PanelView<TTargetBorderView>(view), &TTargetBorderView::GetTargetID,
                    &TTargetBorderView::SetTargetID);
}
