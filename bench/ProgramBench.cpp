// The waits of the whole program, as a user meets them: the headless program (vantix --headless
// --script) run as its own process on a copy of the real views fixture, each against a floor
// measured in the same run.
//
//   tools/bench --benchmark_filter=Program
//
// BM_ProgramStartUp: start-up to the first idle against the program loaded and ended (its usage
// message), "x_loaded_program".
// BM_ProgramStartUpDesktop: the desktop program's start-up to its first event against a bare SDL
// program (window, renderer, one present, one event), "x_bare_sdl_program". Both run on SDL's
// dummy video driver unless SDL_VIDEODRIVER names another (x11 under xvfb-run, say); each is
// sent SIGTERM as soon as it can take it, which SDL turns into the quit event both take first.
// BM_ProgramStartUpInstructions: the same two start-ups counted in instructions, each program run
// under valgrind's callgrind until it first waits for an event (its first call of SDL_WaitEvent
// or SDL_WaitEventTimeout: the bare program after its one frame, the program after its first
// paint, idle), "x_bare_sdl_program_instructions"; the shared machine's load does not move it.
// Needs valgrind; tools/bench --count does not count it either, it counts for itself.
// BM_ProgramSaveCopy: saving a copy of a 2,000-resource file (the time of a run that saves less
// that of the same run without the save) against copying the file and flushing it to disk,
// "x_copy_and_sync".
// BM_ProgramRezText/N: the Rez text of every view of a file of N 'View' resources (Select All in
// the view list, Rez Source, quit; less a run that opens the file and quits) per resource,
// against the same at 200 resources, "x_per_resource_at_200": linear work keeps it near 1.
//
// The files are the fixture's 'View' resources repeated under new IDs up to N, each with its
// text list (bench/ManyViewsFile.h), the other resources once. Each figure is the best of some rounds. The program is a separate process,
// so tools/bench --count does not count these (count the program itself with callgrind).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchReport.h"
#include "bench/ManyViewsFile.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/MacErrors.h"
#include "resources/ApplicationCommands.h"

extern char** environ;

namespace program_bench {

namespace fs = std::filesystem;

[[noreturn]] void Abort(const std::string& why) {
    std::fprintf(stderr, "ProgramBench: %s\n", why.c_str());
    std::abort();
}

// The program beside the benchmarks' executable.
std::string ProgramPath() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "vantix";
    if (!fs::exists(program)) Abort("no program at " + program.string());
    return program.string();
}

std::string gWorkFolder;  // made when first needed, removed at exit

// A folder of its own for the run's files.
fs::path WorkFolder() {
    if (gWorkFolder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "vantix-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) Abort("cannot make a work folder");
        gWorkFolder = pattern;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(gWorkFolder, ignored);
        });
    }
    return gWorkFolder;
}

// The fixture's 'View' resources repeated under new IDs until there are `views` of them.
fs::path ManyViewsFile(int views) {
    const fs::path path = WorkFolder() / ("views-" + std::to_string(views) + ".rsrc");
    bench::WriteManyViewsFile(path, views);
    return path;
}

// Starts `program` with `arguments` in the environment `envp`, its output silenced.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, char* const* envp) {
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) Abort("cannot start " + program);
    return pid;
}

// Runs the program on a script (and files); the run must end well.
void RunProgram(const std::vector<std::string>& arguments, bool mustSucceed = true) {
    static const std::string program = ProgramPath();
    const pid_t pid = Spawn(program, arguments, environ);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) Abort("lost the program");
    if (mustSucceed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        Abort("the program failed on: " + arguments.back());
}

