// The helpers of the framework's behaviors: the base that carries every behavior's identifier,
// enabled flag and idle frequency and appends what it makes to the view's behavior chain, and
// the helpers of the behaviors with fields of their own.
#pragma once

#include "bedorners/BedornerHelper.h"
#include "framework/views/EventHandler.h"

class TBehavior;

class TBehaviorHelper : public TBedornerHelper {
public:
    TBehaviorHelper() = default;
    TBehaviorHelper(const TBehaviorHelper&) = default;

    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    // 'CLSN', 'CLID', 'NABL', 'IDLE' and 'IFRQ'.
    void InitializePanelAttributes(TView* panelArea) override;
    // An idle frequency typed while 'IDLE' is off is not kept.
    void ExtractPanelAttributes(TView* panelArea) override;
    // Enters the new behavior in the object dictionary under the user class name and appends
    // it to the view's chain; a helper that makes none raises the allocation failure.
    void AttachToView(TView* view) override;
    // A new behavior from the fields (the caller owns it); the base makes none.
    virtual TBehavior* GetNewBehavior();

    IdentifierType GetIdentifier() const { return fIdentifier; }
    bool IsEnabled() const { return fEnabled; }
    IdleFrequency GetIdleFreq() const { return fIdleFreq; }
    // The identifier, enabled flag and idle frequency of the row, which every behavior made
    // from it carries.
    void SetCommonFields(TBehavior& behavior) const;

protected:
    IdentifierType fIdentifier = kNoIdentifier;
    bool fEnabled = true;
    IdleFrequency fIdleFreq = kNoIdle;
};

// Every framework behavior without fields of its own, and the generic row: an object of the
// bedorner class from the registry.
class TStandardBehaviorHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    // A row of the generic helper made for a behavior of another class attaches a copy of
    // that behavior (its own fields kept) with the row's common fields.
    TBehavior* GetNewBehavior() override;
};

class TDialogBehaviorHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    bool CanAttachToView(TView* view) override;  // only a window
    SInt16 GetRefusalWarning(TView* view) override;
    TBehavior* GetNewBehavior() override;

private:
    bool fModal = true;
    IdentifierType fDefaultItem = kNoIdentifier;
    IdentifierType fCancelItem = kNoIdentifier;
};

class TTabberHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;

protected:
    bool fRecurse = true;
};

class TViewTabberHelper : public TTabberHelper {
public:
    TBedornerHelper* Clone() const override;
    TBehavior* GetNewBehavior() override;
};

class TMultiWindowTabberHelper : public TTabberHelper {
public:
    TBedornerHelper* Clone() const override;
    TBehavior* GetNewBehavior() override;
};

class TDragDropBehaviorHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;

private:
    bool fFirstFlag = false;
    bool fSecondFlag = false;
    SInt16 fChoice = 0;  // 0 to 4
    IdentifierType fCode = kNoIdentifier;
};

// The identifier of an edit text, padded with blanks to four characters.
IdentifierType ReadIdentifierField(TView* panelArea, IdentifierType field);
// Shows a code as its four characters, without trailing blanks.
void ShowIdentifierField(TView* panelArea, IdentifierType field, IdentifierType code);
void ShowCheckBox(TView* panelArea, IdentifierType field, bool on);
bool ReadCheckBox(TView* panelArea, IdentifierType field);
// The user class name of 'CLSN', at most 63 characters.
CStr63_AC ReadClassNameField(TView* panelArea);
