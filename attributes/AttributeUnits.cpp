#include "attributes/AttributeUnits.h"

#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "attributes/GetRsrcButton.h"
#include "attributes/ControlBlocks.h"
#include "attributes/GridBlocks.h"
#include "attributes/LabelCluster.h"
#include "attributes/PanelControls.h"
#include "attributes/PanelRows.h"
#include "attributes/RsrcBlocks.h"
#include "attributes/R13Blocks.h"
#include "attributes/ScrollerBlocks.h"
#include "attributes/TextBlocks.h"
#include "attributes/TextStyleCluster.h"
#include "attributes/TextStyleDialogs.h"
#include "attributes/ViewBlocks.h"
#include "attributes/WindowBlocks.h"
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
    Entry<TControlBlock>("TControlBlock"),
    Entry<TControlBlockThree>("TControlBlockThree"),
    Entry<TButtonBlock>("TButtonBlock"),
    Entry<TButtonBlockThree>("TButtonBlockThree"),
    Entry<TCheckBoxBlock>("TCheckBoxBlock"),
    Entry<TCheckBoxBlockThree>("TCheckBoxBlockThree"),
    Entry<TClusterBlock>("TClusterBlock"),
    Entry<TClusterBlockThree>("TClusterBlockThree"),
    Entry<TStaticTextBlock>("TStaticTextBlock"),
    Entry<TStaticTextBlockThree>("TStaticTextBlockThree"),
    Entry<TEditTextBlock>("TEditTextBlock"),
    Entry<TNumberTextBlock>("TNumberTextBlock"),
    Entry<TTEViewBlock>("TTEViewBlock"),
    Entry<TTEViewBlockThree>("TTEViewBlockThree"),
    Entry<TGridViewBlock>("TGridViewBlock"),
    Entry<TTextGridViewBlock>("TTextGridViewBlock"),
    Entry<TTextGridViewBlockThree>("TTextGridViewBlockThree"),
    Entry<TTextListViewBlock>("TTextListViewBlock"),
    Entry<TScrollerBlock>("TScrollerBlock"),
    Entry<TScrollerBlockThree>("TScrollerBlockThree"),
    Entry<TScrollBarBlock>("TScrollBarBlock"),
    Entry<TScrollBarBlockThree>("TScrollBarBlockThree"),
    Entry<TWindowBlock>("TWindowBlock"),
    Entry<TWindowBlockThree>("TWindowBlockThree"),
    Entry<TIconBlock>("TIconBlock"),
    Entry<TPatternBlock>("TPatternBlock"),
    Entry<TPictureBlock>("TPictureBlock"),
    Entry<TPopupBlock>("TPopupBlock"),
    Entry<TPopupBlockThree>("TPopupBlockThree"),
    Entry<TRadioBlock>("TRadioBlock"),
    Entry<TRadioBlockThree>("TRadioBlockThree"),
    // The newer building blocks' panels, which their view helpers show.
    Entry<TPrimaryClusterBlock>("TPrimaryClusterBlock"),
    Entry<TIconButtonBlock>("TIconButtonBlock"),
    Entry<TIconCheckBoxBlock>("TIconCheckBoxBlock"),
    Entry<TIconPopupBlock>("TIconPopupBlock"),
    Entry<TIconRadioBlock>("TIconRadioBlock"),
    Entry<TDisclosureTriangleBlock>("TDisclosureTriangleBlock"),
    Entry<TProgressIndicatorBlock>("TProgressIndicatorBlock"),
    Entry<TTabbedViewBlock>("TTabbedViewBlock"),
    Entry<TUpDownControlBlock>("TUpDownControlBlock"),
    Entry<TTimeControlBlock>("TTimeControlBlock"),
    Entry<TDateControlBlock>("TDateControlBlock"),
    Entry<TSliderBlock>("TSliderBlock"),
    Entry<TIconPushButtonBlock>("TIconPushButtonBlock"),
};

}  // namespace

std::span<const BlockLayoutEntry> BlockLayouts() { return kBlockLayouts; }

