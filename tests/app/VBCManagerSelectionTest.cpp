// The selection of a view resource: the list and the special view, stepping through the tree
// with wrap and beep, unique identifiers, and copying the selected views into a clipboard image.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "editor/worksheet/InterAction.h"
#include "framework/views/ScrollBar.h"
#include "streams/EditorSettings.h"
#include "tests/app/ViewWritingTestSupport.h"

namespace {

using namespace app_test;

// R: A (A1, A2 (A2a)), B, C (C1): depth first A, A1, A2, A2a, B, C, C1.
const std::vector<std::pair<IdentifierType, IdentifierType>> kTree = {
    {'A   ', 0}, {'A1  ', 'A   '}, {'A2  ', 'A   '}, {'A2a ', 'A2  '}, {'B   ', 0}, {'C   ', 0}, {'C1  ', 'C   '},
};

// Each test starts from a fresh document with one new view resource and its manager; fViews maps
// identifiers to the views NewView made, and tests clear it before rebuilding a tree so that loops
// over fViews and lookups through V see only the current tree.
class VBCManagerSelectionTest : public ViewDocumentFixture {
protected:
    void SetUp() override {
        ViewDocumentFixture::SetUp();
        // The file holds one 'View' resource numbered 300; if opening it fails, the fatal
        // assertion ends SetUp and gtest skips the test body.
        fDocument = Open(MakeFile("Selection.rsrc", {{'View', 300, "Other", {0x03, 0x00, 0x00, 0x00}}}));
        ASSERT_NE(fDocument, nullptr);
        fManager = fDocument->AddNewView(CStr255_AC("Selection"), 500, 'View', false);
    }

    // Each view is 20 by 20 at the origin and gets a TInterAction bound to the manager, which is
    // what Hilited later finds; a repeated identifier overwrites the earlier entry in fViews.
    TView* NewView(TView& super, IdentifierType id) {
        auto* view = new TView(CLongPoint_AC(0, 0), CLongPoint_AC(20, 20));
        view->SetIdentifier(id);
        view->AddBehavior(new TInterAction(view, fManager, CStr255_AC()));
        super.AddSubView(view);
        fViews[id] = view;
        return view;
    }

    // The tree above under the proto view, or under a proto window when `inWindow`.
    void MakeTree(bool inWindow, const std::vector<std::pair<IdentifierType, IdentifierType>>& tree = kTree) {
        // Every call builds a new proto view, so earlier trees are not reached through the
        // manager's proto view any more.
        fManager->CreateNewProtoView();
        TWindow* window = inWindow ? new TWindow : nullptr;
        TView& top = window ? static_cast<TView&>(*window) : *fManager->GetProtoViewIfRead();
        // Rows must name a parent before its children, since fViews.at throws std::out_of_range
        // for an identifier not yet made; a parent of 0 puts the view directly under top.
        for (const auto& [id, parent] : tree) NewView(parent ? *fViews.at(parent) : top, id);
        if (window) {
            window->Resize(CLongPoint_AC(200, 100), false);
            // Once the window is installed, the tests take V('R   ') to be the view holding the
            // top-level views; the copy test checks its shape is A(A1,A2(A2a)),B,C(C1).
            fManager->InstallProtoWindow(window);
        }
    }

    // 'R   ' is never stored in fViews, so it is looked up from the manager each time; any other
    // unknown identifier throws.
    TView* V(IdentifierType id) const { return id == 'R   ' ? fManager->GetProtoViewIfRead() : fViews.at(id); }

    // The tree below a view as text, each view's subviews in order: "A(A1,A2(A2a)),B".
    static std::string Shape(const TView* view) {
        std::string shape;
        for (SInt32 i = 0; i < view->CountSubViews(); ++i) {
            const TView* sub = view->GetSubView(i);
            if (i > 0) shape += ",";
            const IdentifierType id = sub->GetIdentifier();
            // The identifier is read as four bytes, high byte first, and spaces are dropped, so
            // 'A2a ' gives "A2a" and 'A   ' gives "A".
            for (int shift = 24; shift >= 0; shift -= 8)
                if (char c = char(id >> shift); c != ' ') shape += c;
            // Parentheses appear only for views with subviews, and commas only between siblings,
            // so the kTree root gives "A(A1,A2(A2a)),B,C(C1)".
            if (sub->CountSubViews() > 0) shape += "(" + Shape(sub) + ")";
        }
        return shape;
    }

