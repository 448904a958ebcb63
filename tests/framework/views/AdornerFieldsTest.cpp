// The bytes of adorners and adorner lists, and what reading a list takes and refuses.
#include <gtest/gtest.h>

#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/BackgroundAdorners.h"
#include "framework/views/View.h"
#include "tests/framework/views/FieldsTestSupport.h"
#include "tests/framework/views/ViewRecords.h"

namespace {

class AdornerFields : public ::testing::Test {
protected:
    void SetUp() override { RegisterFrameworkClassesForTests(); }
};

// Counts its living objects, to see that every adorner a stream made is destroyed once.
class TCountedAdorner : public TAdorner {
public:
    static inline SInt32 fgLiving = 0;
    TCountedAdorner() : TAdorner('cnta') { ++fgLiving; }
    ~TCountedAdorner() override { --fgLiving; }
    OSType GetStandardSignature() const override { return 'cnta'; }
};

}  // namespace

TEST_F(AdornerFields, AListWithTheDrawAdornerAndAFrameIsWrittenByteForByte) {
    TAdornerList list;
    list.AddAdorner(new TFrameAdorner, kAdornAfter);
    list.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    // clang-format off
    Bytes expected{0x00, 0x03, ' ', ' ', ' ', ' ', 0x00, 0x00, 0x00, 0x35,  // signature record, size 53
                   0x0C, 'T', 'A', 'd', 'o', 'r', 'n', 'e', 'r', 'L', 'i', 's', 't',
                   0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08,  // dynamic-array header
                   0x00, 0x00, 0x00, 0x02,                          // two entries
                   0x40, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,        // 64: the shared draw adorner
                   0x5F, 0x00, 0x03, 'f', 'r', 'a', 'm', 0x00, 0x00, 0x00, 0x0A, 0x00,  // 95: a frame
                   'f', 'r', 'a', 'm', 0x01};                       // its identifier, free on deletion
    // clang-format on
    Bytes record = WriteRecord(&list);
    EXPECT_EQ(record, expected);

    std::unique_ptr<TAdornerList> read = ReadRecord<TAdornerList>(record);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetSize(), 2);
    EXPECT_EQ(read->At(0).fAdorner, TAdorner::fgDrawAdorner);
    EXPECT_EQ(read->At(0).fPriority, kDrawView);
    EXPECT_TRUE(dynamic_cast<TFrameAdorner*>(read->At(1).fAdorner));
    EXPECT_EQ(read->At(1).fPriority, kAdornAfter);
    EXPECT_EQ(WriteRecord(read.get()), expected);
    EXPECT_EQ(TAdorner::fgDrawAdorner->GetUseCount(), 2);
    read.reset();
    EXPECT_EQ(TAdorner::fgDrawAdorner->GetUseCount(), 1);
}

TEST_F(AdornerFields, EntriesOfEqualPriorityKeepTheirStreamOrder) {
    TAdornerList list;
    for (TAdorner* a : {TAdorner::fgEraseAdorner, TAdorner::fgDrawAdorner, TAdorner::fgHiliteAdorner})
        list.AddAdorner(a, kDrawView);
    Bytes record = WriteRecord(&list);
    std::unique_ptr<TAdornerList> read = ReadRecord<TAdornerList>(record);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetSize(), 3);
    EXPECT_EQ(read->At(0).fAdorner, TAdorner::fgEraseAdorner);
    EXPECT_EQ(read->At(2).fAdorner, TAdorner::fgHiliteAdorner);
    EXPECT_EQ(WriteRecord(read.get()), record);
}

TEST_F(AdornerFields, TheSameAdornerTwiceAtOnePriorityIsOneEntry) {
    Bytes record = AdornerListRecord({Concat({Bytes{0x40}, BackReference(2)}), Concat({Bytes{0x40}, BackReference(2)}),
                                      Concat({Bytes{0x7F}, BackReference(2)})});
    std::unique_ptr<TAdornerList> read = ReadRecord<TAdornerList>(record);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetSize(), 2);
    EXPECT_EQ(read->At(0).fPriority, kDrawView);
    EXPECT_EQ(read->At(1).fPriority, kAdornLast);
}

TEST_F(AdornerFields, StorageParametersAreTakenOverAndWrittenBack) {
    Bytes record = AdornerListRecord({});
    record[24] = 0x10;  // element size 16
    record[30] = 0x20;  // allocation increment 32
    std::unique_ptr<TAdornerList> read = ReadRecord<TAdornerList>(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fElementSize, 16);
    EXPECT_EQ(read->fAllocationIncrement, 32);
    EXPECT_EQ(WriteRecord(read.get()), record);
}

