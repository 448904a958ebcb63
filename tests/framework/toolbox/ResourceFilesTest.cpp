// The Resource Manager over files on disk, in every container form.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/ResourceTestSupport.h"

using namespace resource_test;
namespace fs = std::filesystem;

namespace {

// Every test that loops runs once for each of these forms. In DataFork the resource fork is the
// file's data fork, as Make shows.
const ForkContainer kForms[] = {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary,
                                ForkContainer::AppleSingle};

// A folder of its own for each test, removed afterwards.
class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantix-resfiles-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern string then holds the folder's path.
        // TMPDIR is used when it is set and not empty, and /tmp otherwise.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        fDir = pattern;
    }
    void TearDown() override {
        SetResLoad(true);
        // Closing the current file makes another file current until none is left, so this loop
        // closes every file a test left open, whatever the order it opened them in. Loading is
        // turned back on first in case a test left it off.
        for (SInt16 ref = CurResFile(); ref != kResFileNotOpened; ref = CurResFile()) CloseResFile(ref);
        fs::remove_all(fDir);
    }
    std::string Path(const std::string& name) const { return (fDir / name).string(); }

    // A file of the given form holding fork, written by the files layer, not the Resource Manager.
    std::string Make(const std::string& name, ForkContainer form, const std::vector<UInt8>& fork,
                     const std::vector<UInt8>& dataFork = {}) {
        MacFileImage image;
        image.form = form;
        // In the DataFork form the resource fork takes the place of the data fork, so the dataFork
        // argument is not used.
        if (form == ForkContainer::DataFork) {
            image.dataFork = fork;
        } else {
            image.dataFork = dataFork;
            image.rsrcFork = fork;
        }
        // EditsAreWrittenInTheFilesOwnForm checks that this type and creator survive a rewrite.
        image.SetFileType('rsrc');
        image.SetCreator('RSED');
        std::string why;
        EXPECT_EQ(WriteMacFile(Path(name), image, &why), noErr) << why;
        return Path(name);
    }

    // Every file of the folder with its bytes, to show what a call wrote.
    std::map<std::string, std::vector<UInt8>> Snapshot() const {
        std::map<std::string, std::vector<UInt8>> files;
        // Keyed by file name, so two snapshots are equal only when the same files exist with the
        // same bytes. A comparison therefore catches extra files a call creates as well as changed
        // ones.
        for (const auto& entry : fs::directory_iterator(fDir))
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
        return files;
    }

    fs::path fDir;
};

// Lists the current file in type-index order and then resource-index order, both counted from 1,
// so equal lists mean the same resources in the same order. A resource that will not load records
// a failure and is skipped.
std::vector<FlatResource> ListCurrentFile() {
    std::vector<FlatResource> out;
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            Handle h = Get1IndResource(type, i);
            if (!h) {
                ADD_FAILURE() << ResErrorMessage();
                continue;
            }
            ResID id = 0;
            Str255 name;
            GetResInfo(h, &id, nullptr, name);
            // name is a Pascal string: name[0] is its length and the characters follow, so a
            // length of zero counts as no name.
            out.push_back({type, id, name[0] > 0, std::string(reinterpret_cast<char*>(name + 1), name[0]),
                           UInt8(GetResAttrs(h)), std::vector<UInt8>(*h, *h + GetHandleSize(h))});
        }
    }
    return out;
}

// Copies the characters without a terminator, so the handle's size is the text's length: "new"
// gives 3 bytes.
Handle NewData(std::string_view text) {
    Handle h = NewHandle(Size(text.size()));
    std::memcpy(*h, text.data(), text.size());
    return h;
}

}  // namespace

