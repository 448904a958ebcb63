// The decompressors on data whose expansion is worked out by hand or made by the test's own
// compressors, damaged data as rows that each must fail cleanly, and the Resource Manager handing
// a compressed resource over expanded while it keeps and copies the bytes as stored.
#include "framework/toolbox/ResourceCompression.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/CompressedResourceBuilder.h"

using namespace compressed_test;

namespace {

using Bytes = std::vector<UInt8>;

// Takes the first operand by value so the result is built in place of it; Cat(Header(...), {...})
// is how each row below puts a header in front of the body that follows it.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each row: stored bytes and the expansion worked out by hand.
struct KnownCase {
    // Passed to SCOPED_TRACE, so a failing row is reported by this description.
    const char* what;
    Bytes stored;
    Bytes expanded;
};

// The damaged rows below show what Header's three arguments are: the header version, the expanded
// size and the 'dcmp' number. Version 8 goes with 'dcmp' 0 and version 9 with 'dcmp' 2, and the
// stated size must equal the length of the expanded column, for example 14 in the first row and 22
// in the jump-table row. The 'dcmp' 2 rows may add four bytes: the last holds the flags, and the
// third holds the table length less one, so 1 means a table of two words.
const KnownCase kKnown[] = {
    {"'dcmp' 0: a kept literal, a reference back to it, three table words",
     Cat(Header(8, 14, 0), {0x12, 'A', 'B', 'C', 'D', 0x23, 0x4B, 0x4C, 0xFC, 0xFF}),
     {'A', 'B', 'C', 'D', 'A', 'B', 'C', 'D', 0x00, 0x00, 0x4E, 0xBA, 0x41, 0xE8}},
    {"'dcmp' 0: the last table word and a literal whose length has a byte of its own",
     Cat(Header(8, 4, 0), {0xFD, 0x00, 0x01, 'x', 'y', 0xFF}),
     {0x48, 0x41, 'x', 'y'}},
    {"'dcmp' 0: an odd size drops the padding of the last word",
     Cat(Header(8, 3, 0), {0x02, 'a', 'b', 'c', 0x00, 0xFF}),
     {'a', 'b', 'c'}},
    {"'dcmp' 0: runs of a byte and of a word (a two-byte integer)",
     Cat(Header(8, 7, 0), {0xFE, 0x02, 0x41, 0x02, 0xFE, 0x03, 0xD2, 0x34, 0x01, 0xFF}),
     {'A', 'A', 'A', 0x12, 0x34, 0x12, 0x34}},
    {"'dcmp' 0: 16-bit deltas, one up and one down",
     Cat(Header(8, 6, 0), {0xFE, 0x04, 0x10, 0x02, 0x01, 0xFF, 0xFF}),
     {0x00, 0x10, 0x00, 0x11, 0x00, 0x10}},
    {"'dcmp' 0: 32-bit deltas from a five-byte integer",
     Cat(Header(8, 8, 0), {0xFE, 0x06, 0xFF, 0x00, 0x01, 0x00, 0x00, 0x01, 0x7F, 0xFF}),
     {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x7F}},
    {"'dcmp' 0: a jump table of two entries of segment 3",
     Cat(Header(8, 22, 0), {0xFE, 0x00, 0x03, 0x02, 0x10, 0x0E, 0xFF}),
     {0x3F, 0x3C, 0x00, 0x03, 0xA9, 0xF0, 0x00, 0x10, 0x3F, 0x3C, 0x00,
      0x03, 0xA9, 0xF0, 0x00, 0x18, 0x3F, 0x3C, 0x00, 0x03, 0xA9, 0xF0}},
    {"'dcmp' 2: untagged through the default table, an odd last byte as it is",
     Cat(Header(9, 7, 2), {0x00, 0x02, 0x03, 'z'}),
     {0x00, 0x00, 0x4E, 0xBA, 0x20, 0x6E, 'z'}},
    {"'dcmp' 2: tagged, a literal word between two table words",
     Cat(Header(9, 6, 2, {0, 0, 0, 0x02}), {0xA0, 0x01, 0x12, 0x34, 0xFF}),
     {0x00, 0x08, 0x12, 0x34, 0x02, 0x20}},
    {"'dcmp' 2: a table of two words that the data bring",
     Cat(Header(9, 6, 2, {0, 0, 1, 0x01}), {0xBE, 0xEF, 0xCA, 0xFE, 0x01, 0x00, 0x01}),
     {0xCA, 0xFE, 0xBE, 0xEF, 0xCA, 0xFE}},
};

// ASSERT_EQ inside the loop ends the whole test at the first row that does not expand and prints
// the decompressor's reason. A wrong expansion only marks its row, and the loop goes on to the
// next.
TEST(ResourceCompression, ExpandsHandAssembledDataToTheirWorkedOutBytes) {
    for (const KnownCase& c : kKnown) {
        SCOPED_TRACE(c.what);
        Bytes expanded;
        std::string why;
        ASSERT_EQ(ExpandCompressedResource(c.stored, &expanded, &why), noErr) << why;
        EXPECT_EQ(expanded, c.expanded);
    }
}

// Gives the same bytes for the same seed each time, using a linear congruential step that wraps
// modulo 2^32 and keeps bits 16 to 23 of the state. Every third block of 64 bytes is zeros: i =
// 100 gives (100 / 64) % 3 = 1 and a zero, while i = 200 gives 3 % 3 = 0 and a pseudo-random byte.
Bytes Sample(size_t size, UInt32 seed) {
    Bytes out(size);
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245 + 12345;
        // Mostly words of their own, with repeats, runs and words of the tables among them.
        out[i] = (i / 64) % 3 == 1 ? UInt8(0) : UInt8(seed >> 16);
    }
    return out;
}

