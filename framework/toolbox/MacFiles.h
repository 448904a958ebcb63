// A Mac file on Linux: data fork, resource fork and Finder info, kept in one of the container
// forms below and written back in the form it was read in.
//
//   appledouble  the file is the data fork; "._name" beside it holds Finder info and the
//                resource fork (AppleDouble version 2, version 1 read too; entries it does not
//                know kept as they are)
//   datafork     the file's data fork is itself a resource fork (a ".rsrc" file); a "._name"
//                sidecar without a resource fork may hold its Finder info
//   macbinary    MacBinary II/III (header CRC checked, both forks padded to 128 bytes); MacBinary I
//                (no CRC) is read when its header is unmistakable: zeros where I has no fields and
//                fork lengths that account for the file's size exactly, give or take the padding
//   applesingle  AppleSingle version 2 (version 1 read too)
//   empty        a plain file with no sidecar: empty resource fork, type and creator '????'
// A container without a Finder-info entry reads as type and creator '????' too.
//
// How a file's form is found, first match wins:
//   1. "._name" exists beside it: the sidecar is read (a malformed one is an error). When it holds
//      a resource fork of one byte or more, appledouble.
//   2. The file starts with the AppleSingle magic number: applesingle (a malformed one is an error;
//      a sidecar without a resource fork is then left alone and unused).
//   3. The file's first 128 bytes are a MacBinary header: macbinary (same). A header that claims
//      MacBinary II or III but fails its CRC is an error, not a plain file.
//   4. The file's first bytes are a resource-fork header whose offsets and lengths fit the file
//      (LooksLikeResourceFork): datafork, with the sidecar's Finder info when there is one. A
//      header in the usual layout (data at 256, the map right after it) whose map does not fit
//      or hold together is an error naming the damage.
//   5. A sidecar without a resource fork: appledouble. No sidecar: empty.
// A file that holds an AppleDouble header itself (a lone "._name", or unar's "name.rsrc") is a
// plain file: only a sidecar beside its data file is taken as one.
//
// Where the bytes are in a MacFileImage, whatever the form: rsrcFork is the resource fork (for
// datafork the file's own bytes, and dataFork is then empty), dataFork the data fork.
//
// Reading never trusts an offset or length from the file; a malformed container gives an error
// and a sentence naming the form found and what is wrong with it. Writing is atomic: a temporary
// file in the same folder, flushed, then renamed over the target (and the same for a sidecar:
// both temporaries are complete before the first rename, and a failed second rename puts the
// first file back). A new file's data file is renamed before its sidecar, so that a write killed
// between the two never leaves a sidecar alone.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/ResourceFork.h"

enum class ForkContainer { AppleDouble, DataFork, MacBinary, AppleSingle, Empty };

const char* ForkContainerName(ForkContainer form);  // "appledouble", "datafork", …
bool ParseForkContainerName(const std::string& name, ForkContainer* form);

// Entry IDs of AppleSingle and AppleDouble files.
inline constexpr UInt32 kDataForkEntry = 1;
inline constexpr UInt32 kResourceForkEntry = 2;
inline constexpr UInt32 kRealNameEntry = 3;
inline constexpr UInt32 kCommentEntry = 4;
inline constexpr UInt32 kFileDatesEntry = 8;
inline constexpr UInt32 kFinderInfoEntry = 9;

struct MacFileImage {
    ForkContainer form = ForkContainer::Empty;
    std::vector<UInt8> dataFork;
    std::vector<UInt8> rsrcFork;
    // For WriteMacFile alone: when set, the resource fork to write in place of rsrcFork. Where
    // the fork is the file itself (datafork) the pieces are written as they are; the other forms
    // put them together first.
    std::shared_ptr<const ResourceForkPieces> rsrcForkPieces;
    // FInfo (type, creator, flags, location, folder) then FXInfo: 32 bytes as the Finder keeps them.
    std::array<UInt8, 32> finderInfo{};
    // Whatever else the container held that must survive a rewrite (other AppleDouble or
    // AppleSingle entries, the MacBinary header's other fields), as the reader found it.
    //
    // otherEntries lists every entry of an AppleDouble or AppleSingle file in the file's order, so
    // that an unchanged image is written back byte for byte. The entries whose contents live in
    // the fields above (Finder info, resource fork, and for AppleSingle the data fork) appear as
    // place markers: their bytes are empty, except that a Finder-info marker holds whatever its
    // entry had after the 32 bytes of Finder info (macOS keeps extended attributes there).
    // A Get Info comment of a MacBinary file is kept here as a kCommentEntry.
    std::vector<std::pair<UInt32, std::vector<UInt8>>> otherEntries;
    // The 128-byte MacBinary header followed by its secondary header, if any; empty for a file
    // that was not read as MacBinary (a new header is then made: MacBinary II).
    std::vector<UInt8> macBinaryHeader;
    // The AppleSingle/AppleDouble header's version and filler as the reader found them; version 0
    // means "not read from such a header": version 2 with a zero filler is written.
    UInt32 entryFileVersion = 0;
    std::array<UInt8, 16> entryFileFiller{};

