// A view that shows the views of another 'View' resource, placed at a location inside it.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TIncludeView : public TView {
public:
    TIncludeView() = default;
    OSType GetStandardSignature() const override { return 'inc@'; }
};
