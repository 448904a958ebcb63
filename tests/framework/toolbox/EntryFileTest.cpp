// AppleSingle and AppleDouble at the byte level: the layout written, and malformed headers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/toolbox/AppleDouble.h"
#include "framework/toolbox/AppleSingle.h"
#include "framework/toolbox/EntryFile.h"
#include "framework/toolbox/MacErrors.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

using namespace files_test;

namespace {

// An entry file's bytes, field by field.
struct EntryBytes {
    std::vector<UInt8> bytes;
    // Writes the 26-byte header: magic, version, 16 zero filler bytes, then the big-endian entry
    // count. Each Entry adds a 12-byte descriptor, so with n entries the first data byte is at 26
    // + 12n.
    EntryBytes(UInt32 magic, UInt32 version, UInt16 count) {
        Put32(magic);
        Put32(version);
        bytes.resize(bytes.size() + 16, 0);
        bytes.push_back(UInt8(count >> 8));
        bytes.push_back(UInt8(count));
    }
    // Offsets are given by the caller and counted from the start of the file. Every Entry must
    // come before any Data, or the table would not be contiguous.
    EntryBytes& Entry(UInt32 id, UInt32 offset, UInt32 length) {
        Put32(id);
        Put32(offset);
        Put32(length);
        return *this;
    }
    EntryBytes& Data(const std::vector<UInt8>& data) {
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    // Most significant byte first.
    void Put32(UInt32 v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(UInt8(v >> shift));
    }
};

constexpr UInt32 kV2 = 0x00020000;

}  // namespace

TEST(EntryFile, NewSidecarHoldsFinderInfoThenResourceFork) {
    MacFileImage image;
    image.SetFileType('TEXT');
    image.SetCreator('ttxt');
    image.rsrcFork = {0xAA, 0xBB, 0xCC};
    image.dataFork = Bytes("not in a sidecar");
    std::vector<UInt8> sidecar;
    ASSERT_EQ(BuildAppleDouble(image, &sidecar), noErr);
    EntryBytes expected(kAppleDoubleMagic, kV2, 2);
    expected.Entry(kFinderInfoEntry, 50, 32).Entry(kResourceForkEntry, 82, 3);
    // Finder info opens with type then creator, and 24 zero bytes fill it to 32.
    expected.Data(Bytes("TEXTttxt")).Data(std::vector<UInt8>(24, 0)).Data({0xAA, 0xBB, 0xCC});
    EXPECT_EQ(sidecar, expected.bytes);
}

TEST(EntryFile, NewAppleSingleHoldsFinderInfoResourceForkThenDataFork) {
    MacFileImage image;
    image.SetFileType('TEXT');
    image.dataFork = Bytes("dd");
    std::vector<UInt8> file;
    ASSERT_EQ(BuildAppleSingle(image, &file), noErr);
    // An empty resource fork needs no entry in AppleSingle.
    EntryBytes expected(kAppleSingleMagic, kV2, 2);
    expected.Entry(kFinderInfoEntry, 50, 32).Entry(kDataForkEntry, 82, 2);
    // Only the type is set, so the creator and the rest of the 32 bytes are zero.
    expected.Data(Bytes("TEXT")).Data(std::vector<UInt8>(28, 0)).Data(Bytes("dd"));
    EXPECT_EQ(file, expected.bytes);
}

TEST(EntryFile, UnknownEntriesKeepTheirPlaceAndBytes) {
    EntryBytes file(kAppleDoubleMagic, kV2, 3);
    // Three entries end the table at 62, so the unknown entry fills 62..65, the resource fork
    // 66..67 and the comment 68..70.
    file.Entry(0x80000001, 62, 4).Entry(kResourceForkEntry, 66, 2).Entry(kCommentEntry, 68, 3);
    file.Data({1, 2, 3, 4}).Data({0xEE, 0xFF}).Data(Bytes("hey"));
    MacFileImage image;
    ASSERT_EQ(ParseAppleDouble(file.bytes.data(), file.bytes.size(), &image), noErr);
    EXPECT_EQ(image.rsrcFork, (std::vector<UInt8>{0xEE, 0xFF}));
    // There are three items for three entries, with the comment last, so the file's order is kept
    // for writing back.
    ASSERT_EQ(image.otherEntries.size(), 3u);
    EXPECT_EQ(image.otherEntries[0].first, 0x80000001u);
    EXPECT_EQ(image.otherEntries[2].second, Bytes("hey"));
    // No Finder info entry, no Finder info: none is added on the way back.
    std::vector<UInt8> again;
    ASSERT_EQ(BuildAppleDouble(image, &again), noErr);
    // Rebuilding gives the same bytes, so order, offsets and the absence of Finder info all
    // survive.
    EXPECT_EQ(again, file.bytes);
    // A longer resource fork moves the entries after it; they keep their bytes.
    image.rsrcFork.assign(100, 7);
    ASSERT_EQ(BuildAppleDouble(image, &again), noErr);
    MacFileImage reread;
    ASSERT_EQ(ParseAppleDouble(again.data(), again.size(), &reread), noErr);
    EXPECT_EQ(reread.rsrcFork, image.rsrcFork);
    EXPECT_EQ(reread.otherEntries, image.otherEntries);
}

TEST(EntryFile, ShortFinderInfoIsFilledWithZeros) {
    EntryBytes file(kAppleDoubleMagic, kV2, 1);
    // With one entry the table ends at 26 + 12 = 38, and the 8 bytes there hold only type and
    // creator.
    file.Entry(kFinderInfoEntry, 38, 8).Data(Bytes("TEXTttxt"));
    MacFileImage image;
    ASSERT_EQ(ParseAppleDouble(file.bytes.data(), file.bytes.size(), &image), noErr);
    EXPECT_EQ(image.FileType(), OSType('TEXT'));
    EXPECT_EQ(image.Creator(), OSType('ttxt'));
    // The missing 24 bytes read as zero, so the flags are 0.
    EXPECT_EQ(image.FinderFlags(), 0);
}

TEST(EntryFile, AppleSingleDataMarkerIsDroppedFromASidecar) {
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(ContainersDir() + "/testfile.as", &image), noErr);
    std::vector<UInt8> sidecar;
    ASSERT_EQ(BuildAppleDouble(image, &sidecar), noErr);
    MacFileImage reread;
    ASSERT_EQ(ParseAppleDouble(sidecar.data(), sidecar.size(), &reread), noErr);
    // The AppleSingle file had a data fork entry, but the sidecar sits beside the data fork and
    // must not carry one.
    for (const auto& [id, bytes] : reread.otherEntries) EXPECT_NE(id, kDataForkEntry);
    EXPECT_EQ(reread.rsrcFork, image.rsrcFork);
    EXPECT_EQ(reread.finderInfo, image.finderInfo);
}

