#include "framework/views/TEView.h"

#include "framework/views/TextStyleMetrics.h"

void TTEView::SetTextStyle(SInt16 styleID, const CTextStyle_AC& style) {
    fTextStyleID = styleID;
    fTextStyle = style;
    SetUpTextEdit();
}

void TTEView::SetUpTextEdit() {
    CTextStyleMetrics metrics = MeasureTextStyle(fTextStyle);
    fLineHeight = metrics.GetLineHeight();
    fFontAscent = metrics.fAscent;
}
