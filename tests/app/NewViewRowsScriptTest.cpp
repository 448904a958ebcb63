// The program itself, driven headless on copies of the real views file: a view resource just
// made in the view list by a duplicate or a paste takes copy, cut and duplicate at once, with
// no save between, and what they put in is the resource they took.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

const std::string kViewsFixture = std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc";

std::string Tool(const char* name) { return "'" + std::string(VANTIX_BINARY_DIR) + "/" + name + "' "; }

std::string Output(const std::string& command) { return attributes_test::RunCommand(command).second; }

// The IDs of the file's 'View' resources, from rsrcdump's listing.
std::set<int> ViewIDs(const std::string& file) {
    std::set<int> ids;
    std::istringstream lines(Output(Tool("rsrcdump") + "'" + file + "'"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("'View' ", 0) == 0) ids.insert(std::stoi(line.substr(7)));
    return ids;
}

std::string Dumped(const std::string& file, const char* type, int id) {
    return Output(Tool("rsrcdump") + "--dump '" + file + "' '" + type + "' " + std::to_string(id) +
                  " | od -An -v -tx1");
}

// The resource's bytes in hex, with each pair that is its own ID (a text reference to its own
// list) shown as "own": a resource put in under another ID names its own list by that ID.
std::string WithOwnListShown(const std::string& file, int id) {
    std::vector<unsigned> bytes;
    std::istringstream hex(Dumped(file, "View", id));
    for (unsigned byte = 0; hex >> std::hex >> byte;) bytes.push_back(byte);
    const unsigned high = (unsigned(id) >> 8) & 0xFFu, low = unsigned(id) & 0xFFu;
    std::ostringstream shown;
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (at + 1 < bytes.size() && bytes[at] == high && bytes[at + 1] == low) {
            shown << "own ";
            ++at;
            continue;
        }
        shown << std::hex << bytes[at] << ' ';
    }
    return shown.str();
}

// Each row starts on the row of 'View' 1005 ("About Box") in the view list, makes a new row
// and takes it onto the clipboard (or duplicates it) before any save, and puts it in again;
// then saves. `added` new View resources are in the file, each as the one taken.
struct NewRowCase {
    const char* what;
    const char* gestures;
    size_t added;
};
const NewRowCase kNewRowCases[] = {
    {"duplicate, copy, paste", "menu 1010\nwait-idle\nmenu 104\nwait-idle\nmenu 105\nwait-idle\n", 2},
    {"duplicate, cut, paste twice",
     "menu 1010\nwait-idle\nmenu 103\nwait-idle\nmenu 105\nwait-idle\nmenu 105\nwait-idle\n", 2},
    {"duplicate, duplicate", "menu 1010\nwait-idle\nmenu 1010\nwait-idle\n", 2},
    {"copy, paste, copy, paste", "menu 104\nwait-idle\nmenu 105\nwait-idle\nmenu 104\nwait-idle\nmenu 105\nwait-idle\n",
     2},
};

TEST(NewViewRowsScript, ANewRowIsCopiedCutAndDuplicatedBeforeASave) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const std::set<int> before = ViewIDs(kViewsFixture);
    for (const NewRowCase& c : kNewRowCases) {
        SCOPED_TRACE(c.what);
        files_test::TempFolder folder;
        const std::string views = attributes_test::CopyOfRealViewsFile(folder, "views.rsrc");
        const std::string scriptFile = folder.Path() + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(attributes_test::KeysDownToRow(1) + c.gestures +
                                                             "menu 30\nwait-idle\nquit\n"));
        const auto [status, output] = attributes_test::RunProgram(folder, scriptFile, views);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("alert"), std::string::npos) << output;
        EXPECT_EQ(output.find("beep"), std::string::npos) << output;
        EXPECT_EQ(output.find("not enabled"), std::string::npos) << output;
        std::vector<int> added;
        for (int id : ViewIDs(views))
            if (!before.count(id)) added.push_back(id);
        ASSERT_EQ(added.size(), c.added) << output;
        const std::string first = WithOwnListShown(views, added.front());
        EXPECT_EQ(first, WithOwnListShown(kViewsFixture, 1005));
        for (int id : added) {
            SCOPED_TRACE("View " + std::to_string(id));
            EXPECT_EQ(WithOwnListShown(views, id), first);
            EXPECT_EQ(Dumped(views, "STR#", id), Dumped(kViewsFixture, "STR#", 1005));
        }
    }
}

}  // namespace
