// A line that separates groups of controls.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TSeparator : public TCtlMgr {
public:
    TSeparator() = default;
    OSType GetStandardSignature() const override { return 'sepr'; }

    // A separator streams the view fields only: it has no control fields although it is one.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
};
