#include "framework/toolbox/ResourceFork.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacRoman.h"

namespace {

// Sizes of the map's fixed parts.
constexpr UInt64 kMapHeaderSize = 28;  // header copy 16, next map 4, file ref 2, attributes 2, two offsets
constexpr UInt64 kTypeEntrySize = 8;
constexpr UInt64 kReferenceSize = 12;
constexpr UInt16 kNoName = 0xFFFF;
constexpr UInt64 kMaxDataOffset = 0xFFFFFF;
constexpr UInt64 kMaxMapOffset = 0xFFFF;

UInt16 Get16(const UInt8* p) { return UInt16((p[0] << 8) | p[1]); }
UInt32 Get24(const UInt8* p) { return (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | p[2]; }
UInt32 Get32(const UInt8* p) { return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3]; }
void Put16(UInt8* p, UInt64 v) {
    p[0] = UInt8(v >> 8);
    p[1] = UInt8(v);
}
void Put24(UInt8* p, UInt64 v) {
    p[0] = UInt8(v >> 16);
    p[1] = UInt8(v >> 8);
    p[2] = UInt8(v);
}
void Put32(UInt8* p, UInt64 v) {
    p[0] = UInt8(v >> 24);
    p[1] = UInt8(v >> 16);
    p[2] = UInt8(v >> 8);
    p[3] = UInt8(v);
}

std::string Hex(UInt64 v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string Num(UInt64 v) { return std::to_string(v); }

std::string ResourceText(ResType type, ResID id) { return ResourceTypeText(type) + " " + std::to_string(id); }

OSErr Fail(std::string* why, OSErr err, std::string text) {
    if (why) *why = std::move(text);
    return err;
}

}  // namespace

std::string ResourceTypeText(ResType type) {
    std::string bytes = FourCCBytes(type);
    for (char& c : bytes)
        if (UInt8(c) < 0x20 || c == 0x7F) c = '?';
    return "'" + MacRomanToUTF8(bytes) + "'";
}

size_t ResourceForkMap::CountResources() const {
    size_t n = 0;
    for (const auto& t : types) n += t.resources.size();
    return n;
}

OSErr ParseResourceFork(std::span<const UInt8> fork, ResourceForkMap* out, std::string* why) {
    const UInt64 size = fork.size();
    const UInt8* p = fork.data();
    if (size == 0) return Fail(why, eofErr, "the resource fork is empty");
    if (size < kResourceForkHeaderSize)
        return Fail(why, mapReadErr, "resource fork of " + Num(size) + " bytes is shorter than its 16-byte header");

    const UInt64 dataOffset = Get32(p), mapOffset = Get32(p + 4);
    const UInt64 dataLength = Get32(p + 8), mapLength = Get32(p + 12);
    const std::string forkSize = " the " + Num(size) + "-byte fork";
    if (dataOffset + dataLength > size)
        return Fail(why, mapReadErr,
                    "data area at " + Hex(dataOffset) + " of " + Hex(dataLength) + " bytes runs past the end of" +
                        forkSize);
    if (mapOffset + mapLength > size)
        return Fail(why, mapReadErr,
                    "resource map at " + Hex(mapOffset) + " of " + Hex(mapLength) + " bytes runs past the end of" +
                        forkSize);
    if (dataLength > 0 && dataOffset < kResourceForkHeaderSize)
        return Fail(why, mapReadErr, "data area at " + Hex(dataOffset) + " overlaps the fork header");
    if (mapOffset < kResourceForkHeaderSize)
        return Fail(why, mapReadErr, "resource map at " + Hex(mapOffset) + " overlaps the fork header");
    if (mapLength < kMapHeaderSize + 2)
        return Fail(why, mapReadErr,
                    "resource map of " + Num(mapLength) + " bytes is shorter than its 30-byte minimum");
    if (dataLength > 0 && dataOffset < mapOffset + mapLength && mapOffset < dataOffset + dataLength)
        return Fail(why, mapReadErr,
                    "data area (" + Hex(dataOffset) + ".." + Hex(dataOffset + dataLength) + ") and resource map (" +
                        Hex(mapOffset) + ".." + Hex(mapOffset + mapLength) + ") overlap");

    const UInt8* m = p + mapOffset;
    // Real files carry either a copy of the header or zeros at the start of the map.
    if (std::memcmp(m, p, kResourceForkHeaderSize) != 0 &&
        std::any_of(m, m + kResourceForkHeaderSize, [](UInt8 b) { return b != 0; }))
        return Fail(why, mapReadErr, "the resource map's copy of the fork header differs from the header");

    const UInt64 typeListOffset = Get16(m + 24);
    const UInt64 nameListOffset = Get16(m + 26);
    if (typeListOffset < kMapHeaderSize)
        return Fail(why, mapReadErr, "type list offset " + Hex(typeListOffset) + " points into the map header");
    if (typeListOffset + 2 > mapLength)
        return Fail(why, mapReadErr,
                    "type list offset " + Hex(typeListOffset) + " lies outside the " + Num(mapLength) +
                        "-byte resource map");
    const UInt8* typeList = m + typeListOffset;
    const UInt64 typeCount = (UInt64(Get16(typeList)) + 1) & 0xFFFF;
    const UInt64 typeListEnd = typeListOffset + 2 + typeCount * kTypeEntrySize;
    if (typeListEnd > mapLength)
        return Fail(why, mapReadErr,
                    Num(typeCount) + " types need a type list up to map offset " + Hex(typeListEnd) +
                        ", past the end of the " + Num(mapLength) + "-byte resource map");

    ResourceForkMap map;
    map.attributes = Get16(m + 22);
    map.types.resize(typeCount);

    // Reference lists, with the type list itself as element 0, must not share bytes.
    struct ListSpan {
        UInt64 start, end;
        size_t type;  // typeCount for the type list
    };
    std::vector<ListSpan> lists;
    lists.reserve(typeCount + 1);
    lists.push_back({typeListOffset, typeListEnd, typeCount});
    std::vector<UInt64> refCounts(typeCount), refStarts(typeCount);
    for (UInt64 i = 0; i < typeCount; ++i) {
        const UInt8* e = typeList + 2 + i * kTypeEntrySize;
        map.types[i].type = Get32(e);
        refCounts[i] = UInt64(Get16(e + 4)) + 1;
        refStarts[i] = typeListOffset + Get16(e + 6);
        const UInt64 end = refStarts[i] + refCounts[i] * kReferenceSize;
        if (end > mapLength)
            return Fail(why, mapReadErr,
                        "type " + ResourceTypeText(map.types[i].type) + " has " + Num(refCounts[i]) +
                            " references at map offset " + Hex(refStarts[i]) + ", running past the end of the " +
                            Num(mapLength) + "-byte resource map");
        lists.push_back({refStarts[i], end, size_t(i)});
    }
    {
        std::vector<ResType> sorted(typeCount);
        for (UInt64 i = 0; i < typeCount; ++i) sorted[i] = map.types[i].type;
        std::sort(sorted.begin(), sorted.end());
        auto dup = std::adjacent_find(sorted.begin(), sorted.end());
        if (dup != sorted.end())
            return Fail(why, mapReadErr, "type " + ResourceTypeText(*dup) + " appears twice in the type list");
    }
    std::sort(lists.begin(), lists.end(), [](const ListSpan& a, const ListSpan& b) { return a.start < b.start; });
    auto listName = [&](const ListSpan& s) {
        if (s.type > typeCount) return std::string("the map header");
        return s.type == typeCount ? std::string("the type list")
                                   : "the reference list of " + ResourceTypeText(map.types[s.type].type);
    };
    // The map header and the lists are no place for names.
    const ListSpan header{0, kMapHeaderSize, typeCount + 1};
    auto ListAt = [&](UInt64 start, UInt64 end) -> const ListSpan* {
        if (start < header.end) return &header;
        auto after = std::upper_bound(lists.begin(), lists.end(), start,
                                      [](UInt64 at, const ListSpan& s) { return at < s.start; });
        if (after != lists.end() && after->start < end) return &*after;
        if (after != lists.begin() && std::prev(after)->end > start) return &*std::prev(after);
        return nullptr;
    };
    for (size_t i = 1; i < lists.size(); ++i)
        if (lists[i].start < lists[i - 1].end)
            return Fail(why, mapReadErr,
                        listName(lists[i]) + " at map offset " + Hex(lists[i].start) + " overlaps " +
                            listName(lists[i - 1]));

    struct DataSpan {
        UInt64 start, end;
        UInt32 type, index;
    };
    std::vector<DataSpan> dataSpans;
    dataSpans.reserve(std::accumulate(refCounts.begin(), refCounts.end(), UInt64(0)));
    std::vector<ResID> ids;
    for (UInt64 t = 0; t < typeCount; ++t) {
        ResourceForkType& type = map.types[t];
        type.resources.resize(refCounts[t]);
        ids.clear();
        for (UInt64 r = 0; r < refCounts[t]; ++r) {
            const UInt8* ref = m + refStarts[t] + r * kReferenceSize;
            ResourceForkEntry& entry = type.resources[r];
            entry.id = ResID(Get16(ref));
            entry.attributes = ref[4];
            ids.push_back(entry.id);
            auto what = [&] { return ResourceText(type.type, entry.id); };

            if (const UInt16 nameOffset = Get16(ref + 2); nameOffset != kNoName) {
                const UInt64 at = nameListOffset + nameOffset;
                if (at >= mapLength || at + 1 + m[at] > mapLength)
                    return Fail(why, mapReadErr,
                                "the name of " + what() + " at map offset " + Hex(at) + " runs past the end of the " +
                                    Num(mapLength) + "-byte resource map");
                if (const ListSpan* list = ListAt(at, at + 1 + m[at]))
                    return Fail(why, mapReadErr,
                                "the name of " + what() + " at map offset " + Hex(at) + " lies in " + listName(*list));
                entry.hasName = true;
                entry.name.assign(reinterpret_cast<const char*>(m + at + 1), m[at]);
            }

            const UInt64 at = Get24(ref + 5);
            if (at + 4 > dataLength)
                return Fail(why, mapReadErr,
                            "the data of " + what() + " at data offset " + Hex(at) + " lies outside the " +
                                Num(dataLength) + "-byte data area");
            const UInt64 length = Get32(p + dataOffset + at);
            if (at + 4 + length > dataLength)
                return Fail(why, mapReadErr,
                            "the data of " + what() + " (" + Num(length) + " bytes at data offset " + Hex(at) +
                                ") runs past the end of the " + Num(dataLength) + "-byte data area");
            entry.data = fork.subspan(dataOffset + at + 4, length);
            dataSpans.push_back({at, at + 4 + length, UInt32(t), UInt32(r)});
        }
        std::sort(ids.begin(), ids.end());
        auto dup = std::adjacent_find(ids.begin(), ids.end());
        if (dup != ids.end())
            return Fail(why, mapReadErr, ResourceText(type.type, *dup) + " appears twice in the resource map");
    }
    std::sort(dataSpans.begin(), dataSpans.end(),
              [](const DataSpan& a, const DataSpan& b) { return a.start < b.start; });
    for (size_t i = 1; i < dataSpans.size(); ++i)
        if (dataSpans[i].start < dataSpans[i - 1].end) {
            auto name = [&](const DataSpan& s) {
                return ResourceText(map.types[s.type].type, map.types[s.type].resources[s.index].id);
            };
            return Fail(why, mapReadErr,
                        "the data of " + name(dataSpans[i]) + " at data offset " + Hex(dataSpans[i].start) +
                            " overlaps the data of " + name(dataSpans[i - 1]));
        }

    // The header area, except where the data or the map itself begins before byte 256.
    for (UInt64 i = kResourceForkHeaderSize; i < kResourceForkDataStart && i < size; ++i) {
        const bool inData = i >= dataOffset && i < dataOffset + dataLength;
        const bool inMap = i >= mapOffset && i < mapOffset + mapLength;
        map.headerArea[i - kResourceForkHeaderSize] = inData || inMap ? 0 : p[i];
    }
    *out = std::move(map);
    return noErr;
}

OSErr WriteResourceFork(const ResourceForkMap& map, std::vector<UInt8>* fork, std::string* why,
                        std::vector<UInt32>* dataOffsets) {
    std::vector<const ResourceForkType*> types;
    UInt64 refCount = 0, namesLength = 0, dataLength = 0;
    for (const auto& type : map.types) {
        if (type.resources.empty()) continue;
        types.push_back(&type);
        if (type.resources.size() > 0x10000)
            return Fail(why, paramErr,
                        "type " + ResourceTypeText(type.type) + " has " + Num(type.resources.size()) +
                            " resources; a resource map holds at most 65536 of one type");
        refCount += type.resources.size();
        std::vector<ResID> ids;
        ids.reserve(type.resources.size());
        for (const auto& r : type.resources) {
            ids.push_back(r.id);
            if (r.name.size() > 255)
                return Fail(why, paramErr,
                            "the name of " + ResourceText(type.type, r.id) + " is " + Num(r.name.size()) +
                                " bytes long; a resource name holds at most 255");
            if (r.hasName) namesLength += 1 + r.name.size();
            if (dataLength > kMaxDataOffset)
                return Fail(why, paramErr,
                            "the data of " + ResourceText(type.type, r.id) + " would start at data offset " +
                                Hex(dataLength) + ", past the 24-bit limit of a resource fork (16 MB)");
            if (r.data.size() > 0xFFFFFFFFull)
                return Fail(why, paramErr, ResourceText(type.type, r.id) + " is larger than 4 GB");
            dataLength += 4 + r.data.size();
        }
        std::sort(ids.begin(), ids.end());
        if (auto dup = std::adjacent_find(ids.begin(), ids.end()); dup != ids.end())
            return Fail(why, paramErr, ResourceText(type.type, *dup) + " is in the resource map twice");
    }
    if (types.size() > 0xFFFF)
        return Fail(why, paramErr, Num(types.size()) + " resource types; a resource map holds at most 65535");
    {
        std::vector<ResType> sorted;
        for (auto* t : types) sorted.push_back(t->type);
        std::sort(sorted.begin(), sorted.end());
        if (auto dup = std::adjacent_find(sorted.begin(), sorted.end()); dup != sorted.end())
            return Fail(why, paramErr, "type " + ResourceTypeText(*dup) + " is in the resource map twice");
    }

    const UInt64 typeCount = types.size();
    const UInt64 typeListLength = 2 + typeCount * kTypeEntrySize;
    const UInt64 mapLength = kMapHeaderSize + namesLength + typeListLength + refCount * kReferenceSize;
    const UInt64 total = kResourceForkDataStart + dataLength + mapLength;
    if (total > 0xFFFFFFFFull)
        return Fail(why, paramErr, "a resource fork of " + Num(total) + " bytes is past the 4 GB limit");

    // Names are packed in map order; every name must start within 64 KB of the name list.
    std::vector<UInt64> nameOffsets;
    {
        UInt64 at = 0;
        for (auto* t : types)
            for (const auto& r : t->resources) {
                if (!r.hasName) continue;
                if (at > kMaxMapOffset - 1)  // 0xFFFF means "no name"
                    return Fail(why, paramErr,
                                "the names of the resources need more than the 64 KB a resource map can address");
                nameOffsets.push_back(at);
                at += 1 + r.name.size();
            }
    }

    // The usual layout puts the type list first, then the reference lists in type order, then the
    // names. A map with more references than 16-bit offsets reach that way puts the names first
    // and the longest reference lists last; the offsets in the map say where each part is.
    UInt64 typeListOffset = kMapHeaderSize,
           nameListOffset = kMapHeaderSize + typeListLength + refCount * kReferenceSize;
    std::vector<size_t> physicalOrder(typeCount);
    std::iota(physicalOrder.begin(), physicalOrder.end(), 0);
    auto refListOffsets = [&](std::vector<UInt64>* offsets) {
        offsets->assign(typeCount, 0);
        UInt64 at = typeListLength;
        for (size_t i : physicalOrder) {
            (*offsets)[i] = at;
            at += types[i]->resources.size() * kReferenceSize;
        }
        return std::all_of(offsets->begin(), offsets->end(), [](UInt64 o) { return o <= kMaxMapOffset; });
    };
    std::vector<UInt64> refOffsets;
    if (nameListOffset > kMaxMapOffset || !refListOffsets(&refOffsets)) {
        nameListOffset = kMapHeaderSize;
        typeListOffset = kMapHeaderSize + namesLength;
        std::stable_sort(physicalOrder.begin(), physicalOrder.end(),
                         [&](size_t a, size_t b) { return types[a]->resources.size() < types[b]->resources.size(); });
        if (typeListOffset > kMaxMapOffset || !refListOffsets(&refOffsets))
            return Fail(why, paramErr,
                        "a resource map of " + Num(refCount) + " resources in " + Num(typeCount) +
                            " types needs offsets past the 16-bit limit of the map");
    }

    fork->assign(total, 0);
    UInt8* p = fork->data();
    const UInt64 mapOffset = kResourceForkDataStart + dataLength;
    Put32(p, kResourceForkDataStart);
    Put32(p + 4, mapOffset);
    Put32(p + 8, dataLength);
    Put32(p + 12, mapLength);
    std::copy(map.headerArea.begin(), map.headerArea.end(), p + kResourceForkHeaderSize);

    if (dataOffsets) {
        dataOffsets->clear();
        dataOffsets->reserve(refCount);
    }
    UInt8* m = p + mapOffset;
    std::memcpy(m, p, kResourceForkHeaderSize);
    Put16(m + 22, map.attributes);
    Put16(m + 24, typeListOffset);
    Put16(m + 26, nameListOffset);
    UInt8* typeList = m + typeListOffset;
    Put16(typeList, typeCount - 1);  // 0xFFFF for a map without types

    UInt64 dataAt = 0;
    size_t nameIndex = 0;
    for (size_t t = 0; t < typeCount; ++t) {
        const ResourceForkType& type = *types[t];
        UInt8* e = typeList + 2 + t * kTypeEntrySize;
        Put32(e, type.type);
        Put16(e + 4, type.resources.size() - 1);
        Put16(e + 6, refOffsets[t]);
        UInt8* ref = typeList + refOffsets[t];
        for (const auto& r : type.resources) {
            Put16(ref, UInt16(r.id));
            if (r.hasName) {
                const UInt64 at = nameOffsets[nameIndex++];
                Put16(ref + 2, at);
                UInt8* name = m + nameListOffset + at;
                name[0] = UInt8(r.name.size());
                std::memcpy(name + 1, r.name.data(), r.name.size());
            } else {
                Put16(ref + 2, kNoName);
            }
            ref[4] = r.attributes;
            Put24(ref + 5, dataAt);
            UInt8* d = p + kResourceForkDataStart + dataAt;
            Put32(d, r.data.size());
            if (!r.data.empty()) std::memcpy(d + 4, r.data.data(), r.data.size());
            if (dataOffsets) dataOffsets->push_back(UInt32(kResourceForkDataStart + dataAt + 4));
            dataAt += 4 + r.data.size();
            ref += kReferenceSize;
        }
    }
    return noErr;
}
