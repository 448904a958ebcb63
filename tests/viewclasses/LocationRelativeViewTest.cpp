// The location-relative view: it follows its superview's size changes as its flags say, keeps
// its flags through a stream, is edited by its panel, and every helper's view comes out of the
// 3.0 Rez writer with the items of its own class.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Handles.h"
#include "framework/views/Cluster.h"
#include "framework/views/SubViewLookup.h"
#include "streams/ProtoViewServer.h"
#include "tests/app/AppTestSupport.h"
#include "tests/rez/RezTestSupport.h"
#include "viewclasses/LocationRelativeView.h"
#include "viewclasses/ViewHelperBlocks.h"
#include "attributes/HelperBlocks.h"
#include "viewclasses/ViewHelpers.h"

namespace {

// Each case resizes a 200 by 100 superview; on each flagged axis the view's location moves by the
// superview's size change, and its size stays fixed.
struct FollowCase {
    const char* what;
    bool horizontally, vertically;
    CLongPoint_AC superSizeAfter;  // from 200 wide, 100 high; (h, v)
    CLongPoint_AC locationAfter;   // from (10, 20)
};
const FollowCase kFollowing[] = {
    {"both, grown", true, true, {230, 140}, {40, 60}},
    {"horizontally, grown", true, false, {230, 140}, {40, 20}},
    {"vertically, grown", false, true, {230, 140}, {10, 60}},
    {"both, shrunk", true, true, {150, 90}, {-40, 10}},
    {"neither, grown", false, false, {230, 140}, {10, 20}},
    {"both, same size", true, true, {200, 100}, {10, 20}},
};

TEST(LocationRelativeView, FollowsTheSuperviewsSizeChangeAsItsFlagsSay) {
    for (const FollowCase& c : kFollowing) {
        SCOPED_TRACE(c.what);
        TView super(CLongPoint_AC(5, 5), CLongPoint_AC(200, 100));
        // Passing the superview to the constructor attaches the view to it; the superview owns it
        // afterwards, so the test never deletes it.
        auto* view = new TLocationRelativeView(c.horizontally, c.vertically, &super, CLongPoint_AC(10, 20),
                                               CLongPoint_AC(30, 16), sizeFixed, sizeFixed);
        ASSERT_EQ(view->GetSuperView(), &super);
        super.Resize(c.superSizeAfter, false);
        EXPECT_EQ(view->GetLocation(), c.locationAfter);
        EXPECT_EQ(view->GetSize(), CLongPoint_AC(30, 16));
    }
}

// Only size changes move the view: a moved superview leaves the view's location, which is relative
// to the superview, at (10, 20).
TEST(LocationRelativeView, AMovedSuperviewLeavesItInPlace) {
    TView super(CLongPoint_AC(5, 5), CLongPoint_AC(200, 100));
    auto* view = new TLocationRelativeView(true, true, &super, CLongPoint_AC(10, 20), CLongPoint_AC(30, 16), sizeFixed,
                                           sizeFixed);
    super.Locate(CLongPoint_AC(50, 70), false);
    EXPECT_EQ(view->GetLocation(), CLongPoint_AC(10, 20));
}

// A default view moves both ways with variable sizes and reports the signature 'lorl', which the
// Rez table below uses for its helper.
TEST(LocationRelativeView, TheDefaultObjectMovesBothWaysWithVariableSizes) {
    TLocationRelativeView view;
    EXPECT_TRUE(view.MovesHorizontally());
    EXPECT_TRUE(view.MovesVertically());
    EXPECT_EQ(view.GetHorizontalDeterminer(), sizeVariable);
    EXPECT_EQ(view.GetVerticalDeterminer(), sizeVariable);
    EXPECT_EQ(view.GetStandardSignature(), OSType('lorl'));
}

class LocationRelativeFixture : public app_test::AppFixture {
protected:
    void SetUp() override {
        app_test::AppFixture::SetUp();
        reztest::SetUpOnce();
        InitFrameworkUnits();
        // Those bound the framework's classes to their signatures again: the application's
        // registrations come after them, as at start-up.
        RegisterApplicationClasses();
    }
    // The image of a root holding the view, as a document's resource holds it.
    std::vector<UInt8> ImageOf(TView& root) {
        // Writing and reading both run with the server in editor mode, as a document's resource is
        // handled; OwnedHandle frees each handle.
        CEditorModeScope mode(*gProtoViewServer, true);
        OwnedHandle h(gProtoViewServer->WriteViewsToHandle(&root));
        return std::vector<UInt8>(*h, *h + GetHandleSize(h.get()));
    }
    std::unique_ptr<TView> Read(const std::vector<UInt8>& image) {
        OwnedHandle h(NewHandle(Size(image.size())));
        std::memcpy(*h, image.data(), image.size());
        CEditorModeScope mode(*gProtoViewServer, true);
        return std::unique_ptr<TView>(gProtoViewServer->ReadViewsFromHandle(nullptr, h.get(), CLongPoint_AC()));
    }
};

// For each flag pair the image must hold the two flag bytes followed by the zero subview count. It
// must read back with the same flags and write again to the same bytes, and a clone must keep the
// vertical flag.
TEST_F(LocationRelativeFixture, EachFlagIsOneByteBehindTheViewFields) {
    const std::pair<bool, bool> kFlags[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (auto [horizontally, vertically] : kFlags) {
        SCOPED_TRACE(testing::Message() << horizontally << vertically);
        TView root(CLongPoint_AC(), CLongPoint_AC(200, 100));
        new TLocationRelativeView(horizontally, vertically, &root, CLongPoint_AC(1, 2), CLongPoint_AC(3, 4),
                                  sizeVariable, sizeVariable);
        TView plain(CLongPoint_AC(), CLongPoint_AC(200, 100));
        std::vector<UInt8> image = ImageOf(root);
        // The view's record ends with the two flags and its subview count.
        const std::vector<UInt8> tail = {UInt8(horizontally), UInt8(vertically), 0, 0};
        auto found = std::search(image.begin(), image.end(), tail.begin(), tail.end());
        EXPECT_NE(found, image.end());

        std::unique_ptr<TView> read = Read(image);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->CountSubViews(), 1);
        auto* again = dynamic_cast<TLocationRelativeView*>(read->GetSubView(0));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->MovesHorizontally(), horizontally);
        EXPECT_EQ(again->MovesVertically(), vertically);
        EXPECT_EQ(ImageOf(*read), image);
        EXPECT_EQ(again->Clone()->MovesVertically(), vertically);
    }
}

