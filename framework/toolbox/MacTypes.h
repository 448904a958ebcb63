// The classic scalar types, four-character codes and small records every layer passes around.
#pragma once

#include <cstdint>
#include <string>

using SInt8 = int8_t;
using UInt8 = uint8_t;
using SInt16 = int16_t;
using UInt16 = uint16_t;
using SInt32 = int32_t;
using UInt32 = uint32_t;
using SInt64 = int64_t;
using UInt64 = uint64_t;

using Boolean = bool;
using OSErr = SInt16;
using OSStatus = SInt32;
using Size = SInt32;  // the classic 32-bit "long" size of a block
using FourCharCode = UInt32;
using OSType = FourCharCode;
using ResType = FourCharCode;
using ResID = SInt16;
using CommandNumber = SInt32;
using IdentifierType = OSType;  // a view's or behavior's four-character identifier

using Ptr = char*;
using Handle = char**;
using StringPtr = unsigned char*;
using ConstStringPtr = const unsigned char*;
using StringHandle = unsigned char**;
using Str255 = unsigned char[256];
using Str63 = unsigned char[64];
using Str31 = unsigned char[32];
using ConstStr255Param = const unsigned char*;

struct Point {
    SInt16 v = 0;
    SInt16 h = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    SInt16 top = 0;
    SInt16 left = 0;
    SInt16 bottom = 0;
    SInt16 right = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct RGBColor {
    UInt16 red = 0;
    UInt16 green = 0;
    UInt16 blue = 0;
    friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

// A four-character code from its text: FourCC("View") == 'View'.
constexpr OSType FourCC(const char (&text)[5]) {
    return (OSType(UInt8(text[0])) << 24) | (OSType(UInt8(text[1])) << 16) | (OSType(UInt8(text[2])) << 8) |
           OSType(UInt8(text[3]));
}

// The four Mac Roman bytes of a code, first character first (for messages and file names).
inline std::string FourCCBytes(OSType code) {
    return std::string{char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
}

constexpr OSType kNoIdentifier = '    ';  // four blanks: no identifier, no signature
constexpr OSType kUnknownType = '????';
