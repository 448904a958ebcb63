// A slider control with optional tick marks.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TSlider : public TCtlMgr {
public:
    TSlider() = default;
    OSType GetStandardSignature() const override { return 'slid'; }
};
