// The bytes of the framework's behaviors, and what attaching and writing do with their owners.
#include <functional>

#include <gtest/gtest.h>

#include "framework/views/BackgroundAdorners.h"
#include "framework/views/Cluster.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/Sizers.h"
#include "framework/views/Tabber.h"
#include "framework/views/ViewDragger.h"
#include "tests/framework/views/FieldsTestSupport.h"
#include "tests/framework/views/ViewRecords.h"

namespace {

// ReadRecord builds objects by class, so every framework class is registered before each test.
class BehaviorFields : public ::testing::Test {
protected:
    void SetUp() override { RegisterFrameworkClassesForTests(); }
};

// The behavior fields of a behavior with identifier 'bhvr', disabled, idling every 30 ticks.
const Bytes kBehaviorHead{'b', 'h', 'v', 'r', 0x00, 0x00, 0x00, 0x00, 0x1E};

// Sets the three values that kBehaviorHead encodes: the identifier as four bytes, enable as a zero
// byte, and idle frequency 30 as 00 00 00 1E. It returns the same pointer so that a table entry
// can build and configure in one expression.
template <class T>
T* Configured(T* behavior) {
    behavior->SetIdentifier('bhvr');
    behavior->SetEnable(false);
    behavior->SetIdleFreq(30);
    return behavior;
}

// One row per behavior class. make builds a fresh object each time it is called. ownFields is
// everything the class writes after the nine head bytes, so a row with none expects exactly
// kBehaviorHead.
struct BehaviorCase {
    const char* what;
    std::function<TBehavior*()> make;
    OSType signature;
    const char* name;  // "" when the signature names the class
    Bytes ownFields;   // after the behavior fields
};

// The limit frame is given as left -1, top 2, right 300, bottom 400 but written top, left, bottom,
// right: 00000002, FFFFFFFF, 00000190, 0000012C. Each constraint record is four name bytes and
// three single bytes; unset slots out of the four are written as blanks with 01 00 00.
TViewDragger* MakeDragger() {
    auto* dragger = Configured(new TViewDragger);
    dragger->SetConstraintCount(2);
    dragger->SetLimitFrameDragMode(3);
    dragger->SetLimitFrame(CLongRect_AC(-1, 2, 300, 400));  // left, top, right, bottom
    dragger->SetConstraint(0, DragConstraint{'peer', 1, 2, 3});
    dragger->SetConstraint(1, DragConstraint{'anc ', 2, 0, 1});
    return dragger;
}

// clang-format off
const BehaviorCase kBehaviors[] = {
    {"behavior", [] { return Configured(new TBehavior); }, kNoIdentifier, "TBehavior", {}},
    {"dialog behavior",
     [] { auto* b = Configured(new TDialogBehavior); b->SetModal(true); b->SetDefaultItem('ok  '); return b; },
     'dlgb', "", {0x01, 'o', 'k', ' ', ' ', ' ', ' ', ' ', ' '}},  // no cancel item: four blanks
    {"drag and drop behavior",
     [] {
         // Its expected fields are draggable 01, droppable 00, the move mode as the 16-bit 00 02,
         // then the context's four bytes.
         auto* b = Configured(new TDragDropBehavior);
         b->SetDraggable(true);
         b->SetMoveMode(kMoveWithinWindow);
         b->SetDragContext('ctxt');
         return b;
     },
     'drag', "", {0x01, 0x00, 0x00, 0x02, 'c', 't', 'x', 't'}},
    {"tabber", [] { auto* b = Configured(new TTabber); b->SetRecursive(true); return b; }, 'tabb', "", {0x01}},
    {"multi-window tabber", [] { return Configured(new TMultiWindowTabber); }, kNoIdentifier, "TMultiWindowTabber",
     {0x00}},
    {"view tabber", [] { auto* b = Configured(new TViewTabber); b->SetRecursive(true); return b; }, kNoIdentifier,
     "TViewTabber", {0x01}},
    {"sizer",
     [] {
         // The record expects the associated view's four bytes followed by three 16-bit values.
         auto* b = Configured(new TSizer);
         b->SetAssociatedView('pal ');
         b->SetAssociation(kSizerParent);
         b->SetMode(kSizeModeWidth);
         b->SetAdjust(kAdjustProportional);
         return b;
     },
     'szer', "", {'p', 'a', 'l', ' ', 0x00, 0x02, 0x00, 0x04, 0x00, 0x03}},
    {"multi sizer",
     [] {
         // The last eight expected bytes are the four adjusts 1, 2, 0 and 2 as 16-bit values.
         auto* b = Configured(new TMultiSizer);
         b->SetAssociatedView('kid ');
         b->SetAssociation(kSizerChild);
         b->SetAdjusts({1, 2, 0, 2});
         return b;
     },
     'szmu', "", {'k', 'i', 'd', ' ', 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02}},
    {"right sizer", [] { auto* b = Configured(new TRightSizer); b->SetAssociatedView('peer'); return b; }, 'szrt', "",
     {'p', 'e', 'e', 'r', 0x00, 0x01}},
    {"bottom sizer", [] { return Configured(new TBottomSizer); }, 'szbt', "", {' ', ' ', ' ', ' ', 0x00, 0x01}},
    {"stick to bottom", [] { return Configured(new TStickToBottomOfParent); }, 'szpb', "", {}},
    {"stick to right", [] { return Configured(new TStickToRightOfParent); }, 'szpt', "", {}},
    {"stick to bottom right", [] { return Configured(new TStickToBottomRightOfParent); }, 'szbr', "", {}},
    {"size to parent", [] { return Configured(new TSizeToParent); }, 'szpa', "", {}},
    {"flat background", [] { return Configured(new TFlatBackgroundBehavior); }, kNoIdentifier,
     "TFlatBackgroundBehavior", {}},
    {"cluster behavior", [] { return Configured(new TClusterBehavior); }, 'club', "", {}},
    {"view dragger", [] { return MakeDragger(); }, kNoIdentifier, "TViewDragger",
     {0x00, 0x02, 0x03,                                   // two constraints, drag mode 3
      0x00, 0x00, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF,     // limit frame: top, left
      0x00, 0x00, 0x01, 0x90, 0x00, 0x00, 0x01, 0x2C,     // bottom, right
      'p', 'e', 'e', 'r', 0x01, 0x02, 0x03,               // and always four constraint records
      'a', 'n', 'c', ' ', 0x02, 0x00, 0x01,
      ' ', ' ', ' ', ' ', 0x01, 0x00, 0x00,
      ' ', ' ', ' ', ' ', 0x01, 0x00, 0x00}},
};
// clang-format on

}  // namespace

