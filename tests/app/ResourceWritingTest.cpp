// Writing resources into another file: replacing what is there, doing nothing for the very
// handle the file holds, and keeping the name and attributes of a copied resource.
#include <gtest/gtest.h>

#include <functional>

#include "app/documents/ResourceWriting.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using files_test::TempFolder;

// Reads only the name through GetResInfo, passing null for the ID and type it does not need, so h
// must be a resource handle.
CStr255_AC ResourceNameOf(Handle h) {
    Str255 name;
    GetResInfo(h, nullptr, nullptr, name);
    return CStr255_AC::FromPascal(name);
}

// Copies the handle's whole current size, so the vector holds exactly the handle's bytes and
// compares directly with a literal list.
std::vector<UInt8> BytesOf(Handle h) {
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    return std::vector<UInt8>(p, p + GetHandleSize(h));
}

// Makes a plain handle, not yet a resource, holding a copy of the bytes; a failed allocation
// counts as a test failure and null is answered.
Handle HandleOf(const std::vector<UInt8>& bytes) {
    Handle h = nullptr;
    EXPECT_EQ(PtrToHand(bytes.data(), &h, Size(bytes.size())), noErr);
    return h;
}

// Two resource files open for writing.
class TwoFiles : public testing::Test {
protected:
    // Each test gets two new, empty resource files, file0.rsrc and file1.rsrc, in its own
    // temporary folder, both open read-write.
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            fPaths[i] = fFolder / ("file" + std::to_string(i) + ".rsrc");
            CreateResFile(fPaths[i]);
            fRefNums[i] = OpenResFile(fPaths[i], fsRdWrPerm);
            ASSERT_NE(fRefNums[i], kResFileNotOpened);
        }
    }
    // Closes only the files that opened: fRefNums starts at kResFileNotOpened, and a SetUp that
    // stops early leaves the later entries that way.
    void TearDown() override {
        for (SInt16& refNum : fRefNums)
            if (refNum != kResFileNotOpened) CloseResFile(refNum);
    }
    void Add(int file, ResType type, ResID id, const std::vector<UInt8>& bytes, const char* name = "",
             SInt16 attrs = 0) {
        // The guard makes the chosen file current while the resource is added and written, then
        // restores the previous current file.
        CSaveResFile_AC saved(fRefNums[file]);
        Handle h = HandleOf(bytes);
        AddResource(h, type, id, CStr255_AC(name).Pascal());
        ASSERT_EQ(ResError(), noErr);
        // Attributes are set after AddResource, and only when some were asked for; WriteResource
        // then puts the data into the file.
        if (attrs) SetResAttrs(h, attrs);
        WriteResource(h);
    }
    Handle Get(int file, ResType type, ResID id) {
        CSaveResFile_AC saved(fRefNums[file]);
        // Get1Resource looks only in the current file, so the guard decides which of the two files
        // answers; the answer is null when that file has no such resource.
        return Get1Resource(type, id);
    }
    // Closes and reopens a file, so that what was written is what is read.
    void Reopen(int file) {
        CloseResFile(fRefNums[file]);
        ASSERT_EQ(ResError(), noErr);
        fRefNums[file] = OpenResFile(fPaths[file], fsRdWrPerm);
        ASSERT_NE(fRefNums[file], kResFileNotOpened);
    }

    TempFolder fFolder;
    std::string fPaths[2];
    SInt16 fRefNums[2] = {kResFileNotOpened, kResFileNotOpened};
};

TEST_F(TwoFiles, WriteHandleReplacesAnExistingResourceWithACopy) {
    Add(1, 'TEXT', 128, {1, 1, 1}, "old");
    Handle mine = HandleOf({7, 8, 9});
    const SInt16 before = CurResFile();
    // WriteHandleToFile must leave the current resource file as it found it, and the next check
    // holds it to that.
    WriteHandleToFile(fRefNums[1], mine, 'TEXT', 128, "new");
    EXPECT_EQ(CurResFile(), before);
    // The caller keeps its handle; the file has its own copy.
    EXPECT_EQ(BytesOf(mine), (std::vector<UInt8>{7, 8, 9}));
    EXPECT_LT(GetResAttrs(mine), 0);
    Reopen(1);
    Handle written = Get(1, 'TEXT', 128);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(BytesOf(written), (std::vector<UInt8>{7, 8, 9}));
    EXPECT_EQ(ResourceNameOf(written), "new");
    DisposeHandle(mine);
}

