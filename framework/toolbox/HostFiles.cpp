#include "framework/toolbox/HostFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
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

std::string UniqueSiblingName(const std::string& target) {
    static std::mt19937_64 generator{std::random_device{}()};
    static unsigned counter = 0;
    std::string name = NameOfPath(target);
    if (name.size() > 160) name.resize(160);  // room for the prefix within NAME_MAX
    return FolderOfPath(target) + "/" + kTemporaryFilePrefix + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(generator() % 1000000007ULL) + "-" + name;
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
// contents in temporaries and the old ones in backups, all of which look stale to the next
// clean-up. So before the first rename such a batch writes a journal beside each folder it
// changes, naming every rename in order; the clean-up finishes a journal whose writer is gone
// before it removes anything, and a journal that cannot be finished keeps what it names.
constexpr const char* kJournalTag = "journal-";
constexpr const char* kJournalHeader = "vantix-replace 1\n";
constexpr const char* kJournalEnd = "end\n";
constexpr size_t kMaxJournalSize = 1 << 20;

// A file as the batch found it, so that a name given to another file since is left alone: an
// inode freed is soon another file's, so its size and modification time go with it. All 0: none.
struct FileID {
    UInt64 device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileID&) const = default;
    bool Exists() const { return inode != 0; }
};

FileID IDOf(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {};
    return {UInt64(st.st_dev), UInt64(st.st_ino), UInt64(st.st_size), UInt64(st.st_mtim.tv_sec),
            UInt64(st.st_mtim.tv_nsec)};
}

void AppendID(std::string& out, const FileID& id) {
    for (UInt64 each : {id.device, id.inode, id.size, id.seconds, id.nanoseconds}) out += " " + std::to_string(each);
}

struct JournalStep {
    bool removal = false;
    std::string target;
    std::string aside;  // the new contents' temporary, or where a removal moves the file
    FileID targetID;    // the target before the batch
    FileID asideID;     // the temporary; for a removal, the target it moves aside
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
        for (UInt64* each : {&id->device, &id->inode, &id->size, &id->seconds, &id->nanoseconds})
            if (!Literal(" ") || !Number(each)) return false;
        return true;
    }
    bool AtEnd() const { return fAt == fText.size(); }

private:
    std::string_view fText;
    size_t fAt = 0;
};

// A temporary or backup of the writer with the ID, beside the target.
bool IsWritersSibling(const std::string& path, const std::string& target, long pid) {
    const std::string name = NameOfPath(path);
    const std::string own = std::string(kTemporaryFilePrefix) + std::to_string(pid) + "-";
    return FolderOfPath(path) == FolderOfPath(target) && name.compare(0, own.size(), own) == 0 &&
           name.find('/') == std::string::npos;
}

// The journal's steps; false for a journal written only in part (no rename has run then) or one
// that names anything but its writer's own temporaries and backups.
bool ParseJournal(std::string_view text, long pid, std::vector<JournalStep>* steps) {
    JournalReader reader(text);
    if (!reader.Literal(kJournalHeader)) return false;
    while (!reader.Literal(kJournalEnd)) {
        JournalStep step;
        if (reader.Literal("R"))
            step.removal = true;
        else if (!reader.Literal("F"))
            return false;
        if (!reader.Field(&step.target) || !reader.Field(&step.aside) || !reader.ID(&step.targetID) ||
            !reader.ID(&step.asideID) || !reader.Literal("\n"))
            return false;
        if (step.target.empty() || step.target.find('\0') != std::string::npos ||
            !IsWritersSibling(step.aside, step.target, pid))
            return false;
        steps->push_back(std::move(step));
    }
    return reader.AtEnd() && !steps->empty();
}

