// The resource IDs the editor never gives a resource it makes or renumbers, by type: the IDs the
// system and the framework keep for themselves, and those a type stands for without a resource.
#pragma once

#include "framework/toolbox/MacTypes.h"

// True when the editor may give a resource of the type this ID: inside the signed 16-bit range
// and in no reserved range of the type.
bool IsFreeToGive(ResType type, SInt32 id);
