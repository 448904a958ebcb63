/*
 * InitUDecompose and InitUHierWnd have nothing to register, so each returns at once.
 */
#include "editor/EditorUnits.h"

void InitUDecompose() {}
void InitUHierWnd() {}
