// Temporary files: scratch and clipboard files made with the right names, types and creators,
// never colliding; the clean-up at start removes exactly what earlier runs left; failures to
// delete are raised by the explicit calls and never by destructors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/documents/FileIterator.h"
#include "app/startup/ProtoApplication.h"
#include "app/documents/TempResFile.h"
#include "framework/events/Input.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "tests/app/AppTestSupport.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

const char* const kPrefix = "Vantix Scratch ";

FInfo InfoOf(const FSSpec& spec) {
    FInfo info;
    EXPECT_EQ(FSpGetFInfo(spec, &info), noErr);
    return info;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    CFileIterator files(folder);
    for (const CatalogItem* item = files.First(); item; item = files.Next()) names.push_back(item->spec.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A scratch file an earlier run left: made, then let go without being deleted.
std::string LeaveScratchFile(const std::string& folder) {
    auto file = CTempResFile::Create(folder, kPrefix, kScratchFileType, kScratchCreator);
    std::string name = file->GetSpec().name;
    return name;
}

TEST(TempResFile, IsNamedByPrefixAndTicksWithItsTypeAndCreator) {
    ScopedTemporaryItems temporary;
    auto file = CTempResFile::Create(temporary.Path(), "Vantix Clipboard ", kProtoFileType, kProtoCreator);
    EXPECT_EQ(file->GetSpec().name, "Vantix Clipboard " + std::to_string(TickCount()));
    FInfo info = InfoOf(file->GetSpec());
    EXPECT_EQ(info.fdType, kProtoFileType);
    EXPECT_EQ(info.fdCreator, kProtoCreator);
    SInt64 dataSize = -1, rsrcSize = -1;
    ASSERT_EQ(FSpGetForkSizes(file->GetSpec(), &dataSize, &rsrcSize), noErr);
    EXPECT_EQ(dataSize, 0);
    EXPECT_NE(file->GetRefNum(), kResFileNotOpened);
    file->Delete();
}

TEST(TempResFile, FilesMadeInOneTickGetTheirOwnNamesAndAllOpen) {
    ScopedTemporaryItems temporary;
    std::vector<std::unique_ptr<CTempResFile>> files;
    for (int i = 0; i < 3; ++i)
        files.push_back(CTempResFile::Create(temporary.Path(), kPrefix, kScratchFileType, kScratchCreator));
    const std::string ticks = std::to_string(TickCount());
    EXPECT_EQ(files[0]->GetSpec().name, kPrefix + ticks);
    EXPECT_EQ(files[1]->GetSpec().name, kPrefix + ticks + "-2");
    EXPECT_EQ(files[2]->GetSpec().name, kPrefix + ticks + "-3");
    std::set<SInt16> refNums;
    for (auto& file : files) refNums.insert(file->GetRefNum());
    EXPECT_EQ(refNums.size(), files.size());
    EXPECT_EQ(refNums.count(kResFileNotOpened), 0u);
    for (auto& file : files) file->Delete();
    EXPECT_TRUE(NamesIn(temporary.Path()).empty());
}

TEST(TempResFile, ReleasingLeavesTheFileAndRaisesNothing) {
    ScopedTemporaryItems temporary;
    std::string name = LeaveScratchFile(temporary.Path());
    EXPECT_EQ(NamesIn(temporary.Path()), std::vector<std::string>{name});
    // Once let go, nobody holds it any more.
    EXPECT_FALSE(CTempResFile::IsHeld(temporary.Path() + "/" + name));
}

TEST(TempResFile, AFailedDeleteIsRaisedByDeleteNotByTheDestructor) {
    ScopedTemporaryItems temporary;
    auto file = CTempResFile::Create(temporary.Path(), kPrefix, kScratchFileType, kScratchCreator);
    // A non-empty folder now stands where the file was: deleting it must fail.
    const std::string path = file->GetPath();
    fs::remove(path);
    fs::remove(temporary.Path() + "/._" + file->GetSpec().diskName);
    fs::create_directory(path);
    std::ofstream(path + "/inside") << "x";
    EXPECT_THROW(file->Delete(), CException_AC);
    EXPECT_NO_THROW(file.reset());
    fs::remove_all(path);
}

// A temporary file is thrown away, never read back after a crash: making, writing and deleting one
// waits for no flush to disk (an injected flush failure is never reached), while an ordinary file
// made in the same folder still is flushed (and fails with it).
TEST(TempResFile, ItsWritesAreNotFlushedToDiskWhileADocumentsAre) {
    ScopedTemporaryItems temporary;
    InjectHostFileFaultForTesting(HostFileStep::Flush, 1);
    auto file = CTempResFile::Create(temporary.Path(), kPrefix, kScratchFileType, kScratchCreator);
    {
        CSaveResFile_AC saved(file->GetRefNum());
        Handle h = NewHandle(4);
        AddResource(h, 'TEST', 128, CStr255_AC("x").Pascal());
        ASSERT_EQ(ResError(), noErr);
        UpdateResFile(file->GetRefNum());
        EXPECT_EQ(ResError(), noErr);
    }
    file->Delete();
    EXPECT_TRUE(HostFileFaultPendingForTesting());

    CreateResFile(temporary.Path() + "/Document", ForkContainer::AppleDouble);
    EXPECT_NE(ResError(), noErr);
    EXPECT_FALSE(HostFileFaultPendingForTesting());
    InjectHostFileFaultForTesting(HostFileStep::Flush, 0);
}

struct NameCase {
    const char* name;
    bool matches;
};
const NameCase kNames[] = {
    {"Vantix Scratch 1234", true},    {"Vantix Scratch 0", true},
    {"Vantix Scratch 1234-2", true},  {"Vantix Scratch 1234-17", true},
    {"Vantix Scratch ", false},       // the prefix alone
    {"Vantix Scratch notes", false},  // the prefix, then other text
    {"Vantix Scratch 12a", false},    {"Vantix Scratch 12-", false},
    {"Vantix Scratch 12-0", false},  // counters start at 2
    {"Vantix Scratch 12-2-3", false}, {"Vantix Scratch -2", false},
    {"vantix scratch 12", false},     {"Old Vantix Scratch 12", false},
};

TEST(TempResFile, NameMatchAcceptsExactlyWhatCreateMakes) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CTempResFile::IsTempFileName(c.name, kPrefix), c.matches);
    }
}

