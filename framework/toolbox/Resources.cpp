#include "framework/toolbox/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <unordered_map>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/FileSpec.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceCompression.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/StringListImage.h"
#include "framework/toolbox/TextUtils.h"

namespace {

struct ResFile;

// Bytes that outlive whoever stored them: a file's fork, or the bytes a resource was written
// with. Never changed once another entry shares them.
using SharedBytes = std::shared_ptr<std::vector<UInt8>>;

// One resource of an open file. Its bytes are wherever the latest version is: in its handle
// while it is changed, else in `stored`: the file's fork, bytes of their own once WriteResource
// took them, or the bytes of the resource it was copied from (AddResourceCopy), shared.
struct ResEntry {
    ResFile* file = nullptr;  // not owned: the file owns its entries
    ResType type = 0;
    ResID id = 0;
    UInt8 attrs = 0;
    bool hasName = false;
    std::string name;
    std::span<const UInt8> stored;  // into `storage`; meaningless while isNew and not written
    SharedBytes storage;
    bool written = false;     // `stored` is not the file's fork: what was written since
    bool isNew = false;       // added and never written: its bytes exist only in memory
    Handle handle = nullptr;  // owned by the file while linked to this entry
    // The handle holds what the compressed bytes it stores expand to: the form for use. Until the
    // handle is changed, the stored bytes are what the file keeps and what copies take.
    bool expanded = false;
};

struct ResTypeList {
    ResType type = 0;
    std::vector<std::unique_ptr<ResEntry>> entries;  // in the file's order
    std::unordered_map<ResID, ResEntry*> byID;
};

struct ResFile {
    SInt16 refNum = 0;
    std::string path;  // canonical; empty for a fork in memory
    std::string name;  // for messages
    bool readOnlyPermission = false;
    ForkContainer form = ForkContainer::Empty;
    SharedBytes fork = std::make_shared<std::vector<UInt8>>();  // the bytes the file holds now
    std::array<UInt8, kResourceForkHeaderAreaSize> headerArea{};
    UInt16 attrs = 0;      // without mapChanged, which `changed` stands for
    bool changed = false;  // the map differs from `fork`
    std::vector<ResTypeList> types;
    ResFileOwner owner = kNoResFileOwner;  // not owned; kNoResFileOwner: seen by every search
};

std::vector<std::unique_ptr<ResFile>> gFiles;  // in opening order, the newest last
ResFile* gCurrent = nullptr;
OSErr gResError = noErr;
std::string gResMessage;
// A missing resource is the answer many callers expect: its message is written only when asked for.
struct MissingResource {
    bool pending = false;
    ResType type = 0;
    ResID id = 0;
} gMissing;
bool gResLoad = true;
SInt16 gLastRefNum = 0;
std::minstd_rand gUniqueIDs;

// The string lists GetIndString read while a CStringListReading lives, by handle: the bytes each
// was read from (a list resized or loaded again has others) and its items.
struct ReadStringList {
    const void* data = nullptr;
    Size size = 0;
    std::vector<std::span<const UInt8>> items;
};
int gStringListReadings = 0;
std::unordered_map<Handle, ReadStringList> gReadStringLists;

void ForgetStringList(Handle h) {
    if (!gReadStringLists.empty()) gReadStringLists.erase(h);
}

void ClearError() {
    gResError = noErr;
    gResMessage.clear();
    gMissing.pending = false;
}

void SetError(OSErr err, std::string message = {}) {
    gResError = err;
    gResMessage = std::move(message);
    gMissing.pending = false;
}

void SetMissing(ResType type, ResID id) {
    gResError = gCurrent ? resNotFound : resFNotFound;
    gResMessage.clear();
    gMissing = {true, type, id};
}

std::string Quoted(const ResFile& f) { return "\"" + f.name + "\""; }

std::string TypeText(ResType type) { return ResourceTypeText(type); }

std::string ResourceText(ResType type, ResID id) { return TypeText(type) + " " + std::to_string(id); }
std::string ResourceText(const ResEntry& e) { return ResourceText(e.type, e.id); }

ResFile* FileOf(SInt16 refNum) {
    for (auto& f : gFiles)
        if (f->refNum == refNum) return f.get();
    return nullptr;
}

ResFile* OpenFileOrError(SInt16 refNum) {
    ResFile* f = FileOf(refNum);
    if (!f) SetError(resFNotFound, "no resource file is open with reference number " + std::to_string(refNum));
    return f;
}

// The chain: the current file, then every file opened before it, newest first. A search made
// from a file that belongs to an owner passes over the files of every other owner, so that one
// document never finds another's resources; files of no owner are seen from everywhere, and a
// search from a file of no owner sees the whole chain as it always did.
template <typename Visit>
void WalkChain(Visit&& visit) {
    if (!gCurrent) return;
    const ResFileOwner searcher = gCurrent->owner;
    auto it = std::find_if(gFiles.rbegin(), gFiles.rend(), [](auto& f) { return f.get() == gCurrent; });
    for (; it != gFiles.rend(); ++it) {
        ResFile& f = *it->get();
        if (searcher != kNoResFileOwner && f.owner != kNoResFileOwner && f.owner != searcher) continue;
        if (!visit(f)) return;
    }
}

ResTypeList* TypeListOf(ResFile& f, ResType type) {
    for (auto& t : f.types)
        if (t.type == type) return &t;
    return nullptr;
}

ResEntry* FindEntry(ResFile& f, ResType type, ResID id) {
    ResTypeList* t = TypeListOf(f, type);
    if (!t) return nullptr;
    auto it = t->byID.find(id);
    return it == t->byID.end() ? nullptr : it->second;
}

ResEntry* EntryOf(Handle h) {
    const ResourceHandleLink* link = GetHandleResourceLink(h);
    return link ? static_cast<ResEntry*>(link->entry) : nullptr;
}

bool IsLoaded(const ResEntry& e) { return e.handle && !IsEmptyHandle(e.handle); }

// The bytes the file holds for the resource, apart from unwritten changes in its handle.
std::span<const UInt8> FileBytes(const ResEntry& e) {
    if (e.written || !e.isNew) return e.stored;
    return IsLoaded(e) ? HandleBytes(e.handle) : std::span<const UInt8>{};
}

// The entry's bytes become `bytes`, its own.
void StoreOwn(ResEntry& e, std::vector<UInt8> bytes) {
    e.storage = std::make_shared<std::vector<UInt8>>(std::move(bytes));
    e.stored = *e.storage;
    e.written = true;
}

// The entry's bytes become a copy of `bytes`, its own.
void StoreCopy(ResEntry& e, std::span<const UInt8> bytes) {
    StoreOwn(e, std::vector<UInt8>(bytes.begin(), bytes.end()));
}

// The bytes UpdateResFile writes for the resource.
std::span<const UInt8> BytesToWrite(const ResEntry& e) {
    if (IsLoaded(e) && (e.attrs & resChanged)) return HandleBytes(e.handle);
    return FileBytes(e);
}

// Keeps the bytes of a resource whose handle is going away while they exist nowhere else.
void KeepBytesOfHandle(ResEntry& e) {
    if (!(e.attrs & resChanged) && !(e.isNew && !e.written)) return;
    if (!IsLoaded(e)) {
        if (e.isNew && !e.written) StoreCopy(e, {});
        return;
    }
    StoreCopy(e, HandleBytes(e.handle));
}

void OnDisposeResourceHandle(Handle h) {
    ForgetStringList(h);
    if (ResEntry* e = EntryOf(h)) {
        KeepBytesOfHandle(*e);
        e->handle = nullptr;
        e->expanded = false;
    }
}

void Link(Handle h, ResEntry* e) {
    SetResourceHandleDisposer(&OnDisposeResourceHandle);
    ResourceHandleLink link{e->file->refNum, e};
    SetHandleResourceLink(h, &link);
    e->handle = h;
}

void Unlink(ResEntry& e) {
    if (!e.handle) return;
    ForgetStringList(e.handle);
    SetHandleResourceLink(e.handle, nullptr);
    e.handle = nullptr;
    e.expanded = false;
}

bool StoredCompressed(const ResEntry& e) { return (e.attrs & resCompressed) != 0; }

// The handle's bytes are the resource now: a change made to an expansion is kept, and written,
// as plain bytes.
void KeepExpansionAsPlain(ResEntry& e) {
    if (!e.expanded || !IsLoaded(e)) return;
    e.attrs &= UInt8(~resCompressed);
    e.expanded = false;
}

// The bytes a resource is used with: a compressed one's expanded into `expansion`. False, with
// the error set, when they cannot be had.
bool BytesForUse(const ResEntry& e, std::vector<UInt8>& expansion, std::span<const UInt8>* bytes) {
    *bytes = FileBytes(e);
    if (!StoredCompressed(e)) return true;
    std::string why;
    if (ExpandCompressedResource(*bytes, &expansion, &why) != noErr) {
        SetError(CantDecompress, ResourceText(e) + " of " + Quoted(*e.file) + " cannot be expanded: " + why);
        return false;
    }
    *bytes = expansion;
    return true;
}

bool FillHandle(Handle h, std::span<const UInt8> bytes) {
    ReallocateHandle(h, Size(bytes.size()));
    if (MemError() != noErr) {
        SetError(memFullErr, "no memory for " + std::to_string(bytes.size()) + " bytes of resource data");
        return false;
    }
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    return true;
}

// Fills the entry's empty handle with the bytes for use.
bool Load(ResEntry& e) {
    std::vector<UInt8> expansion;
    std::span<const UInt8> bytes;
    if (!BytesForUse(e, expansion, &bytes) || !FillHandle(e.handle, bytes)) return false;
    e.expanded = StoredCompressed(e);
    return true;
}

// The handle of a resource, made on first use: loaded (a compressed one expanded), or empty
// while SetResLoad(false).
Handle HandleFor(ResEntry& e) {
    if (e.handle) {
        if (gResLoad && IsEmptyHandle(e.handle) && !Load(e)) return nullptr;
        return e.handle;
    }
    std::vector<UInt8> expansion;
    std::span<const UInt8> bytes;
    if (gResLoad && !BytesForUse(e, expansion, &bytes)) return nullptr;
    Handle h = NewHandle(Size(bytes.size()));
    if (!h) {
        SetError(memFullErr, "no memory for " + std::to_string(bytes.size()) + " bytes of resource data");
        return nullptr;
    }
    if (gResLoad) {
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    } else {
        EmptyHandle(h);
    }
    if (e.attrs & resLocked) HLock(h);
    if (e.attrs & resPurgeable) HPurge(h);
    Link(h, &e);
    e.expanded = gResLoad && StoredCompressed(e);
    return h;
}

bool CheckWritable(const ResFile& f) {
    if (f.readOnlyPermission) {
        SetError(wrPermErr, "the resource file " + Quoted(f) + " is open read-only");
        return false;
    }
    if (f.attrs & mapReadOnly) {
        SetError(wrPermErr, "the resource map of " + Quoted(f) + " is marked read-only");
        return false;
    }
    return true;
}

ResEntry* ResourceOrError(Handle h, OSErr err = resNotFound) {
    ResEntry* e = EntryOf(h);
    if (!e) SetError(err, h ? "the handle is not a resource" : "no handle");
    return e;
}

void Populate(ResFile& f, const ResourceForkMap& map) {
    f.headerArea = map.headerArea;
    f.attrs = UInt16(map.attributes & ~mapChanged);
    f.types.clear();
    f.types.reserve(map.types.size());
    for (const auto& t : map.types) {
        ResTypeList& list = f.types.emplace_back();
        list.type = t.type;
        list.entries.reserve(t.resources.size());
        list.byID.reserve(t.resources.size());
        for (const auto& r : t.resources) {
            auto e = std::make_unique<ResEntry>();
            e->file = &f;
            e->type = t.type;
            e->id = r.id;
            // resChanged is the state of a resource in memory; a file that carries it has no change
            // waiting for it.
            e->attrs = UInt8(r.attributes & ~resChanged);
            e->hasName = r.hasName;
            e->name = r.name;
            e->stored = r.data;
            e->storage = f.fork;
            list.byID.emplace(r.id, e.get());
            list.entries.push_back(std::move(e));
        }
    }
}

ResourceForkMap MapToWrite(const ResFile& f) {
    ResourceForkMap map;
    map.headerArea = f.headerArea;
    map.attributes = UInt16(f.attrs & ~(mapChanged | mapCompact));
    map.types.reserve(f.types.size());
    for (const auto& t : f.types) {
        ResourceForkType& type = map.types.emplace_back();
        type.type = t.type;
        type.resources.reserve(t.entries.size());
        for (const auto& e : t.entries)
            type.resources.push_back({e->id, UInt8(e->attrs & ~resChanged), e->hasName, e->name, BytesToWrite(*e)});
    }
    return map;
}

bool ReadContainer(const std::string& path, MacFileImage* image) {
    std::string why;
    OSErr err = ReadMacFileResources(path, image, &why);
    if (err != noErr) {
        if (why.empty()) why = path + (err == fnfErr ? ": no such file" : ": cannot be read");
        SetError(err, why);
        return false;
    }
    return true;
}

// Writes the resource fork alone: a data fork or Finder info written meanwhile through a file
// spec stays as it is on disk.
bool WriteContainer(ResFile& f, std::vector<UInt8>& fork) {
    MacFileImage image;
    image.form = f.form;
    image.rsrcFork = std::move(fork);  // lent, not copied
    std::string why;
    const OSErr err = UpdateMacFile(f.path, image, kMacFileResourceFork, &why);
    fork = std::move(image.rsrcFork);
    if (err != noErr) {
        SetError(err, why.empty() ? f.path + ": cannot be written" : why);
        return false;
    }
    return true;
}

bool Update(ResFile& f) {
    if (!f.changed) return true;
    if (f.readOnlyPermission) {
        SetError(wrPermErr, "the resource file " + Quoted(f) + " is open read-only");
        return false;
    }
    // A new vector: entries of other files that copied this one's resources still share the old fork.
    auto fork = std::make_shared<std::vector<UInt8>>();
    std::vector<UInt32> offsets;
    std::string why;
    if (OSErr err = WriteResourceFork(MapToWrite(f), fork.get(), &why, &offsets); err != noErr) {
        SetError(err, f.name + ": " + why);
        return false;
    }
    if (!f.path.empty() && !WriteContainer(f, *fork)) return false;
    f.fork = std::move(fork);
    size_t i = 0;
    for (auto& t : f.types)
        for (auto& e : t.entries) {
            // The writer put each resource's bytes right after their 4-byte length.
            const UInt8* start = f.fork->data() + offsets[i++];
            const size_t length = GetBigEndian32(start - 4);
            e->stored = {start, length};
            e->storage = f.fork;
            e->written = false;
            e->isNew = false;
            e->attrs &= UInt8(~resChanged);
        }
    f.attrs &= UInt16(~mapCompact);
    f.changed = false;
    return true;
}

SInt16 NextRefNum() {
    do { gLastRefNum = gLastRefNum >= 0x7FFF ? 1 : SInt16(gLastRefNum + 1); } while (FileOf(gLastRefNum));
    return gLastRefNum;
}

// Makes f the newest file of the chain and the current one.
SInt16 Register(std::unique_ptr<ResFile> f, const ResourceForkMap& map) {
    f->refNum = NextRefNum();
    Populate(*f, map);
    gCurrent = f.get();
    gFiles.push_back(std::move(f));
    return gCurrent->refNum;
}

std::string CanonicalPath(const std::string& path) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? std::filesystem::path(path).lexically_normal().string() : canonical.string();
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Resource names match whatever their case, but not across diacritical marks, as the classic lookup.
bool EqualNames(const std::string& a, ConstStr255Param b) {
    return b && EqualString(a, std::string_view(reinterpret_cast<const char*>(b + 1), b[0]), false, true);
}

std::vector<ResType> ChainTypes() {
    std::vector<ResType> types;
    WalkChain([&](ResFile& f) {
        for (auto& t : f.types)
            if (std::find(types.begin(), types.end(), t.type) == types.end()) types.push_back(t.type);
        return true;
    });
    return types;
}

Handle IndResource(ResFile& f, ResType type, SInt16 index) {
    ResTypeList* t = TypeListOf(f, type);
    if (!t || index < 1 || size_t(index) > t->entries.size()) return nullptr;
    return HandleFor(*t->entries[size_t(index) - 1]);
}

ResID PickUniqueID(ResType type, bool chain) {
    auto isFree = [&](ResID id) {
        bool free = true;
        if (chain)
            WalkChain([&](ResFile& f) { return free = !FindEntry(f, type, id); });
        else if (gCurrent)
            free = !FindEntry(*gCurrent, type, id);
        return free;
    };
    std::uniform_int_distribution<int> pick(1, 0x7FFF);
    for (int tries = 0; tries < 1000; ++tries)
        if (ResID id = ResID(pick(gUniqueIDs)); isFree(id)) return id;
    for (int id = 1; id <= 0x7FFF; ++id)
        if (isFree(ResID(id))) return ResID(id);
    SetError(addResFailed, "every resource ID of " + TypeText(type) + " is in use");
    return 0;
}

}  // namespace

