// Gives a dialog its default and cancel items and modality.
#pragma once

#include "framework/views/Behavior.h"
#include "framework/toolbox/MacTypes.h"

class TDialogBehavior : public TBehavior {
public:
    TDialogBehavior() = default;
    OSType GetStandardSignature() const override { return 'dlgb'; }
};