// Words of 'dcmp' 2's default table only, for its untagged form.
Bytes TableWords(size_t words) {
    Bytes out;
    const auto table = Dcmp2DefaultTable();
    // Steps through the table seven entries at a time, modulo its size, and writes each word
    // big-endian, so 100 words give 200 bytes.
    for (size_t i = 0; i < words; ++i) AppendBigEndian16(out, table[(i * 7) % table.size()]);
    return out;
}

struct RoundTripCase {
    const char* what;
    Bytes plain;
    // This is a plain function pointer, so the 'dcmp' 2 rows pass lambdas without captures that
    // fix the form.
    Bytes (*compress)(std::span<const UInt8>);
};

// Each row has its own seed, so no two inputs are the same. The sizes include an odd one (301) and
// an empty one, and the custom-table row's 40 equal bytes are 20 copies of one word.
const RoundTripCase kRoundTrips[] = {
    {"'dcmp' 0, an icon's 128 bytes", Sample(128, 1), CompressDcmp0},
    {"'dcmp' 0, an odd size", Sample(301, 2), CompressDcmp0},
    // Enough different words that the back references need all four of their forms.
    {"'dcmp' 0, more kept literals than a byte can number", Sample(4000, 3), CompressDcmp0},
    {"'dcmp' 0, nothing", {}, CompressDcmp0},
    {"'dcmp' 2 tagged", Sample(999, 4), [](std::span<const UInt8> p) { return CompressDcmp2(p, Dcmp2Form::kTagged); }},
    {"'dcmp' 2 untagged", TableWords(100),
     [](std::span<const UInt8> p) { return CompressDcmp2(p, Dcmp2Form::kUntagged); }},
    {"'dcmp' 2 with the data's own table", Bytes(40, 0x5A),
     [](std::span<const UInt8> p) { return CompressDcmp2(p, Dcmp2Form::kCustomTable); }},
};

// The plain input can only come back if the compressor and decompressor agree on every code, so
// each row tests both sides of the format at once.
TEST(ResourceCompression, ExpandsWhatTheTestsCompressorsMadeBackToTheirInput) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        const Bytes stored = c.compress(c.plain);
        Bytes expanded;
        std::string why;
        ASSERT_EQ(ExpandCompressedResource(stored, &expanded, &why), noErr) << why;
        EXPECT_EQ(expanded, c.plain);
    }
}

// Each row: damaged or unknown stored bytes and words the error must say.
struct DamagedCase {
    const char* what;
    Bytes stored;
    // The reason only has to contain this text, not equal it, so the wording around it may change.
    const char* says;
};

