#include "framework/toolbox/MacFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include <vector>

#include "framework/toolbox/AppleDouble.h"
#include "framework/toolbox/AppleSingle.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacBinary.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/ResourceFork.h"

namespace {

constexpr size_t kResourceHeaderSize = 16;
constexpr size_t kMapHeaderSize = 28;  // the header copy, next-map handle, file reference, attributes, two offsets

bool HasFinderInfoEntry(const MacFileImage& image) {
    return std::any_of(image.otherEntries.begin(), image.otherEntries.end(),
                       [](const auto& entry) { return entry.first == kFinderInfoEntry; });
}

struct ReadResult {
    bool dataLoaded = true;  // false: an appledouble data file that was only measured
    SInt64 dataSize = 0;
};

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// A header in the layout every resource-fork writer uses (data at 256, the map right after it)
// claims to be a resource fork even where its map does not fit or hold together.
bool ClaimsResourceFork(const UInt8* bytes, size_t size) {
    if (size < kResourceHeaderSize) return false;
    UInt64 dataOffset = GetBigEndian32(bytes), mapOffset = GetBigEndian32(bytes + 4);
    UInt64 dataLength = GetBigEndian32(bytes + 8), mapLength = GetBigEndian32(bytes + 12);
    return dataOffset == kResourceForkDataStart && mapOffset == dataOffset + dataLength &&
           mapLength >= kMapHeaderSize + 2;
}

// Whether the first bytes of a file of fileSize bytes may begin a container; only then is the
// file read whole to find its form.
bool MayBeContainer(const std::vector<UInt8>& head, UInt64 fileSize) {
    if (head.size() >= 4 && GetBigEndian32(head.data()) == kAppleSingleMagic) return true;
    if (head.size() >= kMacBinaryHeaderSize && LooksLikeMacBinaryHeader(head.data(), fileSize)) return true;
    if (ClaimsResourceFork(head.data(), head.size())) return true;
    if (head.size() < kResourceHeaderSize) return false;
    UInt64 dataOffset = GetBigEndian32(head.data()), mapOffset = GetBigEndian32(head.data() + 4);
    UInt64 dataLength = GetBigEndian32(head.data() + 8), mapLength = GetBigEndian32(head.data() + 12);
    // The same bounds a resource fork's reading checks first: a header of zeros (a large empty
    // image, say) names no map and is no container, whatever the file's size.
    if (dataOffset < kResourceHeaderSize || mapOffset < kResourceHeaderSize || mapLength < kMapHeaderSize + 2)
        return false;
    return dataOffset + dataLength <= fileSize && mapOffset + mapLength <= fileSize;
}

// Reads the file at path as the detection order in MacFiles.h says. With loadSeparateData false,
// a data fork that is a file of its own (the data file of an appledouble pair, a plain file) is
// only measured, and a plain file is read no further than its first bytes.
OSErr ReadImage(const std::string& path, MacFileImage* image, std::string* why, bool loadSeparateData,
                ReadResult* result) {
    SInt64 size = 0;
    switch (GetHostItemKind(path, &size)) {
        case HostItemKind::Missing: SetWhy(why, "no file \"" + path + "\""); return fnfErr;
        case HostItemKind::Folder: SetWhy(why, "\"" + path + "\" is a folder, not a file"); return notAFileErr;
        case HostItemKind::Other: SetWhy(why, "\"" + path + "\" is not a file"); return notAFileErr;
        case HostItemKind::File: break;
    }
    std::string sidecarPath = SidecarPath(path);
    bool hasSidecar = GetHostItemKind(sidecarPath) == HostItemKind::File;
    MacFileImage sidecar;
    std::string sentence;
    if (hasSidecar) {
        std::vector<UInt8> bytes;
        if (OSErr err = ReadWholeFile(sidecarPath, &bytes, why); err != noErr) return err;
        if (OSErr err = ParseAppleDouble(bytes.data(), bytes.size(), &sidecar, &sentence); err != noErr) {
            SetWhy(why, sidecarPath + ": " + sentence);
            return err;
        }
        sidecar.form = ForkContainer::AppleDouble;
        if (!HasFinderInfoEntry(sidecar)) sidecar.finderInfo = DefaultFinderInfo();
    }
    result->dataSize = size;
    if (hasSidecar && !sidecar.rsrcFork.empty()) {
        *image = std::move(sidecar);
        result->dataLoaded = loadSeparateData;
        if (!loadSeparateData) return noErr;
        OSErr err = ReadWholeFile(path, &image->dataFork, why);
        result->dataSize = SInt64(image->dataFork.size());
        return err;
    }
    std::vector<UInt8> bytes;
    if (!loadSeparateData) {
        if (OSErr err = ReadFileHead(path, kMacBinaryHeaderSize, &bytes, why); err != noErr) return err;
        if (!MayBeContainer(bytes, UInt64(size))) {
            // A plain file: its bytes are its data fork, which the caller does not want.
            *image = hasSidecar ? std::move(sidecar) : MacFileImage{};
            if (!hasSidecar) image->finderInfo = DefaultFinderInfo();
            image->dataFork.clear();
            result->dataLoaded = false;
            return noErr;
        }
    }
    if (OSErr err = ReadWholeFile(path, &bytes, why); err != noErr) return err;
    result->dataSize = SInt64(bytes.size());
    MacFileImage found;
    OSErr err = noErr;
    if (bytes.size() >= 4 && GetBigEndian32(bytes.data()) == kAppleSingleMagic) {
        err = ParseAppleSingle(bytes.data(), bytes.size(), &found, &sentence);
        found.form = ForkContainer::AppleSingle;
        if (err == noErr && !HasFinderInfoEntry(found)) found.finderInfo = DefaultFinderInfo();
        result->dataSize = SInt64(found.dataFork.size());
    } else if (LooksLikeMacBinary(bytes.data(), bytes.size())) {
        err = ParseMacBinary(bytes.data(), bytes.size(), &found, &sentence);
        found.form = ForkContainer::MacBinary;
        result->dataSize = SInt64(found.dataFork.size());
    } else if (LooksLikeResourceFork(bytes)) {
        if (hasSidecar) {
            found = std::move(sidecar);
        } else {
            found.finderInfo = DefaultFinderInfo();
        }
        found.form = ForkContainer::DataFork;
        found.rsrcFork = std::move(bytes);
        found.dataFork.clear();
        result->dataSize = 0;
    } else if (ClaimsResourceFork(bytes.data(), bytes.size())) {
        // A resource file that does not hold together is damaged, not a plain file that happens
        // to have no resources.
        ResourceForkMap map;
        if (ParseResourceFork(bytes, &map, &sentence) == noErr)
            sentence = "the resource map's type list or name list lies outside the map";
        sentence = "a damaged resource file: " + sentence;
        err = mapReadErr;
    } else if (hasSidecar) {
        found = std::move(sidecar);
        found.dataFork = std::move(bytes);
    } else {
        found.form = ForkContainer::Empty;
        found.finderInfo = DefaultFinderInfo();
        found.dataFork = std::move(bytes);
    }
    if (err != noErr) {
        SetWhy(why, path + ": " + sentence);
        return err;
    }
    *image = std::move(found);
    return noErr;
}

bool HasEntriesToKeep(const MacFileImage& image) { return !image.otherEntries.empty(); }

// The form image is written in: one that cannot hold what the image has gets a sidecar.
ForkContainer EffectiveForm(const MacFileImage& image) {
    switch (image.form) {
        case ForkContainer::Empty:
            if (!image.rsrcFork.empty() || !IsDefaultFinderInfo(image.finderInfo) || HasEntriesToKeep(image)) {
                return ForkContainer::AppleDouble;
            }
            return ForkContainer::Empty;
        case ForkContainer::DataFork:
            return image.dataFork.empty() ? ForkContainer::DataFork : ForkContainer::AppleDouble;
        default: return image.form;
    }
}

// The Mac name a new MacBinary header gets: the file's name without a ".bin" its writer added.
std::string MacNameForPath(const std::string& path) {
    std::string name = NameOfPath(path);
    if (name.size() > 4) {
        std::string tail = name.substr(name.size() - 4);
        std::transform(tail.begin(), tail.end(), tail.begin(), [](char c) { return char(std::tolower(UInt8(c))); });
        if (tail == ".bin") name.resize(name.size() - 4);
    }
    std::replace(name.begin(), name.end(), ':', '/');
    return UTF8ToMacRoman(name);
}

OSErr CommitImage(const std::string& path, const MacFileImage& image, ForkContainer form, bool writeMain,
                  bool writeSidecar, std::string* why, LinkTarget links = LinkTarget::Follow) {
    std::vector<UInt8> container;
    const std::vector<UInt8>* mainBytes = &container;
    std::vector<UInt8> sidecar;
    bool hasSidecar = false;
    std::string sentence;
    OSErr err = noErr;
    switch (form) {
        case ForkContainer::AppleDouble:
            mainBytes = &image.dataFork;
            err = BuildAppleDouble(image, &sidecar, &sentence);
            hasSidecar = true;
            break;
        case ForkContainer::DataFork:
            mainBytes = &image.rsrcFork;
            if (!IsDefaultFinderInfo(image.finderInfo) || HasEntriesToKeep(image)) {
                MacFileImage infoOnly;
                infoOnly.finderInfo = image.finderInfo;
                infoOnly.otherEntries = image.otherEntries;
                infoOnly.entryFileVersion = image.entryFileVersion;
                infoOnly.entryFileFiller = image.entryFileFiller;
                err = BuildAppleDouble(infoOnly, &sidecar, &sentence);
                hasSidecar = true;
            }
            break;
        case ForkContainer::Empty: mainBytes = &image.dataFork; break;
        case ForkContainer::MacBinary: err = BuildMacBinary(image, MacNameForPath(path), &container, &sentence); break;
        case ForkContainer::AppleSingle: err = BuildAppleSingle(image, &container, &sentence); break;
    }
    if (err != noErr) {
        SetWhy(why, path + ": " + sentence);
        return err;
    }
    HostFileBatch batch;
    std::string sidecarPath = SidecarPath(path);
    auto stageSidecar = [&]() -> OSErr {
        if (!writeSidecar) return noErr;
        if (hasSidecar) return batch.StageFile(sidecarPath, sidecar, why, links);
        if (GetHostItemKind(sidecarPath) != HostItemKind::Missing) batch.StageRemoval(sidecarPath);
        return noErr;
    };
    auto stageMain = [&]() -> OSErr {
        if (!writeMain) return noErr;
        if (form == ForkContainer::DataFork && image.rsrcForkPieces)
            return batch.StageFile(path, image.rsrcForkPieces->pieces, why, links);
        return batch.StageFile(path, *mainBytes, why, links);
    };
    // The batch renames in the order staged. A new file's data file goes in before its sidecar:
    // a write killed between the two leaves the data file on its own (at worst without its type),
    // never a sidecar alone, whose forks and type a file later given the name would take for its own.
    const bool mainFirst = writeMain && hasSidecar && GetHostItemKind(path) == HostItemKind::Missing;
    if (OSErr e = mainFirst ? stageMain() : noErr; e != noErr) return e;
    if (OSErr e = stageSidecar(); e != noErr) return e;
    if (OSErr e = mainFirst ? noErr : stageMain(); e != noErr) return e;
    return batch.Commit(why);
}

}  // namespace

