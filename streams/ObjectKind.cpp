/*
 * Works out which framework base classes a streamable object's class derives from, as kind bits,
 * and remembers the answer per dynamic class.
 */
#include "streams/ObjectKind.h"

#include <typeinfo>

#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

UInt8 KindOfClass(const MStreamable_AC& object) {
    // Each bit is tested on its own, so a class derived from both TView and TWindow would get 1 |
    // 2 = 3.
    UInt8 kind = 0;
    if (dynamic_cast<const TView*>(&object)) kind |= kKindView;
    if (dynamic_cast<const TWindow*>(&object)) kind |= kKindWindow;
    if (dynamic_cast<const TScrollerScrollBar*>(&object)) kind |= kKindScrollerScrollBar;
    if (dynamic_cast<const TScroller*>(&object)) kind |= kKindScroller;
    if (dynamic_cast<const TBehavior*>(&object)) kind |= kKindBehavior;
    if (dynamic_cast<const TAdorner*>(&object)) kind |= kKindAdorner;
    if (dynamic_cast<const TDrawingEnvironment*>(&object)) kind |= kKindDrawingEnvironment;
    return kind;
}

}  // namespace

UInt8 KindOf(const MStreamable_AC* object) {
    // A null pointer has no dynamic type to key on, so it answers 0 first.
    if (!object) return 0;
    static CClassAnswers_AC<UInt8> kinds;
    // Keyed by the most-derived type, so every object of one class can share the answer.
    return kinds.Get(typeid(*object), [object] { return KindOfClass(*object); });
}
