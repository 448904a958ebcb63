// The bytes of the run-mode responders after the behavior fields: each written and read back,
// hand-made records at their offsets, and damaged records refused before anything past them is read.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bedorners/CustomBehaviors.h"
#include "bedorners/Responders.h"
#include "tests/framework/foundation/ErrorOf.h"
#include "tests/framework/views/FieldsTestSupport.h"

namespace {

// Each test registers the framework classes and the custom behaviors first, because the records
// below are written and read through the stream classes, and a record names its class.
class ResponderFields : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkClassesForTests();
        InitCustomBehaviors();
    }
};

// The behavior fields of identifier 'resp', disabled, idling every 30 ticks.
const Bytes kBehaviorHead{'r', 'e', 's', 'p', 0x00, 0x00, 0x00, 0x00, 0x1E};
// These match kBehaviorHead byte for byte: 'resp' is its first four bytes and 30 is its last byte,
// 0x1E.
constexpr IdentifierType kID = 'resp';
constexpr IdleFrequency kIdle = 30;

// The handle gets a copy of the bytes and is passed to a responder's constructor as its widths,
// heights or data.
Handle NewData(const Bytes& bytes) { return NewHandleWith(bytes); }

// A record named by its class, with the given fields, as a writer frames it.
Bytes NamedRecord(const std::string& name, const Bytes& body) {
    // The frame is two bytes 0x00 0x03, four blanks, a 32-bit count, one length byte and the name,
    // then the body. The count is 4 + 1 + name + body: "TSysBeepResponder" (17 characters) with
    // the 9 head bytes and 2 own bytes gives 4 + 1 + 17 + 11 = 33.
    Bytes record{0x00, 0x03, ' ', ' ', ' ', ' '};
    AppendLong(record, UInt32(4 + 1 + name.size() + body.size()));
    record.push_back(UInt8(name.size()));
    record.insert(record.end(), name.begin(), name.end());
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

// One byte per character of an alert text, all the same character.
Bytes Text(size_t length, char c = 'x') { return Bytes(length, UInt8(c)); }

// ownFields are the bytes the responder writes after kBehaviorHead. make builds a new responder on
// each call, so a case can be used by several tests.
struct ResponderCase {
    const char* what;
    const char* name;
    std::function<TBehavior*()> make;
    Bytes ownFields;
    std::function<void(TBehavior&)> check;  // the fields read back
};

// clang-format off
const ResponderCase kResponders[] = {
    {"alert of 254 characters", "TAlertResponder",
     [] { return new TAlertResponder(kID, false, kIdle, kCautionAlertIcon, CStr255_AC(std::string(254, 'x')), 1001); },
     Concat({{0x00, 0x03, 0xFE}, Text(254), {0x03, 0xE9}}),
     [](TBehavior& b) {
         // Own fields: 0x0003 is the 16-bit type, 0xFE gives a text of 254 characters, and 0x03E9
         // is the resource ID 1001.
         auto& alert = dynamic_cast<TAlertResponder&>(b);
         CStr255_AC text;
         alert.GetAlertText(text);
         EXPECT_EQ(text.Length(), 254);
         EXPECT_EQ(alert.GetAlertType(), kCautionAlertIcon);
         EXPECT_EQ(alert.GetAlertResourceID(), 1001);
     }},
    {"close window", "TCloseWindResponder", [] { return new TCloseWindResponder(kID, false, kIdle); }, {},
     [](TBehavior& b) { EXPECT_NE(dynamic_cast<TCloseWindResponder*>(&b), nullptr); }},
    {"expand, small (40, 100), pictures 128 and 129, initially big", "TExpandResponder",
     [] {
         return new TExpandResponder(kID, false, kIdle, 'body', CLongPoint_AC(100, 40), 128, CLongPoint_AC(300, 90),
                                     129, true);
     },
     {'b', 'o', 'd', 'y', 0, 0, 0, 40, 0, 0, 0, 100, 0x00, 0x80, 0x00, 0x81, 0x01, 0x01},
     [](TBehavior& b) {
         // Own fields: 'body', then the small size as two 32-bit values, 40 before 100, the second
         // constructor argument first. Then pictures 0x0080 = 128 and 0x0081 = 129, then two flag
         // bytes. The big size (300, 90) is not written, so it reads back as the default point.
         auto& expand = dynamic_cast<TExpandResponder&>(b);
         EXPECT_EQ(expand.GetViewID(), IdentifierType('body'));
         EXPECT_EQ(expand.GetSmallSize(), CLongPoint_AC(100, 40));
         EXPECT_EQ(expand.GetSmallPictureID(), 128);
         EXPECT_EQ(expand.GetBigPictureID(), 129);
         EXPECT_TRUE(expand.GetIsBig());
         EXPECT_TRUE(expand.GetIsInitiallyBig());
         EXPECT_EQ(expand.GetBigSize(), CLongPoint_AC());  // not streamed
     }},
    {"grid fill with data", "TGridFillResponder",
     [] {
         // Each handle is written as a 32-bit count followed by its bytes. The missing row heights
         // are written as the count 0xFFFFFFFF. The widths are 0x0014 = 20 and 0x001E = 30, and
         // the data is a, tab, b, return, c.
         return new TGridFillResponder(kID, false, kIdle, 2, 3, NewData({0x00, 0x14, 0x00, 0x1E}), nullptr,
                                       NewData({'a', 9, 'b', 13, 'c'}));
     },
     {0x00, 0x02, 0x00, 0x03, 0, 0, 0, 4, 0x00, 0x14, 0x00, 0x1E, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5, 'a', 9, 'b', 13, 'c'},
     [](TBehavior& b) {
         auto& grid = dynamic_cast<TGridFillResponder&>(b);
         EXPECT_EQ(grid.GetNumberOfColumns(), 2);
         EXPECT_EQ(grid.GetNumberOfRows(), 3);
         EXPECT_EQ(HandleBytes(grid.GetColumnWidths()), Bytes({0x00, 0x14, 0x00, 0x1E}));
         EXPECT_EQ(grid.GetRowHeights(), nullptr);
         EXPECT_EQ(HandleBytes(grid.GetData()), Bytes({'a', 9, 'b', 13, 'c'}));
     }},
    {"grid fill with nil data", "TGridFillResponder",
     [] { return new TGridFillResponder(kID, false, kIdle, 1, 1, nullptr, NewData({0x00, 0x10}), nullptr); },
     {0x00, 0x01, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xFF},
     [](TBehavior& b) { EXPECT_EQ(dynamic_cast<TGridFillResponder&>(b).GetData(), nullptr); }},
    {"open window responding to all three", "TOpenWindResponder",
     [] { return new TOpenWindResponder(kID, false, kIdle, 1001, true, false, 7, 1234); },
     {0x03, 0xE9, 0x01, 0x00, 0x00, 0x07, 0x04, 0xD2},
     [](TBehavior& b) {
         // Own fields: window 0x03E9 = 1001, one byte each for use-document and new-window, the
         // responds-to word 0x0007, and menu command 0x04D2 = 1234.
         auto& open = dynamic_cast<TOpenWindResponder&>(b);
         EXPECT_EQ(open.GetWindowResourceID(), 1001);
         EXPECT_TRUE(open.GetUseDocument());
         EXPECT_FALSE(open.GetOpenNewWindow());
         EXPECT_EQ(open.GetRespondsTo(), 7);
         EXPECT_EQ(open.GetMenuCommand(), 1234);
     }},
    {"show or hide in turn", "TShowHideResponder",
     [] { return new TShowHideResponder(kID, false, kIdle, 'text', kToggleView, kEnableWhileShown); },
     {'t', 'e', 'x', 't', 0x00, 0x02, 0x00, 0x02},
     [](TBehavior& b) {
         // Own fields: the view identifier 'text', then the show flag and the enable flag as one
         // 16-bit word each.
         auto& showHide = dynamic_cast<TShowHideResponder&>(b);
         EXPECT_EQ(showHide.GetViewID(), IdentifierType('text'));
         EXPECT_EQ(showHide.GetShowFlag(), kToggleView);
         EXPECT_EQ(showHide.GetEnableFlag(), kEnableWhileShown);
     }},
    {"three beeps", "TSysBeepResponder", [] { return new TSysBeepResponder(kID, false, kIdle, 3); }, {0x00, 0x03},
     [](TBehavior& b) { EXPECT_EQ(dynamic_cast<TSysBeepResponder&>(b).GetNumberOfBeeps(), 3); }},
};
// clang-format on

}  // namespace