using ScratchCleanUp = AppFixture;

TEST_F(ScratchCleanUp, RemovesOnlyScratchFilesLeftByEarlierRuns) {
    const std::string folder = fTemporary.Path();
    // Several left in a row: deleting one must not make the walk skip the next.
    std::vector<std::string> left;
    for (int i = 0; i < 3; ++i) left.push_back(LeaveScratchFile(folder));
    // A live one, held by this (or another running) instance.
    auto live = CTempResFile::Create(folder, kPrefix, kScratchFileType, kScratchCreator);
    // Files that only look like scratch files.
    auto withData = CTempResFile::Create(folder, kPrefix, kScratchFileType, kScratchCreator);
    const FSSpec withDataSpec = withData->GetSpec();
    withData.reset();
    ASSERT_EQ(FSpWriteDataFork(withDataSpec, {1, 2, 3}), noErr);
    auto typed = CTempResFile::Create(folder, kPrefix, 'TEXT', kScratchCreator);
    const std::string typedName = typed->GetSpec().name;
    typed.reset();
    fs::create_directory(folder + "/" + kPrefix + "99");
    std::ofstream(folder + "/" + kPrefix + "notes") << "";

    App().RemoveOldScratchFiles();

    std::vector<std::string> expected = {App().GetTempClipFile()->GetSpec().name,
                                         live->GetSpec().name,
                                         withDataSpec.name,
                                         typedName,
                                         std::string(kPrefix) + "99",
                                         std::string(kPrefix) + "notes"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder), expected);
    live->Delete();
}

