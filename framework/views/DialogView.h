// The root of a dialog: knows its default and cancel items.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TDialogView : public TView {
public:
    TDialogView() = default;
    OSType GetStandardSignature() const override { return 'dlog'; }
};
