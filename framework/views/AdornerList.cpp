/*
 * Keeps the entries sorted by priority as they are inserted. Each entry holds one use of its
 * adorner: AddAdorner takes it, while RemoveAdorner, RemoveAll and the destructor give it back.
 */
#include "framework/views/AdornerList.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Adorner.h"

TAdornerList::~TAdornerList() { RemoveAll(); }

bool TAdornerList::AddAdorner(TAdorner* adorner, SInt8 priority) {
    ThrowIfNULL_AC(adorner, paramErr);
    auto at = fEntries.begin();
    // The scan stops at the first higher priority, so a newcomer goes after its equals. With
    // priorities 32, 64, 64, 95, adding at 64 inserts at index 3. Duplicates are only looked for
    // within the same priority, so one adorner at two priorities is two entries.
    for (; at != fEntries.end() && at->fPriority <= priority; ++at)
        if (at->fPriority == priority && at->fAdorner == adorner) return false;
    fEntries.insert(at, AdornerElement{priority, adorner});
    adorner->AddUse();
    return true;
}

bool TAdornerList::RemoveAdorner(TAdorner* adorner) {
    SInt32 removed = 0;
    for (auto it = fEntries.begin(); it != fEntries.end();) {
        if (it->fAdorner == adorner) {
            it = fEntries.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    // Let go only after the list no longer refers to it: the last use may destroy it.
    for (SInt32 i = 0; i < removed; ++i) adorner->RemoveUse();
    return removed > 0;
}

void TAdornerList::RemoveAll() {
    // Emptying the list before any RemoveUse means an adorner destroyed by its last use is no
    // longer in fEntries.
    std::vector<AdornerElement> entries;
    entries.swap(fEntries);
    for (const AdornerElement& e : entries) e.fAdorner->RemoveUse();
}
