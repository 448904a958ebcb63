// The attribute panels of the framework's newer building blocks, each stated as its table of
// rows: extraction copies the selected view's own fields into the controls, applying writes them
// back in the same order. A view of another class, or a panel without a control a row names,
// fails at that row; what moved before stays moved.
//
// Each is registered by name through the registrar of HelperBlocks.h (a row there), in the order
// of the unit's list (resources/UnitOrders.h), no later than the helper that shows it
// (viewclasses/ViewHelpers.cpp); a new panel is its class, its row, its name on the list and its
// helper's row.
#pragma once

#include "attributes/PanelRows.h"
#include "framework/views/Button.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Slider.h"
#include "framework/views/UpDownControl.h"
#include "viewclasses/IconButton_VX.h"
#include "viewclasses/TabbedView_VX.h"

// The identifier of the view a primary or secondary cluster names ('TVID').
class TPrimaryClusterBlock : public TBlockOf<TPrimaryClusterBlock, TPrimaryCluster> {
public:
    static const std::span<const PanelRow<TPrimaryCluster>> kRows;
};

// The icon family an icon control shows ('RSID'): the one it names, never the placeholder's. An
// unchanged ID changes and redraws nothing; -1 is an ID like any other.
class TIconButtonBlock : public TBlockOf<TIconButtonBlock, TIconButton_VX> {
public:
    static const std::span<const PanelRow<TIconButton_VX>> kRows;
};

class TIconCheckBoxBlock : public TBlockOf<TIconCheckBoxBlock, TIconCheckBox_VX> {
public:
    static const std::span<const PanelRow<TIconCheckBox_VX>> kRows;
};

class TIconPopupBlock : public TBlockOf<TIconPopupBlock, TIconPopup_VX> {
public:
    static const std::span<const PanelRow<TIconPopup_VX>> kRows;
};

class TIconRadioBlock : public TBlockOf<TIconRadioBlock, TIconRadio_VX> {
public:
    static const std::span<const PanelRow<TIconRadio_VX>> kRows;
};

// Whether a disclosure triangle, pointing either way, is open ('cb00').
class TDisclosureTriangleBlock : public TBlockOf<TDisclosureTriangleBlock, TDisclosureTriangle> {
public:
    static const std::span<const PanelRow<TDisclosureTriangle>> kRows;
};

// A progress bar's value and limits ('INTV', 'MINV', 'MAXV') and whether it is determinate
// ('cb00').
class TProgressIndicatorBlock : public TBlockOf<TProgressIndicatorBlock, TProgressIndicator> {
public:
    static const std::span<const PanelRow<TProgressIndicator>> kRows;
};

// The 'tab#' resource that lists a tabbed view's tabs ('nt00').
class TTabbedViewBlock : public TBlockOf<TTabbedViewBlock, TTabbedView_VX> {
public:
    static const std::span<const PanelRow<TTabbedView_VX>> kRows;
};

// The identifier of the number text the little arrows step ('TGID').
class TUpDownControlBlock : public TBlockOf<TUpDownControlBlock, TUpDownControl> {
public:
    static const std::span<const PanelRow<TUpDownControl>> kRows;
};

// A time control: whether it shows seconds ('cb00'), its display-only and live flags ('cb01',
// 'cb02'), and its time as the text of the title cluster ('LCLU') with the list and item the
// text is filed under. A text that is no time leaves the time as it is.
class TTimeControlBlock : public TBlockOf<TTimeControlBlock, TTimeControl> {
public:
    static const std::span<const PanelRow<TTimeControl>> kRows;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// As the time panel, with whether the control shows the day for 'cb00' and a date for the text.
class TDateControlBlock : public TBlockOf<TDateControlBlock, TDateControl> {
public:
    static const std::span<const PanelRow<TDateControl>> kRows;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A slider's value and limits ('INTV', 'MINV', 'MAXV'), whether it runs reversed ('cb00'), its
// tick marks ('nt00') and its view size ('nt01'). Applying always sets the value and the limits
// anew, with redraw.
class TSliderBlock : public TBlockOf<TSliderBlock, TSlider> {
public:
    static const std::span<const PanelRow<TSlider>> kRows;
};

// The colour icon of an icon push button ('RSID') and whether it stands left of the title
// ('cb00').
class TIconPushButtonBlock : public TBlockOf<TIconPushButtonBlock, TIconPushButton> {
public:
    static const std::span<const PanelRow<TIconPushButton>> kRows;
};
