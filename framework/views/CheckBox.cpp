#include "framework/views/CheckBox.h"

#include <algorithm>

#include "framework/views/Icon.h"

void TIconCheckBox::SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) {
    fContentType = contentType;
    fIconRsrcID = rsrcID;
    SetControlContent(ControlButtonContentInfo{contentType, rsrcID});
    RedrawNow(true);
}

void TIconCheckBox::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    if (content) *content = ControlButtonContentInfo{fContentType, fIconRsrcID};
    hasContent = true;
}

void TIconCheckBox::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawCheckBox(controlRect, {}, GetValue(), look);
    Rect content = controlRect;
    content.left = SInt16(std::min<SInt32>(content.left + 17, content.right));
    const ControlButtonContentInfo shown = GetShownContent(ControlButtonContentInfo{fContentType, fIconRsrcID});
    DrawControlContent(shown.contentType, shown.resID, content);
}

void TCheckBox::SetValue(SInt32 value, bool redraw) {
    if (fValue == value) return;
    fValue = value;
    RedrawNow(redraw);
}

void TCheckBox::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawCheckBox(controlRect, GetTitle().View(), GetValue(), look);
}

void TCheckBox::DoHit(const CLongPoint_AC&, TToolboxEvent*) {
    SetState(!IsOn(), true);
    SendEvent(mCheckBoxHit);
    if (fMessage != mCheckBoxHit) SendEvent(fMessage);
}
