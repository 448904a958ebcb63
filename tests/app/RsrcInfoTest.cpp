/*
 * Tests CRsrcInfo, a record of a resource's data handle, ID, name and type, and CRsrcSortedList,
 * which keeps such records in order. The record tests check who owns the handle: a copy gets its
 * own bytes, a handle that is a resource is released rather than disposed of, and
 * ClearDataReference leaves the handle to the caller. The list tests fill a list from kRows and
 * compare its order, written out as strings, in ID order and in name order. They also check that
 * FindByName leaves the list in the order it had.
 */
#include "app/util/RsrcInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/Exceptions_AC.h"
#include "tests/app/ResourceTestSupport.h"

namespace {

struct Row {
    ResType type;
    SInt16 id;
    const char* name;
};

// Walks the list from index 1 to GetSize and writes each record as type, ID and name, so a whole
// order compares as one vector.
std::vector<std::string> Order(const CRsrcSortedList& list) {
    std::vector<std::string> order;
    for (ArrayIndex_AC i = 1; i <= list.GetSize(); ++i) {
        const CRsrcInfo* info = list.At(i);
        order.push_back(CStr255_AC::FromOSType(info->GetRsrcType()).ToString() + " " +
                        std::to_string(info->GetRsrcID()) + " " + info->GetName().ToString());
    }
    return order;
}

void Fill(CRsrcSortedList& list, const std::vector<Row>& rows) {
    for (const Row& row : rows) list.InsertElementInOrder(new CRsrcInfo(nullptr, row.id, row.name, row.type));
}

// 'view' differs from 'View' only in case, and three rows share 'View' 128, so the rows exercise
// every key of the ordering. 'view' sorts last because 'v' has a higher code than 'V', and -5
// sorts first, so IDs compare as signed numbers.
const std::vector<Row> kRows = {
    {'view', 128, "alpha"}, {'View', 200, "beta"},  {'View', -5, "zulu"},
    {'View', 128, "gamma"}, {'View', 128, "delta"}, {'View', 130, "alpha"},
};

// A resource copied through the record (a text style a pasted view brings) keeps its name.
TEST(RsrcInfo, KeepsANameWhole) {
    // Lengths above 31 and up to 255 check that neither the constructor nor the copy constructor
    // shortens a name.
    for (size_t length : {31u, 40u, 255u}) {
        SCOPED_TRACE(length);
        CRsrcInfo info(nullptr, 128, CStr255_AC(std::string(length, 'n')), 'View');
        EXPECT_EQ(info.GetName().ToString(), std::string(length, 'n'));
        EXPECT_EQ(CRsrcInfo(info).GetName().ToString(), std::string(length, 'n'));
    }
}

TEST(RsrcInfo, ACopyOwnsACopyOfTheBytes) {
    Handle data = nullptr;
    ASSERT_EQ(PtrToHand("abc", &data, 3), noErr);
    auto original = std::make_unique<CRsrcInfo>(data, 7, "seven", 'PICT');
    CRsrcInfo copy(*original);
    ASSERT_NE(copy.GetData(), nullptr);
    EXPECT_NE(copy.GetData(), data);
    original.reset();  // disposes of the original's handle only
    EXPECT_EQ(std::string(*copy.GetData(), 3), "abc");
    EXPECT_EQ(copy.GetRsrcID(), 7);
    EXPECT_EQ(copy.GetName().ToString(), "seven");

    CRsrcInfo empty(nullptr, 1, "", 'PICT');
    EXPECT_EQ(CRsrcInfo(empty).GetData(), nullptr);
}

TEST(RsrcInfo, AResourceHandleIsReleasedNotDisposedOf) {
    app_test::ScopedResFile file;
    Handle h = file.Add('PICT', 128, {1, 2, 3});
    // Written first so that, once the record releases the in-memory resource, Get1Resource can
    // read the three bytes back.
    WriteResource(h);
    { CRsrcInfo info(h, 128, "", 'PICT'); }
    CSaveResFile_AC saved(file.RefNum());
    Handle again = Get1Resource('PICT', 128);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(GetHandleSize(again), 3);
}

TEST(RsrcInfo, ClearDataReferenceHandsTheDataOver) {
    Handle data = NewHandle(4);
    {
        CRsrcInfo info(data, 1, "", 'TEXT');
        info.ClearDataReference();
    }
    EXPECT_EQ(GetHandleSize(data), 4);  // still ours
    DisposeHandle(data);
}

TEST(RsrcSortedList, OrdersByTypeThenIDThenName) {
    CRsrcSortedList list;
    Fill(list, kRows);
    EXPECT_EQ(Order(list), (std::vector<std::string>{"View -5 zulu", "View 128 delta", "View 128 gamma",
                                                     "View 130 alpha", "View 200 beta", "view 128 alpha"}));
}

TEST(RsrcSortedList, OrdersByTypeThenNameThenIDAndBack) {
    CRsrcSortedList list(true);
    Fill(list, kRows);
    const std::vector<std::string> byName = {"View 130 alpha", "View 200 beta", "View 128 delta",
                                             "View 128 gamma", "View -5 zulu",  "view 128 alpha"};
    EXPECT_EQ(Order(list), byName);
    list.SetSortBy(false);
    list.Sort();
    EXPECT_EQ(Order(list).front(), "View -5 zulu");
    list.SetSortBy(true);
    list.Sort();
    EXPECT_EQ(Order(list), byName);
}

TEST(RsrcSortedList, FindByNameAnswersThePositionInTheListAsItStands) {
    CRsrcSortedList list;
    Fill(list, kRows);
    const std::vector<std::string> before = Order(list);
    CRsrcInfo key(nullptr, 200, "beta", 'View');
    ArrayIndex_AC found = list.FindByName(&key);
    EXPECT_EQ(Order(list), before);  // back in ID order
    ASSERT_NE(found, kEmptyIndex_AC);
    EXPECT_EQ(list.At(found)->GetName().ToString(), "beta");
    // Same type and name but a different ID is not found, so a match needs the ID as well as the
    // name.
    CRsrcInfo missing(nullptr, 201, "beta", 'View');
    EXPECT_EQ(list.FindByName(&missing), kEmptyIndex_AC);
}

}  // namespace
