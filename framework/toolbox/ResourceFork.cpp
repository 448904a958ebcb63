/*
 * Converts between a resource fork's bytes and a ResourceForkMap, in both directions.
 * ParseResourceFork runs CForkParser's steps in order, and each step reads only fields that
 * earlier steps have bounded. The parsed entries hold spans into the fork, so the fork's bytes
 * must outlive the map. WriteResourceFork and WriteResourceForkPieces share CForkWriter's Place
 * step, which sizes and lays out the whole map before any byte is written. The first writer
 * produces one contiguous fork; the second produces a frame plus pieces that point at the map's
 * own data. Each failure returns an OSErr, with a sentence placed in an optional string.
 */
#include "framework/toolbox/ResourceFork.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacRoman.h"

namespace {

// Sizes of the map's fixed parts.
constexpr UInt64 kMapHeaderSize = 28;  // header copy 16, next map 4, file ref 2, attributes 2, two offsets
constexpr UInt64 kTypeEntrySize = 8;
constexpr UInt64 kReferenceSize = 12;
constexpr UInt16 kNoName = 0xFFFF;
// Data offsets in a reference are 24 bits wide; offsets inside the map are 16 bits.
constexpr UInt64 kMaxDataOffset = 0xFFFFFF;
constexpr UInt64 kMaxMapOffset = 0xFFFF;

// Lowercase hex with a 0x prefix, so 255 gives "0xff"; 24 bytes hold any 64-bit value and the
// terminator.
std::string Hex(UInt64 v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string Num(UInt64 v) { return std::to_string(v); }

std::string ResourceText(ResType type, ResID id) { return ResourceTypeText(type) + " " + std::to_string(id); }

// Stores the message only when the caller gave a string, then returns err so that callers can
// write return Fail(...).
OSErr Fail(std::string* why, OSErr err, std::string text) {
    if (why) *why = std::move(text);
    return err;
}

}  // namespace

// Quotes a four-character code, such as 'STR ' with its trailing space kept. Control bytes and DEL
// become '?' before the Mac Roman bytes are converted to UTF-8.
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

namespace {

// Reads a fork in steps, each of which stops at the first fault it finds and says what it is:
// the header, the type list, the reference lists' places, the references themselves with their
// names and data, and where the data lie against each other.
class CForkParser {
public:
    CForkParser(std::span<const UInt8> fork, std::string* why)
        : fFork(fork), fSize(fork.size()), fBytes(fork.data()), fWhy(why) {}

    // The steps run in this order and stop at the first error. The header area is copied and the
    // map moved into *out only after every step passes, so *out is untouched on failure.
    OSErr Parse(ResourceForkMap* out) {
        for (OSErr (CForkParser::*step)() :
             {&CForkParser::ReadHeader, &CForkParser::ReadTypeList, &CForkParser::CheckListsApart,
              &CForkParser::ReadReferences, &CForkParser::CheckDataApart})
            if (OSErr err = (this->*step)(); err != noErr) return err;
        KeepHeaderArea();
        *out = std::move(fMap);
        return noErr;
    }

private:
    // A range of map offsets that one list occupies; the index is used only to name that list in
    // messages.
    struct ListSpan {
        UInt64 start, end;
        size_t type;  // fTypeCount for the type list, fTypeCount + 1 for the map header
    };
    // One resource's bytes in the data area, measured from its length word to its end; the type
    // and reference indexes are used to name it in messages.
    struct DataSpan {
        UInt64 start, end;
        UInt32 type, index;
    };

    OSErr Reject(OSErr err, std::string text) { return Fail(fWhy, err, std::move(text)); }

