#include "framework/toolbox/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"

#ifndef VANTIX_SOURCE_DIR
#define VANTIX_SOURCE_DIR "."
#endif

namespace {

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// The private temporary-items folder of a run whose usual one is not the user's own, and what
// the user is to be told of it.
std::string pFallbackTemporary;
std::string pFallbackFor;  // the folder it stands in for
std::string pFolderNotice;
int pFallbackLockFD = -1;  // owned for the run: tells other instances the private folder is in use
// The preferences folder of a run that must not touch the user's (unset: the user's; empty:
// none at all).
std::optional<std::string> pPreferencesFolder;

std::string AbsoluteEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

std::string HomeFolder() {
    if (std::string home = AbsoluteEnvironment("HOME"); !home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Makes path and any missing folders above it.
OSErr MakeFolders(const std::string& path, mode_t mode, std::string* why) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return noErr;
        SetWhy(why, "\"" + path + "\" is a file where a folder is needed");
        return dupFNErr;
    }
    std::string parent = FolderOfPath(path);
    if (parent != path && parent != "/" && parent != ".") {
        if (OSErr err = MakeFolders(parent, 0700, why); err != noErr) return err;
    }
    if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST) {
        int error = errno;
        SetWhy(why, "cannot make the folder \"" + path + "\": " + std::strerror(error));
        return OSErrFromErrno(error);
    }
    return noErr;
}

// Whether the name is one mkdtemp makes from "<folder name>-XXXXXX".
bool IsPrivateFolderName(const std::string& name, const std::string& folderName) {
    constexpr size_t kUniqueLength = 6;
    return name.size() == folderName.size() + 1 + kUniqueLength &&
           name.compare(0, folderName.size(), folderName) == 0 && name[folderName.size()] == '-';
}

// Removes the private folders, this user's, that runs which have ended made beside `folder`: a
// running instance holds a lock on its own.
void RemoveEndedPrivateFolders(const std::string& folder) {
    const std::string parent = FolderOfPath(folder), folderName = NameOfPath(folder);
    DIR* dir = opendir(parent.c_str());
    if (!dir) return;
    std::vector<std::string> candidates;
    while (const dirent* entry = readdir(dir))
        if (IsPrivateFolderName(entry->d_name, folderName)) candidates.push_back(parent + "/" + entry->d_name);
    closedir(dir);
    for (const std::string& candidate : candidates) {
        struct stat st;
        if (lstat(candidate.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) continue;
        const int fd = open(candidate.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Best effort: what cannot be removed now is tried again at the next start.
            std::error_code ignored;
            std::filesystem::remove_all(candidate, ignored);
        }
        close(fd);
    }
}

// A private folder made beside `folder` and locked for the run; empty when none can be made.
std::string MakeLockedPrivateFolder(const std::string& folder, int* error) {
    constexpr int kTries = 10;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string pattern = folder + "-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            *error = errno;
            return {};
        }
        const int fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st;
        // Another start's clean-up may have taken it for an ended run's before the lock was held.
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &st) == 0 && st.st_nlink > 0) {
            pFallbackLockFD = fd;
            return pattern;
        }
        if (fd >= 0) close(fd);
    }
    *error = EAGAIN;
    return {};
}

OSErr FindTemporaryFolder(bool create, std::string* path, std::string* why) {
    std::string base = AbsoluteEnvironment("TMPDIR");
    if (base.empty()) base = "/tmp";
    std::string folder = WithoutTrailingSlashes(base) + "/vantix-" + std::to_string(getuid());
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0) {
        if (!create) {
            SetWhy(why, "no temporary-items folder \"" + folder + "\"");
            return fnfErr;
        }
        if (OSErr err = MakeFolders(base, 0700, why); err != noErr) return err;
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            int error = errno;
            SetWhy(why, "cannot make the folder \"" + folder + "\": " + std::strerror(error));
            return OSErrFromErrno(error);
        }
        if (lstat(folder.c_str(), &st) != 0) {
            SetWhy(why, "cannot find the folder \"" + folder + "\" just made");
            return ioErr;
        }
    }
    // The parent is writable by everyone: a folder planted there by someone else must not be used.
    // The program goes on in a private folder of its own, made once a run, and says so.
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        struct stat made;
        const bool madeStands = !pFallbackTemporary.empty() && pFallbackFor == folder &&
                                lstat(pFallbackTemporary.c_str(), &made) == 0 && S_ISDIR(made.st_mode) &&
                                made.st_uid == getuid();
        if (!madeStands) {
            if (pFallbackLockFD >= 0) close(pFallbackLockFD);
            pFallbackLockFD = -1;
            RemoveEndedPrivateFolders(folder);
            int error = 0;
            const std::string pattern = MakeLockedPrivateFolder(folder, &error);
            if (pattern.empty()) {
                SetWhy(why, "\"" + folder + "\" is not a folder of this user's own, and no private one can be made: " +
                                std::strerror(error));
                return permErr;
            }
            pFallbackTemporary = pattern;
            pFallbackFor = folder;
            pFolderNotice = "\"" + folder + "\" is not a folder of this user's own: temporary files go to \"" +
                            pattern + "\" in this run.";
        }
        *path = pFallbackTemporary;
        return noErr;
    }
    *path = folder;
    return noErr;
}

