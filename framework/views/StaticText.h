// Text that the user reads but does not edit.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TStaticText : public TCtlMgr {
public:
    TStaticText() = default;
    OSType GetStandardSignature() const override { return 'stat'; }
};
