#include "framework/views/EventHandler.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Behavior.h"

TEventHandler::~TEventHandler() {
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

void TEventHandler::AddBehavior(TBehavior* behavior) {
    ThrowIfNULL_AC(behavior, paramErr);
    if (behavior->fOwner || behavior->fNextBehavior) ThrowException_AC(paramErr, "behavior already has an owner");
    TBehavior** link = &fFirstBehavior;
    while (*link) {
        if (*link == behavior) ThrowException_AC(paramErr, "behavior already in the chain");
        link = &(*link)->fNextBehavior;
    }
    *link = behavior;
    behavior->SetOwner(this);
}

bool TEventHandler::RemoveBehavior(TBehavior* behavior) {
    for (TBehavior** link = &fFirstBehavior; *link; link = &(*link)->fNextBehavior) {
        if (*link != behavior) continue;
        *link = behavior->fNextBehavior;
        behavior->fNextBehavior = nullptr;
        behavior->SetOwner(nullptr);
        return true;
    }
    return false;
}