const char* ForkContainerName(ForkContainer form) {
    switch (form) {
        case ForkContainer::AppleDouble: return "appledouble";
        case ForkContainer::DataFork: return "datafork";
        case ForkContainer::MacBinary: return "macbinary";
        case ForkContainer::AppleSingle: return "applesingle";
        case ForkContainer::Empty: return "empty";
    }
    return "empty";
}

bool ParseForkContainerName(const std::string& name, ForkContainer* form) {
    for (ForkContainer f : {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary,
                            ForkContainer::AppleSingle, ForkContainer::Empty}) {
        if (name == ForkContainerName(f)) {
            *form = f;
            return true;
        }
    }
    return false;
}

OSType MacFileImage::FileType() const { return GetBigEndian32(finderInfo.data()); }
OSType MacFileImage::Creator() const { return GetBigEndian32(finderInfo.data() + 4); }
void MacFileImage::SetFileType(OSType type) { PutBigEndian32(finderInfo.data(), type); }
void MacFileImage::SetCreator(OSType creator) { PutBigEndian32(finderInfo.data() + 4, creator); }
UInt16 MacFileImage::FinderFlags() const { return GetBigEndian16(finderInfo.data() + 8); }
void MacFileImage::SetFinderFlags(UInt16 flags) { PutBigEndian16(finderInfo.data() + 8, flags); }

