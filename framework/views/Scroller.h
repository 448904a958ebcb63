// A view that scrolls its subviews under a clip, driven by its scroll bars.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TScroller : public TCustomView {
public:
    TScroller() = default;
    OSType GetStandardSignature() const override { return 'scrl'; }
};
