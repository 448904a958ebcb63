/*
 * Counts each beep and passes its duration to the registered hook, if any; resetting clears only
 * the count.
 */
#include "framework/toolbox/SysBeep.h"

namespace {
UInt32 gBeepCount = 0;
SysBeepHook gBeepHook;
}  // namespace

void SysBeep(SInt16 duration) {
    ++gBeepCount;
    if (gBeepHook) gBeepHook(duration);
}

UInt32 GetSysBeepCount() { return gBeepCount; }
void ResetSysBeepCount() { gBeepCount = 0; }
void SetSysBeepHook(SysBeepHook hook) { gBeepHook = std::move(hook); }
