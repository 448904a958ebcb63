// Big-endian fields in byte buffers, as every Mac file format stores them.
#pragma once

#include <vector>

#include "framework/toolbox/MacTypes.h"

// Most significant byte first: bytes 0x12 0x34 read as 0x1234. None of these helpers checks
// bounds, so callers must ensure enough bytes remain at p.
inline UInt16 GetBigEndian16(const UInt8* p) { return UInt16((p[0] << 8) | p[1]); }
// Three bytes into the low 24 bits; the result's top byte is always zero.
inline UInt32 GetBigEndian24(const UInt8* p) { return (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | UInt32(p[2]); }
inline UInt32 GetBigEndian32(const UInt8* p) {
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | UInt32(p[3]);
}
// The Put forms overwrite bytes already in a buffer, while the Append forms grow the vector.
inline void PutBigEndian16(UInt8* p, UInt16 value) {
    p[0] = UInt8(value >> 8);
    p[1] = UInt8(value);
}
inline void PutBigEndian24(UInt8* p, UInt32 value) {
    p[0] = UInt8(value >> 16);
    p[1] = UInt8(value >> 8);
    p[2] = UInt8(value);
}
inline void PutBigEndian32(UInt8* p, UInt32 value) {
    p[0] = UInt8(value >> 24);
    p[1] = UInt8(value >> 16);
    p[2] = UInt8(value >> 8);
    p[3] = UInt8(value);
}
inline void AppendBigEndian16(std::vector<UInt8>& out, UInt16 value) {
    out.push_back(UInt8(value >> 8));
    out.push_back(UInt8(value));
}
inline void AppendBigEndian32(std::vector<UInt8>& out, UInt32 value) {
    // Shifts 24, 16, 8 and 0 emit the bytes high to low, in the same order PutBigEndian32 writes
    // them.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(UInt8(value >> shift));
}
