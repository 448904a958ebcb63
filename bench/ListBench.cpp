// A text list of 10,000 rows in a scroller in an offscreen window: from an arrow key being
// pressed to the window being up to date, against one full redraw of the list in view.
//
//   tools/bench --benchmark_filter=TextList
//
// Each benchmark reports "x_full_redraw": how many times longer one keypress takes than a full
// redraw of the list (measured in the same run, in the same window). A ratio well below 1 means
// the key redraws only what it changed.
#include <benchmark/benchmark.h>

#include "bench/BenchReport.h"

#include <chrono>
#include <memory>
#include <string>

#include "framework/application/TestDriver.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/views/GridView.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/windows/Window.h"

namespace {

constexpr SInt32 kRows = 10000;
constexpr SInt32 kRowHeight = 16;

struct ListScene {
    CTestDriver driver;
    TWindow* window = nullptr;
    TScroller* scroller = nullptr;
    TTextListView* list = nullptr;

    ListScene() {
        window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(320, 420), false);
        scroller = new TScroller({10, 10}, {280, 400}, sizeFixed, sizeFixed, {1, kRowHeight}, true, false);
        window->AddSubView(scroller);
        list = new TTextListView({0, 0}, {280, 0}, sizeFixed, sizeVariable, 0, kRowHeight, 280, false, false, 0, 4,
                                 false, CTextStyle_AC::kSystemStyle);
        scroller->AddSubView(list);
        window->HandlePostCreate(nullptr);
        list->InsRowLast(kRows, kRowHeight);
        for (SInt32 i = 1; i <= kRows; ++i) list->SetItemText(i, CStr255_AC("Item number " + std::to_string(i)), false);
        list->AdjustFrame();
        window->Open();
        driver.RunUntilIdle();
        list->BecomeTarget();
    }
    // Selects a row with the list scrolled to the top.
    void Reset(SInt32 row) {
        list->SelectItem(row, false, true, true);
        scroller->ScrollTo({0, 0}, true);
        window->UpdateNow();
    }
    void FullRedraw() {
        list->ForceRedraw();
        window->UpdateNow();
    }
    // Seconds per full redraw, measured for the ratio.
    double SecondsPerFullRedraw() {
        FullRedraw();
        int frames = 0;
        double elapsed = 0;
        auto start = std::chrono::steady_clock::now();
        while (elapsed < 0.3) {
            FullRedraw();
            ++frames;
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        return elapsed / frames;
    }
};

void Report(benchmark::State& state, const char* name, double seconds, double baseline) {
    bench::ReportRatio(state, name, "full_redraw", seconds / baseline);
}

void BM_TextListFullRedraw(benchmark::State& state) {
    ListScene scene;
    for (auto _ : state) scene.FullRedraw();
}
BENCHMARK(BM_TextListFullRedraw)->Unit(benchmark::kMicrosecond);

// Down and up in turn: the selection moves within the rows in view.
void BM_TextListArrowKeyInView(benchmark::State& state) {
    ListScene scene;
    double baseline = scene.SecondsPerFullRedraw();
    scene.Reset(5);
    bool down = true;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.driver.PressKey(down ? kCharDownArrow : kCharUpArrow);
        down = !down;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(state, "BM_TextListArrowKeyInView", seconds / double(state.iterations()), baseline);
}
BENCHMARK(BM_TextListArrowKeyInView)->Unit(benchmark::kMicrosecond);

// Down all the way: past the first page every key scrolls the list by a row.
void BM_TextListArrowKeyScrolling(benchmark::State& state) {
    ListScene scene;
    double baseline = scene.SecondsPerFullRedraw();
    const SInt32 lastInView = 400 / kRowHeight;
    scene.Reset(lastInView);
    double seconds = 0;
    for (auto _ : state) {
        if (scene.list->FirstSelectedItem() >= kRows) {
            state.PauseTiming();
            scene.Reset(lastInView);
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        scene.driver.PressKey(kCharDownArrow);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, "BM_TextListArrowKeyScrolling", seconds / double(state.iterations()), baseline);
}
BENCHMARK(BM_TextListArrowKeyScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
