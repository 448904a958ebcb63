// Check boxes, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"
#include "framework/views/IconContent.h"

// On when its value is 1. A value read from a stream is kept as it was read, so a foreign
// value (2, a mixed state) shows until the box is set, and is written as off.
class TCheckBox : public TCtlMgr {
public:
    TCheckBox() { fMaximum = 1; }
    static constexpr OSType kSignature = 'chkb';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsOn() const { return GetValue() == 1; }
    virtual void SetState(bool on, bool redraw) { SetValue(on ? 1 : 0, redraw); }
    // Any value is kept, not pinned to the limits: a value other than 0 and 1 is the mixed
    // state.
    void SetValue(SInt32 value, bool redraw) override;
    // The state a panel records as the one to stream, apart from the state shown.
    bool GetStoredState() const { return fStoredState; }
    void SetStoredState(bool on) { fStoredState = on; }

    const CStrListRef& GetTitleRef() const { return fTitleRef; }
    void SetTitleRef(const CStrListRef& ref) { fTitleRef = ref; }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    // A click toggles the box (a mixed box turns on) and sends mCheckBoxHit, then the message
    // when the box has another one.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override;

protected:
    CStrListRef fTitleRef;
    bool fStoredState = false;
};

extern template class TIconContent<TCheckBox>;

class TIconCheckBox : public TIconContent<TCheckBox> {
public:
    TIconCheckBox() = default;
    static constexpr OSType kSignature = 'ichk';
    OSType GetStandardSignature() const override { return kSignature; }

    // The box, then the toolbox control's content where the title would be.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
};
