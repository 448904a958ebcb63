#include "app/documents/TempResFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/events/Input.h"
#include "app/util/RsrcUtilities.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Folders.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/Resources.h"

namespace {

// Beside the file; its name starts with the files layer's temporary prefix, so that folder
// listings leave it out.
std::string LockPathOf(const std::string& folder, const std::string& diskName) {
    return folder + "/" + kTemporaryFilePrefix + "lock-" + diskName;
}

// The lock file's descriptor with the lock taken, or -1 when another holder has it.
int TakeLock(const std::string& lockPath) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) ThrowException_AC(OSErrFromErrno(errno), "cannot make the lock file \"" + lockPath + "\"");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The file and its sidecar, where its resources are kept.
void MarkThrowaway(const std::string& path, bool throwaway) {
    SetHostFileThrowaway(path, throwaway);
    SetHostFileThrowaway(SidecarPath(path), throwaway);
}

// The names, without the prefix, that the folder's items starting with the prefix belong to,
// where no item of that name is left (a lock or sidecar whose file is gone).
std::vector<std::string> ItemsWhoseOwnerIsGone(const std::string& folderPath, std::string_view prefix) {
    std::vector<std::string> owners;
    DIR* dir = ::opendir(folderPath.c_str());
    if (!dir) return owners;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        std::string owner(name.substr(prefix.size()));
        if (GetHostItemKind(folderPath + "/" + owner) == HostItemKind::Missing) owners.push_back(std::move(owner));
    }
    ::closedir(dir);
    return owners;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::unique_ptr<CTempResFile> CTempResFile::Create(const std::string& folderPath, const CStr255_AC& prefix,
                                                   OSType fileType, OSType creator, ForkContainer form) {
    std::unique_ptr<CTempResFile> file(new CTempResFile);
    const std::string ticks = std::to_string(TickCount());
    constexpr int kMaxTries = 1000;
    for (int attempt = 1;; ++attempt) {
        if (attempt > kMaxTries) ThrowException_AC(dupFNErr, "no free name for a temporary file");
        std::string name = prefix.ToString() + ticks;
        if (attempt > 1) name += "-" + std::to_string(attempt);
        FSSpec spec;
        OSErr error = FSMakeFSSpec(folderPath, name, &spec);
        if (error == noErr) continue;  // taken
        if (error != fnfErr) ThrowIfError_AC(error, FileErrorMessage());
        // The lock comes first: from the moment the file exists it is marked as in use.
        std::string lockPath = LockPathOf(folderPath, spec.diskName);
        int fd = TakeLock(lockPath);
        if (fd < 0) continue;
        // Nothing finds the file again after a crash (the next start deletes it), so none of its
        // writes is worth waiting for the disk.
        MarkThrowaway(spec.Path(), true);
        error = FSpCreate(spec, creator, fileType);
        if (error == dupFNErr) {
            MarkThrowaway(spec.Path(), false);
            ::close(fd);
            continue;
        }
        if (error != noErr) {
            MarkThrowaway(spec.Path(), false);
            ::close(fd);
            ::unlink(lockPath.c_str());
            ThrowIfError_AC(error, FileErrorMessage());
        }
        file->fSpec = spec;
        file->fLockFD = fd;
        file->fLockPath = lockPath;
        break;
    }
    const std::string path = file->fSpec.Path();
    CreateResFile(path, form);
    if (ResError() == noErr) file->fRefNum = OpenResFile(path, fsRdWrPerm);
    if (ResError() != noErr || file->fRefNum == kResFileNotOpened) {
        OSErr error = ResError() != noErr ? ResError() : ioErr;
        std::string why = ResErrorMessage();
        try {
            file->Delete();
        } catch (const CException_AC&) {
            // The first failure is the one to report; the half-made file is left to the next
            // start's clean-up.
        }
        ThrowIfError_AC(error, why);
    }
    return file;
}

CTempResFile::~CTempResFile() { Close(); }

