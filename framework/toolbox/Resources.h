// The Resource Manager: resource forks read and written in their real format, a chain of open
// resource files (newest first), and handles shared while a resource is loaded.
//
// Files are opened from a path (any container form the files layer knows) or from bytes in
// memory (the application's own resources, tests). Errors are reported the classic way, through
// ResError(); ResErrorMessage() adds a sentence that says what was wrong with a malformed file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/ResourceFork.h"

// Resource attributes (the reference's attribute byte).
inline constexpr SInt16 resSysHeap = 64;
inline constexpr SInt16 resPurgeable = 32;
inline constexpr SInt16 resLocked = 16;
inline constexpr SInt16 resProtected = 8;
inline constexpr SInt16 resPreload = 4;
inline constexpr SInt16 resChanged = 2;
// The file stores the bytes as a compressed-resource header and stream. Loading hands over
// their expansion, as a resource is used; the file keeps the stored bytes, which a copy
// (CopyResourceAsStored, AddResourceCopy) takes with this attribute, until the loaded resource is
// changed: from then on it is its handle's bytes, plain. One that cannot be expanded (a
// decompressor this program has not, damaged data) loads as nothing, with CantDecompress.
inline constexpr SInt16 resCompressed = 1;

// Map attributes.
inline constexpr SInt16 mapReadOnly = 128;
inline constexpr SInt16 mapCompact = 64;
inline constexpr SInt16 mapChanged = 32;

// Permissions for opening.
inline constexpr SInt8 fsCurPerm = 0;
inline constexpr SInt8 fsRdPerm = 1;
inline constexpr SInt8 fsWrPerm = 2;
inline constexpr SInt8 fsRdWrPerm = 3;

OSErr ResError();
const std::string& ResErrorMessage();  // details of the last error; empty when there are none

// Opening and closing. A path names the file in its own container form; a resource fork that is
// already open answers the reference number it already has (and does not become current).
// Failures answer kResFileNotOpened: fnfErr, eofErr for a file without a resource fork, permErr
// for write permission on a locked file, mapReadErr for a malformed map (ResErrorMessage says
// what and where). A file opened read-only (fsRdPerm), or whose map is marked mapReadOnly,
// refuses every change with wrPermErr.
SInt16 OpenResFile(const std::string& path, SInt8 permission = fsRdWrPerm);
// Empty bytes make a new, empty resource file.
SInt16 OpenResFileFromMemory(const std::vector<UInt8>& forkBytes, bool readOnly, const std::string& name = {});
// The same, keeping the bytes given rather than a copy of them.
SInt16 OpenResFileFromMemory(std::vector<UInt8>&& forkBytes, bool readOnly, const std::string& name = {});
void CreateResFile(const std::string& path);  // an empty resource fork, keeping any data fork
// A new file is made in the given form (an existing one keeps its own); dupFNErr when the file
// has a resource fork already.
void CreateResFile(const std::string& path, ForkContainer form);
// Writes what changed, then releases every handle of the file. A failed write is reported
// through ResError and the file closes anyway; call UpdateResFile first to keep it open then.
void CloseResFile(SInt16 refNum);
// Closes the file leaving it on disk as it was last written: for a file about to be deleted.
void CloseResFileDiscarding(SInt16 refNum);
void UseResFile(SInt16 refNum);
SInt16 CurResFile();

// Who a file belongs to (a document, by its address): a search of the chain (GetResource,
// CountResources, UniqueID, …) made while a file of one owner is current passes over the files
// of every other owner, so each owner has a chain of its own files and the files that belong to
// nobody (the default: the application's resources, shared files); a search from a file of no
// owner sees the whole chain. Answered and set by reference number; resFNotFound for a file that
// is not open.
using ResFileOwner = const void*;
inline constexpr ResFileOwner kNoResFileOwner = nullptr;
void SetResFileOwner(SInt16 refNum, ResFileOwner owner);
ResFileOwner GetResFileOwner(SInt16 refNum);
// An open file that writing the file at path would change (PathsShareStorage), however the path
// names it; kResFileNotOpened when none. A fork opened from memory is no file on disk.
SInt16 FindOpenResFileSharing(const std::string& path);
SInt16 FindOpenResFile(const std::string& path);    // kResFileNotOpened when not open
std::vector<UInt8> GetResFileBytes(SInt16 refNum);  // the fork as UpdateResFile would write it
// The same fork as pieces that share the resources' bytes, for writing it without putting it
// together in memory; empty, with ResError set, when it cannot be written.
ResourceForkPieces GetResFilePieces(SInt16 refNum);

