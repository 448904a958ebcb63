/*
 * Adds each requested wait to a tick total, which only ResetDelayedTicks clears, and passes the
 * wait to any registered hook.
 */
#include "framework/toolbox/Delay.h"

namespace {
UInt32 gDelayedTicks = 0;
DelayHook gDelayHook;
}  // namespace

void Delay(UInt32 ticks) {
    gDelayedTicks += ticks;
    if (gDelayHook) gDelayHook(ticks);
}

UInt32 GetDelayedTicks() { return gDelayedTicks; }
void ResetDelayedTicks() { gDelayedTicks = 0; }
void SetDelayHook(DelayHook hook) { gDelayHook = std::move(hook); }
