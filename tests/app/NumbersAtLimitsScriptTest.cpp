// The program itself, driven headless on copies of the real views file that hold numbers at the
// limits of 32 bits: an inset of the static text 'Erro' of 'View' 1006 ("Fatal Error", row 2 of
// the view list) opens, draws and takes a click with nothing said or changed; and each place a
// gesture computes from a value of the file (the in-place editor of each kind of view, Default
// Size, a resize by the grow handle, nudging and dragging, aligning and spreading, snapping to
// the enclosure, the measure window) is worked on at each limit and the file saved and read
// again. The sanitizer build stops the program at a sum that overflows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/bedorners/HeadlessRunSupport.h"

namespace {

// Where the four bytes of one side of the static text's inset stand in the resource's data.
constexpr size_t kInsetSideOffset = 240;

void PutInset(const std::string& file, UInt32 value) {
    const SInt16 refNum = OpenResFile(file, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    Handle h = Get1Resource('View', 1006);
    ASSERT_NE(h, nullptr) << ResErrorMessage();
    ASSERT_GT(GetHandleSize(h), Size(kInsetSideOffset + 4));
    // The side as the file holds it: no inset.
    EXPECT_EQ(std::memcmp(*h + kInsetSideOffset, "\0\0\0\0", 4), 0);
    for (size_t k = 0; k < 4; ++k) (*h)[kInsetSideOffset + k] = char(UInt8(value >> (24 - 8 * k)));
    ChangedResource(h);
    UseResFile(before);
    CloseResFile(refNum);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
}

class NumbersAtLimitsScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no program";
    }
    files_test::TempFolder fFolder;
};

TEST_F(NumbersAtLimitsScript, AnInsetAtItsLimitsOpensDrawsAndTakesAClick) {
    const struct {
        const char* what;
        UInt32 value;
    } kCases[] = {
        {"the smallest 32-bit number", 0x80000000},
        {"the largest 32-bit number", 0x7FFFFFFF},
        {"minus one", 0xFFFFFFFF},
    };
    const std::string script = attributes_test::KeysDownToRow(2) +
                               "menu 6004\nwait-idle\nclick @Erro\nwait-idle\nclick @butn\nwait-idle\nquit\n";
    const std::string scriptFile = fFolder.Path() + "/script.txt";
    files_test::WriteBytes(scriptFile, files_test::Bytes(script));
    int file = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string copy =
            attributes_test::CopyOfRealViewsFile(fFolder, "views" + std::to_string(++file) + ".rsrc");
        PutInset(copy, c.value);
        const std::vector<UInt8> before = files_test::ReadBytes(copy);
        const auto [status, output] = attributes_test::RunProgram(fFolder, scriptFile, copy);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        EXPECT_EQ(output.find("not found"), std::string::npos) << output;
        EXPECT_TRUE(files_test::ReadBytes(copy) == before) << "the file changed\n" << output;
    }
}

// ---- Every gesture that computes from a value at its limits --------------------------------------

// The gestures beyond those every row makes.
enum : unsigned { kDefaultSize = 1, kSnap = 2, kAlignAndSpread = 4 };

// 32-bit values of one view's record, each given the limit in turn: the bytes of the 'View'
// resource they stand at, and what the file holds there.
struct LimitRow {
    const char* name;
    const char* what;
    ResID viewID;
    int listRow;                                    // of the view list, counted from 0
    std::vector<std::pair<size_t, UInt32>> fields;  // offset, the value the file holds
    const char* select;                             // the lines that select the view in its worksheet
    unsigned gestures;
    const char* extra;    // the lines of the row's own gesture
    const char* savedID;  // the popup whose size Default Size saves, or null
};

const LimitRow kLimitRows[] = {
    {"TextWidth",
     "the width of the static text 'Erro': the in-place editor of a text, align and spread",
     1006,
     2,
     {{195, 560}},
     "menu 1011\nmenu 1011\n",
     kDefaultSize | kSnap | kAlignAndSpread,
     "",
     nullptr},
    {"ButtonWidth",
     "the width of the button 'butn': its title's editor, Default Size",
     1006,
     2,
     {{301, 69}},
     "menu 1011\nmenu 1011\nmenu 1011\n",
     kDefaultSize | kSnap | kAlignAndSpread,
     "",
     nullptr},
    {"CheckBoxHeight",
     "the height of the check box 'debr': its title's editor",
     1010,
     4,
     {{1845, 18}},
     "click @depr\nmenu 1012\n",
     kDefaultSize | kSnap,
     "",
     nullptr},
    {"RadioWidth",
     "the width of the radio button 'mosx': its title's editor",
     1001,
     0,
     {{2458, 132}},
     "click @mos9\nmenu 1011\n",
     kDefaultSize | kSnap,
     "",
     nullptr},
    {"PopupInsetTop",
     "the top of the inset of the popup 'inpd': Default Size, saved as it was sized",
     1010,
     4,
     {{3887, 0}},
     "click @inpd\n",
     kDefaultSize | kSnap,
     "menu 5010\nwait-idle\n",
     "inpd"},
    {"InsetAtTheGrowHandle",
     "the bottom and right of the inset of 'Erro': a resize by its grow handle",
     1006,
     2,
     {{240, 0}, {244, 0}},
     "menu 1011\nmenu 1011\n",
     kDefaultSize | kSnap | kAlignAndSpread,
     "drag @Erro+278+158 @Erro+300+180\nwait-idle\nmenu 101\n"
     "drag @Erro+278+158 @Erro+300+170 shift\nwait-idle\nmenu 101\n",
     nullptr},
    {"Place",
     "the place of 'Erro': nudged, and dragged with the button",
     1006,
     2,
     {{183, 20}, {187, 20}},
     "menu 1011\nmenu 1011\n",
     kDefaultSize | kSnap | kAlignAndSpread,
     "menu 110\ndrag @butn @butn+20+10\nwait-idle\nmenu 101\n",
     nullptr},
    {"WindowWidth",
     "the width of the window of 1006: 'Erro' snapped to it",
     1006,
     2,
     {{57, 600}},
     "menu 1011\nmenu 1011\n",
     kDefaultSize | kSnap | kAlignAndSpread,
     "",
     nullptr},
    {"ScrollerEnclosureWidth",
     "the width of the view round the scroller of 1005: the scroller snapped beside its bar",
     1005,
     1,
     {{542, 594}},
     "click @owcp\nmenu 1011\nmenu 1011\n",
     kSnap,
     "",
     nullptr},
};

