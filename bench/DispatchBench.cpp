// Dispatching scripted events through a window of 2,000 views, and a full update of that
// window, against the drawing benchmark's baseline: cairo filling the same 2,000 rectangles on a
// 1280 x 800 surface, measured in the same run.
//
//   tools/bench --benchmark_filter=Dispatch
//
// BM_Dispatch100000Events reports events per second and "x_cairo_fill": how many cairo frames
// the 100,000 events take. BM_DispatchFullUpdate2000Views reports frames per second and the
// same ratio for one full update of the window. BM_KeyEventIn2000Views reports what a key typed
// costs in the window of 2,000 views as a multiple of the same key in a window of 20 views.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchReport.h"
#include "framework/application/TestDriver.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800, kViews = 2000, kEvents = 100000;

// The drawing benchmark's fixed pseudo-random layout: the same frames on every run.
std::vector<Rect> MakeFrames(SInt16 width, SInt16 height, int count = kViews) {
    std::vector<Rect> frames;
    UInt32 seed = 12345;
    auto next = [&](UInt32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < count; ++i) {
        bool icon = next(6) == 3;
        SInt16 w = SInt16(icon ? 32 : 40 + next(120)), h = SInt16(icon ? 32 : 16 + next(44));
        SInt16 l = SInt16(next(UInt32(width - w))), t = SInt16(next(UInt32(height - h)));
        frames.push_back(Rect{t, l, SInt16(t + h), SInt16(l + w)});
        next(10);
    }
    return frames;
}

double CairoSecondsPerFrame(const std::vector<Rect>& frames) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    auto fill = [&] {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.9);
        for (const Rect& r : frames) {
            cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
            cairo_fill(cr);
        }
        cairo_surface_flush(s);
    };
    fill();  // warm up
    int count = 0;
    auto start = std::chrono::steady_clock::now();
    double elapsed = 0;
    while (elapsed < 0.5) {
        fill();
        ++count;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return elapsed / count;
}

// A worksheet view: a filled, framed box with a short label; takes the keys sent to it.
struct TBenchView : TView {
    using TView::TView;
    void Draw(const CLongRect_AC&) override {
        Rect r = GetQDExtent();
        EraseRect(&r);
        FrameRect(&r);
        static const UInt8 kLabel[] = {5, 'T', 'V', 'i', 'e', 'w'};
        MoveTo(SInt16(r.left + 4), SInt16(r.top + 11));
        DrawString(kLabel);
    }
    void DoKeyEvent(TToolboxEvent*) override { ++fKeys; }
    SInt64 fKeys = 0;
};

struct BenchWindow {
    CTestDriver driver{nullptr, kWidth, kHeight};
    TWindow* window = new TWindow;
    std::vector<Rect> frames;
    std::vector<TBenchView*> views;

    explicit BenchWindow(int viewCount = kViews) {
        window->SetProcID(0);
        window->Locate(CLongPoint_AC(0, kMenuBarHeight + 20), false);
        window->Resize(CLongPoint_AC(kWidth, kHeight - kMenuBarHeight - 20), false);
        frames = MakeFrames(SInt16(kWidth), SInt16(kHeight - kMenuBarHeight - 20), viewCount);
        for (const Rect& r : frames) {
            auto* view =
                new TBenchView(CLongPoint_AC(r.left, r.top), CLongPoint_AC(r.right - r.left, r.bottom - r.top));
            window->AddSubView(view);
            views.push_back(view);
        }
        driver.GetApplication().AddWindow(window);
        window->Open();
        views.front()->BecomeTarget();
        driver.RunUntilIdle();
    }
    // Half clicks on views (down and up), half key presses to the target.
    void QueueEvents() {
        ScriptedEventSource& input = driver.GetInput();
        for (int i = 0; i < kEvents / 4; ++i) {
            input.Click(CTestDriver::CenterOf(views[size_t(i) % views.size()]));
            input.PressKey(UInt8('a' + i % 26), kKeyUnknown);
        }
    }
};

void BM_Dispatch100000Events(benchmark::State& state) {
    BenchWindow bench;
    double cairoSeconds = CairoSecondsPerFrame(bench.frames);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.QueueEvents();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted("BM_Dispatch100000Events", kEvents);
            bench.driver.RunUntilIdle();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["events_per_s"] =
        benchmark::Counter(double(state.iterations()) * kEvents, benchmark::Counter::kIsRate);
    bench::ReportRatio(state, "BM_Dispatch100000Events", "cairo_fill",
                       seconds / double(state.iterations()) / cairoSeconds);
}
BENCHMARK(BM_Dispatch100000Events)->Unit(benchmark::kMillisecond);

void BM_DispatchFullUpdate2000Views(benchmark::State& state) {
    BenchWindow bench;
    double cairoSeconds = CairoSecondsPerFrame(bench.frames);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bench::CCountedRegion counted("BM_DispatchFullUpdate2000Views", 1);
        bench.window->ForceRedraw();
        bench.window->UpdateNow();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    bench::ReportRatio(state, "BM_DispatchFullUpdate2000Views", "cairo_fill",
                       seconds / double(state.iterations()) / cairoSeconds);
}
BENCHMARK(BM_DispatchFullUpdate2000Views)->Unit(benchmark::kMillisecond);

// Seconds per key typed into the target of the window, the best of a few rounds of `keys` keys.
double SecondsPerKey(BenchWindow& bench, int keys, const char* countedAs = nullptr) {
    // The mouse rests over the middle of the window, among the views, as it does while one types.
    Point middle;
    middle.h = kWidth / 2;
    middle.v = kHeight / 2;
    bench.driver.GetInput().MoveMouse(middle);
    bench.driver.RunUntilIdle();
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < keys; ++i) bench.driver.GetInput().PressKey(UInt8('a' + i % 26), kKeyUnknown);
        auto start = std::chrono::steady_clock::now();
        if (countedAs) {
            bench::CCountedRegion counted(countedAs, keys);
            bench.driver.RunUntilIdle();
        } else {
            bench.driver.RunUntilIdle();
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / keys);
    }
    return best;
}

// A key typed costs what it costs whatever the number of views in the window: the floor is the
// same key in a window of 20 views, measured in the same run.
void BM_KeyEventIn2000Views(benchmark::State& state) {
    constexpr int kKeys = 2000;
    double floorSeconds = 0;
    {
        BenchWindow small(20);
        floorSeconds = SecondsPerKey(small, kKeys);
    }
    BenchWindow bench;
    double secondsPerKey = 0;
    for (auto _ : state) secondsPerKey += SecondsPerKey(bench, kKeys, "BM_KeyEventIn2000Views");
    secondsPerKey /= double(state.iterations());
    state.counters["keys_per_s"] = 1 / secondsPerKey;
    bench::ReportRatio(state, "BM_KeyEventIn2000Views", "key_in_20_views", secondsPerKey / floorSeconds);
}
BENCHMARK(BM_KeyEventIn2000Views)->Unit(benchmark::kMillisecond);

}  // namespace
