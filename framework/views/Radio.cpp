/*
 * Draws plain and icon radio buttons with the shared radio painter, and handles a click by turning
 * the radio on and sending its messages.
 */
#include "framework/views/Radio.h"

#include "framework/views/Icon.h"

void TIconRadio::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawRadioButton(controlRect, {}, GetValue(), look);
    DrawContentBesideBox(controlRect, ShownContent());
}

void TRadio::DrawControl(const Rect& controlRect, const ControlLook& look) {
    DrawRadioButton(controlRect, GetTitle().View(), GetValue(), look);
}

void TRadio::DoHit(const CLongPoint_AC&, TToolboxEvent*) {
    SetState(true, true);
    SendEvent(mRadioHit);
    // This check keeps mRadioHit from being sent twice.
    if (fMessage != mRadioHit) SendEvent(fMessage);
}
