// The animated arrows that say work is going on.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TChasingArrows : public TCtlMgr {
public:
    TChasingArrows() = default;
    OSType GetStandardSignature() const override { return 'carw'; }
};