// Each case makes a full round trip. It writes, compares with the hand-framed bytes, reads back,
// checks the behavior fields and its own fields, and writes again. That last write must give the
// same bytes, so any field that is read but not kept makes the case fail.
TEST_F(ResponderFields, EachResponderWritesItsFieldsAfterTheBehaviorFieldsAndReadsThemBack) {
    for (const ResponderCase& c : kResponders) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TBehavior> written(c.make());
        const Bytes record = WriteRecord(written.get());
        // Registered by name only, the class is named in the record.
        EXPECT_EQ(record, NamedRecord(c.name, Concat({kBehaviorHead, c.ownFields})));

        // Read through the base type, so the class that comes back depends on the name in the
        // record, not on the caller.
        std::unique_ptr<TBehavior> read = ReadRecord<TBehavior>(record);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetIdentifier(), kID);
        EXPECT_FALSE(read->IsEnabled());
        EXPECT_EQ(read->GetIdleFreq(), kIdle);
        c.check(*read);
        EXPECT_EQ(WriteRecord(read.get()), record);
    }
}

// The grid is built with all three handles set, so every handle must be duplicated by the copy.
TEST_F(ResponderFields, ACopyWritesTheSameBytesAndOwnsItsHandles) {
    std::unique_ptr<TGridFillResponder> grid(
        new TGridFillResponder(kID, true, kIdle, 2, 1, NewData({0, 20, 0, 30}), NewData({0, 16}), NewData({'a'})));
    std::unique_ptr<TGridFillResponder> copy(grid->Clone());
    EXPECT_NE(copy->GetData(), grid->GetData());
    EXPECT_EQ(WriteRecord(copy.get()), WriteRecord(grid.get()));
    // Freeing the original before reading the copy's data is what shows the copy has its own
    // handles, not the original's.
    grid.reset();  // the copy's handles outlive the original's
    EXPECT_EQ(HandleBytes(copy->GetData()), Bytes({'a'}));

    for (const ResponderCase& c : kResponders) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TBehavior> original(c.make());
        std::unique_ptr<TBehavior> clone;
        // Clone is called through the concrete type that the matching cast finds. When no listed
        // class matches, the clone stays empty and the assertion stops the case.
        if (auto* r = dynamic_cast<TAlertResponder*>(original.get())) clone.reset(r->Clone());
        if (auto* r = dynamic_cast<TCloseWindResponder*>(original.get())) clone.reset(r->Clone());
        if (auto* r = dynamic_cast<TExpandResponder*>(original.get())) clone.reset(r->Clone());
        if (auto* r = dynamic_cast<TGridFillResponder*>(original.get())) clone.reset(r->Clone());
        if (auto* r = dynamic_cast<TOpenWindResponder*>(original.get())) clone.reset(r->Clone());
        if (auto* r = dynamic_cast<TShowHideResponder*>(original.get())) clone.reset(r->Clone());
        if (auto* r = dynamic_cast<TSysBeepResponder*>(original.get())) clone.reset(r->Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(WriteRecord(clone.get()), WriteRecord(original.get()));
    }
}

