#include "app/ProtoUnits.h"

#include "app/ViewerWindow.h"
#include "viewclasses/IncludeView_VX.h"

void InitUProtoDoc() { RegisterViewerClasses(); }

void InitUVBCMgr() { InitUIncludeViews(); }
