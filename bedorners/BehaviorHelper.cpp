/*
 * Implements the behavior helpers. Each one keeps the common identifier, enabled flag and idle
 * frequency, plus fields of its own, and fills them from a new or existing behavior. It shows them
 * in panel controls found by four-character identifier and reads them back. AttachToView does the
 * making: it calls the virtual GetNewBehavior, which each subclass overrides to build its class
 * and stamp the common fields with SetCommonFields. It then enters the result in the object
 * dictionary, passes on template data and adds it to the view's behavior chain. The free functions
 * at the top wrap the edit-text and check-box access that every panel shares.
 */
#include "bedorners/BehaviorHelper.h"

#include <memory>

#include "app/util/IDTexts.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Behavior.h"
#include "framework/views/Cluster.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/EditText.h"
#include "framework/views/OnOffControl.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/Tabber.h"
#include "framework/windows/Window.h"
#include "streams/ObjectDictionary.h"

namespace {

// The common controls of every behavior panel are looked up by these codes, so each panel resource
// must carry views with them.
constexpr IdentifierType kClassNameField = 'CLSN';
constexpr IdentifierType kIdentifierField = 'CLID';
constexpr IdentifierType kEnabledBox = 'NABL';
constexpr IdentifierType kIdlesBox = 'IDLE';
constexpr IdentifierType kIdleFreqField = 'IFRQ';

// The drag-and-drop panel's choice buttons, 'rb00' to 'rb04' for 0 to 4.
constexpr IdentifierType kChoiceRadios[] = {'rb00', 'rb01', 'rb02', 'rb03', 'rb04'};

}  // namespace

IdentifierType ReadIdentifierField(TView* panelArea, IdentifierType field) {
    CStr255_AC text = NeedSubViewAs<TEditText>(panelArea, field).GetText();
    return BlankPadViewID(text);
}

void ShowIdentifierField(TView* panelArea, IdentifierType field, IdentifierType code) {
    NeedSubViewAs<TEditText>(panelArea, field).SetText(IdentifierFieldText(code), true);
}

void ShowCheckBox(TView* panelArea, IdentifierType field, bool on) {
    NeedSubViewAs<TOnOffControl>(panelArea, field).SetState(on, true);
}

bool ReadCheckBox(TView* panelArea, IdentifierType field) {
    return NeedSubViewAs<TOnOffControl>(panelArea, field).IsOn();
}

CStr63_AC ReadClassNameField(TView* panelArea) {
    return CStr63_AC(NeedSubViewAs<TEditText>(panelArea, kClassNameField).GetText().View());
}

// --- TBehaviorHelper ---

TBedornerHelper* TBehaviorHelper::Clone() const { return new TBehaviorHelper(*this); }

// The view is ignored. A new behavior starts with no identifier, enabled and not idling, and
// subclasses call this first and then overwrite the identifier.
void TBehaviorHelper::InitializeBedornerFields(TView*) {
    fIdentifier = kNoIdentifier;
    fEnabled = true;
    fIdleFreq = kNoIdle;
}

void TBehaviorHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBedornerHelper::InitializeFromBedorner(bedorner);
    // A bedorner that is not a TBehavior leaves these fields as they were; only the base's
    // name-taking applies.
    if (auto* behavior = dynamic_cast<TBehavior*>(bedorner)) {
        fIdentifier = behavior->GetIdentifier();
        fEnabled = behavior->IsEnabled();
        fIdleFreq = behavior->GetIdleFreq();
    }
}

void TBehaviorHelper::InitializePanelAttributes(TView* panelArea) {
    // The class-name field shows the user class name, and ExtractPanelAttributes reads it back.
    // The name typed here is the one AttachToView enters in the object dictionary.
    NeedSubViewAs<TEditText>(panelArea, kClassNameField).SetText(CStr255_AC(fUserClassName.View()), true);
    ShowIdentifierField(panelArea, kIdentifierField, fIdentifier);
    // The idle box is not stored but derived: it is on exactly when the frequency differs from
    // kNoIdle. While it is off, the frequency field shows kNoIdle's value.
    ShowCheckBox(panelArea, kIdlesBox, fIdleFreq != kNoIdle);
    ShowCheckBox(panelArea, kEnabledBox, fEnabled);
    NeedSubViewAs<TNumberText>(panelArea, kIdleFreqField).SetValue(fIdleFreq, true);
}

