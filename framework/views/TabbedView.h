// Tab controls, in the regular and the small size.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TTabbedView : public TCtlMgr {
public:
    TTabbedView() = default;
    OSType GetStandardSignature() const override { return 'tabs'; }
};

class TSmallTabbedView : public TTabbedView {
public:
    TSmallTabbedView() = default;
    OSType GetStandardSignature() const override { return 'stab'; }
};
