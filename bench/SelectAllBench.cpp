// Select All in a list window of N rows (the view list's grid of whole rows, in a scroller, in a
// window of the view list's size), from the command to the window being up to date, against one
// full redraw of the list in the same window, measured in the same run.
//
//   tools/bench --benchmark_filter=SelectAll
//
// BM_SelectAllRows/N reports "x_full_redraw": how many full redraws of the list one Select All
// takes; it should stay near the same figure whatever N is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/viewlist/ViewerWindow.h"
#include "bench/BenchReport.h"
#include "framework/application/TestDriver.h"
#include "framework/menus/CommandStates.h"
#include "framework/views/Scroller.h"

namespace select_all_bench {

constexpr SInt32 kRowHeight = 16;

// The rows' texts made up: the list's own read the document.
class CNumberedRows : public TViewerGridView {
public:
    CStr255_AC GetText(const CLongPoint_AC& cell) const override {
        switch (cell.h) {
            case 1: return CStr255_AC("View");
            case 2: return CStr255_AC(std::to_string(1000 + cell.v));
            default: return CStr255_AC("View resource number " + std::to_string(cell.v));
        }
    }
};

class CListWindow : public TViewerWindow {
public:
    bool IsListEmpty() const override { return false; }
    void UpdatePalette() override {}
};

struct SelectAllScene {
    CTestDriver driver;
    CListWindow* window = nullptr;
    TViewerGridView* grid = new CNumberedRows;

    explicit SelectAllScene(SInt32 rows) {
        window = new CListWindow;
        grid->SetIdentifier(kViewerGridID);
        auto* palette = new TViewerPalette;
        palette->SetIdentifier(kViewerPaletteID);
        window->AddSubView(palette);
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(260, 420), false);
        auto* scroller = new TScroller({0, 0}, {245, 420}, sizeFixed, sizeFixed, {1, kRowHeight}, true, false);
        window->AddSubView(scroller);
        grid->Resize(CLongPoint_AC(232, 0), false);
        scroller->AddSubView(grid);
        grid->InsColBefore(1, 1, 50, 0);
        grid->InsColBefore(2, 1, 45, 1);
        grid->InsColBefore(3, 1, 137, 0);
        grid->InsRowLast(rows, kRowHeight);
        grid->AdjustFrame();
        window->HandlePostCreate(nullptr);
        window->Open();
        driver.RunUntilIdle();
        grid->BecomeTarget();
    }
    void Reset() {
        grid->SetEmptySelection(false);
        grid->RevealRect(CLongRect_AC(0, 0, 1, 1), false);
        window->UpdateNow();
    }
    void SelectAll() {
        window->DoMenuCommand(cSelectAll);
        window->UpdateNow();
    }
    void FullRedraw() {
        grid->ForceRedraw();
        window->UpdateNow();
    }
};

void BM_SelectAllRows(benchmark::State& state) {
    const SInt32 rows = SInt32(state.range(0));
    const std::string name = "BM_SelectAllRows/" + std::to_string(rows);
    SelectAllScene scene(rows);
    scene.FullRedraw();
    const double redraw = bench::BestSeconds([&] { scene.FullRedraw(); }, 10);
    double best = 1e9;
    for (auto _ : state) {
        scene.Reset();
        const auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted(name.c_str(), 1);
            scene.SelectAll();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    if (scene.grid->CountSelectedCells() != rows * 3) {
        state.SkipWithError("Select All left rows unselected");
        return;
    }
    state.counters["select_all_ms"] = best * 1e3;
    state.counters["redraw_ms"] = redraw * 1e3;
    bench::ReportRatio(state, name.c_str(), "full_redraw", best / redraw);
}

}  // namespace select_all_bench

using select_all_bench::BM_SelectAllRows;
BENCHMARK(BM_SelectAllRows)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
