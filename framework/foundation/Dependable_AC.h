// Change notification between objects: an object announces a change with Changed, and every
// object registered as its dependent hears of it through DoUpdate. A link lasts until either
// side removes it or is destroyed; neither side owns the other.
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"

using ChangeID_AC = SInt32;

// The scope a notification runs in. Links are kept on the objects themselves, so the framework
// passes nullptr; the parameter is there for overrides of DoUpdate that pass it on.
class CDependencySpace_AC;

class MDependable_AC {
public:
    virtual ~MDependable_AC();

    // A dependent is registered once however often it is added; nullptr is ignored.
    void AddDependent(MDependable_AC* dependent);
    void RemoveDependent(MDependable_AC* dependent);
    void RemoveAllDependents();
    void RemoveFromAllNotifiers();  // stops hearing about every object this one depends on
    bool HasDependent(const MDependable_AC* dependent) const;
    SInt32 CountDependents() const { return SInt32(fDependents.size()); }

    // Calls DoUpdate(changeCode, this, changeData, nullptr) on each dependent in the order they
    // were added. Dependents may be removed or destroyed while this runs, also this object
    // itself: a removed dependent that has not heard yet is not called. A dependent added while
    // it runs hears only later changes.
    virtual void Changed(ChangeID_AC changeCode, void* changeData = nullptr);
    // A change of an object this one depends on; by default nothing happens.
    virtual void DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                          CDependencySpace_AC* dependencySpace);

protected:
    MDependable_AC() = default;
    // Links belong to the object, not to its value: a copy starts with none, and assignment keeps
    // the links the object has.
    MDependable_AC(const MDependable_AC&) {}
    MDependable_AC& operator=(const MDependable_AC&) { return *this; }

private:
    void Unlink(MDependable_AC* dependent);

    std::vector<MDependable_AC*> fDependents;  // not owned
    std::vector<MDependable_AC*> fNotifiers;   // not owned: the objects this one is a dependent of
};
