// MacBinary: a 128-byte header (name, Finder info, fork lengths, dates; a CRC from version II on),
// then the data fork and the resource fork, each padded to a multiple of 128 bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/toolbox/MacFiles.h"

inline constexpr size_t kMacBinaryHeaderSize = 128;

// CRC-16 with polynomial 0x1021 and start value 0 (XMODEM), over the header's first 124 bytes.
UInt16 MacBinaryCRC(const UInt8* bytes, size_t size);

// Whether bytes are meant as MacBinary: a header that says it is version II or III (its CRC is
// checked by the parser, so a damaged one is reported rather than taken for plain data), or a
// version I header with zeros where I has no fields and fork lengths that account for the size.
bool LooksLikeMacBinary(const UInt8* bytes, size_t size);
// The same test from the first kMacBinaryHeaderSize bytes of a file of fileSize bytes, so that a
// file need not be read whole to learn that it is no MacBinary file.
bool LooksLikeMacBinaryHeader(const UInt8* header, UInt64 fileSize);

// Where a MacBinary file's parts lie.
struct MacBinaryLayout {
    UInt64 secondaryLength = 0;
    UInt64 dataStart = 0, dataLength = 0;
    UInt64 rsrcStart = 0, rsrcLength = 0;
    UInt64 commentStart = 0, commentLength = 0;
};
// The layout of a MacBinary file of `size` bytes from its first `available` bytes (its header at
// least), checked as ParseMacBinary checks the file: a fork can be found without reading the
// file whole.
OSErr ParseMacBinaryLayout(const UInt8* bytes, size_t available, UInt64 size, MacBinaryLayout* layout,
                           std::string* why = nullptr);
// Reads a MacBinary file's bytes into image (all but the form): the forks, the Finder info, the
// header (and secondary header) for writing back, the Get Info comment as a kCommentEntry.
OSErr ParseMacBinary(const UInt8* bytes, size_t size, MacFileImage* image, std::string* why = nullptr);
// The file for image: its header as read with the Finder info, fork lengths and CRC brought up to
// date, or a new MacBinary II header named macName (Mac Roman; cut to 63 bytes).
OSErr BuildMacBinary(const MacFileImage& image, const std::string& macName, std::vector<UInt8>* file,
                     std::string* why = nullptr);
// A new header is dated now; a test pins the moment (seconds since 1904) so that two writes made
// a second apart are the same bytes. nullopt goes back to the clock.
void PinMacBinaryClockForTesting(std::optional<UInt32> macSeconds);
