/*
 * Lists the attributes unit's classes and checks at compile time that each one appears exactly
 * once on the unit's order list. It registers them in that list's order and gathers the panel
 * layouts the rows carry, followed by the view helpers' layouts. The list in
 * resources/UnitOrders.h decides the registration order; kUnitClasses only supplies which classes
 * exist and how each registers.
 */
#include "attributes/AttributeUnits.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/ControlBlocks.h"
#include "attributes/GetRsrcButton.h"
#include "attributes/GridBlocks.h"
#include "attributes/HelperBlocks.h"
#include "attributes/LabelCluster.h"
#include "attributes/PanelControls.h"
#include "attributes/PanelRows.h"
#include "attributes/RsrcBlocks.h"
#include "attributes/ScrollerBlocks.h"
#include "attributes/TextBlocks.h"
#include "attributes/TextStyleCluster.h"
#include "attributes/TextStyleDialogs.h"
#include "attributes/ViewBlocks.h"
#include "attributes/WindowBlocks.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "resources/UnitOrders.h"

namespace {

// The unit's classes that are built, in any order: the registration takes them in the order of
// the unit's list (resources/UnitOrders.h), which each it registers must be on.
constexpr UnitClassRow kUnitClasses[] = {
    Built<TAttributesWindow>("TAttributesWindow"),
    Built<TAMPalette>("TAMPalette"),
    Built<TAttributesView>("TAttributesView"),
    Built<TTextWindowNum>("TTextWindowNum"),
    Built<TPatternEdit>("TPatternEdit"),
    Built<TBlock>("TBlock"),
    Built<TNoDataBlock>("TNoDataBlock"),
    Built<TColorBox>("TColorBox"),
    Built<TTextStyleCluster>("TTextStyleCluster"),
    Built<TTextStylePopup>("TTextStylePopup"),
    Built<TLabelCluster>("TLabelCluster"),
    Built<TGetRsrcButton>("TGetRsrcButton"),
    Panel<TViewBlock>("TViewBlock"),
    Panel<TDialogViewBlock>("TDialogViewBlock"),
    Panel<TIncludeViewBlock>("TIncludeViewBlock"),
    Panel<TViewBlockThree>("TViewBlockThree"),
    Panel<TControlBlock>("TControlBlock"),
    Panel<TControlBlockThree>("TControlBlockThree"),
    Panel<TButtonBlock>("TButtonBlock"),
    Panel<TButtonBlockThree>("TButtonBlockThree"),
    Panel<TCheckBoxBlock>("TCheckBoxBlock"),
    Panel<TCheckBoxBlockThree>("TCheckBoxBlockThree"),
    Panel<TClusterBlock>("TClusterBlock"),
    Panel<TClusterBlockThree>("TClusterBlockThree"),
    Panel<TStaticTextBlock>("TStaticTextBlock"),
    Panel<TStaticTextBlockThree>("TStaticTextBlockThree"),
    Panel<TEditTextBlock>("TEditTextBlock"),
    Panel<TNumberTextBlock>("TNumberTextBlock"),
    Panel<TTEViewBlock>("TTEViewBlock"),
    Panel<TTEViewBlockThree>("TTEViewBlockThree"),
    Panel<TGridViewBlock>("TGridViewBlock"),
    Panel<TTextGridViewBlock>("TTextGridViewBlock"),
    Panel<TTextGridViewBlockThree>("TTextGridViewBlockThree"),
    Panel<TTextListViewBlock>("TTextListViewBlock"),
    Panel<TScrollerBlock>("TScrollerBlock"),
    Panel<TScrollerBlockThree>("TScrollerBlockThree"),
    Panel<TScrollBarBlock>("TScrollBarBlock"),
    Panel<TScrollBarBlockThree>("TScrollBarBlockThree"),
    Panel<TWindowBlock>("TWindowBlock"),
    Panel<TWindowBlockThree>("TWindowBlockThree"),
    Panel<TIconBlock>("TIconBlock"),
    Panel<TPatternBlock>("TPatternBlock"),
    Panel<TPictureBlock>("TPictureBlock"),
    Panel<TPopupBlock>("TPopupBlock"),
    Panel<TPopupBlockThree>("TPopupBlockThree"),
    Panel<TRadioBlock>("TRadioBlock"),
    Panel<TRadioBlockThree>("TRadioBlockThree"),
};

constexpr bool IsOnTheUnitsList(std::string_view name) {
    // PositionOnList gives the list's size for a name it lacks, so only a smaller position counts
    // as found.
    return PositionOnList(kAttributesUnitOrder, name) < std::size(kAttributesUnitOrder);
}

constexpr bool EveryClassIsOnTheUnitsListOnce() {
    // Each row is checked against the order list and against every earlier row, so a repeated name
    // fails at its second copy.
    for (size_t i = 0; i < std::size(kUnitClasses); ++i) {
        if (!IsOnTheUnitsList(kUnitClasses[i].name)) return false;
        for (size_t j = 0; j < i; ++j)
            if (std::string_view(kUnitClasses[j].name) == kUnitClasses[i].name) return false;
    }
    return true;
}
// This is evaluated at compile time: a row missing from the order list, or named twice, stops the
// build.
static_assert(EveryClassIsOnTheUnitsListOnce(),
              "a class of the attributes unit must be on its list in resources/UnitOrders.h, once");

}  // namespace

std::span<const BlockLayoutEntry> BlockLayouts() {
    // The vector is built once, on the first call. Later calls return the same vector, so the span
    // stays valid for the program's life.
    static const std::vector<BlockLayoutEntry> layouts = [] {
        std::vector<BlockLayoutEntry> entries;
        // Rows without a layout are skipped. Those with one keep the order of kUnitClasses, ahead
        // of the helpers' entries.
        for (const UnitClassRow& c : kUnitClasses)
            if (c.layout) entries.push_back({c.name, c.layout});
        // The helpers' panels, which the view helpers' unit registers in its own order.
        AppendHelperPanelLayouts(entries);
        return entries;
    }();
    return layouts;
}

// Registration follows kAttributesUnitOrder, not kUnitClasses: for each listed name, the row with
// that name registers itself under it.
void InitUAttrWnd() {
    // A class of the list that is not built yet is left out; those after it keep their order.
    for (std::string_view name : kAttributesUnitOrder)
        for (const UnitClassRow& c : kUnitClasses)
            if (c.name == name) c.registerAs(c.name);
    // The style dialog views, the text-styles menu builder and the attributes window's maker are
    // set up only after the unit's classes are registered.
    InitUStyleDlgView();
    InstallTextStylesMenuBuilder();
    RegisterAttributesWindowMaker();
}
