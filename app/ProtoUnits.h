// The registering functions of the application's own units (documents and view lists, the
// view-resource managers).
#pragma once

void InitUProtoDoc();
// The view-resource managers' unit; it brings the edit-mode include views.
void InitUVBCMgr();