    OSErr ReadHeader() {
        // An empty fork gives eofErr; every other fault in the parser gives mapReadErr.
        if (fSize == 0) return Reject(eofErr, "the resource fork is empty");
        if (fSize < kResourceForkHeaderSize)
            return Reject(mapReadErr, "resource fork of " + Num(fSize) + " bytes is shorter than its 16-byte header");

        // The header words are held as UInt64, so sums cannot wrap: offset 0xFFFFFFFF plus length
        // 1 is 0x100000000, which exceeds any fork size.
        fDataOffset = GetBigEndian32(fBytes);
        fMapOffset = GetBigEndian32(fBytes + 4);
        fDataLength = GetBigEndian32(fBytes + 8);
        fMapLength = GetBigEndian32(fBytes + 12);
        const std::string forkSize = " the " + Num(fSize) + "-byte fork";
        if (fDataOffset + fDataLength > fSize)
            return Reject(mapReadErr, "data area at " + Hex(fDataOffset) + " of " + Hex(fDataLength) +
                                          " bytes runs past the end of" + forkSize);
        if (fMapOffset + fMapLength > fSize)
            return Reject(mapReadErr, "resource map at " + Hex(fMapOffset) + " of " + Hex(fMapLength) +
                                          " bytes runs past the end of" + forkSize);
        // An empty data area may sit anywhere, even at offset 0; only a nonempty one must clear
        // the 16-byte header.
        if (fDataLength > 0 && fDataOffset < kResourceForkHeaderSize)
            return Reject(mapReadErr, "data area at " + Hex(fDataOffset) + " overlaps the fork header");
        if (fMapOffset < kResourceForkHeaderSize)
            return Reject(mapReadErr, "resource map at " + Hex(fMapOffset) + " overlaps the fork header");
        // The 28-byte map header plus the type list's 2-byte count is the least a map can be read
        // with.
        if (fMapLength < kMapHeaderSize + 2)
            return Reject(mapReadErr,
                          "resource map of " + Num(fMapLength) + " bytes is shorter than its 30-byte minimum");
        // The two ranges overlap when each starts before the other ends; an empty data area
        // overlaps nothing.
        if (fDataLength > 0 && fDataOffset < fMapOffset + fMapLength && fMapOffset < fDataOffset + fDataLength)
            return Reject(mapReadErr, "data area (" + Hex(fDataOffset) + ".." + Hex(fDataOffset + fDataLength) +
                                          ") and resource map (" + Hex(fMapOffset) + ".." +
                                          Hex(fMapOffset + fMapLength) + ") overlap");

        // From here on, every map read stays within fMapLength bytes of fMapBytes, and all of
        // those bytes lie inside the fork.
        fMapBytes = fBytes + fMapOffset;
        // Real files carry either a copy of the header or zeros at the start of the map.
        if (std::memcmp(fMapBytes, fBytes, kResourceForkHeaderSize) != 0 &&
            std::any_of(fMapBytes, fMapBytes + kResourceForkHeaderSize, [](UInt8 b) { return b != 0; }))
            return Reject(mapReadErr, "the resource map's copy of the fork header differs from the header");
        return noErr;
    }

    OSErr ReadTypeList() {
        // Map offsets 24 and 26 hold the 16-bit offsets of the type list and the name list,
        // measured from the map's start.
        fTypeListOffset = GetBigEndian16(fMapBytes + 24);
        fNameListOffset = GetBigEndian16(fMapBytes + 26);
        if (fTypeListOffset < kMapHeaderSize)
            return Reject(mapReadErr, "type list offset " + Hex(fTypeListOffset) + " points into the map header");
        if (fTypeListOffset + 2 > fMapLength)
            return Reject(mapReadErr, "type list offset " + Hex(fTypeListOffset) + " lies outside the " +
                                          Num(fMapLength) + "-byte resource map");
        const UInt8* typeList = fMapBytes + fTypeListOffset;
        // The count is stored minus one, and 0xFFFF means no types: a stored 0 gives one type,
        // while a stored 0xFFFF gives 0x10000 & 0xFFFF, which is 0.
        fTypeCount = (UInt64(GetBigEndian16(typeList)) + 1) & 0xFFFF;
        const UInt64 typeListEnd = fTypeListOffset + 2 + fTypeCount * kTypeEntrySize;
        if (typeListEnd > fMapLength)
            return Reject(mapReadErr, Num(fTypeCount) + " types need a type list up to map offset " + Hex(typeListEnd) +
                                          ", past the end of the " + Num(fMapLength) + "-byte resource map");

        fMap.attributes = GetBigEndian16(fMapBytes + 22);
        fMap.types.resize(fTypeCount);
        // Reference lists, with the type list itself among them, must not share bytes.
        fLists.reserve(fTypeCount + 1);
        fLists.push_back({fTypeListOffset, typeListEnd, fTypeCount});
        fRefCounts.resize(fTypeCount);
        fRefStarts.resize(fTypeCount);
        for (UInt64 i = 0; i < fTypeCount; ++i) {
            const UInt8* e = typeList + 2 + i * kTypeEntrySize;
            fMap.types[i].type = GetBigEndian32(e);
            // The reference count is also stored minus one, but it does not wrap, so 0xFFFF means
            // 65536 references.
            fRefCounts[i] = UInt64(GetBigEndian16(e + 4)) + 1;
            // A reference list's offset is measured from the type list's start, not from the map's
            // start.
            fRefStarts[i] = fTypeListOffset + GetBigEndian16(e + 6);
            const UInt64 end = fRefStarts[i] + fRefCounts[i] * kReferenceSize;
            if (end > fMapLength)
                return Reject(mapReadErr, "type " + ResourceTypeText(fMap.types[i].type) + " has " +
                                              Num(fRefCounts[i]) + " references at map offset " + Hex(fRefStarts[i]) +
                                              ", running past the end of the " + Num(fMapLength) +
                                              "-byte resource map");
            fLists.push_back({fRefStarts[i], end, size_t(i)});
        }
        // Sorting a copy finds a type listed twice without disturbing the map's order.
        std::vector<ResType> sorted(fTypeCount);
        for (UInt64 i = 0; i < fTypeCount; ++i) sorted[i] = fMap.types[i].type;
        std::sort(sorted.begin(), sorted.end());
        auto dup = std::adjacent_find(sorted.begin(), sorted.end());
        if (dup != sorted.end())
            return Reject(mapReadErr, "type " + ResourceTypeText(*dup) + " appears twice in the type list");
        return noErr;
    }

