// The framework's lists of object pointers: `CList_AC` (untyped), `TemplateList_AC<T>` (typed),
// `TemplateAutoList_AC<T>` (owns its objects) and their iterators. A list never owns what its
// pointers point to unless it says so; `FreeAll` is how an owner deletes the objects.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "framework/foundation/DynamicArray_AC.h"

template <class T>
class TemplateList_AC : public CDynamicArray_AC {
public:
    static constexpr SInt16 kPointerElementSize = 4;  // a pointer of the classic system

    TemplateList_AC() : CDynamicArray_AC(kPointerElementSize, kDefaultAllocationIncrement_AC) {}
    TemplateList_AC(const TemplateList_AC&) = default;
    TemplateList_AC& operator=(const TemplateList_AC&) = default;
    ~TemplateList_AC() override = default;

    ArrayIndex_AC GetSize() const override { return ArrayIndex_AC(fItems.size()); }
    bool IsValidIndex(ArrayIndex_AC index) const { return index >= 1 && index <= GetSize(); }
    T* At(ArrayIndex_AC index) const { return IsValidIndex(index) ? fItems[size_t(index - 1)] : nullptr; }
    void AtPut(ArrayIndex_AC index, T* item) {
        if (IsValidIndex(index)) fItems[size_t(index - 1)] = item;
    }
    T* First() const { return At(1); }
    T* Last() const { return At(GetSize()); }
    // The position of the item itself (not of an equal one), or 0.
    ArrayIndex_AC GetIndex(const T* item) const {
        auto found = std::find(fItems.begin(), fItems.end(), item);
        return found == fItems.end() ? kEmptyIndex_AC : ArrayIndex_AC(found - fItems.begin() + 1);
    }
    bool Contains(const T* item) const { return GetIndex(item) != kEmptyIndex_AC; }

    void InsertFirst(T* item) { InsertBefore(1, item); }
    void InsertLast(T* item) { InsertBefore(GetSize() + 1, item); }
    // Before the item at `index`, clamped to 1 .. GetSize() + 1.
    void InsertBefore(ArrayIndex_AC index, T* item) {
        index = std::clamp<ArrayIndex_AC>(index, 1, GetSize() + 1);
        fItems.insert(fItems.begin() + (index - 1), item);
        ElementsInserted(index, 1);
    }
    void InsertAfter(ArrayIndex_AC index, T* item) {
        InsertBefore(std::clamp<ArrayIndex_AC>(index, 0, GetSize()) + 1, item);
    }
    // Takes the first occurrence of the item out of the list (the object is not deleted).
    bool Delete(const T* item) {
        ArrayIndex_AC index = GetIndex(item);
        if (index == kEmptyIndex_AC) return false;
        DeleteAt(index);
        return true;
    }
    // Takes the item at `index` out and answers it; nullptr for an index outside the list.
    T* DeleteAt(ArrayIndex_AC index) {
        if (!IsValidIndex(index)) return nullptr;
        T* item = fItems[size_t(index - 1)];
        fItems.erase(fItems.begin() + (index - 1));
        ElementsRemoved(index, 1);
        return item;
    }
    void RemoveAll() override {
        std::vector<T*>().swap(fItems);
        AllElementsRemoved();
    }
    // Deletes every object and empties the list; the untyped list (T = void) cannot delete its
    // objects and only empties itself, so lists that own their objects override it. The list is
    // emptied first, so an object's destructor finds itself no longer listed.
    virtual void FreeAll() {
        std::vector<T*> items;
        items.swap(fItems);
        AllElementsRemoved();
        if constexpr (!std::is_void_v<T>) {
            static_assert(sizeof(T) > 0, "FreeAll needs the complete type of the listed objects");
            for (T* item : items) delete item;
        }
    }

    // The order of Sort and of the sorted lists: -1, 0 or 1. By default the items' addresses.
    virtual CompareResult_AC Compare(const T* item1, const T* item2) const {
        std::less<const T*> less;
        return less(item1, item2) ? kItemLessThan_AC : less(item2, item1) ? kItemGreaterThan_AC : kItemEqual_AC;
    }
    // Puts the items in Compare order; equal items keep their order.
    void Sort() {
        std::stable_sort(fItems.begin(), fItems.end(), [this](const T* a, const T* b) { return Compare(a, b) < 0; });
    }

protected:
    // For lists kept in Compare order: inserts after every item equal to the new one (so equal
    // items stay in the order they came) and answers its index.
    ArrayIndex_AC InsertInOrder(T* item) {
        auto at = std::upper_bound(fItems.begin(), fItems.end(), item,
                                   [this](const T* a, const T* b) { return Compare(a, b) < 0; });
        ArrayIndex_AC index = ArrayIndex_AC(at - fItems.begin() + 1);
        InsertBefore(index, item);
        return index;
    }
    // The first item that Compare finds equal to `key`, or 0.
    ArrayIndex_AC SearchInOrder(const T* key) const {
        auto at = std::lower_bound(fItems.begin(), fItems.end(), key,
                                   [this](const T* a, const T* b) { return Compare(a, b) < 0; });
        if (at == fItems.end() || Compare(*at, key) != kItemEqual_AC) return kEmptyIndex_AC;
        return ArrayIndex_AC(at - fItems.begin() + 1);
    }

private:
    std::vector<T*> fItems;  // not owned (see FreeAll)
};

// A list of untyped object pointers; callers cast to the class they put in.
class CList_AC : public TemplateList_AC<void> {};

// A typed list that owns its objects: they are deleted with the list. Taking an item out with
// Delete or DeleteAt hands it back to the caller.
template <class T>
class TemplateAutoList_AC : public TemplateList_AC<T> {
public:
    TemplateAutoList_AC() = default;
    TemplateAutoList_AC(const TemplateAutoList_AC&) = delete;
    TemplateAutoList_AC& operator=(const TemplateAutoList_AC&) = delete;
    ~TemplateAutoList_AC() override { TemplateAutoList_AC::FreeAll(); }
};

// Iterates a list (see CArrayIterator_AC for what changes of the list do to it):
//     for (TView* view = it.First(); it.More(); view = it.Next()) ...
template <class T>
class TemplateListIterator_AC : public TemplateTypedIterator_AC<T, TemplateListIterator_AC<T>> {
public:
    explicit TemplateListIterator_AC(const TemplateList_AC<T>* list, bool forward = true)
        : TemplateTypedIterator_AC<T, TemplateListIterator_AC<T>>(list, forward), fList(list) {}

private:
    friend class TemplateTypedIterator_AC<T, TemplateListIterator_AC<T>>;
    T* ItemAt(ArrayIndex_AC index) const { return fList->At(index); }

    const TemplateList_AC<T>* fList;  // not owned; read only while the iterator is attached to it
};

class CListIterator_AC : public TemplateListIterator_AC<void> {
public:
    using TemplateListIterator_AC<void>::TemplateListIterator_AC;
};
