// A view that shows a 'PICT' resource.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

class TPicture : public TCtlMgr {
public:
    TPicture() = default;
    OSType GetStandardSignature() const override { return 'pict'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetRsrcID() const { return fPictureRsrcID; }
    virtual void SetPictureRsrcID(SInt16 id, bool redraw);

protected:
    SInt16 fPictureRsrcID = kNoResource;
};
