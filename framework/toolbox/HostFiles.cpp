#include "framework/toolbox/HostFiles.h"

#include <dirent.h>
#include <endian.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <set>
#include <string_view>

#include "framework/toolbox/MacErrors.h"

namespace {

HostFileStep pFaultStep = HostFileStep::CreateTemporary;
int pFaultCountdown = 0;
struct stat pKillFolder {};
int pKillCountdown = 0;
std::string pDeniedPath;
std::set<std::string> pThrowawayPaths;
long pProcessID = 0;  // 0: the real one
bool pRefuseHardLinks = false;

bool WriteDenied(const std::string& path) {
    if (pDeniedPath.empty()) return false;
    return path == pDeniedPath ||
           (path.size() > pDeniedPath.size() && path.compare(0, pDeniedPath.size(), pDeniedPath) == 0 &&
            path[pDeniedPath.size()] == '/');
}

// True when the injected fault hits this occurrence of the step.
bool FaultHits(HostFileStep step) {
    if (pFaultCountdown <= 0 || step != pFaultStep) return false;
    return --pFaultCountdown == 0;
}

// Ends the process here when the injected kill is due at this rename onto `to`.
void KillIfDue(const std::string& to) {
    if (pKillCountdown <= 0) return;
    struct stat folder;
    if (stat(FolderOfPath(to).c_str(), &folder) != 0 || folder.st_dev != pKillFolder.st_dev ||
        folder.st_ino != pKillFolder.st_ino)
        return;
    if (--pKillCountdown == 0) kill(getpid(), SIGKILL);
}

void SetWhy(std::string* why, const std::string& text) {
    if (why) *why = text;
}

std::string Describe(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

// The file a symbolic link names, so that replacing it keeps the link.
std::string ResolveForWriting(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved)) return resolved;
    return path;  // a dangling link is replaced by the file itself
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Best effort: the renames are done; a folder that cannot be flushed changes nothing we could undo.
    (void)fsync(fd);
    close(fd);
}

OSErr OpenRegularFile(const std::string& path, int* fdOut, SInt64* size, std::string* why) {
    // Non-blocking so that a FIFO in a folder cannot hang the reader; regular files ignore the flag.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        SetWhy(why, Describe("cannot open", path, error));
        return OSErrFromErrno(error);
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        SetWhy(why, "\"" + path + "\" is not a file");
        return notAFileErr;
    }
    *fdOut = fd;
    *size = st.st_size;
    return noErr;
}

// A batch of more than one rename that a kill stops half-way leaves its targets mixed, its new
// contents in temporaries and the old ones moved aside, all of which look stale to the next
// clean-up. So before the first rename such a batch writes a record (a journal) into each folder
// it changes, naming that folder's renames in order; the clean-up finishes a journal whose writer
// is gone before it removes anything, and a journal that cannot be finished keeps what it names.
//
// A journal acts only in the folder it stands in, whatever that folder is called by then: it
// names files by their plain names there, and knows them by their size and contents, which
// survive the folder being renamed, moved, copied or mounted again, as a path, a device or an
// inode does not. Its writer holds a lock on it (and on every temporary and backup of its own)
// for as long as it runs; the system drops the lock when the writer dies, however it ends, and
// however many processes have had its ID.
constexpr const char* kJournalTag = "journal-";
constexpr const char* kJournalHeader = "vantix-replace 2\n";
constexpr const char* kJournalEnd = "end\n";
constexpr size_t kMaxJournalSize = 1 << 20;

// A file as the batch found or made it, so that a name given to another file since is left alone.
// kByStat is a file known by its size and modification time (hash holds the time in
// nanoseconds), as a record of the earlier form knew it; no record of this form holds it.
struct FileID {
    enum Kind : UInt64 { kMissing = 0, kFile = 1, kOther = 2, kByStat = 3 };
    UInt64 kind = kMissing, size = 0, hash = 0;
    bool operator==(const FileID&) const = default;
    bool Exists() const { return kind != kMissing; }
};

// A 64-bit hash of a file's contents, eight bytes (little-endian) a step, whatever pieces they
// come in: enough to tell a file from another put at its name, not a defence against forgery (a
// journal is followed only when its owner is this user). Eight bytes a step keeps it a small part
// of a save's time even for a large fork.
class ContentHash {
public:
    void Add(const UInt8* bytes, size_t count) {
        while (count > 0) {
            if (fPending == 0 && count >= 8) {
                UInt64 word;
                std::memcpy(&word, bytes, 8);
                Mix(le64toh(word));
                bytes += 8;
                count -= 8;
                continue;
            }
            fBytes[fPending++] = *bytes++;
            --count;
            if (fPending == 8) {
                UInt64 word;
                std::memcpy(&word, fBytes, 8);
                Mix(le64toh(word));
                fPending = 0;
            }
        }
    }
    UInt64 Value() const {
        UInt64 last = 0;
        for (size_t i = 0; i < fPending; ++i) last |= UInt64(fBytes[i]) << (8 * i);
        ContentHash end = *this;
        end.Mix(last ^ (UInt64(fPending) << 56));
        return end.fValue;
    }

private:
    void Mix(UInt64 word) {
        fValue = (fValue ^ word) * 0x9E3779B97F4A7C15ULL;
        fValue ^= fValue >> 29;
    }
    UInt64 fValue = 0xcbf29ce484222325ULL;
    UInt8 fBytes[8] = {};
    size_t fPending = 0;
};

