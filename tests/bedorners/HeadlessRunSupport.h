// Running the program itself, headless, on a script: the bedorner tests' way of driving it as a
// user does, on a copy of a file in a temporary folder.
#pragma once

#include <fstream>
#include <string>

#include "tests/attributes/ScriptRunSupport.h"
#include "tests/framework/toolbox/FilesTestSupport.h"

namespace bedorner_test {

// The command's standard output and error.
inline std::string Output(const std::string& command) { return attributes_test::RunCommand(command).second; }

// Runs the script on the file with the folder as the temporary and preferences folder; "SHOTS"
// in the script names the folder. Returns what the program printed.
inline std::string RunScript(const files_test::TempFolder& folder, std::string script, const std::string& file) {
    for (size_t at = script.find("SHOTS"); at != std::string::npos; at = script.find("SHOTS"))
        script.replace(at, 5, folder.Path());
    std::ofstream(folder.Path() + "/script.txt") << script;
    const std::string environment = "TMPDIR='" + folder.Path() + "' XDG_CONFIG_HOME='" + folder.Path() + "/config' ";
    return Output(environment + "'" + VANTIX_BINARY_DIR + "/vantix' --headless --script '" + folder.Path() +
                  "/script.txt' '" + file + "'");
}

}  // namespace bedorner_test
