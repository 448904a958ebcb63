#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <span>

#include "framework/toolbox/BigEndian.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/MacBinary.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

const std::string kTestfileData = "Data fork of testfile.\r";

// Each row: a fixture made by another program (or by hand), and what reading it must give.
struct FixtureCase {
    const char* file;  // under the containers folder, or "shared:" for a shared resource fork
    ForkContainer form;
    OSType type, creator;
    std::string data;
    const char* rsrc;  // the shared resource fork the file wraps
};
const FixtureCase kFixtures[] = {
    {"appledouble/testfile", ForkContainer::AppleDouble, 'ZVQd', 'ZVQa', kTestfileData, "testfile.rsrc"},
    {"appledouble/unicode.textClipping", ForkContainer::AppleDouble, 'clpt', 'MACS', "", "unicode.textClipping.rsrc"},
    {"v1/testfile", ForkContainer::AppleDouble, 'ZVQd', 'ZVQa', kTestfileData, "testfile.rsrc"},
    {"macos/testfile", ForkContainer::AppleDouble, 'ZVQd', 'ZVQa', kTestfileData, "testfile.rsrc"},
    {"testfile.bin", ForkContainer::MacBinary, 'ZVQd', 'ZVQa', kTestfileData, "testfile.rsrc"},
    {"textclip.bin", ForkContainer::MacBinary, 'clpt', 'MACS', "", "unicode.textClipping.rsrc"},
    {"testfile-macbinary1.bin", ForkContainer::MacBinary, 'rsrc', 'RSED', "", "testfile.rsrc"},
    {"testfile.as", ForkContainer::AppleSingle, 'ZVQd', 'ZVQa', kTestfileData, "testfile.rsrc"},
    {"empty.as", ForkContainer::AppleSingle, 'rsrc', 'RSED', "", "empty.rsrc"},
    {"shared:testfile.rsrc", ForkContainer::DataFork, '????', '????', "", "testfile.rsrc"},
    {"shared:empty.rsrc", ForkContainer::DataFork, '????', '????', "", "empty.rsrc"},
    {"shared:unicode.textClipping.rsrc", ForkContainer::DataFork, '????', '????', "", "unicode.textClipping.rsrc"},
};

std::string FixturePath(const char* file) {
    std::string name = file;
    if (name.rfind("shared:", 0) == 0) return SharedForksDir() + "/" + name.substr(7);
    return ContainersDir() + "/" + name;
}

// The bytes, changed as a case says, as the file "file" of the folder; its path.
std::string WriteChanged(TempFolder& folder, std::vector<UInt8> bytes,
                         const std::function<void(std::vector<UInt8>&)>& change) {
    change(bytes);
    const std::string path = folder / "file";
    WriteBytes(path, bytes);
    return path;
}

void ExpectSameContents(const MacFileImage& a, const MacFileImage& b) {
    EXPECT_EQ(a.dataFork, b.dataFork);
    EXPECT_EQ(a.rsrcFork, b.rsrcFork);
    EXPECT_EQ(a.FileType(), b.FileType());
    EXPECT_EQ(a.Creator(), b.Creator());
}

}  // namespace

TEST(MacFiles, FixturesReadAsTheirWritersMadeThem) {
    for (const auto& c : kFixtures) {
        SCOPED_TRACE(c.file);
        MacFileImage image;
        std::string why;
        ASSERT_EQ(ReadMacFile(FixturePath(c.file), &image, &why), noErr) << why;
        EXPECT_EQ(image.form, c.form);
        EXPECT_EQ(FourCCBytes(image.FileType()), FourCCBytes(c.type));
        EXPECT_EQ(FourCCBytes(image.Creator()), FourCCBytes(c.creator));
        EXPECT_EQ(image.dataFork, Bytes(c.data));
        EXPECT_EQ(image.rsrcFork, ReadBytes(SharedForksDir() + "/" + c.rsrc));
    }
}

TEST(MacFiles, UnchangedImagesWriteBackByteForByte) {
    for (const auto& c : kFixtures) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        std::string path = CopyFixture(FixturePath(c.file), folder);
        std::vector<UInt8> before = ReadBytes(path), sidecarBefore = ReadBytes(SidecarPath(path));
        MacFileImage image;
        ASSERT_EQ(ReadMacFile(path, &image), noErr);
        std::string why;
        ASSERT_EQ(WriteMacFile(path, image, &why), noErr) << why;
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(ReadBytes(SidecarPath(path)), sidecarBefore);
        MacFileImage again;
        ASSERT_EQ(ReadMacFile(path, &again), noErr);
        EXPECT_EQ(again.form, c.form);
        ExpectSameContents(again, image);
        EXPECT_EQ(again.finderInfo, image.finderInfo);
        EXPECT_EQ(again.otherEntries, image.otherEntries);
        EXPECT_EQ(folder.Names().size(), fs::exists(SidecarPath(path)) ? 2u : 1u) << "a temporary was left behind";
    }
}

TEST(MacFiles, EveryFixtureConvertsToEveryFormAndBack) {
    const ForkContainer forms[] = {ForkContainer::AppleDouble, ForkContainer::MacBinary, ForkContainer::AppleSingle};
    for (const auto& c : kFixtures) {
        for (ForkContainer form : forms) {
            SCOPED_TRACE(std::string(c.file) + " as " + ForkContainerName(form));
            TempFolder folder;
            MacFileImage image;
            ASSERT_EQ(ReadMacFile(FixturePath(c.file), &image), noErr);
            image.form = form;
            std::string why;
            ASSERT_EQ(WriteMacFile(folder / "converted", image, &why), noErr) << why;
            MacFileImage again;
            ASSERT_EQ(ReadMacFile(folder / "converted", &again, &why), noErr) << why;
            EXPECT_EQ(again.form, form);
            ExpectSameContents(again, image);
        }
    }
}

TEST(MacFiles, FormsWithoutRoomGainASidecar) {
    TempFolder folder;
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(FixturePath("testfile.bin"), &image), noErr);

    // An empty-form image with a resource fork keeps it beside the data.
    image.form = ForkContainer::Empty;
    ASSERT_EQ(WriteMacFile(folder / "plain", image), noErr);
    MacFileImage again;
    ASSERT_EQ(ReadMacFile(folder / "plain", &again), noErr);
    EXPECT_EQ(again.form, ForkContainer::AppleDouble);
    ExpectSameContents(again, image);

    // A data-fork resource file given a data fork of its own moves its resources to the sidecar.
    image.form = ForkContainer::DataFork;
    ASSERT_EQ(WriteMacFile(folder / "both", image), noErr);
    ASSERT_EQ(ReadMacFile(folder / "both", &again), noErr);
    EXPECT_EQ(again.form, ForkContainer::AppleDouble);
    ExpectSameContents(again, image);

    // Without a data fork it stays a data-fork file, its Finder info in a sidecar.
    image.dataFork.clear();
    ASSERT_EQ(WriteMacFile(folder / "rsrc", image), noErr);
    EXPECT_EQ(ReadBytes(folder / "rsrc"), image.rsrcFork);
    ASSERT_EQ(ReadMacFile(folder / "rsrc", &again), noErr);
    EXPECT_EQ(again.form, ForkContainer::DataFork);
    ExpectSameContents(again, image);
}

