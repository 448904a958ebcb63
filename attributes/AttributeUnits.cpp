#include "attributes/AttributeUnits.h"

#include "attributes/Block.h"
#include "attributes/LabelCluster.h"
#include "framework/foundation/ClassRegistration_AC.h"

void InitUResPicker() {}

void InitUAttrWnd() {
    CClassRegistration_AC::RegisterClass_AC<TAttributesView>("TAttributesView");
    CClassRegistration_AC::RegisterClass_AC<TBlock>("TBlock");
    CClassRegistration_AC::RegisterClass_AC<TLabelCluster>("TLabelCluster");
}
