#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "framework/toolbox/Folders.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

// Sets an environment variable (or unsets it, for nullopt) and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : fName(name) {
        if (const char* old = std::getenv(name)) fOld = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (fOld) {
            setenv(fName, fOld->c_str(), 1);
        } else {
            unsetenv(fName);
        }
    }

private:
    const char* fName;
    std::optional<std::string> fOld;
};

std::string UserSuffix() { return "vantix-" + std::to_string(getuid()); }

std::vector<std::string> ListedNames(const FolderListing& listing) {
    std::vector<std::string> names;
    for (SInt32 i = 1; i <= listing.Count(); ++i) {
        CatalogItem item;
        EXPECT_EQ(listing.GetIndItem(i, &item), noErr);
        names.push_back(item.spec.name);
    }
    return names;
}

}  // namespace

TEST(Folders, TemporaryItemsAreAPrivateFolderUnderTMPDIR) {
    TempFolder folder;
    ScopedEnv tmp("TMPDIR", folder.Path() + "/");
    std::string path, why;
    EXPECT_EQ(FindFolder(kTemporaryFolderType, false, &path, &why), fnfErr);
    ASSERT_EQ(FindFolder(kTemporaryFolderType, true, &path, &why), noErr) << why;
    EXPECT_EQ(path, folder / UserSuffix());
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(FindFolder(kTemporaryFolderType, false, &path), noErr);
    FSSpec spec;
    ASSERT_EQ(FindFolderSpec(kTemporaryFolderType, false, &spec), noErr);
    EXPECT_EQ(spec.Path(), folder / UserSuffix());
}

// Someone else's folder (here a link planted under the name) is never used: the run makes a
// private folder of its own once, and the user is told once.
TEST(Folders, ATemporaryFolderPlantedByALinkIsPassedOverForAPrivateOne) {
    TempFolder folder;
    fs::create_directory(folder / "elsewhere");
    fs::create_directory_symlink(folder / "elsewhere", folder / UserSuffix());
    ScopedEnv tmp("TMPDIR", folder.Path());
    (void)TakeFolderNotice();
    std::string path, why;
    ASSERT_EQ(FindFolder(kTemporaryFolderType, true, &path, &why), noErr) << why;
    EXPECT_NE(path, folder / UserSuffix());
    EXPECT_EQ(path.rfind(folder / UserSuffix() + "-", 0), 0u) << path;
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    const std::string notice = TakeFolderNotice();
    EXPECT_NE(notice.find("not a folder of this user's own"), std::string::npos) << notice;
    EXPECT_NE(notice.find(path), std::string::npos) << notice;
    std::string again;
    ASSERT_EQ(FindFolder(kTemporaryFolderType, true, &again, &why), noErr);
    EXPECT_EQ(again, path);
    EXPECT_TRUE(TakeFolderNotice().empty());
    EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
}

// With the usual folder's name taken by a file, each run makes a private folder: those of runs
// that have ended go when the next is made, the one of a run still going (which holds a lock on
// it) stays, and so does anything else of a like name.
TEST(Folders, PrivateTemporaryFoldersOfEndedRunsAreRemoved) {
    TempFolder folder;
    std::ofstream(folder / UserSuffix()) << "a file where the folder would be";
    const std::string ended = folder / UserSuffix() + "-ended1", running = folder / UserSuffix() + "-alive1",
                      other = folder / UserSuffix() + "-notes";
    for (const std::string& made : {ended, running, other}) fs::create_directory(made);
    std::ofstream(ended + "/Vantix Scratch 12") << "";
    const int runningLock = open(running.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(runningLock, 0);
    ASSERT_EQ(flock(runningLock, LOCK_EX | LOCK_NB), 0);
    ScopedEnv tmp("TMPDIR", folder.Path());
    std::string path, why;
    ASSERT_EQ(FindFolder(kTemporaryFolderType, true, &path, &why), noErr) << why;
    (void)TakeFolderNotice();
    close(runningLock);
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::is_directory(running));
    EXPECT_TRUE(fs::is_directory(other));
    ASSERT_TRUE(fs::is_directory(path));
    // This run's own is held as the other run's was.
    const int ownLock = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(ownLock, 0);
    EXPECT_NE(flock(ownLock, LOCK_EX | LOCK_NB), 0);
    close(ownLock);
}