    OSType FileType() const;
    OSType Creator() const;
    void SetFileType(OSType type);
    void SetCreator(OSType creator);
    UInt16 FinderFlags() const;
    void SetFinderFlags(UInt16 flags);
};

// Finder info with nothing to keep: all zeros, or '????' '????' followed by zeros.
bool IsDefaultFinderInfo(const std::array<UInt8, 32>& finderInfo);
// The Finder info of a file that has none: type and creator '????'.
std::array<UInt8, 32> DefaultFinderInfo();

// Reads the file at path (and its sidecar). noErr, fnfErr for a missing file, ioErr for a
// read failure, or eofErr/paramErr for a malformed container with *why saying what and where.
OSErr ReadMacFile(const std::string& path, MacFileImage* image, std::string* why = nullptr);
// As ReadMacFile, without a data fork that is a file of its own (the data file of an appledouble
// pair, a plain file): image.dataFork is then empty, and a plain file is read only as far as
// telling that it is one takes.
OSErr ReadMacFileResources(const std::string& path, MacFileImage* image, std::string* why = nullptr);
// Writes image in image.form, atomically. A failure leaves the original file untouched.
// An empty-form image with a resource fork or Finder info is written as appledouble, a datafork
// image with a data fork too as appledouble (its resources in the sidecar), so that nothing is
// dropped. A sidecar that the written form does not use is removed, so that the file reads back
// as it was written. MacBinary and AppleSingle keep what their format can hold: converting to
// MacBinary drops entries other than the comment. links: as HostFileBatch says (a name the user
// gave for a new file replaces a symbolic link of that name).
OSErr WriteMacFile(const std::string& path, const MacFileImage& image, std::string* why = nullptr,
                   LinkTarget links = LinkTarget::Follow);

// The form of the file at path, found as ReadMacFile finds it (reads the whole file).
OSErr DetectMacFileForm(const std::string& path, ForkContainer* form, std::string* why = nullptr);

// A resource-fork header whose data and map fit the given bytes without overlapping the header
// or each other, and whose map names a type list and a name list inside itself. A light check
// for telling a data-fork resource file from other data; the Resource Manager checks the rest.
bool LooksLikeResourceFork(const UInt8* bytes, size_t size);
inline bool LooksLikeResourceFork(const std::vector<UInt8>& bytes) {
    return LooksLikeResourceFork(bytes.data(), bytes.size());
}

// The first maxBytes (or fewer) of one resource of the file's resource fork, and its whole size,
// for a look at a resource before the file is opened: where the fork is the file itself (a
// data-fork resource file, the usual document) only the fork's header, its map and those bytes
// are read; another form's resource fork is read as ReadMacFileResources reads it. Only the map
// entries on the way to the resource are checked, never the whole fork (OpenResFile judges the
// file). noErr; resNotFound without such a resource or without resources; mapReadErr with *why
// for an entry that points outside its map or data; the errors of reading the file.
OSErr ReadResourceHead(const std::string& path, ResType type, ResID id, size_t maxBytes, std::vector<UInt8>* head,
                       UInt32* size, std::string* why = nullptr);

// "folder/._name" for "folder/name".
std::string SidecarPath(const std::string& path);

// The parts of a file UpdateMacFile writes; the others stay as they are on disk.
inline constexpr UInt32 kMacFileDataFork = 1;
inline constexpr UInt32 kMacFileResourceFork = 2;
inline constexpr UInt32 kMacFileFinderInfo = 4;  // the Finder info and the comment
inline constexpr UInt32 kMacFileAllParts = 7;

// Writes the given parts of image into the file at path as it is on disk now, keeping the parts
// not named, atomically. The file keeps the form it has on disk, with these exceptions: a missing
// or empty-form file takes image.form; a file that gains a resource fork or Finder info where its
// form has no room for them gets a sidecar (empty becomes appledouble; a datafork file keeps its
// Finder info in a sidecar); a datafork file given a data fork of its own becomes appledouble,
// its resources moving to the sidecar. The Resource Manager writes kMacFileResourceFork only,
// so that a data fork written meanwhile through a file spec is not lost, and the reverse.
OSErr UpdateMacFile(const std::string& path, const MacFileImage& image, UInt32 parts, std::string* why = nullptr);

// The Finder info and fork sizes of the file at path without reading a data fork that is a file
// of its own (appledouble, empty). noErr, fnfErr, or the errors of ReadMacFile.
struct MacFileInfo {
    ForkContainer form = ForkContainer::Empty;
    std::array<UInt8, 32> finderInfo{};
    SInt64 dataForkSize = 0;
    SInt64 rsrcForkSize = 0;
};
OSErr ReadMacFileInfo(const std::string& path, MacFileInfo* info, std::string* why = nullptr);
