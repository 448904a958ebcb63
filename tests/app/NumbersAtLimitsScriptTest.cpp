// The program itself, driven headless on a copy of the real views file whose 'View' 1006 ("Fatal
// Error", row 2 of the view list) holds a number at its limits in one side of the inset of its
// static text 'Erro': the worksheet opens and draws, the text is clicked, and nothing is said or
// changed. The sanitizer build stops the program at a sum that overflows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "tests/attributes/ScriptRunSupport.h"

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

}  // namespace
