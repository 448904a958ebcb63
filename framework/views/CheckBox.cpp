/*
 * Draws check boxes and turns a click into a toggle plus its messages.
 */
#include "framework/views/CheckBox.h"

#include "framework/views/Icon.h"

void TIconCheckBox::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawCheckBox(controlRect, {}, GetValue(), look);
    DrawContentBesideBox(controlRect, ShownContent());
}

void TCheckBox::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawCheckBox(controlRect, GetTitle().View(), GetValue(), look);
}

// mCheckBoxHit always goes out. fMessage follows only when it differs, so no handler gets
// mCheckBoxHit twice.
void TCheckBox::DoHit(const CLongPoint_AC&, TToolboxEvent*) {
    SetState(!IsOn(), true);
    SendEvent(mCheckBoxHit);
    if (fMessage != mCheckBoxHit) SendEvent(fMessage);
}
