// Waiting a number of ticks (sixtieths of a second). The toolbox only counts the ticks asked for
// (tests check the pauses a caller made); the screen in use registers a hook that really waits.
#pragma once

#include <functional>

#include "framework/toolbox/MacTypes.h"

void Delay(UInt32 ticks);
UInt32 GetDelayedTicks();  // all the ticks waited since the last reset
void ResetDelayedTicks();
using DelayHook = std::function<void(UInt32 ticks)>;
void SetDelayHook(DelayHook hook);  // empty: waits are only counted
