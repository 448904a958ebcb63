// The TextEdit record: line layout, keys, mouse selection, limits, drawing and scrolling.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextEdit.h"

namespace {

// Each test gets a 240 by 120 port that is made current before the test and cleared afterwards.
// Drawing tests read pixels back from this port.
struct TextEditFixture : ::testing::Test {
    CGrafPort port{240, 120};
    void SetUp() override { SetPort(&port); }
    void TearDown() override { SetPort(nullptr); }

    // Rect fields are top, left, bottom, right, so the record sits at the origin. The same rect is
    // passed for both the destination and the view.
    static CTextEdit Make(SInt16 width = 200, SInt16 height = 100) {
        Rect r{0, 0, height, width};
        return CTextEdit(r, r);
    }
    // Expected widths are measured in the system font at size 12 with plain style, so they match
    // the record's own offsets only while the record lays out in that same font, size and face.
    static SInt16 Width(const std::string& s) {
        CSavePort save;
        TextFont(systemFont);
        TextSize(12);
        TextFace(normal);
        return TextWidth(s.data(), 0, SInt16(s.size()));
    }
};

// Each character becomes one Key call, all with the same modifiers. The cast to UInt8 keeps high
// bytes from being sign-extended.
void Type(CTextEdit& te, const std::string& keys, UInt16 modifiers = 0) {
    for (char c : keys) te.Key(UInt8(c), modifiers);
}

}  // namespace

// With the width set to "alpha beta " plus "ga", the first two words and their trailing blank fit
// on one line but "gamma" does not. The wrapped case therefore breaks at 11, just after that
// blank.
TEST_F(TextEditFixture, LinesBreakAtReturnsAndWrapAfterTheLastBlankThatFits) {
    // Wide enough for "alpha beta" but not for "alpha beta gamma".
    SInt16 width = SInt16(Width("alpha beta ") + Width("ga"));
    // A single record is reused for every case, with SetText redoing the layout each time. In
    // "alpha\r" the return is at 5, so a second, empty line starts at 6, which equals the text
    // length.
    CTextEdit te = Make(width);
    struct {
        const char* what;
        std::string text;
        bool wrap;
        std::vector<SInt32> starts;
    } kCases[] = {
        {"empty", "", true, {0}},
        {"one short line", "alpha", true, {0}},
        {"wrapped at the blank", "alpha beta gamma", true, {0, 11}},
        {"a return", "alpha\rbeta", true, {0, 6}},
        {"a trailing return opens an empty line", "alpha\r", true, {0, 6}},
        {"two returns", "\r\r", true, {0, 1, 2}},
        {"no wrap keeps the long line", "alpha beta gamma", false, {0}},
        {"a word wider than the line is cut", std::string(200, 'm'), true, {}},
    };
    // AutoWrap is set before the text in each case, so every case is laid out under its own wrap
    // setting.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        te.SetAutoWrap(c.wrap);
        te.SetText(c.text);
        // An empty starts list marks the 200 'm' case. Where that word is cut depends on glyph
        // width, so the test only requires more than one line and strictly increasing line starts.
        if (c.starts.empty()) {
            EXPECT_GT(te.CountLines(), 1);
            for (SInt32 line = 0; line + 1 < te.CountLines(); ++line)
                EXPECT_LT(te.GetLineStart(line), te.GetLineStart(line + 1));
            continue;
        }
        std::vector<SInt32> starts;
        // Every line start is collected so that the whole list can be compared at once.
        for (SInt32 line = 0; line < te.CountLines(); ++line) starts.push_back(te.GetLineStart(line));
        EXPECT_EQ(starts, c.starts);
    }
}

