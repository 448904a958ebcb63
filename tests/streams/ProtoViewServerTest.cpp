// The editor-mode view server over views of the stream tests' classes: skipping what cannot be
// made, the edit-mode behavior on every view and never on the stream, the report of skipped
// objects, and records that do not outlive a failed read.
#include <algorithm>

#include <gtest/gtest.h>

#include "editor/worksheet/InterAction.h"
#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/Resources.h"
#include "streams/EditorSettings.h"
#include "streams/ObjectDictionary.h"
#include "framework/foundation/ProgramReport_AC.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/dialogs/AlertTestSupport.h"
#include "tests/framework/foundation/ResourceImage.h"
#include "tests/framework/foundation/StreamTestClasses.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

class TSkipTestView : public TTestView {
public:
    OSType GetStandardSignature() const override { return 'skpt'; }
};

// Replaces every occurrence of one four-character code in an image.
void ReplaceCode(Bytes& bytes, OSType from, OSType to) {
    for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
        OSType code = OSType(bytes[i]) << 24 | OSType(bytes[i + 1]) << 16 | OSType(bytes[i + 2]) << 8 | bytes[i + 3];
        if (code != from) continue;
        for (int k = 0; k < 4; ++k) bytes[i + size_t(k)] = UInt8(to >> (24 - 8 * k));
    }
}

SInt32 CountInterActions(const TView* view) {
    SInt32 count = 0;
    for (const TBehavior* b = view->GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (b->GetIdentifier() == kInterActionID) ++count;
    return count;
}

bool EveryViewHasItsInterActionLast(const TView* view) {
    const TBehavior* last = view->GetFirstBehavior();
    while (last && last->GetNextBehavior()) last = last->GetNextBehavior();
    if (CountInterActions(view) != 1 || !last || last->GetIdentifier() != kInterActionID) return false;
    for (SInt32 i = 0; i < view->CountSubViews(); ++i)
        if (!EveryViewHasItsInterActionLast(view->GetSubView(i))) return false;
    return true;
}

class ProtoViewServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamTestClasses();
        CClassRegistration_AC::RegisterClass_AC<TSkipTestView>("TSkipTestView");
        CClassRegistration_AC::RegisterSignature("TSkipTestView", 'skpt');
        InitUObjectDictionary();
        InitUResponders();
        fServer = new TProtoViewServer;
        fAlerts.Start();
    }
    void TearDown() override {
        fAlerts.Stop();
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
        delete TViewServer::GetViewServer();
    }

    Bytes Write(const TView* root, bool editorMode) {
        CEditorModeScope mode(*fServer, editorMode);
        OwnedHandle h(fServer->WriteViewsToHandle(root));
        return HandleBytes(h.get());
    }
    std::unique_ptr<TView> ReadHandle(const Bytes& image) {
        CEditorModeScope mode(*fServer, true);
        OwnedHandle h(NewHandleWith(image));
        return std::unique_ptr<TView>(fServer->ReadViewsFromHandle(nullptr, h.get(), {}));
    }
    std::unique_ptr<TView> ReadResource(const Bytes& image) {
        Bytes fork = BuildResourceFork({{kViewResourceType, 128, "", image}});
        fRefNum = OpenResFileFromMemory(fork, true, "views.rsrc");
        EXPECT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
        CEditorModeScope mode(*fServer, true);
        return std::unique_ptr<TView>(fServer->ReadViewsFromResource(nullptr, nullptr, 128, {}));
    }

    // A root with three subviews, the middle one of class TSkipTestView holding one of its own.
    static std::unique_ptr<TView> MakeTree() {
        auto root = std::make_unique<TTestView>(CLongPoint_AC(0, 0), CLongPoint_AC(100, 100));
        root->AddSubView(new TTestView(CLongPoint_AC(1, 1), CLongPoint_AC(10, 10)));
        auto* skipped = new TSkipTestView;
        skipped->AddSubView(new TTestView);
        root->AddSubView(skipped);
        auto* last = new TTestView(CLongPoint_AC(3, 3), CLongPoint_AC(30, 30));
        last->AddBehavior(new TTestBehavior);
        root->AddSubView(last);
        return root;
    }

    TProtoViewServer* fServer = nullptr;  // the current view server owns itself
    SInt16 fRefNum = kResFileNotOpened;
    CAlertRecorder fAlerts;
};

}  // namespace