// Every row is checked three ways: writing gives the expected bytes, reading builds the same
// dynamic class with the head fields, and writing the read object gives the same bytes again.
TEST_F(BehaviorFields, EachBehaviorWritesItsFieldsAfterTheBehaviorFields) {
    for (const BehaviorCase& c : kBehaviors) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TBehavior> behavior(c.make());
        // A row with kNoIdentifier relies on its class name for the record's signature part.
        Bytes record = SignatureRecord(c.signature, c.name, Concat({kBehaviorHead, c.ownFields}));
        EXPECT_EQ(WriteRecord(behavior.get()), record);

        std::unique_ptr<TBehavior> read = ReadRecord<TBehavior>(record);
        ASSERT_TRUE(read);
        // Binding references lets typeid compare the dynamic classes of the two objects rather
        // than the static TBehavior.
        const TBehavior &readBack = *read, &written = *behavior;
        EXPECT_EQ(typeid(readBack), typeid(written));
        EXPECT_EQ(read->GetIdentifier(), OSType('bhvr'));
        EXPECT_FALSE(read->IsEnabled());
        EXPECT_EQ(read->GetIdleFreq(), 30);
        EXPECT_EQ(WriteRecord(read.get()), record);
    }
}

// Once attached, the view is the store for these settings: the behavior hands them over, and it
// writes whatever the view then holds.
TEST_F(BehaviorFields, ADragDropBehaviorHandsItsSettingsToTheViewAndTakesThemBack) {
    TView view;
    auto* behavior = new TDragDropBehavior;
    behavior->SetDroppable(true);
    behavior->SetMoveMode(kMoveWithinApplication);
    behavior->SetDragContext('same');
    view.AddBehavior(behavior);
    EXPECT_TRUE(view.IsDroppable());
    EXPECT_EQ(view.GetMoveMode(), kMoveWithinApplication);
    EXPECT_EQ(view.GetDragContext(), OSType('same'));

    // What the view holds when the behavior is written is what is written.
    view.SetDraggable(true);
    // These changes are made on the view after attaching, yet the behavior's written bytes and
    // IsDraggable follow them.
    view.SetDroppable(false);
    Bytes fields = RecordBody(WriteRecord(behavior));
    // Offset 9 skips the behavior head. What follows is draggable 01, droppable 00,
    // kMoveWithinApplication as 00 04, and 'same'.
    EXPECT_EQ(Bytes(fields.begin() + 9, fields.end()), (Bytes{0x01, 0x00, 0x00, 0x04, 's', 'a', 'm', 'e'}));
    EXPECT_TRUE(behavior->IsDraggable());

    // Read into a view, the settings arrive in the view.
    std::unique_ptr<TView> read = ReadRecord<TView>(WriteRecord(&view));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsDraggable());
    EXPECT_FALSE(read->IsDroppable());
    EXPECT_EQ(read->GetDragContext(), OSType('same'));
}

