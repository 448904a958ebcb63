// The first open of a view resource's worksheet in the running application (a document open,
// the worksheet command, until the program is idle with the window drawn) against one full
// redraw of the same worksheet, measured in the same run.
//
//   tools/bench --benchmark_filter=WorksheetOpen
//
// BM_WorksheetOpen/N opens the worksheet of a 'View' resource of N views (a root with rows of
// leaves of every framework class, laid out side by side) and reports "x_redraw": how many
// redraws of the worksheet its opening takes. Each round closes the worksheet first, so that the
// tree is read from the document again, as a first open reads it.
// BM_WorksheetOpenRedraw/N is its floor alone, one full redraw of the same worksheet, so that
// tools/bench --count gives the instructions of both side by side: the open's count over the
// redraw's is the ratio in instructions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"

namespace worksheet_open_bench {

using bench::WorksheetScene;

void BM_WorksheetOpen(benchmark::State& state) {
    const int wanted = int(state.range(0));
    const std::string name = "BM_WorksheetOpen/" + std::to_string(wanted);
    WorksheetScene scene(wanted);
    scene.Open();
    scene.Redraw();
    const double redraw = bench::BestSeconds([&] { scene.Redraw(); }, 10);
    double best = 1e9;
    for (auto _ : state) {
        scene.Close();
        const auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted(name.c_str(), 1);
            scene.Open();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    state.counters["views"] = scene.views;
    state.counters["open_ms"] = best * 1e3;
    state.counters["redraw_ms"] = redraw * 1e3;
    bench::ReportRatio(state, name.c_str(), "redraw", best / redraw);
}

void BM_WorksheetOpenRedraw(benchmark::State& state) {
    const int wanted = int(state.range(0));
    const std::string name = "BM_WorksheetOpenRedraw/" + std::to_string(wanted);
    WorksheetScene scene(wanted);
    scene.Open();
    scene.Redraw();
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted(name.c_str(), 1);
            scene.Redraw();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    state.counters["views"] = scene.views;
    state.counters["redraw_ms"] = best * 1e3;
}

}  // namespace worksheet_open_bench

using worksheet_open_bench::BM_WorksheetOpen;
using worksheet_open_bench::BM_WorksheetOpenRedraw;
BENCHMARK(BM_WorksheetOpen)->Arg(50)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetOpenRedraw)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
