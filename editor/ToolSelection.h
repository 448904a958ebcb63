// Which palette tool is in force (gActiveTool), as the worksheet's pointer handling asks it.
#pragma once

#include "app/util/EditorGlobals.h"  // the arrow, marquee and text tools' queries
#include "framework/toolbox/MacTypes.h"

// The standard creation tools 4000 to 4021 and one tool from 4024 on per registered view helper.
bool CreationToolSelected();
bool IsCreationTool(SInt16 tool, SInt16 numberOfViewHelpers);
