// The behavior that lets the arrow keys step a number field of the attribute panels.
#pragma once

#include "framework/views/Behavior.h"

class TUpDownKeyBehavior : public TBehavior {
public:
    TUpDownKeyBehavior() = default;
};
