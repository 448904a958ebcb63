/*
 * Table-driven tests check the view utilities. For each kind of view they check whether it refers
 * to a resource ID or to a string, whether it can take a default size, and which string list, old
 * resource ID and type it names. Other tests check what text GetTheText yields and walk view trees
 * for enabled dismissing controls. Default sizes are computed against a scoped resource file.
 * Further tests match popup items to an ID and give scroll bars their scroller's identifiers. The
 * last tests cover CViewsLeaving, which notes views to remove and removes them together when
 * TakeOut is called or when it goes out of scope.
 */
#include "app/manager/ViewUtilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/util/TextMeasures.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Cluster.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/EditText.h"
#include "framework/views/Icon.h"
#include "framework/views/Pattern.h"
#include "framework/views/Picture.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/StaticText.h"
#include "tests/app/ResourceTestSupport.h"
#include "tests/framework/menus/MenuTestSupport.h"

namespace {

// Default-constructs a T, runs setUp on it when one is given (an empty std::function is skipped),
// then returns it as a TView; T must be named explicitly because it cannot be deduced from a
// lambda.
template <class T>
std::unique_ptr<TView> Make(std::function<void(T&)> setUp = {}) {
    auto view = std::make_unique<T>();
    if (setUp) setUp(*view);
    return view;
}

// Each row: a view and what the lookups answer for it.
struct LookupCase {
    const char* what;
    std::function<std::unique_ptr<TView>()> make;
    // Expected answers of HasRefToRsrcID, HasRefToString and CanHaveDefaultSize for this row's
    // view.
    bool refToRsrc, refToString, defaultSize;
    // Expected GetStrListID; -1 means no list, and HasStrListID is expected true exactly when this
    // is not -1.
    SInt16 strListID;
    // Expected return of GetOldRsrcID; 0 with a type of four spaces marks a view that names no
    // resource.
    SInt16 rsrcID;
    ResType rsrcType;
};

// The "none" row yields a null pointer, so every lookup is also exercised on nullptr and must
// answer false, -1 and 0.
const LookupCase kLookups[] = {
    {"plain view", [] { return Make<TView>(); }, false, false, false, -1, 0, '    '},
    {"none", [] { return std::unique_ptr<TView>(); }, false, false, false, -1, 0, '    '},
    {"static text", [] { return Make<TStaticText>([](auto& v) {
                             // The first member of the reference, 130, is what GetStrListID must
                             // report; the index 2 does not show in any expectation.
                             v.SetTextRef({130, 2});
                         }); }, false, true, true, 130,
     0, '    '},
    {"edit text", [] { return Make<TEditText>([](auto& v) {
                           v.SetTextRef({131, 1});
                       }); }, false, true, true, 131, 0,
     '    '},
    {"button", [] { return Make<TButton>([](auto& v) {
                        v.SetTitleRef({132, 1});
                    }); }, false, true, true, 132, 0,
     '    '},
    {"check box", [] { return Make<TCheckBox>([](auto& v) {
                           v.SetTitleRef({133, 1});
                       }); }, false, true, true, 133, 0,
     '    '},
    {"radio", [] { return Make<TRadio>([](auto& v) {
                       v.SetTitleRef({134, 1});
                   }); }, false, true, true, 134, 0, '    '},
    {"radio without a list", [] { return Make<TRadio>(); }, false, true, true, -1, 0, '    '},
    {"popup",
     [] {
         return Make<TPopup>([](auto& v) {
             v.SetLabelRef({135, 1});
             // The menu ID, not the label's list 135, is what GetOldRsrcID reports, typed 'MENU'.
             v.SetMenuID(300);
         });
     },
     true, true, true, 135, 300, 'MENU'},
    {"picture", [] { return Make<TPicture>([](auto& v) { v.SetPictureRsrcID(400, false); }); }, true, true, true, -1,
     400, 'PICT'},
    {"small icon", [] { return Make<TSmallIcon>([](auto& v) { v.SetSmallIcon(401, false); }); }, true, true, true, -1,
     401, 'SICN'},
    {"black-and-white pattern",
     [] {
         return Make<TPattern>([](auto& v) {
             v.SetPatternRsrcID(402, false);
             // With colour preference off, this row expects the type 'PAT ' and no default size.
             v.SetPreferColor(false);
         });
     },
     true, true, false, -1, 402, 'PAT '},
    {"scroll bar", [] { return Make<TScrollBar>(); }, false, true, true, -1, 0, '    '},
    {"cluster", [] { return Make<TCluster>(); }, false, true, false, -1, 0, '    '},
};

TEST(ViewLookups, EachViewNamesItsResourceAndItsStringList) {
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.what);
        // A fresh view is built per row so no row's setup leaks into another.
        std::unique_ptr<TView> view = c.make();
        EXPECT_EQ(HasRefToRsrcID(view.get()), c.refToRsrc);
        EXPECT_EQ(HasRefToString(view.get()), c.refToString);
        EXPECT_EQ(CanHaveDefaultSize(view.get()), c.defaultSize);
        EXPECT_EQ(GetStrListID(view.get()), c.strListID);
        EXPECT_EQ(HasStrListID(view.get()), c.strListID != -1);
        // Starts at 0 while non-resource rows expect four spaces, so GetOldRsrcID must write the
        // type even when it reports no ID.
        ResType type = 0;
        EXPECT_EQ(GetOldRsrcID(view.get(), type), c.rsrcID);
        EXPECT_EQ(type, c.rsrcType);
    }
}

