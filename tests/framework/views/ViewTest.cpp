// Views, event handlers, behavior chains and adorner lists: ownership and order.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/View.h"
#include "tests/framework/foundation/ErrorOf.h"

namespace {

// Adds one to the caller's counter when constructed and takes one away when destroyed, so a test
// reads the number of living instances from that counter. Only a reference is kept, so the counter
// must outlive every instance.
struct TCountedAdorner : TAdorner {
    explicit TCountedAdorner(SInt32& living) : fLiving(living) { ++fLiving; }
    ~TCountedAdorner() override { --fLiving; }
    SInt32& fLiving;
};

}  // namespace

// A new view starts with no drawing environment and no adorner list, so either one exists only
// after something sets or adds it.
TEST(View, HasTheFrameworksDefaults) {
    TView view;
    EXPECT_EQ(view.GetIdentifier(), kNoIdentifier);
    EXPECT_EQ(view.GetIdleFreq(), 0x7FFFFFFFu);
    EXPECT_TRUE(view.IsEnabled());
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.GetViewVersion(), kViewVersionR13);
    EXPECT_EQ(view.GetStandardSignature(), OSType('view'));
    EXPECT_EQ(view.GetDrawingEnvironment(), nullptr);
    EXPECT_EQ(view.GetAdornerList(), nullptr);
    TDrawingEnvironment environment;
    EXPECT_EQ(environment.fPenSize, CPoint_AC(1, 1));
    EXPECT_EQ(environment.fPenMode, kPatCopyMode);
    EXPECT_EQ(environment.fBackColor, CRGBColor_AC(0xFFFF, 0xFFFF, 0xFFFF));
}

TEST(View, ASubviewHasOneSuperviewAndNoCycle) {
    TView root;
    // The test never deletes child or grandchild; it relies on root freeing its subviews when it
    // goes out of scope.
    auto* child = new TView;
    root.AddSubView(child);
    auto* grandchild = new TView;
    child->AddSubView(grandchild);
    EXPECT_EQ(grandchild->GetSuperView(), child);

    // Each refused call throws paramErr, which ErrorOf catches and returns. The count check after
    // the three calls shows a refused call leaves child with its one subview.
    EXPECT_EQ(ErrorOf([&] { root.AddSubView(grandchild); }), paramErr);    // has a superview
    EXPECT_EQ(ErrorOf([&] { grandchild->AddSubView(&root); }), paramErr);  // an ancestor
    EXPECT_EQ(ErrorOf([&] { root.AddSubView(&root); }), paramErr);         // itself
    EXPECT_EQ(child->CountSubViews(), 1);

    // RemoveSubView returns the view it took out and clears its superview. A second call for the
    // same view returns nullptr because the view is no longer a subview.
    EXPECT_EQ(child->RemoveSubView(grandchild), grandchild);
    EXPECT_EQ(grandchild->GetSuperView(), nullptr);
    EXPECT_EQ(child->RemoveSubView(grandchild), nullptr);
    root.AddSubView(grandchild);
    // root already holds child at index 0, so the re-added grandchild lands at index 1. This shows
    // AddSubView appends, and root now frees grandchild.
    EXPECT_EQ(root.GetSubView(1), grandchild);
}

