// Views that draw a border around the view that is the target and pass clicks to it.
#pragma once

#include "framework/views/View.h"
#include "framework/toolbox/MacTypes.h"

class TTargetBorderView : public TView {
public:
    TTargetBorderView() = default;
    TTargetBorderView(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                      SizeDeterminer vDeterminer, IdentifierType targetID)
        : TView(location, size, hDeterminer, vDeterminer), fTargetID(targetID) {}
    static constexpr OSType kSignature = 'tbor';
    OSType GetStandardSignature() const override { return kSignature; }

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
    using TTargetBorderView::TTargetBorderView;
    static constexpr OSType kSignature = 'btbv';
    OSType GetStandardSignature() const override { return kSignature; }
    bool IsBeveled() const override { return true; }
};

class TNotchedTargetBorderView : public TBeveledTargetBorderView {
public:
    TNotchedTargetBorderView() = default;
    using TBeveledTargetBorderView::TBeveledTargetBorderView;
    static constexpr OSType kSignature = 'ntbv';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TTargetBorderFrameView : public TBeveledTargetBorderView {
public:
    TTargetBorderFrameView() = default;
    using TBeveledTargetBorderView::TBeveledTargetBorderView;
    static constexpr OSType kSignature = 'tbfv';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TNotchedTargetBorderFrameView : public TTargetBorderFrameView {
public:
    TNotchedTargetBorderFrameView() = default;
    using TTargetBorderFrameView::TTargetBorderFrameView;
    static constexpr OSType kSignature = 'ntbf';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TNotchedView : public TView {
public:
    TNotchedView() = default;
    static constexpr OSType kSignature = 'ntch';
    OSType GetStandardSignature() const override { return kSignature; }
};
