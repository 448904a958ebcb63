/*
 * Checks the sorted dynamic array template and its iterator. The checks cover ordered insertion
 * that is stable for equal keys, search, element-size bookkeeping, index bounds on access and
 * deletion, and iteration while elements are removed. CEntryArray orders entries by priority
 * alone, and Ids flattens an array into its ids in 1-based order for comparison.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/SortedArray_AC.h"

namespace {

// An adorner-list-like array: entries ordered by priority, recorded with the classic layout's
// element size (8) rather than the in-memory one.
struct Entry {
    SInt8 fPriority = 0;
    int fId = 0;
};

class CEntryArray : public TemplateSortedArray_AC<Entry> {
public:
    // Both arguments are 8, matching the GetElementSize and GetAllocationIncrement values the test
    // reads back.
    CEntryArray() : TemplateSortedArray_AC<Entry>(8, 8) {}
    // Compares priority only, so entries of equal priority compare equal and their relative order
    // is decided by the insertion rule.
    CompareResult_AC Compare(const Entry& a, const Entry& b) const override {
        return a.fPriority < b.fPriority   ? kItemLessThan_AC
               : a.fPriority > b.fPriority ? kItemGreaterThan_AC
                                           : kItemEqual_AC;
    }
};

std::vector<int> Ids(const CEntryArray& array) {
    std::vector<int> ids;
    // Indices run from 1 to GetSize inclusive.
    for (ArrayIndex_AC i = 1; i <= array.GetSize(); ++i) ids.push_back(array.At(i).fId);
    return ids;
}

}  // namespace

TEST(SortedArray, EqualEntriesKeepTheOrderTheyWereAddedIn) {
    // As a stream reads them back: equal priorities in stream order, whatever came before.
    const Entry kRead[] = {{64, 1}, {95, 2}, {0, 3}, {64, 4}, {127, 5}, {-3, 6}, {64, 7}, {95, 8}};
    CEntryArray array;
    for (const Entry& e : kRead) array.InsertElementInOrder(e);
    // Trace by priority: -3 (6), 0 (3), 64 (1, 4, 7), 95 (2, 8), 127 (5). Each equal entry goes
    // after the ones already there.
    EXPECT_EQ(Ids(array), (std::vector<int>{6, 3, 1, 4, 7, 2, 8, 5}));

    // The three priority-64 entries sit at 3, 4 and 5, and the search returns 3. Absent priority
    // 65 gives 0.
    EXPECT_EQ(array.Search(Entry{64, 0}), 3);
    EXPECT_EQ(array.Search(Entry{65, 0}), 0);
    EXPECT_EQ(array.GetElementSize(), 8);
    // The shift is 3 because 8 = 2^3.
    EXPECT_EQ(array.GetElementSizeShift(), 3);
    EXPECT_EQ(array.GetAllocationIncrement(), 8);
}

TEST(SortedArray, DefaultCompareKeepsInsertionOrder) {
    // With no Compare override, InsertElementInOrder keeps arrival order, so 5 stays first and 4
    // last.
    TemplateSortedArray_AC<int> array;
    for (int v : {5, 1, 4}) array.InsertElementInOrder(v);
    EXPECT_EQ(array.At(1), 5);
    EXPECT_EQ(array.At(3), 4);
    EXPECT_EQ(array.GetElementSize(), SInt16(sizeof(int)));
    EXPECT_EQ(array.GetElementSizeShift(), 2);
}

TEST(SortedArray, ElementsAreReachedOnlyInsideTheArray) {
    CEntryArray array;
    array.InsertLast({1, 1});
    array.InsertFirst({2, 2});
    // An index past the end makes InsertBefore append.
    array.InsertBefore(99, {3, 3});
    EXPECT_EQ(Ids(array), (std::vector<int>{2, 1, 3}));

    // At outside 1..size returns a default Entry, and ElementAt returns null.
    EXPECT_EQ(array.At(0).fId, 0);  // a default record outside the array
    EXPECT_EQ(array.At(4).fId, 0);
    EXPECT_EQ(array.ElementAt(-1), nullptr);
    // AtPut at an index past the end changes nothing, as the next Ids check shows.
    array.AtPut(7, {9, 9});
    ASSERT_NE(array.ElementAt(2), nullptr);
    array.ElementAt(2)->fId = 10;
    EXPECT_EQ(Ids(array), (std::vector<int>{2, 10, 3}));

    // The count is cut to the tail, so only indices 2 and 3 go.
    array.DeleteElementsAt(2, 100);  // cut at the end
    EXPECT_EQ(Ids(array), (std::vector<int>{2}));
    // An index of 0 and a negative count are both ignored, leaving the single element.
    array.DeleteElementsAt(0, 1);
    array.DeleteElementsAt(1, -1);
    EXPECT_EQ(array.GetSize(), 1);
    array.RemoveAll();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetElementSize(), 8);  // the storage parameters stay
}

TEST(SortedArray, IteratorSurvivesRemovalOfARangeAroundIt) {
    CEntryArray array;
    // Priorities equal the ids, so the entries stay in id order.
    for (int id = 1; id <= 8; ++id) array.InsertLast({SInt8(id), id});
    std::vector<int> visited;
    TemplateArrayIterator_AC<Entry> it(&array);
    for (Entry* e = it.First(); it.More(); e = it.Next()) {
        visited.push_back(e->fId);
        // Deleting indices 3 to 5 removes the current entry and one on each side. The iterator
        // must continue with 6, without skipping or repeating.
        if (e->fId == 4) array.DeleteElementsAt(3, 3);  // 3, 4 (the current one) and 5
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));

    visited.clear();
    // false makes the iterator run from last to first.
    TemplateArrayIterator_AC<Entry> back(&array, false);
    for (Entry* e = back.First(); back.More(); e = back.Next()) {
        visited.push_back(e->fId);
        // The array is now 1, 2, 6, 7, 8. At 6 (index 3), indices 2 and 3 go, leaving 1, 7, 8, so
        // the backward walk continues at 1.
        if (e->fId == 6) array.DeleteElementsAt(2, 2);  // 2 and 6 (current)
    }
    EXPECT_EQ(visited, (std::vector<int>{8, 7, 6, 1}));
}
