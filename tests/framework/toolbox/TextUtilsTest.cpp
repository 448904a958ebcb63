/*
 * Tests the MacRoman case mapping, accent stripping, string comparison and decimal conversion
 * routines. Each text is written as a UTF-8 literal and turned into MacRoman bytes before any
 * routine sees it, so the expectations are about MacRoman bytes, not UTF-8. Most routines are
 * checked in both their std::string form and their length-prefixed Str255 form, where byte 0 holds
 * the length. Comparison results are checked in both argument orders, so symmetry is tested along
 * with the values.
 */
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/TextUtils.h"

namespace {

// Shorthand used throughout so that test tables can be written as readable UTF-8 while the
// routines under test get MacRoman bytes.
std::string Roman(const char* utf8) { return UTF8ToMacRoman(utf8); }

// Every table entry must convert to exactly one MacRoman byte; if it does not, the test records a
// failure and returns 0, so the remaining rows still run.
UInt8 RomanByte(const char* utf8) {
    std::string r = Roman(utf8);
    EXPECT_EQ(r.size(), 1u) << utf8;
    return r.empty() ? 0 : UInt8(r[0]);
}

// Every letter of the high half: the letter, its capital with the accent kept, its capital
// without the accent, and the letter without its accent (case kept). Every other high byte is
// left alone by all three mappings.
struct LetterCase {
    const char* letter;
    const char* upper;
    const char* upperPlain;
    const char* plain;
};
// clang-format off
const LetterCase kLetters[] = {
    {"Ä", "Ä", "A", "A"}, {"Å", "Å", "A", "A"}, {"Ç", "Ç", "C", "C"}, {"É", "É", "E", "E"},
    {"Ñ", "Ñ", "N", "N"}, {"Ö", "Ö", "O", "O"}, {"Ü", "Ü", "U", "U"}, {"á", "Á", "A", "a"},
    {"à", "À", "A", "a"}, {"â", "Â", "A", "a"}, {"ä", "Ä", "A", "a"}, {"ã", "Ã", "A", "a"},
    {"å", "Å", "A", "a"}, {"ç", "Ç", "C", "c"}, {"é", "É", "E", "e"}, {"è", "È", "E", "e"},
    {"ê", "Ê", "E", "e"}, {"ë", "Ë", "E", "e"}, {"í", "Í", "I", "i"}, {"ì", "Ì", "I", "i"},
    {"î", "Î", "I", "i"}, {"ï", "Ï", "I", "i"}, {"ñ", "Ñ", "N", "n"}, {"ó", "Ó", "O", "o"},
    {"ò", "Ò", "O", "o"}, {"ô", "Ô", "O", "o"}, {"ö", "Ö", "O", "o"}, {"õ", "Õ", "O", "o"},
    {"ú", "Ú", "U", "u"}, {"ù", "Ù", "U", "u"}, {"û", "Û", "U", "u"}, {"ü", "Ü", "U", "u"},
    {"Æ", "Æ", "Æ", "Æ"}, {"Ø", "Ø", "O", "O"}, {"æ", "Æ", "Æ", "æ"}, {"ø", "Ø", "O", "o"},
    {"À", "À", "A", "A"}, {"Ã", "Ã", "A", "A"}, {"Õ", "Õ", "O", "O"}, {"Œ", "Œ", "Œ", "Œ"},
    {"œ", "Œ", "Œ", "œ"}, {"ÿ", "Ÿ", "Y", "y"}, {"Ÿ", "Ÿ", "Y", "Y"}, {"Â", "Â", "A", "A"},
    {"Ê", "Ê", "E", "E"}, {"Á", "Á", "A", "A"}, {"Ë", "Ë", "E", "E"}, {"È", "È", "E", "E"},
    {"Í", "Í", "I", "I"}, {"Î", "Î", "I", "I"}, {"Ï", "Ï", "I", "I"}, {"Ì", "Ì", "I", "I"},
    {"Ó", "Ó", "O", "O"}, {"Ô", "Ô", "O", "O"}, {"Ò", "Ò", "O", "O"}, {"Ú", "Ú", "U", "U"},
    {"Û", "Û", "U", "U"}, {"Ù", "Ù", "U", "U"}, {"ı", "I", "I", "i"},
};
// clang-format on

}  // namespace

