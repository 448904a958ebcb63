/*
 * The panel side of the class-template item helpers. InitializeFromBedorner gives a helper its
 * item and, in the typed helpers, copies the item's value into fValue. InitializePanelAttributes
 * then shows the name and that value on the panel, and ExtractPanelAttributes reads the user's
 * edits back into fValue and renames the item. AttachToView is the only step that writes fValue
 * into the item. The text types share the 'ETID' field and the whole-number types share 'NTID'.
 * Real values pass through FormatRealValue and ParseRealValue, which use to_chars and from_chars
 * and so ignore the locale.
 */
#include "bedorners/CLSSHelpers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "app/util/IDTexts.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"

namespace {

// The identifiers the helpers look up on a panel; kNameFrame identifies the frame adorner on the
// name field, not a subview.
constexpr IdentifierType kTypeText = 'stat';
constexpr IdentifierType kNameField = 'NAME';
constexpr IdentifierType kNameFrame = 'fram';
constexpr IdentifierType kValueCluster = 'clus';
constexpr IdentifierType kTrueRadio = 'rad1';
constexpr IdentifierType kFalseRadio = 'rad2';
constexpr IdentifierType kNumberField = 'NTID';
constexpr IdentifierType kTextField = 'ETID';

// Every text type reads and writes this one field.
TEditText& TextField(TView* panelArea) { return NeedSubViewAs<TEditText>(panelArea, kTextField); }

void ShowText(TView* panelArea, const CStr255_AC& text) { TextField(panelArea).SetText(text, true); }

// The name reads as plain text: it cannot be typed into and loses its frame.
void MakePlainText(TEditText& name) {
    name.SetWantsToBeTarget(false);
    TAdornerList* adorners = name.GetAdornerList();
    if (!adorners) return;
    // The frames are gathered first and removed afterwards, so the adorner list does not change
    // while its entries are walked.
    std::vector<TAdorner*> frames;
    for (const AdornerElement& entry : adorners->Entries())
        if (entry.fAdorner && entry.fAdorner->GetIdentifier() == kNameFrame) frames.push_back(entry.fAdorner);
    for (TAdorner* frame : frames) name.RemoveAdorner(frame);
}

}  // namespace

