// Makes its view a source and target of drags, with the values the view keeps for them.
#pragma once

#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TDragDropBehavior : public TBehavior {
public:
    TDragDropBehavior() = default;
    OSType GetStandardSignature() const override { return 'drag'; }
};
