// The order in which a unit registers its classes, stated once: the unit's registration follows
// it (a class of the list that is not built yet is left out, and those after it keep their
// order), the resource generator stands in for the classes its panels name from it, and the
// start-up test derives the classes' IDs from it (the unit's first ID plus the position among
// the classes registered).
#pragma once

#include <cstddef>
#include <string_view>

// The attributes window's unit: the window and its panels ("blocks"), their controls, and the
// 3.0 forms of the blocks.
inline constexpr const char* kAttributesUnitOrder[] = {
    "TAttributesWindow",
    "TAMPalette",
    "TAttributesView",
    "TTextWindowNum",
    "TPatternEdit",
    "TBlock",
    "TViewBlock",
    "TWindowBlock",
    "TButtonBlock",
    "TControlBlock",
    "TIconBlock",
    "TPatternBlock",
    "TCheckBoxBlock",
    "TRadioBlock",
    "TStaticTextBlock",
    "TEditTextBlock",
    "TNumberTextBlock",
    "TScrollBarBlock",
    "TPictureBlock",
    "TPopupBlock",
    "TClusterBlock",
    "TNoDataBlock",
    "TColorBox",
    "TDialogViewBlock",
    "TScrollerBlock",
    "TGridViewBlock",
    "TTextGridViewBlock",
    "TTextListViewBlock",
    "TTEViewBlock",
    "TGetRsrcButton",
    "TIncludeViewBlock",
    "TClusterBlockThree",
    "TRadioBlockThree",
    "TCheckBoxBlockThree",
    "TButtonBlockThree",
    "TTextStyleCluster",
    "TTextStylePopup",
    "TLabelCluster",
    "TStaticTextBlockThree",
    "TViewBlockThree",
    "TControlBlockThree",
    "TScrollerBlockThree",
    "TWindowBlockThree",
    "TPopupBlockThree",
    "TTEViewBlockThree",
    "TTextGridViewBlockThree",
    "TScrollBarBlockThree",
};

// The panels of the newer building blocks' unit, in the order it registers them (each before the
// helper that shows it; the helpers are no classes of the registry).
inline constexpr const char* kR13ExtensionBlocksOrder[] = {
    "TNoViewDataBlock", "TPrimaryClusterBlock", "TIconButtonBlock",         "TIconCheckBoxBlock",
    "TIconPopupBlock",  "TIconRadioBlock",      "TDisclosureTriangleBlock", "TProgressIndicatorBlock",
    "TTabbedViewBlock", "TUpDownControlBlock",  "TTimeControlBlock",        "TDateControlBlock",
    "TSliderBlock",     "TIconPushButtonBlock",
};

// Whether the class of the list is a panel (a block of view attributes, in its 2.0 or 3.0 form)
// rather than the window's own or a control of the panels.
constexpr bool IsPanelBlockName(std::string_view name) {
    return name != "TBlock" && (name.ends_with("Block") || name.ends_with("BlockThree"));
}

// The name's position on a unit's list; the list's length for a name not on it.
template <std::size_t Length>
constexpr std::size_t PositionOnList(const char* const (&list)[Length], std::string_view name) {
    for (std::size_t position = 0; position < Length; ++position)
        if (list[position] == name) return position;
    return Length;
}