    static bool Hilited(const TView* view) {
        // A view with no TInterAction, such as a scroll bar added by hand, counts as not hilited.
        const TInterAction* interaction = GetInterAction(view);
        return interaction && interaction->IsSelected();
    }

    TProtoDocument* fDocument = nullptr;
    CVBCManager* fManager = nullptr;
    std::map<IdentifierType, TView*> fViews;
};

TEST_F(VBCManagerSelectionTest, TheListKeepsEachViewOnceAndTheSpecialViewFollowsIt) {
    MakeTree(true);
    CVBCManager& m = *fManager;
    m.AddViewToSelection(V('A   '));
    // The second add of the same view is ignored, so the count stays at 1.
    m.AddViewToSelection(V('A   '));
    EXPECT_EQ(m.CountSelectedViews(true), 1);
    EXPECT_EQ(m.GetSpecialView(), V('A   '));
    EXPECT_TRUE(Hilited(V('A   ')));
    m.AddViewToSelection(V('B   '));
    EXPECT_EQ(m.GetSpecialView(), V('A   ')) << "only the first of a list becomes special";
    m.RemoveViewFromSelection(V('A   '));
    EXPECT_FALSE(Hilited(V('A   ')));
    EXPECT_EQ(m.GetSpecialView(), V('B   '));
    m.RemoveViewFromSelection(V('B   '));
    EXPECT_EQ(m.GetSpecialView(), nullptr);
    EXPECT_FALSE(m.AnyViewsSelected(true));

    // The proto view stands for the window: it counts only when asked to.
    m.AddViewToSelection(V('R   '));
    // The flag says whether the proto view counts: with only R selected, true finds a selection
    // and false finds none.
    EXPECT_TRUE(m.AnyViewsSelected(true));
    EXPECT_FALSE(m.AnyViewsSelected(false));
    m.AddViewToSelection(V('A1  '));
    m.AddViewToSelection(V('C1  '));
    // Selected are R, A1 and C1: without R the count is 2, with it 3.
    EXPECT_EQ(m.CountSelectedViews(false), 2);
    EXPECT_EQ(m.CountSelectedViews(true), 3);
    EXPECT_EQ(m.FirstFromSelectionList(true), V('R   '));
    // With false the proto view is skipped and the first real view in the list, A1, is returned.
    EXPECT_EQ(m.FirstFromSelectionList(false), V('A1  '));
    m.ClearSelections();
    EXPECT_FALSE(Hilited(V('A1  ')) || Hilited(V('C1  ')));
    EXPECT_EQ(m.GetSpecialView(), nullptr);

    // Cleared, each view is selectable again, once, in the order it comes.
    for (IdentifierType id : {'C1  ', 'A1  ', 'C1  ', 'R   '}) m.AddViewToSelection(V(id));
    ASSERT_EQ(m.CountSelectedViews(true), 3);
    // The selection list is indexed from 1.
    EXPECT_EQ(m.GetSelectionList()->At(1), V('C1  '));
    EXPECT_EQ(m.GetSelectionList()->At(2), V('A1  '));
    EXPECT_EQ(m.GetSelectionList()->At(3), V('R   '));
    m.RemoveViewFromSelection(V('A1  '));
    // Removing a view that is no longer selected changes nothing; the count below stays 2.
    m.RemoveViewFromSelection(V('A1  '));
    EXPECT_FALSE(m.IsViewSelected(V('A1  ')));
    EXPECT_EQ(m.CountSelectedViews(true), 2);
    m.AddViewToSelection(V('A1  '));
    // A view selected again goes to the end of the list, not back to its old place.
    EXPECT_EQ(m.GetSelectionList()->At(3), V('A1  '));
}

// Taking several views out of the selection at once leaves what taking them out one at a time
// leaves: the others in their order, the special view, the hiliting.
TEST_F(VBCManagerSelectionTest, ViewsLeaveTheSelectionTogetherAsOneByOne) {
    struct Row {
        const char* what;
        std::vector<IdentifierType> selected, leaving;
    };
    const Row rows[] = {
        {"the special view first", {'A   ', 'B   ', 'C1  '}, {'A   '}},
        {"all but the last", {'A   ', 'A1  ', 'B   ', 'C1  '}, {'A   ', 'A1  ', 'B   '}},
        {"all of them", {'B   ', 'A2a ', 'C   '}, {'C   ', 'B   ', 'A2a '}},
        {"some not selected", {'A1  ', 'C   '}, {'B   ', 'C   ', 'C   '}},
        {"the proto view stays first", {'R   ', 'A   ', 'B   '}, {'A   ', 'B   '}},
    };
    // The state text holds the special view's identifier (0 for none), the list in order, then the
    // hilited views in identifier order, because std::map iterates sorted by key; identifiers are
    // printed as numbers.
    auto state = [this] {
        std::string text =
            "special " + std::to_string(fManager->GetSpecialView() ? fManager->GetSpecialView()->GetIdentifier() : 0) +
            ":";
        // The loop checks the list pointer on each pass, so a missing list gives an empty list
        // part instead of a null dereference.
        for (ArrayIndex_AC i = 1; fManager->GetSelectionList() && i <= fManager->GetSelectionList()->GetSize(); ++i)
            text += " " + std::to_string(fManager->GetSelectionList()->At(i)->GetIdentifier());
        for (const auto& [id, view] : fViews)
            if (Hilited(view)) text += " hilited " + std::to_string(id);
        return text;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string oneByOne;
        // The one-at-a-time pass must run first: it fills oneByOne, which the together pass is
        // compared with.
        for (bool together : {false, true}) {
            fViews.clear();
            // Each pass builds a new tree and selects the row's views again, so both passes start
            // from the same selection.
            MakeTree(true);
            for (IdentifierType id : row.selected) fManager->AddViewToSelection(V(id));
            std::vector<TView*> leaving;
            for (IdentifierType id : row.leaving) leaving.push_back(V(id));
            if (together) {
                fManager->RemoveViewsFromSelection(leaving);
                EXPECT_EQ(state(), oneByOne);
            } else {
                for (TView* view : leaving) fManager->RemoveViewFromSelection(view);
                oneByOne = state();
            }
            // This also covers the row whose leaving list names an unselected view and names C
            // twice.
            for (TView* view : leaving) EXPECT_FALSE(fManager->IsViewSelected(view));
        }
    }
}

// A tree made again (its views may stand where the old ones stood) starts with nothing selected,
// and Select All takes every view of it.
TEST_F(VBCManagerSelectionTest, ANewTreeIsSelectedWholeByItself) {
    for (bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow);
        // The second build checks that a new tree starts unselected even though the tree before it
        // was wholly selected.
        for (int time = 0; time < 2; ++time) {
            fViews.clear();
            MakeTree(inWindow);
            for (const auto& [id, view] : fViews) EXPECT_FALSE(fManager->IsViewSelected(view)) << id;
            fManager->SelectAllViews();
            for (const auto& [id, view] : fViews) EXPECT_TRUE(fManager->IsViewSelected(view)) << id;
            // The count leaves out the proto view, so it equals the seven views of kTree in both
            // modes.
            EXPECT_EQ(fManager->CountSelectedViews(false), SInt32(kTree.size()));
        }
    }
}

