// The program itself, driven headless on a copy of the real views file, where 'View' 1033 and
// 1034 show texts of the 'STR#' of 'View' 1030: edits of 1030 saved again and again leave that
// list as the file held it, and the user hears once that the list is shared.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

const std::string kSharedListFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

// The resource's line of rsrcdump's listing (name, attributes, size) and its bytes in hex.
std::string DumpedResource(const std::string& file, const char* type, int id) {
    const std::string tool = "'" + std::string(VANTIX_BINARY_DIR) + "/rsrcdump' ";
    const std::string listing = attributes_test::RunCommand(tool + "'" + file + "'").second;
    const std::string head = "'" + std::string(type) + "' " + std::to_string(id) + " ";
    const size_t at = listing.find(head);
    const std::string line = at == std::string::npos ? "" : listing.substr(at, listing.find('\n', at) - at);
    return line + "\n" +
           attributes_test::RunCommand(tool + "--dump '" + file + "' '" + type + "' " + std::to_string(id) +
                                       " | od -An -v -tx1")
               .second;
}

size_t CountOf(const std::string& text, const std::string& words) {
    size_t count = 0;
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
    return count;
}

// Each row is what is done to 'View' 1030 (row 7 of the view list) on its worksheet before each
// of three saves.
struct SharedListCase {
    const char* what;
    const char* beforeEachSave;
};
const SharedListCase kSharedListCases[] = {
    {"every view nudged", "menu 110\nkey right\nwait-idle\n"},
    {"every view nudged and copied", "menu 110\nkey right\nwait-idle\nmenu 104\nwait-idle\n"},
};

TEST(SharedStringListScript, SavesOfAViewWhoseListOthersUseLeaveTheListAsItWas) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    for (const SharedListCase& c : kSharedListCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        std::string script = attributes_test::KeysDownToRow(6) + "menu 6004\nwait-idle\n";
        for (int save = 0; save < 3; ++save) script += std::string(c.beforeEachSave) + "menu 30\nwait-idle\n";
        script += "quit\n";
        const std::string scriptFile = folder.Path() + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(script));

        const auto [status, output] = attributes_test::RunProgram(folder, scriptFile, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("not enabled"), std::string::npos) << output;
        EXPECT_EQ(CountOf(output, "Another view resource uses texts"), 1u) << output;
        EXPECT_NE(DumpedResource(file, "View", 1030), DumpedResource(kSharedListFixture, "View", 1030))
            << "the views were not moved";
        for (int id : {1030, 1033, 1034}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(DumpedResource(file, "STR#", id), DumpedResource(kSharedListFixture, "STR#", id));
        }
    }
}

}  // namespace
