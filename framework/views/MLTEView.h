// A text view that edits through the multilingual text engine.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TMLTEView : public TCustomControl {
public:
    TMLTEView() = default;
    OSType GetStandardSignature() const override { return 'mlte'; }
};
