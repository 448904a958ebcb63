// The object dictionary: the naming rule, the class-name look-ups, kept data, the records of a
// view's parts, and records that go with their objects.
#include <gtest/gtest.h>

#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/DrawingEnvironment.h"
#include "streams/ObjectDictionary.h"
#include "tests/framework/foundation/StreamTestClasses.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

// Before every test, the test classes are registered and the global dictionary is set up again, so
// Dictionary() always points at a freshly initialised gObjectDictionary.
class ObjectDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        InitUObjectDictionary();
    }
    CObjectDictionary& Dictionary() { return *gObjectDictionary; }
    // The name starts as "unchanged", so a look-up that writes nothing would show that value.
    // Every case below expects a written value instead, including "" when there is no owner.
    CStr255_AC NameOf(const MStreamable_AC* owner, bool strict) {
        CStr255_AC name("unchanged");
        Dictionary().GetOwnerClassName(owner, name, strict);
        return name;
    }
};

Handle HandleOf(const Bytes& bytes) { return NewHandleWith(bytes); }

}  // namespace

TEST_F(ObjectDictionaryTest, ARecordNamesOnlyAClassOtherThanTheRegisteredOne) {
    TTestView view;
    // The add flag is true and the name equals the class's registered name, so a record is made
    // but no name is stored in it.
    CExtraInfo* info = Dictionary().MakeNewExtraInfo(&view, CStr255_AC("TTestView"), true);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->GetClassName().IsEmpty());
    // A second call for the same owner returns the existing record and only updates its name. It
    // does not add a duplicate record.
    EXPECT_EQ(Dictionary().MakeNewExtraInfo(&view, CStr255_AC("TMyView"), true), info);
    EXPECT_EQ(info->GetClassName().View(), "TMyView");
    // Setting the name back to the registered one clears it again.
    Dictionary().SetOwnerClassName(&view, CStr255_AC("TTestView"));
    EXPECT_TRUE(info->GetClassName().IsEmpty());

    // A name is kept whole: a stream's class names run to 255 characters.
    std::string longName(200, 'N');
    // 200 characters fits within the 255-character limit.
    Dictionary().SetOwnerClassName(&view, CStr255_AC(longName));
    EXPECT_EQ(NameOf(&view, true).View(), longName);

    // Without the add flag a new record is the caller's and the dictionary does not know it.
    TTestView other;
    // The unique_ptr takes ownership, because a record made without the add flag belongs to the
    // caller.
    std::unique_ptr<CExtraInfo> own(Dictionary().MakeNewExtraInfo(&other, CStr255_AC("TOther"), false));
    EXPECT_EQ(Dictionary().GetInfoForOwner(&other), nullptr);
}

TEST_F(ObjectDictionaryTest, ClassNameLookUps) {
    TTestView recorded, unnamed, unrecorded;
    // There are three owners: one with a named record, one with a record whose name is empty, and
    // one with no record at all.
    Dictionary().MakeNewExtraInfo(&recorded, CStr255_AC("TUserView"), true);
    Dictionary().MakeNewExtraInfo(&unnamed, CStr255_AC(), true);

    const struct {
        const char* what;
        const MStreamable_AC* owner;
        bool strict;
        const char* name;
    } kCases[] = {
        {"recorded, strict", &recorded, true, "TUserView"},
        {"recorded", &recorded, false, "TUserView"},
        {"empty record, strict", &unnamed, true, ""},
        {"empty record", &unnamed, false, "TTestView"},
        {"no record, strict", &unrecorded, true, "Missing Owner"},
        {"no record", &unrecorded, false, "TTestView"},
        {"no owner", nullptr, true, ""},
    };
    // In strict mode only a recorded name counts, and a missing record yields "Missing Owner". In
    // non-strict mode both an empty record and a missing record fall back to the registered class
    // name "TTestView".
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameOf(c.owner, c.strict).View(), c.name);
    }
}

TEST_F(ObjectDictionaryTest, TheProtoViewIsNamedAfterItsManagersProtoWindow) {
    TTestView proto;
    // Giving the view the proto identifier is what makes the name look-up consult the hook.
    proto.SetIdentifier(kProtoViewID);
    Dictionary().MakeNewExtraInfo(&proto, CStr255_AC(), true);
    EXPECT_EQ(NameOf(&proto, false).View(), "");  // no manager tells of a proto window
    // The hook supplies the name for non-strict look-ups only. The strict look-up two lines down
    // still returns the empty recorded name.
    gProtoWindowClassNameHook = [](const TView*) { return CStr255_AC("TWindow"); };
    EXPECT_EQ(NameOf(&proto, false).View(), "TWindow");
    EXPECT_EQ(NameOf(&proto, true).View(), "");
    // The hook is a global, so it is cleared so that it does not outlast this test.
    gProtoWindowClassNameHook = nullptr;
}

TEST_F(ObjectDictionaryTest, KeptDataBelongToTheRecord) {
    TTestView view, unrecorded;
    Dictionary().MakeNewExtraInfo(&view, CStr255_AC(), true);
    Handle first = HandleOf({1, 2, 3});
    Dictionary().SetOwnerExtraData(&view, first);
    Handle data = nullptr;
    SInt32 size = -1;
    Dictionary().GetOwnerExtraData(&view, data, size);
    EXPECT_EQ(data, first);
    // The reported size is the handle's byte count: three bytes give 3.
    EXPECT_EQ(size, 3);
    Dictionary().SetOwnerExtraData(&view, first);  // the same handle again stays
    // A different handle replaces the kept one.
    Dictionary().SetOwnerExtraData(&view, HandleOf({4}));
    Dictionary().GetOwnerExtraData(&view, data, size);
    EXPECT_EQ(HandleBytes(data), Bytes{4});
    // Passing nullptr drops the kept data, and later look-ups report a null handle with size 0.
    Dictionary().SetOwnerExtraData(&view, nullptr);
    Dictionary().GetOwnerExtraData(&view, data, size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);

    // An owner without a record gets the same answer as cleared data.
    Dictionary().GetOwnerExtraData(&unrecorded, data, size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);
    // The handle is seeded first, so the check shows that a null owner leaves both outputs as they
    // were.
    data = first;  // untouched without an owner
    Dictionary().GetOwnerExtraData(nullptr, data, size);
    EXPECT_EQ(data, first);
}

