// The rsrcdump tool, run as the user runs it.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/toolbox/MacErrors.h"
#include "framework/toolbox/MacFiles.h"
#include "tests/framework/toolbox/ResourceTestSupport.h"

using namespace resource_test;
namespace fs = std::filesystem;

namespace {

// status holds the tool's exit code. It is -1 when popen fails or the tool ends without exiting
// normally, for example when a signal kills it. out collects standard output and err collects what
// the tool wrote to standard error.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Wraps the argument in single quotes for the shell and turns each embedded quote into '\'', which
// closes the quote, adds an escaped quote and reopens it. For example, it's becomes 'it'\''s', and
// a path such as "bad map" reaches the tool as one word.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Each test gets its own new temporary folder, and TearDown removes it with everything the tool
// wrote into it.
class Rsrcdump : public ::testing::Test {
protected:
    void SetUp() override {
        // When VANTIX_RSRCDUMP is set in the environment, it names the tool to run; otherwise the
        // rsrcdump in the build tree is used.
        const char* tool = std::getenv("VANTIX_RSRCDUMP");
        fTool = tool ? tool : std::string(VANTIX_BINARY_DIR) + "/rsrcdump";
        // mkdtemp rewrites the trailing XXXXXX in place, so pattern is passed as writable data and
        // afterwards holds the created folder's name. A null result fails SetUp before fDir is
        // set.
        std::string pattern = (fs::temp_directory_path() / "vantix-rsrcdump-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        fDir = pattern;
    }
    void TearDown() override { fs::remove_all(fDir); }

    // Builds one shell command from the quoted tool and arguments, reads all of standard output
    // through the pipe, and redirects standard error into a file in the test folder. That file is
    // read only after the tool has exited, and each call overwrites it.
    ToolRun Tool(const std::vector<std::string>& args) const {
        std::string command = Quote(fTool);
        for (const auto& a : args) command += " " + Quote(a);
        const std::string errFile = (fDir / "stderr").string();
        command += " 2>" + Quote(errFile);
        ToolRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buf[4096];
        // fread returns 0 at end of output or on error; either one ends the loop.
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
        const int status = pclose(pipe);
        // pclose gives a wait status, not an exit code. WIFEXITED and WEXITSTATUS unpack it, and a
        // tool killed by a signal is reported as -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const auto err = ReadBytes(errFile);
        run.err.assign(err.begin(), err.end());
        return run;
    }

    std::string Path(const std::string& name) const { return (fDir / name).string(); }

    // Stores fork as the data fork when the form is DataFork, otherwise as the resource fork, with
    // type 'rsrc' and creator 'RSED'. A failed write is recorded as a test failure, but the path
    // is still returned so the test goes on.
    std::string Make(const std::string& name, ForkContainer form, const std::vector<UInt8>& fork) const {
        MacFileImage image;
        image.form = form;
        (form == ForkContainer::DataFork ? image.dataFork : image.rsrcFork) = fork;
        image.SetFileType('rsrc');
        image.SetCreator('RSED');
        EXPECT_EQ(WriteMacFile(Path(name), image), noErr);
        return Path(name);
    }

    std::string fTool;
    fs::path fDir;
};

// The resource lines rsrcdump prints for a fixture, from its expected contents.
std::string Lines(const ExpectedFork& fixture) {
    // Builds the expected listing: one line per resource in fixture order, then the count. For
    // example, type 'STR ', id 128, name "Hi", attrs 0x20 and size 12 give 'STR ' 128 "Hi"
    // attrs=0x20 size=12. A null name prints as "".
    std::string text;
    for (const auto& r : fixture.resources) {
        // The 8 bytes fit "0x", two hex digits and the terminator; snprintf cuts any longer text
        // to fit.
        char attrs[8];
        std::snprintf(attrs, sizeof attrs, "0x%02x", r.attrs);
        text += "'" + FourCCBytes(r.type) + "' " + std::to_string(r.id) + " \"" + (r.name ? r.name : "") +
                "\" attrs=" + attrs + " size=" + std::to_string(r.size) + "\n";
    }
    return text + "resources: " + std::to_string(fixture.resources.size()) + "\n";
}

// These are the four container forms that each in-every-form test walks through.
const ForkContainer kForms[] = {ForkContainer::AppleDouble, ForkContainer::DataFork, ForkContainer::MacBinary,
                                ForkContainer::AppleSingle};

}  // namespace

TEST_F(Rsrcdump, ListsTheSharedForksExactly) {
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file);
        const ToolRun run = Tool({FixturePath(fixture.file)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "form: datafork\ntype: ???? creator: ????\n" + Lines(fixture));
    }
}

