// Include views: their two fields, and their subviews going into a resource of their own.
#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "framework/views/IncludeView.h"
#include "tests/framework/foundation/ResourceImage.h"
#include "tests/framework/views/FieldsTestSupport.h"

namespace {

class IncludeViewFields : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFrameworkClassesForTests();
        fServer = new TViewServer;
        Bytes fork = BuildResourceFork({{'DATA', 1, "", {1}}});
        ASSERT_FALSE(fork.empty());
        fRefNum = OpenResFileFromMemory(fork, false, "include.rsrc");
        ASSERT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
    }
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
        delete TViewServer::GetViewServer();
    }

    // An include view of resource 300 at (h 7, v 9) whose included root has one subview.
    static std::unique_ptr<TIncludeView> MakeIncludeView(SInt16 id) {
        auto include = std::make_unique<TIncludeView>();
        include->SetIncludedResourceID(id);
        include->SetIncludedLocation(CLongPoint_AC(7, 9));
        include->SetResourceInfo("Included", 0x20);
        auto* root = new TView;
        root->SetIdentifier('incl');
        root->AddSubView(new TView);
        include->AddSubView(root);
        return include;
    }

    TViewServer* fServer = nullptr;
    SInt16 fRefNum = kResFileNotOpened;
};

}  // namespace

TEST_F(IncludeViewFields, TheIncludedRootGoesIntoItsOwnResource) {
    std::unique_ptr<TIncludeView> include = MakeIncludeView(300);
    Bytes record = WriteRecord(include.get());
    Bytes body = RecordBody(record);
    // The resource ID and location follow the signature at the end of the view fields, and the
    // subview count is 0.
    Bytes tail{'i', 'n', 'c', '@', 0x01, 0x2C, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00};
    EXPECT_EQ(Bytes(body.end() - SInt32(tail.size()), body.end()), tail);

    Handle resource = Get1Resource(kViewResourceType, 300);
    ASSERT_TRUE(resource);
    Str255 name;
    ResID id = 0;
    ResType type = 0;
    GetResInfo(resource, &id, &type, name);
    EXPECT_EQ(CStr255_AC::FromPascal(name).ToString(), "Included");
    EXPECT_EQ(GetResAttrs(resource) & 0x20, 0x20);
    OwnedHandle expected(fServer->WriteViewsToHandle(include->GetSubView(0)));
    EXPECT_EQ(HandleBytes(resource), HandleBytes(expected.get()));

    std::unique_ptr<TIncludeView> read = ReadRecord<TIncludeView>(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetIncludedResourceID(), 300);
    EXPECT_EQ(read->GetIncludedLocation(), CLongPoint_AC(7, 9));
    EXPECT_EQ(read->CountSubViews(), 0);
}

TEST_F(IncludeViewFields, NoResourceIsWrittenWithoutAnIDOrAnIncludedRoot) {
    std::unique_ptr<TIncludeView> none = MakeIncludeView(kNoResource);
    WriteRecord(none.get());
    EXPECT_EQ(Count1Resources(kViewResourceType), 0);

    // An include view whose resource was never read in must not replace it with nothing.
    TIncludeView empty;
    empty.SetIncludedResourceID(301);
    WriteRecord(&empty);
    EXPECT_EQ(Count1Resources(kViewResourceType), 0);
}
