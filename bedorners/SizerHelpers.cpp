/*
 * Editor-side helpers for the sizer behaviors: each keeps a sizer's settings as fields, fills them
 * with defaults or from an existing behavior, shows them in a panel of radio clusters and an
 * identifier field, reads the panel back, and builds a new behavior from them. The base sizer
 * helper handles the association and the associated view. The other association helpers call the
 * base first and choose the class to build through CreateNewBehavior; the plain and multi-sizer
 * helpers add mode, adjustment or four-edge settings. The four parent-following helpers only set
 * their signature and build a behavior with the common fields.
 */
#include "bedorners/SizerHelpers.h"

#include <memory>

#include "bedorners/RadioChoices.h"
#include "app/util/RsrcUtilities.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/Sizers.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"

namespace {

// Subviews of the helper panels, looked up by identifier inside the panel area.
constexpr IdentifierType kAssociatedViewField = 'et00';
constexpr IdentifierType kAssociationCluster = 'clus';
constexpr IdentifierType kClassNameText = 'st00';

// Radio-to-value tables that ShowChoice and ReadChoice translate through. The same radio
// identifier can stand for different numbers in different tables: 'rb06' is mode 3 in kModes but
// -1 for the first edge in kEdges, so each table belongs only with its own panel.
constexpr RadioValue kAssociations[] = {{'rb00', kSizerChild}, {'rb01', kSizerPeer}, {'rb02', kSizerParent}};
constexpr RadioValue kModes[] = {{'rb03', 0}, {'rb04', 1}, {'rb05', 2}, {'rb06', 3}, {'rb07', 4}};
constexpr RadioValue kAdjustments[] = {{'rb08', 0}, {'rb09', 1}, {'rb10', 2}, {'rb11', 3}, {'rb12', -1}, {'rb13', -2}};

// The four edges of a multi-sizer: a cluster each, its radios for 0, 1, 2, -1 and -2.
struct EdgeCluster {
    IdentifierType cluster;
    RadioValue radios[5];
};
// Indexed in the same order as a multi-sizer helper's fAdjustments, so entry i shows and reads
// adjustment i.
constexpr EdgeCluster kEdges[] = {
    {'cl00', {{'rb03', 0}, {'rb04', 1}, {'rb05', 2}, {'rb06', -1}, {'rb07', -2}}},
    {'cl01', {{'rb08', 0}, {'rb09', 1}, {'rb10', 2}, {'rb11', -1}, {'rb12', -2}}},
    {'cl02', {{'rb13', 0}, {'rb14', 1}, {'rb15', 2}, {'rb16', -1}, {'rb17', -2}}},
    {'cl03', {{'rb18', 0}, {'rb19', 1}, {'rb20', 2}, {'rb21', -1}, {'rb22', -2}}},
};

// Selects the radio whose table value equals `value`; a value found in no row leaves the cluster's
// choice as it was. For example, with kAdjustments a value of -1 matches {'rb12', -1} and selects
// 'rb12'.
template <size_t N>
void ShowChoice(TView* panelArea, IdentifierType cluster, const RadioValue (&table)[N], SInt32 value) {
    for (const RadioValue& row : table)
        if (row.value == value) NeedSubViewAs<TCluster>(panelArea, cluster).SetCurrentChoice(row.radio, true);
}

// A parent sizer of the class with the row's common fields.
template <class Sizer>
TBehavior* NewParentSizer(const TBehaviorHelper& helper) {
    auto* sizer = new Sizer;
    helper.SetCommonFields(*sizer);
    return sizer;
}

}  // namespace

// ---- TBaseSizerHelper ------------------------------------------------------------------------

TBedornerHelper* TBaseSizerHelper::Clone() const { return new TBaseSizerHelper(*this); }

// Shared set-up for helpers with an association. The general defaults run first, so the signature,
// the peer association and the absent associated view set here are applied after them.
void TBaseSizerHelper::InitializeSizerFields(TView* view, IdentifierType identifier) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = identifier;
    fAssociation = kSizerPeer;
    fAssociatedViewID = kNoIdentifier;
}

// A base sizer helper has no signature of its own.
void TBaseSizerHelper::InitializeBedornerFields(TView* view) { InitializeSizerFields(view, kNoIdentifier); }

void TBaseSizerHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBehaviorHelper::InitializeFromBedorner(bedorner);
    // Fields are copied only from a behavior that is a TBaseSpecSizer; any other behavior leaves
    // the earlier values in place.
    if (auto* sizer = dynamic_cast<TBaseSpecSizer*>(bedorner)) {
        fAssociation = sizer->GetAssociation();
        fAssociatedViewID = sizer->GetAssociatedView();
    }
}

void TBaseSizerHelper::InitializePanelAttributes(TView* panelArea) {
    TBehaviorHelper::InitializePanelAttributes(panelArea);
    ShowIdentifierField(panelArea, kAssociatedViewField, fAssociatedViewID);
    ShowChoice(panelArea, kAssociationCluster, kAssociations, fAssociation);
}

