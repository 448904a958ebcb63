// Opening and closing many plain windows on the offscreen screen, cascaded as documents are,
// each open followed by one update of the screen at the end: the cost per window must not grow
// with the number of windows already open.
//
//   tools/bench --benchmark_filter=Windows
//
// BM_OpenAndCloseWindows/N reports "x_per_window_at_10": the time per window of opening and
// closing N windows against that of 10 windows, measured in the same run. Linear work keeps it
// near 1; under callgrind (tools/bench --count) the instructions per window are the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchReport.h"
#include "framework/application/TestDriver.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"

namespace windows_bench {

constexpr int kWidth = 1280, kHeight = 800;

// Opens `count` windows, brings the screen up to date, then closes them front to back.
void OpenAndClose(CTestDriver& driver, int count) {
    std::vector<TWindow*> windows;
    windows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto* window = new TWindow;
        window->SetProcID(documentProc);
        // Cascaded down and to the right, starting again near the top left every 25 windows.
        const SInt32 step = i % 25, round = (i / 25) % 20;
        window->Locate(CLongPoint_AC(10 + round * 30 + step * 16, 60 + step * 22), false);
        window->Resize(CLongPoint_AC(400, 240), false);
        window->Open();
        windows.push_back(window);
    }
    driver.RunUntilIdle();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        (*it)->Close();
        delete *it;
    }
    driver.RunUntilIdle();
}

double SecondsPerWindow(CTestDriver& driver, int count) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        OpenAndClose(driver, count);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best / count;
}

void BM_OpenAndCloseWindows(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::string name = "BM_OpenAndCloseWindows/" + std::to_string(count);
    CTestDriver driver{nullptr, kWidth, kHeight};
    driver.RunUntilIdle();
    const double floor = SecondsPerWindow(driver, 10);
    double seconds = 0;
    int rounds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted(name.c_str(), count);
            OpenAndClose(driver, count);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++rounds;
    }
    const double perWindow = seconds / rounds / count;
    state.counters["us_per_window"] = perWindow * 1e6;
    bench::ReportRatio(state, name.c_str(), "per_window_at_10", perWindow / floor);
}

}  // namespace windows_bench

using windows_bench::BM_OpenAndCloseWindows;
BENCHMARK(BM_OpenAndCloseWindows)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
