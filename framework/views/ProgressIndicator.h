// A progress bar, determinate or not.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TProgressIndicator : public TCtlMgr {
public:
    TProgressIndicator() { fMaximum = 100; }
    TProgressIndicator(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                       SizeDeterminer vDeterminer, SInt32 value, SInt32 minimum, SInt32 maximum, bool determinate)
        : TCtlMgr(location, size, hDeterminer, vDeterminer), fDeterminate(determinate) {
        SetValues(value, minimum, maximum);
    }
    static constexpr OSType kSignature = 'prog';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading stores the values the control is made with.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    using TCtlMgr::SetValues;
    // The stored fields as they are, as a stream gives them; drawing pins the value.
    void SetValues(SInt32 value, SInt32 minimum, SInt32 maximum) {
        fValue = value;
        fMinimum = minimum;
        fMaximum = maximum;
    }
    bool IsDeterminate() const { return fDeterminate; }  // false: the barber pole
    void SetDeterminate(bool determinate) { fDeterminate = determinate; }
    // The barber pole moves on one step per call.
    void Animate(bool redraw);

    void DrawControl(const Rect& controlRect, const ControlLook& look) override {
        DrawProgressBar(controlRect, GetValue(), GetMinimum(), GetMaximum(), fDeterminate, fPhase, look);
    }
    bool HitTest(const CLongPoint_AC&) const override { return false; }
    bool TakesFont() const override { return false; }

protected:
    bool fDeterminate = true;
    SInt32 fPhase = 0;  // run time only
};
