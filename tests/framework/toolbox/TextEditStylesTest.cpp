// Styled text in a TextEdit record: ranges take styles, runs stay in step with editing, lines
// are as tall as the tallest style, and drawing shows each run in its own style.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextEdit.h"

namespace {

TEStyle MakeStyle(SInt16 font, Style face, SInt16 size, RGBColor color = {0, 0, 0}) {
    TEStyle s;
    s.font = font;
    s.face = face;
    s.size = size;
    s.color = color;
    return s;
}

const TEStyle kPlain = MakeStyle(kFontIDGeneva, normal, 12);
const TEStyle kBold = MakeStyle(kFontIDGeneva, bold, 12);
const TEStyle kBigRed = MakeStyle(kFontIDTimes, normal, 18, {0xFFFF, 0, 0});

std::vector<SInt32> Starts(const CTextEdit& te) {
    std::vector<SInt32> starts;
    for (const TEStyleRun& run : te.GetStyleRuns()) starts.push_back(run.start);
    return starts;
}

struct StyledRecord : ::testing::Test {
    CGrafPort port{300, 100};
    CSavePort saved{&port};
    CTextEdit te{Rect{10, 10, 90, 290}, Rect{10, 10, 90, 290}};
    void SetUp() override {
        te.SetStyle(kPlain);
        te.SetText("Plain bold big");
    }
};

}  // namespace

TEST_F(StyledRecord, RangesTakeTheirStylesAndNeighboursMerge) {
    EXPECT_FALSE(te.IsStyled());
    te.SetStyle(6, 10, doFace, kBold);
    te.SetStyle(11, 14, doAll, kBigRed);
    EXPECT_EQ(Starts(te), (std::vector<SInt32>{0, 6, 10, 11}));
    EXPECT_EQ(te.GetStyleAt(7), kBold);
    EXPECT_EQ(te.GetStyleAt(12), kBigRed);
    EXPECT_EQ(te.GetStyleAt(14), kBigRed);  // the end answers the last character's
    // Only the parts the mode names change: the bold run keeps its face, takes the size.
    te.SetStyle(0, 11, doSize, kBigRed);
    EXPECT_EQ(te.GetStyleAt(7), MakeStyle(kFontIDGeneva, bold, 18));
    // Making the whole text one style again leaves one run.
    te.SetStyle(0, 14, doAll, kPlain);
    EXPECT_EQ(Starts(te), std::vector<SInt32>{0});
    EXPECT_FALSE(te.IsStyled());
}

TEST_F(StyledRecord, EditingKeepsTheRunsInStep) {
    te.SetStyle(6, 10, doFace, kBold);
    // Typed after a bold character, text is bold; before the text's first, it takes its style.
    te.SetSelect(10, 10);
    te.Insert("er");
    EXPECT_EQ(te.GetText(), "Plain bolder big");
    EXPECT_EQ(Starts(te), (std::vector<SInt32>{0, 6, 12}));
    te.SetSelect(0, 0);
    te.Insert(">");
    EXPECT_EQ(te.GetStyleAt(0), kPlain);
    EXPECT_EQ(Starts(te), (std::vector<SInt32>{0, 7, 13}));
    // Deleting the bold word takes its run with it.
    te.SetSelect(7, 14);
    te.Delete();
    EXPECT_EQ(te.GetText(), ">Plain big");
    EXPECT_EQ(Starts(te), std::vector<SInt32>{0});
    // A style set on an empty selection is what is typed there next, and only there.
    te.SetSelect(7, 7);
    te.SetStyle(7, 7, doColor | doSize, kBigRed);
    te.Insert("very ");
    EXPECT_EQ(te.GetStyleAt(7), MakeStyle(kFontIDGeneva, normal, 18, {0xFFFF, 0, 0}));
    EXPECT_EQ(te.GetStyleAt(12), kPlain);
    te.SetSelect(3, 3);
    te.Insert("x");
    EXPECT_EQ(te.GetStyleAt(3), kPlain);
}

TEST_F(StyledRecord, RunsGivenWholeAreCheckedFirst) {
    struct Case {
        const char* what;
        std::vector<TEStyleRun> runs;
        bool taken;
    };
    const Case cases[] = {
        {"good", {{0, kPlain}, {6, kBold}, {11, kBigRed}}, true},
        {"not from 0", {{1, kPlain}}, false},
        {"out of order", {{0, kPlain}, {6, kBold}, {5, kPlain}}, false},
        {"past the text", {{0, kPlain}, {14, kBold}}, false},
        {"none", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        te.SetStyle(kPlain);
        EXPECT_EQ(te.SetStyleRuns(c.runs), c.taken);
        if (c.taken)
            EXPECT_EQ(te.GetStyleRuns(), c.runs);
        else
            EXPECT_EQ(Starts(te), std::vector<SInt32>{0});
    }
}

TEST_F(StyledRecord, LinesAreAsTallAsTheTallestStyleAndDrawEachRunInItsStyle) {
    const SInt16 plainHeight = te.GetLineHeight();
    te.SetStyle(11, 14, doAll, kBigRed);
    EXPECT_GT(te.GetLineHeight(), plainHeight);
    te.SetStyle(6, 10, doFace, kBold);
    // A click on the big word finds its characters by their own widths.
    Point bigStart = te.GetPoint(11);
    Point bigEnd = te.GetPoint(14);
    EXPECT_EQ(te.GetOffset(Point{SInt16(bigStart.v + 2), SInt16(bigEnd.h - 1)}), 14);
    EXPECT_EQ(te.GetOffset(Point{SInt16(bigStart.v + 2), SInt16(bigStart.h + 1)}), 11);

    te.Draw(Rect{0, 0, 100, 300});
    PixelImage drawn = ReadPortPixels(&port);
    SavePixelImagePNG(drawn, std::string(VANTIX_BINARY_DIR) + "/textedit-styled.png");

    // The same text drawn run by run with the port's calls.
    CGrafPort expected(300, 100);
    {
        CSavePort onExpected(&expected);
        TextMode(srcOr);
        SInt16 h = 10;
        const SInt16 baseline = SInt16(10 + te.GetAscent());
        const std::string text = te.GetText();
        const std::tuple<int, int, TEStyle> pieces[] = {
            {0, 6, kPlain}, {6, 10, kBold}, {10, 11, kPlain}, {11, 14, kBigRed}};
        for (const auto& [from, to, style] : pieces) {
            TextFont(style.font);
            TextFace(style.face);
            TextSize(style.size);
            RGBForeColor(&style.color);
            MoveTo(h, baseline);
            DrawText(text.data(), SInt16(from), SInt16(to - from));
            h = SInt16(h + TextWidth(text.data(), SInt16(from), SInt16(to - from)));
        }
    }
    PixelImage want = ReadPortPixels(&expected);
    size_t differing = 0, red = 0;
    for (size_t i = 0; i < want.pixels.size(); ++i) {
        differing += want.pixels[i] != drawn.pixels[i];
        red += drawn.pixels[i] == 0xFF0000;
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(red, 20u);
}