// What an instance that was killed leaves (its clipboard file with sidecar and lock, the
// staging folder of a Rez save) goes at the next start; the running instance's own stays.
TEST_F(ScratchCleanUp, RemovesTheClipboardFileAndStagingFolderOfAKilledInstance) {
    const std::string folder = fTemporary.Path();
    const CStr255_AC clipPrefix = CTempResFile::GetTempFilePrefix(kClipboardFilePrefixID);
    std::string left;
    {
        auto clip = CTempResFile::Create(folder, clipPrefix, kProtoFileType, kProtoCreator);
        left = clip->GetSpec().diskName;
    }
    const pid_t dead = files_test::DeadProcessID();
    ASSERT_GT(dead, 0);
    const std::string staging = folder + "/" + kTemporaryFilePrefix + std::to_string(dead) + "-stage-x1y2z3";
    fs::create_directories(staging);
    std::ofstream(staging + "/Views.r") << "half";
    auto everything = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = everything();
    for (const std::string& name : {left, "._" + left, std::string(kTemporaryFilePrefix) + "lock-" + left})
        EXPECT_NE(std::find(before.begin(), before.end(), name), before.end()) << name;

    App().RemoveOldScratchFiles();

    const std::string own = App().GetTempClipFile()->GetSpec().diskName;
    for (const std::string& name : everything()) {
        EXPECT_EQ(name.find(left), std::string::npos) << name;
        EXPECT_EQ(name.find("-stage-"), std::string::npos) << name;
    }
    EXPECT_TRUE(FSpExists(App().GetTempClipFile()->GetSpec())) << own;
}

// What an instance killed half-way through making or deleting a temporary file, or through
// writing its preferences, leaves goes at the next start; a running instance's stays, and so does
// anything else.
TEST_F(ScratchCleanUp, RemovesWhatAKilledInstanceLeftHalfMade) {
    const std::string folder = fTemporary.Path();
    const std::string lockPrefix = std::string(kTemporaryFilePrefix) + "lock-";
    const std::string prefs = fTemporary.ConfigPath() + "/vantix";
    fs::create_directories(prefs);
    const pid_t dead = files_test::DeadProcessID();
    ASSERT_GT(dead, 0);
    // A running instance making a scratch file: made and locked, its type not written yet.
    auto making = CTempResFile::Create(folder, kPrefix, kScratchFileType, kScratchCreator);
    fs::remove(folder + "/._" + making->GetSpec().diskName);
    struct Planted {
        std::string path;
        bool stays;
    };
    const Planted planted[] = {
        // Killed before the clipboard file had its type and creator.
        {folder + "/Vantix Clipboard 4021", false},
        {folder + "/" + lockPrefix + "Vantix Clipboard 4021", false},
        // Killed, or refused, after a scratch file went but before its sidecar did.
        {folder + "/._" + kPrefix + "77", false},
        {folder + "/._notes", true},
        // Killed while writing the preferences.
        {prefs + "/" + kTemporaryFilePrefix + std::to_string(dead) + "-a1b2c3-Vantix Preferences", false},
        {prefs + "/Vantix Preferences", true},
        {folder + "/" + making->GetSpec().diskName, true},
    };
    for (const Planted& p : planted)
        if (!fs::exists(p.path)) std::ofstream(p.path) << "";

    App().RemoveOldScratchFiles();

    for (const Planted& p : planted) EXPECT_EQ(fs::exists(p.path), p.stays) << p.path;
    EXPECT_TRUE(CTempResFile::IsHeld(making->GetPath()));
    making->Delete();
}

// A scratch file's sidecar that cannot be removed with it is told, not left silently.
TEST(TempResFile, ASidecarThatCannotBeDeletedIsRaised) {
    ScopedTemporaryItems temporary;
    auto file = CTempResFile::Create(temporary.Path(), kPrefix, kScratchFileType, kScratchCreator);
    const std::string sidecar = temporary.Path() + "/._" + file->GetSpec().diskName;
    fs::remove(sidecar);
    fs::create_directory(sidecar);
    std::ofstream(sidecar + "/inside") << "x";
    try {
        file->Delete();
        ADD_FAILURE() << "no error";
    } catch (const CException_AC& error) {
        EXPECT_NE(error.GetMessage().find("sidecar"), std::string::npos) << error.GetMessage();
    }
    fs::remove_all(sidecar);
}

