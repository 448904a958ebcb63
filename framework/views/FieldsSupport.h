// What the framework's stream fields share: the largest count a 16-bit count field holds, and
// reading an object for a slot that takes ownership of what it holds.
#pragma once

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/Stream_AC.h"

// Behavior and subview counts are signed 16-bit on the stream; more would be read back as a
// different count (or none), so writing more is refused.
inline constexpr SInt32 kMaxStreamedCount = 0x7FFF;

inline void ThrowIfCountTooLarge(SInt32 count, const char* what) {
    if (count > kMaxStreamedCount)
        ThrowException_AC(kMalformedStreamErr_AC,
                          std::string("more ") + what + " than a stream can count (" + std::to_string(count) + ")");
}
