#include "framework/views/EditText.h"

#include <string>

void TNumberText::SetValue(SInt32 value, bool redraw) {
    // Maximum first, so that with crossed limits (a hostile stream) the minimum wins.
    if (value > fMaximum) value = fMaximum;
    if (value < fMinimum) value = fMinimum;
    TEditText::SetValue(value, redraw);
    SetText(CStr255_AC(std::to_string(value)), redraw);
}