TEST_F(ResourceFiles, RealForksListExactlyInEveryForm) {
    for (const auto& fixture : Fixtures()) {
        for (ForkContainer form : kForms) {
            // Each fixture is wrapped in each form and must list exactly the resources the fixture
            // records. Closing must also succeed.
            SCOPED_TRACE(std::string(fixture.file) + " as " + ForkContainerName(form));
            const std::string path = Make(std::string(ForkContainerName(form)) + "-" + fixture.file, form,
                                          ReadBytes(FixturePath(fixture.file)));
            const SInt16 ref = OpenResFile(path, fsRdPerm);
            ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
            ExpectMatches(ListCurrentFile(), fixture.resources);
            CloseResFile(ref);
            EXPECT_EQ(ResError(), noErr);
        }
    }
}

TEST_F(ResourceFiles, TheSharedForksOpenWhereTheyAre) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        // The fixtures are opened where they lie, in whatever container they already have.
        const SInt16 ref = OpenResFile(FixturePath(fixture.file), fsRdPerm);
        ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
        ExpectMatches(ListCurrentFile(), fixture.resources);
        CloseResFile(ref);
    }
}

// Opening read-write, reading everything and closing writes nothing, in any form.
TEST_F(ResourceFiles, OpenAndCloseLeaveEveryFileAsItWas) {
    for (ForkContainer form : kForms) {
        SCOPED_TRACE(ForkContainerName(form));
        // The folder is emptied for each form, so the snapshot holds only this form's files.
        fs::remove_all(fDir);
        fs::create_directories(fDir);
        const std::string path = Make("file", form, ReadBytes(FixturePath("testfile.rsrc")), Bytes("data fork"));
        const auto before = Snapshot();
        const SInt16 ref = OpenResFile(path, fsRdWrPerm);
        ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
        ListCurrentFile();
        // An update with nothing changed, followed by a close, must write no byte, even though the
        // file was opened for writing and every resource was read.
        UpdateResFile(ref);
        CloseResFile(ref);
        EXPECT_EQ(ResError(), noErr);
        EXPECT_EQ(Snapshot(), before);
    }
}

// A file about to be deleted is closed without writing its edits; the chain moves on as after
// any close.
TEST_F(ResourceFiles, ClosingDiscardingLeavesTheFileAsLastWritten) {
    for (ForkContainer form : kForms) {
        SCOPED_TRACE(ForkContainerName(form));
        fs::remove_all(fDir);
        fs::create_directories(fDir);
        const std::string path =
            Make("file", form, ReadBytes(FixturePath("unicode.textClipping.rsrc")), Bytes("data fork"));
        const auto before = Snapshot();
        const SInt16 ref = OpenResFile(path, fsRdWrPerm);
        ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
        AddResource(NewData("new"), 'utf8', 1, nullptr);
        ASSERT_EQ(ResError(), noErr);
        // The added resource is dropped. The folder must match its state before the open, and the
        // reference must no longer name an open file.
        CloseResFileDiscarding(ref);
        EXPECT_EQ(ResError(), noErr);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_NE(CurResFile(), ref);
        UseResFile(ref);
        EXPECT_NE(ResError(), noErr) << "the file is still open";
    }
}

