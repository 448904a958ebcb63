// Length-prefixed strings of at most N Mac Roman bytes (N = 255, 63, 31): the byte layout of a
// Str255 kept in place, so that a string is written and read exactly as it stands in a stream.
// Every operation that would make a string longer than N keeps its first N bytes.
#pragma once

#include <algorithm>
#include <compare>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/MacTypes.h"

template <size_t N>
class CPascalStr_AC {
    static_assert(N >= 1 && N <= 255);

public:
    static constexpr size_t kMaxLength = N;

    CPascalStr_AC() { fStr[0] = 0; }
    CPascalStr_AC(const char* text) { Assign(text, text ? std::strlen(text) : 0); }
    CPascalStr_AC(std::string_view text) { Assign(text.data(), text.size()); }
    CPascalStr_AC(const std::string& text) { Assign(text.data(), text.size()); }
    // From a length-prefixed byte string (a Str255 or a stream's bytes).
    static CPascalStr_AC FromPascal(ConstStringPtr p) {
        CPascalStr_AC s;
        if (p) s.Assign(reinterpret_cast<const char*>(p + 1), p[0]);
        return s;
    }
    template <size_t M>
    CPascalStr_AC(const CPascalStr_AC<M>& other) {
        Assign(other.Chars(), other.Length());
    }
    // The four characters of a code, first character first ('View' -> "View").
    static CPascalStr_AC FromOSType(OSType code) { return CPascalStr_AC(FourCCBytes(code)); }
    // From UTF-8 text at the system's edges; characters Mac Roman lacks become '?'.
    static CPascalStr_AC FromUTF8(std::string_view utf8) { return CPascalStr_AC(UTF8ToMacRoman(utf8)); }

    UInt8 Length() const { return fStr[0]; }
    bool IsEmpty() const { return fStr[0] == 0; }
    // Growing exposes whatever bytes the string held there before (zeros when it never did).
    void SetLength(size_t n) { fStr[0] = UInt8(std::min(n, N)); }
    void Clear() { fStr[0] = 0; }

    // 1-based, as the classic strings index their characters.
    unsigned char& operator[](size_t i) { return fStr[i]; }
    unsigned char operator[](size_t i) const { return fStr[i]; }

    const char* Chars() const { return reinterpret_cast<const char*>(fStr + 1); }
    StringPtr Pascal() { return fStr; }  // the length byte, then the characters
    ConstStringPtr Pascal() const { return fStr; }
    std::string_view View() const { return {Chars(), fStr[0]}; }
    std::string ToString() const { return std::string(View()); }  // Mac Roman bytes, not UTF-8
    std::string ToUTF8() const { return MacRomanToUTF8(View()); }
    // The first four characters as a four-character code, first character in the high byte;
    // a shorter text leaves the low bytes zero (not blanks).
    UInt32 ToULong() const {
        UInt32 code = 0;
        for (size_t i = 1; i <= 4; ++i) code = (code << 8) | (i <= fStr[0] ? fStr[i] : 0);
        return code;
    }

    CPascalStr_AC& Assign(const char* bytes, size_t count) {
        count = std::min(count, N);
        CopyBytes(fStr + 1, bytes, count);
        fStr[0] = UInt8(count);
        return *this;
    }
    CPascalStr_AC& Append(const char* bytes, size_t count) {
        count = std::min(count, N - fStr[0]);
        CopyBytes(fStr + 1 + fStr[0], bytes, count);
        fStr[0] = UInt8(fStr[0] + count);
        return *this;
    }
    CPascalStr_AC& Append(std::string_view text) { return Append(text.data(), text.size()); }
    CPascalStr_AC& Append(char c) { return Append(&c, 1); }
    template <size_t M>
    CPascalStr_AC& operator+=(const CPascalStr_AC<M>& o) {
        return Append(o.Chars(), o.Length());
    }
    CPascalStr_AC& operator+=(std::string_view text) { return Append(text); }
    CPascalStr_AC& operator+=(char c) { return Append(c); }

    template <size_t M>
    friend CPascalStr_AC operator+(CPascalStr_AC a, const CPascalStr_AC<M>& b) {
        return a += b;
    }
    friend CPascalStr_AC operator+(CPascalStr_AC a, std::string_view b) { return a += b; }

    // Positions are 1-based as in the classic strings. Pos answers where `pattern` first occurs
    // at or after `start`, or 0 (also for an empty pattern).
    UInt8 Pos(std::string_view pattern, SInt32 start = 1) const {
        if (pattern.empty() || start > fStr[0]) return 0;
        size_t found = View().find(pattern, size_t(std::max<SInt32>(start, 1) - 1));
        return found == std::string_view::npos ? 0 : UInt8(found + 1);
    }
    template <size_t M>
    UInt8 Pos(const CPascalStr_AC<M>& pattern, SInt32 start = 1) const {
        return Pos(pattern.View(), start);
    }

    // Up to `count` characters from `index` on; empty when `index` lies past the end.
    CPascalStr_AC Copy(SInt32 index, SInt32 count) const {
        index = std::max<SInt32>(index, 1);
        if (count <= 0 || index > fStr[0]) return {};
        return CPascalStr_AC(View().substr(size_t(index - 1), size_t(count)));
    }
    // Removes up to `count` characters from `index` on; nothing when `index` is outside the text.
    CPascalStr_AC& Delete(SInt32 index, SInt32 count) {
        if (count <= 0 || index < 1 || index > fStr[0]) return *this;
        size_t from = size_t(index - 1), n = std::min(size_t(count), size_t(fStr[0]) - from);
        std::memmove(fStr + 1 + from, fStr + 1 + from + n, fStr[0] - from - n);
        fStr[0] = UInt8(fStr[0] - n);
        return *this;
    }
    // Puts `text` before the character at `index` (clamped to 1 .. Length() + 1); what would pass
    // N characters is cut off the end.
    CPascalStr_AC& Insert(std::string_view text, SInt32 index) {
        size_t at = size_t(std::clamp<SInt32>(index, 1, SInt32(fStr[0]) + 1) - 1);
        std::string joined(View().substr(0, at));
        joined.append(text).append(View().substr(at));
        return Assign(joined.data(), joined.size());
    }
    template <size_t M>
    CPascalStr_AC& Insert(const CPascalStr_AC<M>& text, SInt32 index) {
        return Insert(text.View(), index);
    }

    // Byte-for-byte comparison and order (unsigned bytes, a prefix first): a strict order for
    // sorting and keys. The order in which the system shows names is CompareText (TextUtils_AC.h).
    template <size_t M>
    bool operator==(const CPascalStr_AC<M>& o) const {
        return View() == o.View();
    }
    bool operator==(std::string_view o) const { return View() == o; }
    bool operator==(const char* o) const { return View() == std::string_view(o); }
    template <size_t M>
    std::strong_ordering operator<=>(const CPascalStr_AC<M>& o) const {
        return View().compare(o.View()) <=> 0;
    }
    std::strong_ordering operator<=>(std::string_view o) const { return View().compare(o) <=> 0; }
    std::strong_ordering operator<=>(const char* o) const { return View().compare(o) <=> 0; }

private:
    // g++ 12 takes the bytes of a long std::string temporary for its short-string buffer and
    // warns of an overread it cannot see past; the copies here are bounded by N.
    static void CopyBytes(unsigned char* to, const char* from, size_t count) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
        if (count) std::memmove(to, from, count);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    }

    unsigned char fStr[N + 1] = {};
};

using CStr255_AC = CPascalStr_AC<255>;
using CStr63_AC = CPascalStr_AC<63>;
using CStr31_AC = CPascalStr_AC<31>;