TEST(MacFiles, PlainFilesAndSidecarsWithoutResourcesAreFoundByTheirContents) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::vector<UInt8> data;
        bool sidecar;
        ForkContainer form;
        OSType type;
    };
    std::vector<UInt8> rsrc = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    const Case cases[] = {
        {"empty file", {}, false, ForkContainer::Empty, '????'},
        {"text", Bytes("hello\n"), false, ForkContainer::Empty, '????'},
        {"sidecar with Finder info, text", Bytes("hello\n"), true, ForkContainer::AppleDouble, 'TEXT'},
        {"sidecar with Finder info, resource map", rsrc, true, ForkContainer::DataFork, 'TEXT'},
        {"AppleDouble magic alone", {0x00, 0x05, 0x16, 0x07, 0, 2, 0, 0}, false, ForkContainer::Empty, '????'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = folder / "f";
        WriteBytes(path, c.data);
        fs::remove(SidecarPath(path));
        if (c.sidecar) {
            MacFileImage info;
            info.form = ForkContainer::DataFork;  // only the sidecar is written with this image
            info.SetFileType('TEXT');
            info.SetCreator('ttxt');
            ASSERT_EQ(UpdateMacFile(path, info, kMacFileFinderInfo), noErr);
            ASSERT_TRUE(fs::exists(SidecarPath(path)));
        }
        MacFileImage image;
        ASSERT_EQ(ReadMacFile(path, &image), noErr);
        EXPECT_EQ(image.form, c.form);
        EXPECT_EQ(FourCCBytes(image.FileType()), FourCCBytes(c.type));
        if (c.form == ForkContainer::DataFork) {
            EXPECT_EQ(image.rsrcFork, c.data);
            EXPECT_TRUE(image.dataFork.empty());
        } else {
            EXPECT_EQ(image.dataFork, c.data);
            EXPECT_TRUE(image.rsrcFork.empty());
        }
    }
}

// Each row: a malformed file, the error it must give and the words that must say what is wrong.
struct MalformedCase {
    const char* file;
    OSErr error;
    const char* message;
};
const MalformedCase kMalformed[] = {
    {"ad-short-header/f", eofErr, "AppleDouble file of 20 bytes, shorter than its 26-byte header"},
    {"ad-rsrc-past-end/f", eofErr,
     "AppleDouble header with 3 entries, resource fork entry runs past the end of the file"},
    {"ad-huge-count/f", eofErr, "AppleDouble header with 65535 entries, the entry table runs past the end"},
    {"ad-bad-version/f", paramErr, "AppleDouble header with version 0x00030000, neither 1 nor 2"},
    {"ad-two-rsrc/f", paramErr, "AppleDouble header with 2 entries, two resource fork entries"},
    {"ad-overlap/f", paramErr, "Finder info entry overlaps the resource fork entry"},
    {"ad-entry-in-header/f", paramErr, "resource fork entry overlaps the header"},
    {"mb-bad-crc.bin", paramErr, "MacBinary II header with CRC 0x"},
    {"mb-rsrc-past-end.bin", eofErr, "MacBinary II header with a 558-byte resource fork that runs past the end"},
    {"as-short.as", eofErr, "AppleSingle file of 10 bytes, shorter than its 26-byte header"},
    {"as-data-past-end.as", eofErr, "AppleSingle header with 4 entries, data fork entry runs past the end"},
    {"as-huge-count.as", eofErr, "AppleSingle header with 65535 entries, the entry table runs past the end"},
    {"as-bad-version.as", paramErr, "AppleSingle header with version 0x00000002"},
    {"as-id-zero.as", paramErr, "the invalid ID 0"},
    {"as-two-data.as", paramErr, "two data fork entries"},
};

TEST(MacFiles, MalformedContainersGiveAnErrorThatNamesTheForm) {
    for (const auto& c : kMalformed) {
        SCOPED_TRACE(c.file);
        std::string path = ContainersDir() + "/malformed/" + c.file;
        MacFileImage image;
        image.rsrcFork = {1, 2, 3};
        std::string why;
        EXPECT_EQ(ReadMacFile(path, &image, &why), c.error);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
        EXPECT_EQ(image.rsrcFork, (std::vector<UInt8>{1, 2, 3})) << "a failed read changed the image";
        ForkContainer form;
        EXPECT_EQ(DetectMacFileForm(path, &form), c.error);
        MacFileInfo info;
        EXPECT_EQ(ReadMacFileInfo(path, &info), c.error);
    }
}

TEST(MacFiles, MissingFilesAndFoldersAreNotFiles) {
    TempFolder folder;
    MacFileImage image;
    std::string why;
    EXPECT_EQ(ReadMacFile(folder / "nothing", &image, &why), fnfErr);
    EXPECT_NE(why.find("nothing"), std::string::npos);
    EXPECT_EQ(ReadMacFile(folder.Path(), &image), notAFileErr);
    // A sidecar without its file is no file either.
    WriteBytes(folder / "._gone", ReadBytes(ContainersDir() + "/appledouble/._testfile"));
    EXPECT_EQ(ReadMacFile(folder / "gone", &image), fnfErr);
}

TEST(MacFiles, InfoReadingMeasuresTheDataFileWithoutReadingIt) {
    MacFileInfo info;
    ASSERT_EQ(ReadMacFileInfo(FixturePath("appledouble/testfile"), &info), noErr);
    EXPECT_EQ(info.form, ForkContainer::AppleDouble);
    EXPECT_EQ(info.dataForkSize, SInt64(kTestfileData.size()));
    EXPECT_EQ(info.rsrcForkSize, 558);
    ASSERT_EQ(ReadMacFileInfo(FixturePath("testfile.bin"), &info), noErr);
    EXPECT_EQ(info.dataForkSize, SInt64(kTestfileData.size()));
    ASSERT_EQ(ReadMacFileInfo(FixturePath("shared:testfile.rsrc"), &info), noErr);
    EXPECT_EQ(info.dataForkSize, 0);
    EXPECT_EQ(info.rsrcForkSize, 558);
}

