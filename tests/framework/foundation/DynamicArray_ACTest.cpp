/*
 * Tests CList_AC and its iterator CListIterator_AC, along with the storage parameters and copying
 * of the dynamic array under the list. A table of cases changes a six-item list while an iterator
 * walks it forwards or backwards, then compares the values visited. This checks that deletions and
 * insertions reach every iterator attached to the list, so that nothing is skipped or repeated.
 * Further tests cover a deleted current item, several iterators on one list, iterators that
 * outlive their list or die before it, empty and null lists, and copies or assignments that leave
 * iterators behind.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/List_AC.h"

namespace {

// Each value n has exactly one address here, so items are compared as pointers and a case can
// delete a value by its address; Item(n) needs n in 0 to 9.
int gValues[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
int* Item(int n) { return &gValues[n]; }

// A list holding the items 1 .. 6.
void Fill(CList_AC& list) {
    // Items go in by appending, so index i holds the value i; the iteration cases rely on this
    // when they delete or insert by value.
    for (int n = 1; n <= 6; ++n) list.InsertLast(Item(n));
}

// Walks the list by its 1-based indices, from 1 up to GetSize inclusive, and reads each item as an
// int.
std::vector<int> Contents(const CList_AC& list) {
    std::vector<int> values;
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i) values.push_back(*static_cast<int*>(list.At(i)));
    return values;
}

// An `at` of 0 means the change runs on every visited item; no case targets item 0, so 0 is free
// for this meaning.
constexpr int kEveryItem = 0;

// Each row changes the list while the iterator stands on item `at` (every item for 0) and
// lists the items the iteration visits.
struct IterationCase {
    const char* what;
    // true walks from the first item to the last, false from the last to the first.
    bool forward;
    int at;
    // Gets the list and the value just visited; it runs after the value is recorded and before
    // Next, so an item deleted while current has already been counted.
    std::function<void(CList_AC&, int current)> change;
    // The exact sequence of values expected: going forwards while on 3, deleting 4 drops 4 from
    // the walk, but deleting 1 changes nothing because 1 was already visited.
    std::vector<int> visited;
};

// clang-format off
const IterationCase kIterations[] = {
    {"remove the current item", true, 3, [](CList_AC& l, int) { l.Delete(Item(3)); }, {1, 2, 3, 4, 5, 6}},
    {"remove the first item while on it", true, 1, [](CList_AC& l, int) { l.Delete(Item(1)); }, {1, 2, 3, 4, 5, 6}},
    {"remove the last item while on it", true, 6, [](CList_AC& l, int) { l.Delete(Item(6)); }, {1, 2, 3, 4, 5, 6}},
    {"remove every item while on it", true, kEveryItem, [](CList_AC& l, int v) { l.Delete(Item(v)); },
     {1, 2, 3, 4, 5, 6}},
    {"remove the next item", true, 3, [](CList_AC& l, int) { l.Delete(Item(4)); }, {1, 2, 3, 5, 6}},
    {"remove an item already visited", true, 3, [](CList_AC& l, int) { l.Delete(Item(1)); }, {1, 2, 3, 4, 5, 6}},
    {"remove the current and the next item", true, 3,
     [](CList_AC& l, int) { l.Delete(Item(3)), l.Delete(Item(4)); }, {1, 2, 3, 5, 6}},
    {"remove the next item, then the current", true, 3,
     [](CList_AC& l, int) { l.Delete(Item(4)), l.Delete(Item(3)); }, {1, 2, 3, 5, 6}},
    {"append", true, 3, [](CList_AC& l, int) { l.InsertLast(Item(7)); }, {1, 2, 3, 4, 5, 6, 7}},
    {"insert at the front", true, 3, [](CList_AC& l, int) { l.InsertFirst(Item(0)); }, {1, 2, 3, 4, 5, 6}},
    {"insert before the current item", true, 3,
     [](CList_AC& l, int) { l.InsertBefore(l.GetIndex(Item(3)), Item(0)); }, {1, 2, 3, 4, 5, 6}},
    {"insert after the current item", true, 3,
     [](CList_AC& l, int) { l.InsertAfter(l.GetIndex(Item(3)), Item(7)); }, {1, 2, 3, 7, 4, 5, 6}},
    {"insert into the place of the removed current item", true, 3,
     [](CList_AC& l, int) {
         // The index is taken before the deletion, so the new item lands in the slot item 3 left;
         // the expected walk shows the iterator does not go back to that slot.
         ArrayIndex_AC index = l.GetIndex(Item(3));
         l.Delete(Item(3));
         l.InsertBefore(index, Item(7));
     },
     {1, 2, 3, 4, 5, 6}},
    {"remove all", true, 3, [](CList_AC& l, int) { l.RemoveAll(); }, {1, 2, 3}},
    {"remove all, then append", true, 3, [](CList_AC& l, int) { l.RemoveAll(), l.InsertLast(Item(7)); }, {1, 2, 3}},

    {"backwards: remove the current item", false, 4, [](CList_AC& l, int) { l.Delete(Item(4)); },
     {6, 5, 4, 3, 2, 1}},
    {"backwards: remove every item while on it", false, kEveryItem, [](CList_AC& l, int v) { l.Delete(Item(v)); },
     {6, 5, 4, 3, 2, 1}},
    {"backwards: remove the next item", false, 4, [](CList_AC& l, int) { l.Delete(Item(3)); }, {6, 5, 4, 2, 1}},
    {"backwards: remove an item already visited", false, 4, [](CList_AC& l, int) { l.Delete(Item(6)); },
     {6, 5, 4, 3, 2, 1}},
    {"backwards: remove the current and the next item", false, 4,
     [](CList_AC& l, int) { l.Delete(Item(4)), l.Delete(Item(3)); }, {6, 5, 4, 2, 1}},
    {"backwards: insert at the front", false, 4, [](CList_AC& l, int) { l.InsertFirst(Item(0)); },
     {6, 5, 4, 3, 2, 1, 0}},
    {"backwards: append", false, 4, [](CList_AC& l, int) { l.InsertLast(Item(7)); }, {6, 5, 4, 3, 2, 1}},
    {"backwards: insert before the current item", false, 4,
     [](CList_AC& l, int) { l.InsertBefore(l.GetIndex(Item(4)), Item(0)); }, {6, 5, 4, 0, 3, 2, 1}},
    {"backwards: insert after the current item", false, 4,
     [](CList_AC& l, int) { l.InsertAfter(l.GetIndex(Item(4)), Item(7)); }, {6, 5, 4, 3, 2, 1}},
    {"backwards: insert into the place of the removed current item", false, 4,
     [](CList_AC& l, int) {
         // The same slot reuse going backwards: 7 takes item 4's old index, and the walk towards
         // the front does not visit it.
         ArrayIndex_AC index = l.GetIndex(Item(4));
         l.Delete(Item(4));
         l.InsertBefore(index, Item(7));
     },
     {6, 5, 4, 3, 2, 1}},
    {"backwards: remove all", false, 4, [](CList_AC& l, int) { l.RemoveAll(); }, {6, 5, 4}},
};
// clang-format on

}  // namespace

// Each case starts from a fresh list holding 1 to 6 and a fresh iterator, so the cases do not
// affect one another.
TEST(ArrayIterator, ChangesDuringIterationNeitherSkipNorRepeat) {
    for (const auto& c : kIterations) {
        SCOPED_TRACE(c.what);
        CList_AC list;
        Fill(list);
        std::vector<int> visited;
        CListIterator_AC it(&list, c.forward);
        // More is checked after each First or Next, and p is the item that call returned.
        for (void* p = it.First(); it.More(); p = it.Next()) {
            ASSERT_NE(p, nullptr);
            int value = *static_cast<int*>(p);
            visited.push_back(value);
            // Caps the walk at 10 visits, so an iterator that loops fails the test instead of
            // hanging; the longest expected walk has 7 values.
            ASSERT_LE(visited.size(), 10u) << "iteration does not end";
            if (c.at == kEveryItem || c.at == value) c.change(list, value);
        }
        EXPECT_EQ(visited, c.visited);
        // Once More is false, the iterator reports no current item.
        EXPECT_EQ(it.Current(), nullptr);
        EXPECT_EQ(it.Next(), nullptr);  // an ended iteration stays ended
    }
}

// Deleting the item under the iterator clears Current and sets the current index to 0, yet the
// next step still lands on item 3, now at index 2 because deleting item 2 shifted the later items
// down by one.
TEST(ArrayIterator, RemovedCurrentItemIsNoLongerCurrent) {
    CList_AC list;
    Fill(list);
    CListIterator_AC it(&list);
    it.First();
    it.Next();  // on item 2
    list.Delete(Item(2));
    EXPECT_EQ(it.Current(), nullptr);
    EXPECT_EQ(it.GetCurrentIndex(), 0);
    EXPECT_TRUE(it.More());  // items remain to be visited
    EXPECT_EQ(it.Next(), Item(3));
    EXPECT_EQ(it.GetCurrentIndex(), 2);
}

// The two iterators follow one list separately: forward's current item (2) and backward's current
// item (6) are deleted, and each iterator still moves on to its own next item.
TEST(ArrayIterator, SeveralIteratorsFollowTheSameList) {
    CList_AC list;
    Fill(list);
    CListIterator_AC forward(&list);
    CListIterator_AC backward(&list, false);
    forward.First();
    forward.Next();    // on 2
    backward.First();  // on 6
    list.Delete(Item(6));
    list.Delete(Item(2));
    EXPECT_EQ(forward.Next(), Item(3));
    EXPECT_EQ(backward.Next(), Item(5));
}

// Destroying the list while an iterator refers to it ends the iteration, and More stays false even
// after Reset.
TEST(ArrayIterator, OutlivingTheListEndsTheIteration) {
    auto list = std::make_unique<CList_AC>();
    Fill(*list);
    CListIterator_AC it(list.get());
    EXPECT_EQ(it.First(), Item(1));
    list.reset();
    EXPECT_FALSE(it.More());
    EXPECT_EQ(it.Current(), nullptr);
    EXPECT_EQ(it.Next(), nullptr);
    it.Reset();
    EXPECT_FALSE(it.More());
}

// A destroyed iterator no longer gets told about deletions, and the final Delete, made with no
// iterator attached, still leaves the contents right.
TEST(ArrayIterator, IteratorsEndBeforeTheirList) {
    CList_AC list;
    Fill(list);
    {
        auto first = std::make_unique<CListIterator_AC>(&list);
        CListIterator_AC second(&list);
        first.reset();
        list.Delete(Item(1));  // only the remaining iterator is told
        EXPECT_EQ(second.Current(), nullptr);
    }
    list.Delete(Item(2));  // no iterator left to tell
    EXPECT_EQ(Contents(list), (std::vector<int>{3, 4, 5, 6}));
}

TEST(ArrayIterator, EmptyListsAndResets) {
    CList_AC list;
    // An iterator made on an empty list starts out ended.
    CListIterator_AC it(&list);
    EXPECT_FALSE(it.More());
    EXPECT_EQ(it.First(), nullptr);
    list.InsertLast(Item(1));
    EXPECT_FALSE(it.More());  // it had ended; Reset starts over
    EXPECT_EQ(it.First(), Item(1));

    // A null list is accepted and behaves as an empty one.
    CListIterator_AC none(nullptr);
    EXPECT_FALSE(none.More());
    EXPECT_EQ(none.First(), nullptr);
}

// The defaults are element size 4, shift 2 and growth step 8. SetStorageParameters stores what it
// is given without checking the values against each other, and the list still fills and empties
// with them.
TEST(DynamicArray, StorageParametersAreKeptAsSet) {
    CList_AC list;
    EXPECT_EQ(list.GetElementSize(), 4);
    EXPECT_EQ(list.GetElementSizeShift(), 2);
    EXPECT_EQ(list.GetAllocationIncrement(), 8);

    // Values as a stream may bring them, also ones that do not fit together.
    const SInt16 kSizes[][2] = {{8, 3}, {2, 2}, {6, 0}, {-1, 40}, {0, 0}};
    for (const auto& p : kSizes) {
        // The increment is -5 in every round, and each round refills the list to show it still
        // works with these values.
        list.SetStorageParameters(p[0], p[1], -5);
        Fill(list);
        list.RemoveAll();
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_EQ(list.GetElementSize(), p[0]);
        EXPECT_EQ(list.GetElementSizeShift(), p[1]);
        EXPECT_EQ(list.GetAllocationIncrement(), -5);
    }
}

// ShiftForElementSize gives log2 for powers of two and 0 for any other size, including 0 and
// negative sizes: 16384 = 2^14 gives 14, while 6 and 32767 give 0.
TEST(DynamicArray, ShiftIsTheLogarithmOfPowersOfTwo) {
    const std::pair<SInt16, SInt16> kCases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3},  {16384, 14},
                                                {6, 0}, {3, 0}, {0, 0}, {-8, 0}, {32767, 0}};
    for (const auto& [size, shift] : kCases) EXPECT_EQ(CDynamicArray_AC::ShiftForElementSize(size), shift) << size;
}

// Copy construction duplicates the items and storage parameters but attaches no iterators;
// assignment replaces the target's items and ends any iteration already running over the target.
TEST(DynamicArray, CopiesTakeItemsAndParametersButNotIterators) {
    CList_AC list;
    Fill(list);
    list.SetStorageParameters(8, 3, 16);
    CListIterator_AC it(&list);
    it.First();

    CList_AC copy(list);
    EXPECT_EQ(Contents(copy), Contents(list));
    EXPECT_EQ(copy.GetElementSize(), 8);
    EXPECT_EQ(copy.GetAllocationIncrement(), 16);
    copy.Delete(Item(1));
    EXPECT_EQ(it.Current(), Item(1));  // the original's iterator did not see the copy change

    CList_AC other;
    other.InsertLast(Item(9));
    CListIterator_AC otherIt(&other);
    otherIt.First();
    other = list;  // assignment replaces every item: the iteration over `other` ends
    EXPECT_FALSE(otherIt.More());
    EXPECT_EQ(Contents(other), Contents(list));
}