// Each row gives a starting text and selection, a key sequence, and the text and selection
// expected afterwards. For example, with "hello" selected, typing "bye" gives "bye world" with the
// caret at 3.
TEST_F(TextEditFixture, KeysEditAndMoveTheSelection) {
    struct {
        const char* what;
        std::string start;
        SInt32 selStart, selEnd;
        std::function<void(CTextEdit&)> keys;
        std::string text;
        SInt32 outStart, outEnd;
    } kCases[] = {
        {"typing replaces the selection", "hello world", 0, 5, [](auto& te) { Type(te, "bye"); }, "bye world", 3, 3},
        {"backspace takes the character before", "abc", 2, 2, [](auto& te) { te.Key(kCharBackspace, 0); }, "ac", 1, 1},
        {"backspace at the start does nothing", "abc", 0, 0, [](auto& te) { te.Key(kCharBackspace, 0); }, "abc", 0, 0},
        {"backspace takes a selection", "abcdef", 1, 4, [](auto& te) { te.Key(kCharBackspace, 0); }, "aef", 1, 1},
        {"option-backspace takes a word", "one two", 7, 7, [](auto& te) { te.Key(kCharBackspace, kModifierOption); },
         "one ", 4, 4},
        {"forward delete", "abc", 1, 1, [](auto& te) { te.Key(kCharForwardDelete, 0); }, "ac", 1, 1},
        {"forward delete at the end does nothing", "abc", 3, 3, [](auto& te) { te.Key(kCharForwardDelete, 0); }, "abc",
         3, 3},
        {"left collapses a selection to its start", "abcdef", 2, 4, [](auto& te) { te.Key(kCharLeftArrow, 0); },
         "abcdef", 2, 2},
        {"right collapses a selection to its end", "abcdef", 2, 4, [](auto& te) { te.Key(kCharRightArrow, 0); },
         "abcdef", 4, 4},
        {"left stops at the start", "ab", 0, 0, [](auto& te) { te.Key(kCharLeftArrow, 0); }, "ab", 0, 0},
        {"shift-left twice extends from the caret", "abcdef", 4, 4,
         [](auto& te) {
             // The anchor stays at 4 while the moving end goes from 4 to 3 and then to 2, which
             // gives a selection of 2 to 4.
             te.Key(kCharLeftArrow, kModifierShift);
             te.Key(kCharLeftArrow, kModifierShift);
         },
         "abcdef", 2, 4},
        {"shift-right then shift-left shrinks again", "abcdef", 2, 2,
         [](auto& te) {
             // Two shift-rights give 2 to 4. Shift-left then moves only the moving end back to 3,
             // leaving the anchor at 2.
             te.Key(kCharRightArrow, kModifierShift);
             te.Key(kCharRightArrow, kModifierShift);
             te.Key(kCharLeftArrow, kModifierShift);
         },
         "abcdef", 2, 3},
        {"option-right goes past the word", "one two three", 0, 0,
         [](auto& te) {
             // The first option-right stops at 3, after "one". The second skips the blank and
             // "two" and stops at 7.
             te.Key(kCharRightArrow, kModifierOption);
             te.Key(kCharRightArrow, kModifierOption);
         },
         "one two three", 7, 7},
        {"option-left goes to the word's start", "one two three", 9, 9,
         [](auto& te) { te.Key(kCharLeftArrow, kModifierOption); }, "one two three", 8, 8},
        {"command-right goes to the line's end", "one\rtwo", 1, 1,
         [](auto& te) { te.Key(kCharRightArrow, kModifierCommand); }, "one\rtwo", 3, 3},
        {"down moves to the next line", "abc\rdef", 1, 1, [](auto& te) { te.Key(kCharDownArrow, 0); }, "abc\rdef", 5,
         5},
        {"down on the last line goes to the end", "abc\rdef", 5, 5, [](auto& te) { te.Key(kCharDownArrow, 0); },
         "abc\rdef", 7, 7},
        {"up on the first line goes to the start", "abc", 2, 2, [](auto& te) { te.Key(kCharUpArrow, 0); }, "abc", 0, 0},
        {"return and tab are typed", "ab", 1, 1,
         [](auto& te) {
             // Both keys are inserted as characters, moving the caret from 1 to 2 and then to 3.
             te.Key(kCharReturn, 0);
             te.Key(kCharTab, 0);
         },
         "a\r\tb", 3, 3},
        {"escape and enter are refused", "ab", 1, 1,
         [](auto& te) {
             // Key returns false for these two keys, and the text and selection are left as they
             // were.
             EXPECT_FALSE(te.Key(kCharEscape, 0));
             EXPECT_FALSE(te.Key(kCharEnter, 0));
         },
         "ab", 1, 1},
        {"end and home", "abc", 1, 1,
         [](auto& te) {
             // End moves the caret to 3. Shift-Home then extends from there back to 0, so the
             // selection becomes 0 to 3.
             te.Key(kCharEnd, 0);
             EXPECT_EQ(te.GetSelStart(), 3);
             te.Key(kCharHome, kModifierShift);
         },
         "abc", 0, 3},
    };
    // Each row gets a fresh record, so no selection or anchor carries over from one row to the
    // next.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CTextEdit te = Make();
        te.SetText(c.start);
        te.SetSelect(c.selStart, c.selEnd);
        c.keys(te);
        EXPECT_EQ(te.GetText(), c.text);
        EXPECT_EQ(te.GetSelStart(), c.outStart);
        EXPECT_EQ(te.GetSelEnd(), c.outEnd);
    }
}