    OSErr CheckListsApart() {
        // Once the lists are sorted by start, any overlapping lists are neighbours, so comparing
        // each list with the one before it finds every overlap. This sorted order is also what
        // ListAt's binary search relies on.
        std::sort(fLists.begin(), fLists.end(), [](const ListSpan& a, const ListSpan& b) { return a.start < b.start; });
        for (size_t i = 1; i < fLists.size(); ++i)
            if (fLists[i].start < fLists[i - 1].end)
                return Reject(mapReadErr, ListName(fLists[i]) + " at map offset " + Hex(fLists[i].start) +
                                              " overlaps " + ListName(fLists[i - 1]));
        return noErr;
    }

    std::string ListName(const ListSpan& s) const {
        // An index above fTypeCount names the map header, fTypeCount itself names the type list,
        // and anything lower names a reference list.
        if (s.type > fTypeCount) return std::string("the map header");
        return s.type == fTypeCount ? std::string("the type list")
                                    : "the reference list of " + ResourceTypeText(fMap.types[s.type].type);
    }

    // The map header or list that bytes start..end of the map would share; the map header and
    // the lists are no place for names.
    const ListSpan* ListAt(UInt64 start, UInt64 end) {
        // The header span is a member, so the pointer returned to it stays valid after the call.
        fHeaderSpan = {0, kMapHeaderSize, fTypeCount + 1};
        if (start < fHeaderSpan.end) return &fHeaderSpan;
        // upper_bound finds the first list starting after start; that list overlaps if it begins
        // before end. The list before it overlaps if it ends after start. For example, with lists
        // [28,46) and [46,70), a name at 40..45 hits [28,46). Because the sorted lists do not
        // overlap, no other list needs checking.
        auto after = std::upper_bound(fLists.begin(), fLists.end(), start,
                                      [](UInt64 at, const ListSpan& s) { return at < s.start; });
        if (after != fLists.end() && after->start < end) return &*after;
        if (after != fLists.begin() && std::prev(after)->end > start) return &*std::prev(after);
        return nullptr;
    }

    OSErr ReadReferences() {
        // One span for each reference across all types.
        fDataSpans.reserve(std::accumulate(fRefCounts.begin(), fRefCounts.end(), UInt64(0)));
        std::vector<ResID> ids;
        for (UInt64 t = 0; t < fTypeCount; ++t) {
            ResourceForkType& type = fMap.types[t];
            type.resources.resize(fRefCounts[t]);
            ids.clear();
            for (UInt64 r = 0; r < fRefCounts[t]; ++r) {
                if (OSErr err = ReadReference(t, r); err != noErr) return err;
                ids.push_back(type.resources[r].id);
            }
            // IDs must be unique only within a type; the same ID under two types is allowed.
            std::sort(ids.begin(), ids.end());
            auto dup = std::adjacent_find(ids.begin(), ids.end());
            if (dup != ids.end())
                return Reject(mapReadErr, ResourceText(type.type, *dup) + " appears twice in the resource map");
        }
        return noErr;
    }