TEST_F(ProtoViewServerTest, AnUnknownViewIsSkippedWithItsSubtreeAndReported) {
    Bytes image = Write(MakeTree().get(), false);
    ReplaceCode(image, 'skpt', 'unkn');
    std::unique_ptr<TView> root = ReadResource(image);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->CountSubViews(), 2);
    EXPECT_EQ(root->GetSubView(1)->GetLocation(), CLongPoint_AC(3, 3));
    EXPECT_EQ(fServer->GetSkippedCount(), 0);  // reported and reset
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_EQ(fAlerts.Shown()[0].alertID, kMessageAlertID);
    EXPECT_EQ(fAlerts.Shown()[0].texts,
              std::vector<std::string>{
                  "Vantix encountered one or more problems while parsing the Views. 1 objects were skipped."});
}

// The manager of an edited resource says in its own alert what becomes of a resource that
// skipped objects; the server then shows none, and the next read that skips nothing tells 0.
TEST_F(ProtoViewServerTest, ACallerThatTellsOfSkippedObjectsTakesTheCountInPlaceOfTheAlert) {
    Bytes image = Write(MakeTree().get(), false);
    ReplaceCode(image, 'skpt', 'unkn');
    fServer->SetTellsSkipped(false);
    std::unique_ptr<TView> root = ReadResource(image);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->CountSubViews(), 2);
    EXPECT_EQ(fServer->GetLastReadSkipped(), 1);
    EXPECT_EQ(fServer->GetSkippedCount(), 0);
    EXPECT_TRUE(fAlerts.empty());
    CloseResFile(fRefNum);
    fRefNum = kResFileNotOpened;
    ASSERT_TRUE(ReadResource(Write(MakeTree().get(), false)));
    EXPECT_EQ(fServer->GetLastReadSkipped(), 0);
    EXPECT_TRUE(fAlerts.empty());
}

TEST_F(ProtoViewServerTest, ReadingAHandleNeitherResetsNorReportsTheSkippedCount) {
    Bytes image = Write(MakeTree().get(), false);
    ReplaceCode(image, 'skpt', 'unkn');
    fServer->SetSkippedCount(2);
    std::unique_ptr<TView> root = ReadHandle(image);
    ASSERT_TRUE(root);
    EXPECT_EQ(fServer->GetSkippedCount(), 3);
    EXPECT_TRUE(fAlerts.empty());
}

TEST_F(ProtoViewServerTest, EveryViewCarriesAnInterActionThatNeverReachesTheStream) {
    std::unique_ptr<TView> tree = MakeTree();
    Bytes image = Write(tree.get(), false);
    std::unique_ptr<TView> root = ReadHandle(image);
    ASSERT_TRUE(root);
    // Read before the view's own behaviors, so it comes first in the chain.
    const TView* withBehavior = root->GetSubView(2);
    ASSERT_TRUE(withBehavior->GetFirstBehavior());
    EXPECT_EQ(withBehavior->GetFirstBehavior()->GetIdentifier(), kInterActionID);
    EXPECT_EQ(CountInterActions(withBehavior), 1);

    EXPECT_EQ(Write(root.get(), true), image);
    EXPECT_TRUE(EveryViewHasItsInterActionLast(root.get()));  // put back at the end of the chain

    RemoveResponders(root.get());
    EXPECT_EQ(CountInterActions(root.get()), 0);
    EXPECT_EQ(CountInterActions(root->GetSubView(2)), 0);
    EXPECT_EQ(root->GetSubView(2)->CountBehaviors(), 1);
}

