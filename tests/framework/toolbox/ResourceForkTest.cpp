/*
 * Tests the fork parser and writer against the three real fixture forks, the writer-built
 * SampleFork, and forks damaged one field at a time. The anonymous-namespace helpers read and
 * write big-endian fields directly in fork bytes. They find the map, type list, name list and each
 * reference, so a test can break or normalise exactly one field. The tests cover exact reading,
 * round trips, byte-for-byte layout, the format's size limits, and parser refusals with a readable
 * reason. They also check that the pieces writer joins to the same fork while sharing resource
 * bytes. A last test checks the committed fuzz seeds and malformed files against what the code
 * makes, and rewrites them when VANTIX_REGENERATE is set.
 */
#include "framework/toolbox/ResourceFork.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "framework/toolbox/MacErrors.h"
#include "tests/framework/toolbox/ResourceTestSupport.h"

using namespace resource_test;

namespace {

// Reads a big-endian 32-bit field; bytes 00 00 01 00 give 0x100. operator[] does no bounds check,
// so at + 4 must stay within f.
UInt32 Get32(const std::vector<UInt8>& f, size_t at) {
    return (UInt32(f[at]) << 24) | (UInt32(f[at + 1]) << 16) | (UInt32(f[at + 2]) << 8) | f[at + 3];
}
// Big-endian 16-bit read, with the same precondition: at + 2 must stay within f.
UInt16 Get16(const std::vector<UInt8>& f, size_t at) { return UInt16((f[at] << 8) | f[at + 1]); }
// Writes the high byte first, matching Get16, so Put16 followed by Get16 returns v.
void Put16(std::vector<UInt8>& f, size_t at, UInt16 v) {
    f[at] = UInt8(v >> 8);
    f[at + 1] = UInt8(v);
}
// Splits v into two big-endian halves, so Put32(f, 4, 0x12345678) leaves 12 34 56 78 at bytes 4 to
// 7.
void Put32(std::vector<UInt8>& f, size_t at, UInt32 v) {
    Put16(f, at, UInt16(v >> 16));
    Put16(f, at + 2, UInt16(v));
}

// Where the parts of a fork are, read from its own header and map.
struct Layout {
    // Each field is an absolute offset into the fork, not an offset relative to the map.
    size_t map, typeList, names;
    // The type list starts with a 2-byte count, followed by 8-byte entries. Each entry holds the
    // type at +0, a count at +4 and a reference-list offset at +6. So entry 1 sits at typeList +
    // 10.
    size_t TypeEntry(size_t i) const { return typeList + 2 + 8 * i; }
};
// The map offset is the fork's 32-bit field at byte 4. The type-list and name-list offsets are
// 16-bit fields at map+24 and map+26, relative to the map. With the map at 0x140 and 28 at map+24,
// typeList is 0x15C.
Layout LayoutOf(const std::vector<UInt8>& f) {
    const size_t map = Get32(f, 4);
    return {map, map + Get16(f, map + 24), map + Get16(f, map + 26)};
}
// The reference-list offset is relative to the type list, and each reference is 12 bytes long. The
// tests read the name offset at +2, the 3-byte data offset at +5, and clear +8 to +11.
size_t RefOf(const std::vector<UInt8>& f, size_t type, size_t ref) {
    const Layout l = LayoutOf(f);
    return l.typeList + Get16(f, l.TypeEntry(type) + 6) + 12 * ref;
}

}  // namespace

// Parsing must give each fixture's resources in the file's own order. On failure, why carries the
// parser's reason into the assertion message.
TEST(ResourceFork, ReadsTheRealForksExactly) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        const auto bytes = ReadBytes(FixturePath(fixture.file));
        ASSERT_EQ(bytes.size(), fixture.bytes);
        ResourceForkMap map;
        std::string why;
        ASSERT_EQ(ParseResourceFork(bytes, &map, &why), noErr) << why;
        ExpectMatches(Flatten(map), fixture.resources);
    }
}

