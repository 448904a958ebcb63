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
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ProtoApplication.h"
#include "app/ProtoDocument.h"
#include "app/StartUp.h"
#include "app/VBCManager.h"
#include "app/ViewRsrcSortedList.h"
#include "bench/BenchReport.h"
#include "bench/BenchTreeClasses.h"
#include "editor/DisplayWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "resources/WindowKinds.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/views/FrameworkTree.h"

namespace worksheet_open_bench {

namespace fs = std::filesystem;

[[noreturn]] void Abort(const std::string& why) {
    std::fprintf(stderr, "BM_WorksheetOpen: %s\n", why.c_str());
    std::abort();
}

// The temporary items and preferences of the run in a folder of its own, removed at exit.
const std::string& RunFolder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "vantix-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) Abort("cannot make a work folder");
        setenv("TMPDIR", pattern.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(RunFolder(), ignored);
        });
        return pattern;
    }();
    return folder;
}

// A tree of `views` views: a root holding rows of leaves of every framework class in turn, each
// leaf 40 by 18 in a grid as wide as a worksheet, so that every view is drawn.
std::unique_ptr<TView> MakeTree(int views) {
    constexpr int kPerRow = 24, kWidth = 40, kHeight = 18;
    const int leavesPerRow = kPerRow - 1;
    const int rows = std::max(1, (views - 1 + kPerRow - 1) / kPerRow);
    const int leaves = views - 1 - rows;
    CFrameworkTreeMaker maker(kViewVersion3, bench::BenchTreeClasses());
    std::unique_ptr<TView> tree = maker.Make(rows, std::max(0, leaves / rows));
    // The leaves the even share leaves over go to the first rows.
    std::unique_ptr<TView> extra = maker.Make(1, leaves % rows);
    for (int i = 0; extra->CountSubViews() > 0 && extra->GetSubView(0)->CountSubViews() > 0; ++i) {
        TView* leaf = extra->GetSubView(0)->GetSubView(0);
        extra->GetSubView(0)->RemoveSubView(leaf);
        tree->GetSubView(i % rows)->AddSubView(leaf);
    }
    tree->SetShown(true);
    tree->Locate(CLongPoint_AC(0, 0), false);
    const SInt32 rowHeight = (1 + (leavesPerRow + kPerRow) / kPerRow) * (kHeight + 2);
    tree->Resize(CLongPoint_AC(kPerRow * (kWidth + 2) + 8, rows * rowHeight + 8), false);
    for (SInt32 r = 0; r < tree->CountSubViews(); ++r) {
        TView* row = tree->GetSubView(r);
        row->SetShown(true);
        row->Locate(CLongPoint_AC(4, 4 + r * rowHeight), false);
        row->Resize(CLongPoint_AC(kPerRow * (kWidth + 2), rowHeight), false);
        for (SInt32 l = 0; l < row->CountSubViews(); ++l) {
            TView* leaf = row->GetSubView(l);
            leaf->SetShown(true);
            leaf->Locate(CLongPoint_AC((l % kPerRow) * (kWidth + 2), (l / kPerRow) * (kHeight + 2)), false);
            leaf->Resize(CLongPoint_AC(kWidth, kHeight), false);
        }
    }
    return tree;
}

// The application started as the program starts it, on an offscreen screen of a desktop's size.
struct WorksheetScene {
    std::unique_ptr<CTestDriver> driver;
    CVBCManager* manager = nullptr;
    SInt32 views = 0;

    explicit WorksheetScene(int wanted) {
        RunFolder();
        // The trees' classes first, then the program's registrations in its order.
        bench::BenchTreeClasses();
        RegisterClassesAsTheProgramDoes();
        driver = std::make_unique<CTestDriver>(std::make_unique<TProtoApplication>(), 1280, 800);
        App().DoInitialState();
        driver->RunUntilIdle();
        const std::string path = RunFolder() + "/worksheet-" + std::to_string(wanted) + ".rsrc";
        {
            std::unique_ptr<TView> tree = MakeTree(wanted);
            views = CountViews(*tree);
            OwnedHandle image(gProtoViewServer->WriteViewsToHandle(tree.get()));
            CSaveResFile_AC saved;
            CreateResFile(path);
            const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
            if (refNum == kResFileNotOpened) Abort("cannot make the document");
            AddResource(image.release(), kViewResourceType, 128, CStr255_AC("Worksheet").Pascal());
            CloseResFile(refNum);
        }
        FSSpec spec;
        if (FSMakeFSSpecFromPath(path, &spec) != noErr) Abort("no document at " + path);
        App().PerformAsEvent([&] { App().OpenOld(cOpen, {spec}); });
        driver->RunUntilIdle();
        auto* document =
            App().GetDocuments().empty() ? nullptr : dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
        if (!document || document->GetViewRsrcList()->GetSize() != 1) Abort("the document did not open");
        manager = document->GetViewRsrcList()->At(1);
    }
    ~WorksheetScene() {
        Close();
        App().Close();
        driver.reset();
    }
    TProtoApplication& App() { return static_cast<TProtoApplication&>(driver->GetApplication()); }
    TManagedWindow* Worksheet() const { return manager->GetWindowOfKind(kWorksheetWindowKind); }

    void Open() {
        App().PerformAsEvent([&] { manager->OpenWorksheetWindow(); });
        driver->RunUntilIdle();
        if (!Worksheet()) Abort("the worksheet did not open");
    }
    // Closed, the manager lets the tree go: the next open reads it again.
    void Close() {
        if (TManagedWindow* window = Worksheet()) {
            App().PerformAsEvent([&] { window->CloseByUser(); });
            driver->RunUntilIdle();
        }
        if (Worksheet()) Abort("the worksheet did not close");
    }
    void Redraw() {
        Worksheet()->ForceRedraw();
        Worksheet()->UpdateNow();
    }
};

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

}  // namespace worksheet_open_bench

using worksheet_open_bench::BM_WorksheetOpen;
BENCHMARK(BM_WorksheetOpen)->Arg(50)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