TEST_F(ProtoViewServerTest, ObjectsOfAFailedReadLeaveNoRecordsBehind) {
    std::unique_ptr<TView> tree = MakeTree();
    Bytes image = Write(tree.get(), false);
    image.resize(image.size() - 3);  // the last view's record runs out
    SInt32 before = gObjectDictionary->GetCount();
    EXPECT_NE(ErrorOf([&] { ReadHandle(image); }), noErr);
    EXPECT_EQ(gObjectDictionary->GetCount(), before);
}

TEST_F(ProtoViewServerTest, IsFirstViewAWindowLooksAtTheRootsSignature) {
    Bytes window = {0x03, 0x00, 0x00, 0x03, 'w', 'i', 'n', 'd', 0x00, 0x00, 0x00, 0x05, 0x00};
    Bytes floating = window;
    floating[4] = 'f';
    floating[5] = 'w';
    Bytes view = window;
    view[4] = 'v';
    view[5] = 'i';
    view[6] = 'e';
    view[7] = 'w';
    Bytes classID = window;
    classID[3] = 0x02;  // the same four bytes as a class ID are no signature
    Bytes fork = BuildResourceFork({{kViewResourceType, 1, "", window},
                                    {kViewResourceType, 2, "", floating},
                                    {kViewResourceType, 3, "", view},
                                    {kViewResourceType, 4, "", classID}});
    fRefNum = OpenResFileFromMemory(fork, true, "windows.rsrc");
    ASSERT_NE(fRefNum, kResFileNotOpened);
    UseResFile(fRefNum);
    const struct {
        ResID id;
        bool isWindow;
    } kCases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        for (bool editorMode : {false, true}) {
            CEditorModeScope mode(*fServer, editorMode);
            EXPECT_EQ(fServer->IsFirstViewAWindow(c.id), c.isWindow);
        }
        EXPECT_EQ(GetHandleSize(GetResource(kViewResourceType, c.id)), Size(window.size()));
    }
}

TEST_F(ProtoViewServerTest, InRunModeAMissingResourceBecomesAnIncludeViewPlaceholder) {
    Bytes old = {0x00, 0x00};
    Bytes fork = BuildResourceFork({{'view', 130, "", old}, {kViewResourceType, 131, "", {0x00, 0x01, 'x'}}});
    fRefNum = OpenResFileFromMemory(fork, true, "missing.rsrc");
    ASSERT_NE(fRefNum, kResFileNotOpened);
    UseResFile(fRefNum);
    static ResID pMadeFor = 0;
    gNewIncludeViewHook = [](ResID id, const CLongPoint_AC& at) -> TView* {
        pMadeFor = id;
        return new TTestView(at, CLongPoint_AC(16, 260));
    };
    gEditMode = false;
    TTestView super;
    TView* placeholder = fServer->ReadViewsFromResource(nullptr, &super, 129, CLongPoint_AC(5, 6));
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(pMadeFor, 129);
    EXPECT_EQ(placeholder->GetSuperView(), &super);
    EXPECT_EQ(placeholder->GetLocation(), CLongPoint_AC(5, 6));
    EXPECT_EQ(CountInterActions(placeholder), 0);  // outside editor mode
    // An ISO 'View' without a 'view' of its ID is missing too.
    std::unique_ptr<TView> iso(fServer->ReadViewsFromResource(nullptr, nullptr, 131, {}));
    EXPECT_EQ(pMadeFor, 131);
    // With a 'view' of the ID there is no placeholder: the 2.0 resource is not read as a hierarchy.
    pMadeFor = 0;
    SetProgramReporter_AC([](const std::string&) {});
    {
        CEditorModeScope mode(*fServer, true);
        EXPECT_EQ(fServer->ReadViewsFromResource(nullptr, nullptr, 130, {}), nullptr);
    }
    SetProgramReporter_AC(nullptr);
    EXPECT_EQ(pMadeFor, 0);
    gEditMode = true;
    // In edit mode a missing resource is an error.
    EXPECT_EQ(ErrorOf([&] { fServer->ReadViewsFromResource(nullptr, nullptr, 129, {}); }), resNotFound);
    gNewIncludeViewHook = nullptr;
}
