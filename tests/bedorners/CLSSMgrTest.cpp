// The template collections: reading a file's 'CLSS' resources, base-class sizes that stop at an
// unknown base and at a cycle, writing templates back, the document's look-up, and the changes
// the template windows and commands make: templates found by identity, unique names and IDs,
// damaged records refused.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/util/RsrcInfo.h"
#include "app/util/CLSSMgr.h"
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

// A 'CLSS' record as the clipboards carry one: the template's image under a name and ID.
std::unique_ptr<CRsrcInfo> RecordOf(const CLSSData& tmpl, const char* name, SInt16 id) {
    return std::make_unique<CRsrcInfo>(tmpl.WriteToHandle(), id, CStr255_AC(name), kCLSSResourceType);
}

std::unique_ptr<CRsrcInfo> RecordOfBytes(const Bytes& bytes, const char* name, SInt16 id) {
    Handle h = NewHandle(Size(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
    return std::make_unique<CRsrcInfo>(h, id, CStr255_AC(name), kCLSSResourceType);
}

std::vector<std::string> Names(const CLSSMgr& mgr) {
    std::vector<std::string> names;
    for (SInt32 i = 1; i <= mgr.CountTemplates(); ++i) names.push_back(mgr.GetCLSSTemplate(i)->fName.ToString());
    return names;
}

std::vector<const CLSSData*> Templates(const CLSSMgr& mgr) {
    std::vector<const CLSSData*> held;
    for (SInt32 i = 1; i <= mgr.CountTemplates(); ++i) held.push_back(mgr.GetCLSSTemplate(i));
    return held;
}

void ExpectUniqueIDs(const CLSSMgr& mgr) {
    std::set<SInt32> ids;
    for (SInt32 i = 1; i <= mgr.CountTemplates(); ++i)
        EXPECT_TRUE(ids.insert(mgr.GetCLSSTemplate(i)->fRsrcID).second)
            << mgr.GetCLSSTemplate(i)->fName.ToString() << " shares ID " << mgr.GetCLSSTemplate(i)->fRsrcID;
}

CLSSData* Create(CLSSMgr& mgr, const char* name, SInt16 id, const char* base = "TView") {
    CLSSData* tmpl = mgr.CreateCLSSTemplate(id, CStr255_AC(name));
    tmpl->fBaseClassName = base;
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

// A template that does not stand for every byte of its resource is as damaged as one cut short:
// read, it would be written back without what it leaves out. Each row patches one field of a
// template based on "TView" (count at 26, item name "flag" at 28, type at 34, value at 36).
TEST_F(CLSSFile, ATemplateThatDoesNotReadWholeIsRefusedWithWhatIsWrong) {
    auto good = MakeTemplate("", "TView");
    good->AddItem(MakeItem("flag", kCLSSBool, 1));
    const Bytes image = ImageOf(*good);
    ASSERT_EQ(image.size(), 38u);
    struct DamageCase {
        const char* what;
        std::function<void(Bytes&)> patch;
        const char* words;
    };
    const DamageCase kCases[] = {
        {"count 0xFFFF", [](Bytes& b) { b[26] = b[27] = 0xFF; }, "item count is -1"},
        {"count 0xFFFF and no items",
         [](Bytes& b) {
             b.resize(28);
             b[26] = b[27] = 0xFF;
         },
         "item count is -1"},
        {"unknown item type", [](Bytes& b) { b[35] = 10; }, "item 1 has the unknown type 10"},
        {"bytes after the items",
         [](Bytes& b) {
             b.insert(b.end(), {0, 0});
         },
         "2 bytes follow its items"},
        {"count 0x7FFF", [](Bytes& b) { b[26] = 0x7F; }, "is damaged"},
        {"name length 255", [](Bytes& b) { b[28] = 0xFF; }, "is damaged"},
        {"cut", [](Bytes& b) { b.resize(b.size() - 2); }, "is damaged"},
    };
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes damaged = image;
        c.patch(damaged);
        Bytes fork = BuildResourceFork(
            {{kCLSSResourceType, 128, "TGood", image}, {kCLSSResourceType, 129, "TDamaged", damaged}});
        const SInt16 refNum = OpenResFileFromMemory(fork, false, "templates.rsrc");
        ASSERT_NE(refNum, kResFileNotOpened);
        UseResFile(refNum);
        CLSSMgr mgr;
        try {
            mgr.ReadCLSSInfo();
            ADD_FAILURE() << "a damaged template was read";
        } catch (const CException_AC& e) {
            EXPECT_NE(e.GetMessage().find("\"TDamaged\" ('CLSS' 129) is damaged"), std::string::npos) << e.GetMessage();
            EXPECT_NE(e.GetMessage().find(c.words), std::string::npos) << e.GetMessage();
        }
        EXPECT_EQ(mgr.CountTemplates(), 0);
        CloseResFile(refNum);
    }
    // An item of a type the editor does not know reads whole when no value follows it, as one is
    // written: it is kept.
    auto unknown = MakeTemplate("", "TView");
    unknown->AddItem(MakeItem("later", 10));
    unknown->AddItem(MakeItem("flag", kCLSSBool, 1));
    Open({{kCLSSResourceType, 130, "TLater", ImageOf(*unknown)}});
    CLSSMgr mgr;
    mgr.ReadCLSSInfo();
    ASSERT_EQ(mgr.CountTemplates(), 1);
    const CLSSData& read = *mgr.GetCLSSTemplate(1);
    ASSERT_EQ(read.CountItems(), 2);
    EXPECT_EQ(read.GetItem(1)->GetType(), 10);
    EXPECT_EQ(read.GetItem(2)->GetName().View(), "flag");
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

// Pasted templates whose name is taken get "-" and the count plus one, and a template never joins
// with an ID another one holds: a paste whose name is free but whose ID is taken is renumbered.
TEST(CLSSMgr, PastedTemplatesGetTheirOwnNamesAndIDs) {
    CLSSMgr mgr;
    Create(mgr, "TFoo", 128);
    Create(mgr, "X", 129);
    Create(mgr, "Y", 130);
    auto foo = MakeTemplate("", "TControl", 'cntl');
    foo->AddItem(MakeItem("flag", kCLSSBool, 1));

    const CLSSData* first = mgr.PasteCLSSTemplate(*RecordOf(*foo, "TFoo", 128));
    EXPECT_EQ(first->fName.View(), "TFoo-4");
    const CLSSData* second = mgr.PasteCLSSTemplate(*RecordOf(*foo, "TFoo", 128));
    EXPECT_EQ(second->fName.View(), "TFoo-5");
    const CLSSData* free = mgr.PasteCLSSTemplate(*RecordOf(*foo, "TFree", 129));
    EXPECT_EQ(free->fName.View(), "TFree");
    EXPECT_EQ(Names(mgr), (std::vector<std::string>{"TFoo", "TFoo-4", "TFoo-5", "TFree", "X", "Y"}));
    for (const CLSSData* pasted : {first, second, free}) {
        SCOPED_TRACE(pasted->fName.ToString());
        EXPECT_GE(pasted->fRsrcID, 128);
        ASSERT_EQ(pasted->CountItems(), 1);
        EXPECT_EQ(pasted->GetItem(1)->GetNumber(), 1);
        EXPECT_EQ(pasted->fBaseClassName.View(), "TControl");
    }
    ExpectUniqueIDs(mgr);

    // A duplicate takes the same road; its own ID is free, so it keeps it.
    auto copy = std::make_unique<CLSSData>(*mgr.GetCLSSTemplate(mgr.FindCLSSTemplate(CStr255_AC("X"))));
    copy->fRsrcID = 999;
    const CLSSData* dup = mgr.DupCLSSTemplate(std::move(copy));
    EXPECT_EQ(dup->fName.View(), "X-7");
    EXPECT_EQ(dup->fRsrcID, 999);
    // Created and restored templates too.
    EXPECT_NE(Create(mgr, "TNew", 128)->fRsrcID, 128);
    ExpectUniqueIDs(mgr);
}

// With two templates of one name, delete, replace and restore act on the template given and
// leave the other as it was; a replacement keeps the object the list holds.
TEST(CLSSMgr, DeleteReplaceAndRestoreActOnTheTemplateGiven) {
    CLSSMgr mgr;
    CLSSData* a = Create(mgr, "T", 128, "TBaseA");
    CLSSData* b = Create(mgr, "T", 129, "TBaseB");
    Create(mgr, "U", 130);
    ASSERT_EQ(Names(mgr), (std::vector<std::string>{"T", "T", "U"}));

    std::unique_ptr<CLSSData> taken = mgr.DeleteCLSSTemplate(b);
    ASSERT_EQ(taken.get(), b);
    EXPECT_EQ(Templates(mgr)[0], a);
    EXPECT_EQ(a->fBaseClassName.View(), "TBaseA");
    EXPECT_EQ(mgr.DeleteCLSSTemplate(b), nullptr) << "not here any more";
    EXPECT_EQ(mgr.RestoreCLSSTemplate(std::move(taken)), b);
    EXPECT_EQ(mgr.CountTemplates(), 3);
    EXPECT_EQ(b->fRsrcID, 129) << "restored as it was";

    auto replacement = MakeTemplate("T", "TNewBase");
    replacement->fRsrcID = 129;
    replacement->AddItem(MakeItem("n", kCLSSShort, 7));
    EXPECT_EQ(mgr.ReplaceCLSSData(b, *replacement), b);
    EXPECT_EQ(b->fBaseClassName.View(), "TNewBase");
    ASSERT_EQ(b->CountItems(), 1);
    EXPECT_EQ(a->fBaseClassName.View(), "TBaseA");
    EXPECT_EQ(a->CountItems(), 0);

    // A renamed replacement moves to its name's place; one whose ID the other holds is renumbered.
    replacement->fName = "A";
    replacement->fRsrcID = 128;
    EXPECT_EQ(mgr.ReplaceCLSSData(b, *replacement), b);
    EXPECT_EQ(Templates(mgr)[0], b);
    EXPECT_NE(b->fRsrcID, 128);
    EXPECT_EQ(a->fRsrcID, 128);
    ExpectUniqueIDs(mgr);

    // A template that left the list meanwhile: the replacement joins as a copy.
    std::unique_ptr<CLSSData> gone = mgr.DeleteCLSSTemplate(a);
    replacement->fName = "Back";
    CLSSData* joined = mgr.ReplaceCLSSData(gone.get(), *replacement);
    EXPECT_NE(joined, gone.get());
    EXPECT_EQ(joined->fName.View(), "Back");
    EXPECT_EQ(gone->fBaseClassName.View(), "TBaseA");
    ExpectUniqueIDs(mgr);
}

// Adding a record of a name already here copies it into that template, in the same place; a free
// name joins.
TEST(CLSSMgr, AddingARecordReplacesTheTemplateOfItsName) {
    CLSSMgr mgr;
    Create(mgr, "TA", 128);
    CLSSData* held = Create(mgr, "TB", 129);
    Create(mgr, "TC", 130);
    auto b = MakeTemplate("", "TNewBase");
    b->AddItem(MakeStringItem("s", "new"));

    EXPECT_EQ(mgr.AddCLSSTemplate(*RecordOf(*b, "TB", 500)), held);
    EXPECT_EQ(Templates(mgr)[1], held);
    EXPECT_EQ(held->fBaseClassName.View(), "TNewBase");
    EXPECT_EQ(held->fRsrcID, 500);
    ASSERT_EQ(held->CountItems(), 1);
    EXPECT_EQ(held->GetItem(1)->GetString().View(), "new");

    const CLSSData* added = mgr.AddCLSSTemplate(*RecordOf(*b, "TAB", 128));
    EXPECT_EQ(Names(mgr), (std::vector<std::string>{"TA", "TAB", "TB", "TC"}));
    EXPECT_NE(added->fRsrcID, 128);
    ExpectUniqueIDs(mgr);
}

// The list is in the order of the system's text comparison (case and marks after the letters),
// also after names change and the list is sorted again.
TEST(CLSSMgr, TemplatesAreInTextOrder) {
    CLSSMgr mgr;
    SInt16 id = 128;
    for (const char* name : {"cherry", "TFoo-10", "Banana", "apple", "TFoo",
                             "\x83"
                             "clair",
                             "eclair", "TFoo-4"})
        Create(mgr, name, id++);
    EXPECT_EQ(Names(mgr), (std::vector<std::string>{"apple", "Banana", "cherry", "eclair",
                                                    "\x83"
                                                    "clair",
                                                    "TFoo", "TFoo-10", "TFoo-4"}));
    EXPECT_EQ(mgr.FindCLSSTemplate(CStr255_AC("banana")), 0) << "names are found exactly";

    CLSSData* apple = mgr.GetCLSSTemplate(1);
    apple->fName = "zucchini";
    mgr.ResortRsrcList();
    EXPECT_EQ(Templates(mgr).back(), apple);
    EXPECT_EQ(mgr.FindCLSSTemplate(CStr255_AC("zucchini")), mgr.CountTemplates());
}

// Damaged records are refused with the stream's error, naming the template; nothing joins and a
// template of the same name stays as it was.
TEST(CLSSMgr, DamagedRecordsAreRefusedAndChangeNothing) {
    auto good = MakeTemplate("", "TView");
    good->AddItem(MakeItem("a", kCLSSLong, 5));
    good->AddItem(MakeStringItem("s", "text"));
    const Bytes image = ImageOf(*good);
    auto cut = [&](size_t size) { return Bytes(image.begin(), image.begin() + SInt32(size)); };
    Bytes hugeCount = image;
    // signatures 8, sizes 12, base name "TView" (6, padded to 6), then the item count
    hugeCount[26] = 0x7F, hugeCount[27] = 0xFF;

    struct Case {
        const char* what;
        Bytes bytes;
        bool noData;
    } const kCases[] = {
        {"no data", {}, true},
        {"empty", {}, false},
        {"header cut short", cut(10), false},
        {"cut in the base name", cut(22), false},
        {"cut before the items", cut(27), false},
        {"cut in the last item", cut(image.size() - 3), false},
        {"more items than bytes", hugeCount, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CLSSMgr mgr;
        CLSSData* held = Create(mgr, "TDamaged", 128, "TKept");
        std::unique_ptr<CRsrcInfo> record = RecordOfBytes(c.bytes, "TDamaged", 129);
        if (c.noData) {
            DisposeHandle(record->GetData());
            record->ClearDataReference();
        }
        for (int way = 0; way < 2; ++way) {
            try {
                if (way == 0)
                    mgr.PasteCLSSTemplate(*record);
                else
                    mgr.AddCLSSTemplate(*record);
                ADD_FAILURE() << "a damaged record was taken, way " << way;
            } catch (const CException_AC& e) {
                EXPECT_NE(e.GetError(), noErr);
                if (!c.noData) { EXPECT_NE(e.GetMessage().find("TDamaged"), std::string::npos) << e.GetMessage(); }
            }
        }
        EXPECT_EQ(Templates(mgr), std::vector<const CLSSData*>{held});
        EXPECT_EQ(held->fBaseClassName.View(), "TKept");
    }
}

// A template read from a resource takes the resource's name and ID; the total sizes follow the
// changes.
TEST_F(CLSSFile, SaveCLSSInfoTakesTheResourcesNameAndIDAndSizesFollow) {
    auto root = MakeTemplate("", "TView");
    root->AddItem(MakeItem("r", kCLSSLong));
    Open({{kCLSSResourceType, 300, "TRoot", ImageOf(*root)}});

    CLSSMgr mgr;
    CLSSData* leaf = Create(mgr, "TLeaf", 128, "TRoot");
    leaf->AddItem(MakeItem("l", kCLSSShort));
    leaf->fDataSize = 2;
    CLSSData* read = mgr.SaveCLSSInfo(Get1Resource(kCLSSResourceType, 300));
    EXPECT_EQ(read->fName.View(), "TRoot");
    EXPECT_EQ(read->fRsrcID, 300);
    EXPECT_EQ(leaf->fTotalSize, 6);
    mgr.DeleteCLSSTemplate(read);
    EXPECT_EQ(leaf->fTotalSize, 2);
}

// A template that must be renumbered gets an ID no 'CLSS' of the resource chain has.
TEST_F(CLSSFile, ARenumberedTemplateAvoidsTheIDsOfTheChain) {
    std::vector<ResourceSpec> resources;
    // Every ID but 5000 taken in the file, so that only one answer is right.
    for (SInt32 id = 128; id <= 32767; ++id)
        if (id != 5000) resources.push_back({kCLSSResourceType, ResID(id), "", {}});
    Open(resources);
    CLSSMgr mgr;
    Create(mgr, "TA", 128);
    EXPECT_EQ(Create(mgr, "TB", 128)->fRsrcID, 5000);
    try {
        Create(mgr, "TC", 128);
        FAIL() << "a template joined without a free ID";
    } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), addResFailed); }
    EXPECT_EQ(mgr.CountTemplates(), 2);
}

// After a write the file's 'CLSS' resources are exactly the templates: one deleted or renumbered
// since an earlier write does not stay behind, and two templates given one ID both arrive.
TEST_F(CLSSFile, AWriteLeavesExactlyTheTemplatesInTheFile) {
    Open({{'TEST', 128, "", {1}}});
    CLSSMgr mgr;
    Create(mgr, "TX", 128);
    CLSSData* y = Create(mgr, "TY", 129);
    Create(mgr, "TZ", 130);
    mgr.WriteTemplatesToFile(fRefNum);
    EXPECT_EQ(Count1Resources(kCLSSResourceType), 3);

    mgr.DeleteCLSSTemplate(mgr.GetCLSSTemplate(mgr.FindCLSSTemplate(CStr255_AC("TX"))));
    y->fRsrcID = 140;
    CLSSData* z = mgr.GetCLSSTemplate(mgr.FindCLSSTemplate(CStr255_AC("TZ")));
    z->fRsrcID = 140;  // as a rename may leave it
    mgr.WriteTemplatesToFile(fRefNum);

    std::set<std::pair<SInt32, std::string>> inFile;
    for (SInt16 i = 1; i <= Count1Resources(kCLSSResourceType); ++i) {
        Handle h = Get1IndResource(kCLSSResourceType, i);
        ResID id = 0;
        ResType type = 0;
        Str255 name;
        GetResInfo(h, &id, &type, name);
        inFile.insert({id, CStr255_AC::FromPascal(name).ToString()});
    }
    EXPECT_EQ(inFile, (std::set<std::pair<SInt32, std::string>>{{y->fRsrcID, "TY"}, {z->fRsrcID, "TZ"}}));
    EXPECT_EQ(y->fRsrcID, 140);
    EXPECT_NE(z->fRsrcID, 140);
}