// The limit is set before the text, so SetText itself has to obey it.
TEST_F(TextEditFixture, TheMaximumLengthRefusesWhatWouldNotFitAndChangesNothing) {
    CTextEdit te = Make();
    te.SetMaxLength(5);
    te.SetText("abcdefgh");
    EXPECT_EQ(te.GetText(), "abcde");  // cut when set
    // The text is already at the limit, so one more character is refused and nothing changes.
    EXPECT_FALSE(te.Key('x', 0));
    EXPECT_EQ(te.GetText(), "abcde");
    te.SetSelect(1, 3);
    EXPECT_FALSE(te.Insert("xyz"));  // 5 - 2 + 3 = 6: the whole paste is refused
    EXPECT_EQ(te.GetText(), "abcde");
    EXPECT_EQ(te.GetSelStart(), 1);
    EXPECT_EQ(te.GetSelEnd(), 3);
    // Two characters replacing a two-character selection gives 5 - 2 + 2 = 5, which is exactly the
    // limit. "a" plus "xy" plus "de" makes "axyde".
    EXPECT_TRUE(te.Insert("xy"));  // exactly fits
    EXPECT_EQ(te.GetText(), "axyde");
    te.SetMaxLength(-3);  // a hostile limit takes nothing, rather than anything
    te.SetSelect(5, 5);
    // The caret is collapsed at the end, so this key would only add text, and it is refused.
    EXPECT_FALSE(te.Key('z', 0));
}

// GetPoint and GetOffset must be inverse for every offset, including the end of the text.
TEST_F(TextEditFixture, PointsAndOffsetsAgreeAndClicksRoundToTheNearestGap) {
    CTextEdit te = Make();
    te.SetText("one two\rthree four five");
    for (SInt32 k = 0; k <= te.GetTextLength(); ++k) {
        SCOPED_TRACE(k);
        if (k == 7) continue;  // before the return: the same point as the line's end
        Point p = te.GetPoint(k);
        // Moving the point 3 pixels down places it inside the line, so the lookup tests the
        // horizontal position rather than the line's top edge.
        EXPECT_EQ(te.GetOffset(Point{SInt16(p.v + 3), p.h}), k);
    }
    // Clicking on either side of the middle of the first glyph must round to the nearer gap. If
    // "o" were 7 pixels wide, h 2 gives 0 and h 4 gives 1.
    SInt16 w = Width("o");
    EXPECT_EQ(te.GetOffset(Point{3, SInt16(w / 2 - 1)}), 0);
    EXPECT_EQ(te.GetOffset(Point{3, SInt16(w / 2 + 1)}), 1);
    EXPECT_EQ(te.GetOffset(Point{-50, 500}), 7);  // above: the first line, past its end
    EXPECT_EQ(te.GetOffset(Point{500, -5}), 8);   // below: the last line, before its start
}

// One record is shared by all cases. Every case begins with a plain click, so no earlier selection
// affects it.
TEST_F(TextEditFixture, ClicksSelectCaretsWordsAndLinesAndShiftClicksExtend) {
    CTextEdit te = Make();
    te.SetText("one two three\rfour");
    // The point is moved 2 pixels down into the line and 1 pixel right. Rounding to the nearest
    // gap still returns the same offset.
    auto at = [&](SInt32 offset) {
        Point p = te.GetPoint(offset);
        p.v += 2;
        p.h += 1;
        return p;
    };
    struct {
        const char* what;
        std::function<void()> act;
        SInt32 start, end;
    } kCases[] = {
        {"a click sets the caret", [&] { te.Click(at(5), false, 1); }, 5, 5},
        {"a double click takes the word", [&] { te.Click(at(5), false, 2); }, 4, 7},
        {"a triple click takes the line with its return", [&] { te.Click(at(5), false, 3); }, 0, 14},
        {"a shift-click extends from the click before",
         [&] {
             // The first click sets the anchor at 5, and the shift-click extends the selection to
             // 10.
             te.Click(at(5), false, 1);
             te.Click(at(10), true, 1);
         },
         5, 10},
        {"a shift-click before the anchor",
         [&] {
             te.Click(at(9), false, 1);
             te.Click(at(2), true, 1);
         },
         2, 9},
        {"a drag after a double click goes by words",
         [&] {
             // The double click selects "one", 0 to 3. Dragging into "three" extends to the end of
             // that word, 13.
             te.Click(at(1), false, 2);
             te.DragTo(at(9));
         },
         0, 13},
        {"a drag back over the anchor",
         [&] {
             // The anchor stays at 6. Dragging to 12 gives 6 to 12, and dragging back to 2 gives 2
             // to 6.
             te.Click(at(6), false, 1);
             te.DragTo(at(12));
             te.DragTo(at(2));
         },
         2, 6},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(te.GetSelStart(), c.start);
        EXPECT_EQ(te.GetSelEnd(), c.end);
    }
}