TEST_F(VBCManagerSelectionTest, TheSuperestSelectedViewIsTheHighestSelectedAncestor) {
    MakeTree(false);
    fManager->AddViewToSelection(V('A   '));
    fManager->AddViewToSelection(V('A2  '));
    // Both A2 and A are selected ancestors of A2a; the higher one, A, is returned.
    EXPECT_EQ(fManager->SuperestSelectedView(V('A2a ')), V('A   '));
    EXPECT_EQ(fManager->SuperestSelectedView(V('A   ')), nullptr) << "the view itself does not count";
    // C1's only ancestor C is not selected, so there is none.
    EXPECT_EQ(fManager->SuperestSelectedView(V('C1  ')), nullptr);
    EXPECT_EQ(fManager->SuperestSelectedView(nullptr), nullptr);
}

// One step from the special view (none: 0) in depth-first order.
TEST_F(VBCManagerSelectionTest, SelectNextAndPreviousStepDepthFirstAndWrap) {
    struct Row {
        bool window;
        IdentifierType from;
        bool previous;
        IdentifierType to;
    };
    // With a window, R takes a place in the cycle between C1 and A: forward from C1 gives R, then
    // A; without one, C1 wraps to A. Starting with nothing selected, forward gives the first (A,
    // or R with a window) and back gives the last, C1.
    const Row rows[] = {
        {false, 'A   ', false, 'A1  '}, {false, 'A1  ', false, 'A2  '}, {false, 'A2a ', false, 'B   '},
        {false, 'C1  ', false, 'A   '}, {true, 'C1  ', false, 'R   '},  {true, 'R   ', false, 'A   '},
        {false, 'A1  ', true, 'A   '},  {false, 'B   ', true, 'A2a '},  {false, 'A   ', true, 'C1  '},
        {true, 'A   ', true, 'R   '},   {true, 'R   ', true, 'C1  '},   {false, 0, false, 'A   '},
        {true, 0, false, 'R   '},       {false, 0, true, 'C1  '},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.window) + " " + std::to_string(row.from) + (row.previous ? " back" : ""));
        fViews.clear();
        MakeTree(row.window);
        // A from of 0 leaves the selection empty.
        if (row.from) fManager->AddViewToSelection(V(row.from));
        // The count is reset so that only a beep from this one step is seen.
        ResetSysBeepCount();
        fManager->SelectNextView(row.previous);
        // The step replaces the selection with exactly the one new view.
        EXPECT_EQ(fManager->CountSelectedViews(true), 1);
        EXPECT_EQ(fManager->GetSpecialView(), V(row.to));
        EXPECT_EQ(GetSysBeepCount(), 0u);
    }
}