// Each row takes subviews out of a superview of five (0 to 4) in its order, one at a time and then
// all in one pass; the others keep theirs, and a view taken out twice, or another view's subview,
// is not found the second time. In one pass the views come back in the order they stood.
TEST(View, RemovingSubviewsKeepsTheOthersInOrder) {
    // removed lists indices into the five views in the order they are given, repeats allowed. left
    // lists, in order, the indices of the views that must remain.
    struct Row {
        const char* what;
        std::vector<int> removed;
        std::vector<int> left;
    };
    const Row rows[] = {
        {"first", {0}, {1, 2, 3, 4}},
        {"middle", {2}, {0, 1, 3, 4}},
        {"last", {4}, {0, 1, 2, 3}},
        {"front to back", {0, 1, 2, 3, 4}, {}},
        {"back to front", {4, 3, 2, 1, 0}, {}},
        {"every other, then again", {1, 3, 1}, {0, 2, 4}},
        {"none", {}, {0, 1, 2, 3, 4}},
    };
    // Every row runs twice: once through RemoveSubView per view, and once through a single
    // RemoveSubViews call.
    for (const bool onePass : {false, true})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (onePass ? ", in one pass" : ", one at a time"));
            // other holds stranger, so the test can pass a view that belongs to a different
            // superview.
            TView super, other;
            std::vector<TView*> views;
            for (int i = 0; i < 5; ++i) {
                views.push_back(new TView);
                super.AddSubView(views.back());
            }
            auto* stranger = new TView;
            other.AddSubView(stranger);
            std::vector<TView*> given;
            for (int index : row.removed) given.push_back(views[size_t(index)]);
            // expected holds each removed view once, in standing order rather than given order.
            // For {4, 3, 2, 1, 0} it is views 0 to 4; for {1, 3, 1} it is views 1 and 3.
            std::vector<TView*> expected;
            for (size_t i = 0; i < views.size(); ++i)
                if (std::find(row.removed.begin(), row.removed.end(), int(i)) != row.removed.end())
                    expected.push_back(views[i]);
            // Takes ownership of every view that left super, so each is freed exactly once at the
            // end of the iteration.
            std::vector<std::unique_ptr<TView>> removed;
            if (onePass) {
                // Neither stranger nor a null pointer is a subview of super, so neither may appear
                // in the result, which must equal expected.
                given.push_back(stranger);
                given.push_back(nullptr);
                const std::vector<TView*> out = super.RemoveSubViews(given);
                EXPECT_EQ(out, expected);
                for (TView* view : out) removed.emplace_back(view);
            } else {
                EXPECT_EQ(super.RemoveSubView(stranger), nullptr);
                for (size_t i = 0; i < given.size(); ++i) {
                    // again is true when given[i] already occurs earlier in given, as the second 1
                    // in {1, 3, 1}. That removal must return nullptr, and the view is not taken
                    // into removed a second time.
                    const bool again = std::find(given.begin(), given.begin() + std::ptrdiff_t(i), given[i]) !=
                                       given.begin() + std::ptrdiff_t(i);
                    EXPECT_EQ(super.RemoveSubView(given[i]), again ? nullptr : given[i]);
                    if (!again) removed.emplace_back(given[i]);
                }
            }
            // Neither path may take stranger away from other.
            EXPECT_EQ(stranger->GetSuperView(), &other);
            ASSERT_EQ(super.CountSubViews(), SInt32(row.left.size()));
            for (size_t i = 0; i < row.left.size(); ++i)
                EXPECT_EQ(super.GetSubView(SInt32(i)), views[size_t(row.left[i])]);
            for (const auto& view : removed) EXPECT_EQ(view->GetSuperView(), nullptr);
        }
}

// views[1] gets a subview of its own first. RemoveAllSubViews must return the four direct subviews
// in order, while the nested one stays under views[1]. An empty view returns an empty vector.
TEST(View, AllSubviewsLeaveInOnePassInTheirOrder) {
    TView super, empty;
    std::vector<TView*> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(new TView);
        super.AddSubView(views.back());
    }
    views[1]->AddSubView(new TView);  // goes along with its superview
    const std::vector<TView*> out = super.RemoveAllSubViews();
    // owned takes the returned views so they are freed once super no longer holds them.
    std::vector<std::unique_ptr<TView>> owned(out.begin(), out.end());
    EXPECT_EQ(out, views);
    EXPECT_EQ(super.CountSubViews(), 0);
    for (TView* view : out) EXPECT_EQ(view->GetSuperView(), nullptr);
    EXPECT_EQ(views[1]->CountSubViews(), 1);
    EXPECT_TRUE(empty.RemoveAllSubViews().empty());
}