    // A reference is 12 bytes: the ID at 0, the name offset at 2, the attributes at 4 and a 24-bit
    // data offset at 5. Bytes 8 to 11 are not read.
    OSErr ReadReference(UInt64 t, UInt64 r) {
        const ResourceForkType& type = fMap.types[t];
        const UInt8* ref = fMapBytes + fRefStarts[t] + r * kReferenceSize;
        ResourceForkEntry& entry = fMap.types[t].resources[r];
        entry.id = ResID(GetBigEndian16(ref));
        entry.attributes = ref[4];
        auto what = [&] { return ResourceText(type.type, entry.id); };

        if (const UInt16 nameOffset = GetBigEndian16(ref + 2); nameOffset != kNoName) {
            // Name offsets are measured from the name list. The first test keeps the length byte
            // inside the map before it is read; the second keeps the text inside the map. For
            // example, in a 100-byte map, a name at 95 of length 5 would end at 101 and is
            // refused.
            const UInt64 at = fNameListOffset + nameOffset;
            if (at >= fMapLength || at + 1 + fMapBytes[at] > fMapLength)
                return Reject(mapReadErr, "the name of " + what() + " at map offset " + Hex(at) +
                                              " runs past the end of the " + Num(fMapLength) + "-byte resource map");
            // A name is refused if it shares bytes with the map header or with any list.
            if (const ListSpan* list = ListAt(at, at + 1 + fMapBytes[at]))
                return Reject(mapReadErr,
                              "the name of " + what() + " at map offset " + Hex(at) + " lies in " + ListName(*list));
            entry.hasName = true;
            entry.name.assign(reinterpret_cast<const char*>(fMapBytes + at + 1), fMapBytes[at]);
        }

        const UInt64 at = GetBigEndian24(ref + 5);
        // Data offsets are measured from the data area. The 4-byte length word must fit before it
        // is read, and then the data behind it must fit as well.
        if (at + 4 > fDataLength)
            return Reject(mapReadErr, "the data of " + what() + " at data offset " + Hex(at) + " lies outside the " +
                                          Num(fDataLength) + "-byte data area");
        const UInt64 length = GetBigEndian32(fBytes + fDataOffset + at);
        if (at + 4 + length > fDataLength)
            return Reject(mapReadErr, "the data of " + what() + " (" + Num(length) + " bytes at data offset " +
                                          Hex(at) + ") runs past the end of the " + Num(fDataLength) +
                                          "-byte data area");
        // The entry's data is a view into the fork, not a copy.
        entry.data = fFork.subspan(fDataOffset + at + 4, length);
        // The span includes the length word, so every span is at least 4 bytes long and two
        // references with the same data offset always overlap.
        fDataSpans.push_back({at, at + 4 + length, UInt32(t), UInt32(r)});
        return noErr;
    }

    OSErr CheckDataApart() {
        // As with the lists, sorting by start makes any overlapping data spans neighbours.
        std::sort(fDataSpans.begin(), fDataSpans.end(),
                  [](const DataSpan& a, const DataSpan& b) { return a.start < b.start; });
        auto name = [&](const DataSpan& s) {
            return ResourceText(fMap.types[s.type].type, fMap.types[s.type].resources[s.index].id);
        };
        for (size_t i = 1; i < fDataSpans.size(); ++i)
            if (fDataSpans[i].start < fDataSpans[i - 1].end)
                return Reject(mapReadErr, "the data of " + name(fDataSpans[i]) + " at data offset " +
                                              Hex(fDataSpans[i].start) + " overlaps the data of " +
                                              name(fDataSpans[i - 1]));
        return noErr;
    }

