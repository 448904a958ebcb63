/*
 * Maps file specs (folder path, Mac Roman name, on-disk name) onto host files and implements the
 * File Manager calls on them. Calls report through Report, which keeps the last failure's message
 * for FileErrorMessage and clears it on success. Finder info and resources live in a sidecar next
 * to the file and are reached through the MacFiles routines, so creating, deleting and renaming
 * also handle the sidecar. An opened data fork is read whole into an OpenFork keyed by reference
 * number. FSRead, FSWrite, SetEOF and SetFPos work on that copy, and FSClose writes a changed fork
 * back.
 */
#include "framework/toolbox/FileSpec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/MacRoman.h"

namespace {

constexpr size_t kMaxMacNameLength = 255;
constexpr size_t kMaxDiskNameLength = 253;  // NAME_MAX less the sidecar's "._"
constexpr SInt16 kFirstForkRefNum = 20000;  // apart from the Resource Manager's numbers
// The largest SInt32, so every fork size and mark fits the 32-bit values GetEOF and GetFPos
// return.
constexpr SInt64 kMaxForkSize = 0x7FFFFFFF;

std::string pFileErrorMessage;

// Returns err unchanged, so callers can write return Report(...). A noErr result empties the
// message whatever text is passed.
OSErr Report(OSErr err, std::string message) {
    pFileErrorMessage = err == noErr ? std::string() : std::move(message);
    return err;
}

// errno is read before the message is built, because building the string could change it.
OSErr ReportErrno(const char* what, const std::string& path) {
    int error = errno;
    return Report(OSErrFromErrno(error), std::string(what) + " \"" + path + "\": " + std::strerror(error));
}

// lstat does not follow links, so a dangling symbolic link still counts as existing.
bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The Mac name is limited in Mac Roman bytes and the disk name in UTF-8 bytes. Converting
// non-ASCII characters to UTF-8 makes them longer, so a name within 255 Mac Roman bytes can still
// fail the 253-byte disk limit. A colon is refused in the Mac name; a slash is allowed there
// because it becomes a colon on disk.
OSErr CheckName(const std::string& macName, const std::string& diskName) {
    auto bad = [&](const char* why) {
        return Report(bdNamErr, "\"" + MacRomanToUTF8(macName) + "\" cannot be a file's name: " + why);
    };
    if (macName.empty()) return Report(bdNamErr, "a file's name cannot be empty");
    if (macName.size() > kMaxMacNameLength) return bad("longer than 255 characters");
    if (macName.find(':') != std::string::npos) return bad("it holds a colon");
    if (macName.find('\0') != std::string::npos) return bad("it holds a NUL character");
    if (diskName == "." || diskName == "..") return bad("it names a folder itself");
    if (StartsWith(diskName, "._")) return bad("names starting with \"._\" are kept for sidecars");
    if (StartsWith(diskName, kTemporaryFilePrefix)) return bad("the name of a temporary file");
    if (diskName.size() > kMaxDiskNameLength) return bad("too long on disk");
    return noErr;
}

// Anything other than a folder, including a file or a special item, fails with dirNFErr.
OSErr CheckFolder(const std::string& folder) {
    if (GetHostItemKind(folder) != HostItemKind::Folder) return Report(dirNFErr, "no folder \"" + folder + "\"");
    return noErr;
}

// Files and folders a file spec names: a missing item is fnfErr, a folder notAFileErr.
OSErr CheckFile(const FSSpec& spec) {
    // For a missing item the parent is checked first, so a missing folder reports dirNFErr rather
    // than fnfErr.
    switch (GetHostItemKind(spec.Path())) {
        case HostItemKind::File: return noErr;
        case HostItemKind::Missing:
            if (OSErr err = CheckFolder(spec.parent); err != noErr) return err;
            return Report(fnfErr, "no file \"" + spec.Path() + "\"");
        case HostItemKind::Folder: return Report(notAFileErr, "\"" + spec.Path() + "\" is a folder, not a file");
        case HostItemKind::Other: return Report(notAFileErr, "\"" + spec.Path() + "\" is not a file");
    }
    return noErr;
}

// Holds an open data fork's whole contents in memory. Writes change only data and set dirty, which
// tells FSClose to write the fork back; mark is the current position, in bytes from the start.
struct OpenFork {
    std::string path;
    bool writable = false;
    bool dirty = false;
    std::vector<UInt8> data;
    SInt64 mark = 0;
};

// Made on first use; one table shared by every reference number, with no limit on how many refer
// to the same path.
std::map<SInt16, OpenFork>& OpenForks() {
    static std::map<SInt16, OpenFork> forks;
    return forks;
}

// Sets the error message; callers return rfNumErr themselves.
OpenFork* FindFork(SInt16 refNum) {
    auto it = OpenForks().find(refNum);
    if (it == OpenForks().end()) {
        Report(rfNumErr, "no open fork with reference number " + std::to_string(refNum));
        return nullptr;
    }
    return &it->second;
}

// Matches forks by exact path string.
bool IsOpen(const std::string& path) {
    for (const auto& [refNum, fork] : OpenForks()) {
        if (fork.path == path) return true;
    }
    return false;
}

// Updates only the data fork (kMacFileDataFork), leaving the Finder info and resources as they are
// on disk.
OSErr WriteDataFork(const std::string& path, const std::vector<UInt8>& bytes) {
    MacFileImage image;
    image.dataFork = bytes;
    std::string why;
    OSErr err = UpdateMacFile(path, image, kMacFileDataFork, &why);
    return Report(err, why);
}

}  // namespace

