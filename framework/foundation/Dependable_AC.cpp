#include "framework/foundation/Dependable_AC.h"

#include <algorithm>

#include "framework/foundation/ScopeGuards_AC.h"

namespace {

// One running Changed: the dependents before `next` have been called, those from `end` on were
// added while it runs. `notifier` becomes nullptr when the object is destroyed meanwhile.
struct Notification {
    MDependable_AC* notifier;
    size_t next;
    size_t end;
};

// Every Changed running now, innermost last (notifications nest when a DoUpdate announces a
// change in turn). The framework notifies on one thread.
std::vector<Notification*> gRunning;

bool Erase(std::vector<MDependable_AC*>& list, const MDependable_AC* object) {
    auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
}  // namespace

MDependable_AC::~MDependable_AC() {
    for (Notification* n : gRunning)
        if (n->notifier == this) n->notifier = nullptr;
    RemoveAllDependents();
    RemoveFromAllNotifiers();
}

void MDependable_AC::AddDependent(MDependable_AC* dependent) {
    if (!dependent || HasDependent(dependent)) return;
    fDependents.push_back(dependent);
    dependent->fNotifiers.push_back(this);
}

void MDependable_AC::RemoveDependent(MDependable_AC* dependent) {
    if (!dependent || !HasDependent(dependent)) return;
    Unlink(dependent);
    Erase(dependent->fNotifiers, this);
}

void MDependable_AC::RemoveAllDependents() {
    std::vector<MDependable_AC*> dependents;
    dependents.swap(fDependents);
    for (Notification* n : gRunning)
        if (n->notifier == this) n->next = n->end = 0;
    for (MDependable_AC* dependent : dependents) Erase(dependent->fNotifiers, this);
}

void MDependable_AC::RemoveFromAllNotifiers() {
    std::vector<MDependable_AC*> notifiers;
    notifiers.swap(fNotifiers);
    for (MDependable_AC* notifier : notifiers) notifier->Unlink(this);
}

bool MDependable_AC::HasDependent(const MDependable_AC* dependent) const {
    return std::find(fDependents.begin(), fDependents.end(), dependent) != fDependents.end();
}

void MDependable_AC::Unlink(MDependable_AC* dependent) {
    auto found = std::find(fDependents.begin(), fDependents.end(), dependent);
    if (found == fDependents.end()) return;
    size_t index = size_t(found - fDependents.begin());
    fDependents.erase(found);
    for (Notification* n : gRunning) {
        if (n->notifier != this) continue;
        if (index < n->next) --n->next;
        if (index < n->end) --n->end;
    }
}

void MDependable_AC::Changed(ChangeID_AC changeCode, void* changeData) {
    Notification notification{this, 0, fDependents.size()};
    gRunning.push_back(&notification);
    CScopeExit_AC pop([] { gRunning.pop_back(); });
    while (notification.next < notification.end) {
        MDependable_AC* dependent = fDependents[notification.next++];
        dependent->DoUpdate(changeCode, this, changeData, nullptr);
        if (!notification.notifier) return;  // a dependent destroyed this object: its fields are gone
    }
}

void MDependable_AC::DoUpdate(ChangeID_AC, MDependable_AC*, void*, CDependencySpace_AC*) {}