TEST_F(VBCManagerSelectionTest, ALoneViewStaysSelectedWithABeep) {
    for (bool previous : {false, true}) {
        fViews.clear();
        // With a single view there is nothing else to step to, in either direction.
        MakeTree(false, {{'solo', 0}});
        fManager->AddViewToSelection(V('solo'));
        ResetSysBeepCount();
        fManager->SelectNextView(previous);
        EXPECT_EQ(fManager->GetSpecialView(), V('solo'));
        EXPECT_EQ(GetSysBeepCount(), 1u);
    }
}

// A scroller's scroll bars are never selected, by select all or by stepping; what they hold is.
TEST_F(VBCManagerSelectionTest, ScrollBarsOfAScrollerArePassedOver) {
    MakeTree(false, {{'scrl', 0}, {'cont', 'scrl'}});
    // The bar is added directly, not through NewView, so it has no TInterAction and no fViews
    // entry; V('vbar') would throw.
    auto* bar = new TScrollerScrollBar;
    bar->SetIdentifier('vbar');
    V('scrl')->AddSubView(bar);
    // insd lies inside the bar, so the bar is skipped but the views it holds are still reached.
    NewView(*bar, 'insd');
    NewView(*fManager->GetProtoViewIfRead(), 'last');
    fManager->SelectAllViews();
    EXPECT_FALSE(fManager->IsViewSelected(bar));
    for (IdentifierType id : {'scrl', 'cont', 'insd', 'last'}) EXPECT_TRUE(fManager->IsViewSelected(V(id))) << id;

    fManager->ClearSelections();
    fManager->AddViewToSelection(V('cont'));
    // Forward from cont passes over the bar and lands on insd inside it; back from insd returns to
    // cont.
    fManager->SelectNextView(false);
    EXPECT_EQ(fManager->GetSpecialView(), V('insd'));
    fManager->SelectNextView(true);
    EXPECT_EQ(fManager->GetSpecialView(), V('cont'));
}

