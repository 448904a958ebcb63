// What kind of object the framework's readers are reading: 1 an adorner of an adorner list, 2 a
// behavior of an event handler, 3 a view's drawing environment, 0 anything else.
#pragma once

#include "framework/toolbox/MacTypes.h"

inline SInt16 gReadingObject = 0;
