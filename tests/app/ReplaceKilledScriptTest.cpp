// A save that replaces a file, killed before each of its renames, in every pairing of the forms a
// document and the file it replaces can have: the next run, whether it opens that file or another
// file of its folder, finds the file whole, as it was or as saved, and the moved-aside copies of
// its old resources stay until no file needs them; so too after the folder was renamed, copied or
// moved to another disk, when every run has the same process ID, and when the user put another
// file at the name meanwhile. A replace refused half-way where the disk has no hard links leaves
// the file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "framework/application/TestDriver.h"
#include "framework/toolbox/HostFiles.h"
#include "framework/toolbox/MacFiles.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SaveTestSupport.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/dialogs/AlertTestSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace replace_killed_test {

using namespace app_test;
namespace fs = std::filesystem;

const std::string kViews = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
const std::string kProgress = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-progress-b566339.rsrc";

enum class Form { Pair, DataFork };

// The fixture's resources as a file of the form: a pair gets a few bytes of data fork of its own.
void MakeFile(const std::string& path, const std::string& fixture, Form form, const std::string& data) {
    MacFileImage image;
    image.form = form == Form::Pair ? ForkContainer::AppleDouble : ForkContainer::DataFork;
    image.rsrcFork = files_test::ReadBytes(fixture);
    if (form == Form::Pair) image.dataFork = files_test::Bytes(data);
    image.finderInfo = DefaultFinderInfo();
    std::string why;
    ASSERT_EQ(WriteMacFile(path, image, &why), noErr) << why;
}

// What a file holds as the user sees it: its resources and its data fork.
struct Contents {
    std::vector<StoredResource> resources;
    std::vector<UInt8> dataFork;
    bool operator==(const Contents&) const = default;
};

void PrintTo(const Contents& contents, std::ostream* os) {
    *os << contents.resources.size() << " resources, " << contents.dataFork.size() << " bytes of data fork";
}

Contents ContentsOf(const std::string& path) {
    Contents contents;
    contents.resources = ReadResources(path, &contents.dataFork);
    return contents;
}

// The temporaries, backups and journals of writers in the folder.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kTemporaryFilePrefix, 0) == 0) names.push_back(name);
    }
    return names;
}

enum class Gesture { SaveAs, SaveACopy, Save };

struct ReplaceCase {
    const char* what;
    Gesture gesture;
    Form document, replaced;  // for Save, the document replaces itself
};

const ReplaceCase kCases[] = {
    {"Save As, a pair over a pair", Gesture::SaveAs, Form::Pair, Form::Pair},
    {"Save As, a pair over a data-fork file", Gesture::SaveAs, Form::Pair, Form::DataFork},
    {"Save As, a data-fork file over a pair", Gesture::SaveAs, Form::DataFork, Form::Pair},
    {"Save a Copy, a pair over a pair", Gesture::SaveACopy, Form::Pair, Form::Pair},
    {"Save a Copy, a pair over a data-fork file", Gesture::SaveACopy, Form::Pair, Form::DataFork},
    {"Save a Copy, a data-fork file over a pair", Gesture::SaveACopy, Form::DataFork, Form::Pair},
    {"Save of a pair after a new view", Gesture::Save, Form::Pair, Form::Pair},
};