// A scripted run keeps its preferences in the folder it was given, or nowhere.
TEST(Folders, ARunsOwnPreferencesFolderOrNone) {
    TempFolder folder;
    ScopedEnv config("XDG_CONFIG_HOME", folder / "user");
    std::string path, why;
    SetPreferencesFolderOfRun(folder / "given");
    EXPECT_TRUE(RunKeepsPreferences());
    ASSERT_EQ(FindFolder(kPreferencesFolderType, true, &path, &why), noErr) << why;
    EXPECT_EQ(path, folder / "given");
    SetPreferencesFolderOfRun(std::string());
    EXPECT_FALSE(RunKeepsPreferences());
    EXPECT_EQ(FindFolder(kPreferencesFolderType, true, &path, &why), fnfErr);
    SetPreferencesFolderOfRun(std::nullopt);
    EXPECT_TRUE(RunKeepsPreferences());
    ASSERT_EQ(FindFolder(kPreferencesFolderType, true, &path, &why), noErr) << why;
    EXPECT_EQ(path, folder / "user/vantix");
    EXPECT_FALSE(fs::exists(folder / "user/given"));
}

TEST(Folders, ARelativeTMPDIRIsIgnored) {
    ScopedEnv tmp("TMPDIR", "relative/dir");
    std::string path, why;
    std::string expected = "/tmp/" + UserSuffix();
    if (FindFolder(kTemporaryFolderType, false, &path, &why) == noErr) {
        EXPECT_EQ(path, expected);
    } else {
        EXPECT_NE(why.find(expected), std::string::npos) << why;
    }
}

TEST(Folders, PreferencesAreUnderTheConfigFolder) {
    TempFolder folder;
    {
        ScopedEnv config("XDG_CONFIG_HOME", folder / "deep/config");
        std::string path, why;
        EXPECT_EQ(FindFolder(kPreferencesFolderType, false, &path), fnfErr);
        ASSERT_EQ(FindFolder(kPreferencesFolderType, true, &path, &why), noErr) << why;
        EXPECT_EQ(path, folder / "deep/config/vantix");
        EXPECT_TRUE(fs::is_directory(path));
    }
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv home("HOME", folder / "home");
    std::string path;
    ASSERT_EQ(FindFolder(kPreferencesFolderType, true, &path), noErr);
    EXPECT_EQ(path, folder / "home/.config/vantix");
}

TEST(Folders, SharedSupportIsFoundNotMade) {
    TempFolder folder;
    std::string path;
    {
        ScopedEnv unset("VANTIX_SHARED_SUPPORT", std::nullopt);
        ASSERT_EQ(FindFolder(kSharedSupportFolderType, false, &path), noErr);
        EXPECT_EQ(path, std::string(VANTIX_SOURCE_DIR) + "/resources/SharedSupport");
    }
    ScopedEnv support("VANTIX_SHARED_SUPPORT", folder / "support");
    ASSERT_EQ(FindFolder(kSharedSupportFolderType, true, &path), noErr);
    EXPECT_EQ(path, folder / "support");
    EXPECT_FALSE(fs::exists(path));
    FSSpec templates;
    EXPECT_EQ(FSMakeFSSpec(path, kGlobalTemplatesFolderName, &templates), dirNFErr);
    fs::create_directory(path);
    EXPECT_EQ(FSMakeFSSpec(path, kGlobalTemplatesFolderName, &templates), fnfErr);
    fs::create_directory(folder / "support/Global Templates");
    EXPECT_EQ(FSMakeFSSpec(path, kGlobalTemplatesFolderName, &templates), noErr);
    EXPECT_TRUE(FSpIsFolder(templates));

    std::string why;
    EXPECT_EQ(FindFolder('abcd', true, &path, &why), paramErr);
    EXPECT_NE(why.find("'abcd'"), std::string::npos);
}