// Rows made by changing one byte of a good header use a lambda that is called at once, because a
// byte cannot be overwritten inside an initializer. The expected messages show that byte 5 holds
// the header length, byte 6 the version and byte 7 the attributes. The whole header is 18 bytes.
const DamagedCase kDamaged[] = {
    {"a header cut short",
     [] {
         Bytes h = Header(8, 4, 0);
         // Keeps 10 of the 18 header bytes, which gives the "10 of 18" in the message.
         h.resize(10);
         return h;
     }(),
     "cut short (10 of 18"},
    {"no signature",
     [] {
         Bytes h = Header(8, 4, 0);
         h[0] = 0;
         return h;
     }(),
     "signature"},
    {"a header length of 20",
     [] {
         Bytes h = Header(8, 4, 0);
         // The header-length byte is set to 20, and the message quotes that value back.
         h[5] = 20;
         return h;
     }(),
     "length as 20"},
    {"header version 7",
     [] {
         Bytes h = Header(8, 4, 0);
         h[6] = 7;
         return h;
     }(),
     "version 7, not 8 or 9"},
    {"header attributes 0",
     [] {
         Bytes h = Header(8, 4, 0);
         h[7] = 0;
         return h;
     }(),
     "attributes 0x00"},
    {"a size past the most a resource holds", Cat(Header(8, kMaxExpandedResourceSize + 1, 0), {0xFF}), "more than"},
    {"a decompressor this program has not", Cat(Header(8, 4, 5), {0xFF}), "'dcmp' 5, a decompressor"},
    {"'dcmp' 0 under a version-9 header", Cat(Header(9, 2, 0), {0x4B, 0xFF}), "version 9, not 8"},
    {"'dcmp' 2 under a version-8 header", Cat(Header(8, 2, 2), {0x00}), "version 8, not 9"},
    {"'dcmp' 0 without its end code", Cat(Header(8, 2, 0), {0x4B}), "without their end code"},
    {"'dcmp' 0 literal past the data's end", Cat(Header(8, 8, 0), {0x04, 'a', 'b'}), "literal runs past"},
    {"'dcmp' 0 reference to a literal never kept", Cat(Header(8, 4, 0), {0x01, 'a', 'b', 0x23, 0xFF}),
     "kept literal 0 of 0"},
    {"'dcmp' 0 reference cut short", Cat(Header(8, 4, 0), {0x22, 0x01}), "inside a back reference"},
    {"'dcmp' 0 growing past the stated size", Cat(Header(8, 2, 0), {0x4B, 0x4B, 0xFF}), "expand past the 2 bytes"},
    {"'dcmp' 0 ending short of the stated size", Cat(Header(8, 8, 0), {0x4B, 0xFF}), "after 2 of the 8 bytes"},
    {"'dcmp' 0 unknown extended code", Cat(Header(8, 4, 0), {0xFE, 0x05, 0xFF}), "unknown extended code 0x05"},
    {"'dcmp' 0 run of two thousand million bytes",
     Cat(Header(8, 4, 0), {0xFE, 0x02, 0x41, 0xFF, 0x7F, 0xFF, 0xFF, 0xFE, 0xFF}), "expand past the 4 bytes"},
    {"'dcmp' 0 run of a value wider than a byte", Cat(Header(8, 4, 0), {0xFE, 0x02, 0xC1, 0x00, 0x01, 0xFF}),
     "times the value 256"},
    {"'dcmp' 0 jump table of no entries", Cat(Header(8, 6, 0), {0xFE, 0x00, 0x03, 0x00, 0xFF}), "0 entries"},
    {"'dcmp' 0 jump table address past 16 bits",
     Cat(Header(8, 22, 0), {0xFE, 0x00, 0x03, 0x02, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x07, 0xFF}), "out of 16 bits"},
    {"'dcmp' 0 integer cut short", Cat(Header(8, 4, 0), {0xFE, 0x04, 0xFF, 0x00}), "inside a run of deltas"},
    {"'dcmp' 2 unknown flags", Cat(Header(9, 2, 2, {0, 0, 0, 0x04}), {0x00}), "unknown flags 0x04"},
    {"'dcmp' 2 table longer than the data", Cat(Header(9, 2, 2, {0, 0, 9, 0x01}), {0x00, 0x01, 0x00}),
     "shorter than their table of 10 words"},
    {"'dcmp' 2 code past its own table", Cat(Header(9, 2, 2, {0, 0, 1, 0x01}), {0x00, 0x01, 0x00, 0x02, 0x05}),
     "entry 5 of a table of 2"},
    {"'dcmp' 2 odd size without its last byte", Header(9, 3, 2), "last byte of an odd size"},
    {"'dcmp' 2 literal word cut short", Cat(Header(9, 4, 2, {0, 0, 0, 0x02}), {0x00, 0x12, 0x34, 0x56}),
     "literal word runs past"},
    {"'dcmp' 2 growing past the stated size", Cat(Header(9, 2, 2), {0x00, 0x00}), "expand past the 2 bytes"},
    {"'dcmp' 2 ending short of the stated size", Cat(Header(9, 6, 2), {0x00}), "after 2 of the 6 bytes"},
};

