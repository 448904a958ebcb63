// A view that shows a pen pattern.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TPattern : public TCustomControl {
public:
    TPattern() = default;
    OSType GetStandardSignature() const override { return 'patn'; }
};
