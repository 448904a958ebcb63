// A view that edits styled text with TextEdit.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TTEView : public TView {
public:
    TTEView() = default;
    OSType GetStandardSignature() const override { return 'tevw'; }
};
