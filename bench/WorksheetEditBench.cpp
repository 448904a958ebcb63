// The worksheet's editing commands on every view of a worksheet of N views and of 2N views (half
// of them in rows, half of them leaves of the root), in one run: how much more the command costs on the tree twice as large, which stays near 2 (the
// work grows with the views, the drawing is clipped to the window); and how many redraws of the
// worksheet it takes.
//
//   tools/bench --benchmark_filter=WorksheetEdit
//   tools/bench --count WorksheetEdit     instructions per view of the command on the 2N tree
//
// BM_WorksheetEdit/<command>/N (N = 100, 1,000 and 2,000) reports "x_half_size": the command's time on 2N views over its
// time on N views, and the counter "x_redraw" on 2N views. Each command is given as a user gives
// it: the menu command (the alignment on the root's leaves, which are siblings), the arrow key, the mouse dragging a selected view; each round puts the
// tree back as it was (Undo, the opposite arrow) outside the time taken.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/manager/ProtoView.h"
#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "resources/ApplicationCommands.h"

namespace worksheet_edit_bench {

using bench::WorksheetScene;

void Choose(WorksheetScene& scene, CommandNumber command) {
    if (!scene.driver->ChooseMenuCommand(command))
        bench::AbortWorksheet("the command " + std::to_string(command) + " was not taken");
}

void SelectAll(WorksheetScene& scene) { Choose(scene, cSelectAll); }

// The resource's root view, which the proto view holds.
TView* TreeRoot(WorksheetScene& scene) {
    TView* proto = scene.manager->GetProtoView();
    if (!proto || proto->CountSubViews() != 1) bench::AbortWorksheet("the proto view does not hold the tree");
    return proto->GetSubView(0);
}

// The root's own leaves, which are siblings as an alignment wants them.
void SelectLooseLeaves(WorksheetScene& scene) {
    scene.App().PerformAsEvent([&] {
        TView* root = TreeRoot(scene);
        scene.manager->ClearSelections();
        for (SInt32 i = root->CountSubViews() - scene.loose; i < root->CountSubViews(); ++i)
            scene.manager->AddViewToSelection(root->GetSubView(i));
    });
    scene.driver->RunUntilIdle();
}

// The first leaf of the first row: a selected view in sight the mouse can take.
Point FirstLeaf(WorksheetScene& scene) {
    TView* root = TreeRoot(scene);
    if (root->CountSubViews() == 0 || root->GetSubView(0)->CountSubViews() == 0)
        bench::AbortWorksheet("the worksheet has no leaf to drag");
    return CTestDriver::CenterOf(root->GetSubView(0)->GetSubView(0));
}

// One row: what is done before each round, the command timed, and what puts the tree back.
struct EditCommand {
    const char* name;
    std::function<void(WorksheetScene&)> prepare;
    std::function<void(WorksheetScene&)> run;
    std::function<void(WorksheetScene&)> restore;
    bool changesViewCount = false;            // a round that leaves the count as it was did nothing
    bool (*done)(WorksheetScene&) = nullptr;  // else whether the round did its work
    int scrollerEvery = 0;                    // one of the root's leaves in this many a scroller
};

// The loose leaves all stand at the root's top left.
bool LooseLeavesSnapped(WorksheetScene& scene) {
    TView* root = TreeRoot(scene);
    for (SInt32 i = root->CountSubViews() - scene.loose; i < root->CountSubViews(); ++i)
        if (root->GetSubView(i)->GetLocation() != CLongPoint_AC(0, 0)) return false;
    return true;
}

// The loose leaves all have the left edge of the first of them.
bool LooseLeavesAligned(WorksheetScene& scene) {
    TView* root = TreeRoot(scene);
    const SInt32 first = root->CountSubViews() - scene.loose;
    for (SInt32 i = first; i < root->CountSubViews(); ++i)
        if (root->GetSubView(i)->GetLocation().h != root->GetSubView(first)->GetLocation().h) return false;
    return true;
}

const EditCommand kCommands[] = {
    {"select_all", [](WorksheetScene& s) { s.App().PerformAsEvent([&] { s.manager->ClearSelections(); }); }, SelectAll,
     [](WorksheetScene&) {}},
    {"drag_all", SelectAll,
     [](WorksheetScene& s) {
         const Point from = FirstLeaf(s);
         s.driver->Drag(from, Point{SInt16(from.v + 20), SInt16(from.h + 30)}, 8);
     },
     [](WorksheetScene& s) { Choose(s, cUndo); }},
    {"cut_all", SelectAll, [](WorksheetScene& s) { Choose(s, cCut); }, [](WorksheetScene& s) { Choose(s, cUndo); },
     true},
    {"duplicate_all", SelectAll, [](WorksheetScene& s) { Choose(s, cDuplicate); },
     [](WorksheetScene& s) { Choose(s, cUndo); }, true},
    {"align_left", SelectLooseLeaves, [](WorksheetScene& s) { Choose(s, cAlignLeftEdges); },
     [](WorksheetScene& s) { Choose(s, cUndo); }, false, LooseLeavesAligned},
    // Among the leaves, one in 60 a scroller with a vertical bar only, whose other bar is looked
    // for among its siblings.
    {"snap_loose", SelectLooseLeaves, [](WorksheetScene& s) { Choose(s, cSnapToEnclosure); },
     [](WorksheetScene& s) { Choose(s, cUndo); }, false, LooseLeavesSnapped, 60},
    {"nudge_all", SelectAll, [](WorksheetScene& s) { s.driver->PressKey(kCharRightArrow); },
     [](WorksheetScene& s) { s.driver->PressKey(kCharLeftArrow); }},
    {"paste_all",
     [](WorksheetScene& s) {
         SelectAll(s);
         Choose(s, cCopy);
     },
     [](WorksheetScene& s) { Choose(s, cPaste); }, [](WorksheetScene& s) { Choose(s, cUndo); }, true},
    // The yardstick of the others: the whole worksheet drawn once.
    {"redraw", [](WorksheetScene&) {}, [](WorksheetScene& s) { s.Redraw(); }, [](WorksheetScene&) {}},
};

struct Measured {
    double best = 1e9;    // seconds
    double redraw = 0;    // seconds
    std::string failure;  // why a round did nothing, if one did
};

// The command on a worksheet of `views` views: its best time over the rounds, and one redraw's.
template <class Rounds>
Measured MeasureOn(int views, const EditCommand& command, const std::string& counted, Rounds&& rounds) {
    WorksheetScene scene(views, views / 2, command.scrollerEvery);
    scene.Open();
    scene.Redraw();
    Measured measured;
    measured.redraw = bench::BestSeconds([&] { scene.Redraw(); }, RUNNING_ON_VALGRIND ? 1 : 10);
    rounds([&] {
        command.prepare(scene);
        const SInt32 before = CountViews(*scene.manager->GetProtoView());
        const auto start = std::chrono::steady_clock::now();
        {
            std::optional<bench::CCountedRegion> region;
            if (!counted.empty()) region.emplace(counted.c_str(), scene.views);
            command.run(scene);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measured.best = std::min(measured.best, seconds);
        const bool didNothing = command.changesViewCount ? CountViews(*scene.manager->GetProtoView()) == before
                                                         : command.done && !command.done(scene);
        if (didNothing)
            measured.failure = std::string(command.name) + " did nothing on " + std::to_string(scene.views) +
                               " views (error " + std::to_string(scene.App().GetLastError()) + ")";
        else
            command.restore(scene);
        return seconds;
    });
    return measured;
}

void BM_WorksheetEdit(benchmark::State& state, const EditCommand* command) {
    const int views = int(state.range(0));
    const std::string name = std::string("BM_WorksheetEdit/") + command->name + "/" + std::to_string(views);
    const Measured half = MeasureOn(views, *command, "", [](auto&& round) {
        for (int i = 0; i < (RUNNING_ON_VALGRIND ? 1 : 3); ++i) round();
    });
    const Measured full = MeasureOn(2 * views, *command, name, [&](auto&& round) {
        for (auto _ : state) state.SetIterationTime(round());
    });
    for (const Measured* measured : {&half, &full})
        if (!measured->failure.empty()) {
            state.SkipWithError(measured->failure.c_str());
            return;
        }
    state.counters["views"] = 2 * views;
    state.counters["ms"] = full.best * 1e3;
    state.counters["x_redraw"] = full.best / full.redraw;
    bench::ReportRatio(state, name.c_str(), "half_size", full.best / half.best);
}

const bool kRegistered = [] {
    for (const EditCommand& command : kCommands)
        benchmark::RegisterBenchmark((std::string("BM_WorksheetEdit/") + command.name).c_str(), BM_WorksheetEdit,
                                     &command)
            ->Arg(100)
            ->Arg(1000)
            ->Arg(2000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace worksheet_edit_bench
