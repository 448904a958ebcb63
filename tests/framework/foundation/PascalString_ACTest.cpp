/*
 * Checks the fixed-capacity length-prefixed string types (CStr31_AC, CStr63_AC, CStr255_AC)
 * against tables of cases and a few single scenarios. The scenarios cover searching, copying,
 * deleting, inserting, truncation at each capacity, byte ordering, four-character codes, UTF-8
 * conversion and raw length-prefixed bytes. Positions are 1-based, and a result of 0 means "not
 * found". Each table row runs under SCOPED_TRACE so a failure names the row that broke.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/PascalString_AC.h"

namespace {
// Builds the long inputs the capacity tests need, such as 40 'a's for a 31-character string.
std::string Repeat(char c, size_t n) { return std::string(n, c); }
}  // namespace

// pos is the expected 1-based match position, or 0 when there is none; start is where the search
// begins.
struct PosCase {
    const char* text;
    const char* pattern;
    SInt32 start;
    UInt8 pos;
};
// Worked rows: in "abcabc", "bc" from 1 is found at 2, and from 3 the search skips that match and
// finds 5. From 6 only "c" is left, so the result is 0. A start below 1, as in the -3 row,
// searches from the beginning. A start past the end, or an empty pattern, gives 0.
const PosCase kPos[] = {
    {"TAdornerList", "List", 1, 9}, {"TAdornerList", "T", 1, 1}, {"abcabc", "bc", 1, 2},
    {"abcabc", "bc", 3, 5},         {"abcabc", "bc", 6, 0},      {"abc", "", 1, 0},
    {"abc", "abcd", 1, 0},          {"abc", "c", -3, 3},         {"", "a", 1, 0},
    {"abc", "a", 300, 0},
};

TEST(PascalString, PosFindsFirstOccurrenceFromStart) {
    for (const auto& c : kPos) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern + " from " + std::to_string(c.start));
        EXPECT_EQ(CStr255_AC(c.text).Pos(c.pattern, c.start), c.pos);
        // The same search through a string-object overload must agree with the C-string overload.
        EXPECT_EQ(CStr255_AC(c.text).Pos(CStr31_AC(c.pattern), c.start), c.pos);
    }
}

// index is 1-based; copy and remain give the results expected from the same index and count.
struct EditCase {
    const char* what;
    const char* text;
    SInt32 index;
    SInt32 count;
    const char* copy;    // Copy(index, count)
    const char* remain;  // after Delete(index, count)
};
// Worked row: "runs past the end" starts at 5 with count 10, so Copy gets only "ef" and Delete
// leaves "abcd". A count of zero or less changes nothing.
const EditCase kEdits[] = {
    {"middle", "abcdef", 2, 3, "bcd", "aef"},
    {"from the start", "abcdef", 1, 2, "ab", "cdef"},
    {"runs past the end", "abcdef", 5, 10, "ef", "abcd"},
    {"last character", "abcdef", 6, 1, "f", "abcde"},
    {"index past the end", "abcdef", 7, 1, "", "abcdef"},
    {"zero count", "abcdef", 2, 0, "", "abcdef"},
    {"negative count", "abcdef", 2, -1, "", "abcdef"},
    {"index below 1", "abcdef", 0, 2, "ab", "abcdef"},  // Copy clamps, Delete refuses
    {"empty text", "", 1, 1, "", ""},
};

TEST(PascalString, CopyAndDeleteStayInsideTheText) {
    for (const auto& c : kEdits) {
        SCOPED_TRACE(c.what);
        CStr255_AC s(c.text);
        // Copy is checked first, on the text as constructed, before Delete runs on the same
        // object.
        EXPECT_EQ(s.Copy(c.index, c.count), c.copy);
        EXPECT_EQ(s.Delete(c.index, c.count), c.remain);
    }
}

// index is where the inserted text will start.
struct InsertCase {
    const char* what;
    const char* text;
    const char* insert;
    SInt32 index;
    const char* result;
};
// Worked row: inserting "cd" at 3 in "abef" gives "ab" + "cd" + "ef". An index past the end
// appends, and one below 1 prepends.
const InsertCase kInserts[] = {
    {"middle", "abef", "cd", 3, "abcdef"},
    {"front", "def", "abc", 1, "abcdef"},
    {"end", "abc", "def", 4, "abcdef"},
    {"index past the end appends", "abc", "def", 99, "abcdef"},
    {"index below 1 prepends", "def", "abc", -5, "abcdef"},
    {"empty text", "", "abc", 1, "abc"},
    {"nothing inserted", "abc", "", 2, "abc"},
};

TEST(PascalString, InsertPutsTextBeforeIndex) {
    for (const auto& c : kInserts) {
        SCOPED_TRACE(c.what);
        CStr255_AC s(c.text);
        EXPECT_EQ(s.Insert(c.insert, c.index), c.result);
    }
}

// Every way of adding text cuts the result at the capacity: construction, Append, Insert, +=, and
// assignment from a larger type.
TEST(PascalString, NothingGrowsPastTheMaximum) {
    CStr31_AC s(Repeat('a', 40));
    EXPECT_EQ(s.Length(), 31);
    s.Append("b");
    EXPECT_EQ(s.View(), Repeat('a', 31));

    // Inserting into a full string pushes its tail off the end.
    CStr31_AC t(Repeat('x', 30) + "yz");
    // Trace: t holds 30 'x' then "y", because "z" was already cut off. Inserting "123" at 2 gives
    // "x" + "123" + 29 'x' + "y", which is 35 characters. Only the first 31 are kept, which leaves
    // "x123" and 27 'x'.
    t.Insert("123", 2);
    EXPECT_EQ(t.Length(), 31);
    EXPECT_EQ(t.View(), "x123" + Repeat('x', 27));

    CStr63_AC name(Repeat('n', 60));
    // name has room for 3 more characters after its 60, so only "iii" of the 200 inserted
    // characters survives.
    name.Insert(CStr255_AC(Repeat('i', 200)), 61);
    EXPECT_EQ(name.View(), Repeat('n', 60) + "iii");

    CStr255_AC big(Repeat('b', 255));
    big += big;
    EXPECT_EQ(big.Length(), 255);
    // Source and destination are the same object here; the result must still be the original 255
    // 'b's.
    big.Insert(big, 1);  // inserting a string into itself
    EXPECT_EQ(big.View(), Repeat('b', 255));

    CStr63_AC narrowed = CStr255_AC(Repeat('w', 100));  // assignment between sizes truncates too
    EXPECT_EQ(narrowed.Length(), 63);
}

// Sorting is by unsigned byte value, so "B" (0x42) comes before "ab" and 0x8E sorts after "zz". A
// string that is a prefix of another comes first, and the empty string comes first of all.
TEST(PascalString, OrderIsByUnsignedBytesWithPrefixFirst) {
    std::vector<CStr255_AC> names = {"b",
                                     "\x8E"
                                     "clair",
                                     "abc",
                                     "",
                                     "ab",
                                     "B",
                                     "zz"};
    std::sort(names.begin(), names.end());
    std::vector<std::string> sorted;
    for (const auto& n : names) sorted.push_back(n.ToString());
    EXPECT_EQ(sorted, (std::vector<std::string>{"", "B", "ab", "abc", "b", "zz",
                                                "\x8E"
                                                "clair"}));

    // The comparison operators work across capacities, C strings and string_view; equality is
    // case-sensitive.
    EXPECT_TRUE(CStr31_AC("abc") < CStr255_AC("abd"));
    EXPECT_TRUE(CStr255_AC("abc") > "ab");
    EXPECT_TRUE(CStr255_AC("abc") <= std::string_view("abc"));
    EXPECT_TRUE(CStr63_AC("abc") == CStr255_AC("abc"));
    EXPECT_FALSE(CStr255_AC("abc") == "ABC");
}

TEST(PascalString, FourCharacterCodes) {
    // ToULong packs the first four bytes, the first byte highest. Missing bytes are zero, so "ab"
    // gives 0x61620000, and bytes beyond the fourth are ignored.
    EXPECT_EQ(CStr255_AC("View").ToULong(), 'View');
    EXPECT_EQ(CStr255_AC("ab").ToULong(), 0x61620000u);  // not filled out with blanks
    EXPECT_EQ(CStr255_AC("").ToULong(), 0u);
    EXPECT_EQ(CStr255_AC("TEXTmore").ToULong(), 'TEXT');
    // Bytes above 0x7F keep their value and are not sign-extended into the neighbouring bytes.
    EXPECT_EQ(CStr255_AC("\xA5\xFF\x80\x01").ToULong(), 0xA5FF8001u);
    EXPECT_EQ(CStr31_AC::FromOSType('dlgb'), "dlgb");
    EXPECT_EQ(CStr31_AC::FromOSType(kNoIdentifier), "    ");
}

TEST(PascalString, TextAtTheEdgesIsUtf8) {
    // FromUTF8 maps each character to one byte, as shown here for É and •. 中 has no such byte and
    // becomes '?'. ToUTF8 maps the bytes back, so the '?' stays.
    CStr255_AC s = CStr255_AC::FromUTF8("Élan • 中");
    EXPECT_EQ(s, "\x83lan \xA5 ?");
    EXPECT_EQ(s.ToUTF8(), "Élan • ?");
}

TEST(PascalString, LengthPrefixedBytesAndGrowingLength) {
    // The length byte says 3, so the trailing 'd' is never read.
    const unsigned char bytes[] = {3, 'a', 'b', 'c', 'd'};
    CStr255_AC s = CStr255_AC::FromPascal(bytes);
    EXPECT_EQ(s, "abc");
    // Pascal() exposes the length-prefixed form: byte 0 holds the length.
    EXPECT_EQ(s.Pascal()[0], 3);
    EXPECT_TRUE(CStr255_AC::FromPascal(nullptr).IsEmpty());

    CStr31_AC fresh;
    fresh.SetLength(4);  // a new string's unused bytes are zeros, never garbage
    EXPECT_EQ(fresh.View(), std::string(4, '\0'));
    // Asking for 1000 is clamped to the capacity of 31.
    fresh.SetLength(1000);
    EXPECT_EQ(fresh.Length(), 31);
}
