// Scroll bars, alone or serving a scroller, with a fixed or a proportional thumb.
#pragma once

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Controls.h"
#include "framework/views/Control.h"

// Which way a scroll bar runs (the stream's direction byte).
inline constexpr UInt8 kVerticalScrollBar = 0;
inline constexpr UInt8 kHorizontalScrollBar = 1;

class TScroller;

// How thick a scroll bar is, and how long its arrows and thumb are.
inline constexpr SInt32 kScrollBarWidth = 16;

// A classic scroll bar: an arrow at each end, a gray track with a square thumb between them.
// The value is held to the range; a bar whose maximum is not above its minimum, or that is
// inactive, shows an empty track. A user's change goes through DoChoice.
class TScrollBar : public TCtlMgr {
public:
    TScrollBar() = default;
    TScrollBar(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
               SizeDeterminer vDeterminer, UInt8 direction, SInt32 value, SInt32 minimum, SInt32 maximum);
    static constexpr OSType kSignature = 'sbar';
    OSType GetStandardSignature() const override { return kSignature; }

    // Value and limits are written from GetValue, GetMinimum and GetMaximum.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    UInt8 GetDirection() const { return fDirection; }
    // Anything but vertical runs horizontally, so the direction can always index a pair.
    void SetDirection(UInt8 direction) {
        fDirection = direction == kVerticalScrollBar ? kVerticalScrollBar : kHorizontalScrollBar;
    }

    // Run time ---------------------------------------------------------------------------------
    // Each setter holds the value to the range in force at the call; none sends an event.
    void SetValue(SInt32 value, bool redraw) override;
    void SetMinimum(SInt32 minimum, bool redraw) override;
    void SetMaximum(SInt32 maximum, bool redraw) override;
    void SetValues(SInt32 value, SInt32 minimum, SInt32 maximum, bool redraw);
    void SetActiveState(bool state, bool redraw) override;
    void HiliteState(bool state, bool redraw) override;

    // Geometry, in view coordinates along the bar.
    CLongRect_AC GetPartRect(ControlPartCode part) const;
    ControlPartCode IdentifyPart(const CLongPoint_AC& point) const;
    // The thumb position that stands for a value, and the value of a thumb position.
    SInt32 ThumbOffsetForValue(SInt32 value) const;
    SInt32 ValueForThumbOffset(SInt32 offset) const;
    // The hilited part while the mouse is pressed in it; kControlNoPart otherwise.
    ControlPartCode GetHilitedPart() const { return fHilitedPart; }

    void Draw(const CLongRect_AC& area) override;
    // Tracks a press: the arrows step by one and the page areas by a page, once at the press
    // and again while the button is held there; the thumb follows the mouse.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // The user changed the value through a part: the base sends the bar's message, when it has
    // one, to the bar's handlers.
    virtual void DoChoice(ControlPartCode part);
    // How far one press of a page area moves the value.
    virtual SInt32 GetPageStep() const;

protected:
    UInt8 fDirection = kVerticalScrollBar;

private:
    void ChangeValueBy(SInt32 delta, ControlPartCode part);
    void InvalidateTrack();
    ControlPartCode fHilitedPart = kControlNoPart;
};

// A scroll bar that scrolls its scroller: its value is the scroller's translation in scroll
// units, and a page is the scroller's page.
class TScrollerScrollBar : public TScrollBar {
public:
    TScrollerScrollBar() = default;
    ~TScrollerScrollBar() override;  // the scroller lets go of it
    static constexpr OSType kSignature = 'ssbr';
    OSType GetStandardSignature() const override { return kSignature; }

    TScroller* GetBarScroller() const { return fScroller; }
    // Only the scroller's SetScrollBar calls this.
    void SetScroller(TScroller* scroller) { fScroller = scroller; }
    void DoChoice(ControlPartCode part) override;
    SInt32 GetPageStep() const override;
    // Tied to a scroller, the bar goes where the scroller puts it when the window is sized: its
    // own size determiners would move it a second time, past the window's edge.
    void SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) override;

private:
    TScroller* fScroller = nullptr;  // not owned: a sibling
};

class TScrollBarProportional : public TScrollBar {
public:
    TScrollBarProportional() = default;
    using TScrollBar::TScrollBar;
    static constexpr OSType kSignature = 'sbpr';
    OSType GetStandardSignature() const override { return kSignature; }
};

class TScrollerScrollBarProportional : public TScrollerScrollBar {
public:
    TScrollerScrollBarProportional() = default;
    static constexpr OSType kSignature = 'sspr';
    OSType GetStandardSignature() const override { return kSignature; }
};
