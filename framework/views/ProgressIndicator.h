// A progress bar, determinate or not.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TProgressIndicator : public TCtlMgr {
public:
    TProgressIndicator() = default;
    OSType GetStandardSignature() const override { return 'prog'; }

    // Reading stores the values the control is made with.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt32 GetValue() const override { return fValue; }
    SInt32 GetMinimum() const override { return fMinimum; }
    SInt32 GetMaximum() const override { return fMaximum; }
    void SetValues(SInt32 value, SInt32 minimum, SInt32 maximum) {
        fValue = value;
        fMinimum = minimum;
        fMaximum = maximum;
    }
    bool IsDeterminate() const { return fDeterminate; }  // false: the barber pole
    void SetDeterminate(bool determinate) { fDeterminate = determinate; }

protected:
    SInt32 fValue = 0;
    SInt32 fMinimum = 0;
    SInt32 fMaximum = 100;
    bool fDeterminate = true;
};