TEST(ResourceFork, KeepsTheHeaderAreaAndMapAttributes) {
    const auto bytes = ReadBytes(FixturePath("testfile.rsrc"));
    ResourceForkMap map;
    ASSERT_EQ(ParseResourceFork(bytes, &map), noErr);
    // headerArea holds the fork bytes that follow the 16-byte fork header.
    EXPECT_TRUE(std::equal(map.headerArea.begin(), map.headerArea.end(), bytes.begin() + 16));
    // Offset 0x70 in the header area is fork byte 0x80, where testfile.rsrc keeps its 54 bytes of
    // application text.
    const std::string app(reinterpret_cast<const char*>(map.headerArea.data()) + 0x70, 54);
    EXPECT_EQ(app, "This is the application-specific header data section. ");
    // The map's attribute word survives parsing unchanged.
    EXPECT_EQ(map.attributes, 0x0180);

    std::vector<UInt8> written;
    ASSERT_EQ(WriteResourceFork(map, &written), noErr);
    // The writer puts the header area back at fork bytes 16 to 256, unchanged.
    EXPECT_TRUE(std::equal(written.begin() + 16, written.begin() + 256, bytes.begin() + 16));
}

// Real Macs lay a fork out as the writer does: data packed in map order from 0x100, then the map
// with its copy of the header, type list at 28, reference lists, names. Only fields that held
// memory addresses when the file was written (next map, file reference, each reference's
// handle) and a zeroed header copy may differ.
TEST(ResourceFork, WritesTheLayoutRealMacsWrite) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        auto original = ReadBytes(FixturePath(fixture.file));
        ResourceForkMap map;
        ASSERT_EQ(ParseResourceFork(original, &map), noErr);
        std::vector<UInt8> written;
        ASSERT_EQ(WriteResourceFork(map, &written), noErr);
        ASSERT_EQ(written.size(), original.size());

        const Layout l = LayoutOf(original);
        // Clears the six bytes after the map's 16-byte header copy, which hold the next-map and
        // file-reference fields. The writer leaves these zero.
        std::fill(original.begin() + long(l.map) + 16, original.begin() + long(l.map) + 22, 0);
        // Some real forks leave the map's header copy zeroed. The writer always fills it, so the
        // fork header is copied in before comparing.
        if (std::all_of(original.begin() + long(l.map), original.begin() + long(l.map) + 16,
                        [](UInt8 b) { return !b; }))
            std::copy(original.begin(), original.begin() + 16, original.begin() + long(l.map));
        for (size_t t = 0; t < map.types.size(); ++t)
            for (size_t r = 0; r < map.types[t].resources.size(); ++r) {
                const size_t ref = RefOf(original, t, r);
                // Clears bytes 8 to 11 of each reference, the handle field, which the writer
                // writes as zero.
                std::fill(original.begin() + long(ref) + 8, original.begin() + long(ref) + 12, 0);
            }
        // After normalising, the whole written fork must equal the real one byte for byte,
        // including its size.
        EXPECT_EQ(written, original);
    }
}

TEST(ResourceFork, WrittenForksReadBackEqual) {
    std::vector<std::vector<UInt8>> forks = {SampleFork()};
    for (const auto& fixture : Fixtures()) forks.push_back(ReadBytes(FixturePath(fixture.file)));
    for (const auto& bytes : forks) {
        ResourceForkMap map;
        ASSERT_EQ(ParseResourceFork(bytes, &map), noErr);
        std::vector<UInt8> once, twice;
        std::vector<UInt32> offsets;
        // offsets receives one data offset per resource, in type order and then resource order.
        ASSERT_EQ(WriteResourceFork(map, &once, nullptr, &offsets), noErr);
        ResourceForkMap again;
        ASSERT_EQ(ParseResourceFork(once, &again), noErr);
        EXPECT_EQ(Flatten(again), Flatten(map));
        EXPECT_EQ(again.headerArea, map.headerArea);
        EXPECT_EQ(again.attributes, map.attributes);
        ASSERT_EQ(WriteResourceFork(again, &twice), noErr);
        // A second write of the reparsed map must give the same bytes, so writing is stable across
        // a round trip.
        EXPECT_EQ(twice, once);

        // The offsets the writer reports are where each resource's bytes landed.
        size_t i = 0;
        for (const auto& t : again.types)
            for (const auto& r : t.resources) EXPECT_EQ(r.data.data(), once.data() + offsets.at(i++));
    }
}

TEST(ResourceFork, AnEmptyMapIsTheSmallestFork) {
    ResourceForkMap map;
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    auto real = ReadBytes(FixturePath("empty.rsrc"));
    // The empty fixture is 286 bytes: 256 of header and data space, then a 30-byte map (28-byte
    // map header plus a 2-byte type count). Its header copy at the map is zero, while the writer
    // fills it.
    std::copy(real.begin(), real.begin() + 16, real.begin() + 256);  // the real one leaves the copy zero
    EXPECT_EQ(fork, real);
    // A type whose resources are all gone is left out rather than written with a count of 0.
    map.types = {{'View', {}}};
    // The same bytes come out when the map holds a type with no resources, so such types are
    // dropped.
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    EXPECT_EQ(fork, real);
}