class ReplaceKilledScript : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fAlerts.Start();  // Replace, and every other alert's first button
    }
    void TearDown() override {
        fAlerts.Stop();
        AppFixture::TearDown();
    }

    // The gesture's script from an open document; target is the file it writes, replaced when asked.
    static std::string Script(Gesture gesture, const std::string& target) {
        switch (gesture) {
            case Gesture::SaveAs: return "wait-idle\nmenu 32\nanswer 1\nput-file " + target + "\nwait-idle\n";
            case Gesture::SaveACopy: return "wait-idle\nmenu 33\nanswer 1\nput-file " + target + "\nwait-idle\n";
            case Gesture::Save:
                return "wait-idle\nmenu 8003\ntype Added\nkey tab\ntype 2000\nkey return\nwait-idle\nmenu "
                       "30\nwait-idle\n";
        }
        return {};
    }

    // Opens the document and runs the gesture; with a kill folder, the program is killed before the
    // rename given there and the answer is whether it was.
    bool RunGesture(const ReplaceCase& c, const std::string& document, const std::string& target,
                    const std::string& killFolder = {}, int occurrence = 0, long pid = 0,
                    const std::function<void()>& beforeScript = {}) {
        std::string log;
        auto work = [&] {
            SetHostProcessIDForTesting(pid);
            FSSpec spec;
            if (FSMakeFSSpecFromPath(document, &spec) != noErr || !OpenDocument(spec)) {
                log = "the document did not open";
                return;
            }
            CTestScript script;
            if (!script.Parse(Script(c.gesture, target), &log)) return;
            if (!killFolder.empty()) KillBeforeHostFileRenameForTesting(killFolder, occurrence);
            if (beforeScript) beforeScript();
            if (script.Run(*fDriver, [&](const std::string& line) { log += line + "\n"; }) != CTestScript::kDone)
                log += "the script stopped";
        };
        if (!killFolder.empty()) return files_test::KilledInChild(work);
        work();
        SetHostProcessIDForTesting(0);
        fLog = log;
        EXPECT_EQ(log.find("stopped"), std::string::npos) << log;
        for (TDocument* open : App().GetDocuments()) open->SetChangeCount(0);
        return false;
    }

    // Opens the file as a start of the program does, in a child process taking pid for its ID;
    // answers whether the child ended normally.
    bool OpenInChild(const std::string& path, long pid) {
        const pid_t child = fork();
        if (child == 0) {
            SetHostProcessIDForTesting(pid);
            FSSpec spec;
            _exit(FSMakeFSSpecFromPath(path, &spec) == noErr && OpenDocument(spec) ? 0 : 1);
        }
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The alerts the last gesture's script met, one a line.
    std::string AlertsText() const {
        std::string text, line;
        std::istringstream lines(fLog);
        while (std::getline(lines, line))
            if (line.rfind("alert ", 0) == 0) text += line + "\n";
        return text;
    }

    CAlertRecorder fAlerts;
    std::string fLog;  // what the last gesture's script said
};

TEST_F(ReplaceKilledScript, AReplaceKilledAtAnyRenameReadsWholeAtTheNextRun) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const ReplaceCase& c : kCases) {
        // The file as saved, from the same gesture run to its end.
        files_test::TempFolder reference;
        const std::string referenceTarget = reference.Path() + "/Target";
        const std::string referenceDocument =
            c.gesture == Gesture::Save ? referenceTarget : reference.Path() + "/Document";
        MakeFile(referenceTarget, kViews, c.replaced, "old data");
        if (c.gesture != Gesture::Save) MakeFile(referenceDocument, kProgress, c.document, "new data");
        RunGesture(c, referenceDocument, referenceTarget);
        const Contents saved = ContentsOf(referenceTarget);
        ASSERT_FALSE(saved.resources.empty()) << c.what;

        bool ranToItsEnd = false;
        for (int occurrence = 1; !ranToItsEnd; ++occurrence) {
            for (bool opensTarget : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + ", killed before rename " + std::to_string(occurrence) +
                             (opensTarget ? ", the next run opens it" : ", the next run opens another file"));
                files_test::TempFolder folder;
                const std::string target = folder.Path() + "/Target";
                MakeFile(target, kViews, c.replaced, "old data");
                const Contents old = ContentsOf(target);
                ASSERT_NE(old, saved);
                // The document lies in a folder of its own, so that only renames beside the target count.
                files_test::TempFolder elsewhere;
                const std::string document = c.gesture == Gesture::Save ? target : elsewhere.Path() + "/Document";
                if (c.gesture != Gesture::Save) MakeFile(document, kProgress, c.document, "new data");
                const std::string other = folder.Path() + "/Other";
                MakeFile(other, kProgress, Form::DataFork, "");

                if (!RunGesture(c, document, target, folder.Path(), occurrence)) {
                    EXPECT_EQ(ContentsOf(target), saved) << "the save ran to its end";
                    ranToItsEnd = true;
                    break;
                }
                // The next run has folders of its own: only what it opens brings it to the target's.
                files_test::TempFolder run;
                const std::string script = run.Path() + "/script.txt";
                files_test::WriteBytes(script, files_test::Bytes("wait-idle\nquit\n"));
                const auto [status, output] = attributes_test::RunProgram(run, script, opensTarget ? target : other);
                EXPECT_EQ(status, 0) << output;
                EXPECT_EQ(output.find("no resources"), std::string::npos) << output;
                const Contents after = ContentsOf(target);
                EXPECT_TRUE(after == old || after == saved) << "the file is neither as it was nor as saved";
                EXPECT_TRUE(Leftovers(folder.Path()).empty()) << "a killed save's files are left behind";
            }
        }
    }
}

