#include <gtest/gtest.h>

#include <cstring>

#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

FSSpec MakeSpec(const TempFolder& folder, const std::string& macName) {
    FSSpec spec;
    OSErr err = FSMakeFSSpec(folder.Path(), macName, &spec);
    EXPECT_TRUE(err == noErr || err == fnfErr) << err;
    return spec;
}

std::vector<UInt8> SharedFork(const char* name) { return ReadBytes(SharedForksDir() + "/" + name); }

}  // namespace

TEST(FileSpec, MacNamesMapToDiskNamesAndBack) {
    struct Case {
        const char* mac;
        const char* disk;
    };
    const Case cases[] = {
        {"Report", "Report"}, {"a/b", "a:b"}, {"Caf\x8E", "Caf\xC3\xA9"}, {"\xA5 bullet", "\xE2\x80\xA2 bullet"},
        {"1/2/3", "1:2:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mac);
        EXPECT_EQ(MacNameToDiskName(c.mac), c.disk);
        EXPECT_EQ(DiskNameToMacName(c.disk), c.mac);
    }
    EXPECT_EQ(DiskNameToMacName("\xE4\xB8\xAD"), "?");  // no Mac Roman character for it
}

TEST(FileSpec, ASlashInAMacNameStaysInItsFolder) {
    TempFolder folder;
    FSSpec spec = MakeSpec(folder, "../escape");
    ASSERT_EQ(FSpCreate(spec, 'ttxt', 'TEXT'), noErr);
    EXPECT_TRUE(fs::exists(folder / "..:escape"));
    EXPECT_FALSE(fs::exists(folder / "../escape"));
    EXPECT_EQ(spec.Path(), folder / "..:escape");
}

TEST(FileSpec, NamesNoMacFileCanHaveAreRefused) {
    TempFolder folder;
    const std::string cases[] = {"",
                                 "a:b",
                                 std::string("a\0b", 3),
                                 ".",
                                 "..",
                                 "._sidecar",
                                 ".vantix-tmp-123",
                                 std::string(256, 'x'),
                                 std::string(200, '\x8E')};  // 400 bytes of UTF-8
    for (const auto& name : cases) {
        SCOPED_TRACE(name.substr(0, 20));
        FSSpec spec;
        EXPECT_EQ(FSMakeFSSpec(folder.Path(), name, &spec), bdNamErr);
        EXPECT_FALSE(FileErrorMessage().empty());
    }
    FSSpec spec = MakeSpec(folder, "fine");
    EXPECT_EQ(FSpRename(spec, "a:b"), bdNamErr);
}

TEST(FileSpec, MakingASpecSaysWhetherTheItemAndItsFolderExist) {
    TempFolder folder;
    WriteBytes(folder / "there", Bytes("x"));
    FSSpec spec;
    EXPECT_EQ(FSMakeFSSpec(folder.Path(), "there", &spec), noErr);
    EXPECT_EQ(spec.Path(), folder / "there");
    EXPECT_EQ(FSMakeFSSpec(folder.Path(), "missing", &spec), fnfErr);
    EXPECT_EQ(spec.name, "missing");
    EXPECT_EQ(FSMakeFSSpec(folder / "no-folder", "x", &spec), dirNFErr);
    EXPECT_EQ(FSMakeFSSpec(folder / "there", "x", &spec), dirNFErr);
    const unsigned char pascal[] = "\x05there";
    EXPECT_EQ(FSMakeFSSpec(folder.Path(), pascal, &spec), noErr);
    EXPECT_EQ(FSMakeFSSpecFromPath(folder / "there", &spec), noErr);
    EXPECT_EQ(spec.parent, folder.Path());
    EXPECT_EQ(spec.name, "there");
    EXPECT_EQ(FSMakeFSSpecFromPath(folder / "a:b", &spec), fnfErr);
    EXPECT_EQ(spec.name, "a/b");
}

TEST(FileSpec, CreateKeepsTypeAndCreatorInASidecarOnlyWhenThereAreAny) {
    TempFolder folder;
    FSSpec plain = MakeSpec(folder, "plain");
    ASSERT_EQ(FSpCreate(plain, '????', '????'), noErr);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(plain, &info), noErr);
    EXPECT_EQ(info.fdType, OSType('????'));
    EXPECT_EQ(info.fdCreator, OSType('????'));

    FSSpec typed = MakeSpec(folder, "typed");
    ASSERT_EQ(FSpCreate(typed, 'ZVQa', 'ZVQd'), noErr);
    EXPECT_TRUE(fs::exists(folder / "._typed"));
    ASSERT_EQ(FSpGetFInfo(typed, &info), noErr);
    EXPECT_EQ(info.fdType, OSType('ZVQd'));
    EXPECT_EQ(info.fdCreator, OSType('ZVQa'));
    SInt64 data = -1, rsrc = -1;
    ASSERT_EQ(FSpGetForkSizes(typed, &data, &rsrc), noErr);
    EXPECT_EQ(data, 0);
    EXPECT_EQ(rsrc, 0);

    EXPECT_EQ(FSpCreate(typed, 'ZVQa', 'ZVQd'), dupFNErr);
}