// More references than the usual layout can address with 16-bit offsets: the names go first and
// the longest reference lists last, and the fork reads back.
TEST(ResourceFork, LargeMapsUseTheRoomSixteenBitOffsetsLeave) {
    static const std::vector<UInt8> byte = {0x5A};
    ResourceForkMap map;
    map.types = {{'DATA', {}}, {'Name', {}}};
    // 9000 references take 108,000 bytes, more than a 16-bit offset spans. Only each list's start
    // needs an offset, so placing the longest list last keeps every start reachable.
    for (int i = 0; i < 9000; ++i) map.types[0].resources.push_back({ResID(i), 0, false, "", byte});
    for (int i = 0; i < 100; ++i)
        map.types[1].resources.push_back({ResID(i), 0, true, "resource " + std::to_string(i), byte});
    std::vector<UInt8> fork;
    std::string why;
    ASSERT_EQ(WriteResourceFork(map, &fork, &why), noErr) << why;
    ResourceForkMap back;
    ASSERT_EQ(ParseResourceFork(fork, &back, &why), noErr) << why;
    EXPECT_EQ(Flatten(back), Flatten(map));
}

TEST(ResourceFork, LimitsOfTheFormatAreErrors) {
    static const std::vector<UInt8> byte = {1};
    // 0x1000000 bytes is 16 MB. A resource stored after this one would need a data offset above
    // 0xFFFFFF, which the 3-byte field cannot hold.
    static const std::vector<UInt8> big(0x1000000, 0);
    struct Case {
        const char* what;
        std::function<void(ResourceForkMap&)> make;
        const char* message;
    };
    const Case cases[] = {
        {"name of 256 bytes",
         [](auto& m) {
             // A name is stored after a single length byte, so 256 characters cannot be encoded.
             m.types = {{'STR ', {{1, 0, true, std::string(256, 'n'), byte}}}};
         },
         "at most 255"},
        {"data past 16 MB",
         [](auto& m) {
             // The second resource is what overflows the limit: its data would start past the
             // first resource's 16 MB.
             m.types = {{'BIG ', {{1, 0, false, "", big}, {2, 0, false, "", byte}}}};
         },
         "24-bit limit"},
        {"two IDs alike",
         [](auto& m) {
             m.types = {{'STR ', {{1, 0, false, "", byte}, {1, 0, false, "", byte}}}};
         },
         "'STR ' 1 is in the resource map twice"},
        {"two types alike",
         [](auto& m) {
             m.types = {{'STR ', {{1, 0, false, "", byte}}}, {'STR ', {{2, 0, false, "", byte}}}};
         },
         "type 'STR ' is in the resource map twice"},
        {"names past 64 KB",
         [](auto& m) {
             m.types = {{'STR ', {}}};
             // 300 names of 1 + 255 bytes make 76,800 bytes of name list, past what 16-bit name
             // offsets reach.
             for (int i = 0; i < 300; ++i)
                 m.types[0].resources.push_back({ResID(i), 0, true, std::string(255, 'n'), byte});
         },
         "64 KB"},
        {"references past 16-bit offsets",
         [](auto& m) {
             // Three consecutive four-character codes with 6000 references each, at 12 bytes per
             // reference. Even with one list placed last, its start lies past 144,000 bytes,
             // beyond a 16-bit offset.
             for (ResType t = 'AAAA'; t < 'AAAA' + 3; ++t) {
                 m.types.push_back({t, {}});
                 for (int i = 0; i < 6000; ++i) m.types.back().resources.push_back({ResID(i), 0, false, "", byte});
             }
         },
         "16-bit limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceForkMap map;
        c.make(map);
        std::vector<UInt8> fork;
        std::string why;
        // Every format limit is refused with paramErr, and why must name the limit that was hit.
        EXPECT_EQ(WriteResourceFork(map, &fork, &why), paramErr);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
    }
}

// Each row breaks one field of a good fork (SampleFork: 'View' 128 "Main", 'View' 200,
// 'STR#' 128 "Texts"); the parser must refuse it with a sentence that says what is wrong.
struct MalformedCase {
    const char* what;
    std::function<void(std::vector<UInt8>&)> damage;
    const char* message;
};

// Each damage function edits the SampleFork bytes in place, using the layout helpers, which read
// whatever the fork currently holds.
const MalformedCase kMalformed[] = {
    {"no bytes", [](auto& f) { f.clear(); }, "empty"},
    {"shorter than the header", [](auto& f) { f.resize(10); }, "shorter than its 16-byte header"},
    {"data length past the fork (32-bit)", [](auto& f) { Put32(f, 8, 0xFFFFFFFF); }, "data area"},
    {"map offset + length wrapping 32 bits",
     [](auto& f) {
         // In 32-bit arithmetic, 0xFFFFFFF0 + 0x20 wraps to 0x10. The parser must catch the
         // overflow rather than treat the map as lying at the start of the fork.
         Put32(f, 4, 0xFFFFFFF0);
         Put32(f, 12, 0x20);
     },
     "runs past the end"},
    {"map inside the header", [](auto& f) { Put32(f, 4, 8); }, "overlaps the fork header"},
    {"map shorter than its fixed part", [](auto& f) { Put32(f, 12, 20); }, "30-byte minimum"},
    {"data area covering the map", [](auto& f) { Put32(f, 8, UInt32(f.size() - 256)); }, "overlap"},
    {"map header copy garbled", [](auto& f) { f[LayoutOf(f).map + 3] ^= 0x55; }, "copy of the fork header"},
    {"type list offset into the map header", [](auto& f) { Put16(f, LayoutOf(f).map + 24, 10); }, "map header"},
    {"type list offset past the map", [](auto& f) { Put16(f, LayoutOf(f).map + 24, 0xFFF0); }, "outside"},
    {"65535 types", [](auto& f) { Put16(f, LayoutOf(f).typeList, 0xFFFE); }, "65535 types need a type list"},
    {"reference count past the map", [](auto& f) { Put16(f, LayoutOf(f).TypeEntry(0) + 4, 0x7FFF); },
     "32768 references"},
    {"reference list offset past the map", [](auto& f) { Put16(f, LayoutOf(f).TypeEntry(1) + 6, 0xFF00); },
     "running past the end"},
    {"two types sharing a reference list",
     [](auto& f) { Put16(f, LayoutOf(f).TypeEntry(1) + 6, Get16(f, LayoutOf(f).TypeEntry(0) + 6)); }, "overlaps"},
    {"reference list over the type list", [](auto& f) { Put16(f, LayoutOf(f).TypeEntry(1) + 6, 2); },
     "overlaps the type list"},
    {"a type twice", [](auto& f) { Put32(f, LayoutOf(f).TypeEntry(1), 'View'); }, "appears twice in the type list"},
    {"an ID twice", [](auto& f) { Put16(f, RefOf(f, 0, 1), 128); }, "'View' 128 appears twice"},
    {"name offset past the map", [](auto& f) { Put16(f, RefOf(f, 0, 0) + 2, 0x4000); }, "the name of 'View' 128"},
    {"name length past the map", [](auto& f) { f[LayoutOf(f).names + 5] = 200; }, "the name of 'STR#' 128"},
    {"name list over the type list",
     [](auto& f) { Put16(f, LayoutOf(f).map + 26, UInt16(LayoutOf(f).typeList - LayoutOf(f).map)); },
     "lies in the type list"},
    {"name list in the map header", [](auto& f) { Put16(f, LayoutOf(f).map + 26, 0); }, "lies in the map header"},
    {"data offset past the data area",
     [](auto& f) {
         // Reference 0 of type 1 is 'STR#' 128. Setting its three data-offset bytes to FF points
         // its data to 0xFFFFFF.
         const size_t ref = RefOf(f, 1, 0);
         f[ref + 5] = f[ref + 6] = f[ref + 7] = 0xFF;
     },
     "lies outside"},
    {"data length past the data area", [](auto& f) { Put32(f, 256, 0xFFFFFFFF); }, "runs past the end of the"},
    {"two resources sharing data",
     [](auto& f) {
         const size_t a = RefOf(f, 0, 0), b = RefOf(f, 0, 1);
         // Copies the data offset of 'View' 128 into 'View' 200, so both references claim the same
         // bytes.
         std::copy(f.begin() + long(a) + 5, f.begin() + long(a) + 8, f.begin() + long(b) + 5);
     },
     "overlaps the data of"},
};

TEST(ResourceFork, MalformedForksGiveAClearError) {
    for (const auto& c : kMalformed) {
        SCOPED_TRACE(c.what);
        auto fork = SampleFork();
        c.damage(fork);
        ResourceForkMap map;
        std::string why;
        const OSErr err = ParseResourceFork(fork, &map, &why);
        // Only empty input is reported as eofErr; every other damage must give mapReadErr.
        EXPECT_EQ(err, fork.empty() ? eofErr : mapReadErr);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
    }
}

TEST(ResourceFork, MalformedFilesGiveAClearError) {
    // These files are the ones written by CommittedSamplesAreWhatTheWriterMakes from the
    // kMalformedFiles rows.
    const std::filesystem::path dir = std::string(VANTIX_TESTS_DIR) + "/framework/toolbox/malformed";
    size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++seen;
        const auto bytes = ReadBytes(entry.path().string());
        ResourceForkMap map;
        std::string why;
        EXPECT_EQ(ParseResourceFork(bytes, &map, &why), mapReadErr);
        EXPECT_FALSE(why.empty());
    }
    // Guards against an empty directory, which would let the loop pass without checking anything.
    EXPECT_GT(seen, 0u);
}

