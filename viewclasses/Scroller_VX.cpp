/*
 * Registers the edit-mode scroller under 'scrl' and the plain twin by name.
 */
#include "viewclasses/Scroller_VX.h"

#include "viewclasses/ViewClassUnits.h"

void InitUScroller_VX() {
    RegisterEditModeClass<TScroller_VX>("TScroller_VX", 'scrl');
    RegisterPlainTwin<TScroller_MA>("TScroller_MA");
}
