/*
 * Implements the helper attribute panels and their registration table. Each block's
 * HandleDataExtraction copies a value from the edited view (fetched with PanelView) into a named
 * subview of the panel, and HandleDataChange copies the panel's value back. Extraction must
 * therefore run before a change for the panel to show the view's state. kHelperPanels pairs each
 * class name with its registration function and, for panels stated as rows, its layout. A
 * compile-time check ties the table to the newer blocks' order list, and the two exported
 * functions walk the same table.
 */
#include "attributes/HelperBlocks.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/R13Blocks.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Cluster.h"
#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"
#include "framework/views/TargetBorderView.h"
#include "resources/UnitOrders.h"
#include "viewclasses/Icon_VX.h"
#include "viewclasses/LocationRelativeView.h"
#include "viewclasses/ViewHelperBlocks.h"

// --- TNoViewDataBlock ---

std::unique_ptr<TNoViewDataBlock> TNoViewDataBlock::Clone() const { return CloneBlock(*this); }

void TNoViewDataBlock::SetTextFields(TView* panel, const CStr255_AC& name) { SetNoFieldsTexts(panel, name); }

void TNoViewDataBlock::AdjustWidth(TView* text, const CStr255_AC& string) { WidenToText(text, string); }

// --- TRsrcIDBlock ---

void TRsrcIDBlock::SetRsrcIDValue(SInt16 id, bool redraw) {
    // NeedSubViewAs fails when the panel has no 'RSID' subview or that subview is not a number
    // text, so every derived panel's layout must supply one.
    NeedSubViewAs<TNumberText>(this, 'RSID').SetValue(id, redraw);
}

// The field holds a wider value, and the cast keeps its low 16 bits, the width a resource ID has.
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

// --- TLocationRelativeViewBlock ---

namespace {

// These are subview identifiers the panel's layout must use: the cluster and its three radio
// choices, whose identifiers the cluster reports as its current choice.
constexpr IdentifierType kChoiceCluster = 'clus';
constexpr IdentifierType kHorizontallyOnly = 'radh';
constexpr IdentifierType kVerticallyOnly = 'radv';
constexpr IdentifierType kBothWays = 'radb';

}  // namespace

void TLocationRelativeViewBlock::HandleDataExtraction(TView* view) {
    auto& relative = PanelView<TLocationRelativeView>(view);
    auto& choices = NeedSubViewAs<TCluster>(this, kChoiceCluster);
    IdentifierType choice = kVerticallyOnly;
    // Example: a view moving both ways gives 'radb', a view moving horizontally only gives 'radh',
    // and a view moving vertically only keeps the default 'radv'.
    if (relative.MovesHorizontally() && relative.MovesVertically())
        choice = kBothWays;
    else if (relative.MovesHorizontally())
        choice = kHorizontallyOnly;
    choices.SetCurrentChoice(choice, true);
}

void TLocationRelativeViewBlock::HandleDataChange(TView* view) {
    auto& relative = PanelView<TLocationRelativeView>(view);
    const IdentifierType choice = NeedSubViewAs<TCluster>(this, kChoiceCluster).GetCurrentChoice();
    // Each flag is true for its own radio or for 'radb': 'radh' gives (true, false), 'radb' gives
    // (true, true), and a choice outside the three clears both.
    relative.SetMoves(choice == kHorizontallyOnly || choice == kBothWays,
                      choice == kVerticallyOnly || choice == kBothWays);
}

// --- Registration ---

namespace {

// The panels the helpers register by name.
constexpr UnitClassRow kHelperPanels[] = {
    Built<TLocationRelativeViewBlock>("TLocationRelativeViewBlock"),
    Built<TSmallIconBlock>("TSmallIconBlock"),
    Built<TTargetBorderViewBlock>("TTargetBorderViewBlock"),
    Built<TNoViewDataBlock>("TNoViewDataBlock"),
    Panel<TPrimaryClusterBlock>("TPrimaryClusterBlock"),
    Panel<TIconButtonBlock>("TIconButtonBlock"),
    Panel<TIconCheckBoxBlock>("TIconCheckBoxBlock"),
    Panel<TIconPopupBlock>("TIconPopupBlock"),
    Panel<TIconRadioBlock>("TIconRadioBlock"),
    Panel<TDisclosureTriangleBlock>("TDisclosureTriangleBlock"),
    Panel<TProgressIndicatorBlock>("TProgressIndicatorBlock"),
    Panel<TTabbedViewBlock>("TTabbedViewBlock"),
    Panel<TUpDownControlBlock>("TUpDownControlBlock"),
    Panel<TTimeControlBlock>("TTimeControlBlock"),
    Panel<TDateControlBlock>("TDateControlBlock"),
    Panel<TSliderBlock>("TSliderBlock"),
    Panel<TIconPushButtonBlock>("TIconPushButtonBlock"),
};

// The search is linear and constexpr so the static_assert below can run it at compile time; names
// compare by content through string_view.
constexpr bool HasPanel(std::string_view className) {
    for (const UnitClassRow& panel : kHelperPanels)
        if (panel.name == className) return true;
    return false;
}

constexpr bool EveryListedPanelIsBuilt() {
    for (std::string_view listed : kR13ExtensionBlocksOrder)
        if (!HasPanel(listed)) return false;
    return true;
}
static_assert(EveryListedPanelIsBuilt(),
              "a panel of the newer building blocks' list in resources/UnitOrders.h needs its class here");

}  // namespace

// Only rows made with Panel carry a layout. The four Built rows have none and are skipped, so
// entries grows by thirteen, appended after whatever it already holds.
void AppendHelperPanelLayouts(std::vector<BlockLayoutEntry>& entries) {
    for (const UnitClassRow& panel : kHelperPanels)
        if (panel.layout) entries.push_back({panel.name, panel.layout});
}

// Names match exactly with strcmp, and the first matching row registers the class under the given
// name. A name found in no row throws paramErr carrying that name.
void RegisterHelperPanelClass(const char* className) {
    for (const auto& panel : kHelperPanels)
        if (std::strcmp(panel.name, className) == 0) return panel.registerAs(className);
    ThrowException_AC(paramErr, std::string("no panel class ") + className);
}