namespace {

// Takes the map by value so callers can pass {} or a local. A failed write is recorded without
// stopping the test.
std::vector<UInt8> WriteSeed(ResourceForkMap map) {
    std::vector<UInt8> fork;
    EXPECT_EQ(WriteResourceFork(map, &fork), noErr);
    return fork;
}

// Small forks that reach every part of the parser, for the fuzz target's seed corpus.
std::vector<std::pair<std::string, std::vector<UInt8>>> SeedForks() {
    static const std::vector<UInt8> none, one = {7}, text = Bytes("\x05Hello"), list = Bytes("\x00\x02\x03one\x03two");
    std::vector<std::pair<std::string, std::vector<UInt8>>> seeds;
    seeds.emplace_back("sample.rsrc", SampleFork());
    seeds.emplace_back("empty-map.rsrc", WriteSeed({}));

    ResourceForkMap many;
    const ResType types[] = {'View', 'view', 'STR#', 'STR ', 'TxSt', 'CMNU', 'MENU', 'ICON', 'cicn', 'PICT'};
    int n = 0;
    for (ResType t : types) {
        many.types.push_back({t, {}});
        // Each type gets n % 3 + 1 resources, so the counts cycle 1, 2, 3. IDs start at n*10 - 50,
        // which gives negative IDs for early n: n=1 yields -40 and -39. Only i == 1 is named, and
        // odd n get the text data.
        for (int i = 0; i <= n % 3; ++i)
            many.types.back().resources.push_back(
                {ResID(n * 10 - 50 + i), UInt8(n * 2), i == 1, "n" + std::to_string(n), n % 2 ? text : none});
        ++n;
    }
    seeds.emplace_back("many-types.rsrc", WriteSeed(many));

    ResourceForkMap named;
    named.attributes = 0x0180;
    const std::string app = "application header area";
    // Uses the same header-area offset, 0x70, as the application text in testfile.rsrc.
    std::copy(app.begin(), app.end(), named.headerArea.begin() + 0x70);
    // Pairs a name of the maximum 255 bytes with an ID of -1 and a resource that is named but
    // whose name is empty.
    named.types = {{'STR#', {{128, 0x7E, true, std::string(255, 'N'), list}, {-1, 0, true, "", one}}}};
    seeds.emplace_back("names-and-header.rsrc", WriteSeed(named));
    return seeds;
}

// Rows of the malformed table kept as files too, as a reader would meet them.
const char* const kMalformedFiles[][2] = {
    {"map offset + length wrapping 32 bits", "map-offset-wraps.rsrc"},
    {"65535 types", "type-count-past-map.rsrc"},
    {"two types sharing a reference list", "shared-reference-list.rsrc"},
    {"name length past the map", "name-past-map.rsrc"},
    {"data length past the data area", "data-length-past-data.rsrc"},
    {"two resources sharing data", "shared-data.rsrc"},
};

void CheckOrWrite(const std::filesystem::path& path, const std::vector<UInt8>& bytes) {
    // With the variable set, the file is written first, so the comparison below passes. Without
    // it, the committed file must already match.
    if (std::getenv("VANTIX_REGENERATE")) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    EXPECT_EQ(ReadBytes(path.string()), bytes) << path << " differs; VANTIX_REGENERATE=1 writes it again";
}

}  // namespace

