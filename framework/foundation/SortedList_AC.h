// Lists of object pointers kept in the order of their Compare: `CSortedList_AC` (untyped) and
// `TemplateSortedList_AC<T>` (typed). Subclasses override Compare; an item inserted in order goes
// after the items equal to it, so equal items keep the order in which they came. When the keys
// of listed objects change, Sort puts the list back in order.
#pragma once

#include "framework/foundation/List_AC.h"

class CSortedList_AC : public CList_AC {
public:
    ArrayIndex_AC InsertElementInOrder(void* item) { return InsertInOrder(item); }
    ArrayIndex_AC Search(const void* key) const { return SearchInOrder(key); }  // 0: none equal
};

template <class T>
class TemplateSortedList_AC : public TemplateList_AC<T> {
public:
    ArrayIndex_AC InsertElementInOrder(T* item) { return this->InsertInOrder(item); }
    ArrayIndex_AC Search(const T* key) const { return this->SearchInOrder(key); }  // 0: none equal
};
