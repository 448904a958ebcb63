// Radio buttons, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "framework/views/IconContent.h"

// On when its value is 1; a value read from a stream is kept as read, as for check boxes.
class TRadio : public TCtlMgr {
public:
    TRadio() { fMaximum = 1; }
    static constexpr OSType kSignature = 'radb';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsOn() const { return GetValue() == 1; }
    virtual void SetState(bool on, bool redraw) { SetValue(on ? 1 : 0, redraw); }
    // Any value is kept, as for check boxes.
    void SetValue(SInt32 value, bool redraw) override;
    // The state a panel records as the one to stream, apart from the state shown.
    SInt16 GetStoredState() const { return fStoredState; }
    void SetStoredState(SInt16 state) { fStoredState = state; }

    const CStrListRef& GetTitleRef() const { return fTitleRef; }
    void SetTitleRef(const CStrListRef& ref) { fTitleRef = ref; }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    // A click turns the radio on and sends mRadioHit up the chain, where its cluster turns the
    // other radios off; then the message when the radio has another one.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override;

protected:
    CStrListRef fTitleRef;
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
