// The files layer's edge to the host: whole-file reads, folder tests, and replacing a set of files
// as close to atomically as POSIX allows. Errors come back as OS error codes with a sentence.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

OSErr OSErrFromErrno(int error);

enum class HostItemKind { Missing, File, Folder, Other };
// lstat-free: symbolic links are followed. size is set for files.
HostItemKind GetHostItemKind(const std::string& path, SInt64* size = nullptr);

// The whole of a regular file. fnfErr when missing; notAFileErr for a folder or a device.
OSErr ReadWholeFile(const std::string& path, std::vector<UInt8>* bytes, std::string* why);
// At most maxBytes from the start of a regular file.
OSErr ReadFileHead(const std::string& path, size_t maxBytes, std::vector<UInt8>* bytes, std::string* why);
// At most maxBytes from offset on; none when the file is no longer than offset.
OSErr ReadFileRange(const std::string& path, UInt64 offset, size_t maxBytes, std::vector<UInt8>* bytes,
                    std::string* why);

// "dir/name" → "dir" and "name"; a path without a slash lies in ".".
std::string FolderOfPath(const std::string& path);
std::string NameOfPath(const std::string& path);

// Temporary and backup files of a batch start with this, so that folder listings can leave them out.
inline constexpr const char* kTemporaryFilePrefix = ".vantix-tmp-";

// Removes the temporary and backup files, and the staging folders, that writers no longer
// running left in folder (a write that was killed). A replacement of several files that was
// killed half-way is finished first, so that each of its targets holds the new contents and
// none is left mixed; what it cannot finish stays, with the journal that names it. A journal
// acts only on the files of the folder it stands in, by their names there, wherever the folder
// has gone since. Every staged file does this for its folder first, and a document does it
// before it reads its file. A writer is known to run by the lock it holds on its files, which
// the system drops when it dies; the process ID in a name decides only where there are no locks.
void RemoveStaleTemporaryFiles(const std::string& folder);

// A private (0700) folder made in parent for files a writer prepares before they replace their
// targets; the process holds a lock on it while it runs, so that once the process is gone the
// folder is a leftover that RemoveStaleTemporaryFiles of parent removes.
OSErr MakeStagingFolder(const std::string& parent, std::string* path, std::string* why);

// Files replaced (or removed) together. Stage writes each new file to a temporary beside its
// target and flushes it; Commit renames them over their targets in order. When a rename fails,
// the targets already replaced get their previous contents back (kept as hard links meanwhile, or
// as copies where the file system has no hard links), so a failure at any step leaves every
// target as it was, and the answer says so when one could not be put back. A kill between two renames leaves a
// journal that the next RemoveStaleTemporaryFiles of the folder finishes. Temporaries never committed are removed
// with the batch. A symbolic link is written through (the file it names is replaced) when the
// write goes to the file the user opened by that name; a write to a name the user only gave
// (a new file, another program's output) replaces the link itself, so that a link planted in a
// shared folder cannot send it elsewhere.
enum class LinkTarget { Follow, Replace };
class HostFileBatch {
public:
    HostFileBatch() = default;
    HostFileBatch(const HostFileBatch&) = delete;
    HostFileBatch& operator=(const HostFileBatch&) = delete;
    ~HostFileBatch();

    OSErr StageFile(const std::string& path, const UInt8* bytes, size_t size, std::string* why,
                    LinkTarget links = LinkTarget::Follow);
    // The file's bytes are the pieces one after the other, written as they are.
    OSErr StageFile(const std::string& path, std::span<const std::span<const UInt8>> pieces, std::string* why,
                    LinkTarget links = LinkTarget::Follow);
    OSErr StageFile(const std::string& path, const std::vector<UInt8>& bytes, std::string* why,
                    LinkTarget links = LinkTarget::Follow) {
        return StageFile(path, bytes.data(), bytes.size(), why, links);
    }
    void StageRemoval(const std::string& path);
    OSErr Commit(std::string* why);

private:
    struct Step {
        std::string target;
        std::string temporary;  // empty for a removal
        std::string backup;     // the target's previous contents while the batch commits
        bool removal = false;
        bool existed = false;
        bool done = false;
        bool flushed = true;       // its folder is flushed after the renames
        int lock = -1;             // holds the writer's lock on the temporary
        int backupLock = -1;       // on the backup, or on the file a removal moves aside
        UInt64 newID[2] = {0, 0};  // the new contents' size and hash
    };
    // Answers whether every target replaced got its previous contents back.
    bool RollBack();
    void ReleaseLocks();

    std::vector<Step> fSteps;
};

// A file nobody must find again after a crash (a scratch file, a temporary clipboard file: the next
// start deletes those) is staged without flushing it or its folder to disk: the flushes are most of
// what making and updating such a file costs. Its replacement stays atomic. Marked by full path.
void SetHostFileThrowaway(const std::string& path, bool throwaway);
bool HostFileIsThrowaway(const std::string& path);

// Makes the n-th occurrence (1-based) of a step fail as if the host had refused it, so that tests
// can prove that nothing is lost. n == 0 turns the fault off.
enum class HostFileStep { CreateTemporary, Write, Flush, Rename, Read };
void InjectHostFileFaultForTesting(HostFileStep step, int occurrence);
// Whether the injected fault has not hit yet (the steps ran fewer times than its occurrence).
bool HostFileFaultPendingForTesting();
// Kills the process (SIGKILL) just before the n-th rename (1-based) onto a name in folder, as a
// kill at that moment would stop a writer: nothing after it runs, no temporary is removed. For
// a writer run in a child process of a test. n == 0 turns it off.
void KillBeforeHostFileRenameForTesting(const std::string& folder, int occurrence);
// Makes the files layer take pid for its process's ID (in the names it gives), as every run has
// the same one in a container; 0 gives the real one back.
void SetHostProcessIDForTesting(long pid);
// Makes every hard link fail (EPERM), as on a file system without them.
void RefuseHostHardLinksForTesting(bool refuse);

// Whether this user may write the file or folder (access with W_OK).
bool HostPathWritable(const std::string& path);
// Makes the host refuse writes at and below the path as it refuses them in a write-protected file
// or folder: HostPathWritable answers no there, and making a file there fails with EACCES. Root
// writes anywhere, so a test of a refused write needs this to mean anything when run as root.
// An empty path refuses none.
void DenyHostWritesForTesting(const std::string& path);
// Whether such a test refusal covers the path.
bool HostWritesDeniedAt(const std::string& path);