// Each fixture's bytes are rewrapped in every form. The listing must then name that form and carry
// the type and creator Make set, followed by the fixture's own resource lines.
TEST_F(Rsrcdump, ListsTheSharedForksInEveryForm) {
    for (const auto& fixture : Fixtures())
        for (ForkContainer form : kForms) {
            SCOPED_TRACE(std::string(fixture.file) + " as " + ForkContainerName(form));
            // The form name prefixes the file name, so every form's file is distinct within the
            // one folder.
            const std::string path = Make(std::string(ForkContainerName(form)) + "-" + fixture.file, form,
                                          ReadBytes(FixturePath(fixture.file)));
            const ToolRun run = Tool({path});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, std::string("form: ") + ForkContainerName(form) + "\ntype: rsrc creator: RSED\n" +
                                   Lines(fixture));
        }
}

// Copies go through the Resource Manager into a new file of each form and read back equal:
// the same listing, the same bytes for every resource.
TEST_F(Rsrcdump, CopiesReadBackEqualInEveryForm) {
    // This map is parsed in-process and supplies the bytes each dumped resource must equal.
    for (const auto& fixture : Fixtures()) {
        ResourceForkMap map;
        const auto bytes = ReadBytes(FixturePath(fixture.file));
        ASSERT_EQ(ParseResourceFork(bytes, &map), noErr);
        for (ForkContainer form : kForms) {
            const std::string name = ForkContainerName(form);
            SCOPED_TRACE(std::string(fixture.file) + " into " + name);
            const std::string out = Path(name + "-copy-" + fixture.file);
            // The copy runs through the tool itself, with --form taking the same name
            // ForkContainerName gives.
            const ToolRun copy = Tool({"--copy", FixturePath(fixture.file), out, "--form", name});
            ASSERT_EQ(copy.status, 0) << copy.err;
            const ToolRun list = Tool({out});
            EXPECT_EQ(list.status, 0) << list.err;
            EXPECT_EQ(list.out, "form: " + name + "\ntype: ???? creator: ????\n" + Lines(fixture));
            for (const auto& type : map.types)
                for (const auto& r : type.resources) {
                    const ToolRun dump =
                        Tool({"--dump", out, "'" + FourCCBytes(type.type) + "'", std::to_string(r.id)});
                    EXPECT_EQ(dump.status, 0) << dump.err;
                    EXPECT_EQ(dump.out, std::string(r.data.begin(), r.data.end()));
                }
        }
    }
    // Without --form the copy takes the form of its source.
    const std::string source = Make("single", ForkContainer::AppleSingle, SampleFork());
    ASSERT_EQ(Tool({"--copy", source, Path("single-copy")}).status, 0);
    // The first 18 characters are "form: " (6), "applesingle" (11) and the newline.
    EXPECT_EQ(Tool({Path("single-copy")}).out.substr(0, 18), "form: applesingle\n");
}

// Names and types are Mac Roman inside and UTF-8 on the terminal.
TEST_F(Rsrcdump, PrintsMacRomanAsUTF8) {
    // A one-byte resource, hence size=1 in the expected line.
    static const std::vector<UInt8> data = Bytes("x");
    ResourceForkMap map;
    // Each Mac Roman byte above 0x7F in the type and the name must reach the listing as its UTF-8
    // sequence: 0xA9 as C2 A9, 0x8E as C3 A9 and 0xA5 as E2 80 A2.
    map.types = {{FourCC("\xA9"
                         "abc"),
                  {{-3, 0, true, "Caf\x8E \xA5", data}}}};
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    const ToolRun run = Tool({Make("roman", ForkContainer::DataFork, fork)});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("'\xC2\xA9"
                           "abc' -3 \"Caf\xC3\xA9 \xE2\x80\xA2\" attrs=0x00 size=1\n"),
              std::string::npos)
        << run.out;
    // The type is given in UTF-8 and without quotes, and it still finds the resource.
    EXPECT_EQ(Tool({"--dump", Path("roman"),
                    "\xC2\xA9"
                    "abc",
                    "-3"})
                  .out,
              "x");
}