// An empty parent gives the bare disk name. A parent ending in "/" is not given a second one:
// "/tmp/" and "/tmp" both give "/tmp/a" for "a".
std::string FSSpec::Path() const {
    if (parent.empty()) return diskName;
    if (parent.back() == '/') return parent + diskName;
    return parent + "/" + diskName;
}

const std::string& FileErrorMessage() { return pFileErrorMessage; }

// Mac names may hold "/" but disk names may not, so "a/b" becomes "a:b" on disk; DiskNameToMacName
// turns it back.
std::string MacNameToDiskName(const std::string& macName) {
    std::string disk = MacRomanToUTF8(macName);
    std::replace(disk.begin(), disk.end(), '/', ':');
    return disk;
}

std::string DiskNameToMacName(const std::string& diskName) {
    std::string mac = UTF8ToMacRoman(diskName);
    std::replace(mac.begin(), mac.end(), ':', '/');
    return mac;
}

// The spec is filled in even when no file has the name, and fnfErr is returned, so the caller can
// go on to FSpCreate. Name and folder errors leave spec untouched.
OSErr FSMakeFSSpec(const std::string& folderPath, const std::string& macName, FSSpec* spec) {
    std::string diskName = MacNameToDiskName(macName);
    if (OSErr err = CheckName(macName, diskName); err != noErr) return err;
    if (OSErr err = CheckFolder(folderPath); err != noErr) return err;
    *spec = FSSpec{folderPath, macName, diskName};
    if (!Exists(spec->Path())) return Report(fnfErr, "no file \"" + spec->Path() + "\"");
    return Report(noErr, {});
}

OSErr FSMakeFSSpec(const std::string& folderPath, ConstStr255Param macName, FSSpec* spec) {
    // A Pascal string: length byte first, then that many bytes. A null pointer gives an empty
    // name, which CheckName refuses.
    std::string name = macName ? std::string(reinterpret_cast<const char*>(macName + 1), macName[0]) : std::string();
    return FSMakeFSSpec(folderPath, name, spec);
}

// The disk name is the path's last component, and the Mac name is derived from it with colons
// turned back into slashes.
OSErr FSMakeFSSpecFromPath(const std::string& path, FSSpec* spec) {
    std::string diskName = NameOfPath(path);
    std::string macName = DiskNameToMacName(diskName);
    if (OSErr err = CheckName(macName, diskName); err != noErr) return err;
    std::string folder = FolderOfPath(path);
    if (OSErr err = CheckFolder(folder); err != noErr) return err;
    *spec = FSSpec{folder, macName, diskName};
    if (!Exists(spec->Path())) return Report(fnfErr, "no file \"" + spec->Path() + "\"");
    return Report(noErr, {});
}

// True for folders and other items as well as files.
bool FSpExists(const FSSpec& spec) { return GetHostItemKind(spec.Path()) != HostItemKind::Missing; }