// Every row must give CantDecompress, whatever the cause. expanded starts with three bytes, so the
// last check shows that a failure empties the output instead of leaving old or half-written bytes
// in it. The run of two thousand million bytes in the table fails against the stated 4 bytes, so
// the size check catches a huge run count.
TEST(ResourceCompression, DamagedOrUnknownDataFailCleanlyAndSayWhy) {
    for (const DamagedCase& c : kDamaged) {
        SCOPED_TRACE(c.what);
        Bytes expanded = {1, 2, 3};
        std::string why;
        EXPECT_EQ(ExpandCompressedResource(c.stored, &expanded, &why), CantDecompress);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_TRUE(expanded.empty());
    }
}

// --- The Resource Manager -------------------------------------------------------------------

// A file in memory holding 'ICON' 128 compressed with 'dcmp' 0, 'PICT' 129 with 'dcmp' 2 and
// 'ICON' 130 with a decompressor this program has not; closed when the test ends.
class CompressedFile {
public:
    // Members are initialized in the order they are declared, and that puts fIcon and fPicture
    // before the stored forms made from them. If the declarations were reordered, the compressors
    // would read members that are not yet constructed. ICON 130's stored bytes name 'dcmp' 5,
    // which the damaged rows show has no decompressor.
    CompressedFile()
        : fIcon(Sample(128, 7)), fPicture(Sample(77, 8)), fStoredIcon(CompressDcmp0(fIcon)),
          fStoredPicture(CompressDcmp2(fPicture, Dcmp2Form::kTagged)),
          fStoredUnknown(Cat(Header(8, 128, 5), {0x4B, 0xFF})) {
        ResourceForkMap map;
        // Resource 128 also carries resPurgeable, so the tests can see that attributes other than
        // resCompressed survive loading, copying and rewriting.
        map.types.push_back({'ICON',
                             {{128, UInt8(resPurgeable | resCompressed), false, {}, fStoredIcon},
                              {130, UInt8(resCompressed), false, {}, fStoredUnknown}}});
        map.types.push_back({'PICT', {{129, UInt8(resCompressed), true, "Picture", fStoredPicture}}});
        std::vector<UInt8> fork;
        EXPECT_EQ(WriteResourceFork(map, &fork), noErr);
        fRef = OpenResFileFromMemory(fork, false, "compressed");
        EXPECT_NE(fRef, kResFileNotOpened);
    }
    ~CompressedFile() {
        // The global load flag is turned back on first, because one test turns it off. If it
        // stayed off, later code would get handles whose data was never read.
        SetResLoad(true);
        CloseResFile(fRef);
    }
    CompressedFile(const CompressedFile&) = delete;
    CompressedFile& operator=(const CompressedFile&) = delete;

    // What the file would write now, for (type, id): attributes and bytes.
    std::pair<UInt8, Bytes> Written(ResType type, ResID id) const {
        // Parses the bytes the open file would write now, so a test sees the attributes and data
        // as stored, not as loaded into a handle. If no resource matches (type, id), it records a
        // failure and returns an empty pair.
        const Bytes fork = GetResFileBytes(fRef);
        ResourceForkMap map;
        EXPECT_EQ(ParseResourceFork(fork, &map), noErr);
        for (const auto& t : map.types)
            for (const auto& r : t.resources)
                if (t.type == type && r.id == id) return {r.attributes, Bytes(r.data.begin(), r.data.end())};
        ADD_FAILURE() << "no such resource written";
        return {};
    }

    SInt16 fRef = kResFileNotOpened;
    Bytes fIcon, fPicture, fStoredIcon, fStoredPicture, fStoredUnknown;
};

// A null handle gives an empty vector, so a comparison fails instead of dereferencing null.
Bytes BytesOf(Handle h) { return h ? Bytes(*h, *h + GetHandleSize(h)) : Bytes(); }

