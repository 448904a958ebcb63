// Length-prefixed strings of at most N Mac Roman bytes (N = 255, 63, 31): the byte layout of a
// Str255 kept in place, so that a string is written and read exactly as it stands in a stream.
// Assigning a longer text keeps its first N bytes.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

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
    CPascalStr_AC(const CPascalStr_AC<M>& other) { Assign(other.Chars(), other.Length()); }

    UInt8 Length() const { return fStr[0]; }
    bool IsEmpty() const { return fStr[0] == 0; }
    void SetLength(size_t n) { fStr[0] = UInt8(std::min(n, N)); }
    void Clear() { fStr[0] = 0; }

    // 1-based, as the classic strings index their characters.
    unsigned char& operator[](size_t i) { return fStr[i]; }
    unsigned char operator[](size_t i) const { return fStr[i]; }

    const char* Chars() const { return reinterpret_cast<const char*>(fStr + 1); }
    StringPtr Pascal() { return fStr; }                // the length byte, then the characters
    ConstStringPtr Pascal() const { return fStr; }
    std::string_view View() const { return {Chars(), fStr[0]}; }
    std::string ToString() const { return std::string(View()); }  // Mac Roman bytes, not UTF-8

    CPascalStr_AC& Assign(const char* bytes, size_t count) {
        count = std::min(count, N);
        if (count) std::memmove(fStr + 1, bytes, count);
        fStr[0] = UInt8(count);
        return *this;
    }
    CPascalStr_AC& Append(const char* bytes, size_t count) {
        count = std::min(count, N - fStr[0]);
        if (count) std::memmove(fStr + 1 + fStr[0], bytes, count);
        fStr[0] = UInt8(fStr[0] + count);
        return *this;
    }
    CPascalStr_AC& Append(std::string_view text) { return Append(text.data(), text.size()); }
    CPascalStr_AC& Append(char c) { return Append(&c, 1); }
    template <size_t M>
    CPascalStr_AC& operator+=(const CPascalStr_AC<M>& o) { return Append(o.Chars(), o.Length()); }
    CPascalStr_AC& operator+=(std::string_view text) { return Append(text); }
    CPascalStr_AC& operator+=(char c) { return Append(c); }

    template <size_t M>
    friend CPascalStr_AC operator+(CPascalStr_AC a, const CPascalStr_AC<M>& b) { return a += b; }
    friend CPascalStr_AC operator+(CPascalStr_AC a, std::string_view b) { return a += b; }

    // Byte-for-byte comparison; text comparison with the Mac Roman rules is in MacRomanText.h.
    template <size_t M>
    bool operator==(const CPascalStr_AC<M>& o) const { return View() == o.View(); }
    bool operator==(std::string_view o) const { return View() == o; }
    bool operator==(const char* o) const { return View() == std::string_view(o); }

private:
    unsigned char fStr[N + 1];
};

using CStr255_AC = CPascalStr_AC<255>;
using CStr63_AC = CPascalStr_AC<63>;
using CStr31_AC = CPascalStr_AC<31>;