// stat follows links, so two paths to the same file through a link compare equal; either one
// missing gives false.
bool FSpSameFile(const FSSpec& a, const FSSpec& b) {
    struct stat first {
    }, second{};
    if (stat(a.Path().c_str(), &first) != 0 || stat(b.Path().c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Equal specs count as sharing even when nothing exists at them.
bool FSpSharesStorage(const FSSpec& a, const FSSpec& b) { return a == b || PathsShareStorage(a.Path(), b.Path()); }

bool FSpIsFolder(const FSSpec& spec) { return GetHostItemKind(spec.Path()) == HostItemKind::Folder; }

// The file is created empty, then written as a whole with the type and creator. If that write
// fails, the new file is unlinked again so no half-made file stays.
OSErr FSpCreate(const FSSpec& spec, OSType creator, OSType fileType, SInt16 scriptTag) {
    (void)scriptTag;  // names are Mac Roman throughout
    if (OSErr err = CheckName(spec.name, spec.diskName); err != noErr) return err;
    if (OSErr err = CheckFolder(spec.parent); err != noErr) return err;
    std::string path = spec.Path();
    // Exclusive, so that a file made meanwhile by someone else is never replaced.
    int fd = HostWritesDeniedAt(path) ? (errno = EACCES, -1)
                                      : open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return Report(dupFNErr, "\"" + path + "\" exists already");
        return ReportErrno("cannot create", path);
    }
    close(fd);
    // Written as a whole: the sidecar gets the type and creator, and a sidecar left behind by an
    // earlier file of this name (which would give the new file its forks) is removed.
    MacFileImage image;
    image.form = ForkContainer::Empty;
    image.SetFileType(fileType);
    image.SetCreator(creator);
    std::string why;
    if (OSErr err = WriteMacFile(path, image, &why); err != noErr) {
        unlink(path.c_str());
        return Report(err, why);
    }
    return Report(noErr, {});
}

OSErr FSpDirCreate(const FSSpec& spec) {
    if (OSErr err = CheckName(spec.name, spec.diskName); err != noErr) return err;
    if (OSErr err = CheckFolder(spec.parent); err != noErr) return err;
    // mkdir's mode is reduced by the process umask.
    if (mkdir(spec.Path().c_str(), 0777) != 0) return ReportErrno("cannot make the folder", spec.Path());
    return Report(noErr, {});
}

OSErr FSpDelete(const FSSpec& spec) {
    std::string path = spec.Path();
    switch (GetHostItemKind(path)) {
        case HostItemKind::Missing:
            if (OSErr err = CheckFolder(spec.parent); err != noErr) return err;
            return Report(fnfErr, "no file \"" + path + "\"");
        case HostItemKind::Folder:
            // rmdir only removes empty folders; anything else is reported with its errno.
            if (rmdir(path.c_str()) != 0) return ReportErrno("cannot remove the folder", path);
            return Report(noErr, {});
        default: break;
    }
    // Only files are checked for open forks; the check comes before unlink so an open file is left
    // in place.
    if (IsOpen(path)) return Report(fBsyErr, "\"" + path + "\" is open");
    if (unlink(path.c_str()) != 0) return ReportErrno("cannot delete", path);
    // The file is gone with its data fork; a sidecar that stays behind holds its Finder info and
    // resources on their own, which the caller must hear of.
    std::string sidecar = SidecarPath(path);
    if (Exists(sidecar) && unlink(sidecar.c_str()) != 0) return ReportErrno("cannot delete the sidecar", sidecar);
    return Report(noErr, {});
}

// Checks the new name, then that the source exists, then that the target is free; renaming to the
// same path succeeds without touching anything. Only files move their sidecar. Open forks are
// pointed at the new path so that FSClose writes to the renamed file.
OSErr FSpRename(const FSSpec& spec, const std::string& newMacName) {
    std::string newDiskName = MacNameToDiskName(newMacName);
    if (OSErr err = CheckName(newMacName, newDiskName); err != noErr) return err;
    std::string from = spec.Path();
    if (!Exists(from)) {
        if (OSErr err = CheckFolder(spec.parent); err != noErr) return err;
        return Report(fnfErr, "no file \"" + from + "\"");
    }
    FSSpec target{spec.parent, newMacName, newDiskName};
    std::string to = target.Path();
    if (to == from) return Report(noErr, {});
    if (Exists(to)) return Report(dupFNErr, "\"" + to + "\" exists already");
    std::string fromSidecar = SidecarPath(from), toSidecar = SidecarPath(to);
    bool hasSidecar = GetHostItemKind(from) == HostItemKind::File && Exists(fromSidecar);
    // A stale sidecar under the new name would give the renamed file someone else's Finder info
    // and resources, so it is removed when the source has none.
    if (!hasSidecar && Exists(toSidecar) && unlink(toSidecar.c_str()) != 0) {
        return ReportErrno("cannot remove the old sidecar", toSidecar);
    }
    if (rename(from.c_str(), to.c_str()) != 0) return ReportErrno("cannot rename", from);
    if (hasSidecar && rename(fromSidecar.c_str(), toSidecar.c_str()) != 0) {
        OSErr err = ReportErrno("cannot rename the sidecar", fromSidecar);
        // Puts the data file back under its old name; any error from this rename is not reported.
        rename(to.c_str(), from.c_str());  // back together under the old name
        return err;
    }
    for (auto& [refNum, fork] : OpenForks()) {
        if (fork.path == from) fork.path = to;
    }
    return Report(noErr, {});
}

OSErr FSpGetFInfo(const FSSpec& spec, FInfo* info) {
    if (OSErr err = CheckFile(spec); err != noErr) return err;
    MacFileInfo fileInfo;
    std::string why;
    if (OSErr err = ReadMacFileInfo(spec.Path(), &fileInfo, &why); err != noErr) return Report(err, why);
    // The first 16 bytes, big-endian: type at 0, creator at 4, flags at 8, location v at 10 and h
    // at 12, folder at 14.
    const UInt8* p = fileInfo.finderInfo.data();
    info->fdType = GetBigEndian32(p);
    info->fdCreator = GetBigEndian32(p + 4);
    info->fdFlags = GetBigEndian16(p + 8);
    info->fdLocation.v = SInt16(GetBigEndian16(p + 10));
    info->fdLocation.h = SInt16(GetBigEndian16(p + 12));
    info->fdFldr = SInt16(GetBigEndian16(p + 14));
    return Report(noErr, {});
}

OSErr FSpSetFInfo(const FSSpec& spec, const FInfo* info) {
    if (!info) return Report(paramErr, "no Finder info to set");
    if (OSErr err = CheckFile(spec); err != noErr) return err;
    MacFileInfo fileInfo;
    std::string why;
    // Reading first keeps the Finder info bytes past the 16 written here, and the update writes
    // only the Finder info (kMacFileFinderInfo).
    if (OSErr err = ReadMacFileInfo(spec.Path(), &fileInfo, &why); err != noErr) return Report(err, why);
    MacFileImage image;
    image.form = fileInfo.form;
    image.finderInfo = fileInfo.finderInfo;  // the extended Finder info stays as it is
    UInt8* p = image.finderInfo.data();
    PutBigEndian32(p, info->fdType);
    PutBigEndian32(p + 4, info->fdCreator);
    PutBigEndian16(p + 8, info->fdFlags);
    PutBigEndian16(p + 10, UInt16(info->fdLocation.v));
    PutBigEndian16(p + 12, UInt16(info->fdLocation.h));
    PutBigEndian16(p + 14, UInt16(info->fdFldr));
    return Report(UpdateMacFile(spec.Path(), image, kMacFileFinderInfo, &why), why);
}

// Either output pointer may be null to skip it.
OSErr FSpGetForkSizes(const FSSpec& spec, SInt64* dataSize, SInt64* rsrcSize) {
    if (OSErr err = CheckFile(spec); err != noErr) return err;
    MacFileInfo info;
    std::string why;
    if (OSErr err = ReadMacFileInfo(spec.Path(), &info, &why); err != noErr) return Report(err, why);
    if (dataSize) *dataSize = info.dataForkSize;
    if (rsrcSize) *rsrcSize = info.rsrcForkSize;
    return Report(noErr, {});
}

OSErr FSpReadDataFork(const FSSpec& spec, std::vector<UInt8>* bytes) {
    if (OSErr err = CheckFile(spec); err != noErr) return err;
    MacFileImage image;
    std::string why;
    // Reads the whole file image and keeps only its data fork.
    if (OSErr err = ReadMacFile(spec.Path(), &image, &why); err != noErr) return Report(err, why);
    *bytes = std::move(image.dataFork);
    return Report(noErr, {});
}

OSErr FSpWriteDataFork(const FSSpec& spec, const std::vector<UInt8>& bytes) {
    if (OSErr err = CheckFile(spec); err != noErr) return err;
    return WriteDataFork(spec.Path(), bytes);
}

// Growing pads with zeros, and shrinking cuts off the end. An unchanged size writes nothing; the
// message was already cleared by the successful read.
OSErr FSpSetDataForkSize(const FSSpec& spec, SInt64 size) {
    if (size < 0) return Report(paramErr, "a fork cannot have a negative size");
    std::vector<UInt8> bytes;
    if (OSErr err = FSpReadDataFork(spec, &bytes); err != noErr) return err;
    if (SInt64(bytes.size()) == size) return noErr;
    try {
        bytes.resize(size_t(size), 0);
    } catch (const std::bad_alloc&) {
        return Report(memFullErr, "not enough memory for a data fork of " + std::to_string(size) + " bytes");
    }
    return WriteDataFork(spec.Path(), bytes);
}

// refNum is zeroed first, so every failure leaves 0. Only one writer per path is allowed, with any
// number of readers. With fsCurPerm the fork opens writable only when no other writer has it and
// the host lets the file be written; otherwise it opens read-only instead of failing.
OSErr FSpOpenDF(const FSSpec& spec, SInt8 permission, SInt16* refNum) {
    *refNum = 0;
    if (permission < fsCurPerm || permission > fsRdWrPerm) return Report(paramErr, "unknown permission");
    if (OSErr err = CheckFile(spec); err != noErr) return err;
    std::string path = spec.Path();
    bool otherWriter = false;
    for (const auto& [number, fork] : OpenForks()) otherWriter = otherWriter || (fork.path == path && fork.writable);
    bool writable = permission == fsWrPerm || permission == fsRdWrPerm ||
                    (permission == fsCurPerm && !otherWriter && HostPathWritable(path));
    if (writable && otherWriter) return Report(opWrErr, "\"" + path + "\" is open for writing already");
    if (writable && !HostPathWritable(path)) {
        if (HostWritesDeniedAt(path)) errno = EACCES;
        return ReportErrno("cannot write", path);
    }
    OpenFork fork;
    fork.path = path;
    fork.writable = writable;
    if (OSErr err = FSpReadDataFork(spec, &fork.data); err != noErr) return err;
    if (SInt64(fork.data.size()) > kMaxForkSize) {
        return Report(paramErr, "\"" + path + "\" has a data fork too large for 32-bit positions");
    }
    auto& forks = OpenForks();
    // Takes the lowest free number from 20000 up: with 20000 and 20001 in use, 20002. Fails only
    // when 32767 itself is taken.
    SInt16 number = kFirstForkRefNum;
    while (forks.count(number)) {
        if (number == 0x7FFF) return Report(tmfoErr, "too many open forks");
        ++number;
    }
    forks.emplace(number, std::move(fork));
    *refNum = number;
    return Report(noErr, {});
}

// count is the number asked for on input and the number read on output. With 10 bytes and the mark
// at 8, asking for 5 reads 2, moves the mark to 10, sets count to 2 and returns eofErr. A mark at
// or past the end reads nothing.
OSErr FSRead(SInt16 refNum, SInt32* count, void* buffer) {
    OpenFork* fork = FindFork(refNum);
    if (!fork) return rfNumErr;
    if (*count < 0) return Report(paramErr, "a negative byte count");
    SInt64 available = SInt64(fork->data.size()) - fork->mark;
    SInt64 n = std::min<SInt64>(*count, std::max<SInt64>(available, 0));
    if (n > 0) std::memcpy(buffer, fork->data.data() + fork->mark, size_t(n));
    fork->mark += n;
    bool short_ = n < *count;
    *count = SInt32(n);
    if (short_) return Report(eofErr, "the fork ended before the bytes asked for");
    return Report(noErr, {});
}

// count is zeroed first, so every failure reports nothing written. Bytes overwrite from the mark,
// and the fork grows with zero padding when the mark is past its end. A write of 0 bytes still
// sets dirty, so FSClose writes the fork back.
OSErr FSWrite(SInt16 refNum, SInt32* count, const void* buffer) {
    OpenFork* fork = FindFork(refNum);
    if (!fork) return rfNumErr;
    SInt32 asked = *count;
    *count = 0;
    if (asked < 0) return Report(paramErr, "a negative byte count");
    if (!fork->writable) return Report(wrPermErr, "\"" + fork->path + "\" is open for reading only");
    SInt64 end = fork->mark + asked;
    // Keeps the mark and size within kMaxForkSize, so they always fit an SInt32.
    if (end > kMaxForkSize) return Report(dskFulErr, "a data fork cannot pass 2 GB");
    try {
        if (end > SInt64(fork->data.size())) fork->data.resize(size_t(end), 0);
    } catch (const std::bad_alloc&) { return Report(memFullErr, "not enough memory to write \"" + fork->path + "\""); }
    if (asked > 0) std::memcpy(fork->data.data() + fork->mark, buffer, size_t(asked));
    fork->mark = end;
    fork->dirty = true;
    *count = asked;
    return Report(noErr, {});
}

OSErr GetEOF(SInt16 refNum, SInt32* logEOF) {
    OpenFork* fork = FindFork(refNum);
    if (!fork) return rfNumErr;
    *logEOF = SInt32(fork->data.size());
    return Report(noErr, {});
}

OSErr SetEOF(SInt16 refNum, SInt32 logEOF) {
    OpenFork* fork = FindFork(refNum);
    if (!fork) return rfNumErr;
    if (logEOF < 0) return Report(paramErr, "a fork cannot have a negative size");
    if (!fork->writable) return Report(wrPermErr, "\"" + fork->path + "\" is open for reading only");
    try {
        fork->data.resize(size_t(logEOF), 0);
    } catch (const std::bad_alloc&) { return Report(memFullErr, "not enough memory to extend \"" + fork->path + "\""); }
    // A mark past the new end is pulled back to it.
    fork->mark = std::min<SInt64>(fork->mark, logEOF);
    fork->dirty = true;
    return Report(noErr, {});
}

OSErr GetFPos(SInt16 refNum, SInt32* filePos) {
    OpenFork* fork = FindFork(refNum);
    if (!fork) return rfNumErr;
    *filePos = SInt32(fork->mark);
    return Report(noErr, {});
}

// Only a target inside 0 ... size moves the mark exactly. A negative target fails with posErr and
// leaves the mark alone. A target past the end moves the mark to the end and returns eofErr: with
// 100 bytes, fsFromStart 150 leaves the mark at 100, and fsFromLEOF -10 gives 90.
OSErr SetFPos(SInt16 refNum, SInt16 posMode, SInt32 posOffset) {
    OpenFork* fork = FindFork(refNum);
    if (!fork) return rfNumErr;
    SInt64 size = SInt64(fork->data.size());
    SInt64 target = 0;
    switch (posMode) {
        case fsAtMark: return Report(noErr, {});
        case fsFromStart: target = posOffset; break;
        case fsFromLEOF: target = size + posOffset; break;
        case fsFromMark: target = fork->mark + posOffset; break;
        default: return Report(paramErr, "unknown positioning mode " + std::to_string(posMode));
    }
    if (target < 0) return Report(posErr, "a position before the start of the fork");
    if (target > size) {
        fork->mark = size;
        return Report(eofErr, "a position past the end of the fork");
    }
    fork->mark = target;
    return Report(noErr, {});
}

OSErr FSClose(SInt16 refNum) {
    auto& forks = OpenForks();
    auto it = forks.find(refNum);
    if (it == forks.end()) return Report(rfNumErr, "no open fork with reference number " + std::to_string(refNum));
    // The entry is removed before any write back, so the reference number is freed even when
    // WriteDataFork fails. Forks that were never changed are not written.
    OpenFork fork = std::move(it->second);
    forks.erase(it);
    if (!fork.dirty) return Report(noErr, {});
    return WriteDataFork(fork.path, fork.data);
}
