// 'STR#' lists: appended to, cleared and written, they read back equal from the reopened file;
// malformed lists are refused before any count or length of theirs is used.
#include <gtest/gtest.h>

#include "app/util/StrListRsrc_VX.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

using files_test::TempFolder;

// Turns parsed items into std::string so a whole list compares in one EXPECT_EQ and a failure
// prints readable text.
std::vector<std::string> Texts(const std::vector<CStr255_AC>& items) {
    std::vector<std::string> texts;
    for (const CStr255_AC& item : items) texts.push_back(item.ToString());
    return texts;
}

// A resource file of its own, open for writing.
class StrListFile : public testing::Test {
protected:
    // Each test gets a new, empty resource file in its own temporary folder, so resource IDs never
    // clash between tests.
    void SetUp() override {
        fPath = fFolder / "lists.rsrc";
        CreateResFile(fPath);
        ASSERT_EQ(ResError(), noErr);
        Open();
    }
    void TearDown() override {
        // fRefNum stays kResFileNotOpened when OpenResFile fails, so there is nothing to close
        // then.
        if (fRefNum != kResFileNotOpened) CloseResFile(fRefNum);
    }
    void Open() {
        fRefNum = OpenResFile(fPath, fsRdWrPerm);
        ASSERT_NE(fRefNum, kResFileNotOpened) << ResErrorMessage();
    }
    // Closing and opening again makes ReadList see the file as it was written, not handles left
    // from before the close.
    void Reopen() {
        CloseResFile(fRefNum);
        ASSERT_EQ(ResError(), noErr);
        Open();
    }
    std::optional<std::vector<CStr255_AC>> ReadList(ResID id) {
        // The guard is held for the lookup so Get1Resource, which searches only the current file,
        // finds the list in this fixture's file.
        CSaveResFile_AC saved(fRefNum);
        Handle h = Get1Resource(kStrListType, id);
        // A missing resource and a refused one both give nullopt.
        return h ? ParseStringList(h) : std::nullopt;
    }
    // Plants bytes exactly as given, bypassing CStrListRsrc_VX, so tests can start from padded,
    // empty or malformed lists; empty bytes give a zero-size handle.
    void AddRaw(ResID id, const std::vector<UInt8>& bytes) {
        CSaveResFile_AC saved(fRefNum);
        Handle h = nullptr;
        ASSERT_EQ(PtrToHand(bytes.data(), &h, Size(bytes.size())), noErr);
        AddResource(h, kStrListType, id, CStr255_AC("raw").Pascal());
        ASSERT_EQ(ResError(), noErr);
        // Written at once so the bytes are in the file before a list object reads them.
        WriteResource(h);
    }

    TempFolder fFolder;
    std::string fPath;
    SInt16 fRefNum = kResFileNotOpened;
};

TEST_F(StrListFile, AppendingToAMissingListMakesItPurgeableInTheFile) {
    {
        CStrListRsrc_VX list(300, fRefNum, "Labels");
        // AppendString returns the count after appending: 1, 2, then 3, the empty string counting
        // like any other.
        EXPECT_EQ(list.AppendString("First"), 1);
        EXPECT_EQ(GetResAttrs(list.GetHandle()) & resPurgeable, resPurgeable);
        EXPECT_EQ(HomeResFile(list.GetHandle()), fRefNum);
        EXPECT_EQ(list.AppendString("Second"), 2);
        EXPECT_EQ(list.AppendString(""), 3);
        // Write-on-release is set before Release so the list reaches the file.
        list.SetWriteOnRelease(true);
        list.Release();
    }
    Reopen();
    auto items = ReadList(300);
    ASSERT_TRUE(items);
    EXPECT_EQ(Texts(*items), (std::vector<std::string>{"First", "Second", ""}));
    CSaveResFile_AC saved(fRefNum);
    Str255 name;
    ResID id = 0;
    ResType type = 0;
    // GetResInfo fills id and type too; only the name given to the constructor is checked.
    GetResInfo(Get1Resource(kStrListType, 300), &id, &type, name);
    EXPECT_EQ(CStr255_AC::FromPascal(name), "Labels");
}