OSErr ResError() { return gResError; }
const std::string& ResErrorMessage() {
    if (gMissing.pending) {
        gResMessage = "no resource " + ResourceText(gMissing.type, gMissing.id);
        gMissing.pending = false;
    }
    return gResMessage;
}

void SetResLoad(bool load) { gResLoad = load; }
bool GetResLoad() { return gResLoad; }

SInt16 OpenResFileFromMemory(const std::vector<UInt8>& forkBytes, bool readOnly, const std::string& name) {
    return OpenResFileFromMemory(std::vector<UInt8>(forkBytes), readOnly, name);
}

SInt16 OpenResFileFromMemory(std::vector<UInt8>&& forkBytes, bool readOnly, const std::string& name) {
    ClearError();
    auto f = std::make_unique<ResFile>();
    f->name = name.empty() ? std::string("resources in memory") : name;
    f->readOnlyPermission = readOnly;
    ResourceForkMap map;
    std::string why;
    if (forkBytes.empty()) {
        // A new, empty resource file.
        WriteResourceFork(map, f->fork.get(), &why);
    } else {
        *f->fork = std::move(forkBytes);
        if (OSErr err = ParseResourceFork(*f->fork, &map, &why); err != noErr) {
            SetError(err, f->name + ": " + why);
            return kResFileNotOpened;
        }
    }
    return Register(std::move(f), map);
}

