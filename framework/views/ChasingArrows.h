// The animated arrows that say work is going on.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TChasingArrows : public TCtlMgr {
public:
    TChasingArrows() = default;
    using TCtlMgr::TCtlMgr;
    static constexpr OSType kSignature = 'carw';
    OSType GetStandardSignature() const override { return kSignature; }

    // The arrows move on one step per call while the control is enabled.
    void Animate(bool redraw) {
        if (!IsEnabled()) return;
        fPhase = (fPhase + 1) % 8;
        RedrawNow(redraw);
    }
    SInt32 GetPhase() const { return fPhase; }
    void DrawControl(const Rect& controlRect, const ControlLook& look) override {
        DrawChasingArrows(controlRect, fPhase, look);
    }
    bool HitTest(const CLongPoint_AC&) const override { return false; }
    bool TakesFont() const override { return false; }

protected:
    SInt32 fPhase = 0;  // run time only
};