TEST_F(ScratchCleanUp, RemovesLocksWhoseFileIsGoneUnlessHeld) {
    const std::string folder = fTemporary.Path();
    const std::string stale = folder + "/" + kTemporaryFilePrefix + "lock-" + kPrefix + "5";
    std::ofstream(stale) << "";
    auto live = CTempResFile::Create(folder, kPrefix, kScratchFileType, kScratchCreator);
    const std::string liveLock = folder + "/" + kTemporaryFilePrefix + "lock-" + live->GetSpec().diskName;
    ASSERT_TRUE(fs::exists(liveLock));
    App().RemoveOldScratchFiles();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(liveLock));
    EXPECT_TRUE(CTempResFile::IsHeld(live->GetPath()));
    live->Delete();
    EXPECT_FALSE(fs::exists(liveLock));
}

TEST_F(ScratchCleanUp, IsScratchFileWantsNameEmptyDataForkTypeAndCreator) {
    auto file = CTempResFile::Create(fTemporary.Path(), kPrefix, kScratchFileType, kScratchCreator);
    CatalogItem item;
    FolderListing listing;
    ASSERT_EQ(listing.Read(fTemporary.Path()), noErr);
    bool found = false;
    for (SInt32 i = 1; i <= listing.Count(); ++i) {
        ASSERT_EQ(listing.GetIndItem(i, &item), noErr);
        if (item.spec.name != file->GetSpec().name) continue;
        found = true;
        EXPECT_TRUE(TProtoApplication::IsScratchFile(item, kPrefix));
        EXPECT_FALSE(TProtoApplication::IsScratchFile(item, "Other "));
        CatalogItem changed = item;
        changed.dataForkSize = 1;
        EXPECT_FALSE(TProtoApplication::IsScratchFile(changed, kPrefix));
        changed = item;
        changed.creator = kProtoCreator;
        EXPECT_FALSE(TProtoApplication::IsScratchFile(changed, kPrefix));
    }
    EXPECT_TRUE(found);
    file->Delete();
}

using TempClipFile = AppFixture;

TEST_F(TempClipFile, IsNamedFromItsPrefixWithTheApplicationsTypeAndCreator) {
    CTempResFile* clip = App().GetTempClipFile();
    ASSERT_NE(clip, nullptr);
    const CStr255_AC prefix = CTempResFile::GetTempFilePrefix(kClipboardFilePrefixID);
    EXPECT_TRUE(CTempResFile::IsTempFileName(clip->GetSpec().name, prefix.View())) << clip->GetSpec().name;
    FInfo info = InfoOf(clip->GetSpec());
    EXPECT_EQ(info.fdType, kProtoFileType);
    EXPECT_EQ(info.fdCreator, kProtoCreator);
    // The clipboard file is no scratch file: the clean-up leaves it.
    App().RemoveOldScratchFiles();
    EXPECT_TRUE(FSpExists(clip->GetSpec()));
}

TEST_F(TempClipFile, ClearRemovesEveryResourceOfEveryType) {
    const SInt16 refNum = App().GetTempClipFile()->GetRefNum();
    {
        CSaveResFile_AC saved(refNum);
        for (ResType type : {ResType('View'), ResType('STR#'), ResType('PICT')})
            for (ResID id : {128, 129}) {
                Handle h = NewHandle(4);
                AddResource(h, type, id, CStr255_AC("x").Pascal());
                ASSERT_EQ(ResError(), noErr);
            }
        ASSERT_EQ(Count1Types(), 3);
    }
    const SInt16 before = CurResFile();
    App().ClearTempClip();
    EXPECT_EQ(CurResFile(), before);
    CSaveResFile_AC saved(refNum);
    EXPECT_EQ(Count1Types(), 0);
}

TEST_F(TempClipFile, ACloseThatCannotDeleteItRaisesAndTheDestructorDoesNot) {
    CTempResFile* clip = App().GetTempClipFile();
    const std::string path = clip->GetPath();
    CloseResFile(clip->GetRefNum());
    fs::remove(path);
    fs::remove(fs::path(path).parent_path() / ("._" + clip->GetSpec().diskName));
    fs::create_directory(path);
    std::ofstream(path + "/inside") << "x";
    EXPECT_THROW(App().Close(), CException_AC);
    EXPECT_NO_THROW(fDriver.reset());
    fs::remove_all(path);
}

}  // namespace
