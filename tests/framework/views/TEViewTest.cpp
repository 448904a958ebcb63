// The TE view at run time: multi-line typing that scrolls, its text as a handle, its style,
// read-only text, and text through the clipboard to and from other programs.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Scroller.h"
#include "framework/views/TEView.h"
#include "framework/windows/Window.h"

namespace {

struct TEViewFixture : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;  // the application's once open
    TTEView* te = nullptr;
    // The click at the view's centre makes it the target so typed keys reach it. The beep count is
    // reset after setup so each test counts only its own beeps.
    void SetUp() override {
        window = new TWindow;
        window->SetFrame(CLongRect_AC(60, 80, 300, 200), false);
        te = new TTEView(CLongPoint_AC(10, 10), CLongPoint_AC(200, 64));
        te->SetInset(CLongRect_AC(2, 2, 2, 2));
        window->AddSubView(te);
        window->Open();
        driver.RunUntilIdle();
        driver.Click(CTestDriver::CenterOf(te));
        ResetSysBeepCount();
    }
};

}  // namespace

TEST_F(TEViewFixture, TypingManyLinesScrollsTheCaretIntoViewAndPageKeysScrollBack) {
    ASSERT_TRUE(te->IsTarget());
    // Lines are split with '\r'. The checks below expect seven lines to overflow the 64-pixel-high
    // view, so it has scrolled.
    driver.TypeText("one\rtwo\rthree\rfour\rfive\rsix\rseven");
    EXPECT_EQ(te->GetText(), "one\rtwo\rthree\rfour\rfive\rsix\rseven");
    CTextEdit& record = te->GetTextEdit();
    EXPECT_EQ(record.CountLines(), 7);
    EXPECT_GT(te->GetScrollOffset(), 0);
    Point caret = record.GetPoint(record.GetSelStart());
    // After scrolling, the caret's whole line lies inside the view rect.
    EXPECT_GE(caret.v, record.GetViewRect().top);
    EXPECT_LE(caret.v + record.GetLineHeight(), record.GetViewRect().bottom);
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/teview_scrolled.png");

    // Two page-ups bring the view from the last line back to offset 0.
    driver.PressKey(kCharPageUp, kKeyPageUp);
    driver.PressKey(kCharPageUp, kKeyPageUp);
    EXPECT_EQ(te->GetScrollOffset(), 0);
    driver.PressKey(kCharPageDown, kKeyPageDown);
    EXPECT_GT(te->GetScrollOffset(), 0);
    te->ScrollLines(1000, false);  // held at the end of the text
    // The largest offset is the text height minus the view rect's height. For example, 100 pixels
    // of text in a 60-pixel rect stops at 40.
    EXPECT_EQ(te->GetScrollOffset(), record.GetTextHeight() - (record.GetViewRect().bottom - record.GetViewRect().top));
}

TEST_F(TEViewFixture, TheTextTravelsAsAHandleTheViewKeeps) {
    te->SetText("abc", false);
    Handle h = te->ExtractText();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(GetHandleSize(h), 3);
    EXPECT_EQ(std::string(*h, 3), "abc");
    EXPECT_EQ(te->ExtractText(), h);  // the same handle, brought up to date

    Handle text = nullptr;
    // The 8 bytes are exactly "new\rtext". The handle is disposed before the check, so the text
    // must still read back afterwards.
    PtrToHand("new\rtext", &text, 8);
    te->StuffText(text);
    DisposeHandle(text);
    EXPECT_EQ(te->GetText(), "new\rtext");
    // A null handle leaves the view empty rather than failing.
    te->StuffText(nullptr);
    EXPECT_EQ(te->GetText(), "");
    te->SetMaxChars(4);
    // With a limit of 4, "far too long" keeps only its first four characters, "far ".
    te->SetText("far too long", false);
    EXPECT_EQ(te->GetText(), "far ");
}