TEST_F(TwoFiles, WritingTheHandleAFileAlreadyHoldsChangesNothing) {
    Add(0, 'TEXT', 130, {4, 5}, "kept", resPurgeable);
    Handle held = Get(0, 'TEXT', 130);
    ASSERT_NE(held, nullptr);
    // Both writers are given a different name and no attributes. Yet the checks below find the
    // same handle, still homed in file 0, with its original name and its purgeable attribute.
    WriteHandleToFile(fRefNums[0], held, 'TEXT', 130, "other");
    WriteRsrcHandleToFile(fRefNums[0], held, 'TEXT', 130, "other", 0);
    EXPECT_EQ(Get(0, 'TEXT', 130), held);
    EXPECT_EQ(HomeResFile(held), fRefNums[0]);
    EXPECT_EQ(ResourceNameOf(held), "kept");
    EXPECT_EQ(GetResAttrs(held) & resPurgeable, resPurgeable);
}

TEST_F(TwoFiles, CopyResourceKeepsNameAndAttributesAndLeavesTheSourceWithout) {
    Add(0, 'View', 200, {0x03, 0x00, 0xAA}, "Main Window", resPurgeable | resProtected);
    // File 1 already has a resource of this type and ID, so the copy has to replace it rather than
    // add a second one.
    Add(1, 'View', 200, {0xFF}, "replaced");
    const SInt16 before = CurResFile();
    CopyResourceToFile(fRefNums[0], 'View', 200, fRefNums[1]);
    EXPECT_EQ(CurResFile(), before);
    Reopen(1);
    Handle copied = Get(1, 'View', 200);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(BytesOf(copied), (std::vector<UInt8>{0x03, 0x00, 0xAA}));
    EXPECT_EQ(ResourceNameOf(copied), "Main Window");
    EXPECT_EQ(GetResAttrs(copied) & (resPurgeable | resProtected), resPurgeable | resProtected);
    // The source file keeps its resource on disk; only the handle moved.
    Reopen(0);
    EXPECT_NE(Get(0, 'View', 200), nullptr);
}

// Copying takes the bytes, never the handle: the source keeps the handle its users hold, and
// closing the destination cannot free it.
TEST_F(TwoFiles, CopiesLeaveTheSourceItsHandle) {
    struct Case {
        const char* what;
        ResID id;
        std::function<void(Handle)> copy;
    };
    // Each case uses its own ID, so the second run does not find the first run's resources in
    // either file.
    const Case cases[] = {
        {"CopyResourceToFile", 128, [this](Handle) { CopyResourceToFile(fRefNums[0], 'PICT', 128, fRefNums[1]); }},
        {"WriteRsrcCopyToFile", 129,
         [this](Handle h) { WriteRsrcCopyToFile(fRefNums[1], h, 'PICT', 129, "copy", resPurgeable); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Add(0, 'PICT', c.id, {1, 2, 3, 4}, "held", resPurgeable);
        Handle held = Get(0, 'PICT', c.id);
        ASSERT_NE(held, nullptr);
        c.copy(held);
        EXPECT_EQ(HomeResFile(held), fRefNums[0]);
        EXPECT_EQ(Get(0, 'PICT', c.id), held);
        // held is read after file 1 closes; if file 1 had taken the handle itself, these bytes
        // would no longer be there.
        CloseResFile(fRefNums[1]);
        EXPECT_EQ(BytesOf(held), (std::vector<UInt8>{1, 2, 3, 4}));
        fRefNums[1] = OpenResFile(fPaths[1], fsRdWrPerm);
        ASSERT_NE(fRefNums[1], kResFileNotOpened);
        Handle copied = Get(1, 'PICT', c.id);
        ASSERT_NE(copied, nullptr);
        // After reopening, the destination answers a handle of its own, not the source's, with the
        // same bytes and the purgeable attribute.
        EXPECT_NE(copied, held);
        EXPECT_EQ(BytesOf(copied), (std::vector<UInt8>{1, 2, 3, 4}));
        EXPECT_EQ(GetResAttrs(copied) & resPurgeable, resPurgeable);
    }
}

TEST_F(TwoFiles, CopyingAMissingResourceIsTheOutOfMemoryErrorAndRestoresTheFile) {
    const SInt16 before = CurResFile();
    try {
        // A missing source resource is reported as memFullErr through CException_AC, and both the
        // current file and the destination stay unchanged.
        CopyResourceToFile(fRefNums[0], 'View', 999, fRefNums[1]);
        ADD_FAILURE() << "copied a missing resource";
    } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), memFullErr); }
    EXPECT_EQ(CurResFile(), before);
    EXPECT_EQ(Get(1, 'View', 999), nullptr);
}

}  // namespace
