// Radio buttons, with or without an icon.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// On when its value is 1; a value read from a stream is kept as read, as for check boxes.
class TRadio : public TCtlMgr {
public:
    TRadio() { fMaximum = 1; }
    OSType GetStandardSignature() const override { return 'radb'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsOn() const { return GetValue() == 1; }
    virtual void SetState(bool on, bool redraw) { SetValue(on ? 1 : 0, redraw); }

    const CStrListRef& GetTitleRef() const { return fTitleRef; }
    void SetTitleRef(const CStrListRef& ref) { fTitleRef = ref; }

protected:
    CStrListRef fTitleRef;
};

class TIconRadio : public TRadio {
public:
    TIconRadio() = default;
    OSType GetStandardSignature() const override { return 'irad'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    virtual SInt16 GetRsrcID() const { return fIconRsrcID; }
    virtual SInt16 GetContentType() const { return fContentType; }
    virtual void SetContentRsrcID(SInt16 contentType, SInt16 rsrcID);

protected:
    SInt16 fIconRsrcID = kNoResource;
    SInt16 fContentType = kControlContentIconSuiteRes;  // not streamed
};
