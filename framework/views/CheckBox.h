// Check boxes, with or without an icon.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TCheckBox : public TCtlMgr {
public:
    TCheckBox() = default;
    OSType GetStandardSignature() const override { return 'chkb'; }
};

class TIconCheckBox : public TCheckBox {
public:
    TIconCheckBox() = default;
    OSType GetStandardSignature() const override { return 'ichk'; }
};