// A text of 255 characters, which an older reader refused, reads whole and writes back whole;
// the responder made from the panel's values keeps at most 254.
TEST_F(ResponderFields, AnAlertTextOf255CharactersReadsWholeAndANewOneIsCutTo254) {
    // Type 0x0001, length byte 0xFF = 255 characters of 'y', then ID 0x03E8 = 1000.
    const Bytes record =
        NamedRecord("TAlertResponder", Concat({kBehaviorHead, {0x00, 0x01, 0xFF}, Text(255, 'y'), {0x03, 0xE8}}));
    std::unique_ptr<TAlertResponder> read = ReadRecord<TAlertResponder>(record);
    ASSERT_NE(read, nullptr);
    CStr255_AC text;
    read->GetAlertText(text);
    EXPECT_EQ(text.Length(), 255);
    EXPECT_EQ(read->GetAlertType(), kStopAlertIcon);
    EXPECT_EQ(read->GetAlertResourceID(), 1000);
    EXPECT_EQ(WriteRecord(read.get()), record);

    // Building a responder in code, unlike reading one, cuts the 255 characters down to
    // kMaxAlertTextLength.
    TAlertResponder made(kID, true, kIdle, 0, CStr255_AC(std::string(255, 'z')), 1000);
    made.GetAlertText(text);
    EXPECT_EQ(text.Length(), kMaxAlertTextLength);
}

