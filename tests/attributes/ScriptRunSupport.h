// Running the program itself, headless, on a script, as the attributes tests drive it the way a
// user does: on a file in a temporary folder that is also its temporary and preferences folder.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <regex>
#include <utility>
#include <vector>

#include "tests/framework/toolbox/FilesTestSupport.h"

namespace attributes_test {

// The command's exit status and what it wrote.
inline std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, output};
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The program run on the script file and the file.
inline std::pair<int, std::string> RunProgram(const files_test::TempFolder& folder, const std::string& script,
                                              const std::string& file) {
    return RunCommand("TMPDIR='" + folder.Path() + "' XDG_CONFIG_HOME='" + folder.Path() + "/config' '" +
                      VANTIX_BINARY_DIR + "/vantix' --headless --script '" + script + "' '" + file + "'");
}

// What the build's tool printed: the arguments begin with its name and close the quote opened
// before it ("rsrcdump' --show 'FILE' 'STR#' 128"); "failed: " and the output when it failed.
inline std::string ToolOutput(const std::string& arguments) {
    const auto [status, output] = RunCommand("'" + std::string(VANTIX_BINARY_DIR) + "/" + arguments);
    return status == 0 ? output : "failed: " + output;
}

// The items of the file's 'STR#', in order, as rsrcdump shows them.
inline std::vector<std::string> StringListItems(const std::string& file, int id) {
    const std::string shown = ToolOutput("rsrcdump' --show '" + file + "' 'STR#' " + std::to_string(id));
    std::vector<std::string> items;
    const std::regex item(R"(\n\s*(\d+)\. "(.*)\")");
    for (auto at = std::sregex_iterator(shown.begin(), shown.end(), item); at != std::sregex_iterator(); ++at)
        items.push_back((*at)[2].str());
    return items;
}

// A writable copy of the application's own resource file in the folder, under the name.
inline std::string CopyOfApplicationFile(const files_test::TempFolder& folder,
                                         const std::string& name = "Vantix.rsrc") {
    const std::string file = folder.Path() + "/" + name;
    std::filesystem::copy_file(std::string(VANTIX_BINARY_DIR) + "/Vantix.rsrc", file);
    return file;
}

// A writable copy of the real views file of the shared fixtures in the folder, under the name.
inline std::string CopyOfRealViewsFile(const files_test::TempFolder& folder,
                                       const std::string& name = "xpostfacto-views.rsrc") {
    const std::string file = folder.Path() + "/" + name;
    std::filesystem::copy_file(std::string(VANTIX_SHARED_DIR) + "/fixtures/views/xpostfacto-views.rsrc", file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

// What each text-bearing view of 'View' 1033's layout (the window, two static texts and two
// buttons; 1030, 1034 and 1035 share it) shows in the file: the item its list and index name
// there, "list N item M missing" when the file has no such item, "no view" when the resource
// lacks the view.
inline std::vector<std::string> ShownTexts(const std::string& file, int viewID) {
    const std::string rez = ToolOutput("viewdump' --rez '" + file + "' " + std::to_string(viewID));
    std::vector<std::string> shown;
    std::map<int, std::vector<std::string>> lists;  // the views mostly share one
    for (const char* identifier : {"WIND", "stat", "sta0", "chan", "canc"}) {
        std::smatch at;
        std::smatch found;
        if (!std::regex_search(rez, at, std::regex(std::string("'") + identifier + "', (enabled|notEnabled)"))) {
            shown.push_back("no view");
            continue;
        }
        const std::string rest = at.suffix().str();
        if (!std::regex_search(rest, found, std::regex(R"([\s,](-?\d+), (\d+)[ \t]*\n[ \t]*\})"))) {
            shown.push_back("no text");
            continue;
        }
        const int list = std::stoi(found[1].str());
        const int index = std::stoi(found[2].str());
        if (!lists.count(list)) lists[list] = StringListItems(file, list);
        const std::vector<std::string>& items = lists[list];
        shown.push_back(index >= 1 && size_t(index) <= items.size()
                            ? items[size_t(index - 1)]
                            : "list " + std::to_string(list) + " item " + std::to_string(index) + " missing");
    }
    return shown;
}

// The keys that bring the view list from its first row down to the row given (counted from 0).
inline std::string KeysDownToRow(int row) {
    std::string keys = "wait-idle\nkey left\n";
    for (int i = 0; i < row; ++i) keys += "key down\n";
    return keys;
}

}  // namespace attributes_test