// Without the records going with their objects, an object made later at the same address takes
// over the class name and data of one that is gone, and is written back under that name.
TEST_F(ObjectDictionaryTest, ARecordGoesWithItsObject) {
    // The dictionary's count before the rounds is the baseline for every later check.
    SInt32 before = Dictionary().GetCount();
    // Two rounds give the second allocation a chance to land at the address just freed.
    for (int round = 0; round < 2; ++round) {
        auto* view = new TTestView;
        const void* address = view;
        Dictionary().MakeNewExtraInfo(view, CStr255_AC("TGoneView"), true);
        Dictionary().SetOwnerExtraData(view, HandleOf({9, 9}));
        delete view;
        // The look-up uses the stale address only as a key, and the view is never touched after
        // deletion.
        EXPECT_EQ(Dictionary().GetInfoForOwner(static_cast<const MStreamable_AC*>(address)), nullptr);
        EXPECT_EQ(Dictionary().GetCount(), before);
    }
    // The same with an adorner freed by the last list that used it.
    auto* adorner = new TTestAdorner;
    // The adorner is passed to holder's adorner list, which is expected to free it when holder
    // goes out of scope at the closing brace.
    Dictionary().MakeNewExtraInfo(adorner, CStr255_AC("TGoneAdorner"), true);
    {
        TTestView holder;
        holder.AddAdorner(adorner, kAdornAfter);
    }
    EXPECT_EQ(Dictionary().GetCount(), before);
}

TEST_F(ObjectDictionaryTest, RemoveViewFromDictionaryTakesTheViewsPartsButNotItsSubviews) {
    TTestView view;
    auto* behavior = new TTestBehavior;
    view.AddBehavior(behavior);
    auto* own = new TTestAdorner;
    view.AddAdorner(own, kAdornAfter);
    view.AddAdorner(TAdorner::fgHiliteAdorner, kAdornLast);
    view.SetDrawingEnvironment(new TTestDrawingEnvironment);
    auto* sub = new TTestView;
    view.AddSubView(sub);
    // A record is made for the view, each of its parts, and a subview, so the removal below can be
    // checked against each of them.
    for (const MStreamable_AC* o : std::initializer_list<const MStreamable_AC*>{
             &view, behavior, own, view.GetAdornerList(), view.GetDrawingEnvironment(), sub})
        Dictionary().MakeNewExtraInfo(o, CStr255_AC("TNamed"), true);

    // Removing the view takes the records of its behavior, its own adorner, its adorner list and
    // its drawing environment.
    Dictionary().RemoveViewFromDictionary(&view);
    for (const MStreamable_AC* gone : std::initializer_list<const MStreamable_AC*>{
             &view, behavior, own, view.GetAdornerList(), view.GetDrawingEnvironment()})
        EXPECT_EQ(Dictionary().GetInfoForOwner(gone), nullptr);
    EXPECT_NE(Dictionary().GetInfoForOwner(sub), nullptr);
    // The hilite adorner is shared by other views, so its record stays.
    EXPECT_NE(Dictionary().GetInfoForOwner(TAdorner::fgHiliteAdorner), nullptr);  // shared: kept

    // The proto view keeps the records of its adorners and drawing environment.
    TTestView proto;
    proto.SetIdentifier(kProtoViewID);
    auto* protoAdorner = new TTestAdorner;
    proto.AddAdorner(protoAdorner, kAdornAfter);
    Dictionary().MakeNewExtraInfo(protoAdorner, CStr255_AC(), true);
    // Removing the proto view leaves the record of its adorner in place.
    Dictionary().RemoveViewFromDictionary(&proto);
    EXPECT_NE(Dictionary().GetInfoForOwner(protoAdorner), nullptr);
}

TEST_F(ObjectDictionaryTest, AddingAViewsAdornersKeepsTheNamesTheyHave) {
    TTestView view;
    auto* known = new TTestAdorner;
    auto* renamed = new TTestAdorner;
    view.AddAdorner(known, kAdornBefore);
    view.AddAdorner(renamed, kAdornAfter);
    Dictionary().MakeNewExtraInfo(renamed, CStr255_AC("TUserAdorner"), true);
    // This makes records for the adorner list and for any adorner that lacks one. An adorner that
    // already has a record keeps the name stored in it.
    Dictionary().AddAdornersToDictionary(&view);
    EXPECT_NE(Dictionary().GetInfoForOwner(view.GetAdornerList()), nullptr);
    EXPECT_NE(Dictionary().GetInfoForOwner(known), nullptr);
    EXPECT_EQ(NameOf(renamed, true).View(), "TUserAdorner");
}

TEST_F(ObjectDictionaryTest, TheSharedAdornersHaveRecords) {
    // These records exist right after InitUObjectDictionary, before any view uses the shared
    // adorners.
    for (TAdorner* shared :
         {TAdorner::fgDimAdorner, TAdorner::fgDrawAdorner, TAdorner::fgEraseAdorner, TAdorner::fgHiliteAdorner,
          TAdorner::fgPrintAdorner, TAdorner::fgResizeIconAdorner, TAdorner::fgSelectionAdorner})
        EXPECT_NE(Dictionary().GetInfoForOwner(shared), nullptr);
}