// The type travels in 16 bits and comes back sign-extended; of the responds-to word only the
// low byte is kept.
TEST_F(ResponderFields, HandMadeRecordsReadAtTheirOffsets) {
    {
        // Type 0xFFFE read as a signed 16-bit value is -2. Then length 2 with "hi", and ID 0x03EA
        // = 1002.
        std::unique_ptr<TAlertResponder> alert = ReadRecord<TAlertResponder>(
            NamedRecord("TAlertResponder", Concat({kBehaviorHead, {0xFF, 0xFE, 0x02, 'h', 'i', 0x03, 0xEA}})));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->GetAlertType(), -2);
        EXPECT_EQ(alert->GetAlertResourceID(), 1002);
    }
    {
        // Window 0x0082 = 130, use-document 0x00, new-window 0x01, responds-to word 0x1206 of
        // which 0x06 is kept, and menu command 0x0005.
        std::unique_ptr<TOpenWindResponder> open = ReadRecord<TOpenWindResponder>(NamedRecord(
            "TOpenWindResponder", Concat({kBehaviorHead, {0x00, 0x82, 0x00, 0x01, 0x12, 0x06, 0x00, 0x05}})));
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->GetWindowResourceID(), 130);
        EXPECT_FALSE(open->GetUseDocument());
        EXPECT_TRUE(open->GetOpenNewWindow());
        EXPECT_EQ(open->GetRespondsTo(), 0x06);
        EXPECT_EQ(open->GetMenuCommand(), 5);
    }
    {
        // A negative count is no handle, as a writer marks a missing one.
        std::unique_ptr<TGridFillResponder> grid = ReadRecord<TGridFillResponder>(
            NamedRecord("TGridFillResponder", Concat({kBehaviorHead,
                                                      {0x00, 0x04, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF,
                                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFE}})));
        // Four columns and two rows. The counts 0xFFFFFFFB = -5, 0xFFFFFFFF = -1 and 0xFFFFFFFE =
        // -2 each give no handle, not just the -1 a writer uses.
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetColumnWidths(), nullptr);
        EXPECT_EQ(grid->GetData(), nullptr);
    }
}

// Each damaged record is followed by more bytes of the stream, which a reader that trusted the
// record's counts would take for its own; every one is refused instead.
TEST_F(ResponderFields, TruncatedAndOversizedRecordsAreRefused) {
    // These bytes follow each damaged record. A reader that ran past the record's end would find
    // them to consume instead of hitting the stream's end, so only a bounds check makes it fail.
    const Bytes trailing(64, 0x7F);
    const struct {
        const char* what;
        const char* name;
        Bytes ownFields;
    } kDamaged[] = {
        {"alert without its ID", "TAlertResponder", {0x00, 0x01, 0x02, 'h', 'i'}},
        {"alert text longer than the record", "TAlertResponder", Concat({{0x00, 0x01, 0xC8}, Text(10), {0x03, 0xE8}})},
        {"alert cut inside its type", "TAlertResponder", {0x00}},
        {"expand cut after its sizes", "TExpandResponder", {'b', 'o', 'd', 'y', 0, 0, 0, 40, 0, 0, 0, 100}},
        {"grid-fill widths beyond the record",
         "TGridFillResponder",
         {0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x14}},
        {"grid-fill data count beyond the record",
         "TGridFillResponder",
         {0x00, 0x01, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x20, 'a'}},
        {"grid-fill without its handles", "TGridFillResponder", {0x00, 0x01, 0x00, 0x01}},
        {"open window cut short", "TOpenWindResponder", {0x00, 0x82, 0x01, 0x00, 0x00, 0x02}},
        {"show or hide cut short", "TShowHideResponder", {'t', 'e', 'x', 't', 0x00, 0x02}},
        {"beep count cut in half", "TSysBeepResponder", {0x00}},
    };
    // Each damaged record claims more than it holds. For example, an alert length 0xC8 = 200 comes
    // with 10 characters, a widths count 0x3E8 = 1000 with 2 bytes, and a data count 0x20 = 32
    // with 1 byte.
    for (const auto& d : kDamaged) {
        SCOPED_TRACE(d.what);
        const Bytes bytes = Concat({NamedRecord(d.name, Concat({kBehaviorHead, d.ownFields})), trailing});
        // ErrorOf runs the read and returns the code of the failure it raises, which must be the
        // malformed-stream error.
        EXPECT_EQ(ErrorOf([&] { (void)ReadRecord<TBehavior>(bytes); }), kMalformedStreamErr_AC);
    }
}