// Reading (the chain: the current file and every file opened before it; Get1/Count1: current only).
void SetResLoad(bool load);
bool GetResLoad();
Handle GetResource(ResType type, ResID id);
Handle Get1Resource(ResType type, ResID id);
Handle GetNamedResource(ResType type, ConstStr255Param name);
Handle Get1NamedResource(ResType type, ConstStr255Param name);
SInt16 CountTypes();
SInt16 Count1Types();
void GetIndType(ResType* type, SInt16 index);
void Get1IndType(ResType* type, SInt16 index);
SInt16 CountResources(ResType type);
SInt16 Count1Resources(ResType type);
Handle GetIndResource(ResType type, SInt16 index);
Handle Get1IndResource(ResType type, SInt16 index);
void LoadResource(Handle h);
// Both refuse (resAttrErr) a resource that is changed and not written, whose change would be lost.
void ReleaseResource(Handle h);
void DetachResource(Handle h);
SInt16 HomeResFile(Handle h);
void GetResInfo(Handle h, ResID* id, ResType* type, StringPtr name);  // name: Str255 or nullptr
SInt16 GetResAttrs(Handle h);                                         // negative for a handle that is not a resource
Size GetResourceSizeOnDisk(Handle h);
Size GetMaxResourceSize(Handle h);  // a compressed resource's expanded size
// A new handle (the caller's) with the bytes the resource is kept as, for copying it as it is:
// a compressed one's stored form, else what its handle holds (or its file, when not loaded).
// Null, with ResError set, when h is no resource or memory runs out.
Handle CopyResourceAsStored(Handle h);
void ReadPartialResource(Handle h, SInt32 offset, void* buffer, SInt32 count);
void GetIndString(StringPtr theString, ResID strListID, SInt16 index);  // "" when missing
// While one lives (they nest), GetIndString reads each string list it is asked about once and
// answers every item from that reading: reading a view resource asks for each of its texts in
// turn, which would otherwise read the list up to each item again. Nobody may change a list's
// bytes in place meanwhile; one released, removed, detached, disposed of, resized or loaded
// again is read anew.
class CStringListReading {
public:
    CStringListReading();
    ~CStringListReading();
    CStringListReading(const CStringListReading&) = delete;
    CStringListReading& operator=(const CStringListReading&) = delete;
};

// Writing. Changes live in memory until UpdateResFile or CloseResFile writes the whole fork
// (changed data, compacted, then the map); a file nothing changed in is never written.
// AddResource and SetResInfo refuse (addResFailed) a type and ID the file holds already.
void AddResource(Handle h, ResType type, ResID id, ConstStr255Param name);
// Adds to the current file, as (type, id, name) with the attributes, a copy of `source` as
// WriteResource leaves it (written, not changed): the bytes its handle holds, or for a resource
// whose handle is empty or holds an expansion the bytes its file holds, which are not read into
// the handle. Bytes a file holds are shared, not copied, until either file changes them. Bytes
// that attrs call compressed but are no compressed resource (an expansion copied on the way) are
// added plain. Fails as AddResource does.
void AddResourceCopy(Handle source, ResType type, ResID id, ConstStr255Param name, SInt16 attrs);
void RemoveResource(Handle h);
void ChangedResource(Handle h);
void WriteResource(Handle h);
void UpdateResFile(SInt16 refNum);
void SetResInfo(Handle h, ResID id, ConstStr255Param name);  // name nullptr: keep the name
void SetResAttrs(Handle h, SInt16 attrs);
SInt16 GetResFileAttrs(SInt16 refNum);
void SetResFileAttrs(SInt16 refNum, SInt16 attrs);
// Bytes 16..255 of the fork as the file holds them, zeros for a new one. Other bytes there than
// the file holds are a change, written with the file's next write (wrPermErr for a file open
// read-only). Both answer resFNotFound for a file that is not open.
std::array<UInt8, kResourceForkHeaderAreaSize> GetResFileHeaderArea(SInt16 refNum);
void SetResFileHeaderArea(SInt16 refNum, const std::array<UInt8, kResourceForkHeaderAreaSize>& area);
ResID UniqueID(ResType type);
ResID Unique1ID(ResType type);
void SetResourceSize(Handle h, SInt32 size);
void WritePartialResource(Handle h, SInt32 offset, const void* buffer, SInt32 count);
