// Moves the target from one view to the next with the tab key.
#pragma once

#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TTabber : public TBehavior {
public:
    TTabber() = default;
    OSType GetStandardSignature() const override { return 'tabb'; }
};

class TMultiWindowTabber : public TTabber {
public:
    TMultiWindowTabber() = default;
};

class TViewTabber : public TTabber {
public:
    TViewTabber() = default;
};
