// The in-place title editor driven through the program itself, headless, on a copy of the real
// views file: each way of opening an editor and then taking the keyboard from it with the
// attributes window, which applies the text and refreshes that window while the editor still
// holds the target. The editor must apply once and be freed once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>

#include "framework/toolbox/PixelImage.h"
#include "framework/toolbox/QuickDraw.h"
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

// 'View' 1040 of the real views file, "Update Window": an editor opened on one of its views, or on
// a view just made with a palette tool, is drawn at once: the screen changes where it stands,
// its grey frame shows above its text, and a button's title stands centred in it. The screen is
// pictured before the gesture that opens the editor ("before") and after it ("after").
struct DrawnEditorCase {
    const char* what;
    const char* prepare;  // up to the picture before
    const char* open;     // the gesture that opens the editor
    const char* typed;    // typed once it is open, or nothing
    bool centred;         // the title in it stands centred (a button's)
};

const DrawnEditorCase kDrawnEditors[] = {
    {"static text 'sta2', Return", "click @sta2\n", "key return\n", nullptr, false},
    {"button 'canc', Return", "click @canc\n", "key return\n", nullptr, true},
    {"button 'upda', Return, \"Hi\" typed", "click @upda\n", "key return\n", "Hi", true},
    {"a new button", "tool 4004\n", "drag @canc-330-6 @canc-250+14\n", nullptr, true},
    {"a new static text", "tool 4009\n", "drag @canc-330+20 @canc-150+35\n", nullptr, false},
};

bool IsBlack(const PixelImage& shot, SInt32 x, SInt32 y) { return (shot.At(x, y) & 0xFFFFFF) == 0; }
bool IsWhite(const PixelImage& shot, SInt32 x, SInt32 y) { return (shot.At(x, y) & 0xFFFFFF) == 0xFFFFFF; }

// A row of the grey pattern: black and white by turns from `from` to `to`.
bool IsGreyRow(const PixelImage& shot, SInt32 y, SInt32 from, SInt32 to) {
    for (SInt32 x = from; x < to; ++x)
        if (IsBlack(shot, x, y) ? !IsWhite(shot, x + 1, y) : !IsWhite(shot, x, y) || !IsBlack(shot, x + 1, y))
            return false;
    return true;
}

void CheckEditorDrawn(const DrawnEditorCase& c) {
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string before = folder.Path() + "/before.png", after = folder.Path() + "/after.png";
    std::string script = attributes_test::KeysDownToRow(11) + "menu 6004\nwait-idle\n" + c.prepare +
                         "wait-idle\nshot " + before + "\n" + c.open + "wait-idle\n";
    if (c.typed) script += std::string("type ") + c.typed + "\nwait-idle\n";
    script += "where @TDET\nshot " + after + "\nanswer 3\nmenu 36\n";
    std::ofstream(folder.Path() + "/script.txt") << script;
    const auto [status, output] = attributes_test::RunProgram(folder, folder.Path() + "/script.txt", file);
    EXPECT_EQ(status, 0) << output;
    std::smatch where;
    ASSERT_TRUE(std::regex_search(output, where, std::regex(R"(@TDET is at (\d+) (\d+))"))) << output;
    const SInt32 h = std::stoi(where[1]), v = std::stoi(where[2]);
    const PixelImage shotBefore = LoadPixelImagePNG(before), shotAfter = LoadPixelImagePNG(after);
    ASSERT_FALSE(shotBefore.IsEmpty()) << output;
    ASSERT_FALSE(shotAfter.IsEmpty()) << output;

    bool changed = false;
    for (SInt32 y = v - 10; y <= v + 10; ++y)
        for (SInt32 x = h - 30; x <= h + 30; ++x) changed = changed || shotBefore.At(x, y) != shotAfter.At(x, y);
    EXPECT_TRUE(changed) << "the screen where the editor stands";

    bool framed = false;
    for (SInt32 y = v - 16; y < v && !framed; ++y) framed = IsGreyRow(shotAfter, y, h - 10, h + 10);
    EXPECT_TRUE(framed) << "the editor's grey frame above its centre";

    if (!c.centred) return;
    // The title's dark pixels on the editor's middle rows, within the narrowest button's title.
    SInt32 left = h + 31, right = h - 31;
    for (SInt32 y = v - 4; y <= v + 4; ++y)
        for (SInt32 x = h - 30; x <= h + 30; ++x)
            if (IsBlack(shotAfter, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LE(left, right) << "no title in the editor";
    EXPECT_LE(std::abs((left + right) / 2 - h), 3) << "the title from " << left - h << " to " << right - h;
}

TEST(DirectEditTextHeadless, AnEditorIsDrawnAsSoonAsItOpens) {
    for (const auto& c : kDrawnEditors) {
        SCOPED_TRACE(c.what);
        CheckEditorDrawn(c);
    }
}

}  // namespace