OSErr FindPreferencesFolder(bool create, std::string* path, std::string* why) {
    if (pPreferencesFolder && pPreferencesFolder->empty()) {
        SetWhy(why, "this run keeps no preferences");
        return fnfErr;
    }
    std::string base = AbsoluteEnvironment("XDG_CONFIG_HOME");
    if (base.empty()) base = WithoutTrailingSlashes(HomeFolder()) + "/.config";
    std::string folder =
        pPreferencesFolder ? WithoutTrailingSlashes(*pPreferencesFolder) : WithoutTrailingSlashes(base) + "/vantix";
    if (GetHostItemKind(folder) != HostItemKind::Folder) {
        if (!create) {
            SetWhy(why, "no preferences folder \"" + folder + "\"");
            return fnfErr;
        }
        if (OSErr err = MakeFolders(folder, 0700, why); err != noErr) return err;
    }
    *path = folder;
    return noErr;
}

}  // namespace

void SetPreferencesFolderOfRun(std::optional<std::string> folder) { pPreferencesFolder = std::move(folder); }

bool RunKeepsPreferences() { return !pPreferencesFolder || !pPreferencesFolder->empty(); }

std::string TakeFolderNotice() { return std::exchange(pFolderNotice, std::string()); }

OSErr FindFolder(OSType folderType, bool createFolder, std::string* path, std::string* why) {
    switch (folderType) {
        case kTemporaryFolderType: return FindTemporaryFolder(createFolder, path, why);
        case kPreferencesFolderType: return FindPreferencesFolder(createFolder, path, why);
        case kSharedSupportFolderType: {
            const char* overridden = std::getenv("VANTIX_SHARED_SUPPORT");
            *path = overridden && overridden[0] ? WithoutTrailingSlashes(overridden)
                                                : std::string(VANTIX_SOURCE_DIR) + "/resources/SharedSupport";
            return noErr;
        }
        default: SetWhy(why, "unknown folder type '" + FourCCBytes(folderType) + "'"); return paramErr;
    }
}

OSErr FindFolderSpec(OSType folderType, bool createFolder, FSSpec* folder, std::string* why) {
    std::string path;
    if (OSErr err = FindFolder(folderType, createFolder, &path, why); err != noErr) return err;
    OSErr err = FSMakeFSSpecFromPath(path, folder);
    if (err != noErr) SetWhy(why, FileErrorMessage());
    return err;
}

OSErr FolderListing::Read(const std::string& folderPath, std::string* why) {
    fFolder = folderPath;
    fNames.clear();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folderPath.c_str()), closedir);
    if (!dir) {
        int error = errno;
        SetWhy(why, "cannot list the folder \"" + folderPath + "\": " + std::strerror(error));
        return error == ENOENT || error == ENOTDIR ? dirNFErr : OSErrFromErrno(error);
    }
    while (const dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || name.compare(0, 2, "._") == 0 ||
            name.compare(0, std::strlen(kTemporaryFilePrefix), kTemporaryFilePrefix) == 0) {
            continue;
        }
        HostItemKind kind = GetHostItemKind(folderPath + "/" + name);
        // Devices and pipes are not Mac files; a link to nothing may still be deleted by name.
        if (kind == HostItemKind::Other) continue;
        fNames.push_back(std::move(name));
    }
    std::sort(fNames.begin(), fNames.end());
    return noErr;
}

OSErr FolderListing::GetIndItem(SInt32 index, CatalogItem* item) const {
    if (index < 1 || index > Count()) return fnfErr;
    const std::string& diskName = fNames[size_t(index - 1)];
    *item = CatalogItem{};
    item->spec = FSSpec{fFolder, DiskNameToMacName(diskName), diskName};
    std::string path = item->spec.Path();
    switch (GetHostItemKind(path)) {
        case HostItemKind::Folder:
            item->isFolder = true;
            item->fileType = kFolderFileType;
            item->creator = kFolderCreator;
            return noErr;
        case HostItemKind::File: break;
        default:
            item->infoError = fnfErr;
            item->infoMessage = "\"" + path + "\" is gone";
            return noErr;
    }
    MacFileInfo info;
    item->infoError = ReadMacFileInfo(path, &info, &item->infoMessage);
    if (item->infoError != noErr) return noErr;
    MacFileImage image;  // for reading the Finder info's fields
    image.finderInfo = info.finderInfo;
    item->fileType = image.FileType();
    item->creator = image.Creator();
    item->finderFlags = image.FinderFlags();
    item->dataForkSize = info.dataForkSize;
    item->rsrcForkSize = info.rsrcForkSize;
    item->form = info.form;
    return noErr;
}
