// A panel stated as its table: one row per control, with its identifier, the kind of control the
// layout must give it, how the target's value shows in it and how the control's value goes back.
// A row without show and apply is a control the block's own code fills (its odd rows); the
// layout must still give it. The contract test checks every block's rows against its layout.
//
//   class TDialogViewBlock : public TBlockOf<TDialogViewBlock, TDialogView> {
//       static const std::span<const PanelRow<TDialogView>> kRows;  // in the source:
//           {'dfID', PanelControl::kIdentifier, DefaultItem, SetDefaultItem}, ...};
//   };
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "attributes/Block.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "viewclasses/ViewHelperBlocks.h"

enum class PanelControl : UInt8 {
    kCheckBox,    // on or off (1 or 0)
    kNumber,      // a number text
    kPopup,       // the item; applied only when the user picked another item than the one shown
    kIdentifier,  // an edit text of four characters, padded with blanks
    kEditText,    // a text the block fills itself
    kStaticText,  // shown only
    kButton,
    kColorBox,
    kPatternEdit,
    kLabelCluster,      // a title's text, list ID and index
    kTextStyleCluster,  // a text style's ID, outline preference and name
    kCluster,
    kRadio,  // one of a cluster's choices
};

// A control as the contract sees it: identifier and kind.
struct PanelRowLayout {
    IdentifierType identifier;
    PanelControl control;
};

template <class Target>
struct PanelRow {
    IdentifierType identifier;
    PanelControl control;
    SInt32 (*show)(const Target&) = nullptr;   // none: the block's own code
    void (*apply)(Target&, SInt32) = nullptr;  // none: shown only, or the block's own code
};

// Whether the view is a control of the kind (the class the block casts it to).
bool IsPanelControl(const TView* view, PanelControl control);
// The control's value as the row's number, and back; a control of another kind, or missing, is
// the framework's failure for a missing part.
SInt32 GetPanelValue(const TView* panel, IdentifierType identifier, PanelControl control);
void SetPanelValue(TView* panel, IdentifierType identifier, PanelControl control, SInt32 value);

// The block base of a panel that edits a Target: Clone as its own class, the typed target (the
// framework's failure for a view of another class), and the rows shown and applied in table
// order. Derived states `static const std::span<const PanelRow<Target>> kRows`.
template <class Derived, class Target, class Base = TBlock>
class TBlockOf : public Base {
public:
    std::unique_ptr<Derived> Clone() const { return TBlock::CloneBlock(static_cast<const Derived&>(*this)); }

    void HandleDataExtraction(TView* view) override { ShowRows(Self().TargetOf(view)); }
    void HandleDataChange(TView* view) override { ApplyRows(Self().TargetOf(view)); }

    // The view the panel edits; Derived hides it with its own choice.
    Target& TargetOf(TView* view) const { return PanelView<Target>(view); }
    static std::vector<PanelRowLayout> Layout() {
        std::vector<PanelRowLayout> rows;
        if constexpr (requires { Base::Layout(); }) rows = Base::Layout();
        for (const PanelRow<Target>& row : Derived::kRows) rows.push_back({row.identifier, row.control});
        return rows;
    }

protected:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    void ShowRows(const Target& target) {
        for (const PanelRow<Target>& row : Derived::kRows) {
            if (!row.show) continue;
            SetPanelValue(this, row.identifier, row.control, row.show(target));
            if (row.control == PanelControl::kPopup)
                fShownItems[row.identifier] = GetPanelValue(this, row.identifier, row.control);
        }
    }
    void ApplyRows(Target& target) const {
        for (const PanelRow<Target>& row : Derived::kRows) {
            if (!row.apply) continue;
            const SInt32 value = GetPanelValue(this, row.identifier, row.control);
            // A value the menu cannot show stays unless the user picks an item.
            if (row.control == PanelControl::kPopup) {
                auto shown = fShownItems.find(row.identifier);
                if (shown != fShownItems.end() && shown->second == value) continue;
            }
            row.apply(target, value);
        }
    }

private:
    std::map<IdentifierType, SInt32> fShownItems;  // a popup's item as extraction left it
};

// The panel classes of the attributes window with their rows, for the contract.
struct BlockLayoutEntry {
    const char* className;
    std::vector<PanelRowLayout> (*layout)();
};
std::span<const BlockLayoutEntry> BlockLayouts();

// One row of a unit's table of classes: the class's name, how to register it and, for a panel
// stated as rows, its rows for the contract.
struct UnitClassRow {
    const char* name;
    void (*registerAs)(const char*);
    std::vector<PanelRowLayout> (*layout)();
};

template <class Class>
void RegisterUnder(const char* name) {
    CClassRegistration_AC::RegisterClass_AC<Class>(name);
}

// A class without rows.
template <class Class>
constexpr UnitClassRow Built(const char* name) {
    return {name, &RegisterUnder<Class>, nullptr};
}

// A panel stated as rows.
template <class Block>
constexpr UnitClassRow Panel(const char* name) {
    return {name, &RegisterUnder<Block>, &Block::Layout};
}
