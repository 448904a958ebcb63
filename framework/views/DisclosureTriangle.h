// Disclosure triangles, pointing right or left when closed.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TDisclosureTriangle : public TCtlMgr {
public:
    TDisclosureTriangle() = default;
    OSType GetStandardSignature() const override { return 'tria'; }
};

class TLeftFacingDisclosureTriangle : public TDisclosureTriangle {
public:
    TLeftFacingDisclosureTriangle() = default;
    OSType GetStandardSignature() const override { return 'ldis'; }
};