// The ID of the file open as fd; its contents are read only when the size matches the one it is
// compared with (a size that differs already tells the files apart).
FileID IDOfOpenFile(int fd, const FileID* compareWith = nullptr) {
    struct stat st;
    if (fstat(fd, &st) != 0) return {FileID::kOther, 0, 0};
    if (!S_ISREG(st.st_mode)) return {FileID::kOther, 0, 0};
    FileID id{FileID::kFile, UInt64(st.st_size), 0};
    if (compareWith && compareWith->size != id.size) return id;
    ContentHash hash;
    std::vector<UInt8> buffer(64 * 1024);
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(fd, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {FileID::kOther, 0, 0};
        if (n == 0) break;
        hash.Add(buffer.data(), size_t(n));
        at += n;
    }
    id.hash = hash.Value();
    return id;
}

// The ID of the item of that name in the folder; a symbolic link is an item of its own, never
// the file it names.
FileID IDAt(int folder, const std::string& name, const FileID* compareWith = nullptr) {
    struct stat st;
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if (!S_ISREG(st.st_mode)) return {FileID::kOther, 0, 0};
    const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {FileID::kOther, 0, 0};
    const FileID id = IDOfOpenFile(fd, compareWith);
    close(fd);
    return id;
}

bool Matches(int folder, const std::string& name, const FileID& expected) {
    if (expected.kind != FileID::kByStat) return IDAt(folder, name, &expected) == expected;
    struct stat st;
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           UInt64(st.st_size) == expected.size &&
           UInt64(st.st_mtim.tv_sec) * 1000000000ULL + UInt64(st.st_mtim.tv_nsec) == expected.hash;
}

void AppendID(std::string& out, const FileID& id) {
    for (UInt64 each : {id.kind, id.size, id.hash}) out += " " + std::to_string(each);
}

// One rename of a batch, by plain names in the journal's folder.
struct JournalStep {
    bool removal = false;
    std::string target;
    std::string aside;   // the new contents' temporary, or where a removal moves the file
    std::string backup;  // the target's previous contents, kept while the batch runs; may be empty
    FileID targetID;     // the target before the batch
    FileID asideID;      // the temporary; for a removal, the target it moves aside
};

// Each item of a line follows a blank: a number, or a length, a colon and that many bytes.
void AppendField(std::string& out, const std::string& field) {
    out += " " + std::to_string(field.size()) + ":" + field;
}

std::string JournalText(const std::vector<JournalStep>& steps) {
    std::string text = kJournalHeader;
    for (const JournalStep& step : steps) {
        text += step.removal ? "R" : "F";
        AppendField(text, step.target);
        AppendField(text, step.aside);
        AppendField(text, step.backup);
        AppendID(text, step.targetID);
        AppendID(text, step.asideID);
        text += "\n";
    }
    return text + kJournalEnd;
}

// A bounded reader of the journal's text: every length is checked against what is left.
class JournalReader {
public:
    explicit JournalReader(std::string_view text) : fText(text) {}
    bool Literal(std::string_view word) {
        if (fText.substr(fAt, word.size()) != word) return false;
        fAt += word.size();
        return true;
    }
    bool Number(UInt64* value) {
        size_t digits = 0;
        UInt64 n = 0;
        while (fAt < fText.size() && fText[fAt] >= '0' && fText[fAt] <= '9') {
            const UInt64 digit = UInt64(fText[fAt++] - '0');
            if (n > (UINT64_MAX - digit) / 10) return false;
            n = n * 10 + digit;
            ++digits;
        }
        *value = n;
        return digits > 0;
    }
    bool Field(std::string* field) {
        UInt64 length = 0;
        if (!Literal(" ") || !Number(&length) || !Literal(":") || length > fText.size() - fAt) return false;
        field->assign(fText.substr(fAt, size_t(length)));
        fAt += size_t(length);
        return true;
    }
    bool ID(FileID* id) {
        for (UInt64* each : {&id->kind, &id->size, &id->hash})
            if (!Literal(" ") || !Number(each)) return false;
        return id->kind <= FileID::kOther;
    }
    bool AtEnd() const { return fAt == fText.size(); }

private:
    std::string_view fText;
    size_t fAt = 0;
};

// A name of an item right in the folder: no path, nothing above it.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// The writer's ID in a temporary's name (the prefix, digits, a dash); 0 for any other name.
long WriterOfName(const std::string& name) {
    const size_t prefixLength = std::strlen(kTemporaryFilePrefix);
    if (name.compare(0, prefixLength, kTemporaryFilePrefix) != 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefixLength, &end, 10);
    return end != name.c_str() + prefixLength && *end == '-' && pid > 0 ? pid : 0;
}

bool IsTemporaryName(const std::string& name) { return IsPlainName(name) && WriterOfName(name) > 0; }