bool IsDefaultFinderInfo(const std::array<UInt8, 32>& finderInfo) {
    auto zero = [](UInt8 b) { return b == 0; };
    if (std::all_of(finderInfo.begin(), finderInfo.end(), zero)) return true;
    return GetBigEndian32(finderInfo.data()) == kUnknownType && GetBigEndian32(finderInfo.data() + 4) == kUnknownType &&
           std::all_of(finderInfo.begin() + 8, finderInfo.end(), zero);
}

std::array<UInt8, 32> DefaultFinderInfo() {
    std::array<UInt8, 32> info{};
    PutBigEndian32(info.data(), kUnknownType);
    PutBigEndian32(info.data() + 4, kUnknownType);
    return info;
}

std::string SidecarPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "._" + path;
    return path.substr(0, slash + 1) + "._" + path.substr(slash + 1);
}

// Which files share storage is asked by the Resource Manager too, which links the files layer
// without file specs: it is answered here, beside the sidecar's name.
namespace {

// What a path is on disk, followed through a link and not: the file (or folder) and the link.
void AddIdentities(const std::string& path, std::vector<std::pair<dev_t, ino_t>>* into) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) into->emplace_back(info.st_dev, info.st_ino);
    if (lstat(path.c_str(), &info) == 0) into->emplace_back(info.st_dev, info.st_ino);
}

