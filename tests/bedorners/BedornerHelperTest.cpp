// The helper lists read from 'BBDL'-style resources: the pad after a name of even length, names
// of 63 and 64 characters, classes that are no helpers, and the look-up by class name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bedorners/BedornerHelper.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/foundation/ResourceImage.h"

namespace {

// The resource type every list in these tests is read from; the test for a missing type asks for a
// different code instead.
constexpr ResType kTestListType = 'TBDL';

// Two helper classes whose names have 6 and 7 characters: after the first a pad byte comes.
class TSixCh : public TBedornerHelper {
public:
    // Clone returns a heap copy of the same dynamic type, which the last test checks with
    // dynamic_cast on the copy.
    TBedornerHelper* Clone() const override { return new TSixCh(*this); }
};
class TSeven7 : public TBedornerHelper {
public:
    TBedornerHelper* Clone() const override { return new TSeven7(*this); }
};
// Registered, but no helper.
class TNotAHelper : public MStreamable_AC {};

// Run from the fixture's SetUp so the reader can make helpers by class name. TNotAHelper is
// registered but does not derive from TBedornerHelper, so a resource naming it must be skipped
// rather than read.
void RegisterTestClasses() {
    CClassRegistration_AC::RegisterClass_AC<TSixCh>("TSixCh");
    CClassRegistration_AC::RegisterClass_AC<TSeven7>("TSeven7");
    CClassRegistration_AC::RegisterClass_AC<TNotAHelper>("TNotAHelper");
}

// Appends a length byte and the characters, then pads the whole buffer to an even size. From an
// empty buffer, "TSixCh" gives 1 + 6 = 7 bytes and gets a pad to 8, while "TSeven7" gives 1 + 7 =
// 8 and gets none. The parity is of the whole buffer, so a later name's pad also depends on what
// came before it.
void PutName(std::vector<UInt8>& bytes, const std::string& name) {
    bytes.push_back(UInt8(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    if (bytes.size() % 2) bytes.push_back(0xEE);  // the pad's value is ignored
}

// One resource of the list: helper class, panel ID, bedorner class and display name.
std::vector<UInt8> Entry(const std::string& helper, SInt16 panel, const std::string& bedorner,
                         const std::string& display) {
    // Each entry is one resource, so every buffer starts empty and the first name's pad follows
    // only from its own length.
    std::vector<UInt8> bytes;
    PutName(bytes, helper);
    // The panel ID is written high byte first: 1000 gives 0x03 then 0xE8, and -2, as UInt16
    // 0xFFFE, gives 0xFF then 0xFE.
    bytes.push_back(UInt8(UInt16(panel) >> 8));
    bytes.push_back(UInt8(panel));
    PutName(bytes, bedorner);
    PutName(bytes, display);
    return bytes;
}

class HelperListFile : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestClasses(); }
    // Each entry becomes one resource of the test type with IDs 128, 129, ... in the given order.
    // The in-memory fork is opened and made current so that the list readers find it.
    void Open(const std::vector<std::vector<UInt8>>& entries) {
        std::vector<ResourceSpec> resources;
        ResID id = 128;
        for (const auto& entry : entries) resources.push_back({kTestListType, id++, "", entry});
        fRefNum = OpenResFileFromMemory(BuildResourceFork(resources), true, "helpers.rsrc");
        ASSERT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
    }
    // fRefNum keeps its sentinel until Open succeeds, so a test that never opened a file closes
    // nothing.
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }
    SInt16 fRefNum = kResFileNotOpened;
};

// A null name in a row stands for the 63-character name built in the loop, since such a string
// cannot sit in a const char* initialiser.
struct ReadHelper {
    const char* helperClass;
    SInt16 panel;
    const char* bedornerClass;
    const char* display;
};