// The SIGTERM bit of a process's caught signals, from /proc.
bool CatchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0) return (std::strtoull(line.c_str() + 7, nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// Runs an SDL program until its first event, which is the quit SDL makes of a SIGTERM sent as
// soon as its handler is in place: start-up to the first event, and the ending.
void RunToFirstEvent(const std::string& program, const std::vector<std::string>& arguments) {
    // The preferences and scratch files of the run stay in the work folder.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::vector<std::string> variables{"HOME=" + WorkFolder().string(), "TMPDIR=" + WorkFolder().string(),
                                       std::string("SDL_VIDEODRIVER=") + (driver ? driver : "dummy")};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "TMPDIR=", 7) != 0 &&
            std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0)
            variables.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    const pid_t pid = Spawn(program, arguments, envp.data());
    int status = 0;
    bool ended = false;
    // A driver with events of its own (the window shown) gives the bare program its one event
    // before it is asked to quit: it ends by itself.
    while (!ended && !CatchesTerm(pid)) {
        const pid_t waited = waitpid(pid, &status, WNOHANG);
        if (waited < 0 && errno != EINTR) Abort("lost " + program);
        ended = waited == pid;
        const timespec pause{0, 20000};
        if (!ended) nanosleep(&pause, nullptr);
    }
    if (!ended) {
        kill(pid, SIGTERM);
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) Abort("lost " + program);
    }
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) Abort(program + " did not end well");
}

fs::path Script(const std::string& name, const std::string& text) {
    const fs::path path = WorkFolder() / (name + ".script");
    std::ofstream(path) << text;
    return path;
}

std::string Menu(CommandNumber command) { return "menu " + std::to_string(command) + "\n"; }

// The best wall time of `rounds` runs of f.
template <class F>
double Best(F&& f, int rounds = 3) {
    return bench::BestSeconds(f, rounds);
}

void BM_ProgramStartUp(benchmark::State& state) {
    const fs::path idle = Script("idle", "wait-idle\nquit\n");
    const double floor = Best([] { RunProgram({"--headless"}, false); }, 5);
    double best = 1e9;
    for (auto _ : state) best = std::min(best, Best([&] { RunProgram({"--headless", "--script", idle}); }, 5));
    state.counters["startup_ms"] = best * 1e3;
    bench::ReportRatio(state, "BM_ProgramStartUp", "loaded_program", best / floor);
}

void BM_ProgramStartUpDesktop(benchmark::State& state) {
    static const std::string program = ProgramPath();
    static const std::string bare = (fs::path(program).parent_path() / "vantix_bench_bare_sdl").string();
    if (!fs::exists(bare)) Abort("no bare SDL program at " + bare);
    const double floor = Best([] { RunToFirstEvent(bare, {}); }, 5);
    double best = 1e9;
    for (auto _ : state) best = std::min(best, Best([] { RunToFirstEvent(program, {}); }, 5));
    state.counters["startup_ms"] = best * 1e3;
    bench::ReportRatio(state, "BM_ProgramStartUpDesktop", "bare_sdl_program", best / floor);
}

// The instructions `program` runs until it first waits for an event, counted by callgrind in a
// run of its own on SDL's dummy video driver (the run is ended once counted).
double InstructionsToFirstWait(const std::string& program, const std::string& name) {
    const fs::path folder = WorkFolder() / ("count-" + name);
    fs::create_directories(folder);
    const std::string out = (folder / "callgrind").string();
    std::vector<std::string> variables{"HOME=" + WorkFolder().string(), "TMPDIR=" + WorkFolder().string(),
                                       "SDL_VIDEODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "TMPDIR=", 7) != 0 &&
            std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0)
            variables.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    // The counts up to the first wait go to a file of their own ("<out>.<pid>.1") when the wait
    // begins; the run's later counts are not wanted.
    const pid_t pid =
        Spawn("/usr/bin/valgrind",
              {"--tool=callgrind", "--dump-before=SDL_WaitEvent*", "--callgrind-out-file=" + out + ".%p", program},
              envp.data());
    const fs::path dump = out + "." + std::to_string(pid) + ".1";
    auto total = [&]() -> double {
        std::ifstream in(dump);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("totals:", 0) == 0) return std::strtod(line.c_str() + 7, nullptr);
        return -1;  // not there yet, or not written to its end
    };
    int status = 0;
    bool ended = false;
    double counted = -1;
    for (int waited = 0; !ended && (counted = total()) < 0 && waited < 120000; waited += 20) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done < 0 && errno != EINTR) Abort("lost " + program);
        ended = done == pid;
        const timespec pause{0, 20000000};
        if (!ended) nanosleep(&pause, nullptr);
    }
    if (!ended) {
        kill(pid, SIGTERM);
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) Abort("lost " + program);
    }
    if (counted < 0) counted = total();
    if (counted <= 0) Abort(program + " was not counted to its first wait");
    return counted;
}

