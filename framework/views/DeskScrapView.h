// The view that shows the desk scrap in the clipboard window.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TDeskScrapView : public TView {
public:
    TDeskScrapView() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};
