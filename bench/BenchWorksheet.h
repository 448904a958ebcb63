// A view resource of N views opened in the running application, for the benchmarks of the
// worksheet: a document of one 'View' (a root with rows of leaves of every framework class, laid
// out side by side, and loose leaves below them), the application started as the program starts
// it on an offscreen screen of a desktop's size, and the worksheet opened, closed and redrawn as
// a user does it.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup/ProtoApplication.h"
#include "app/documents/ProtoDocument.h"
#include "app/startup/StartUp.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "bench/BenchTreeClasses.h"
#include "editor/DisplayWindow.h"
#include "framework/application/TestDriver.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "resources/WindowKinds.h"
#include "streams/ProtoViewServer.h"
#include "tests/framework/views/FrameworkTree.h"

namespace bench {

[[noreturn]] inline void AbortWorksheet(const std::string& why) {
    std::fprintf(stderr, "worksheet benchmark: %s\n", why.c_str());
    std::abort();
}

// The temporary items and preferences of the run in a folder of its own, removed at exit.
inline const std::string& WorksheetRunFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vantix-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) AbortWorksheet("cannot make a work folder");
        setenv("TMPDIR", pattern.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(WorksheetRunFolder(), ignored);
        });
        return pattern;
    }();
    return folder;
}

// Every `every`-th of the root's own leaves becomes a scroller with a vertical bar only, the
// bar in the place of the leaf after it, as a file's list with a vertical bar has them: each
// scroller ties no bar in the other direction. With `bars` 2 the scroller has both bars, the
// horizontal one in the place of the next leaf. The leaves they displace go to the first row,
// which keeps the views that share their adorners with them whole.
inline void GiveLooseLeavesScrollers(TView& root, int loose, int every, int bars = 1) {
    if (every < 1 + bars || root.CountSubViews() <= loose) return;
    TView* firstRow = root.GetSubView(0);
    const SInt32 first = root.CountSubViews() - loose;
    for (SInt32 at = first, n = 0; at + bars < root.CountSubViews(); at += every, ++n) {
        auto* scroller = new TScroller;
        auto* bar = new TScrollerScrollBar;
        TScrollerScrollBar* across = bars > 1 ? new TScrollerScrollBar : nullptr;
        const IdentifierType barID = 'b000' + IdentifierType(n % 1000);
        const IdentifierType acrossID = across ? 'h000' + IdentifierType(n % 1000) : kNoIdentifier;
        scroller->SetIdentifier('s000' + IdentifierType(n % 1000));
        scroller->SetScrollBarIDs(barID, acrossID);
        bar->SetIdentifier(barID);
        bar->SetDirection(kVerticalScrollBar);
        if (across) {
            across->SetIdentifier(acrossID);
            across->SetDirection(kHorizontalScrollBar);
        }
        for (TView* made : {static_cast<TView*>(scroller), static_cast<TView*>(bar), static_cast<TView*>(across)}) {
            if (!made) continue;
            TView* leaf = root.GetSubView(at);
            made->SetShown(true);
            made->Locate(leaf->GetLocation(), false);
            made->Resize(leaf->GetSize(), false);
            firstRow->AddSubView(root.RemoveSubView(leaf));
        }
        if (across) root.InsertSubView(across, at);
        root.InsertSubView(bar, at);
        root.InsertSubView(scroller, at);
    }
}

// A tree of `views` views: a root holding rows of leaves of every framework class in turn, each
// leaf 40 by 18 in a grid as wide as a worksheet, so that every view is drawn; `loose` of the
// views are leaves of the root itself, below the rows, every `scrollerEvery`-th of them a scroller
// with a vertical bar only (or with both bars, `scrollerBars` 2) when asked for.
inline std::unique_ptr<TView> MakeWorksheetTree(int views, int loose = 0, int scrollerEvery = 0, int scrollerBars = 1) {
    constexpr int kPerRow = 24, kWidth = 40, kHeight = 18;
    const int leavesPerRow = kPerRow - 1;
    const int rows = std::max(1, (views - loose - 1 + kPerRow - 1) / kPerRow);
    const int leaves = views - loose - 1 - rows;
    CFrameworkTreeMaker maker(kViewVersion3, BenchTreeClasses());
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
    if (loose > 0) {
        std::unique_ptr<TView> looseRow = maker.Make(1, loose);
        TView* row = looseRow->GetSubView(0);
        const SInt32 top = tree->GetSize().v;
        // The root takes its height before the leaves come: resized with them in it, it would give
        // those that follow its width by their determiner its whole width.
        tree->Resize(CLongPoint_AC(tree->GetSize().h, top + (loose + kPerRow - 1) / kPerRow * (kHeight + 2) + 4),
                     false);
        for (SInt32 l = 0; row->CountSubViews() > 0; ++l) {
            // From the end: each leaf then leaves the row in one step.
            TView* leaf = row->GetSubView(row->CountSubViews() - 1);
            row->RemoveSubView(leaf);
            tree->AddSubView(leaf);
            leaf->SetShown(true);
            leaf->Locate(CLongPoint_AC(4 + (l % kPerRow) * (kWidth + 2), top + (l / kPerRow) * (kHeight + 2)), false);
            leaf->Resize(CLongPoint_AC(kWidth, kHeight), false);
        }
        GiveLooseLeavesScrollers(*tree, loose, scrollerEvery, scrollerBars);
    }
    return tree;
}