// A data-fork resource file's info is read from its header and its map's header alone: it must
// answer what reading the whole file answers, whole or damaged, and leave other files to that.
TEST(MacFiles, InfoOfADataForkFileAgreesWithReadingItWhole) {
    const std::vector<UInt8> fork = ReadBytes(FixturePath("shared:testfile.rsrc"));
    ASSERT_GE(fork.size(), 64u);
    const size_t mapOffset = (size_t(fork[4]) << 24) | (size_t(fork[5]) << 16) | (size_t(fork[6]) << 8) | fork[7];
    ASSERT_LT(mapOffset + 28, fork.size());
    struct Case {
        const char* what;
        std::function<void(std::vector<UInt8>&)> change;
    };
    const Case cases[] = {
        {"whole", [](std::vector<UInt8>&) {}},
        {"cut short in its map", [](std::vector<UInt8>& b) { b.resize(b.size() - 4); }},
        {"type list past the map", [&](std::vector<UInt8>& b) { b[mapOffset + 24] = 0xFF; }},
        {"name list past the map", [&](std::vector<UInt8>& b) { b[mapOffset + 26] = 0xFF; }},
        {"data overlapping the map", [](std::vector<UInt8>& b) { b[11] = UInt8(b[11] + 8); }},
        {"map before the header's end", [](std::vector<UInt8>& b) { b[4] = b[5] = b[6] = 0, b[7] = 8; }},
        {"a plain file's bytes", [](std::vector<UInt8>& b) { std::fill(b.begin(), b.begin() + 16, UInt8(0x41)); }},
        {"header alone", [](std::vector<UInt8>& b) { b.resize(16); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = WriteChanged(folder, fork, c.change);
        MacFileImage whole;
        const OSErr wholeError = ReadMacFile(path, &whole);
        MacFileInfo info;
        ASSERT_EQ(ReadMacFileInfo(path, &info), wholeError);
        if (wholeError != noErr) continue;
        EXPECT_EQ(info.form, whole.form);
        EXPECT_EQ(info.finderInfo, whole.finderInfo);
        EXPECT_EQ(info.dataForkSize, SInt64(whole.dataFork.size()));
        EXPECT_EQ(info.rsrcForkSize, SInt64(whole.rsrcFork.size()));
    }
}

// Every form, with each part written alone: the other parts must be what is on disk at that
// moment, not what the writer read earlier.
TEST(MacFiles, UpdatingOnePartKeepsTheOthersAsTheyAreOnDisk) {
    const char* files[] = {"appledouble/testfile", "testfile.bin", "testfile.as", "macos/testfile"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        TempFolder folder;
        std::string path = CopyFixture(FixturePath(file), folder);
        MacFileImage stale;
        ASSERT_EQ(ReadMacFile(path, &stale), noErr);

        MacFileImage dataWrite;
        dataWrite.dataFork = Bytes("new data");
        ASSERT_EQ(UpdateMacFile(path, dataWrite, kMacFileDataFork), noErr);

        MacFileImage rsrcWrite = stale;  // still holds the old data fork
        rsrcWrite.rsrcFork = ReadBytes(SharedForksDir() + "/empty.rsrc");
        std::string why;
        ASSERT_EQ(UpdateMacFile(path, rsrcWrite, kMacFileResourceFork, &why), noErr) << why;

        MacFileImage infoWrite = stale;
        infoWrite.SetFileType('TEXT');
        ASSERT_EQ(UpdateMacFile(path, infoWrite, kMacFileFinderInfo), noErr);

        MacFileImage now;
        ASSERT_EQ(ReadMacFile(path, &now), noErr);
        EXPECT_EQ(now.form, stale.form);
        EXPECT_EQ(now.dataFork, Bytes("new data"));
        EXPECT_EQ(now.rsrcFork, rsrcWrite.rsrcFork);
        EXPECT_EQ(FourCCBytes(now.FileType()), "TEXT");
        EXPECT_EQ(FourCCBytes(now.Creator()), "ZVQa");
        EXPECT_EQ(now.otherEntries.size(), stale.otherEntries.size());
    }
}

TEST(MacFiles, UpdatingChangesFormOnlyWhereTheFormHasNoRoom) {
    TempFolder folder;
    std::vector<UInt8> rsrc = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    MacFileImage resources;
    resources.form = ForkContainer::DataFork;
    resources.rsrcFork = rsrc;

    // A plain text file given resources keeps its text: they go to a sidecar.
    WriteBytes(folder / "text", Bytes("text"));
    ASSERT_EQ(UpdateMacFile(folder / "text", resources, kMacFileResourceFork), noErr);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(folder / "text", &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::AppleDouble);
    EXPECT_EQ(image.dataFork, Bytes("text"));
    EXPECT_EQ(image.rsrcFork, rsrc);

    // An empty file takes the caller's form: the resources become its data fork.
    WriteBytes(folder / "new", {});
    ASSERT_EQ(UpdateMacFile(folder / "new", resources, kMacFileResourceFork), noErr);
    EXPECT_EQ(ReadBytes(folder / "new"), rsrc);
    EXPECT_FALSE(fs::exists(folder / "._new"));

    // So does a missing one.
    ASSERT_EQ(UpdateMacFile(folder / "missing", resources, kMacFileResourceFork), noErr);
    EXPECT_EQ(ReadBytes(folder / "missing"), rsrc);

    // A data-fork file given a data fork: the resources move beside it.
    MacFileImage data;
    data.dataFork = Bytes("data");
    ASSERT_EQ(UpdateMacFile(folder / "new", data, kMacFileDataFork), noErr);
    ASSERT_EQ(ReadMacFile(folder / "new", &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::AppleDouble);
    EXPECT_EQ(image.dataFork, Bytes("data"));
    EXPECT_EQ(image.rsrcFork, rsrc);
}

TEST(MacFiles, ResourceForkHeadersAreToldFromOtherData) {
    auto fork = [](UInt32 dataOffset, UInt32 mapOffset, UInt32 dataLength, UInt32 mapLength, size_t size,
                   UInt16 typeList = 28, UInt16 nameList = 30) {
        std::vector<UInt8> bytes(size, 0);
        auto put32 = [&](size_t at, UInt32 v) {
            for (int i = 0; i < 4; ++i) bytes[at + i] = UInt8(v >> (24 - 8 * i));
        };
        put32(0, dataOffset);
        put32(4, mapOffset);
        put32(8, dataLength);
        put32(12, mapLength);
        if (UInt64(mapOffset) + 28 <= size) {
            bytes[mapOffset + 24] = UInt8(typeList >> 8);
            bytes[mapOffset + 25] = UInt8(typeList);
            bytes[mapOffset + 26] = UInt8(nameList >> 8);
            bytes[mapOffset + 27] = UInt8(nameList);
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        bool looks;
    };
    const Case cases[] = {
        {"empty fork", fork(256, 256, 0, 30, 286), true},
        {"data then map", fork(256, 300, 44, 30, 330), true},
        {"map before data", fork(100, 16, 20, 30, 120), true},
        {"too short for a header", std::vector<UInt8>(15, 0), false},
        {"all zeros", std::vector<UInt8>(400, 0), false},
        {"map past the end", fork(256, 256, 0, 31, 286), false},
        {"data past the end", fork(256, 300, 45, 30, 330), false},
        {"offsets wrap around 32 bits", fork(0xFFFFFFF0, 256, 0x20, 30, 286), false},
        {"map too short", fork(256, 256, 0, 20, 286), false},
        {"data inside the header", fork(8, 256, 0, 30, 286), false},
        {"data and map overlap", fork(256, 270, 20, 30, 300), false},
        {"type list outside the map", fork(256, 256, 0, 30, 286, 30), false},
        {"name list outside the map", fork(256, 256, 0, 30, 286, 28, 31), false},
        {"text", Bytes("This is no resource fork, only text that goes on."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LooksLikeResourceFork(c.bytes), c.looks);
    }
    EXPECT_FALSE(LooksLikeResourceFork(nullptr, 0));
    for (const char* name : {"empty.rsrc", "testfile.rsrc", "unicode.textClipping.rsrc"}) {
        EXPECT_TRUE(LooksLikeResourceFork(ReadBytes(SharedForksDir() + "/" + name))) << name;
    }
}

// A file whose header claims the usual resource-fork layout is a resource file: when its map
// does not fit or hold together the read fails and says what is damaged. Only a file with no
// sign of a map is plain.
TEST(MacFiles, ADamagedResourceFileIsAnErrorNotAPlainFile) {
    TempFolder folder;
    const std::vector<UInt8> good = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        const char* message;  // nullptr: a plain file
    };
    std::vector<UInt8> badTypeList = good;
    const size_t map = (size_t(good[4]) << 24) | (size_t(good[5]) << 16) | (size_t(good[6]) << 8) | good[7];
    badTypeList[map + 24] = 0xFF;  // the type list offset far outside the map
    const Case cases[] = {
        {"cut short in the data", std::vector<UInt8>(good.begin(), good.begin() + 300), "runs past the end"},
        {"cut short in the map", std::vector<UInt8>(good.begin(), good.end() - 10), "runs past the end"},
        {"type list outside the map", badTypeList, "type list offset"},
        {"text", Bytes("This is no resource fork, only text that goes on."), nullptr},
        {"zeros", std::vector<UInt8>(600, 0), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "f.rsrc";
        WriteBytes(path, c.bytes);
        MacFileImage image;
        std::string why;
        const OSErr err = ReadMacFile(path, &image, &why);
        MacFileImage resourcesOnly;
        EXPECT_EQ(ReadMacFileResources(path, &resourcesOnly), err);
        if (!c.message) {
            EXPECT_EQ(err, noErr);
            EXPECT_EQ(image.form, ForkContainer::Empty);
            continue;
        }
        EXPECT_EQ(err, mapReadErr);
        EXPECT_NE(why.find("damaged resource file"), std::string::npos) << why;
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
        EXPECT_EQ(why.find(path), 0u) << why;
        EXPECT_EQ(why.find(path, 1), std::string::npos) << "the path is named once: " << why;
    }
}

TEST(MacFiles, ReadingResourcesLeavesASeparateDataForkUnread) {
    TempFolder folder;
    const std::string plain = folder / "plain";
    WriteBytes(plain, std::vector<UInt8>(100000, 'x'));
    MacFileImage image;
    ASSERT_EQ(ReadMacFileResources(plain, &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::Empty);
    EXPECT_TRUE(image.dataFork.empty());
    EXPECT_TRUE(image.rsrcFork.empty());
    EXPECT_EQ(FourCCBytes(image.FileType()), "????");
    ASSERT_EQ(ReadMacFileResources(FixturePath("appledouble/testfile"), &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::AppleDouble);
    EXPECT_TRUE(image.dataFork.empty());
    EXPECT_EQ(image.rsrcFork.size(), 558u);
    // A plain file that gains resources keeps its data fork, read when it is written.
    MacFileImage resources;
    resources.form = ForkContainer::AppleDouble;
    resources.rsrcFork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    ASSERT_EQ(UpdateMacFile(plain, resources, kMacFileResourceFork), noErr);
    ASSERT_EQ(ReadMacFile(plain, &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::AppleDouble);
    EXPECT_EQ(image.dataFork, std::vector<UInt8>(100000, 'x'));
    EXPECT_EQ(image.rsrcFork, resources.rsrcFork);
}

// Without a Finder-info entry a container has the Finder info of a file that has none, and
// writing that back adds no entry.
TEST(MacFiles, AContainerWithoutFinderInfoHasUnknownTypeAndCreator) {
    TempFolder folder;
    for (ForkContainer form : {ForkContainer::AppleSingle, ForkContainer::AppleDouble}) {
        SCOPED_TRACE(ForkContainerName(form));
        const std::string path = folder / ForkContainerName(form);
        MacFileImage image;
        image.form = form;
        image.rsrcFork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
        image.finderInfo = {};
        ASSERT_EQ(WriteMacFile(path, image), noErr);
        MacFileImage read;
        ASSERT_EQ(ReadMacFile(path, &read), noErr);
        EXPECT_EQ(FourCCBytes(read.FileType()), "????");
        EXPECT_EQ(FourCCBytes(read.Creator()), "????");
        const std::string file = form == ForkContainer::AppleSingle ? path : SidecarPath(path);
        const std::vector<UInt8> before = ReadBytes(file);
        ASSERT_EQ(WriteMacFile(path, read), noErr);
        EXPECT_EQ(ReadBytes(file), before);
    }
}

// A write killed halfway leaves its temporary behind; the next write into the folder removes
// it, but not the temporaries of a writer that is still running: a writer holds a lock on its
// files while it runs, and the ID in a name may be any process's by then, this one's included.
TEST(MacFiles, TemporariesOfAKilledWriteAreRemovedByTheNextWrite) {
    const pid_t dead = DeadProcessID();
    ASSERT_GT(dead, 0);
    struct LeftoverCase {
        const char* what;
        long pid;
        bool locked, kept;
    };
    const LeftoverCase kLeftovers[] = {
        {"of a writer that is gone", dead, false, false},
        {"of a writer gone whose ID this process has now", long(getpid()), false, false},
        {"of a writer gone whose ID another process has now", long(getppid()), false, false},
        {"of a writer still running", long(getppid()), true, true},
    };
    for (const LeftoverCase& c : kLeftovers) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string leftover =
            folder / (std::string(kTemporaryFilePrefix) + std::to_string(c.pid) + "-1-7-other");
        WriteBytes(leftover, Bytes("half"));
        const int lock = c.locked ? open(leftover.c_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (c.locked) { ASSERT_EQ(flock(lock, LOCK_EX), 0); }
        MacFileImage image;
        image.form = ForkContainer::DataFork;
        image.rsrcFork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
        ASSERT_EQ(WriteMacFile(folder / "doc", image), noErr);
        EXPECT_EQ(fs::exists(leftover), c.kept);
        EXPECT_TRUE(fs::exists(folder / "doc"));
        if (lock >= 0) close(lock);
    }
}

// The staging folder of a killed writer goes with its temporaries; a running writer's stays.
TEST(MacFiles, StagingFoldersOfAKilledWriterAreRemovedWithItsTemporaries) {
    TempFolder folder;
    const pid_t dead = DeadProcessID();
    ASSERT_GT(dead, 0);
    const std::string stale = folder / (std::string(kTemporaryFilePrefix) + std::to_string(dead) + "-stage-AbCdEf");
    fs::create_directories(stale + "/inner");
    WriteBytes(stale + "/inner/View.r", Bytes("half"));
    std::string own, why;
    ASSERT_EQ(MakeStagingFolder(folder.Path(), &own, &why), noErr) << why;
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
    WriteBytes(own + "/View.r", Bytes("busy"));
    RemoveStaleTemporaryFiles(folder.Path());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(own + "/View.r"));
    // Listings never show either.
    FolderListing listing;
    ASSERT_EQ(listing.Read(folder.Path()), noErr);
    EXPECT_EQ(listing.Count(), 0);
    EXPECT_EQ(MakeStagingFolder(folder / "missing", &own, &why), dirNFErr);
    EXPECT_NE(why.find("missing"), std::string::npos) << why;
}

// A name the user gave for a new file replaces a link of that name: the file the link named
// (another user's, say) is not written.
TEST(MacFiles, WritingANewFileOverALinkReplacesTheLink) {
    TempFolder folder;
    WriteBytes(folder / "target", Bytes("not yours"));
    fs::create_symlink(folder / "target", folder / "link.bin");
    MacFileImage image;
    image.form = ForkContainer::DataFork;
    image.rsrcFork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    ASSERT_EQ(WriteMacFile(folder / "link.bin", image, nullptr, LinkTarget::Replace), noErr);
    EXPECT_FALSE(fs::is_symlink(folder / "link.bin"));
    EXPECT_EQ(ReadBytes(folder / "link.bin"), image.rsrcFork);
    EXPECT_EQ(ReadBytes(folder / "target"), Bytes("not yours"));
    // A dangling link the same.
    fs::create_symlink(folder / "gone", folder / "dangling");
    HostFileBatch batch;
    std::string why;
    ASSERT_EQ(batch.StageFile(folder / "dangling", Bytes("text"), &why, LinkTarget::Replace), noErr) << why;
    ASSERT_EQ(batch.Commit(&why), noErr) << why;
    EXPECT_FALSE(fs::is_symlink(folder / "dangling"));
    EXPECT_FALSE(fs::exists(folder / "gone"));
}

// A large file whose head is zeros is no container: telling so reads its head, not the file
// (here a sparse file far larger than what a read of it whole could be let to take).
TEST(MacFiles, AHeadOfZerosIsNoContainerWhateverTheSize) {
    TempFolder folder;
    const std::string zeros = folder / "zeros.img";
    { std::ofstream out(zeros, std::ios::binary); }
    fs::resize_file(zeros, std::uintmax_t(1) << 33);
    MacFileImage image;
    std::string why;
    ASSERT_EQ(ReadMacFileResources(zeros, &image, &why), noErr) << why;
    EXPECT_EQ(image.form, ForkContainer::Empty);
    EXPECT_TRUE(image.dataFork.empty());
    EXPECT_TRUE(image.rsrcFork.empty());
    MacFileInfo info;
    ASSERT_EQ(ReadMacFileInfo(zeros, &info, &why), noErr) << why;
    EXPECT_EQ(info.dataForkSize, SInt64(1) << 33);
    EXPECT_EQ(info.rsrcForkSize, 0);
}

// Every step of a write that can fail, for a pair (data file and sidecar) and for one file.
TEST(MacFiles, AFailedWriteLeavesTheOriginalUntouched) {
    struct Fault {
        HostFileStep step;
        int occurrence;
    };
    // Without hard links the previous contents of a pair are copied aside first: the third and
    // fourth files made are those copies.
    const Fault faults[] = {{HostFileStep::CreateTemporary, 1}, {HostFileStep::CreateTemporary, 2},
                            {HostFileStep::CreateTemporary, 3}, {HostFileStep::CreateTemporary, 4},
                            {HostFileStep::Write, 1},           {HostFileStep::Write, 2},
                            {HostFileStep::Flush, 1},           {HostFileStep::Flush, 2},
                            {HostFileStep::Rename, 1},          {HostFileStep::Rename, 2}};
    for (bool hardLinks : {true, false}) {
        for (const char* file : {"appledouble/testfile", "testfile.bin", "macos/testfile"}) {
            for (const auto& fault : faults) {
                SCOPED_TRACE(std::string(file) + " step " + std::to_string(int(fault.step)) + " #" +
                             std::to_string(fault.occurrence) + (hardLinks ? "" : ", without hard links"));
                TempFolder folder;
                std::string path = CopyFixture(FixturePath(file), folder);
                std::vector<UInt8> before = ReadBytes(path), sidecarBefore = ReadBytes(SidecarPath(path));
                std::vector<std::string> namesBefore = folder.Names();
                MacFileImage image;
                ASSERT_EQ(ReadMacFile(path, &image), noErr);
                image.dataFork = Bytes("changed");
                image.rsrcFork = ReadBytes(SharedForksDir() + "/empty.rsrc");
                RefuseHostHardLinksForTesting(!hardLinks);
                InjectHostFileFaultForTesting(fault.step, fault.occurrence);
                std::string why;
                OSErr err = WriteMacFile(path, image, &why);
                const bool hit = !HostFileFaultPendingForTesting();
                InjectHostFileFaultForTesting(fault.step, 0);
                RefuseHostHardLinksForTesting(false);
                if (!hit) {
                    EXPECT_EQ(err, noErr) << "the write has no such step";
                    continue;
                }
                EXPECT_NE(err, noErr);
                EXPECT_FALSE(why.empty());
                EXPECT_EQ(why.find("could not all be put back"), std::string::npos) << why;
                EXPECT_EQ(ReadBytes(path), before);
                EXPECT_EQ(ReadBytes(SidecarPath(path)), sidecarBefore);
                EXPECT_EQ(folder.Names(), namesBefore) << "temporaries or backups left behind";
            }
        }
    }
}

// A write of a new file killed between its two renames never leaves a sidecar alone: a file
// later given the name would read as the sidecar's forks and type. Each row is a writer of a new
// pair as the program makes one.
TEST(MacFiles, ANewFileKilledBetweenItsRenamesLeavesNoSidecarAlone) {
    const std::vector<UInt8> fork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    struct NewFileCase {
        const char* what;
        ForkContainer form;
        std::vector<UInt8> dataFork, rsrcFork;
        UInt32 parts;  // 0: the whole image
    };
    const NewFileCase kCases[] = {
        {"a document saved as a new appledouble file", ForkContainer::AppleDouble, Bytes("data"), fork, 0},
        {"a new document saved", ForkContainer::DataFork, {}, fork, 0},
        {"a Rez text saved as a new file", ForkContainer::Empty, Bytes("resource 'View' {};\n"), {}, 0},
        {"the preferences written first",
         ForkContainer::AppleDouble,
         Bytes("prefs"),
         {},
         kMacFileDataFork | kMacFileFinderInfo},
    };
    for (const NewFileCase& c : kCases) {
        for (int occurrence : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + ", killed before rename " + std::to_string(occurrence));
            TempFolder folder;
            const std::string path = folder / "New File";
            MacFileImage image;
            image.form = c.form;
            image.dataFork = c.dataFork;
            image.rsrcFork = c.rsrcFork;
            image.finderInfo = DefaultFinderInfo();
            image.SetFileType('TEXT');
            ASSERT_TRUE(KilledInChild([&] {
                KillBeforeHostFileRenameForTesting(folder.Path(), occurrence);
                std::string why;
                (void)(c.parts == 0 ? WriteMacFile(path, image, &why, LinkTarget::Replace)
                                    : UpdateMacFile(path, image, c.parts, &why));
            }));
            EXPECT_FALSE(fs::exists(SidecarPath(path)) && !fs::exists(path)) << "a sidecar alone";
            // What stands under the name is the new file or none of it: an unrelated file given
            // the name reads as itself.
            fs::remove(path);
            WriteBytes(path, Bytes("unrelated"));
            MacFileImage read;
            ASSERT_EQ(ReadMacFile(path, &read), noErr);
            EXPECT_TRUE(read.rsrcFork.empty());
            EXPECT_EQ(read.FileType(), kUnknownType);
        }
    }
}

// A file replaced by every writer and from every form it can have to every form it can take,
// killed before each rename of the write: the next clean-up of its folder (which opening any file
// of the folder runs) leaves it as it was or as written, never mixed and never without the
// resources it had, and nothing of the killed writer behind.
TEST(MacFiles, AReplacementKilledAtAnyRenameIsFinishedByTheNextCleanUp) {
    struct ReplaceCase {
        const char* what;
        ForkContainer before, after;
        UInt32 parts;  // 0: the whole image
    };
    const ReplaceCase kCases[] = {
        {"a pair over a pair", ForkContainer::AppleDouble, ForkContainer::AppleDouble, 0},
        {"a pair over a data-fork file", ForkContainer::DataFork, ForkContainer::AppleDouble, 0},
        {"a data-fork file over a pair", ForkContainer::AppleDouble, ForkContainer::DataFork, 0},
        {"MacBinary over a pair", ForkContainer::AppleDouble, ForkContainer::MacBinary, 0},
        {"a pair over AppleSingle", ForkContainer::AppleSingle, ForkContainer::AppleDouble, 0},
        {"a Rez text over a pair", ForkContainer::AppleDouble, ForkContainer::Empty, 0},
        {"the preferences updated", ForkContainer::AppleDouble, ForkContainer::AppleDouble,
         kMacFileDataFork | kMacFileFinderInfo},
    };
    auto imageOf = [](ForkContainer form, const char* fork, const std::string& data, OSType type) {
        MacFileImage image;
        image.form = form;
        if (form != ForkContainer::Empty) image.rsrcFork = ReadBytes(SharedForksDir() + "/" + fork);
        if (form != ForkContainer::DataFork) image.dataFork = Bytes(data);
        image.finderInfo = DefaultFinderInfo();
        image.SetFileType(type);
        return image;
    };
    struct Seen {
        std::vector<UInt8> rsrcFork, dataFork;
        OSType type = 0;
        bool operator==(const Seen&) const = default;
    };
    auto seen = [](const std::string& path) {
        MacFileImage read;
        std::string why;
        EXPECT_EQ(ReadMacFile(path, &read, &why), noErr) << why;
        return Seen{read.rsrcFork, read.dataFork, read.FileType()};
    };
    for (const ReplaceCase& c : kCases) {
        const MacFileImage old = imageOf(c.before, "testfile.rsrc", "old data", 'OLDT');
        const MacFileImage replacement = imageOf(c.after, "unicode.textClipping.rsrc", "new data", 'TEXT');
        auto write = [&](const std::string& path) {
            std::string why;
            (void)(c.parts == 0 ? WriteMacFile(path, replacement, &why)
                                : UpdateMacFile(path, replacement, c.parts, &why));
        };
        TempFolder reference;
        ASSERT_EQ(WriteMacFile(reference / "File", old), noErr);
        write(reference / "File");
        const Seen written = seen(reference / "File");
        bool ranToItsEnd = false;
        for (int occurrence = 1; !ranToItsEnd; ++occurrence) {
            SCOPED_TRACE(std::string(c.what) + ", killed before rename " + std::to_string(occurrence));
            TempFolder folder;
            const std::string path = folder / "File";
            ASSERT_EQ(WriteMacFile(path, old), noErr);
            const Seen before = seen(path);
            ASSERT_NE(before, written);
            ranToItsEnd = !KilledInChild([&] {
                KillBeforeHostFileRenameForTesting(folder.Path(), occurrence);
                write(path);
            });
            RemoveStaleTemporaryFiles(folder.Path());
            const Seen after = seen(path);
            EXPECT_TRUE(after == before || after == written) << "neither as it was nor as written";
            if (ranToItsEnd) { EXPECT_EQ(after, written); }
            for (const std::string& name : folder.Names())
                EXPECT_NE(name.rfind(kTemporaryFilePrefix, 0), 0u) << name << " left behind";
        }
    }
}

// A pair replaced by a data-fork file, killed once its sidecar was moved aside, whose data file
// another program changed before the next clean-up: the replacement is not finished over the
// change, and the old sidecar does not come back beside a file it no longer belongs to (which
// would read as its resources), nor goes as a leftover: it is kept under a name the user finds.
TEST(MacFiles, AFileChangedAfterAKilledReplacementKeepsWhatWasMovedAsideApart) {
    TempFolder folder;
    const std::string path = folder / "File";
    MacFileImage pair;
    pair.form = ForkContainer::AppleDouble;
    pair.rsrcFork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    pair.dataFork = Bytes("old data");
    pair.finderInfo = DefaultFinderInfo();
    ASSERT_EQ(WriteMacFile(path, pair), noErr);
    const std::vector<UInt8> sidecar = ReadBytes(SidecarPath(path));
    MacFileImage replacement;
    replacement.form = ForkContainer::DataFork;
    replacement.rsrcFork = ReadBytes(SharedForksDir() + "/unicode.textClipping.rsrc");
    replacement.finderInfo = DefaultFinderInfo();
    ASSERT_TRUE(KilledInChild([&] {
        KillBeforeHostFileRenameForTesting(folder.Path(), 2);
        (void)WriteMacFile(path, replacement);
    }));
    ASSERT_FALSE(fs::exists(SidecarPath(path))) << "the kill came before the sidecar went aside";
    WriteBytes(path, Bytes("changed by another program"));
    RemoveStaleTemporaryFiles(folder.Path());
    EXPECT_EQ(ReadBytes(path), Bytes("changed by another program"));
    const std::string kept = "_File (kept from an unfinished save)";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"File", kept}));
    EXPECT_EQ(ReadBytes(folder / kept), sidecar);
}

// The record a killed replacement leaves is followed only as its writer wrote it, and only in
// the folder it stands in: one written in part, naming anything but plain names of that folder
// (a path, "..", a name the program's working folder also has, a link to another folder), or
// whose target has become another file since, moves nothing outside the folder, and goes with
// the writer's other leftovers. The files beside the folder stand for any a record could reach.
TEST(MacFiles, AReplacementRecordIsFollowedOnlyAsItsWriterWroteIt) {
    const pid_t dead = DeadProcessID();
    ASSERT_GT(dead, 0);
    const std::string prefix = std::string(kTemporaryFilePrefix) + std::to_string(dead) + "-";
    auto field = [](const std::string& text) { return " " + std::to_string(text.size()) + ":" + text; };
    // Kind, size and hash of the contents, as the writer records a file it knows: each eight
    // bytes (little-endian, the last ones padded and marked with their count) mixed in.
    auto id = [](const std::string& path) {
        if (!fs::exists(fs::symlink_status(path))) return std::string("0 0 0");
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        auto mix = [&](std::uint64_t word) {
            hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
            hash ^= hash >> 29;
        };
        const std::vector<UInt8> bytes = ReadBytes(path);
        std::uint64_t word = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            word |= std::uint64_t(bytes[i]) << (8 * (i % 8));
            if (i % 8 == 7) {
                mix(word);
                word = 0;
            }
        }
        mix(word ^ (std::uint64_t(bytes.size() % 8) << 56));
        return "1 " + std::to_string(bytes.size()) + " " + std::to_string(hash);
    };
    // The files of a row: the folder's target, the writer's temporary and a file that is neither;
    // a file beside the folder, and the program's working folder, which holds a file too.
    struct Files {
        std::string folder, target, temporary, other, outside, working;
    };
    struct RecordCase {
        const char* what;
        std::function<std::string(const Files&)> text;
        bool followed;
        bool held = false;  // its writer, or another clean-up, holds its lock meanwhile
    };
    const std::string head = "vantix-replace 2\n";
    auto step = [&](const std::string& target, const std::string& temporary, const std::string& targetID,
                    const std::string& temporaryID) {
        return "F" + field(target) + field(temporary) + field("") + " " + targetID + " " + temporaryID + "\n";
    };
    auto name = [](const std::string& path) { return fs::path(path).filename().string(); };
    auto plain = [&](const Files& f) { return step(name(f.target), name(f.temporary), id(f.target), id(f.temporary)); };
    const RecordCase kCases[] = {
        {"whole", [&](const Files& f) { return head + plain(f) + "end\n"; }, true},
        {"whole, and held until the next clean-up", [&](const Files& f) { return head + plain(f) + "end\n"; }, true,
         true},
        {"written in part", [&](const Files& f) { return head + plain(f); }, false},
        {"a length past its end",
         [&](const Files& f) {
             return head + "F" + field(name(f.target)) + " 999:" + name(f.temporary) + field("") + " " + id(f.target) +
                    " " + id(f.temporary) + "\nend\n";
         },
         false},
        {"a file not the writer's as its temporary",
         [&](const Files& f) {
             return head + step(name(f.target), name(f.other), id(f.target), id(f.other)) + "end\n";
         },
         false},
        {"a target named by its whole path",
         [&](const Files& f) {
             return head + step(f.target, name(f.temporary), id(f.target), id(f.temporary)) + "end\n";
         },
         false},
        {"a target beside the folder",
         [&](const Files& f) {
             return head + step(f.outside, name(f.temporary), id(f.outside), id(f.temporary)) + "end\n";
         },
         false},
        {"a target above the folder",
         [&](const Files& f) {
             return head + step("../" + name(f.outside), name(f.temporary), id(f.outside), id(f.temporary)) + "end\n";
         },
         false},
        {"a temporary above the folder",
         [&](const Files& f) {
             return head + step(name(f.target), "../" + name(f.temporary), id(f.target), id(f.temporary)) + "end\n";
         },
         false},
        {"a target through a link to another folder",
         [&](const Files& f) {
             fs::create_directory_symlink(FolderOfPath(f.outside), f.folder + "/Elsewhere");
             return head + step("Elsewhere/" + name(f.outside), name(f.temporary), id(f.outside), id(f.temporary)) +
                    "end\n";
         },
         false},
        {"a target that is a link to a file of another folder",
         [&](const Files& f) {
             fs::create_symlink(f.outside, f.folder + "/Linked");
             return head + step("Linked", name(f.temporary), id(f.outside), id(f.temporary)) + "end\n";
         },
         false},
        {"a temporary that is a link to a file of another folder",
         [&](const Files& f) {
             fs::remove(f.temporary);
             fs::create_symlink(f.outside, f.temporary);
             return head + step(name(f.target), name(f.temporary), id(f.target), id(f.outside)) + "end\n";
         },
         false},
        {"a target that has become another file",
         [&](const Files& f) {
             return head + step(name(f.target), name(f.temporary), id(f.other), id(f.temporary)) + "end\n";
         },
         false},
        {"an unknown step", [&](const Files& f) { return head + "X" + plain(f).substr(1) + "end\n"; }, false},
        {"another version", [&](const Files& f) { return "vantix-replace 9\n" + plain(f) + "end\n"; }, false},
        {"a number too large for 64 bits",
         [&](const Files& f) {
             return head + step(name(f.target), name(f.temporary), "1 99999999999999999999999 0", id(f.temporary)) +
                    "end\n";
         },
         false},
    };
    const fs::path working = fs::current_path();
    for (const RecordCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TempFolder base;
        const std::string folder = base / "folder";
        fs::create_directory(folder);
        fs::create_directory(base / "working");
        const Files files{folder,           folder + "/File", folder + "/" + prefix + "1-2-File", folder + "/Other",
                          base / "Outside", base / "working"};
        WriteBytes(files.target, Bytes("old"));
        WriteBytes(files.temporary, Bytes("new"));
        WriteBytes(files.other, Bytes("someone's"));
        WriteBytes(files.outside, Bytes("canary"));
        // A file of the folder's name in the working folder, where a name taken as a path would lead.
        WriteBytes(files.working + "/File", Bytes("working canary"));
        const std::string text = c.text(files);
        std::vector<std::string> namesAfter{"File", "Other"};
        for (const char* link : {"Elsewhere", "Linked"})
            if (fs::is_symlink(folder + "/" + link)) namesAfter.push_back(link);
        std::sort(namesAfter.begin(), namesAfter.end());
        const std::string journal = folder + "/" + prefix + "journal-1";
        WriteBytes(journal, Bytes(text));
        if (c.held) {
            const int lock = open(journal.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(flock(lock, LOCK_EX), 0);
            RemoveStaleTemporaryFiles(folder);
            close(lock);
            EXPECT_EQ(ReadBytes(files.target), Bytes("old")) << "followed while held";
            EXPECT_TRUE(fs::exists(journal) && fs::exists(files.temporary)) << "removed while held";
        }
        fs::current_path(files.working);
        RemoveStaleTemporaryFiles(folder);
        fs::current_path(working);
        EXPECT_EQ(ReadBytes(files.target), Bytes(c.followed ? "new" : "old"));
        EXPECT_EQ(ReadBytes(files.other), Bytes("someone's"));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, namesAfter);
        // Nothing outside the folder changed.
        EXPECT_EQ(ReadBytes(files.outside), Bytes("canary"));
        EXPECT_EQ(ReadBytes(files.working + "/File"), Bytes("working canary"));
        EXPECT_EQ(fs::directory_iterator(files.working)->path().filename(), "File");
        std::vector<std::string> beside;
        for (const auto& entry : fs::directory_iterator(base.Path()))
            beside.push_back(entry.path().filename().string());
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, (std::vector<std::string>{"Outside", "folder", "working"}));
    }
}

// A record left by a build that named whole paths and knew files by device, inode, size and time
// is still finished where it stands, so that an update after a killed save loses nothing; one
// whose paths are no longer its folder's (the folder moved) changes nothing outside the folder.
TEST(MacFiles, ARecordOfTheEarlierFormIsFinishedOnlyInTheFolderItNames) {
    const pid_t dead = DeadProcessID();
    ASSERT_GT(dead, 0);
    const std::string prefix = std::string(kTemporaryFilePrefix) + std::to_string(dead) + "-";
    auto field = [](const std::string& text) { return " " + std::to_string(text.size()) + ":" + text; };
    auto id = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
        return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " +
               std::to_string(st.st_mtim.tv_sec) + " " + std::to_string(st.st_mtim.tv_nsec);
    };
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the folder moved since" : "the folder where it was");
        TempFolder base;
        const std::string written = base / "folder", folder = moved ? base / "moved" : written;
        fs::create_directory(written);
        const std::string target = written + "/File", temporary = written + "/" + prefix + "1-2-File";
        WriteBytes(target, Bytes("old"));
        WriteBytes(temporary, Bytes("new"));
        const std::string text = "vantix-replace 1\nF" + field(target) + field(temporary) + " " + id(target) + " " +
                                 id(temporary) + "\nend\n";
        WriteBytes(written + "/" + prefix + "journal-1", Bytes(text));
        if (moved) {
            fs::rename(written, folder);
            // Files at the record's paths, as a new folder of the old name would hold them.
            fs::create_directory(written);
            WriteBytes(target, Bytes("canary"));
            WriteBytes(temporary, Bytes("canary"));
        }
        RemoveStaleTemporaryFiles(folder);
        EXPECT_EQ(ReadBytes(folder + "/File"), Bytes(moved ? "old" : "new"));
        if (moved) {
            EXPECT_EQ(ReadBytes(target), Bytes("canary"));
            EXPECT_EQ(ReadBytes(temporary), Bytes("canary"));
        }
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, (std::vector<std::string>{"File"}));
    }
}

