// The bytes of event handlers and views: the handler part, the view version, the R13 field
// block, the view fields, the subviews, and what reading takes and refuses.
#include <gtest/gtest.h>

#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/Control.h"
#include "framework/views/DeskScrapView.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ReadingObject.h"
#include "framework/views/View.h"
#include "tests/framework/views/FieldsTestSupport.h"
#include "tests/framework/views/ViewRecords.h"

namespace {

// Checks how TView and its handler parts are written to and read from byte streams. The tests
// compare exact bytes from WriteRecord with hand-built reference records (kMinimalR13View, or
// ViewRecord built from a ViewSpec) and round-trip the views through ReadRecord. They cover the
// R13 form with its field-block size, the 3.0 form with its alignment hooks, and other versions
// that carry only the handler part and subviews. Back references test which objects are owned,
// shared or dropped, and truncated or malformed input must fail with eofErr or
// kMalformedStreamErr_AC. SetUp registers the framework classes before every test so that reading
// can create objects from their signatures.
class ViewFields : public ::testing::Test {
protected:
    void SetUp() override { RegisterFrameworkClassesForTests(); }
};

// A view stream that counts the calls of the alignment hooks of the 3.0 form.
class CHookStream : public CHandleStream_AC {
public:
    // Wraps a handle in the same big-endian filter and view stream context as the other view
    // streams. The alignment hooks are overridden to record each view passed, instead of aligning.
    explicit CHookStream(Handle h) : CHandleStream_AC(h, kViewStreamGrowth, false) {
        AddFilter(new CBigEndianFilter_AC);
        SetContext(NewViewStreamContext());
    }
    void ConfirmViewAlignmentForRead(TView* view) override { fRead.push_back(view); }
    void ConfirmViewAlignmentForWrite(const TView* view) override { fWritten.push_back(view); }
    std::vector<const TView*> fRead, fWritten;
};

// The minimal R13 view: a new TView at (h 0x11, v 0x22), nothing attached.
// clang-format off
const Bytes kMinimalR13View{
    0x00, 0x03, 'v', 'i', 'e', 'w', 0x00, 0x00, 0x00, 0x42, 0x00,  // signature record, size 66, no name
    ' ', ' ', ' ', ' ', 0x01, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00,  // identifier, enabled, idle, no behaviors
    0x13, 0x00,                                                    // view version
    0x00, 0x00, 0x00, 0x2E,                                        // field block: 4 + 38 + 2 + 2
    0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x11,                // location v, h
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                // size
    0x04, 0x04,                                                    // determiners: sizeVariable
    0x01, 0x00, 0x01, 0x01,                                        // shown, not target, cursor flags
    0xFF, 0xFF,                                                    // cursor ID -1
    0x01, 0x01, 0xFF, 0xFF, 0x00, 0x01,                            // help flags, help ID -1, index 1
    0x00, 0x00, 0x00, 0x00,                                        // no drawing environment, no adorners
    0x00, 0x00, 0x00, 0x00,                                        // user area
    'v', 'i', 'e', 'w',                                            // signature
    0x00, 0x00};                                                   // no subviews
// clang-format on

// Classes that note what gReadingObject says while they are read.
std::vector<SInt16> pSeenReading;
// Registered under 'prbb' in EachReaderSaysWhatItReads; it logs gReadingObject at the moment the
// behavior is read, then reads as a plain behavior.
struct TProbeBehavior : TBehavior {
    OSType GetStandardSignature() const override { return 'prbb'; }
    void ReadFrom(CStream_AC& s) override {
        pSeenReading.push_back(gReadingObject);
        TBehavior::ReadFrom(s);
    }
};
// Has no signature override and is registered by class name only. It logs gReadingObject while the
// drawing environment is read.
struct TProbeEnvironment : TDrawingEnvironment {
    void ReadFrom(CStream_AC& s) override {
        pSeenReading.push_back(gReadingObject);
        TDrawingEnvironment::ReadFrom(s);
    }
};
// Registered under 'prba'; it logs gReadingObject while the adorner is read.
struct TProbeAdorner : TAdorner {
    OSType GetStandardSignature() const override { return 'prba'; }
    void ReadFrom(CStream_AC& s) override {
        pSeenReading.push_back(gReadingObject);
        TAdorner::ReadFrom(s);
    }
};

}  // namespace

