// Disclosure triangles, pointing right or left when closed.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

// Draws from fDisclosed and IsLeftFacing alone and flips fDisclosed on each hit. It takes no font.
class TDisclosureTriangle : public TCtlMgr {
public:
    TDisclosureTriangle() = default;
    TDisclosureTriangle(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                        SizeDeterminer vDeterminer, bool disclosed)
        : TCtlMgr(location, size, hDeterminer, vDeterminer), fDisclosed(disclosed) {}
    static constexpr OSType kSignature = 'tria';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsDisclosed() const { return fDisclosed; }
    void SetDisclosed(bool disclosed) { fDisclosed = disclosed; }
    // The base answers false. A subclass that answers true has the triangle drawn facing left.
    virtual bool IsLeftFacing() const { return false; }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override {
        DrawDisclosureTriangle(controlRect, fDisclosed, IsLeftFacing(), look);
    }
    // A click opens or closes the triangle and sends the control's message.
    void DoHit(const CLongPoint_AC& localPoint, TToolboxEvent* event) override {
        // Flipping and redrawing before the base DoHit means whatever handles the control's
        // message already sees the new state.
        fDisclosed = !fDisclosed;
        RedrawNow(true);
        TCtlMgr::DoHit(localPoint, event);
    }
    bool TakesFont() const override { return false; }

protected:
    bool fDisclosed = false;
};

class TLeftFacingDisclosureTriangle : public TDisclosureTriangle {
public:
    TLeftFacingDisclosureTriangle() = default;
    using TDisclosureTriangle::TDisclosureTriangle;
    static constexpr OSType kSignature = 'ldis';
    OSType GetStandardSignature() const override { return kSignature; }
    // The only change in behavior: the drawing is told to face left.
    bool IsLeftFacing() const override { return true; }
};
