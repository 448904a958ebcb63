// The vertical metrics of a text style, as the text views lay out their lines.
#pragma once

#include "framework/foundation/TextStyle_AC.h"
#include "framework/toolbox/MacTypes.h"

struct CTextStyleMetrics {
    SInt16 fAscent = 0;
    SInt16 fDescent = 0;
    SInt16 fLeading = 0;
    SInt16 GetLineHeight() const;  // ascent + descent + leading
};

// Measures the style in the current port, which keeps its own text settings.
CTextStyleMetrics MeasureTextStyle(const CTextStyle_AC& style);

// A 16-bit size from a wider sum, held to the range a size can take.
SInt16 ClampToShort(SInt32 value);