TEST_F(ViewFields, AMinimalR13ViewIsWrittenByteForByte) {
    TView view(CLongPoint_AC(0x11, 0x22), CLongPoint_AC());
    // A default TView at (0x11, 0x22) with zero size writes exactly the reference bytes.
    EXPECT_EQ(WriteRecord(&view), kMinimalR13View);

    SInt32 end = 0;
    std::unique_ptr<TView> read = ReadRecord<TView>(kMinimalR13View, &end);
    ASSERT_TRUE(read);
    EXPECT_EQ(end, SInt32(kMinimalR13View.size()));
    EXPECT_EQ(read->GetLocation(), CLongPoint_AC(0x11, 0x22));
    EXPECT_EQ(read->GetViewVersion(), kViewVersionR13);
    EXPECT_EQ(read->GetTemplateUnknownData(), nullptr);
    // Writing the read view again gives back the same bytes, so nothing read is lost or altered.
    EXPECT_EQ(WriteRecord(read.get()), kMinimalR13View);
}

TEST_F(ViewFields, A30ViewHasNoBlockSizeAndCallsTheAlignmentHooks) {
    Bytes expected = kMinimalR13View;
    // In the reference record, the 11-byte signature record and 11-byte handler part put the
    // version at bytes 22 and 23 and the block size at bytes 24 to 27. The 3.0 form drops those
    // four bytes.
    expected.erase(expected.begin() + 24, expected.begin() + 28);  // the block size
    expected[22] = 0x03;
    // The record size byte drops by the 4 bytes removed: 0x42 becomes 0x3E.
    expected[9] -= 4;

    TView view(CLongPoint_AC(0x11, 0x22), CLongPoint_AC());
    view.SetViewVersion(kViewVersion3);
    OwnedHandle h(NewHandle(0));
    {
        CHookStream writer(h.get());
        // Writing the 3.0 form calls the write hook once, with the view itself.
        writer.WriteStreamObject(&view, true);
        EXPECT_EQ(writer.fWritten, std::vector<const TView*>{&view});
    }
    EXPECT_EQ(HandleBytes(h.get()), expected);

    CHookStream reader(h.get());
    bool found = false;
    std::unique_ptr<TView> read(ReadNewObject_AC<TView>(reader, found));
    ASSERT_TRUE(read);
    // Reading calls the read hook once, with the new view.
    EXPECT_EQ(reader.fRead, std::vector<const TView*>{read.get()});
    EXPECT_EQ(read->GetViewVersion(), kViewVersion3);
    EXPECT_EQ(read->GetLocation(), CLongPoint_AC(0x11, 0x22));
    EXPECT_EQ(reader.GetPosition(), reader.GetSize());
    reader.SetPosition(reader.GetSize());

    // The R13 form calls neither hook.
    OwnedHandle r13(NewHandle(0));
    CHookStream other(r13.get());
    view.SetViewVersion(kViewVersionR13);
    other.WriteStreamObject(&view, true);
    // Setting the version back to R13 makes the same view write without a hook call.
    EXPECT_TRUE(other.fWritten.empty());
}

