// A view pasted on a worksheet names a text style of the document it lands in: the program itself,
// headless, copies 'View' 1005's container (its text view names 'TxSt' 27392, one of the views
// file's three equal "Application 10, plain" styles, with 5591 and 17832) and pastes it into another
// copy of the views file, some of whose styles the test changes first; the result saved and read
// back.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace pasted_text_style_test {

namespace fs = std::filesystem;

const std::string kViewsFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
constexpr int kAboutBoxID = 1005;
constexpr int kAboutBoxRow = 1;
constexpr int kSelectTheContainer = 5;  // Select Next View picks the container of the text view
constexpr int kNamedStyle = 27392;      // the text view's
const std::vector<int> kEqualStyles = {5591, 17832, kNamedStyle};

std::string Tool(const char* name) { return "'" + std::string(VANTIX_BINARY_DIR) + "/" + name + "' "; }

// The resource's bytes; none when the file lacks it.
std::vector<UInt8> StyleBytes(const std::string& file, int id) {
    const std::string hex = attributes_test::RunCommand(Tool("rsrcdump") + "--dump '" + file + "' TxSt " +
                                                        std::to_string(id) + " | od -An -v -tx1")
                                .second;
    std::vector<UInt8> bytes;
    std::istringstream words(hex);
    for (std::string word; words >> word;) bytes.push_back(UInt8(std::stoi(word, nullptr, 16)));
    return bytes;
}

// The style as the framework's reader takes it: the filler byte is not read.
std::vector<UInt8> WithoutFiller(std::vector<UInt8> bytes) {
    if (bytes.size() > 1) bytes[1] = 0;
    return bytes;
}

// The 'TxSt' IDs the text views of the View name, in the order written.
std::vector<std::string> TextViewStyles(const std::string& file, int id) {
    const std::string rez =
        attributes_test::RunCommand(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(id)).second;
    const std::regex style(R"(TEView \{[^}]*?(\w+),\s*\w*[pP]referOutline)");
    std::vector<std::string> styles;
    for (auto it = std::sregex_iterator(rez.begin(), rez.end(), style); it != std::sregex_iterator(); ++it)
        styles.push_back((*it)[1].str());
    return styles;
}

// The file's 'TxSt' of the ID made a point larger, through the resource manager the program reads
// the file with.
void MakeStyleLarger(const std::string& file, int id) {
    const SInt16 refNum = OpenResFile(file, fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened) << ResErrorMessage();
    const SInt16 before = CurResFile();
    UseResFile(refNum);
    Handle h = Get1Resource('TxSt', ResID(id));
    ASSERT_NE(h, nullptr) << ResErrorMessage();
    ASSERT_GE(GetHandleSize(h), 4);
    ++reinterpret_cast<UInt8*>(*h)[3];  // the low byte of the size in points
    ChangedResource(h);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
    UseResFile(before);
    CloseResFile(refNum);
    EXPECT_EQ(ResError(), noErr) << ResErrorMessage();
}

struct TargetCase {
    const char* what;
    std::vector<int> changed;  // the target's styles made another style before the paste
    int expected;              // the style the pasted text view names; 0 for a new one
};
const TargetCase kTargetCases[] = {
    {"the named style the same in the target: kept", {}, kNamedStyle},
    {"the named ID another style in the target: the first equal style", {kNamedStyle}, 5591},
    {"no equal style in the target: a new one", kEqualStyles, 0},
};

class PastedTextStyleHeadless : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
            GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    }
};

TEST_F(PastedTextStyleHeadless, APastedTextViewKeepsItsStyleIDWhereTheTargetGivesItThatStyle) {
    const std::vector<UInt8> named = WithoutFiller(StyleBytes(kViewsFixture, kNamedStyle));
    ASSERT_GT(named.size(), 11u);
    for (int each : kEqualStyles) EXPECT_EQ(WithoutFiller(StyleBytes(kViewsFixture, each)), named) << each;
    ASSERT_EQ(TextViewStyles(kViewsFixture, kAboutBoxID), std::vector<std::string>{std::to_string(kNamedStyle)});

    for (const TargetCase& c : kTargetCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string views = attributes_test::CopyOfRealViewsFile(folder);
        const std::string target = attributes_test::CopyOfRealViewsFile(folder, "target.rsrc");
        for (int each : c.changed) MakeStyleLarger(target, each);
        std::string steps = attributes_test::KeysDownToRow(kAboutBoxRow) + "menu 6004\nwait-idle\n";
        for (int i = 0; i < kSelectTheContainer; ++i) steps += "menu 1011\n";
        steps += "wait-idle\nmenu 104\nwait-idle\nget-file " + target + "\nmenu 20\n" +
                 attributes_test::KeysDownToRow(kAboutBoxRow) +
                 "menu 6004\nwait-idle\nmenu 105\nwait-idle\nmenu 30\nwait-idle\nquit\n";
        const std::string script = folder.Path() + "/script.txt";
        files_test::WriteBytes(script, files_test::Bytes(steps));
        const auto [status, output] = attributes_test::RunProgram(folder, script, views);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;

        const std::vector<std::string> styles = TextViewStyles(target, kAboutBoxID);
        ASSERT_EQ(styles.size(), 2u) << "the target's text view and the pasted one";
        EXPECT_EQ(styles[0], std::to_string(kNamedStyle));
        const int pasted = std::stoi(styles[1]);
        if (c.expected != 0) {
            EXPECT_EQ(pasted, c.expected);
        } else {
            EXPECT_TRUE(StyleBytes(kViewsFixture, pasted).empty()) << pasted << " is no new style";
        }
        EXPECT_EQ(WithoutFiller(StyleBytes(target, pasted)), named) << pasted;
        for (int each : c.changed) EXPECT_NE(WithoutFiller(StyleBytes(target, each)), named) << each;
    }
}

}  // namespace pasted_text_style_test