// Each row checks all three mappings for one letter and records its byte; the loop below then
// proves that every high byte not in the table is a fixed point of all three.
TEST(TextUtilsCase, EveryHighLetterMapsAsTheTableSays) {
    std::set<UInt8> letters;
    for (const auto& c : kLetters) {
        SCOPED_TRACE(c.letter);
        UInt8 b = RomanByte(c.letter);
        letters.insert(b);
        EXPECT_EQ(MacRomanUpper(b, true), RomanByte(c.upper));
        EXPECT_EQ(MacRomanUpper(b, false), RomanByte(c.upperPlain));
        EXPECT_EQ(MacRomanStripDiacritic(b), RomanByte(c.plain));
    }
    EXPECT_EQ(letters.size(), std::size(kLetters));  // no row listed twice
    // Covers 0x80 through 0xFF inclusive, skipping only the bytes the table already checked.
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (letters.count(UInt8(b))) continue;
        // The failing byte is shown as UTF-8 so the trace is readable.
        SCOPED_TRACE(MacRomanToUTF8(std::string(1, char(b))));
        EXPECT_EQ(MacRomanUpper(UInt8(b), true), b);
        EXPECT_EQ(MacRomanUpper(UInt8(b), false), b);
        EXPECT_EQ(MacRomanStripDiacritic(UInt8(b)), b);
    }
}

// In the low half only 'a' through 'z' change, by subtracting 32 (for example 'a' 97 becomes 'A'
// 65), whichever accent flag is given; accent stripping changes nothing below 0x80.
TEST(TextUtilsCase, LowHalfFollowsAscii) {
    for (int b = 0; b < 0x80; ++b) {
        UInt8 upper = UInt8(b >= 'a' && b <= 'z' ? b - 32 : b);
        EXPECT_EQ(MacRomanUpper(UInt8(b), true), upper) << b;
        EXPECT_EQ(MacRomanUpper(UInt8(b), false), upper) << b;
        EXPECT_EQ(MacRomanStripDiacritic(UInt8(b)), b) << b;
    }
}

// Builds a Str255 by hand: the length goes in byte 0 and the MacRoman bytes follow from byte 1.
TEST(TextUtilsCase, UpperStringWorksInPlaceOnTheLengthPrefixedForm) {
    std::string text = Roman("tÉlé-fö ß");
    Str255 s;
    s[0] = UInt8(text.size());
    std::copy(text.begin(), text.end(), s + 1);
    s[text.size() + 1] = 'x';  // beyond the length: must stay as it is

    // With accents kept, "tÉlé-fö ß" becomes "TÉLÉ-FÖ ß"; ß has no entry in the letter table, so
    // it passes through unchanged.
    UpperString(s, true);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), s[0]), Roman("TÉLÉ-FÖ ß"));
    EXPECT_EQ(s[text.size() + 1], 'x');
    // The second pass runs on the already uppercased string and removes the accents, which gives
    // "TELE-FO ß".
    UpperString(s, false);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), s[0]), Roman("TELE-FO ß"));

    // The std::string form follows the same flag: false also drops the diaeresis on ï.
    EXPECT_EQ(UpperText(Roman("naïve"), false), "NAIVE");
    EXPECT_EQ(UpperText(Roman("naïve"), true), Roman("NAÏVE"));
    UpperString(nullptr, true);  // nothing to do, no crash
}

