// Controls: views that take clicks and hold a value, most of them drawn by a toolbox control.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

// The part of a control that drives a toolbox control.
class MControlHandler_AC {
public:
    virtual ~MControlHandler_AC() = default;
};

class TControl : public TView {
public:
    TControl() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }
};

class TCtlMgr : public TControl, public MControlHandler_AC {
public:
    TCtlMgr() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }
};

class TCustomControl : public TCtlMgr {
public:
    TCustomControl() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }
};

class TCustomView : public TCustomControl {
public:
    TCustomView() = default;
    OSType GetStandardSignature() const override { return 'cntl'; }
    // Only the view fields: a custom view skips the control fields of its bases.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;
};
