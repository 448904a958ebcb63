// Opening a resource fork of 10,000 resources of mixed sizes and reading every one, against
// copying the same fork's bytes into memory in the same run.
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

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

size_t ReadEveryResource(const std::vector<UInt8>& fork) {
    const SInt16 ref = OpenResFileFromMemory(fork, true, "bench");
    if (ref == kResFileNotOpened) std::abort();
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

// Both in each iteration; the iteration time is the Resource Manager's, and `ratio` is its time
// over the copy's.
void BM_ResourceManagerOverCopy(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& fork = TheFork();
    double copySeconds = 0, readSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(CopyBytes(fork));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadEveryResource(fork));
        const auto t2 = Clock::now();
        copySeconds += std::chrono::duration<double>(t1 - t0).count();
        const double read = std::chrono::duration<double>(t2 - t1).count();
        readSeconds += read;
        state.SetIterationTime(read);
    }
    const double n = double(state.iterations());
    state.counters["resources"] = kResources;
    state.counters["fork_MB"] = double(fork.size()) / 1e6;
    state.counters["copy_ms"] = copySeconds / n * 1e3;
    state.counters["read_ms"] = readSeconds / n * 1e3;
    state.counters["ratio"] = copySeconds > 0 ? readSeconds / copySeconds : 0;
}
BENCHMARK(BM_ResourceManagerOverCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
