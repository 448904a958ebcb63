// The template collections: reading a file's 'CLSS' resources, base-class sizes that stop at an
// unknown base and at a cycle, writing templates back, and the document's look-up.
#include <gtest/gtest.h>

#include "bedorners/CLSSMgr.h"
#include "bedorners/DocumentTemplates.h"
#include "framework/toolbox/Resources.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/framework/foundation/ResourceImage.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

Bytes ImageOf(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return HandleBytes(h.get());
}

std::unique_ptr<CLSSData> TemplateWithSize(const char* name, const char* base, SInt32 dataSize) {
    auto tmpl = MakeTemplate(name, base);
    tmpl->fDataSize = dataSize;
    return tmpl;
}

// A resource file in memory, current for the test.
class CLSSFile : public ::testing::Test {
protected:
    void Open(const std::vector<ResourceSpec>& resources) {
        Bytes fork = BuildResourceFork(resources);
        ASSERT_FALSE(fork.empty());
        fRefNum = OpenResFileFromMemory(fork, false, "templates.rsrc");
        ASSERT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
    }
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }
    SInt16 fRefNum = kResFileNotOpened;
};

}  // namespace

TEST(CLSSMgr, TheTemplateNamesAreTheTenItemTypesInOrder) {
    EXPECT_STREQ(kTemplateNames[kCLSSBool], "TBoolTemplate");
    EXPECT_STREQ(kTemplateNames[kCLSSIDType], "TIDTypeTemplate");
    EXPECT_STREQ(kTemplateNames[kCLSSString], "TStringTemplate");
    EXPECT_STREQ(kTemplateNames[kCLSSDouble], "TDoubleTemplate");
}

TEST(CLSSMgr, BaseClassSizesStopAtAnUnknownBaseAndAtACycle) {
    CLSSMgr mgr;
    mgr.AddCLSSTemplate(TemplateWithSize("TRoot", "TView", 2));
    mgr.AddCLSSTemplate(TemplateWithSize("TMiddle", "TRoot", 4));
    mgr.AddCLSSTemplate(TemplateWithSize("TLeaf", "TMiddle", 8));
    mgr.AddCLSSTemplate(TemplateWithSize("TCycleA", "TCycleB", 16));
    mgr.AddCLSSTemplate(TemplateWithSize("TCycleB", "TCycleA", 32));
    mgr.AddCLSSTemplate(TemplateWithSize("TSelf", "TSelf", 64));
    mgr.CalcBaseClassSize();

    const struct {
        const char* name;
        SInt32 total;
    } kTotals[] = {{"TRoot", 2}, {"TMiddle", 6}, {"TLeaf", 14}, {"TCycleA", 48}, {"TCycleB", 48}, {"TSelf", 64}};
    for (const auto& t : kTotals) {
        SCOPED_TRACE(t.name);
        SInt32 position = mgr.FindCLSSTemplate(CStr255_AC(t.name));
        ASSERT_GT(position, 0);
        EXPECT_EQ(mgr.GetCLSSTemplate(position)->fTotalSize, t.total);
    }
    EXPECT_EQ(mgr.FindCLSSTemplate(CStr255_AC()), 0);
    EXPECT_EQ(mgr.FindCLSSTemplate(CStr255_AC("TAbsent")), 0);
    EXPECT_EQ(mgr.GetCLSSTemplate(0), nullptr);
    EXPECT_EQ(CLSSMgr().FindCLSSTemplate(CStr255_AC("TRoot")), 0);
}

