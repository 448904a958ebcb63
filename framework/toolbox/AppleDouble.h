// AppleDouble: the "._name" sidecar that holds a file's Finder info and resource fork beside the
// file that is its data fork. Version 2 is written; version 1 is read and written back as found.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/toolbox/MacFiles.h"

inline constexpr UInt32 kAppleDoubleMagic = 0x00051607;

// Reads a sidecar's bytes into image: finderInfo, rsrcFork, otherEntries and the header fields.
// The data fork and the form are left as they are. eofErr or paramErr with *why for a malformed
// sidecar ("AppleDouble header with 3 entries, resource fork entry runs past the end of the file").
OSErr ParseAppleDouble(const UInt8* bytes, size_t size, MacFileImage* image, std::string* why = nullptr);
// The sidecar for image (its data fork is not part of it).
OSErr BuildAppleDouble(const MacFileImage& image, std::vector<UInt8>* sidecar, std::string* why = nullptr);
