#include "framework/foundation/DynamicArray_AC.h"

#include <algorithm>

CDynamicArray_AC::CDynamicArray_AC(SInt16 elementSize, SInt32 allocationIncrement)
    : fElementSize(elementSize), fElementSizeShift(ShiftForElementSize(elementSize)),
      fAllocationIncrement(allocationIncrement) {}

CDynamicArray_AC::CDynamicArray_AC(const CDynamicArray_AC& other)
    : fElementSize(other.fElementSize), fElementSizeShift(other.fElementSizeShift),
      fAllocationIncrement(other.fAllocationIncrement) {}

// Assignment replaces every element, so running iterators of this array end.
CDynamicArray_AC& CDynamicArray_AC::operator=(const CDynamicArray_AC& other) {
    AllElementsRemoved();
    fElementSize = other.fElementSize;
    fElementSizeShift = other.fElementSizeShift;
    fAllocationIncrement = other.fAllocationIncrement;
    return *this;
}

CDynamicArray_AC::~CDynamicArray_AC() {
    for (CArrayIterator_AC* iterator : fIterators) iterator->Detach();
}

void CDynamicArray_AC::SetStorageParameters(SInt16 elementSize, SInt16 elementSizeShift, SInt32 allocationIncrement) {
    fElementSize = elementSize;
    fElementSizeShift = elementSizeShift;
    fAllocationIncrement = allocationIncrement;
}

SInt16 CDynamicArray_AC::ShiftForElementSize(SInt16 elementSize) {
    if (elementSize <= 0 || (elementSize & (elementSize - 1)) != 0) return 0;
    SInt16 shift = 0;
    while ((1 << shift) < elementSize) ++shift;
    return shift;
}

void CDynamicArray_AC::ElementsInserted(ArrayIndex_AC index, ArrayIndex_AC count) const {
    if (count > 0)
        for (CArrayIterator_AC* iterator : fIterators) iterator->Inserted(index, count);
}

void CDynamicArray_AC::ElementsRemoved(ArrayIndex_AC index, ArrayIndex_AC count) const {
    if (count > 0)
        for (CArrayIterator_AC* iterator : fIterators) iterator->Removed(index, count);
}

void CDynamicArray_AC::AllElementsRemoved() const {
    for (CArrayIterator_AC* iterator : fIterators) iterator->Cleared();
}

CArrayIterator_AC::CArrayIterator_AC(const CDynamicArray_AC* array, bool forward) : fArray(array), fForward(forward) {
    if (fArray) fArray->fIterators.push_back(this);
    Reset();
}

CArrayIterator_AC::~CArrayIterator_AC() {
    if (!fArray) return;
    auto& list = fArray->fIterators;
    list.erase(std::find(list.begin(), list.end(), this));
}

void CArrayIterator_AC::Reset() {
    fCurrentRemoved = false;
    fEnded = false;
    fIndex = !fArray ? 0 : fForward ? 1 : fArray->GetSize();
}

bool CArrayIterator_AC::More() const { return !fEnded && fArray && fIndex >= 1 && fIndex <= fArray->GetSize(); }

void CArrayIterator_AC::Advance() {
    if (fEnded || !fArray) return;
    if (fCurrentRemoved) {
        fCurrentRemoved = false;  // already on the element after the removed one
    } else if (fForward) {
        if (fIndex <= fArray->GetSize()) ++fIndex;
    } else {
        if (fIndex >= 1) --fIndex;
    }
}

ArrayIndex_AC CArrayIterator_AC::GetCurrentIndex() const { return More() && !fCurrentRemoved ? fIndex : 0; }

// Insertion at `index` puts the new elements before the element that stood there. Forwards, the
// iterator's index moves up when they land at or before it (they are behind it, or in the gap of
// a removed current element); backwards it moves up only when they land at or before it too,
// which puts them ahead of it, still to be visited.
void CArrayIterator_AC::Inserted(ArrayIndex_AC index, ArrayIndex_AC count) {
    if (index <= fIndex) fIndex += count;
}

void CArrayIterator_AC::Removed(ArrayIndex_AC index, ArrayIndex_AC count) {
    for (ArrayIndex_AC k = 0; k < count; ++k) {
        if (index < fIndex) {
            --fIndex;
        } else if (index == fIndex) {
            // The element the iterator stands on (or would visit next) goes: forwards its
            // successor slides into its place; backwards the next one to visit is the one before.
            if (!fForward) --fIndex;
            fCurrentRemoved = true;
        }
    }
}

// Elements that come after RemoveAll (or with an assignment) are not visited.
void CArrayIterator_AC::Cleared() {
    fCurrentRemoved = false;
    fEnded = true;
}

void CArrayIterator_AC::Detach() {
    fArray = nullptr;
    fCurrentRemoved = false;
    fEnded = true;
}
