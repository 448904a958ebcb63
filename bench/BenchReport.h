// What every benchmark reports besides Google Benchmark's own table: its ratio to the floor it is
// measured against, one line each on the standard error, which tools/bench gathers into one
// table; and, under callgrind (tools/bench --count), the instructions of the timed work only,
// with the units it covered (views, events, frames), so that a count per unit can be given.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers nothing runs under callgrind to be counted.
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace bench {

// Sets the counter "x_<floor>" and prints "ratio <benchmark> <value> x <floor>" on one line.
inline void ReportRatio(benchmark::State& state, const char* benchmarkName, const char* floor, double ratio) {
    state.counters[std::string("x_") + floor] = ratio;
    // Google Benchmark runs a function several times while it settles on an iteration count;
    // only the last line for a name counts (tools/bench keeps the last).
    std::fprintf(stderr, "ratio %s %.3f x %s\n", benchmarkName, ratio, floor);
}

// The best time of some rounds of f, in seconds: a busy machine weighs on it least.
template <class F>
double BestSeconds(F&& f, int rounds) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The units of work counted so far, by benchmark; printed at exit under callgrind.
class CCountedUnits {
public:
    static CCountedUnits& Get() {
        static CCountedUnits units;
        return units;
    }
    void Add(const char* benchmarkName, double units) { fUnits[benchmarkName] += units; }
    ~CCountedUnits() {
        for (const auto& [name, units] : fUnits) std::fprintf(stderr, "counted %s %.0f\n", name.c_str(), units);
    }

private:
    std::map<std::string, double> fUnits;
};

// The instructions of its scope are collected when the program runs under callgrind with
// collection off at the start (--collect-atstart=no); elsewhere it costs nothing measurable.
class CCountedRegion {
public:
    CCountedRegion(const char* benchmarkName, double units) {
        if (!RUNNING_ON_VALGRIND) return;
        CCountedUnits::Get().Add(benchmarkName, units);
        fCounting = true;
        CALLGRIND_TOGGLE_COLLECT;
    }
    ~CCountedRegion() {
        if (fCounting) CALLGRIND_TOGGLE_COLLECT;
    }
    CCountedRegion(const CCountedRegion&) = delete;
    CCountedRegion& operator=(const CCountedRegion&) = delete;

private:
    bool fCounting = false;
};

}  // namespace bench