// A real failure from the host, not an injected one: the file-size limit makes the write fail.
TEST(MacFiles, AWriteRefusedByTheSystemLeavesTheOriginalUntouched) {
    TempFolder folder;
    std::string path = CopyFixture(FixturePath("testfile.bin"), folder);
    std::vector<UInt8> before = ReadBytes(path);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(path, &image), noErr);
    image.dataFork.assign(64 * 1024, 'x');
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string why;
    OSErr err = WriteMacFile(path, image, &why);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(err, dskFulErr) << why;
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"testfile.bin"});
}

TEST(MacFiles, WritingThroughALinkReplacesTheFileItNames) {
    TempFolder folder;
    std::string path = CopyFixture(FixturePath("testfile.bin"), folder);
    fs::create_symlink(path, folder / "link.bin");
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(folder / "link.bin", &image), noErr);
    image.dataFork = Bytes("through the link");
    ASSERT_EQ(WriteMacFile(folder / "link.bin", image), noErr);
    EXPECT_TRUE(fs::is_symlink(folder / "link.bin"));
    MacFileImage again;
    ASSERT_EQ(ReadMacFile(path, &again), noErr);
    EXPECT_EQ(again.dataFork, Bytes("through the link"));
}

TEST(MacFiles, ReplacedFilesKeepTheirPermissions) {
    TempFolder folder;
    std::string path = CopyFixture(FixturePath("testfile.as"), folder);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(path, &image), noErr);
    image.dataFork = Bytes("x");
    ASSERT_EQ(WriteMacFile(path, image), noErr);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(MacFiles, ContainerNamesRoundTrip) {
    for (ForkContainer form : {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary,
                               ForkContainer::AppleSingle, ForkContainer::Empty}) {
        ForkContainer parsed = ForkContainer::Empty;
        EXPECT_TRUE(ParseForkContainerName(ForkContainerName(form), &parsed));
        EXPECT_EQ(parsed, form);
    }
    ForkContainer untouched = ForkContainer::MacBinary;
    EXPECT_FALSE(ParseForkContainerName("binhex", &untouched));
    EXPECT_EQ(untouched, ForkContainer::MacBinary);
    EXPECT_EQ(SidecarPath("/a/b/name"), "/a/b/._name");
    EXPECT_EQ(SidecarPath("name"), "._name");
}

