// Pastes and duplicates of many views and many view resources, as a user gives them, timed from
// the menu command until the program is idle with its windows redrawn. Twice the views or
// resources must cost no more than about twice the work.
//
//   tools/bench --benchmark_filter='ViewListPaste|TextsPaste'
//   tools/bench --count 'ViewListPaste|TextsPaste'   instructions, and each size over the one before
//
// BM_ViewListPaste/N (N = 1,250 and 2,500): a document of N 'View' resources (bench/ManyViewsFile.h,
// the copies named by number),
// Select All in its view list and Copy, then the timed Paste of all of them into the same document,
// each under a new ID.
// BM_TextsPaste/<gesture>/N (N = 2,000 and 4,000): a 'View' whose root holds N static texts, each
// with an identifier of its own; Select All and the root shift-clicked away, then the timed gesture: "duplicate" (Duplicate),
// "paste_after_copy" (Copy, then Paste: every pasted view lands on one of the same frame and is
// staggered), "paste_after_cut" (Cut, then Paste). Each round puts the tree back (Undo) outside
// the time taken.
//
// Each reports "ms" and "views" (or "resources"); tools/bench --count gives the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/documents/ProtoDocument.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "bench/ManyViewsFile.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/StaticText.h"

namespace many_pastes_bench {

using bench::AbortWorksheet;
using bench::ProgramScene;

void Choose(ProgramScene& scene, CommandNumber command) {
    if (!scene.driver->ChooseMenuCommand(command))
        AbortWorksheet("the command " + std::to_string(command) + " was not taken");
}

// ---- The view list -----------------------------------------------------------------------------

// The paste's time on a document of `resources` view resources, all of them copied.
template <class Rounds>
double MeasureViewListPaste(int resources, const std::string& counted, Rounds&& rounds) {
    ProgramScene scene;
    const std::string path = bench::WorksheetRunFolder() + "/views-" + std::to_string(resources) + ".rsrc";
    bench::WriteManyViewsFile(path, resources, true);
    TProtoDocument& document = scene.OpenDocument(path);
    const ArrayIndex_AC before = document.GetViewRsrcList()->GetSize();
    if (before != ArrayIndex_AC(resources)) AbortWorksheet("the document did not list its view resources");
    Choose(scene, cSelectAll);
    Choose(scene, cCopy);
    double best = 1e9;
    rounds([&] {
        const auto start = std::chrono::steady_clock::now();
        {
            std::optional<bench::CCountedRegion> region;
            if (!counted.empty()) region.emplace(counted.c_str(), resources);
            Choose(scene, cPaste);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        if (document.GetViewRsrcList()->GetSize() != 2 * before)
            AbortWorksheet("the paste did not add " + std::to_string(resources) + " view resources");
        Choose(scene, cUndo);
        if (document.GetViewRsrcList()->GetSize() != before) AbortWorksheet("the paste was not undone");
        return seconds;
    });
    scene.App().Close();
    return best;
}

void BM_ViewListPaste(benchmark::State& state) {
    const int resources = int(state.range(0));
    const std::string name = "BM_ViewListPaste/" + std::to_string(resources);
    const double best = MeasureViewListPaste(resources, name, [&](auto&& round) {
        for (auto _ : state) state.SetIterationTime(round());
    });
    state.counters["resources"] = resources;
    state.counters["ms"] = best * 1e3;
}
BENCHMARK(BM_ViewListPaste)->Arg(1250)->Arg(2500)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Many static texts on the worksheet ----------------------------------------------------------

// The identifier of the n-th text: 'T' and three letters or digits, each text its own.
IdentifierType TextIdentifier(int n) {
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    UInt32 id = 'T';
    for (int i = 0, rest = n; i < 3; ++i, rest /= 36) id = (id << 8) | UInt32(UInt8(kDigits[rest % 36]));
    return IdentifierType(id);
}

// A root of `texts` static texts, 40 by 18 each, in rows as wide as a worksheet.
std::unique_ptr<TView> MakeTextsTree(int texts) {
    constexpr int kPerRow = 24, kWidth = 40, kHeight = 18;
    auto root = std::make_unique<TView>();
    root->SetShown(true);
    root->SetIdentifier('root');
    root->Resize(CLongPoint_AC(kPerRow * (kWidth + 2) + 8, (texts + kPerRow - 1) / kPerRow * (kHeight + 2) + 8), false);
    for (int n = 0; n < texts; ++n) {
        auto* text = new TStaticText;
        text->SetShown(true);
        text->SetIdentifier(TextIdentifier(n));
        text->Locate(CLongPoint_AC(4 + (n % kPerRow) * (kWidth + 2), 4 + (n / kPerRow) * (kHeight + 2)), false);
        text->Resize(CLongPoint_AC(kWidth, kHeight), false);
        root->AddSubView(text);
    }
    return root;
}

// The application with the document of the texts open, its worksheet shown.
struct TextsScene : ProgramScene {
    CVBCManager* manager = nullptr;

    explicit TextsScene(int texts) {
        const std::string path = bench::WorksheetRunFolder() + "/texts-" + std::to_string(texts) + ".rsrc";
        if (!std::filesystem::exists(path)) {
            std::unique_ptr<TView> tree = MakeTextsTree(texts);
            OwnedHandle image(gProtoViewServer->WriteViewsToHandle(tree.get()));
            CSaveResFile_AC saved;
            CreateResFile(path);
            const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
            if (refNum == kResFileNotOpened) AbortWorksheet("cannot make the document");
            AddResource(image.release(), kViewResourceType, 128, CStr255_AC("Texts").Pascal());
            CloseResFile(refNum);
        }
        TProtoDocument& document = OpenDocument(path);
        if (document.GetViewRsrcList()->GetSize() != 1) AbortWorksheet("the document did not open");
        manager = document.GetViewRsrcList()->At(1);
        App().PerformAsEvent([&] { manager->OpenWorksheetWindow(); });
        driver->RunUntilIdle();
        if (!manager->GetWindowOfKind(kWorksheetWindowKind)) AbortWorksheet("the worksheet did not open");
    }
    ~TextsScene() {
        App().Close();
        driver.reset();
    }
    SInt32 Views() { return CountViews(*manager->GetProtoView()); }
    TView* Root() {
        TView* proto = manager->GetProtoView();
        if (!proto || proto->CountSubViews() != 1) AbortWorksheet("the proto view does not hold the tree");
        return proto->GetSubView(0);
    }
    // Select All, then the root shift-clicked away beside the first text: the texts alone.
    void SelectTexts() {
        Choose(*this, cSelectAll);
        driver->Click(CTestDriver::GlobalPoint(Root(), CLongPoint_AC(2, 2)), 1, kModifierShift);
        if (manager->IsViewSelected(Root()) || manager->CountSelectedViews(true) != Root()->CountSubViews())
            AbortWorksheet("the texts alone are not selected");
    }
};

struct TextsGesture {
    const char* name;
    std::function<void(TextsScene&)> prepare;  // after Select All, outside the time taken
    CommandNumber command;
    std::function<void(TextsScene&)> restore;  // after the Undo of the command
};

const TextsGesture kTextsGestures[] = {
    {"duplicate", [](TextsScene&) {}, cDuplicate, [](TextsScene&) {}},
    {"paste_after_copy", [](TextsScene& s) { Choose(s, cCopy); }, cPaste, [](TextsScene&) {}},
    {"paste_after_cut", [](TextsScene& s) { Choose(s, cCut); }, cPaste,
     // The paste committed the cut, and put the texts beside the root: they come back from the
     // clipboard once more, pasted into the root (the option key held).
     [](TextsScene& s) {
         s.driver->Click(CTestDriver::GlobalPoint(s.Root(), CLongPoint_AC(2, 2)));
         s.driver->PressKey('v', kKeyUnknown, UInt16(kModifierCommand | kModifierOption));
     }},
};

template <class Rounds>
double MeasureTexts(int texts, const TextsGesture& gesture, const std::string& counted, Rounds&& rounds) {
    TextsScene scene(texts);
    const SInt32 views = scene.Views();
    double best = 1e9;
    rounds([&] {
        scene.SelectTexts();
        gesture.prepare(scene);
        const SInt32 before = scene.Views();
        const auto start = std::chrono::steady_clock::now();
        {
            std::optional<bench::CCountedRegion> region;
            if (!counted.empty()) region.emplace(counted.c_str(), texts);
            Choose(scene, gesture.command);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        if (scene.Views() != before + texts)
            AbortWorksheet(std::string(gesture.name) + " did not add " + std::to_string(texts) + " views");
        Choose(scene, cUndo);
        gesture.restore(scene);
        if (scene.Views() != views) AbortWorksheet(std::string(gesture.name) + " was not put back");
        return seconds;
    });
    return best;
}

void BM_TextsPaste(benchmark::State& state, const TextsGesture* gesture) {
    const int texts = int(state.range(0));
    const std::string name = std::string("BM_TextsPaste/") + gesture->name + "/" + std::to_string(texts);
    const double best = MeasureTexts(texts, *gesture, name, [&](auto&& round) {
        for (auto _ : state) state.SetIterationTime(round());
    });
    state.counters["views"] = texts;
    state.counters["ms"] = best * 1e3;
}

const bool kRegistered = [] {
    for (const TextsGesture& gesture : kTextsGestures)
        benchmark::RegisterBenchmark((std::string("BM_TextsPaste/") + gesture.name).c_str(), BM_TextsPaste, &gesture)
            ->Arg(2000)
            ->Arg(4000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace many_pastes_bench