// One comparison row. equal is the expected EqualString result, and rel must be -1, 0 or 1.
struct EqualCase {
    const char* a;
    const char* b;
    bool caseSensitive;
    bool diacSensitive;
    bool equal;
    SInt16 rel;  // RelString with the same flags
};
// Rows such as "TAdornerList" against "tadornerlist" with case sensitivity give -1, because the
// capital sorts first. With case ignored the same pair is equal.
const EqualCase kEqual[] = {
    {"TAdornerList", "TAdornerList", true, true, true, 0},
    {"TAdornerList", "tadornerlist", false, true, true, 0},
    {"TAdornerList", "tadornerlist", true, true, false, -1},
    {"Élan", "élan", false, true, true, 0},
    {"Élan", "elan", false, true, false, 1},  // 'É' 0x83 after 'E' 0x45
    {"Élan", "elan", false, false, true, 0},
    {"Élan", "Elan", true, false, true, 0},
    {"élan", "Elan", true, false, false, 1},
    {"abc", "abcd", false, false, false, -1},
    {"abd", "abc", false, false, false, 1},
    {"", "", true, true, true, 0},
    {"", "a", true, true, false, -1},
    {"Ørsted", "orsted", false, false, true, 0},
    {"Ørsted", "orsted", false, true, false, 1},
    {"Œuvre", "œuvre", false, true, true, 0},
    {"Œuvre", "OEuvre", false, false, false, 1},  // a ligature is one character, not two
    {"naïve", "NAIVE", false, false, true, 0},
    {"ı", "I", false, true, true, 0},
    {"ı", "i", true, false, true, 0},
};

// The same row is run with a and b swapped: EqualString must give the same answer, and RelString
// must give the negated one.
TEST(TextUtilsCompare, EqualStringAndRelStringFoldAsAsked) {
    for (const auto& c : kEqual) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b + " case " + std::to_string(c.caseSensitive) + " diac " +
                     std::to_string(c.diacSensitive));
        // Both operands are converted first, so a byte such as É is compared as its single
        // MacRoman value.
        std::string a = Roman(c.a), b = Roman(c.b);
        EXPECT_EQ(EqualString(a, b, c.caseSensitive, c.diacSensitive), c.equal);
        EXPECT_EQ(EqualString(b, a, c.caseSensitive, c.diacSensitive), c.equal);
        EXPECT_EQ(RelString(a, b, c.caseSensitive, c.diacSensitive), c.rel);
        EXPECT_EQ(RelString(b, a, c.caseSensitive, c.diacSensitive), -c.rel);
    }
}

// Both arrays declare length 3, so the trailing 'X' and 'Y' lie beyond the strings and must not
// affect any result.
TEST(TextUtilsCompare, LengthPrefixedFormsReadOnlyTheirLength) {
    const unsigned char a[] = {3, 'a', 'b', 'c', 'X'};
    const unsigned char b[] = {3, 'A', 'B', 'C', 'Y'};
    EXPECT_TRUE(EqualString(a, b, false, true));
    // With case counted, "abc" sorts after "ABC", so the result is 1.
    EXPECT_EQ(RelString(a, b, true, true), 1);
    EXPECT_EQ(CompareString(a, b), 1);  // equal but for case: capitals first
    // A null pointer compares equal to a length-prefixed string whose length byte is zero.
    EXPECT_TRUE(EqualString(nullptr, reinterpret_cast<ConstStr255Param>("\0"), true, true));
}

// Names in the order the system sorts them.
// clang-format off
const char* const kSorted[] = {
    "",       " b",     "!",      "_x",    "0",      "09",     "1",      "10",     "9",
    "A",      "a",      "Á",      "á",     "à",      "Ä",      "Å",      "Ab",     "AE",
    "ae",     "Æ",      "æ",      "Af",    "B",      "Eclair", "eclair", "Éclair", "éclair",
    "Eclairs", "OE",   "Oe",      "Œ",     "œ",      "Of",     "Orsted", "Ørsted", "SS",
    "Ss",     "ss",     "ß",      "St",    "TView",  "tview",  "TViewA", "Z",      "z",
};
// clang-format on

TEST(TextUtilsCompare, CompareTextSortsNamesAsTheSystemDoes) {
    // The expected order is the kSorted list converted to MacRoman, element by element.
    std::vector<std::string> expected;
    for (const char* name : kSorted) expected.push_back(Roman(name));
    std::vector<std::string> shuffled = expected;
    // A fixed seed makes the shuffle the same on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    // Sorting with CompareText as the less-than relation must restore the listed order exactly.
    std::sort(shuffled.begin(), shuffled.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    EXPECT_EQ(shuffled, expected);

    // Every ordered pair is checked against the index order. This also shows that CompareText
    // returns exactly -1, 0 or 1, never some other magnitude.
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t j = 0; j < expected.size(); ++j) {
            SCOPED_TRACE(std::string(kSorted[i]) + " / " + kSorted[j]);
            EXPECT_EQ(CompareText(expected[i], expected[j]), i < j ? -1 : i > j ? 1 : 0);
        }
    }
}