TEST(FileSpec, CreateDoesNotAdoptASidecarLeftBehind) {
    TempFolder folder;
    fs::copy_file(ContainersDir() + "/appledouble/._testfile", folder / "._testfile");
    FSSpec spec = MakeSpec(folder, "testfile");
    ASSERT_EQ(FSpCreate(spec, '????', '????'), noErr);
    SInt64 rsrc = -1;
    ASSERT_EQ(FSpGetForkSizes(spec, nullptr, &rsrc), noErr);
    EXPECT_EQ(rsrc, 0);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"testfile"});
}

TEST(FileSpec, DeleteTakesTheSidecarAlong) {
    TempFolder folder;
    CopyFixture(ContainersDir() + "/appledouble/testfile", folder);
    FSSpec spec = MakeSpec(folder, "testfile");
    ASSERT_EQ(FSpDelete(spec), noErr);
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_EQ(FSpDelete(spec), fnfErr);

    FSSpec sub = MakeSpec(folder, "sub");
    ASSERT_EQ(FSpDirCreate(sub), noErr);
    EXPECT_EQ(FSpDirCreate(sub), dupFNErr);
    EXPECT_TRUE(FSpIsFolder(sub));
    WriteBytes(folder / "sub/inside", Bytes("x"));
    EXPECT_EQ(FSpDelete(sub), fBsyErr);
    fs::remove(folder / "sub/inside");
    EXPECT_EQ(FSpDelete(sub), noErr);
    EXPECT_FALSE(FSpExists(sub));
}

TEST(FileSpec, RenameMovesTheSidecarAndRefusesTakenNames) {
    TempFolder folder;
    CopyFixture(ContainersDir() + "/appledouble/testfile", folder);
    WriteBytes(folder / "other", Bytes("x"));
    FSSpec spec = MakeSpec(folder, "testfile");
    EXPECT_EQ(FSpRename(spec, "other"), dupFNErr);
    ASSERT_EQ(FSpRename(spec, "renamed"), noErr);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"._renamed", "other", "renamed"}));
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(MakeSpec(folder, "renamed"), &info), noErr);
    EXPECT_EQ(info.fdType, OSType('ZVQd'));

    // A plain file renamed onto a name whose sidecar was left behind does not take that sidecar.
    fs::copy_file(ContainersDir() + "/appledouble/._testfile", folder / "._stale");
    ASSERT_EQ(FSpRename(MakeSpec(folder, "other"), "stale"), noErr);
    SInt64 rsrc = -1;
    ASSERT_EQ(FSpGetForkSizes(MakeSpec(folder, "stale"), nullptr, &rsrc), noErr);
    EXPECT_EQ(rsrc, 0);
}

