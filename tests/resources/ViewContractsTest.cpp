// The contract between the application's 'View' resources and the code that reads them: each
// resource's root is of the class the code expects, and each identifier the code looks up
// names a view of the expected class. Checked on the resources as the build embeds them.
#include <gtest/gtest.h>

#include <set>

#include "editor/EditorUnits.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/StandInViews.h"
#include "resources/UnitOrders.h"
#include "resources/ViewContracts.h"
#include "resources/contents/ApplicationResources.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/views/ViewServer.h"

namespace {

// The class name the root's record carries: its own name, or else the class its signature is
// bound to. Read from the bytes, so it needs none of the classes.
std::string RootClassOfImage(std::span<const UInt8> image) {
    if (image.size() < 13 || GetBigEndian16(image.data()) != UInt16(kViewResourceVersion)) return "(no 3.0 view)";
    const UInt16 tag = GetBigEndian16(image.data() + 2);
    const UInt8 length = image[12];
    if ((tag != kSignatureObjectTag && tag != kClassIDObjectTag) || image.size() < 13u + length) return "(malformed)";
    std::string name(reinterpret_cast<const char*>(image.data() + 13), length);
    if (name.empty() && tag == kSignatureObjectTag) {
        RegisterAllFrameworkClassesForTools();
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromSignature(GetBigEndian32(image.data() + 4));
        name = desc ? desc->fClassName : "(unbound signature)";
    }
    return name;
}

const TView* FindByIdentifier(const TView& view, IdentifierType identifier) {
    if (view.GetIdentifier() == identifier) return &view;
    for (SInt32 i = 0; i < view.CountSubViews(); ++i)
        if (const TView* found = FindByIdentifier(*view.GetSubView(i), identifier)) return found;
    return nullptr;
}

// Whether views keep their geometry and subviews through the view server; until the stream
// fields of the framework's views are in, they do not, and identifiers cannot be checked.
bool ViewFieldsAreStreamed() {
    TView root(CLongPoint_AC(3, 4), CLongPoint_AC(50, 60));
    auto* sub = new TView(CLongPoint_AC(5, 6), CLongPoint_AC(7, 8));
    sub->SetIdentifier('prob');
    root.AddSubView(sub);
    TViewServer* server = TViewServer::GetViewServer();
    OwnedHandle h(server->WriteViewsToHandle(&root));
    std::unique_ptr<CHandleStream_AC> stream = server->DoMakeViewStream(-1, h.get());
    ReadStreamValue_AC<SInt16>(*stream);
    std::unique_ptr<TView> back(server->ReadViewsFrom(*stream, nullptr, CLongPoint_AC()));
    return back && back->GetSize() == root.GetSize() && back->CountSubViews() == 1 &&
           back->GetSubView(0)->GetIdentifier() == 'prob';
}

class ViewContract : public ::testing::TestWithParam<ViewResourceContract> {
protected:
    void SetUp() override {
        RegisterAllFrameworkClassesForTools();
        // The editor's own classes where they exist, so that only what is not built yet stands in.
        static const bool editorClasses = (InitUDisplayWnd(), true);
        (void)editorClasses;
        RegisterApplicationWindowClasses();
        if (!TViewServer::GetViewServer()) fServer = new TViewServer;
        fRefNum = OpenApplicationResourceFile();
        ASSERT_NE(fRefNum, kResFileNotOpened);
        UseResFile(fRefNum);
    }
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
        delete fServer;
    }

    std::span<const UInt8> Image(ResID id) {
        Handle h = Get1Resource(kViewResourceType, id);
        if (!h) return {};
        return {reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h))};
    }

    SInt16 fRefNum = kResFileNotOpened;
    TViewServer* fServer = nullptr;  // owned when made here; the current server
};

}  // namespace

void PrintTo(const ViewResourceContract& contract, std::ostream* os) {
    *os << "'View' " << contract.id << " (" << contract.rootClass << ")";
}

// A framework class of the contract may be held by its plain twin, which the system's own
// windows are built with.
bool IsContractedClass(std::string_view name, const char* className, const char* becomes) {
    return name == className || name == std::string(className) + "_MA" || (becomes && name == becomes);
}

void CountByIdentifier(const TView& view, IdentifierType identifier, int& count) {
    if (view.GetIdentifier() == identifier) ++count;
    for (SInt32 i = 0; i < view.CountSubViews(); ++i) CountByIdentifier(*view.GetSubView(i), identifier, count);
}

