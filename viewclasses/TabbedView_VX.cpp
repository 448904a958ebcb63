#include "viewclasses/TabbedView_VX.h"

#include "viewclasses/ViewClassUnits.h"

void InitUTabbedView_VX() {
    RegisterEditModeClass<TTabbedView_VX>("TTabbedView_VX", 'tabs');
    RegisterEditModeClass<TSmallTabbedView_VX>("TSmallTabbedView_VX", 'stab');
}