// Each row: bytes that are no valid entry file, and the words of the error.
struct MalformedEntryCase {
    // A label for the trace.
    const char* what;
    std::vector<UInt8> bytes;
    OSErr error;
    // Only part of the reason text; it is matched as a substring.
    const char* message;
};

TEST(EntryFile, MalformedHeadersAreRefusedWithAReason) {
    auto header = [](UInt16 count) { return EntryBytes(kAppleSingleMagic, kV2, count); };
    // Entry ids 1, 2 and 9 are the data fork, resource fork and Finder info, as the messages show.
    // 0xFFFFFFFF + 0x10 wraps to 15 in 32 bits and must still count as past the end. Two entries
    // need 26 + 24 = 50 bytes, but only one descriptor was written, leaving 38. The last pair
    // overlaps at byte 51.
    const MalformedEntryCase cases[] = {
        {"nothing", {}, eofErr, "AppleSingle file of 0 bytes, shorter than its 26-byte header"},
        {"other magic", EntryBytes(kAppleDoubleMagic, kV2, 0).bytes, paramErr,
         "AppleSingle file without the AppleSingle magic number (0x00051600), found 0x00051607"},
        {"offset plus length wraps 32 bits", header(1).Entry(1, 0xFFFFFFFF, 0x10).bytes, eofErr,
         "data fork entry runs past the end of the file (offset 4294967295, length 16"},
        {"length past the end", header(1).Entry(2, 38, 1).bytes, eofErr, "resource fork entry runs past the end"},
        {"table cut short", header(2).Entry(1, 50, 0).bytes, eofErr,
         "AppleSingle header with 2 entries, the entry table runs past the end of the file (it needs 50 "
         "bytes, the "
         "file has 38)"},
        {"two Finder infos", header(2).Entry(9, 50, 1).Entry(9, 51, 1).Data({0, 0}).bytes, paramErr,
         "two Finder info entries"},
        {"unknown entries overlap", header(2).Entry(20, 50, 2).Entry(21, 51, 1).Data({0, 0}).bytes, paramErr,
         "entry 0x00000014 entry overlaps the entry 0x00000015 entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MacFileImage image;
        // The image is seeded so that each case can check that a refused file leaves it untouched.
        image.dataFork = {9};
        std::string why;
        EXPECT_EQ(ParseAppleSingle(c.bytes.data(), c.bytes.size(), &image, &why), c.error);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
        EXPECT_EQ(image.dataFork, std::vector<UInt8>{9});
    }
}

TEST(EntryFile, EmptyAndZeroLengthEntriesAreFine) {
    EntryBytes none(kAppleSingleMagic, kV2, 0);
    MacFileImage image;
    EXPECT_EQ(ParseAppleSingle(none.bytes.data(), none.bytes.size(), &image), noErr);
    EXPECT_TRUE(image.otherEntries.empty());
    // A zero-length entry may point anywhere inside the file, even at its start.
    EntryBytes zero(kAppleSingleMagic, kV2, 2);
    // The file is 50 bytes, so the data fork entry points exactly at its end, and the comment
    // entry points at its start.
    zero.Entry(kCommentEntry, 0, 0).Entry(kDataForkEntry, 50, 0);
    EXPECT_EQ(ParseAppleSingle(zero.bytes.data(), zero.bytes.size(), &image), noErr);
    // Both empty entries still appear in otherEntries.
    EXPECT_EQ(image.otherEntries.size(), 2u);
}

// unar reads AppleSingle and AppleDouble independently of us; when it is installed it checks
// that what we write is what other programs expect.
TEST(EntryFile, WrittenAppleSingleIsReadByUnar) {
    // command -v exits non-zero when unar is not on the path.
    if (std::system("command -v unar >/dev/null 2>&1") != 0) GTEST_SKIP() << "unar is not installed";
    TempFolder folder;
    MacFileImage image;
    ASSERT_EQ(ReadMacFile(ContainersDir() + "/testfile.bin", &image), noErr);
    // The image is forced to AppleSingle with no extra entries, so only the forks and Finder info
    // are compared.
    image.form = ForkContainer::AppleSingle;
    image.otherEntries.clear();
    ASSERT_EQ(WriteMacFile(folder / "single", image), noErr);
    fs::create_directory(folder / "out");
    // -k hidden has unar put the resource fork in a hidden ._ sidecar, which is why the unpacked
    // file reads back as AppleDouble.
    std::string command = "cd '" + folder / "out" + "' && unar -q -D -k hidden ../single >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    MacFileImage unpacked;
    std::string why;
    ASSERT_EQ(ReadMacFile(folder / "out/single", &unpacked, &why), noErr) << why;
    EXPECT_EQ(unpacked.form, ForkContainer::AppleDouble);
    EXPECT_EQ(unpacked.dataFork, image.dataFork);
    EXPECT_EQ(unpacked.rsrcFork, image.rsrcFork);
    EXPECT_EQ(unpacked.FileType(), image.FileType());
    EXPECT_EQ(unpacked.Creator(), image.Creator());
}