void InitUAttrWnd() {
    // In the unit's order; the classes of panels still to come join in their places.
    CClassRegistration_AC::RegisterClass_AC<TAttributesWindow>("TAttributesWindow");
    CClassRegistration_AC::RegisterClass_AC<TAMPalette>("TAMPalette");
    CClassRegistration_AC::RegisterClass_AC<TAttributesView>("TAttributesView");
    CClassRegistration_AC::RegisterClass_AC<TTextWindowNum>("TTextWindowNum");
    CClassRegistration_AC::RegisterClass_AC<TPatternEdit>("TPatternEdit");
    CClassRegistration_AC::RegisterClass_AC<TBlock>("TBlock");
    CClassRegistration_AC::RegisterClass_AC<TViewBlock>("TViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TWindowBlock>("TWindowBlock");
    CClassRegistration_AC::RegisterClass_AC<TButtonBlock>("TButtonBlock");
    CClassRegistration_AC::RegisterClass_AC<TControlBlock>("TControlBlock");
    CClassRegistration_AC::RegisterClass_AC<TIconBlock>("TIconBlock");
    CClassRegistration_AC::RegisterClass_AC<TPatternBlock>("TPatternBlock");
    CClassRegistration_AC::RegisterClass_AC<TCheckBoxBlock>("TCheckBoxBlock");
    CClassRegistration_AC::RegisterClass_AC<TRadioBlock>("TRadioBlock");
    CClassRegistration_AC::RegisterClass_AC<TStaticTextBlock>("TStaticTextBlock");
    CClassRegistration_AC::RegisterClass_AC<TEditTextBlock>("TEditTextBlock");
    CClassRegistration_AC::RegisterClass_AC<TNumberTextBlock>("TNumberTextBlock");
    CClassRegistration_AC::RegisterClass_AC<TScrollBarBlock>("TScrollBarBlock");
    CClassRegistration_AC::RegisterClass_AC<TPictureBlock>("TPictureBlock");
    CClassRegistration_AC::RegisterClass_AC<TPopupBlock>("TPopupBlock");
    CClassRegistration_AC::RegisterClass_AC<TClusterBlock>("TClusterBlock");
    CClassRegistration_AC::RegisterClass_AC<TNoDataBlock>("TNoDataBlock");
    CClassRegistration_AC::RegisterClass_AC<TColorBox>("TColorBox");
    CClassRegistration_AC::RegisterClass_AC<TDialogViewBlock>("TDialogViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TScrollerBlock>("TScrollerBlock");
    CClassRegistration_AC::RegisterClass_AC<TGridViewBlock>("TGridViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TTextGridViewBlock>("TTextGridViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TTextListViewBlock>("TTextListViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TTEViewBlock>("TTEViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TGetRsrcButton>("TGetRsrcButton");
    CClassRegistration_AC::RegisterClass_AC<TIncludeViewBlock>("TIncludeViewBlock");
    CClassRegistration_AC::RegisterClass_AC<TClusterBlockThree>("TClusterBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TRadioBlockThree>("TRadioBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TCheckBoxBlockThree>("TCheckBoxBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TButtonBlockThree>("TButtonBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TTextStyleCluster>("TTextStyleCluster");
    CClassRegistration_AC::RegisterClass_AC<TTextStylePopup>("TTextStylePopup");
    CClassRegistration_AC::RegisterClass_AC<TLabelCluster>("TLabelCluster");
    CClassRegistration_AC::RegisterClass_AC<TStaticTextBlockThree>("TStaticTextBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TViewBlockThree>("TViewBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TControlBlockThree>("TControlBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TScrollerBlockThree>("TScrollerBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TWindowBlockThree>("TWindowBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TPopupBlockThree>("TPopupBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TTEViewBlockThree>("TTEViewBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TTextGridViewBlockThree>("TTextGridViewBlockThree");
    CClassRegistration_AC::RegisterClass_AC<TScrollBarBlockThree>("TScrollBarBlockThree");
    InitUStyleDlgView();
    InstallTextStylesMenuBuilder();
    RegisterAttributesWindowMaker();
}