    // The header area, except where the data or the map itself begins before byte 256.
    void KeepHeaderArea() {
        // Bytes 16 to 255 of the fork go to headerArea entries 0 to 239. A byte covered by the
        // data or the map is stored as 0. For a fork shorter than 256 bytes, the later entries are
        // not written.
        for (UInt64 i = kResourceForkHeaderSize; i < kResourceForkDataStart && i < fSize; ++i) {
            const bool inData = i >= fDataOffset && i < fDataOffset + fDataLength;
            const bool inMap = i >= fMapOffset && i < fMapOffset + fMapLength;
            fMap.headerArea[i - kResourceForkHeaderSize] = inData || inMap ? 0 : fBytes[i];
        }
    }

    std::span<const UInt8> fFork;
    const UInt64 fSize;
    const UInt8* fBytes;
    std::string* fWhy;  // not owned; may be nullptr

    // The header words, held in 64 bits so that their sums cannot wrap.
    UInt64 fDataOffset = 0, fMapOffset = 0, fDataLength = 0, fMapLength = 0;
    const UInt8* fMapBytes = nullptr;  // the map's bytes
    UInt64 fTypeListOffset = 0, fNameListOffset = 0, fTypeCount = 0;
    // For each type: its reference count after adding one, and its list's start as a map offset.
    std::vector<UInt64> fRefCounts, fRefStarts;
    // The type list and each reference list as map ranges; they are in start order once
    // CheckListsApart has run.
    std::vector<ListSpan> fLists;
    ListSpan fHeaderSpan{};
    std::vector<DataSpan> fDataSpans;
    ResourceForkMap fMap;
};

}  // namespace

OSErr ParseResourceFork(std::span<const UInt8> fork, ResourceForkMap* out, std::string* why) {
    return CForkParser(fork, why).Parse(out);
}

namespace {

// Writes a fork in steps: first what the format cannot hold is refused (a resource, a type, then
// the map as a whole), then the names and the reference lists are given their places in the map,
// and last the bytes are written.
class CForkWriter {
public:
    CForkWriter(const ResourceForkMap& map, std::string* why) : fMap(map), fWhy(why) {}

    // Place computes every size and offset and may refuse. Only after it succeeds are the header,
    // the data and the map written, in that order: WriteData appends to the fork, and WriteMap
    // then grows it to fTotal.
    OSErr Write(std::vector<UInt8>* fork, std::vector<UInt32>* dataOffsets) {
        if (OSErr err = Place(); err != noErr) return err;
        WriteHeader(fork);
        WriteData(fork, dataOffsets);
        WriteMap(fork);
        return noErr;
    }

    // The frame is the header, every length and the map, in that order.
    OSErr WritePieces(ResourceForkPieces* out) {
        if (OSErr err = Place(); err != noErr) return err;
        std::vector<UInt8>& frame = out->frame;
        // Each length takes 4 bytes after the 256-byte header area, and the map follows them; for
        // example, 3 resources put the map at frame offset 256 + 12 = 268.
        const size_t lengthsAt = kResourceForkDataStart, mapAt = lengthsAt + 4 * fRefCount;
        // The frame gets its full size before any span into it is taken, so those spans stay
        // valid.
        frame.assign(mapAt + fMapLength, 0);
        PutHeader(frame.data());
        // PutMap copies the header from the frame's start, so PutHeader must run before it.
        PutMap(frame.data(), frame.data() + mapAt);
        std::span<const UInt8> all(frame);
        out->pieces.clear();
        out->pieces.reserve(2 + 2 * fRefCount);
        out->pieces.push_back(all.first(kResourceForkDataStart));
        UInt8* length = frame.data() + lengthsAt;
        for (size_t t = 0; t < fTypeCount; ++t)
            for (const auto& r : fTypes[t]->resources) {
                // Each resource contributes its length word from the frame and then, unless it is
                // empty, its own bytes. Joined, the pieces give the same bytes that Write
                // produces.
                PutBigEndian32(length, r.data.size());
                out->pieces.push_back({length, 4});
                if (!r.data.empty()) out->pieces.push_back(r.data);
                length += 4;
            }
        out->pieces.push_back(all.subspan(mapAt));
        return noErr;
    }

private:
    // Every writer refusal is paramErr, since the fault lies in the map it was given.
    OSErr Reject(std::string text) { return Fail(fWhy, paramErr, std::move(text)); }

