// Bytes a class does not read, kept through the editor: template data of user classes (3.0 and
// R13 views, adorners, behaviors), 3.0 extra data, and unknown classes.
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/streams/EditorModeTestSupport.h"
#include "tests/framework/foundation/ResourceImage.h"

namespace {

// A user view class over TView with its own template over a base template: the base's Long first,
// then the class's Short and String.
class EditorModeTemplates : public EditorModeTest {
protected:
    void SetUp() override {
        EditorModeTest::SetUp();
        CLSSData& base = fTemplates.Add(MakeTemplate("TUserBase", "TView"));
        base.AddItem(MakeItem("base", kCLSSLong));
        CLSSData& view = fTemplates.Add(MakeTemplate("TUserView", "TUserBase", kNoIdentifier));
        view.AddItem(MakeItem("count", kCLSSShort));
        view.AddItem(MakeStringItem("label", ""));
        CLSSData& adorner = fTemplates.Add(MakeTemplate("TUserAdorner", "TAdorner", kNoIdentifier));
        adorner.AddItem(MakeItem("colour", kCLSSLong));
        CLSSData& behavior = fTemplates.Add(MakeTemplate("TUserBehavior", "TBehavior", kNoIdentifier));
        behavior.AddItem(MakeItem("ratio", kCLSSDouble));
        fServer->SetTemplates(&fTemplates);
    }

    // A root holding a view of the user class (its template data kept for it) between two
    // plain views, all of one version.
    std::unique_ptr<TView> UserTree(UInt16 version) {
        auto root = std::make_unique<TView>();
        root->AddSubView(new TView(CLongPoint_AC(1, 2), CLongPoint_AC(3, 4)));
        auto* user = new TView(CLongPoint_AC(5, 6), CLongPoint_AC(7, 8));
        user->AddSubView(new TView);
        root->AddSubView(user);
        root->AddSubView(new TView(CLongPoint_AC(9, 10), CLongPoint_AC(11, 12)));
        SetVersions(*root, version);
        Record(user, "TUserView", kUserViewData);
        return root;
    }

    CTestTemplates fTemplates;
    // base 0x01020304, count 0x0506, label "abc"
    const Bytes kUserViewData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x03, 'a', 'b', 'c'};
};

}  // namespace

TEST_F(EditorModeTemplates, A3OhUserViewKeepsItsTemplateDataBaseTemplateFirst) {
    Bytes image = EditorWrite(UserTree(kViewVersion3).get());
    ASSERT_TRUE(Holds(image, Concat({NameBytes("TUserView")})));
    ASSERT_TRUE(Holds(image, kUserViewData));

    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->CountSubViews(), 3);
    const TView* user = read->GetSubView(1);
    EXPECT_EQ(RecordedName(user).View(), "TUserView");
    EXPECT_EQ(KeptBytes(user), kUserViewData);
    EXPECT_EQ(user->CountSubViews(), 1);
    EXPECT_EQ(read->GetSubView(2)->GetLocation(), CLongPoint_AC(9, 10));
    EXPECT_EQ(EditorWrite(read.get()), image);
}

// A template names what its class may carry; each view's record says what that view does carry.
// Each row: a 3.0 view of the templated class, the root or the one in the middle, whose record
// holds some or none of what its template reads; it reads with its subviews whole and keeps what
// its record held.
TEST_F(EditorModeTemplates, A3OhUserViewKeepsWhatItsRecordHoldsOfItsTemplateData) {
    const struct {
        const char* what;
        bool root;
        Bytes held;
    } kCases[] = {
        {"the whole template data", false, kUserViewData},
        {"none", false, {}},
        {"less than the template reads", false, {0x01, 0x02, 0x03, 0x04}},
        {"none, the view being the root", true, {}},
        {"the whole template data, the view being the root", true, kUserViewData},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TView> tree = UserTree(kViewVersion3);
        TView* user = c.root ? tree.get() : tree->GetSubView(1);
        gObjectDictionary->SetOwnerExtraData(tree->GetSubView(1), nullptr);
        Record(user, "TUserView", c.held);
        const Bytes image = EditorWrite(tree.get());

        std::unique_ptr<TView> read = EditorRead(image);
        ASSERT_TRUE(read);
        EXPECT_TRUE(fServer->GetReadFault().empty()) << fServer->GetReadFault();
        ASSERT_EQ(read->CountSubViews(), 3);
        EXPECT_EQ(read->GetSubView(1)->CountSubViews(), 1);
        EXPECT_EQ(read->GetSubView(2)->GetLocation(), CLongPoint_AC(9, 10));
        const TView* readUser = c.root ? read.get() : read->GetSubView(1);
        EXPECT_EQ(RecordedName(readUser).View(), "TUserView");
        EXPECT_EQ(KeptBytes(readUser), c.held);
        EXPECT_EQ(EditorWrite(read.get()), image);
    }
}

