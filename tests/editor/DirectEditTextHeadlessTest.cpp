// The in-place title editor driven through the program itself, headless, on a copy of the real
// views file: each way of opening an editor and then taking the keyboard from it with the
// attributes window, which applies the text and refreshes that window while the editor still
// holds the target. The editor must apply once and be freed once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct EditorCase {
    const char* what;
    const char* script;
};

// A view made with a tool that opens an editor on it, then the attributes window.
std::string MadeWithTool(const std::string& tool) {
    return "menu 6004\ntool " + tool + "\ndrag 100 200 180 215\nwait-idle\nmenu 6001\nwait-idle\n";
}

const EditorCase kEditors[] = {
    {"button made with its tool", "4004"},
    {"check box made with its tool", "4009"},
    {"radio made with its tool", "4010"},
    {"number text made with its tool", "4011"},
    // An editor opened by the text tool on a static text of 'View' 1005, after the attributes
    // window was open once already and its worksheet closed.
    {"static text clicked with the text tool",
     "key down\nmenu 6004\nclick @urlT\nmenu 6001\nmenu 31\ntool 1102\nclick @urlT\nmenu 6001\nwait-idle\n"},
    // A letter that the number text refuses keeps the editor open over the attributes window;
    // Enter in that window then ends it.
    {"number text refusing a letter, then Enter in the attributes window",
     "menu 6004\ntool 4011\ndrag @scrl-139-112 @scrl-27-104\ntype l\nmenu 6001\ntype 99999\nkey enter\n"
     "wait-idle\n"},
};

// The program's exit status and what it wrote, run on the script and a copy of the real views
// file. The document is changed by then: the quit that ends the script is told not to save it.
std::pair<int, std::string> RunOnViews(const std::string& script) {
    files_test::TempFolder folder;
    const std::string file = folder.Path() + "/views.rsrc";
    fs::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
    std::ofstream(folder.Path() + "/script.txt") << script << "answer 3\nmenu 36\n";
    return attributes_test::RunProgram(folder, folder.Path() + "/script.txt", file);
}

TEST(DirectEditTextHeadless, AnEditorEndedByTheAttributesWindowIsAppliedAndFreedOnce) {
    for (const auto& c : kEditors) {
        SCOPED_TRACE(c.what);
        const std::string script =
            std::string(c.script).find('\n') == std::string::npos ? MadeWithTool(c.script) : std::string(c.script);
        const auto [status, output] = RunOnViews(script);
        EXPECT_EQ(status, 0) << output;
        for (const char* mark : {"runtime error", "AddressSanitizer", "Segmentation"})
            EXPECT_EQ(output.find(mark), std::string::npos) << output;
    }
}

// A number text made with its tool on 'View' 1001 of the real views file: its in-place editor,
// given a text the number text refuses and then left for the attributes window, tells why in the
// number text's own words, as that window's field does.
struct RefusalCase {
    const char* what;
    const char* typed;
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"a letter", "l", "Please enter a whole number."},
    {"a number past the largest", "99999999999", "Please enter a number of at most 2147483647."},
};

TEST(DirectEditTextHeadless, ARefusedNumberIsToldInTheNumberTextsWords) {
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(c.what);
        const auto [status, output] =
            RunOnViews(std::string("menu 6004\ntool 4011\ndrag @scrl-139-112 @scrl-27-104\ntype ") + c.typed +
                       "\nmenu 6001\nwait-idle\n");
        EXPECT_EQ(status, 0) << output;
        EXPECT_NE(output.find(std::string("alert -3995: ") + c.message), std::string::npos) << output;
        EXPECT_EQ(output.find("is not valid"), std::string::npos) << output;
    }
}

}  // namespace