TEST_F(BehaviorFields, ADragDropBehaviorNeedsAViewForOwner) {
    TEventHandler handler;
    auto behavior = std::make_unique<TDragDropBehavior>();
    // A plain event handler is not a view, so attaching raises kBadCastErr_AC and leaves neither
    // the chain nor the owner set.
    EXPECT_EQ(ErrorOf([&] { handler.AddBehavior(behavior.get()); }), kBadCastErr_AC);
    EXPECT_EQ(handler.CountBehaviors(), 0);
    EXPECT_EQ(behavior->GetOwner(), nullptr);
    // On its own it writes the settings it holds.
    EXPECT_EQ(ErrorOf([&] { WriteRecord(behavior.get()); }), noErr);
}

TEST_F(BehaviorFields, AViewDraggerCountAboveFourIsTakenAsFour) {
    std::unique_ptr<TViewDragger> dragger(MakeDragger());
    Bytes record = WriteRecord(dragger.get());
    // The dragger's own fields are 3 + 16 + 28 = 47 bytes, so countAt is the high byte of the
    // 16-bit constraint count and countAt + 1 is its low byte, turned from 02 into 09.
    const size_t countAt = record.size() - 47;
    record[countAt + 1] = 0x09;
    std::unique_ptr<TViewDragger> read = ReadRecord<TViewDragger>(record);
    ASSERT_TRUE(read);
    // A count of 9 is clamped to 4, and all four records are still read in place, so constraint 1
    // comes back intact.
    EXPECT_EQ(read->CountConstraints(), 4);
    EXPECT_EQ(read->GetConstraint(1), (DragConstraint{'anc ', 2, 0, 1}));
    // Written again, the clamped count appears as 04. Patching the expected record to 04 makes the
    // rest of the bytes comparable.
    record[countAt + 1] = 0x04;
    EXPECT_EQ(WriteRecord(read.get()), record);
    // A setter call above four is refused with paramErr instead of being clamped like a read.
    EXPECT_EQ(ErrorOf([&] { read->SetConstraintCount(5); }), paramErr);
}

