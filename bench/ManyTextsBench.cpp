// Reading a view resource of many texts in the running application: a document of one 'View'
// of N static texts, each showing its own item of the 'STR#' of the same ID, whose worksheet is
// opened, or which is given another ID in the view list, as a user does it.
//
//   tools/bench --count ManyTexts
//
// BM_ManyTextsWorksheetOpen/N: the worksheet command until the program is idle with the window
// drawn; each round closes the worksheet first, so that the tree is read from the document again.
// BM_ManyTextsRenumber/N: the view list's Rename with a new ID typed and OK clicked, until the
// program is idle again; the tree, not read, is read for it and written under the new ID.
// Each reports "x_per_text_at_1000": its time per text over that of the same gesture at 1,000
// texts, measured in the same run; work that grows with the texts alone keeps it near 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "framework/application/TestDriver.h"
#include "framework/views/StaticText.h"

namespace many_texts_bench {

using bench::AbortWorksheet;
using bench::WorksheetRunFolder;

constexpr ResID kViewID = 128;

// The application with the document of one 'View' of `texts` static texts open, its view list in
// front.
struct ManyTextsScene : bench::ManagerScene {
    ResID id = kViewID;

    explicit ManyTextsScene(int texts) {
        constexpr int kPerRow = 20, kWidth = 50, kHeight = 16;
        const std::string path = WorksheetRunFolder() + "/texts-" + std::to_string(texts) + ".rsrc";
        auto root = std::make_unique<TView>();
        root->SetShown(true);
        root->Resize(CLongPoint_AC(kPerRow * (kWidth + 2) + 8, (texts + kPerRow - 1) / kPerRow * (kHeight + 2) + 8),
                     false);
        std::vector<UInt8> list{UInt8(texts >> 8), UInt8(texts)};
        for (int i = 0; i < texts; ++i) {
            auto* text = new TStaticText;
            text->SetShown(true);
            text->Locate(CLongPoint_AC(4 + i % kPerRow * (kWidth + 2), 4 + i / kPerRow * (kHeight + 2)), false);
            text->Resize(CLongPoint_AC(kWidth, kHeight), false);
            text->SetTextRef(CStrListRef{kViewID, SInt16(i + 1)});
            root->AddSubView(text);
            const std::string item = "Text number " + std::to_string(i + 1);
            list.push_back(UInt8(item.size()));
            list.insert(list.end(), item.begin(), item.end());
        }
        {
            OwnedHandle image(gProtoViewServer->WriteViewsToHandle(root.get()));
            OwnedHandle strings(NewHandle(Size(list.size())));
            std::copy(list.begin(), list.end(), reinterpret_cast<UInt8*>(*strings));
            CSaveResFile_AC saved;
            CreateResFile(path);
            const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
            if (refNum == kResFileNotOpened) AbortWorksheet("cannot make the document");
            AddResource(image.release(), kViewResourceType, kViewID, CStr255_AC("Texts").Pascal());
            AddResource(strings.release(), 'STR#', kViewID, CStr255_AC("Texts").Pascal());
            CloseResFile(refNum);
        }
        TProtoDocument& document = OpenDocument(path);
        if (document.GetViewRsrcList()->GetSize() != 1) AbortWorksheet("the document did not open");
        manager = document.GetViewRsrcList()->At(1);
        Play("wait-idle\nkey left\n");
    }

    // What the script told.
    std::string Play(const std::string& lines) {
        CTestScript script;
        std::string error;
        if (!script.Parse(lines, &error)) AbortWorksheet("script: " + error);
        std::string log;
        if (script.Run(*driver, [&](const std::string& line) { log += line + "\n"; }) != CTestScript::kDone)
            AbortWorksheet("the script failed: " + log);
        return log;
    }

    // Rename from the view list with the next ID the dialog takes (the framework keeps 200 and
    // 202); the row stays selected.
    void Renumber() {
        ResID next = ResID(id + 1);
        while (next == 200 || next == 202) ++next;
        const std::string log =
            Play("menu 8004\nwait-idle\nkey tab\ntype " + std::to_string(next) + "\nclick @' ok '\nwait-idle\n");
        if (manager->GetRsrcID() != next)
            AbortWorksheet("the view resource has ID " + std::to_string(manager->GetRsrcID()) + ", not " +
                           std::to_string(next) + ":\n" + log);
        id = next;
    }
};

// The best time per text of each gesture at each size so far, by gesture.
std::map<std::string, std::map<int, double>>& PerText() {
    static std::map<std::string, std::map<int, double>> best;
    return best;
}

template <class Prepare, class Gesture>
void RunGesture(benchmark::State& state, const char* gesture, Prepare&& prepare, Gesture&& act) {
    const int texts = int(state.range(0));
    const std::string name = std::string(gesture) + "/" + std::to_string(texts);
    ManyTextsScene scene(texts);
    double best = 1e9;
    for (auto _ : state) {
        prepare(scene);
        const auto start = std::chrono::steady_clock::now();
        {
            bench::CCountedRegion counted(name.c_str(), texts);
            act(scene);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
    }
    state.counters["texts"] = texts;
    state.counters["ms"] = best * 1e3;
    auto& sizes = PerText()[gesture];
    sizes[texts] = best / texts;
    if (sizes.count(1000)) bench::ReportRatio(state, name.c_str(), "per_text_at_1000", sizes[texts] / sizes[1000]);
}

void BM_ManyTextsWorksheetOpen(benchmark::State& state) {
    RunGesture(
        state, "BM_ManyTextsWorksheetOpen", [](ManyTextsScene& scene) { scene.Close(); },
        [](ManyTextsScene& scene) { scene.Open(); });
}

void BM_ManyTextsRenumber(benchmark::State& state) {
    RunGesture(
        state, "BM_ManyTextsRenumber", [](ManyTextsScene&) {}, [](ManyTextsScene& scene) { scene.Renumber(); });
}

}  // namespace many_texts_bench

using many_texts_bench::BM_ManyTextsRenumber;
using many_texts_bench::BM_ManyTextsWorksheetOpen;
BENCHMARK(BM_ManyTextsWorksheetOpen)->Arg(1000)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyTextsRenumber)->Arg(1000)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond);
