// The resource paths of the view server and the resource stream, over a resource file opened
// from memory. Skipped while the Resource Manager cannot open one.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "framework/toolbox/Resources.h"
#include "streams/ProgramReport_AC.h"
#include "streams/ResourceStream_AC.h"
#include "streams/ViewServer.h"
#include "tests/streams/StreamTestClasses.h"
#include "tests/streams/StreamTestSupport.h"

namespace {

// One resource to plant in a built fork; an empty name gets the 0xFFFF no-name offset in its
// reference entry, and any other name gets a length-prefixed entry in the name list.
struct ResourceSpec {
    ResType type;
    ResID id;
    std::string name;  // empty: no name
    Bytes data;
};

// Writes big-endian into bytes that must already exist: 0x1234 at 5 puts 0x12 in b[5] and 0x34 in
// b[6].
void Put16(Bytes& b, size_t at, UInt16 v) {
    b[at] = UInt8(v >> 8);
    b[at + 1] = UInt8(v);
}
// High half first, so 0x00000100 becomes 00 00 01 00.
void Put32(Bytes& b, size_t at, UInt32 v) {
    Put16(b, at, UInt16(v >> 16));
    Put16(b, at + 2, UInt16(v));
}

// A resource fork in the classic layout: header, data (each resource a 4-byte length and its
// bytes), then the map (header copy, type list, reference lists, name list).
Bytes BuildResourceFork(const std::vector<ResourceSpec>& resources) {
    // Each type appears once, in order of first appearance; the fixture's five resources give two
    // types, the view type and then 'DATA'.
    std::vector<ResType> types;
    for (const auto& r : resources)
        if (std::find(types.begin(), types.end(), r.type) == types.end()) types.push_back(r.type);

    // The fork header fills the first 16 of these 256 bytes and the rest stay zero; the data
    // begins right after them.
    const UInt32 dataOffset = 256;
    Bytes data;
    std::vector<UInt32> dataAt;
    // Offsets in dataAt count from the start of the data, not the fork: a first resource of 5
    // bytes sits at 0 and the next at 9, after the first one's 4-byte length and bytes.
    for (const auto& r : resources) {
        dataAt.push_back(UInt32(data.size()));
        data.resize(data.size() + 4);
        Put32(data, data.size() - 4, UInt32(r.data.size()));
        data.insert(data.end(), r.data.begin(), r.data.end());
    }

    // Map bytes 0 to 27 hold the header copy, zeroed fields and the two list offsets at 24 and 26,
    // and the type list follows. With two types and five resources, the reference lists start at
    // 28+2+16=46 and the names at 46+60=106.
    const size_t typeListAt = 28;
    const size_t refListsAt = typeListAt + 2 + 8 * types.size();
    const size_t namesAt = refListsAt + 12 * resources.size();
    // Zero-filled up to the name list, so the fields this code never sets stay 0; the names are
    // appended after it.
    Bytes map(namesAt);
    Bytes names;
    Put16(map, 24, UInt16(typeListAt));
    // The type list and each type entry store their counts as the count minus one.
    Put16(map, typeListAt, UInt16(types.size() - 1));
    size_t ref = refListsAt;
    for (size_t t = 0; t < types.size(); ++t) {
        size_t entry = typeListAt + 2 + 8 * t;
        Put32(map, entry, types[t]);
        // Reference list offsets count from the type list, so the first type's offset is 46-28=18
        // in the example above.
        Put16(map, entry + 6, UInt16(ref - typeListAt));
        UInt16 count = 0;
        for (size_t i = 0; i < resources.size(); ++i) {
            if (resources[i].type != types[t]) continue;
            // Each 12-byte reference entry holds the ID, the name offset, the attributes with the
            // data offset, and four zero bytes; ref runs on across all types, so the lists of
            // different types sit back to back.
            Put16(map, ref, UInt16(resources[i].id));
            if (resources[i].name.empty()) {
                Put16(map, ref + 2, 0xFFFF);
            } else {
                // Name offsets count from the start of the name list; "Main" adds
                // 4,'M','a','i','n'.
                Put16(map, ref + 2, UInt16(names.size()));
                names.push_back(UInt8(resources[i].name.size()));
                names.insert(names.end(), resources[i].name.begin(), resources[i].name.end());
            }
            Put32(map, ref + 4, dataAt[i]);  // attributes 0 in the high byte
            ref += 12;
            ++count;
        }
        Put16(map, entry + 4, UInt16(count - 1));
    }
    Put16(map, 26, UInt16(namesAt));
    map.insert(map.end(), names.begin(), names.end());

    // The header gives the data offset, map offset, data length and map length. It is then copied
    // into the map's first 16 bytes, which is why the map can only be finished after the header.
    Bytes fork(dataOffset);
    const UInt32 mapOffset = dataOffset + UInt32(data.size());
    Put32(fork, 0, dataOffset);
    Put32(fork, 4, mapOffset);
    Put32(fork, 8, UInt32(data.size()));
    Put32(fork, 12, UInt32(map.size()));
    std::copy(fork.begin(), fork.begin() + 16, map.begin());
    fork.insert(fork.end(), data.begin(), data.end());
    fork.insert(fork.end(), map.begin(), map.end());
    return fork;
}

// Holds the last message handed to CaptureReport; a test clears it before installing the reporter.
std::string pReported;
void CaptureReport(const std::string& message) {
    pReported = message;
}

// Counts DoPostCreate calls, to see that DoCreateViews completes the hierarchy.
class TPostCreateView : public TTestView {
public:
    // Shared by every instance, so a test resets it before counting.
    static inline SInt32 fgPostCreated = 0;
    void DoPostCreate(TDocument*) override { ++fgPostCreated; }
};

class ViewServerResources : public ::testing::Test {
protected:
    // Plants five resources: the written tree under 128 named "Main", the same image with three
    // trailing bytes under 131, two short images under 129 and 130, and five plain bytes as 'DATA'
    // 1.
    void SetUp() override {
        RegisterStreamTestClasses();
        CClassRegistration_AC::RegisterClass_AC<TPostCreateView>("TPostCreateView");
        fServer = new TViewServer;

        // The tree lives on the stack and is freed at the end of SetUp; only its bytes in fImage
        // outlive it.
        TPostCreateView tree;
        tree.Locate(CLongPoint_AC(3, 4), false);
        tree.AddSubView(new TPostCreateView);
        fImage = WriteImage(&tree);
        Bytes withTrailer = fImage;
        Append(withTrailer, {0xEE, 0xEE, 0xEE});
        Bytes fork = BuildResourceFork({
            {kViewResourceType, 128, "Main", fImage},
            {kViewResourceType, 129, "", {0x03, 0x00}},
            {kViewResourceType, 130, "", {0x00, 0x03, 0x00, 0x00}},
            {kViewResourceType, 131, "", withTrailer},
            {'DATA', 1, "", {1, 2, 3, 4, 5}},
        });
        fRefNum = OpenResFileFromMemory(fork, false, "views.rsrc");
        // On a skip fRefNum stays kResFileNotOpened, so TearDown closes nothing.
        if (fRefNum == kResFileNotOpened)
            GTEST_SKIP() << "the Resource Manager cannot open files from memory yet";
        UseResFile(fRefNum);
    }
    void TearDown() override {
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
        // Deletes the server made in SetUp, reached as the current one.
        delete TViewServer::GetViewServer();
    }

