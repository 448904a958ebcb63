// Disclosure triangles, pointing right or left when closed.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TDisclosureTriangle : public TCtlMgr {
public:
    TDisclosureTriangle() = default;
    OSType GetStandardSignature() const override { return 'tria'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    bool IsDisclosed() const { return fDisclosed; }
    void SetDisclosed(bool disclosed) { fDisclosed = disclosed; }

protected:
    bool fDisclosed = false;
};

class TLeftFacingDisclosureTriangle : public TDisclosureTriangle {
public:
    TLeftFacingDisclosureTriangle() = default;
    OSType GetStandardSignature() const override { return 'ldis'; }
};
