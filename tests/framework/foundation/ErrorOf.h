// The OS error an action raises, or noErr when it raises none.
#pragma once

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/MacErrors.h"

template <class F>
OSErr ErrorOf(F&& action) {
    try {
        action();
    } catch (const CException_AC& e) { return e.GetError(); }
    return noErr;
}