TEST_F(StrListFile, ClearThenAppendWritesOnlyTheNewStrings) {
    // Count 2, then "a" and "bc"; ClearAll drops both, so the first append returns 1.
    AddRaw(301, {0, 2, 1, 'a', 2, 'b', 'c'});
    {
        CStrListRsrc_VX list(301, fRefNum, "");
        list.ClearAll();
        EXPECT_EQ(list.AppendString("fresh"), 1);
        list.SetWriteOnRelease(true);
        list.Release();
    }
    Reopen();
    auto items = ReadList(301);
    ASSERT_TRUE(items);
    EXPECT_EQ(Texts(*items), std::vector<std::string>{"fresh"});
}

TEST_F(StrListFile, PaddingAfterTheLastStringDoesNotEndUpBetweenStrings) {
    // Count 1, "a", then three zero bytes after the last string; the append returns 2, and the
    // read back must show no empty strings from that padding.
    AddRaw(302, {0, 1, 1, 'a', 0, 0, 0});
    {
        CStrListRsrc_VX list(302, fRefNum, "");
        EXPECT_EQ(list.AppendString("b"), 2);
        list.SetWriteOnRelease(true);
        list.Release();
    }
    Reopen();
    auto items = ReadList(302);
    ASSERT_TRUE(items);
    EXPECT_EQ(Texts(*items), (std::vector<std::string>{"a", "b"}));
}

TEST_F(StrListFile, TheRememberedFileIsCurrentAgainAfterRelease) {
    // Taken before the list exists, to compare after its destructor has run.
    const SInt16 before = CurResFile();
    {
        CStrListRsrc_VX list(303, fRefNum, "");
        EXPECT_EQ(CurResFile(), fRefNum);
    }
    EXPECT_EQ(CurResFile(), before);
}

TEST_F(StrListFile, AnEmptyHandleTakesNoString) {
    // Zero bytes: not even a count; AppendString answers -1 here instead of throwing, unlike the
    // one-byte row below.
    AddRaw(304, {});
    CStrListRsrc_VX list(304, fRefNum, "");
    ASSERT_NE(list.GetHandle(), nullptr);
    EXPECT_EQ(list.AppendString("x"), -1);
}

// Each row: a list whose count or lengths claim more than its bytes hold.
struct MalformedCase {
    const char* what;
    std::vector<UInt8> bytes;
};
// The count is two bytes, high first: 0xFF 0xFF reads as -1 as a signed 16-bit value; a single
// byte is half a count.
const MalformedCase kMalformed[] = {
    {"count beyond the strings", {0, 3, 1, 'a'}},
    {"length beyond the end", {0, 1, 9, 'a', 'b'}},
    {"negative count", {0xFF, 0xFF, 1, 'a'}},
    {"one byte", {0}},
};

TEST_F(StrListFile, MalformedListsAreRefusedAndLeftAsTheyAre) {
    // One ID per row from 310, so each row plants a fresh resource.
    ResID id = 310;
    for (const MalformedCase& c : kMalformed) {
        SCOPED_TRACE(c.what);
        AddRaw(id, c.bytes);
        // The raw parser refuses the same bytes without any handle involved.
        EXPECT_FALSE(ParseStringList(c.bytes.data(), c.bytes.size()));
        CStrListRsrc_VX list(id, fRefNum, "");
        try {
            list.AppendString("x");
            // Reached only if AppendString returned instead of throwing.
            ADD_FAILURE() << "appended to a malformed list";
        } catch (const CException_AC& error) { EXPECT_EQ(error.GetError(), kMalformedStrListErr); }
        // The handle's bytes after the refused append must equal what was planted.
        const UInt8* now = reinterpret_cast<const UInt8*>(*list.GetHandle());
        EXPECT_EQ(std::vector<UInt8>(now, now + GetHandleSize(list.GetHandle())), c.bytes);
        ++id;
    }
}

TEST(ParseStringList, ReadsCountedStringsAndAllowsPadding) {
    // Count 2: "one", then a zero-length string; the trailing 0xEE lies past the counted strings
    // and is taken as padding.
    const std::vector<UInt8> bytes = {0, 2, 3, 'o', 'n', 'e', 0, 0xEE};
    auto items = ParseStringList(bytes.data(), bytes.size());
    ASSERT_TRUE(items);
    EXPECT_EQ(Texts(*items), (std::vector<std::string>{"one", ""}));
    // A null buffer of size zero holds no count and is refused.
    EXPECT_FALSE(ParseStringList(nullptr, 0));
}

}  // namespace
