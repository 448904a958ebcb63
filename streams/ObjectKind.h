// What the streams need to know of an object's class on every record (whether it is a view, a
// window, a behavior, ...), asked of the run-time type once per class and then remembered: a
// document's views ask it several times each, and a dynamic cast walks the class hierarchy.
#pragma once

#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

enum ObjectKind : UInt8 {
    kKindView = 1 << 0,
    kKindWindow = 1 << 1,
    kKindScrollerScrollBar = 1 << 2,
    kKindScroller = 1 << 3,
    kKindBehavior = 1 << 4,
    kKindAdorner = 1 << 5,
    kKindDrawingEnvironment = 1 << 6,
};

// The kinds the object's class belongs to (0 for none, or no object).
UInt8 KindOf(const MStreamable_AC* object);

inline bool IsKind(const MStreamable_AC* object, UInt8 kinds) { return (KindOf(object) & kinds) != 0; }
