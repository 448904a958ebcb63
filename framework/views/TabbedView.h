// Tab controls, in the regular and the small size.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TTabbedView : public TCtlMgr {
public:
    TTabbedView() = default;
    OSType GetStandardSignature() const override { return 'tabs'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The 'tab#' resource that lists the tabs; 0 and -1: none. Reading takes it as it stands;
    // the resource must exist only when the toolbox control is made.
    SInt16 GetTabRsrcID() const { return fLabelsID; }
    void SetTabRsrcID(SInt16 labelsID) { fLabelsID = labelsID; }
    // Accepts 0 and -1; any other ID needs its 'tab#' somewhere in the current resource chain,
    // else raises resNotFound. Other resource errors are raised as they come.
    static void AssertTabResource(SInt16 labelsID);

protected:
    SInt16 fLabelsID = kNoResource;
};

class TSmallTabbedView : public TTabbedView {
public:
    TSmallTabbedView() = default;
    OSType GetStandardSignature() const override { return 'stab'; }
};