TEST(TextUtilsCompare, CompareTextIsZeroOnlyForTheSameText) {
    // Every pair of one- and two-byte texts over a sample that covers each class of byte.
    std::vector<std::string> texts;
    // All 256 single-byte texts, followed by two-byte texts built from a sample of first and
    // second bytes.
    for (int b = 0; b < 256; ++b) texts.push_back(std::string(1, char(b)));
    for (int b :
         std::initializer_list<int>{'a', 'A', 0x87, 0xE7, 0xAE, 0xBE, 0xA7, 0xDE, 0xF5, 'i', 's', 'S', '1', ' '})
        for (int c : std::initializer_list<int>{'e', 'E', 's', 'l', 0x8E, '0'})
            texts.push_back(std::string{char(b), char(c)});
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            SInt16 ab = CompareText(a, b), ba = CompareText(b, a);
            // Zero must mean byte-for-byte identical, so no two different texts may compare equal.
            // ASSERT stops at the first failing pair instead of flooding the log.
            ASSERT_EQ(ab == 0, a == b) << MacRomanToUTF8(a) << " / " << MacRomanToUTF8(b);
            // Swapping the operands must exactly negate the result.
            ASSERT_EQ(ab, -ba) << MacRomanToUTF8(a) << " / " << MacRomanToUTF8(b);
        }
    }
}

TEST(TextUtilsCompare, ClassicPointerFormTakesLengthsAsGiven) {
    // Only the given lengths are read, so the differing fourth bytes are never compared.
    EXPECT_EQ(CompareText("abcX", "abcY", 3, 3), 0);
    EXPECT_EQ(CompareText("abc", "abd", 3, 3), -1);
    EXPECT_EQ(CompareText("abc", "", 3, -4), 1);  // a negative length counts as none
    // Null pointers compare as equal even though nonzero lengths are given.
    EXPECT_EQ(CompareText(nullptr, nullptr, 5, 5), 0);
}

// Each value is checked in both the returning form and the Str255 form.
TEST(TextUtilsNumbers, NumToStringWritesPlainDecimal) {
    const std::pair<SInt32, const char*> kCases[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {128, "128"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& [value, text] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NumToString(value), text);
        Str255 s;
        NumToString(value, s);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), s[0]), text);
    }
}

// The rule: blanks, one sign, digits up to the first non-digit; nothing readable gives 0;
// out-of-range values stop at the limit.
TEST(TextUtilsNumbers, StringToNumReadsTheNumberAtTheStart) {
    const std::pair<const char*, SInt32> kCases[] = {
        {"128", 128},
        {"  128", 128},
        {"\t 42", 42},
        {"\xCA"
         "9",
         9},  // Mac non-breaking space
        {"0042", 42},
        {"-5", -5},
        {"+7", 7},
        {"  -300", -300},
        {"12ab", 12},
        {"12 34", 12},
        {"3.9", 3},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"--5", 0},
        {"+-5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : kCases) {
        SCOPED_TRACE(text);
        // The const char* form is checked first, then the same text copied into a Str255.
        EXPECT_EQ(StringToNum(text), value);
        Str255 s;
        // The length byte comes from the C string length, and the characters are copied after it.
        s[0] = UInt8(std::char_traits<char>::length(text));
        std::copy(text, text + s[0], s + 1);
        // n starts at a value no row expects, so the check shows that the call writes a result
        // every time, including rows whose result is 0.
        SInt32 n = 12345;
        StringToNum(s, &n);
        EXPECT_EQ(n, value);
    }
}

// Formatting and then parsing must return the same value, including at both SInt32 limits and at
// the SInt16 limits.
TEST(TextUtilsNumbers, NumbersRoundTrip) {
    for (SInt32 v : {0, 1, -1, 32767, -32768, 1000000, 2147483647, -2147483647 - 1})
        EXPECT_EQ(StringToNum(NumToString(v)), v);
}