// The fuzz seeds and the malformed files are made here: `VANTIX_REGENERATE=1 test_framework
// --gtest_filter=ResourceFork.CommittedSamples*` writes them again.
TEST(ResourceFork, CommittedSamplesAreWhatTheWriterMakes) {
    // The fuzz corpus lives beside the tests directory, one level above VANTIX_TESTS_DIR.
    const std::string root = std::string(VANTIX_TESTS_DIR) + "/..";
    for (const auto& [name, bytes] : SeedForks()) {
        SCOPED_TRACE(name);
        ResourceForkMap map;
        EXPECT_EQ(ParseResourceFork(bytes, &map), noErr);
        CheckOrWrite(root + "/fuzz/corpus/resourcemap/" + name, bytes);
    }
    for (const auto& [what, file] : kMalformedFiles) {
        SCOPED_TRACE(file);
        // clang 14 cannot capture a structured binding.
        const std::string wanted(what);
        // Looks up the damage by its description, so each file is always made by the matching
        // kMalformed row. A renamed row fails the ASSERT below.
        auto it = std::find_if(std::begin(kMalformed), std::end(kMalformed),
                               [&](const MalformedCase& c) { return std::string(c.what) == wanted; });
        ASSERT_NE(it, std::end(kMalformed));
        auto fork = SampleFork();
        it->damage(fork);
        CheckOrWrite(std::string(VANTIX_TESTS_DIR) + "/framework/toolbox/malformed/" + file, fork);
    }
}

