// The hierarchy window of a view resource of N views and of 2N views (half of them in rows, half
// of them leaves of the root), in one run: Select All given in it from the menu, and a drag of
// every row but the root's into the first row's view followed by its Undo and its Redo, each
// with the redraws that follow, as a user waits for them. Twice the rows should cost about twice.
//
//   tools/bench --benchmark_filter=HierarchyWindow
//   tools/bench --count HierarchyWindow     instructions per view of the gesture
//
// BM_HierarchyWindow/<gesture>/N (N = 2,000 and 4,000) reports "x_half_size": the gesture's time
// on N views over its time on N/2 views.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/manager/ProtoView.h"
#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "editor/hierarchy/DecompView.h"
#include "editor/hierarchy/HierarchyWindow.h"
#include "framework/menus/CommandStates.h"
#include "resources/ApplicationCommands.h"
#include "resources/WindowKinds.h"

namespace hierarchy_bench {

using bench::WorksheetScene;

// The resource's root view, which the proto view holds.
TView* TreeRoot(WorksheetScene& scene) {
    TView* proto = scene.manager->GetProtoView();
    if (!proto || proto->CountSubViews() != 1) bench::AbortWorksheet("the proto view does not hold the tree");
    return proto->GetSubView(0);
}

struct HierarchyScene : WorksheetScene {
    explicit HierarchyScene(int views) : WorksheetScene(views, views / 2) {
        Open();
        // Picked from the menu with the worksheet in front, as a user opens it.
        if (!driver->PickMenuItem(cShowHierarchy)) bench::AbortWorksheet("no Hierarchy item in the menus");
        driver->RunUntilIdle();
        if (!Window()) bench::AbortWorksheet("the hierarchy window did not open");
    }
    THierarchyWindow* Window() const {
        return dynamic_cast<THierarchyWindow*>(manager->GetWindowOfKind(kHierarchyWindowKind));
    }
    TDecompView& Decomp() const { return *Window()->GetDecompView(); }
    void Choose(CommandNumber command) {
        if (!driver->ChooseMenuCommand(command))
            bench::AbortWorksheet("the command " + std::to_string(command) + " was not taken");
    }
    // Every view selected but the root and the first row's view, which takes the others.
    void SelectAllButTarget() {
        App().PerformAsEvent([&] {
            TView* root = TreeRoot(*this);
            TView* target = root->GetSubView(0);
            manager->ClearSelections();
            std::function<void(TView*)> add = [&](TView* view) {
                for (SInt32 i = 0; i < view->CountSubViews(); ++i) {
                    TView* sub = view->GetSubView(i);
                    if (sub != target) manager->AddViewToSelection(sub);
                    add(sub);
                }
            };
            add(root);
            manager->RefreshSelection(kWorksheetWindowKind, true);
        });
        driver->RunUntilIdle();
    }
    // The middle of a row's class icon, or of its text, on the screen.
    Point IconPoint(SInt32 row) const {
        const CLongRect_AC icon = Decomp().ClassIconRect(row, Decomp().GetCellRect(CLongPoint_AC(2, row)));
        return CTestDriver::GlobalPoint(&Decomp(), CLongPoint_AC(icon.left + 8, icon.top + 8));
    }
    Point TextPoint(SInt32 row) const {
        const CLongRect_AC cell = Decomp().GetCellRect(CLongPoint_AC(2, row));
        return CTestDriver::GlobalPoint(
            &Decomp(),
            CLongPoint_AC(cell.left + Decomp().GetInfoList()->At(row)->fTextLeft + 10, (cell.top + cell.bottom) / 2));
    }
};

// One row: what is done before each round, the gesture timed, and what puts the tree back.
struct Gesture {
    const char* name;
    std::function<void(HierarchyScene&)> prepare;
    std::function<void(HierarchyScene&)> run;
    std::function<void(HierarchyScene&)> restore;
};

// The first row's view takes every other subview of the root.
void DragUndoRedo(HierarchyScene& s) {
    TView* root = TreeRoot(s);
    const SInt32 before = root->CountSubViews();
    TView* target = root->GetSubView(0);
    // From the class icon of the first leaf of the first row onto the first row's text.
    const SInt32 targetRow = s.Decomp().RowFromView(target);
    const SInt32 leafRow = s.Decomp().RowFromView(target->GetSubView(0));
    if (targetRow == 0 || leafRow == 0) bench::AbortWorksheet("the first row has no row in the hierarchy");
    s.driver->Drag(s.IconPoint(leafRow), s.TextPoint(targetRow), 8);
    if (root->CountSubViews() != 1) bench::AbortWorksheet("the drag did not move the rows");
    s.Choose(cUndo);
    if (root->CountSubViews() != before) bench::AbortWorksheet("the undo did not put the rows back");
    s.Choose(cRedo);
    if (root->CountSubViews() != 1) bench::AbortWorksheet("the redo did not move the rows again");
}

const Gesture kGestures[] = {
    {"select_all",
     [](HierarchyScene& s) {
         s.App().PerformAsEvent([&] {
             s.manager->ClearSelections();
             s.manager->RefreshSelection(kWorksheetWindowKind, true);
         });
         s.driver->RunUntilIdle();
     },
     [](HierarchyScene& s) {
         if (!s.driver->PickMenuItem(cSelectAll)) bench::AbortWorksheet("no Select All item in the menus");
     },
     [](HierarchyScene&) {}},
    {"drag_undo_redo", [](HierarchyScene& s) { s.SelectAllButTarget(); }, DragUndoRedo,
     [](HierarchyScene& s) { s.Choose(cUndo); }},
};

// The gesture's best time over the rounds on a resource of `views` views.
template <class Rounds>
double MeasureOn(int views, const Gesture& gesture, const std::string& counted, Rounds&& rounds) {
    HierarchyScene scene(views);
    double best = 1e9;
    rounds([&] {
        gesture.prepare(scene);
        const auto start = std::chrono::steady_clock::now();
        {
            std::optional<bench::CCountedRegion> region;
            if (!counted.empty()) region.emplace(counted.c_str(), scene.views);
            gesture.run(scene);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        gesture.restore(scene);
        return seconds;
    });
    return best;
}

void BM_HierarchyWindow(benchmark::State& state, const Gesture* gesture) {
    const int views = int(state.range(0));
    const std::string name = std::string("BM_HierarchyWindow/") + gesture->name + "/" + std::to_string(views);
    // The half size only when timed: under callgrind each size is its own benchmark.
    const double half = RUNNING_ON_VALGRIND ? 0 : MeasureOn(views / 2, *gesture, "", [](auto&& round) {
        for (int i = 0; i < 2; ++i) round();
    });
    const double full = MeasureOn(views, *gesture, name, [&](auto&& round) {
        for (auto _ : state) state.SetIterationTime(round());
    });
    state.counters["views"] = views;
    state.counters["ms"] = full * 1e3;
    if (half > 0) bench::ReportRatio(state, name.c_str(), "half_size", full / half);
}

const bool kRegistered = [] {
    for (const Gesture& gesture : kGestures)
        benchmark::RegisterBenchmark((std::string("BM_HierarchyWindow/") + gesture.name).c_str(), BM_HierarchyWindow,
                                     &gesture)
            ->Arg(2000)
            ->Arg(4000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace hierarchy_bench
