// Opening a resource fork of 10,000 resources of mixed sizes and reading every one: from memory,
// and from files on disk (an AppleDouble pair, a data-fork file) against read() of the same bytes
// in the same run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/toolbox/MacFiles.h"
#include "framework/toolbox/ResourceFork.h"
#include "framework/toolbox/Resources.h"

namespace {

constexpr int kResources = 10000;

// Mostly small resources, some of a few KB, a few of 32 KB, in five types, a fifth of them named.
const std::vector<UInt8>& TheFork() {
    static const std::vector<UInt8> fork = [] {
        std::minstd_rand random(2024);
        std::vector<std::vector<UInt8>> data(kResources);
        const ResType types[] = {'View', 'STR#', 'PICT', 'ICON', 'TxSt'};
        ResourceForkMap map;
        for (ResType t : types) map.types.push_back({t, {}});
        for (int i = 0; i < kResources; ++i) {
            const unsigned pick = random() % 100;
            const size_t size = pick < 70 ? random() % 256 : pick < 99 ? 256 + random() % 2048 : 32768;
            data[size_t(i)].resize(size, UInt8(i));
            // Six in ten are views; a map this large fits 16-bit offsets only with one long list.
            const size_t slot = size_t(i) % 20;
            auto& list = map.types[slot < 12 ? 0 : 1 + (slot - 12) / 2].resources;
            list.push_back({ResID(128 + i), 0, i % 5 == 0, "resource " + std::to_string(i), data[size_t(i)]});
        }
        std::vector<UInt8> bytes;
        if (WriteResourceFork(map, &bytes) != noErr) std::abort();
        return bytes;
    }();
    return fork;
}

size_t ReadEveryResourceOf(SInt16 ref) {
    UseResFile(ref);
    size_t sum = 0;
    int count = 0;
    for (SInt16 t = 1, types = Count1Types(); t <= types; ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1, n = Count1Resources(type); i <= n; ++i) {
            Handle h = Get1IndResource(type, i);
            const Size size = GetHandleSize(h);
            sum += size_t(size) + (size ? UInt8((*h)[size - 1]) : 0);
            ++count;
        }
    }
    CloseResFile(ref);
    if (count != kResources) std::abort();
    return sum;
}

size_t ReadEveryResource(const std::vector<UInt8>& fork) {
    const SInt16 ref = OpenResFileFromMemory(fork, true, "bench");
    if (ref == kResFileNotOpened) std::abort();
    return ReadEveryResourceOf(ref);
}

size_t CopyBytes(const std::vector<UInt8>& fork) {
    std::vector<UInt8> copy(fork);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    return copy.size();
}

void BM_ReadEveryResource(benchmark::State& state) {
    const auto& fork = TheFork();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEveryResource(fork));
    state.SetBytesProcessed(SInt64(state.iterations()) * SInt64(fork.size()));
}
BENCHMARK(BM_ReadEveryResource)->Unit(benchmark::kMillisecond);

void BM_CopyForkBytes(benchmark::State& state) {
    const auto& fork = TheFork();
    for (auto _ : state) benchmark::DoNotOptimize(CopyBytes(fork));
    state.SetBytesProcessed(SInt64(state.iterations()) * SInt64(fork.size()));
}
BENCHMARK(BM_CopyForkBytes)->Unit(benchmark::kMillisecond);

// The same fork in files on disk: an AppleDouble pair (the fork in the "._" sidecar beside an
// empty data file) and a data-fork file, made once in a temporary folder.
struct ForkFiles {
    std::string folder, pair, sidecar, dataFork;
    ForkFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantix-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        pair = folder + "/pair";
        sidecar = SidecarPath(pair);
        dataFork = folder + "/fork.rsrc";
        for (auto [path, form] : {std::pair{pair, ForkContainer::AppleDouble}, {dataFork, ForkContainer::DataFork}}) {
            MacFileImage image;
            image.form = form;
            image.rsrcFork = TheFork();
            if (WriteMacFile(path, image) != noErr) std::abort();
        }
    }
    ~ForkFiles() { std::filesystem::remove_all(folder); }
};

const ForkFiles& Files() {
    static const ForkFiles files;
    return files;
}

// The floor: the file's bytes into a new buffer with read(), as any reader must.
size_t ReadBytes(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    struct stat st;
    if (fstat(fd, &st) != 0) std::abort();
    std::vector<UInt8> bytes(size_t(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += size_t(n);
    }
    close(fd);
    benchmark::DoNotOptimize(bytes.data());
    return done;
}

size_t OpenAndReadEveryResource(const std::string& path) {
    const SInt16 ref = OpenResFile(path, fsRdPerm);
    if (ref == kResFileNotOpened) std::abort();
    return ReadEveryResourceOf(ref);
}

// Each benchmark's ratio to its floor, printed one to a line when the run ends.
struct RatioLines {
    std::map<std::string, std::pair<double, std::string>> ratios;
    ~RatioLines() {
        for (const auto& [name, ratio] : ratios)
            std::printf("ratio %-44s %8.2fx %s\n", name.c_str(), ratio.first, ratio.second.c_str());
    }
};
RatioLines gRatios;

// Opening the file with the Resource Manager and reading every resource, against read() of the
// file that holds the fork, in each iteration. Both ran once before the loop, and each floor read
// follows a read of the same file, so neither runs cache-cold.
void FileOverRead(benchmark::State& state, const char* name, const std::string& path, const std::string& forkPath) {
    using Clock = std::chrono::steady_clock;
    benchmark::DoNotOptimize(ReadBytes(forkPath));
    benchmark::DoNotOptimize(OpenAndReadEveryResource(path));
    double floorSeconds = 0, readSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadBytes(forkPath));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(OpenAndReadEveryResource(path));
        const auto t2 = Clock::now();
        floorSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double read = std::chrono::duration<double>(t2 - t1).count();
        readSeconds += read;
        state.SetIterationTime(read);
    }
    const double n = double(state.iterations());
    const double ratio = floorSeconds > 0 ? readSeconds / floorSeconds : 0;
    state.counters["resources"] = kResources;
    state.counters["fork_MB"] = double(TheFork().size()) / 1e6;
    state.counters["read_syscall_ms"] = floorSeconds / n * 1e3;
    state.counters["open_and_read_ms"] = readSeconds / n * 1e3;
    state.counters["ratio"] = ratio;
    gRatios.ratios[name] = {ratio, "read() of the same bytes"};
}

void BM_AppleDoublePairOverRead(benchmark::State& state) {
    FileOverRead(state, "BM_AppleDoublePairOverRead", Files().pair, Files().sidecar);
}
BENCHMARK(BM_AppleDoublePairOverRead)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DataForkFileOverRead(benchmark::State& state) {
    FileOverRead(state, "BM_DataForkFileOverRead", Files().dataFork, Files().dataFork);
}
BENCHMARK(BM_DataForkFileOverRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
