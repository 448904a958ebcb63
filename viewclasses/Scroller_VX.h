// Scrollers of edited resources and of the system's own windows. The edit-mode variant takes
// over the framework's signature and is made only through the class registry; in edit mode it
// keeps the scroll limits it was given, so that laying out its subviews never scrolls it, and
// its bars keep the values they were stored with, which only a running scroller drives.
#pragma once

#include "framework/views/Scroller.h"
#include "streams/EditorSettings.h"
#include "viewclasses/ViewTwins.h"

class TScroller_VX : public TViewTwin<TScroller_VX, TScroller> {
public:
    using TViewTwin::TViewTwin;

    void AdjustScrollLimits(bool redraw) override {
        if (!gEditMode) TScroller::AdjustScrollLimits(redraw);
    }
    void AdjustScrollBarValues(bool redraw) override {
        if (!gEditMode) TScroller::AdjustScrollBarValues(redraw);
    }
};

class TScroller_MA : public TViewTwin<TScroller_MA, TScroller> {
public:
    using TViewTwin::TViewTwin;
};