TEST_F(TextEditFixture, DrawsTextTheSelectionInvertedAndTheCaretWhileActive) {
    CTextEdit te = Make(200, 40);
    te.SetText("MMMM MMMM");
    te.SetSelect(5, 9);
    // The record's whole frame is passed, so everything gets redrawn.
    Rect all{0, 0, 40, 200};
    // The top row of a line lies above the capitals: white unless the selection inverts it.
    const Point inside{0, SInt16(te.GetPoint(9).h - 1)}, before{0, SInt16(te.GetPoint(5).h - 1)};
    te.Draw(all);  // inactive: no selection shown
    EXPECT_EQ(GetPixelValue(inside.h, inside.v), 0xFFFFFFu);
    te.Activate(true);
    te.Draw(all);
    // Once active, the top row inside the selected "MMMM" is inverted to black, while the column
    // just before the selection stays white.
    EXPECT_EQ(GetPixelValue(inside.h, inside.v), 0u);
    EXPECT_EQ(GetPixelValue(before.h, before.v), 0xFFFFFFu);
    // A caret: a one-pixel line at the offset, as high as the line.
    te.SetSelect(2, 2);
    te.Draw(all);
    Point caret = te.GetPoint(2);
    // The caret column must be black at the top of the line and at its last row, and white 2
    // pixels below the line.
    EXPECT_EQ(GetPixelValue(caret.h, 0), 0u);
    EXPECT_EQ(GetPixelValue(caret.h, SInt16(te.GetLineHeight() - 1)), 0u);
    EXPECT_EQ(GetPixelValue(caret.h, SInt16(te.GetLineHeight() + 2)), 0xFFFFFFu);
    // Blinking hides it on the next idle that is due, and typing shows it again.
    EXPECT_TRUE(te.Idle(1000));
    EXPECT_FALSE(te.IsCaretShown());
    EXPECT_FALSE(te.Idle(1001));
    // Typing makes the caret visible again without waiting for an idle call.
    te.Key('x', 0);
    EXPECT_TRUE(te.IsCaretShown());
}

// A view 30 pixels high cannot hold eight lines, so the caret at the end of the text starts below
// the view, as the ASSERT confirms.
TEST_F(TextEditFixture, SelViewScrollsTheCaretIntoTheViewAndNeverPastTheTop) {
    Rect view{0, 0, 30, 200};
    CTextEdit te(view, view);
    te.SetText("1\r2\r3\r4\r5\r6\r7\r8");
    SInt16 lh = te.GetLineHeight();
    te.SetSelect(te.GetTextLength(), te.GetTextLength());
    ASSERT_GT(te.GetPoint(te.GetSelStart()).v + lh, view.bottom);
    // SelView returns true when it scrolls. A second call with nothing left to scroll returns
    // false.
    EXPECT_TRUE(te.SelView());
    Point p = te.GetPoint(te.GetSelStart());
    EXPECT_GE(p.v, view.top);
    EXPECT_LE(p.v + lh, view.bottom);
    EXPECT_FALSE(te.SelView());
    te.SetSelect(0, 0);
    // Scrolling back to offset 0 must put the destination's top exactly at the view's top, never
    // beyond it.
    EXPECT_TRUE(te.SelView());
    EXPECT_EQ(te.GetDestRect().top, view.top);
}

