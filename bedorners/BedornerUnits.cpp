#include "bedorners/BedornerUnits.h"

#include "framework/application/FrameworkRegistrations.h"

void InitUProtoRes() {
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
}

void InitUBedornWnd() {}
void InitUActBuildWnd() {}
void InitUAdornWnd() {}
void InitUCLSSWnd() {}
void InitUCLSSViewWindow() {}
