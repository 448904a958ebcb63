#include "app/ProtoUnits.h"

#include "viewclasses/IncludeView_VX.h"

void InitUProtoDoc() {}

void InitUVBCMgr() { InitUIncludeViews(); }