    OSErr Place() {
        // The order matters: CheckTypes sums the references, names and data, CheckMap turns those
        // sums into the map's size, and the two placing steps need both.
        for (OSErr (CForkWriter::*step)() :
             {&CForkWriter::CheckTypes, &CForkWriter::CheckMap, &CForkWriter::PlaceNames, &CForkWriter::PlaceLists})
            if (OSErr err = (this->*step)(); err != noErr) return err;
        // The data starts at byte 256, and the map follows it directly.
        fMapOffset = kResourceForkDataStart + fDataLength;
        return noErr;
    }

    OSErr CheckTypes() {
        for (const auto& type : fMap.types) {
            // Types without resources are dropped. fTypes keeps the rest in map order, and every
            // later step walks fTypes; this means a dropped type is never checked for duplicates.
            if (type.resources.empty()) continue;
            fTypes.push_back(&type);
            if (OSErr err = CheckType(type); err != noErr) return err;
        }
        return noErr;
    }

    OSErr CheckType(const ResourceForkType& type) {
        // 0x10000 is the most a count stored minus one in 16 bits can express.
        if (type.resources.size() > 0x10000)
            return Reject("type " + ResourceTypeText(type.type) + " has " + Num(type.resources.size()) +
                          " resources; a resource map holds at most 65536 of one type");
        fRefCount += type.resources.size();
        std::vector<ResID> ids;
        ids.reserve(type.resources.size());
        for (const auto& r : type.resources) {
            ids.push_back(r.id);
            // The length limit applies even to a resource whose hasName is false. A present but
            // empty name costs one byte.
            if (r.name.size() > 255)
                return Reject("the name of " + ResourceText(type.type, r.id) + " is " + Num(r.name.size()) +
                              " bytes long; a resource name holds at most 255");
            if (r.hasName) fNamesLength += 1 + r.name.size();
            // This test runs before the resource's size is added, so it checks where this
            // resource's length word starts, which the 24-bit field must hold. A start of 0xFFFFFF
            // passes even with large data behind it, while 0x1000000 fails.
            if (fDataLength > kMaxDataOffset)
                return Reject("the data of " + ResourceText(type.type, r.id) + " would start at data offset " +
                              Hex(fDataLength) + ", past the 24-bit limit of a resource fork (16 MB)");
            if (r.data.size() > 0xFFFFFFFFull) return Reject(ResourceText(type.type, r.id) + " is larger than 4 GB");
            fDataLength += 4 + r.data.size();
        }
        std::sort(ids.begin(), ids.end());
        if (auto dup = std::adjacent_find(ids.begin(), ids.end()); dup != ids.end())
            return Reject(ResourceText(type.type, *dup) + " is in the resource map twice");
        return noErr;
    }

    OSErr CheckMap() {
        // The count is stored minus one and 0xFFFF stands for zero types, which leaves 65535 as
        // the largest count.
        if (fTypes.size() > 0xFFFF)
            return Reject(Num(fTypes.size()) + " resource types; a resource map holds at most 65535");
        std::vector<ResType> sorted;
        for (auto* t : fTypes) sorted.push_back(t->type);
        std::sort(sorted.begin(), sorted.end());
        if (auto dup = std::adjacent_find(sorted.begin(), sorted.end()); dup != sorted.end())
            return Reject("type " + ResourceTypeText(*dup) + " is in the resource map twice");

        fTypeCount = fTypes.size();
        fTypeListLength = 2 + fTypeCount * kTypeEntrySize;
        // For example, one type with two unnamed resources needs 28 + 0 + 10 + 24 = 62 bytes.
        fMapLength = kMapHeaderSize + fNamesLength + fTypeListLength + fRefCount * kReferenceSize;
        fTotal = kResourceForkDataStart + fDataLength + fMapLength;
        // The header stores every offset and length in 32 bits, so the whole fork must fit in 32
        // bits.
        if (fTotal > 0xFFFFFFFFull)
            return Reject("a resource fork of " + Num(fTotal) + " bytes is past the 4 GB limit");
        return noErr;
    }

