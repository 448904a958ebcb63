#include "framework/toolbox/Resources.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "framework/toolbox/MacErrors.h"
#include "tests/framework/toolbox/ResourceTestSupport.h"

using namespace resource_test;

namespace {

// An in-memory resource file, closed (and the resource-load flag restored) when the test ends.
class MemoryFile {
public:
    explicit MemoryFile(const std::vector<UInt8>& bytes, bool readOnly = false, const std::string& name = "test")
        : fRef(OpenResFileFromMemory(bytes, readOnly, name)) {}
    ~MemoryFile() {
        SetResLoad(true);
        if (fRef != kResFileNotOpened) CloseResFile(fRef);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    SInt16 Ref() const { return fRef; }
    // What the file would write now, read back as a map.
    std::vector<FlatResource> Contents() const {
        fBytes = GetResFileBytes(fRef);
        ResourceForkMap map;
        EXPECT_EQ(ParseResourceFork(fBytes, &map), noErr);
        return Flatten(map);
    }

private:
    SInt16 fRef;
    mutable std::vector<UInt8> fBytes;
};

std::vector<UInt8> Fixture(const char* name) { return ReadBytes(FixturePath(name)); }

Handle NewData(std::string_view text) {
    Handle h = NewHandle(Size(text.size()));
    std::memcpy(*h, text.data(), text.size());
    return h;
}

std::string DataOf(Handle h) { return std::string(*h, size_t(GetHandleSize(h))); }

// A Str255 from text.
struct P {
    Str255 s;
    explicit P(std::string_view text) {
        s[0] = UInt8(text.size());
        std::memcpy(s + 1, text.data(), text.size());
    }
    operator ConstStr255Param() const { return s; }
};

// Every resource of the current file through the Resource Manager, in the file's order.
std::vector<FlatResource> ListCurrentFile() {
    std::vector<FlatResource> out;
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            Handle h = Get1IndResource(type, i);
            EXPECT_NE(h, nullptr);
            if (!h) continue;
            ResID id = 0;
            ResType gotType = 0;
            Str255 name;
            GetResInfo(h, &id, &gotType, name);
            EXPECT_EQ(gotType, type);
            out.push_back({type, id, name[0] > 0, std::string(reinterpret_cast<char*>(name + 1), name[0]),
                           UInt8(GetResAttrs(h)), std::vector<UInt8>(*h, *h + GetHandleSize(h))});
            EXPECT_EQ(GetResourceSizeOnDisk(h), GetHandleSize(h));
        }
    }
    return out;
}

}  // namespace

TEST(Resources, ListsTheRealForksExactly) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        MemoryFile file(Fixture(fixture.file));
        ASSERT_NE(file.Ref(), kResFileNotOpened) << ResErrorMessage();
        ExpectMatches(ListCurrentFile(), fixture.resources);
    }
}

// Copying every resource through AddResource into a new file gives back the same types, IDs,
// names, attributes, bytes and order.
TEST(Resources, CopiesOfTheRealForksReadBackEqual) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        MemoryFile source(Fixture(fixture.file));
        const auto original = ListCurrentFile();
        MemoryFile copy({});
        ASSERT_NE(copy.Ref(), kResFileNotOpened);
        for (const auto& r : original) {
            UseResFile(copy.Ref());
            Handle h = NewData(std::string_view(reinterpret_cast<const char*>(r.data.data()), r.data.size()));
            AddResource(h, r.type, r.id, P(r.name));
            ASSERT_EQ(ResError(), noErr) << ResErrorMessage();
            SetResAttrs(h, r.attrs);
        }
        UpdateResFile(copy.Ref());
        ASSERT_EQ(ResError(), noErr) << ResErrorMessage();

        MemoryFile reread(GetResFileBytes(copy.Ref()));
        ExpectMatches(ListCurrentFile(), fixture.resources);
        EXPECT_EQ(copy.Contents(), original);
    }
}

// Reading a file in every way leaves it as it was, byte for byte: nothing is rewritten, not even
// the fields a rewrite would normalise.
TEST(Resources, ReadingNeverRewritesAFile) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        const auto original = Fixture(fixture.file);
        MemoryFile file(original);
        ListCurrentFile();
        SetResLoad(false);
        for (const auto& r : fixture.resources) {
            Handle h = Get1Resource(r.type, r.id);
            ASSERT_NE(h, nullptr);
            SetResAttrs(h, SInt16(GetResAttrs(h) | resPurgeable));  // in memory only
            ReleaseResource(h);
        }
        SetResLoad(true);
        UpdateResFile(file.Ref());
        EXPECT_EQ(ResError(), noErr);
        EXPECT_EQ(GetResFileAttrs(file.Ref()) & mapChanged, 0);
        EXPECT_EQ(GetResFileBytes(file.Ref()), original);
    }
}