// The first {1, 1, 0, 0} in the image is taken to be the flags; patching them to 0x80 and 0x07
// must still read as two true flags.
TEST_F(LocationRelativeFixture, AnyNonZeroFlagByteReadsAsTrue) {
    TView root(CLongPoint_AC(), CLongPoint_AC(200, 100));
    new TLocationRelativeView(true, true, &root, CLongPoint_AC(1, 2), CLongPoint_AC(3, 4), sizeVariable, sizeVariable);
    std::vector<UInt8> image = ImageOf(root);
    const std::vector<UInt8> flags = {1, 1, 0, 0};
    auto at = std::search(image.begin(), image.end(), flags.begin(), flags.end());
    ASSERT_NE(at, image.end());
    at[0] = 0x80;
    at[1] = 0x07;
    std::unique_ptr<TView> read = Read(image);
    ASSERT_TRUE(read);
    auto* again = dynamic_cast<TLocationRelativeView*>(read->GetSubView(0));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->MovesHorizontally());
    EXPECT_TRUE(again->MovesVertically());
}

// Panel 3003 is a TLocationRelativeViewBlock whose 'clus' cluster holds three choices: both,
// horizontal only, and vertical only.
TEST_F(LocationRelativeFixture, ThePanelShowsAndAppliesTheThreeWayChoice) {
    std::unique_ptr<TView> panel(CViewHelper::NewAttributesBlock(3003));
    auto* block = dynamic_cast<TLocationRelativeViewBlock*>(panel.get());
    ASSERT_NE(block, nullptr);
    auto& choices = NeedSubViewAs<TCluster>(block, 'clus');
    struct Case {
        bool horizontally, vertically;
        IdentifierType shown;
        bool appliedH, appliedV;  // the panel applied unchanged
    };
    const Case kCases[] = {
        {true, true, 'radb', true, true},
        {true, false, 'radh', true, false},
        {false, true, 'radv', false, true},
        {false, false, 'radv', false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.horizontally << c.vertically);
        TLocationRelativeView view;
        view.SetMoves(c.horizontally, c.vertically);
        block->HandleDataExtraction(&view);
        EXPECT_EQ(choices.GetCurrentChoice(), c.shown);
        block->HandleDataChange(&view);
        EXPECT_EQ(view.MovesHorizontally(), c.appliedH);
        EXPECT_EQ(view.MovesVertically(), c.appliedV);
    }
    TView other;
    // Extracting from a view of another class throws.
    EXPECT_THROW(block->HandleDataExtraction(&other), CException_AC);
    TView empty;
    // A block made without its cluster throws when applying and leaves the view's flags (true,
    // false) as they were.
    TLocationRelativeViewBlock noCluster;
    TLocationRelativeView view;
    view.SetMoves(true, false);
    EXPECT_THROW(noCluster.HandleDataChange(&view), CException_AC);
    EXPECT_TRUE(view.MovesHorizontally());
    EXPECT_FALSE(view.MovesVertically());
}