// Owner sits under window beside peer and above inner and grandchild, so each association value is
// tried against a different relative.
TEST_F(BehaviorFields, AViewDraggerFindsItsViewsThroughTheirAssociation) {
    TView window;
    window.SetIdentifier('anc ');
    auto* owner = new TView;
    auto* peer = new TView;
    peer->SetIdentifier('peer');
    auto* inner = new TView;
    auto* grandchild = new TView;
    grandchild->SetIdentifier('deep');
    inner->AddSubView(grandchild);
    owner->AddSubView(inner);
    window.AddSubView(owner);
    window.AddSubView(peer);

    auto* dragger = MakeDragger();
    dragger->SetConstraintCount(4);
    dragger->SetConstraint(2, DragConstraint{'deep', 0, 0, 0});
    // With association 2 the name is sought among ancestors, and no ancestor is named 'peer', so
    // the lookup yields null.
    dragger->SetConstraint(3, DragConstraint{'peer', 2, 0, 0});  // no ancestor of that name
    // Lookups need an owner, so before AddBehavior every constraint view is null.
    EXPECT_EQ(dragger->GetConstraintView(0), nullptr);           // not attached yet
    owner->AddBehavior(dragger);
    // Association 1 found the owner's sibling peer, 2 the ancestor window, and 0 the view below
    // the owner.
    EXPECT_EQ(dragger->GetConstraintView(0), peer);
    EXPECT_EQ(dragger->GetConstraintView(1), &window);
    EXPECT_EQ(dragger->GetConstraintView(2), grandchild);
    EXPECT_EQ(dragger->GetConstraintView(3), nullptr);
}

// Lookup goes by chain order and ignores the enabled flag; an identifier that is absent, or a view
// with no behaviors, gives null.
TEST(BehaviorChain, GetBehaviorWithIdentifierFindsTheFirstOfTheChainEnabledOrNot) {
    TView owner;
    auto* first = new TBehavior('same');
    auto* disabled = new TBehavior('off ');
    disabled->SetEnable(false);
    auto* second = new TBehavior('same');
    owner.AddBehavior(first);
    owner.AddBehavior(disabled);
    owner.AddBehavior(second);
    EXPECT_EQ(owner.GetBehaviorWithIdentifier('same'), first);
    EXPECT_EQ(owner.GetBehaviorWithIdentifier('off '), disabled);
    EXPECT_EQ(owner.GetBehaviorWithIdentifier('none'), nullptr);
    EXPECT_EQ(TView().GetBehaviorWithIdentifier('same'), nullptr);
}

namespace {

// Reads two 16-bit values and reports what its record held before each.
class TRecordProbe : public TBehavior {
public:
    // The base fields are read first, so the two counts bracket only this class's own fields: one
    // before the SInt16 is read and one after.
    void ReadFrom(CStream_AC& stream) override {
        TBehavior::ReadFrom(stream);
        fHeldBefore = stream.BytesRemainingInRecord();
        (void)ReadStreamValue_AC<SInt16>(stream);
        fHeldAfter = stream.BytesRemainingInRecord();
    }
    // The value -1 marks a count that was never taken.
    SInt32 fHeldBefore = -1;
    SInt32 fHeldAfter = -1;
};

}  // namespace

// A reader learns what its own record holds, not what the stream holds after it; outside a
// record it is the rest of the stream.
TEST_F(BehaviorFields, AReaderSeesTheBytesLeftInItsOwnRecord) {
    // The probe class is registered so that ReadRecord can build it from its record.
    CClassRegistration_AC::RegisterClass_AC<TRecordProbe>("TRecordProbe");
    TRecordProbe probe;
    // The probe writes only base fields, so the two appended bytes become its own fields once the
    // size byte at index 9 is raised by two to cover them.
    Bytes record = WriteRecord(&probe);
    Append(record, {0x00, 0x05});              // two bytes of fields the probe's record holds
    record[9] = UInt8(record[9] + 2);          // the size counts them
    Append(record, {0x7F, 0x7F, 0x7F, 0x7F});  // what follows the record
    std::unique_ptr<TRecordProbe> read = ReadRecord<TRecordProbe>(record);
    ASSERT_NE(read, nullptr);
    // The probe sees 2 and then 0, never the four 0x7F bytes that follow its record.
    EXPECT_EQ(read->fHeldBefore, 2);
    EXPECT_EQ(read->fHeldAfter, 0);

    // A stream over three bytes with no record around it reports all three as remaining.
    ViewImage image({1, 2, 3});
    EXPECT_EQ(image.stream->BytesRemainingInRecord(), 3);
    image.Finish();
}