// Finishes the renames a killed writer's journal names: a temporary still there goes over its
// target, a file still to be removed goes. A target that has become another file since (the user
// saved over it, or gave the name to something else) is the user's: then nothing more is done,
// except that a file the batch moved aside goes back where its name is still free, so that the
// clean-up never takes the only copy of a sidecar. True when nothing is left to do.
bool FinishJournal(const std::vector<JournalStep>& steps) {
    for (const JournalStep& step : steps) {
        const FileID now = IDOf(step.target);
        const bool pending = step.removal ? now.Exists() : IDOf(step.aside).Exists();
        // Pending, the target is still what the batch found; done, it is what the batch put there.
        const FileID expected =
            step.removal ? (pending ? step.targetID : FileID{}) : (pending ? step.targetID : step.asideID);
        if (now == expected) continue;
        for (const JournalStep& removal : steps)
            if (removal.removal && !IDOf(removal.target).Exists() && IDOf(removal.aside) == removal.asideID)
                (void)rename(removal.aside.c_str(), removal.target.c_str());
        return true;
    }
    bool finished = true;
    std::vector<std::string> folders;
    for (const JournalStep& step : steps) {
        if (step.removal) {
            if (IDOf(step.target).Exists() && unlink(step.target.c_str()) != 0) finished = false;
        } else if (IDOf(step.aside).Exists() && rename(step.aside.c_str(), step.target.c_str()) != 0) {
            finished = false;
        }
        const std::string folder = FolderOfPath(step.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders) SyncFolder(folder);
    return finished;
}

// Whether the name is a journal, and its writer's ID.
bool IsJournalName(const char* name, long* pid) {
    const size_t prefixLength = std::strlen(kTemporaryFilePrefix);
    if (std::strncmp(name, kTemporaryFilePrefix, prefixLength) != 0) return false;
    char* end = nullptr;
    *pid = std::strtol(name + prefixLength, &end, 10);
    return end != name + prefixLength && *pid > 0 && *end == '-' &&
           std::strncmp(end + 1, kJournalTag, std::strlen(kJournalTag)) == 0;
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

HostFileBatch::~HostFileBatch() {
    for (const Step& step : fSteps) {
        if (!step.temporary.empty()) unlink(step.temporary.c_str());
    }
}

namespace {

// Finishes the journals in folder whose writers are gone; answers the names that a journal it
// could not finish still needs, which stay.
std::set<std::string> FinishKilledReplacements(const std::string& folder) {
    std::set<std::string> kept;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return kept;
    const pid_t self = getpid();
    std::vector<std::pair<std::string, long>> journals;
    while (const dirent* entry = readdir(dir)) {
        long pid = 0;
        if (!IsJournalName(entry->d_name, &pid) || pid == self) continue;
        if (kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        journals.emplace_back(entry->d_name, pid);
    }
    closedir(dir);
    std::sort(journals.begin(), journals.end());
    for (const auto& [name, pid] : journals) {
        const std::string path = folder + "/" + name;
        // Only a journal of this user's own writers is followed: one planted in a shared folder
        // must not move files about.
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        const bool own = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() &&
                         UInt64(st.st_size) <= kMaxJournalSize;
        std::string text;
        if (own) {
            text.resize(size_t(st.st_size));
            size_t got = 0;
            if (ReadUpTo(fd, path, reinterpret_cast<UInt8*>(text.data()), text.size(), &got, nullptr) != noErr) got = 0;
            text.resize(got);
        }
        close(fd);
        if (!own) {
            kept.insert(name);  // not ours to remove either
            continue;
        }
        std::vector<JournalStep> steps;
        // A journal written only in part was stopped before any rename: it is stale as it stands.
        if (!ParseJournal(text, pid, &steps)) continue;
        if (FinishJournal(steps)) {
            (void)unlink(path.c_str());
            continue;
        }
        kept.insert(name);
        for (const JournalStep& step : steps) kept.insert(NameOfPath(step.aside));
    }
    return kept;
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& folder) {
    // What killed writers were replacing is finished first: until then their temporaries hold the
    // new contents and their backups the old.
    const std::set<std::string> kept = FinishKilledReplacements(folder);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const size_t prefixLength = std::strlen(kTemporaryFilePrefix);
    const pid_t self = getpid();
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, kTemporaryFilePrefix, prefixLength) != 0) continue;
        // The writer's process ID follows the prefix; the files of a writer still running are its own.
        char* end = nullptr;
        const long pid = std::strtol(name + prefixLength, &end, 10);
        if (end == name + prefixLength || *end != '-' || pid <= 0 || pid == self) continue;
        if (kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        if (kept.count(name) != 0) continue;
        // Best effort: a leftover that cannot be removed now is tried again by the next write.
        struct stat st;
        if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            std::error_code ignored;
            std::filesystem::remove_all(folder + "/" + name, ignored);
        } else {
            (void)unlinkat(dirfd(dir), name, 0);
        }
    }
    closedir(dir);
}

OSErr MakeStagingFolder(const std::string& parent, std::string* path, std::string* why) {
    std::string pattern = parent + "/" + kTemporaryFilePrefix + std::to_string(getpid()) + "-stage-XXXXXX";
    if (WriteDenied(parent) || !mkdtemp(pattern.data())) {
        int error = WriteDenied(parent) ? EACCES : errno;
        SetWhy(why, Describe("cannot make a staging folder in", parent, error));
        return error == ENOENT ? dirNFErr : OSErrFromErrno(error);
    }
    *path = pattern;
    return noErr;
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
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = UniqueSiblingName(target);
        if (FaultHits(HostFileStep::CreateTemporary)) {
            errno = ENOSPC;
            break;
        }
        if (WriteDenied(temporary)) {
            errno = EACCES;
            break;
        }
        // 0666 so that a new file gets the user's umask, as a plain create would.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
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
    if (close(fd) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        SetWhy(why, Describe("cannot write", target, error));
        return OSErrFromErrno(error);
    }
    fSteps.push_back({target, temporary, {}, false, false, false, flush});
    return noErr;
}

void HostFileBatch::StageRemoval(const std::string& path) {
    fSteps.push_back({path, {}, {}, true, false, false, !HostFileIsThrowaway(path)});
}

namespace {

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? path : (current / path).string();
}

// Writes the journal into each folder the steps change and flushes it; on failure none is left.
OSErr WriteJournals(const std::vector<JournalStep>& steps, std::vector<std::string>* written, std::string* why) {
    static unsigned counter = 0;
    const std::string text = JournalText(steps);
    std::vector<std::string> folders;
    for (const JournalStep& step : steps) {
        const std::string folder = FolderOfPath(step.target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        const std::string path = folder + "/" + kTemporaryFilePrefix + std::to_string(getpid()) + "-" + kJournalTag +
                                 std::to_string(++counter);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        int error = fd < 0 ? errno : 0;
        if (fd >= 0) {
            written->push_back(path);
            for (size_t done = 0; done < text.size() && error == 0;) {
                const ssize_t n = write(fd, text.data() + done, text.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0)
                    error = errno;
                else
                    done += size_t(n);
            }
            if (error == 0 && fsync(fd) != 0) error = errno;
            if (close(fd) != 0 && error == 0) error = errno;
        }
        if (error != 0) {
            for (const std::string& each : *written) unlink(each.c_str());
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
    // Every target's previous contents are kept until the whole batch has succeeded: a hard link
    // beside a file to be replaced, the file itself moved aside for a removal.
    std::vector<FileID> found;  // each target as the batch found it
    for (Step& step : fSteps) {
        found.push_back(IDOf(step.target));
        step.existed = found.back().Exists();
        if (!step.existed) continue;
        step.backup = UniqueSiblingName(step.target);
        // Without hard links the previous contents cannot be kept; the batch goes on without a way back.
        if (!step.removal && link(step.target.c_str(), step.backup.c_str()) != 0) step.backup.clear();
    }
    // One rename is whole by itself; more than one need a journal that finishes them after a kill.
    std::vector<std::string> journals;
    const bool lasting = std::any_of(fSteps.begin(), fSteps.end(), [](const Step& step) { return step.flushed; });
    if (fSteps.size() > 1 && lasting) {
        std::vector<JournalStep> record;
        for (size_t i = 0; i < fSteps.size(); ++i) {
            const Step& step = fSteps[i];
            if (step.removal && !step.existed) continue;
            JournalStep entry;
            entry.removal = step.removal;
            entry.target = AbsolutePath(step.target);
            entry.aside = AbsolutePath(step.removal ? step.backup : step.temporary);
            entry.targetID = found[i];
            entry.asideID = step.removal ? entry.targetID : IDOf(step.temporary);
            record.push_back(std::move(entry));
        }
        if (OSErr err = record.size() > 1 ? WriteJournals(record, &journals, why) : noErr; err != noErr) {
            RollBack();
            return err;
        }
    }
    auto forgetJournals = [&] {
        for (const std::string& journal : journals) unlink(journal.c_str());
    };
    for (Step& step : fSteps) {
        if (step.removal) {
            if (step.existed) {
                // A removal moves the file aside until the whole batch has succeeded.
                if (int error = renameFile(step.target, step.backup); error != 0) {
                    step.backup.clear();
                    RollBack();
                    forgetJournals();
                    SetWhy(why, Describe("cannot remove", step.target, error));
                    return OSErrFromErrno(error);
                }
            }
            step.done = true;
            continue;
        }
        if (int error = renameFile(step.temporary, step.target); error != 0) {
            RollBack();
            forgetJournals();
            SetWhy(why, Describe("cannot replace", step.target, error));
            return OSErrFromErrno(error);
        }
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
    fSteps.clear();
    return noErr;
}

void HostFileBatch::RollBack() {
    for (auto it = fSteps.rbegin(); it != fSteps.rend(); ++it) {
        Step& step = *it;
        if (!step.done) {
            // A replacement not reached still has its hard link beside the target.
            if (!step.removal && !step.backup.empty()) unlink(step.backup.c_str());
            step.backup.clear();
            continue;
        }
        if (!step.backup.empty()) {
            rename(step.backup.c_str(), step.target.c_str());
        } else if (!step.existed && !step.removal) {
            unlink(step.target.c_str());  // new in this batch: nothing to put back
        }
        step.backup.clear();
        step.done = false;
    }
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

bool HostPathWritable(const std::string& path) { return !WriteDenied(path) && access(path.c_str(), W_OK) == 0; }

void DenyHostWritesForTesting(const std::string& path) { pDeniedPath = path; }

bool HostWritesDeniedAt(const std::string& path) { return WriteDenied(path); }