TEST_F(ViewFields, AnOtherVersionStreamsOnlyTheHandlerPartTheVersionAndTheSubviews) {
    TView view(CLongPoint_AC(5, 6), CLongPoint_AC(7, 8));
    view.SetIdentifier('old ');
    view.SetViewVersion(0x0200);
    view.SetUserArea(99);
    auto* sub = new TView;
    sub->SetIdentifier('kid ');
    view.AddSubView(sub);

    Bytes record = WriteRecord(&view);
    Bytes body = RecordBody(record);
    // Identifier, the handler bytes with a count of 0 behaviors, version 02 00, and a subview
    // count of 1; the subview's complete record follows directly.
    Bytes expectedHead =
        Concat({FourCC('old '), Bytes{0x01, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00}, Bytes{0x02, 0x00}, Bytes{0x00, 0x01}});
    ASSERT_GT(body.size(), expectedHead.size());
    EXPECT_EQ(Bytes(body.begin(), body.begin() + SInt32(expectedHead.size())), expectedHead);
    EXPECT_EQ(Bytes(body.begin() + SInt32(expectedHead.size()), body.end()), WriteRecord(sub));

    std::unique_ptr<TView> read = ReadRecord<TView>(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetViewVersion(), 0x0200);
    // Location and user area are not in this form, so the read view keeps its defaults.
    EXPECT_EQ(read->GetLocation(), CLongPoint_AC());  // never read
    EXPECT_EQ(read->GetUserArea(), 0);
    ASSERT_EQ(read->CountSubViews(), 1);
    EXPECT_EQ(read->GetSubView(0)->GetIdentifier(), OSType('kid '));
    // Rewriting the read view reproduces the record, including the subview.
    EXPECT_EQ(WriteRecord(read.get()), record);
}

TEST_F(ViewFields, BytesLeftInTheR13BlockAreKeptAsTemplateDataAndWrittenBack) {
    ViewSpec spec;
    // Six extra bytes inside the field block, after the known fields.
    spec.templateData = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x07};
    Bytes record = ViewRecord(spec);
    std::unique_ptr<TView> read = ReadRecord<TView>(record);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->GetTemplateUnknownData());
    // The leftover bytes are kept as a handle and written back in place, so the record comes out
    // unchanged.
    EXPECT_EQ(HandleBytes(read->GetTemplateUnknownData()), spec.templateData);
    EXPECT_EQ(WriteRecord(read.get()), record);  // the same block size, the bytes after the fields

    // A block without bytes left leaves the data the view holds.
    ViewImage image(ViewBody(ViewSpec{}));
    // Reading a block with no leftover bytes leaves the earlier template data in place instead of
    // clearing it.
    read->ReadFrom(*image.stream);
    EXPECT_EQ(HandleBytes(read->GetTemplateUnknownData()), spec.templateData);
    image.stream->SetPosition(image.stream->GetSize());
}

TEST_F(ViewFields, FieldsThatRunPastTheBlockAreCutBackToItsEnd) {
    // The block claims only the first 30 bytes of the fields; the rest is read as fields all
    // the same, and reading goes on from the block's end: the nil drawing environment's tag
    // there reads as a subview count of 0.
    ViewSpec spec;
    spec.userArea = 0x01020304;
    // The block shrinks from 46 to 34 bytes: the 4-byte size word plus the first 30 bytes of
    // fields.
    spec.blockSizeAdjustment = -12;
    Bytes record = ViewRecord(spec);
    SInt32 end = 0;
    std::unique_ptr<TView> read = ReadRecord<TView>(record, &end);
    ASSERT_TRUE(read);
    // The user area lies past the claimed block end but is still read as a field.
    EXPECT_EQ(read->GetUserArea(), 0x01020304);
    EXPECT_EQ(read->CountSubViews(), 0);
    // The field block starts at byte 24: the 11-byte signature record, the 11-byte handler part
    // and the 2-byte version.
    const SInt32 blockStart = 11 + 11 + 2;
    // Reading goes back to the block end at 24 + 34 and then reads a 2-byte subview count there,
    // ending at 60.
    EXPECT_EQ(end, blockStart + 34 + 2);
    EXPECT_EQ(read->GetTemplateUnknownData(), nullptr);
}

