// The desktop program where there is no display to show it on.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun RunWithout(const std::string& environment) {
    const std::string program = std::string(VANTIX_BINARY_DIR) + "/vantix";
    // A program that waits for ever is stopped (status 124) rather than holding the test.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + environment +
                                " timeout 20 '" + program + "' 2>&1 </dev/null";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

// It stops at once, says why and what to do, and fails; it does not run unseen. A display named
// but not there is the same.
TEST(DesktopStart, WithoutADisplayItStopsAndSaysSo) {
    if (!std::filesystem::exists(std::string(VANTIX_BINARY_DIR) + "/vantix"))
        GTEST_SKIP() << "this build has no desktop program (VANTIX_DESKTOP=OFF)";
    // A tree built without the desktop (the sanitizer tree) has a headless-only program: it too
    // stops at once and says what it can do.
    if (const ProgramRun run = RunWithout(""); run.output.find("this build has no desktop") != std::string::npos) {
        EXPECT_EQ(run.status, 2);
        GTEST_SKIP() << "this build's program runs headless only (VANTIX_DESKTOP=OFF)";
    }
    for (const char* environment : {"", "DISPLAY=:7391"}) {
        SCOPED_TRACE(environment);
        const ProgramRun run = RunWithout(environment);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "vantix: cannot open a display (set DISPLAY, or run with --headless)\n");
    }
}