SInt16 OpenResFile(const std::string& path, SInt8 permission) {
    ClearError();
    const std::string canonical = CanonicalPath(path);
    if (SInt16 open = FindOpenResFile(path); open != kResFileNotOpened) return open;

    auto f = std::make_unique<ResFile>();
    f->path = canonical;
    f->name = FileName(path);
    MacFileImage image;
    if (!ReadContainer(path, &image)) return kResFileNotOpened;
    f->form = image.form;
    *f->fork = std::move(image.rsrcFork);
    if (f->fork->empty()) {
        SetError(eofErr, f->name + " has no resource fork");
        return kResFileNotOpened;
    }
    const bool canWrite = HostPathWritable(path);
    if (!canWrite && (permission == fsWrPerm || permission == fsRdWrPerm)) {
        SetError(permErr, f->name + " cannot be opened for writing: it is locked or write-protected");
        return kResFileNotOpened;
    }
    f->readOnlyPermission = permission == fsRdPerm || !canWrite;
    ResourceForkMap map;
    std::string why;
    if (OSErr err = ParseResourceFork(*f->fork, &map, &why); err != noErr) {
        SetError(err, f->name + ": " + why);
        return kResFileNotOpened;
    }
    return Register(std::move(f), map);
}

void CreateResFile(const std::string& path) { CreateResFile(path, ForkContainer::AppleDouble); }

