// The viewdump tool, run as the user runs it: the object tree of a document's 'View' resource
// read with the document's class templates, raw images, skipped objects and round trips.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "app/manager/VBCManager.h"
#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Cluster.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "tests/streams/CLSSTestSupport.h"
#include "tests/streams/EditorModeTestSupport.h"
#include "tests/framework/foundation/ResourceImage.h"

namespace fs = std::filesystem;

namespace {

// status is the exit code, or -1 when popen fails or the tool ends without exiting normally. out
// is standard output and err is what went to standard error.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Single-quotes the argument for the shell; each embedded quote becomes '\''. For example, a'b
// becomes 'a'\''b'.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Builds on EditorModeTest so that images can also be written and read back in-process. The base
// SetUp runs first, and the base TearDown runs after the folder is removed.
class Viewdump : public EditorModeTest {
protected:
    void SetUp() override {
        EditorModeTest::SetUp();
        // Always the viewdump in the build tree; there is no environment override here.
        fTool = std::string(VANTIX_BINARY_DIR) + "/viewdump";
        std::string pattern = (fs::temp_directory_path() / "vantix-viewdump-XXXXXX").string();
        // mkdtemp fills in XXXXXX in place, and pattern then names the new folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        fDir = pattern;
    }
    void TearDown() override {
        fs::remove_all(fDir);
        EditorModeTest::TearDown();
    }

    // Runs the tool through the shell, reads standard output through the pipe, and sends standard
    // error to a file in the test folder that each call overwrites.
    ToolRun Tool(const std::vector<std::string>& args) const {
        std::string command = Quote(fTool);
        for (const auto& a : args) command += " " + Quote(a);
        const std::string errFile = (fDir / "stderr").string();
        command += " 2>" + Quote(errFile);
        ToolRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
        const int status = pclose(pipe);
        // pclose returns a wait status; only a normal exit yields a code, otherwise -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The error file is read after pclose, when the tool has finished writing it.
        std::ifstream err(errFile);
        run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return run;
    }
    std::string Path(const std::string& name) const { return (fDir / name).string(); }
    // Writes the bytes as they are, with no container, for the --image, --rez-image and
    // --roundtrip modes.
    std::string WriteFile(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return Path(name);
    }
    // Builds a resource fork from the specs and stores it as the data fork of a plain file, which
    // is what the document-reading modes open.
    std::string WriteResourceFile(const std::string& name, const std::vector<ResourceSpec>& resources) const {
        MacFileImage image;
        image.form = ForkContainer::DataFork;
        image.dataFork = BuildResourceFork(resources);
        EXPECT_EQ(WriteMacFile(Path(name), image), noErr);
        return Path(name);
    }

    // A 3.0 tree with a user view (template data: a Short), its user adorner (a Long) and a
    // subview; then a plain view and one whose class nobody has.
    Bytes UserImage(UInt16 version = kViewVersion3) {
        // The root view is on the stack; the views added below hang from it, so EditorWrite sees
        // the whole tree.
        TView root;
        root.SetIdentifier('root');
        // Built from (20, 10) and (200, 100). The tool prints this view as at (10, 20) size (100,
        // 200), so each pair appears in the other order.
        auto* user = new TView(CLongPoint_AC(20, 10), CLongPoint_AC(200, 100));
        user->SetIdentifier('user');
        user->AddSubView(new TView);
        auto* adorner = new TAdorner('uado');
        adorner->GiveToLists();
        user->AddAdorner(adorner, kAdornAfter);
        root.AddSubView(user);
        auto* unknown = new TView;
        unknown->SetIdentifier('unkn');
        unknown->AddSubView(new TView);
        root.AddSubView(unknown);
        // Sets the given view version on the tree before it is written, so one builder serves both
        // the 3.0 and R13 tests.
        SetVersions(root, version);
        // An R13 view carries its template data in its field block.
        Record(user, "TUserView", version == kViewVersion3 ? Bytes{0x00, 0x2A} : Bytes{});
        if (version == kViewVersionR13) user->SetTemplateUnknownData(NewHandleWith({0x00, 0x2A}));
        // The adorner's four bytes show up as "data: 00 00 00 07" with --data and as $"0000 0007"
        // in Rez source.
        Record(adorner, "TUserAdorner", {0x00, 0x00, 0x00, 0x07});
        Bytes image = EditorWrite(&root);
        // The unknown view's signature as no registered class bears it.
        Bytes id = FourCC('unkn');
        auto at = std::search(image.begin(), image.end(), id.begin(), id.end());
        std::copy_n(FourCC('zzzz').begin(), 4, at - 9);
        return image;
    }
    // A class template naming its base class and holding one item called "value" of the given
    // type. OwnedHandle releases the handle once its bytes are copied out.
    Bytes TemplateImage(const char* base, SInt16 type) {
        CLSSData tmpl;
        tmpl.fBaseClassName = base;
        tmpl.AddItem(MakeItem("value", type));
        OwnedHandle h(tmpl.WriteToHandle());
        return HandleBytes(h.get());
    }

