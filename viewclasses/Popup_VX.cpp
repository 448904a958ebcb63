/*
 * Registers the edit-mode popup under 'popp' and its plain twin.
 */
#include "viewclasses/Popup_VX.h"

#include "viewclasses/ViewClassUnits.h"

void InitUPopup_VX() {
    RegisterEditModeClass<TPopup_VX>("TPopup_VX", 'popp');
    RegisterPlainTwin<TPopup_MA>("TPopup_MA");
}
