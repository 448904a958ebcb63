// The hooks a view subclass overrides: frame changes reaching the subviews and the superview,
// the frame a view computes for itself, joining a document, and adorners told when they are
// attached to and taken off a view.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/documents/Document.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/BackgroundAdorners.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ThemeEnvironments.h"
#include "framework/views/View.h"

namespace {

using Log = std::vector<std::string>;

// Formats a rectangle as "left,top,right,bottom", so that the frame logs can be compared as plain
// strings; for example, a frame of 10,10,110,60 becomes "10,10,110,60".
std::string Describe(const CLongRect_AC& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Logs every frame hook it is told, then does what the framework does.
struct TLogView : TView {
    // Both size determiners default to sizeVariable. The log is held by pointer and not owned, so
    // it has to outlive the view.
    TLogView(std::string name, Log* log, CLongPoint_AC location, CLongPoint_AC size, SizeDeterminer h = sizeVariable,
             SizeDeterminer v = sizeVariable)
        : TView(location, size, h, v), fName(std::move(name)), fLog(log) {}
    // The hook is logged first and then forwarded to TView, so the framework still adjusts this
    // view's frame. The " inval" suffix appears only when invalidate is true.
    void SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) override {
        fLog->push_back(fName + ":super " + Describe(oldFrame) + " -> " + Describe(newFrame) +
                        (invalidate ? " inval" : ""));
        TView::SuperViewChangedFrame(oldFrame, newFrame, invalidate);
    }
    // The subview is named through a dynamic_cast. A subview that is not a TLogView is logged as
    // "?".
    void SubViewChangedFrame(TView* sub, const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                             bool invalidate) override {
        auto* named = dynamic_cast<TLogView*>(sub);
        fLog->push_back(fName + ":sub " + (named ? named->fName : "?") + " " + Describe(oldFrame) + " -> " +
                        Describe(newFrame));
        TView::SubViewChangedFrame(sub, oldFrame, newFrame, invalidate);
    }
    // The frame is logged before TView computes it. The fixed width is then applied last, so it
    // overrides the determiners: with left 0 and fFixedWidth 50, right becomes 50.
    void ComputeFrame(CLongRect_AC& frame) override {
        fLog->push_back(fName + ":compute " + Describe(frame));
        TView::ComputeFrame(frame);
        if (fFixedWidth > 0) frame.right = frame.left + fFixedWidth;
    }
    // Logs and then forwards to TView, which the test below shows carries the document down to the
    // subviews.
    void BeInDocument(TDocument* document) override {
        fLog->push_back(fName + ":document");
        TView::BeInDocument(document);
    }
    std::string fName;
    Log* fLog;
    SInt32 fFixedWidth = 0;  // a view that keeps this width whatever its determiners say
};

// Resizing middle from 100x50 to 140x60 is a change of (40,10). Each subview hears of the
// superview's change and then computes its frame. Each subview whose frame changed reports to
// middle, and outer hears last.
TEST(ViewFrameHooks, AResizeTellsEachSubViewOnceAndThenTheSuperView) {
    Log log;
    TLogView outer("outer", &log, {0, 0}, {300, 300});
    auto* middle = new TLogView("middle", &log, {10, 10}, {100, 50});
    outer.AddSubView(middle);
    auto* a = new TLogView("a", &log, {0, 0}, {20, 20}, sizeSuperView, sizeVariable);
    auto* b = new TLogView("b", &log, {5, 5}, {20, 20}, sizeRelSuperView, sizeRelSuperView);
    middle->AddSubView(a);
    middle->AddSubView(b);

    // invalidate is false here, so none of the logged super entries carries " inval".
    middle->Resize({140, 60}, false);

    const Log expected = {
        "a:super 10,10,110,60 -> 10,10,150,70", "a:compute 0,0,140,20",
        "b:super 10,10,110,60 -> 10,10,150,70", "b:compute 5,5,65,35",
        "middle:sub b 5,5,25,25 -> 5,5,65,35",  "outer:sub middle 10,10,110,60 -> 10,10,150,70",
    };
    // a's own change reaches middle too, between the two.
    Log withA = expected;
    // Index 2 is just after a's own two entries. This places a's report to middle before b hears
    // of the change.
    withA.insert(withA.begin() + 2, "middle:sub a 0,0,20,20 -> 0,0,140,20");
    EXPECT_EQ(log, withA);
    // a has sizeSuperView horizontally, so it takes middle's new width of 140, while its height
    // stays 20.
    EXPECT_EQ(a->GetSize(), CLongPoint_AC(140, 20));  // sizeSuperView: the superview's width
    // b has sizeRelSuperView on both axes, so it grows by (40,10): from 20x20 to 60x30, which is
    // the frame 5,5,65,35.
    EXPECT_EQ(b->GetSize(), CLongPoint_AC(60, 30));   // sizeRelSuperView: grows by the change
}

// Moving middle from (10,10) to (40,30) keeps its 100x50 size. a hears the change, with " inval"
// because invalidate is true, but no compute and no sub report follow, and its frame is left
// unchanged.
TEST(ViewFrameHooks, AMoveTellsTheSubViewsWithoutChangingThem) {
    Log log;
    TLogView outer("outer", &log, {0, 0}, {300, 300});
    auto* middle = new TLogView("middle", &log, {10, 10}, {100, 50});
    outer.AddSubView(middle);
    auto* a = new TLogView("a", &log, {3, 4}, {20, 20}, sizeSuperView, sizeSuperView);
    middle->AddSubView(a);

    middle->Locate({40, 30}, true);

    EXPECT_EQ(log,
              (Log{"a:super 10,10,110,60 -> 40,30,140,80 inval", "outer:sub middle 10,10,110,60 -> 40,30,140,80"}));
    EXPECT_EQ(a->GetFrame(), CLongRect_AC(3, 4, 23, 24));
}

// Resizing outer to 400 wide would give fixed a width of 400 through sizeSuperView. The override
// in ComputeFrame cuts it back to 50.
TEST(ViewFrameHooks, ComputeFrameHasTheLastWord) {
    Log log;
    TLogView outer("outer", &log, {0, 0}, {200, 100});
    auto* fixed = new TLogView("fixed", &log, {0, 0}, {200, 10}, sizeSuperView, sizeVariable);
    fixed->fFixedWidth = 50;
    outer.AddSubView(fixed);
    outer.Resize({400, 100}, false);
    EXPECT_EQ(fixed->GetSize(), CLongPoint_AC(50, 10));

    // AdjustFrame goes through the same hook, once.
    log.clear();
    fixed->fFixedWidth = 70;
    // AdjustFrame passes the current frame, 0,0,50,10, through ComputeFrame exactly once, and the
    // new fixed width of 70 wins.
    fixed->AdjustFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixed:compute 0,0,50,10"), 1);
    EXPECT_EQ(fixed->GetSize(), CLongPoint_AC(70, 10));
}

// The log shows the document reaching root, then child, then grandchild. Before the call, the
// deepest view has no document.
TEST(ViewDocument, BeInDocumentReachesEveryViewOnceAndGetDocumentAnswersIt) {
    Log log;
    TDocument document;
    TLogView root("root", &log, {0, 0}, {100, 100});
    auto* child = new TLogView("child", &log, {0, 0}, {10, 10});
    auto* grandChild = new TLogView("grandchild", &log, {0, 0}, {5, 5});
    root.AddSubView(child);
    child->AddSubView(grandChild);
    EXPECT_EQ(grandChild->GetDocument(), nullptr);

    root.BeInDocument(&document);
    EXPECT_EQ(log, (Log{"root:document", "child:document", "grandchild:document"}));
    EXPECT_EQ(grandChild->GetDocument(), &document);

    // A view added later belongs to the document of the view it joins.
    auto* late = new TView(CLongPoint_AC(0, 0), CLongPoint_AC(1, 1));
    // A view added under a view that is already in a document takes that document without any
    // BeInDocument call of its own.
    grandChild->AddSubView(late);
    EXPECT_EQ(late->GetDocument(), &document);

    // Passing nullptr takes the whole tree out of the document, including the view added later.
    root.BeInDocument(nullptr);
    EXPECT_EQ(late->GetDocument(), nullptr);
}

// Logs what it is told; `alive` says whether it still exists.
struct TLogAdorner : TAdorner {
    // The constructor sets the alive flag and the destructor clears it, so a test can see when a
    // list has deleted the adorner.
    TLogAdorner(std::string name, Log* log, bool* alive = nullptr)
        : TAdorner('test', true), fName(std::move(name)), fLog(log), fAlive(alive) {
        if (fAlive) *fAlive = true;
    }
    ~TLogAdorner() override {
        if (fAlive) *fAlive = false;
    }
    void AddedToView(TView* view) override { fLog->push_back(fName + ":added " + (view ? "view" : "null")); }
    // The use count is logged at the moment of removal. The tests expect 1, meaning the list's own
    // use is still counted at that point.
    void RemovedFromView(TView*) override {
        // Told while the list still holds it.
        fLog->push_back(fName + ":removed uses " + std::to_string(GetUseCount()));
    }
    std::string fName;
    Log* fLog;
    bool* fAlive;
};

// The adorners are added as kAdornAfter, then kAdornFirst, then kAdornBefore. The removal log
// below shows the resulting list order as first, middle, late. Added notices follow the order of
// the calls.
TEST(ViewAdorners, EachAttachAndRemoveIsToldOnceInListOrder) {
    Log log;
    TView view(CLongPoint_AC(0, 0), CLongPoint_AC(10, 10));
    bool firstAlive = false;
    auto* late = new TLogAdorner("late", &log);
    auto* first = new TLogAdorner("first", &log, &firstAlive);
    auto* middle = new TLogAdorner("middle", &log);
    EXPECT_TRUE(view.AddAdorner(late, kAdornAfter));
    EXPECT_TRUE(view.AddAdorner(first, kAdornFirst));
    EXPECT_TRUE(view.AddAdorner(middle, kAdornBefore));
    EXPECT_FALSE(view.AddAdorner(middle, kAdornBefore));  // a duplicate is not told again
    EXPECT_EQ(log, (Log{"late:added view", "first:added view", "middle:added view"}));

    log.clear();
    EXPECT_TRUE(view.RemoveAdorner(first));
    // No other use was taken, so the list's release deletes the adorner.
    EXPECT_FALSE(firstAlive);  // the list let go of its last use
    // Removing nullptr is refused and logs nothing.
    EXPECT_FALSE(view.RemoveAdorner(nullptr));
    EXPECT_EQ(log, (Log{"first:removed uses 1"}));

    log.clear();
    view.RemoveAllAdorners();
    EXPECT_EQ(log, (Log{"middle:removed uses 1", "late:removed uses 1"}));
    EXPECT_EQ(view.GetAdornerList()->GetSize(), 0);
}

// The stranger lives on the stack, so SetFreeOnDeletion(false) is set.
TEST(ViewAdorners, RemovingAnAdornerTheViewLacksTellsNothing) {
    Log log;
    TView view(CLongPoint_AC(0, 0), CLongPoint_AC(10, 10));
    TLogAdorner stranger("stranger", &log);
    stranger.SetFreeOnDeletion(false);
    EXPECT_FALSE(view.RemoveAdorner(&stranger));
    // A dim adorner at priority 10 makes the list non-empty, yet removing an adorner the list
    // lacks still fails and tells nothing.
    view.AddAdorner(TAdorner::fgDimAdorner, 10);
    EXPECT_FALSE(view.RemoveAdorner(&stranger));
    EXPECT_TRUE(log.empty());
}

// Attaching the white background adorner replaces the view's environment with a
// TThemeWhiteEnvironment. That environment carries over the old colours, pen size, pen mode and
// pen pattern. Removing the adorner leaves the view with no environment.
TEST(WhiteBackgroundAdorner, AttachedItGivesAWhiteEnvironmentWithTheOldPenAndColours) {
    TView view(CLongPoint_AC(0, 0), CLongPoint_AC(10, 10));
    auto* old = new TDrawingEnvironment;
    old->fForeColor = CRGBColor_AC(0x1111, 0x2222, 0x3333);
    old->fBackColor = CRGBColor_AC(0x4444, 0x5555, 0x6666);
    old->fPenSize = CPoint_AC(3, 2);
    old->fPenMode = 10;
    old->fPenPattern = {1, 2, 3, 4, 5, 6, 7, 8};
    view.SetDrawingEnvironment(old);

    auto* adorner = new TWhiteBackgroundAdorner;
    ASSERT_TRUE(view.AddAdorner(adorner, kAdornFirst));
    auto* white = dynamic_cast<TThemeWhiteEnvironment*>(view.GetDrawingEnvironment());
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->fForeColor, CRGBColor_AC(0x1111, 0x2222, 0x3333));
    EXPECT_EQ(white->fBackColor, CRGBColor_AC(0x4444, 0x5555, 0x6666));
    EXPECT_EQ(white->fPenSize, CPoint_AC(3, 2));
    EXPECT_EQ(white->fPenMode, 10);
    EXPECT_EQ(white->fPenPattern, (std::array<UInt8, 8>{1, 2, 3, 4, 5, 6, 7, 8}));

    view.RemoveAdorner(adorner);
    EXPECT_EQ(view.GetDrawingEnvironment(), nullptr);
}

// When the view has no environment, the white environment's colours match those of a freshly built
// TDrawingEnvironment. RemoveAllAdorners also clears the environment.
TEST(WhiteBackgroundAdorner, WithoutAnEnvironmentItTakesTheDefaults) {
    TView view(CLongPoint_AC(0, 0), CLongPoint_AC(10, 10));
    view.AddAdorner(new TWhiteBackgroundAdorner, kAdornFirst);
    auto* white = dynamic_cast<TThemeWhiteEnvironment*>(view.GetDrawingEnvironment());
    ASSERT_NE(white, nullptr);
    TDrawingEnvironment defaults;
    EXPECT_EQ(white->fForeColor, defaults.fForeColor);
    EXPECT_EQ(white->fBackColor, defaults.fBackColor);
    view.RemoveAllAdorners();
    EXPECT_EQ(view.GetDrawingEnvironment(), nullptr);
}

}  // namespace