// Changing, adding and removing rewrite the fork: every other resource keeps its bytes, the
// order of types and IDs stays the file's, and the header's reserved and application bytes stay.
TEST(Resources, EditCyclesKeepUntouchedResourcesAndOrder) {
    auto original = Fixture("unicode.textClipping.rsrc");
    // The clipping's own order is not sorted; the edits must not sort it either.
    MemoryFile file(original);
    auto expected = file.Contents();

    Handle utf8 = Get1Resource('utf8', 256);
    ASSERT_NE(utf8, nullptr);
    SetHandleSize(utf8, 3);
    std::memcpy(*utf8, "new", 3);
    ChangedResource(utf8);
    ASSERT_EQ(ResError(), noErr);
    AddResource(NewData("added"), 'TEXT', 300, P("Added"));
    AddResource(NewData("brand new type"), 'ABCD', -5, nullptr);
    Handle drag = Get1Resource('drag', 128);
    RemoveResource(drag);
    ASSERT_EQ(ResError(), noErr);
    DisposeHandle(drag);
    UpdateResFile(file.Ref());
    ASSERT_EQ(ResError(), noErr) << ResErrorMessage();

    expected[1].data = Bytes("new");
    expected.insert(expected.begin() + 3, FlatResource{'TEXT', 300, true, "Added", 0, Bytes("added")});
    expected.erase(expected.begin() + 4);  // 'drag' 128
    expected.push_back({'ABCD', -5, false, "", 0, Bytes("brand new type")});
    EXPECT_EQ(file.Contents(), expected);
    ExpectMatches(ListCurrentFile(), {{'utxt', 256, nullptr, 0, 74, ""},
                                      {'utf8', 256, nullptr, 0, 3, "new"},
                                      {'TEXT', 256, nullptr, 0, 37, ""},
                                      {'TEXT', 300, "Added", 0, 5, "added"},
                                      {'ABCD', -5, nullptr, 0, 14, ""}});

    // The rewritten fork is what the file now holds, and a second update writes nothing new.
    const auto once = GetResFileBytes(file.Ref());
    UpdateResFile(file.Ref());
    EXPECT_EQ(GetResFileBytes(file.Ref()), once);

    // Renaming and renumbering keep the resource's place.
    Handle text = Get1Resource('TEXT', 256);
    SetResInfo(text, 257, P("Renamed"));
    ASSERT_EQ(ResError(), noErr);
    UpdateResFile(file.Ref());
    auto renamed = file.Contents();
    EXPECT_EQ(renamed[2].id, 257);
    EXPECT_EQ(renamed[2].name, "Renamed");
    EXPECT_EQ(renamed[2].data, std::vector<UInt8>(original.begin() + 0x100 + 127 + 4, original.begin() + 0x100 + 168));
}

TEST(Resources, RewritesKeepTheHeaderArea) {
    const auto original = Fixture("testfile.rsrc");
    MemoryFile file(original);
    // testfile.rsrc is marked read-only in its map; clearing the mark is the way to edit it.
    EXPECT_EQ(GetResFileAttrs(file.Ref()), 0x0180);
    Handle refused = NewData("x");
    AddResource(refused, 'STR ', 999, nullptr);
    EXPECT_EQ(ResError(), wrPermErr);
    DisposeHandle(refused);  // still the caller's
    SetResFileAttrs(file.Ref(), 0x0100);
    Handle h = NewData("x");
    AddResource(h, 'STR ', 999, nullptr);
    ASSERT_EQ(ResError(), noErr);
    UpdateResFile(file.Ref());
    ASSERT_EQ(ResError(), noErr);
    const auto rewritten = GetResFileBytes(file.Ref());
    EXPECT_NE(rewritten, original);
    EXPECT_TRUE(std::equal(original.begin() + 16, original.begin() + 256, rewritten.begin() + 16));
    ResourceForkMap map;
    ASSERT_EQ(ParseResourceFork(rewritten, &map), noErr);
    EXPECT_EQ(map.attributes, 0x0100);
}

// A new file's header area is zeros; given another file's, it writes them, as a save of a
// document does; a file open read-only keeps its own.
TEST(Resources, TheHeaderAreaIsTheFilesOwnAndCanBeGivenToANewOne) {
    const auto original = Fixture("testfile.rsrc");
    MemoryFile from(original, true);
    const std::array<UInt8, kResourceForkHeaderAreaSize> area = GetResFileHeaderArea(from.Ref());
    EXPECT_TRUE(std::equal(area.begin(), area.end(), original.begin() + 16));
    MemoryFile made({}, false, "made");
    EXPECT_EQ(GetResFileHeaderArea(made.Ref()), (std::array<UInt8, kResourceForkHeaderAreaSize>{}));
    AddResource(NewData("x"), 'STR ', 128, nullptr);
    SetResFileHeaderArea(made.Ref(), area);
    ASSERT_EQ(ResError(), noErr);
    const auto written = GetResFileBytes(made.Ref());
    ASSERT_GE(written.size(), 256u);
    EXPECT_TRUE(std::equal(area.begin(), area.end(), written.begin() + 16));
    SetResFileHeaderArea(from.Ref(), {});
    EXPECT_EQ(ResError(), wrPermErr);
    EXPECT_EQ(GetResFileHeaderArea(from.Ref()), area);
    GetResFileHeaderArea(kResFileNotOpened);
    EXPECT_EQ(ResError(), resFNotFound);
}

