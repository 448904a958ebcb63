// The panels of scrollers and of stand-alone scroll bars. The scroller's panel makes and removes
// the scroller's own scroll bars, which get no panel of their own.
#pragma once

#include <span>

#include "attributes/PanelRows.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"

// Each scroll bar on or off, the constraints, the maximum translation, the scroll unit and the
// scroll-bar inset. A bar made here is a view of the edited tree at once, named after the
// scroller; a bar removed is gone at once, from the selection and the object dictionary too.
class TScrollerBlock : public TBlockOf<TScrollerBlock, TScroller> {
public:
    static const std::span<const PanelRow<TScroller>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;

protected:
    void MakeOrRemoveBar(TScroller& scroller, SInt16 index, bool wanted);
};

// The 3.0 scroller panel: whether the scroller answers the function keys.
class TScrollerBlockThree : public TBlockOf<TScrollerBlockThree, TScroller, TScrollerBlock> {
public:
    static const std::span<const PanelRow<TScroller>> kRows;

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};

// A scroll bar's value, minimum and maximum, set in that order (the value within the range in
// force when it is set).
class TScrollBarBlock : public TBlockOf<TScrollBarBlock, TScrollBar> {
public:
    static const std::span<const PanelRow<TScrollBar>> kRows;
};

// The 3.0 scroll-bar panel: the direction too, applied before the values.
class TScrollBarBlockThree : public TBlockOf<TScrollBarBlockThree, TScrollBar, TScrollBarBlock> {
public:
    static const std::span<const PanelRow<TScrollBar>> kRows;
    static std::vector<PanelRowLayout> Layout();

    void HandleDataExtraction(TView* view) override;
    void HandleDataChange(TView* view) override;
};
