#include "viewclasses/ViewClassUnits.h"

#include "editor/EditorGlobals.h"
#include "streams/FrameworkRegistrations.h"

void InitUCIconButton() {}