// The journal's steps; false for a journal written only in part (no rename has run then) or one
// that names anything but plain names in its folder, with temporaries and backups of a writer.
bool ParseJournal(std::string_view text, std::vector<JournalStep>* steps) {
    JournalReader reader(text);
    if (!reader.Literal(kJournalHeader)) return false;
    while (!reader.Literal(kJournalEnd)) {
        JournalStep step;
        if (reader.Literal("R"))
            step.removal = true;
        else if (!reader.Literal("F"))
            return false;
        if (!reader.Field(&step.target) || !reader.Field(&step.aside) || !reader.Field(&step.backup) ||
            !reader.ID(&step.targetID) || !reader.ID(&step.asideID) || !reader.Literal("\n"))
            return false;
        if (!IsPlainName(step.target) || WriterOfName(step.target) > 0 || !IsTemporaryName(step.aside) ||
            (!step.backup.empty() && !IsTemporaryName(step.backup)) || step.backup == step.aside)
            return false;
        steps->push_back(std::move(step));
    }
    return reader.AtEnd() && !steps->empty();
}

// The steps of a record of the earlier form, which named whole paths and knew files by device,
// inode, size and modification time: followed only where every path lies in folderPath as the
// clean-up names it (the folder has not moved since), its files then known by size and time.
bool ParseFormerJournal(std::string_view text, const std::string& folderPath, std::vector<JournalStep>* steps) {
    JournalReader reader(text);
    if (!reader.Literal("vantix-replace 1\n")) return false;
    auto id = [&](FileID* out) {
        UInt64 device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
        for (UInt64* each : {&device, &inode, &size, &seconds, &nanoseconds})
            if (!reader.Literal(" ") || !reader.Number(each)) return false;
        if (seconds > UINT64_MAX / 1000000000ULL - 1 || nanoseconds >= 1000000000ULL) return false;
        *out = inode == 0 ? FileID{} : FileID{FileID::kByStat, size, seconds * 1000000000ULL + nanoseconds};
        return true;
    };
    auto inFolder = [&](std::string* path) {
        if (FolderOfPath(*path) != folderPath) return false;
        *path = NameOfPath(*path);
        return true;
    };
    while (!reader.Literal(kJournalEnd)) {
        JournalStep step;
        if (reader.Literal("R"))
            step.removal = true;
        else if (!reader.Literal("F"))
            return false;
        if (!reader.Field(&step.target) || !reader.Field(&step.aside) || !id(&step.targetID) || !id(&step.asideID) ||
            !reader.Literal("\n"))
            return false;
        if (!inFolder(&step.target) || !inFolder(&step.aside) || !IsPlainName(step.target) ||
            WriterOfName(step.target) > 0 || !IsTemporaryName(step.aside))
            return false;
        steps->push_back(std::move(step));
    }
    return reader.AtEnd() && !steps->empty();
}

// Whether the name is a journal, and its writer's ID.
bool IsJournalName(const std::string& name) {
    if (WriterOfName(name) == 0) return false;
    const size_t dash = name.find('-', std::strlen(kTemporaryFilePrefix));
    return name.compare(dash + 1, std::strlen(kJournalTag), kJournalTag) == 0;
}

OSErr ReadUpTo(int fd, const std::string& path, UInt8* into, size_t count, size_t* got, std::string* why) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = read(fd, into + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            SetWhy(why, Describe("cannot read", path, error));
            return ioErr;
        }
        if (n == 0) break;
        done += size_t(n);
    }
    *got = done;
    return noErr;
}

}  // namespace

OSErr OSErrFromErrno(int error) {
    switch (error) {
        case 0: return noErr;
        case ENOENT: return fnfErr;
        case ENOTDIR: return dirNFErr;
        case EACCES:
        case EPERM: return permErr;
        case EROFS: return wPrErr;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return dskFulErr;
        case EEXIST: return dupFNErr;
        case ENAMETOOLONG: return bdNamErr;
        case EISDIR: return notAFileErr;
        case ENOTEMPTY:
        case EBUSY: return fBsyErr;
        case EMFILE:
        case ENFILE: return tmfoErr;
        case ENOMEM: return memFullErr;
        default: return ioErr;
    }
}

HostItemKind GetHostItemKind(const std::string& path, SInt64* size) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return HostItemKind::Missing;
    if (S_ISDIR(st.st_mode)) return HostItemKind::Folder;
    if (!S_ISREG(st.st_mode)) return HostItemKind::Other;
    if (size) *size = st.st_size;
    return HostItemKind::File;
}

OSErr ReadWholeFile(const std::string& path, std::vector<UInt8>* bytes, std::string* why) {
    return ReadFileHead(path, SIZE_MAX, bytes, why);
}

OSErr ReadFileHead(const std::string& path, size_t maxBytes, std::vector<UInt8>* bytes, std::string* why) {
    return ReadFileRange(path, 0, maxBytes, bytes, why);
}

