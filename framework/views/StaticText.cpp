/*
 * Holds a label's text, wrap mode and justification, and each setter redraws at once only when
 * asked. The text is drawn in its style colour, or in the control text colour when dimmed or
 * inactive. The text is also offered to a drag.
 */
#include "framework/views/StaticText.h"

#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextDrawing.h"
#include "framework/views/Drag.h"

void TStaticText::SetText(const CStr255_AC& text, bool redraw) {
    fText = text;
    RedrawNow(redraw);
}

void TStaticText::ChangeWrap(bool autoWrap, bool redraw) {
    fAutoWrap = autoWrap;
    RedrawNow(redraw);
}

void TStaticText::SetJustification(SInt16 justification, bool redraw) {
    fJustification = justification;
    RedrawNow(redraw);
}

ControlLook TStaticText::GetLook() const {
    // A label takes no clicks (it is not enabled) and still reads black: only a dimmed one, or
    // one in a window at the back, is grey.
    ControlLook look = TControl::GetLook();
    look.dimmed = IsDrawnDimmed();
    return look;
}

void TStaticText::DrawControl(const Rect& controlRect, const ControlLook& look) {
    if (fEraseFirst) EraseRect(&controlRect);
    RGBColor color = fTextStyle.fTextColor;
    if (look.dimmed || !look.active) color = ControlTextColor(look);
    if (!fAutoWrap) {
        DrawControlText(fText.View(), controlRect, fJustification, color);
        return;
    }
    CSavePort save;
    RGBForeColor(&color);
    TextMode(srcOr);
    FontInfo info;
    GetFontInfo(&info);
    // Each wrapped line gets a band as tall as ascent plus descent plus leading; for example, 9 +
    // 2 + 2 gives 13-pixel bands.
    SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
    std::string_view text = fText.View();
    SInt16 width = SInt16(controlRect.right - controlRect.left);
    SInt16 v = controlRect.top;
    for (const TextLine& line : WrapText(text, width)) {
        // Lines starting at or below the bottom are dropped, but the last line drawn can start
        // less than one band above the bottom, so its band may reach past it.
        if (v >= controlRect.bottom) break;
        Rect lineRect{v, controlRect.left, SInt16(v + lineHeight), controlRect.right};
        DrawControlText(text.substr(line.start, line.length), lineRect, fJustification, color);
        v = SInt16(v + lineHeight);
    }
}

void TStaticText::DoAddDragContent() {
    // The flavor goes under item number count plus one, so it is added as a new item; with no
    // current drag, nothing happens.
    if (CDrag* drag = CDrag::GetCurrent()) drag->AddFlavor(drag->CountItems() + 1, kTextFlavor, GetText().View());
}