TEST(ViewLookups, AnIconNamesTheTypeItShows) {
    TIcon icon;
    icon.SetIconRsrcID(500, false);
    ResType type = 0;
    EXPECT_EQ(GetOldRsrcID(&icon, type), 500);
    // The expected type follows the icon's own IsColor answer rather than a fixed value, since
    // either is possible.
    EXPECT_EQ(type, icon.IsColor() ? ResType('cicn') : ResType('ICON'));
}

TEST(ViewText, TextsTitlesAndLabels) {
    TStaticText text;
    text.SetText("static", false);
    TButton button;
    button.SetTitle("OK", false);
    TCluster cluster;
    cluster.SetTitle("Group", false);
    TView plain;
    struct Case {
        const char* what;
        const TView* view;
        OSErr result;
        const char* text;
    };
    const Case kCases[] = {
        {"static text", &text, noErr, "static"},  {"button", &button, noErr, "OK"},
        {"cluster", &cluster, noErr, "Group"},    {"plain view", &plain, kViewHasNoTextErr, ""},
        {"none", nullptr, kViewHasNoTextErr, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Seeded with "stale" so the failing rows prove GetTheText clears the result to empty
        // rather than leaving old text.
        CStr255_AC result("stale");
        EXPECT_EQ(GetTheText(c.view, result), c.result);
        EXPECT_EQ(result.ToString(), c.text);
    }
}

TEST(Dismissers, EnabledDismissingControlsAtAnyDepth) {
    TView root;
    auto* group = new TView;
    root.AddSubView(group);
    auto* cancel = new TButton;
    cancel->SetMessage(kDismissMessage);
    // A disabled dismisser does not count, so the tree has none until the enabled OK button is
    // added.
    cancel->SetEnable(false);
    group->AddSubView(cancel);
    EXPECT_FALSE(HasEnabledDismisser(&root));
    auto* ok = new TButton;
    ok->SetMessage(kDismissMessage);
    group->AddSubView(ok);
    EXPECT_TRUE(HasEnabledDismisser(&root));
    // The group answers true only through its enabled subview, so IsEnabledDismisser looks at the
    // view and below, while HasEnabledDismisser looks only below.
    EXPECT_TRUE(IsEnabledDismisser(group));
    EXPECT_TRUE(IsEnabledDismisser(ok));
    EXPECT_FALSE(HasEnabledDismisser(ok));  // the view itself does not count
    EXPECT_FALSE(IsEnabledDismisser(cancel));
    EXPECT_FALSE(IsEnabledDismisser(nullptr));
}

TEST(DefaultSize, EachClassGetsItsOwnSize) {
    // Resource 600 exists only while this object lives; 601 is never added, so the "missing
    // picture" row keeps its 200 by 20 size.
    app_test::ScopedResFile file;
    file.Add('PICT', 600, {0, 0, 0, 0, 0, 0, 0, 30, 0, 40});
    // Button and edit text expect this height plus 4, static text exactly this height, each
    // keeping the width of 200.
    const SInt16 fontHeight = GetFontHt(CTextStyle_AC::kSystemStyle);
    struct Case {
        const char* what;
        std::function<std::unique_ptr<TView>()> make;
        CLongPoint_AC size;
    };
    const Case kCases[] = {
        {"horizontal scroll bar", [] { return Make<TScrollBar>(); }, {200, 16}},
        {"icon", [] { return Make<TIcon>(); }, {32, 32}},
        {"small icon", [] { return Make<TSmallIcon>(); }, {16, 16}},
        {"picture", [] { return Make<TPicture>([](auto& v) { v.SetPictureRsrcID(600, false); }); }, {40, 30}},
        {"missing picture", [] { return Make<TPicture>([](auto& v) { v.SetPictureRsrcID(601, false); }); }, {200, 20}},
        {"button", [] { return Make<TButton>(); }, {200, SInt32(fontHeight + 4)}},
        {"edit text", [] { return Make<TEditText>(); }, {200, SInt32(fontHeight + 4)}},
        {"static text", [] { return Make<TStaticText>(); }, {200, SInt32(fontHeight)}},
        {"plain view", [] { return Make<TView>(); }, {200, 20}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TView> view = c.make();
        // Every view starts at 200 by 20 so each expectation shows which dimension the class
        // replaces: a horizontal scroll bar keeps 200 and becomes 16 high.
        view->Resize(CLongPoint_AC(200, 20), false);
        CLongPoint_AC size;
        GetDefaultSize(size, view.get());
        EXPECT_EQ(size, c.size);
    }
    TScrollBar vertical;
    // Standing upright at 20 by 200, the bar keeps its height and takes 16 as its width.
    vertical.Resize(CLongPoint_AC(20, 200), false);
    CLongPoint_AC size;
    GetDefaultSize(size, &vertical);
    EXPECT_EQ(size, CLongPoint_AC(16, 200));
}

TEST(PopupMatching, TheItemThatStartsWithTheIDElseTheLastItem) {
    struct Case {
        SInt16 id;
        SInt16 item;
    };
    // The last two items ("-" and "Other") are never matched, even when they start with the ID.
    const Case kCases[] = {{128, 1}, {200, 2}, {999, 5}, {0, 5}, {-5, 5}, {300, 5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        TPopup popup;
        // The popup is rebuilt per case at item 1 so each match starts from the same state.
        popup.SetPopup(MenuOfTexts(300, {"  128  Alpha", "  200  Beta", "  400  Gamma", "  300  -", "Other"}), 1,
                       false);
        MatchPopupToRsrcID(c.id, &popup);
        EXPECT_EQ(popup.GetCurrentItem(), c.item);
    }
    TPopup single;
    // With one item, that item both matches 128 and is the last, so the expected result is 1
    // either way.
    single.SetPopup(MenuOfTexts(301, {"  128  Only"}), 1, false);
    MatchPopupToRsrcID(128, &single);
    EXPECT_EQ(single.GetCurrentItem(), 1);
}

TEST(ScrollBarNames, BarsTakeTheScrollersIdentifier) {
    TView superView;
    auto* vertical = new TScrollerScrollBar;
    auto* horizontal = new TScrollerScrollBar;
    superView.AddSubView(vertical);
    superView.AddSubView(horizontal);
    auto* scroller = new TScroller;
    superView.AddSubView(scroller);
    // After MatchScrollbars, the vertical bar is expected to carry 'scrv' and the horizontal
    // 'scrh', and the scroller records the same two IDs.
    scroller->SetIdentifier('scrl');
    scroller->SetScrollBar(kVSB, vertical);
    scroller->SetScrollBar(kHSB, horizontal);
    MatchScrollbars(scroller);
    EXPECT_EQ(vertical->GetIdentifier(), IdentifierType('scrv'));
    EXPECT_EQ(horizontal->GetIdentifier(), IdentifierType('scrh'));
    EXPECT_EQ(scroller->GetVertScrollBarID(), IdentifierType('scrv'));
    EXPECT_EQ(scroller->GetHorzScrollBarID(), IdentifierType('scrh'));
}

// Asked through a go gathered before some siblings left, each scroller finds what it finds by
// looking through the siblings there now; a sibling noted to leave in the go counts as gone.
TEST(ScrollBarsBeside, AGoGatheredBeforeViewsLeftAnswersAsTheSiblingsDo) {
    // Run twice: once removing each leaving view at once, once only noting it in the CViewsLeaving
    // go.
    for (const bool noted : {false, true}) {
        SCOPED_TRACE(noted ? "noted to leave" : "removed");
        TView superView;
        auto bar = [&](IdentifierType id) {
            auto* made = new TScrollerScrollBar;
            made->SetIdentifier(id);
            superView.AddSubView(made);
            return made;
        };
        auto scroller = [&](IdentifierType vertical) {
            auto* made = new TScroller;
            // Each scroller names only a vertical bar, so 'scrv' is claimed by one scroller and
            // 'bar1' by none.
            made->SetScrollBarIDs(vertical, kNoIdentifier);
            superView.AddSubView(made);
            return made;
        };
        TScrollerScrollBar* named = bar('scrv');
        TScrollerScrollBar* loose = bar('bar1');
        TScroller* naming = scroller('scrv');
        TScroller* asking = scroller(kNoIdentifier);
        // Holds the views taken out of the superview so they are destroyed at the end of each
        // pass.
        std::vector<std::unique_ptr<TView>> gone;
        CViewsLeaving going;
        auto leave = [&](TView* view) {
            if (noted)
                going.Leave(view);
            else
                gone.emplace_back(superView.RemoveSubView(view));
        };
        // Gathered while the scroller naming a bar is still there.
        EXPECT_EQ(ScrollBarsBeside(asking, nullptr, &going.Bars()), std::vector<TView*>{loose});
        // With no go passed, the siblings present answer the same, since nothing has left yet.
        EXPECT_EQ(ScrollBarsBeside(asking), std::vector<TView*>{loose});
        // Gone, it names nothing: both bars could be the other's, so neither is.
        leave(naming);
        EXPECT_TRUE(ScrollBarsBeside(asking, nullptr, &going.Bars()).empty());
        // With one of them gone too, the other is the one.
        leave(loose);
        EXPECT_EQ(ScrollBarsBeside(asking, nullptr, &going.Bars()), std::vector<TView*>{named});
        // Only in the removing pass does the plain call agree, since noted views stay subviews
        // until TakeOut.
        if (!noted) { EXPECT_EQ(ScrollBarsBeside(asking), std::vector<TView*>{named}); }
        EXPECT_EQ(going.IsOut(loose), true);
        EXPECT_EQ(going.IsOut(named), false);
        // Takes the noted views out now; in the removing pass they are already gone and nothing is
        // noted for them.
        going.TakeOut();
        for (TView* view : {static_cast<TView*>(naming), static_cast<TView*>(loose)}) {
            EXPECT_EQ(view->GetSuperView(), nullptr);
            // In the noting pass the detached views are only now handed to gone, which frees them.
            if (noted) gone.emplace_back(view);
        }
        // The named bar and the asking scroller remain.
        EXPECT_EQ(superView.CountSubViews(), 2);
    }
}

// Views noted to leave stay in their superviews until the go ends, then leave together, each
// superview keeping its other views in order; the views below a leaving one go along with it.
TEST(ViewsLeaving, TheNotedViewsLeaveTogetherWhenTheGoEnds) {
    TView root;
    std::vector<TView*> rows, leaves;
    // Leaves are numbered row by row, so leaves[r * 4 + l]: leaves[9] and leaves[10] sit in
    // rows[2].
    for (int r = 0; r < 3; ++r) {
        rows.push_back(new TView);
        root.AddSubView(rows.back());
        for (int l = 0; l < 4; ++l) {
            leaves.push_back(new TView);
            rows.back()->AddSubView(leaves.back());
        }
    }
    std::vector<std::unique_ptr<TView>> out;
    {
        CViewsLeaving going;
        // leaves[1] is noted twice yet leaves once; leaves[9] is noted on its own although its row
        // rows[2] also leaves.
        for (TView* view : {leaves[1], rows[2], leaves[9], leaves[3], leaves[1]}) going.Leave(view);
        // Nothing has moved yet while the go is alive.
        EXPECT_EQ(root.CountSubViews(), 3);
        EXPECT_EQ(rows[0]->CountSubViews(), 4);
        EXPECT_TRUE(going.IsOut(leaves[3]));
        EXPECT_FALSE(going.IsOut(leaves[2]));
        // leaves[10] is not noted itself but goes with rows[2].
        EXPECT_TRUE(going.LeavesWithSuperView(leaves[10]));
        EXPECT_FALSE(going.LeavesWithSuperView(leaves[1])) << "the view itself leaves, not its superview";
        EXPECT_FALSE(going.LeavesWithSuperView(leaves[0]));
    }
    for (TView* view : {leaves[1], leaves[3], leaves[9], rows[2]}) {
        EXPECT_EQ(view->GetSuperView(), nullptr);
        // out takes the detached views so they are freed at the end of the test.
        out.emplace_back(view);
    }
    EXPECT_EQ(root.CountSubViews(), 2);
    ASSERT_EQ(rows[0]->CountSubViews(), 2);
    EXPECT_EQ(rows[0]->GetSubView(0), leaves[0]);
    // Row 0 keeps its other views in their old order, leaves 0 and 2.
    EXPECT_EQ(rows[0]->GetSubView(1), leaves[2]);
    // rows[2] keeps leaves 8, 10 and 11, having lost only leaves[9], which was noted on its own.
    EXPECT_EQ(rows[2]->CountSubViews(), 3);
    EXPECT_EQ(leaves[10]->GetSuperView(), rows[2]);
}

}  // namespace
