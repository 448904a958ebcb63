#include "bedorners/BedornerUnits.h"

#include "bedorners/CustomBehaviors.h"
#include "framework/application/FrameworkRegistrations.h"

void InitUProtoRes() {
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
}

void InitUBedornWnd() {}
void InitUActBuildWnd() { InitCustomBehaviors(); }
void InitUAdornWnd() {}
void InitUCLSSWnd() {}
void InitUCLSSViewWindow() {}