// Setting Finder info on a file of each form: the forks stay, the form stays where it has room.
TEST(FileSpec, FinderInfoIsSetInEveryForm) {
    struct Case {
        const char* file;
        ForkContainer after;
    };
    const Case cases[] = {
        {"appledouble/testfile", ForkContainer::AppleDouble}, {"testfile.bin", ForkContainer::MacBinary},
        {"testfile.as", ForkContainer::AppleSingle},          {"macos/testfile", ForkContainer::AppleDouble},
        {"shared:testfile.rsrc", ForkContainer::DataFork},    {"plain", ForkContainer::AppleDouble},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        std::string file = c.file, path;
        if (file == "plain") {
            path = folder / "plain";
            WriteBytes(path, Bytes("text"));
        } else if (file.rfind("shared:", 0) == 0) {
            path = CopyFixture(SharedForksDir() + "/" + file.substr(7), folder);
        } else {
            path = CopyFixture(ContainersDir() + "/" + file, folder);
        }
        MacFileImage before;
        ASSERT_EQ(ReadMacFile(path, &before), noErr);
        FSSpec spec;
        ASSERT_EQ(FSMakeFSSpecFromPath(path, &spec), noErr);
        FInfo info;
        ASSERT_EQ(FSpGetFInfo(spec, &info), noErr);
        info.fdType = 'TEXT';
        info.fdCreator = 'ttxt';
        info.fdFlags = kHasBeenInited | kIsStationery;
        info.fdLocation = Point{20, 30};
        ASSERT_EQ(FSpSetFInfo(spec, &info), noErr) << FileErrorMessage();
        FInfo again;
        ASSERT_EQ(FSpGetFInfo(spec, &again), noErr);
        EXPECT_EQ(again.fdType, OSType('TEXT'));
        EXPECT_EQ(again.fdCreator, OSType('ttxt'));
        EXPECT_EQ(again.fdFlags, kHasBeenInited | kIsStationery);
        EXPECT_EQ(again.fdLocation, (Point{20, 30}));
        MacFileImage after;
        ASSERT_EQ(ReadMacFile(path, &after), noErr);
        EXPECT_EQ(after.form, c.after);
        EXPECT_EQ(after.dataFork, before.dataFork);
        EXPECT_EQ(after.rsrcFork, before.rsrcFork);
        EXPECT_TRUE(std::equal(after.finderInfo.begin() + 16, after.finderInfo.end(), before.finderInfo.begin() + 16));
    }
    TempFolder folder;
    FInfo info;
    EXPECT_EQ(FSpGetFInfo(FSSpec{folder.Path(), "x", "x"}, &info), fnfErr);
    fs::create_directory(folder / "sub");
    EXPECT_EQ(FSpGetFInfo(FSSpec{folder.Path(), "sub", "sub"}, &info), notAFileErr);
}

TEST(FileSpec, DataForkWritesKeepTheResourceFork) {
    for (const char* file : {"testfile.bin", "testfile.as", "appledouble/testfile"}) {
        SCOPED_TRACE(file);
        TempFolder folder;
        FSSpec spec;
        ASSERT_EQ(FSMakeFSSpecFromPath(CopyFixture(ContainersDir() + "/" + file, folder), &spec), noErr);
        ASSERT_EQ(FSpWriteDataFork(spec, Bytes("replaced")), noErr);
        ASSERT_EQ(FSpSetDataForkSize(spec, 4), noErr);
        std::vector<UInt8> data;
        ASSERT_EQ(FSpReadDataFork(spec, &data), noErr);
        EXPECT_EQ(data, Bytes("repl"));
        ASSERT_EQ(FSpSetDataForkSize(spec, 6), noErr);
        SInt64 dataSize = 0, rsrcSize = 0;
        ASSERT_EQ(FSpGetForkSizes(spec, &dataSize, &rsrcSize), noErr);
        EXPECT_EQ(dataSize, 6);
        EXPECT_EQ(rsrcSize, 558);
        MacFileImage image;
        ASSERT_EQ(ReadMacFile(spec.Path(), &image), noErr);
        EXPECT_EQ(image.dataFork, (std::vector<UInt8>{'r', 'e', 'p', 'l', 0, 0}));
        EXPECT_EQ(image.rsrcFork, SharedFork("testfile.rsrc"));
        EXPECT_EQ(image.FileType(), OSType('ZVQd'));
    }
}

