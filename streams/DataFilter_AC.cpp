/*
 * Converts values in place to a fixed byte order for output. The big-endian filter swaps bytes
 * only on a little-endian host, and the little-endian filter only on a big-endian host, so on a
 * matching host every call leaves the value unchanged. Signed and floating values are swapped
 * through an unsigned value of the same size.
 */
#include "streams/DataFilter_AC.h"

#include <bit>
#include <cstring>

namespace {

// The host order is decided at compile time, so on a given host the branches of one of the two
// filters never run.
constexpr bool kHostIsBig = std::endian::native == std::endian::big;

constexpr UInt16 Swap16(UInt16 v) {
    return UInt16((v >> 8) | (v << 8));
}
constexpr UInt32 Swap32(UInt32 v) {
    // Each byte moves to the mirrored position: 0x11223344 becomes 0x44332211.
    return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}
constexpr UInt64 Swap64(UInt64 v) {
    return (UInt64(Swap32(UInt32(v))) << 32) | Swap32(UInt32(v >> 32));
}

template <class T, class U>
T SwapBits(T value, U (*swap)(U)) {
    static_assert(sizeof(T) == sizeof(U));
    U bits;
    // memcpy moves the bits without any numeric conversion, so a float or a negative value keeps
    // its exact bit pattern through the swap.
    std::memcpy(&bits, &value, sizeof bits);
    bits = swap(bits);
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

UInt16 S16(UInt16 v) {
    return Swap16(v);
}
UInt32 S32(UInt32 v) {
    return Swap32(v);
}
UInt64 S64(UInt64 v) {
    return Swap64(v);
}

}  // namespace

void CBigEndianFilter_AC::FilterOutput(SInt16& v) {
    if (!kHostIsBig) v = SwapBits(v, S16);
}
void CBigEndianFilter_AC::FilterOutput(UInt16& v) {
    if (!kHostIsBig) v = Swap16(v);
}
void CBigEndianFilter_AC::FilterOutput(SInt32& v) {
    if (!kHostIsBig) v = SwapBits(v, S32);
}
void CBigEndianFilter_AC::FilterOutput(UInt32& v) {
    if (!kHostIsBig) v = Swap32(v);
}
// The classic int was 16 bits wide: only its low half is converted, then widened again.
void CBigEndianFilter_AC::FilterOutputInt(int& v) {
    // On a little-endian host, 0x12345678 keeps only 0x5678, which swaps to 0x7856 and is
    // sign-extended back; the upper 16 bits are lost.
    SInt16 low = SInt16(v);
    FilterOutput(low);
    v = low;
}
void CBigEndianFilter_AC::FilterOutputUInt(unsigned int& v) {
    // Widening from UInt16 zero-extends, unlike the signed version, which sign-extends.
    UInt16 low = UInt16(v);
    FilterOutput(low);
    v = low;
}
void CBigEndianFilter_AC::FilterOutput(float& v) {
    if (!kHostIsBig) v = SwapBits(v, S32);
}
void CBigEndianFilter_AC::FilterOutput(double& v) {
    if (!kHostIsBig) v = SwapBits(v, S64);
}

void CLittleEndianFilter_AC::FilterOutput(SInt16& v) {
    if (kHostIsBig) v = SwapBits(v, S16);
}
void CLittleEndianFilter_AC::FilterOutput(UInt16& v) {
    if (kHostIsBig) v = Swap16(v);
}
void CLittleEndianFilter_AC::FilterOutput(SInt32& v) {
    if (kHostIsBig) v = SwapBits(v, S32);
}
void CLittleEndianFilter_AC::FilterOutput(UInt32& v) {
    if (kHostIsBig) v = Swap32(v);
}
void CLittleEndianFilter_AC::FilterOutputInt(int& v) {
    // Unlike the big-endian filter, the little-endian filter converts all 32 bits of an int.
    if (kHostIsBig) v = SwapBits(v, S32);
}
void CLittleEndianFilter_AC::FilterOutputUInt(unsigned int& v) {
    if (kHostIsBig) v = Swap32(v);
}
void CLittleEndianFilter_AC::FilterOutput(float& v) {
    if (kHostIsBig) v = SwapBits(v, S32);
}
void CLittleEndianFilter_AC::FilterOutput(double& v) {
    if (kHostIsBig) v = SwapBits(v, S64);
}