// The identities of a file as the Mac file layer stores it: its data file and its sidecar.
std::vector<std::pair<dev_t, ino_t>> StorageOf(const std::string& path) {
    std::vector<std::pair<dev_t, ino_t>> identities;
    AddIdentities(path, &identities);
    AddIdentities(SidecarPath(path), &identities);
    return identities;
}

}  // namespace

bool PathsShareStorage(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto first = StorageOf(a);
    if (first.empty()) return false;
    const auto second = StorageOf(b);
    return std::any_of(first.begin(), first.end(), [&](const auto& identity) {
        return std::find(second.begin(), second.end(), identity) != second.end();
    });
}

namespace {

// The test of LooksLikeResourceFork from the fork's header and its map's header alone.
bool ResourceHeadersHoldTogether(const UInt8* header, const UInt8* mapHeader, UInt64 size) {
    UInt64 dataOffset = GetBigEndian32(header), mapOffset = GetBigEndian32(header + 4);
    UInt64 dataLength = GetBigEndian32(header + 8), mapLength = GetBigEndian32(header + 12);
    if (dataOffset < kResourceHeaderSize || mapOffset < kResourceHeaderSize) return false;
    if (dataOffset + dataLength > size || mapOffset + mapLength > size) return false;
    if (mapLength < kMapHeaderSize + 2) return false;
    bool apart = dataLength == 0 || mapOffset >= dataOffset + dataLength || dataOffset >= mapOffset + mapLength;
    if (!apart) return false;
    UInt64 typeList = GetBigEndian16(mapHeader + 24), nameList = GetBigEndian16(mapHeader + 26);
    return typeList >= kMapHeaderSize && typeList + 2 <= mapLength && nameList <= mapLength;
}

// What a listing shows of a resource file kept in its data fork with no sidecar, the usual
// document, from its first bytes and its map's header, as ReadImage would find it reading the
// whole file; false for any other file.
bool ReadDataForkResourceFileInfo(const std::string& path, MacFileInfo* info) {
    SInt64 size = 0;
    if (GetHostItemKind(path, &size) != HostItemKind::File ||
        GetHostItemKind(SidecarPath(path)) != HostItemKind::Missing)
        return false;
    std::vector<UInt8> head, mapHeader;
    if (ReadFileHead(path, kMacBinaryHeaderSize, &head, nullptr) != noErr || head.size() < kResourceHeaderSize)
        return false;
    if (GetBigEndian32(head.data()) == kAppleSingleMagic) return false;
    if (head.size() >= kMacBinaryHeaderSize && LooksLikeMacBinaryHeader(head.data(), UInt64(size))) return false;
    const UInt64 mapOffset = GetBigEndian32(head.data() + 4);
    if (ReadFileRange(path, mapOffset, kMapHeaderSize, &mapHeader, nullptr) != noErr ||
        mapHeader.size() < kMapHeaderSize || !ResourceHeadersHoldTogether(head.data(), mapHeader.data(), UInt64(size)))
        return false;
    info->form = ForkContainer::DataFork;
    info->finderInfo = DefaultFinderInfo();
    info->dataForkSize = 0;
    info->rsrcForkSize = size;
    return true;
}

// Where the resource fork of a MacBinary or AppleSingle file with no sidecar lies in it, found
// from the file's header (and entry table) with the checks its parser makes; false for any other
// file, or one those checks fail, which is read whole to say what is wrong with it.
bool FindContainedResourceFork(const std::string& path, UInt64* start, UInt64* length) {
    SInt64 size = 0;
    if (GetHostItemKind(path, &size) != HostItemKind::File ||
        GetHostItemKind(SidecarPath(path)) != HostItemKind::Missing)
        return false;
    std::vector<UInt8> head;
    if (ReadFileHead(path, kMacBinaryHeaderSize, &head, nullptr) != noErr) return false;
    if (head.size() >= 4 && GetBigEndian32(head.data()) == kAppleSingleMagic) {
        if (head.size() < kEntryFileHeaderSize) return false;
        const UInt64 tableEnd = EntryTableEnd(head.data());
        if (tableEnd > UInt64(size)) return false;
        if (tableEnd > head.size() && ReadFileHead(path, size_t(tableEnd), &head, nullptr) != noErr) return false;
        std::vector<EntryDescriptor> entries;
        UInt32 version = 0;
        if (ParseEntryTable(head.data(), head.size(), UInt64(size), kAppleSingleFormat, &entries, &version, nullptr) !=
            noErr)
            return false;
        *start = *length = 0;
        for (const EntryDescriptor& entry : entries) {
            if (entry.id != kResourceForkEntry) continue;
            *start = entry.offset;
            *length = entry.length;
        }
        return true;
    }
    MacBinaryLayout layout;
    if (head.size() < kMacBinaryHeaderSize || !LooksLikeMacBinaryHeader(head.data(), UInt64(size)) ||
        ParseMacBinaryLayout(head.data(), head.size(), UInt64(size), &layout) != noErr)
        return false;
    *start = layout.rsrcStart;
    *length = layout.rsrcLength;
    return true;
}

// Reads count bytes at offset of a resource fork; false when the fork holds fewer.
using ForkRangeReader = std::function<bool(UInt64 offset, UInt64 count, std::vector<UInt8>* bytes)>;

OSErr FindResourceHead(UInt64 forkSize, const ForkRangeReader& read, ResType type, ResID id, size_t maxBytes,
                       std::vector<UInt8>* head, UInt32* size, std::string* why) {
    auto damaged = [&](const std::string& what) {
        SetWhy(why, "a damaged resource file: " + what);
        return mapReadErr;
    };
    std::vector<UInt8> header;
    if (forkSize == 0) return resNotFound;
    if (!read(0, kResourceHeaderSize, &header)) return damaged("the fork is shorter than its header");
    const UInt64 dataOffset = GetBigEndian32(header.data()), mapOffset = GetBigEndian32(header.data() + 4);
    const UInt64 dataLength = GetBigEndian32(header.data() + 8), mapLength = GetBigEndian32(header.data() + 12);
    if (dataOffset + dataLength > forkSize || mapOffset + mapLength > forkSize || mapLength < kMapHeaderSize + 2)
        return damaged("the data or the map lie outside the fork");
    std::vector<UInt8> map;
    if (!read(mapOffset, mapLength, &map)) return damaged("the map lies outside the fork");
    const UInt64 typeList = GetBigEndian16(map.data() + 24);
    if (typeList < kMapHeaderSize || typeList + 2 > mapLength) return damaged("the type list lies outside the map");
    const UInt64 types = (UInt64(GetBigEndian16(map.data() + typeList)) + 1) & 0xFFFF;
    if (typeList + 2 + types * 8 > mapLength) return damaged("the type list runs past the map");
    for (UInt64 t = 0; t < types; ++t) {
        const UInt8* entry = map.data() + typeList + 2 + t * 8;
        if (GetBigEndian32(entry) != type) continue;
        const UInt64 references = UInt64(GetBigEndian16(entry + 4)) + 1;
        const UInt64 first = typeList + GetBigEndian16(entry + 6);
        if (first + references * 12 > mapLength) return damaged("a reference list runs past the map");
        for (UInt64 r = 0; r < references; ++r) {
            const UInt8* reference = map.data() + first + r * 12;
            if (ResID(GetBigEndian16(reference)) != id) continue;
            const UInt64 at = dataOffset + (GetBigEndian32(reference + 4) & 0xFFFFFF);
            std::vector<UInt8> length;
            if (at + 4 > dataOffset + dataLength || !read(at, 4, &length))
                return damaged("a resource lies outside the data");
            const UInt64 count = GetBigEndian32(length.data());
            if (at + 4 + count > dataOffset + dataLength) return damaged("a resource runs past the data");
            if (!read(at + 4, std::min<UInt64>(count, maxBytes), head))
                return damaged("a resource lies outside the fork");
            *size = UInt32(count);
            return noErr;
        }
        return resNotFound;
    }
    return resNotFound;
}

}  // namespace