void TBehaviorHelper::ExtractPanelAttributes(TView* panelArea) {
    fUserClassName = ReadClassNameField(panelArea);
    fIdentifier = ReadIdentifierField(panelArea, kIdentifierField);
    fEnabled = ReadCheckBox(panelArea, kEnabledBox);
    auto& frequency = NeedSubViewAs<TNumberText>(panelArea, kIdleFreqField);
    // With 'IDLE' off and 60 typed in 'IFRQ', fIdleFreq becomes kNoIdle. With 'IDLE' on, it
    // becomes 60.
    fIdleFreq = ReadCheckBox(panelArea, kIdlesBox) ? frequency.GetValue() : kNoIdle;
}

void TBehaviorHelper::AttachToView(TView* view) {
    // A null view raises paramErr before anything is made.
    ThrowIfNULL_AC(view, paramErr);
    // The unique_ptr owns the behavior until the view's chain holds it, so a raise from the
    // dictionary entry or the template pass deletes it. The base's null result makes the next line
    // raise.
    std::unique_ptr<TBehavior> behavior(GetNewBehavior());
    ThrowIfBadAlloc_AC(behavior.get());
    // The dictionary record is made before PassOnTemplateData, which needs the made object to have
    // one.
    ObjectDictionary().MakeNewExtraInfo(behavior.get(), CStr255_AC(fUserClassName.View()), true);
    PassOnTemplateData(behavior.get());
    view->AddBehavior(behavior.get());
    // The row now stands for the behavior it attached, and ownership passes to the view's chain.
    StandFor(behavior.release());  // the view's chain has it
}

TBehavior* TBehaviorHelper::GetNewBehavior() { return nullptr; }

void TBehaviorHelper::SetCommonFields(TBehavior& behavior) const {
    behavior.SetIdentifier(fIdentifier);
    behavior.SetEnable(fEnabled);
    behavior.SetIdleFreq(fIdleFreq);
}

// --- TStandardBehaviorHelper ---

TBedornerHelper* TStandardBehaviorHelper::Clone() const { return new TStandardBehaviorHelper(*this); }

// A generic row standing for a behavior of another class copies that behavior, so its fields the
// panel does not show survive. Otherwise, or when the copy gives null, a fresh object of the
// bedorner class comes from the registry.
TBehavior* TStandardBehaviorHelper::GetNewBehavior() {
    std::unique_ptr<MStreamable_AC> made;
    if (KeptBedornerIsOfOtherClass()) made.reset(NewCopyOfKeptBedorner());
    if (!made) made.reset(CClassRegistration_AC::NewByClassName(fBedornerClassName.View()));
    // An unknown class name gives null, and an object that is not a behavior gives null here too.
    // In the second case the unique_ptr deletes it, and ThrowIfBadAlloc_AC raises in both.
    auto* behavior = dynamic_cast<TBehavior*>(made.get());
    ThrowIfBadAlloc_AC(behavior);
    made.release();
    // The row's common fields overwrite those the copied behavior had.
    SetCommonFields(*behavior);
    return behavior;
}

// --- TDialogBehaviorHelper ---

TBedornerHelper* TDialogBehaviorHelper::Clone() const { return new TDialogBehaviorHelper(*this); }

void TDialogBehaviorHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = 'dlog';
    fModal = true;
    fDefaultItem = kNoIdentifier;
    fCancelItem = kNoIdentifier;
}

void TDialogBehaviorHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* dialog = dynamic_cast<TDialogBehavior*>(bedorner)) {
        fModal = dialog->IsModal();
        fDefaultItem = dialog->GetDefaultItem();
        fCancelItem = dialog->GetCancelItem();
    }
}

void TDialogBehaviorHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowIdentifierField(panelArea, 'Ditm', fDefaultItem);
    ShowIdentifierField(panelArea, 'Citm', fCancelItem);
    ShowCheckBox(panelArea, 'Mode', fModal);
}

void TDialogBehaviorHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fDefaultItem = ReadIdentifierField(panelArea, 'Ditm');
    fCancelItem = ReadIdentifierField(panelArea, 'Citm');
    fModal = ReadCheckBox(panelArea, 'Mode');
}

// A null view fails the cast, so it is refused as well as any non-window.
bool TDialogBehaviorHelper::CanAttachToView(TView* view) { return dynamic_cast<TWindow*>(view) != nullptr; }

SInt16 TDialogBehaviorHelper::GetRefusalWarning(TView* view) {
    // A view that exists but is not a window gets kOnlyWindowWarning. A null view falls to the
    // base's warning for no chosen view.
    return view ? kOnlyWindowWarning : TBehaviorHelper::GetRefusalWarning(view);
}

