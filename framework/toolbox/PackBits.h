// PackBits run-length coding as pictures and resources use it: a flag byte n, then n + 1
// literal units (0 <= n <= 127) or one unit repeated 1 - n times (-127 <= n <= -1); -128 is
// a no-op. A unit is one byte, or one 16-bit pixel for the word form of 16-bit pictures.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "framework/toolbox/MacTypes.h"

std::vector<UInt8> PackBits(std::span<const UInt8> source);
// `source` must hold whole 16-bit units; a trailing odd byte is dropped.
std::vector<UInt8> PackBitsWords(std::span<const UInt8> source);

struct UnpackResult {
    size_t consumed = 0;      // input bytes used
    size_t produced = 0;      // output bytes written
    bool overflowed = false;  // a run went past the end of the output (the excess was dropped)
    bool Complete(size_t wanted) const { return produced == wanted; }
};

// Decodes until `destination` is full or `source` runs out; never writes past either.
UnpackResult UnpackBits(std::span<const UInt8> source, std::span<UInt8> destination);
UnpackResult UnpackBitsWords(std::span<const UInt8> source, std::span<UInt8> destination);