TEST_F(AdornerFields, AnEntryThatIsNoAdornerIsABadCast) {
    CClassRegistration_AC::RegisterClass_AC<TCountedAdorner>("TCountedAdorner");
    CClassRegistration_AC::RegisterSignature("TCountedAdorner", 'cnta');
    Bytes counted = SignatureRecord('cnta', "", Bytes{'c', 'n', 't', 'a', 0x01});
    struct Case {
        const char* what;
        Bytes entry;
    };
    const Case kCases[] = {
        {"nil", Nil()},
        {"a drawing environment", DrawingEnvironmentRecord()},
        {"a behavior", DialogBehaviorRecord()},
        {"an unknown class", SignatureRecord('????', "", Bytes{1, 2, 3})},
        {"a back-reference outside the context", BackReference(99)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes record = AdornerListRecord({Concat({Bytes{0x20}, counted}), Concat({Bytes{0x40}, c.entry})});
        EXPECT_EQ(ErrorOf([&] { ReadRecord<TAdornerList>(record); }), kBadCastErr_AC);
        EXPECT_EQ(TCountedAdorner::fgLiving, 0);  // the entry read before went with the list
    }
}

TEST_F(AdornerFields, AnAdornerTheStreamMadeBelongsToTheListsThatHoldIt) {
    CClassRegistration_AC::RegisterClass_AC<TCountedAdorner>("TCountedAdorner");
    CClassRegistration_AC::RegisterSignature("TCountedAdorner", 'cnta');
    // Not free on deletion, and held by two views' lists: destroyed once, with the last list.
    Bytes counted = SignatureRecord('cnta', "", Bytes{'c', 'n', 't', 'a', 0x00});
    ViewSpec child;
    child.adornerList = AdornerListRecord({Concat({Bytes{0x5F}, BackReference(10)})});
    ViewSpec root;
    root.adornerList = AdornerListRecord({Concat({Bytes{0x5F}, counted})});
    root.subViews = {ViewRecord(child)};
    std::unique_ptr<TView> read = ReadRecord<TView>(ViewRecord(root));
    ASSERT_TRUE(read);
    TAdorner* adorner = read->GetAdornerList()->At(0).fAdorner;
    EXPECT_EQ(read->GetSubView(0)->GetAdornerList()->At(0).fAdorner, adorner);
    EXPECT_EQ(adorner->GetUseCount(), 2);
    EXPECT_FALSE(adorner->GetFreeOnDeletion());
    EXPECT_EQ(TCountedAdorner::fgLiving, 1);
    read.reset();
    EXPECT_EQ(TCountedAdorner::fgLiving, 0);
}

TEST_F(AdornerFields, EachAdornerWritesItsIdentifierAndFreeFlag) {
    struct Case {
        const char* what;
        std::function<TAdorner*()> make;
        Bytes record;
    };
    const Case kCases[] = {
        {"frame, not freed",
         [] {
             auto* a = new TFrameAdorner;
             a->SetFreeOnDeletion(false);
             return a;
         },
         SignatureRecord('fram', "", Bytes{'f', 'r', 'a', 'm', 0x00})},
        // Written under its identifier, which no class is bound to: the name says what it is.
        {"oval with another identifier",
         [] {
             auto* a = new TOvalAdorner;
             a->SetIdentifier('xyz1');
             return a;
         },
         SignatureRecord('xyz1', "TOvalAdorner", Bytes{'x', 'y', 'z', '1', 0x01})},
        {"compatibility adorner with a rounded rectangle and a shadow",
         [] {
             auto* a = new TCompatibilityAdorner;
             a->SetAdornment(SInt8(kAdornRoundRect | kAdornShadow));
             return a;
         },
         SignatureRecord('comp', "", Bytes{'c', 'o', 'm', 'p', 0x01, 0xC0})},
        {"white background", [] { return new TWhiteBackgroundAdorner; },
         SignatureRecord('wgad', "", Bytes{'w', 'g', 'a', 'd', 0x01})},
        {"a plain adorner under its identifier", [] { return new TAdorner('myad', false); },
         SignatureRecord('myad', "TAdorner", Bytes{'m', 'y', 'a', 'd', 0x00})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TAdorner> adorner(c.make());
        EXPECT_EQ(WriteRecord(adorner.get()), c.record);
        std::unique_ptr<TAdorner> read = ReadRecord<TAdorner>(c.record);
        ASSERT_TRUE(read);
        const TAdorner &readBack = *read, &written = *adorner;
        EXPECT_EQ(typeid(readBack), typeid(written));
        EXPECT_EQ(read->GetIdentifier(), adorner->GetIdentifier());
        EXPECT_EQ(read->GetFreeOnDeletion(), adorner->GetFreeOnDeletion());
        EXPECT_EQ(WriteRecord(read.get()), c.record);
    }
}
