// Compressed resources: the header that a compressed resource's bytes begin with, and the two
// decompressors that the system's own files are compressed with: 'dcmp' 0 (byte codes over
// 16-bit units: literals that later codes may refer back to, runs, deltas and a fixed table of
// common words) and 'dcmp' 2 (one byte for each 16-bit unit, through a fixed table or one the
// data brings, optionally mixed with literal units).
//
// The bytes are hostile: every length, count, index and offset is checked before it is used, and
// no expansion grows past the size its header states, nor may that size pass
// kMaxExpandedResourceSize. A failure answers CantDecompress with a sentence saying what is wrong
// and where.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr UInt32 kCompressedResourceSignature = 0xA89F6572;
inline constexpr size_t kCompressedResourceHeaderSize = 18;
// Far more than any resource of a classic file holds (its data offsets have 24 bits): a header
// that states more is damaged, not large.
inline constexpr UInt32 kMaxExpandedResourceSize = 16 * 1024 * 1024;

struct CompressedResourceHeader {
    UInt8 version = 0;  // 8 or 9
    UInt32 expandedSize = 0;
    SInt16 decompressorID = 0;
    // Version 9: the decompressor's four parameter bytes; version 8: zeros (its two sizes are
    // hints for decompressing in place, which nothing here does).
    std::array<UInt8, 4> parameters{};
};

// Whether the bytes begin with the compressed-resource signature, whatever follows.
bool HasCompressedResourceSignature(std::span<const UInt8> bytes);

// noErr; CantDecompress with *why when the bytes begin with no header this reads.
OSErr ReadCompressedResourceHeader(std::span<const UInt8> bytes, CompressedResourceHeader* header,
                                   std::string* why = nullptr);

// The resource's bytes as a compressed resource stores them (header, then data) expanded into
// *expanded: noErr; CantDecompress with *why naming a decompressor this program has not, or what
// is damaged. *expanded is empty after a failure.
OSErr ExpandCompressedResource(std::span<const UInt8> stored, std::vector<UInt8>* expanded, std::string* why = nullptr);

// The two decompressors, given the data after the header and the size it states.
OSErr ExpandDcmp0(std::span<const UInt8> data, UInt32 expandedSize, std::vector<UInt8>* expanded,
                  std::string* why = nullptr);
OSErr ExpandDcmp2(std::span<const UInt8> data, UInt32 expandedSize, const std::array<UInt8, 4>& parameters,
                  std::vector<UInt8>* expanded, std::string* why = nullptr);

// The fixed tables, for tests that compress: entry i of 'dcmp' 0's table is code 0x4B + i.
std::span<const UInt16> Dcmp0Table();
std::span<const UInt16> Dcmp2DefaultTable();
