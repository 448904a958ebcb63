#include "framework/views/StaticText.h"

void TStaticText::SetText(const CStr255_AC& text, bool) {
    fText = text;
}

void TStaticText::ChangeWrap(bool autoWrap, bool) {
    fAutoWrap = autoWrap;
}

void TStaticText::SetJustification(SInt16 justification, bool) {
    fJustification = justification;
}