void CreateResFile(const std::string& path, ForkContainer form) {
    ClearError();
    if (FindOpenResFile(path) != kResFileNotOpened) {
        SetError(opWrErr, FileName(path) + " is open already");
        return;
    }
    MacFileInfo info;
    std::string why;
    if (OSErr err = ReadMacFileInfo(path, &info, &why); err == noErr) {
        if (info.rsrcForkSize > 0) {
            SetError(dupFNErr, FileName(path) + " has a resource fork already");
            return;
        }
    } else if (err != fnfErr) {
        SetError(err, why.empty() ? path + ": cannot be read" : why);
        return;
    }
    // A new file takes the form asked for; a plain one keeps its data fork and gains a sidecar.
    MacFileImage image;
    image.form = form == ForkContainer::Empty ? ForkContainer::AppleDouble : form;
    WriteResourceFork(ResourceForkMap{}, &image.rsrcFork, &why);
    if (OSErr err = UpdateMacFile(path, image, kMacFileResourceFork, &why); err != noErr)
        SetError(err, why.empty() ? path + ": cannot be written" : why);
}

namespace {

void CloseResFile(SInt16 refNum, bool writeChanges) {
    ClearError();
    ResFile* f = OpenFileOrError(refNum);
    if (!f) return;
    // A failed write is reported, and the file closes anyway: callers that must not lose
    // changes call UpdateResFile first and keep the file open when it fails.
    OSErr err = noErr;
    std::string message;
    if (writeChanges && !f->readOnlyPermission && !Update(*f)) {
        err = gResError;
        message = ResErrorMessage();
    }
    for (auto& t : f->types)
        for (auto& e : t.entries)
            if (Handle h = e->handle) {
                Unlink(*e);
                DisposeHandle(h);
            }
    auto it = std::find_if(gFiles.begin(), gFiles.end(), [&](auto& p) { return p.get() == f; });
    if (gCurrent == f) {
        // The file opened before it takes over; without one, the newest that is left.
        if (it != gFiles.begin())
            gCurrent = std::prev(it)->get();
        else
            gCurrent = gFiles.size() > 1 ? gFiles.back().get() : nullptr;
    }
    gFiles.erase(it);
    SetError(err, message);
}

}  // namespace

