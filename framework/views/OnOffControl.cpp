/*
 * Stores a new value and redraws; an unchanged value does neither.
 */
#include "framework/views/OnOffControl.h"

void TOnOffControl::SetValue(SInt32 value, bool redraw) {
    if (fValue == value) return;
    fValue = value;
    RedrawNow(redraw);
}