TEST_F(CLSSFile, ReadCLSSInfoTakesEveryTemplateOfTheCurrentFileWithItsNameAndID) {
    auto root = MakeTemplate("", "TView");
    root->AddItem(MakeItem("r", kCLSSLong));
    auto leaf = MakeTemplate("", "TMyRoot");
    leaf->AddItem(MakeItem("l", kCLSSShort));
    leaf->fDataSize = 77;  // recomputed on reading
    Open({{kCLSSResourceType, 130, "TMyRoot", ImageOf(*root)}, {kCLSSResourceType, 128, "TMyLeaf", ImageOf(*leaf)}});

    CLSSMgr mgr;
    mgr.ReadCLSSInfo();
    ASSERT_EQ(mgr.CountTemplates(), 2);
    EXPECT_EQ(mgr.GetCLSSTemplate(1)->fName.View(), "TMyLeaf");  // kept in name order
    const CLSSData* read = mgr.GetCLSSTemplate(mgr.FindCLSSTemplate(CStr255_AC("TMyLeaf")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fRsrcID, 128);
    EXPECT_EQ(read->fDataSize, 2);
    EXPECT_EQ(read->fTotalSize, 6);
    // The resource handle is not cut by the stream that read it.
    EXPECT_EQ(HandleBytes(Get1Resource(kCLSSResourceType, 128)), ImageOf(*leaf));
}

TEST_F(CLSSFile, ADamagedTemplateFailsTheReadAndAddsNothing) {
    auto good = MakeTemplate("", "TView");
    good->AddItem(MakeItem("g", kCLSSLong));
    Bytes damaged = ImageOf(*good);
    damaged.resize(damaged.size() - 2);
    Open({{kCLSSResourceType, 128, "TGood", ImageOf(*good)}, {kCLSSResourceType, 129, "TDamaged", damaged}});

    CLSSMgr mgr;
    try {
        mgr.ReadCLSSInfo();
        FAIL() << "a damaged template was read";
    } catch (const CException_AC& e) {
        EXPECT_EQ(e.GetError(), eofErr);
        EXPECT_NE(e.GetMessage().find("129"), std::string::npos);
    }
    EXPECT_EQ(mgr.CountTemplates(), 0);
}

TEST_F(CLSSFile, WrittenTemplatesReadBackAndReplaceThoseOfTheirID) {
    Open({{kCLSSResourceType, 128, "TOld", ImageOf(*MakeTemplate("", "TView"))}});
    CLSSMgr mgr;
    auto tmpl = MakeTemplate("TNew", "TControl", 'cntl');
    tmpl->fRsrcID = 128;
    tmpl->AddItem(MakeStringItem("s", "text"));
    mgr.AddCLSSTemplate(std::move(tmpl));
    mgr.WriteTemplatesToFile(fRefNum);

    EXPECT_EQ(Count1Resources(kCLSSResourceType), 1);
    CLSSMgr again;
    again.ReadCLSSInfo();
    ASSERT_EQ(again.CountTemplates(), 1);
    const CLSSData* read = again.GetCLSSTemplate(1);
    EXPECT_EQ(read->fName.View(), "TNew");
    EXPECT_EQ(read->fBaseSignature, OSType('cntl'));
    ASSERT_EQ(read->CountItems(), 1);
    EXPECT_EQ(read->GetItem(1)->GetString().View(), "text");
}

TEST(DocumentTemplates, TheDocumentsTemplatesComeBeforeTheApplications) {
    CLSSMgr document, application;
    document.AddCLSSTemplate(MakeTemplate("TShared", "TView"));
    application.AddCLSSTemplate(MakeTemplate("TShared", "TControl"));
    application.AddCLSSTemplate(MakeTemplate("TGlobal", "TShared"));
    application.GetCLSSTemplate(application.FindCLSSTemplate(CStr255_AC("TGlobal")))
        ->AddItem(MakeItem("g", kCLSSShort));
    document.GetCLSSTemplate(1)->AddItem(MakeItem("d", kCLSSShort));

    CDocumentTemplates lookUp(&document, &application);
    bool fromApplication = true;
    SInt32 position = lookUp.FindCLSSTemplate(CStr255_AC("TShared"), fromApplication);
    EXPECT_FALSE(fromApplication);
    EXPECT_EQ(lookUp.GetCLSSTemplate(position, fromApplication)->fBaseClassName.View(), "TView");
    position = lookUp.FindCLSSTemplate(CStr255_AC("TGlobal"), fromApplication);
    EXPECT_TRUE(fromApplication);
    const CLSSData* global = lookUp.GetCLSSTemplate(position, fromApplication);
    ASSERT_TRUE(global);

    // The base of an application template is looked up the same way: the document's first.
    CLSSData data(*global);
    lookUp.ReadBaseData(*global, data);
    ASSERT_EQ(data.CountItems(), 2);
    EXPECT_EQ(data.GetItem(1)->GetName().View(), "d");

    EXPECT_EQ(lookUp.FindCLSSTemplate(CStr255_AC(), fromApplication), 0);
    EXPECT_EQ(CDocumentTemplates(nullptr, nullptr).FindCLSSTemplate(CStr255_AC("TShared"), fromApplication), 0);
}
