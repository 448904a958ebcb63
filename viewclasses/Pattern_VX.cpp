/*
 * Builds the edit-mode pattern view and registers it under 'patn' with its plain twin.
 */
#include "viewclasses/Pattern_VX.h"

#include "viewclasses/ViewClassUnits.h"

TPattern_VX::TPattern_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                         SizeDeterminer vDeterminer, SInt16 id, bool preferColor) {
    PlaceNewView(*this, location, size, hDeterminer, vDeterminer);
    SetPreferColor(preferColor);
    // Sets the field directly, without the availability test that NameResource makes.
    ShowID(id, false);
}

void InitUPattern_VX() {
    RegisterEditModeClass<TPattern_VX>("TPattern_VX", 'patn');
    RegisterPlainTwin<TPattern_MA>("TPattern_MA");
}
