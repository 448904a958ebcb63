// Scrollers of edited resources and of the system's own windows. The edit-mode variant takes
// over the framework's signature and is made only through the class registry.
#pragma once

#include "framework/views/Scroller.h"
#include "viewclasses/ViewTwins.h"

class TScroller_VX : public TViewTwin<TScroller_VX, TScroller> {
public:
    using TViewTwin::TViewTwin;
};

class TScroller_MA : public TViewTwin<TScroller_MA, TScroller> {
public:
    using TViewTwin::TViewTwin;
};