void CTempResFile::Close() {
    if (fRefNum != kResFileNotOpened) {
        CloseResFile(fRefNum);
        fRefNum = kResFileNotOpened;
    }
    if (!fSpec.name.empty()) MarkThrowaway(fSpec.Path(), false);
    if (fLockFD >= 0) {
        ::close(fLockFD);
        fLockFD = -1;
    }
}

void CTempResFile::Delete() {
    if (fRefNum != kResFileNotOpened) {
        // Its changes would be written and flushed only to be deleted.
        CloseResFileDiscarding(fRefNum);
        fRefNum = kResFileNotOpened;
    }
    OSErr error = FSpExists(fSpec) ? FSpDelete(fSpec) : noErr;
    std::string why = error != noErr ? FileErrorMessage() : std::string();
    MarkThrowaway(fSpec.Path(), false);
    if (error == noErr && !fLockPath.empty()) ::unlink(fLockPath.c_str());
    if (fLockFD >= 0) {
        ::close(fLockFD);
        fLockFD = -1;
    }
    ThrowIfError_AC(error, why);
}

bool CTempResFile::IsHeld(const std::string& path) {
    std::string lockPath = LockPathOf(FolderOfPath(path), NameOfPath(path));
    if (GetHostItemKind(lockPath) != HostItemKind::File) return false;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

bool CTempResFile::DeleteUnlessHeld(const FSSpec& spec) {
    std::string lockPath = LockPathOf(spec.parent, spec.diskName);
    int fd = TakeLock(lockPath);
    if (fd < 0) return false;
    OSErr error = FSpDelete(spec);
    std::string why = error != noErr ? FileErrorMessage() : std::string();
    ::unlink(lockPath.c_str());
    ::close(fd);
    ThrowIfError_AC(error, why);
    return true;
}

void CTempResFile::RemoveStaleLocks(const std::string& folderPath) {
    const std::string lockPrefix = std::string(kTemporaryFilePrefix) + "lock-";
    for (const std::string& owner : ItemsWhoseOwnerIsGone(folderPath, lockPrefix)) {
        const std::string lockPath = folderPath + "/" + lockPrefix + owner;
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        // A holder is making its file right now; its lock stays.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(lockPath.c_str());
        ::close(fd);
    }
}

void CTempResFile::RemoveStaleSidecars(const std::string& folderPath, std::string_view prefix) {
    constexpr std::string_view kSidecarPrefix = "._";
    for (const std::string& owner : ItemsWhoseOwnerIsGone(folderPath, kSidecarPrefix)) {
        if (!IsTempFileName(owner, prefix)) continue;
        const std::string lockPath = LockPathOf(folderPath, owner);
        const int fd = TakeLock(lockPath);
        // Its holder is making or deleting the file right now.
        if (fd < 0) continue;
        ::unlink((folderPath + "/" + std::string(kSidecarPrefix) + owner).c_str());
        ::unlink(lockPath.c_str());
        ::close(fd);
    }
}

bool CTempResFile::IsTempFileName(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
    std::string_view rest = name.substr(prefix.size());
    size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return AllDigits(rest);
    std::string_view counter = rest.substr(dash + 1);
    return AllDigits(rest.substr(0, dash)) && AllDigits(counter) && counter.front() != '0';
}

std::string CTempResFile::GetTemporaryFolder() {
    std::string path;
    std::string why;
    ThrowIfError_AC(FindFolder(kTemporaryFolderType, true, &path, &why), why);
    return path;
}

CStr255_AC CTempResFile::GetTempFilePrefix(ResID id) {
    CUseApplicationResFile useApplication;
    Handle h = GetResource('STR ', id);
    ThrowIfNULLResource_AC(h);
    // The length byte is checked against the resource's size before the text is taken.
    const Size size = GetHandleSize(h);
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*h);
    if (size < 1 || !bytes || Size(bytes[0]) + 1 > size)
        ThrowException_AC(kMalformedTextErr, "the temporary files' name prefix is malformed");
    CStr255_AC prefix = CStr255_AC::FromPascal(bytes);
    if (prefix.IsEmpty()) ThrowException_AC(kMalformedTextErr, "the temporary files' name prefix is empty");
    return prefix;
}