TEST_F(ViewFields, EveryViewFieldTravelsInItsPlace) {
    // Location is given h first: h -3, v 70000. The bytes written put v first.
    TView view(CLongPoint_AC(-3, 70000), CLongPoint_AC(200, 100), sizeFixed, sizeSuperView);
    view.SetShown(false);
    view.SetWantsToBeTarget(true);
    view.SetHandlesCursor(false, true);
    view.SetCursorID(128);
    view.SetHandlesHelp(true, false);
    view.SetHelp(1000, 3);
    view.SetUserArea(-2);
    auto* environment = new TDrawingEnvironment;
    environment->fPenMode = 11;
    view.SetDrawingEnvironment(environment);
    view.AddAdorner(TAdorner::fgHiliteAdorner, kAdornAfter);

    Bytes body = RecordBody(WriteRecord(&view));
    // clang-format off
    Bytes head{0x00, 0x01, 0x11, 0x70, 0xFF, 0xFF, 0xFF, 0xFD,   // location v 70000, h -3
               0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0xC8,   // size v 100, h 200
               0x00, 0x05,                                       // v sizeSuperView, h sizeFixed
               0x00, 0x01, 0x00, 0x01, 0x00, 0x80,               // hidden, target, cursor flags, ID 128
               0x01, 0x00, 0x03, 0xE8, 0x00, 0x03};              // help flags, ID 1000, index 3
    // clang-format on
    const size_t fieldsAt = 11 + 2 + 4;
    ASSERT_GT(body.size(), fieldsAt + head.size());
    EXPECT_EQ(Bytes(body.begin() + fieldsAt, body.begin() + SInt32(fieldsAt + head.size())), head);
    // The user area -2 is written as FF FF FF FE, followed by the signature and a subview count of
    // 0.
    Bytes tail{0xFF, 0xFF, 0xFF, 0xFE, 'v', 'i', 'e', 'w', 0x00, 0x00};  // user area, signature, subviews
    EXPECT_EQ(Bytes(body.end() - SInt32(tail.size()), body.end()), tail);

    std::unique_ptr<TView> read = ReadRecord<TView>(WriteRecord(&view));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetLocation(), view.GetLocation());
    EXPECT_EQ(read->GetSize(), view.GetSize());
    EXPECT_EQ(read->GetHorizontalDeterminer(), sizeFixed);
    EXPECT_EQ(read->GetVerticalDeterminer(), sizeSuperView);
    EXPECT_FALSE(read->IsShown());
    EXPECT_TRUE(read->WantsToBeTarget());
    EXPECT_FALSE(read->HandlesCursor());
    EXPECT_TRUE(read->LetsSubViewsHandleCursor());
    EXPECT_EQ(read->GetCursorID(), 128);
    EXPECT_TRUE(read->HandlesHelp());
    EXPECT_FALSE(read->LetsSubViewsHandleHelp());
    EXPECT_EQ(read->GetHelpID(), 1000);
    EXPECT_EQ(read->GetHelpIndex(), 3);
    EXPECT_EQ(read->GetUserArea(), -2);
    EXPECT_EQ(read->GetStoredSignature(), OSType('view'));
    ASSERT_TRUE(read->GetDrawingEnvironment());
    EXPECT_EQ(read->GetDrawingEnvironment()->fPenMode, 11);
    ASSERT_TRUE(read->GetAdornerList());
    // The shared highlight adorner comes back as the same object after reading, not as a copy.
    EXPECT_EQ(read->GetAdornerList()->At(0).fAdorner, TAdorner::fgHiliteAdorner);
}

TEST_F(ViewFields, TheStoredSignatureIsKeptButTheClassSignatureIsWritten) {
    ViewSpec spec;
    spec.storedSignature = 'abcd';
    // The stored signature 'abcd' is kept on the view after reading.
    std::unique_ptr<TView> read = ReadRecord<TView>(ViewRecord(spec));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetStoredSignature(), OSType('abcd'));
    spec.storedSignature = 'view';
    // On writing, the class's own signature 'view' replaces the stored one, so the output equals
    // the spec with 'view'.
    EXPECT_EQ(WriteRecord(read.get()), ViewRecord(spec));
}