TEST(MacFiles, APlainFileWritesBackAsItWas) {
    TempFolder folder;
    std::vector<UInt8> text = Bytes("line one\rline two\r");
    WriteBytes(folder / "notes", text);
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(folder / "notes", &image), noErr);
    EXPECT_EQ(image.form, ForkContainer::Empty);
    ASSERT_EQ(WriteMacFile(folder / "notes", image), noErr);
    EXPECT_EQ(ReadBytes(folder / "notes"), text);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"notes"});
    // A sidecar an empty-form image does not use would change how the file reads: it goes.
    WriteBytes(folder / "._notes", ReadBytes(ContainersDir() + "/appledouble/._testfile"));
    ASSERT_EQ(WriteMacFile(folder / "notes", image), noErr);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"notes"});
}

// One resource looked at before its file opens: it must agree with the whole fork, parsed, in
// every form, and a data-fork file whose entries on the way to it point elsewhere than its map
// and data must be an error, never a read outside them.
TEST(MacFiles, OneResourceIsReadAsTheWholeForkHoldsIt) {
    const char* files[] = {"shared:testfile.rsrc", "appledouble/testfile", "testfile.bin", "testfile.as",
                           "shared:unicode.textClipping.rsrc"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        MacFileImage image;
        ASSERT_EQ(ReadMacFile(FixturePath(file), &image), noErr);
        ResourceForkMap map;
        ASSERT_EQ(ParseResourceFork(image.rsrcFork, &map), noErr);
        ASSERT_FALSE(map.types.empty());
        for (const ResourceForkType& type : map.types) {
            for (const ResourceForkEntry& entry : type.resources) {
                SCOPED_TRACE(ResourceTypeText(type.type) + " " + std::to_string(entry.id));
                std::vector<UInt8> head;
                UInt32 size = 0;
                ASSERT_EQ(ReadResourceHead(FixturePath(file), type.type, entry.id, 6, &head, &size), noErr);
                EXPECT_EQ(size, entry.data.size());
                EXPECT_EQ(head, std::vector<UInt8>(entry.data.begin(),
                                                   entry.data.begin() + std::min<size_t>(6, entry.data.size())));
            }
        }
        std::vector<UInt8> head;
        UInt32 size = 0;
        EXPECT_EQ(ReadResourceHead(FixturePath(file), map.types[0].type, 32000, 6, &head, &size), resNotFound);
        EXPECT_EQ(ReadResourceHead(FixturePath(file), 'none', 128, 6, &head, &size), resNotFound);
    }
    std::vector<UInt8> head;
    UInt32 size = 0;
    EXPECT_EQ(ReadResourceHead(FixturePath("shared:empty.rsrc"), 'ckid', 128, 6, &head, &size), resNotFound);
}

