// Lets the user drag its view, within a limit frame and keeping other views in step.
#pragma once

#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TViewDragger : public TBehavior {
public:
    TViewDragger() = default;
};
