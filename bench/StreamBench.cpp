// Writing and reading a 'View' image of 10,000 views of every registered framework class, with
// behaviors, adorners (shared and their own) and drawing environments (some shared), in the
// 3.0 and the R13 form, in MB/s and as a multiple of the time memcpy takes for the same bytes.
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/foundation/Exceptions_AC.h"
#include "streams/FrameworkRegistrations.h"
#include "streams/ViewServer.h"
#include "tests/streams/fields/FrameworkTree.h"

namespace {

constexpr int kChildren = 100;
constexpr int kGrandchildren = 99;  // 1 + 100 + 100 * 99 = 10,001 views

TViewServer& Server() {
    static TViewServer* server = [] {
        RegisterAllFrameworkClassesForTools();
        CClassRegistration_AC::RegisterClass_AC<TAdorner>("TAdorner");
        CClassRegistration_AC::RegisterClass_AC<TBehavior>("TBehavior");
        return new TViewServer;
    }();
    return *server;
}

std::unique_ptr<TView> MakeTree() {
    Server();
    CFrameworkTreeMaker maker(0);  // the two forms in turn
    return maker.Make(kChildren, kGrandchildren);
}

// Seconds memcpy takes for `bytes` bytes, the best of several rounds (warm buffers).
double MemcpySeconds(size_t bytes) {
    std::vector<char> from(bytes, 'x'), to(bytes);
    double best = 1e9;
    for (int round = 0; round < 7; ++round) {
        auto start = std::chrono::steady_clock::now();
        constexpr int kCopies = 20;
        for (int i = 0; i < kCopies; ++i) {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / kCopies);
    }
    return best;
}

void Report(benchmark::State& state, size_t bytes, double seconds) {
    double perIteration = seconds / double(state.iterations());
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
    state.counters["MB/s"] = double(bytes) / perIteration / 1e6;
    state.counters["x_memcpy"] = perIteration / MemcpySeconds(bytes);
    state.counters["image_bytes"] = double(bytes);
}

void BM_WriteViewImage(benchmark::State& state) {
    try {
        std::unique_ptr<TView> tree = MakeTree();
        state.counters["views"] = double(CountViews(*tree));
        size_t bytes = 0;
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            OwnedHandle h(Server().WriteViewsToHandle(tree.get()));
            bytes = size_t(GetHandleSize(h.get()));
            benchmark::DoNotOptimize(*h);
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Report(state, bytes, elapsed.count());
    } catch (const CException_AC& e) { state.SkipWithError(e.what()); }
}

void BM_ReadViewImage(benchmark::State& state) {
    try {
        OwnedHandle image(Server().WriteViewsToHandle(MakeTree().get()));
        size_t bytes = size_t(GetHandleSize(image.get()));
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            std::unique_ptr<CHandleStream_AC> stream = Server().DoMakeViewStream(-1, image.get());
            (void)ReadStreamValue_AC<SInt16>(*stream);
            std::unique_ptr<TView> root(Server().ReadViewsFrom(*stream, nullptr, {}));
            stream->SetPosition(stream->GetSize());  // leave the image whole for the next round
            benchmark::DoNotOptimize(root.get());
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Report(state, bytes, elapsed.count());
    } catch (const CException_AC& e) { state.SkipWithError(e.what()); }
}

// The primitive path alone: 32-bit values through the big-endian filter into a handle stream.
void BM_WriteLongs(benchmark::State& state) {
    constexpr SInt32 kCount = 250000;
    OwnedHandle h(NewHandle(kCount * 4));
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CHandleStream_AC stream(h.get(), 4, true);
        stream.AddFilter(new CBigEndianFilter_AC);
        for (SInt32 i = 0; i < kCount; ++i) WriteStreamData_AC(i, stream);
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Report(state, size_t(kCount) * 4, elapsed.count());
}

}  // namespace

BENCHMARK(BM_WriteViewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadViewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLongs)->Unit(benchmark::kMillisecond);
