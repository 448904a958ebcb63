// The objects met so far on one stream, numbered from 1 in the order they were met, so that an
// object reachable twice is written once and referred to by its index afterwards.
#pragma once

#include <vector>

#include "framework/foundation/Streamable_AC.h"
#include "framework/toolbox/MacTypes.h"

class CStreamContext_AC {
public:
    CStreamContext_AC() = default;
    virtual ~CStreamContext_AC() = default;
    CStreamContext_AC(const CStreamContext_AC&) = delete;
    CStreamContext_AC& operator=(const CStreamContext_AC&) = delete;

    // The object's index. An object not yet in the context is appended and `added` is true;
    // one already there keeps its index and `added` is false unless `force` is set.
    virtual SInt32 Add(const MStreamable_AC* object, bool force, bool& added);
    // The object at a 1-based index; nullptr outside 1 to GetCount() and for a forgotten entry.
    virtual MStreamable_AC* Find(SInt32 index) const;

    SInt32 GetCount() const { return SInt32(fObjects.size()); }
    // Appends an object that was just made, so it takes the next index even if a stale entry
    // happens to hold the same address.
    SInt32 AppendNew(MStreamable_AC* object);
    // Entries from `index` to the end keep their places but no longer resolve: their objects
    // are gone (an object that could not be read or attached, and everything made inside it).
    void ForgetFrom(SInt32 index);
    // The object's entry keeps its place but no longer resolves: the object is about to go (an
    // object made only for one write), and an object made later at its address must get an
    // entry of its own rather than a back-reference to it.
    void Forget(const MStreamable_AC* object);
    // Removes the entries first to last (1-based, inclusive); the later ones move up.
    void Remove(SInt32 first, SInt32 last);

private:
    // The index of each object, in an open-addressing table of indices whose keys are the
    // entries themselves (a stream meets tens of thousands of objects; a node per object would
    // cost an allocation each). 0 marks an empty slot.
    SInt32 IndexOf(const MStreamable_AC* object) const;  // 0 when absent
    void SetIndex(const MStreamable_AC* object, SInt32 index);
    void EraseIndex(const MStreamable_AC* object);
    size_t SlotOf(const MStreamable_AC* object) const;
    void Rehash(size_t slotCount);
    void Reindex();
    // Indexes the entries appended by AppendNew since the last lookup. A reader only appends
    // and finds by index, so it never pays for the table.
    void CatchUp();

    std::vector<MStreamable_AC*> fObjects;  // not owned
    std::vector<SInt32> fSlots;             // a power of two in size, at most half full
    size_t fUsedSlots = 0;
    int fSlotShift = 64;       // 64 - log2(fSlots.size())
    size_t fIndexedCount = 0;  // the leading entries that the table holds
};
