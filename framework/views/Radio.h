// Radio buttons, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/IconContent.h"
#include "framework/views/OnOffControl.h"

class TRadio : public TOnOffControl {
public:
    TRadio() = default;
    static constexpr OSType kSignature = 'radb';
    OSType GetStandardSignature() const override { return kSignature; }

    // The state a panel records as the one to stream, apart from the state shown.
    SInt16 GetStoredState() const { return fStoredState; }
    void SetStoredState(SInt16 state) { fStoredState = state; }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    // A click turns the radio on and sends mRadioHit up the chain, where its cluster turns the
    // other radios off; then the message when the radio has another one.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override;

protected:
    SInt16 fStoredState = 0;
};

extern template class TIconContent<TRadio>;

class TIconRadio : public TIconContent<TRadio> {
public:
    TIconRadio() = default;
    static constexpr OSType kSignature = 'irad';
    OSType GetStandardSignature() const override { return kSignature; }

    // The box, then the toolbox control's content where the title would be.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
};
