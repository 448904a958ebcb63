/*
 * Packs and unpacks PackBits through one packer and one unpacker, each taking a unit size. The
 * four public functions only choose the unit, 1 or 2. Every copy the unpacker makes is bounded by
 * both spans.
 */
#include "framework/toolbox/PackBits.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// One flag byte covers at most 128 units. A run of 128 is flag 1 - 128 = -127, and a literal of
// 128 is flag 127.
constexpr size_t kMaxRun = 128;

// Runs of three or more equal units pay off; a pair in the middle of literals would cost a
// flag byte on each side, so pairs stay literal. The unit is a constant for the common sizes
// (a clipboard picture packs millions of them), else a number.
template <class UnitSize>
std::vector<UInt8> PackUnits(std::span<const UInt8> source, UnitSize unit) {
    std::vector<UInt8> out;
    const size_t count = source.size() / unit;
    // At worst a flag byte for each run of 128 literals.
    out.reserve(source.size() + source.size() / (kMaxRun * unit) + 1);
    auto same = [&](size_t a, size_t b) { return std::memcmp(&source[a * unit], &source[b * unit], unit) == 0; };
    size_t i = 0;
    while (i < count) {
        size_t run = 1;
        while (i + run < count && run < kMaxRun && same(i, i + run)) ++run;
        if (run >= 3) {
            // For example, AA AA AA AA becomes FD AA, since 1 - 4 = -3.
            out.push_back(UInt8(1 - SInt32(run)));
            out.insert(out.end(), &source[i * unit], &source[i * unit] + unit);
            i += run;
            continue;
        }
        size_t start = i;
        size_t literal = 0;
        while (i < count && literal < kMaxRun) {
            // Ends the literal where a run of three begins, so that run is coded on the next pass.
            // The first unit always joins the literal, because the run count above found no triple
            // starting at it, so the flag is at least 0.
            if (i + 2 < count && same(i, i + 1) && same(i, i + 2)) break;
            ++i;
            ++literal;
        }
        out.push_back(UInt8(literal - 1));
        out.insert(out.end(), &source[start * unit], &source[start * unit] + literal * unit);
    }
    return out;
}

std::vector<UInt8> Pack(std::span<const UInt8> source, size_t unit) {
    switch (unit) {
        case 1: return PackUnits(source, std::integral_constant<size_t, 1>());
        case 2: return PackUnits(source, std::integral_constant<size_t, 2>());
        default: return PackUnits(source, unit);
    }
}

UnpackResult Unpack(std::span<const UInt8> source, std::span<UInt8> destination, size_t unit) {
    UnpackResult result;
    size_t in = 0;
    size_t out = 0;
    // Copies one unit, cut short at the end of the destination. A word that only half fits is
    // written half and sets overflowed.
    auto put = [&](const UInt8* bytes) {
        size_t n = std::min(unit, destination.size() - out);
        std::memcpy(&destination[out], bytes, n);
        out += n;
        if (n < unit) result.overflowed = true;
    };
    while (out < destination.size() && in < source.size()) {
        SInt8 flag = SInt8(source[in++]);
        if (flag == -128) continue;
        if (flag >= 0) {
            size_t literal = size_t(flag) + 1;
            for (size_t k = 0; k < literal; ++k) {
                // A unit missing at the end of the source ends decoding, with all of the source
                // counted as consumed.
                if (source.size() - in < unit) {
                    in = source.size();
                    break;
                }
                // Once the destination is full, the rest of the literal is stepped over, so
                // consumed still covers the whole literal.
                if (out >= destination.size()) {
                    result.overflowed = true;
                    in += unit;
                    continue;
                }
                put(&source[in]);
                in += unit;
            }
        } else {
            if (source.size() - in < unit) {
                in = source.size();
                break;
            }
            // Flag FD repeats 1 - (-3) = 4 times. Into a two-byte destination only two copies are
            // written, overflowed is set, and the unit is still consumed.
            size_t repeat = size_t(1 - flag);
            for (size_t k = 0; k < repeat; ++k) {
                if (out >= destination.size()) {
                    result.overflowed = true;
                    break;
                }
                put(&source[in]);
            }
            in += unit;
        }
    }
    result.consumed = in;
    result.produced = out;
    return result;
}

}  // namespace

std::vector<UInt8> PackBits(std::span<const UInt8> source) { return Pack(source, 1); }
std::vector<UInt8> PackBitsWords(std::span<const UInt8> source) { return Pack(source, 2); }

UnpackResult UnpackBits(std::span<const UInt8> source, std::span<UInt8> destination) {
    return Unpack(source, destination, 1);
}
UnpackResult UnpackBitsWords(std::span<const UInt8> source, std::span<UInt8> destination) {
    return Unpack(source, destination, 2);
}
