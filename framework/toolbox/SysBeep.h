// The system beep. The toolbox counts beeps (tests check that a refused action beeped); the
// screen in use registers a hook that plays a short tone or flashes the menu bar.
#pragma once

#include <functional>

#include "framework/toolbox/MacTypes.h"

void SysBeep(SInt16 duration);  // duration in ticks, as the caller asks
UInt32 GetSysBeepCount();
void ResetSysBeepCount();
using SysBeepHook = std::function<void(SInt16 duration)>;
void SetSysBeepHook(SysBeepHook hook);  // empty: beeps are only counted
