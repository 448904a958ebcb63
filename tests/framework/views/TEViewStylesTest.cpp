// A styled text view keeps a style for each range set; an unstyled one restyles all its text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/toolbox/Fonts.h"
#include "framework/views/TEView.h"
#include "framework/windows/Window.h"

namespace {

// The font, size and colour all differ from the system style, so each of the three mode bits
// applied below changes something. The colour is pure blue, which the screen scan matches as
// 0x0000FF.
CTextStyle_AC Big() {
    CTextStyle_AC style = CTextStyle_AC::kSystemStyle;
    style.fTextFont = kFontIDTimes;
    style.fTextSize = 24;
    style.fTextColor = CRGBColor_AC(0, 0, 0xFFFF);
    return style;
}

}  // namespace

TEST(TEViewStyles, AStyledViewKeepsRunsAndAnUnstyledOneHasOneStyle) {
    CTestDriver driver;
    auto* window = new TWindow;
    window->Locate(CLongPoint_AC(40, 60), false);
    window->Resize(CLongPoint_AC(300, 100), false);
    auto* styled = new TTEView(CLongPoint_AC(10, 10), CLongPoint_AC(280, 40));
    styled->SetStyled(true);
    // Only the first view is made styled, and the second keeps its default.
    auto* plain = new TTEView(CLongPoint_AC(10, 55), CLongPoint_AC(280, 40));
    window->AddSubView(styled);
    window->AddSubView(plain);
    for (TTEView* view : {styled, plain}) {
        view->SetText("small and big", false);
        // Offsets 10 to 13 are "big" in "small and big". The true argument asks for a redraw.
        view->SetOneStyle(10, 13, doSize | doFont | doColor, Big(), true);
    }
    window->Open();
    driver.RunUntilIdle();
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/teview-styled.png");

    std::vector<TEStyleRun> runs = styled->GetTextEdit().GetStyleRuns();
    // Two runs: "small and " starting at 0, and "big" starting at 10.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].start, 10);
    EXPECT_EQ(runs[1].style, TEStyleOf(Big()));
    EXPECT_EQ(styled->GetTextStyle().fTextSize, CTextStyle_AC::kSystemStyle.fTextSize);  // the view's own stays

    EXPECT_EQ(plain->GetTextEdit().GetStyleRuns().size(), 1u);
    // The unstyled view applied the change to all its text, so its own size became 24.
    EXPECT_EQ(plain->GetTextStyle().fTextSize, 24);
    // The styled view's blue shows only at its last word.
    Point start = CTestDriver::GlobalPoint(styled, {0, 0});
    // A Rect is top, left, bottom, right, so this covers the styled view's 280 by 40 frame from
    // its top-left corner.
    Rect word{start.v, start.h, SInt16(start.v + 40), SInt16(start.h + 280)};
    PixelImage shown = driver.ReadScreen(&word);
    SInt32 firstBlue = -1;
    // Columns are scanned from the left, stopping at the first one with any pure blue pixel. More
    // than 40 pixels in means "small and " was drawn in another colour.
    for (SInt32 x = 0; x < shown.width && firstBlue < 0; ++x)
        for (SInt32 y = 0; y < shown.height; ++y)
            if (shown.At(x, y) == 0x0000FF) {
                firstBlue = x;
                break;
            }
    EXPECT_GT(firstBlue, 40);
}