TEST(Resources, ChainSearchesTheCurrentFileAndOlderOnes) {
    MemoryFile older({}, false, "older");
    AddResource(NewData("older 1"), 'TEST', 1, P("one"));
    AddResource(NewData("older 2"), 'TEST', 2, nullptr);
    AddResource(NewData("older only"), 'OLDR', 1, nullptr);
    MemoryFile newer({}, false, "newer");
    AddResource(NewData("newer 1"), 'TEST', 1, nullptr);
    AddResource(NewData("newer 3"), 'TEST', 3, nullptr);
    ASSERT_EQ(CurResFile(), newer.Ref());

    EXPECT_EQ(DataOf(GetResource('TEST', 1)), "newer 1");
    EXPECT_EQ(DataOf(GetResource('TEST', 2)), "older 2");
    EXPECT_EQ(Get1Resource('TEST', 2), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_EQ(CountResources('TEST'), 4);
    EXPECT_EQ(Count1Resources('TEST'), 2);
    EXPECT_EQ(CountTypes(), 2);
    EXPECT_EQ(Count1Types(), 1);
    ResType type = 0;
    GetIndType(&type, 2);
    EXPECT_EQ(type, ResType('OLDR'));
    EXPECT_EQ(DataOf(GetIndResource('TEST', 3)), "older 1");  // 1-based, newest file first
    EXPECT_EQ(GetIndResource('TEST', 5), nullptr);
    EXPECT_EQ(GetIndResource('TEST', 0), nullptr);
    EXPECT_EQ(DataOf(GetNamedResource('TEST', P("ONE"))), "older 1");
    EXPECT_EQ(Get1NamedResource('TEST', P("one")), nullptr);

    // With the older file current, the newer one is out of the chain.
    UseResFile(older.Ref());
    EXPECT_EQ(DataOf(GetResource('TEST', 1)), "older 1");
    EXPECT_EQ(GetResource('TEST', 3), nullptr);
    EXPECT_EQ(CountResources('TEST'), 2);
}

// Two owners' files interleaved in the chain, with shared files below and between them: each
// owner's search sees its own files and the shared ones, never the other owner's.
TEST(Resources, ASearchPassesOverTheFilesOfOtherOwners) {
    int ownerA = 0, ownerB = 0;
    MemoryFile shared({}, false, "shared");
    AddResource(NewData("shared"), 'PICT', 128, nullptr);
    AddResource(NewData("shared 5"), 'PICT', 5, nullptr);
    MemoryFile fileA({}, false, "A");
    AddResource(NewData("A"), 'PICT', 128, nullptr);
    SetResFileOwner(fileA.Ref(), &ownerA);
    MemoryFile fileB({}, false, "B");
    AddResource(NewData("B"), 'PICT', 129, nullptr);
    SetResFileOwner(fileB.Ref(), &ownerB);
    MemoryFile scratchA({}, false, "A's scratch");
    AddResource(NewData("A scratch"), 'PICT', 130, nullptr);
    SetResFileOwner(scratchA.Ref(), &ownerA);
    MemoryFile unowned({}, false, "opened last");
    EXPECT_EQ(GetResFileOwner(fileB.Ref()), &ownerB);
    EXPECT_EQ(GetResFileOwner(unowned.Ref()), kNoResFileOwner);

    // A's chain: its scratch file, its file, the shared file; B's file is passed over.
    UseResFile(scratchA.Ref());
    EXPECT_EQ(DataOf(GetResource('PICT', 128)), "A");
    EXPECT_EQ(DataOf(GetResource('PICT', 130)), "A scratch");
    EXPECT_EQ(GetResource('PICT', 129), nullptr);
    EXPECT_EQ(CountResources('PICT'), 4);
    for (int i = 0; i < 200; ++i) EXPECT_NE(UniqueID('PICT'), 128);
    // B's chain: its file and the shared one; A's file is passed over, so 128 is the shared one.
    UseResFile(fileB.Ref());
    EXPECT_EQ(DataOf(GetResource('PICT', 129)), "B");
    EXPECT_EQ(DataOf(GetResource('PICT', 128)), "shared");
    EXPECT_EQ(CountResources('PICT'), 3);
    // From a file of no owner everything older is seen, as before owners existed.
    UseResFile(unowned.Ref());
    EXPECT_EQ(DataOf(GetResource('PICT', 130)), "A scratch");
    EXPECT_EQ(DataOf(GetResource('PICT', 129)), "B");
    EXPECT_EQ(CountResources('PICT'), 5);
    // An owner given back makes the file shared again.
    SetResFileOwner(fileA.Ref(), kNoResFileOwner);
    UseResFile(fileB.Ref());
    EXPECT_EQ(DataOf(GetResource('PICT', 128)), "A");
    SetResFileOwner(-1, &ownerA);
    EXPECT_EQ(ResError(), resFNotFound);
}

TEST(Resources, ClosingTheCurrentFileMakesTheOneBeforeItCurrent) {
    MemoryFile first({});
    SInt16 second = OpenResFileFromMemory({}, false, "second");
    MemoryFile third({});
    UseResFile(second);
    CloseResFile(second);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(CurResFile(), first.Ref());
    UseResFile(third.Ref());
    SInt16 fourth = OpenResFileFromMemory({}, false, "fourth");
    UseResFile(first.Ref());
    CloseResFile(fourth);
    EXPECT_EQ(CurResFile(), first.Ref());  // closing another file leaves the current one
}

TEST(Resources, ReferenceNumbersThatAreNotOpenAreErrors) {
    MemoryFile file({});
    const SInt16 closed = OpenResFileFromMemory({}, false, "closed");
    CloseResFile(closed);
    for (SInt16 ref : {kResFileNotOpened, closed, SInt16(0)}) {
        SCOPED_TRACE(ref);
        UseResFile(ref);
        EXPECT_EQ(ResError(), resFNotFound);
        EXPECT_EQ(CurResFile(), file.Ref());
        UpdateResFile(ref);
        EXPECT_EQ(ResError(), resFNotFound);
        CloseResFile(ref);
        EXPECT_EQ(ResError(), resFNotFound);
        GetResFileAttrs(ref);
        EXPECT_EQ(ResError(), resFNotFound);
        EXPECT_TRUE(GetResFileBytes(ref).empty());
    }
}

TEST(Resources, ResLoadOffGivesEmptyHandlesThatLoadResourceFills) {
    MemoryFile file(Fixture("testfile.rsrc"));
    SetResLoad(false);
    Handle h = Get1Resource('STR ', 129);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsEmptyHandle(h));
    EXPECT_EQ(HGetState(h) & kHandleResourceBit, kHandleResourceBit);
    EXPECT_EQ(GetResourceSizeOnDisk(h), 40);
    EXPECT_EQ(Get1IndResource('STR ', 2), h);  // the same handle for the same resource
    LoadResource(h);
    EXPECT_EQ(DataOf(h), "\x27The String, with name and no attributes");
    SetResLoad(true);
    EXPECT_EQ(Get1Resource('STR ', 129), h);

    // An emptied resource handle is filled again by the next GetResource.
    EmptyHandle(h);
    EXPECT_EQ(Get1Resource('STR ', 129), h);
    EXPECT_EQ(GetHandleSize(h), 40);
}