    // Names are packed in map order; every name must start within 64 KB of the name list.
    OSErr PlaceNames() {
        // Offsets are measured from the name list. Only the start is stored, so a name starting at
        // 0xFFFE may run past 64 KB.
        UInt64 at = 0;
        for (auto* t : fTypes)
            for (const auto& r : t->resources) {
                if (!r.hasName) continue;
                if (at > kMaxMapOffset - 1)  // 0xFFFF means "no name"
                    return Reject("the names of the resources need more than the 64 KB a resource map can address");
                fNameOffsets.push_back(at);
                at += 1 + r.name.size();
            }
        return noErr;
    }

    // The usual layout puts the type list first, then the reference lists in type order, then the
    // names. A map with more references than 16-bit offsets reach that way puts the names first
    // and the longest reference lists last; the offsets in the map say where each part is.
    OSErr PlaceLists() {
        fTypeListOffset = kMapHeaderSize;
        // The first layout puts the names behind the type list and every reference list. If that
        // puts the name list's own offset past 16 bits, || skips the reference-list attempt
        // entirely.
        fNameListOffset = kMapHeaderSize + fTypeListLength + fRefCount * kReferenceSize;
        fPhysicalOrder.resize(fTypeCount);
        std::iota(fPhysicalOrder.begin(), fPhysicalOrder.end(), 0);
        if (fNameListOffset > kMaxMapOffset || !PlaceReferenceLists()) {
            // The fallback puts the names right after the map header. It then orders the reference
            // lists by size, shortest first, so the starts that need storing stay as small as
            // possible. stable_sort keeps map order among lists of equal size.
            fNameListOffset = kMapHeaderSize;
            fTypeListOffset = kMapHeaderSize + fNamesLength;
            std::stable_sort(fPhysicalOrder.begin(), fPhysicalOrder.end(), [&](size_t a, size_t b) {
                return fTypes[a]->resources.size() < fTypes[b]->resources.size();
            });
            if (fTypeListOffset > kMaxMapOffset || !PlaceReferenceLists())
                return Reject("a resource map of " + Num(fRefCount) + " resources in " + Num(fTypeCount) +
                              " types needs offsets past the 16-bit limit of the map");
        }
        return noErr;
    }

    // The reference lists one after another behind the type list, in fPhysicalOrder; false when
    // an offset is past 16 bits.
    bool PlaceReferenceLists() {
        // fRefOffsets is indexed by type, as the type list needs, while placement follows
        // fPhysicalOrder. The offsets are measured from the type list, so the first list begins at
        // fTypeListLength. For example, with types of 3 and 1 resources sorted shortest first,
        // type 1 starts at 18 and type 0 at 30.
        fRefOffsets.assign(fTypeCount, 0);
        UInt64 at = fTypeListLength;
        for (size_t i : fPhysicalOrder) {
            fRefOffsets[i] = at;
            at += fTypes[i]->resources.size() * kReferenceSize;
        }
        // Only the starts must fit in 16 bits; a list itself may run past that.
        return std::all_of(fRefOffsets.begin(), fRefOffsets.end(), [](UInt64 o) { return o <= kMaxMapOffset; });
    }

    // The fork is written front to back and only the map's gaps are zeroed: the data, most of
    // a fork, is not cleared first only to be overwritten.
    void WriteHeader(std::vector<UInt8>* fork) {
        fork->clear();
        fork->reserve(fTotal);
        // The 256 bytes of header and header area are zeroed first, then filled by PutHeader.
        fork->resize(kResourceForkDataStart, 0);
        PutHeader(fork->data());
    }

    // The header and the header area, at p.
    void PutHeader(UInt8* p) const {
        PutBigEndian32(p, kResourceForkDataStart);
        PutBigEndian32(p + 4, fMapOffset);
        PutBigEndian32(p + 8, fDataLength);
        PutBigEndian32(p + 12, fMapLength);
        std::copy(fMap.headerArea.begin(), fMap.headerArea.end(), p + kResourceForkHeaderSize);
    }

    // Each resource's length and bytes, in the order of the map's reference lists.
    void WriteData(std::vector<UInt8>* fork, std::vector<UInt32>* dataOffsets) {
        if (dataOffsets) {
            dataOffsets->clear();
            dataOffsets->reserve(fRefCount);
        }
        for (size_t t = 0; t < fTypeCount; ++t)
            for (const auto& r : fTypes[t]->resources) {
                UInt8 length[4];
                PutBigEndian32(length, r.data.size());
                fork->insert(fork->end(), length, length + 4);
                // Each recorded offset is the resource's data position in the fork, just after its
                // length word; the first resource's is 260.
                if (dataOffsets) dataOffsets->push_back(UInt32(fork->size()));
                fork->insert(fork->end(), r.data.begin(), r.data.end());
            }
    }