TEST_F(EditorModeTemplates, AnR13UserViewKeepsTheBytesAfterItsFields) {
    std::unique_ptr<TView> tree = UserTree(kViewVersionR13);
    gObjectDictionary->SetOwnerExtraData(tree->GetSubView(1), nullptr);
    tree->GetSubView(1)->SetTemplateUnknownData(NewHandleWith(kUserViewData));
    Bytes image = EditorWrite(tree.get());
    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(HandleBytes(read->GetSubView(1)->GetTemplateUnknownData()), kUserViewData);
    EXPECT_EQ(EditorWrite(read.get()), image);
}

TEST_F(EditorModeTemplates, A3OhViewsExtraDataAreKeptWhenTheOptionAllowsThem) {
    std::unique_ptr<TView> tree = UserTree(kViewVersion3);
    Record(tree->GetSubView(1), "TNoTemplateView", {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
    Bytes image = EditorWrite(tree.get());

    fAllowExtraData = true;
    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(KeptBytes(read->GetSubView(1)), Bytes(6, 0xEE));
    EXPECT_EQ(read->GetSubView(1)->CountSubViews(), 1);
    EXPECT_EQ(EditorWrite(read.get()), image);
}

TEST_F(EditorModeTemplates, AnUnknownAdornerIsAGenericAdornerUnderItsOwnNameWithItsTemplateBytes) {
    TView root;
    auto* adorner = new TAdorner('uado');
    adorner->GiveToLists();
    root.AddAdorner(adorner, kAdornAfter);
    root.AddAdorner(new TFrameAdorner, kAdornLast);
    Record(adorner, "TUserAdorner", {0x0A, 0x0B, 0x0C, 0x0D});
    Bytes image = EditorWrite(&root);
    ASSERT_TRUE(Holds(image, Concat({FourCC('uado'),
                                     {0x00, 0x00, 0x00, 0x1A},
                                     NameBytes("TUserAdorner"),
                                     FourCC('uado'),
                                     {0x01, 0x0A, 0x0B, 0x0C, 0x0D}})));
    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetAdornerList()->GetSize(), 2);
    const TAdorner* generic = read->GetAdornerList()->At(0).fAdorner;
    EXPECT_EQ(typeid(*generic), typeid(TAdorner));
    EXPECT_EQ(RecordedName(generic).View(), "TUserAdorner");
    EXPECT_EQ(KeptBytes(generic), (Bytes{0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(EditorWrite(read.get()), image);
    EXPECT_EQ(GetSysBeepCount(), 0u);
}

TEST_F(EditorModeTemplates, AnUnknownBehaviorKeepsItsTemplateBytesAtTheEndOfItsRecord) {
    TView root;
    auto* behavior = new TBehavior('ubhv');
    root.AddBehavior(behavior);
    root.AddBehavior(new TBehavior('next'));
    Bytes ratio = {0x3F, 0xF8, 0, 0, 0, 0, 0, 0};
    Record(behavior, "TUserBehavior", ratio);
    Bytes image = EditorWrite(&root);
    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->CountBehaviors(), 3);  // its interaction, then the two read
    const TBehavior* generic = read->GetFirstBehavior()->GetNextBehavior();
    EXPECT_EQ(generic->GetIdentifier(), OSType('ubhv'));
    EXPECT_EQ(RecordedName(generic).View(), "TUserBehavior");
    EXPECT_EQ(KeptBytes(generic), ratio);
    EXPECT_EQ(generic->GetNextBehavior()->GetIdentifier(), OSType('next'));
    EXPECT_EQ(EditorWrite(read.get()), image);
}

// Each row: a behavior or an adorner of a templated class (a Double, 8 bytes; a Long, 4) whose
// record holds some, none or more than what its template reads. The record's end bounds its
// template data, everything its record holds is kept, and the entry after it reads as it was.
TEST_F(EditorModeTemplates, ABehaviorOrAdornerKeepsWhatItsRecordHoldsWhateverItsTemplateReads) {
    const struct {
        const char* what;
        bool adorner;
        Bytes held;
    } kCases[] = {
        {"behavior, its template data", false, {0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"behavior, none", false, {}},
        {"behavior, less", false, {0x3F, 0xF8}},
        {"behavior, more", false, {0x3F, 0xF8, 0, 0, 0, 0, 0, 0, 0xAA, 0xBB}},
        {"adorner, none", true, {}},
        {"adorner, less", true, {0x0A, 0x0B}},
        {"adorner, more", true, {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TView root;
        if (c.adorner) {
            auto* adorner = new TAdorner('uado');
            adorner->GiveToLists();
            root.AddAdorner(adorner, kAdornAfter);
            root.AddAdorner(new TFrameAdorner, kAdornLast);
            Record(adorner, "TUserAdorner", c.held);
        } else {
            auto* behavior = new TBehavior('ubhv');
            root.AddBehavior(behavior);
            root.AddBehavior(new TBehavior('next'));
            Record(behavior, "TUserBehavior", c.held);
        }
        const Bytes image = EditorWrite(&root);
        std::unique_ptr<TView> read = EditorRead(image);
        ASSERT_TRUE(read);
        EXPECT_TRUE(fServer->GetReadFault().empty()) << fServer->GetReadFault();
        const MStreamable_AC* kept = nullptr;
        if (c.adorner) {
            ASSERT_EQ(read->GetAdornerList()->GetSize(), 2);
            kept = read->GetAdornerList()->At(0).fAdorner;
            const TAdorner& next = *read->GetAdornerList()->At(1).fAdorner;
            EXPECT_EQ(typeid(next), typeid(TFrameAdorner));
        } else {
            ASSERT_EQ(read->CountBehaviors(), 3);  // its interaction, then the two read
            kept = read->GetFirstBehavior()->GetNextBehavior();
            EXPECT_EQ(read->GetFirstBehavior()->GetNextBehavior()->GetNextBehavior()->GetIdentifier(), OSType('next'));
        }
        EXPECT_EQ(RecordedName(kept).View(), c.adorner ? "TUserAdorner" : "TUserBehavior");
        EXPECT_EQ(KeptBytes(kept), c.held);
        EXPECT_EQ(EditorWrite(read.get()), image);
    }
}

// Template data follow only a record that made an object: after a back-reference to an adorner
// that has template data, the next entry of the list is read as an entry.
TEST_F(EditorModeTemplates, ABackReferenceIsFollowedByTheNextEntryNotByTemplateData) {
    TView root;
    auto* first = new TView;
    auto* second = new TView;
    root.AddSubView(first);
    root.AddSubView(second);
    auto* shared = new TAdorner('uado');
    shared->GiveToLists();
    first->AddAdorner(shared, kAdornAfter);
    second->AddAdorner(shared, kAdornBefore);
    second->AddAdorner(new TFrameAdorner, kAdornAfter);
    Record(shared, "TUserAdorner", {0x0A, 0x0B, 0x0C, 0x0D});
    Bytes image = EditorWrite(&root);

    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    const TAdornerList* list = read->GetSubView(1)->GetAdornerList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetSize(), 2);
    EXPECT_EQ(list->At(0).fAdorner, read->GetSubView(0)->GetAdornerList()->At(0).fAdorner);
    const TAdorner& secondAdorner = *list->At(1).fAdorner;
    EXPECT_EQ(typeid(secondAdorner), typeid(TFrameAdorner));
    EXPECT_EQ(EditorWrite(read.get()), image);
}

// What an adorner of an unknown class has in its record beyond the generic adorner's fields is
// kept and written back in place, also without a template.
TEST_F(EditorModeTemplates, AnUnknownAdornerWithoutTemplateLosesNothing) {
    TView root;
    auto* adorner = new TAdorner('nota');
    adorner->GiveToLists();
    root.AddAdorner(adorner, kAdornAfter);
    Record(adorner, "TNoTemplateAdorner", {0x01, 0x02, 0x03});
    Bytes image = EditorWrite(&root);
    std::unique_ptr<TView> read = EditorRead(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(GetSysBeepCount(), 1u);  // it read short: the user hears of it
    EXPECT_EQ(EditorWrite(read.get()), image);
}

TEST_F(EditorModeTemplates, AnUnknownViewIsSkippedWithItsSubtreeAndNothingElseIsLost) {
    std::unique_ptr<TView> tree = UserTree(kViewVersionR13);
    gObjectDictionary->DeleteOwner(tree->GetSubView(1));
    auto* unknown = new TView;
    unknown->SetIdentifier('gone');
    unknown->AddSubView(new TView);
    tree->GetSubView(1)->AddSubView(unknown);
    Bytes image = EditorWrite(tree.get());
    // The view's signature as no registered class bears it.
    Bytes view = Concat({FourCC('gone'), {0x01}, {0x7F, 0xFF, 0xFF, 0xFF}, {0x00, 0x00}, {0x13, 0x00}});
    auto at = std::search(image.begin(), image.end(), view.begin(), view.end());
    ASSERT_NE(at, image.end());
    // The signature, the size and the empty name come before the identifier.
    std::copy_n(FourCC('unkv').begin(), 4, at - 9);

    Bytes fork = BuildResourceFork({{kViewResourceType, 128, "", image}});
    SInt16 refNum = OpenResFileFromMemory(fork, true, "skipping.rsrc");
    ASSERT_NE(refNum, kResFileNotOpened);
    UseResFile(refNum);
    std::unique_ptr<TView> read;
    {
        CEditorModeScope mode(*fServer, true);
        read.reset(fServer->ReadViewsFromResource(nullptr, nullptr, 128, {}));
    }
    CloseResFile(refNum);
    UseResFile(fRefNum);
    ASSERT_TRUE(read);
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_EQ(fAlerts.Shown()[0].alertID, kMessageAlertID);
    EXPECT_EQ(fAlerts.Shown()[0].texts,
              std::vector<std::string>{
                  "Vantix encountered one or more problems while parsing the Views. 1 objects were skipped."});
    // Everything but the unknown view and its subview is written back as it was.
    tree->GetSubView(1)->RemoveSubView(unknown);
    delete unknown;
    EXPECT_EQ(EditorWrite(read.get()), EditorWrite(tree.get()));
}
