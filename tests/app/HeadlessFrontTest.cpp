// The program itself, driven headless by a script: it opens the real views fixture, shows its
// view list, writes a screenshot and quits; a script line it does not know stops it with status 2.
// Used on copies of the real file as a user would: nothing unsaved is saved unasked or lost, the
// same file opened twice is one document, and a save rewrites only what changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "app/util/ReservedRsrcIDs.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Runs the program with the script and the files, its temporary items in `temporary`, the
// user's configuration folder there too; options go before the files. In the folder `folder`
// when one is given, so that the files may be named relative to it.
RunResult RunProgram(const std::string& temporary, const std::string& script, const std::string& files,
                     const std::string& options = {}, const std::string& folder = {},
                     const std::string& shellFirst = {}) {
    const std::string command = shellFirst + (folder.empty() ? std::string() : "cd '" + folder + "' && ") + "TMPDIR='" +
                                temporary + "' XDG_CONFIG_HOME='" + temporary + "/config' '" +
                                std::string(VANTIX_BINARY_DIR) + "/vantix' --headless --script '" + script + "' " +
                                options + " " + files + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// One resource as a file holds it.
struct StoredResource {
    std::vector<UInt8> bytes;
    std::string name;
    SInt16 attributes = 0;
    friend bool operator==(const StoredResource&, const StoredResource&) = default;
};
using StoredResources = std::map<std::pair<ResType, ResID>, StoredResource>;

// Every resource of the file (whatever form it keeps them in), by type and ID.
StoredResources ResourcesOf(const std::string& path) {
    StoredResources all;
    const SInt16 refNum = OpenResFile(path, fsRdPerm);
    if (refNum == kResFileNotOpened) return all;
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 r = 1; r <= Count1Resources(type); ++r) {
            Handle h = Get1IndResource(type, r);
            if (!h) continue;
            ResID id = 0;
            ResType found = 0;
            Str255 name = {0};
            GetResInfo(h, &id, &found, name);
            const auto* bytes = reinterpret_cast<const UInt8*>(*h);
            all[{type, id}] = StoredResource{std::vector<UInt8>(bytes, bytes + GetHandleSize(h)),
                                             std::string(reinterpret_cast<const char*>(name + 1), name[0]),
                                             SInt16(GetResAttrs(h) & ~resChanged)};
        }
    }
    UseResFile(before);
    CloseResFile(refNum);
    return all;
}

const std::string kFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

class HeadlessFront : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }
    std::string WriteScript(const std::string& text) {
        const std::string path = fFolder.Path() + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }
    // A writable copy of the real views file in the test's folder.
    std::string CopyOfFixture(const std::string& name = "views.rsrc") {
        const std::string path = fFolder.Path() + "/" + name;
        fs::copy_file(kFixture, path);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }
    files_test::TempFolder fFolder;
};