TEST(CompressedResources, LoadExpandedWhileTheFileKeepsTheStoredBytes) {
    CompressedFile file;
    Handle icon = Get1Resource('ICON', 128);
    ASSERT_NE(icon, nullptr) << ResErrorMessage();
    EXPECT_EQ(BytesOf(icon), file.fIcon);
    EXPECT_EQ(GetResAttrs(icon), resPurgeable | resCompressed);
    // On disk the icon takes the size of its stored stream, while GetMaxResourceSize reports the
    // 128 expanded bytes.
    EXPECT_EQ(GetResourceSizeOnDisk(icon), Size(file.fStoredIcon.size()));
    EXPECT_EQ(GetMaxResourceSize(icon), Size(file.fIcon.size()));
    Handle picture = Get1Resource('PICT', 129);
    ASSERT_NE(picture, nullptr) << ResErrorMessage();
    EXPECT_EQ(BytesOf(picture), file.fPicture);

    // A rewrite of the file for another change keeps them as stored.
    Handle added = NewHandle(2);
    // Adding an unrelated resource gives the file something to write. Both compressed resources
    // must then come back in Written exactly as stored, with their attributes, neither written
    // expanded nor compressed again.
    AddResource(added, 'TEXT', 1, nullptr);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_EQ(file.Written('ICON', 128), std::make_pair(UInt8(resPurgeable | resCompressed), file.fStoredIcon));
    EXPECT_EQ(file.Written('PICT', 129), std::make_pair(UInt8(resCompressed), file.fStoredPicture));
}

TEST(CompressedResources, CopiesTakeTheStoredBytesEvenOfALoadedResource) {
    CompressedFile file;
    Handle icon = Get1Resource('ICON', 128);
    ASSERT_NE(icon, nullptr);
    // The handle holds the expanded 128 bytes, yet this copy holds the compressed stream.
    Handle copy = CopyResourceAsStored(icon);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(BytesOf(copy), file.fStoredIcon);
    DisposeHandle(copy);

    // Passing the source's attributes, resCompressed included, keeps the new ID 200 stored as the
    // same compressed bytes.
    AddResourceCopy(icon, 'ICON', 200, nullptr, GetResAttrs(icon));
    ASSERT_EQ(ResError(), noErr);
    EXPECT_EQ(file.Written('ICON', 200), std::make_pair(UInt8(resPurgeable | resCompressed), file.fStoredIcon));

    // An expansion copied by hand and called compressed is kept plain: its bytes are no stream.
    Handle expanded = icon;
    ASSERT_EQ(HandToHand(&expanded), noErr);
    AddResourceCopy(expanded, 'ICON', 201, nullptr, resCompressed);
    DisposeHandle(expanded);
    EXPECT_EQ(file.Written('ICON', 201), std::make_pair(UInt8(0), file.fIcon));
}

TEST(CompressedResources, AChangedExpansionIsWrittenPlain) {
    CompressedFile file;
    Handle picture = Get1Resource('PICT', 129);
    ASSERT_NE(picture, nullptr);
    (*picture)[0] = 0x7E;
    // ChangedResource and then WriteResource write the edited expansion. The handle loses
    // resCompressed, and Written shows the 77 plain bytes with their first byte changed, not a new
    // compressed stream.
    ChangedResource(picture);
    WriteResource(picture);
    ASSERT_EQ(ResError(), noErr);
    Bytes changed = file.fPicture;
    changed[0] = 0x7E;
    EXPECT_EQ(GetResAttrs(picture) & resCompressed, 0);
    EXPECT_EQ(file.Written('PICT', 129), std::make_pair(UInt8(0), changed));
}

TEST(CompressedResources, OneThatCannotBeExpandedLoadsAsNothingButIsCopiedWhole) {
    CompressedFile file;
    // The load fails outright: there is no handle, the error is CantDecompress, and the message
    // names both the resource and the decompressor.
    EXPECT_EQ(Get1Resource('ICON', 130), nullptr);
    EXPECT_EQ(ResError(), CantDecompress);
    EXPECT_NE(ResErrorMessage().find("'ICON' 130"), std::string::npos) << ResErrorMessage();
    EXPECT_NE(ResErrorMessage().find("'dcmp' 5"), std::string::npos) << ResErrorMessage();

    // With loading off, Get1Resource returns a handle without reading its data, which is the only
    // way this test can reach a resource that cannot be expanded. Loading is turned back on at
    // once, and LoadResource still fails.
    SetResLoad(false);
    Handle unread = Get1Resource('ICON', 130);
    SetResLoad(true);
    ASSERT_NE(unread, nullptr);
    LoadResource(unread);
    EXPECT_EQ(ResError(), CantDecompress);
    // Copying needs no expansion, so a resource that cannot be expanded is still copied whole and
    // can be added under a new ID with its own attributes.
    Handle copy = CopyResourceAsStored(unread);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(BytesOf(copy), file.fStoredUnknown);
    DisposeHandle(copy);
    AddResourceCopy(unread, 'ICON', 202, nullptr, GetResAttrs(unread));
    EXPECT_EQ(file.Written('ICON', 202), std::make_pair(UInt8(resCompressed), file.fStoredUnknown));
}

}  // namespace
