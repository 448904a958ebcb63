// A slider control with optional tick marks.
#pragma once

#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

class TSlider : public TCtlMgr {
public:
    TSlider() { fMaximum = 100; }
    // The tick-mark count and the direction flag are the stream's fields (a count below 1: no
    // tick marks, a thumb that points nowhere, on which the direction shows nothing).
    TSlider(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
            SizeDeterminer vDeterminer, SInt32 value, SInt32 minimum, SInt32 maximum, const CTextStyle_AC& textStyle,
            SInt16 tickMarks, bool reverseDirection)
        : TCtlMgr(location, size, hDeterminer, vDeterminer), fTickMarks(tickMarks), fReverse(reverseDirection) {
        fTextStyle = textStyle;
        SetValues(value, minimum, maximum);
    }
    static constexpr OSType kSignature = 'slid';
    OSType GetStandardSignature() const override { return kSignature; }

    // Writes the stored fields; the live control refreshes them when it gives feedback.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    SInt16 GetTickMarks() const { return fTickMarks; }  // below 1: none, a non-directional thumb
    void SetTickMarks(SInt16 count) { fTickMarks = count; }
    bool HasTickMarks() const { return fTickMarks >= 1; }
    bool IsReversed() const { return fReverse; }
    void SetReversed(bool reverse) { fReverse = reverse; }
    using TCtlMgr::SetValues;
    // The stored fields as they are, as a stream gives them; drawing pins the value.
    void SetValues(SInt32 value, SInt32 minimum, SInt32 maximum) {
        fValue = value;
        fMinimum = minimum;
        fMaximum = maximum;
    }
    SInt32 GetViewSize() const { return fViewSize; }
    void SetViewSize(SInt32 viewSize) { fViewSize = viewSize; }
    // Whether the control reports every move of the thumb; not streamed.
    bool GetPreferLiveFeedback() const { return fLiveFeedback; }
    void SetPreferLiveFeedback(bool live) { fLiveFeedback = live; }

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool TakesFont() const override { return false; }
    // Dragging moves the thumb; the value follows the mouse along the track and the control's
    // message goes out on release when the value changed (with live feedback, at every move).
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;

protected:
    SInt16 fTickMarks = 0;
    bool fReverse = false;
    SInt32 fViewSize = 0;
    bool fLiveFeedback = false;
};