void CloseResFile(SInt16 refNum) { CloseResFile(refNum, true); }

void CloseResFileDiscarding(SInt16 refNum) { CloseResFile(refNum, false); }

void UseResFile(SInt16 refNum) {
    ClearError();
    if (ResFile* f = OpenFileOrError(refNum)) gCurrent = f;
}

SInt16 CurResFile() { return gCurrent ? gCurrent->refNum : kResFileNotOpened; }

void SetResFileOwner(SInt16 refNum, ResFileOwner owner) {
    ClearError();
    if (ResFile* f = OpenFileOrError(refNum)) f->owner = owner;
}

ResFileOwner GetResFileOwner(SInt16 refNum) {
    ClearError();
    ResFile* f = OpenFileOrError(refNum);
    return f ? f->owner : kNoResFileOwner;
}

SInt16 FindOpenResFile(const std::string& path) {
    const std::string canonical = CanonicalPath(path);
    for (auto& f : gFiles)
        if (!f->path.empty() && f->path == canonical) return f->refNum;
    return kResFileNotOpened;
}

SInt16 FindOpenResFileSharing(const std::string& path) {
    if (const SInt16 same = FindOpenResFile(path); same != kResFileNotOpened) return same;
    for (auto& f : gFiles)
        if (!f->path.empty() && PathsShareStorage(f->path, path)) return f->refNum;
    return kResFileNotOpened;
}

std::vector<UInt8> GetResFileBytes(SInt16 refNum) { return GetResFilePieces(refNum).Join(); }

ResourceForkPieces GetResFilePieces(SInt16 refNum) {
    ClearError();
    ResourceForkPieces pieces;
    ResFile* f = OpenFileOrError(refNum);
    if (!f) return pieces;
    if (!f->changed) {
        pieces.pieces.push_back(*f->fork);
        pieces.owners.push_back(f->fork);
        return pieces;
    }
    ResourceForkMap map = MapToWrite(*f);
    // Bytes in a handle may change or go before the pieces are written: those are copied.
    auto type = map.types.begin();
    for (const auto& t : f->types) {
        auto r = type->resources.begin();
        for (const auto& e : t.entries) {
            if (IsLoaded(*e) && (e->attrs & resChanged)) {
                auto copy = std::make_shared<const std::vector<UInt8>>(r->data.begin(), r->data.end());
                r->data = *copy;
                pieces.owners.push_back(std::move(copy));
            } else if ((e->written || !e->isNew) && (pieces.owners.empty() || pieces.owners.back() != e->storage)) {
                pieces.owners.push_back(e->storage);
            }
            ++r;
        }
        ++type;
    }
    std::string why;
    if (OSErr err = WriteResourceForkPieces(map, &pieces, &why); err != noErr) {
        SetError(err, f->name + ": " + why);
        return {};
    }
    return pieces;
}

Handle GetResource(ResType type, ResID id) {
    ClearError();
    ResEntry* found = nullptr;
    WalkChain([&](ResFile& f) { return !(found = FindEntry(f, type, id)); });
    if (!found) {
        SetMissing(type, id);
        return nullptr;
    }
    return HandleFor(*found);
}

Handle Get1Resource(ResType type, ResID id) {
    ClearError();
    ResEntry* found = gCurrent ? FindEntry(*gCurrent, type, id) : nullptr;
    if (!found) {
        SetMissing(type, id);
        return nullptr;
    }
    return HandleFor(*found);
}

namespace {
ResEntry* FindNamed(ResFile& f, ResType type, ConstStr255Param name) {
    ResTypeList* t = TypeListOf(f, type);
    if (!t) return nullptr;
    for (auto& e : t->entries)
        if (e->hasName && EqualNames(e->name, name)) return e.get();
    return nullptr;
}

// Counts answer in 16 bits: past them, as many as an index can reach.
SInt16 CountAnswer(size_t n) { return SInt16(std::min<size_t>(n, 0x7FFF)); }
}  // namespace

Handle GetNamedResource(ResType type, ConstStr255Param name) {
    ClearError();
    ResEntry* found = nullptr;
    WalkChain([&](ResFile& f) { return !(found = FindNamed(f, type, name)); });
    if (!found) {
        SetError(resNotFound, "no " + TypeText(type) + " resource of that name");
        return nullptr;
    }
    return HandleFor(*found);
}

