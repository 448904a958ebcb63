// What every edit-mode view class (…_VX) and every plain twin (…_MA) has in common: it is a
// framework class under another name, registered so that either the framework's signature or
// the name alone makes it, and it copies itself as the same class. A class adds its own
// behaviour on top of TViewTwin, usually through one of the small mix-ins beside its own class.
#pragma once

#include <memory>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/Geometry_AC.h"
#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"
#include "framework/foundation/ClassRegistration_AC.h"

// A new object of the same registered class with the same fields, subviews, adorners and
// behaviors, made by writing the object to a view stream and reading it back. The object's class
// must be registered; the caller owns the copy.
MStreamable_AC* CopyThroughStream(const MStreamable_AC& object);

// The copy as the object's own class.
template <class T>
std::unique_ptr<T> CopyAs(const T& object) {
    std::unique_ptr<MStreamable_AC> copy(CopyThroughStream(object));
    auto* typed = dynamic_cast<T*>(copy.get());
    ThrowIfBadCast_AC(typed);
    copy.release();
    return std::unique_ptr<T>(typed);
}

// Derived is the class being defined, Base the framework class it stands for.
template <class Derived, class Base>
class TViewTwin : public Base {
public:
    using Base::Base;

    // A copy of the same class. Fields that streams do not carry (a placeholder's state) are
    // copied by Derived::CopyStateTo when it has one.
    std::unique_ptr<Derived> Clone() const {
        const auto& self = static_cast<const Derived&>(*this);
        std::unique_ptr<Derived> copy = CopyAs(self);
        if constexpr (requires(Derived & d) { self.CopyStateTo(d); }) self.CopyStateTo(*copy);
        return copy;
    }
};

// Gives a view just made its frame and size determiners, as the framework's constructors take
// them.
void PlaceNewView(TView& view, const CLongPoint_AC& location, const CLongPoint_AC& size,
                  SizeDeterminer hDeterminer = sizeVariable, SizeDeterminer vDeterminer = sizeVariable);

// An edit-mode class takes over the framework class's signature: registered after the
// framework's own classes, the later binding wins.
template <class T>
void RegisterEditModeClass(const char* className, OSType signature) {
    CClassRegistration_AC::RegisterClass_AC<T>(className);
    CClassRegistration_AC::RegisterSignature(className, signature);
}

// A plain twin is made only where a stream names its class.
template <class T>
void RegisterPlainTwin(const char* className) {
    CClassRegistration_AC::RegisterClass_AC<T>(className);
}