// The first indexed helper is the location-relative one; it attaches its view to the given
// superview with the given location and size, moving both ways with variable sizes.
TEST_F(LocationRelativeFixture, ThePaletteToolMakesAViewThatMovesBothWays) {
    CViewHelper& helper = *GetIndexedViewHelper(1);
    TView super;
    CLongPoint_AC size(50, 20);
    TView* made = helper.DoCreateView(&super, CLongPoint_AC(7, 8), size);
    auto* view = dynamic_cast<TLocationRelativeView*>(made);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSuperView(), &super);
    EXPECT_TRUE(view->MovesHorizontally());
    EXPECT_TRUE(view->MovesVertically());
    EXPECT_EQ(view->GetSize(), CLongPoint_AC(50, 20));
    EXPECT_EQ(view->GetLocation(), CLongPoint_AC(7, 8));
    EXPECT_EQ(view->GetHorizontalDeterminer(), sizeVariable);
    EXPECT_EQ(view->GetVerticalDeterminer(), sizeVariable);
}

// --- Rez output of every helper's view ---

struct RezCase {
    // The signature picks the helper; the words must appear in this order after the template name,
    // though other text may come between them.
    OSType signature;
    std::vector<std::string> words;  // in order, after the template name
};

TEST_F(LocationRelativeFixture, EachHelpersViewIsWrittenWithItsOwnItems) {
    const RezCase kCases[] = {
        {'lorl', {"LocationRelativeView", "movesHorizontally", "movesVertically"}},
        {'sicn', {"SmallIcon", "4024"}},
        {'tbor', {"TargetBorderView", "'    '"}},
        {'clsp', {"PrimaryCluster", "'    '"}},
        {'clss', {"SecondaryCluster", "'    '"}},
        {'carw', {"ChasingArrows"}},
        {'sepr', {"Separator"}},
        {'btbv', {"BeveledTargetBorderView", "'    '"}},
        {'ntbv', {"NotchedTargetBorderView", "'    '"}},
        {'tbfv', {"TargetBorderFrameView", "'    '"}},
        {'ntbf', {"NotchedTargetBorderFrameView", "'    '"}},
        {'sbpr', {"ScrollBarProportional"}},
        {'tria', {"DisclosureTriangle", "notDisclosed"}},
        {'ldis', {"LeftFacingDisclosureTriangle", "notDisclosed"}},
        {'ntch', {"NotchedView"}},
        {'prog', {"ProgressIndicator", "determinate"}},
        {'tabs', {"TabbedView", "kNoResource"}},
        {'stab', {"SmallTabbedView", "kNoResource"}},
        {'updn', {"UpDownControl", "'    '"}},
        {'time', {"TimeControl", "kNoResource", "kNoResource", "notShowSeconds"}},
        {'date', {"DateControl", "kNoResource", "kNoResource"}},
        {'slid', {"Slider", "Justify"}},
        {'ibtn', {"IconButton"}},
        {'ichk', {"IconCheckBox"}},
        {'ipop', {"IconPopup"}},
        {'irad', {"IconRadio"}},
        {'ipbn', {"IconPushButton", "-1", "leftOfLabel"}},
    };
    // The table must name every registered helper, so a helper added without a row here fails this
    // test.
    ASSERT_EQ(std::size(kCases), size_t(GetNumberOfViewHelpers()));
    for (const RezCase& c : kCases) {
        SCOPED_TRACE(FourCCBytes(c.signature));
        CViewHelper* helper = GetViewHelperWithSignature(c.signature);
        ASSERT_NE(helper, nullptr);
        TView root(CLongPoint_AC(), CLongPoint_AC(300, 200));
        CLongPoint_AC size(60, 30);
        // Each helper's view is made at (10, 10), 60 by 30, inside a 300 by 200 root.
        TView* made = helper->DoCreateView(&root, CLongPoint_AC(10, 10), size);
        ASSERT_NE(made, nullptr);
        // A helper may return its view without a superview; adding it to the root makes sure it is
        // written into the image.
        if (!made->GetSuperView()) root.AddSubView(made);
        CStr255_AC className;
        helper->GetBaseViewClassName(className);
        // The image is written out as 3.0 Rez text; the walk must end without error, with balanced
        // braces and no "Extra data".
        reztest::Written written = reztest::WriteImage(ImageOf(root));
        EXPECT_EQ(written.walkError, noErr) << written.text;
        EXPECT_TRUE(reztest::BracesBalance(written.text)) << written.text;
        EXPECT_EQ(written.text.find("Extra data"), std::string::npos) << written.text;
        std::string missing;
        EXPECT_NE(reztest::FindInOrder(written.text, c.words, &missing), std::string::npos)
            << "missing " << missing << " in\n"
            << written.text;
    }
}

}  // namespace
