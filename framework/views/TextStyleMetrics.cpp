/*
 * Measures a style's ascent, descent and leading in the current port, which is restored
 * afterwards, and adds them into a line height held to 16 bits.
 */
#include "framework/views/TextStyleMetrics.h"

#include <algorithm>

#include "framework/toolbox/QuickDraw.h"

// Saturates instead of wrapping: 40000 becomes 32767.
SInt16 ClampToShort(SInt32 value) { return SInt16(std::clamp<SInt32>(value, INT16_MIN, INT16_MAX)); }

// Summed in 32 bits, so that large metrics clamp instead of overflowing.
SInt16 CTextStyleMetrics::GetLineHeight() const { return ClampToShort(SInt32(fAscent) + fDescent + fLeading); }

CTextStyleMetrics MeasureTextStyle(const CTextStyle_AC& style) {
    CSavePort savePort;
    TextFont(style.fTextFont);
    TextFace(style.fTextFace);
    TextSize(style.fTextSize);
    FontInfo info;
    GetFontInfo(&info);
    return {info.ascent, info.descent, info.leading};
}