// The reverse of InitializePanelAttributes: reads the same identifier field and association
// cluster back into the helper.
void TBaseSizerHelper::ExtractPanelAttributes(TView* panelArea) {
    TBehaviorHelper::ExtractPanelAttributes(panelArea);
    fAssociatedViewID = ReadIdentifierField(panelArea, kAssociatedViewField);
    ReadChoice(panelArea, kAssociationCluster, kAssociations, fAssociation);
}

TBaseSpecSizer* TBaseSizerHelper::CreateNewBehavior() { return new TBaseSpecSizer; }

// Puts the helper's class name in the panel's static text; the bottom and right helpers call it
// after the base panel set-up.
void TBaseSizerHelper::SetPanelName(TView* panelArea) {
    NeedSubViewAs<TStaticText>(panelArea, kClassNameText).SetText(CStr255_AC(fBedornerClassName.View()), true);
}

TBehavior* TBaseSizerHelper::GetNewBehavior() {
    // Held in a unique_ptr so the sizer is deleted if filling it throws, and release hands it to
    // the caller. Because CreateNewBehavior is virtual, a subclass gets its own class here with
    // the shared fields already set.
    std::unique_ptr<TBaseSpecSizer> sizer(CreateNewBehavior());
    SetCommonFields(*sizer);
    // The cast narrows the helper's value to the 16 bits the setter takes.
    sizer->SetAssociation(SInt16(fAssociation));
    sizer->SetAssociatedView(fAssociatedViewID);
    return sizer.release();
}

// ---- The four sizers that follow an associated view --------------------------------------------

TBedornerHelper* TBottomSizerHelper::Clone() const { return new TBottomSizerHelper(*this); }
void TBottomSizerHelper::InitializeBedornerFields(TView* view) {
    InitializeSizerFields(view, TBottomSizer::kSignature);
}
void TBottomSizerHelper::InitializePanelAttributes(TView* panelArea) {
    TBaseSizerHelper::InitializePanelAttributes(panelArea);
    SetPanelName(panelArea);
}
TBaseSpecSizer* TBottomSizerHelper::CreateNewBehavior() { return new TBottomSizer; }

TBedornerHelper* TRightSizerHelper::Clone() const { return new TRightSizerHelper(*this); }
void TRightSizerHelper::InitializeBedornerFields(TView* view) { InitializeSizerFields(view, TRightSizer::kSignature); }
void TRightSizerHelper::InitializePanelAttributes(TView* panelArea) {
    TBaseSizerHelper::InitializePanelAttributes(panelArea);
    SetPanelName(panelArea);
}
TBaseSpecSizer* TRightSizerHelper::CreateNewBehavior() { return new TRightSizer; }

TBedornerHelper* TSizerHelper::Clone() const { return new TSizerHelper(*this); }

void TSizerHelper::InitializeBedornerFields(TView* view) {
    InitializeSizerFields(view, TSizer::kSignature);
    // No sizing mode and no adjustment until a behavior or the panel supplies them.
    fMode = kSizeModeNone;
    fAdjustment = kDontAdjust;
}

void TSizerHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBaseSizerHelper::InitializeFromBedorner(bedorner);
    if (auto* sizer = dynamic_cast<TSizer*>(bedorner)) {
        fMode = sizer->GetMode();
        fAdjustment = sizer->GetAdjust();
    }
}

void TSizerHelper::InitializePanelAttributes(TView* panelArea) {
    TBaseSizerHelper::InitializePanelAttributes(panelArea);
    // In this panel 'cl00' holds the mode radios and 'cl01' the adjustment radios, while in the
    // multi-sizer panel those same clusters are edges.
    ShowChoice(panelArea, 'cl00', kModes, fMode);
    ShowChoice(panelArea, 'cl01', kAdjustments, fAdjustment);
}

void TSizerHelper::ExtractPanelAttributes(TView* panelArea) {
    TBaseSizerHelper::ExtractPanelAttributes(panelArea);
    ReadChoice(panelArea, 'cl00', kModes, fMode);
    ReadChoice(panelArea, 'cl01', kAdjustments, fAdjustment);
}

TBaseSpecSizer* TSizerHelper::CreateNewBehavior() { return new TSizer; }

TBehavior* TSizerHelper::GetNewBehavior() {
    // Builds through the base so the association fields are set. The reference cast throws
    // std::bad_cast if CreateNewBehavior made something other than a TSizer, and the unique_ptr
    // then frees it.
    std::unique_ptr<TBehavior> made(TBaseSizerHelper::GetNewBehavior());
    auto& sizer = dynamic_cast<TSizer&>(*made);
    sizer.SetMode(SInt16(fMode));
    sizer.SetAdjust(SInt16(fAdjustment));
    return made.release();
}

TBedornerHelper* TMultiSizerHelper::Clone() const { return new TMultiSizerHelper(*this); }