TEST(Resources, ReleasedAndDetachedHandlesLeaveTheFile) {
    MemoryFile file(Fixture("testfile.rsrc"));
    Handle released = Get1Resource('STR ', 128);
    ReleaseResource(released);
    EXPECT_EQ(ResError(), noErr);
    Handle again = Get1Resource('STR ', 128);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(GetHandleSize(again), 39);

    Handle detached = Get1Resource('STR ', 131);
    DetachResource(detached);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_LT(GetResAttrs(detached), 0);
    EXPECT_EQ(HGetState(detached) & kHandleResourceBit, 0);
    Handle fresh = Get1Resource('STR ', 131);
    EXPECT_NE(fresh, detached);
    EXPECT_EQ(DataOf(fresh), DataOf(detached));
    DisposeHandle(detached);  // the caller's now

    // A handle the caller disposes of is forgotten by the file, never used again.
    DisposeHandle(fresh);
    Handle third = Get1Resource('STR ', 131);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(GetHandleSize(third), 42);
}

// Releasing or detaching a changed resource that was not written would lose the change.
TEST(Resources, ChangedResourcesAreNotReleasedBeforeTheyAreWritten) {
    MemoryFile file(SampleFork());
    Handle h = Get1Resource('View', 128);
    SetHandleSize(h, 4);
    std::memcpy(*h, "edit", 4);
    ChangedResource(h);
    ReleaseResource(h);
    EXPECT_EQ(ResError(), resAttrErr);
    DetachResource(h);
    EXPECT_EQ(ResError(), resAttrErr);
    EXPECT_EQ(GetResAttrs(h) & resChanged, resChanged);
    WriteResource(h);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(GetResAttrs(h) & resChanged, 0);
    ReleaseResource(h);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(DataOf(Get1Resource('View', 128)), "edit");
    UpdateResFile(file.Ref());
    EXPECT_EQ(file.Contents()[0].data, Bytes("edit"));
}

