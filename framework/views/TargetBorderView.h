// Views that draw a border around the view that is the target and pass clicks to it.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TTargetBorderView : public TView {
public:
    TTargetBorderView() = default;
    OSType GetStandardSignature() const override { return 'tbor'; }

    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The subview that a click on the border makes the target, if it is enabled and wants to be.
    IdentifierType GetTargetID() const { return fTargetID; }
    void SetTargetID(IdentifierType targetID) { fTargetID = targetID; }
    // The subview the identifier names, at any depth; nullptr when none.
    TView* GetTargetView() const;

    // A focus ring while the target view is the target, a plain frame otherwise.
    void Draw(const CLongRect_AC& area) override;
    // A click on the border (not on a subview) makes the target view the target.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    virtual bool IsBeveled() const { return false; }

protected:
    IdentifierType fTargetID = kNoIdentifier;
};

class TBeveledTargetBorderView : public TTargetBorderView {
public:
    TBeveledTargetBorderView() = default;
    OSType GetStandardSignature() const override { return 'btbv'; }
    bool IsBeveled() const override { return true; }
};

class TNotchedTargetBorderView : public TBeveledTargetBorderView {
public:
    TNotchedTargetBorderView() = default;
    OSType GetStandardSignature() const override { return 'ntbv'; }
};

class TTargetBorderFrameView : public TBeveledTargetBorderView {
public:
    TTargetBorderFrameView() = default;
    OSType GetStandardSignature() const override { return 'tbfv'; }
};

class TNotchedTargetBorderFrameView : public TTargetBorderFrameView {
public:
    TNotchedTargetBorderFrameView() = default;
    OSType GetStandardSignature() const override { return 'ntbf'; }
};

class TNotchedView : public TView {
public:
    TNotchedView() = default;
    OSType GetStandardSignature() const override { return 'ntch'; }
};