TEST(Folders, ListingAnswersFilesAndFoldersWithTheirTypes) {
    TempFolder folder;
    CopyFixture(ContainersDir() + "/appledouble/testfile", folder);  // and its sidecar
    CopyFixture(ContainersDir() + "/testfile.bin", folder);
    CopyFixture(ContainersDir() + "/malformed/as-two-data.as", folder);
    WriteBytes(folder / "b:c", Bytes("plain"));
    WriteBytes(folder / "._orphan", Bytes("a sidecar without its file"));
    WriteBytes(folder / ".vantix-tmp-1-2-3-x", Bytes("an interrupted write"));
    fs::create_directory(folder / "sub");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    FolderListing listing;
    ASSERT_EQ(listing.Read(folder.Path()), noErr);
    EXPECT_EQ(ListedNames(listing),
              (std::vector<std::string>{"as-two-data.as", "b/c", "sub", "testfile", "testfile.bin"}));
    struct Expected {
        SInt32 index;
        OSType type, creator;
        bool folder;
        OSErr infoError;
        SInt64 dataSize, rsrcSize;
    };
    const Expected expected[] = {
        {1, '????', '????', false, paramErr, 0, 0}, {2, '????', '????', false, noErr, 5, 0},
        {3, 'fold', 'MACS', true, noErr, 0, 0},     {4, 'ZVQd', 'ZVQa', false, noErr, 23, 558},
        {5, 'ZVQd', 'ZVQa', false, noErr, 23, 558},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        CatalogItem item;
        ASSERT_EQ(listing.GetIndItem(e.index, &item), noErr);
        EXPECT_EQ(FourCCBytes(item.fileType), FourCCBytes(e.type));
        EXPECT_EQ(FourCCBytes(item.creator), FourCCBytes(e.creator));
        EXPECT_EQ(item.isFolder, e.folder);
        EXPECT_EQ(item.infoError, e.infoError) << item.infoMessage;
        EXPECT_EQ(item.dataForkSize, e.dataSize);
        EXPECT_EQ(item.rsrcForkSize, e.rsrcSize);
    }
    CatalogItem item;
    EXPECT_EQ(listing.GetIndItem(0, &item), fnfErr);
    EXPECT_EQ(listing.GetIndItem(6, &item), fnfErr);
}

// Going through a folder and deleting what matches, as start-up does with old scratch files.
TEST(Folders, DeletingWhileGoingThroughSkipsNothing) {
    TempFolder folder;
    for (const char* name : {"scratch1", "scratch2", "keep", "scratch3", "scratch4"}) { WriteBytes(folder / name, {}); }
    FolderListing listing;
    ASSERT_EQ(listing.Read(folder.Path()), noErr);
    for (SInt32 i = 1; i <= listing.Count(); ++i) {
        CatalogItem item;
        ASSERT_EQ(listing.GetIndItem(i, &item), noErr);
        if (item.spec.name.rfind("scratch", 0) == 0) { ASSERT_EQ(FSpDelete(item.spec), noErr); }
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"keep"});

    // An item gone since the listing was read is still answered, with the reason.
    CatalogItem item;
    ASSERT_EQ(listing.GetIndItem(2, &item), noErr);
    EXPECT_EQ(item.infoError, fnfErr);
}

TEST(Folders, EmptyAndMissingFolders) {
    TempFolder folder;
    FolderListing listing;
    ASSERT_EQ(listing.Read(folder.Path()), noErr);
    EXPECT_EQ(listing.Count(), 0);
    CatalogItem item;
    EXPECT_EQ(listing.GetIndItem(1, &item), fnfErr);
    std::string why;
    EXPECT_EQ(listing.Read(folder / "missing", &why), dirNFErr);
    EXPECT_FALSE(why.empty());
    WriteBytes(folder / "file", {});
    EXPECT_EQ(listing.Read(folder / "file"), dirNFErr);
}