// The pieces of a fork, one after the other, are the fork the writer makes, whatever the layout;
// each resource's bytes are its entry's own, not a copy; a map the format cannot hold is refused
// as the writer refuses it.
TEST(ResourceFork, PiecesPutTogetherAreTheForkAndShareTheResourcesBytes) {
    static const std::vector<UInt8> byte = {0x5A};
    ResourceForkMap large;
    // 'None' holds a named resource with an empty name and no data, a case with no bytes to share.
    large.types = {{'DATA', {}}, {'Name', {}}, {'None', {{1, 0, true, "", {}}}}};
    for (int i = 0; i < 9000; ++i) large.types[0].resources.push_back({ResID(i), 0, false, "", byte});
    for (int i = 0; i < 100; ++i)
        large.types[1].resources.push_back({ResID(i), 0, true, "resource " + std::to_string(i), byte});
    std::vector<std::pair<std::string, std::vector<UInt8>>> forks = {{"sample", SampleFork()}};
    for (const auto& fixture : Fixtures()) forks.push_back({fixture.file, ReadBytes(FixturePath(fixture.file))});
    std::vector<UInt8> largeFork;
    ASSERT_EQ(WriteResourceFork(large, &largeFork), noErr);
    forks.push_back({"names first, with an empty resource", largeFork});
    // An empty vector stands for a default map, because the parser refuses empty input.
    forks.push_back({"no resources", {}});
    for (const auto& [what, bytes] : forks) {
        SCOPED_TRACE(what);
        ResourceForkMap map;
        if (!bytes.empty()) { ASSERT_EQ(ParseResourceFork(bytes, &map), noErr); }
        std::vector<UInt8> fork;
        ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
        ResourceForkPieces pieces;
        ASSERT_EQ(WriteResourceForkPieces(map, &pieces), noErr);
        EXPECT_EQ(pieces.Size(), fork.size());
        EXPECT_EQ(pieces.Join(), fork);
        for (const auto& t : map.types)
            for (const auto& r : t.resources) {
                // Empty data has no meaningful pointer to match against a piece, so it is skipped.
                if (r.data.empty()) continue;
                // The resource counts as shared only if some piece has the same address and size
                // as its data, meaning no copy was made.
                const bool shared = std::any_of(pieces.pieces.begin(), pieces.pieces.end(), [&](const auto& piece) {
                    return piece.data() == r.data.data() && piece.size() == r.data.size();
                });
                EXPECT_TRUE(shared) << ResourceTypeText(t.type) << " " << r.id;
            }
    }
    ResourceForkMap twice;
    twice.types = {{'DUPE', {{1, 0, false, "", byte}, {1, 0, false, "", byte}}}};
    ResourceForkPieces pieces;
    std::string why;
    // The pieces writer must refuse a duplicate ID with paramErr and name the resource, just as
    // WriteResourceFork does.
    EXPECT_EQ(WriteResourceForkPieces(twice, &pieces, &why), paramErr);
    EXPECT_NE(why.find("'DUPE' 1"), std::string::npos) << why;
}
