// Files named the Mac way over paths: a folder on disk and a Mac Roman name, with the classic
// calls that make, create, delete and rename files, read and set their Finder info, and read and
// write their data forks (whole, or opened with a mark like the File Manager's).
//
// Names: inside the system a name is Mac Roman; on disk it is UTF-8. A '/' in a Mac name is a ':'
// on disk (so that no name can reach outside its folder; macOS maps them the same way), and a
// ':' on disk reads as '/'. Names that cannot be a Mac file's are refused with bdNamErr: empty,
// longer than 255 bytes (or 253 bytes of UTF-8, leaving room for the sidecar's "._"), holding ':'
// or NUL, "." and "..", and names starting with "._" (sidecars) or ".vantix-tmp-" (temporaries).
//
// A file's forks and Finder info are kept in the container forms of MacFiles.h; these calls work
// on whatever form the file has, and writing one part keeps the others.
#pragma once

#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/Resources.h"  // the permission constants fsRdPerm … fsRdWrPerm

struct FSSpec {
    std::string parent;    // the folder that holds the item: a path on disk (UTF-8)
    std::string name;      // the item's name in Mac Roman
    std::string diskName;  // the item's name on disk (UTF-8), exactly as a folder listing found it

    std::string Path() const;
    friend bool operator==(const FSSpec& a, const FSSpec& b) {
        return a.parent == b.parent && a.diskName == b.diskName;
    }
};

// The first 16 bytes of a file's Finder info.
struct FInfo {
    OSType fdType = 0;
    OSType fdCreator = 0;
    UInt16 fdFlags = 0;
    Point fdLocation;
    SInt16 fdFldr = 0;
};

// Finder flags.
inline constexpr UInt16 kIsAlias = 0x8000;
inline constexpr UInt16 kIsInvisible = 0x4000;
inline constexpr UInt16 kHasBundle = 0x2000;
inline constexpr UInt16 kNameLocked = 0x1000;
inline constexpr UInt16 kIsStationery = 0x0800;
inline constexpr UInt16 kHasCustomIcon = 0x0400;
inline constexpr UInt16 kHasBeenInited = 0x0100;

// A sentence about the last call here that failed ("no folder \"/x/y\""), for messages.
const std::string& FileErrorMessage();

std::string MacNameToDiskName(const std::string& macName);
std::string DiskNameToMacName(const std::string& diskName);

// noErr when the item exists, fnfErr when it does not (spec is still made, for FSpCreate),
// dirNFErr when the folder does not exist, bdNamErr for a name no Mac file can have.
OSErr FSMakeFSSpec(const std::string& folderPath, const std::string& macName, FSSpec* spec);
OSErr FSMakeFSSpec(const std::string& folderPath, ConstStr255Param macName, FSSpec* spec);
// The same from a full path on disk (UTF-8).
OSErr FSMakeFSSpecFromPath(const std::string& path, FSSpec* spec);

bool FSpExists(const FSSpec& spec);
// Both name one file on disk, however their folders are spelled (relative, through links): the
// same device and inode. false when either is missing.
bool FSpSameFile(const FSSpec& a, const FSSpec& b);
// Writing the file at one path could change the file at the other: the same path, or a data file
// or sidecar of one that is a data file or sidecar of the other by device and inode (through
// links, or the link itself, for a name replaced rather than written through).
bool PathsShareStorage(const std::string& a, const std::string& b);
bool FSpSharesStorage(const FSSpec& a, const FSSpec& b);
bool FSpIsFolder(const FSSpec& spec);

// An empty file (dupFNErr when the name is taken). Type and creator other than '????' are kept
// in a sidecar; a sidecar left behind by an earlier file of that name is removed first.
OSErr FSpCreate(const FSSpec& spec, OSType creator, OSType fileType, SInt16 scriptTag = 0);
OSErr FSpDirCreate(const FSSpec& spec);
// A file with its sidecar, or an empty folder (fBsyErr when it is not empty or a fork is open).
OSErr FSpDelete(const FSSpec& spec);
// Within its folder; dupFNErr when the new name is taken. The sidecar follows the file.
OSErr FSpRename(const FSSpec& spec, const std::string& newMacName);

OSErr FSpGetFInfo(const FSSpec& spec, FInfo* info);  // notAFileErr for a folder
OSErr FSpSetFInfo(const FSSpec& spec, const FInfo* info);
OSErr FSpGetForkSizes(const FSSpec& spec, SInt64* dataSize, SInt64* rsrcSize);

// Whole data forks. A write replaces the fork atomically and keeps the resource fork and Finder
// info; a datafork file (whose data fork holds its resources) becomes an appledouble pair when it
// is given a data fork of its own, and reads as having an empty one.
OSErr FSpReadDataFork(const FSSpec& spec, std::vector<UInt8>* bytes);
OSErr FSpWriteDataFork(const FSSpec& spec, const std::vector<UInt8>& bytes);
OSErr FSpSetDataForkSize(const FSSpec& spec, SInt64 size);  // cuts, or extends with zeros

// Open data forks. The fork is read when opened and written back (atomically, keeping the other
// parts) when it is closed after a change; positions are 32-bit as in the classic calls.
inline constexpr SInt16 fsAtMark = 0;
inline constexpr SInt16 fsFromStart = 1;
inline constexpr SInt16 fsFromLEOF = 2;
inline constexpr SInt16 fsFromMark = 3;

// fsRdPerm reads; fsWrPerm and fsRdWrPerm write (opWrErr when another path already has the file
// open for writing); fsCurPerm writes when it can and reads otherwise.
OSErr FSpOpenDF(const FSSpec& spec, SInt8 permission, SInt16* refNum);
// Reads count bytes at the mark; eofErr with *count the bytes read when the fork ends first.
OSErr FSRead(SInt16 refNum, SInt32* count, void* buffer);
OSErr FSWrite(SInt16 refNum, SInt32* count, const void* buffer);
OSErr GetEOF(SInt16 refNum, SInt32* logEOF);
OSErr SetEOF(SInt16 refNum, SInt32 logEOF);
OSErr GetFPos(SInt16 refNum, SInt32* filePos);
// posErr before the start; eofErr past the end (the mark then stays at the end).
OSErr SetFPos(SInt16 refNum, SInt16 posMode, SInt32 posOffset);
// Writes a changed fork back; the fork is closed even when that fails.
OSErr FSClose(SInt16 refNum);