// The cell texts: rows end at a return, cells at a tab.
TEST_F(ResponderFields, BehaviorGetTextFindsTheCellInTheData) {
    // Rows and columns count from 1. The data gives row 1 the cells "a" and "b" and row 2 the cell
    // "c". A cell past a row's end, a row past the data, or a 0 index reads as empty text, and the
    // call still returns true.
    TGridFillResponder grid(kID, true, kIdle, 2, 2, nullptr, nullptr, NewData({'a', 9, 'b', 13, 'c'}));
    const struct {
        Point cell;  // v is the row, h the column
        const char* text;
    } kCells[] = {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}, {{2, 2}, ""}, {{3, 1}, ""}, {{0, 1}, ""}, {{1, 0}, ""}};
    for (const auto& c : kCells) {
        SCOPED_TRACE(std::to_string(c.cell.v) + "," + std::to_string(c.cell.h));
        CStr255_AC text("stale");
        EXPECT_TRUE(grid.BehaviorGetText(c.cell, text));
        EXPECT_EQ(text.ToString(), c.text);
    }
    // With no data, BehaviorGetText returns false and still clears the text it was given.
    TGridFillResponder empty;
    CStr255_AC text("stale");
    EXPECT_FALSE(empty.BehaviorGetText(Point{1, 1}, text));
    EXPECT_TRUE(text.IsEmpty());
}

// Writes seeds of the editor-mode fuzz target when VANTIX_WRITE_FUZZ_SEEDS names a folder:
// VANTIX_WRITE_FUZZ_SEEDS=fuzz/corpus/protoview build/release/test_bedorners --gtest_filter='*FuzzSeeds*'
// A view carrying every responder, and the same image cut inside the grid-fill record and with
// its widths' count grown past the record.
TEST_F(ResponderFields, WritesFuzzSeedsWhenAsked) {
    // Without the variable the test is skipped, so a normal run writes no files.
    const char* folder = std::getenv("VANTIX_WRITE_FUZZ_SEEDS");
    if (!folder) GTEST_SKIP() << "VANTIX_WRITE_FUZZ_SEEDS not set";
    TView root;
    for (const ResponderCase& c : kResponders) root.AddBehavior(c.make());
    ViewImage image;
    WriteStreamData_AC(SInt16(0x0300), *image.stream);
    image.stream->WriteStreamObject(&root, true);
    const Bytes whole = image.Finish();
    WriteFuzzSeed(folder, "responders", whole);

    const std::string name = "TGridFillResponder";
    // std::search finds the first "TGridFillResponder", which is the "grid fill with data" case.
    // fields is the offset just past its name and its 9 behavior bytes, where its own fields
    // begin.
    const auto at = std::search(whole.begin(), whole.end(), name.begin(), name.end());
    ASSERT_NE(at, whole.end());
    const size_t fields = size_t(at - whole.begin()) + name.size() + kBehaviorHead.size();
    // The first 6 own bytes are the column and row counts (4 bytes) and the first two bytes of the
    // widths' count, so the cut falls inside that count.
    WriteFuzzSeed(folder, "responders-cut", Bytes(whole.begin(), whole.begin() + SInt32(fields + 6)));
    Bytes grown = whole;
    // The widths' count bytes 0,0,0,4 start at fields + 4. Setting its third byte makes it
    // 0x00007F04 = 32516 entries, while only 4 bytes follow.
    grown[fields + 6] = 0x7F;  // the widths' count, now far beyond the record
    WriteFuzzSeed(folder, "responders-count", grown);
}
