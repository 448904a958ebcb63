// The attribute panels of the framework's newer building blocks: each copies the selected view's
// own fields into its controls (HandleDataExtraction) and writes them back when the user applies
// the panel (HandleDataChange). A view of another class, or a panel without a control it uses,
// fails at that point; what was moved before stays moved.
#pragma once

#include <memory>

#include "attributes/Block.h"
#include "viewclasses/ViewHelperBlocks.h"

// The identifier of the view a primary or secondary cluster names ('TVID').
class TPrimaryClusterBlock : public TBlock {
public:
    std::unique_ptr<TPrimaryClusterBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The icon family an icon button shows ('RSID'): the one it names, never the placeholder's.
class TIconButtonBlock : public TRsrcIDBlock {
public:
    std::unique_ptr<TIconButtonBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    // An unchanged ID changes and redraws nothing; -1 is an ID like any other.
    void HandleDataChange(TView* view) override;
};

class TIconCheckBoxBlock : public TRsrcIDBlock {
public:
    std::unique_ptr<TIconCheckBoxBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

class TIconPopupBlock : public TRsrcIDBlock {
public:
    std::unique_ptr<TIconPopupBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

class TIconRadioBlock : public TRsrcIDBlock {
public:
    std::unique_ptr<TIconRadioBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// Whether a disclosure triangle, pointing either way, is open ('cb00').
class TDisclosureTriangleBlock : public TBlock {
public:
    std::unique_ptr<TDisclosureTriangleBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A progress bar's value and limits ('INTV', 'MINV', 'MAXV') and whether it is determinate
// ('cb00').
class TProgressIndicatorBlock : public TBlock {
public:
    std::unique_ptr<TProgressIndicatorBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The 'tab#' resource that lists a tabbed view's tabs ('nt00').
class TTabbedViewBlock : public TBlock {
public:
    std::unique_ptr<TTabbedViewBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The identifier of the number text the little arrows step ('TGID').
class TUpDownControlBlock : public TBlock {
public:
    std::unique_ptr<TUpDownControlBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A time control: whether it shows seconds ('cb00'), its display-only and live flags ('cb01',
// 'cb02'), and its time as the text of the title cluster ('LCLU') with the list and item the
// text is filed under. A text that is no time leaves the time as it is.
class TTimeControlBlock : public TBlock {
public:
    std::unique_ptr<TTimeControlBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// As the time panel, with whether the control shows the day for 'cb00' and a date for the text.
class TDateControlBlock : public TBlock {
public:
    std::unique_ptr<TDateControlBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A slider's value and limits ('INTV', 'MINV', 'MAXV'), whether it runs reversed ('cb00'), its
// tick marks ('nt00') and its view size ('nt01'). Applying always sets the value and the limits
// anew, with redraw.
class TSliderBlock : public TBlock {
public:
    std::unique_ptr<TSliderBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// The colour icon of an icon push button ('RSID') and whether it stands left of the title
// ('cb00').
class TIconPushButtonBlock : public TRsrcIDBlock {
public:
    std::unique_ptr<TIconPushButtonBlock> Clone() const;
    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};