TEST_F(VBCManagerSelectionTest, UniqueIdentifiersCountUpFromTheRight) {
    struct Row {
        std::vector<std::string> inUse;
        std::string wanted, given;
    };
    std::vector<std::string> oneToNine;
    for (char c = '1'; c <= '9'; ++c) oneToNine.push_back(std::string("but") + c);
    std::vector<std::string> upToBu10 = oneToNine;
    upToBu10.insert(upToBu10.end(), {"butn", "but0"});
    // A free identifier is kept; a taken one gets digits from the right, trying 0 first, then 1
    // and so on, taking the first not in use. With butn and but0 through but9 all in use, the
    // number goes to 10, written in the last two characters: bu10. With but1 and but3 in use, but2
    // is the first gap.
    const Row rows[] = {
        {{}, "butn", "butn"},
        {{"butn"}, "butn", "but0"},
        {{"butn", "but0"}, "butn", "but1"},
        {upToBu10, "butn", "bu10"},
        {{"butn", "but0", "but1", "but3"}, "butn", "but2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        fViews.clear();
        std::vector<std::pair<IdentifierType, IdentifierType>> tree;
        auto code = [](const std::string& s) {
            // Packs four characters high byte first, the same layout as a four-character literal
            // such as 'butn'; every string here has exactly four characters.
            return IdentifierType((s[0] << 24) | (s[1] << 16) | (s[2] << 8) | s[3]);
        };
        for (const std::string& id : row.inUse) tree.push_back({code(id), 0});
        MakeTree(false, tree);
        IdentifierType id = code(row.wanted);
        // The result is read back from id, so the call writes the new identifier into it.
        fManager->CreateUniqueIDType(id);
        EXPECT_EQ(id, code(row.given));
    }
}

// The copied views come back from the image: inside a 'CCCP' view, or inside a copy of the window
// when the window is selected; a selected subview of a copied view is copied with it, once. The
// tree is left as it was.
TEST_F(VBCManagerSelectionTest, CopiedViewsGoIntoOneContainer) {
    struct Row {
        bool windowSelected;
        std::vector<IdentifierType> selected;
        std::vector<IdentifierType> copied;
    };
    // A selected view that lies inside another selected view is not copied again at the top: A2a
    // goes with A2, A1 with A. Top-level copies keep the order of selection, C before A. With only
    // the window selected, the copy is a window with no subviews.
    const Row rows[] = {
        {false, {'A2  ', 'A2a ', 'C   '}, {'A2  ', 'C   '}},
        {true, {'A2a ', 'A2  ', 'B   '}, {'A2  ', 'B   '}},
        {true, {}, {}},
        // Lent out of order, among views that stay, from several superviews.
        {false, {'C   ', 'A   '}, {'C   ', 'A   '}},
        {false, {'B   '}, {'B   '}},
        {false, {'C1  ', 'A2a ', 'A1  ', 'B   '}, {'C1  ', 'A2a ', 'A1  ', 'B   '}},
        {true, {'C   ', 'B   ', 'A   ', 'A1  '}, {'C   ', 'B   ', 'A   '}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.windowSelected) + " " + std::to_string(row.selected.size()));
        fViews.clear();
        MakeTree(true);
        // The window's identifier is set so the copy can be told to be a copy of it.
        fManager->GetProtoWindow()->SetIdentifier('wind');
        if (row.windowSelected) fManager->AddViewToSelection(V('R   '));
        for (IdentifierType id : row.selected) fManager->AddViewToSelection(V(id));

        std::unique_ptr<CHandleStream_AC> stream;
        OwnedHandle image(NewViewRsrc(500, stream, *fManager));
        TemplateList_AC<TView> done;
        // The views are written into the handle through the stream, with a fresh empty list passed
        // in.
        fManager->SaveSelectedViews(image.get(), *stream, done);
        // The stream is destroyed before the handle is read back, while image keeps holding the
        // handle.
        stream.reset();

        // The tree is as it was.
        TView* root = V('R   ');
        EXPECT_EQ(Shape(root), "A(A1,A2(A2a)),B,C(C1)");
        // Beyond the shape, these check that the same view objects stand in their old places after
        // saving.
        ASSERT_EQ(root->CountSubViews(), 3);
        EXPECT_EQ(root->GetSubView(0), V('A   '));
        EXPECT_EQ(V('A   ')->GetSubView(1), V('A2  '));
        EXPECT_EQ(root->GetSubView(2), V('C   '));

        std::unique_ptr<TView> copy;
        {
            // Editor mode is on only for the read; the scope ends at the closing brace.
            CEditorModeScope editorMode(*gProtoViewServer, true);
            copy.reset(gProtoViewServer->ReadViewsFromHandle(nullptr, image.get(), CLongPoint_AC()));
        }
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(dynamic_cast<TWindow*>(copy.get()) != nullptr, row.windowSelected);
        EXPECT_EQ(copy->GetIdentifier(), row.windowSelected ? IdentifierType('wind') : IdentifierType('CCCP'));
        ASSERT_EQ(copy->CountSubViews(), SInt32(row.copied.size()));
        for (size_t i = 0; i < row.copied.size(); ++i)
            EXPECT_EQ(copy->GetSubView(SInt32(i))->GetIdentifier(), row.copied[i]);
        // When A2 is copied, its subview A2a comes back inside it, exactly once.
        if (!row.copied.empty() && row.copied[0] == 'A2  ') {
            ASSERT_EQ(copy->GetSubView(0)->CountSubViews(), 1);
            EXPECT_EQ(copy->GetSubView(0)->GetSubView(0)->GetIdentifier(), IdentifierType('A2a '));
        }
    }
}

