// The helpers through which the behaviors window offers the run-mode responders: each keeps the
// fields of its responder, shows them on its panel, reads them back and makes a new responder.
// The close-window responder has no fields of its own and is offered by the generic helper.
#pragma once

#include "bedorners/BehaviorHelper.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

class TAlertResponderHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;

private:
    SInt32 fAlertType = 0;
    CStr255_AC fAlertText;
    SInt16 fAlertResourceID = 0;
};

class TExpandResponderHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    // The target must be beside the owner or in its window; warning 15 otherwise.
    bool ValidatePanelAttributes(TView* view, TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    bool CanAttachToView(TView* view) override;  // only a picture
    SInt16 GetRefusalWarning(TView* view) override;
    TBehavior* GetNewBehavior() override;

private:
    IdentifierType fViewID = 0;
    CLongPoint_AC fSmallSize;
    SInt16 fSmallPictureID = 0;
    CLongPoint_AC fBigSize;
    SInt16 fBigPictureID = 0;
    bool fIsInitiallyBig = false;
};

class TGridFillResponderHelper : public TBehaviorHelper {
public:
    TGridFillResponderHelper() = default;
    TGridFillResponderHelper(const TGridFillResponderHelper& other);  // with its own copies of the handles
    TGridFillResponderHelper& operator=(const TGridFillResponderHelper&) = delete;
    ~TGridFillResponderHelper() override;

    TBedornerHelper* Clone() const override;
    // A grid's own columns and rows with their widths and heights, and empty cell texts.
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    // Only a text grid that carries no grid-fill responder from its 'GrdF' behavior on.
    bool CanAttachToView(TView* view) override;
    SInt16 GetRefusalWarning(TView* view) override;
    TBehavior* GetNewBehavior() override;

    SInt16 GetNumberOfColumns() const { return fNumberOfColumns; }
    SInt16 GetNumberOfRows() const { return fNumberOfRows; }
    Handle GetColumnWidths() const { return fColumnWidths; }  // still the helper's
    Handle GetRowHeights() const { return fRowHeights; }
    Handle GetData() const { return fData; }

private:
    void ReleaseHandles();

    SInt16 fNumberOfColumns = 0;
    SInt16 fNumberOfRows = 0;
    Handle fColumnWidths = nullptr;  // owned; big-endian 16-bit entries
    Handle fRowHeights = nullptr;    // owned
    Handle fData = nullptr;          // owned
};

class TOpenWindResponderHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;

private:
    SInt16 fWindowResourceID = 0;
    bool fUseDocument = false;
    bool fOpenNewWindow = false;
    UInt8 fRespondsTo = 0;
    SInt16 fMenuCommand = 0;
};

class TShowHideResponderHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;

private:
    IdentifierType fViewID = 0;
    SInt32 fShowFlag = 0;
    SInt32 fEnableFlag = 0;
};

class TSysBeepResponderHelper : public TBehaviorHelper {
public:
    TBedornerHelper* Clone() const override;
    void InitializeBedornerFields(TView* view) override;
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    TBehavior* GetNewBehavior() override;

private:
    SInt16 fNumberOfBeeps = 0;
};

// Entries 1 to count of a list of 16-bit big-endian values (as many as the handle holds, at
// most 1000) from a comma-separated text, which it consumes: an empty piece repeats the value
// before it (the default at first), a number is taken without its sign.
void FillIntArray(SInt16 defaultValue, CStr255_AC& text, Handle handle, SInt16 count);
// The entries of such a list in decimal separated by ",", added while the text is shorter than
// 250 characters.
CStr255_AC IntArrayText(Handle handle, SInt16 count);

// Registers the responder helpers by class name.
void RegisterResponderHelpers();
