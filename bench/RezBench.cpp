// Writing the Rez source of a 'View' resource of 501 views of every registered framework class
// (the ".r" window's regeneration), against one full redraw of the same tree in a window of a
// worksheet's size, measured in the same run.
//
//   tools/bench --benchmark_filter=Rez
//
// BM_RezText501Views reports the text's size, "x_redraw": how many full redraws of the tree the
// writing of its text takes, and both times ("rez_ms", "redraw_ms"), the best round of each. The
// application's registrations are made as at start-up, and the text is checked to cover every
// view before anything is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/prefs/Prefs.h"
#include "app/startup/ProtoApplication.h"
#include "bench/BenchReport.h"
#include "bench/BenchTreeClasses.h"
#include "framework/application/TestDriver.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceFile.h"
#include "rez/WriteRezThreeOh.h"
#include "framework/application/FrameworkRegistrations.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/views/FrameworkTree.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr int kChildren = 5, kGrandchildren = 99;
constexpr int kViews = 1 + kChildren + kChildren * kGrandchildren;  // 501

struct RezBench {
    CTestDriver driver{nullptr, kWidth, kHeight};
    TWindow* window = new TWindow;
    TView* root = nullptr;  // the window owns it
    SInt16 refNum = kResFileNotOpened;

    RezBench() {
        CFrameworkTreeMaker maker(kViewVersion3, TreeClasses());
        std::unique_ptr<TView> tree = maker.Make(kChildren, kGrandchildren);
        // Laid out as on a worksheet: every view shown, the leaves in a grid of boxes.
        tree->SetShown(true);
        tree->Locate(CLongPoint_AC(0, 0), false);
        tree->Resize(CLongPoint_AC(kWidth, kHeight - 40), false);
        const SInt32 band = (kHeight - 40) / kChildren;
        for (SInt32 c = 0; c < tree->CountSubViews(); ++c) {
            TView* child = tree->GetSubView(c);
            child->SetShown(true);
            child->Locate(CLongPoint_AC(0, c * band), false);
            child->Resize(CLongPoint_AC(kWidth, band), false);
            for (SInt32 g = 0; g < child->CountSubViews(); ++g) {
                TView* leaf = child->GetSubView(g);
                leaf->SetShown(true);
                leaf->Locate(CLongPoint_AC(4 + (g % 20) * 63, 4 + (g / 20) * 30), false);
                leaf->Resize(CLongPoint_AC(60, 26), false);
            }
        }
        // The resource the ".r" window writes: the tree's image, in a document's file.
        OwnedHandle image(gProtoViewServer->WriteViewsToHandle(tree.get()));
        refNum = OpenResFileFromMemory({}, false, "document.rsrc");
        UseResFile(refNum);
        AddResource(image.release(), kViewResourceType, 128, CStr255_AC("Main").Pascal());

        window->SetProcID(0);
        window->Locate(CLongPoint_AC(0, 40), false);
        window->Resize(CLongPoint_AC(kWidth, kHeight - 40), false);
        root = tree.release();
        window->AddSubView(root);
        driver.GetApplication().AddWindow(window);
        window->Open();
        driver.RunUntilIdle();
    }
    ~RezBench() { CloseResFile(refNum); }

    // The registrations, once a process: the classes the benchmarks' trees are made of, then
    // the application's after them as at start-up, the view helpers among them, which write the
    // fields of the classes the writer's own table leaves to them. Every run of the benchmark
    // then times the same tree. The helpers load their names from the application's file, which
    // stays open.
    static const FrameworkClasses& TreeClasses() {
        static const FrameworkClasses classes = [] {
            const FrameworkClasses& framework = bench::BenchTreeClasses();
            if (gApplicationRefNum == kResFileNotOpened) gApplicationRefNum = OpenApplicationResourceFile();
            if (gApplicationRefNum == kResFileNotOpened) Abort("the application's resource file cannot be opened");
            RegisterApplicationClasses();
            if (!gProtoViewServer) new TProtoViewServer;  // the framework's current server owns it
            return framework;
        }();
        return classes;
    }

    [[noreturn]] static void Abort(const std::string& why) {
        std::fprintf(stderr, "BM_RezText501Views: %s\n", why.c_str());
        std::abort();
    }

    void Redraw() {
        window->ForceRedraw();
        window->UpdateNow();
    }

    // The tree's pixels on the screen.
    PixelImage TreePixels() const {
        const Point topLeft = CTestDriver::GlobalPoint(root, CLongPoint_AC(0, 0));
        const Rect area = {topLeft.v, topLeft.h, SInt16(std::min<SInt32>(topLeft.v + root->GetSize().v, kHeight)),
                           SInt16(std::min<SInt32>(topLeft.h + root->GetSize().h, kWidth))};
        return driver.ReadScreen(&area);
    }

    // A redraw that left some views as the round before drew them would flatter the floor: one
    // redraw over a wiped screen must paint every pixel of the tree again.
    void CheckFullRedraw() {
        Redraw();
        const PixelImage drawn = TreePixels();
        driver.GetScreen().PaintEmptyDesktop();
        Redraw();
        if (TreePixels().pixels != drawn.pixels) Abort("a redraw does not paint the whole tree again");
    }

    double RedrawSeconds() {
        CheckFullRedraw();
        double best = 1e9;
        for (int round = 0; round < 20; ++round) {
            auto start = std::chrono::steady_clock::now();
            Redraw();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }
};

// A walk that stops early writes less and would flatter the writer: the text must cover every
// view and hold no marker comment, or there is nothing worth timing.
void CheckWholeText(CWriteRezThreeOh& writer) {
    OwnedHandle text(writer.ReturnAsSuperText());
    const std::string written(*text, size_t(GetHandleSize(text.get())));
    // The marker's words before its error number.
    const CStr255_AC comment = CWriteRez::WalkStoppedComment(noErr);
    const std::string marker(comment.View().substr(0, comment.View().find('(')));
    if (writer.GetWalkError() != noErr || written.find(marker) != std::string::npos)
        RezBench::Abort("the walk stopped short (error " + std::to_string(writer.GetWalkError()) + ")");
    SInt32 views = 0;
    const std::string view = "ViewSignatureAndClassname {";
    for (size_t at = written.find(view); at != std::string::npos; at = written.find(view, at + view.size())) ++views;
    if (views != kViews)
        RezBench::Abort("the text covers " + std::to_string(views) + " views, not " + std::to_string(kViews));
}

void BM_RezText501Views(benchmark::State& state) {
    RezBench bench;
    const double redraw = bench.RedrawSeconds();
    CPrefs prefs;
    prefs.fAllowExtraData = false;
    CWriteRezThreeOh writer(nullptr, &prefs, nullptr);
    writer.SetRsrcInfo(128, CStr255_AC("Main"), kViewResourceType);
    writer.SetSourceChoice(kSourceResource);
    CheckWholeText(writer);
    // The best of the rounds on both sides, so that a busy machine weighs on neither.
    double best = 1e9;
    Size bytes = 0;
    for (auto _ : state) {
        bench::CCountedRegion counted("BM_RezText501Views", 1);
        auto start = std::chrono::steady_clock::now();
        OwnedHandle text(writer.ReturnAsSuperText());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bytes = GetHandleSize(text.get());
    }
    state.counters["text_bytes"] = double(bytes);
    state.counters["rez_ms"] = best * 1e3;
    state.counters["redraw_ms"] = redraw * 1e3;
    bench::ReportRatio(state, "BM_RezText501Views", "redraw", best / redraw);
}
BENCHMARK(BM_RezText501Views)->Unit(benchmark::kMillisecond);

}  // namespace
