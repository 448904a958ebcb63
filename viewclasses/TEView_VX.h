// Text-edit views of edited resources and of the system's own windows. The edit-mode variant
// takes over the framework's signature and is made only through the class registry.
#pragma once

#include "framework/views/TEView.h"
#include "viewclasses/ViewTwins.h"

class TTEView_VX : public TViewTwin<TTEView_VX, TTEView> {
public:
    using TViewTwin::TViewTwin;
};

class TTEView_MA : public TViewTwin<TTEView_MA, TTEView> {
public:
    using TViewTwin::TViewTwin;
};
