/*
 * Converts between Mac Roman bytes and Unicode. Bytes below 0x80 keep their value, and the upper
 * 128 go through kHighHalf. The UTF-8 functions pass each character through those two lookups,
 * using a small encoder and a strict decoder of their own. The desktop functions change line ends
 * around them.
 */
#include "framework/toolbox/MacRoman.h"

#include <algorithm>
#include <array>

namespace {

// Entry k is the code point of Mac Roman byte 0x80 + k. UnicodeToMacRoman searches this same array
// by value, so changing an entry changes both directions.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // F8
};

// Picks one to four bytes by the size of the code point. For example, 0xE9 is below 0x800, so it
// becomes 0xC3 (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | 0x29).
void AppendUTF8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 for a malformed one.
size_t DecodeUTF8(std::string_view text, size_t i, char32_t* u) {
    auto byte = [&](size_t k) { return UInt8(text[k]); };
    UInt8 lead = byte(i);
    // The top bits of the lead byte give the length. A continuation byte (10xxxxxx) or a lead of
    // 0xF8 and up gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    // Keeps the payload bits of the lead: 0x7F >> 2 is 0x1F for a two-byte lead, so 0xC3 yields 3.
    // After the continuation byte 0xA9, the value is 3 << 6 | 0x29 = 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values past 0x10FFFF and surrogate halves. For example, C0 80
    // decodes to 0, which is below the two-byte minimum of 0x80.
    if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *u = value;
    return length;
}

}  // namespace

char32_t MacRomanToUnicode(UInt8 c) { return c < 0x80 ? char32_t(c) : char32_t(kHighHalf[c - 0x80]); }

bool UnicodeToMacRoman(char32_t u, UInt8* c) {
    if (u < 0x80) {
        *c = UInt8(u);
        return true;
    }
    for (size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == u) {
            *c = UInt8(0x80 + i);
            return true;
        }
    }
    // The currency sign sat where the euro is now; keep old texts readable.
    if (u == 0x00A4) {
        *c = 0xDB;
        return true;
    }
    return false;
}

std::string MacRomanToUTF8(std::string_view macRoman) {
    std::string out;
    out.reserve(macRoman.size());
    for (char c : macRoman) AppendUTF8(out, MacRomanToUnicode(UInt8(c)));
    return out;
}

std::string UTF8ToMacRoman(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    // Each malformed byte is replaced on its own and the scan moves on by one byte. So a truncated
    // E2 82 becomes two replacements, and the next well-formed character is still found.
    for (size_t i = 0; i < utf8.size();) {
        char32_t u = 0;
        size_t length = DecodeUTF8(utf8, i, &u);
        UInt8 c = 0;
        if (length == 0) {
            out += replacement;
            ++i;
            continue;
        }
        out += UnicodeToMacRoman(u, &c) ? char(c) : replacement;
        i += length;
    }
    return out;
}

std::string MacTextToDesktop(std::string_view macRoman) {
    std::string utf8 = MacRomanToUTF8(macRoman);
    std::replace(utf8.begin(), utf8.end(), '\r', '\n');
    return utf8;
}

std::string DesktopTextToMac(std::string_view utf8) {
    std::string lines;
    lines.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        // The LF of a CR LF pair becomes the single CR, and a lone CR is kept, so "a\r\nb\n"
        // becomes "a\rb\r". Changing line ends before encoding works because CR and LF never occur
        // inside a multi-byte UTF-8 sequence.
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;  // the LF ends it
        lines += utf8[i] == '\n' ? '\r' : utf8[i];
    }
    return UTF8ToMacRoman(lines);
}
