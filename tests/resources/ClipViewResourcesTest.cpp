// The clipboard views' 'View' resources are written by the resource generator, which links none of
// the editor and so writes them with stand-ins for the clipboard views' classes. Built here from
// the same sources with the real classes registered, they must give the very bytes the
// application's resource file holds; read back, the resource makes the real class, which writes
// it again as it stands.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/viewlist/PasteVVV.h"
#include "bedorners/CLSSCommands.h"
#include "framework/application/FrameworkRegistrations.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceFile.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/ResourceGeneration.h"
#include "resources/StandInViews.h"
#include "resources/ViewBuilder.h"
#include "resources/contents/ApplicationResources.h"

namespace {

using Bytes = std::vector<UInt8>;

// The registry keeps the first class registered under a name, and the first resource generation
// of a process registers the stand-ins for whichever clipboard view class is missing then: a test
// that registered the real classes later would find the stand-ins holding their names. So the
// real clipboard views are registered before any test of this program runs, and only they: the
// windows of the same units need a document, and the tests that open every window of the
// application build those windows' stand-ins.
class ClipViewClasses : public ::testing::Environment {
public:
    void SetUp() override {
        CClassRegistration_AC::RegisterClass_AC<TPasteVVV>("TPasteVVV");
        CClassRegistration_AC::RegisterClass_AC<TCLSSClipView>("TCLSSClipView");
    }
};

[[maybe_unused]] ::testing::Environment* const kClipViewClasses =
    ::testing::AddGlobalTestEnvironment(new ClipViewClasses);

Bytes BytesOf(Handle h) {
    if (!h || !*h) return {};
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    return Bytes(p, p + GetHandleSize(h));
}

struct ClipViewCase {
    ResID id;
    const char* className;
    bool (*isRealClass)(const TView*);
};

const ClipViewCase kClipViews[] = {
    {kClipViewID, "TPasteVVV", [](const TView* view) { return dynamic_cast<const TPasteVVV*>(view) != nullptr; }},
    {kTemplateClipViewID, "TCLSSClipView",
     [](const TView* view) { return dynamic_cast<const TCLSSClipView*>(view) != nullptr; }},
};

TEST(ClipViewResources, HoldWhatTheRealClassesWrite) {
    RegisterAllFrameworkClassesForTools();
    CResourceGeneration generation;
    for (const char* name : StandInViewClassNames()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsStandInViewClass(name)) << "the generator's stand-ins are for these classes only";
    }
    const SInt16 refNum = OpenApplicationResourceFile();
    ASSERT_NE(refNum, kResFileNotOpened);
    CScopeExit_AC close([&] { CloseResFile(refNum); });
    CSaveResFile_AC use(refNum);

    const std::vector<ViewResourceSource> sources = ApplicationViewResources();
    for (const ClipViewCase& c : kClipViews) {
        SCOPED_TRACE(c.className);
        const Bytes stored = BytesOf(Get1Resource('View', c.id));
        ASSERT_FALSE(stored.empty());
        const ViewResourceSource* source = nullptr;
        for (const ViewResourceSource& each : sources)
            if (each.id == c.id) source = &each;
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->build, nullptr);
        std::unique_ptr<TView> built = source->build();
        ASSERT_TRUE(c.isRealClass(built.get()));
        EXPECT_EQ(StreamViewResource(*built), stored);

        std::unique_ptr<TView> read(
            TViewServer::GetViewServer()->ReadViewsFromResource(nullptr, nullptr, c.id, CLongPoint_AC()));
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(c.isRealClass(read.get()));
        EXPECT_EQ(StreamViewResource(*read), stored);
    }
}

}  // namespace
