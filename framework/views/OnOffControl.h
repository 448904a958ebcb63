// What check boxes and radios share.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// On when its value is 1. A value read from a stream is kept as it was read, so a foreign
// value (2, a mixed state) shows until the control is set, and is written as off. The title
// comes from its 'STR#' item.
class TOnOffControl : public TCtlMgr {
public:
    TOnOffControl() { fMaximum = 1; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsOn() const { return GetValue() == 1; }
    virtual void SetState(bool on, bool redraw) { SetValue(on ? 1 : 0, redraw); }
    // Any value is kept, not pinned to the limits: a value other than 0 and 1 is the mixed
    // state.
    void SetValue(SInt32 value, bool redraw) override;

    const CStrListRef& GetTitleRef() const { return fTitleRef; }
    void SetTitleRef(const CStrListRef& ref) { fTitleRef = ref; }

protected:
    CStrListRef fTitleRef;
};