TEST_F(TEViewFixture, SetOneStyleChangesOnlyWhatItsModeSays) {
    CTextStyle_AC big = CTextStyle_AC::kSystemStyle;
    big.fTextSize = 24;
    big.fTextFace = bold;
    big.fTextColor = CRGBColor_AC(0xFFFF, 0, 0);
    SInt16 before = te->GetTextEdit().GetLineHeight();
    struct {
        SInt16 mode;
        SInt16 size;
        Style face;
        bool red;
    } kCases[] = {{2, 12, bold, false}, {4, 24, bold, false}, {8, 24, bold, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mode);
        // 0 to 32767 covers the whole text.
        te->SetOneStyle(0, 32767, c.mode, big, false);
        EXPECT_EQ(te->GetTextStyle().fTextSize, c.size);
        EXPECT_EQ(te->GetTextStyle().fTextFace, c.face);
        EXPECT_EQ(te->GetTextStyle().fTextColor.red, c.red ? 0xFFFF : 0);
    }
    // The 24-point size makes the record's lines taller than before.
    EXPECT_GT(te->GetTextEdit().GetLineHeight(), before);
}

TEST_F(TEViewFixture, ATextThatTakesNoChangesStillSelectsAndCopies) {
    te->SetText("read only", false);
    te->SetAcceptChanges(false);
    driver.TypeText("x");
    driver.PressKey(kCharBackspace, kKeyDelete);
    EXPECT_EQ(te->GetText(), "read only");
    // The typed "x" and the backspace are each refused with one beep.
    EXPECT_EQ(GetSysBeepCount(), 2u);
    // Select all and copy stay enabled, while cut and paste report not enabled.
    EXPECT_TRUE(driver.ChooseMenuCommand(cSelectAll));
    EXPECT_FALSE(driver.ChooseMenuCommand(cCut));
    EXPECT_FALSE(driver.ChooseMenuCommand(cPaste));
    EXPECT_TRUE(driver.ChooseMenuCommand(cCopy));
    std::string clip;
    ASSERT_TRUE(GetClipboardText(clip));
    EXPECT_EQ(clip, "read only");
}

TEST_F(TEViewFixture, CutTextReachesOtherProgramsAndTheirTextPastesHere) {
    driver.TypeText("keep cut");
    // Offsets 4 to 8 of "keep cut" are " cut".
    te->SetSelection(4, 8, false);
    EXPECT_TRUE(driver.ChooseMenuCommand(cCut));
    EXPECT_EQ(te->GetText(), "keep");
    ASSERT_NE(gClipboardMgr, nullptr);
    EXPECT_TRUE(gClipboardMgr->GetClipView()->ContainsClipType('TEXT'));
    EXPECT_EQ(driver.GetInput().GetClipboardText(), " cut");  // exported after the step

    driver.GetInput().SetClipboardText("elsewhere");
    EXPECT_TRUE(driver.ChooseMenuCommand(cPaste));
    EXPECT_EQ(te->GetText(), "keepelsewhere");
    // Undo of the paste, then of nothing older: the cut stays done.
    EXPECT_TRUE(driver.ChooseMenuCommand(cUndo));
    EXPECT_EQ(te->GetText(), "keep");
    // Typing commits: the undone paste cannot come back over what was typed.
    driver.TypeText("!");
    // Redo is tried but has nothing to restore over the typed text.
    driver.ChooseMenuCommand(cRedo);
    EXPECT_EQ(te->GetText(), "keep!");
}

TEST_F(TEViewFixture, InsideAScrollerAViewOfVariableHeightGrowsInsteadOfScrolling) {
    auto* scroller = new TScroller;
    // The scroller spans 200 by 30, the same size as the view put inside it.
    scroller->SetFrame(CLongRect_AC(10, 80, 210, 110), false);
    window->AddSubView(scroller);
    auto* inner = new TTEView(CLongPoint_AC(0, 0), CLongPoint_AC(200, 30));
    scroller->AddSubView(inner);
    driver.RunUntilIdle();
    ASSERT_TRUE(inner->BecomeTarget());
    driver.TypeText("1\r2\r3\r4\r5");
    EXPECT_EQ(inner->GetScrollOffset(), 0);
    // The view's height equals five lines while its scroll offset stays 0.
    EXPECT_EQ(inner->GetSize().v, 5 * inner->GetTextEdit().GetLineHeight());
    // Of fixed height it scrolls its text as it would anywhere else.
    inner->SetSizeDeterminers(sizeFixed, sizeFixed);
    driver.TypeText("\r6\r7\r8\r9");
    EXPECT_GT(inner->GetScrollOffset(), 0);
}
