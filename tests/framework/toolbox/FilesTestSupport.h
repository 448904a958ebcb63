// Helpers for the files tests: a scratch folder removed afterwards, whole-file reads and writes,
// and the paths of the container fixtures.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"

namespace files_test {

namespace fs = std::filesystem;

// The ID of a process that has ended (a child that exited at once), for the leftovers of a
// writer that was killed; -1 when no child could be made.
inline pid_t DeadProcessID() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    if (child < 0) return -1;
    int status = 0;
    return waitpid(child, &status, 0) == child ? child : -1;
}

// Runs work in a child process and answers whether the child was killed (SIGKILL), as an
// injected kill ends it; the parent then finds the files as the kill left them. The child never
// returns to the test.
inline bool KilledInChild(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    if (child < 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

inline std::string ContainersDir() { return std::string(VANTIX_TESTS_DIR) + "/framework/toolbox/containers"; }
inline std::string SharedForksDir() { return std::string(VANTIX_SHARED_DIR) + "/fixtures/rsrcfork"; }

inline std::vector<UInt8> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<UInt8>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<UInt8>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<UInt8> Bytes(const std::string& text) { return std::vector<UInt8>(text.begin(), text.end()); }

// A folder of its own under the build tree, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string base = std::string(VANTIX_BINARY_DIR) + "/test-files";
        fs::create_directories(base);
        std::string pattern = base + "/XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) ADD_FAILURE() << "mkdtemp failed";
        fPath = name.data();
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(fPath, ignored);
    }
    const std::string& Path() const { return fPath; }
    std::string operator/(const std::string& name) const { return fPath + "/" + name; }
    // Names in the folder, sorted, for proving that nothing was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fPath)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string fPath;
};

// Copies a fixture (and its sidecar, if it has one) into folder; answers the copy's path.
inline std::string CopyFixture(const std::string& source, const TempFolder& folder) {
    std::string name = fs::path(source).filename().string();
    fs::copy_file(source, folder / name, fs::copy_options::overwrite_existing);
    fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    std::string sidecar = fs::path(source).parent_path().string() + "/._" + name;
    if (fs::exists(sidecar)) {
        fs::copy_file(sidecar, folder / ("._" + name), fs::copy_options::overwrite_existing);
        fs::permissions(folder / ("._" + name), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    }
    return folder / name;
}

}  // namespace files_test
