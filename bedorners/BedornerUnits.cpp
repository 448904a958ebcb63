#include "bedorners/BedornerUnits.h"

#include "bedorners/HexNumText.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/ClassRegistration_AC.h"

void InitUProtoRes() {
    InitUBackgroundAdorner();
    InitUSizer();
    InitUThemeEnvironment();
}

void InitUBedornWnd() {}
void InitUActBuildWnd() {}
void InitUAdornWnd() {}
void InitUCLSSWnd() { CClassRegistration_AC::RegisterClass_AC<THexNumText>("THexNumText"); }
void InitUCLSSViewWindow() {}
