// tools/check-layers run on a small repository of its own: the folders' building order, the
// start-up room at the top, and the list of upward includes that may only shrink.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/framework/toolbox/FilesTestSupport.h"

namespace fs = std::filesystem;

namespace {

// status is -1 when the pipe cannot be opened or the command did not exit normally.
struct ShellRun {
    int status = -1;
    std::string output;  // standard output and error together
};

// 2>&1 merges standard error into the pipe. The loop reads until fread returns 0, and pclose
// supplies the wait status, which WIFEXITED and WEXITSTATUS unpack.
ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Creates any missing parent folders and replaces earlier text of the file.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// includes is one path, written as a quoted include on the source's first line.
struct Source {
    const char* path;
    const char* includes;  // "" for none
};

class CheckLayers : public testing::Test {
protected:
    // The script is copied from the real source tree into a fresh temporary folder, so each test
    // runs it on a repository holding only what the test writes.
    void SetUp() override {
        if (Shell("git --version").status != 0) GTEST_SKIP() << "git is not installed";
        fs::create_directories(Root() / "tools");
        fs::copy_file(fs::path(VANTIX_SOURCE_DIR) / "tools/check-layers", Root() / "tools/check-layers");
        // As in every checkout: a framework class, and a member defined above the framework (of
        // a class of the streams' own), which the check looks through.
        Write(Root() / "framework/toolbox/Types.h", "class TThing {};\n");
        Write(Root() / "streams/Stream.cpp", "#include \"framework/toolbox/Types.h\"\nvoid CStreamThing::Read() {}\n");
    }

    fs::path Root() const { return fFolder.Path(); }

    // The sources and the exception list (the count line first) committed to the index, then
    // the check run.
    ShellRun Check(const std::vector<Source>& sources, const std::vector<std::string>& exceptions, int most) {
        for (const Source& source : sources) {
            std::string text;
            if (*source.includes) text = std::string("#include \"") + source.includes + "\"\n";
            Write(Root() / source.path, text + "// a source\n");
        }
        // The exception file starts with the count line, such as "# at most 1", then has one entry
        // per line.
        std::string list = "# at most " + std::to_string(most) + "\n";
        for (const std::string& entry : exceptions) list += entry + "\n";
        Write(Root() / "tools/layer-exceptions", list);
        const std::string cd = "cd '" + Root().string() + "' && ";
        // git init on each call needs the caller to have removed .git first; git add -A stages
        // every file under Root, the script and the exception list included.
        EXPECT_EQ(Shell(cd + "git init -q . && git add -A").status, 0);
        return Shell(cd + "tools/check-layers");
    }

    files_test::TempFolder fFolder;
};

// Each case plants one including file and the file it includes, in a pair of folders whose order
// the script judges.
TEST_F(CheckLayers, IncludesFollowTheBuildingOrder) {
    const struct Case {
        const char* what;
        Source from, to;
        bool passes;
    } kCases[] = {
        {"down: editor sees the model", {"editor/W.cpp", "app/M.h"}, {"app/M.h", ""}, true},
        {"up: the model sees the editor", {"app/M.cpp", "editor/W.h"}, {"editor/W.h", ""}, false},
        {"up: view classes see the panels", {"viewclasses/V.cpp", "attributes/B.h"}, {"attributes/B.h", ""}, false},
        {"down: the panels see the view classes",
         {"attributes/B.cpp", "viewclasses/V.h"},
         {"viewclasses/V.h", ""},
         true},
        {"down: the Rez writers see the editor", {"rez/R.cpp", "editor/W.h"}, {"editor/W.h", ""}, true},
        {"aside: the Rez writers see no panel", {"rez/R.cpp", "attributes/B.h"}, {"attributes/B.h", ""}, false},
        {"aside: no panel sees the Rez writers", {"attributes/B.cpp", "rez/R.h"}, {"rez/R.h", ""}, false},
        {"up: the bedorners are above the panels", {"attributes/B.cpp", "bedorners/T.h"}, {"bedorners/T.h", ""}, false},
        {"the start-up room sees every unit",
         {"app/startup/StartUp.cpp", "bedorners/T.h"},
         {"bedorners/T.h", ""},
         true},
        {"its headers too", {"app/startup/ProtoApplication.h", "rez/R.h"}, {"rez/R.h", ""}, true},
        {"down: a room of app/ sees another", {"app/documents/D.cpp", "app/util/U.h"}, {"app/util/U.h", ""}, true},
        {"up: a room of app/ sees no start-up",
         {"app/documents/D.cpp", "app/startup/S.h"},
         {"app/startup/S.h", ""},
         false},
        {"up: nor does a unit built after app/",
         {"bedorners/T.cpp", "app/startup/S.h"},
         {"app/startup/S.h", ""},
         false},
        {"down: the editor's rooms see app/'s",
         {"editor/clipboard/C.cpp", "app/manager/M.h"},
         {"app/manager/M.h", ""},
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Removing .git and the layer folders keeps earlier cases' files out of this run; the
        // framework and streams files from SetUp stay.
        fs::remove_all(Root() / ".git");
        for (const char* folder : {"app", "viewclasses", "editor", "attributes", "bedorners", "rez"})
            fs::remove_all(Root() / folder);
        // With no exceptions and a count of 0, any upward include fails.
        const ShellRun run = Check({c.from, c.to}, {}, 0);
        EXPECT_EQ(run.status == 0, c.passes) << run.output;
        if (!c.passes) {
            EXPECT_NE(run.output.find(std::string(c.from.path) + ":1: includes " + c.to.path), std::string::npos)
                << run.output;
        }
    }
}

// A listed upward include passes; the list may not keep an include that no longer reaches up,
// nor grow past its count.
TEST_F(CheckLayers, TheExceptionListNamesEachUpwardIncludeAndOnlyShrinks) {
    // app/N.cpp includes nothing, so an entry naming it lists an include that does not reach up.
    const std::vector<Source> planted = {{"app/M.cpp", "editor/W.h"}, {"editor/W.h", ""}, {"app/N.cpp", ""}};
    const struct Case {
        const char* what;
        std::vector<std::string> exceptions;
        int most;
        bool passes;
        const char* says;
    } kCases[] = {
        {"listed", {"app/M.cpp: editor/W.h"}, 1, true, ""},
        {"not listed", {}, 0, false, "app/M.cpp:1: includes editor/W.h, which lies above app"},
        {"listed for another file", {"app/N.cpp: editor/W.h"}, 1, false, "app/N.cpp: editor/W.h no longer reaches up"},
        {"listed past the count", {"app/M.cpp: editor/W.h", "app/N.cpp: editor/W.h"}, 1, false, "more than the 1"},
    };
    // Check rewrites the exception file every time, so each case sees only its own entries.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Root() / ".git");
        const ShellRun run = Check(planted, c.exceptions, c.most);
        EXPECT_EQ(run.status == 0, c.passes) << run.output;
        // In the passing case says is empty, and find always locates that at 0, so for that case
        // only the status is really checked.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

}  // namespace