    std::string fTool;
    fs::path fDir;
};

}  // namespace

TEST_F(Viewdump, PrintsTheTreeOfADocumentsViewResourceReadWithItsTemplates) {
    // A View resource 128 plus one CLSS template for each user class, each named by its class.
    const std::string file = WriteResourceFile(
        "document.rsrc", {{kViewResourceType, 128, "Main", UserImage()},
                          {kCLSSResourceType, 1000, "TUserView", TemplateImage("TView", kCLSSShort)},
                          {kCLSSResourceType, 1001, "TUserAdorner", TemplateImage("TAdorner", kCLSSLong)}});
    const ToolRun run = Tool({file, "128"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Five objects are listed: root, the user view, its adorner list, the adorner and the user
    // view's subview. The 'zzzz' view and its subview appear only in the skipped count.
    EXPECT_EQ(run.out, "TView 'view' 'root' at (0, 0) size (0, 0)\n"
                       "  TUserView 'view' 'user' at (10, 20) size (100, 200)\n"
                       "    TAdornerList '    '\n"
                       "      TUserAdorner 'uado' 'uado'\n"
                       "    TView 'view' '    ' at (0, 0) size (0, 0)\n"
                       "objects: 5\n"
                       "skipped: 1\n");
    // There is no View 129 in the file, so asking for it must fail.
    EXPECT_NE(Tool({file, "129"}).status, 0);
}

// With --data each object that has template data shows it in hexadecimal, where the editor keeps
// it (here the object dictionary's, for a 3.0 view and an adorner).
TEST_F(Viewdump, PrintsEachObjectsTemplateDataWhenAsked) {
    const std::string file = WriteResourceFile(
        "document.rsrc", {{kViewResourceType, 128, "Main", UserImage()},
                          {kCLSSResourceType, 1000, "TUserView", TemplateImage("TView", kCLSSShort)},
                          {kCLSSResourceType, 1001, "TUserAdorner", TemplateImage("TAdorner", kCLSSLong)}});
    // --data is accepted both after and before the file and resource ID.
    for (const auto& args : {std::vector<std::string>{file, "128", "--data"}, {"--data", file, "128"}}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "TView 'view' 'root' at (0, 0) size (0, 0)\n"
                           "  TUserView 'view' 'user' at (10, 20) size (100, 200) data: 00 2a\n"
                           "    TAdornerList '    '\n"
                           "      TUserAdorner 'uado' 'uado' data: 00 00 00 07\n"
                           "    TView 'view' '    ' at (0, 0) size (0, 0)\n"
                           "objects: 5\n"
                           "skipped: 1\n");
    }
}

TEST_F(Viewdump, RoundTripsARawImageThroughTheEditorModeWriter) {
    // A raw image rather than a resource file; the templates come from a separate file named with
    // --templates.
    const std::string in = WriteFile("in.bin", UserImage());
    const std::string templates = WriteResourceFile(
        "templates.rsrc", {{kCLSSResourceType, 1000, "TUserView", TemplateImage("TView", kCLSSShort)},
                           {kCLSSResourceType, 1001, "TUserAdorner", TemplateImage("TAdorner", kCLSSLong)}});
    ToolRun run = Tool({"--roundtrip", in, Path("out.bin"), "--templates", templates});
    EXPECT_EQ(run.status, 0) << run.err;
    std::ifstream out(Path("out.bin"), std::ios::binary);
    Bytes written((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    // All but the unknown view and its subtree.
    ASSERT_FALSE(written.empty());
    // Reading the output back in-process needs the same two classes registered with the server.
    // They are unset before sameTemplates, a local, goes out of scope.
    CTestTemplates sameTemplates;
    sameTemplates.Add(MakeTemplate("TUserView", "TView")).AddItem(MakeItem("value", kCLSSShort));
    sameTemplates.Add(MakeTemplate("TUserAdorner", "TAdorner", kNoIdentifier)).AddItem(MakeItem("value", kCLSSLong));
    fServer->SetTemplates(&sameTemplates);
    std::unique_ptr<TView> back = EditorRead(written);
    fServer->SetTemplates(nullptr);
    ASSERT_TRUE(back);
    // Only the user view survives under the root; the view the tool could not read was dropped
    // with its subtree.
    EXPECT_EQ(back->CountSubViews(), 1);

    run = Tool({"--image", Path("out.bin"), "--templates", templates});
    EXPECT_EQ(run.status, 0) << run.err;
    // The substring from "objects" must be exactly this line, so no "skipped" line follows. The
    // written image now holds nothing the tool must skip.
    EXPECT_EQ(run.out.substr(run.out.rfind("objects")), "objects: 5\n");
}

// The image of a view saved empty (the version word and a nil object) is an empty tree, as the
// editor opens it; the version word alone is not.
TEST_F(Viewdump, AnEmptyViewIsReadAsAnEmptyTree) {
    // The four bytes are the version word 0x0300 and a nil object: an empty tree with no objects.
    ToolRun run = Tool({"--image", WriteFile("empty.bin", {0x03, 0x00, 0x00, 0x00})});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("objects: 0"), std::string::npos) << run.out;
    // The version word with nothing after it is a failure, status 1.
    run = Tool({"--image", WriteFile("version.bin", {0x03, 0x00})});
    EXPECT_EQ(run.status, 1);
}

TEST_F(Viewdump, SaysClearlyWhatCannotBeRead) {
    // A version word and the start of a 'view' object whose bytes end too soon.
    const std::string garbage = WriteFile("garbage.bin", {0x03, 0x00, 0x00, 0x03, 'v', 'i', 'e', 'w', 0x00, 0x00});
    ToolRun run = Tool({"--roundtrip", garbage, Path("out.bin")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot be read"), std::string::npos) << run.err;
    // The failed round trip must not leave an output file behind.
    EXPECT_FALSE(fs::exists(Path("out.bin")));
    run = Tool({"--image", Path("missing.bin")});
    EXPECT_EQ(run.status, 1);
    // No arguments at all is misuse, status 2.
    EXPECT_EQ(Tool({}).status, 2);

    // The file that is bad is the one blamed, whatever comes after it on the command line.
    const std::string templates = WriteResourceFile(
        "templates.rsrc", {{kCLSSResourceType, 1000, "TUserView", TemplateImage("TView", kCLSSShort)}});
    // Even with a good templates file after the bad image, the message starts with the image's
    // path and never names templates.rsrc.
    run = Tool({"--image", garbage, "--templates", templates});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("viewdump: " + garbage + ": cannot be read", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find("templates.rsrc"), std::string::npos) << run.err;

    // A write that cannot be made says why and leaves no file.
    const std::string in = WriteFile("in.bin", UserImage());
    // The output folder does not exist; the message names the path and the system's reason.
    run = Tool({"--roundtrip", in, Path("no folder/out.bin"), "--templates", templates});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no folder/out.bin"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    // After a successful write, the folder may hold no file starting with the temporary prefix.
    // Path("") is the test folder itself.
    run = Tool({"--roundtrip", in, Path("out.bin"), "--templates", templates});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const auto& entry : fs::directory_iterator(Path("")))
        EXPECT_NE(entry.path().filename().string().rfind(".vantix-tmp-", 0), 0u) << entry.path();
}

// The view classes the application adds at start-up are the tool's too, in every mode: their
// names are kept in the tree, and their Rez source names each class part and writes its fields
// as fields, never as a hex comment.
TEST_F(Viewdump, KnowsTheViewClassesTheApplicationRegisters) {
    // Four classes the application registers, each given its own identifier so the Rez output can
    // be searched for it.
    TView root;
    root.SetIdentifier('root');
    const std::vector<std::pair<TView*, IdentifierType>> views = {{new TSeparator, 'sepr'},
                                                                  {new TPrimaryCluster, 'clsp'},
                                                                  {new TSlider, 'slid'},
                                                                  {new TProgressIndicator, 'prog'}};
    for (const auto& [view, id] : views) {
        view->SetIdentifier(id);
        root.AddSubView(view);
    }
    SetVersions(root, kViewVersion3);
    const std::string image = WriteFile("helpers.bin", EditorWrite(&root));

    // --image lists every class by name and skips none, so no "skipped" line appears.
    ToolRun run = Tool({"--image", image});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* name : {"TSeparator", "TPrimaryCluster", "TSlider", "TProgressIndicator"})
        EXPECT_NE(run.out.find(name), std::string::npos) << name << "\n" << run.out;
    EXPECT_EQ(run.out.find("skipped"), std::string::npos) << run.out;

    // The Rez source may hold no $" hex string and no part opened under an empty name.
    run = Tool({"--rez-image", image});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("$\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\"\" {"), std::string::npos) << run.out;
    for (const char* id : {"'sepr'", "'clsp'", "'slid'", "'prog'"})
        EXPECT_NE(run.out.find(id), std::string::npos) << id << "\n" << run.out;
}

// A file the tool cannot read is named with the system's reason.
TEST_F(Viewdump, NamesTheReasonAFileCannotBeRead) {
    const ToolRun missing = Tool({"--image", Path("missing.bin")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
    fs::create_directory(Path("a folder"));
    const ToolRun folder = Tool({"--rez-image", Path("a folder")});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("a folder"), std::string::npos) << folder.err;
    EXPECT_NE(folder.err.find("not a file"), std::string::npos) << folder.err;
}

// In both forms of a record: the R13 form holds the template data in its view's block.
TEST_F(Viewdump, WritesTheRezSourceOfADocumentsViewResourceWithItsTemplateData) {
    // The same tree is checked in both record forms, and the output must be the same words in the
    // same order.
    for (UInt16 version : {kViewVersion3, kViewVersionR13}) {
        SCOPED_TRACE(version);
        const std::string file = WriteResourceFile(
            "document.rsrc", {{kViewResourceType, 128, "Main", UserImage(version)},
                              {kCLSSResourceType, 1000, "TUserView", TemplateImage("TView", kCLSSShort)},
                              {kCLSSResourceType, 1001, "TUserAdorner", TemplateImage("TAdorner", kCLSSLong)}});
        const ToolRun run = Tool({"--rez", file, "128"});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> words = {"resource 'View' (128, \"Main\", purgeable) {\n\tMAThreeOh, {",
                                                "'root'",
                                                "\"TUserView\"",
                                                "'user'",
                                                "\"TUserAdorner\"",
                                                "$\"0000 0007\"",
                                                "View {",
                                                " // CLSS data encountered: $\"002A\"",
                                                "'zzzz'",
                                                "\n\t}\n};\n"};
        // Each word is searched from where the previous one was found, so the words must appear in
        // this order. The search restarts at the match itself, not after it.
        size_t at = 0;
        for (const std::string& word : words) {
            SCOPED_TRACE(word);
            at = run.out.find(word, at);
            ASSERT_NE(at, std::string::npos) << run.out;
        }
        // The whole resource was read; the truncation marker must not appear.
        EXPECT_EQ(run.out.find("cannot be read beyond"), std::string::npos) << run.out;
    }
}

TEST_F(Viewdump, WritesA2Point0ViewResourceWithTheApplicationsKeywords) {
    // One record: superview, identifier, location, size, two unused bytes, shown, enabled, two
    // unused bytes, signature, class name; then the picture's control part and resource ID.
    Bytes image = {0x00, 0x01};
    // code appends four characters. word appends a 16-bit value high byte first; for example, 1003
    // becomes 0x03 0xEB.
    auto code = [&](const char* c) { image.insert(image.end(), c, c + 4); };
    auto word = [&](int v) {
        image.push_back(UInt8(v >> 8));
        image.push_back(UInt8(v));
    };
    code("    ");
    code("pic1");
    // The location and size as four pairs of words, which the Rez output shows as { 5, 6 } and {
    // 30, 40 }.
    for (int v : {0, 5, 0, 6, 0, 30, 0, 40}) word(v);
    image.insert(image.end(), {0, 0, 1, 1, 0, 0});
    code("pict");
    image.insert(image.end(), {8, 'T', 'P', 'i', 'c', 't', 'u', 'r', 'e', 0});
    image.insert(image.end(),
                 {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The picture's resource ID, which must appear in the output.
    word(1003);
    // Stored under the 2.0 type; its Rez source must be written as resource 'view', not 'View'.
    const std::string file = WriteResourceFile("old.rsrc", {{kOldViewResourceType, 128, "Old", image}});
    const ToolRun run = Tool({"--rez", file, "128"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("resource 'view' (128, \"Old\", purgeable) {"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("root, 'pic1', { 5, 6 }, { 30, 40 }, sizeSuperView, sizeSuperView, shown, enabled, "
                           "Picture {"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("1003"), std::string::npos) << run.out;
}

TEST_F(Viewdump, WritesEveryViewResourceOfARealFileWholeAsRezSource) {
    // A real file from the shared fixtures holding many View resources.
    const std::string file = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    struct Case {
        int id;
        std::vector<std::string> words;
    } cases[] = {
        {1006,
         {"resource 'View' (1006, \"Fatal Error\", purgeable) {", "'wind'", "\"XPFFatalErrorWindow\"", "'WIND'",
          "Window {", "zoomDocProc", "filler, 1006, 2", "'stat'", "StaticText {", "mStaticTextHit", "autoWrap",
          "'butn'", "Button {", "mButtonHit", "noSubViews"}},
        {1001, {"resource 'View' (1001, \"Grid Window\", purgeable) {"}},
        {1005, {}},
        {1009, {}},
        {1010, {}},
        {1020, {}},
        {1030, {}},
        {1032, {}},
        {1033, {}},
        {1034, {}},
        {1035, {}},
        {1040, {}},
        {1041, {}},
        {1050, {}},
        {1051, {}},
        {1100, {}},
        {1110, {}},
        {1200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ToolRun run = Tool({"--rez", file, std::to_string(c.id)});
        EXPECT_EQ(run.status, 0) << run.err;
        // Every resource must end with its closing braces, so the output was not cut short.
        EXPECT_TRUE(run.out.ends_with("\n\t}\n};\n"));
        for (const char* bad : {"cannot be read beyond", "Unknown delimiter", "Extra data"})
            EXPECT_EQ(run.out.find(bad), std::string::npos) << run.out;
        size_t at = 0;
        for (const std::string& word : c.words) {
            at = run.out.find(word, at);
            ASSERT_NE(at, std::string::npos) << word << "\n" << run.out;
        }
    }
}

// Every view of the real files, whatever form its record takes and whether it names its class or
// leaves it implied, has its class's fields in its part. The files hold no class templates, so no
// part holds its bytes as a hex comment in their place.
TEST_F(Viewdump, WritesTheFieldsOfEveryViewOfTheRealFiles) {
    // Matches a message keyword such as mButtonHit, or a signed number.
    const std::string message = R"(m\w+|-?\d+)";  // the first field of every control
    const struct {
        const char* signature;
        const char* part;
        // An empty firstField means the part must close at once, showing "}" as its first word.
        std::string firstField;  // empty: the class adds no fields
    } kParts[] = {
        {"'wind'", "Window", R"(\w+Proc|-?\d+)"},
        {"'scrl'", "Scroller", R"('.{4}'|noID)"},
        {"'tevw'", "TEView", "withStyle|withoutStyle"},
        {"'butn'", "Button", message},
        {"'chkb'", "CheckBox", message},
        {"'radb'", "Radio", message},
        {"'icon'", "Icon", message},
        {"'pict'", "Picture", message},
        {"'popp'", "Popup", message},
        {"'stat'", "StaticText", message},
        {"'ssbr'", "ScrollerScrollBar", message},
        {"'prog'", "ProgressIndicator", message},
        {"'slid'", "Slider", message},
        {"'view'", "View", ""},
        {"'sepr'", "Separator", ""},
    };
    // Marks the start of each object, and is used to split the output into one piece per object.
    const std::string kObject = "ViewSignatureAndClassname {\n";
    for (const char* name : {"xpostfacto-views.rsrc", "xpostfacto-progress-b566339.rsrc"}) {
        const std::string file = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/" + name;
        std::ifstream in(file, std::ios::binary);
        const std::vector<UInt8> fork{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ResourceForkMap map;
        ASSERT_EQ(ParseResourceFork(fork, &map), noErr) << file;
        std::vector<ResID> views;
        for (const ResourceForkType& type : map.types) {
            // Neither file may hold a CLSS resource, so any hex comment in the output would mean a
            // class the tool failed to know.
            ASSERT_NE(type.type, kCLSSResourceType) << file;
            if (type.type == kViewResourceType)
                for (const ResourceForkEntry& entry : type.resources) views.push_back(entry.id);
        }
        // Each file must hold at least one View resource, or the loop below would check nothing.
        ASSERT_FALSE(views.empty()) << file;
        for (ResID id : views) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(id));
            const ToolRun run = Tool({"--rez", file, std::to_string(id)});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out.find("encountered"), std::string::npos) << run.out;
            // The last object has no next marker, so next is npos and substr takes everything to
            // the end.
            for (size_t at = run.out.find(kObject); at != std::string::npos;) {
                const size_t next = run.out.find(kObject, at + kObject.size());
                const std::string object = run.out.substr(at, next - at);
                at = next;
                const size_t quote = object.find('\'');
                ASSERT_NE(quote, std::string::npos) << object;
                // Six characters: the quote, the four-character signature and the closing quote,
                // for example 'butn'.
                const std::string signature = object.substr(quote, 6);
                const auto part = std::find_if(std::begin(kParts), std::end(kParts),
                                               [&](const auto& p) { return signature == p.signature; });
                if (part == std::end(kParts)) {
                    ADD_FAILURE() << "a class the table leaves out: " << signature;
                    continue;
                }
                // Finds the line that opens this class's part, for example "\tButton {\n".
                const size_t open = object.find(std::string("\t") + part->part + " {\n");
                ASSERT_NE(open, std::string::npos) << object;
                // open points at the tab, so open plus the name's length plus 3 lands on the
                // newline after "{". For Button that is open + 9, and the search skips ahead to
                // the first field.
                const size_t field = object.find_first_not_of("\t\n ", open + std::strlen(part->part) + 3);
                // The first field ends at the next comma or newline.
                const std::string first = object.substr(field, object.find_first_of(",\n", field) - field);
                if (part->firstField.empty())
                    EXPECT_EQ(first, "}") << object;
                else
                    EXPECT_TRUE(std::regex_match(first, std::regex(part->firstField))) << first << "\n" << object;
            }
        }
    }
}

TEST_F(Viewdump, SaysWhereTheRezSourceOfABrokenImageStops) {
    Bytes image = UserImage();
    // Halving the image cuts it inside an object.
    image.resize(image.size() / 2);
    const ToolRun cut = Tool({"--rez-image", WriteFile("cut.bin", image)});
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.out.find("// The resource cannot be read beyond this point"), std::string::npos) << cut.out;
    // Even when cut short, the Rez source is closed properly after the marker, but the run exits
    // with 1 and standard error says why.
    EXPECT_TRUE(cut.out.ends_with("\n\t}\n};\n")) << cut.out;
    EXPECT_NE(cut.err.find("cannot be read to its end"), std::string::npos) << cut.err;

    // A 2.0 version word with a nil object still exits with 0; the output says inside the source
    // that the version number is bad.
    const ToolRun old = Tool({"--rez-image", WriteFile("old.bin", Bytes{0x02, 0x00, 0x00, 0x00})});
    EXPECT_EQ(old.status, 0) << old.err;
    EXPECT_NE(old.out.find("resource 'View' (128, purgeable) {\n\tMAThreeOh, {Bad version number in resource\n"),
              std::string::npos)
        << old.out;
}