const UInt32 kLimitValues[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// The row's gestures in one script: the worksheet and the measure window opened, the view
// selected, its in-place editor opened and closed, the view copied and pasted, duplicated, nudged
// and resized by a pixel each way, each command undone (undo does not take back a nudge); the
// attributes and hierarchy windows; then saved.
std::string ScriptOf(const LimitRow& row) {
    std::string script = attributes_test::KeysDownToRow(row.listRow) + "menu 6004\nwait-idle\nmenu 7001\nwait-idle\n" +
                         row.select +
                         "wait-idle\nkey return\nwait-idle\nkey return\nwait-idle\n"
                         "menu 104\nmenu 105\nwait-idle\nmenu 101\nmenu 1010\nwait-idle\nmenu 101\n"
                         "key right\nkey left\nkey up\nkey down\n"
                         "key right option\nkey left option\nkey down option\nkey up option\nwait-idle\n";
    auto undone = [](const char* command) { return "menu " + std::string(command) + "\nwait-idle\nmenu 101\n"; };
    if (row.gestures & kDefaultSize) script += undone("5010");
    if (row.gestures & kSnap) script += undone("5009");
    script += row.extra;
    if (row.gestures & kAlignAndSpread) {
        script += "menu 110\nwait-idle\n";
        for (const char* command : {"5001", "5002", "5003", "5004", "5005", "5006", "5008", "5011", "5012"})
            script += undone(command);
    }
    // The attributes of the view applied as they stand, and the views in the hierarchy window.
    script += "key right\nkey left\nmenu 6001\nwait-idle\nkey enter\nwait-idle\nmenu 6002\nwait-idle\n";
    return script + "menu 30\nwait-idle\nquit\n";
}

void PutFields(const std::string& file, ResID id, const std::vector<std::pair<size_t, UInt32>>& fields, UInt32 value) {
    const SInt16 refNum = OpenResFile(file, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    Handle h = Get1Resource('View', id);
    ASSERT_NE(h, nullptr) << ResErrorMessage();
    for (const auto& [offset, held] : fields) {
        ASSERT_GT(GetHandleSize(h), Size(offset + 4));
        UInt32 was = 0;
        for (size_t k = 0; k < 4; ++k) was = (was << 8) | UInt8((*h)[offset + k]);
        EXPECT_EQ(was, held) << "at byte " << offset;
        for (size_t k = 0; k < 4; ++k) (*h)[offset + k] = char(UInt8(value >> (24 - 8 * k)));
    }
    ChangedResource(h);
    UseResFile(before);
    CloseResFile(refNum);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
}

// The height viewdump gives the view of the identifier, or nothing.
std::optional<SInt64> HeightOf(const std::string& dump, const std::string& id) {
    static const std::regex sized(R"('(.{4})' at \((-?\d+), (-?\d+)\) size \((-?\d+), (-?\d+)\))");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), sized); it != std::sregex_iterator(); ++it)
        if ((*it)[1] == id) return std::stoll((*it)[4]);
    return std::nullopt;
}

void PrintTo(const LimitRow& row, std::ostream* out) { *out << row.name; }

class NumbersAtLimitsGestures : public NumbersAtLimitsScript, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(NumbersAtLimitsGestures, EveryGestureComputesWithinTheRangeAndTheFileReadsBack) {
    const LimitRow& row = GetParam();
    const std::string script = ScriptOf(row);
    const std::string viewdump = "'" + std::string(VANTIX_BINARY_DIR) + "/viewdump' ";
    int file = 0;
    for (UInt32 value : kLimitValues) {
        SCOPED_TRACE(::testing::Message() << row.what << ", 0x" << std::hex << value);
        const std::string copy =
            attributes_test::CopyOfRealViewsFile(fFolder, "views" + std::to_string(++file) + ".rsrc");
        PutFields(copy, row.viewID, row.fields, value);
        const std::string output = bedorner_test::RunScript(fFolder, script, copy);
        // The sanitizers end the program at the first sum that overflows; every gesture of the
        // script was there to make; nothing was refused.
        EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        // Saved, the View reads whole.
        const std::string dump = bedorner_test::Output(viewdump + "'" + copy + "' " + std::to_string(row.viewID));
        EXPECT_EQ(dump.find("not read whole"), std::string::npos) << dump;
        EXPECT_EQ(dump.find("skipped"), std::string::npos) << dump;
        if (!row.savedID) continue;
        // Default Size: the popup's line height (14 in its text style), its inset and 3, held to the
        // range (and a negative one to no height).
        const std::optional<SInt64> height = HeightOf(dump, row.savedID);
        ASSERT_TRUE(height) << dump;
        EXPECT_EQ(*height, std::clamp<SInt64>(SInt64(14 + 3) + SInt32(value), 0, 0x7FFFFFFF)) << dump;
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, NumbersAtLimitsGestures, ::testing::ValuesIn(kLimitRows),
                         [](const ::testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

}  // namespace