// The buffer holds the longest fixed form a double can take: over 300 integer digits, then the
// sign, the point and the 4 or 8 decimals used here. FormatRealValue(2.5, 4) gives "2.5000". A
// failed conversion prints "0".
std::string FormatRealValue(double value, int decimals) {
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

// Spaces and tabs are trimmed at both ends, then one leading '+' is dropped, because from_chars
// does not accept a plus sign. " +1.25 " reads as 1.25. "3.5x" fails because the whole text must
// be used. On failure *value is left as it was.
bool ParseRealValue(std::string_view text, double* value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double read = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    *value = read;
    return true;
}

// --- TCLSSHelper

TCLSSHelper::TCLSSHelper(const TCLSSHelper& other) : TBedornerHelper(other), fEditable(other.fEditable) {}

TBedornerHelper* TCLSSHelper::Clone() const { return new TCLSSHelper(*this); }

void TCLSSHelper::InitializeFromBedorner(MStreamable_AC*) {}

void TCLSSHelper::InitializeFromBedorner(CLSSItem* item, bool editable) {
    fItem = item;
    fEditable = editable;
}

std::unique_ptr<CLSSItem> TCLSSHelper::CreateCLSSItem() { return std::make_unique<CLSSItem>(); }

void TCLSSHelper::InitializePanelAttributes(TView* panelArea) {
    if (auto* type = FindSubViewAs<TStaticText>(panelArea, kTypeText))
        type->SetText(CStr255_AC(fDisplayName.View()), true);
    auto* name = FindSubViewAs<TEditText>(panelArea, kNameField);
    if (!name) {
        if (fEditable) ThrowIfBadAlloc_AC(nullptr);  // the name can be edited only where it is shown
        return;
    }
    // A helper with no item shows an empty name.
    name->SetText(fItem ? fItem->GetName() : CStr255_AC(), true);
    if (!fEditable) MakePlainText(*name);
}

void TCLSSHelper::ExtractPanelAttributes(TView* panelArea) {
    if (!fEditable || !fItem) return;
    const CStr255_AC& typed = NeedSubViewAs<TEditText>(panelArea, kNameField).GetText();
    // The item is renamed only when the text differs from its current name, so an unchanged field
    // never rewrites it.
    if (typed.View() != fItem->GetName().View()) fItem->SetName(typed);
}

bool TCLSSHelper::CanAttachToView(TView*) { return fEditable; }

SInt16 TCLSSHelper::GetRefusalWarning(TView*) { return kTemplateEditorWarning; }

void TCLSSHelper::AttachToView(TView*) {}

// --- TBoolTemplateHelper

void TBoolTemplateHelper::InitializeFromBedorner(CLSSItem* item, bool editable) {
    TTypedCLSSHelper::InitializeFromBedorner(item, editable);
    // fShown records the value the item had when listed, and AttachToView compares against it.
    fShown = fValue;
}

void TBoolTemplateHelper::InitializePanelAttributes(TView* panelArea) {
    TCLSSHelper::InitializePanelAttributes(panelArea);
    // Both buttons are set explicitly: true turns 'rad1' on and 'rad2' off, and false does the
    // reverse.
    NeedSubViewAs<TOnOffControl>(panelArea, fValue ? kTrueRadio : kFalseRadio).SetState(true, true);
    NeedSubViewAs<TOnOffControl>(panelArea, fValue ? kFalseRadio : kTrueRadio).SetState(false, true);
}

void TBoolTemplateHelper::ExtractPanelAttributes(TView* panelArea) {
    TCLSSHelper::ExtractPanelAttributes(panelArea);
    // Any choice other than 'rad1' counts as false.
    fValue = NeedSubViewAs<TCluster>(panelArea, kValueCluster).GetCurrentChoice() == kTrueRadio;
}

void TBoolTemplateHelper::AttachToView(TView* view) {
    // A fixed-point value shown as true or false would lose its bits to a one-byte value.
    if (fItem && fItem->GetType() != kCLSSBool && fValue == fShown) return;
    TTypedCLSSHelper::AttachToView(view);
}

// --- The number types

template <class Derived, class Value, SInt16 kItemType>
void TNumberCLSSHelper<Derived, Value, kItemType>::InitializePanelAttributes(TView* panelArea) {
    TCLSSHelper::InitializePanelAttributes(panelArea);
    // The value goes through SInt32, so a UInt8 of 255 shows as 255 and an SInt16 of -1 as -1.
    NeedSubViewAs<TNumberText>(panelArea, kNumberField).SetValue(SInt32(this->fValue), true);
}

template <class Derived, class Value, SInt16 kItemType>
bool TNumberCLSSHelper<Derived, Value, kItemType>::ValidatePanelAttributes(TView*, TView* panelArea) {
    // Zero from the field means its text was accepted as a number.
    return NeedSubViewAs<TNumberText>(panelArea, kNumberField).GetValidationError() == 0;
}

template <class Derived, class Value, SInt16 kItemType>
void TNumberCLSSHelper<Derived, Value, kItemType>::ExtractPanelAttributes(TView* panelArea) {
    TCLSSHelper::ExtractPanelAttributes(panelArea);
    // A value too wide for the type is cut down; for a UInt8, 300 is stored as 44.
    this->fValue = Value(NeedSubViewAs<TNumberText>(panelArea, kNumberField).GetValue());
}

// The member definitions live only in this file, so each number helper's instantiation has to be
// made here.
template class TNumberCLSSHelper<TByteTemplateHelper, UInt8, kCLSSByte>;
template class TNumberCLSSHelper<TShortTemplateHelper, SInt16, kCLSSShort>;
template class TNumberCLSSHelper<TLongTemplateHelper, SInt32, kCLSSLong>;

// --- The text types

void TCharTemplateHelper::InitializePanelAttributes(TView* panelArea) {
    TCLSSHelper::InitializePanelAttributes(panelArea);
    // The character is shown as a text of length one.
    ShowText(panelArea, CStr255_AC(std::string(1, fValue)));
}

void TCharTemplateHelper::ExtractPanelAttributes(TView* panelArea) {
    TCLSSHelper::ExtractPanelAttributes(panelArea);
    const CStr255_AC& text = TextField(panelArea).GetText();
    // Characters after the first are ignored.
    if (!text.IsEmpty()) fValue = text.View()[0];
}

void TIDTypeTemplateHelper::InitializePanelAttributes(TView* panelArea) {
    TCLSSHelper::InitializePanelAttributes(panelArea);
    CStr255_AC text;
    IDTypeToString(fValue, text);
    ShowText(panelArea, text);
}

void TIDTypeTemplateHelper::ExtractPanelAttributes(TView* panelArea) {
    TCLSSHelper::ExtractPanelAttributes(panelArea);
    CStr255_AC text = TextField(panelArea).GetText();
    fValue = BlankPadViewID(text);
}

void TStringTemplateHelper::InitializePanelAttributes(TView* panelArea) {
    TCLSSHelper::InitializePanelAttributes(panelArea);
    ShowText(panelArea, fValue);
}

void TStringTemplateHelper::ExtractPanelAttributes(TView* panelArea) {
    TCLSSHelper::ExtractPanelAttributes(panelArea);
    // The whole text is taken, so, unlike the character type, the string can become empty.
    fValue = TextField(panelArea).GetText();
}

template <class Derived, class Value, SInt16 kItemType, int kDecimals>
void TRealCLSSHelper<Derived, Value, kItemType, kDecimals>::InitializePanelAttributes(TView* panelArea) {
    TCLSSHelper::InitializePanelAttributes(panelArea);
    // A float prints with 4 decimals and a double with 8, so a float of 1.5 shows as "1.5000".
    ShowText(panelArea, CStr255_AC(FormatRealValue(double(this->fValue), kDecimals)));
}

template <class Derived, class Value, SInt16 kItemType, int kDecimals>
void TRealCLSSHelper<Derived, Value, kItemType, kDecimals>::ExtractPanelAttributes(TView* panelArea) {
    TCLSSHelper::ExtractPanelAttributes(panelArea);
    double read = 0;
    // Text that does not parse keeps the old value. A float takes the parsed double narrowed to
    // the nearest float.
    if (ParseRealValue(TextField(panelArea).GetText().View(), &read)) this->fValue = Value(read);
}

// These instantiations exist for the same reason as the number helpers': their definitions are
// only here.
template class TRealCLSSHelper<TFloatTemplateHelper, float, kCLSSFloat, 4>;
template class TRealCLSSHelper<TDoubleTemplateHelper, double, kCLSSDouble, 8>;
