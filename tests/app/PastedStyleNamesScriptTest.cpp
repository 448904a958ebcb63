// The program itself, driven headless: every view resource of the real views file copied in its
// view list and pasted into a new document brings the text styles its views use, each under its
// whole name (two of them are longer than 31 characters).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

// The lines of rsrcdump's listing of the file for resources of the type: ID, name, attributes
// and size.
std::string ListedResourcesOfType(const std::string& file, const std::string& type) {
    const std::string listing =
        attributes_test::RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' '" + file + "'").second;
    std::istringstream lines(listing);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("'" + type + "' ", 0) == 0) kept += line + "\n";
    return kept;
}

TEST(PastedStyleNamesScript, ViewResourcesPastedIntoANewDocumentBringTheirTextStylesWithWholeNames) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const std::string fixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";
    files_test::TempFolder folder;
    const std::string file = attributes_test::CopyOfRealViewsFile(folder);
    const std::string pasted = folder.Path() + "/pasted.rsrc";
    const std::string script = folder.Path() + "/script.txt";
    // Select All and Copy in the view list, New, Paste, Save As.
    files_test::WriteBytes(script, files_test::Bytes("wait-idle\nmenu 110\nmenu 104\nmenu 10\nwait-idle\nmenu 105\n"
                                                     "wait-idle\nput-file " +
                                                     pasted + "\nmenu 32\nwait-idle\nquit\n"));
    const auto [status, output] = attributes_test::RunProgram(folder, script, file);
    ASSERT_EQ(status, 0) << output;
    const std::string styles = ListedResourcesOfType(fixture, "TxSt");
    ASSERT_NE(styles.find("\"System 12, plain, { 0, 0, 65535 }\""), std::string::npos) << styles;
    EXPECT_EQ(ListedResourcesOfType(pasted, "TxSt"), styles);
}

}  // namespace