    Bytes WriteImage(const TView* view) {
        // The handle is freed when h goes out of scope; only the copied bytes are returned.
        OwnedHandle h(fServer->WriteViewsToHandle(view));
        return HandleBytes(h.get());
    }
    // Copies the bytes, so a later compare sees the resource as it is at this moment.
    Bytes ResourceBytes(ResType type, ResID id) { return HandleBytes(GetResource(type, id)); }

    TViewServer* fServer = nullptr;  // not owned: the current view server owns itself
    Bytes fImage;
    SInt16 fRefNum = kResFileNotOpened;
};

}  // namespace

// Resource 131 shows that bytes after the image are left unread. The root was written at (3,4), so
// reading it at offset (20,10) places it at (23,14).
TEST_F(ViewServerResources, ReadsAViewResourceAndLeavesItsBytesWhole) {
    for (ResID id : {128, 131}) {
        SCOPED_TRACE(id);
        Bytes before = ResourceBytes(kViewResourceType, id);
        std::unique_ptr<TView> root(
            fServer->ReadViewsFromResource(nullptr, nullptr, id, CLongPoint_AC(20, 10)));
        ASSERT_TRUE(root);
        EXPECT_EQ(root->GetLocation(), CLongPoint_AC(23, 14));
        EXPECT_EQ(root->CountSubViews(), 1);
        EXPECT_EQ(ResourceBytes(kViewResourceType, id), before);
    }
}

