// Cut and copy of many sibling views on the worksheet, as a user gives them: a 'View' whose root
// holds N leaves side by side (and one row above them), one leaf in 60 a scroller with a vertical
// bar only, whose other bar is looked for among its siblings, Select All, then one view
// shift-clicked away or not, then the command, timed from the menu until the program is idle
// with the worksheet redrawn. Twice the views must cost no more than twice the work.
//
//   tools/bench --benchmark_filter=SiblingsClipboard
//   tools/bench --count SiblingsClipboard   instructions per view, and 2N views over N
//
// BM_SiblingsClipboard/<command>_<selection>/N (N = 2,000 and 4,000) reports "x_half_size": the
// command's time on N views over its time on N/2 views, measured in the same run. The selections:
// "all" (the root with everything in it), "but_root" (the root shift-clicked away: the siblings
// themselves are what is cut or copied), "but_a_leaf" (one leaf shift-clicked away). Each round
// puts the tree back as it was (Undo) outside the time taken.
// BM_SiblingsClipboard/<command>_all_scrollers/N: the same with one sibling in three a scroller
// with both its bars beside it, each bar found by name when the copies are read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/manager/ProtoView.h"
#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/ScrollBar.h"

namespace siblings_clipboard_bench {

using bench::WorksheetScene;

// The siblings: one in `every` a scroller, with a vertical bar only or with both bars.
struct Shape {
    const char* suffix;
    int every;
    int bars;
};

const Shape kFewScrollers{"", 60, 1};
const Shape kManyScrollers{"_scrollers", 3, 2};

// The root of the resource's tree, which the proto view holds.
TView* TreeRoot(WorksheetScene& scene) {
    TView* proto = scene.manager->GetProtoView();
    if (!proto || proto->CountSubViews() != 1) bench::AbortWorksheet("the proto view does not hold the tree");
    return proto->GetSubView(0);
}

void Choose(WorksheetScene& scene, CommandNumber command) {
    if (!scene.driver->ChooseMenuCommand(command))
        bench::AbortWorksheet("the command " + std::to_string(command) + " was not taken");
}

// Select All, then a shift-click at a point of the root (root-local), which must take one view
// out of the selection: the root itself or not, as `root` says.
void SelectAllBut(WorksheetScene& scene, const CLongPoint_AC& where, bool root) {
    Choose(scene, cSelectAll);
    const SInt32 all = scene.manager->CountSelectedViews(true);
    scene.driver->Click(CTestDriver::GlobalPoint(TreeRoot(scene), where), 1, kModifierShift);
    if (scene.manager->CountSelectedViews(true) != all - 1 || scene.manager->IsViewSelected(TreeRoot(scene)) == root)
        bench::AbortWorksheet("the shift-click did not take its one view out of the selection");
}

// Where the views a selection is made with lie, found once a scene: each round's Undo puts the
// views back in their places, so the same points find the same views round after round.
struct Targets {
    CLongPoint_AC besideFirstLeaf;  // left of the first leaf below the row, where only the root lies
    CLongPoint_AC onALeaf;          // on one of the first leaves that Select All selects
};

Targets FindTargets(WorksheetScene& scene) {
    TView* root = TreeRoot(scene);
    const SInt32 first = root->CountSubViews() - scene.loose;
    // Select All passes over a scroller's scroll bars.
    SInt32 away = first + 2;
    while (dynamic_cast<TScrollerScrollBar*>(root->GetSubView(away))) ++away;
    const TView* firstLeaf = root->GetSubView(first);
    const TView* leaf = root->GetSubView(away);
    return {firstLeaf->GetLocation() + CLongPoint_AC(-2, firstLeaf->GetSize().v / 2),
            leaf->GetLocation() + CLongPoint_AC(leaf->GetSize().h / 2, leaf->GetSize().v / 2)};
}

struct Selection {
    const char* name;
    std::function<void(WorksheetScene&, const Targets&)> make;
};

const Selection kSelections[] = {
    {"all", [](WorksheetScene& s, const Targets&) { Choose(s, cSelectAll); }},
    {"but_root", [](WorksheetScene& s, const Targets& t) { SelectAllBut(s, t.besideFirstLeaf, true); }},
    {"but_a_leaf", [](WorksheetScene& s, const Targets& t) { SelectAllBut(s, t.onALeaf, false); }},
};

struct Command {
    const char* name;
    CommandNumber number;
};

const Command kCommands[] = {{"cut", cCut}, {"copy", cCopy}};

// The command's best time on a worksheet of `siblings` leaves of the root over the rounds.
template <class Rounds>
double MeasureOn(int siblings, const Shape& shape, const Command& command, const Selection& selection,
                 const std::string& counted, Rounds&& rounds) {
    WorksheetScene scene(siblings + 2, siblings, shape.every, shape.bars);
    scene.Open();
    scene.Redraw();
    const Targets targets = FindTargets(scene);
    double best = 1e9;
    rounds([&] {
        selection.make(scene, targets);
        const SInt32 before = CountViews(*scene.manager->GetProtoView());
        const TView* clipBefore = gClipboardMgr ? gClipboardMgr->GetClipView() : nullptr;
        const auto start = std::chrono::steady_clock::now();
        {
            std::optional<bench::CCountedRegion> region;
            if (!counted.empty()) region.emplace(counted.c_str(), scene.views);
            Choose(scene, command.number);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        const bool clipped =
            gClipboardMgr && gClipboardMgr->GetClipView() && gClipboardMgr->GetClipView() != clipBefore;
        const bool cut = CountViews(*scene.manager->GetProtoView()) < before;
        if (!clipped || (command.number == cCut) != cut)
            bench::AbortWorksheet(std::string(command.name) + " did not do its work on " + std::to_string(scene.views) +
                                  " views");
        if (cut) Choose(scene, cUndo);
        return seconds;
    });
    return best;
}

struct Benchmarked {
    const Command* command;
    const Selection* selection;
    const Shape* shape;
};

std::string NameOf(const Benchmarked& which) {
    return std::string("BM_SiblingsClipboard/") + which.command->name + "_" + which.selection->name +
           which.shape->suffix;
}

void BM_SiblingsClipboard(benchmark::State& state, Benchmarked which) {
    const int siblings = int(state.range(0));
    const std::string name = NameOf(which) + "/" + std::to_string(siblings);
    const Shape& shape = *which.shape;
    // Under callgrind the counts are the figures: the half size is counted in a run of its own.
    const double half = RUNNING_ON_VALGRIND
                            ? 0
                            : MeasureOn(siblings / 2, shape, *which.command, *which.selection, "", [](auto&& round) {
                                  for (int i = 0; i < 3; ++i) round();
                              });
    const double full = MeasureOn(siblings, shape, *which.command, *which.selection, name, [&](auto&& round) {
        for (auto _ : state) state.SetIterationTime(round());
    });
    state.counters["views"] = siblings;
    state.counters["ms"] = full * 1e3;
    if (half > 0) bench::ReportRatio(state, name.c_str(), "half_size", full / half);
}

const bool kRegistered = [] {
    auto add = [](const Benchmarked& which) {
        benchmark::RegisterBenchmark(NameOf(which).c_str(), BM_SiblingsClipboard, which)
            ->Arg(2000)
            ->Arg(4000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const Command& command : kCommands)
        for (const Selection& selection : kSelections) add({&command, &selection, &kFewScrollers});
    for (const Command& command : kCommands) add({&command, &kSelections[0], &kManyScrollers});
    return true;
}();

}  // namespace siblings_clipboard_bench
