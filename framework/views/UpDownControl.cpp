/*
 * Little arrows follow a press on the up or the down part and step the value by one within its
 * limits. The control's message goes out only when the value really changed.
 */
#include "framework/views/UpDownControl.h"

bool TUpDownControl::HitTest(const CLongPoint_AC& localPoint) const {
    if (!TCtlMgr::HitTest(localPoint)) return false;
    // While a part is pressed, the mouse counts as inside only over that same part.
    return fPressedPart == kControlNoPart ||
           TestLittleArrows(ViewToQDRect(GetControlRect()), ViewToQDPt(localPoint)) == fPressedPart;
}

bool TUpDownControl::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    if (!IsViewEnabled() || GetLook().dimmed) return false;
    SInt16 part = TestLittleArrows(ViewToQDRect(GetControlRect()), ViewToQDPt(theMouse));
    if (part == kControlNoPart) return false;
    fPressedPart = part;
    bool hit = TrackPress(theMouse);
    // Cleared so that drawing and HitTest go back to normal once tracking ends.
    fPressedPart = kControlNoPart;
    if (!hit) return true;
    SInt32 before = GetValue();
    // Worked out in 64 bits, so a step past the SInt32 limits is compared against the limits
    // instead of wrapping.
    SInt64 next = SInt64(before) + (part == kControlUpButtonPart ? 1 : -1);
    // At a limit the click is used but changes nothing: value 10 with maximum 10 gives 11, which
    // is over 10, so no message is sent.
    if (next > GetMaximum() || next < GetMinimum()) return true;
    SetValue(SInt32(next), true);
    if (GetValue() != before) DoHit(theMouse, event);
    return true;
}
