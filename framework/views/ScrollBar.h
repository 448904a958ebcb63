// Scroll bars, alone or serving a scroller, with a fixed or a proportional thumb.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TScrollBar : public TCtlMgr {
public:
    TScrollBar() = default;
    OSType GetStandardSignature() const override { return 'sbar'; }
};

class TScrollerScrollBar : public TScrollBar {
public:
    TScrollerScrollBar() = default;
    OSType GetStandardSignature() const override { return 'ssbr'; }
};

class TScrollBarProportional : public TScrollBar {
public:
    TScrollBarProportional() = default;
    OSType GetStandardSignature() const override { return 'sbpr'; }
};

class TScrollerScrollBarProportional : public TScrollerScrollBar {
public:
    TScrollerScrollBarProportional() = default;
    OSType GetStandardSignature() const override { return 'sspr'; }
};
