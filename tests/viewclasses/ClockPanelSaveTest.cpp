// A time and a date typed into their attribute panels survive the document's
// save: the tree is written with its texts, the file reopened, and the controls
// read back as they were applied.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/startup/StartUp.h"
#include "attributes/Block.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/views/CheckBox.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/EditText.h"
#include "tests/app/ViewWritingTestSupport.h"
#include "viewclasses/ViewHelper.h"

namespace {

class ClockPanelSaveTest : public app_test::ViewDocumentFixture {
protected:
    void SetUp() override {
        app_test::ViewDocumentFixture::SetUp();
        InitFrameworkUnits();
        RegisterApplicationClasses();
    }

    // The tree of 'View' 128 as its window reads it.
    TView* ReadClocks(TProtoDocument& document) {
        // ASSERT_* may only be used in functions returning void, so this helper checks the manager
        // with EXPECT_NE and returns null itself; callers then stop with their own ASSERT_NE.
        CVBCManager* manager = Manager(document, kViewResourceType, 128);
        EXPECT_NE(manager, nullptr);
        if (!manager) return nullptr;
        // The tree is read before GetProtoViewIfRead is asked for it, and the caller checks the
        // result for null.
        app_test::ReadTree(*manager);
        return manager->GetProtoViewIfRead();
    }

    // Typed into the panel over what it showed of the control, and applied.
    static void TypeAndApply(SInt16 panelID, TView* control, const std::string& text, bool shows) {
        // The panel is held by a unique_ptr, so it is deleted when the function returns, including
        // the early return of a failed ASSERT_NE.
        std::unique_ptr<TView> panel(CViewHelper::NewAttributesBlock(panelID));
        auto* block = dynamic_cast<TBlock*>(panel.get());
        ASSERT_NE(block, nullptr);
        // Extraction first fills the panel from the control, so fields the test leaves alone keep
        // the control's own values when HandleDataChange writes the whole panel back.
        block->HandleDataExtraction(control);
        // A reference dynamic_cast throws std::bad_cast if the found subview is not of the named
        // class, instead of yielding null.
        dynamic_cast<TEditText&>(*block->SearchSubView('LABL')).SetText(CStr255_AC(text), false);
        dynamic_cast<TCheckBox&>(*block->SearchSubView('cb00')).SetState(shows, false);
        block->HandleDataChange(control);
    }
};

TEST_F(ClockPanelSaveTest, ATimeAndADateTypedInTheirPanelsReadBackAfterASave) {
    auto root = std::make_unique<TView>(CLongPoint_AC(0, 0), CLongPoint_AC(200, 100));
    root->SetIdentifier('root');
    auto* time = new TTimeControl;
    time->SetIdentifier('time');
    root->AddSubView(time);
    auto* date = new TDateControl;
    date->SetIdentifier('date');
    root->AddSubView(date);
    const FSSpec file = MakeFile("Clocks", {{kViewResourceType, 128, "clocks", app_test::ImageOf(*root)}});

    // 13 × 3600 + 45 × 60 + 30 = 46800 + 2700 + 30 = 49530 seconds, that is 13 hours, 45 minutes
    // and 30 seconds.
    const LongDateTime typedTime = 13 * 3600 + 45 * 60 + 30;
    CLongDateRec_AC day;
    day.fYear = 2026;
    day.fMonth = 12;
    day.fDay = 15;
    const LongDateTime typedDate = day.ToSeconds();
    {
        TProtoDocument* document = Open(file);
        ASSERT_NE(document, nullptr);
        TView* tree = ReadClocks(*document);
        ASSERT_NE(tree, nullptr);
        // Each panel gets the value as formatted text, and its check box is turned on; the checks
        // after reopening expect that box's setting back as shown seconds for the time and shown
        // days for the date.
        TypeAndApply(3110, tree->SearchSubView('time'), TimeText_AC(typedTime, true), true);
        TypeAndApply(3111, tree->SearchSubView('date'), DateText_AC(typedDate), true);
        // Checking before the save shows that applying reached the control, so a later mismatch
        // points at the save or the read.
        ASSERT_EQ(dynamic_cast<TTimeControl&>(*tree->SearchSubView('time')).GetTime(), typedTime);
        // A change count of 1 gives the document something to save; setting it back to 0
        // afterwards lets Close find no unsaved changes.
        document->SetChangeCount(1);
        App().PerformAsEvent([&] { document->SaveDocument(cSave); });
        document->SetChangeCount(0);
        document->Close();
        // Running the driver until idle lets the queued close finish before the same file is
        // opened again.
        fDriver->RunUntilIdle();
    }
    TProtoDocument* reopened = Open(file);
    ASSERT_NE(reopened, nullptr);
    TView* tree = ReadClocks(*reopened);
    ASSERT_NE(tree, nullptr);
    // Pointer dynamic_casts yield null for a view of the wrong class, which the ASSERT_NE checks
    // below catch.
    auto* timeBack = dynamic_cast<TTimeControl*>(tree->SearchSubView('time'));
    auto* dateBack = dynamic_cast<TDateControl*>(tree->SearchSubView('date'));
    ASSERT_NE(timeBack, nullptr);
    ASSERT_NE(dateBack, nullptr);
    EXPECT_EQ(timeBack->GetTime(), typedTime);
    EXPECT_TRUE(timeBack->GetShowSeconds());
    EXPECT_EQ(dateBack->GetDate(), typedDate);
    EXPECT_TRUE(dateBack->GetShowDays());
}

}  // namespace
