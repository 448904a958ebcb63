#include "attributes/AttributeUnits.h"

void InitUResPicker() {}
void InitUAttrWnd() {}
