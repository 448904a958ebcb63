// The label symbol table and the list, array and hash table it is made of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/util/SymbolTable_VX.h"
#include "framework/foundation/ProgramReport_AC.h"

namespace {

// Every message the installed reporter receives is appended here; tests read it while a
// ReportCollector is alive.
std::vector<std::string> gReports;
void Collect(const std::string& message) { gReports.push_back(message); }

// Installs Collect as the program reporter for its lifetime, then restores the reporter that
// SetProgramReporter_AC returned. It also clears gReports, so each test sees only its own
// messages.
class ReportCollector {
public:
    ReportCollector() : fOld(SetProgramReporter_AC(Collect)) { gReports.clear(); }
    ~ReportCollector() { SetProgramReporter_AC(fOld); }

private:
    ProgramReporter_AC fOld;
};

// Counts the list's callbacks, so tests can check that each Append, Push or Remove tells the item
// exactly once.
struct CountingItem : CListItem_VX {
    int insertions = 0;
    int removals = 0;
    void HandleListInsertion() override { ++insertions; }
    void HandleListRemoval() override { ++removals; }
};

// Walks from GetFirst along GetNext until null, giving the items in the order the list keeps them.
std::vector<CListItem_VX*> Items(const CLinkedList_VX& list) {
    std::vector<CListItem_VX*> out;
    for (CListItem_VX* item = list.GetFirst(); item; item = item->GetNext()) out.push_back(item);
    return out;
}

TEST(LinkedList_VX, AppendPushAndRemoveKeepTheLinksAndTellTheItems) {
    CLinkedList_VX list;
    CountingItem a, b, c;
    list.Append(&a);
    list.Append(&b);
    // Push puts c in front, so the order becomes c, a, b, while Append kept adding at the end.
    list.Push(&c);
    EXPECT_EQ(Items(list), (std::vector<CListItem_VX*>{&c, &a, &b}));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetLast(), &b);
    EXPECT_EQ(b.GetPrevious(), &a);
    EXPECT_EQ(a.insertions, 1);

    list.Remove(&a);
    EXPECT_EQ(Items(list), (std::vector<CListItem_VX*>{&c, &b}));
    EXPECT_EQ(a.removals, 1);
    EXPECT_EQ(a.GetList(), nullptr);
    EXPECT_EQ(a.GetNext(), nullptr);

    // An item of no list, or of another, is left alone.
    CLinkedList_VX other;
    // a now belongs to other, so list.Remove(&a) must leave both lists unchanged, with counts of 1
    // and 2.
    other.Append(&a);
    list.Remove(&a);
    EXPECT_EQ(other.GetCount(), 1);
    EXPECT_EQ(list.GetCount(), 2);
    // a is taken out of other before the locals go out of scope.
    other.Remove(&a);

    list.Remove(&c);
    list.Remove(&b);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
}

TEST(LinkedList_VX, ADeletedItemLeavesItsList) {
    CLinkedList_VX list;
    auto* a = new CountingItem;
    CountingItem b;
    list.Append(a);
    list.Append(&b);
    // Deleting a linked item is expected to unlink it, so b becomes first and has no previous
    // item.
    delete a;
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetFirst(), &b);
    EXPECT_EQ(b.GetPrevious(), nullptr);
    list.Remove(&b);
}

TEST(Array_VX, GrowsWithZerosAndReportsABadIndex) {
    ReportCollector reports;
    CArray_VX<int> array(3);
    array[0] = 7;
    array[2] = 9;
    // ChangeSize takes a change, not a size: 3 + 2 gives 5 elements, and the new ones read 0;
    // later 5 - 4 leaves 1.
    array.ChangeSize(2);
    EXPECT_EQ(array.GetSize(), 5);
    EXPECT_EQ(array[2], 9);
    EXPECT_EQ(array[4], 0);
    array.ChangeSize(-4);
    EXPECT_EQ(array.GetSize(), 1);
    EXPECT_TRUE(gReports.empty());
    // Outside the array: reported, and element 0 stands in.
    EXPECT_EQ(array[5], 7);
    EXPECT_EQ(array[-1], 7);
    // One message for each bad access, so two accesses give two identical reports.
    EXPECT_EQ(gReports, (std::vector<std::string>{"CArray_VX::range error", "CArray_VX::range error"}));
}

TEST(HashTable_VX, WithoutAHashFunctionEverythingGoesToBucketZero) {
    ReportCollector reports;
    // With a null hash function, AddElement reports the failure, yet FindElement still finds 5.
    CHashTable_VX<int> table(4, nullptr, false);
    table.AddElement(5);
    EXPECT_NE(table.FindElement(5), nullptr);
    ASSERT_FALSE(gReports.empty());
    EXPECT_EQ(gReports[0], "CHashTable_VX: No hash proc installed: Hash Failed.;g");
}