bool LooksLikeResourceFork(const UInt8* bytes, size_t size) {
    if (!bytes || size < kResourceHeaderSize) return false;
    const UInt64 mapOffset = GetBigEndian32(bytes + 4);
    if (mapOffset + kMapHeaderSize > size) return false;
    return ResourceHeadersHoldTogether(bytes, bytes + mapOffset, size);
}

OSErr ReadMacFile(const std::string& path, MacFileImage* image, std::string* why) {
    ReadResult result;
    return ReadImage(path, image, why, true, &result);
}

OSErr ReadMacFileResources(const std::string& path, MacFileImage* image, std::string* why) {
    ReadResult result;
    return ReadImage(path, image, why, false, &result);
}

OSErr DetectMacFileForm(const std::string& path, ForkContainer* form, std::string* why) {
    MacFileImage image;
    ReadResult result;
    OSErr err = ReadImage(path, &image, why, false, &result);
    if (err == noErr) *form = image.form;
    return err;
}

OSErr ReadMacFileInfo(const std::string& path, MacFileInfo* info, std::string* why) {
    // A file dialog lists a folder's every file: the usual document is not read whole for it.
    if (ReadDataForkResourceFileInfo(path, info)) return noErr;
    MacFileImage image;
    ReadResult result;
    OSErr err = ReadImage(path, &image, why, false, &result);
    if (err != noErr) return err;
    info->form = image.form;
    info->finderInfo = image.finderInfo;
    info->dataForkSize = result.dataSize;
    info->rsrcForkSize = SInt64(image.rsrcFork.size());
    return noErr;
}

