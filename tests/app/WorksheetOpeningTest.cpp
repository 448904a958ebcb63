// A view resource's worksheet opened as the user opens it, and its views found and clicked by
// their identifiers through the real event path.
#include <gtest/gtest.h>

#include "editor/DisplayWindow.h"
#include "editor/EditorGlobals.h"
#include "framework/toolbox/Rects.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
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

// A new worksheet opens clear of the tool palette: the view at its top left is clicked where it
// is, with no move of the window first. A worksheet the user moved opens again where it was left.
TEST_F(WorksheetOpeningTest, ANewWorksheetOpensClearOfTheToolPaletteAndAMovedOneWhereItWasLeft) {
    TDisplayWindow* worksheet = OpenWorksheet({{'View', 128, "Plain", ImageOf(*PlainTree('root'))}}, 128);
    ASSERT_NE(worksheet, nullptr);
    ASSERT_NE(gStandardPalette, nullptr);
    CWindowManager* windows = CWindowManager::Get();
    const Rect palette = windows->GetStructureRect(gStandardPalette);
    const Rect sheet = windows->GetStructureRect(worksheet);
    Rect both;
    EXPECT_FALSE(SectRect(&palette, &sheet, &both)) << "the palette lies over the worksheet";
    // Two pixels into the root view, at its top left corner (the root is 200 by 100).
    std::string why;
    EXPECT_TRUE(fDriver->Locate(CViewPoint{{'root'}, -98, -48}, &why)) << why;
    ClickView('root');
    EXPECT_TRUE(IsSelected('root'));

    DragWorksheetTo(300, 120);
    const CLongPoint_AC moved = worksheet->GetLocation();
    App().PerformAsEvent([&] { worksheet->CloseByUser(); });
    fDriver->RunUntilIdle();
    fWorksheet = OpenWorksheetOfDocument(128);
    ASSERT_NE(fWorksheet, nullptr);
    EXPECT_EQ(fWorksheet->GetLocation(), moved);
}

// A resource the worksheet cannot open is reported by the fixture rather than clicked into.
TEST_F(WorksheetOpeningTest, NoWorksheetForAResourceTheDocumentLacks) {
    EXPECT_EQ(OpenWorksheet({{'View', 128, "Plain", ImageOf(*PlainTree())}}, 129), nullptr);
}

}  // namespace