// A resource handle disposed of while its bytes exist nowhere else keeps them for the file.
TEST(Resources, DisposingOfAChangedOrNewHandleKeepsItsBytes) {
    MemoryFile file(SampleFork());
    Handle changed = Get1Resource('View', 200);
    std::memcpy(*changed, "CHANGED", 7);
    ChangedResource(changed);
    DisposeHandle(changed);
    Handle added = NewData("added");
    AddResource(added, 'NEW ', 1, nullptr);
    SetResAttrs(added, 0);  // the bytes are still only in memory
    DisposeHandle(added);
    UpdateResFile(file.Ref());
    ASSERT_EQ(ResError(), noErr);
    const auto contents = file.Contents();
    ASSERT_EQ(contents.size(), 4u);
    EXPECT_EQ(std::string(contents[1].data.begin(), contents[1].data.begin() + 7), "CHANGED");
    EXPECT_EQ(contents[3].data, Bytes("added"));
}

TEST(Resources, PlainHandlesAreNotResources) {
    MemoryFile file(SampleFork());
    Handle plain = NewData("plain");
    EXPECT_LT(GetResAttrs(plain), 0);
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_EQ(HomeResFile(plain), -1);
    ResID id = 77;
    GetResInfo(plain, &id, nullptr, nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_EQ(id, 77);
    for (auto call : {+[](Handle h) { ReleaseResource(h); }, +[](Handle h) { DetachResource(h); },
                      +[](Handle h) { ChangedResource(h); }, +[](Handle h) { LoadResource(h); }}) {
        call(plain);
        EXPECT_EQ(ResError(), resNotFound);
    }
    RemoveResource(plain);
    EXPECT_EQ(ResError(), rmvResFailed);
    DisposeHandle(plain);
    EXPECT_LT(GetResAttrs(nullptr), 0);
}

TEST(Resources, AddResourceRefusesDuplicatesAndResources) {
    MemoryFile file(SampleFork());
    Handle dup = NewData("dup");
    AddResource(dup, 'View', 128, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    EXPECT_NE(ResErrorMessage().find("'View' 128"), std::string::npos);
    AddResource(Get1Resource('View', 200), 'View', 300, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    AddResource(nullptr, 'View', 300, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    Handle other = Get1Resource('View', 200);
    SetResInfo(other, 128, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    DisposeHandle(dup);
    EXPECT_EQ(file.Contents().size(), 3u);
}

TEST(Resources, ProtectedResourcesRefuseChanges) {
    MemoryFile file(SampleFork());
    Handle h = Get1Resource('STR#', 128);
    ASSERT_EQ(GetResAttrs(h) & resProtected, resProtected);
    RemoveResource(h);
    EXPECT_EQ(ResError(), rmvResFailed);
    ChangedResource(h);
    EXPECT_EQ(ResError(), resAttrErr);
    SetResInfo(h, 5, P("x"));
    EXPECT_EQ(ResError(), resAttrErr);
    SetResAttrs(h, 0);
    RemoveResource(h);
    EXPECT_EQ(ResError(), noErr);
    DisposeHandle(h);
}

TEST(Resources, ReadOnlyFilesRefuseEveryChange) {
    const auto original = SampleFork();
    MemoryFile file(original, true);
    Handle h = Get1Resource('View', 128);
    Handle extra = NewData("x");
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"AddResource", [&] { AddResource(extra, 'View', 1, nullptr); }},
        {"RemoveResource", [&] { RemoveResource(h); }},
        {"ChangedResource", [&] { ChangedResource(h); }},
        {"SetResInfo", [&] { SetResInfo(h, 1, nullptr); }},
        {"SetResourceSize", [&] { SetResourceSize(h, 1); }},
        {"WritePartialResource", [&] { WritePartialResource(h, 0, "x", 1); }},
        {"SetResFileAttrs", [&] { SetResFileAttrs(file.Ref(), mapChanged); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_EQ(ResError(), wrPermErr);
    }
    UpdateResFile(file.Ref());
    EXPECT_EQ(ResError(), noErr);  // nothing to write
    EXPECT_EQ(GetResFileBytes(file.Ref()), original);
    DisposeHandle(extra);
}

TEST(Resources, UniqueIDsAreFreeInTheChainOrTheCurrentFile) {
    MemoryFile older({});
    for (ResID id = 1; id < 0x7FFF; ++id) AddResource(NewHandle(0), 'FULL', id, nullptr);
    MemoryFile newer({});
    AddResource(NewHandle(0), 'FULL', 0x7FFF, nullptr);
    // The current file alone has every ID but 0x7FFF taken by the older file...
    EXPECT_NE(Unique1ID('FULL'), 0x7FFF);
    // ...and the chain has every positive ID taken.
    EXPECT_EQ(UniqueID('FULL'), 0);
    EXPECT_EQ(ResError(), addResFailed);
    UseResFile(older.Ref());
    EXPECT_EQ(Unique1ID('FULL'), 0x7FFF);
    std::set<ResID> seen;
    for (int i = 0; i < 20; ++i) {
        ResID id = UniqueID('NONE');
        EXPECT_GT(id, 0);
        seen.insert(id);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(Resources, PartialReadsAndWritesStayInsideTheResource) {
    MemoryFile file(SampleFork());
    Handle h = Get1Resource('View', 200);  // "second resource"
    char buf[16] = {};
    ReadPartialResource(h, 7, buf, 8);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(std::string(buf, 8), "resource");
    ReadPartialResource(h, 10, buf, 6);
    EXPECT_EQ(ResError(), inputOutOfBounds);
    ReadPartialResource(h, -1, buf, 1);
    EXPECT_EQ(ResError(), paramErr);
    WritePartialResource(h, 14, "EE", 2);
    EXPECT_EQ(ResError(), writingPastEnd);
    SetResourceSize(h, 20);
    EXPECT_EQ(GetResourceSizeOnDisk(h), 20);
    WritePartialResource(h, 15, "+tail", 5);
    EXPECT_EQ(ResError(), noErr);
    UpdateResFile(file.Ref());
    EXPECT_EQ(file.Contents()[1].data, Bytes("second resource+tail"));
}

std::string IndString(ResID id, SInt16 index) {
    Str255 s;
    s[0] = 9;
    GetIndString(s, id, index);
    return std::string(reinterpret_cast<char*>(s + 1), s[0]);
}

// Every item is read the same whether the lists are read once for a view's texts or for each
// item, however little of what a list's count promises its bytes hold.
TEST(Resources, GetIndStringReadsStringLists) {
    MemoryFile file({});
    AddResource(NewData(std::string("\x00\x03\x03one\x00\x05three", 13)), 'STR#', 1, nullptr);
    // Claims five strings; the third runs past the end.
    AddResource(NewData(std::string("\x00\x05\x02ok\x09short", 11)), 'STR#', 2, nullptr);
    // Claims 65,535 strings (negative to a signed reader) and holds two.
    AddResource(NewData(std::string("\xFF\xFF\x01"
                                    "a\x01"
                                    "b",
                                    6)),
                'STR#', 4, nullptr);
    // No count, half a count, a count of none with a string after it.
    AddResource(NewData(std::string()), 'STR#', 5, nullptr);
    AddResource(NewData(std::string("\x00", 1)), 'STR#', 6, nullptr);
    AddResource(NewData(std::string("\x00\x00\x01x", 4)), 'STR#', 7, nullptr);
    struct Case {
        ResID id;
        SInt16 index;
        const char* text;
    };
    const Case cases[] = {{1, 1, "one"}, {1, 2, ""},      {1, 3, "three"}, {1, 0, ""}, {1, 4, ""},  {1, -1, ""},
                          {2, 1, "ok"},  {2, 2, ""},      {2, 3, ""},      {3, 1, ""}, {4, 1, "a"}, {4, 2, "b"},
                          {4, 3, ""},    {4, 0x7FFF, ""}, {5, 1, ""},      {6, 1, ""}, {7, 1, ""}};
    for (bool once : {false, true}) {
        std::optional<CStringListReading> reading;
        if (once) reading.emplace();
        for (int round = 0; round < 2; ++round)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(once) + " " + std::to_string(c.id) + "/" + std::to_string(c.index));
                EXPECT_EQ(IndString(c.id, c.index), c.text);
            }
    }
}

// A list read once for the texts of a view that is then changed, released or replaced is read
// again: its items are never those of bytes it no longer holds.
TEST(Resources, GetIndStringReadsAListAgainOnceItChanges) {
    MemoryFile file({});
    AddResource(NewData(std::string("\x00\x01\x03one", 6)), 'STR#', 1, nullptr);
    WriteResource(GetResource('STR#', 1));
    struct Change {
        const char* what;
        std::function<void()> change;
        const char* first;
        const char* second;
    };
    const Change changes[] = {
        {"grown by a string",
         [] {
             Handle h = GetResource('STR#', 1);
             const std::string bytes("\x00\x02\x03two\x04"
                                     "four",
                                     11);
             SetHandleSize(h, Size(bytes.size()));
             std::memcpy(*h, bytes.data(), bytes.size());
             ChangedResource(h);
             WriteResource(h);
         },
         "two", "four"},
        {"released and read from the file", [] { ReleaseResource(GetResource('STR#', 1)); }, "two", "four"},
        {"removed, and another added under its ID",
         [] {
             Handle h = GetResource('STR#', 1);
             RemoveResource(h);
             DisposeHandle(h);
             AddResource(NewData(std::string("\x00\x02\x03six\x04nine", 11)), 'STR#', 1, nullptr);
         },
         "six", "nine"},
    };
    CStringListReading reading;
    EXPECT_EQ(IndString(1, 1), "one");
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(IndString(1, 1), c.first);
        EXPECT_EQ(IndString(1, 2), c.second);
    }
}

TEST(Resources, MalformedForksDoNotOpen) {
    MemoryFile keep({});
    const SInt16 current = CurResFile();
    auto bad = SampleFork();
    bad[bad.size() - 6] = 0xF0;  // the second name's length, far past the map
    EXPECT_EQ(OpenResFileFromMemory(bad, false), kResFileNotOpened);
    EXPECT_EQ(ResError(), mapReadErr);
    EXPECT_NE(ResErrorMessage().find("runs past the end"), std::string::npos) << ResErrorMessage();
    EXPECT_EQ(CurResFile(), current);
}

// A change the format cannot hold fails the update with the limit named, and stays pending.
TEST(Resources, UpdateFailsCleanlyAtTheFormatsLimits) {
    const auto original = SampleFork();
    MemoryFile file(original);
    Handle big = NewHandleClear(0x1000000);
    AddResource(big, 'BIG ', 1, nullptr);
    AddResource(NewData("after"), 'BIG ', 2, nullptr);
    UpdateResFile(file.Ref());
    EXPECT_EQ(ResError(), paramErr);
    EXPECT_NE(ResErrorMessage().find("24-bit"), std::string::npos) << ResErrorMessage();
    EXPECT_EQ(GetResFileAttrs(file.Ref()) & mapChanged, mapChanged);
    RemoveResource(big);
    DisposeHandle(big);
    UpdateResFile(file.Ref());
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(file.Contents().size(), 4u);
}

// Found by fuzzing: a file that carries resChanged in a reference has no change waiting; its
// resources release normally and reading it writes nothing.
TEST(Resources, AChangedBitInTheFileIsNoChange) {
    static const std::vector<UInt8> data = Bytes("data");
    ResourceForkMap map;
    map.types = {{'STR ', {{1, UInt8(resChanged | resPurgeable), false, "", data}}}};
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    MemoryFile file(fork);
    Handle h = Get1Resource('STR ', 1);
    EXPECT_EQ(GetResAttrs(h), resPurgeable);
    ReleaseResource(h);
    EXPECT_EQ(ResError(), noErr);
    UpdateResFile(file.Ref());
    EXPECT_EQ(GetResFileBytes(file.Ref()), fork);
}

// A copy holds what the source's handle holds, or what its file holds when the handle is empty,
// and leaves an unread source unread; it is written (not changed) with the attributes given.
TEST(Resources, ACopyTakesTheSourcesBytesWithoutReadingThemIn) {
    struct Case {
        const char* what;
        std::function<Handle()> source;  // made with the source file current
        std::string bytes;               // the copy's
        bool sourceStaysEmpty = false;
    };
    const Case cases[] = {
        {"unread resource",
         [] {
             SetResLoad(false);
             Handle h = Get1Resource('View', 200);
             SetResLoad(true);
             return h;
         },
         "second resource", true},
        {"loaded resource", [] { return Get1Resource('View', 128); }, "first"},
        {"changed and not written",
         [] {
             Handle h = Get1Resource('View', 128);
             std::memcpy(*h, "FIRST", 5);
             ChangedResource(h);
             return h;
         },
         "FIRST"},
        {"handle edited without ChangedResource",
         [] {
             Handle h = Get1Resource('View', 200);
             std::memcpy(*h, "SECOND", 6);
             return h;
         },
         "SECOND resource"},
        {"written and detached into the file",
         [] {
             Handle h = Get1Resource('View', 128);
             SetHandleSize(h, 7);
             std::memcpy(*h, "written", 7);
             ChangedResource(h);
             WriteResource(h);
             ReleaseResource(h);
             SetResLoad(false);
             h = Get1Resource('View', 128);
             SetResLoad(true);
             return h;
         },
         "written", true},
        {"plain handle", [] { return NewData("plain"); }, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFile source(SampleFork(), false, "source");
        Handle h = c.source();
        ASSERT_NE(h, nullptr);
        const bool plain = GetResAttrs(h) < 0;
        MemoryFile target({}, false, "target");
        AddResourceCopy(h, 'COPY', 5, P("copied"), SInt16(resPurgeable | resProtected | resChanged));
        ASSERT_EQ(ResError(), noErr) << ResErrorMessage();
        EXPECT_EQ(IsEmptyHandle(h), c.sourceStaysEmpty);
        EXPECT_EQ(HomeResFile(h), plain ? -1 : source.Ref());
        const auto contents = target.Contents();
        ASSERT_EQ(contents.size(), 1u);
        EXPECT_EQ(contents[0],
                  (FlatResource{'COPY', 5, true, "copied", UInt8(resPurgeable | resProtected), Bytes(c.bytes)}));
        // In the target, the copy is written: nothing in it waits for a write.
        Handle copy = Get1Resource('COPY', 5);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(GetResAttrs(copy), resPurgeable | resProtected);
        EXPECT_EQ(DataOf(copy), c.bytes);
        if (plain) DisposeHandle(h);
    }
}

// Shared bytes stay the copy's when the source file is rewritten or closed, and a change on either
// side is that side's alone.
TEST(Resources, ACopysBytesOutliveTheSourceAndChangeAlone) {
    auto source = std::make_unique<MemoryFile>(SampleFork(), false, "source");
    SetResLoad(false);
    Handle first = Get1Resource('View', 128);
    Handle second = Get1Resource('View', 200);
    SetResLoad(true);
    MemoryFile target({}, false, "target");
    AddResourceCopy(first, 'View', 128, nullptr, 0);
    AddResourceCopy(second, 'View', 200, nullptr, 0);
    ASSERT_EQ(ResError(), noErr);

    // The copy changes alone.
    Handle copy = Get1Resource('View', 128);
    WritePartialResource(copy, 0, "FI", 2);
    EXPECT_EQ(ResError(), noErr);
    UseResFile(source->Ref());
    EXPECT_EQ(DataOf(Get1Resource('View', 128)), "first");

    // The source changes, is rewritten and closed; the target keeps what it copied.
    Handle original = Get1Resource('View', 200);
    WritePartialResource(original, 0, "SECOND", 6);
    UpdateResFile(source->Ref());
    ASSERT_EQ(ResError(), noErr);
    source.reset();
    UseResFile(target.Ref());
    SetResourceSize(copy, 7);
    EXPECT_EQ(ResError(), noErr);
    const auto contents = target.Contents();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].data, (std::vector<UInt8>{'F', 'I', 'r', 's', 't', 0, 0}));
    EXPECT_EQ(contents[1].data, Bytes("second resource"));
    // Written and read back, the target holds its own bytes.
    UpdateResFile(target.Ref());
    ASSERT_EQ(ResError(), noErr);
    EXPECT_EQ(DataOf(Get1Resource('View', 200)), "second resource");
}

// A copy is refused where AddResource would be, and the target is left as it was.
TEST(Resources, ACopyIsRefusedWhereAnAddWouldBe) {
    MemoryFile source(SampleFork(), false, "source");
    Handle h = Get1Resource('View', 128);
    struct Case {
        const char* what;
        Handle source;
        bool readOnly;
        ResID id;
        OSErr error;
    };
    const Case cases[] = {
        {"no handle", nullptr, false, 1, addResFailed},
        {"an ID the file holds", h, false, 128, addResFailed},
        {"a read-only file", h, true, 1, wrPermErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFile target(SampleFork(), c.readOnly, "target");
        const auto before = target.Contents();
        AddResourceCopy(c.source, 'View', c.id, nullptr, 0);
        EXPECT_EQ(ResError(), c.error);
        EXPECT_FALSE(ResErrorMessage().empty());
        EXPECT_EQ(target.Contents(), before);
        EXPECT_EQ(GetResFileAttrs(target.Ref()) & mapChanged, 0);
    }
}

// A file's fork as pieces is the fork GetResFileBytes gives, in every state of its resources, and
// stays so when what it was taken from changes or goes afterwards.
TEST(Resources, TheForkAsPiecesIsTheForkAndOutlivesItsSources) {
    struct Case {
        const char* what;
        std::function<void()> change;  // with the file current
    };
    const Case cases[] = {
        {"nothing changed", [] {}},
        {"a handle changed and not written",
         [] {
             Handle h = Get1Resource('View', 128);
             std::memcpy(*h, "FIRST", 5);
             ChangedResource(h);
         }},
        {"a resource written, one removed, one added and not written",
         [] {
             Handle h = Get1Resource('View', 200);
             WritePartialResource(h, 0, "SECOND", 6);
             Handle texts = Get1Resource('STR#', 128);
             SetResAttrs(texts, 0);  // no longer protected
             RemoveResource(texts);
             DisposeHandle(texts);
             AddResource(NewData("added"), 'NEW ', 1, P("new"));
         }},
        {"copies of another file's resources",
         [] {
             const SInt16 here = CurResFile();
             const SInt16 other = OpenResFileFromMemory(SampleFork(), true, "other");
             SetResLoad(false);
             Handle h = Get1Resource('View', 200);
             SetResLoad(true);
             UseResFile(here);
             AddResourceCopy(h, 'COPY', 1, nullptr, 0);
             CloseResFile(other);
             UseResFile(here);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFile file(SampleFork());
        c.change();
        ASSERT_EQ(ResError(), noErr) << ResErrorMessage();
        const std::vector<UInt8> bytes = GetResFileBytes(file.Ref());
        const ResourceForkPieces pieces = GetResFilePieces(file.Ref());
        ASSERT_EQ(ResError(), noErr);
        EXPECT_EQ(pieces.Join(), bytes);
        // Handles changed or gone and the file rewritten after the pieces were taken change nothing in them.
        Handle h = Get1Resource('View', 128);
        std::memcpy(*h, "later", 5);
        ChangedResource(h);
        DisposeHandle(h);
        UpdateResFile(file.Ref());
        EXPECT_EQ(pieces.Join(), bytes);
    }
    // A file that cannot be written gives no pieces.
    EXPECT_TRUE(GetResFilePieces(kResFileNotOpened).pieces.empty());
    EXPECT_EQ(ResError(), resFNotFound);
}
