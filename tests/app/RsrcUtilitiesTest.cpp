/*
 * Table-driven tests of the editor's utility functions. They cover which kind of tool the global
 * gActiveTool counts as, view IDs as four-character codes, string cutting and padding, and
 * menu-item parsing. They also cover resource-type checks, STR# counts, PICT frame sizes, which
 * files a resource is looked for in, stepping a pointer through template bytes, special folders
 * and path shortening. Tests that need resources build them in memory with ScopedResFile, and most
 * run each row under SCOPED_TRACE so that a failure names its row.
 */
#include "app/util/EditorGlobals.h"
#include "app/util/RsrcUtilities.h"
#include "app/util/IDTexts.h"
#include "app/util/TextMeasures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/util/StrListRsrc_VX.h"
#include "editor/ToolSelection.h"
#include "viewclasses/ViewHelper.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ResourceTestSupport.h"

namespace {

using app_test::ScopedResFile;

// Puts the active tool back after a test that sets it.
class ToolTest : public testing::Test {
protected:
    void TearDown() override { gActiveTool = kArrowTool; }
};

TEST_F(ToolTest, EachToolTestAnswersForItsToolsOnly) {
    struct Case {
        SInt16 tool;
        bool arrow, marquee, text, creation;
    };
    // By these rows, 4000 through 4021 are creation tools, 3999, 4022 and 4023 are none of the
    // four kinds, and no tool answers true to more than one of the four tests.
    const Case kCases[] = {
        {1100, true, false, false, false},
        {1101, false, true, false, false},
        {1102, false, false, true, false},
        {4000, false, false, false, true},
        {4021, false, false, false, true},
        {4022, false, false, false, false},
        {4023, false, false, false, false},
        {3999, false, false, false, false},
        // The tool past the helpers registered so far (other tests of the process may register some).
        {SInt16(4024 + GetNumberOfViewHelpers()), false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tool);
        gActiveTool = c.tool;
        EXPECT_EQ(ArrowToolSelected(), c.arrow);
        EXPECT_EQ(MarqueeToolSelected(), c.marquee);
        EXPECT_EQ(TextToolSelected(), c.text);
        EXPECT_EQ(CreationToolSelected(), c.creation);
    }
}

TEST(CreationTools, OneToolPerRegisteredViewHelper) {
    struct Case {
        SInt16 tool, helpers;
        bool creation;
    };
    // The helper count is passed in: with 3 helpers, 4024 to 4026 answer true and 4027 false; with
    // 1 helper only 4024 does; with none, 4024 is false.
    const Case kCases[] = {
        {4026, 3, true},  {4027, 3, false}, {4024, 1, true},  {4025, 1, false},
        {4024, 0, false}, {4023, 3, false}, {4022, 3, false}, {32767, 32767, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.tool << " with " << c.helpers << " helpers");
        EXPECT_EQ(IsCreationTool(c.tool, c.helpers), c.creation);
    }
}

TEST(ViewIdentifiers, TextsBecomeFourCharacterCodesAndBack) {
    struct Case {
        const char* text;
        const char* padded;
        IdentifierType code;
    };
    // A text shorter than four is padded with blanks in place. A longer one keeps its length, but
    // only its first four characters make the code, so 'abcdef' gives 'abcd'.
    const Case kCases[] = {
        {"ab", "ab  ", 'ab  '},
        {"abcdef", "abcdef", 'abcd'},
        {"", "    ", '    '},
        {"pWnd", "pWnd", 'pWnd'},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        CStr255_AC text(c.text);
        EXPECT_EQ(BlankPadViewID(text), c.code);
        EXPECT_EQ(text.ToString(), c.padded);
        CStr255_AC back;
        IDTypeToString(c.code, back);
        EXPECT_EQ(back.Length(), 4);
    }
}

TEST(StringHelpers, SetStringLengthPadsOrCutsWithAnEllipsis) {
    struct Case {
        const char* text;
        SInt16 n;
        std::string result;
    };
    // A longer text is cut to n-1 characters plus the ellipsis: ten digits at 4 become 012 and the
    // ellipsis. A shorter one is padded up to n with the table's pad character, and an n of 1
    // leaves the ellipsis alone.
    const Case kCases[] = {
        {"0123456789", 4, "012\xC9"}, {"ab", 4, "ab\xCA\xCA"}, {"abcd", 4, "abcd"}, {"abc", 0, ""},
        {"abc", 1, "\xC9"},           {"", 2, "\xCA\xCA"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        CStr255_AC text(c.text);
        SetStringLength(text, c.n);
        EXPECT_EQ(text.ToString(), c.result);
    }
}

TEST(StringHelpers, MenuItemsGiveTheirIDAndName) {
    struct Case {
        const char* item;
        SInt32 id;
        const char* cut;
        const char* name;
    };
    // The ID is read from the first five characters, and the item is cut to them; the answer is -1
    // when they are not a number. The name starts two characters later, so an item needs an eighth
    // character to have one: "  128  c" gives "c".
    const Case kCases[] = {
        {"  128  Main Window", 128, "  128", "Main Window"},
        {"   -5  Negative", -5, "   -5", "Negative"},
        {"1234", -1, "1234", "No Name"},
        {"  128ab", 128, "  128", "No Name"},  // exactly seven characters
        {"  128  c", 128, "  128", "c"},
        {"", -1, "", "No Name"},
        {"       Other", -1, "     ", "Other"},  // five blanks name no resource
        {"Other  Styles", -1, "Other", "Styles"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        CStr255_AC name;
        MenuItemToName(name, CStr255_AC(c.item));
        EXPECT_EQ(name.ToString(), c.name);
        CStr255_AC item(c.item);
        EXPECT_EQ(MenuItemToRsrcID(item), c.id);
        EXPECT_EQ(item.ToString(), c.cut);
    }
}

TEST(ResourceTypes, IconsAndPatternsComeInTwoTypes) {
    EXPECT_TRUE(IsIconType('ICON'));
    EXPECT_TRUE(IsIconType('cicn'));
    EXPECT_FALSE(IsIconType('SICN'));
    EXPECT_TRUE(IsPatternType('PAT '));
    EXPECT_TRUE(IsPatternType('ppat'));
    EXPECT_FALSE(IsPatternType('PAT#'));
}

TEST(StrCount, CountsAreCheckedAgainstTheStrings) {
    ScopedResFile file;
    // STR# bytes are a two-byte count followed by length-prefixed strings: here the count is 2,
    // then "a" and "bc".
    file.Add('STR#', 1, {0, 2, 1, 'a', 2, 'b', 'c'});
    file.Add('STR#', 2, {0, 3, 1, 'a'});  // promises more strings than it holds
    file.Add('STR#', 3, {0xFF, 0xFF});    // negative count
    file.Add('STR#', 4, {0});             // no room for the count
    file.Add('STR#', 5, {0, 0});
    file.Add('tab#', 1, {0, 9});  // another list type: the count word alone
    EXPECT_EQ(GetStrCount('STR#', 1), 2);
    EXPECT_EQ(GetStrCount('STR#', 5), 0);
    EXPECT_EQ(GetStrCount('tab#', 1), 9);
    // Lists 2, 3 and 4 fail the count check with kMalformedStrListErr; a missing list, 99, also
    // throws, but its code is not checked.
    for (SInt16 bad : {2, 3, 4}) {
        SCOPED_TRACE(bad);
        try {
            GetStrCount('STR#', bad);
            ADD_FAILURE() << "no failure raised";
        } catch (const CException_AC& e) { EXPECT_EQ(e.GetError(), kMalformedStrListErr); }
    }
    EXPECT_THROW(GetStrCount('STR#', 99), CException_AC);
}

TEST(PictNativeSize, TheFrameOfAWholeHeaderElseNothing) {
    ScopedResFile file;
    // size word, then the frame top, left, bottom, right
    file.Add('PICT', 1, {0, 0, 0, 10, 0, 20, 0, 110, 0, 220});
    file.Add('PICT', 2, {0, 0, 0, 10, 0, 20, 0, 110, 0});       // one byte short
    file.Add('PICT', 3, {0, 0, 0, 110, 0, 20, 0, 10, 0, 220});  // upside down
    file.Add('PICT', 4, {0, 0, 0xFF, 0xF6, 0, 0, 0, 0, 0, 5});  // top -10
    struct Case {
        SInt16 id;
        SInt32 width, height;
    };
    // size starts at -1, -1, so each 0, 0 row shows that the function wrote zeros. In row 4 the
    // frame is top -10, left 0, bottom 0, right 5, giving width 5 and height 10.
    const Case kCases[] = {{1, 200, 100}, {2, 0, 0}, {3, 0, 0}, {4, 5, 10}, {99, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        CLongPoint_AC size(-1, -1);
        GetPictNativeSize(size, c.id);
        EXPECT_EQ(size.h, c.width);
        EXPECT_EQ(size.v, c.height);
    }
}

TEST(RsrcAvailable, LooksInTheTwoFilesOnlyAndKeepsTheCurrentFile) {
    ScopedResFile document("document"), scratch("scratch"), other("other");
    document.Add('PICT', 1, {0});
    scratch.Add('PICT', 2, {0});
    other.Add('PICT', 3, {0});
    // other is made current and holds PICT 3, yet IsRsrcAvailable must not find it there: only the
    // scratch and document files count.
    UseResFile(other.RefNum());
    EXPECT_TRUE(IsRsrcAvailable('PICT', 1, scratch.RefNum(), document.RefNum()));
    EXPECT_TRUE(IsRsrcAvailable('PICT', 2, scratch.RefNum(), document.RefNum()));
    EXPECT_FALSE(IsRsrcAvailable('PICT', 3, scratch.RefNum(), document.RefNum()));
    EXPECT_FALSE(IsRsrcAvailable('PICT', 1, 0, 0));
    EXPECT_FALSE(IsRsrcAvailable('PICT', 1, 0, 31000));  // no such file
    EXPECT_EQ(CurResFile(), other.RefNum());
}

TEST(RsrcAvailable, WithoutADocumentEveryResourceIsThere) { EXPECT_TRUE(IsRsrcAvailable('PICT', 12345)); }

// Bytes of a 2.0 template with the pointer at `at`; OffsetPtr and OffsetPtrWStr from there.
struct StepCase {
    const char* what;
    std::vector<UInt8> bytes;
    size_t at;
    SInt32 n;
    bool withString;
    bool ok;
    size_t landsAt;
};
// Rows without a string step by n, rounded up to even, and never past the end. In "rounding stops
// at an odd end" the pointer at 2 steps 3 to 5, rounds to 6 and is held at the end, 5. Rows with a
// string answer false, with the pointer at the end, when no NUL ends the string within the data.
const StepCase kSteps[] = {
    {"even step", std::vector<UInt8>(10), 0, 4, false, true, 4},
    {"odd step rounds up", std::vector<UInt8>(10), 0, 3, false, true, 4},
    {"step to the end", std::vector<UInt8>(10), 0, 10, false, true, 10},
    {"step past the end stops there", std::vector<UInt8>(10), 0, 40, false, true, 10},
    {"rounding stops at an odd end", std::vector<UInt8>(5), 2, 3, false, true, 5},
    {"string and NUL", {'a', 'b', 'c', 0, 9, 9}, 0, 256, true, true, 4},
    {"odd string rounds up", {'a', 'b', 0, 9, 9, 9}, 0, 256, true, true, 4},
    {"empty string", {0, 9}, 0, 256, true, true, 2},
    {"string after a skip", {9, 9, 'a', 0}, 0, 258, true, true, 4},
    {"no NUL before the end", {'a', 'b', 'c'}, 0, 256, true, false, 3},
    {"skip past the end", {0, 0}, 0, 300, true, false, 2},
    {"NUL right at the end", {'a', 'b', 'c', 0}, 0, 256, true, true, 4},
};

TEST(TemplateStepping, PointersStayWithinTheData) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.what);
        // An even start, so that the rounding follows the offsets.
        std::vector<UInt16> storage(c.bytes.size() / 2 + 1);
        auto* base = reinterpret_cast<UInt8*>(storage.data());
        std::copy(c.bytes.begin(), c.bytes.end(), base);
        const UInt8* p = base + c.at;
        const UInt8* end = base + c.bytes.size();
        if (c.withString)
            EXPECT_EQ(OffsetPtrWStr(p, c.n, end), c.ok);
        else
            OffsetPtr(p, c.n, end);
        EXPECT_EQ(size_t(p - base), c.landsAt);
    }
}

TEST(TemplateStepping, AStringIsCountedToAtMost255Characters) {
    std::vector<UInt16> storage(200);
    auto* base = reinterpret_cast<UInt8*>(storage.data());
    std::fill(base, base + 400, UInt8('x'));
    const UInt8* p = base;
    // 400 bytes with no NUL still succeed, with the pointer 256 bytes in, so the scan is bounded
    // by the string limit rather than by the end of the data.
    EXPECT_TRUE(OffsetPtrWStr(p, 256, base + 400));
    EXPECT_EQ(p - base, 256);
}

}  // namespace

