// Pastes into another document of views that carry text styles which the target document holds
// under the same IDs with other styles, as a user gives them: N static texts, two to a style (N/2
// 'TxSt' resources), copied in one document and pasted into the other, timed from the menu until
// the program is idle with the windows redrawn. Every carried style then needs an ID of its own in
// the target; twice the views and styles must cost no more than twice the work.
//
//   tools/bench --benchmark_filter=StyledPaste
//   tools/bench --count StyledPaste   instructions per view, and 2N views over N
//
// BM_StyledPaste/worksheet/N: the views selected on the worksheet (Select All) and copied, pasted
// on the target's worksheet. BM_StyledPaste/view_list/N: the 'View' resource holding them copied
// in the view list and pasted into the target's view list. Each reports "x_half_size": its time
// on N views over its time on N/2 views, measured in the same run. Each round works on documents
// of its own, made outside the time taken.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/documents/ProtoDocument.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "app/manager/ProtoView.h"
#include "app/manager/VBCManager.h"
#include "bench/BenchReport.h"
#include "bench/BenchWorksheet.h"
#include "framework/foundation/TextStyle_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/StaticText.h"

namespace styled_paste_bench {

using bench::AbortWorksheet;

constexpr ResID kFirstStyleID = 1000;

// The k-th style of a document: a colour of its own, so that no two are equal and the source's
// never equals the target's.
CTextStyle_AC StyleOf(int k, bool source) {
    const UInt16 shade = UInt16(k + 1);
    return CTextStyle_AC(0, 0, 12, source ? CRGBColor_AC{shade, 0, 0} : CRGBColor_AC{0, shade, 0});
}

// A root of `views` static texts in rows, the i-th naming the style i / 2.
std::unique_ptr<TView> StyledTree(int views) {
    constexpr int kPerRow = 20, kWidth = 40, kHeight = 16;
    auto root = std::make_unique<TView>();
    root->SetIdentifier('root');
    root->SetShown(true);
    root->Resize(CLongPoint_AC(kPerRow * (kWidth + 2) + 8, (views / kPerRow + 1) * (kHeight + 2) + 8), false);
    for (int i = 0; i < views; ++i) {
        auto* text = new TStaticText;
        text->SetIdentifier('t000' + IdentifierType(i % 1000));
        text->SetShown(true);
        text->Locate(CLongPoint_AC(4 + (i % kPerRow) * (kWidth + 2), 4 + (i / kPerRow) * (kHeight + 2)), false);
        text->Resize(CLongPoint_AC(kWidth, kHeight), false);
        text->InstallTextStyle(StyleOf(i / 2, true), false);
        text->SetTextStyleID(ResID(kFirstStyleID + i / 2));
        root->AddSubView(text);
    }
    return root;
}

// A document of 'View' 128 (the tree given) and `styles` 'TxSt' resources from kFirstStyleID on.
std::string MakeDocument(const std::string& name, const TView& tree, int styles, bool source) {
    const std::string path = bench::WorksheetRunFolder() + "/" + name + ".rsrc";
    std::remove(path.c_str());
    OwnedHandle image(gProtoViewServer->WriteViewsToHandle(&tree));
    CSaveResFile_AC saved;
    CreateResFile(path);
    const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
    if (refNum == kResFileNotOpened) AbortWorksheet("cannot make " + path);
    AddResource(image.release(), kViewResourceType, 128, CStr255_AC(name).Pascal());
    for (int k = 0; k < styles; ++k) {
        const std::vector<UInt8> bytes = EncodeTextStyleResource(StyleOf(k, source), "");
        Handle h = NewHandle(Size(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
        AddResource(h, 'TxSt', ResID(kFirstStyleID + k), CStr255_AC("Style " + std::to_string(k)).Pascal());
    }
    CloseResFile(refNum);
    return path;
}

struct StyledScene : bench::ProgramScene {
    TProtoDocument* source = nullptr;
    TProtoDocument* target = nullptr;
    std::string targetPath;
    int views = 0;

    // The source document open, its view list in front; the target made, not opened.
    explicit StyledScene(int n) : views(n) {
        const std::unique_ptr<TView> sourceTree = StyledTree(n);
        auto targetTree = std::make_unique<TView>();
        targetTree->SetIdentifier('root');
        targetTree->SetShown(true);
        targetTree->Resize(CLongPoint_AC(900, 900), false);
        const std::string sourcePath = MakeDocument("source", *sourceTree, n / 2, true);
        targetPath = MakeDocument("target", *targetTree, n / 2, false);
        source = &OpenDocument(sourcePath);
    }
    ~StyledScene() {
        App().Close();
        driver.reset();
    }
    void OpenTarget() { target = &OpenDocument(targetPath); }
    CVBCManager& ManagerOf(TProtoDocument& document) { return *document.GetViewRsrcList()->At(1); }
    void Choose(CommandNumber command) {
        if (!driver->ChooseMenuCommand(command))
            AbortWorksheet("the command " + std::to_string(command) + " was not taken");
    }
    void OpenWorksheet(TProtoDocument& document) {
        App().PerformAsEvent([&] { ManagerOf(document).OpenWorksheetWindow(); });
        driver->RunUntilIdle();
    }
    SInt32 TargetViews() {
        TView* proto = target ? ManagerOf(*target).GetProtoView() : nullptr;
        return proto ? CountViews(*proto) : 0;
    }
};

struct Kind {
    const char* name;
    // Everything before the paste: the copy, the target made front.
    void (*prepare)(StyledScene&);
    // After the paste: whether it did its work.
    bool (*pasted)(StyledScene&, SInt32 before);
};

const Kind kKinds[] = {
    {"worksheet",
     [](StyledScene& s) {
         s.OpenWorksheet(*s.source);
         s.Choose(cSelectAll);
         s.Choose(cCopy);
         s.OpenTarget();
         s.OpenWorksheet(*s.target);
         s.Choose(cSelectAll);
     },
     [](StyledScene& s, SInt32 before) { return s.TargetViews() >= before + s.views; }},
    {"view_list",
     [](StyledScene& s) {
         // The first row selected, as the left arrow key selects it.
         s.driver->PressKey(kCharLeftArrow, kKeyLeftArrow);
         s.Choose(cCopy);
         s.OpenTarget();
     },
     [](StyledScene& s, SInt32) { return s.target->GetViewRsrcList()->GetSize() == 2; }},
};

double MeasureOn(int views, const Kind& kind, const std::string& counted) {
    StyledScene scene(views);
    kind.prepare(scene);
    const SInt32 before = scene.TargetViews();
    const auto start = std::chrono::steady_clock::now();
    {
        std::optional<bench::CCountedRegion> region;
        if (!counted.empty()) region.emplace(counted.c_str(), views);
        scene.Choose(cPaste);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!kind.pasted(scene, before)) AbortWorksheet(std::string(kind.name) + " paste did not do its work");
    return seconds;
}

void BM_StyledPaste(benchmark::State& state, const Kind* kind) {
    const int views = int(state.range(0));
    const std::string name = std::string("BM_StyledPaste/") + kind->name + "/" + std::to_string(views);
    // Under callgrind the counts are the figures: the half size is counted in a run of its own.
    const double half = RUNNING_ON_VALGRIND ? 0 : MeasureOn(views / 2, *kind, "");
    double full = 1e9;
    for (auto _ : state) {
        const double seconds = MeasureOn(views, *kind, name);
        full = std::min(full, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["views"] = views;
    state.counters["ms"] = full * 1e3;
    if (half > 0) bench::ReportRatio(state, name.c_str(), "half_size", full / half);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_StyledPaste/worksheet", BM_StyledPaste, &kKinds[0])
        ->Arg(500)
        ->Arg(1000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StyledPaste/view_list", BM_StyledPaste, &kKinds[1])
        ->Arg(1000)
        ->Arg(2000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace styled_paste_bench
