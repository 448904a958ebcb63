// Which kind of object the framework's readers are reading at the moment, for a stream that
// stands in a generic object where it cannot make the one a record names: adorners while an
// adorner list reads its entries, behaviors while an event handler reads its chain, a drawing
// environment while a view reads its own. Each reader sets it just before those reads and sets it
// back to 0 (not to what it was) after them.
#pragma once

#include "framework/toolbox/MacTypes.h"

inline constexpr SInt16 kReadingNothing = 0;
inline constexpr SInt16 kReadingAdorners = 1;
inline constexpr SInt16 kReadingBehaviors = 2;
inline constexpr SInt16 kReadingDrawingEnvironment = 3;

inline SInt16 gReadingObject = kReadingNothing;

// Sets gReadingObject for a scope; it is 0 again when the scope ends, also by an exception, so a
// failed read leaves no stale value for the next stream.
class CReadingObject {
public:
    explicit CReadingObject(SInt16 kind) { gReadingObject = kind; }
    ~CReadingObject() { gReadingObject = kReadingNothing; }
    CReadingObject(const CReadingObject&) = delete;
    CReadingObject& operator=(const CReadingObject&) = delete;
};
