// A view that shows a 'PICT' resource.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

class TPicture : public TCtlMgr {
public:
    TPicture() = default;
    static constexpr OSType kSignature = 'pict';
    OSType GetStandardSignature() const override { return kSignature; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetRsrcID() const { return fPictureRsrcID; }
    // Takes the ID; a 'PICT' missing from the resource chain is no error: nothing is drawn.
    virtual void SetPictureRsrcID(SInt16 id, bool redraw);

    // The 'PICT' the resource-ID field names.
    void GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) override;
    // The toolbox control's picture scaled into the control rectangle; a missing or damaged one shows nothing
    // or what could be drawn of it.
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool TakesFont() const override { return false; }

protected:
    SInt16 fPictureRsrcID = kNoResource;
};
