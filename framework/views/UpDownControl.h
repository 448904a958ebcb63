// Little arrows that step the number text linked to them.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TUpDownControl : public TCtlMgr {
public:
    TUpDownControl() = default;
    OSType GetStandardSignature() const override { return 'updn'; }
};
