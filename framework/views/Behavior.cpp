/*
 * Clone copies a behavior through a stream. A copy that is not a TBehavior is freed and null is
 * returned.
 */
#include "framework/views/Behavior.h"

#include <memory>

#include "framework/foundation/ClassRegistration_AC.h"

TBehavior::TBehavior(IdentifierType identifier) : fIdentifier(identifier) {}

TBehavior* TBehavior::Clone() const {
    std::unique_ptr<MStreamable_AC> copy(CopyThroughStream_AC(*this));
    auto* made = dynamic_cast<TBehavior*>(copy.get());
    if (made) copy.release();
    return made;
}