OSErr ReadFileRange(const std::string& path, UInt64 offset, size_t maxBytes, std::vector<UInt8>* bytes,
                    std::string* why) {
    int fd = -1;
    SInt64 size = 0;
    if (OSErr err = OpenRegularFile(path, &fd, &size, why); err != noErr) return err;
    if (FaultHits(HostFileStep::Read)) {
        close(fd);
        SetWhy(why, Describe("cannot read", path, EIO));
        return ioErr;
    }
    if (offset >= UInt64(size)) {
        close(fd);
        bytes->clear();
        return noErr;
    }
    if (offset > 0 && lseek(fd, off_t(offset), SEEK_SET) < 0) {
        const int error = errno;
        close(fd);
        SetWhy(why, Describe("cannot read", path, error));
        return OSErrFromErrno(error);
    }
    size = SInt64(UInt64(size) - offset);
    size_t want = UInt64(size) < maxBytes ? size_t(size) : maxBytes;
    OSErr err = noErr;
    try {
        bytes->assign(want, 0);
        size_t got = 0;
        err = ReadUpTo(fd, path, bytes->data(), want, &got, why);
        bytes->resize(got);  // a file that shrank meanwhile reads as what is there
    } catch (const std::bad_alloc&) {
        bytes->clear();
        SetWhy(why, "not enough memory to read \"" + path + "\" (" + std::to_string(size) + " bytes)");
        err = memFullErr;
    }
    close(fd);
    return err;
}

std::string FolderOfPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOfPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

long OwnProcessID() { return pProcessID > 0 ? pProcessID : long(getpid()); }