// A resource that is not there is an answer callers expect; its message still names it.
TEST_F(ResourceFiles, AMissingResourceIsNamedInTheMessage) {
    const SInt16 ref = OpenResFileFromMemory({}, false, "empty");
    ASSERT_NE(ref, kResFileNotOpened);
    UseResFile(ref);
    EXPECT_EQ(Get1Resource('View', 1234), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_EQ(ResErrorMessage(), "no resource 'View' 1234");
    EXPECT_EQ(ResErrorMessage(), "no resource 'View' 1234");  // asked twice, said the same
    EXPECT_EQ(GetResource('PICT', -5), nullptr);
    EXPECT_EQ(ResErrorMessage(), "no resource 'PICT' -5");
    // A call that succeeds clears both the error and its message.
    UseResFile(ref);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(ResErrorMessage(), "");
    CloseResFile(ref);
}

// Edits are written in the file's own form, with its data fork and Finder info kept, and read
// back with every untouched resource and the order as they were.
TEST_F(ResourceFiles, EditsAreWrittenInTheFilesOwnForm) {
    for (ForkContainer form : kForms) {
        SCOPED_TRACE(ForkContainerName(form));
        const std::string path = Make(std::string("edit-") + ForkContainerName(form), form,
                                      ReadBytes(FixturePath("unicode.textClipping.rsrc")), Bytes("the data fork"));
        SInt16 ref = OpenResFile(path);
        ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
        auto expected = ListCurrentFile();
        Handle text = Get1Resource('TEXT', 256);
        SetHandleSize(text, 2);
        std::memcpy(*text, "hi", 2);
        ChangedResource(text);
        Handle drag = Get1Resource('drag', 128);
        RemoveResource(drag);
        DisposeHandle(drag);
        AddResource(NewData("new"), 'utf8', 1, nullptr);
        // Closing writes all three edits. The file is then read through the files layer to check
        // its form, type, creator and data fork.
        CloseResFile(ref);
        ASSERT_EQ(ResError(), noErr) << ResErrorMessage();

        MacFileImage image;
        ASSERT_EQ(ReadMacFile(path, &image), noErr);
        EXPECT_EQ(image.form, form);
        EXPECT_EQ(image.FileType(), ResType('rsrc'));
        EXPECT_EQ(image.Creator(), ResType('RSED'));
        // In DataFork the data fork holds the resources themselves, so it is not compared with the
        // text.
        if (form != ForkContainer::DataFork) { EXPECT_EQ(image.dataFork, Bytes("the data fork")); }

        ref = OpenResFile(path, fsRdPerm);
        ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
        // The expected list depends on the fixture's order: entry 2 is the edited 'TEXT' 256 and
        // entry 3 the removed 'drag' 128. The new 'utf8' 1, with no name and no attributes, is
        // expected at position 2.
        expected[2].data = Bytes("hi");
        expected.erase(expected.begin() + 3);
        expected.insert(expected.begin() + 2, FlatResource{'utf8', 1, false, "", 0, Bytes("new")});
        EXPECT_EQ(ListCurrentFile(), expected);
        CloseResFile(ref);
    }
}

TEST_F(ResourceFiles, AFileOpenAlreadyAnswersItsReferenceNumber) {
    const std::string path = Make("twice", ForkContainer::AppleDouble, SampleFork());
    const SInt16 ref = OpenResFile(path);
    ASSERT_NE(ref, kResFileNotOpened);
    const SInt16 other = OpenResFileFromMemory({}, false, "other");
    // A different spelling of the same path finds the open file, and so does a symlink below.
    // Opening it again neither opens a second copy nor makes it current.
    EXPECT_EQ(OpenResFile(Path("./twice")), ref);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(CurResFile(), other);  // opening it again does not make it current
    fs::create_symlink(path, Path("link"));
    EXPECT_EQ(FindOpenResFile(Path("link")), ref);
    EXPECT_EQ(FindOpenResFile(Path("nothing")), kResFileNotOpened);
    CloseResFile(other);
    CloseResFile(ref);
    EXPECT_EQ(FindOpenResFile(path), kResFileNotOpened);
}

TEST_F(ResourceFiles, FilesThatCannotOpenSayWhy) {
    std::ofstream(Path("plain")) << "just data";
    Make("bad map", ForkContainer::AppleDouble,
         ReadBytes(VANTIX_TESTS_DIR "/framework/toolbox/malformed/shared-data.rsrc"));
    struct Case {
        const char* file;
        OSErr error;
        const char* message;
    };
    const Case cases[] = {
        {"missing", fnfErr, "missing"},
        {"plain", eofErr, "no resource fork"},
        {"bad map", mapReadErr, "overlaps the data of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const SInt16 before = CurResFile();
        EXPECT_EQ(OpenResFile(Path(c.file), fsRdPerm), kResFileNotOpened);
        EXPECT_EQ(ResError(), c.error);
        EXPECT_NE(ResErrorMessage().find(c.message), std::string::npos) << ResErrorMessage();
        // A failed open leaves the current file as it was.
        EXPECT_EQ(CurResFile(), before);
    }
}

TEST_F(ResourceFiles, ReadOnlyFilesRefuseWritesAndStayUntouched) {
    const std::string path = Make("locked", ForkContainer::AppleDouble, SampleFork());
    const auto before = Snapshot();
    const SInt16 ref = OpenResFile(path, fsRdPerm);
    Handle refused = NewData("x");
    AddResource(refused, 'NEW ', 1, nullptr);
    EXPECT_EQ(ResError(), wrPermErr);
    DisposeHandle(refused);  // still the caller's
    Handle h = Get1Resource('View', 128);
    ChangedResource(h);
    // Marking a resource changed is refused as well, and the snapshot shows that nothing was
    // written on close.
    EXPECT_EQ(ResError(), wrPermErr);
    CloseResFile(ref);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ResourceFiles, CreateResFileMakesAnEmptyForkInTheFormAsked) {
    for (ForkContainer form : kForms) {
        SCOPED_TRACE(ForkContainerName(form));
        const std::string path = Path(std::string("new-") + ForkContainerName(form));
        // Each form is first made empty and opens with no types. A second CreateResFile on the
        // same path then fails with dupFNErr.
        CreateResFile(path, form);
        ASSERT_EQ(ResError(), noErr) << ResErrorMessage();
        MacFileImage image;
        ASSERT_EQ(ReadMacFile(path, &image), noErr);
        EXPECT_EQ(image.form, form);
        const SInt16 ref = OpenResFile(path);
        ASSERT_NE(ref, kResFileNotOpened) << ResErrorMessage();
        EXPECT_EQ(Count1Types(), 0);
        CloseResFile(ref);
        CreateResFile(path, form);
        EXPECT_EQ(ResError(), dupFNErr);
    }
    // A plain file keeps its data and gains a resource fork beside it.
    std::ofstream(Path("plain")) << "keep me";
    // With no form given, this plain file becomes AppleDouble and its data fork is kept.
    CreateResFile(Path("plain"));
    ASSERT_EQ(ResError(), noErr) << ResErrorMessage();
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(Path("plain"), &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::AppleDouble);
    EXPECT_EQ(image.dataFork, Bytes("keep me"));
}

// The data fork written by someone else while the resource fork is open survives the update.
TEST_F(ResourceFiles, UpdatesKeepWhatOthersWroteToTheFile) {
    const std::string path = Make("shared", ForkContainer::AppleDouble, SampleFork(), Bytes("old data"));
    const SInt16 ref = OpenResFile(path);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(path, &image), noErr);
    // Rewriting the data fork through the files layer after the open plays the part of another
    // writer. The update must keep that newer data fork instead of writing back the one it read at
    // open.
    image.dataFork = Bytes("new data");
    ASSERT_EQ(WriteMacFile(path, image), noErr);
    AddResource(NewData("x"), 'NEW ', 1, nullptr);
    UpdateResFile(ref);
    ASSERT_EQ(ResError(), noErr) << ResErrorMessage();
    ASSERT_EQ(ReadMacFile(path, &image), noErr);
    EXPECT_EQ(image.dataFork, Bytes("new data"));
    CloseResFile(ref);
}

// A write that fails is reported and leaves the change pending.
TEST_F(ResourceFiles, AFailedUpdateIsReported) {
    const std::string path = Make("gone", ForkContainer::AppleDouble, SampleFork());
    const SInt16 ref = OpenResFile(path);
    AddResource(NewData("x"), 'NEW ', 1, nullptr);
    // Removing the folder makes the update's write fail. The change stays pending, as shown by
    // mapChanged still being set, and closing reports a failure again but still closes the file.
    fs::remove_all(fDir);
    UpdateResFile(ref);
    EXPECT_NE(ResError(), noErr);
    EXPECT_FALSE(ResErrorMessage().empty());
    EXPECT_EQ(GetResFileAttrs(ref) & mapChanged, mapChanged);
    CloseResFile(ref);
    EXPECT_NE(ResError(), noErr);
    EXPECT_EQ(FindOpenResFile(path), kResFileNotOpened);
    fs::create_directories(fDir);
}
