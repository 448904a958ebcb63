#include "editor/EditorUnits.h"

void InitDirectEditText() {}
void InitUMeasWnd() {}
void InitUDecompose() {}
void InitUHierWnd() {}
