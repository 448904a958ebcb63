/*
 * Passes a string view's bytes and length, and the box as a Rect, to TextBox.
 */
#include "framework/foundation/TextUtils_AC.h"

#include "framework/toolbox/TextDrawing.h"

void TextBox_AC(std::string_view text, const CRect_AC& box, SInt16 justification) {
    const Rect& r = box;
    TextBox(text.data(), SInt32(text.size()), &r, justification);
}