// Each row puts new views (named by letter) among kept ones (0 to 3) at ascending places in one
// pass; the subviews must stand as InsertSubView of each in turn leaves them.
TEST(View, InsertingSubviewsInOnePassPlacesThemAsOneAtATime) {
    // kept is how many views tagged '0', '1', ... come first. places are ascending positions, one
    // for each new view, and the new views are tagged 'a', 'b', ....
    struct Row {
        const char* what;
        int kept;
        std::vector<SInt32> places;
    };
    const Row rows[] = {
        {"into an empty view", 0, {0, 1, 2}}, {"before everything", 4, {0, 1}}, {"between each", 4, {1, 3, 5, 7}},
        {"after everything", 4, {4, 5}},      {"past the end", 2, {1, 9, 12}},
    };
    // The one-pass result is compared entry by entry with the one-at-a-time result. So
    // InsertSubViews must read each place as InsertSubView would, after the earlier new views have
    // gone in.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TView oneAtATime, onePass;
        std::vector<std::pair<SInt32, TView*>> placed;
        for (int i = 0; i < row.kept; ++i) {
            oneAtATime.AddSubView(new TView);
            onePass.AddSubView(new TView);
            // The tags let the comparison at 175 match views across two separate trees, whose
            // pointers differ.
            oneAtATime.GetSubView(i)->SetIdentifier(IdentifierType('0' + i));
            onePass.GetSubView(i)->SetIdentifier(IdentifierType('0' + i));
        }
        for (size_t i = 0; i < row.places.size(); ++i) {
            auto* view = new TView;
            view->SetIdentifier(IdentifierType('a' + i));
            oneAtATime.InsertSubView(view, row.places[i]);
            // A separate view with the same tag goes to the one-pass list, since one view can have
            // only one superview.
            view = new TView;
            view->SetIdentifier(IdentifierType('a' + i));
            placed.emplace_back(row.places[i], view);
        }
        onePass.InsertSubViews(placed);
        ASSERT_EQ(onePass.CountSubViews(), oneAtATime.CountSubViews());
        for (SInt32 i = 0; i < onePass.CountSubViews(); ++i) {
            EXPECT_EQ(onePass.GetSubView(i)->GetIdentifier(), oneAtATime.GetSubView(i)->GetIdentifier()) << i;
            EXPECT_EQ(onePass.GetSubView(i)->GetSuperView(), &onePass);
        }
    }
}

