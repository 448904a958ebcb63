/*
 * Builds the edit-mode edit and number texts at a given place and size. It registers each of them
 * under its signature, and registers the plain twins by name alone.
 */
#include "viewclasses/EditText_VX.h"

#include "viewclasses/ViewClassUnits.h"

TEditText_VX::TEditText_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt16 maxChars) {
    PlaceNewView(*this, location, size);
    SetMaxLength(maxChars);
}

TNumberText_VX::TNumberText_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt32 value, SInt32 minimum,
                               SInt32 maximum) {
    PlaceNewView(*this, location, size);
    SetValues(value, minimum, maximum, false);
}

void InitUEditText_VX() {
    RegisterEditModeClass<TEditText_VX>("TEditText_VX", 'edit');
    RegisterEditModeClass<TNumberText_VX>("TNumberText_VX", 'nmbr');
    RegisterPlainTwin<TEditText_MA>("TEditText_MA");
    RegisterPlainTwin<TNumberText_MA>("TNumberText_MA");
}