// The application started as the program starts it, on an offscreen screen of a desktop's size.
struct ProgramScene {
    std::unique_ptr<CTestDriver> driver;

    ProgramScene() {
        WorksheetRunFolder();
        // The trees' classes first, then the program's registrations in its order.
        BenchTreeClasses();
        RegisterClassesAsTheProgramDoes();
        driver = std::make_unique<CTestDriver>(std::make_unique<TProtoApplication>(), 1280, 800);
        App().DoInitialState();
        driver->RunUntilIdle();
    }
    ProgramScene(const ProgramScene&) = delete;
    ProgramScene& operator=(const ProgramScene&) = delete;

    TProtoApplication& App() { return static_cast<TProtoApplication&>(driver->GetApplication()); }

    // The document of the file at `path`, opened as the Open command opens it.
    TProtoDocument& OpenDocument(const std::string& path) {
        FSSpec spec;
        if (FSMakeFSSpecFromPath(path, &spec) != noErr) AbortWorksheet("no document at " + path);
        App().PerformAsEvent([&] { App().OpenOld(cOpen, {spec}); });
        driver->RunUntilIdle();
        auto* document =
            App().GetDocuments().empty() ? nullptr : dynamic_cast<TProtoDocument*>(App().GetDocuments().back());
        if (!document) AbortWorksheet("the document did not open");
        return *document;
    }
};

// The application with a document open whose one view resource's worksheet is opened and closed
// as a user does it.
struct ManagerScene : ProgramScene {
    CVBCManager* manager = nullptr;

    ~ManagerScene() {
        Close();
        App().Close();
        driver.reset();
    }

    TManagedWindow* Worksheet() const { return manager->GetWindowOfKind(kWorksheetWindowKind); }

    void Open() {
        App().PerformAsEvent([&] { manager->OpenWorksheetWindow(); });
        driver->RunUntilIdle();
        if (!Worksheet()) AbortWorksheet("the worksheet did not open");
    }
    // Closed, the manager lets the tree go: the next open reads it again.
    void Close() {
        if (!manager) return;
        if (TManagedWindow* window = Worksheet()) {
            App().PerformAsEvent([&] { window->CloseByUser(); });
            driver->RunUntilIdle();
        }
        if (Worksheet()) AbortWorksheet("the worksheet did not close");
    }
};

// The application with the document of the tree open.
struct WorksheetScene : ManagerScene {
    SInt32 views = 0;
    SInt32 loose = 0;  // the root's own leaves, its last subviews

    explicit WorksheetScene(int wanted, int looseLeaves = 0, int scrollerEvery = 0, int scrollerBars = 1)
        : loose(looseLeaves) {
        const std::string path = WorksheetRunFolder() + "/worksheet-" + std::to_string(wanted) + "-" +
                                 std::to_string(loose) + "-" + std::to_string(scrollerEvery) + "-" +
                                 std::to_string(scrollerBars) + ".rsrc";
        {
            std::unique_ptr<TView> tree = MakeWorksheetTree(wanted, loose, scrollerEvery, scrollerBars);
            views = CountViews(*tree);
            OwnedHandle image(gProtoViewServer->WriteViewsToHandle(tree.get()));
            CSaveResFile_AC saved;
            CreateResFile(path);
            const SInt16 refNum = OpenResFile(path, fsRdWrPerm);
            if (refNum == kResFileNotOpened) AbortWorksheet("cannot make the document");
            AddResource(image.release(), kViewResourceType, 128, CStr255_AC("Worksheet").Pascal());
            CloseResFile(refNum);
        }
        TProtoDocument& document = OpenDocument(path);
        if (document.GetViewRsrcList()->GetSize() != 1) AbortWorksheet("the document did not open");
        manager = document.GetViewRsrcList()->At(1);
    }
    void Redraw() {
        Worksheet()->ForceRedraw();
        Worksheet()->UpdateNow();
    }
};

}  // namespace bench
