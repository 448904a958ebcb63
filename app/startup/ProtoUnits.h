// The registering function of the documents' and view lists' unit (the view-resource managers'
// own, InitUVBCMgr, is beside the proto view).
#pragma once

void InitUProtoDoc();
