// What kind of object the framework's readers are reading: adorners of an adorner list,
// behaviors of an event handler, a view's drawing environment, or anything else.
#pragma once

#include "framework/toolbox/MacTypes.h"

inline constexpr SInt16 kReadingNothing = 0;
inline constexpr SInt16 kReadingAdorners = 1;
inline constexpr SInt16 kReadingBehaviors = 2;
inline constexpr SInt16 kReadingDrawingEnvironment = 3;

inline SInt16 gReadingObject = kReadingNothing;