void TMultiSizerHelper::InitializeBedornerFields(TView* view) {
    InitializeSizerFields(view, TMultiSizer::kSignature);
    // Four edges, each starting unadjusted, in the same order as kEdges.
    fAdjustments = {kDontAdjust, kDontAdjust, kDontAdjust, kDontAdjust};
}

void TMultiSizerHelper::InitializeFromBedorner(MStreamable_AC* bedorner) {
    TBaseSizerHelper::InitializeFromBedorner(bedorner);
    // Reads from GetAdjusts as many entries as fAdjustments holds, index for index.
    if (auto* sizer = dynamic_cast<TMultiSizer*>(bedorner))
        for (size_t i = 0; i < fAdjustments.size(); ++i) fAdjustments[i] = sizer->GetAdjusts()[i];
}

void TMultiSizerHelper::InitializePanelAttributes(TView* panelArea) {
    TBaseSizerHelper::InitializePanelAttributes(panelArea);
    // Each edge uses its own cluster and radio table from kEdges.
    for (size_t i = 0; i < fAdjustments.size(); ++i)
        ShowChoice(panelArea, kEdges[i].cluster, kEdges[i].radios, fAdjustments[i]);
}

void TMultiSizerHelper::ExtractPanelAttributes(TView* panelArea) {
    TBaseSizerHelper::ExtractPanelAttributes(panelArea);
    for (size_t i = 0; i < fAdjustments.size(); ++i)
        ReadChoice(panelArea, kEdges[i].cluster, kEdges[i].radios, fAdjustments[i]);
}

TBaseSpecSizer* TMultiSizerHelper::CreateNewBehavior() { return new TMultiSizer; }

TBehavior* TMultiSizerHelper::GetNewBehavior() {
    std::unique_ptr<TBehavior> made(TBaseSizerHelper::GetNewBehavior());
    // The four edges are gathered as 16-bit values so SetAdjusts receives them in a single call.
    std::array<SInt16, 4> adjusts{};
    for (size_t i = 0; i < adjusts.size(); ++i) adjusts[i] = SInt16(fAdjustments[i]);
    dynamic_cast<TMultiSizer&>(*made).SetAdjusts(adjusts);
    return made.release();
}

// ---- The four sizers that follow the parent ----------------------------------------------------

TBedornerHelper* TSizeToParentHelper::Clone() const { return new TSizeToParentHelper(*this); }
// Parent-following sizers have no association, so only the general defaults and the class
// signature are set.
void TSizeToParentHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = TSizeToParent::kSignature;
}
// NewParentSizer builds the class and copies the common fields; no further settings apply.
TBehavior* TSizeToParentHelper::GetNewBehavior() { return NewParentSizer<TSizeToParent>(*this); }

TBedornerHelper* TBottomOfParentHelper::Clone() const { return new TBottomOfParentHelper(*this); }
void TBottomOfParentHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = TStickToBottomOfParent::kSignature;
}
TBehavior* TBottomOfParentHelper::GetNewBehavior() { return NewParentSizer<TStickToBottomOfParent>(*this); }

TBedornerHelper* TRightOfParentHelper::Clone() const { return new TRightOfParentHelper(*this); }
void TRightOfParentHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = TStickToRightOfParent::kSignature;
}
TBehavior* TRightOfParentHelper::GetNewBehavior() { return NewParentSizer<TStickToRightOfParent>(*this); }

TBedornerHelper* TBottomRightOfParentHelper::Clone() const { return new TBottomRightOfParentHelper(*this); }
void TBottomRightOfParentHelper::InitializeBedornerFields(TView* view) {
    TBehaviorHelper::InitializeBedornerFields(view);
    fIdentifier = TStickToBottomRightOfParent::kSignature;
}
TBehavior* TBottomRightOfParentHelper::GetNewBehavior() { return NewParentSizer<TStickToBottomRightOfParent>(*this); }

// Registers all nine helper classes with the class registration, each under a string equal to its
// class name.
void RegisterSizerHelpers() {
    CClassRegistration_AC::RegisterClass_AC<TBaseSizerHelper>("TBaseSizerHelper");
    CClassRegistration_AC::RegisterClass_AC<TBottomSizerHelper>("TBottomSizerHelper");
    CClassRegistration_AC::RegisterClass_AC<TRightSizerHelper>("TRightSizerHelper");
    CClassRegistration_AC::RegisterClass_AC<TSizerHelper>("TSizerHelper");
    CClassRegistration_AC::RegisterClass_AC<TMultiSizerHelper>("TMultiSizerHelper");
    CClassRegistration_AC::RegisterClass_AC<TSizeToParentHelper>("TSizeToParentHelper");
    CClassRegistration_AC::RegisterClass_AC<TBottomOfParentHelper>("TBottomOfParentHelper");
    CClassRegistration_AC::RegisterClass_AC<TRightOfParentHelper>("TRightOfParentHelper");
    CClassRegistration_AC::RegisterClass_AC<TBottomRightOfParentHelper>("TBottomRightOfParentHelper");
}