    void WriteMap(std::vector<UInt8>* fork) {
        // Growing the fork to fTotal zero-fills the map's bytes, which is what PutMap relies on.
        fork->resize(fTotal, 0);
        PutMap(fork->data(), fork->data() + fMapOffset);
    }

    // The map at m, zeroed already, with its copy of the header at p.
    void PutMap(const UInt8* p, UInt8* m) const {
        // The header copy goes at the map's start; the bytes at map offsets 16 to 21 stay zero.
        std::memcpy(m, p, kResourceForkHeaderSize);
        PutBigEndian16(m + 22, fMap.attributes);
        PutBigEndian16(m + 24, fTypeListOffset);
        PutBigEndian16(m + 26, fNameListOffset);
        UInt8* typeList = m + fTypeListOffset;
        PutBigEndian16(typeList, fTypeCount - 1);  // 0xFFFF for a map without types

        UInt64 dataAt = 0;
        size_t nameIndex = 0;
        for (size_t t = 0; t < fTypeCount; ++t) {
            const ResourceForkType& type = *fTypes[t];
            UInt8* e = typeList + 2 + t * kTypeEntrySize;
            PutBigEndian32(e, type.type);
            // This is never negative, because empty types were dropped; 65536 resources store
            // 0xFFFF.
            PutBigEndian16(e + 4, type.resources.size() - 1);
            PutBigEndian16(e + 6, fRefOffsets[t]);
            UInt8* ref = typeList + fRefOffsets[t];
            for (const auto& r : type.resources) {
                PutBigEndian16(ref, UInt16(r.id));
                if (r.hasName) {
                    // fNameOffsets was filled in this same order of types and resources, so
                    // nameIndex stays in step with it.
                    const UInt64 at = fNameOffsets[nameIndex++];
                    PutBigEndian16(ref + 2, at);
                    UInt8* name = m + fNameListOffset + at;
                    name[0] = UInt8(r.name.size());
                    std::memcpy(name + 1, r.name.data(), r.name.size());
                } else {
                    PutBigEndian16(ref + 2, kNoName);
                }
                ref[4] = r.attributes;
                // Each data offset advances by the length word plus the data, just as WriteData
                // lays the bytes out, so the offsets match the written data.
                PutBigEndian24(ref + 5, dataAt);
                dataAt += 4 + r.data.size();
                ref += kReferenceSize;
            }
        }
    }

    // The writer keeps only a reference, and the pieces point at this map's data, so the map must
    // outlive both.
    const ResourceForkMap& fMap;
    std::string* fWhy;  // not owned; may be nullptr

    std::vector<const ResourceForkType*> fTypes;  // those with resources, in map order
    UInt64 fRefCount = 0, fNamesLength = 0, fDataLength = 0;
    UInt64 fTypeCount = 0, fTypeListLength = 0, fMapLength = 0, fTotal = 0, fMapOffset = 0;
    std::vector<UInt64> fNameOffsets;
    UInt64 fTypeListOffset = 0, fNameListOffset = 0;
    std::vector<size_t> fPhysicalOrder;
    std::vector<UInt64> fRefOffsets;
};

}  // namespace

OSErr WriteResourceFork(const ResourceForkMap& map, std::vector<UInt8>* fork, std::string* why,
                        std::vector<UInt32>* dataOffsets) {
    return CForkWriter(map, why).Write(fork, dataOffsets);
}

OSErr WriteResourceForkPieces(const ResourceForkMap& map, ResourceForkPieces* out, std::string* why) {
    return CForkWriter(map, why).WritePieces(out);
}

size_t ResourceForkPieces::Size() const {
    size_t size = 0;
    for (const auto& piece : pieces) size += piece.size();
    return size;
}

// Concatenates the pieces in order, after reserving their total size.
std::vector<UInt8> ResourceForkPieces::Join() const {
    std::vector<UInt8> fork;
    fork.reserve(Size());
    for (const auto& piece : pieces) fork.insert(fork.end(), piece.begin(), piece.end());
    return fork;
}