TEST_F(TextEditFixture, TextsLongerThan32KMeasureAndDrawWithoutReachingOutside) {
    CTextEdit te = Make();
    // A blank is placed at 50 and then at every 51st index, which gives the wrap pass places to
    // break.
    std::string text(40000, 'w');
    for (size_t i = 50; i < text.size(); i += 51) text[i] = ' ';
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap);
        te.SetAutoWrap(wrap);
        te.SetText(text);
        EXPECT_EQ(te.GetTextLength(), 40000);
        // Points are SInt16 values, so even the position of the last offset in 40000 characters
        // must stay within 32767.
        Point end = te.GetPoint(te.GetTextLength());
        EXPECT_LE(end.h, 32767);
        EXPECT_LE(end.v, 32767);
        te.SetSelect(33000, 33010);
        te.Activate(true);
        te.Draw(Rect{0, 0, 100, 200});
        // Typing over the 10-character selection gives 40000 - 10 + 1 = 39991.
        EXPECT_TRUE(te.Key('x', 0));
        EXPECT_EQ(te.GetTextLength(), 39991);
    }
}

// A tab carries what follows it to the next stop (every kTETabSpaces blanks from the line's
// left), in measuring, clicking and drawing alike, so that caret and selection stay on the text.
TEST_F(TextEditFixture, TabsAdvanceToTheNextStopFromTheLineLeft) {
    // A tab stop is kTETabSpaces blank widths. The ASSERT keeps "ab" short of the first stop, so
    // the "ab\tc" case lands on it.
    const SInt32 stop = kTETabSpaces * Width(" ");
    ASSERT_GT(stop, Width("ab"));
    // This gives the first stop strictly after x. With a stop of 24, x = 30 gives 48, and x = 24
    // also gives 48.
    auto nextStop = [&](SInt32 x) { return (x / stop + 1) * stop; };
    struct {
        const char* what;
        std::string text;
        SInt32 offset;
        SInt32 h;
    } kCases[] = {
        {"a leading tab", "\tA", 1, stop},
        {"two tabs", "\t\tA", 2, 2 * stop},
        {"a tab after text short of a stop", "ab\tc", 3, stop},
        {"a tab after text past a stop", "abcdefgh\tc", 9, nextStop(Width("abcdefgh"))},
        {"text after a tab", "\tab", 3, stop + Width("ab")},
        {"a tab on the second line counts from that line's left", "abcdef\r\tA", 8, stop},
        {"the tab itself starts where the text before it ends", "a\tc", 1, Width("a")},
    };
    // The record is 400 pixels wide, so none of these texts wrap.
    CTextEdit te = Make(400);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        te.SetText(c.text);
        EXPECT_EQ(te.GetPoint(c.offset).h, c.h);
        // A click where the caret stands finds the offset again.
        const Point p = te.GetPoint(c.offset);
        // The point is moved 2 pixels down into the line, and the lookup must return the same
        // offset.
        EXPECT_EQ(te.GetOffset(Point{SInt16(p.v + 2), p.h}), c.offset);
    }
}

// The width allows room for a stop, "alpha" and one more glyph. The line breaks at the tab, so the
// second line starts at 6, with "beta".
TEST_F(TextEditFixture, ALineWrapsAfterATabAsAfterABlank) {
    const SInt32 stop = kTETabSpaces * Width(" ");
    CTextEdit te = Make(SInt16(stop + Width("alpha") + Width("b")));
    te.SetText("alpha\tbeta");
    ASSERT_EQ(te.CountLines(), 2);
    EXPECT_EQ(te.GetLineStart(1), 6);
}

TEST_F(TextEditFixture, ATabDrawsNoGlyphAndTheTextAfterItStandsAtTheStop) {
    const SInt16 stop = SInt16(kTETabSpaces * Width(" "));
    CTextEdit te = Make(200, 40);
    // The text starts with a tab, so its glyphs begin at the first stop.
    te.SetText("\tMMMM");
    te.Draw(Rect{0, 0, 40, 200});
    auto inkBetween = [&](SInt16 left, SInt16 right) {
        for (SInt16 v = 0; v < te.GetLineHeight(); ++v)
            for (SInt16 h = left; h < right; ++h)
                if (GetPixelValue(h, v) != 0xFFFFFFu) return true;
        return false;
    };
    // No ink may appear anywhere between the left edge and the stop across the whole line height.
    // Some ink must appear within the width of "MMMM" after the stop.
    EXPECT_FALSE(inkBetween(0, stop));
    EXPECT_TRUE(inkBetween(stop, SInt16(stop + Width("MMMM"))));
}