// The read runs out of bytes with eofErr, and the failed read leaves the resource as planted.
TEST_F(ViewServerResources, ATwoByteResourceFailsAtTheEndAndKeepsItsBytes) {
    EXPECT_EQ(ErrorOf([&] { fServer->ReadViewsFromResource(nullptr, nullptr, 129, {}); }), eofErr);
    EXPECT_EQ(ResourceBytes(kViewResourceType, 129), (Bytes{0x03, 0x00}));
}

// The previous reporter is put back before the checks, so a failing check leaves no capture
// installed.
TEST_F(ViewServerResources, AnotherVersionIsReportedToTheProgrammerAndReadsAsNone) {
    pReported.clear();
    ProgramReporter_AC previous = SetProgramReporter_AC(&CaptureReport);
    TView* root = fServer->ReadViewsFromResource(nullptr, nullptr, 130, {});
    SetProgramReporter_AC(previous);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(pReported, "Incompatible version of 'View' resources");
    EXPECT_EQ(ResourceBytes(kViewResourceType, 130), (Bytes{0x00, 0x03, 0x00, 0x00}));
}

// No resource 999 was planted.
TEST_F(ViewServerResources, AMissingResourceIsAnError) {
    EXPECT_EQ(ErrorOf([&] { fServer->ReadViewsFromResource(nullptr, nullptr, 999, {}); }), resNotFound);
}

// The tree has two views, the root and its one subview, and each gets one DoPostCreate.
TEST_F(ViewServerResources, CreatingViewsCompletesEveryViewOfTheTree) {
    TPostCreateView::fgPostCreated = 0;
    std::unique_ptr<TView> root(fServer->DoCreateViews(nullptr, nullptr, 128, {}));
    ASSERT_TRUE(root);
    EXPECT_EQ(TPostCreateView::fgPostCreated, 2);
}

// resChanged is masked off because writing marks the resource changed. The count of four (128 to
// 131) shows that 128 was replaced, not added.
TEST_F(ViewServerResources, WritingAViewResourceReplacesTheOneThere) {
    TTestView view;
    view.SetIdentifier('new ');
    fServer->WriteViewsToResource(&view, 128, CStr255_AC("Replaced"), resPurgeable);
    Handle h = Get1Resource(kViewResourceType, 128);
    ASSERT_TRUE(h);
    EXPECT_EQ(HandleBytes(h), WriteImage(&view));
    EXPECT_EQ(GetResAttrs(h) & ~resChanged, resPurgeable);
    Str255 name;
    ResID id = 0;
    ResType type = 0;
    GetResInfo(h, &id, &type, name);
    EXPECT_EQ(CStr255_AC::FromPascal(name), "Replaced");
    EXPECT_EQ(Count1Resources(kViewResourceType), 4);
}

// Reading 8 bytes from position 2 of 5 takes the 3 that are left, fails with eofErr and leaves the
// position at the end. Writing two bytes at 4 overwrites the fifth byte and adds one more, giving
// the 6 bytes 1,2,3,4,9,8.
TEST_F(ViewServerResources, AResourceStreamReadsInPlaceAndFailsShortReads) {
    CResourceStream_AC stream('DATA', 1);
    EXPECT_EQ(stream.GetSize(), 5);
    stream.SetPosition(2);
    UInt8 buffer[8] = {};
    EXPECT_EQ(ErrorOf([&] { stream.ReadBytes(buffer, 8); }), eofErr);
    EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{3, 4, 5}));
    EXPECT_EQ(stream.GetPosition(), 5);

    stream.SetPosition(4);
    stream.WriteBytes("\x09\x08", 2);
    EXPECT_EQ(stream.GetSize(), 6);
    stream.SetPosition(0);
    UInt8 all[6] = {};
    stream.ReadBytes(all, 6);
    EXPECT_EQ(Bytes(all, all + 6), (Bytes{1, 2, 3, 4, 9, 8}));

    // 'DATA' 2 does not exist, so the stream fails as soon as it is used.
    CResourceStream_AC missing('DATA', 2);
    EXPECT_NE(ErrorOf([&] { missing.GetSize(); }), noErr);
}
