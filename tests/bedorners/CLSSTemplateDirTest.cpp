// Reading a folder of template files: every file's templates are read; a file that has no
// resources, or whose templates are damaged, keeps none of its own out of the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/util/CLSSMgr.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/FilesTestSupport.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/framework/foundation/ResourceImage.h"
#include "tests/framework/foundation/StreamTestSupport.h"

namespace {

using files_test::TempFolder;

Bytes ImageOf(const CLSSData& tmpl) {
    OwnedHandle h(tmpl.WriteToHandle());
    return HandleBytes(h.get());
}

void WriteFork(const std::string& path, const std::vector<ResourceSpec>& resources) {
    files_test::WriteBytes(path, BuildResourceFork(resources));
}

TEST(CLSSTemplateDir, ReadsEveryFilesTemplatesAndPassesOverBadFiles) {
    TempFolder folder;
    auto root = MakeTemplate("", "TView");
    root->AddItem(MakeItem("r", kCLSSLong));
    auto leaf = MakeTemplate("", "TSharedRoot");
    leaf->AddItem(MakeItem("l", kCLSSShort));
    Bytes damaged = ImageOf(*leaf);
    damaged.resize(damaged.size() - 2);
    WriteFork(folder / "Base", {{kCLSSResourceType, 128, "TSharedRoot", ImageOf(*root)}});
    WriteFork(folder / "Leaf", {{kCLSSResourceType, 128, "TSharedLeaf", ImageOf(*leaf)}});
    WriteFork(folder / "Damaged", {{kCLSSResourceType, 129, "TBroken", damaged}});
    std::ofstream(folder / "Notes.txt") << "no resources here";
    std::filesystem::create_directory(folder / "Sub");

    const SInt16 before = CurResFile();
    CLSSMgr mgr;
    mgr.ReadTemplateDir(folder.Path());
    EXPECT_EQ(CurResFile(), before);
    ASSERT_EQ(mgr.CountTemplates(), 2);
    EXPECT_EQ(mgr.FindCLSSTemplate(CStr255_AC("TBroken")), 0);
    // The base sizes are computed across files.
    const CLSSData* read = mgr.GetCLSSTemplate(mgr.FindCLSSTemplate(CStr255_AC("TSharedLeaf")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->fTotalSize, 6);
    // Every file it opened is closed again.
    EXPECT_EQ(FindOpenResFile(folder / "Base"), kResFileNotOpened);
}

TEST(CLSSTemplateDir, AFolderThatCannotBeListedIsRaised) {
    TempFolder folder;
    CLSSMgr mgr;
    EXPECT_THROW(mgr.ReadTemplateDir(folder / "missing"), CException_AC);
}

}  // namespace