TEST_F(ViewFields, BehaviorsFollowTheHandlerFieldsWithTheirCountPatchedIn) {
    TView view;
    view.SetIdentifier('hndl');
    view.SetEnable(false);
    view.SetIdleFreq(60);
    for (OSType id : {'b001', 'b002', 'b003'}) {
        auto* behavior = new TDialogBehavior;
        behavior->SetIdentifier(id);
        view.AddBehavior(behavior);
    }
    Bytes body = RecordBody(WriteRecord(&view));
    // Handler bytes: enabled 00, idle frequency 00 00 00 3C (60), and a behavior count of 00 03.
    // The three behavior records follow, then version 13 00. The reference view has 01, 7F FF FF
    // FF and 00 00 in the same places.
    Bytes head = Concat({FourCC('hndl'), Bytes{0x00, 0x00, 0x00, 0x00, 0x3C, 0x00, 0x03}, DialogBehaviorRecord('b001'),
                         DialogBehaviorRecord('b002'), DialogBehaviorRecord('b003'), Bytes{0x13, 0x00}});
    ASSERT_GT(body.size(), head.size());
    EXPECT_EQ(Bytes(body.begin(), body.begin() + SInt32(head.size())), head);

    std::unique_ptr<TView> read = ReadRecord<TView>(WriteRecord(&view));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetIdentifier(), OSType('hndl'));
    EXPECT_FALSE(read->IsEnabled());
    EXPECT_EQ(read->GetIdleFreq(), 60u);
    ASSERT_EQ(read->CountBehaviors(), 3);
    TBehavior* third = read->GetFirstBehavior()->GetNextBehavior()->GetNextBehavior();
    EXPECT_EQ(third->GetIdentifier(), OSType('b003'));
    // Each behavior read gets the read view as its owner.
    EXPECT_EQ(third->GetOwner(), read.get());
}

TEST_F(ViewFields, ReadingAppendsToWhatTheViewHas) {
    TView view;
    view.AddBehavior(new TDialogBehavior);
    view.AddSubView(new TView);
    ViewSpec spec;
    spec.behaviors = {DialogBehaviorRecord('new ')};
    spec.subViews = {ViewRecord(ViewSpec{})};
    ViewImage image(ViewBody(spec));
    // ReadFrom on a view that already has one behavior and one subview adds one of each from the
    // stream.
    view.ReadFrom(*image.stream);
    EXPECT_EQ(view.CountBehaviors(), 2);
    // The existing behavior stays first and the one read comes after it.
    EXPECT_EQ(view.GetFirstBehavior()->GetNextBehavior()->GetIdentifier(), OSType('new '));
    EXPECT_EQ(view.CountSubViews(), 2);
    image.stream->SetPosition(image.stream->GetSize());
}

TEST_F(ViewFields, MoreBehaviorsOrSubviewsThanTheCountHoldsAreRefused) {
    TView view;
    // 0x8000 behaviors is one more than a signed 16-bit count can hold, so writing must refuse
    // with kMalformedStreamErr_AC.
    for (int i = 0; i < 0x8000; ++i) view.AddBehavior(new TBehavior);
    EXPECT_EQ(ErrorOf([&] { WriteRecord(&view); }), kMalformedStreamErr_AC);
}

TEST_F(ViewFields, NegativeCountsReadNothing) {
    ViewSpec spec;
    spec.behaviorCount = -2;
    spec.subViewCount = -1;
    SInt32 end = 0;
    Bytes record = ViewRecord(spec);
    std::unique_ptr<TView> read = ReadRecord<TView>(record, &end);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CountBehaviors(), 0);
    EXPECT_EQ(read->CountSubViews(), 0);
    // Negative counts read no items, and reading still ends exactly at the end of the record.
    EXPECT_EQ(end, SInt32(record.size()));
}

// The owning slots take only what their record made. The root is context index 8 and the
// objects inside it follow in the order they are met.
TEST_F(ViewFields, ObjectsMetAgainGetNoSecondOwner) {
    ViewSpec sub;
    // Index 9 is the root's own 'mine' behavior.
    sub.behaviors = {BackReference(9)};  // the root's behavior
    sub.subViews = {BackReference(8),    // an ancestor
                    BackReference(10)};  // itself
    ViewSpec root;
    root.behaviors = {DialogBehaviorRecord('mine')};
    root.subViews = {ViewRecord(sub), BackReference(10)};  // the subview again
    // The root is index 8, its behavior 9 and the subview 10. Every back reference points at an
    // object another slot already owns.
    std::unique_ptr<TView> read = ReadRecord<TView>(ViewRecord(root));
    ASSERT_TRUE(read);
    // The root keeps only its own behavior, has a single subview, and the child takes none of the
    // objects it refers back to.
    EXPECT_EQ(read->CountBehaviors(), 1);
    ASSERT_EQ(read->CountSubViews(), 1);
    TView* child = read->GetSubView(0);
    EXPECT_EQ(child->CountBehaviors(), 0);
    EXPECT_EQ(child->CountSubViews(), 0);
    EXPECT_EQ(child->GetSuperView(), read.get());
}

