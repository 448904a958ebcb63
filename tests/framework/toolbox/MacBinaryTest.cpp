#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/MacBinary.h"
#include "framework/toolbox/MacErrors.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

// A MacBinary II header with a valid CRC, for cases to spoil one field of.
std::vector<UInt8> Header(UInt32 dataLength, UInt32 rsrcLength, UInt8 version = 129) {
    std::vector<UInt8> h(128, 0);
    h[1] = 4;
    std::copy_n("name", 4, h.begin() + 2);
    std::copy_n("TEXTttxt", 8, h.begin() + 65);
    for (int i = 0; i < 4; ++i) {
        h[83 + i] = UInt8(dataLength >> (24 - 8 * i));
        h[87 + i] = UInt8(rsrcLength >> (24 - 8 * i));
    }
    h[122] = version;
    h[123] = version ? 129 : 0;
    return h;
}

std::vector<UInt8> WithCRC(std::vector<UInt8> h) {
    UInt16 crc = MacBinaryCRC(h.data(), 124);
    h[124] = UInt8(crc >> 8);
    h[125] = UInt8(crc);
    return h;
}

std::vector<UInt8> Padded(std::vector<UInt8> bytes, size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

std::vector<UInt8> Concat(std::vector<UInt8> a, const std::vector<UInt8>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(MacBinary, CRCIsXModem) {
    const char* check = "123456789";
    EXPECT_EQ(MacBinaryCRC(reinterpret_cast<const UInt8*>(check), 9), 0x31C3);
    EXPECT_EQ(MacBinaryCRC(nullptr, 0), 0);
}

TEST(MacBinary, NewFileHasAVersionIIHeaderAndPaddedForks) {
    constexpr UInt32 kMoment = 0xE1F2A3B4;
    PinMacBinaryClockForTesting(kMoment);
    CScopeExit_AC unpin([] { PinMacBinaryClockForTesting(std::nullopt); });
    MacFileImage image;
    image.SetFileType('TEXT');
    image.SetCreator('ttxt');
    image.SetFinderFlags(0x0120);
    image.dataFork = Bytes("hello");
    image.rsrcFork.assign(129, 0x5A);
    std::vector<UInt8> file;
    ASSERT_EQ(BuildMacBinary(image, "Report", &file), noErr);
    ASSERT_EQ(file.size(), 128u + 128u + 256u);
    EXPECT_EQ(file[1], 6);
    EXPECT_EQ(std::string(file.begin() + 2, file.begin() + 8), "Report");
    EXPECT_EQ(std::string(file.begin() + 65, file.begin() + 73), "TEXTttxt");
    EXPECT_EQ(file[73], 0x01);   // Finder flags, high byte
    EXPECT_EQ(file[101], 0x20);  // and low byte
    EXPECT_EQ(file[122], 129);
    EXPECT_EQ(file[123], 129);
    EXPECT_EQ((file[124] << 8) | file[125], MacBinaryCRC(file.data(), 124));
    // Created and modified at the moment the header was made.
    const std::vector<UInt8> moment = {0xE1, 0xF2, 0xA3, 0xB4};
    EXPECT_EQ(std::vector<UInt8>(file.begin() + 91, file.begin() + 95), moment);
    EXPECT_EQ(std::vector<UInt8>(file.begin() + 95, file.begin() + 99), moment);
    EXPECT_EQ(std::string(file.begin() + 128, file.begin() + 133), "hello");
    EXPECT_TRUE(std::all_of(file.begin() + 133, file.begin() + 256, [](UInt8 b) { return b == 0; }));
    MacFileImage reread;
    ASSERT_EQ(ParseMacBinary(file.data(), file.size(), &reread), noErr);
    EXPECT_EQ(reread.dataFork, image.dataFork);
    EXPECT_EQ(reread.rsrcFork, image.rsrcFork);
    EXPECT_EQ(reread.finderInfo, image.finderInfo);
}

TEST(MacBinary, NameComesFromTheFileWithoutItsSuffix) {
    TempFolder folder;
    MacFileImage image;
    image.form = ForkContainer::MacBinary;
    image.dataFork = Bytes("x");
    ASSERT_EQ(WriteMacFile(folder / "Caf\xC3\xA9 a:b.BIN", image), noErr);
    std::vector<UInt8> file = ReadBytes(folder / "Caf\xC3\xA9 a:b.BIN");
    // Mac Roman, the colon of the disk name shown as the Mac's slash.
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 2 + file[1]), "\x08"
                                                                         "Caf\x8E a/b");
}

TEST(MacBinary, VersionIIIKeepsTheExtendedFinderInfo) {
    std::vector<UInt8> h = Header(0, 0, 130);
    h[123] = 129;
    std::copy_n("mBIN", 4, h.begin() + 102);
    h[106] = 3;     // script
    h[107] = 0x40;  // extended flags
    std::vector<UInt8> file = WithCRC(h);
    MacFileImage image;
    ASSERT_EQ(ParseMacBinary(file.data(), file.size(), &image), noErr);
    EXPECT_EQ(image.finderInfo[24], 3);
    EXPECT_EQ(image.finderInfo[25], 0x40);
    image.finderInfo[25] = 0x20;
    std::vector<UInt8> again;
    ASSERT_EQ(BuildMacBinary(image, "", &again), noErr);
    EXPECT_EQ(again[107], 0x20);
    EXPECT_EQ((again[124] << 8) | again[125], MacBinaryCRC(again.data(), 124));
}