// Whether no process has the ID (the writer of a leftover has ended); never this process.
bool ProcessGone(long pid) { return pid != OwnProcessID() && kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// A writer's lock on a file of its own, held while fd stays open; a clean-up that holds it for a
// moment is waited for. False where the file system has no locks: the ID in the name decides there.
bool LockOwnFile(int fd) {
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

// Whether fd is still the item of that name: a clean-up may have taken it for a dead writer's
// leftover between its making and the lock.
bool StillNamed(int fd, const std::string& path) {
    struct stat open, named;
    return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Whether the writer of the leftover of that name in the folder is gone. Then *lock is a
// descriptor holding the leftover's lock (-1 for an item without one, a link), to be closed once
// the leftover is dealt with, so that no writer or other clean-up takes it meanwhile.
bool TakeLeftover(int folder, const std::string& name, int* lock) {
    *lock = -1;
    const long pid = WriterOfName(name);
    const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ProcessGone(pid);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && ProcessGone(pid))) {
        *lock = fd;
        return true;
    }
    close(fd);
    return false;
}

// A name a user finds in the folder for a file that a replacement killed half-way moved aside or
// left at a name where it would be taken for another file's: the target's own name shown (no
// leading dot) with a note, numbered when taken. Never replaces anything.
bool KeepVisible(int folder, const std::string& from, const std::string& target) {
    std::string base = target.substr(std::min(target.find_first_not_of('.'), target.size()));
    if (base.empty()) base = "file";
    // Room for the note within NAME_MAX, cut between characters.
    if (base.size() > 180) {
        size_t cut = 180;
        while (cut > 0 && (UInt8(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    base += " (kept from an unfinished save)";
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? base : base + " " + std::to_string(n);
        if (renameat2(folder, from.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system that cannot rename without replacing: the name is tested first.
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
        return renameat(folder, from.c_str(), folder, name.c_str()) == 0;
    }
    return false;
}

bool ItemExists(int folder, const std::string& name) {
    struct stat st;
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Finishes the renames a killed writer's journal names, in the journal's folder: a temporary
// still there goes over its target, a file still to be removed goes. That is done only while
// every target is what the batch found or what it left; a name given to another file since (the
// user saved over it, or copied a file there) makes the names the user's: nothing of the batch
// then stays where it would be taken for part of their file, and nothing the batch moved aside is
// given back beside it; the previous contents and what the batch had put in place are kept under
// names the user finds. True when nothing is left to do.
bool FinishJournal(int folder, const std::vector<JournalStep>& steps) {
    bool whole = true;
    for (const JournalStep& step : steps) {
        const bool asideThere = ItemExists(folder, step.aside);
        if (step.removal) {
            whole = whole && (asideThere ? !ItemExists(folder, step.target) && Matches(folder, step.aside, step.asideID)
                                         : Matches(folder, step.target, step.targetID));
        } else {
            whole = whole && (asideThere ? Matches(folder, step.aside, step.asideID) &&
                                               Matches(folder, step.target, step.targetID)
                                         : Matches(folder, step.target, step.asideID));
        }
    }
    bool finished = true;
    if (whole) {
        for (const JournalStep& step : steps) {
            if (step.removal) {
                if (ItemExists(folder, step.target) && unlinkat(folder, step.target.c_str(), 0) != 0) finished = false;
            } else if (ItemExists(folder, step.aside) &&
                       renameat(folder, step.aside.c_str(), folder, step.target.c_str()) != 0) {
                finished = false;
            }
        }
        if (!finished) return false;  // the previous contents stay until the renames are done
        (void)fsync(folder);
        for (const JournalStep& step : steps) {
            if (step.removal) (void)unlinkat(folder, step.aside.c_str(), 0);
            if (!step.backup.empty()) (void)unlinkat(folder, step.backup.c_str(), 0);
        }
        return true;
    }
    for (const JournalStep& step : steps) {
        if (step.removal) {
            if (ItemExists(folder, step.aside) && !KeepVisible(folder, step.aside, step.target)) finished = false;
            continue;
        }
        // New contents never put in place go; those put in place leave the name to the user's file.
        if (ItemExists(folder, step.aside) && unlinkat(folder, step.aside.c_str(), 0) != 0) finished = false;
        if (Matches(folder, step.target, step.asideID) && !KeepVisible(folder, step.target, step.target))
            finished = false;
        if (step.backup.empty() || !ItemExists(folder, step.backup)) continue;
        const FileID previous = IDAt(folder, step.backup);
        if (Matches(folder, step.target, previous)) {
            if (unlinkat(folder, step.backup.c_str(), 0) != 0) finished = false;
        } else if (!KeepVisible(folder, step.backup, step.target)) {
            finished = false;
        }
    }
    (void)fsync(folder);
    return finished;
}

// The names of writers' files in the folder (temporaries, backups, journals, staging folders).
std::vector<std::string> WritersNames(int folder) {
    std::vector<std::string> names;
    const int listed = dup(folder);
    DIR* dir = listed < 0 ? nullptr : fdopendir(listed);
    if (!dir) {
        if (listed >= 0) close(listed);
        return names;
    }
    while (const dirent* entry = readdir(dir))
        if (WriterOfName(entry->d_name) > 0) names.emplace_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Finishes the journals in the folder whose writers are gone; answers the names that a journal
// it could not finish, or that its writer or another clean-up still holds, needs: they stay.
std::set<std::string> FinishKilledReplacements(int folder, const std::string& folderPath,
                                               const std::vector<std::string>& names) {
    std::set<std::string> kept;
    for (const std::string& name : names) {
        if (!IsJournalName(name)) continue;
        const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Only a journal of this user's own writers is followed: one planted in a shared folder
        // must not move files about.
        struct stat st;
        const bool own = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() &&
                         UInt64(st.st_size) <= kMaxJournalSize;
        if (!own) {
            close(fd);
            kept.insert(name);  // not ours to remove either
            continue;
        }
        std::string text(size_t(st.st_size), '\0');
        size_t got = 0;
        if (ReadUpTo(fd, name, reinterpret_cast<UInt8*>(text.data()), text.size(), &got, nullptr) != noErr) got = 0;
        text.resize(got);
        std::vector<JournalStep> steps;
        // A record of the earlier form had no lock: its writer's ID tells whether it runs.
        const bool parsed = ParseJournal(text, &steps) ||
                            (ProcessGone(WriterOfName(name)) && ParseFormerJournal(text, folderPath, &steps));
        const bool held =
            flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || !ProcessGone(WriterOfName(name)));
        // A journal written only in part was stopped before any rename: it is stale as it stands.
        if (!held && !parsed) {
            close(fd);
            continue;
        }
        if (!held && FinishJournal(folder, steps)) {
            (void)unlinkat(folder, name.c_str(), 0);
            close(fd);
            continue;
        }
        // Its writer still runs, another clean-up is finishing it, or a step could not be done.
        kept.insert(name);
        for (const JournalStep& step : steps) {
            kept.insert(step.aside);
            if (!step.backup.empty()) kept.insert(step.backup);
        }
        close(fd);
    }
    return kept;
}

std::string UniqueSiblingName(const std::string& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    static unsigned counter = 0;
    std::string name = NameOfPath(target);
    if (name.size() > 160) name.resize(160);  // room for the prefix within NAME_MAX
    return FolderOfPath(target) + "/" + kTemporaryFilePrefix + std::to_string(OwnProcessID()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(generator() % 1000000007ULL) + "-" + name;
}

// Makes a file of a new unique name beside target, open for writing with the writer's lock
// taken, and answers its descriptor (-1 and errno on failure).
int CreateOwnFile(const std::string& target, std::string* path, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *path = UniqueSiblingName(target);
        if (FaultHits(HostFileStep::CreateTemporary)) {
            errno = ENOSPC;
            return -1;
        }
        if (WriteDenied(*path)) {
            errno = EACCES;
            return -1;
        }
        const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (!LockOwnFile(fd) || StillNamed(fd, *path)) return fd;
        close(fd);  // a clean-up removed it as it was made
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

HostFileBatch::~HostFileBatch() {
    for (const Step& step : fSteps) {
        if (!step.temporary.empty()) unlink(step.temporary.c_str());
    }
    ReleaseLocks();
}

void HostFileBatch::ReleaseLocks() {
    for (Step& step : fSteps) {
        for (int* lock : {&step.lock, &step.backupLock}) {
            if (*lock >= 0) close(*lock);
            *lock = -1;
        }
    }
}

namespace {

// The folder as a whole path, as records of the earlier form named files.
std::string AbsoluteFolder(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? path : (current / path).string();
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& folderPath) {
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    const std::vector<std::string> names = WritersNames(folder);
    // What killed writers were replacing is finished first: until then their temporaries hold the
    // new contents and their backups the old.
    const std::set<std::string> kept = FinishKilledReplacements(folder, AbsoluteFolder(folderPath), names);
    for (const std::string& name : names) {
        if (kept.count(name) != 0) continue;
        int lock = -1;
        if (!TakeLeftover(folder, name, &lock)) continue;
        // Best effort: a leftover that cannot be removed now is tried again by the next write.
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            std::error_code ignored;
            std::filesystem::remove_all(folderPath + "/" + name, ignored);
        } else {
            (void)unlinkat(folder, name.c_str(), 0);
        }
        if (lock >= 0) close(lock);
    }
    close(folder);
}

OSErr MakeStagingFolder(const std::string& parent, std::string* path, std::string* why) {
    // The folders of this process that are gone (removed when done with) no longer need their lock.
    static std::vector<std::pair<std::string, int>> held;
    std::erase_if(held, [](const auto& each) {
        if (StillNamed(each.second, each.first)) return false;
        close(each.second);
        return true;
    });
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = parent + "/" + kTemporaryFilePrefix + std::to_string(OwnProcessID()) + "-stage-XXXXXX";
        if (WriteDenied(parent) || !mkdtemp(pattern.data())) {
            int error = WriteDenied(parent) ? EACCES : errno;
            SetWhy(why, Describe("cannot make a staging folder in", parent, error));
            return error == ENOENT ? dirNFErr : OSErrFromErrno(error);
        }
        // Held for as long as this process runs, so that no clean-up takes it for a dead writer's.
        const int fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && LockOwnFile(fd) && !StillNamed(fd, pattern)) {
            close(fd);  // a clean-up removed it as it was made
            continue;
        }
        if (fd >= 0) held.emplace_back(pattern, fd);
        *path = pattern;
        return noErr;
    }
    SetWhy(why, Describe("cannot make a staging folder in", parent, EEXIST));
    return dupFNErr;
}

OSErr HostFileBatch::StageFile(const std::string& path, const UInt8* bytes, size_t size, std::string* why,
                               LinkTarget links) {
    const std::span<const UInt8> whole(bytes, size);
    return StageFile(path, std::span<const std::span<const UInt8>>(&whole, 1), why, links);
}

OSErr HostFileBatch::StageFile(const std::string& path, std::span<const std::span<const UInt8>> pieces,
                               std::string* why, LinkTarget links) {
    std::string target = links == LinkTarget::Follow ? ResolveForWriting(path) : path;
    RemoveStaleTemporaryFiles(FolderOfPath(target));
    std::string temporary;
    // 0666 so that a new file gets the user's umask, as a plain create would.
    int fd = CreateOwnFile(target, &temporary, 0666);
    if (fd < 0) {
        int error = errno;
        SetWhy(why, Describe("cannot create a temporary file beside", target, error));
        return error == ENOENT ? dirNFErr : OSErrFromErrno(error);
    }
    auto fail = [&](const char* what, int error) {
        close(fd);
        unlink(temporary.c_str());
        SetWhy(why, Describe(what, target, error));
        return OSErrFromErrno(error);
    };
    struct stat old;
    // A link that is replaced lends no permissions of the file it names.
    if (lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // The replacement keeps the permissions of the file it replaces.
        (void)fchmod(fd, old.st_mode & 07777);
    }
    ContentHash hash;
    UInt64 total = 0;
    for (const std::span<const UInt8>& piece : pieces) {
        hash.Add(piece.data(), piece.size());
        total += piece.size();
    }
    // As many pieces a call as the system takes; `done` bytes of pieces[next] are written.
    size_t next = 0, done = 0;
    std::vector<iovec> batch;
    for (;;) {
        batch.clear();
        for (size_t i = next; i < pieces.size() && batch.size() < size_t(IOV_MAX); ++i) {
            const size_t skip = i == next ? done : 0;
            if (pieces[i].size() > skip)
                batch.push_back({const_cast<UInt8*>(pieces[i].data() + skip), pieces[i].size() - skip});
        }
        if (batch.empty()) break;
        ssize_t n = FaultHits(HostFileStep::Write) ? (errno = ENOSPC, -1) : writev(fd, batch.data(), int(batch.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot write", errno);
        for (size_t left = size_t(n); next < pieces.size();) {
            const size_t rest = pieces[next].size() - done;
            if (left < rest) {
                done += left;
                break;
            }
            left -= rest;
            ++next;
            done = 0;
        }
    }
    const bool flush = !HostFileIsThrowaway(path) && !HostFileIsThrowaway(target);
    if (flush && FaultHits(HostFileStep::Flush)) return fail("cannot flush", EIO);
    if (flush && fsync(fd) != 0) return fail("cannot flush", errno);
    // The lock goes with a second descriptor of the same open file, kept until the batch is done.
    const int lock = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (close(fd) != 0) {
        int error = errno;
        if (lock >= 0) close(lock);
        unlink(temporary.c_str());
        SetWhy(why, Describe("cannot write", target, error));
        return OSErrFromErrno(error);
    }
    Step step;
    step.target = target;
    step.temporary = temporary;
    step.flushed = flush;
    step.lock = lock;
    step.newID[0] = total;
    step.newID[1] = hash.Value();
    fSteps.push_back(std::move(step));
    return noErr;
}

void HostFileBatch::StageRemoval(const std::string& path) {
    Step step;
    step.target = path;
    step.removal = true;
    step.flushed = !HostFileIsThrowaway(path);
    fSteps.push_back(std::move(step));
}

namespace {

// The ID of the file at the path as it stands (a link as a link).
FileID IDOfPath(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode)) return {FileID::kOther, 0, 0};
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {FileID::kOther, 0, 0};
    const FileID id = IDOfOpenFile(fd);
    close(fd);
    return id;
}

// A copy of the file at `from`, flushed, at a new name beside it with the writer's lock on it:
// the previous contents of a target where the file system keeps no second name for a file.
int CopyAside(const std::string& from, std::string* copy, int* error) {
    const int in = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        *error = errno;
        return -1;
    }
    struct stat st;
    const int out = fstat(in, &st) == 0 && S_ISREG(st.st_mode) ? CreateOwnFile(from, copy, st.st_mode & 07777) : -1;
    if (out < 0) {
        *error = errno == 0 ? EINVAL : errno;
        close(in);
        return -1;
    }
    std::vector<UInt8> buffer(64 * 1024);
    *error = 0;
    for (off_t at = 0; *error == 0;) {
        const ssize_t n = pread(in, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) *error = errno;
            break;
        }
        for (ssize_t written = 0; written < n && *error == 0;) {
            const ssize_t w = write(out, buffer.data() + written, size_t(n - written));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0)
                *error = errno;
            else
                written += w;
        }
        at += n;
    }
    if (*error == 0 && fsync(out) != 0) *error = errno;
    close(in);
    if (*error != 0) {
        close(out);
        unlink(copy->c_str());
        return -1;
    }
    return out;
}

// A journal written into one folder, its writer's lock held on it until the batch is done.
struct WrittenJournal {
    std::string path;
    int lock = -1;
};

// Writes the journal of each folder the steps change and flushes it; on failure none is left.
OSErr WriteJournals(const std::vector<std::pair<std::string, JournalStep>>& steps, std::vector<WrittenJournal>* written,
                    std::string* why) {
    std::vector<std::string> folders;
    for (const auto& [folder, step] : steps)
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    for (const std::string& folder : folders) {
        std::vector<JournalStep> own;
        for (const auto& [where, step] : steps)
            if (where == folder) own.push_back(step);
        const std::string text = JournalText(own);
        std::string path;
        int fd = -1;
        int error = 0;
        // A name of its own whatever the IDs earlier runs had: their journals may still be there.
        static std::mt19937_64 generator{std::random_device{}()};
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            path = folder + "/" + kTemporaryFilePrefix + std::to_string(OwnProcessID()) + "-" + kJournalTag +
                   std::to_string(++counter) + "-" + std::to_string(generator() % 1000000007ULL);
            fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) break;
            if (fd >= 0 && LockOwnFile(fd) && !StillNamed(fd, path)) {
                close(fd);  // a clean-up took it, empty, for a dead writer's
                fd = -1;
            }
        }
        if (fd < 0) error = errno == 0 ? EEXIST : errno;
        if (fd >= 0) {
            written->push_back({path, fd});
            for (size_t done = 0; done < text.size() && error == 0;) {
                const ssize_t n = write(fd, text.data() + done, text.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0)
                    error = errno;
                else
                    done += size_t(n);
            }
            if (error == 0 && fsync(fd) != 0) error = errno;
        }
        if (error != 0) {
            for (const WrittenJournal& each : *written) {
                unlink(each.path.c_str());
                close(each.lock);
            }
            written->clear();
            SetWhy(why, Describe("cannot write the record of a replacement in", folder, error));
            return OSErrFromErrno(error);
        }
        SyncFolder(folder);
    }
    return noErr;
}

}  // namespace

OSErr HostFileBatch::Commit(std::string* why) {
    // Renames with the injected fault; answers errno, 0 on success.
    auto renameFile = [](const std::string& from, const std::string& to) {
        KillIfDue(to);
        if (FaultHits(HostFileStep::Rename)) return EIO;
        return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    const bool lasting = std::any_of(fSteps.begin(), fSteps.end(), [](const Step& step) { return step.flushed; });
    size_t renames = 0;
    for (const Step& step : fSteps) {
        struct stat st;
        if (!step.removal || lstat(step.target.c_str(), &st) == 0) ++renames;
    }
    // One rename is whole by itself; more than one need a journal that finishes them after a kill,
    // and each target's previous contents kept until the whole batch has succeeded: a second name
    // for the file beside it (a copy where the file system has none), the file itself moved aside
    // for a removal.
    const bool several = renames > 1;
    std::vector<FileID> found;  // each target as the batch found it
    for (Step& step : fSteps) {
        found.push_back(several && lasting ? IDOfPath(step.target) : FileID{});
        struct stat st;
        step.existed = lstat(step.target.c_str(), &st) == 0;
        if (!step.existed) continue;
        if (step.removal) {
            step.backup = UniqueSiblingName(step.target);
            // The file takes its lock along when it moves aside.
            const int fd = open(step.target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0 && !LockOwnFile(fd)) {
                close(fd);
                continue;
            }
            step.backupLock = fd;
            continue;
        }
        if (!several) continue;  // a single rename needs no way back
        bool linked = false;
        for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
            step.backup = UniqueSiblingName(step.target);
            if (pRefuseHardLinks || link(step.target.c_str(), step.backup.c_str()) != 0) break;
            const int fd = open(step.backup.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            linked = fd < 0 || !LockOwnFile(fd) || StillNamed(fd, step.backup);
            if (linked && fd >= 0 && StillNamed(fd, step.backup))
                step.backupLock = fd;  // else kept unlocked: the writer's ID in its name answers for it
            else if (fd >= 0)
                close(fd);  // a clean-up took it for a dead writer's
        }
        if (linked) continue;
        step.backup.clear();
        if (!S_ISREG(st.st_mode)) continue;  // a link is put back by no copy; it goes as one rename
        // No second name for the file here: its previous contents are copied instead.
        int error = 0;
        step.backupLock = CopyAside(step.target, &step.backup, &error);
        if (step.backupLock < 0) {
            step.backup.clear();
            RollBack();
            SetWhy(why, Describe("cannot keep the previous contents of", step.target, error));
            return OSErrFromErrno(error);
        }
    }
    std::vector<WrittenJournal> journals;
    if (several && lasting) {
        std::vector<std::pair<std::string, JournalStep>> record;
        for (size_t i = 0; i < fSteps.size(); ++i) {
            const Step& step = fSteps[i];
            if (step.removal && !step.existed) continue;
            JournalStep entry;
            entry.removal = step.removal;
            entry.target = NameOfPath(step.target);
            entry.aside = NameOfPath(step.removal ? step.backup : step.temporary);
            if (!step.removal && !step.backup.empty()) entry.backup = NameOfPath(step.backup);
            entry.targetID = found[i];
            entry.asideID = step.removal ? entry.targetID : FileID{FileID::kFile, step.newID[0], step.newID[1]};
            record.emplace_back(FolderOfPath(step.target), std::move(entry));
        }
        if (OSErr err = WriteJournals(record, &journals, why); err != noErr) {
            RollBack();
            return err;
        }
    }
    auto forgetJournals = [&] {
        for (const WrittenJournal& journal : journals) {
            unlink(journal.path.c_str());
            close(journal.lock);
        }
        journals.clear();
    };
    // A failed rename: the targets already replaced get their previous contents back; the answer
    // says so when one could not be put back (it is then kept under a name the user finds).
    auto fail = [&](const char* what, const std::string& target, int error) {
        const bool restored = RollBack();
        forgetJournals();
        std::string sentence = Describe(what, target, error);
        if (!restored) sentence += "; the files replaced before it could not all be put back as they were";
        SetWhy(why, sentence);
        return OSErrFromErrno(error);
    };
    for (Step& step : fSteps) {
        if (step.removal) {
            if (step.existed) {
                // A removal moves the file aside until the whole batch has succeeded.
                if (int error = renameFile(step.target, step.backup); error != 0) {
                    step.backup.clear();
                    return fail("cannot remove", step.target, error);
                }
            }
            step.done = true;
            continue;
        }
        if (int error = renameFile(step.temporary, step.target); error != 0)
            return fail("cannot replace", step.target, error);
        step.temporary.clear();  // consumed by the rename
        step.done = true;
    }
    std::vector<std::string> folders;
    for (Step& step : fSteps) {
        if (!step.flushed) continue;
        std::string folder = FolderOfPath(step.target);
        bool seen = false;
        for (const auto& f : folders) seen = seen || f == folder;
        if (!seen) folders.push_back(folder);
    }
    for (const auto& folder : folders) SyncFolder(folder);
    // The renames are on disk: the journal and the previous contents are no longer needed.
    forgetJournals();
    for (Step& step : fSteps)
        if (!step.backup.empty()) unlink(step.backup.c_str());
    ReleaseLocks();
    fSteps.clear();
    return noErr;
}

bool HostFileBatch::RollBack() {
    bool restored = true;
    for (auto it = fSteps.rbegin(); it != fSteps.rend(); ++it) {
        Step& step = *it;
        if (!step.done) {
            // A replacement not reached still has its previous contents beside the target.
            if (!step.removal && !step.backup.empty()) unlink(step.backup.c_str());
            step.backup.clear();
            continue;
        }
        if (!step.backup.empty()) {
            if (rename(step.backup.c_str(), step.target.c_str()) != 0) {
                restored = false;
                // The only copy of what the target held: under a name the user finds, never
                // left for a clean-up to take as a leftover.
                const int folder = open(FolderOfPath(step.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (folder >= 0) {
                    (void)KeepVisible(folder, NameOfPath(step.backup), NameOfPath(step.target));
                    close(folder);
                }
            }
        } else if (!step.existed && !step.removal) {
            unlink(step.target.c_str());  // new in this batch: nothing to put back
        } else if (step.existed) {
            restored = false;  // replaced without a way back
        }
        step.backup.clear();
        step.done = false;
    }
    return restored;
}

void SetHostFileThrowaway(const std::string& path, bool throwaway) {
    if (throwaway)
        pThrowawayPaths.insert(path);
    else
        pThrowawayPaths.erase(path);
}

bool HostFileIsThrowaway(const std::string& path) { return pThrowawayPaths.count(path) != 0; }

void InjectHostFileFaultForTesting(HostFileStep step, int occurrence) {
    pFaultStep = step;
    pFaultCountdown = occurrence;
}

bool HostFileFaultPendingForTesting() { return pFaultCountdown > 0; }

void KillBeforeHostFileRenameForTesting(const std::string& folder, int occurrence) {
    pKillCountdown = stat(folder.c_str(), &pKillFolder) == 0 ? occurrence : 0;
}

void SetHostProcessIDForTesting(long pid) { pProcessID = pid; }

void RefuseHostHardLinksForTesting(bool refuse) { pRefuseHardLinks = refuse; }

bool HostPathWritable(const std::string& path) { return !WriteDenied(path) && access(path.c_str(), W_OK) == 0; }

void DenyHostWritesForTesting(const std::string& path) { pDeniedPath = path; }

bool HostWritesDeniedAt(const std::string& path) { return WriteDenied(path); }
