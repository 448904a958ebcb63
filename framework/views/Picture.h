// A view that shows a 'PICT' resource.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TPicture : public TCtlMgr {
public:
    TPicture() = default;
    OSType GetStandardSignature() const override { return 'pict'; }
};
