// Push buttons, with or without an icon.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TButton : public TCtlMgr {
public:
    TButton() = default;
    OSType GetStandardSignature() const override { return 'butn'; }
};

class TIconButton : public TButton {
public:
    TIconButton() = default;
    OSType GetStandardSignature() const override { return 'ibtn'; }
};

class TIconPushButton : public TButton {
public:
    TIconPushButton() = default;
    OSType GetStandardSignature() const override { return 'ipbn'; }
};
