// Laying out a long text in a text-edit record, as a Rez window does with the text of many
// views: 4,000 lines of Rez-like text, wrapped at the window's width, against measuring the same
// characters once with TextWidth (one font look-up per line), measured in the same run.
//
//   tools/bench --benchmark_filter=TextLayout
//
// BM_TextLayout4000Lines reports "x_measure": how many times longer the layout takes than the
// bare measuring of its characters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/BenchReport.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextEdit.h"

namespace text_layout_bench {

constexpr int kLines = 4000;

std::string RezLikeText() {
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        switch (i % 4) {
            case 0: text += "\tViewSignatureAndClassname {\r"; break;
            case 1: text += "\t\t'view', \"TStaticText\", " + std::to_string(i) + ",\r"; break;
            case 2:
                text += "\t\t{" + std::to_string(i % 300) + ", 20}, {16, 120}, sizeFixed, sizeFixed, shown,\r";
                break;
            default: text += "\t\t\"A text of some length that may need wrapping in a narrow window\";\r"; break;
        }
    }
    return text;
}

void BM_TextLayout4000Lines(benchmark::State& state) {
    CGrafPort port(640, 480);
    CSavePort saved(&port);
    TextFont(kFontIDMonaco);
    TextSize(9);
    const std::string text = RezLikeText();
    const Rect dest{0, 0, 2000, 420};
    CTextEdit record(dest, dest);
    TEStyle style = record.GetStyle();
    style.font = kFontIDMonaco;
    style.size = 9;
    record.SetStyle(style);
    record.SetAutoWrap(true);
    SInt32 total = 0;
    const double floor = bench::BestSeconds(
        [&] {
            size_t from = 0;
            while (from < text.size()) {
                const size_t end = std::min(text.find('\r', from), text.size());
                total += TextWidth(text.data() + from, 0, SInt16(end - from));
                from = end + 1;
            }
        },
        5);
    benchmark::DoNotOptimize(total);
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted("BM_TextLayout4000Lines", kLines);
            record.SetText(text);
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["lines"] = record.CountLines();
    state.counters["layout_ms"] = best * 1e3;
    state.counters["measure_ms"] = floor * 1e3;
    bench::ReportRatio(state, "BM_TextLayout4000Lines", "measure", best / floor);
}

}  // namespace text_layout_bench

using text_layout_bench::BM_TextLayout4000Lines;
BENCHMARK(BM_TextLayout4000Lines)->Unit(benchmark::kMillisecond);