// A MacBinary or AppleSingle file is looked into for one resource from its header and entry table
// alone: a damaged one must still give the error reading it whole gives, never a resource.
TEST(MacFiles, OneResourceOfADamagedContainerIsTheWholeReadsError) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(std::vector<UInt8>&)> change;
    };
    const Case cases[] = {
        {"MacBinary whole", "testfile.bin", [](std::vector<UInt8>&) {}},
        {"MacBinary with a CRC its header does not give", "testfile.bin", [](std::vector<UInt8>& b) { b[2] ^= 1; }},
        {"MacBinary cut inside its resource fork", "testfile.bin", [](std::vector<UInt8>& b) { b.resize(200); }},
        {"MacBinary with a resource fork above 2 GB", "testfile.bin",
         [](std::vector<UInt8>& b) {
             PutBigEndian32(b.data() + 87, 0x90000000);
             PutBigEndian16(b.data() + 124, MacBinaryCRC(b.data(), 124));
         }},
        {"AppleSingle whole", "testfile.as", [](std::vector<UInt8>&) {}},
        {"AppleSingle cut inside its last entry", "testfile.as", [](std::vector<UInt8>& b) { b.pop_back(); }},
        {"AppleSingle with an entry table past its end", "testfile.as",
         [](std::vector<UInt8>& b) { PutBigEndian16(b.data() + 24, 0xFFFF); }},
        {"AppleSingle of version 3", "testfile.as", [](std::vector<UInt8>& b) { b[5] = 3; }},
        {"AppleSingle with an entry of ID 0", "testfile.as",
         [](std::vector<UInt8>& b) { PutBigEndian32(b.data() + 26, 0); }},
        {"AppleSingle with two entries on the same bytes", "testfile.as",
         [](std::vector<UInt8>& b) {
             ASSERT_GE(GetBigEndian16(b.data() + 24), 2);
             std::copy(b.begin() + 26 + 4, b.begin() + 26 + 12, b.begin() + 38 + 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = WriteChanged(folder, ReadBytes(FixturePath(c.file)), c.change);
        MacFileImage image;
        const OSErr whole = ReadMacFileResources(path, &image);
        ResourceForkMap map;
        std::vector<UInt8> head;
        UInt32 size = 0;
        std::string why;
        if (whole == noErr) {
            ASSERT_EQ(ParseResourceFork(image.rsrcFork, &map), noErr);
            ASSERT_FALSE(map.types.empty());
            const ResourceForkEntry& entry = map.types.back().resources.back();
            ASSERT_EQ(ReadResourceHead(path, map.types.back().type, entry.id, 4096, &head, &size, &why), noErr);
            EXPECT_EQ(head, std::vector<UInt8>(entry.data.begin(), entry.data.end()));
        } else {
            EXPECT_EQ(ReadResourceHead(path, 'ckid', 128, 64, &head, &size, &why), whole);
            EXPECT_NE(why, "");
            EXPECT_TRUE(head.empty());
        }
    }
}

TEST(MacFiles, OneResourceOfADamagedForkIsAnError) {
    // A fork of one record: header and data from 0, the map at its end with one type of one
    // reference (map header 28, type list 2 + 8, reference 12, no names).
    const std::vector<UInt8> record = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0x11, 0x22};
    ResourceForkMap map;
    map.types.push_back({'ckid', {ResourceForkEntry{128, 0, false, {}, record}}});
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    const size_t mapAt = GetBigEndian32(fork.data() + 4);
    const size_t typeList = mapAt + 28, reference = typeList + 10;
    struct Case {
        const char* what;
        std::function<void(std::vector<UInt8>&)> change;
        OSErr expected;
    };
    const Case cases[] = {
        {"whole", [](std::vector<UInt8>&) {}, noErr},
        {"type count past the map", [&](std::vector<UInt8>& b) { b[typeList] = 0x40; }, mapReadErr},
        {"reference list past the map", [&](std::vector<UInt8>& b) { b[typeList + 8] = 0x7F; }, mapReadErr},
        {"reference count past the map", [&](std::vector<UInt8>& b) { b[typeList + 6] = 0x30; }, mapReadErr},
        {"data offset past the data", [&](std::vector<UInt8>& b) { b[reference + 5] = 0x7F; }, mapReadErr},
        {"length past the data", [](std::vector<UInt8>& b) { b[256] = 0x7F; }, mapReadErr},
        {"another ID", [&](std::vector<UInt8>& b) { b[reference + 1] = 129; }, resNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = WriteChanged(folder, fork, c.change);
        std::vector<UInt8> head;
        UInt32 size = 0;
        std::string why;
        EXPECT_EQ(ReadResourceHead(path, 'ckid', 128, 64, &head, &size, &why), c.expected);
        if (c.expected == noErr) {
            EXPECT_EQ(head, record);
            EXPECT_EQ(size, record.size());
        }
        if (c.expected == mapReadErr) { EXPECT_NE(why, ""); }
    }
}

// A resource fork given as pieces (more of them than one system call takes, empty ones among
// them) is written in every form as the same fork in one piece is; a write that fails leaves
// nothing behind.
TEST(MacFiles, AForkGivenAsPiecesIsWrittenAsItsBytesWouldBe) {
    const std::vector<UInt8> fork = ReadBytes(SharedForksDir() + "/testfile.rsrc");
    auto pieces = std::make_shared<ResourceForkPieces>();
    for (size_t i = 0; i < fork.size(); ++i) {
        pieces->pieces.push_back({});
        pieces->pieces.push_back(std::span<const UInt8>(fork).subspan(i, 1));
    }
    ASSERT_GT(pieces->pieces.size(), 1024u);
    // A new MacBinary header is dated when it is written: both writes get the same moment.
    PinMacBinaryClockForTesting(0xB0A0C0D0);
    CScopeExit_AC unpin([] { PinMacBinaryClockForTesting(std::nullopt); });
    struct Case {
        ForkContainer form;
        std::string data;
    };
    const Case cases[] = {{ForkContainer::DataFork, ""},
                          {ForkContainer::DataFork, "a data fork too"},
                          {ForkContainer::AppleDouble, kTestfileData},
                          {ForkContainer::MacBinary, kTestfileData},
                          {ForkContainer::AppleSingle, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ForkContainerName(c.form)) + (c.data.empty() ? "" : " with data"));
        TempFolder folder, other;  // one name in each: MacBinary keeps the name
        MacFileImage whole;
        whole.form = c.form;
        whole.dataFork = Bytes(c.data);
        whole.finderInfo = DefaultFinderInfo();
        whole.SetFileType('rsrc');
        whole.rsrcFork = fork;
        MacFileImage inPieces = whole;
        inPieces.rsrcFork.clear();
        inPieces.rsrcForkPieces = pieces;
        ASSERT_EQ(WriteMacFile(other / "file", whole), noErr);
        std::string why;
        ASSERT_EQ(WriteMacFile(folder / "file", inPieces, &why), noErr) << why;
        EXPECT_EQ(ReadBytes(folder / "file"), ReadBytes(other / "file"));
        EXPECT_EQ(ReadBytes(SidecarPath(folder / "file")), ReadBytes(SidecarPath(other / "file")));
        MacFileImage back;
        ASSERT_EQ(ReadMacFile(folder / "file", &back), noErr);
        EXPECT_EQ(back.rsrcFork, fork);

        for (int occurrence : {1, 2}) {
            SCOPED_TRACE("write fault #" + std::to_string(occurrence));
            const std::vector<std::string> before = folder.Names();
            InjectHostFileFaultForTesting(HostFileStep::Write, occurrence);
            const OSErr err = WriteMacFile(folder / "failed", inPieces, &why);
            const bool hit = !HostFileFaultPendingForTesting();
            InjectHostFileFaultForTesting(HostFileStep::Write, 0);
            if (!hit) continue;
            EXPECT_NE(err, noErr);
            EXPECT_EQ(folder.Names(), before) << "a file, a temporary or a sidecar left behind";
        }
    }
}
