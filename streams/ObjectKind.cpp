#include "streams/ObjectKind.h"

#include <typeinfo>
#include <unordered_map>

#include "framework/views/Adorner.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

UInt8 KindOfClass(const MStreamable_AC& object) {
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
    if (!object) return 0;
    // One type_info object per class, so its address is the key; the last answer is the likely
    // one (a view's fields ask several times in a row).
    struct Remembered {
        const std::type_info* type = nullptr;
        UInt8 kind = 0;
    };
    static Remembered last;
    static std::unordered_map<const std::type_info*, UInt8> kinds;
    const std::type_info* type = &typeid(*object);
    if (last.type == type) return last.kind;
    auto known = kinds.find(type);
    if (known == kinds.end()) known = kinds.emplace(type, KindOfClass(*object)).first;
    last = {type, known->second};
    return known->second;
}
