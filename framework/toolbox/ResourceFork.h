// The bytes of a resource fork: header, data area and map, parsed into the order the file keeps
// (types in the file's order, IDs within a type in the file's order) and written back.
//
// The parser trusts nothing: every offset and length is checked against the fork with 64-bit
// arithmetic before it is used, counts that would need more bytes than the map has are refused,
// and duplicate types or IDs and entries that overlap are reported. The writer packs the data in
// map order without padding, writes the copy of the header at the start of the map, and refuses
// what the format cannot hold (data offsets past 24 bits, map offsets past 16 bits, names longer
// than 255 bytes) with an error that says which limit.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

// Bytes 16..255 of the fork: 112 reserved for the system, then 128 for the application. Files
// written by real Macs carry data there that must survive a rewrite.
inline constexpr size_t kResourceForkHeaderSize = 16;
inline constexpr size_t kResourceForkHeaderAreaSize = 240;
inline constexpr UInt32 kResourceForkDataStart = 256;

struct ResourceForkEntry {
    ResID id = 0;
    UInt8 attributes = 0;
    bool hasName = false;
    std::string name;  // Mac Roman bytes; an empty name with hasName set is a zero-length name entry
    // Not owned: the parser points into the fork it was given; a caller of the writer points
    // wherever the bytes live until the write is done.
    std::span<const UInt8> data;
};

struct ResourceForkType {
    ResType type = 0;
    std::vector<ResourceForkEntry> resources;
};

struct ResourceForkMap {
    std::array<UInt8, kResourceForkHeaderAreaSize> headerArea{};
    UInt16 attributes = 0;  // the map's attribute word (mapReadOnly, mapCompact, mapChanged, …)
    std::vector<ResourceForkType> types;

    size_t CountResources() const;
};

// A type as messages show it: 'TYPE' in UTF-8, control characters as '?'.
std::string ResourceTypeText(ResType type);

// noErr; eofErr for an empty fork (a file without resources); mapReadErr for a malformed one,
// with *why saying what is wrong and where.
OSErr ParseResourceFork(std::span<const UInt8> fork, ResourceForkMap* map, std::string* why = nullptr);

// noErr, or paramErr with *why naming the limit or the duplicate. Types without resources are
// left out. dataOffsets, when given, receives the offset in the fork of each resource's bytes,
// in map order.
OSErr WriteResourceFork(const ResourceForkMap& map, std::vector<UInt8>* fork, std::string* why = nullptr,
                        std::vector<UInt32>* dataOffsets = nullptr);

// A fork as the pieces it is written from, one after the other: `frame` holds the header, the
// resources' lengths and the map; a resource's bytes are its entry's span, not copied, so that a
// fork can be written without being put together in memory first. `owners` keeps alive what the
// spans point into, for as long as the pieces are kept.
struct ResourceForkPieces {
    ResourceForkPieces() = default;
    // Moved only: a copy's pieces would point into the original's frame.
    ResourceForkPieces(ResourceForkPieces&&) = default;
    ResourceForkPieces& operator=(ResourceForkPieces&&) = default;

    std::vector<UInt8> frame;
    std::vector<std::span<const UInt8>> pieces;
    std::vector<std::shared_ptr<const void>> owners;

    size_t Size() const;
    std::vector<UInt8> Join() const;  // the fork's bytes, as WriteResourceFork writes them
};

// As WriteResourceFork, into pieces.
OSErr WriteResourceForkPieces(const ResourceForkMap& map, ResourceForkPieces* out, std::string* why = nullptr);