void BM_ProgramStartUpInstructions(benchmark::State& state) {
    static const std::string program = ProgramPath();
    static const std::string bare = (fs::path(program).parent_path() / "vantix_bench_bare_sdl").string();
    if (!fs::exists("/usr/bin/valgrind")) {
        state.SkipWithError("needs valgrind (/usr/bin/valgrind)");
        for (auto _ : state) {}
        return;
    }
    if (!fs::exists(bare)) Abort("no bare SDL program at " + bare);
    const double floor = InstructionsToFirstWait(bare, "bare");
    double counted = 0;
    for (auto _ : state) counted = InstructionsToFirstWait(program, "program");
    state.counters["startup_instructions"] = counted;
    state.counters["bare_instructions"] = floor;
    bench::ReportRatio(state, "BM_ProgramStartUpInstructions", "bare_sdl_program_instructions", counted / floor);
}

void BM_ProgramSaveCopy(benchmark::State& state) {
    const fs::path file = ManyViewsFile(2000);
    const fs::path copy = WorkFolder() / "copy.rsrc";
    const fs::path open = Script("open", "wait-idle\nquit\n");
    const fs::path save = Script("save", "wait-idle\n" + Menu(cSaveCopy) + "put-file " + copy.string() + "\nquit\n");
    const double floor = Best([&] {
        fs::remove(copy);
        fs::copy_file(file, copy);
        const int fd = ::open(copy.c_str(), O_RDONLY);
        if (fd < 0 || fsync(fd) != 0) Abort("cannot flush the copy");
        ::close(fd);
    });
    double best = 1e9;
    for (auto _ : state) {
        const double opened = Best([&] { RunProgram({"--headless", "--script", open, file}); });
        const double saved = Best([&] {
            fs::remove(copy);
            RunProgram({"--headless", "--script", save, file});
        });
        if (!fs::exists(copy)) Abort("no copy was saved");
        best = std::min(best, std::max(saved - opened, 0.0));
    }
    state.counters["save_ms"] = best * 1e3;
    bench::ReportRatio(state, "BM_ProgramSaveCopy", "copy_and_sync", best / floor);
}

// The Rez text of every view of a file of `views` resources, less opening it, per resource.
double RezSecondsPerResource(int views) {
    const fs::path file = ManyViewsFile(views);
    const fs::path open = Script("open", "wait-idle\nquit\n");
    const fs::path rez = Script("rez", "wait-idle\n" + Menu(cSelectAll) + Menu(cShowRez) + "wait-idle\nquit\n");
    const double opened = Best([&] { RunProgram({"--headless", "--script", open, file}); });
    const double written = Best([&] { RunProgram({"--headless", "--script", rez, file}); });
    return std::max(written - opened, 0.0) / views;
}

void BM_ProgramRezText(benchmark::State& state) {
    const int views = int(state.range(0));
    const std::string name = "BM_ProgramRezText/" + std::to_string(views);
    const double floor = RezSecondsPerResource(200);
    double best = 1e9;
    for (auto _ : state) best = std::min(best, RezSecondsPerResource(views));
    state.counters["ms_per_resource"] = best * 1e3;
    bench::ReportRatio(state, name.c_str(), "per_resource_at_200", best / floor);
}

}  // namespace program_bench

using program_bench::BM_ProgramRezText;
using program_bench::BM_ProgramSaveCopy;
using program_bench::BM_ProgramStartUp;
using program_bench::BM_ProgramStartUpDesktop;
using program_bench::BM_ProgramStartUpInstructions;
BENCHMARK(BM_ProgramStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramStartUpDesktop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramStartUpInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramSaveCopy)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramRezText)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