TEST(MacBinary, CommentAndSecondaryHeaderSurviveARewrite) {
    std::vector<UInt8> h = Header(3, 0);
    h[99] = 0;
    h[100] = 7;   // comment length
    h[121] = 10;  // secondary header length
    std::vector<UInt8> file = WithCRC(h);
    file = Concat(file, Padded(Bytes("secondary!"), 128));
    file = Concat(file, Padded(Bytes("abc"), 128));
    file = Concat(file, Padded(Bytes("comment"), 128));
    MacFileImage image;
    std::string why;
    ASSERT_EQ(ParseMacBinary(file.data(), file.size(), &image, &why), noErr) << why;
    EXPECT_EQ(image.dataFork, Bytes("abc"));
    ASSERT_EQ(image.otherEntries.size(), 1u);
    EXPECT_EQ(image.otherEntries[0].first, kCommentEntry);
    EXPECT_EQ(image.otherEntries[0].second, Bytes("comment"));
    std::vector<UInt8> again;
    ASSERT_EQ(BuildMacBinary(image, "", &again), noErr);
    EXPECT_EQ(again, file);
}

TEST(MacBinary, VersionIIsTakenOnlyWhenUnmistakable) {
    std::vector<UInt8> rsrc(300, 1);
    std::vector<UInt8> h = Header(0, 300, 0);
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        bool looks;
    };
    std::vector<UInt8> spoiled = h;
    spoiled[110] = 1;
    std::vector<UInt8> noName = h;
    noName[1] = 0;
    const Case cases[] = {
        {"forks padded", Concat(h, Padded(rsrc, 384)), true},
        {"last fork unpadded", Concat(h, rsrc), true},
        {"bytes beyond the padding", Concat(h, Padded(rsrc, 385)), false},
        {"fork cut short", Concat(h, Padded(rsrc, 299)), false},
        {"bytes where version I has none", Concat(spoiled, Padded(rsrc, 384)), false},
        {"no name", Concat(noName, Padded(rsrc, 384)), false},
        {"header alone claiming a fork", h, false},
        {"version II header, any length", Header(0, 300), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LooksLikeMacBinary(c.bytes.data(), c.bytes.size()), c.looks);
    }
}

// Each row: a header spoiled in one way, the error, and the words that must say so.
TEST(MacBinary, MalformedHeadersAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
        OSErr error;
        const char* message;
    };
    auto spoil = [](std::vector<UInt8> h, size_t at, UInt8 value, bool fixCRC = true) {
        h[at] = value;
        return fixCRC ? WithCRC(h) : h;
    };
    const Case cases[] = {
        {"short", std::vector<UInt8>(127, 0), eofErr, "MacBinary file of 127 bytes, shorter than its 128-byte header"},
        {"byte 0", spoil(Header(0, 0), 0, 1), paramErr, "non-zero bytes at offsets 0 and 74"},
        {"name length 0", spoil(Header(0, 0), 1, 0), paramErr, "MacBinary II header with a name of 0 characters"},
        {"name length 64", spoil(Header(0, 0), 1, 64), paramErr, "a name of 64 characters (1 to 63 allowed)"},
        {"version byte", spoil(Header(0, 0), 122, 7), paramErr, "version byte 7"},
        {"reader too old", spoil(Header(0, 0), 123, 131), paramErr, "needs a reader of version 131"},
        {"bad CRC", spoil(WithCRC(Header(0, 0)), 66, 'X', false), paramErr, "MacBinary II header with CRC 0x"},
        {"data fork past the end", WithCRC(Header(10, 0)), eofErr,
         "MacBinary II header with a 10-byte data fork that runs past the end of the file (it ends at 138, "
         "the "
         "file has 128 bytes)"},
        {"fork above 2 GB", WithCRC(Header(0x80000000, 0)), paramErr, "data fork length above 2 GB"},
        {"huge fork past the end", WithCRC(Header(0, 0x7FFFFFFF)), eofErr, "resource fork that runs past"},
        {"secondary header past the end", spoil(Header(0, 0), 121, 50), eofErr, "50-byte secondary header"},
        {"comment past the end", spoil(Header(0, 0), 100, 9), eofErr, "9-byte comment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MacFileImage image;
        image.rsrcFork = {4};
        std::string why;
        EXPECT_EQ(ParseMacBinary(c.bytes.data(), c.bytes.size(), &image, &why), c.error);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
        EXPECT_EQ(image.rsrcFork, std::vector<UInt8>{4});
    }
}

// hfsutils (installed by tools/setup) reads MacBinary on its own: a file we write goes into an HFS
// volume and comes out again with the same forks and Finder info.
TEST(MacBinary, WrittenFilesAreReadByHfsutils) {
    if (std::system("command -v hcopy >/dev/null 2>&1") != 0) GTEST_SKIP() << "hfsutils is not installed";
    TempFolder folder;
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(ContainersDir() + "/appledouble/testfile", &image), noErr);
    image.form = ForkContainer::MacBinary;
    image.otherEntries.clear();
    ASSERT_EQ(WriteMacFile(folder / "ours.bin", image), noErr);
    // hfsutils keeps its current volume in $HOME; each test run gets a home of its own.
    std::string f = "'" + folder.Path() + "'";
    std::string command = "cd " + f + " && export HOME=" + f +
                          " && dd if=/dev/zero of=vol.hfs bs=1k count=800 2>/dev/null"
                          " && hformat -l T vol.hfs >/dev/null && hmount vol.hfs >/dev/null"
                          " && hcopy -m ours.bin :inside && hcopy -m :inside back.bin && humount vol.hfs >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    MacFileImage back;
    std::string why;
    ASSERT_EQ(ReadMacFile(folder / "back.bin", &back, &why), noErr) << why;
    EXPECT_EQ(back.form, ForkContainer::MacBinary);
    EXPECT_EQ(back.dataFork, image.dataFork);
    EXPECT_EQ(back.rsrcFork, image.rsrcFork);
    EXPECT_EQ(back.FileType(), image.FileType());
    EXPECT_EQ(back.Creator(), image.Creator());
}
