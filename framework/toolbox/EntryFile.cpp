/*
 * Reads and writes the header, entry table and entry bytes shared by AppleSingle and AppleDouble
 * files. ParseEntryTable checks the header and each descriptor and stops at the first problem,
 * leaving in why a sentence that starts with the format's name. ParseEntryFile runs it over a
 * whole file and copies the entries into a MacFileImage, keeping their order as markers in
 * otherEntries. BuildEntryFile walks those markers to lay the file out again in the same order,
 * with forks and Finder info where their markers stand, then appends the entries the image still
 * needs.
 */
#include "framework/toolbox/EntryFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/MacErrors.h"

namespace {

using Descriptor = EntryDescriptor;

std::string Hex32(UInt32 value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", unsigned(value));
    return text;
}

// Picks the singular only for exactly 1, so 0 reads "0 bytes".
std::string Plural(UInt64 count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The IDs that may appear at most once in a table; other IDs may repeat. The data fork counts only
// in formats that hold it.
bool HoldsFork(const EntryFileFormat& format, UInt32 id) {
    return id == kResourceForkEntry || id == kFinderInfoEntry || (format.holdsDataFork && id == kDataForkEntry);
}

}  // namespace

// IDs 1 to 15 get names; any other ID, including 0, is shown in hex.
std::string EntryName(UInt32 id) {
    switch (id) {
        case 1: return "data fork";
        case 2: return "resource fork";
        case 3: return "real name";
        case 4: return "comment";
        case 5: return "icon";
        case 6: return "color icon";
        case 7: return "file info";
        case 8: return "file dates";
        case 9: return "Finder info";
        case 10: return "Macintosh file info";
        case 11: return "ProDOS file info";
        case 12: return "MS-DOS file info";
        case 13: return "short name";
        case 14: return "AFP file info";
        case 15: return "directory ID";
        default: return "entry " + Hex32(id);
    }
}

bool HasEntryFileMagic(const UInt8* bytes, size_t size, UInt32 magic) {
    return size >= 4 && GetBigEndian32(bytes) == magic;
}

// Outputs are written only when every check passes; on any failure entries and fileVersion keep
// their old values. available may be less than size: only the header and table have to lie within
// the bytes given, while entry offsets are checked against size.
OSErr ParseEntryTable(const UInt8* bytes, size_t available, UInt64 size, const EntryFileFormat& format,
                      std::vector<EntryDescriptor>* entries, UInt32* fileVersion, std::string* why) {
    std::string what = format.name;
    auto fail = [&](OSErr err, const std::string& text) {
        if (why) *why = text;
        return err;
    };
    // The 26-byte header holds the magic at 0, the version at 4, 16 filler bytes at 8 and the
    // entry count at 24.
    if (size < kEntryFileHeaderSize || available < kEntryFileHeaderSize) {
        return fail(eofErr, what + " file of " + Plural(size, "byte", "bytes") + ", shorter than its " +
                                std::to_string(kEntryFileHeaderSize) + "-byte header");
    }
    if (GetBigEndian32(bytes) != format.magic) {
        return fail(paramErr, what + " file without the " + what + " magic number (" + Hex32(format.magic) +
                                  "), found " + Hex32(GetBigEndian32(bytes)));
    }
    UInt32 version = GetBigEndian32(bytes + 4);
    if (version != kEntryFileVersion1 && version != kEntryFileVersion2) {
        return fail(paramErr, what + " header with version " + Hex32(version) + ", neither 1 nor 2");
    }
    UInt16 count = GetBigEndian16(bytes + 24);
    std::string header = what + " header with " + Plural(count, "entry", "entries");
    // 26 bytes plus 12 per entry: three entries end the table at 62.
    UInt64 tableEnd = EntryTableEnd(bytes);
    if (tableEnd > size || tableEnd > available) {
        return fail(eofErr, header + ", the entry table runs past the end of the file (it needs " +
                                std::to_string(tableEnd) + " bytes, the file has " + std::to_string(size) + ")");
    }
    std::vector<Descriptor> table;
    table.reserve(count);
    for (UInt16 i = 0; i < count; ++i) {
        const UInt8* p = bytes + kEntryFileHeaderSize + size_t(i) * kEntryDescriptorSize;
        Descriptor d{GetBigEndian32(p), GetBigEndian32(p + 4), GetBigEndian32(p + 8)};
        std::string entry = EntryName(d.id);
        if (d.id == 0) return fail(paramErr, header + ", one of them with the invalid ID 0");
        // The sum is taken in 64 bits so that a large offset plus length cannot wrap past the file
        // size.
        if (UInt64(d.offset) + d.length > size) {
            return fail(eofErr, header + ", " + entry + " entry runs past the end of the file (offset " +
                                    std::to_string(d.offset) + ", length " + std::to_string(d.length) + ", file " +
                                    std::to_string(size) + " bytes)");
        }
        // Empty entries may point anywhere, even into the header, because they cover no bytes.
        if (d.length > 0 && d.offset < tableEnd) {
            return fail(paramErr, header + ", " + entry + " entry overlaps the header (offset " +
                                      std::to_string(d.offset) + ", entries start at " + std::to_string(tableEnd) +
                                      ")");
        }
        // Compares against the entries already accepted, so the second occurrence of a fork or
        // Finder-info ID is reported.
        if (HoldsFork(format, d.id)) {
            for (const Descriptor& seen : table) {
                if (seen.id == d.id) return fail(paramErr, header + ", two " + entry + " entries");
            }
        }
        table.push_back(d);
    }
    // Entries that share bytes would be written back apart and could not both be edited.
    std::vector<Descriptor> byOffset;
    for (const Descriptor& d : table) {
        if (d.length > 0) byOffset.push_back(d);
    }
    std::sort(byOffset.begin(), byOffset.end(),
              [](const Descriptor& a, const Descriptor& b) { return a.offset < b.offset; });
    // After the sort, comparing neighbours is enough: if an entry reaches past a later one's
    // offset, it also reaches past the offset of every entry that sorts between them.
    for (size_t i = 1; i < byOffset.size(); ++i) {
        const Descriptor& a = byOffset[i - 1];
        const Descriptor& b = byOffset[i];
        if (UInt64(a.offset) + a.length > b.offset) {
            return fail(paramErr,
                        header + ", " + EntryName(a.id) + " entry overlaps the " + EntryName(b.id) + " entry");
        }
    }
    *entries = std::move(table);
    *fileVersion = version;
    return noErr;
}

// The table is checked over the whole buffer, with available equal to size. Entries are copied
// into a fresh result that replaces image only at the end, so a failure leaves image as it was.
OSErr ParseEntryFile(const UInt8* bytes, size_t size, const EntryFileFormat& format, MacFileImage* image,
                     std::string* why) {
    std::string what = format.name;
    auto fail = [&](OSErr err, const std::string& text) {
        if (why) *why = text;
        return err;
    };
    std::vector<Descriptor> table;
    UInt32 version = 0;
    if (OSErr err = ParseEntryTable(bytes, size, size, format, &table, &version, why); err != noErr) return err;

    MacFileImage result;
    try {
        result.form = image->form;
        result.entryFileVersion = version;
        // Keeps the 16 filler bytes so that BuildEntryFile writes them back unchanged.
        std::copy(bytes + 8, bytes + 24, result.entryFileFiller.begin());
        for (const Descriptor& d : table) {
            const UInt8* begin = bytes + d.offset;
            const UInt8* end = begin + d.length;
            std::vector<UInt8> marker;
            // The first bytes fill finderInfo; any bytes beyond its size stay in the marker so
            // they are written back after it. A shorter entry leaves the rest of finderInfo as
            // result was made.
            if (d.id == kFinderInfoEntry) {
                size_t info = std::min<size_t>(d.length, result.finderInfo.size());
                std::copy(begin, begin + info, result.finderInfo.begin());
                marker.assign(begin + info, end);
            } else if (d.id == kResourceForkEntry) {
                result.rsrcFork.assign(begin, end);
            } else if (format.holdsDataFork && d.id == kDataForkEntry) {
                result.dataFork.assign(begin, end);
            } else {
                marker.assign(begin, end);
            }
            // Each entry, forks included, leaves a marker in table order. The marker is empty for
            // forks and holds the extra or unknown bytes for the rest. BuildEntryFile uses these
            // markers to restore the layout.
            result.otherEntries.emplace_back(d.id, std::move(marker));
        }
        // AppleDouble has no data fork of its own, so the one already in image is carried over,
        // along with the MacBinary header.
        if (!format.holdsDataFork) result.dataFork = std::move(image->dataFork);
        result.macBinaryHeader = std::move(image->macBinaryHeader);
    } catch (const std::bad_alloc&) {
        return fail(memFullErr, "not enough memory for the entries of an " + what + " file");
    }
    *image = std::move(result);
    return noErr;
}

// Each piece is an optional prefix followed by an optional vector. Its descriptor length is the
// sum of the two, and the data is written in the same order as the descriptors, so the offsets
// match the bytes.
OSErr BuildEntryFile(const MacFileImage& image, const EntryFileFormat& format, std::vector<UInt8>* out,
                     std::string* why) {
    struct Piece {
        UInt32 id;
        const std::vector<UInt8>* first;
        const UInt8* prefix;  // the Finder info in front of its marker's bytes
        size_t prefixSize;
    };
    std::vector<Piece> pieces;
    bool haveInfo = false, haveRsrc = false, haveData = false;
    const auto& info = image.finderInfo;
    for (const auto& [id, bytes] : image.otherEntries) {
        if (id == kFinderInfoEntry) {
            // A later marker with an ID already placed is dropped, so each fork and the Finder
            // info appear once.
            if (haveInfo) continue;  // a second marker would repeat the Finder info
            haveInfo = true;
            pieces.push_back({id, &bytes, info.data(), info.size()});
        } else if (id == kResourceForkEntry) {
            if (haveRsrc) continue;
            haveRsrc = true;
            pieces.push_back({id, &image.rsrcFork, nullptr, 0});
        } else if (id == kDataForkEntry && format.holdsDataFork) {
            if (haveData) continue;
            haveData = true;
            pieces.push_back({id, &image.dataFork, nullptr, 0});
        } else if (id == kDataForkEntry && bytes.empty()) {
            continue;  // AppleSingle's data-fork marker: in a sidecar the data fork is the file itself
        } else {
            pieces.push_back({id, &bytes, nullptr, 0});
        }
    }
    // A file without the entry reads as the default Finder info, so only other info needs one.
    if (!haveInfo && !IsDefaultFinderInfo(info))
        pieces.push_back({kFinderInfoEntry, nullptr, info.data(), info.size()});
    // Without a marker, AppleDouble always gets a resource-fork entry, even an empty one;
    // AppleSingle gets one only when the fork has bytes.
    if (!haveRsrc && (!format.holdsDataFork || !image.rsrcFork.empty())) {
        pieces.push_back({kResourceForkEntry, &image.rsrcFork, nullptr, 0});
    }
    if (format.holdsDataFork && !haveData && !image.dataFork.empty()) {
        pieces.push_back({kDataForkEntry, &image.dataFork, nullptr, 0});
    }
    // The entry count is a 16-bit field.
    if (pieces.size() > 0xFFFF) {
        if (why) *why = std::string("too many entries for an ") + format.name + " file";
        return paramErr;
    }
    // Entry data starts right after the table: with two pieces, at 26 + 24 = 50. total includes
    // this header, so the check below bounds the whole file size.
    UInt64 offset = kEntryFileHeaderSize + pieces.size() * kEntryDescriptorSize;
    UInt64 total = offset;
    for (const Piece& piece : pieces) {
        UInt64 length = piece.prefixSize + (piece.first ? piece.first->size() : 0);
        // Every offset and length must fit the 32-bit descriptor fields. Checking the running
        // total against UInt32 max guarantees that for every offset written.
        if (length > std::numeric_limits<UInt32>::max() || total + length > std::numeric_limits<UInt32>::max()) {
            if (why) *why = "the " + EntryName(piece.id) + " is too large for an " + format.name + " file";
            return paramErr;
        }
        total += length;
    }
    try {
        std::vector<UInt8> file;
        file.reserve(size_t(total));
        AppendBigEndian32(file, format.magic);
        // A version of 0 means none was read, and version 2 is written.
        AppendBigEndian32(file, image.entryFileVersion ? image.entryFileVersion : kEntryFileVersion2);
        file.insert(file.end(), image.entryFileFiller.begin(), image.entryFileFiller.end());
        AppendBigEndian16(file, UInt16(pieces.size()));
        for (const Piece& piece : pieces) {
            UInt64 length = piece.prefixSize + (piece.first ? piece.first->size() : 0);
            AppendBigEndian32(file, piece.id);
            AppendBigEndian32(file, UInt32(offset));
            AppendBigEndian32(file, UInt32(length));
            offset += length;
        }
        for (const Piece& piece : pieces) {
            if (piece.prefix) file.insert(file.end(), piece.prefix, piece.prefix + piece.prefixSize);
            if (piece.first) file.insert(file.end(), piece.first->begin(), piece.first->end());
        }
        *out = std::move(file);
    } catch (const std::bad_alloc&) {
        if (why) *why = std::string("not enough memory to build an ") + format.name + " file";
        return memFullErr;
    }
    return noErr;
}