// What the folder holds, every file's bytes by its path within it, for proving that a run
// elsewhere left it alone.
std::map<std::string, std::vector<UInt8>> Snapshot(const std::string& folder) {
    std::map<std::string, std::vector<UInt8>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        files[name] = entry.is_symlink()        ? files_test::Bytes("-> " + fs::read_symlink(entry.path()).string())
                      : entry.is_regular_file() ? files_test::ReadBytes(entry.path().string())
                                                : std::vector<UInt8>{};
    }
    return files;
}

// A folder on another disk than the build's, where one is mounted; empty where none is.
std::string OtherDisk() {
    struct stat build {
    }, other{};
    if (stat(VANTIX_BINARY_DIR, &build) != 0 || stat("/dev/shm", &other) != 0 || !S_ISDIR(other.st_mode) ||
        other.st_dev == build.st_dev || access("/dev/shm", W_OK) != 0)
        return {};
    return "/dev/shm";
}

// Moves the folder to the new path, across disks as a copy and a removal, as mv does.
void MoveFolder(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(from);
}

// What is done between the kill and the next start.
enum class Afterwards { Renamed, Copied, OtherDisk, OtherDiskAndBack, SamePID, FilePutAtTheName };

struct AfterwardsCase {
    const char* what;
    Afterwards after;
};

const AfterwardsCase kAfterwards[] = {
    {"the folder renamed", Afterwards::Renamed},
    {"the folder copied, the copy opened", Afterwards::Copied},
    {"the folder moved to another disk", Afterwards::OtherDisk},
    // As a disk mounted again at the same place: every file has other numbers there.
    {"the folder moved to another disk and back", Afterwards::OtherDiskAndBack},
    {"every run with the same process ID", Afterwards::SamePID},
    {"a data-fork resource file copied over the target", Afterwards::FilePutAtTheName},
};

// Every run of a container has the same ID: the shell that starts the program has 1.
constexpr long kSharedPID = 2;

