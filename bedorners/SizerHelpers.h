// The helpers of the framework's sizer behaviors: five for the sizers that follow an associated
// view and four for those that follow the parent. Every sizer a row makes carries the row's
// identifier, enabled flag and idle frequency.
#pragma once

#include <array>

#include "bedorners/BehaviorHelper.h"
#include "framework/toolbox/MacTypes.h"

class TBaseSpecSizer;

class TBaseSizerHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;
    // The framework sizer of the helper's class, as the framework makes it.
    virtual TBaseSpecSizer* CreateNewBehavior();
    // The helper's class name in the panel's 'st00'.
    virtual void SetPanelName(TView* panelArea);

    SInt32 GetAssociation() const { return fAssociation; }
    IdentifierType GetAssociatedViewID() const { return fAssociatedViewID; }

protected:
    // The fields of a new row with the identifier the framework gives the sizer.
    void InitializeSizerFields(TView* view, IdentifierType identifier);

    SInt32 fAssociation = 0;
    IdentifierType fAssociatedViewID = kNoIdentifier;
};

class TBottomSizerHelper : public TBaseSizerHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializePanelAttributes(TView* panelArea) override;
    TBaseSpecSizer* CreateNewBehavior() override;
};

class TRightSizerHelper : public TBaseSizerHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializePanelAttributes(TView* panelArea) override;
    TBaseSpecSizer* CreateNewBehavior() override;
};

class TSizerHelper : public TBaseSizerHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;
    TBaseSpecSizer* CreateNewBehavior() override;

    SInt32 GetMode() const { return fMode; }
    SInt32 GetAdjustment() const { return fAdjustment; }

private:
    SInt32 fMode = 0;
    SInt32 fAdjustment = 0;
};

class TMultiSizerHelper : public TBaseSizerHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;
    TBaseSpecSizer* CreateNewBehavior() override;

    const std::array<SInt32, 4>& GetAdjustments() const { return fAdjustments; }

private:
    std::array<SInt32, 4> fAdjustments{};
};

// The sizers that follow the parent: the panel and fields of TBehaviorHelper.
class TSizeToParentHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    TBehavior* GetNewBehavior() override;
};

class TBottomOfParentHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    TBehavior* GetNewBehavior() override;
};

class TRightOfParentHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    TBehavior* GetNewBehavior() override;
};

class TBottomRightOfParentHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    TBehavior* GetNewBehavior() override;
};

// Registers the sizer helpers by class name, in the order of the helpers' unit.
void RegisterSizerHelpers();
