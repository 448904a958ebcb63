/*
 * Keeps the intrusive list's links and count in step. An item joins at either end through Adopt,
 * which first takes it out of any list it is in. It leaves through Remove, which both the list's
 * and the item's destructors call, so neither is left pointing at the other.
 */
#include "app/util/HashTable_VX.h"

CListItem_VX::~CListItem_VX() {
    if (fList) fList->Remove(this);
}

CLinkedList_VX::~CLinkedList_VX() {
    // Items outlive the list; they must not point back into it.
    while (fFirst) Remove(fFirst);
}

void CLinkedList_VX::Adopt(CListItem_VX* item) {
    if (item->fList) item->fList->Remove(item);
    item->fList = this;
    ++fCount;
}

void CLinkedList_VX::Append(CListItem_VX* item) {
    if (!item) return;
    Adopt(item);
    item->fPrevious = fLast;
    item->fNext = nullptr;
    if (fLast)
        fLast->fNext = item;
    else
        fFirst = item;
    fLast = item;
    // The hook runs only after every link is set, so it sees the item already in place.
    item->HandleListInsertion();
}

void CLinkedList_VX::Push(CListItem_VX* item) {
    if (!item) return;
    Adopt(item);
    item->fNext = fFirst;
    item->fPrevious = nullptr;
    if (fFirst)
        fFirst->fPrevious = item;
    else
        fLast = item;
    fFirst = item;
    item->HandleListInsertion();
}

void CLinkedList_VX::Remove(CListItem_VX* item) {
    // An item of another list, or of none, is ignored, so fCount never drops for an item this list
    // did not count.
    if (!item || item->fList != this) return;
    --fCount;
    if (item->fPrevious)
        item->fPrevious->fNext = item->fNext;
    else
        fFirst = item->fNext;
    if (item->fNext)
        item->fNext->fPrevious = item->fPrevious;
    else
        fLast = item->fPrevious;
    item->fNext = item->fPrevious = nullptr;
    item->fList = nullptr;
    item->HandleListRemoval();
}
