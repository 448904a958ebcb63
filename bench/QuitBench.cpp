// Quitting with many windows open, in the running application: a document of N 'View' resources
// (bench/ManyViewsFile.h) open, Select All in its view list and Rez Source (one ".r" window a
// resource), then Quit, timed from the command until the program is idle with every window gone.
// Each window's close must cost the same whatever the number of windows open beside it.
//
//   tools/bench --benchmark_filter=QuitWithRezWindows
//   tools/bench --count QuitWithRezWindows   instructions per window, and 2,000 windows over 200
//
// BM_QuitWithRezWindows/N (N = 200 and 2,000) reports "x_per_window_at_200": the quit's time per
// window against that of 200 windows, measured in the same run; linear work keeps it near 1.
// Every round opens the document and its windows again, outside the time taken.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "bench/ManyViewsFile.h"
#include "framework/menus/CommandStates.h"
#include "resources/ApplicationCommands.h"

namespace quit_bench {

// The document of `resources` view resources open, with a ".r" window for each of them.
struct QuitScene : bench::ProgramScene {
    int resources = 0;

    explicit QuitScene(int count) : resources(count) {
        const std::string path = bench::WorksheetRunFolder() + "/views-" + std::to_string(count) + ".rsrc";
        bench::WriteManyViewsFile(path, count);
        TProtoDocument& document = OpenDocument(path);
        if (document.GetViewRsrcList()->GetSize() != ArrayIndex_AC(count))
            bench::AbortWorksheet("the document does not list " + std::to_string(count) + " resources");
        for (CommandNumber command : {cSelectAll, cShowRez})
            if (!driver->ChooseMenuCommand(command))
                bench::AbortWorksheet("the command " + std::to_string(command) + " was not taken");
        // The view list and a ".r" window a resource.
        if (document.CountWindows() != count + 1)
            bench::AbortWorksheet(std::to_string(document.CountWindows()) + " windows are open, not " +
                                  std::to_string(count + 1));
    }

    // The seconds from the command until the program is idle again, every window closed.
    double Quit(const std::string& counted) {
        const auto start = std::chrono::steady_clock::now();
        {
            std::optional<bench::CCountedRegion> region;
            if (!counted.empty()) region.emplace(counted.c_str(), resources);
            driver->ChooseMenuCommand(cQuit);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!App().IsQuitting() || !App().GetDocuments().empty() || !App().GetWindows().empty())
            bench::AbortWorksheet("the quit left windows open");
        return seconds;
    }
};

// The best of some rounds, each on a scene of its own.
double SecondsPerWindow(int resources, int rounds) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) best = std::min(best, QuitScene(resources).Quit(""));
    return best / resources;
}

void BM_QuitWithRezWindows(benchmark::State& state) {
    const int resources = int(state.range(0));
    const std::string name = "BM_QuitWithRezWindows/" + std::to_string(resources);
    // Under callgrind the counts are the figures: the floor is left out there.
    const double floor = RUNNING_ON_VALGRIND ? 0 : SecondsPerWindow(200, 3);
    double best = 1e9;
    for (auto _ : state) {
        QuitScene scene(resources);
        const double seconds = scene.Quit(name);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    state.counters["us_per_window"] = best / resources * 1e6;
    if (floor > 0) bench::ReportRatio(state, name.c_str(), "per_window_at_200", best / resources / floor);
}

}  // namespace quit_bench

using quit_bench::BM_QuitWithRezWindows;
BENCHMARK(BM_QuitWithRezWindows)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
