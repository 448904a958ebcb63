#include "editor/EditorUnits.h"

void InitDirectEditText() {}
