#include "framework/foundation/StreamContext_AC.h"

#include <algorithm>
#include <bit>

size_t CStreamContext_AC::SlotOf(const MStreamable_AC* object) const {
    // Fibonacci hashing: the top bits of the product mix every bit of the address.
    auto bits = UInt64(reinterpret_cast<uintptr_t>(object));
    return size_t((bits * 0x9E3779B97F4A7C15ull) >> fSlotShift);
}

SInt32 CStreamContext_AC::IndexOf(const MStreamable_AC* object) const {
    if (fSlots.empty()) return 0;
    size_t mask = fSlots.size() - 1;
    for (size_t i = SlotOf(object);; i = (i + 1) & mask) {
        SInt32 index = fSlots[i];
        if (index == 0) return 0;
        if (fObjects[size_t(index - 1)] == object) return index;
    }
}

void CStreamContext_AC::SetIndex(const MStreamable_AC* object, SInt32 index) {
    if ((fUsedSlots + 1) * 2 > fSlots.size()) Rehash(std::max<size_t>(64, fSlots.size() * 2));
    size_t mask = fSlots.size() - 1;
    for (size_t i = SlotOf(object);; i = (i + 1) & mask) {
        SInt32& slot = fSlots[i];
        if (slot == 0) {
            slot = index;
            ++fUsedSlots;
            return;
        }
        if (fObjects[size_t(slot - 1)] == object) {
            slot = index;
            return;
        }
    }
}

void CStreamContext_AC::EraseIndex(const MStreamable_AC* object) {
    if (fSlots.empty()) return;
    size_t mask = fSlots.size() - 1;
    size_t i = SlotOf(object);
    while (fSlots[i] != 0 && fObjects[size_t(fSlots[i] - 1)] != object) i = (i + 1) & mask;
    if (fSlots[i] == 0) return;
    // Backward-shift deletion keeps every probe sequence unbroken.
    for (size_t j = (i + 1) & mask; fSlots[j] != 0; j = (j + 1) & mask) {
        size_t home = SlotOf(fObjects[size_t(fSlots[j] - 1)]);
        if (((j - home) & mask) >= ((j - i) & mask)) {
            fSlots[i] = fSlots[j];
            i = j;
        }
    }
    fSlots[i] = 0;
    --fUsedSlots;
}

void CStreamContext_AC::Rehash(size_t slotCount) {
    std::vector<SInt32> old;
    old.swap(fSlots);
    fSlots.assign(slotCount, 0);
    fSlotShift = 64 - std::countr_zero(slotCount);
    fUsedSlots = 0;
    for (SInt32 index : old)
        if (index != 0) SetIndex(fObjects[size_t(index - 1)], index);
}

void CStreamContext_AC::CatchUp() {
    // In the order they were appended, so a later entry of an address wins as it did when
    // each was indexed on arrival.
    for (; fIndexedCount < fObjects.size(); ++fIndexedCount)
        if (fObjects[fIndexedCount]) SetIndex(fObjects[fIndexedCount], SInt32(fIndexedCount + 1));
}

SInt32 CStreamContext_AC::Add(const MStreamable_AC* object, bool force, bool& added) {
    CatchUp();
    if (SInt32 index = IndexOf(object)) {
        added = force;
        return index;
    }
    // The context hands objects back to readers, which change them; it never changes them itself.
    fObjects.push_back(const_cast<MStreamable_AC*>(object));
    SInt32 index = GetCount();
    SetIndex(object, index);
    fIndexedCount = fObjects.size();
    added = true;
    return index;
}

MStreamable_AC* CStreamContext_AC::Find(SInt32 index) const {
    if (index < 1 || index > GetCount()) return nullptr;
    return fObjects[size_t(index - 1)];
}

SInt32 CStreamContext_AC::AppendNew(MStreamable_AC* object) {
    fObjects.push_back(object);
    return GetCount();
}

void CStreamContext_AC::ForgetFrom(SInt32 index) {
    CatchUp();
    for (SInt32 i = std::max<SInt32>(index, 1); i <= GetCount(); ++i) {
        MStreamable_AC*& entry = fObjects[size_t(i - 1)];
        if (!entry) continue;
        if (IndexOf(entry) == i) EraseIndex(entry);
        entry = nullptr;
    }
}

void CStreamContext_AC::Forget(const MStreamable_AC* object) {
    CatchUp();
    SInt32 index = object ? IndexOf(object) : 0;
    if (index == 0) return;
    EraseIndex(object);  // while the entry still names the object, which the probing needs
    fObjects[size_t(index - 1)] = nullptr;
}

void CStreamContext_AC::Remove(SInt32 first, SInt32 last) {
    first = std::max<SInt32>(first, 1);
    last = std::min(last, GetCount());
    if (first > last) return;
    fObjects.erase(fObjects.begin() + (first - 1), fObjects.begin() + last);
    Reindex();
}

void CStreamContext_AC::Reindex() {
    fSlots.clear();
    fUsedSlots = 0;
    fSlotShift = 64;
    fIndexedCount = fObjects.size();
    // The first entry of an object keeps the index, as Add would have given it.
    for (size_t i = fObjects.size(); i-- > 0;)
        if (fObjects[i]) SetIndex(fObjects[i], SInt32(i + 1));
}