TEST(FileSpec, ADataForkResourceFileReadsAsHavingNoDataFork) {
    TempFolder folder;
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(CopyFixture(SharedForksDir() + "/testfile.rsrc", folder), &spec), noErr);
    std::vector<UInt8> data = {1};
    ASSERT_EQ(FSpReadDataFork(spec, &data), noErr);
    EXPECT_TRUE(data.empty());
    // Given one, it keeps its resources beside it.
    ASSERT_EQ(FSpWriteDataFork(spec, Bytes("data")), noErr);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(spec.Path(), &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::AppleDouble);
    EXPECT_EQ(image.rsrcFork, SharedFork("testfile.rsrc"));
}

TEST(FileSpec, OpenForksReadWriteAndPositionLikeTheFileManager) {
    TempFolder folder;
    FSSpec spec;
    ASSERT_EQ(FSMakeFSSpecFromPath(CopyFixture(ContainersDir() + "/testfile.bin", folder), &spec), noErr);
    SInt16 ref = 0;
    ASSERT_EQ(FSpOpenDF(spec, fsRdWrPerm, &ref), noErr);
    SInt32 size = 0, pos = -1;
    ASSERT_EQ(GetEOF(ref, &size), noErr);
    EXPECT_EQ(size, 23);

    char buffer[64] = {};
    SInt32 count = 4;
    ASSERT_EQ(FSRead(ref, &count, buffer), noErr);
    EXPECT_EQ(std::string(buffer, 4), "Data");
    count = 100;
    EXPECT_EQ(FSRead(ref, &count, buffer), eofErr);
    EXPECT_EQ(count, 19);
    ASSERT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 23);

    EXPECT_EQ(SetFPos(ref, fsFromStart, -1), posErr);
    EXPECT_EQ(SetFPos(ref, fsFromStart, 24), eofErr);
    ASSERT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 23);
    ASSERT_EQ(SetFPos(ref, fsFromLEOF, -1), noErr);  // before the carriage return
    count = 6;
    ASSERT_EQ(FSWrite(ref, &count, "!\r+END"), noErr);
    ASSERT_EQ(SetFPos(ref, fsFromMark, -3), noErr);
    ASSERT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 25);
    ASSERT_EQ(SetEOF(ref, 24), noErr);
    ASSERT_EQ(GetFPos(ref, &pos), noErr);
    EXPECT_EQ(pos, 24);
    EXPECT_EQ(SetEOF(ref, -1), paramErr);

    // Nothing reaches the disk before the fork is closed.
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(spec.Path(), &image), noErr);
    EXPECT_EQ(image.dataFork.size(), 23u);
    ASSERT_EQ(FSClose(ref), noErr);
    ASSERT_EQ(ReadMacFile(spec.Path(), &image), noErr);
    EXPECT_EQ(image.dataFork, Bytes("Data fork of testfile.!\r"));
    EXPECT_EQ(image.rsrcFork, SharedFork("testfile.rsrc"));
    EXPECT_EQ(FSClose(ref), rfNumErr);
    EXPECT_EQ(GetEOF(ref, &size), rfNumErr);
}

