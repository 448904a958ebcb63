#include "framework/views/EventHandler.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Behavior.h"

TEventHandler::~TEventHandler() {
    if (GetTarget() == this) SetTargetDirectly(nullptr);
    // One at a time rather than recursively: a chain read from a file can be thousands long.
    while (TBehavior* behavior = fFirstBehavior) {
        fFirstBehavior = behavior->fNextBehavior;
        delete behavior;
    }
}

SInt32 TEventHandler::CountBehaviors() const {
    SInt32 count = 0;
    for (TBehavior* b = fFirstBehavior; b; b = b->fNextBehavior) ++count;
    return count;
}

TBehavior* TEventHandler::GetBehaviorWithIdentifier(IdentifierType identifier) const {
    for (TBehavior* b = fFirstBehavior; b; b = b->fNextBehavior)
        if (b->GetIdentifier() == identifier) return b;
    return nullptr;
}

void TEventHandler::AddBehavior(TBehavior* behavior) { InsertBehavior(behavior, fLastBehavior); }

void TEventHandler::InsertBehavior(TBehavior* behavior, TBehavior* previous) {
    ThrowIfNULL_AC(behavior, paramErr);
    // Every behavior in a chain has its owner set (here, not only through the overridable
    // SetOwner), so this also refuses one that is in this chain already.
    if (behavior->fOwner || behavior->fNextBehavior) ThrowException_AC(paramErr, "behavior already has an owner");
    if (previous && previous->fOwner != this)
        ThrowException_AC(paramErr, "behavior to insert after is not in the chain");
    TBehavior*& link = previous ? previous->fNextBehavior : fFirstBehavior;
    behavior->fNextBehavior = link;
    link = behavior;
    if (fLastBehavior == previous) fLastBehavior = behavior;
    behavior->fOwner = this;
    try {
        behavior->SetOwner(this);
    } catch (...) {
        // A behavior that refuses this handler is not attached, and stays the caller's.
        link = behavior->fNextBehavior;
        if (fLastBehavior == behavior) fLastBehavior = previous;
        behavior->fNextBehavior = nullptr;
        behavior->fOwner = nullptr;
        throw;
    }
}

bool TEventHandler::RemoveBehavior(TBehavior* behavior) {
    TBehavior* previous = nullptr;
    for (TBehavior* b = fFirstBehavior; b; previous = b, b = b->fNextBehavior) {
        if (b != behavior) continue;
        (previous ? previous->fNextBehavior : fFirstBehavior) = behavior->fNextBehavior;
        if (fLastBehavior == behavior) fLastBehavior = previous;
        behavior->fNextBehavior = nullptr;
        behavior->fOwner = nullptr;
        behavior->SetOwner(nullptr);
        return true;
    }
    return false;
}