TEST(View, InsertingSubviewsRefusesThemAllWhenOneCannotGoIn) {
    TView super, other;
    super.AddSubView(new TView);
    auto* placed = new TView;
    auto* inOther = new TView;
    other.AddSubView(inOther);
    auto* second = new TView;
    // Every row must be refused, so placed and second never get a superview; the unique_ptrs free
    // them. inOther stays owned by other.
    const std::unique_ptr<TView> owned(placed), ownedSecond(second);
    struct Row {
        const char* what;
        std::vector<std::pair<SInt32, TView*>> placed;
    };
    // Each row pairs a valid first entry with a bad second one. The checks show the valid entry
    // did not go in either, so nothing changes when any entry is bad. The last two rows show that
    // places must strictly ascend.
    const Row rows[] = {
        {"one has a superview", {{0, placed}, {1, inOther}}},   {"one is given twice", {{0, placed}, {1, placed}}},
        {"one is the view itself", {{0, placed}, {1, &super}}}, {"one is missing", {{0, placed}, {1, nullptr}}},
        {"two at the same place", {{1, placed}, {1, second}}},  {"places that go back", {{1, placed}, {0, second}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ErrorOf([&] { super.InsertSubViews(row.placed); }), paramErr);
        EXPECT_EQ(super.CountSubViews(), 1);
        EXPECT_EQ(placed->GetSuperView(), nullptr);
        EXPECT_EQ(second->GetSuperView(), nullptr);
        EXPECT_EQ(inOther->GetSuperView(), &other);
    }
}

TEST(View, PostCreateReachesEveryViewOfTheTree) {
    // Counts DoPostCreate calls into a shared counter. The tree has three counting views and one
    // plain view, so a count of 3 shows that HandlePostCreate reached the root, a child and a
    // grandchild.
    struct TCountingView : TView {
        explicit TCountingView(SInt32& count) : fCount(count) {}
        void DoPostCreate(TDocument*) override { ++fCount; }
        SInt32& fCount;
    };
    SInt32 count = 0;
    TCountingView root(count);
    auto* child = new TCountingView(count);
    root.AddSubView(child);
    child->AddSubView(new TCountingView(count));
    root.AddSubView(new TView);
    root.HandlePostCreate(nullptr);
    EXPECT_EQ(count, 3);
}

// AddBehavior appends and sets the owner. Adding a behavior that already has an owner throws
// paramErr, whether that owner is another handler or the same one. RemoveBehavior returns true,
// clears the owner and lets the next behavior become the head.
TEST(EventHandler, BehaviorsAppendAndHaveOneOwner) {
    TView first, second;
    auto* a = new TBehavior('aaaa');
    auto* b = new TBehavior('bbbb');
    first.AddBehavior(a);
    first.AddBehavior(b);
    EXPECT_EQ(first.GetFirstBehavior(), a);
    EXPECT_EQ(a->GetNextBehavior(), b);
    EXPECT_EQ(b->GetOwner(), &first);
    EXPECT_EQ(ErrorOf([&] { second.AddBehavior(b); }), paramErr);
    EXPECT_EQ(ErrorOf([&] { first.AddBehavior(a); }), paramErr);
    EXPECT_TRUE(first.RemoveBehavior(a));
    EXPECT_EQ(a->GetOwner(), nullptr);
    EXPECT_EQ(first.GetFirstBehavior(), b);
    second.AddBehavior(a);
    EXPECT_EQ(second.CountBehaviors(), 1);
}

namespace {

// A behavior that will not belong to any handler.
struct TRefusingBehavior : TBehavior {
    // Throws for any non-null owner before the base call runs, so the base SetOwner is reached
    // only when the owner is being cleared.
    void SetOwner(TEventHandler* owner) override {
        if (owner) ThrowException_AC(paramErr, "refused");
        TBehavior::SetOwner(owner);
    }
};

}  // namespace

// A behavior put in after another, or at the head, takes that place; the last one added after
// stays last; one that has an owner, or a place not in the chain, is refused, and one that
// refuses its owner leaves the chain as it was.
TEST(EventHandler, BehaviorsGoInWhereTheyAreInserted) {
    // Traced: c at the head gives c; a at the head gives a c; b after a gives a b c; d after c
    // gives a b c d; AddBehavior e gives a b c d e.
    TView view, other;
    auto* a = new TBehavior('aaaa');
    auto* c = new TBehavior('cccc');
    view.InsertBehavior(c, nullptr);
    view.InsertBehavior(a, nullptr);
    auto* b = new TBehavior('bbbb');
    view.InsertBehavior(b, a);
    auto* d = new TBehavior('dddd');
    view.InsertBehavior(d, c);
    auto* e = new TBehavior('eeee');
    view.AddBehavior(e);
    std::string order;
    // Each identifier repeats one letter four times. Shifting right by 24 keeps the top byte,
    // which is that letter, so walking the chain spells the order.
    for (TBehavior* x = view.GetFirstBehavior(); x; x = x->GetNextBehavior()) order += char(x->GetIdentifier() >> 24);
    EXPECT_EQ(order, "abcde");
    EXPECT_EQ(d->GetOwner(), &view);
    EXPECT_EQ(ErrorOf([&] { view.InsertBehavior(b, nullptr); }), paramErr);
    auto* stranger = new TBehavior;
    other.AddBehavior(stranger);
    auto* f = new TBehavior('ffff');
    // stranger belongs to other, so it is no place in view's chain. The insert throws and f stays
    // unowned, so the test deletes f itself.
    EXPECT_EQ(ErrorOf([&] { view.InsertBehavior(f, stranger); }), paramErr);
    EXPECT_EQ(f->GetOwner(), nullptr);
    delete f;
    // Tries the head, the middle and the tail. Each refusal must leave refusing unowned and
    // unlinked, and the chain must still read abcde afterwards. So a SetOwner that throws leaves
    // no trace in the chain, which is what makes the stack object usable here.
    for (TBehavior* place : {static_cast<TBehavior*>(nullptr), b, e}) {
        TRefusingBehavior refusing;
        EXPECT_EQ(ErrorOf([&] { view.InsertBehavior(&refusing, place); }), paramErr);
        EXPECT_EQ(refusing.GetOwner(), nullptr);
        EXPECT_EQ(refusing.GetNextBehavior(), nullptr);
    }
    order.clear();
    for (TBehavior* x = view.GetFirstBehavior(); x; x = x->GetNextBehavior()) order += char(x->GetIdentifier() >> 24);
    EXPECT_EQ(order, "abcde");
    auto* g = new TBehavior('gggg');
    view.AddBehavior(g);
    // e is still the tail after the refused inserts, so AddBehavior links g after it.
    EXPECT_EQ(e->GetNextBehavior(), g);
}

// The test passes only if destroying a view with a 200000-link chain does not run out of stack.
TEST(EventHandler, ALongBehaviorChainIsFreedWithoutRecursion) {
    auto handler = std::make_unique<TView>();
    for (int i = 0; i < 200000; ++i) handler->AddBehavior(new TBehavior);
    EXPECT_EQ(handler->CountBehaviors(), 200000);
    handler.reset();
}

// The results show entries are sorted by priority, and a new entry goes after the existing entries
// of its own priority. a, b and c give b c a, then b at kAdornLast is appended as a second entry,
// which raises its use count to 2. RemoveAdorner drops every entry of that adorner, so the size
// goes from 4 to 2.
TEST(AdornerList, KeepsPriorityOrderAndRefusesDuplicates) {
    TAdornerList list;
    TAdorner a('aaaa', false), b('bbbb', false), c('cccc', false);
    EXPECT_TRUE(list.AddAdorner(&a, kAdornAfter));
    EXPECT_TRUE(list.AddAdorner(&b, kDrawView));
    EXPECT_TRUE(list.AddAdorner(&c, kDrawView));  // after the entries of its priority
    EXPECT_FALSE(list.AddAdorner(&b, kDrawView));
    EXPECT_TRUE(list.AddAdorner(&b, kAdornLast));  // another priority is another entry
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list.At(0).fAdorner, &b);
    EXPECT_EQ(list.At(1).fAdorner, &c);
    EXPECT_EQ(list.At(2).fAdorner, &a);
    EXPECT_EQ(list.At(3).fAdorner, &b);
    EXPECT_EQ(b.GetUseCount(), 2);
    EXPECT_TRUE(list.RemoveAdorner(&b));
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(b.GetUseCount(), 0);
    EXPECT_FALSE(list.RemoveAdorner(&b));
    list.RemoveAll();
}