TEST(FileSpec, OpenForkPermissionsAreKept) {
    TempFolder folder;
    FSSpec spec = MakeSpec(folder, "f");
    ASSERT_EQ(FSpCreate(spec, '????', '????'), noErr);
    SInt16 reader = 0, writer = 0, second = 0, current = 0;
    ASSERT_EQ(FSpOpenDF(spec, fsRdPerm, &reader), noErr);
    SInt32 count = 1;
    EXPECT_EQ(FSWrite(reader, &count, "x"), wrPermErr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(SetEOF(reader, 3), wrPermErr);
    ASSERT_EQ(FSpOpenDF(spec, fsWrPerm, &writer), noErr);
    EXPECT_EQ(FSpOpenDF(spec, fsRdWrPerm, &second), opWrErr);
    ASSERT_EQ(FSpOpenDF(spec, fsCurPerm, &current), noErr);  // reads, as the writer has it
    count = 1;
    EXPECT_EQ(FSWrite(current, &count, "x"), wrPermErr);
    EXPECT_EQ(FSpDelete(spec), fBsyErr);
    EXPECT_EQ(FSpOpenDF(spec, 9, &second), paramErr);
    for (SInt16 ref : {reader, writer, current}) EXPECT_EQ(FSClose(ref), noErr);
    EXPECT_EQ(FSpOpenDF(MakeSpec(folder, "missing"), fsRdPerm, &second), fnfErr);
}

TEST(FileSpec, ClosingAnUnchangedForkWritesNothing) {
    TempFolder folder;
    FSSpec spec = MakeSpec(folder, "f");
    ASSERT_EQ(FSpCreate(spec, '????', '????'), noErr);
    SInt16 ref = 0;
    ASSERT_EQ(FSpOpenDF(spec, fsRdWrPerm, &ref), noErr);
    WriteBytes(spec.Path(), Bytes("written meanwhile"));
    ASSERT_EQ(FSClose(ref), noErr);
    EXPECT_EQ(ReadBytes(spec.Path()), Bytes("written meanwhile"));
}

TEST(FileSpec, AnOpenForkFollowsARename) {
    TempFolder folder;
    FSSpec spec = MakeSpec(folder, "before");
    ASSERT_EQ(FSpCreate(spec, '????', '????'), noErr);
    SInt16 ref = 0;
    ASSERT_EQ(FSpOpenDF(spec, fsRdWrPerm, &ref), noErr);
    ASSERT_EQ(FSpRename(spec, "after"), noErr);
    SInt32 count = 2;
    ASSERT_EQ(FSWrite(ref, &count, "ok"), noErr);
    ASSERT_EQ(FSClose(ref), noErr);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"after"});
    EXPECT_EQ(ReadBytes(folder / "after"), Bytes("ok"));
}

// Whether writing one path could change what another names: the same file however it is
// reached, or a sidecar held in common; files that only look alike (same bytes, same name in
// another folder) are apart.
TEST(FileSpec, PathsShareStorageByWhatTheFilesAreOnDisk) {
    TempFolder folder;
    const std::string base = folder.Path();
    WriteBytes(base + "/doc", Bytes("data"));
    WriteBytes(base + "/._doc", Bytes("sidecar"));
    WriteBytes(base + "/twin", Bytes("data"));
    std::filesystem::create_directory(base + "/sub");
    WriteBytes(base + "/sub/doc", Bytes("data"));
    std::filesystem::create_directory_symlink(base, base + "/linked");
    std::filesystem::create_hard_link(base + "/doc", base + "/hard");
    std::filesystem::create_symlink(base + "/doc", base + "/soft");
    // A file of its own whose sidecar is the document's.
    WriteBytes(base + "/other", Bytes("other"));
    std::filesystem::create_hard_link(base + "/._doc", base + "/._other");
    struct Case {
        const char* path;
        bool shared;
    };
    const Case cases[] = {
        {"doc", true},          {"linked/doc", true}, {"hard", true},     {"soft", true},     {"other", true},
        {"linked/other", true}, {"twin", false},      {"sub/doc", false}, {"missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathsShareStorage(base + "/doc", base + "/" + c.path), c.shared);
        EXPECT_EQ(PathsShareStorage(base + "/" + c.path, base + "/doc"), c.shared);
    }
    EXPECT_FALSE(PathsShareStorage(base + "/missing", base + "/gone"));
}