Handle Get1NamedResource(ResType type, ConstStr255Param name) {
    ClearError();
    ResEntry* found = gCurrent ? FindNamed(*gCurrent, type, name) : nullptr;
    if (!found) {
        SetError(resNotFound, "no " + TypeText(type) + " resource of that name");
        return nullptr;
    }
    return HandleFor(*found);
}

SInt16 CountTypes() {
    ClearError();
    return CountAnswer(ChainTypes().size());
}

SInt16 Count1Types() {
    ClearError();
    return gCurrent ? CountAnswer(gCurrent->types.size()) : 0;
}

void GetIndType(ResType* type, SInt16 index) {
    ClearError();
    if (!type) return;
    const auto types = ChainTypes();
    if (index < 1 || size_t(index) > types.size()) {
        *type = 0;
        SetError(resNotFound, "no resource type number " + std::to_string(index));
        return;
    }
    *type = types[size_t(index) - 1];
}

void Get1IndType(ResType* type, SInt16 index) {
    ClearError();
    if (!type) return;
    if (!gCurrent || index < 1 || size_t(index) > gCurrent->types.size()) {
        *type = 0;
        SetError(resNotFound, "no resource type number " + std::to_string(index));
        return;
    }
    *type = gCurrent->types[size_t(index) - 1].type;
}

SInt16 CountResources(ResType type) {
    ClearError();
    size_t n = 0;
    WalkChain([&](ResFile& f) {
        if (ResTypeList* t = TypeListOf(f, type)) n += t->entries.size();
        return true;
    });
    return CountAnswer(n);
}

SInt16 Count1Resources(ResType type) {
    ClearError();
    ResTypeList* t = gCurrent ? TypeListOf(*gCurrent, type) : nullptr;
    return t ? CountAnswer(t->entries.size()) : 0;
}

Handle GetIndResource(ResType type, SInt16 index) {
    ClearError();
    Handle found = nullptr;
    bool seen = false;
    SInt32 left = index;
    if (index >= 1)
        WalkChain([&](ResFile& f) {
            ResTypeList* t = TypeListOf(f, type);
            if (!t) return true;
            if (size_t(left) <= t->entries.size()) {
                seen = true;
                found = HandleFor(*t->entries[size_t(left) - 1]);
                return false;
            }
            left -= SInt32(t->entries.size());
            return true;
        });
    if (!seen) SetError(resNotFound, "no " + TypeText(type) + " resource number " + std::to_string(index));
    return found;
}

Handle Get1IndResource(ResType type, SInt16 index) {
    ClearError();
    Handle h = gCurrent ? IndResource(*gCurrent, type, index) : nullptr;
    if (!h && gResError == noErr)
        SetError(resNotFound, "no " + TypeText(type) + " resource number " + std::to_string(index));
    return h;
}

void LoadResource(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e || !IsEmptyHandle(h)) return;
    Load(*e);
}

void ReleaseResource(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    // Releasing would throw the change away; it stays until it is written.
    if (e->attrs & resChanged) {
        SetError(resAttrErr, ResourceText(*e) + " is changed and not written; it is not released");
        return;
    }
    KeepBytesOfHandle(*e);
    Unlink(*e);
    DisposeHandle(h);
}

void DetachResource(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    if (e->attrs & resChanged) {
        SetError(resAttrErr, ResourceText(*e) + " is changed and not written; it stays attached");
        return;
    }
    KeepBytesOfHandle(*e);
    Unlink(*e);
}

SInt16 HomeResFile(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    return e ? e->file->refNum : SInt16(-1);
}

void GetResInfo(Handle h, ResID* id, ResType* type, StringPtr name) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    if (id) *id = e->id;
    if (type) *type = e->type;
    if (name) {
        const size_t n = std::min<size_t>(e->name.size(), 255);
        name[0] = UInt8(n);
        std::memcpy(name + 1, e->name.data(), n);
    }
}

SInt16 GetResAttrs(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    return e ? SInt16(e->attrs) : SInt16(-1);
}

Size GetResourceSizeOnDisk(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    return e ? Size(FileBytes(*e).size()) : -1;
}

Size GetMaxResourceSize(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return -1;
    if (IsLoaded(*e) && (e->attrs & resChanged)) return GetHandleSize(h);
    // A compressed one takes the room of its expansion once loaded.
    CompressedResourceHeader header;
    if (StoredCompressed(*e) && ReadCompressedResourceHeader(FileBytes(*e), &header) == noErr)
        return Size(header.expandedSize);
    return Size(FileBytes(*e).size());
}

Handle CopyResourceAsStored(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return nullptr;
    const auto bytes = IsLoaded(*e) && !e->expanded ? HandleBytes(h) : FileBytes(*e);
    Handle copy = NewHandle(Size(bytes.size()));
    if (!copy) {
        SetError(memFullErr,
                 "no memory for a copy of the " + std::to_string(bytes.size()) + " bytes of " + ResourceText(*e));
        return nullptr;
    }
    if (!bytes.empty()) std::memcpy(*copy, bytes.data(), bytes.size());
    return copy;
}

