/*
 * Measures text for layout. The two style measures run with the work port current for the call
 * only, and a port guard restores the previous port when they return.
 */
#include "app/util/TextMeasures.h"

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/TextStyleMetrics.h"
#include "streams/ProtoViewServer.h"

void ShortenFilePath(CStr255_AC& path, SInt16 width) {
    if (StringWidth(path.Pascal()) > width) TruncString(width, path.Pascal(), smTruncMiddle);
}

SInt16 GetFontHt(const CTextStyle_AC& style) {
    CSavePort saved(GetWorkPort());
    return MeasureTextStyle(style).GetLineHeight();
}

void GetTextStyleFontInfo(const CTextStyle_AC& style, FontInfo& info) {
    CSavePort saved(GetWorkPort());
    // The style is set on the work port first, so GetFontInfo reports the style and not the port's
    // earlier font.
    TextFont(style.fTextFont);
    TextFace(style.fTextFace);
    TextSize(style.fTextSize);
    GetFontInfo(&info);
}
