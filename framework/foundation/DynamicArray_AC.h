// The base of the framework's lists and arrays: elements addressed by 1-based indices, the
// three storage parameters that the stream writes as an array's header, and the iterators that
// stay valid while the array changes under them.
//
// The storage parameters are recorded values: the element size and its shift as the classic
// array kept them, and the number of elements by which its storage grew. The elements live in
// standard containers in the subclasses, so any values (even ones read from a damaged file) are
// safe to keep; they are written back exactly as they were set.
#pragma once

#include <vector>

#include "framework/foundation/Iterator_AC.h"
#include "framework/toolbox/MacTypes.h"

using ArrayIndex_AC = SInt32;  // 1-based; 0 means no element
inline constexpr ArrayIndex_AC kEmptyIndex_AC = 0;

// Answers of the lists' and arrays' Compare.
using CompareResult_AC = SInt16;
inline constexpr CompareResult_AC kItemLessThan_AC = -1;
inline constexpr CompareResult_AC kItemEqual_AC = 0;
inline constexpr CompareResult_AC kItemGreaterThan_AC = 1;

inline constexpr SInt32 kDefaultAllocationIncrement_AC = 8;

class CArrayIterator_AC;

class CDynamicArray_AC {
public:
    virtual ~CDynamicArray_AC();

    virtual ArrayIndex_AC GetSize() const = 0;
    bool IsEmpty() const { return GetSize() == 0; }
    // Takes out every element and gives the storage back; running iterators end.
    virtual void RemoveAll() = 0;

    SInt16 GetElementSize() const { return fElementSize; }
    SInt16 GetElementSizeShift() const { return fElementSizeShift; }
    SInt32 GetAllocationIncrement() const { return fAllocationIncrement; }
    void SetStorageParameters(SInt16 elementSize, SInt16 elementSizeShift, SInt32 allocationIncrement);

    // The shift that goes with an element size: its base-2 logarithm when the size is a power of
    // two, else 0 (such elements are addressed by multiplying).
    static SInt16 ShiftForElementSize(SInt16 elementSize);

protected:
    CDynamicArray_AC(SInt16 elementSize, SInt32 allocationIncrement);
    // A copy takes the storage parameters, not the iterators of the original; assignment ends
    // the iterators running over the array assigned to.
    CDynamicArray_AC(const CDynamicArray_AC& other);
    CDynamicArray_AC& operator=(const CDynamicArray_AC& other);

    // Subclasses report every change of their element positions, so that iterators keep track.
    void ElementsInserted(ArrayIndex_AC index, ArrayIndex_AC count) const;
    void ElementsRemoved(ArrayIndex_AC index, ArrayIndex_AC count) const;
    void AllElementsRemoved() const;

private:
    friend class CArrayIterator_AC;

    SInt16 fElementSize = 0;
    SInt16 fElementSizeShift = 0;
    SInt32 fAllocationIncrement = kDefaultAllocationIncrement_AC;
    mutable std::vector<CArrayIterator_AC*> fIterators;  // not owned: each iterator unregisters itself
};

// A position in an array that survives changes of the array:
// - Removing the current element leaves the iterator between elements: Current index 0, and
//   Advance moves to the element that followed it (in the direction of iteration), so nothing is
//   skipped or visited twice. Removing other elements keeps the current one current.
// - An element inserted ahead of the iterator (in its direction) is visited; one inserted behind
//   it, or into the gap left by a removed current element, is not. The current element stays
//   current.
// - RemoveAll ends the iteration until Reset; so do assigning to the array and destroying it.
//   Re-sorting moves elements under the iterator, which keeps its index.
class CArrayIterator_AC : public CIterator_AC {
public:
    explicit CArrayIterator_AC(const CDynamicArray_AC* array, bool forward = true);
    ~CArrayIterator_AC() override;
    CArrayIterator_AC(const CArrayIterator_AC&) = delete;
    CArrayIterator_AC& operator=(const CArrayIterator_AC&) = delete;

    void Reset() override;
    bool More() const override;
    void Advance() override;

    // The index of the current element; 0 when there is none (ended, or the current one removed).
    ArrayIndex_AC GetCurrentIndex() const;
    bool IsForward() const { return fForward; }

private:
    friend class CDynamicArray_AC;
    void Inserted(ArrayIndex_AC index, ArrayIndex_AC count);
    void Removed(ArrayIndex_AC index, ArrayIndex_AC count);
    void Cleared();
    void Detach();

    const CDynamicArray_AC* fArray = nullptr;  // not owned; nullptr once the array is gone
    ArrayIndex_AC fIndex = 0;                  // the current element, or the next one when it was removed
    bool fForward = true;
    bool fCurrentRemoved = false;
    bool fEnded = false;  // by RemoveAll, assignment or the array's end, until Reset
};

// An array iterator that answers the elements themselves, typed:
//     for (T* item = it.First(); it.More(); item = it.Next()) ...
// Derived gives the element at an index through ItemAt.
template <class T, class Derived>
class TemplateTypedIterator_AC : public CArrayIterator_AC {
public:
    using CArrayIterator_AC::CArrayIterator_AC;

    T* First() {
        Reset();
        return Current();
    }
    T* Next() {
        Advance();
        return Current();
    }
    // nullptr after the end and after the current element was taken out.
    T* Current() const {
        ArrayIndex_AC index = GetCurrentIndex();
        return index ? static_cast<const Derived*>(this)->ItemAt(index) : nullptr;
    }
};
