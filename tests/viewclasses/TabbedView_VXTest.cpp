// The edit-mode tabbed views without their labels resource: a tab control without labels that
// keeps, reports and writes the labels ID it names, in both sizes and both modes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/MacErrors.h"
#include "tests/app/ResourceTestSupport.h"
#include "tests/framework/views/TabTestSupport.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/TabbedView_VX.h"

namespace {

using Labels = std::vector<std::string>;

// Each size pairs a maker with a cloner, so every case runs on both the regular and the small
// view; the small cloner casts down so that the small view's own Clone is the one called.
struct TabbedSize {
    const char* name;
    std::function<std::unique_ptr<TTabbedView_VX>()> make;
    std::function<std::unique_ptr<TTabbedView_VX>(const TTabbedView_VX&)> clone;
};
const TabbedSize kSizes[] = {
    {"regular", [] { return std::make_unique<TTabbedView_VX>(); },
     [](const TTabbedView_VX& v) -> std::unique_ptr<TTabbedView_VX> { return v.Clone(); }},
    {"small", [] { return std::make_unique<TSmallTabbedView_VX>(); },
     [](const TTabbedView_VX& v) -> std::unique_ptr<TTabbedView_VX> {
         return dynamic_cast<const TSmallTabbedView_VX&>(v).Clone();
     }},
};

// Each row: the labels ID named and the labels shown; an ID whose 'tab#' is missing shows none.
struct LabelsCase {
    // An ID named here and not added to the labels file is missing: the view shows the placeholder
    // and a tab resource ID of 0, yet still names and writes this ID.
    SInt16 labelsID;
    bool missing;
    Labels shown;
};
// Only 128 is added by the tests, so 300 is missing; 0 and kNoResource are not missing and simply
// show no labels.
const LabelsCase kLabels[] = {
    {128, false, {"One", "Two"}},
    {300, true, {}},
    {0, false, {}},
    {kNoResource, false, {}},
};

// The labels file is opened for each test, and each test adds the 'tab#' resources it needs.
class TabbedView_VXTest : public ViewClassesTest {
protected:
    // Somewhere down the chain, not in the document: labels count wherever the chain holds them.
    app_test::ScopedResFile fLabelsFile{"labels"};
};

TEST_F(TabbedView_VXTest, AMissingLabelsResourceShowsNoLabelsAndKeepsItsID) {
    fLabelsFile.Add('tab#', 128, TabBytes(2, {"One", "Two"}));
    for (bool editMode : {true, false}) {
        CModeScope mode(editMode);
        for (const TabbedSize& size : kSizes) {
            for (const LabelsCase& c : kLabels) {
                SCOPED_TRACE(testing::Message()
                             << size.name << ", labels " << c.labelsID << (editMode ? ", edit mode" : ", run mode"));
                std::unique_ptr<TTabbedView_VX> view = size.make();
                // The ID is set before the control is built, because CreateControl is where the
                // lookup decides between the real labels and the placeholder.
                view->SetTabRsrcID(c.labelsID);
                view->CreateControl();
                EXPECT_EQ(view->GetTabLabels(), c.shown);
                EXPECT_EQ(view->IsUsingPlaceholder(), c.missing);
                // GetTabRsrcID reports the ID the control uses, while GetLabelsID reports the one
                // named; they differ only in the missing case.
                EXPECT_EQ(view->GetTabRsrcID(), c.missing ? 0 : c.labelsID);
                EXPECT_EQ(view->GetLabelsID(), c.labelsID);
                // WrittenID reads the last two bytes written, so the stored ID is the named one
                // even while the placeholder shows.
                EXPECT_EQ(WrittenID(*view), c.labelsID);
                EXPECT_EQ(view->GetTabRsrcID(), c.missing ? 0 : c.labelsID) << "writing changed the view";
                EXPECT_EQ(WrittenID(*size.clone(*view)), c.labelsID);
                EXPECT_EQ(size.clone(*view)->GetLabelsID(), c.labelsID);

                // Deleting the control leaves the placeholder and puts the named ID back, so that
                // the next CreateControl looks it up again.
                view->DeleteControl();
                EXPECT_FALSE(view->IsUsingPlaceholder());
                EXPECT_EQ(view->GetTabRsrcID(), c.labelsID) << "the next control tests the real ID again";
            }
        }
    }
}

TEST_F(TabbedView_VXTest, SettingTheLabelsIDMovesInAndOutOfTheMissingState) {
    fLabelsFile.Add('tab#', 128, TabBytes(1, {"One"}));
    for (const TabbedSize& size : kSizes) {
        SCOPED_TRACE(size.name);
        std::unique_ptr<TTabbedView_VX> view = size.make();
        // SetLabelsID settles the missing state at once, with no control built.
        view->SetLabelsID(300);
        EXPECT_TRUE(view->IsUsingPlaceholder());
        EXPECT_EQ(view->GetLabelsID(), 300);
        EXPECT_EQ(WrittenID(*view), 300);
        view->SetLabelsID(128);
        EXPECT_FALSE(view->IsUsingPlaceholder());
        EXPECT_EQ(view->GetLabelsID(), 128);
        EXPECT_EQ(WrittenID(*view), 128);
        // WriteFailing stops the stream after 8 bytes, and the exception reaches the caller.
        EXPECT_THROW(WriteFailing(*view), CException_AC);
        view->SetLabelsID(301);
        EXPECT_THROW(WriteFailing(*view), CException_AC);
        EXPECT_EQ(view->GetTabRsrcID(), 0) << "a failed write leaves the view showing no labels";
        EXPECT_EQ(view->GetLabelsID(), 301);
    }
}

TEST_F(TabbedView_VXTest, TheSmallOneWritesItsOwnSignature) {
    TSmallTabbedView_VX small;
    // The small view's signature, 'stab', differs from the regular one's, and a clone of the small
    // view stays small.
    EXPECT_EQ(small.GetStandardSignature(), OSType('stab'));
    EXPECT_TRUE(small.Clone()->IsSmall());
}

}  // namespace
