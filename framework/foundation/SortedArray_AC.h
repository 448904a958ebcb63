// An array of records (values, not pointers) kept in the order of its Compare, and its iterator.
// An element inserted in order goes after the elements equal to it, so equal elements keep the
// order in which they came (a list read from a stream comes back in stream order). The default
// Compare finds every pair equal: elements then simply stay in insertion order.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/foundation/DynamicArray_AC.h"

template <class T>
class TemplateSortedArray_AC : public CDynamicArray_AC {
public:
    static constexpr SInt16 kDefaultElementSize = SInt16(sizeof(T) < 0x7FFF ? sizeof(T) : 0x7FFF);

    // The element size is the recorded one (the size of an element in the classic layout), which
    // subclasses set when it differs from the in-memory record.
    explicit TemplateSortedArray_AC(SInt16 elementSize = kDefaultElementSize,
                                    SInt32 allocationIncrement = kDefaultAllocationIncrement_AC)
        : CDynamicArray_AC(elementSize, allocationIncrement) {}
    TemplateSortedArray_AC(const TemplateSortedArray_AC&) = default;
    TemplateSortedArray_AC& operator=(const TemplateSortedArray_AC&) = default;
    ~TemplateSortedArray_AC() override = default;

    ArrayIndex_AC GetSize() const override { return ArrayIndex_AC(fElements.size()); }
    bool IsValidIndex(ArrayIndex_AC index) const { return index >= 1 && index <= GetSize(); }
    // A copy of the element; a default record for an index outside the array.
    T At(ArrayIndex_AC index) const { return IsValidIndex(index) ? fElements[size_t(index - 1)] : T{}; }
    // The element in place, or nullptr; valid until the array next changes.
    T* ElementAt(ArrayIndex_AC index) { return IsValidIndex(index) ? &fElements[size_t(index - 1)] : nullptr; }
    const T* ElementAt(ArrayIndex_AC index) const {
        return IsValidIndex(index) ? &fElements[size_t(index - 1)] : nullptr;
    }
    void AtPut(ArrayIndex_AC index, const T& element) {
        if (IsValidIndex(index)) fElements[size_t(index - 1)] = element;
    }

    ArrayIndex_AC InsertElementInOrder(const T& element) {
        auto at = std::upper_bound(fElements.begin(), fElements.end(), element,
                                   [this](const T& a, const T& b) { return Compare(a, b) < 0; });
        ArrayIndex_AC index = ArrayIndex_AC(at - fElements.begin() + 1);
        InsertBefore(index, element);
        return index;
    }
    void InsertFirst(const T& element) { InsertBefore(1, element); }
    void InsertLast(const T& element) { InsertBefore(GetSize() + 1, element); }
    // Before the element at `index`, clamped to 1 .. GetSize() + 1.
    void InsertBefore(ArrayIndex_AC index, const T& element) {
        index = std::clamp<ArrayIndex_AC>(index, 1, GetSize() + 1);
        fElements.insert(fElements.begin() + (index - 1), element);
        ElementsInserted(index, 1);
    }
    // Removes up to `count` elements from `index` on; nothing for an index outside the array.
    void DeleteElementsAt(ArrayIndex_AC index, ArrayIndex_AC count) {
        if (!IsValidIndex(index) || count <= 0) return;
        count = std::min(count, GetSize() - index + 1);
        fElements.erase(fElements.begin() + (index - 1), fElements.begin() + (index - 1 + count));
        ElementsRemoved(index, count);
    }
    void DeleteElementAt(ArrayIndex_AC index) { DeleteElementsAt(index, 1); }
    void RemoveAll() override {
        std::vector<T>().swap(fElements);
        AllElementsRemoved();
    }

    // The first element that Compare finds equal to `key`, or 0.
    ArrayIndex_AC Search(const T& key) const {
        auto at = std::lower_bound(fElements.begin(), fElements.end(), key,
                                   [this](const T& a, const T& b) { return Compare(a, b) < 0; });
        if (at == fElements.end() || Compare(*at, key) != kItemEqual_AC) return kEmptyIndex_AC;
        return ArrayIndex_AC(at - fElements.begin() + 1);
    }
    // Puts the elements in Compare order; equal elements keep their order.
    void Sort() {
        std::stable_sort(fElements.begin(), fElements.end(),
                         [this](const T& a, const T& b) { return Compare(a, b) < 0; });
    }
    virtual CompareResult_AC Compare(const T&, const T&) const { return kItemEqual_AC; }

private:
    std::vector<T> fElements;
};

// Iterates a sorted array, answering each element in place (see CArrayIterator_AC for what
// changes of the array do to it).
template <class T>
class TemplateArrayIterator_AC : public TemplateTypedIterator_AC<T, TemplateArrayIterator_AC<T>> {
public:
    explicit TemplateArrayIterator_AC(TemplateSortedArray_AC<T>* array, bool forward = true)
        : TemplateTypedIterator_AC<T, TemplateArrayIterator_AC<T>>(array, forward), fArray(array) {}

private:
    friend class TemplateTypedIterator_AC<T, TemplateArrayIterator_AC<T>>;
    T* ItemAt(ArrayIndex_AC index) const { return fArray->ElementAt(index); }

    TemplateSortedArray_AC<T>* fArray;  // not owned; read only while the iterator is attached to it
};