// A name is printed, never acted on: an escape sequence, line ends, DEL, a quote and a backslash
// in it come out escaped, on the resource's one line; Mac Roman text around them stays text.
TEST_F(Rsrcdump, PrintsControlBytesOfANameEscaped) {
    static const std::vector<UInt8> data = Bytes("x");
    ResourceForkMap map;
    // The name holds ESC [2J, CR LF, a quoted word, a backslash, DEL and the Mac Roman byte 0x8E.
    map.types = {{FourCC("TEXT"), {{7, 0, true, "\x1B[2J\r\nfake \"line\"\\\x7F\x8E", data}}}};
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    const ToolRun run = Tool({Make("controls", ForkContainer::DataFork, fork)});
    EXPECT_EQ(run.status, 0);
    // Control bytes and DEL appear as \x with two lowercase hex digits, the quote and the
    // backslash gain a leading backslash, and 0x8E becomes UTF-8.
    EXPECT_NE(run.out.find("'TEXT' 7 \"\\x1b[2J\\x0d\\x0afake \\\"line\\\"\\\\\\x7f\xC3\xA9\" attrs=0x00 size=1\n"),
              std::string::npos)
        << run.out;
    // No raw ESC or CR may appear anywhere in the output, not only on that resource's line.
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST_F(Rsrcdump, FailuresSayWhyAndExitNonZero) {
    // The malformed-map fixture is wrapped as an AppleDouble file named with a space, which also
    // checks the quoting.
    Make("bad map", ForkContainer::AppleDouble,
         ReadBytes(std::string(VANTIX_TESTS_DIR) + "/framework/toolbox/malformed/name-past-map.rsrc"));
    Make("good", ForkContainer::AppleDouble, SampleFork());
    {
        // Keeps only the first 400 bytes of the fixture as a plain file. The stream closes at the
        // end of this scope, so the file is complete before any case runs.
        const auto whole = ReadBytes(FixturePath("testfile.rsrc"));
        std::ofstream(Path("cut.rsrc"), std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), 400);
    }
    // Each case has its arguments, the exit status it must give and a piece of text standard error
    // must contain.
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Failures to read or write exit with 1; misuse of the command line, such as an unknown form,
    // a short type or no arguments, exits with 2.
    const Case cases[] = {
        {"malformed map", {Path("bad map")}, 1, "runs past the end"},
        {"missing file", {Path("missing")}, 1, "missing"},
        {"missing resource", {"--dump", Path("good"), "View", "999"}, 1, "'View' 999"},
        {"copy of a malformed map", {"--copy", Path("bad map"), Path("copy")}, 1, "runs past the end"},
        {"copy onto a file", {"--copy", Path("good"), Path("good")}, 1, "exists already"},
        {"cut-short data-fork file", {Path("cut.rsrc")}, 1, "damaged resource file"},
        {"dump from a cut-short file", {"--dump", Path("cut.rsrc"), "STR ", "128"}, 1, "damaged resource file"},
        {"copy into a missing folder",
         {"--copy", Path("good"), Path("no folder/copy")},
         1,
         "No such file or directory"},
        {"unknown form", {"--copy", Path("good"), Path("other"), "--form", "zip"}, 2, "unknown form"},
        {"type of three characters", {"--dump", Path("good"), "abc", "1"}, 2, "four characters"},
        {"no arguments", {}, 2, "usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.status, c.status);
        // A failure prints nothing on standard output.
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A message names its file once.
        if (const size_t at = run.err.find(fDir.string()); at != std::string::npos) {
            EXPECT_EQ(run.err.find(fDir.string(), at + 1), std::string::npos) << run.err;
        }
    }
    // The failed copies left no output file and created no missing folder.
    EXPECT_FALSE(fs::exists(Path("copy")));
    EXPECT_FALSE(fs::exists(Path("no folder")));
}

TEST_F(Rsrcdump, ShowsTheApplicationsResourcesReadably) {
    const std::string file = std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc";
    ToolRun menu = Tool({"--show", file, "CMNU", "3"});
    EXPECT_EQ(menu.status, 0) << menu.err;
    // A CMNU resource is shown decoded into item lines, not as bytes.
    EXPECT_NE(menu.out.find("\"Paste\"  command 105  key Cmd-V"), std::string::npos) << menu.out;
    ToolRun strings = Tool({"--show", file, "'STR#'", "5002"});
    EXPECT_EQ(strings.status, 0) << strings.err;
    // The list grows as the application gains warnings; its form is what is checked.
    EXPECT_EQ(strings.out.find(" strings\n"), 2u) << strings.out;
    EXPECT_NE(strings.out.find("\n  1. \"Another view in this window"), std::string::npos) << strings.out;
    // A type without a description comes out as a hex dump.
    ToolRun view = Tool({"--show", file, "View", "2346"});
    EXPECT_EQ(view.status, 0) << view.err;
    // rfind from position 0 returning 0 means the output starts with the hex dump's first line.
    EXPECT_EQ(view.out.rfind("00000000  03 00 00 03", 0), 0u) << view.out;
}

// The copy is made whole before it appears: the folder holds no temporary afterwards, and a
// temporary a killed copy left is gone after the next one.
TEST_F(Rsrcdump, ACopyAppearsOnlyWholeAndClearsWhatAKilledCopyLeft) {
    // A leftover with the tool's temporary prefix is planted before any copy runs.
    const std::string stale = Path(".vantix-tmp-999999999-1-1-copy");
    { std::ofstream(stale) << "half a copy"; }
    for (ForkContainer form : kForms) {
        const std::string name = ForkContainerName(form);
        SCOPED_TRACE(name);
        const ToolRun copy = Tool({"--copy", FixturePath("testfile.rsrc"), Path("copy-" + name), "--form", name});
        ASSERT_EQ(copy.status, 0) << copy.err;
    }
    // No entry may start with .vantix-tmp-. This covers both the planted leftover and anything the
    // copies might have left.
    for (const auto& entry : fs::directory_iterator(fDir))
        EXPECT_NE(entry.path().filename().string().rfind(".vantix-tmp-", 0), 0u) << entry.path();
}

// --help is an answer, not a mistake; a flag it does not know is named.
TEST_F(Rsrcdump, HelpAnswersAndAnUnknownFlagIsNamed) {
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help goes to standard output and starts with the usage line.
    EXPECT_EQ(help.out.rfind("usage: rsrcdump FILE\n", 0), 0u) << help.out;
    EXPECT_TRUE(help.err.empty()) << help.err;
    // Path("good") is never made in this test; the exit status 2 and the named flag are what is
    // checked.
    const ToolRun unknown = Tool({"--shwo", Path("good"), "DITL", "1"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown option --shwo"), std::string::npos) << unknown.err;
}

// A dialog-item list with a help item is decoded; compressed data are said to be so, and fail.
TEST_F(Rsrcdump, ShowDecodesHelpItemsAndNamesCompressedData) {
    // A two-item list whose decoded form is the expected text below.
    const std::vector<UInt8> items = {0, 1, 0, 0, 0, 0, 0, 10, 0, 20, 0, 30, 0,       80, 4, 2, 'O',  'K',
                                      0, 0, 0, 0, 0, 0, 0, 0,  0, 0,  0, 0,  1 | 128, 4,  0, 1, 0x07, 0xD0};
    // This resource's bytes are reported as compressed, and the expected message names 'dcmp' 2.
    const std::vector<UInt8> compressed = {0xA8, 0x9F, 0x65, 0x72, 0, 18, 9, 1, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0xAA};
    ResourceForkMap map;
    // Both DITL resources go into one data-fork file, as IDs 128 and 129.
    map.types = {{'DITL', {{128, 0, true, "", items}, {129, 0, true, "", compressed}}}};
    std::vector<UInt8> fork;
    ASSERT_EQ(WriteResourceFork(map, &fork), noErr);
    const std::string file = Make("help", ForkContainer::DataFork, fork);
    const ToolRun help = Tool({"--show", file, "DITL", "128"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out,
              "2 items\n  1. button {10, 20, 30, 80} \"OK\"\n  2. help item {0, 0, 0, 0} 'hdlg' ID 2000 (disabled)\n");
    const ToolRun packed = Tool({"--show", file, "DITL", "129"});
    // Compressed data fail with 1, print nothing on standard output, and give exactly one line on
    // standard error.
    EXPECT_EQ(packed.status, 1);
    EXPECT_TRUE(packed.out.empty()) << packed.out;
    EXPECT_EQ(packed.err,
              "rsrcdump: " + file + ": 'DITL' data compressed with 'dcmp' 2, which cannot be decompressed here\n");
}
