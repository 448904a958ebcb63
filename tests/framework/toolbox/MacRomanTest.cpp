/*
 * Checks conversion between single-byte Mac Roman text and UTF-8. Sample bytes are checked against
 * their UTF-8 in both directions, and all 256 byte values are round-tripped. Text with no Mac
 * Roman form, or that is not valid UTF-8, must become the replacement byte.
 */
#include <gtest/gtest.h>

#include "framework/toolbox/MacRoman.h"

// Each row: a Mac Roman byte and the UTF-8 text it stands for.
struct RomanCase {
    UInt8 byte;
    const char* utf8;
};
const RomanCase kRoman[] = {
    {'A', "A"},  {0x80, "Ä"},      {0xA5, "•"}, {0xC6, "∆"}, {0xCA, "\u00A0"},
    {0xDB, "€"}, {0xF0, "\uF8FF"}, {0xF5, "ı"}, {0xFF, "ˇ"}, {0x0D, "\r"},
};

TEST(MacRoman, BytesConvertBothWays) {
    for (const auto& c : kRoman) {
        SCOPED_TRACE(int(c.byte));
        std::string roman(1, char(c.byte));
        EXPECT_EQ(MacRomanToUTF8(roman), c.utf8);
        EXPECT_EQ(UTF8ToMacRoman(c.utf8), roman);
    }
}

TEST(MacRoman, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        std::string roman(1, char(b));
        EXPECT_EQ(UTF8ToMacRoman(MacRomanToUTF8(roman)), roman) << b;
    }
}

TEST(MacRoman, UnmappableAndMalformedBecomeReplacement) {
    EXPECT_EQ(UTF8ToMacRoman("a\u4E2Db"), "a?b");
    EXPECT_EQ(UTF8ToMacRoman("a\xC3"), "a?");          // truncated sequence
    // The second argument replaces the default '?'. Each byte of the bad sequence gets its own
    // replacement, so two bytes give two, and the surrogate's three give three.
    EXPECT_EQ(UTF8ToMacRoman("\xC0\x80", '_'), "__");  // overlong NUL
    EXPECT_EQ(UTF8ToMacRoman("\xED\xA0\x80"), "???");  // surrogate
}
