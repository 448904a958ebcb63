// The class IDs the framework's registrations hand out, and the signatures they bind. Each test
// runs in its own process under ctest, so the registry starts empty.
#include <gtest/gtest.h>

#include "framework/views/DragDropBehavior.h"
#include "framework/views/View.h"
#include "streams/ClassRegistration_AC.h"
#include "streams/FrameworkRegistrations.h"

TEST(FrameworkRegistrations, ClassIDsFollowTheStartUpOrder) {
    if (CClassRegistration_AC::GetRegisteredClassesSize() != 0) GTEST_SKIP() << "registry already in use";
    RegisterFrameworkClasses();
    struct { const char* name; UInt16 id; } kIDs[] = {
        {"TDeskScrapView", 1}, {"TView", 4}, {"TAdornerList", 11}, {"TTEView", 28},
        {"TControl", 29},      {"TDialogBehavior", 49}, {"TFloatWindow", 56}, {"TOSADispatcher", 57},
    };
    for (const auto& c : kIDs) {
        SCOPED_TRACE(c.name);
        const CClassDesc_AC* desc = CClassRegistration_AC::GetClassDescFromClassName(c.name);
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->fClassID, c.id);
    }
    EXPECT_EQ(CClassRegistration_AC::GetRegisteredClassesSize(), 57);
}

TEST(FrameworkRegistrations, SignaturesResolveToTheirClasses) {
    RegisterAllFrameworkClassesForTools();
    std::unique_ptr<MStreamable_AC> dflt(NewObjectBySignature_AC('dflt', ""));
    EXPECT_NE(dynamic_cast<TView*>(dflt.get()), nullptr);
    std::unique_ptr<MStreamable_AC> drag(NewObjectBySignature_AC('drag', ""));
    EXPECT_NE(dynamic_cast<TDragDropBehavior*>(drag.get()), nullptr);
    EXPECT_STREQ(CClassRegistration_AC::GetClassDescFromSignature('wgad')->fClassName, "TWhiteBackgroundAdorner");
    EXPECT_EQ(CClassRegistration_AC::GetSignatureFromClassName("TView"), OSType('dflt'));
}
