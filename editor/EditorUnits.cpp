#include "editor/EditorUnits.h"

void InitDirectEditText() {}
void InitUDecompose() {}
void InitUHierWnd() {}
