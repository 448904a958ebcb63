// Popup menus, with or without an icon.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TPopup : public TCtlMgr {
public:
    TPopup() = default;
    OSType GetStandardSignature() const override { return 'popp'; }
};

class TIconPopup : public TPopup {
public:
    TIconPopup() = default;
    OSType GetStandardSignature() const override { return 'ipop'; }
};