TEST_F(ReplaceKilledScript, AReplaceKilledAtAnyRenameReadsWholeWhereverItsFolderGoes) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const std::string otherDisk = OtherDisk();
    const Contents user = ContentsOf(kProgress);
    for (const ReplaceCase& c : kCases) {
        if (c.gesture == Gesture::Save) continue;  // a save of its own file: the first test's
        files_test::TempFolder reference;
        const std::string referenceTarget = reference.Path() + "/Target";
        MakeFile(referenceTarget, kViews, c.replaced, "old data");
        MakeFile(reference.Path() + "/Document", kProgress, c.document, "new data");
        RunGesture(c, reference.Path() + "/Document", referenceTarget);
        const Contents saved = ContentsOf(referenceTarget);
        bool ranToItsEnd = false;
        for (int occurrence = 1; !ranToItsEnd; ++occurrence) {
            for (const AfterwardsCase& a : kAfterwards) {
                SCOPED_TRACE(std::string(c.what) + ", killed before rename " + std::to_string(occurrence) + ", then " +
                             a.what);
                const bool acrossDisks = a.after == Afterwards::OtherDisk || a.after == Afterwards::OtherDiskAndBack;
                if (acrossDisks && otherDisk.empty()) continue;  // no second disk here
                files_test::TempFolder base;
                const std::string folder = base.Path() + "/f";
                fs::create_directory(folder);
                MakeFile(folder + "/Target", kViews, c.replaced, "old data");
                const Contents old = ContentsOf(folder + "/Target");
                const std::vector<UInt8> oldSidecarBytes = files_test::ReadBytes(folder + "/._Target");
                files_test::TempFolder elsewhere;
                const std::string document = elsewhere.Path() + "/Document";
                MakeFile(document, kProgress, c.document, "new data");
                const long pid = a.after == Afterwards::SamePID ? kSharedPID : 0;
                if (!RunGesture(c, document, folder + "/Target", folder, occurrence, pid)) {
                    EXPECT_EQ(ContentsOf(folder + "/Target"), saved) << "the save ran to its end";
                    ranToItsEnd = true;
                    break;
                }
                // Whether the old sidecar still stands where it was, which no later start must change.
                const bool oldSidecarInPlace =
                    fs::exists(folder + "/._Target") && files_test::ReadBytes(folder + "/._Target") == oldSidecarBytes;
                std::string where = folder;
                std::map<std::string, std::vector<UInt8>> original;
                std::string moved;
                switch (a.after) {
                    case Afterwards::Renamed:
                        where = base.Path() + "/g";
                        MoveFolder(folder, where);
                        break;
                    case Afterwards::Copied:
                        where = base.Path() + "/h";
                        fs::copy(folder, where, fs::copy_options::recursive);
                        original = Snapshot(folder);
                        break;
                    case Afterwards::OtherDisk:
                    case Afterwards::OtherDiskAndBack: {
                        std::string pattern = otherDisk + "/vantix-test-XXXXXX";
                        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
                        moved = pattern;
                        where = moved + "/f";
                        MoveFolder(folder, where);
                        if (a.after == Afterwards::OtherDisk) break;
                        MoveFolder(where, folder);
                        where = folder;
                        break;
                    }
                    case Afterwards::SamePID: break;
                    case Afterwards::FilePutAtTheName:
                        // As cp does: into the file that stands at the name.
                        files_test::WriteBytes(folder + "/Target", files_test::ReadBytes(kProgress));
                        break;
                }
                const std::string target = where + "/Target";
                if (a.after == Afterwards::SamePID) {
                    EXPECT_TRUE(OpenInChild(target, kSharedPID));
                } else {
                    files_test::TempFolder run;
                    const std::string script = run.Path() + "/script.txt";
                    files_test::WriteBytes(script, files_test::Bytes("wait-idle\nquit\n"));
                    const auto [status, output] = attributes_test::RunProgram(run, script, target);
                    EXPECT_EQ(status, 0) << output;
                    if (a.after != Afterwards::FilePutAtTheName) {
                        EXPECT_EQ(output.find("no resources"), std::string::npos) << output;
                    }
                }
                const Contents after = ContentsOf(target);
                if (a.after == Afterwards::FilePutAtTheName) {
                    // The user's file reads as itself, unless the old sidecar it was put beside
                    // still stood there as before the save; nothing the save moved aside is lost.
                    EXPECT_TRUE(after == user || (oldSidecarInPlace && after.resources == old.resources))
                        << "the file put at the name does not read as itself";
                    if (!oldSidecarBytes.empty()) {
                        bool found = false;
                        for (const auto& [name, bytes] : Snapshot(where)) found = found || bytes == oldSidecarBytes;
                        EXPECT_TRUE(found) << "the old sidecar is lost";
                    }
                } else {
                    EXPECT_TRUE(after == old || after == saved) << "the file is neither as it was nor as saved";
                }
                EXPECT_TRUE(Leftovers(where).empty()) << "a killed save's files are left behind";
                if (a.after == Afterwards::Copied) {
                    EXPECT_EQ(Snapshot(folder), original) << "a start in the copy changed the original";
                }
                if (a.after == Afterwards::SamePID) {
                    // The next save of two files into the folder, by a run of the same ID, goes through.
                    const ReplaceCase pair{"a pair saved as", Gesture::SaveAs, Form::Pair, Form::Pair};
                    const std::string second = where + "/Second";
                    MakeFile(second, kViews, Form::Pair, "second's data");
                    RunGesture(pair, document, second, {}, 0, kSharedPID);
                    EXPECT_EQ(AlertsText().find("cannot"), std::string::npos) << AlertsText();
                    EXPECT_EQ(ContentsOf(second).resources, ContentsOf(document).resources);
                }
                if (!moved.empty()) fs::remove_all(moved);
            }
        }
    }
}