TEST(HashTable_VX, CountsCollisionsAndTheLongestBucket) {
    CHashTable_VX<int> table(
        4, [](const int& n) { return n % 4; }, false);
    // With n % 4, the values 1, 5 and 9 land in bucket 1 and 2 lands in bucket 2. Adding 5 and 9
    // hits an occupied bucket each time: 2 collisions, and a longest bucket of 3.
    for (int n : {1, 5, 9, 2}) table.AddElement(n);
    EXPECT_EQ(table.GetElementCount(), 4);
    EXPECT_EQ(table.GetCollisions(), 2);
    EXPECT_EQ(table.GetLongestBucket(), 3);
    ASSERT_NE(table.FindElement(9), nullptr);
    // 3 is the whole length of bucket 1, where 9 was added last.
    EXPECT_EQ(table.GetLongestSearch(), 3);
    // 13 % 4 is 1, so the search walks all of bucket 1 and misses.
    EXPECT_EQ(table.FindElement(13), nullptr);
    EXPECT_EQ(table.FindElement(3), nullptr);  // a bucket never made
}

// Each row adds entries and then looks texts up.
struct SymbolCase {
    const char* what;
    std::vector<CRsrcStrListItem> added;
    // Text passed to StringExists after all rows in added are entered, in order.
    const char* looked;
    bool found;
    // Expected id and index; for a miss they stay 0, because the test starts both at 0.
    SInt16 id;
    SInt16 index;
};

// In the first row, the second "OK" (id 301) is not stored, so the lookup still yields 300 and 2.
const SymbolCase kSymbols[] = {
    {"the first entry of a text stays", {{"OK", 300, 2}, {"OK", 301, 5}}, "OK", true, 300, 2},
    // "ab" and "ba" have the same sum of characters, so they share a bucket.
    {"same bucket, first text", {{"ab", 1, 1}, {"ba", 2, 1}}, "ab", true, 1, 1},
    {"same bucket, second text", {{"ab", 1, 1}, {"ba", 2, 1}}, "ba", true, 2, 1},
    {"the empty text", {{"", 9, 3}}, "", true, 9, 3},
    {"a text not added", {{"Cancel", 7, 1}}, "cancel", false, 0, 0},
    {"high characters", {{"\xD2quoted\xD3", 12, 4}}, "\xD2quoted\xD3", true, 12, 4},
};

TEST(SymbolTable_VX, FindsEachTextsListAndIndex) {
    for (const SymbolCase& c : kSymbols) {
        SCOPED_TRACE(c.what);
        // A fresh table for each row keeps one row's entries out of the next.
        CSymbolTable_VX table(kSymbolTableBuckets);
        for (const CRsrcStrListItem& item : c.added) table.AddEntry(item.GetString(), item.GetID(), item.GetIndex());
        SInt16 id = 0, index = 0;
        EXPECT_EQ(table.StringExists(CStr255_AC(c.looked), &id, &index), c.found);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(index, c.index);
    }
}

TEST(SymbolTable_VX, HashesBySumOfCharactersModuloItsOwnBuckets) {
    CSymbolTable_VX table(7);
    CRsrcStrListItem empty("", 0, 0);
    CRsrcStrListItem ab("ab", 0, 0);
    CRsrcStrListItem high("\xFF\xFF", 0, 0);
    EXPECT_EQ(table.SymbolHashProc(&empty), 0);
    // Sum of character codes modulo the table's own bucket count: 97 + 98 = 195, and 195 % 7 = 6.
    EXPECT_EQ(table.SymbolHashProc(&ab), (97 + 98) % 7);
    // Bytes count as unsigned, as 255 each, giving 510 % 7 = 6.
    EXPECT_EQ(table.SymbolHashProc(&high), (255 + 255) % 7);
    EXPECT_EQ(table.GetBucketCount(), 7);
}

TEST(SymbolTable_VX, DeleteTableEmptiesIt) {
    CSymbolTable_VX table(kSymbolTableBuckets);
    table.AddEntry("One", 1, 1);
    table.AddEntry("Two", 1, 2);
    table.AddEntry("One", 2, 1);  // dropped, not counted
    EXPECT_EQ(table.GetElementCount(), 2);
    table.DeleteTable();
    EXPECT_EQ(table.GetElementCount(), 0);
    // Null out pointers are accepted when only existence is asked.
    EXPECT_FALSE(table.StringExists("One", nullptr, nullptr));
    // After DeleteTable the text can be entered again, and the new id 3 is the one found.
    table.AddEntry("One", 3, 3);
    SInt16 id = 0, index = 0;
    EXPECT_TRUE(table.StringExists("One", &id, &index));
    EXPECT_EQ(id, 3);
}

}  // namespace