// A copied window is written and read back at once, with the image's spare room after it: the
// read takes only what was written: the image is the same whatever bytes that room holds.
TEST_F(VBCManagerSelectionTest, ACopiedWindowIsReadBackFromWhatWasWrittenOnly) {
    // As the preferences have it unless changed: the bytes after a view's fields are looked at.
    const bool allow = true;
    // The setting is read through a global pointer; it is pointed at a local true and set back by
    // the scope guard, also when a fatal assertion returns early.
    const bool* before = gAllowExtraDataPref;
    gAllowExtraDataPref = &allow;
    CScopeExit_AC restore([before] { gAllowExtraDataPref = before; });
    std::optional<std::string> first;
    // Each fill value leaves different bytes in the room after start before saving.
    for (UInt8 fill : {UInt8(0x00), UInt8(0x01), UInt8(0x03), UInt8(0x7F), UInt8(0xFF)}) {
        SCOPED_TRACE(int(fill));
        fViews.clear();
        MakeTree(true);
        fManager->GetProtoWindow()->SetIdentifier('wind');
        fManager->GetProtoWindow()->SetViewVersion(kViewVersion3);
        fManager->AddViewToSelection(V('R   '));
        fManager->AddViewToSelection(V('B   '));

        std::unique_ptr<CHandleStream_AC> stream;
        OwnedHandle image(NewViewRsrc(500, stream, *fManager));
        // start is where NewViewRsrc left the stream; everything from there to 8192 bytes is
        // overwritten with the fill.
        const SInt32 start = stream->GetPosition();
        stream->SetSize(8192);
        std::memset(*image.get() + start, fill, size_t(8192 - start));
        // Writing begins at start again, over the fill.
        stream->SetPosition(start);
        TemplateList_AC<TView> done;
        fManager->SaveSelectedViews(image.get(), *stream, done);
        stream.reset();
        // The whole handle, at whatever size it has after saving, is compared; equal bytes for
        // every fill mean none of the fill is left in it.
        const std::string bytes(*image.get(), size_t(GetHandleSize(image.get())));
        // The first fill's bytes are kept as the reference for the later ones.
        if (!first) first = bytes;
        EXPECT_EQ(bytes, *first);

        std::unique_ptr<TView> copy;
        {
            CEditorModeScope editorMode(*gProtoViewServer, true);
            copy.reset(gProtoViewServer->ReadViewsFromHandle(nullptr, image.get(), CLongPoint_AC()));
        }
        // With the window and B selected, the copy must be a window holding only B.
        ASSERT_NE(dynamic_cast<TWindow*>(copy.get()), nullptr);
        EXPECT_EQ(copy->GetIdentifier(), IdentifierType('wind'));
        ASSERT_EQ(copy->CountSubViews(), 1);
        EXPECT_EQ(copy->GetSubView(0)->GetIdentifier(), IdentifierType('B   '));
    }
}

}  // namespace
