#include "framework/views/DateTimeControls.h"

void TDateControl::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawClockField(controlRect, DateText_AC(fDate), look);
}

void TTimeControl::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawClockField(controlRect, TimeText_AC(fTime, fShowSeconds), look);
}