TEST_F(HeadlessFront, OpensTheRealViewsFixtureShowsItsListAndQuits) {
    const std::string shot = fFolder.Path() + "/view-list.png";
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const RunResult run =
        RunProgram(fFolder.Path(), WriteScript("wait-idle\nshot " + shot + "\nquit\n"), "'" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
    // No scratch file is left behind.
    for (const auto& entry : fs::recursive_directory_iterator(fFolder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("Scratch"), std::string::npos) << entry.path();
}

// Each of the fixture's 18 views opens on its worksheet (down the list with the arrow key) and
// closes again, with no alert: every one of them reads.
TEST_F(HeadlessFront, EachViewOfTheRealFixtureOpensOnItsWorksheet) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    const std::string shot = fFolder.Path() + "/last-worksheet.png";
    std::string script = "wait-idle\n";
    for (int row = 1; row <= 18; ++row) {
        if (row > 1) script += "key down\n";
        script += "menu 6004\nwait-idle\n";
        if (row == 18) script += "shot " + shot + "\n";
        script += "menu 31\nwait-idle\n";
    }
    script += "quit\n";
    const RunResult run = RunProgram(fFolder.Path(), WriteScript(script), "'" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(shot));
}

// The user's way with the mouse alone, on a copy of the real fixture: the first row ('View' 1001)
// renamed by the list's button and dialog (the typing replaces the name the field holds), its
// Rez text saved into a new file by the Rez window's button, and a search by class started by the
// menu bar and the dialog's Find button.
TEST_F(HeadlessFront, RenamesSavesTheRezTextAndFindsByTheMouseAlone) {
    const std::string fixture = fFolder.Path() + "/views.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", fixture);
    const std::string saved = fFolder.Path() + "/Grid.r";
    const std::string found = fFolder.Path() + "/found.png";
    const std::string script = "wait-idle\n"
                               "click @LstV+0-136\n"  // the first row
                               "click @RenV\n"
                               "type Renamed Grid\n"
                               "click @' ok '\n"
                               "click @REZW\n"
                               "wait-idle\n"
                               "click @SAVE\n"
                               "put-file " +
                               saved +
                               "\n"
                               "pick 8801\n"
                               "type TStaticText\n"
                               "click @okay\n"
                               "wait-idle\n"
                               "shot " +
                               found +
                               "\n"
                               "answer 3\n"  // Don't Save: the rename stays in the scratch file
                               "quit\n";
    const RunResult run = RunProgram(fFolder.Path(), WriteScript(script), "'" + fixture + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // The only alert is the question whether to save the renamed document as the program quits.
    std::string others = run.output;
    if (const size_t save = others.find("alert 129: Save changes"); save != std::string::npos) others.erase(save, 5);
    EXPECT_EQ(others.find("alert"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("beep"), std::string::npos) << run.output;
    std::ifstream in(saved, std::ios::binary);
    ASSERT_TRUE(in) << run.output;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("resource 'View' (1001, \"Renamed Grid\""), std::string::npos) << text.substr(0, 300);
    EXPECT_TRUE(fs::exists(found));
}

// A missing file is named in an alert, whether its folder is there or not, and the others open.
TEST_F(HeadlessFront, AMissingFileIsNamedInAnAlertAndTheOthersOpen) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    for (const std::string& missing : {fFolder.Path() + "/Missing.rsrc", fFolder.Path() + "/No Folder/Missing.rsrc"}) {
        SCOPED_TRACE(missing);
        const std::string shot = fFolder.Path() + "/opened.png";
        fs::remove(shot);
        const RunResult run = RunProgram(fFolder.Path(), WriteScript("wait-idle\nshot " + shot + "\nquit\n"),
                                         "'" + missing + "' '" + fixture + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        const size_t alert = run.output.find("alert");
        ASSERT_NE(alert, std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Missing.rsrc", alert), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("beep"), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(shot));
    }
}

// A temporary-items folder the program cannot work in (a file stands where it should be) stops
// the start: an alert says why, and the program ends with status 1, having opened nothing.
TEST_F(HeadlessFront, AStartThatCannotMakeItsTemporaryFilesIsToldInAnAlert) {
    const std::string file = CopyOfFixture();
    const std::string notAFolder = fFolder.Path() + "/tmp";
    std::ofstream(notAFolder) << "a file";
    const RunResult run = RunProgram(notAFolder, WriteScript("wait-idle\nquit\n"), "'" + file + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    const size_t alert = run.output.find("alert 2001: Vantix cannot start:");
    ASSERT_NE(alert, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(notAFolder, alert), std::string::npos) << run.output;
    EXPECT_EQ(files_test::ReadBytes(file), files_test::ReadBytes(kFixture));
}

// A file named relative to the folder the program starts in opens: its view list is there to
// be saved as Rez text.
TEST_F(HeadlessFront, AFileNamedRelativeToTheStartingFolderOpens) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    fs::create_directories(fFolder.Path() + "/work");
    fs::copy_file(fixture, fFolder.Path() + "/work/views.rsrc");
    const RunResult run =
        RunProgram(fFolder.Path(), WriteScript("wait-idle\nquit\n"), "'work/views.rsrc'", {}, fFolder.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
}

// The alert 129 of a changed document shows three buttons; held up as a window, a click on
// "Don't Save" closes the document and leaves its file as it was, byte for byte.
TEST_F(HeadlessFront, ClosingWithChangesAsksWithThreeButtonsAndDontSaveKeepsTheFile) {
    const std::string file = CopyOfFixture();
    const std::string shot = fFolder.Path() + "/save-changes.png";
    // New View (a change), its worksheet closed, then the view list: the document closes.
    // The alert window is 420 by 136, centred across and a third down the 1024 by 768 screen;
    // "Don't Save" is 88 by 20 at (72, 103) in it.
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 8003\nkey return\nwait-idle\nmenu 31\nwait-idle\n"
                                                 "hold-alert\nmenu 31\nshot " +
                                                 shot + "\nclick " + std::to_string(302 + 72 + 44) + " " +
                                                 std::to_string(210 + 103 + 10) + "\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("alert 129: Save changes to \"views.rsrc\" before closing?"), std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(files_test::ReadBytes(file), files_test::ReadBytes(kFixture));
}

// An alert takes the keys: Return and Enter press its default (outlined) button, Escape and
// Command-period its Cancel. The refusal of a number typed into the attributes window (View 1009's
// picture given the ID "SZ2", then Tab) comes while the refused field still holds the target;
// the question of a changed document closing has a Cancel. After the key the alert is gone: the
// window behind it answers, and the file is saved only by the default button.
TEST_F(HeadlessFront, AlertsTakeReturnEnterEscapeAndCommandPeriod) {
    const std::string refusal =
        "wait-idle\nkey left\nkey down\nkey down\nkey down\nmenu 6004\nwait-idle\nclick @pict\nmenu 6001\n"
        "wait-idle\ntype SZ2\nhold-alert\nkey tab\n";
    const std::string question =
        "wait-idle\nmenu 8003\nkey return\nwait-idle\nmenu 31\nwait-idle\nhold-alert\nmenu 31\n";
    const struct {
        const char* what;
        const std::string& opens;
        const char* key;
        const char* behind;  // a view of the window that is in front once the alert is gone
        bool saves;
    } kCases[] = {
        {"Return on the refusal", refusal, "key return", "@ENTR", false},
        {"Enter on the refusal", refusal, "key enter", "@ENTR", false},
        {"Escape on the question", question, "key escape", "@REZW", false},
        {"Command-period on the question", question, "key . command", "@REZW", false},
        {"Return on the question", question, "key return", "", true},
        {"Enter on the question", question, "key enter", "", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string file = CopyOfFixture();
        const std::string behind = *c.behind ? std::string("where ") + c.behind + "\n" : std::string();
        const RunResult run =
            RunProgram(fFolder.Path(), WriteScript(c.opens + c.key + "\nwait-idle\n" + behind), "'" + file + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("alert "), std::string::npos) << run.output;
        if (*c.behind) {
            EXPECT_NE(run.output.find(std::string(c.behind) + " is at"), std::string::npos) << run.output;
        }
        EXPECT_EQ(files_test::ReadBytes(file) != files_test::ReadBytes(kFixture), c.saves);
        fs::remove(file);
    }
}

// A script that quits with a changed document and no answer for the question fails, saying so,
// and saves nothing.
TEST_F(HeadlessFront, QuittingWithUnsavedChangesAndNoAnswerFailsAndSavesNothing) {
    const std::string file = CopyOfFixture();
    const RunResult run = RunProgram(fFolder.Path(), WriteScript("wait-idle\nmenu 8003\nkey return\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("alert 129"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the quit was cancelled"), std::string::npos) << run.output;
    EXPECT_EQ(files_test::ReadBytes(file), files_test::ReadBytes(kFixture));
}

// A number text made with its tool and "abc" typed in place, refused when the template data
// window would take the keys; the worksheet closed: the view given the keys back leaves with the
// worksheet, and Quit, answered Save, still reaches the application: the document is saved and
// the program ends.
TEST_F(HeadlessFront, QuitAfterARefusedEntryInPlaceSavesAndEnds) {
    const std::string file = CopyOfFixture();
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("key down\nkey down\nkey down\nmenu 6004\n"
                                                 "wait-idle\ntool 4011\ndrag @scrl-15-27 @scrl+68+12\ntype abc\n"
                                                 "menu 6009\nwait-idle\nmenu 31\nwait-idle\nanswer 1\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("alert"), std::string::npos) << run.output;  // the refusal, said once
    EXPECT_EQ(run.output.find("the quit was cancelled"), std::string::npos) << run.output;
    EXPECT_NE(files_test::ReadBytes(file), files_test::ReadBytes(kFixture));
}

// Opened again from the open dialog under another spelling of its path, an open file is the one
// document it was: closing its only window leaves nothing to close.
TEST_F(HeadlessFront, TheSameFileOpenedTwiceIsOneDocument) {
    const std::string file = CopyOfFixture();
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nget-file " + fFolder.Path() +
                                                 "/./views.rsrc\nmenu 20\n"
                                                 "wait-idle\nmenu 31\nwait-idle\nmenu 31\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("command 31 is not enabled"), std::string::npos) << run.output;
}

// What a killed save left beside a document goes when the document is opened, launched or from
// the open dialog: the temporaries and staging folders of writers no longer running, and nothing
// else (a live writer's, a name only like ours).
TEST_F(HeadlessFront, OpeningADocumentRemovesTheLeftoversOfAKilledSave) {
    struct OpenCase {
        const char* how;
        bool launched;
    };
    for (const OpenCase& c : {OpenCase{"launched", true}, OpenCase{"from the open dialog", false}}) {
        SCOPED_TRACE(c.how);
        const std::string docs = fFolder.Path() + "/docs";
        fs::remove_all(docs);
        fs::create_directories(docs);
        const std::string file = docs + "/views.rsrc";
        fs::copy_file(kFixture, file);
        // A process ID above any the system hands out is a writer that is gone.
        const std::string dead = docs + "/.vantix-tmp-999999999-1-7-views.rsrc";
        const std::string deadStaging = docs + "/.vantix-tmp-999999999-stage-Ab12Cd";
        const std::string live = docs + "/.vantix-tmp-" + std::to_string(getpid()) + "-1-7-views.rsrc";
        const std::string notOurs = docs + "/vantix-tmp-999999999-1-7-views.rsrc";
        for (const std::string& path : {dead, live, notOurs}) std::ofstream(path) << "half a save";
        // A writer that runs holds a lock on its files; the ID in a name may be any process's.
        const int liveLock = open(live.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(flock(liveLock, LOCK_EX), 0);
        fs::create_directories(deadStaging);
        std::ofstream(deadStaging + "/views.r") << "half a Rez text";
        const std::string script =
            c.launched ? "wait-idle\nquit\n" : "wait-idle\nget-file " + file + "\nmenu 20\nwait-idle\nquit\n";
        const RunResult run = RunProgram(fFolder.Path(), WriteScript(script), c.launched ? "'" + file + "'" : "");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(dead));
        EXPECT_FALSE(fs::exists(deadStaging));
        EXPECT_TRUE(fs::exists(live));
        EXPECT_TRUE(fs::exists(notOurs));
        EXPECT_EQ(files_test::ReadBytes(file), files_test::ReadBytes(kFixture));
        close(liveLock);
    }
}

// The attributes of a view applied with Enter and no edit change nothing: a copy saved after it
// holds the view resource a copy saved without the apply holds, byte for byte. The static texts
// of 'View' 1005 are disabled views but not dimmed controls.
TEST_F(HeadlessFront, AnApplyWithNoEditChangesNoView) {
    const std::string file = CopyOfFixture();
    auto savedCopy = [&](const std::string& view, bool apply) {
        const std::string copy = fFolder.Path() + "/copy.rsrc";
        fs::remove(copy);
        const RunResult run =
            RunProgram(fFolder.Path(),
                       WriteScript("wait-idle\nkey down\nmenu 6004\nwait-idle\nclick " + view +
                                   "\nmenu 6001\nwait-idle\n" + (apply ? "key enter\nwait-idle\n" : "") +
                                   "menu 33\nput-file " + copy + "\nwait-idle\nanswer 3\nquit\n"),
                       "'" + file + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        return ResourcesOf(copy)[{'View', 1005}];
    };
    for (const char* view : {"@sta0", "@urlT"}) {
        SCOPED_TRACE(view);
        const StoredResource unapplied = savedCopy(view, false);
        EXPECT_FALSE(unapplied.bytes.empty());
        EXPECT_EQ(savedCopy(view, true), unapplied);
    }
}

// Scrolled down by the bar's arrow and back to the top by a click above the thumb, the attributes
// window looks as it did when first shown. The move brings in rows that were hidden, never drawn,
// before it: the title cluster's label came back with its top cut off.
TEST_F(HeadlessFront, TheAttributesWindowScrolledBackLooksAsFirstShown) {
    const std::string file = CopyOfFixture();
    const std::string first = fFolder.Path() + "/first.png", back = fFolder.Path() + "/back.png";
    std::string script =
        "wait-idle\nkey down\nmenu 6004\nwait-idle\nclick @sta0\nmenu 6001\nwait-idle\nshot " + first + "\n";
    for (int click = 0; click < 10; ++click) script += "click @vbar+0+185\nwait-idle\n";
    script += "click @vbar+0-170\nwait-idle\nshot " + back + "\nquit\n";
    const RunResult run = RunProgram(fFolder.Path(), WriteScript(script), "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(first));
    EXPECT_TRUE(files_test::ReadBytes(back) == files_test::ReadBytes(first));
}

// A new view resource given a window on its worksheet, saved, reads back when the file is opened
// again.
TEST_F(HeadlessFront, ANewViewWithAWindowSavedReadsBack) {
    const std::string file = CopyOfFixture();
    // "Has a window" is the worksheet's box 'inWd'.
    RunResult run = RunProgram(fFolder.Path(),
                               WriteScript("wait-idle\nmenu 8003\nkey return\nwait-idle\nclick @inWd\nwait-idle\n"
                                           "menu 31\nwait-idle\nmenu 30\nwait-idle\nquit\n"),
                               "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const StoredResources before = ResourcesOf(kFixture), after = ResourcesOf(file);
    ResID made = 0;
    size_t size = 0;
    int row = 0, rows = 0;
    for (const auto& [key, resource] : after)
        if (key.first == 'View' && !before.count(key)) {
            made = key.second;
            size = resource.bytes.size();
        }
    ASSERT_NE(made, 0) << "no new view resource was saved";
    // More than the version word and no object: the window is there.
    EXPECT_GT(size, 4u);
    for (const auto& [key, resource] : after)
        if (key.first == 'View') {
            ++rows;
            if (key.second < made) ++row;
        }
    ASSERT_EQ(rows, 19);
    std::string script = "wait-idle\n";
    for (int i = 0; i < row; ++i) script += "key down\n";
    script += "menu 6004\nwait-idle\nshot " + fFolder.Path() + "/new-view.png\nmenu 31\nwait-idle\nquit\n";
    run = RunProgram(fFolder.Path(), WriteScript(script), "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
}

// A worksheet open on 'View' 1001 while a save writes a new view resource: every resource of the
// file that nothing changed is saved byte for byte, name and attributes too.
TEST_F(HeadlessFront, AWorksheetOpenDuringASaveLeavesItsResourceUntouched) {
    const std::string file = CopyOfFixture();
    // The worksheet of 'View' 1001 (row 1 of the view list), then the view list brought forward by
    // its title bar and New View (its worksheet comes to the front), then Save.
    const RunResult run =
        RunProgram(fFolder.Path(),
                   WriteScript("wait-idle\nclick @LstV+0-136\nwait-idle\nmenu 6004\nwait-idle\nclick 300 42\n"
                               "wait-idle\nmenu 8003\nkey return\nwait-idle\nmenu 30\nwait-idle\nquit\n"),
                   "'" + file + "'");
    EXPECT_EQ(run.output.find("not enabled"), std::string::npos) << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    const StoredResources before = ResourcesOf(kFixture), after = ResourcesOf(file);
    ASSERT_EQ(after.size(), before.size() + 1) << "the new view resource and nothing else";
    for (const auto& [key, resource] : before) {
        SCOPED_TRACE(std::to_string(key.second));
        ASSERT_TRUE(after.count(key));
        EXPECT_TRUE(after.at(key) == resource);
    }
}

// 'View' 1001 copied into a new document, saved and read again: its texts and the text style
// 27392 that three of its controls use are there, as the real file has them.
TEST_F(HeadlessFront, AViewPastedIntoANewDocumentBringsItsTextStyleAndTexts) {
    const std::string file = CopyOfFixture();
    const std::string saved = fFolder.Path() + "/pasted.rsrc";
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 104\nmenu 10\nwait-idle\nmenu 105\nwait-idle\n"
                                                 "put-file " +
                                                 saved + "\nmenu 32\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const StoredResources original = ResourcesOf(kFixture), pasted = ResourcesOf(saved);
    for (const auto& key : {std::pair<ResType, ResID>{'View', 1001}, {'STR#', 1001}, {'TxSt', 27392}}) {
        SCOPED_TRACE(std::to_string(key.second));
        ASSERT_TRUE(pasted.count(key));
        EXPECT_TRUE(pasted.at(key) == original.at(key));
    }
}

// A copy of a fixture of the shared views folder in the test's folder, under its own name.
std::string CopyOfViewsFixture(const std::string& folder, const std::string& name) {
    const std::string copy = folder + "/" + name;
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + name, copy);
    return copy;
}

// What the program's run left in its log that a sanitizer or a crash writes.
void ExpectNoSanitizerReport(const RunResult& run) {
    for (const char* mark : {"runtime error", "AddressSanitizer", "LeakSanitizer", "Segmentation"})
        EXPECT_EQ(run.output.find(mark), std::string::npos) << run.output;
}

// A view made target on the worksheet, then its tree rebuilt by a conversion chosen from the
// view list: the click that activates the worksheet again must not reach the destroyed view.
TEST_F(HeadlessFront, AWindowForgetsItsTargetWhenTheTreeIsRebuilt) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const RunResult run =
        RunProgram(fFolder.Path(),
                   WriteScript("key down\nmenu 6004\nclick 485 340\nclick 220 42\nmenu 8005\nclick 618 214\n"
                               "wait-idle\nmenu 31\nanswer 3\nquit\n"),
                   "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
}

// A text being edited in place on the worksheet ends when another window is clicked: the
// worksheet, deactivated meanwhile, must not keep the gone editor as its target for the run
// mode's closing of the worksheet.
TEST_F(HeadlessFront, AnEditorEndedByClickingAnotherWindowIsNotTheWorksheetsTargetAfter) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 6100\nwait-idle\nclick 63 102\nwait-idle\n"
                                                 "menu 6004\nwait-idle\nclick 206 571\nwait-idle\nkey return\n"
                                                 "wait-idle\nclick 343 86\nwait-idle\nclick 60 230\nwait-idle\n"
                                                 "menu 6100\nwait-idle\nmenu 30\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
}

// Converting to the 3.0 form and back a view that holds an R13 progress indicator, whose own
// fields the 3.0 form keeps after the control's, and saving: what is saved reads.
TEST_F(HeadlessFront, AConversionNeverSavesAViewThatCannotBeRead) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-progress-b566339.rsrc");
    const RunResult run = RunProgram(
        fFolder.Path(), WriteScript("wait-idle\nmenu 110\nmenu 8006\nmenu 8005\nmenu 30\nquit\n"), "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
    // Its progress indicator's own fields are kept in the 3.0 form, which reads back whole.
    EXPECT_EQ(run.output.find("is left as it was"), std::string::npos) << run.output;
    const std::string viewdump = std::string(VANTIX_BINARY_DIR) + "/viewdump '" + file + "' 1020 >/dev/null 2>&1";
    EXPECT_EQ(std::system(viewdump.c_str()), 0) << "the saved View 1020 does not read";
}

// After a Replace alert answered Cancel the save dialog shows the folder and the name chosen:
// a name typed on from there is saved in that folder.
TEST_F(HeadlessFront, TheSaveDialogKeepsTheChosenFolderAndNameAfterReplaceIsCancelled) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const std::string other = fFolder.Path() + "/other";
    fs::create_directories(other);
    fs::copy_file(file, other + "/taken.rsrc");
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 32\nanswer 2\nput-file " + other +
                                                 "/taken.rsrc\nkey right\ntype -2\nkey return\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Replace existing"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(other + "/taken.rsrc-2"));
    EXPECT_FALSE(fs::exists(other + "/xpostfacto-views.rsrc-2"));
    EXPECT_FALSE(fs::exists(fFolder.Path() + "/taken.rsrc-2"));
}

// A new view saved as it was made (no window, no views) opens again on its worksheet, and reads
// in the tool.
TEST_F(HeadlessFront, ANewViewSavedEmptyOpensAgain) {
    const std::string file = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const RunResult made = RunProgram(
        fFolder.Path(), WriteScript("wait-idle\nmenu 8003\ntype Empty\nkey return\nwait-idle\nmenu 30\nquit\n"),
        "'" + file + "'");
    ASSERT_EQ(made.status, 0) << made.output;
    // Sorted by ID, the new view is the last of the 19 rows.
    std::string script = "wait-idle\nmenu 8001\n";
    for (int row = 2; row <= 19; ++row) script += "key down\n";
    script += "menu 6004\nwait-idle\nquit\n";
    const RunResult reopened = RunProgram(fFolder.Path(), WriteScript(script), "'" + file + "'");
    EXPECT_EQ(reopened.status, 0) << reopened.output;
    EXPECT_EQ(reopened.output.find("could not open"), std::string::npos) << reopened.output;
    EXPECT_EQ(reopened.output.find("not enabled"), std::string::npos) << reopened.output;
}

// A script that confirms the preferences dialog writes the preferences only into the folder it
// was given, and without one nowhere: the user's own preferences stay as they were.
TEST_F(HeadlessFront, AScriptNeverWritesTheUsersPreferences) {
    const std::string script = WriteScript("wait-idle\nmenu 4106\nkey return\nwait-idle\nquit\n");
    const std::string user = fFolder.Path() + "/config/vantix";
    RunResult run = RunProgram(fFolder.Path(), script, "");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(user)) << run.output;
    const std::string given = fFolder.Path() + "/given";
    run = RunProgram(fFolder.Path(), script, "", "--prefs '" + given + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(user)) << run.output;
    ASSERT_TRUE(fs::is_directory(given)) << run.output;
    EXPECT_FALSE(fs::is_empty(given));
}

TEST_F(HeadlessFront, AnUnknownScriptLineStopsWithStatusTwo) {
    const RunResult run = RunProgram(fFolder.Path(), WriteScript("wait-idle\nshot x.png\nfrobnicate 3\n"), "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frobnicate"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists("x.png"));
}

}  // namespace

namespace {

// Backspace on one button of 'View' 1001 and Cut from the menu on another, then Save: the file
// read by viewdump no longer holds either, and holds the views around them.
TEST_F(HeadlessFront, ViewsClearedAndCutOnTheWorksheetStayGoneWhenSaved) {
    const std::string file = CopyOfFixture();
    const RunResult run =
        RunProgram(fFolder.Path(),
                   WriteScript("wait-idle\nclick @LstV+0-136\nwait-idle\nmenu 6004\nwait-idle\nclick @inst\n"
                               "wait-idle\nkey delete\nwait-idle\nclick @opti\nwait-idle\nmenu 103\nwait-idle\n"
                               "menu 30\nwait-idle\nquit\n"),
                   "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
    const std::string command = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1001 2>&1";
    std::string tree;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer;
        while (fgets(buffer.data(), int(buffer.size()), pipe)) tree += buffer.data();
        pclose(pipe);
    }
    for (const char* gone : {"'inst'", "'opti'"}) EXPECT_EQ(tree.find(gone), std::string::npos) << gone;
    for (const char* kept : {"'vie4'", "'vie5'", "'invw'", "'bovw'"})
        EXPECT_NE(tree.find(kept), std::string::npos) << kept << "\n" << tree;
}

// A window pasted over a new view comes with every view selected, a scroller's bar among them
// beside its scroller: the cut takes the bar out both ways, and the save that makes the cut final
// frees it once.
TEST_F(HeadlessFront, AWindowPastedOverANewViewCutAndSavedFreesEachViewOnce) {
    const std::string file = CopyOfFixture();
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 104\nmenu 8003\nkey return\nwait-idle\nmenu 105\n"
                                                 "wait-idle\nmenu 103\nwait-idle\nmenu 30\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
    const StoredResources before = ResourcesOf(kFixture), after = ResourcesOf(file);
    size_t added = 0;
    for (const auto& [key, resource] : after)
        if (key.first == 'View' && !before.count(key)) ++added;
    EXPECT_EQ(added, 1u) << "the new view is saved";
}

}  // namespace

namespace {

std::string OutputOf(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 256> buffer;
        while (fgets(buffer.data(), int(buffer.size()), pipe)) text += buffer.data();
        pclose(pipe);
    }
    return text;
}

// The Rez text of the view with the identifier, from its identifier to the next one.
std::string RezOfView(const std::string& rez, const char* id) {
    const size_t at = rez.find(std::string("'") + id + "', ");
    if (at == std::string::npos) return {};
    const size_t next = rez.find("ViewSignatureAndClassname", at);
    return rez.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

// The hierarchy window of 'View' 1001 worked by the pointer alone, its rows at the places the
// program puts them: the upper half of the state icon of 'sta6' hides it, the lower half of that
// of 'incs' enables it, the class icon of 'inwa' dropped on the row of 'vie4' moves it in there;
// then 'vie1' is collapsed, so that the row below it is 'vie2', whose upper half hides that.
// Saved and read back, the tree holds each change and no other.
TEST_F(HeadlessFront, TheHierarchyWindowTogglesRestructuresAndCollapsesByThePointer) {
    const std::string file = CopyOfFixture();
    const std::string shot = fFolder.Path() + "/hierarchy.png";
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nclick @LstV+0-136\nwait-idle\nmenu 6004\nwait-idle\n"
                                                 "menu 6002\nwait-idle\n"
                                                 "click 202 290\n"             // 'sta6', shown
                                                 "click 202 250\n"             // 'incs', enabled
                                                 "drag 183 270 260 318\n"      // 'inwa' into 'vie4'
                                                 "wait-idle\nclick 111 558\n"  // 'vie1' collapsed
                                                 "wait-idle\nclick 202 578\n"  // 'vie2', shown
                                                 "wait-idle\nshot " +
                                                 shot + "\nmenu 30\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
    EXPECT_TRUE(fs::exists(shot));
    const std::string rez = OutputOf("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + file + "' 1001");
    struct FlagCase {
        const char* id;
        const char* holds;
    };
    const FlagCase kFlags[] = {
        {"sta6", ", notShown,"}, {"incs", "'incs', enabled,"}, {"vie2", ", notShown,"},
        {"vie1", ", shown,"},    {"mos9", ", shown,"},         {"sta0", ", shown,"},
    };
    for (const FlagCase& c : kFlags) {
        SCOPED_TRACE(c.id);
        const std::string view = RezOfView(rez, c.id);
        ASSERT_FALSE(view.empty()) << rez;
        EXPECT_NE(view.find(c.holds), std::string::npos) << view;
    }
    const std::string tree = OutputOf("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' 1001");
    EXPECT_NE(tree.find("    TView 'view' 'vie4' at (102, 416) size (22, 132)\n"
                        "      XPFInstallButton 'butn' 'inst' at (0, 0) size (20, 132)\n"
                        "      XPFWarningIcon 'icon' 'inwa' at (10, 10) size (32, 32)\n"),
              std::string::npos)
        << tree;
}

// On the worksheet of 'View' 1001 the container 'invw' is clicked beside its texts, copied from
// the menu, and pasted beside the button 'opti'. The saved file's Rez text holds the
// copies under new identifiers at the paste's place, each with what its original shows; the
// copied text keeps its style ("Application 10, plain") under the ID its original names, 27392,
// though the file lists the equal 5591 first, and the file gains no 'TxSt'.
TEST_F(HeadlessFront, PastedViewsStandInTheRezTextUnderNewIdentifiersWithTheFilesOwnStyles) {
    const std::string file = CopyOfFixture();
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nclick @LstV+0-136\nwait-idle\nmenu 6004\nwait-idle\n"
                                                 "click @invw-290+0\nwait-idle\nmenu 104\nclick @opti\nwait-idle\n"
                                                 "menu 105\nwait-idle\nmenu 30\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectNoSanitizerReport(run);
    const std::string rez = OutputOf("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + file + "' 1001");
    struct PastedCase {
        const char* id;     // the copy's identifier
        const char* holds;  // what its Rez text shows
    };
    const PastedCase kPasted[] = {
        {"inv0", "'inv0', enabled, noIdle, {}, MARelease13,\n\t\t\t{ 10, 10 }, { 132, 588 },"},
        {"sta2", "{ 40, 382 }, { 32, 168 },"},
        {"sta2", "noInset, 27392, dontPreferOutline,"},
        {"ins0", "{ 0, 0 }, { 20, 132 },"},
        {"sta6", "noInset, 27392, dontPreferOutline,"},  // the original, as it was
    };
    for (const PastedCase& c : kPasted) {
        SCOPED_TRACE(c.id);
        const std::string view = RezOfView(rez, c.id);
        ASSERT_FALSE(view.empty()) << rez;
        EXPECT_NE(view.find(c.holds), std::string::npos) << view;
    }
    const StoredResources original = ResourcesOf(kFixture), saved = ResourcesOf(file);
    auto styles = [](const StoredResources& resources) {
        StoredResources only;
        for (const auto& [key, resource] : resources)
            if (key.first == 'TxSt') only[key] = resource;
        return only;
    };
    EXPECT_TRUE(styles(saved) == styles(original));
}

// 'View' 1005 copied from the view list of the real views file and pasted into the list of the
// other real file, which has a text style of its own under 8715: the pasted view's style goes in
// under an ID a text style may take, never one the built-in styles stand for, and the saved view
// names it.
TEST_F(HeadlessFront, AStylePastedOverATakenIDNeverLandsOnABuiltInStylesID) {
    const std::string views = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-views.rsrc");
    const std::string progress = CopyOfViewsFixture(fFolder.Path(), "xpostfacto-progress-b566339.rsrc");
    const std::string saved = fFolder.Path() + "/pasted.rsrc";
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nkey down\nmenu 104\nmenu 31\nwait-idle\nget-file " +
                                                 progress + "\nmenu 20\nwait-idle\nmenu 105\nwait-idle\nput-file " +
                                                 saved + "\nmenu 32\nwait-idle\nquit\n"),
                                     "'" + views + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const StoredResources source = ResourcesOf(views), target = ResourcesOf(progress), pasted = ResourcesOf(saved);
    ASSERT_TRUE(pasted.count({'View', 1005}));
    ASSERT_FALSE(source.at({'TxSt', 8715}) == target.at({'TxSt', 8715}));
    ResID moved = 0;
    for (const auto& [key, resource] : pasted) {
        if (key.first != 'TxSt') continue;
        EXPECT_TRUE(IsFreeToGive('TxSt', key.second)) << key.second;
        if (key.second != 8715 && resource.bytes == source.at({'TxSt', 8715}).bytes) moved = key.second;
    }
    ASSERT_NE(moved, 0);
    EXPECT_TRUE(pasted.at({'TxSt', 8715}) == target.at({'TxSt', 8715}));
    const std::string rez = OutputOf("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '" + saved + "' 1005");
    EXPECT_NE(rez.find("noInset, " + std::to_string(moved) + ", dontPreferOutline"), std::string::npos) << rez;
}

// Every view of 'View' 1001's worksheet copied and pasted into a new document's view list, then
// saved: the resource comes with its texts and its text style, and reads as the original does.
TEST_F(HeadlessFront, ViewsCopiedOnAWorksheetArePastedIntoAViewListWithTheirTextsAndStyles) {
    const std::string file = CopyOfFixture();
    const std::string saved = fFolder.Path() + "/pasted.rsrc";
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 6004\nwait-idle\nmenu 110\nmenu 104\nmenu 10\n"
                                                 "wait-idle\nmenu 105\nwait-idle\nput-file " +
                                                 saved + "\nmenu 32\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const StoredResources original = ResourcesOf(kFixture), pasted = ResourcesOf(saved);
    for (const auto& key : {std::pair<ResType, ResID>{'STR#', 1001}, {'TxSt', 27392}}) {
        SCOPED_TRACE(std::to_string(key.second));
        ASSERT_TRUE(pasted.count(key));
        EXPECT_EQ(pasted.at(key).bytes, original.at(key).bytes);
    }
    const std::string viewdump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' --rez '";
    EXPECT_EQ(OutputOf(viewdump + saved + "' 1001"), OutputOf(viewdump + kFixture + "' 1001"));
}

// The real fixture in each container form, its data fork (where the form has one) and the
// Finder information of its own: chosen from the menu bar with the mouse, Save a Copy writes the
// resources byte for byte as the file holds them (in the order it keeps), in the same form with
// the same data fork, and leaves the document's file as it was.
TEST_F(HeadlessFront, SaveACopyFromTheMenuBarWritesTheResourcesByteForByteInEachForm) {
    MacFileImage fixture;
    ASSERT_EQ(ReadMacFile(kFixture, &fixture), noErr);
    ResourceForkMap map;
    ASSERT_EQ(ParseResourceFork(fixture.rsrcFork, &map), noErr);
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    ASSERT_EQ(fork, fixture.rsrcFork) << "the fixture is as the writer makes it";
    for (ForkContainer form :
         {ForkContainer::DataFork, ForkContainer::AppleDouble, ForkContainer::MacBinary, ForkContainer::AppleSingle}) {
        SCOPED_TRACE(ForkContainerName(form));
        files_test::TempFolder folder;
        MacFileImage image = fixture;
        image.form = form;
        if (form != ForkContainer::DataFork) image.dataFork = {'d', 'a', 't', 'a'};
        image.SetFileType('rsrc');
        image.SetCreator('RSED');
        const std::string file = folder.Path() + "/views", copy = folder.Path() + "/views copy";
        ASSERT_EQ(WriteMacFile(file, image), noErr);
        const std::vector<UInt8> before = files_test::ReadBytes(file),
                                 sidecar = files_test::ReadBytes(SidecarPath(file));
        const RunResult run = RunProgram(
            folder.Path(), WriteScript("wait-idle\npick 33\nput-file " + copy + "\nquit\n"), "'" + file + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
        MacFileImage saved;
        ASSERT_EQ(ReadMacFile(copy, &saved), noErr) << run.output;
        EXPECT_EQ(saved.form, form);
        EXPECT_TRUE(saved.rsrcFork == fork) << "the resources differ";
        EXPECT_EQ(saved.dataFork, image.dataFork);
        EXPECT_EQ(saved.FileType(), OSType('rsrc'));
        EXPECT_EQ(files_test::ReadBytes(file), before);
        EXPECT_EQ(files_test::ReadBytes(SidecarPath(file)), sidecar);
    }
}

// The real 'View' 1005 ("About Box", the second row) with its window's subview count set to 0:
// the subviews are there but not read. Opened, the worksheet's alert names it and says why, and
// the tools draw nothing into it; copied and pasted, it is refused with the same words; nothing
// makes the document changed, and the file stays as it was.
TEST_F(HeadlessFront, AViewNotReadWholeIsNamedWhenOpenedAndNeitherEditedNorPasted) {
    const std::string file = CopyOfFixture();
    std::vector<UInt8> bytes = files_test::ReadBytes(file);
    // The window's first subview record: its tag, the signature 'stat', its size, an empty class
    // name and the identifier 'urlT'; the count stands right before the tag.
    const std::vector<UInt8> first = {0x00, 0x03, 's', 't', 'a', 't'};
    auto at = std::search(bytes.begin(), bytes.end(), first.begin(), first.end());
    while (at != bytes.end() && !std::equal(at + 11, at + 15, std::string("urlT").begin()))
        at = std::search(at + 1, bytes.end(), first.begin(), first.end());
    ASSERT_NE(at, bytes.end());
    ASSERT_EQ(*(at - 1), 4) << "the window holds four subviews";
    *(at - 1) = 0;
    files_test::WriteBytes(file, bytes);
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nkey down\nmenu 6004\nwait-idle\ntool 4037\n"
                                                 "drag 300 300 400 380\nmenu 31\nwait-idle\nmenu 104\nmenu 105\n"
                                                 "wait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string named = "alert 2001: The view \"About Box\" (";
    const size_t opened = run.output.find(named + "1005) could not be read whole: ");
    ASSERT_NE(opened, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("It opens without editing tools and is saved as the file holds it.", opened),
              std::string::npos)
        << run.output;
    const size_t pasted = run.output.find(named, opened + 1);
    ASSERT_NE(pasted, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("could not be read whole: ", pasted), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Nothing is pasted.", pasted), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Save changes"), std::string::npos) << run.output;
    EXPECT_EQ(files_test::ReadBytes(file), bytes);
}

// The real resource fork whose header area holds bytes of its own (the system's part, then the
// application's text), opened in each container form: save (after a new view), save as and save
// a copy write those bytes where the file held them; a new document's are zeros.
TEST_F(HeadlessFront, EverySaveKeepsTheHeaderAreaOfTheResourceFork) {
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/rsrcfork/testfile.rsrc";
    MacFileImage original;
    ASSERT_EQ(ReadMacFile(fixture, &original), noErr);
    ASSERT_GE(original.rsrcFork.size(), kResourceForkDataStart);
    const auto areaOf = [](const std::vector<UInt8>& fork) {
        return fork.size() < kResourceForkDataStart
                   ? std::vector<UInt8>()
                   : std::vector<UInt8>(fork.begin() + kResourceForkHeaderSize, fork.begin() + kResourceForkDataStart);
    };
    const std::vector<UInt8> area = areaOf(original.rsrcFork);
    ASSERT_NE(area, std::vector<UInt8>(area.size(), 0));
    const struct {
        const char* what;
        const char* script;  // SAVED names the file written
        bool inPlace;
    } saves[] = {{"save", "wait-idle\nmenu 8003\nkey return\nwait-idle\nmenu 31\nwait-idle\nmenu 30\nquit\n", true},
                 {"save as", "wait-idle\nmenu 32\nput-file SAVED\nquit\n", false},
                 {"save a copy", "wait-idle\npick 33\nput-file SAVED\nquit\n", false}};
    for (ForkContainer form :
         {ForkContainer::DataFork, ForkContainer::AppleDouble, ForkContainer::MacBinary, ForkContainer::AppleSingle}) {
        for (const auto& save : saves) {
            SCOPED_TRACE(std::string(ForkContainerName(form)) + ", " + save.what);
            files_test::TempFolder folder;
            MacFileImage image = original;
            image.form = form;
            const std::string file = folder.Path() + "/testfile", saved = save.inPlace ? file : file + " saved";
            ASSERT_EQ(WriteMacFile(file, image), noErr);
            std::string script = save.script;
            if (const size_t at = script.find("SAVED"); at != std::string::npos) script.replace(at, 5, saved);
            const std::string path = folder.Path() + "/script.txt";
            std::ofstream(path) << script;
            const RunResult run = RunProgram(folder.Path(), path, "'" + file + "'");
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_EQ(run.output.find("alert"), std::string::npos) << run.output;
            MacFileImage written;
            ASSERT_EQ(ReadMacFile(saved, &written), noErr) << run.output;
            EXPECT_EQ(written.form, form);
            EXPECT_TRUE(areaOf(written.rsrcFork) == area) << "the header area differs";
            if (save.inPlace) { EXPECT_NE(written.rsrcFork, original.rsrcFork) << "nothing was saved"; }
        }
    }
    const std::string made = fFolder.Path() + "/new document";
    const RunResult run =
        RunProgram(fFolder.Path(),
                   WriteScript("wait-idle\nmenu 10\nwait-idle\nmenu 8003\nkey return\nwait-idle\nmenu 31\nwait-idle\n"
                               "menu 32\nput-file " +
                               made + "\nquit\n"),
                   "");
    EXPECT_EQ(run.status, 0) << run.output;
    MacFileImage written;
    ASSERT_EQ(ReadMacFile(made, &written), noErr) << run.output;
    EXPECT_EQ(areaOf(written.rsrcFork), std::vector<UInt8>(area.size(), 0));
}

// A view resource renamed with the mouse, then Save a Copy from the menu bar: the copy holds the
// new name and every resource else as it was, the document's file stays as it was, and the
// document still has its change to save (the quit's question is answered Don't Save).
TEST_F(HeadlessFront, SaveACopyHoldsTheChangesAndLeavesTheDocumentChanged) {
    const std::string file = CopyOfFixture();
    const std::string copy = fFolder.Path() + "/renamed copy";
    const std::vector<UInt8> before = files_test::ReadBytes(file);
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\n"
                                                 "click @LstV+0-136\n"  // the first row
                                                 "click @RenV\n"
                                                 "type Renamed Grid\n"
                                                 "click @' ok '\n"
                                                 "pick 33\n"
                                                 "put-file " +
                                                 copy +
                                                 "\n"
                                                 "answer 3\n"
                                                 "quit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("alert 129: Save changes"), std::string::npos) << run.output;
    EXPECT_EQ(files_test::ReadBytes(file), before);
    StoredResources expected = ResourcesOf(kFixture);
    for (ResType type : {ResType('View'), ResType('STR#')}) {
        ASSERT_TRUE(expected.count({type, 1001})) << ResourceTypeText(type);
        expected[{type, 1001}].name = "Renamed Grid";
    }
    EXPECT_TRUE(ResourcesOf(copy) == expected);
}

// A copy the system refuses to write (the file-size limit): an alert gives the reason, no file or
// temporary is left under the name, and the document's file is as it was.
TEST_F(HeadlessFront, ASaveACopyThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    const std::string file = CopyOfFixture();
    const std::string copy = fFolder.Path() + "/too large";
    const std::vector<UInt8> before = files_test::ReadBytes(file);
    // Writes past 8 KB fail with EFBIG rather than end the program.
    const RunResult run = RunProgram(fFolder.Path(), WriteScript("wait-idle\npick 33\nput-file " + copy + "\nquit\n"),
                                     "'" + file + "'", {}, {}, "ulimit -f 8; trap '' XFSZ; ");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("alert 2001: \"too large\" could not be saved"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
    EXPECT_EQ(files_test::ReadBytes(file), before);
    for (const auto& entry : fs::directory_iterator(fFolder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("too large"), std::string::npos) << entry.path();
    EXPECT_FALSE(fs::exists(copy));
}

}  // namespace

namespace {

// A new view resource takes views over its whole worksheet, not only at its top left: a scroller
// dragged out wide and tall has both its bars where the user can click them, and a static text
// made far from the corner is made. Saved, the file holds the new view with its texts, and every
// other resource as it was.
TEST_F(HeadlessFront, ANewViewTakesViewsOverItsWholeWorksheet) {
    const std::string file = CopyOfFixture();
    const RunResult run = RunProgram(fFolder.Path(),
                                     WriteScript("wait-idle\nmenu 8003\nkey return\nwait-idle\ntool 4002\n"
                                                 "drag 150 130 550 400\nwait-idle\ntool 4009\ndrag 450 420 520 435\n"
                                                 "wait-idle\nwhere @scrv\nwhere @scrh\nmenu 30\nwait-idle\nquit\n"),
                                     "'" + file + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* bar : {"@scrv is at", "@scrh is at"})
        EXPECT_NE(run.output.find(bar), std::string::npos) << run.output;

    StoredResources before = ResourcesOf(kFixture), after = ResourcesOf(file);
    ResID id = 0;
    for (const auto& [key, resource] : after)
        if (key.first == 'View' && !before.count(key)) id = key.second;
    ASSERT_NE(id, 0) << "the new view is saved";
    EXPECT_EQ(after.erase({'View', id}), 1u);
    EXPECT_EQ(after.erase({'STR#', id}), 1u) << "the new view's texts";
    EXPECT_TRUE(after == before) << "a resource the user did not touch changed";

    const std::string tree =
        OutputOf("'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' '" + file + "' " + std::to_string(id));
    EXPECT_NE(tree.find("'scrl' at (27, 54) size (270, 400)"), std::string::npos) << tree;
    EXPECT_NE(tree.find("TStaticText 'stat' 'stat' at (317, 354)"), std::string::npos) << tree;
}

}  // namespace