namespace {

TEST(SpecialFolders, FoundAndMadeWhenMissingOrUnknown) {
    app_test::ScopedTemporaryItems temporary;
    FSSpec folder;
    // The temporary folder must come back as an existing directory, and an unknown folder type
    // answers false.
    ASSERT_TRUE(IsSpecialFolderThere(kTemporaryFolderType, &folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_FALSE(IsSpecialFolderThere('zzzz', &folder));
}

TEST(FilePaths, AWidePathLosesItsMiddle) {
    const std::string longPath = "Macintosh HD:Projects:Vantix:Resources:Windows:Main Window.rsrc";
    CStr255_AC path(longPath);
    // A width of 32767 fits the whole path, so the path is left as it was.
    ShortenFilePath(path, 32767);
    EXPECT_EQ(path.ToString(), longPath);
    // At 120 the path must fit that width as measured by StringWidth, and come out shorter than
    // before.
    ShortenFilePath(path, 120);
    EXPECT_LE(StringWidth(path.Pascal()), 120);
    EXPECT_LT(path.Length(), longPath.size());
    EXPECT_EQ(path[1], 'M');                                      // the start stays
    EXPECT_EQ(path[path.Length()], 'c');                          // and the end
    EXPECT_NE(path.View().find('\xC9'), std::string_view::npos);  // with an ellipsis between
}

}  // namespace