OSErr WriteMacFile(const std::string& path, const MacFileImage& image, std::string* why, LinkTarget links) {
    if (image.rsrcForkPieces && (image.form != ForkContainer::DataFork || !image.dataFork.empty())) {
        MacFileImage joined = image;
        joined.rsrcFork = image.rsrcForkPieces->Join();
        joined.rsrcForkPieces.reset();
        return CommitImage(path, joined, EffectiveForm(joined), true, true, why, links);
    }
    return CommitImage(path, image, EffectiveForm(image), true, true, why, links);
}

OSErr UpdateMacFile(const std::string& path, const MacFileImage& image, UInt32 parts, std::string* why) {
    if ((parts & ~kMacFileAllParts) != 0) {
        SetWhy(why, "unknown parts of a file to write");
        return paramErr;
    }
    if (parts == 0) return noErr;
    if (parts == kMacFileAllParts) return WriteMacFile(path, image, why);
    MacFileImage current;
    ReadResult result;
    OSErr err = ReadImage(path, &current, why, false, &result);
    bool missing = err == fnfErr && GetHostItemKind(path) == HostItemKind::Missing;
    if (err != noErr && !missing) return err;
    if (missing) {
        current = MacFileImage{};
        current.form = image.form;
        current.finderInfo = DefaultFinderInfo();
    }
    // A plain file's form after the write depends on its data fork: read it now.
    if (!missing && !result.dataLoaded && current.form == ForkContainer::Empty) {
        if (OSErr e = ReadWholeFile(path, &current.dataFork, why); e != noErr) return e;
        result.dataLoaded = true;
    }
    ForkContainer before = EffectiveForm(current);
    MacFileImage merged = std::move(current);
    if (merged.form == ForkContainer::Empty) merged.form = image.form;
    if (parts & kMacFileDataFork) merged.dataFork = image.dataFork;
    if (parts & kMacFileResourceFork) merged.rsrcFork = image.rsrcFork;
    if (parts & kMacFileFinderInfo) merged.finderInfo = image.finderInfo;
    ForkContainer after = EffectiveForm(merged);
    bool writeMain = true, writeSidecar = true;
    if (!missing && before == ForkContainer::AppleDouble && after == ForkContainer::AppleDouble) {
        writeMain = (parts & kMacFileDataFork) != 0;
        writeSidecar = (parts & (kMacFileResourceFork | kMacFileFinderInfo)) != 0;
    }
    if (writeMain && !result.dataLoaded && !(parts & kMacFileDataFork)) {
        // A plain file that gains a sidecar is written again whole: its data fork is read now.
        if (OSErr e = ReadWholeFile(path, &merged.dataFork, why); e != noErr) return e;
    }
    merged.form = after;
    return CommitImage(path, merged, after, writeMain, writeSidecar, why);
}

