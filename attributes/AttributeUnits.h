// The registering functions of the attribute panels' units; each registers the classes of its
// unit that exist.
#pragma once

void InitUResPicker();
void InitUAttrWnd();
