// AppleSingle: one file holding a Mac file's data fork, resource fork, Finder info and whatever
// other entries its writer added. Version 2 is written; version 1 is read and written back as found.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/toolbox/EntryFile.h"
#include "framework/toolbox/MacFiles.h"

inline constexpr UInt32 kAppleSingleMagic = 0x00051600;
inline constexpr EntryFileFormat kAppleSingleFormat{kAppleSingleMagic, "AppleSingle", true};

// Reads an AppleSingle file's bytes into image (all but the form). eofErr or paramErr with *why
// for a malformed file.
OSErr ParseAppleSingle(const UInt8* bytes, size_t size, MacFileImage* image, std::string* why = nullptr);
OSErr BuildAppleSingle(const MacFileImage& image, std::vector<UInt8>* file, std::string* why = nullptr);
