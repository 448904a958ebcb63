// The panels of the framework's controls: the control panel every control shows and those of
// push buttons, check boxes and clusters, each in its 2.0 and 3.0 form and stated as its table.
// Also what the "Make Default" and "Not Default" buttons preset on the panels stacked with them.
#pragma once

#include <span>

#include "attributes/PanelRows.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/Control.h"

class TViewBlock;

// The identifiers of the control and button panels' roots.
inline constexpr IdentifierType kControlBlockID = 'TCBK';
inline constexpr IdentifierType kButtonBlockID = 'TBBK';
// The two buttons of the button panel.
inline constexpr IdentifierType kMakeDefaultID = 'MBDB';
inline constexpr IdentifierType kUnDefaultID = 'UnDB';

// The menu item of the message popup that stands for every message it does not list.
inline constexpr SInt16 kOtherMessageItem = 38;
inline constexpr SInt16 kListedMessages = 36;

// Sizeable, dimmed, highlighted and dismissing flags, the inset, the pen size, the text style
// (on its sample) and the adornment of the control's compatibility adorner.
class TControlBlock : public TBlockOf<TControlBlock, TControl> {
public:
    static const std::span<const PanelRow<TControl>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;

protected:
    CLongRect_AC TypedInset() const;
};

// The 3.0 control panel: the message as a number and a menu, the flags, the inset and the text
// style by its ID. Picking a message in the menu writes its number; a number typed shows its
// message, or "other".
class TControlBlockThree : public TBlockOf<TControlBlockThree, TControl, TControlBlock> {
public:
    static const std::span<const PanelRow<TControl>> kRows;
    // The 2.0 panel's flags and inset, then its own rows.
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
    void DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) override;

private:
    static bool IsInherited(IdentifierType identifier);
};

// The title of a push button, and the two buttons that make it the default or not. The flags
// the two buttons set wait for the next apply; a button shown anew forgets them.
class TButtonBlock : public TBlockOf<TButtonBlock, TButton> {
public:
    static const std::span<const PanelRow<TButton>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;

    // The 2.0 default look: an inset of 4 all round and a pen of 3 x 3.
    virtual bool IsDfltButton(TButton* button);
    // Only the button that changes the state is live.
    void UpdateButtonStates(bool isDefault);
    void SetDimStates(TView* target);
    void SetDefaultFlags(bool make, bool undo) {
        fMakeDefault = make;
        fUnDefault = undo;
    }
    bool GetMakeDefault() const { return fMakeDefault; }
    bool GetUnDefault() const { return fUnDefault; }

protected:
    bool fMakeDefault = false;
    bool fUnDefault = false;
};

// The 3.0 button panel: the title cluster, and the default state as the button's own flag.
class TButtonBlockThree : public TBlockOf<TButtonBlockThree, TButton, TButtonBlock> {
public:
    static const std::span<const PanelRow<TButton>> kRows;
    // The 2.0 title field gives way to the title cluster.
    static std::vector<PanelRowLayout> Layout() {
        return {{'LCLU', PanelControl::kLabelCluster},
                {kMakeDefaultID, PanelControl::kButton},
                {kUnDefaultID, PanelControl::kButton}};
    }

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
    bool IsDfltButton(TButton* button) override { return button && button->GetDefaultState(); }
};

// Whether the check box starts on, and its title.
class TCheckBoxBlock : public TBlockOf<TCheckBoxBlock, TCheckBox> {
public:
    static const std::span<const PanelRow<TCheckBox>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 3.0 check-box panel: the state also becomes the one streamed; the title cluster.
class TCheckBoxBlockThree : public TBlockOf<TCheckBoxBlockThree, TCheckBox, TCheckBoxBlock> {
public:
    static const std::span<const PanelRow<TCheckBox>> kRows;
    // The 2.0 title field gives way to the title cluster.
    static std::vector<PanelRowLayout> Layout() {
        return {{'INON', PanelControl::kCheckBox}, {'LCLU', PanelControl::kLabelCluster}};
    }

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A cluster's label.
class TClusterBlock : public TBlockOf<TClusterBlock, TCluster> {
public:
    static const std::span<const PanelRow<TCluster>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 3.0 cluster panel: the label cluster.
class TClusterBlockThree : public TBlockOf<TClusterBlockThree, TCluster, TClusterBlock> {
public:
    static const std::span<const PanelRow<TCluster>> kRows;
    // The 2.0 title field gives way to the title cluster.
    static std::vector<PanelRowLayout> Layout() { return {{'LCLU', PanelControl::kLabelCluster}}; }

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// "Make Default" ('MBDB') or "Not Default" ('UnDB') pressed on the button panel: the flags are
// set, and the stacked panels' fields preset to the look the button takes, applied with the rest.
void HandleDefaultButton(TView& attributesView, IdentifierType pressed, bool threeOh);
// An inset of 4 and a pen of 3 x 3 when making the default, 0 and 1 x 1 otherwise.
void SetButtonDefaults(TViewBlock& viewBlock, TControlBlock& controlBlock, bool make, bool threeOh);
// The location 4 up and left and the size 8 larger when making the default; the reverse otherwise.
void SetSizeDefaults(TViewBlock& viewBlock, bool make);
void SetControlBlockRectNPen(TViewBlock& viewBlock, TControlBlock& controlBlock, const CLongRect_AC& inset,
                             const CPoint_AC& pen, bool threeOh);
// The text style into the control; one that takes no font keeps its own, without complaint.
void InstallStyleQuietly(TControl& control, const CTextStyle_AC& style);
