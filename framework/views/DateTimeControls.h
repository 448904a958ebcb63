// Clock controls that show and edit a date or a time.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TDateControl : public TCtlMgr {
public:
    TDateControl() = default;
    OSType GetStandardSignature() const override { return 'date'; }
};

class TTimeControl : public TCtlMgr {
public:
    TTimeControl() = default;
    OSType GetStandardSignature() const override { return 'time'; }
};
