// Which palette tool is in force (gActiveTool), as the worksheet's pointer handling asks it.
#pragma once

#include "framework/toolbox/MacTypes.h"

bool ArrowToolSelected();
bool MarqueeToolSelected();
bool TextToolSelected();
// The standard creation tools 4000 to 4021 and one tool from 4024 on per registered view helper.
bool CreationToolSelected();
bool IsCreationTool(SInt16 tool, SInt16 numberOfViewHelpers);
