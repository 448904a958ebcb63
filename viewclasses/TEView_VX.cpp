#include "viewclasses/TEView_VX.h"

#include "viewclasses/ViewClassUnits.h"

void InitUTEView_VX() {
    RegisterEditModeClass<TTEView_VX>("TTEView_VX", 'tevw');
    RegisterPlainTwin<TTEView_MA>("TTEView_MA");
}
