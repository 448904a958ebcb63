#include "viewclasses/EditText_VX.h"

#include "viewclasses/ViewClassUnits.h"

TEditText_VX::TEditText_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt16 maxChars) {
    Locate(location, false);
    Resize(size, false);
    SetMaxLength(maxChars);
}

TNumberText_VX::TNumberText_VX(const CLongPoint_AC& location, const CLongPoint_AC& size, SInt32 value, SInt32 minimum,
                               SInt32 maximum) {
    Locate(location, false);
    Resize(size, false);
    SetValues(value, minimum, maximum, false);
}

void InitUEditText_VX() {
    RegisterEditModeClass<TEditText_VX>("TEditText_VX", 'edit');
    RegisterEditModeClass<TNumberText_VX>("TNumberText_VX", 'nmbr');
    RegisterPlainTwin<TEditText_MA>("TEditText_MA");
    RegisterPlainTwin<TNumberText_MA>("TNumberText_MA");
}