void ReadPartialResource(Handle h, SInt32 offset, void* buffer, SInt32 count) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    if (offset < 0 || count < 0 || (count > 0 && !buffer)) {
        SetError(paramErr, "negative offset or count");
        return;
    }
    auto bytes = FileBytes(*e);
    if (UInt64(offset) + UInt64(count) > bytes.size()) {
        SetError(inputOutOfBounds, "reading " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                                       " of the " + std::to_string(bytes.size()) + " bytes of " + ResourceText(*e));
        return;
    }
    if (count > 0) std::memcpy(buffer, bytes.data() + offset, size_t(count));
}

void GetIndString(StringPtr theString, ResID strListID, SInt16 index) {
    if (!theString) return;
    theString[0] = 0;
    Handle h = GetResource('STR#', strListID);
    if (!h) return;
    if (IsEmptyHandle(h)) LoadResource(h);
    if (IsEmptyHandle(h)) return;
    if (index < 1) return;
    std::span<const UInt8> item;
    if (gStringListReadings > 0) {
        // The items are found once; a list whose count promises more than its bytes hold has
        // those that are whole, as a reading up to the item would find them.
        ReadStringList& read = gReadStringLists[h];
        if (read.data != *h || read.size != GetHandleSize(h)) {
            auto list = ReadStringListImage(HandleBytes(h));
            read.data = *h;
            read.size = GetHandleSize(h);
            read.items = list ? std::move(list->fItems) : std::vector<std::span<const UInt8>>{};
        }
        if (read.items.size() < size_t(index)) return;
        item = read.items[size_t(index) - 1];
    } else {
        const auto list = ReadStringListImage(HandleBytes(h), size_t(index));
        if (!list || list->fItems.size() < size_t(index)) return;
        item = list->fItems[size_t(index) - 1];
    }
    theString[0] = UInt8(item.size());
    std::memcpy(theString + 1, item.data(), item.size());
}

CStringListReading::CStringListReading() { ++gStringListReadings; }

CStringListReading::~CStringListReading() {
    if (--gStringListReadings == 0) gReadStringLists.clear();
}

namespace {

// A new entry of the current file for (type, id, name), changed; nullptr with the error set when
// the file refuses it.
ResEntry* AddEntry(ResType type, ResID id, ConstStr255Param name) {
    if (!gCurrent) {
        SetError(addResFailed, "no resource file is open");
        return nullptr;
    }
    ResFile& f = *gCurrent;
    if (!CheckWritable(f)) return nullptr;
    // Two resources of one type and ID make a map that no reader can use.
    if (FindEntry(f, type, id)) {
        SetError(addResFailed, Quoted(f) + " holds " + ResourceText(type, id) + " already");
        return nullptr;
    }
    ResTypeList* list = TypeListOf(f, type);
    if (!list) {
        list = &f.types.emplace_back();
        list->type = type;
    }
    auto e = std::make_unique<ResEntry>();
    e->file = &f;
    e->type = type;
    e->id = id;
    e->attrs = resChanged;
    e->isNew = true;
    if (name && name[0]) {
        e->hasName = true;
        e->name.assign(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    ResEntry* added = e.get();
    list->byID.emplace(id, added);
    list->entries.push_back(std::move(e));
    f.changed = true;
    return added;
}

}  // namespace

void AddResource(Handle h, ResType type, ResID id, ConstStr255Param name) {
    ClearError();
    if (!h) {
        SetError(addResFailed, "no handle to add as " + ResourceText(type, id));
        return;
    }
    if (EntryOf(h)) {
        SetError(addResFailed, "the handle is a resource already");
        return;
    }
    if (ResEntry* e = AddEntry(type, id, name)) Link(h, e);
}

void AddResourceCopy(Handle source, ResType type, ResID id, ConstStr255Param name, SInt16 attrs) {
    ClearError();
    if (!source) {
        SetError(addResFailed, "no handle to add as " + ResourceText(type, id));
        return;
    }
    const ResEntry* from = EntryOf(source);
    // What the source's file holds, with what keeps it, when it holds anything yet.
    std::span<const UInt8> held;
    SharedBytes holder;
    if (from && (from->written || !from->isNew)) {
        held = from->stored;
        holder = from->storage;
    }
    ResEntry* e = AddEntry(type, id, name);
    if (!e) return;
    e->attrs = UInt8(attrs & ~resChanged);
    e->isNew = true;
    // An expansion is the form for use: the copy takes the bytes as stored.
    const bool loaded = !IsEmptyHandle(source) && !(from && from->expanded);
    const auto bytes = loaded ? HandleBytes(source) : held;
    // A handle holding what its file holds (the usual loaded resource) shares the file's bytes too.
    if (holder && (!loaded || std::equal(bytes.begin(), bytes.end(), held.begin(), held.end()))) {
        e->stored = held;
        e->storage = std::move(holder);
        e->written = true;
    } else {
        StoreCopy(*e, bytes);
    }
    // Bytes expanded on their way here are plain, whatever the attributes they came with say.
    if (StoredCompressed(*e) && !HasCompressedResourceSignature(e->stored)) e->attrs &= UInt8(~resCompressed);
}

void RemoveResource(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h, rmvResFailed);
    if (!e) return;
    ResFile& f = *e->file;
    if (!CheckWritable(f)) return;
    if (e->attrs & resProtected) {
        SetError(rmvResFailed, ResourceText(*e) + " is protected");
        return;
    }
    Unlink(*e);
    ResTypeList* list = TypeListOf(f, e->type);
    list->byID.erase(e->id);
    std::erase_if(list->entries, [&](auto& p) { return p.get() == e; });
    if (list->entries.empty()) std::erase_if(f.types, [&](const ResTypeList& t) { return &t == list; });
    f.changed = true;
}

void ChangedResource(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e || !CheckWritable(*e->file)) return;
    if (e->attrs & resProtected) {
        SetError(resAttrErr, ResourceText(*e) + " is protected");
        return;
    }
    KeepExpansionAsPlain(*e);
    e->attrs |= resChanged;
    e->file->changed = true;
}

