/*
 * Numbers a stream's objects from 1: a vector holds the objects in index order and a map finds an
 * object's index.
 */
#include "streams/StreamContext_AC.h"

#include <algorithm>

SInt32 CStreamContext_AC::Add(const MStreamable_AC* object, bool force, bool& added) {
    // An object already present keeps its index; added then only echoes force.
    if (auto it = fIndexOf.find(object); it != fIndexOf.end()) {
        added = force;
        return it->second;
    }
    // The context hands objects back to readers, which change them; it never changes them itself.
    fObjects.push_back(const_cast<MStreamable_AC*>(object));
    SInt32 index = SInt32(fObjects.size());
    fIndexOf.emplace(object, index);
    added = true;
    return index;
}

MStreamable_AC* CStreamContext_AC::Find(SInt32 index) const {
    if (index < 1 || index > GetCount()) return nullptr;
    return fObjects[size_t(index - 1)];
}

// Appends even an object already present; its lookup moves to the new index.
SInt32 CStreamContext_AC::AppendNew(MStreamable_AC* object) {
    fObjects.push_back(object);
    SInt32 index = SInt32(fObjects.size());
    fIndexOf.insert_or_assign(object, index);
    return index;
}

void CStreamContext_AC::ForgetFrom(SInt32 index) {
    // Slots are nulled, not erased, so later indices keep their numbers; a lookup is dropped only
    // when it points at this slot.
    for (SInt32 i = std::max<SInt32>(index, 1); i <= GetCount(); ++i) {
        MStreamable_AC*& entry = fObjects[size_t(i - 1)];
        if (!entry) continue;
        if (auto it = fIndexOf.find(entry); it != fIndexOf.end() && it->second == i) fIndexOf.erase(it);
        entry = nullptr;
    }
}

void CStreamContext_AC::Remove(SInt32 first, SInt32 last) {
    first = std::max<SInt32>(first, 1);
    last = std::min(last, GetCount());
    if (first > last) return;
    // Erasing shifts the later indices down, so the map is rebuilt.
    fObjects.erase(fObjects.begin() + (first - 1), fObjects.begin() + last);
    Reindex();
}

void CStreamContext_AC::Reindex() {
    fIndexOf.clear();
    for (size_t i = 0; i < fObjects.size(); ++i)
        if (fObjects[i]) fIndexOf.emplace(fObjects[i], SInt32(i + 1));
}
