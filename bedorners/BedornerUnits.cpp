#include "bedorners/BedornerUnits.h"

#include "streams/FrameworkRegistrations.h"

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
