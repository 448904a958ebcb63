// The program itself, headless, on copies of every real views fixture: Enter in the attributes
// window and Apply in the adorners window, with nothing changed, on every scroller and on every
// view with a white background, leave the saved View as the file held it, byte for byte. The
// views are found in the fixtures themselves, so that none is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace unchanged_apply_test {

namespace fs = std::filesystem;
using attributes_test::KeysDownToRow;
using attributes_test::RunCommand;

std::string Tool(const std::string& name) { return "'" + std::string(VANTIX_BINARY_DIR) + "/" + name + "' "; }

std::vector<std::string> ViewsFixtures() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(std::string(VANTIX_SHARED_DIR) + "/fixtures/views"))
        if (entry.path().extension() == ".rsrc") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The IDs of the file's View resources in the order the view list shows them.
std::vector<int> ViewIDs(const std::string& file) {
    std::vector<int> ids;
    std::istringstream lines(RunCommand(Tool("rsrcdump") + "'" + file + "'").second);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("'View' ", 0) == 0) ids.push_back(std::stoi(line.substr(7)));
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string Rez(const std::string& file, int id) {
    return RunCommand(Tool("viewdump") + "--rez '" + file + "' " + std::to_string(id)).second;
}

// The resource's bytes, one a line in hex.
std::vector<std::string> Bytes(const std::string& file, int id) {
    std::istringstream hex(
        RunCommand(Tool("rsrcdump") + "--dump '" + file + "' 'View' " + std::to_string(id) + " | od -An -v -tx1 -w1")
            .second);
    std::vector<std::string> bytes;
    for (std::string byte; hex >> byte;) bytes.push_back(byte);
    return bytes;
}

// Where the saved bytes first part from the file's ("" when they do not).
std::string FirstDifference(const std::vector<std::string>& was, const std::vector<std::string>& is) {
    const auto [a, b] = std::mismatch(was.begin(), was.end(), is.begin(), is.end());
    if (a == was.end() && b == is.end()) return {};
    return "at byte " + std::to_string(a - was.begin()) + " of " + std::to_string(was.size()) + ", now " +
           std::to_string(is.size());
}

struct Found {
    std::vector<std::string> scrollers;
    std::vector<std::string> whiteBackgrounds;
};

// The identifiers of the scrollers and of the views a white-background adorner adorns.
Found ViewsOf(const std::string& rez) {
    Found found;
    static const std::regex identifier(R"('(.{4})', (?:not)?[Ee]nabled)");
    const std::string opening = "ViewSignatureAndClassname {";
    for (size_t at = rez.find(opening); at != std::string::npos;) {
        const size_t next = rez.find(opening, at + 1);
        const std::string record = rez.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next;
        std::smatch id;
        if (!std::regex_search(record, id, identifier)) continue;
        if (record.find("\n\t\t\t'scrl',") != std::string::npos) found.scrollers.push_back(id[1]);
        if (record.find("'wgad'") != std::string::npos) found.whiteBackgrounds.push_back(id[1]);
    }
    return found;
}

// How a click selects the view on its worksheet: on its own pixels, clear of its subviews and
// bars; a scroller its content covers whole is reached from the content, the view before it.
const std::map<std::pair<int, std::string>, std::string> kSelect = {
    {{1001, "vie0"}, "click @vie0+0+41\n"},
    {{1001, "view"}, "click @view+0+81\n"},
    {{1001, "bol0"}, "click @bol0\n"},
    {{1001, "boli"}, "click @boli\n"},
    {{1005, "view"}, "click @view+0+137\n"},
    {{1005, "scrl"}, "click @Copy\nmenu 1012\n"},
    {{1040, "view"}, "click @view+0+82\n"},
    {{1040, "list"}, "click @list\n"},
    {{1100, "scrl"}, "click @LogV\nmenu 1012\n"},
};

const char kAttributesEnter[] = "menu 6001\nwait-idle\nkey enter\nwait-idle\n";
const char kAdornersApply[] = "menu 6008\nwait-idle\nclick @APLY\nwait-idle\n";

// Runs the apply on a copy of the fixture for each view and compares the saved View with the
// fixture's: its Rez text (its first differing lines are shown) and its bytes.
void ApplyToEach(const std::string& fixture, int row, int id, const std::vector<std::string>& views,
                 const char* apply) {
    const std::string before = Rez(fixture, id);
    for (const std::string& view : views) {
        SCOPED_TRACE("view '" + view + "'");
        const auto select = kSelect.find({id, view});
        if (select == kSelect.end()) {
            ADD_FAILURE() << "no click selects it";
            continue;
        }
        files_test::TempFolder folder;
        const std::string file = folder.Path() + "/" + fs::path(fixture).filename().string();
        fs::copy_file(fixture, file);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        const std::string script = folder.Path() + "/script.txt";
        std::ofstream(script) << KeysDownToRow(row) << "menu 6004\nwait-idle\n"
                              << select->second << apply << "menu 30\nwait-idle\nquit\n";
        const auto [status, output] = attributes_test::RunProgram(folder, script, file);
        ASSERT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("line "), std::string::npos) << output;
        const std::string after = Rez(file, id);
        std::istringstream was(before), is(after);
        std::string differences;
        int shown = 0;
        for (int line = 1; (was || is) && shown < 4; ++line) {
            std::string a, b;
            std::getline(was, a);
            std::getline(is, b);
            if (a == b) continue;
            differences += "line " + std::to_string(line) + " was \"" + a + "\", is \"" + b + "\"\n";
            ++shown;
        }
        EXPECT_EQ(differences, "");
        EXPECT_EQ(FirstDifference(Bytes(fixture, id), Bytes(file, id)), "");
    }
}

// Each fixture's views of one kind, each given the apply; answers how many there were.
template <class Pick>
int ApplyToEveryFixturesViews(Pick pick, const std::vector<const char*>& applies) {
    int count = 0;
    for (const std::string& fixture : ViewsFixtures()) {
        SCOPED_TRACE(fixture);
        const std::vector<int> ids = ViewIDs(fixture);
        for (size_t row = 0; row < ids.size(); ++row) {
            SCOPED_TRACE("View " + std::to_string(ids[row]));
            const std::vector<std::string> views = pick(ViewsOf(Rez(fixture, ids[row])));
            count += int(views.size());
            for (const char* apply : applies) {
                SCOPED_TRACE(apply);
                ApplyToEach(fixture, int(row), ids[row], views, apply);
            }
        }
    }
    return count;
}

bool HasProgram() { return fs::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"); }

TEST(UnchangedApplyScript, EveryScrollerKeepsItsBarsAndItsWindow) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const int scrollers = ApplyToEveryFixturesViews([](const Found& found) { return found.scrollers; },
                                                    {kAttributesEnter, kAdornersApply});
    EXPECT_GT(scrollers, 0) << "the fixtures hold no scroller";
}

TEST(UnchangedApplyScript, EveryWhiteBackgroundViewKeepsItsDrawingEnvironment) {
    if (!HasProgram()) GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP is off)";
    const int views =
        ApplyToEveryFixturesViews([](const Found& found) { return found.whiteBackgrounds; }, {kAdornersApply});
    EXPECT_GT(views, 0) << "the fixtures hold no white-background view";
}

}  // namespace unchanged_apply_test
