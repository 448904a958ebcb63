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

// Makes the current port draw and measure in a style, as the record does for each run.
void UseStyle(const TEStyle& style) {
    TextFont(style.font);
    TextFace(style.face);
    TextSize(style.size);
    RGBForeColor(&style.color);
}

// Draws the record into the current port and keeps the picture in the build folder for a look.
PixelImage DrawAndKeep(const CTextEdit& te, CGrafPort& port, const Rect& area, const std::string& name) {
    te.Draw(area);
    PixelImage drawn = ReadPortPixels(&port);
    SavePixelImagePNG(drawn, std::string(VANTIX_BINARY_DIR) + "/" + name);
    return drawn;
}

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

    PixelImage drawn = DrawAndKeep(te, port, Rect{0, 0, 100, 300}, "textedit-styled.png");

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
            UseStyle(style);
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

namespace {

// Three lines, the middle one in a big style: "small", "BIG", "small".
struct MixedLines : ::testing::Test {
    CGrafPort port{300, 120};
    CSavePort saved{&port};
    CTextEdit te{Rect{10, 10, 110, 290}, Rect{10, 10, 110, 290}};
    SInt16 plain = 0;  // the plain style's line height and ascent
    SInt16 plainAscent = 0;
    void SetUp() override {
        te.SetStyle(kPlain);
        te.SetText("small\rBIG\rsmall");
        plain = te.GetLineHeight();
        plainAscent = te.GetAscent();
        te.SetStyle(6, 9, doAll, kBigRed);
    }
    SInt16 Big() const { return te.GetLineHeight(1); }
};

}  // namespace

TEST_F(MixedLines, EachLineIsAsTallAsItsTallestRun) {
    EXPECT_EQ(te.GetLineHeight(0), plain);
    EXPECT_GT(Big(), plain);
    EXPECT_EQ(te.GetLineHeight(2), plain);
    EXPECT_EQ(te.GetAscent(0), plainAscent);
    EXPECT_GT(te.GetAscent(1), plainAscent);
    EXPECT_EQ(te.GetLineTop(1), plain);
    EXPECT_EQ(te.GetLineTop(2), plain + Big());
    EXPECT_EQ(te.GetTextHeight(), 2 * plain + Big());
    // One big character on a line is enough; taking it away brings the line back.
    te.SetStyle(6, 9, doAll, kPlain);
    te.SetStyle(7, 8, doSize, kBigRed);
    EXPECT_GT(te.GetLineHeight(1), plain);
    te.SetSelect(7, 8);
    te.Delete();
    EXPECT_EQ(te.GetLineHeight(1), plain);
    EXPECT_EQ(te.GetTextHeight(), 3 * plain);
}

TEST_F(MixedLines, AnEmptyLineTakesTheStyleOfTheCharacterBeforeIt) {
    te.SetText("line\r");
    te.SetStyle(0, 5, doSize, kBigRed);
    ASSERT_EQ(te.CountLines(), 2);
    EXPECT_EQ(te.GetLineHeight(1), te.GetLineHeight(0));
    EXPECT_GT(te.GetLineHeight(1), plain);
    te.SetText("");
    EXPECT_EQ(te.GetLineHeight(0), plain);  // the record's style
}

TEST_F(MixedLines, CaretAndClicksFollowEachLinesOwnHeight) {
    struct Case {
        const char* what;
        SInt16 below;  // pixels below the text's top
        SInt32 line;
    };
    // Under evenly spaced lines the lower part of the big line would count as the third line.
    const Case cases[] = {
        {"first line", 1, 0},
        {"top of the big line", SInt16(plain), 1},
        {"bottom of the big line", SInt16(plain + Big() - 1), 1},
        {"top of the last line", SInt16(plain + Big()), 2},
        {"below the text", SInt16(3 * Big()), 2},
        {"above the text", -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SInt32 offset = te.GetOffset(Point{SInt16(10 + c.below), 12});
        EXPECT_EQ(te.LineOf(offset), c.line);
        EXPECT_EQ(te.GetPoint(te.GetLineStart(c.line)).v, 10 + te.GetLineTop(c.line));
    }
    // The caret is as tall as its line, and the selection bounds cover whole lines.
    te.Activate(true);
    te.SetSelect(7, 7);
    EXPECT_EQ(te.GetSelectionBounds().top, 10 + plain);
    EXPECT_EQ(te.GetSelectionBounds().bottom, 10 + plain + Big());
    te.Draw(Rect{0, 0, 120, 300});
    const Point caret = te.GetPoint(7);
    EXPECT_EQ(GetPixelValue(caret.h, SInt16(caret.v + Big() - 1)), 0u);
    EXPECT_EQ(GetPixelValue(caret.h, SInt16(caret.v + Big())), 0xFFFFFFu);
}

TEST_F(MixedLines, SelectionHighlightCoversTheBigLineWhole) {
    te.Activate(true);
    te.SetSelect(6, 9);
    te.Draw(Rect{0, 0, 120, 300});
    const Point start = te.GetPoint(6), end = te.GetPoint(9);
    // A column inside the selection past the glyphs' reach: inverted from the line's top to its bottom.
    const SInt16 h = SInt16(end.h - 1);
    EXPECT_EQ(GetPixelValue(h, start.v), 0u);
    EXPECT_EQ(GetPixelValue(h, SInt16(start.v + Big() - 1)), 0u);
    EXPECT_EQ(GetPixelValue(h, SInt16(start.v + Big())), 0xFFFFFFu);
    EXPECT_EQ(GetPixelValue(h, SInt16(start.v - 1)), 0xFFFFFFu);
}

TEST_F(MixedLines, EachLineIsDrawnOnItsOwnBaseline) {
    PixelImage drawn = DrawAndKeep(te, port, Rect{0, 0, 120, 300}, "textedit-mixed-lines.png");
    CGrafPort expected(300, 120);
    {
        CSavePort onExpected(&expected);
        TextMode(srcOr);
        const std::string text = te.GetText();
        const std::tuple<int, int, TEStyle> lines[] = {{0, 5, kPlain}, {6, 9, kBigRed}, {10, 15, kPlain}};
        SInt16 top = 10;
        for (const auto& [from, to, style] : lines) {
            UseStyle(style);
            FontInfo info;
            GetFontInfo(&info);
            MoveTo(10, SInt16(top + info.ascent));
            DrawText(text.data(), SInt16(from), SInt16(to - from));
            top = SInt16(top + info.ascent + info.descent + info.leading);
        }
    }
    PixelImage want = ReadPortPixels(&expected);
    size_t differing = 0;
    for (size_t i = 0; i < want.pixels.size(); ++i) differing += want.pixels[i] != drawn.pixels[i];
    EXPECT_EQ(differing, 0u);
}
