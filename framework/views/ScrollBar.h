// Scroll bars, alone or serving a scroller, with a fixed or a proportional thumb.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/views/Control.h"

// Which way a scroll bar runs (the stream's direction byte).
inline constexpr UInt8 kVerticalScrollBar = 0;
inline constexpr UInt8 kHorizontalScrollBar = 1;

class TScrollBar : public TCtlMgr {
public:
    TScrollBar() = default;
    OSType GetStandardSignature() const override { return 'sbar'; }

    // Value and limits are written from GetValue, GetMinimum and GetMaximum.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    UInt8 GetDirection() const { return fDirection; }
    // Anything but vertical runs horizontally, so the direction can always index a pair.
    void SetDirection(UInt8 direction) {
        fDirection = direction == kVerticalScrollBar ? kVerticalScrollBar : kHorizontalScrollBar;
    }

protected:
    UInt8 fDirection = kVerticalScrollBar;
};

class TScrollerScrollBar : public TScrollBar {
public:
    TScrollerScrollBar() = default;
    OSType GetStandardSignature() const override { return 'ssbr'; }
};

class TScrollBarProportional : public TScrollBar {
public:
    TScrollBarProportional() = default;
    OSType GetStandardSignature() const override { return 'sbpr'; }
};

class TScrollerScrollBarProportional : public TScrollerScrollBar {
public:
    TScrollerScrollBarProportional() = default;
    OSType GetStandardSignature() const override { return 'sspr'; }
};
