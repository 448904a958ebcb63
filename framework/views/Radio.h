// Radio buttons, with or without an icon.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TRadio : public TCtlMgr {
public:
    TRadio() = default;
    OSType GetStandardSignature() const override { return 'radb'; }
};

class TIconRadio : public TRadio {
public:
    TIconRadio() = default;
    OSType GetStandardSignature() const override { return 'irad'; }
};