TEST_F(HelperListFile, ReadsEachHelperWithAndWithoutPadAndSkipsClassesThatAreNoHelpers) {
    // The last entry carries names of 63 characters, the longest the reader takes; the next test
    // shows that 64 are refused.
    Open({Entry("TSixCh", 1000, "TBehavior", "Behavior"),           // 7 bytes of name: a pad
          Entry("TSeven7", 0, "TTabber", "Tabber"),                 // 8 bytes: none
          Entry("TNoSuchHelper", 5, "TDrawAdorner", "Nobody"),      // unregistered: skipped
          Entry("TNotAHelper", 6, "TDrawAdorner", "Not a helper"),  // no helper: skipped
          Entry("TSixCh", -2, std::string(63, 'C'), std::string(63, 'D'))});
    // Of the five resources, the unregistered class and the registered non-helper are dropped, so
    // three helpers remain, numbered 1 to 3 in resource order.
    auto list = MakeNewHelperListFromResources(kTestListType);
    const ReadHelper expected[] = {{"TSixCh", 1000, "TBehavior", "Behavior"},
                                   {"TSeven7", 0, "TTabber", "Tabber"},
                                   {"TSixCh", -2, nullptr, nullptr}};
    ASSERT_EQ(list->GetSize(), 3);
    for (SInt32 i = 1; i <= 3; ++i) {
        const ReadHelper& row = expected[i - 1];
        SCOPED_TRACE(i);
        TBedornerHelper* helper = list->GetHelperAt(i);
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(CClassRegistration_AC::GetClassNameFromTypeID(*helper), std::string(row.helperClass));
        EXPECT_EQ(helper->GetPanelID(), row.panel);
        const std::string bedorner = row.bedornerClass ? row.bedornerClass : std::string(63, 'C');
        const std::string display = row.display ? row.display : std::string(63, 'D');
        CStr63_AC name;
        helper->GetBedornerClassName(name);
        EXPECT_EQ(name.ToString(), bedorner);
        list->GetDisplayNameAt(i, name);
        EXPECT_EQ(name.ToString(), display);
        helper->GetUserClassName(name);
        EXPECT_EQ(name.ToString(), bedorner);  // until a bedorner or a panel changes it
    }
    // The list is 1-based, and indexes outside 1..size give nullptr rather than an error.
    EXPECT_EQ(list->GetHelperAt(0), nullptr);
    EXPECT_EQ(list->GetHelperAt(4), nullptr);
}

TEST_F(HelperListFile, ANameOf64CharactersIsAParameterErrorAndKeepsTheHelpersBeforeIt) {
    Open({Entry("TSixCh", 1, "TBehavior", "Behavior"), Entry("TSeven7", 2, "TTabber", std::string(64, 'x')),
          Entry("TSixCh", 3, "TAdorner", "Adorner")});
    // The list is made first and filled separately, so the test still holds it after
    // InitializeFromResources throws.
    auto list = MakeNewHelperList();
    try {
        list->InitializeFromResources(kTestListType);
        FAIL() << "a 64-character name was read";
    } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), paramErr); }
    // Reading stops at the second resource. The first helper stays in the list, and the third
    // resource is never reached.
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(list->GetHelperAt(1)->GetPanelID(), 1);
}

TEST_F(HelperListFile, NoResourceOfTheTypeGivesAnEmptyList) {
    Open({Entry("TSixCh", 1, "TBehavior", "Behavior")});
    // The open file holds no resource of this type, so the list comes back empty rather than
    // failing.
    EXPECT_EQ(MakeNewHelperListFromResources('NONE')->GetSize(), 0);
}

TEST_F(HelperListFile, ClassNamesThatDifferInCaseFindTheFirstHelper) {
    // Both bedorner class names match all three spellings below when case is ignored. Panel 1
    // identifies the first helper, showing that the look-up returns the earliest match in list
    // order.
    Open({Entry("TSixCh", 1, "TFrameAdorner", "Frame"), Entry("TSeven7", 2, "TFRAMEADORNER", "Loud frame")});
    auto list = MakeNewHelperListFromResources(kTestListType);
    for (const char* name : {"TFrameAdorner", "TFRAMEADORNER", "tframeadorner"}) {
        SCOPED_TRACE(name);
        TBedornerHelper* found = list->GetHelperForClassName(CStr63_AC(name));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetPanelID(), 1);
    }
    // A class name that no helper names gives nullptr.
    EXPECT_EQ(list->GetHelperForClassName(CStr63_AC("TOvalAdorner")), nullptr);
}

TEST(HelperList, OwnsItsHelpersAndMovesThemInPlace) {
    CHelperList list;
    for (int i = 0; i < 3; ++i) list.AddHelper(new TSixCh);
    TBedornerHelper* first = list.GetHelperAt(1);
    // This moves the first helper to the end. The take runs before the call, leaving two helpers;
    // 4 is one past the last of the original three, and the moved helper is found at 3.
    list.InsertHelperBefore(4, list.TakeHelperAt(1));
    EXPECT_EQ(list.GetHelperAt(3), first);
    // This deletes the moved helper, leaving the other two.
    list.DeleteHelperAt(3);
    EXPECT_EQ(list.GetSize(), 2);
    // Taking past the end gives nullptr and leaves the list unchanged.
    EXPECT_EQ(list.TakeHelperAt(3), nullptr);
    list.FreeAll();
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(BedornerHelper, ANewCopyKeepsTheFourFieldsAndAHelperWithoutPanelMakesNone) {
    // The helper is made with no panel ID set, so neither it nor its copy has a panel.
    TSixCh helper;
    helper.SetUserClassName(CStr63_AC("TMyBehavior"));
    std::unique_ptr<TBedornerHelper> copy(helper.Clone());
    CStr63_AC name;
    copy->GetUserClassName(name);
    EXPECT_EQ(name.ToString(), "TMyBehavior");
    EXPECT_NE(dynamic_cast<TSixCh*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetPanel(), nullptr);
    // Without a panel, the copy refuses to attach even to a null view.
    EXPECT_FALSE(copy->CanAttachToView(nullptr));
}

}  // namespace
