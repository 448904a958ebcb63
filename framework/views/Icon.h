// Views that show an icon, an icon suite or a small icon.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TIcon : public TCtlMgr {
public:
    TIcon() = default;
    OSType GetStandardSignature() const override { return 'icon'; }
};

class TIconSuite : public TIcon {
public:
    TIconSuite() = default;
    OSType GetStandardSignature() const override { return 'iste'; }
};

class TSmallIcon : public TCtlMgr {
public:
    TSmallIcon() = default;
    OSType GetStandardSignature() const override { return 'sicn'; }
};
