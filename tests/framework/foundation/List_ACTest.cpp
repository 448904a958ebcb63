/*
 * Tests the 1-based lists and the sorted lists built on them. Plain lists are checked for index
 * handling: bad indices give null or are ignored, and insertions are clamped to the ends. They are
 * also checked for ownership: FreeAll and the auto list delete their objects, while the untyped
 * list only empties. Sorted lists are tested through a name list that compares with CompareText, a
 * number list with its own Compare, and the default order by address; equal items keep their
 * arrival order, and Search returns the first equal item or 0.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/PascalString_AC.h"
#include "framework/foundation/SortedList_AC.h"
#include "framework/foundation/TextUtils_AC.h"

namespace {

// A listed object that records its destruction and can look at a list while it goes.
struct Tracked {
    // Each destruction appends the id to the log; when a list is watched, the destructor also
    // stores that list's size at that moment in the shared fSizeSeen.
    explicit Tracked(std::vector<int>* log, int id, const TemplateList_AC<Tracked>* watched = nullptr)
        : fLog(log), fId(id), fWatched(watched) {}
    ~Tracked() {
        fLog->push_back(fId);
        if (fWatched) fSizeSeen = fWatched->GetSize();
    }
    std::vector<int>* fLog;
    int fId;
    const TemplateList_AC<Tracked>* fWatched;
    // Shared by every instance and started at -1, so a value of 0 shows a watched destructor ran
    // while its list was empty.
    static inline ArrayIndex_AC fSizeSeen = -1;
};

struct Named {
    CStr63_AC fName;
    int fSerial;
};

// Names in the system's order, as the class-template lists keep them.
class CNamedList : public TemplateSortedList_AC<Named> {
public:
    CompareResult_AC Compare(const Named* a, const Named* b) const override { return CompareText(a->fName, b->fName); }
};

// An untyped sorted list that orders its items by the number they point to.
class CNumberList : public CSortedList_AC {
public:
    CompareResult_AC Compare(const void* a, const void* b) const override {
        int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
        // A three-way result from the ints pointed to, so equal numbers compare equal whatever
        // their addresses.
        return x < y ? kItemLessThan_AC : x > y ? kItemGreaterThan_AC : kItemEqual_AC;
    }
};

std::vector<int> Serials(const CNamedList& list) {
    std::vector<int> serials;
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i) serials.push_back(list.At(i)->fSerial);
    return serials;
}

}  // namespace

TEST(List, IndicesAreOneBasedAndCheckedEverywhere) {
    int a = 1, b = 2, c = 3;
    TemplateList_AC<int> list;
    list.InsertLast(&b);
    list.InsertFirst(&a);
    list.InsertAfter(2, &c);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.First(), &a);
    EXPECT_EQ(list.At(2), &b);
    EXPECT_EQ(list.Last(), &c);
    EXPECT_EQ(list.GetIndex(&c), 3);

    // Each bad index (0, negative, one past the end, far past the end) gives null from At and
    // DeleteAt and is ignored by AtPut, so the size stays 3.
    for (ArrayIndex_AC bad : {0, -1, 4, 1 << 30}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(list.At(bad), nullptr);
        EXPECT_EQ(list.DeleteAt(bad), nullptr);
        list.AtPut(bad, &a);
    }
    EXPECT_EQ(list.GetSize(), 3);

    list.InsertBefore(-7, &c);      // clamped to the front
    list.InsertAfter(1 << 30, &a);  // clamped to the end
    EXPECT_EQ(list.First(), &c);
    EXPECT_EQ(list.Last(), &a);
    EXPECT_TRUE(list.Delete(&c));  // the first occurrence only
    // The list was c, a, b, c, a; deleting the first c leaves a, b, c, a, with the other c at
    // index 3.
    EXPECT_EQ(list.GetIndex(&c), 3);
    EXPECT_FALSE(list.Delete(nullptr));
    // Taking out index 1 returns its item and leaves b, c, a.
    EXPECT_EQ(list.DeleteAt(1), &a);
    EXPECT_EQ(list.GetSize(), 3);
}

TEST(List, FreeAllDeletesTheObjectsOfAnEmptiedList) {
    std::vector<int> log;
    TemplateList_AC<Tracked> list;
    // Each object watches the list that holds it.
    for (int id = 1; id <= 3; ++id) list.InsertLast(new Tracked(&log, id, &list));
    list.FreeAll();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Tracked::fSizeSeen, 0);  // each object went after the list had let go of it
    EXPECT_TRUE(list.IsEmpty());
}

TEST(List, AutoListOwnsItsObjectsUntilTakenOut) {
    std::vector<int> log;
    Tracked* kept = nullptr;
    {
        TemplateAutoList_AC<Tracked> list;
        for (int id = 1; id <= 3; ++id) list.InsertLast(new Tracked(&log, id));
        kept = list.DeleteAt(2);
    }
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    delete kept;
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2}));
}

TEST(List, UntypedListOnlyEmptiesOnFreeAll) {
    int a = 1;
    CList_AC list;
    list.InsertLast(&a);
    list.FreeAll();  // cannot delete what it does not know; owning subclasses override
    EXPECT_TRUE(list.IsEmpty());
}

TEST(SortedList, EqualItemsStayInTheOrderTheyCame) {
    CNamedList list;
    std::vector<Named> names = {{"TView", 1},   {"Apple", 2}, {"tview", 3}, {"TView", 4},
                                {"\x83lan", 5}, {"TView", 6}, {"Zed", 7}};
    for (auto& n : names) list.InsertElementInOrder(&n);
    // Equal keys keep their arrival order, so the three "TView" items come out as serials 1, 4, 6.
    EXPECT_EQ(Serials(list), (std::vector<int>{2, 5, 1, 4, 6, 3, 7}));

    Named key{"TView", 0};
    EXPECT_EQ(list.Search(&key), 3);  // the first of the equal ones
    Named missing{"TVie", 0};
    EXPECT_EQ(list.Search(&missing), 0);
}

TEST(SortedList, SortRestoresOrderAfterKeysChange) {
    CNamedList list;
    std::vector<Named> names = {{"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}};
    for (auto& n : names) list.InsertElementInOrder(&n);
    names[3].fName = "a";
    names[0].fName = "d";
    list.Sort();
    EXPECT_EQ(Serials(list), (std::vector<int>{4, 2, 1, 3}));  // "d" 1 before "d" 3: they came that way
}

TEST(SortedList, UntypedListUsesItsCompare) {
    int values[] = {5, 1, 5, 3, 9, 1};
    CNumberList list;
    for (int& v : values) list.InsertElementInOrder(&v);
    std::vector<const int*> order;
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i) order.push_back(static_cast<const int*>(list.At(i)));
    // Sorted by value as 1, 1, 3, 5, 5, 9, with each pair of equal values in arrival order:
    // values[1] before values[5], and values[0] before values[2].
    EXPECT_EQ(order, (std::vector<const int*>{&values[1], &values[5], &values[3], &values[0], &values[2], &values[4]}));
    int five = 5, four = 4;
    // Search finds the first of the two fives, at index 4; a value not in the list gives 0.
    EXPECT_EQ(list.Search(&five), 4);
    EXPECT_EQ(list.Search(&four), 0);
}

// The base class orders items by address, so items inserted as 2, 0, 3, 1 come out in array order.
TEST(SortedList, DefaultOrderIsByAddress) {
    int items[4];
    CSortedList_AC list;
    for (int i : {2, 0, 3, 1}) list.InsertElementInOrder(&items[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.At(i + 1), &items[i]);
    EXPECT_EQ(list.Search(&items[3]), 4);
}