// Closing the inner scope drops shared's use count from 2 to 1 while it stays alive. Closing the
// outer scope drops the count to 0 and frees it. The draw adorner's count returns to 0, but it is
// not freed.
TEST(AdornerList, TheLastListToLetGoFreesAFreeOnDeletionAdorner) {
    SInt32 living = 0;
    auto* shared = new TCountedAdorner(living);
    {
        TView first;
        {
            TView second;
            first.AddAdorner(shared, kAdornAfter);
            second.AddAdorner(shared, kAdornAfter);
            first.AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
        }
        EXPECT_EQ(living, 1);
        EXPECT_EQ(shared->GetUseCount(), 1);
    }
    EXPECT_EQ(living, 0);
    EXPECT_EQ(TAdorner::fgDrawAdorner->GetUseCount(), 0);  // the shared ones are never freed
}

// Both views count one reference to environment, and second also takes first's adorner list. After
// first is destroyed, the environment is still alive and second's list still holds its draw entry.
// Setting nullptr then drops the last reference and destroys the environment.
TEST(View, DrawingEnvironmentsAndAdornerListsAreSharedByCount) {
    struct TCountedEnvironment : TDrawingEnvironment {
        explicit TCountedEnvironment(SInt32& living) : fLiving(living) { ++fLiving; }
        ~TCountedEnvironment() override { --fLiving; }
        SInt32& fLiving;
    };
    SInt32 living = 0;
    auto first = std::make_unique<TView>();
    auto second = std::make_unique<TView>();
    auto* environment = new TCountedEnvironment(living);
    first->SetDrawingEnvironment(environment);
    second->SetDrawingEnvironment(environment);
    first->AddAdorner(TAdorner::fgDrawAdorner, kDrawView);
    second->SetAdornerList(first->GetAdornerList());
    EXPECT_EQ(environment->GetRefCount(), 2);

    first.reset();
    EXPECT_EQ(living, 1);
    EXPECT_EQ(second->GetAdornerList()->GetSize(), 1);
    second->SetDrawingEnvironment(nullptr);
    EXPECT_EQ(living, 0);
}

TEST(AdornerList, AnAdornerGivenToTheListsGoesWithTheLastOne) {
    SInt32 living = 0;
    auto* adorner = new TCountedAdorner(living);
    // Even with free-on-deletion turned off, GiveToLists makes the last list that holds the
    // adorner free it, so living returns to 0.
    adorner->SetFreeOnDeletion(false);
    adorner->GiveToLists();
    {
        TView view;
        view.AddAdorner(adorner, kAdornAfter);
    }
    EXPECT_EQ(living, 0);
}
