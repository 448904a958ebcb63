// Writing and reading a 'View' image of 10,000 views of every registered framework class, with
// behaviors, adorners (shared and their own) and drawing environments (some shared), in the
// 3.0 and the R13 form, through the framework's view stream and through the editor-mode stream
// that documents use, in MB/s and as a multiple of the time memcpy takes for the same bytes.
//
//   tools/bench --benchmark_filter=ViewImage
//
// BM_EditorRoundTrip writes the tree in editor mode and reads it back, as a document's save and
// open do; under tools/bench --count it gives the instructions per view of that round trip.
// BM_EditorRoundTripFixture does the same, reading first, for the real views fixture.
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchReport.h"
#include "bench/BenchTreeClasses.h"
#include "editor/worksheet/InterAction.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/ObjectDictionary.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/views/FrameworkTree.h"
#include "viewclasses/IncludeView_VX.h"

namespace {

constexpr int kChildren = 100;
constexpr int kGrandchildren = 99;  // 1 + 100 + 100 * 99 = 10,001 views

// The system's view server as the application sets it up before it reads a document's views.
TProtoViewServer& Server() {
    static TProtoViewServer* server = [] {
        bench::BenchTreeClasses();  // registers the classes the trees are made of
        // Readers look text styles up through the current resource file, as a document's are.
        SInt16 refNum = OpenResFileFromMemory({}, false, "document.rsrc");
        if (refNum == kResFileNotOpened) ThrowException_AC(resFNotFound, "no resource file for the benchmark");
        UseResFile(refNum);
        return new TProtoViewServer;
    }();
    return *server;
}

std::unique_ptr<TView> MakeTree() {
    Server();
    CFrameworkTreeMaker maker(0, bench::BenchTreeClasses());  // the two forms in turn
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

void Report(benchmark::State& state, const char* name, size_t bytes, double seconds) {
    double perIteration = seconds / double(state.iterations());
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
    state.counters["MB/s"] = double(bytes) / perIteration / 1e6;
    state.counters["image_bytes"] = double(bytes);
    bench::ReportRatio(state, name, "memcpy", perIteration / MemcpySeconds(bytes));
}

// Copies of the fixture's 'View' resources, the file's own order.
std::vector<Handle> FixtureViewImages() {
    static const std::vector<Handle> images = [] {
        std::ifstream in(VANTIX_SHARED_DIR "/fixtures/views/xpostfacto-views.rsrc", std::ios::binary);
        const std::vector<UInt8> fork{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const SInt16 saved = CurResFile();
        const SInt16 refNum = OpenResFileFromMemory(fork, true, "xpostfacto-views.rsrc");
        if (refNum == kResFileNotOpened) ThrowException_AC(resFNotFound, "the views fixture cannot be read");
        UseResFile(refNum);
        std::vector<Handle> copies;
        for (SInt16 i = 1; i <= Count1Resources('View'); ++i) {
            Handle copy = Get1IndResource('View', i);
            if (!copy || HandToHand(&copy) != noErr) ThrowException_AC(resNotFound, "a view of the fixture is missing");
            copies.push_back(copy);
        }
        CloseResFile(refNum);
        UseResFile(saved);
        return copies;
    }();
    return images;
}

Handle WriteImage(const TView* root, bool editorMode) {
    CEditorModeScope mode(Server(), editorMode);
    return Server().WriteViewsToHandle(root);
}

std::unique_ptr<TView> ReadImage(Handle image, bool editorMode) {
    CEditorModeScope mode(Server(), editorMode);
    return std::unique_ptr<TView>(Server().ReadViewsFromHandle(nullptr, image, {}));
}

void WriteViewImage(benchmark::State& state, const char* name, bool editorMode) {
    try {
        std::unique_ptr<TView> tree = MakeTree();
        const double views = double(CountViews(*tree));
        state.counters["views"] = views;
        size_t bytes = 0;
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            bench::CCountedRegion counted(name, views);
            OwnedHandle h(WriteImage(tree.get(), editorMode));
            bytes = size_t(GetHandleSize(h.get()));
            benchmark::DoNotOptimize(*h);
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Report(state, name, bytes, elapsed.count());
    } catch (const CException_AC& e) { state.SkipWithError(e.what()); }
}

void ReadViewImage(benchmark::State& state, const char* name, bool editorMode) {
    try {
        std::unique_ptr<TView> tree = MakeTree();
        const double views = double(CountViews(*tree));
        OwnedHandle image(WriteImage(tree.get(), editorMode));
        tree.reset();
        size_t bytes = size_t(GetHandleSize(image.get()));
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            std::unique_ptr<TView> root;
            {
                bench::CCountedRegion counted(name, views);  // the tree's destruction is not counted
                root = ReadImage(image.get(), editorMode);
            }
            benchmark::DoNotOptimize(root.get());
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (size_t(GetHandleSize(image.get())) != bytes) ThrowException_AC(paramErr, "the read cut the image");
        Report(state, name, bytes, elapsed.count());
    } catch (const CException_AC& e) { state.SkipWithError(e.what()); }
}

void BM_WriteViewImage(benchmark::State& state) { WriteViewImage(state, "BM_WriteViewImage", false); }
void BM_ReadViewImage(benchmark::State& state) { ReadViewImage(state, "BM_ReadViewImage", false); }
void BM_EditorWriteViewImage(benchmark::State& state) { WriteViewImage(state, "BM_EditorWriteViewImage", true); }
void BM_EditorReadViewImage(benchmark::State& state) { ReadViewImage(state, "BM_EditorReadViewImage", true); }

// What a document's save and open cost together: the editor-mode image written, then read back.
void BM_EditorRoundTrip(benchmark::State& state) {
    try {
        Server();
        const size_t heapBeforeTree = mallinfo2().uordblks;
        std::unique_ptr<TView> tree = MakeTree();
        const double views = double(CountViews(*tree));
        // The tree as made, for comparison: what its views take without any stream's records.
        state.counters["tree_heap_bytes_per_view"] = (double(mallinfo2().uordblks) - double(heapBeforeTree)) / views;
        state.counters["views"] = views;
        size_t bytes = 0;
        double heapPerView = 0;
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            std::unique_ptr<TView> root;
            {
                // The tree read is destroyed outside the count: closing a document is no stream work.
                bench::CCountedRegion counted("BM_EditorRoundTrip", views);
                const size_t heapBefore = mallinfo2().uordblks;
                OwnedHandle image(WriteImage(tree.get(), true));
                bytes = size_t(GetHandleSize(image.get()));
                root = ReadImage(image.get(), true);
                // What the round trip holds at its end: the image and the tree read, with its
                // dictionary records and edit-mode behaviors.
                heapPerView = (double(mallinfo2().uordblks) - double(heapBefore)) / views;
            }
            benchmark::DoNotOptimize(root.get());
        }
        state.counters["heap_bytes_per_view"] = heapPerView;
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Report(state, "BM_EditorRoundTrip", bytes, elapsed.count());
    } catch (const CException_AC& e) { state.SkipWithError(e.what()); }
}

// The real views fixture's 'View' resources, each read in editor mode and written back, as a
// document's open and save do them: the figure per view of trees users bring, whose classes,
// names and kept bytes the made tree of BM_EditorRoundTrip does not have. Every round must write
// the bytes the first wrote (the editor's writing numbers classes its own way, so they need not
// be the file's), so the work is the same each time.
void BM_EditorRoundTripFixture(benchmark::State& state) {
    try {
        Server();
        const std::vector<Handle> images = FixtureViewImages();
        double views = 0;
        size_t bytes = 0;
        std::vector<std::vector<char>> firstWritten;
        for (Handle image : images) {
            std::unique_ptr<TView> root = ReadImage(image, true);
            views += double(CountViews(*root));
            bytes += size_t(GetHandleSize(image));
            OwnedHandle written(WriteImage(root.get(), true));
            firstWritten.emplace_back(*written, *written + GetHandleSize(written.get()));
        }
        state.counters["views"] = views;
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            std::vector<std::unique_ptr<TView>> roots;
            std::vector<OwnedHandle> written;
            roots.reserve(images.size());
            written.reserve(images.size());
            {
                bench::CCountedRegion counted("BM_EditorRoundTripFixture", views);
                for (Handle image : images) {
                    roots.push_back(ReadImage(image, true));
                    written.emplace_back(WriteImage(roots.back().get(), true));
                }
            }
            for (size_t i = 0; i < images.size(); ++i)
                if (std::vector<char>(*written[i], *written[i] + GetHandleSize(written[i].get())) != firstWritten[i])
                    ThrowException_AC(paramErr, "a round trip wrote other bytes than the first");
            benchmark::DoNotOptimize(roots.data());
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Report(state, "BM_EditorRoundTripFixture", bytes, elapsed.count());
    } catch (const CException_AC& e) { state.SkipWithError(e.what()); }
}

// The primitive path alone: 32-bit values through the big-endian filter into a handle stream.
void BM_WriteLongs(benchmark::State& state) {
    constexpr SInt32 kCount = 250000;
    OwnedHandle h(NewHandle(kCount * 4));
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bench::CCountedRegion counted("BM_WriteLongs", kCount);
        CHandleStream_AC stream(h.get(), 4, true);
        stream.AddFilter(new CBigEndianFilter_AC);
        for (SInt32 i = 0; i < kCount; ++i) WriteStreamData_AC(i, stream);
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Report(state, "BM_WriteLongs", size_t(kCount) * 4, elapsed.count());
}

}  // namespace

BENCHMARK(BM_WriteViewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadViewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorWriteViewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorReadViewImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorRoundTripFixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLongs)->Unit(benchmark::kMillisecond);
