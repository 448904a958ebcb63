// A view resource's worksheet opened as the user opens it, and its views found and clicked by
// their identifiers through the real event path.
#include <gtest/gtest.h>

#include "editor/DisplayWindow.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "tests/app/DocumentTestSupport.h"

namespace {

using namespace app_test;

class WorksheetOpeningTest : public WorksheetFixture {};

// The edited views are the worksheet's, each where a click by identifier lands; clicking them
// says nothing and keeps the worksheet. The tree's butB lies over butA: the user drags it off
// before butA can be clicked.
TEST_F(WorksheetOpeningTest, TheViewsOfTheResourceAreOnTheWorksheetWhereTheClicksFindThem) {
    TDisplayWindow* worksheet = OpenWorksheet({{'View', 128, "Plain", ImageOf(*PlainTree('root'))}}, 128);
    ASSERT_NE(worksheet, nullptr);
    EXPECT_TRUE(worksheet->IsOpen());
    // Out from under the tool palette.
    DragWorksheetTo(240, 80);
    DragView('butB', 60, 0);
    for (IdentifierType id : {IdentifierType('root'), IdentifierType('butA'), IdentifierType('butB')}) {
        SCOPED_TRACE(IdentifierText(id));
        TView* view = ViewOf(id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetWindow(), worksheet);
        EXPECT_EQ(PointOf(id), CTestDriver::CenterOf(view));
    }
    SelectViews({'butA', 'butB'});
    DragView('butA', 5, 5);
    EXPECT_TRUE(fAlerts.empty()) << fAlerts.back();
    EXPECT_EQ(fAlerts.Beeps(), 0u);
    EXPECT_EQ(fManager->GetWindowOfKind(kWorksheetWindowKind), worksheet);
}

// A resource the worksheet cannot open is reported by the fixture rather than clicked into.
TEST_F(WorksheetOpeningTest, NoWorksheetForAResourceTheDocumentLacks) {
    EXPECT_EQ(OpenWorksheet({{'View', 128, "Plain", ImageOf(*PlainTree())}}, 129), nullptr);
}

}  // namespace
