// What AppleSingle and AppleDouble share: a magic number, a version, 16 filler bytes, a count of
// entries and a table of (ID, offset, length), each entry's bytes anywhere in the file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/MacFiles.h"

struct EntryFileFormat {
    UInt32 magic;
    const char* name;    // "AppleDouble", "AppleSingle": the start of every error sentence
    bool holdsDataFork;  // AppleSingle: entry 1 is the data fork
};

inline constexpr size_t kEntryFileHeaderSize = 26;
inline constexpr size_t kEntryDescriptorSize = 12;
inline constexpr UInt32 kEntryFileVersion1 = 0x00010000;
inline constexpr UInt32 kEntryFileVersion2 = 0x00020000;

struct EntryDescriptor {
    UInt32 id;
    UInt32 offset;
    UInt32 length;
};
// Where the entry table of a file whose header is at `header` (kEntryFileHeaderSize bytes) ends.
inline UInt64 EntryTableEnd(const UInt8* header) {
    return kEntryFileHeaderSize + UInt64(GetBigEndian16(header + 24)) * kEntryDescriptorSize;
}
// The entry table of a file of `size` bytes whose first `available` bytes are at `bytes`, checked
// as ParseEntryFile checks it (the table must lie within the bytes given): a file's entries can
// be found from its first EntryTableEnd bytes without reading it whole.
OSErr ParseEntryTable(const UInt8* bytes, size_t available, UInt64 size, const EntryFileFormat& format,
                      std::vector<EntryDescriptor>* entries, UInt32* version, std::string* why);
// Fills finderInfo, rsrcFork, otherEntries and the header fields of image (and dataFork when the
// format holds it); leaves form alone. On an error image is unchanged.
OSErr ParseEntryFile(const UInt8* bytes, size_t size, const EntryFileFormat& format, MacFileImage* image,
                     std::string* why);
// The file for image. Entries are laid out one after the other in the order of otherEntries,
// forks and Finder info in place of their markers; a missing Finder-info entry is added unless
// the Finder info is the default (IsDefaultFinderInfo), a missing resource-fork entry for AppleDouble always and for
// AppleSingle when the fork has bytes, a missing data-fork entry when the data fork has bytes.
OSErr BuildEntryFile(const MacFileImage& image, const EntryFileFormat& format, std::vector<UInt8>* out,
                     std::string* why);

bool HasEntryFileMagic(const UInt8* bytes, size_t size, UInt32 magic);
std::string EntryName(UInt32 id);  // "resource fork", "Finder info", "entry 0x00000010"