TEST_P(ViewContract, RootRecordNamesTheClass) {
    const ViewResourceContract& contract = GetParam();
    std::span<const UInt8> image = Image(contract.id);
    ASSERT_FALSE(image.empty());
    const std::string held = RootClassOfImage(image);
    EXPECT_TRUE(IsContractedClass(held, contract.rootClass, contract.rootBecomes))
        << "the root is a " << held << ", not a " << contract.rootClass;
    // Once the class the root becomes is registered (the generator stands in for those not built
    // yet), the root records it: a root written as its framework base would be read as that base
    // when the class comes.
    if (contract.rootBecomes && CClassRegistration_AC::GetClassDescFromClassName(contract.rootBecomes)) {
        EXPECT_EQ(held, contract.rootBecomes);
    }
}

// Every panel of the attributes window's unit is the root of a panel resource, which records it.
TEST(PanelRoots, EveryPanelOfTheUnitsOrderIsARegisteredRootOfAPanelResource) {
    RegisterAllFrameworkClassesForTools();
    RegisterApplicationWindowClasses();
    std::set<std::string> roots;
    for (const ViewResourceContract& contract : ApplicationViewContracts())
        if (contract.rootBecomes) roots.insert(contract.rootBecomes);
    for (const char* name : kAttributesUnitOrder) {
        if (!IsPanelBlockName(name)) continue;
        SCOPED_TRACE(name);
        EXPECT_NE(CClassRegistration_AC::GetClassDescFromClassName(name), nullptr);
        EXPECT_TRUE(roots.contains(name));
    }
}

TEST_P(ViewContract, ViewServerBuildsTheClassesTheCodeLooksUp) {
    const ViewResourceContract& contract = GetParam();
    const std::string held = RootClassOfImage(Image(contract.id));
    if (!CClassRegistration_AC::GetClassDescFromClassName(held) || IsStandInViewClass(held))
        GTEST_SKIP() << held << " is not defined yet, so 'View' " << contract.id
                     << " cannot be built; its class comes with the part of the system that registers it";
    if (!contract.identifiers.empty() && !ViewFieldsAreStreamed())
        GTEST_SKIP() << "the framework views' stream fields (TView::ReadFields/WriteFields) are not in yet, so "
                        "identifiers cannot be found in 'View' "
                     << contract.id;

    std::unique_ptr<TView> root(
        TViewServer::GetViewServer()->ReadViewsFromResource(nullptr, nullptr, contract.id, CLongPoint_AC()));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(IsContractedClass(CClassRegistration_AC::GetClassNameFromTypeID(*root), contract.rootClass,
                                  contract.rootBecomes));
    for (const ViewIdentifierContract& wanted : contract.identifiers) {
        SCOPED_TRACE(FourCCBytes(wanted.identifier));
        const TView* container = root.get();
        if (wanted.within != kNoIdentifier) {
            container = FindByIdentifier(*root, wanted.within);
            ASSERT_NE(container, nullptr) << "no " << FourCCBytes(wanted.within) << " to hold it";
        }
        const TView* view = FindByIdentifier(*container, wanted.identifier);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(
            IsContractedClass(CClassRegistration_AC::GetClassNameFromTypeID(*view), wanted.className, wanted.becomes))
            << "a " << CClassRegistration_AC::GetClassNameFromTypeID(*view) << ", not a " << wanted.className;
        // The code finds the first view with the identifier; a second one would go unseen.
        int count = 0;
        CountByIdentifier(*root, wanted.identifier, count);
        EXPECT_EQ(count, 1);
    }
    for (IdentifierType identifier : contract.absent) {
        SCOPED_TRACE(FourCCBytes(identifier));
        EXPECT_EQ(FindByIdentifier(*root, identifier), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(ApplicationViews, ViewContract,
                         ::testing::ValuesIn(ApplicationViewContracts().begin(), ApplicationViewContracts().end()),
                         [](const auto& info) { return "View" + std::to_string(info.param.id); });

TEST(ViewContracts, EveryViewResourceHasAContract) {
    SInt16 refNum = OpenApplicationResourceFile();
    ASSERT_NE(refNum, kResFileNotOpened);
    UseResFile(refNum);
    std::set<ResID> inFile;
    for (SInt16 i = 1; i <= Count1Resources(kViewResourceType); ++i) {
        ResID id = 0;
        GetResInfo(Get1IndResource(kViewResourceType, i), &id, nullptr, nullptr);
        inFile.insert(id);
    }
    CloseResFile(refNum);
    std::set<ResID> contracted;
    for (const ViewResourceContract& contract : ApplicationViewContracts()) contracted.insert(contract.id);
    EXPECT_EQ(inFile, contracted);
}
