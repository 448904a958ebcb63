// The small containers the label symbol table is built from: an intrusive doubly linked list,
// a growable array that reports a bad index instead of reading past its end, and a chained hash
// table over them.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/toolbox/MacTypes.h"
#include "framework/foundation/ProgramReport_AC.h"

class CLinkedList_VX;

// An item that knows the list it is in; deleting it takes it out of that list.
class CListItem_VX {
public:
    CListItem_VX() = default;
    virtual ~CListItem_VX();
    CListItem_VX(const CListItem_VX&) = delete;
    CListItem_VX& operator=(const CListItem_VX&) = delete;

    virtual void HandleListInsertion() {}
    virtual void HandleListRemoval() {}

    CListItem_VX* GetNext() const { return fNext; }
    CListItem_VX* GetPrevious() const { return fPrevious; }
    CLinkedList_VX* GetList() const { return fList; }

private:
    friend class CLinkedList_VX;
    CListItem_VX* fNext = nullptr;
    CListItem_VX* fPrevious = nullptr;
    CLinkedList_VX* fList = nullptr;  // not owned
};

// The items are not owned: whoever made them deletes them, which unlinks them.
class CLinkedList_VX {
public:
    CLinkedList_VX() = default;
    ~CLinkedList_VX();
    CLinkedList_VX(const CLinkedList_VX&) = delete;
    CLinkedList_VX& operator=(const CLinkedList_VX&) = delete;

    void Append(CListItem_VX* item);
    void Push(CListItem_VX* item);
    // Only an item of this list is taken out; any other is left alone.
    void Remove(CListItem_VX* item);

    SInt32 GetCount() const { return fCount; }
    CListItem_VX* GetFirst() const { return fFirst; }
    CListItem_VX* GetLast() const { return fLast; }

private:
    // An item that is in another list leaves it first, so that no list loses count of it.
    void Adopt(CListItem_VX* item);

    SInt32 fCount = 0;
    CListItem_VX* fFirst = nullptr;
    CListItem_VX* fLast = nullptr;
};

template <class T>
class CArray_VX {
public:
    explicit CArray_VX(SInt32 size = 0) { ChangeSize(size); }
    virtual ~CArray_VX() = default;
    CArray_VX(const CArray_VX&) = delete;
    CArray_VX& operator=(const CArray_VX&) = delete;

    SInt32 GetSize() const { return fSize; }
    // An index outside the array is reported and element 0 stands in for it. An empty array
    // keeps one hidden element for that purpose.
    T& operator[](SInt32 index) {
        if (index < 0 || index >= fSize) {
            ProgramReport_AC("CArray_VX::range error");
            index = 0;
        }
        return fElements[size_t(index)];
    }
    // A new zero-filled array of size + delta elements, the old ones copied as far as both reach.
    void ChangeSize(SInt32 delta) {
        SInt32 newSize = std::max<SInt32>(fSize + delta, 0);
        auto grown = std::make_unique<T[]>(size_t(std::max<SInt32>(newSize, 1)));
        for (SInt32 i = 0; i < std::min(fSize, newSize); ++i) grown[size_t(i)] = fElements[size_t(i)];
        fElements = std::move(grown);
        fSize = newSize;
    }

private:
    std::unique_ptr<T[]> fElements;
    SInt32 fSize = 0;
};

// A chained hash table: each bucket is a list of links, made when first needed. Equal elements
// are not detected on addition; a table that owns its elements deletes them with their links.
template <class T>
class CHashTable_VX {
public:
    using HashFunction = std::function<SInt32(const T&)>;

    class CHashTableLink : public CListItem_VX {
    public:
        CHashTableLink(T element, bool owns) : fElement(element), fOwns(owns) {}
        ~CHashTableLink() override {
            if constexpr (std::is_pointer_v<T>)
                if (fOwns) delete fElement;
        }
        T GetElement() const { return fElement; }

    private:
        T fElement;
        bool fOwns;
    };

    CHashTable_VX(SInt32 buckets, HashFunction hashFunction, bool ownsElements)
        : fOwnsElements(ownsElements), fBuckets(std::max<SInt32>(buckets, 0)), fHashFunction(std::move(hashFunction)) {}
    virtual ~CHashTable_VX() { DeleteTable(); }
    CHashTable_VX(const CHashTable_VX&) = delete;
    CHashTable_VX& operator=(const CHashTable_VX&) = delete;

    virtual bool Compare(const T& a, const T& b) const { return a == b; }

    SInt32 HashIndex(const T& element) const {
        if (!fHashFunction) {
            ProgramReport_AC("CHashTable_VX: No hash proc installed: Hash Failed.;g");
            return 0;
        }
        return fHashFunction(element);
    }

    void AddElement(T element) {
        CLinkedList_VX*& bucket = fBuckets[HashIndex(element)];
        if (bucket)
            ++fCollisions;
        else
            bucket = new CLinkedList_VX;
        bucket->Append(new CHashTableLink(element, fOwnsElements));
        fLongestBucket = std::max(fLongestBucket, bucket->GetCount());
        ++fElementCount;
        ++fAdditions;
    }

    CHashTableLink* FindElement(const T& element) {
        CLinkedList_VX* bucket = fBuckets[HashIndex(element)];
        if (!bucket) return nullptr;
        SInt32 walked = 0;
        for (CListItem_VX* item = bucket->GetFirst(); item; item = item->GetNext()) {
            ++walked;
            auto* link = static_cast<CHashTableLink*>(item);
            if (Compare(link->GetElement(), element)) {
                fLongestSearch = std::max(fLongestSearch, walked);
                return link;
            }
        }
        fLongestSearch = std::max(fLongestSearch, walked);
        return nullptr;
    }

    void DeleteTable() {
        for (SInt32 i = 0; i < fBuckets.GetSize(); ++i) {
            CLinkedList_VX*& bucket = fBuckets[i];
            if (!bucket) continue;
            while (CListItem_VX* item = bucket->GetFirst()) delete item;  // unlinks itself
            delete bucket;
            bucket = nullptr;
        }
        fElementCount = 0;
    }

    SInt32 GetElementCount() const { return fElementCount; }
    SInt32 GetBucketCount() const { return fBuckets.GetSize(); }
    SInt32 GetCollisions() const { return fCollisions; }
    SInt32 GetAdditions() const { return fAdditions; }
    SInt32 GetLongestSearch() const { return fLongestSearch; }
    SInt32 GetLongestBucket() const { return fLongestBucket; }

private:
    SInt32 fCollisions = 0;
    SInt32 fElementCount = 0;
    SInt32 fAdditions = 0;
    SInt32 fLongestSearch = 0;
    SInt32 fLongestBucket = 0;
    bool fOwnsElements;
    CArray_VX<CLinkedList_VX*> fBuckets;  // the lists are owned
    HashFunction fHashFunction;
};
