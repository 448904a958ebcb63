// Check boxes, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/IconContent.h"
#include "framework/views/OnOffControl.h"

class TCheckBox : public TOnOffControl {
public:
    TCheckBox() = default;
    static constexpr OSType kSignature = 'chkb';
    OSType GetStandardSignature() const override { return kSignature; }

    // The state a panel records as the one to stream, apart from the state shown.
    bool GetStoredState() const { return fStoredState; }
    void SetStoredState(bool on) { fStoredState = on; }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    // A click toggles the box (a mixed box turns on) and sends mCheckBoxHit, then the message
    // when the box has another one.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override;

protected:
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