TEST_F(ViewFields, ObjectsOfAnotherClassAreDestroyedAndNotReachedAgain) {
    // A drawing environment in the behavior chain (index 9) and a behavior in the subviews
    // (index 11); the drawing-environment slot then refers back to the first, the adorner list
    // slot to the second: both are gone, so the view gets neither.
    ViewSpec spec;
    // Index 8 is the view, 9 the drawing environment placed in the behavior chain, and 10 the
    // dialog behavior.
    spec.behaviors = {DrawingEnvironmentRecord(), DialogBehaviorRecord()};
    spec.drawingEnvironment = BackReference(9);
    spec.adornerList = BackReference(10);
    ViewSpec child;
    child.subViews = {DialogBehaviorRecord('lost')};
    child.drawingEnvironment = DialogBehaviorRecord('nope');
    child.adornerList = DrawingEnvironmentRecord();
    spec.subViews = {ViewRecord(child)};
    std::unique_ptr<TView> read = ReadRecord<TView>(ViewRecord(spec));
    ASSERT_TRUE(read);
    // Only the dialog behavior stays in the chain; the environment at index 9 is destroyed, so the
    // back reference to it yields nothing.
    EXPECT_EQ(read->CountBehaviors(), 1);
    EXPECT_EQ(read->GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(read->GetAdornerList(), nullptr);
    ASSERT_EQ(read->CountSubViews(), 1);
    // In the child, a behavior in the subview list, a behavior in the environment slot and an
    // environment in the adorner slot are all dropped.
    EXPECT_EQ(read->GetSubView(0)->CountSubViews(), 0);
    EXPECT_EQ(read->GetSubView(0)->GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(read->GetSubView(0)->GetAdornerList(), nullptr);
}

TEST_F(ViewFields, DrawingEnvironmentsAndAdornerListsMetAgainAreShared) {
    ViewSpec child;
    // Index 9 is the root's drawing environment and 10 its adorner list; both children refer back
    // to them.
    child.drawingEnvironment = BackReference(9);
    child.adornerList = BackReference(10);
    ViewSpec root;
    root.drawingEnvironment = DrawingEnvironmentRecord(12);
    root.adornerList = AdornerListRecord({Concat({Bytes{0x40}, BackReference(2)})});
    root.subViews = {ViewRecord(child), ViewRecord(child)};
    Bytes record = ViewRecord(root);
    std::unique_ptr<TView> read = ReadRecord<TView>(record);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->CountSubViews(), 2);
    TDrawingEnvironment* environment = read->GetDrawingEnvironment();
    ASSERT_TRUE(environment);
    EXPECT_EQ(environment->fPenMode, 12);
    EXPECT_EQ(read->GetSubView(1)->GetDrawingEnvironment(), environment);
    // Three holders, the root and both children, share one environment, hence a reference count of
    // 3.
    EXPECT_EQ(environment->GetRefCount(), 3);
    EXPECT_EQ(read->GetSubView(0)->GetAdornerList(), read->GetAdornerList());
    EXPECT_EQ(read->GetAdornerList()->GetRefCount(), 3);
    // Writing the shared objects again produces back references, giving the original record.
    EXPECT_EQ(WriteRecord(read.get()), record);

    // Emptying one view's adorners lets go of the shared list and leaves the others theirs.
    read->GetSubView(0)->RemoveAllAdorners();
    EXPECT_EQ(read->GetSubView(0)->GetAdornerList(), nullptr);
    EXPECT_EQ(read->GetAdornerList()->GetSize(), 1);
    read.reset();  // each shared object is destroyed once (the sanitizers watch)
}

TEST_F(ViewFields, EachReaderSaysWhatItReads) {
    // Probe classes are registered by name, and with their signatures where they have one, so
    // reading can create them.
    CClassRegistration_AC::RegisterClass_AC<TProbeBehavior>("TProbeBehavior");
    CClassRegistration_AC::RegisterSignature("TProbeBehavior", 'prbb');
    CClassRegistration_AC::RegisterClass_AC<TProbeEnvironment>("TProbeEnvironment");
    CClassRegistration_AC::RegisterClass_AC<TProbeAdorner>("TProbeAdorner");
    CClassRegistration_AC::RegisterSignature("TProbeAdorner", 'prba');

    TView view;
    view.AddBehavior(new TProbeBehavior);
    view.SetDrawingEnvironment(new TProbeEnvironment);
    view.AddAdorner(new TProbeAdorner, kAdornFirst);
    std::unique_ptr<TView> read = ReadRecord<TView>(WriteRecord(&view));
    ASSERT_TRUE(read);
    // The readers set gReadingObject in this order while reading behaviors, the drawing
    // environment and adorners, and reset it to nothing once the read is done.
    EXPECT_EQ(pSeenReading, (std::vector<SInt16>{kReadingBehaviors, kReadingDrawingEnvironment, kReadingAdorners}));
    EXPECT_EQ(gReadingObject, kReadingNothing);

    // A read that fails part of the way leaves no value behind.
    Bytes record = WriteRecord(&view);
    // Cutting the record to 40 bytes stops the read partway, which fails with eofErr.
    record.resize(40);
    EXPECT_EQ(ErrorOf([&] { ReadRecord<TView>(record); }), eofErr);
    EXPECT_EQ(gReadingObject, kReadingNothing);
}

TEST_F(ViewFields, MalformedFieldBlocksAreCleanErrors) {
    struct Case {
        const char* what;
        SInt32 adjustment;
        OSErr error;
    };
    // With the default 46-byte block: -46 + 3 leaves 3, shorter than the 4-byte size word itself;
    // -46 - 100 is negative; +3 and 0x7FFFFF00 point past the stream end.
    const Case kCases[] = {
        {"block shorter than its own size", -46 + 3, kMalformedStreamErr_AC},
        {"negative block size", -46 - 100, kMalformedStreamErr_AC},
        {"block past the end of the stream", 3, kMalformedStreamErr_AC},
        {"block far past the end of the stream", 0x7FFFFF00, kMalformedStreamErr_AC},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ViewSpec spec;
        spec.blockSizeAdjustment = c.adjustment;
        EXPECT_EQ(ErrorOf([&] { ReadRecord<TView>(ViewRecord(spec)); }), c.error);
    }
}

TEST_F(ViewFields, EveryTruncationOfATreeIsACleanError) {
    // The tree mixes every kind of part: a behavior, an environment, two adorners, and a child in
    // the 3.0 form with its own subview.
    TView root;
    root.AddBehavior(new TDialogBehavior);
    root.SetDrawingEnvironment(new TDrawingEnvironment);
    root.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    root.AddAdorner(new TFrameAdorner, kAdornAfter);
    auto* child = new TView;
    child->SetViewVersion(kViewVersion3);
    child->AddSubView(new TView);
    root.AddSubView(child);
    Bytes record = WriteRecord(&root);
    // Each prefix of the record, from empty to one byte short, must fail with one of the two
    // errors and nothing else.
    for (size_t length = 0; length < record.size(); ++length) {
        SCOPED_TRACE(length);
        Bytes cut(record.begin(), record.begin() + SInt32(length));
        OSErr error = ErrorOf([&] { ReadRecord<TView>(cut); });
        EXPECT_TRUE(error == eofErr || error == kMalformedStreamErr_AC) << error;
    }
}

TEST_F(ViewFields, ReadingAgainAndAgainOverTheSameBytesIsBounded) {
    // 1000 zero bytes, read again and again from position 0.
    Bytes bytes(1000, 0x00);
    ViewImage image(bytes);
    OSErr error = ErrorOf([&] {
        for (int i = 0; i < 100; ++i) {
            image.stream->SetPosition(1000);
            image.stream->RereadFrom(0);
        }
    });
    // One hundred rereads over the same bytes are refused with kMalformedStreamErr_AC instead of
    // running on.
    EXPECT_EQ(error, kMalformedStreamErr_AC);
    image.stream->SetPosition(1000);
}

TEST_F(ViewFields, ACustomViewStreamsTheViewFieldsOnly) {
    TView plain(CLongPoint_AC(1, 2), CLongPoint_AC(3, 4));
    TCustomView custom;
    custom.Locate(CLongPoint_AC(1, 2), false);
    custom.Resize(CLongPoint_AC(3, 4), false);
    Bytes plainBody = RecordBody(WriteRecord(&plain));
    Bytes customRecord = WriteRecord(&custom);
    Bytes customBody = RecordBody(customRecord);
    // Only the signature at the end of the fields differs.
    ASSERT_EQ(customBody.size(), plainBody.size());
    // The signature sits just before the final 2-byte subview count, so writing 'cntl' there makes
    // the plain body equal to the custom one.
    std::copy_n(FourCC('cntl').begin(), 4, plainBody.end() - 6);
    EXPECT_EQ(customBody, plainBody);
    // The record's own signature, bytes 2 to 5, is 'cntl', and reading it back yields a
    // TCustomView.
    EXPECT_EQ(Bytes(customRecord.begin() + 2, customRecord.begin() + 6), FourCC('cntl'));

    std::unique_ptr<TView> read = ReadRecord<TView>(customRecord);
    ASSERT_TRUE(dynamic_cast<TCustomView*>(read.get()));
    EXPECT_EQ(read->GetSize(), CLongPoint_AC(3, 4));
    EXPECT_EQ(WriteRecord(read.get()), customRecord);
}

TEST_F(ViewFields, ADeskScrapViewShowsTheScrapAfreshOnceRead) {
    // Moves the global desk scrap count on twice before the view is made.
    TDeskScrapView::DeskScrapChanged();
    TDeskScrapView::DeskScrapChanged();
    TDeskScrapView view;
    TView plain;
    Bytes record = WriteRecord(&view);
    // A desk scrap view writes nothing beyond the plain view fields.
    EXPECT_EQ(RecordBody(record).size(), RecordBody(WriteRecord(&plain)).size());
    std::unique_ptr<TView> read = ReadRecord<TView>(record);
    auto* scrap = dynamic_cast<TDeskScrapView*>(read.get());
    ASSERT_TRUE(scrap);
    // The read view's scrap count is one behind the global count, so it sees the scrap as changed.
    EXPECT_EQ(scrap->GetScrapCount(), TDeskScrapView::GetDeskScrapCount() - 1);
}

TEST_F(ViewFields, DfltReadsAsAViewAndDragAsADragDropBehavior) {
    // A hand-built 'drag' behavior record that ends with the drag context 'dctx'.
    Bytes drag = SignatureRecord('drag', "",
                                 Concat({FourCC(kNoIdentifier), Bytes{0x01, 0x7F, 0xFF, 0xFF, 0xFF},
                                         Bytes{0x01, 0x01, 0x00, 0x01}, FourCC('dctx')}));
    ViewSpec spec;
    spec.behaviors = {drag};
    std::unique_ptr<TView> read = ReadRecord<TView>(SignatureRecord('dflt', "", ViewBody(spec)));
    ASSERT_TRUE(read);
    const TView& readView = *read;
    // A 'dflt' record reads as a plain TView, not as a subclass.
    EXPECT_EQ(typeid(readView), typeid(TView));
    ASSERT_TRUE(dynamic_cast<TDragDropBehavior*>(read->GetFirstBehavior()));
    EXPECT_TRUE(read->IsDroppable());
    EXPECT_EQ(read->GetMoveMode(), kMoveWithinView);
    // Reading the drag behavior makes the view droppable, with move mode kMoveWithinView and drag
    // context 'dctx'.
    EXPECT_EQ(read->GetDragContext(), OSType('dctx'));
}
