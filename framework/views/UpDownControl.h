// Little arrows that step the number text linked to them.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TUpDownControl : public TCtlMgr {
public:
    TUpDownControl() = default;
    TUpDownControl(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                   SizeDeterminer vDeterminer, IdentifierType linkedNumberTextID)
        : TCtlMgr(location, size, hDeterminer, vDeterminer), fLinkedNumberTextID(linkedNumberTextID) {}
    static constexpr OSType kSignature = 'updn';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The identifier of the number text the arrows step; four blanks: none.
    IdentifierType GetLinkedNumberTextID() const { return fLinkedNumberTextID; }
    void SetLinkedNumberTextID(IdentifierType identifier) { fLinkedNumberTextID = identifier; }

    // The part pressed while the mouse is down over it.
    SInt16 GetPressedPart() const { return fPressedPart; }
    void DrawControl(const Rect& controlRect, const ControlLook& look) override {
        DrawLittleArrows(controlRect, IsHilited() ? fPressedPart : kControlNoPart, look);
    }
    // A click on the up half adds one to the value, on the down half takes one off, within the
    // limits; the message goes out when the value changed.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    bool HitTest(const CLongPoint_AC& localPoint) const override;
    bool TakesFont() const override { return false; }

protected:
    SInt16 fPressedPart = kControlNoPart;  // run time only
    IdentifierType fLinkedNumberTextID = kNoIdentifier;
};
