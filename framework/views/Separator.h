// A line that separates groups of controls.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TSeparator : public TCtlMgr {
public:
    TSeparator() = default;
    OSType GetStandardSignature() const override { return 'sepr'; }
};