// The same-ID case as a container runs it: the next start in a new process-ID namespace, whose
// program has the same ID each run; the killed writer had that ID too.
TEST_F(ReplaceKilledScript, AReplaceKilledInAContainerIsFinishedByItsNextStart) {
    if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const auto [probe, said] =
        attributes_test::RunCommand("unshare --pid --fork --mount-proc sh -c 'sh -c \"echo \\$\\$\"; exit $?'");
    if (probe != 0 || said.find(std::to_string(kSharedPID)) != 0)
        GTEST_SKIP() << "this machine lets no new process-ID namespace be made: " << said;
    const ReplaceCase c{"Save As, a data-fork file over a pair", Gesture::SaveAs, Form::DataFork, Form::Pair};
    files_test::TempFolder folder, elsewhere, run;
    const std::string target = folder.Path() + "/Target", document = elsewhere.Path() + "/Document";
    MakeFile(target, kViews, c.replaced, "old data");
    MakeFile(document, kProgress, c.document, "new data");
    const Contents old = ContentsOf(target);
    ASSERT_TRUE(RunGesture(c, document, target, folder.Path(), 2, kSharedPID));
    const std::string script = run.Path() + "/script.txt";
    files_test::WriteBytes(script, files_test::Bytes("wait-idle\nquit\n"));
    const auto [status, output] = attributes_test::RunCommand(
        "TMPDIR='" + run.Path() + "' XDG_CONFIG_HOME='" + run.Path() +
        "/config' unshare --pid --fork --mount-proc sh -c '\"$@\"; exit $?' sh '" + VANTIX_BINARY_DIR +
        "/vantix' --headless --script '" + script + "' '" + target + "'");
    EXPECT_EQ(status, 0) << output;
    const Contents after = ContentsOf(target);
    EXPECT_TRUE(after == old || after.resources == ContentsOf(document).resources)
        << "the file is neither as it was nor as saved";
    EXPECT_FALSE(after.resources.empty());
    EXPECT_TRUE(Leftovers(folder.Path()).empty()) << "a killed save's files are left behind";
}

// Where the disk has no hard links, a replace refused at any of its renames leaves the target as
// it was (its previous contents were copied aside), and the alert says the file was not saved.
TEST_F(ReplaceKilledScript, AReplaceRefusedWithoutHardLinksLeavesTheTargetAsItWas) {
    for (const ReplaceCase& c : kCases) {
        if (c.gesture == Gesture::Save) continue;
        // The two renames of the target and its sidecar come first in each of these saves.
        for (int occurrence : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + ", rename " + std::to_string(occurrence) + " refused");
            files_test::TempFolder folder, elsewhere;
            const std::string target = folder.Path() + "/Target", document = elsewhere.Path() + "/Document";
            MakeFile(target, kViews, c.replaced, "old data");
            MakeFile(document, kProgress, c.document, "new data");
            const auto before = Snapshot(folder.Path());
            RunGesture(c, document, target, {}, 0, 0, [&] {
                RefuseHostHardLinksForTesting(true);
                InjectHostFileFaultForTesting(HostFileStep::Rename, occurrence);
            });
            const bool refused = !HostFileFaultPendingForTesting();
            InjectHostFileFaultForTesting(HostFileStep::Rename, 0);
            RefuseHostHardLinksForTesting(false);
            ASSERT_TRUE(refused) << "the save ran fewer renames";
            EXPECT_EQ(Snapshot(folder.Path()), before) << "the target is not as it was";
            EXPECT_NE(AlertsText().find("could not be saved: cannot "), std::string::npos) << fLog;
            EXPECT_EQ(AlertsText().find("could not all be put back"), std::string::npos) << AlertsText();
        }
    }
}

}  // namespace replace_killed_test