OSErr ReadResourceHead(const std::string& path, ResType type, ResID id, size_t maxBytes, std::vector<UInt8>* head,
                       UInt32* size, std::string* why) {
    head->clear();
    *size = 0;
    MacFileInfo info;
    if (ReadDataForkResourceFileInfo(path, &info)) {
        OSErr readError = noErr;
        auto read = [&](UInt64 offset, UInt64 count, std::vector<UInt8>* bytes) {
            if (count > UInt64(info.rsrcForkSize)) return false;
            readError = ReadFileRange(path, offset, size_t(count), bytes, why);
            return readError == noErr && bytes->size() == count;
        };
        const OSErr err = FindResourceHead(UInt64(info.rsrcForkSize), read, type, id, maxBytes, head, size, why);
        return readError != noErr ? readError : err;
    }
    UInt64 forkStart = 0, forkLength = 0;
    if (FindContainedResourceFork(path, &forkStart, &forkLength)) {
        OSErr readError = noErr;
        auto read = [&](UInt64 offset, UInt64 count, std::vector<UInt8>* bytes) {
            if (offset > forkLength || count > forkLength - offset) return false;
            readError = ReadFileRange(path, forkStart + offset, size_t(count), bytes, why);
            return readError == noErr && bytes->size() == count;
        };
        const OSErr err = FindResourceHead(forkLength, read, type, id, maxBytes, head, size, why);
        return readError != noErr ? readError : err;
    }
    MacFileImage image;
    if (OSErr err = ReadMacFileResources(path, &image, why); err != noErr) return err;
    const std::vector<UInt8>& fork = image.rsrcFork;
    auto read = [&](UInt64 offset, UInt64 count, std::vector<UInt8>* bytes) {
        if (offset > fork.size() || count > fork.size() - offset) return false;
        bytes->assign(fork.begin() + std::ptrdiff_t(offset), fork.begin() + std::ptrdiff_t(offset + count));
        return true;
    };
    return FindResourceHead(fork.size(), read, type, id, maxBytes, head, size, why);
}
