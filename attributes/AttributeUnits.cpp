#include "attributes/AttributeUnits.h"

#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/LabelCluster.h"
#include "attributes/PanelControls.h"
#include "attributes/PanelRows.h"
#include "attributes/TextStyleCluster.h"
#include "attributes/TextStyleDialogs.h"
#include "attributes/ViewBlocks.h"
#include "framework/foundation/ClassRegistration_AC.h"

namespace {

template <class Block>
constexpr BlockLayoutEntry Entry(const char* className) {
    return {className, &Block::Layout};
}

const BlockLayoutEntry kBlockLayouts[] = {
    Entry<TViewBlock>("TViewBlock"),
    Entry<TDialogViewBlock>("TDialogViewBlock"),
    Entry<TIncludeViewBlock>("TIncludeViewBlock"),
    Entry<TViewBlockThree>("TViewBlockThree"),
};

}  // namespace

std::span<const BlockLayoutEntry> BlockLayouts() { return kBlockLayouts; }

void InitUResPicker() {}

void InitUAttrWnd() {
    // In the unit's order; the classes of panels still to come join in their places.
    CClassRegistration_AC::RegisterClass_AC<TAttributesWindow>("TAttributesWindow");
    CClassRegistration_AC::RegisterClass_AC<TAMPalette>("TAMPalette");
    CClassRegistration_AC::RegisterClass_AC<TAttributesView>("TAttributesView");
    CClassRegistration_AC::RegisterClass_AC<TTextWindowNum>("TTextWindowNum");
    CClassRegistration_AC::RegisterClass_AC<TPatternEdit>("TPatternEdit");
    CClassRegistration_AC::RegisterClass_AC<TBlock>("TBlock");
    CClassRegistration_AC::RegisterClass_AC<TViewBlock>("TViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TNoDataBlock>("TNoDataBlock");
    CClassRegistration_AC::RegisterClass_AC<TColorBox>("TColorBox");
    CClassRegistration_AC::RegisterClass_AC<TDialogViewBlock>("TDialogViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TIncludeViewBlock>("TIncludeViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TLabelCluster>("TLabelCluster");
    CClassRegistration_AC::RegisterClass_AC<TViewBlockThree>("TViewBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TTextStyleCluster>("TTextStyleCluster");
    CClassRegistration_AC::RegisterClass_AC<TTextStylePopup>("TTextStylePopup");
    InitUStyleDlgView();
    InstallTextStylesMenuBuilder();
    RegisterAttributesWindowMaker();
}
