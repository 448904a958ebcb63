// The edit-mode text view in a window: in edit mode an inert picture of a text field that takes
// no keys, lets commands pass, asks for no idle time and keeps its frame; in run mode the
// framework's text view.
#include <string>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Behavior.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "tests/viewclasses/ViewClassesTestSupport.h"
#include "viewclasses/Scroller_VX.h"
#include "viewclasses/TEView_VX.h"

namespace {

struct TEView_VXTest : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;  // the application's once open
    TScroller_VX* scroller = nullptr;
    TTEView_VX* te = nullptr;
    void SetUp() override {
        window = new TWindow;
        window->SetFrame(CLongRect_AC(60, 80, 300, 200), false);
        // Inside a scroller a run-mode text view of variable height grows with its text.
        scroller = new TScroller_VX;
        scroller->SetFrame(CLongRect_AC(10, 10, 210, 40), false);
        window->AddSubView(scroller);
        te = new TTEView_VX(CLongPoint_AC(0, 0), CLongPoint_AC(200, 30));
        te->SetText("text", false);
        scroller->AddSubView(te);
        window->Open();
        driver.RunUntilIdle();
        ASSERT_TRUE(te->BecomeTarget());
        ResetSysBeepCount();
    }
};

TEST_F(TEView_VXTest, InEditModeKeysAndCommandsLeaveTheTextAlone) {
    CModeScope edit(true);
    driver.TypeText("typed\r1\r2\r3\r4");
    driver.PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(te->GetText(), "text");
    EXPECT_EQ(GetSysBeepCount(), 0) << "the key is dropped, not refused";
    te->SetSelection(0, 4, false);
    for (CommandNumber command : {cCut, cClear, cPaste}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(driver.ChooseMenuCommand(command)) << "the text view enables none of its commands";
        te->DoMenuCommand(command);  // sent all the same, it passes on
        EXPECT_EQ(te->GetText(), "text");
    }
    EXPECT_EQ(te->GetSize(), CLongPoint_AC(200, 30));
    te->SynchView(true);
    EXPECT_EQ(te->GetSize(), CLongPoint_AC(200, 30)) << "the frame does not grow with the text";

    EXPECT_FALSE(te->DoIdle(IdlePhase::kIdleContinue));
    EXPECT_EQ(te->GetIdleFreq(), UInt32(kNoIdle));
}

TEST_F(TEView_VXTest, InRunModeItIsTheFrameworksTextView) {
    CModeScope run(false);
    driver.TypeText("!\r1\r2\r3");
    EXPECT_EQ(te->GetText(), "text!\r1\r2\r3");
    EXPECT_GT(te->GetSize().v, 30) << "it grows with its text inside the scroller";
    te->SetSelection(0, 4, false);
    EXPECT_TRUE(driver.ChooseMenuCommand(cCut));
    EXPECT_EQ(te->GetText(), "!\r1\r2\r3");
    // Only the continuing phase idles, in either mode.
    EXPECT_FALSE(te->DoIdle(IdlePhase::kIdleBegin));
    EXPECT_FALSE(te->DoIdle(IdlePhase::kIdleEnd));
}

// The frame that holds the whole text: in edit mode the one the view has; in run mode as tall as
// the text. Only a change of frame is redrawn, inside the inset in edit mode.
TEST_F(TEView_VXTest, TheMinimumFrameAndTheRedrawnDifferenceFollowTheMode) {
    te->SetText("1\r2\r3\r4\r5\r6", false);
    te->SetInset(CLongRect_AC(2, 3, 2, 3));
    for (bool editMode : {true, false}) {
        SCOPED_TRACE(editMode ? "edit mode" : "run mode");
        CModeScope mode(editMode);
        const CLongRect_AC minFrame = te->CalcMinFrame();
        EXPECT_EQ(minFrame.TopLeft(), te->GetFrame().TopLeft());
        EXPECT_EQ(minFrame.GetWidth(), 200);
        if (editMode) {
            EXPECT_EQ(minFrame, te->GetFrame());
        } else {
            EXPECT_GT(minFrame.GetHeight(), 60) << "six lines and the inset";
        }
        driver.RunUntilIdle();
        CWindowManager* wm = CWindowManager::Get();
        ASSERT_NE(wm, nullptr);
        ASSERT_FALSE(wm->NeedsUpdate());
        // Frames inside the scroller's visible part, so that what they change shows.
        const CLongRect_AC shorter(0, 0, 200, 10), taller(0, 0, 200, 20);
        te->InvalidateFrameDifference(shorter, shorter);
        EXPECT_FALSE(wm->NeedsUpdate()) << "the same frame: nothing to redraw";
        te->InvalidateFrameDifference(shorter, taller);
        EXPECT_TRUE(wm->NeedsUpdate());
    }
}

}  // namespace
