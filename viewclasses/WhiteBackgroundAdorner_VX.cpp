/*
 * Registers the edit-mode adorner under signature 'wgad', and its plain twin by name only.
 */
#include "viewclasses/WhiteBackgroundAdorner_VX.h"

#include "viewclasses/ViewClassUnits.h"

void InitUWhiteBackgroundAdorner_VX() {
    RegisterEditModeClass<TWhiteBackgroundAdorner_VX>("TWhiteBackgroundAdorner_VX", 'wgad');
    RegisterPlainTwin<TWhiteBackgroundAdorner_MA>("TWhiteBackgroundAdorner_MA");
}