TBehavior* TDialogBehaviorHelper::GetNewBehavior() {
    auto* dialog = new TDialogBehavior;
    dialog->SetModal(fModal);
    dialog->SetDefaultItem(fDefaultItem);
    dialog->SetCancelItem(fCancelItem);
    SetCommonFields(*dialog);
    return dialog;
}

// --- Tabbers ---

TBedornerHelper* TTabberHelper::Clone() const { return new TTabberHelper(*this); }

void TTabberHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = 'tabb';
    fRecurse = true;
}

void TTabberHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* tabber = dynamic_cast<TTabber*>(bedorner)) fRecurse = tabber->IsRecursive();
}

void TTabberHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowCheckBox(panelArea, 'recu', fRecurse);
}

void TTabberHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fRecurse = ReadCheckBox(panelArea, 'recu');
}

namespace {

// All three tabber helpers share this template and differ only in the class it makes.
template <class Tabber>
TBehavior* NewTabber(bool recurse) {
    auto* tabber = new Tabber;
    tabber->SetRecursive(recurse);
    return tabber;
}

}  // namespace

TBehavior* TTabberHelper::GetNewBehavior() {
    // The tabber's identifier, by default the 'tabb' set in InitializeBedornerFields, reaches the
    // behavior through SetCommonFields.
    TBehavior* tabber = NewTabber<TTabber>(fRecurse);
    SetCommonFields(*tabber);
    return tabber;
}

// The view and multi-window tabber helpers keep the tabber's fields and panel and change only the
// class made.
TBedornerHelper* TViewTabberHelper::Clone() const { return new TViewTabberHelper(*this); }

TBehavior* TViewTabberHelper::GetNewBehavior() {
    TBehavior* tabber = NewTabber<TViewTabber>(fRecurse);
    SetCommonFields(*tabber);
    return tabber;
}

TBedornerHelper* TMultiWindowTabberHelper::Clone() const { return new TMultiWindowTabberHelper(*this); }

TBehavior* TMultiWindowTabberHelper::GetNewBehavior() {
    TBehavior* tabber = NewTabber<TMultiWindowTabber>(fRecurse);
    SetCommonFields(*tabber);
    return tabber;
}

// --- TDragDropBehaviorHelper ---

TBedornerHelper* TDragDropBehaviorHelper::Clone() const { return new TDragDropBehaviorHelper(*this); }

void TDragDropBehaviorHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = 'drag';
    fFirstFlag = false;
    fSecondFlag = false;
    fChoice = 0;
    fCode = kNoIdentifier;
}

void TDragDropBehaviorHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    if (auto* drag = dynamic_cast<TDragDropBehavior*>(bedorner)) {
        fFirstFlag = drag->IsDraggable();
        fSecondFlag = drag->IsDroppable();
        fChoice = drag->GetMoveMode();
        fCode = drag->GetDragContext();
    }
}

void TDragDropBehaviorHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowCheckBox(panelArea, 'cb00', fFirstFlag);
    ShowCheckBox(panelArea, 'cb01', fSecondFlag);
    // A move mode outside 0 to 4, read from an existing behavior, leaves the cluster's choice as
    // it was instead of indexing past the table.
    if (fChoice >= 0 && fChoice < SInt16(std::size(kChoiceRadios)))
        NeedSubViewAs<TCluster>(panelArea, 'clus').SetCurrentChoice(kChoiceRadios[fChoice], true);
    ShowIdentifierField(panelArea, 'et00', fCode);
}

void TDragDropBehaviorHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fFirstFlag = ReadCheckBox(panelArea, 'cb00');
    fSecondFlag = ReadCheckBox(panelArea, 'cb01');
    // The cluster's choice is matched against the table, so 'rb02' gives fChoice 2. A choice not
    // in the table leaves fChoice unchanged.
    const IdentifierType on = NeedSubViewAs<TCluster>(panelArea, 'clus').GetCurrentChoice();
    for (SInt16 i = 0; i < SInt16(std::size(kChoiceRadios)); ++i)
        if (kChoiceRadios[i] == on) fChoice = i;
    fCode = ReadIdentifierField(panelArea, 'et00');
}

TBehavior* TDragDropBehaviorHelper::GetNewBehavior() {
    auto* drag = new TDragDropBehavior;
    drag->SetDraggable(fFirstFlag);
    drag->SetDroppable(fSecondFlag);
    // The index into kChoiceRadios is passed straight on as the move mode.
    drag->SetMoveMode(fChoice);
    drag->SetDragContext(fCode);
    SetCommonFields(*drag);
    return drag;
}
