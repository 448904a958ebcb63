/*
 * Draws a slider from its value and range, and tracks a click on it. While the button is down, the
 * value follows the mouse along the track. The control's message goes out at each change when live
 * feedback is on, and otherwise once on release if the value changed.
 */
#include "framework/views/Slider.h"

#include "framework/events/Input.h"

void TSlider::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawSlider(controlRect, GetValue(), GetMinimum(), GetMaximum(), look);
}

bool TSlider::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent*, CPoint_AC) {
    if (!IsViewEnabled() || GetLook().dimmed || !HitTest(theMouse)) return false;
    Rect r = ViewToQDRect(GetControlRect());
    const SInt32 before = GetValue();
    auto follow = [&](const CLongPoint_AC& local) {
        SInt32 value = SliderValueAt(r, ViewToQDPt(local), GetMinimum(), GetMaximum());
        if (value == GetValue()) return;
        SetValue(value, true);
        if (fLiveFeedback) SendEvent(fMessage);
    };
    HiliteState(true, true);
    follow(theMouse);
    EventSource* input = GetInputSource();
    // Polls while the button is down. With no input source, or one that cannot change while
    // tracking, the loop ends after one pass.
    while (Button()) {
        Point global;
        GetGlobalMouse(&global);
        CLongPoint_AC p(global.h, global.v);
        GlobalToLocal(p);
        follow(p);
        if (!input || !input->CanChangeWhileTracking()) break;
    }
    // One more reading after the loop takes the position where the button came up.
    Point global;
    GetGlobalMouse(&global);
    CLongPoint_AC p(global.h, global.v);
    GlobalToLocal(p);
    follow(p);
    HiliteState(false, true);
    if (!fLiveFeedback && GetValue() != before) SendEvent(fMessage);
    return true;
}
