// A progress bar, determinate or not.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TProgressIndicator : public TCtlMgr {
public:
    TProgressIndicator() = default;
    OSType GetStandardSignature() const override { return 'prog'; }
};
