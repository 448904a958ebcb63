#include "framework/views/Radio.h"

#include <algorithm>

#include "framework/views/Icon.h"

void TIconRadio::SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) {
    fContentType = contentType;
    fIconRsrcID = rsrcID;
    SetControlContent(ControlButtonContentInfo{contentType, rsrcID});
    RedrawNow(true);
}

void TIconRadio::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    if (content) *content = ControlButtonContentInfo{fContentType, fIconRsrcID};
    hasContent = true;
}

void TIconRadio::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawRadioButton(controlRect, {}, GetValue(), look);
    Rect content = controlRect;
    content.left = SInt16(std::min<SInt32>(content.left + 17, content.right));
    const ControlButtonContentInfo shown = GetShownContent(ControlButtonContentInfo{fContentType, fIconRsrcID});
    DrawControlContent(shown.contentType, shown.resID, content);
}

void TRadio::SetValue(SInt32 value, bool redraw) {
    if (fValue == value) return;
    fValue = value;
    RedrawNow(redraw);
}

void TRadio::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawRadioButton(controlRect, GetTitle().View(), GetValue(), look);
}

void TRadio::DoHit(const CLongPoint_AC&, TToolboxEvent*) {
    SetState(true, true);
    SendEvent(mRadioHit);
    if (fMessage != mRadioHit) SendEvent(fMessage);
}