void WriteResource(Handle h) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    if (!(e->attrs & resChanged) && !(e->isNew && !e->written)) return;
    if (!CheckWritable(*e->file)) return;
    KeepExpansionAsPlain(*e);
    if (IsLoaded(*e))
        StoreCopy(*e, HandleBytes(h));
    else if (e->isNew && !e->written)
        StoreCopy(*e, {});
    e->attrs &= UInt8(~resChanged);
    e->file->changed = true;
}

void UpdateResFile(SInt16 refNum) {
    ClearError();
    if (ResFile* f = OpenFileOrError(refNum)) Update(*f);
}

void SetResInfo(Handle h, ResID id, ConstStr255Param name) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    ResFile& f = *e->file;
    if (!CheckWritable(f)) return;
    if (e->attrs & resProtected) {
        SetError(resAttrErr, ResourceText(*e) + " is protected");
        return;
    }
    if (id != e->id) {
        if (FindEntry(f, e->type, id)) {
            SetError(addResFailed, Quoted(f) + " holds " + ResourceText(e->type, id) + " already");
            return;
        }
        ResTypeList* list = TypeListOf(f, e->type);
        list->byID.erase(e->id);
        list->byID.emplace(id, e);
        e->id = id;
    }
    if (name) {
        e->hasName = name[0] > 0;
        e->name.assign(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    f.changed = true;
}

void SetResAttrs(Handle h, SInt16 attrs) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e) return;
    // Like the classic call this changes the map in memory only; the change is written with the
    // next change to the file (ChangedResource), so reading a file never rewrites it.
    e->attrs = UInt8(attrs);
    if (attrs & resChanged) KeepExpansionAsPlain(*e);
    if ((attrs & resChanged) && !e->file->readOnlyPermission) e->file->changed = true;
}

SInt16 GetResFileAttrs(SInt16 refNum) {
    ClearError();
    ResFile* f = OpenFileOrError(refNum);
    if (!f) return 0;
    return SInt16(f->attrs | (f->changed ? mapChanged : 0));
}

void SetResFileAttrs(SInt16 refNum, SInt16 attrs) {
    ClearError();
    ResFile* f = OpenFileOrError(refNum);
    if (!f) return;
    if ((attrs & mapChanged) && f->readOnlyPermission) {
        SetError(wrPermErr, "the resource file " + Quoted(*f) + " is open read-only");
        return;
    }
    f->attrs = UInt16(attrs & ~mapChanged);
    if (attrs & mapChanged) f->changed = true;
}

std::array<UInt8, kResourceForkHeaderAreaSize> GetResFileHeaderArea(SInt16 refNum) {
    ClearError();
    ResFile* f = OpenFileOrError(refNum);
    return f ? f->headerArea : std::array<UInt8, kResourceForkHeaderAreaSize>{};
}

void SetResFileHeaderArea(SInt16 refNum, const std::array<UInt8, kResourceForkHeaderAreaSize>& area) {
    ClearError();
    ResFile* f = OpenFileOrError(refNum);
    if (!f || f->headerArea == area) return;
    if (f->readOnlyPermission) {
        SetError(wrPermErr, "the resource file " + Quoted(*f) + " is open read-only");
        return;
    }
    f->headerArea = area;
    f->changed = true;
}

ResID UniqueID(ResType type) {
    ClearError();
    return PickUniqueID(type, true);
}

ResID Unique1ID(ResType type) {
    ClearError();
    return PickUniqueID(type, false);
}

void SetResourceSize(Handle h, SInt32 size) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e || !CheckWritable(*e->file)) return;
    if (size < 0) {
        SetError(paramErr, "negative resource size");
        return;
    }
    auto bytes = FileBytes(*e);
    std::vector<UInt8> resized(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), size_t(size)));
    resized.resize(size_t(size), 0);
    StoreOwn(*e, std::move(resized));
    e->file->changed = true;
}

void WritePartialResource(Handle h, SInt32 offset, const void* buffer, SInt32 count) {
    ClearError();
    ResEntry* e = ResourceOrError(h);
    if (!e || !CheckWritable(*e->file)) return;
    if (offset < 0 || count < 0 || (count > 0 && !buffer)) {
        SetError(paramErr, "negative offset or count");
        return;
    }
    auto bytes = FileBytes(*e);
    if (UInt64(offset) + UInt64(count) > bytes.size()) {
        SetError(writingPastEnd, "writing " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                                     " past the " + std::to_string(bytes.size()) + " bytes of " + ResourceText(*e) +
                                     " (SetResourceSize first)");
        return;
    }
    // Bytes shared with a fork or another resource are copied before they change.
    if (!e->written || e->storage.use_count() > 1) StoreCopy(*e, bytes);
    UInt8* own = e->storage->data() + (e->stored.data() - e->storage->data());
    if (count > 0) std::memcpy(own + offset, buffer, size_t(count));
    e->file->changed = true;
}
