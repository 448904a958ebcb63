/*
 * Checks text drawing and measuring against the bitmap font files. A scene of fonts, faces, boxed
 * paragraphs, truncated names and text modes must match a golden image. Widths are compared with
 * advances that FreeType reads from the font files. Font naming, glyph images, truncation and line
 * wrapping are checked case by case. Tests that draw or measure first open a TestPort and then set
 * font, size and face through Font, because every call after that works on the current port's
 * state.
 */
#include "framework/toolbox/TextDrawing.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/FontsInternal.h"
#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/framework/toolbox/GoldenImage.h"

namespace {

// Takes left, top, right, bottom but fills Rect's top, left, bottom, right order, so R(10, 10, 70,
// 25) gives top 10, left 10, bottom 25, right 70.
Rect R(SInt16 l, SInt16 t, SInt16 r, SInt16 b) { return Rect{t, l, b, r}; }

// Members build in declaration order, so port exists before saved takes its address, and saved is
// destroyed before port.
struct TestPort {
    CGrafPort port;
    CSavePort saved;
    TestPort(SInt32 w, SInt32 h) : port(w, h), saved(&port) {}
};

// A Str255 by value.
struct PStr {
    // One length byte plus up to 255 characters, zeroed so unused bytes are defined.
    unsigned char b[256] = {};
    operator unsigned char*() { return b; }
    operator const unsigned char*() const { return b; }
};

// Longer input is cut to 255 bytes, so a 300-character string keeps its first 255. Only the
// counted bytes are copied, and no terminator is needed.
PStr P(std::string_view s) {
    PStr p;
    p.b[0] = UInt8(std::min<size_t>(s.size(), 255));
    std::memcpy(p.b + 1, s.data(), p.b[0]);
    return p;
}

// Setting all three each time keeps a face set by an earlier case from carrying into the next
// measurement.
void Font(SInt16 font, SInt16 size, Style face = normal) {
    TextFont(font);
    TextSize(size);
    TextFace(face);
}

// Measures the raw bytes with offset 0 and no Pascal length byte.
SInt16 Width(std::string_view s) { return TextWidth(s.data(), 0, SInt16(s.size())); }

// Sum of the advances that the font file itself gives the characters (Mac Roman text).
SInt32 FileAdvance(const std::string& file, std::string_view text) {
    // The library and face are opened and closed on every call. EXPECT rather than ASSERT means a
    // missing file reports a failure but keeps measuring.
    FT_Library lib;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face;
    std::string path = "/usr/share/fonts/X11/75dpi/" + file;
    EXPECT_EQ(FT_New_Face(lib, path.c_str(), 0, &face), 0) << path;
    // Strike 0 is the bitmap size the file carries, so advances come out in that strike's pixels.
    EXPECT_EQ(FT_Select_Size(face, 0), 0);
    SInt32 total = 0;
    for (char c : text) {
        // Each Mac Roman byte becomes its Unicode code before lookup. The advance is in 26.6 fixed
        // point, so shifting by 6 gives whole pixels, e.g. 448 becomes 7.
        EXPECT_EQ(FT_Load_Char(face, MacRomanToUnicode(UInt8(c)), FT_LOAD_DEFAULT), 0);
        total += SInt32(face->glyph->advance.x >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return total;
}

// The smallest rectangle holding every pixel that is not white.
Rect InkBounds(GrafPtr port) {
    PixelImage px = ReadPortPixels(port);
    // Starts inverted so the first ink pixel sets every side. With no ink the result keeps left
    // 32767 past right -32768, an empty rectangle.
    Rect r{32767, 32767, -32768, -32768};
    for (SInt32 y = 0; y < px.height; ++y)
        for (SInt32 x = 0; x < px.width; ++x)
            if (px.At(x, y) != 0xFFFFFF) {
                r.left = std::min<SInt16>(r.left, SInt16(x));
                r.top = std::min<SInt16>(r.top, SInt16(y));
                r.right = std::max<SInt16>(r.right, SInt16(x + 1));
                r.bottom = std::max<SInt16>(r.bottom, SInt16(y + 1));
            }
    return r;
}

const char kSample[] = "Quick brown fox";

// Each font takes one row 15 pixels down, with its 9- and 12-point samples 160 pixels apart. The
// later sections continue from the y left by the rows above.
void DrawTextScene() {
    SInt16 y = 12;
    const SInt16 fonts[] = {systemFont,    applFont,     kFontIDNewYork,   kFontIDGeneva,
                            kFontIDMonaco, kFontIDTimes, kFontIDHelvetica, kFontIDCourier};
    for (SInt16 f : fonts) {
        SInt16 x = 2;
        for (SInt16 size : {9, 12}) {
            Font(f, size);
            MoveTo(x, y);
            DrawString(P(kSample));
            x = SInt16(x + 160);
        }
        y = SInt16(y + 15);
    }
    const Style faces[] = {bold, italic, underline, outline, shadow, condense, extend, bold | italic | underline};
    SInt16 x = 2;
    for (Style face : faces) {
        Font(applFont, 12, face);
        MoveTo(x, y);
        DrawString(P("Gyp"));
        // The face is set again before StringWidth so the next x is measured in the same style the
        // word was drawn in.
        Font(applFont, 12, face);
        x = SInt16(x + StringWidth(P("Gyp")) + 8);
    }
    Font(systemFont, 12, bold);
    MoveTo(x, y);
    DrawString(P("Sys"));
    y = SInt16(y + 15);
    // Mac Roman beyond ASCII: accents, symbols the strikes lack (drawn from the fallback face), and
    // the Apple logo, which no face has (a box).
    Font(applFont, 12);
    MoveTo(2, y);
    // Bytes above 0x7F are Mac Roman characters, mapped through the fallback face or drawn as a
    // box as the comment above says.
    DrawString(P("caf\x8E na\x95ve \xA9 \xAA \xA5 \xB9 \xB0 \xAD \xD7 \xDE \xE4 \xC9 \xF0"));
    y = SInt16(y + 10);

    const char para[] = "Static text wraps at blanks,\rbreaks at returns and cuts averyveryverylongword.";
    const SInt16 justs[] = {teFlushDefault, teCenter, teFlushRight, teFlushLeft};
    Font(applFont, 9);
    for (size_t i = 0; i < 4; ++i) {
        // Four boxes 80 pixels apart, each 76 wide and 52 tall. The inset keeps the text off the
        // frame line.
        Rect box = R(SInt16(2 + 80 * i), y, SInt16(78 + 80 * i), SInt16(y + 52));
        FrameRect(&box);
        InsetRect(&box, 1, 1);
        TextBox(para, SInt32(std::strlen(para)), &box, justs[i]);
    }
    y = SInt16(y + 66);

    Font(applFont, 12);
    for (TruncCode where : {smTruncEnd, smTruncMiddle}) {
        PStr s = P("Macintosh HD:Projects:Vantix:Views.rsrc");
        // Shortens s in place to at most 150 pixels, once at the end and once in the middle.
        TruncString(150, s, where);
        MoveTo(2, y);
        DrawString(s);
        y = SInt16(y + 14);
    }
    // Text modes over a gray ground.
    Rect ground = R(160, SInt16(y - 30), 320, y);
    FillRect(&ground, &kGrayPattern);
    const SInt16 modes[] = {srcCopy, srcXor, srcBic};
    x = 162;
    for (SInt16 mode : modes) {
        TextMode(mode);
        MoveTo(x, SInt16(y - 12));
        DrawString(P("Mode"));
        x = SInt16(x + 50);
    }
    // Puts the mode back to srcOr so the port is not left in srcBic.
    TextMode(srcOr);
}

}  // namespace

TEST(TextDrawingScene, FontsFacesAndJustificationMatchGolden) {
    TestPort t(330, 255);
    DrawTextScene();
    ExpectMatchesGolden(&t.port, "text");
}

// Drawing the same string twice in srcXor inverts the same pixels twice, so each face's second
// pass undoes the first and the port must equal its state before.
TEST(TextDrawingScene, TextInXorModeDrawnTwiceRestores) {
    TestPort t(330, 255);
    DrawTextScene();
    PixelImage before = ReadPortPixels(&t.port);
    for (Style face : {normal, bold, outline, shadow, underline}) {
        Font(applFont, 12, face);
        TextMode(srcXor);
        for (int i = 0; i < 2; ++i) {
            MoveTo(5, 40);
            DrawString(P("Overlapping XOR text"));
        }
    }
    EXPECT_EQ(ReadPortPixels(&t.port).pixels, before.pixels);
}

// expected is the file's advances plus one extra per character. For bold Helvetica 10, "Hello,
// World" (12 characters) is the file sum plus 12. The cases also show which strike a size uses: 9
// reads helvR10, 13 reads helvR14, and system font size 0 reads helvB12.
TEST(TextMeasure, WidthsAreTheFontFilesAdvances) {
    struct Case {
        SInt16 font, size;
        Style face;
        const char* file;
        SInt32 extraPerChar;  // what the face adds to each character
    };
    const Case cases[] = {
        {applFont, 12, normal, "helvR12.pcf.gz", 0},
        {applFont, 9, normal, "helvR10.pcf.gz", 0},
        {applFont, 10, bold, "helvR10.pcf.gz", 1},
        {systemFont, 12, normal, "helvB12.pcf.gz", 0},
        {systemFont, 0, bold, "helvB12.pcf.gz", 1},
        {kFontIDGeneva, 12, italic, "helvO12.pcf.gz", 0},
        {kFontIDNewYork, 10, normal, "timR10.pcf.gz", 0},
        {kFontIDTimes, 14, bold | italic, "timBI14.pcf.gz", 0},
        {kFontIDMonaco, 12, normal, "courR12.pcf.gz", 0},
        {kFontIDCourier, 18, bold, "courB18.pcf.gz", 0},
        {applFont, 12, condense, "helvR12.pcf.gz", -1},
        {applFont, 12, extend, "helvR12.pcf.gz", 1},
        {applFont, 12, outline, "helvR12.pcf.gz", 1},
        {applFont, 12, shadow | outline, "helvR12.pcf.gz", 2},
        {applFont, 12, underline, "helvR12.pcf.gz", 0},
        {applFont, 13, normal, "helvR14.pcf.gz", 0},
        // Bold in the system font's family: its bold strike is the system font's plain face.
        {kFontIDGeneva, 12, bold | italic, "helvO12.pcf.gz", 1},
        {kFontIDHelvetica, 14, bold, "helvR14.pcf.gz", 1},
    };
    const char* strings[] = {"", "i", "Hello, World", "MacApp View Editor 3.0", "WWWWWiiiii!", "caf\x8E na\x9Fve"};
    TestPort t(10, 10);
    for (const Case& c : cases) {
        Font(c.font, c.size, c.face);
        for (const char* s : strings) {
            SCOPED_TRACE(std::string(c.file) + " face " + std::to_string(c.face) + " \"" + s + "\"");
            SInt32 n = SInt32(std::strlen(s));
            SInt32 expected = FileAdvance(c.file, s) + n * c.extraPerChar;
            EXPECT_EQ(Width(s), expected);
            EXPECT_EQ(StringWidth(P(s)), expected);
            // The empty string has no first character, so CharWidth is checked only when n is
            // nonzero.
            if (n) { EXPECT_EQ(CharWidth(s[0]), FileAdvance(c.file, std::string(1, s[0])) + c.extraPerChar); }
        }
    }
}

TEST(TextMeasure, AWidthTableAgreesWithCharWidthInEveryFace) {
    TestPort tp(100, 100);
    const struct {
        SInt16 font, size;
        Style face;
    } styles[] = {{systemFont, 12, normal},
                  {applFont, 9, normal},
                  {applFont, 12, bold},
                  {systemFont, 12, bold},
                  {applFont, 10, italic},
                  {applFont, 12, outline},
                  {applFont, 12, shadow | condense},
                  {applFont, 14, extend | underline}};
    for (const auto& style : styles) {
        SCOPED_TRACE(testing::Message() << style.font << " " << style.size << " face " << int(style.face));
        TextFont(style.font);
        TextSize(style.size);
        TextFace(style.face);
        // Built after the port's style is set, inside the loop, so each table belongs to that
        // case's face. ASSERT stops at the first differing character.
        const CCharWidths widthOf;
        for (int ch = 0; ch < 256; ++ch) ASSERT_EQ(widthOf(char(ch)), CharWidth(char(ch))) << "character " << ch;
    }
}

TEST(TextMeasure, DrawingAdvancesThePenByTheWidth) {
    TestPort t(200, 20);
    Font(kFontIDTimes, 12, bold);
    MoveTo(10, 15);
    DrawString(P("Advance"));
    Point p;
    GetPen(&p);
    EXPECT_EQ(p.h, 10 + StringWidth(P("Advance")));
    EXPECT_EQ(p.v, 15);
    // Offset 2 and length 7 skip "xx" and draw "Advance" again, so the pen moves by the same width
    // a second time.
    DrawText("xxAdvance", 2, 7);
    GetPen(&p);
    EXPECT_EQ(p.h, 10 + 2 * StringWidth(P("Advance")));
    DrawText("abc", -1, 2);  // a bad range draws nothing
    DrawText("abc", 0, -5);
    GetPen(&p);
    EXPECT_EQ(p.h, 10 + 2 * StringWidth(P("Advance")));
}

TEST(TextMeasure, FontInfoComesFromTheStrike) {
    struct Case {
        SInt16 font, size;
        Style face;
        FontInfo info;
    };
    // Fields are ascent, descent, widMax, leading. Against plain 12-point applFont {11, 3, 14, 0},
    // outline adds 1 to each of the first three, giving {12, 4, 15}, and shadow adds 1, 2, 2,
    // giving {12, 5, 16}.
    const Case cases[] = {
        {systemFont, 0, normal, {11, 3, 13, 0}}, {applFont, 12, normal, {11, 3, 14, 0}},
        {applFont, 9, normal, {10, 2, 12, 0}},   {kFontIDMonaco, 12, normal, {10, 3, 7, 0}},
        {applFont, 12, outline, {12, 4, 15, 0}}, {applFont, 12, shadow, {12, 5, 16, 0}},
        {systemFont, 12, bold, {11, 3, 14, 0}},
    };
    TestPort t(10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + "/" + std::to_string(c.size) + "/" + std::to_string(c.face));
        Font(c.font, c.size, c.face);
        FontInfo fi;
        GetFontInfo(&fi);
        EXPECT_EQ(fi.ascent, c.info.ascent);
        EXPECT_EQ(fi.descent, c.info.descent);
        EXPECT_EQ(fi.widMax, c.info.widMax);
        EXPECT_EQ(fi.leading, c.info.leading);
    }
}

TEST(TextMeasure, TextIsCrispOneBitInk) {
    TestPort t(120, 20);
    // Each 16-bit channel's high byte makes the pixel, so this ink reads back as 0x112233. Any
    // other value would be a blended edge.
    RGBColor ink{0x1111, 0x2222, 0x3333};
    RGBForeColor(&ink);
    Font(applFont, 9);
    MoveTo(2, 14);
    DrawString(P("Crisp, no gray"));
    for (UInt32 p : ReadPortPixels(&t.port).pixels) ASSERT_TRUE(p == 0xFFFFFF || p == 0x112233) << std::hex << p;
}

TEST(Fonts, NumbersAndNamesMapBothWays) {
    struct Case {
        const char* name;
        SInt16 number;
    };
    const Case cases[] = {{"Chicago", systemFont},    {"New York", kFontIDNewYork}, {"Geneva", kFontIDGeneva},
                          {"Monaco", kFontIDMonaco},  {"Times", kFontIDTimes},      {"Helvetica", kFontIDHelvetica},
                          {"Courier", kFontIDCourier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SInt16 n = -1;
        // Names compare without regard to case. An unknown name gives systemFont,
        // GetFontNameString of an unknown number gives an empty string, and RealFont is false for
        // a size or number with no strike.
        GetFNum(P(c.name), &n);
        EXPECT_EQ(n, c.number);
        Str255 name;
        GetFontName(c.number, name);
        // name[0] is the length byte, so the characters start at name + 1.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), c.name);
    }
    SInt16 n = -1;
    GetFNum(P("geneva"), &n);
    EXPECT_EQ(n, kFontIDGeneva);  // names compare without regard to case
    GetFNum(P("No Such Font"), &n);
    EXPECT_EQ(n, systemFont);
    EXPECT_EQ(GetFontNameString(applFont), "Geneva");
    EXPECT_EQ(GetFontNameString(999), "");
    EXPECT_TRUE(RealFont(applFont, 12));
    EXPECT_FALSE(RealFont(applFont, 9));
    EXPECT_FALSE(RealFont(999, 12));
}

// Characters of the bitmap faces as they have always drawn: their advance, place and pixels,
// including ones that reach beyond their own box (the ligature in oblique Helvetica 14, the ring
// in bold Courier 8), whose outer pixels have never shown.
TEST(Fonts, BitmapCharactersKeepTheirImages) {
    struct Case {
        SInt16 font, size;
        Style face;
        UInt8 character;
        SInt32 advance, left, top, width, height;
        const char* bits;
    };
    const Case cases[] = {
        {systemFont, 12, normal, 'W', 10, 0, -9, 10, 9,
         "110011001111001100111100110011010011001001101101100110110110001100110000110011000011001100"},
        {kFontIDHelvetica, 12, normal, 'g', 7, 1, -7, 5, 10, "01101100111000110001100011001101101000011000101110"},
        {kFontIDHelvetica, 14, italic, 0xAE, 15, 1, -11, 15, 11,
         "000000111111111000001000100000000010000100000000010001000000000100001000000000100001111110001000010000000011"
         "111110000000010000010000000100000100000000100000111111100"},
        {kFontIDCourier, 8, bold, 0xFB, 6, 1, -9, 4, 2, "10010110"},
        {kFontIDCourier, 8, bold, ' ', 5, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + " " + std::to_string(c.size) + " " + std::to_string(c.character));
        const fonts::ResolvedFont& font = fonts::Resolve(c.font, c.size, c.face);
        // GTEST_SKIP leaves the whole test, so later cases are not run either when the files are
        // missing.
        if (fonts::StrikeFilePath(font).empty()) GTEST_SKIP() << "the bitmap fonts are not installed";
        const fonts::Glyph& glyph = fonts::GlyphFor(font, c.character);
        EXPECT_EQ(glyph.advance, c.advance);
        EXPECT_EQ(glyph.left, c.left);
        EXPECT_EQ(glyph.top, c.top);
        EXPECT_EQ(glyph.width, c.width);
        EXPECT_EQ(glyph.height, c.height);
        std::string bits;
        // glyph.bits holds one 0 or 1 per pixel, width times height of them, e.g. 4 × 2 = 8 for
        // the 0xFB case. Each becomes a '0' or '1' character.
        for (UInt8 b : glyph.bits) bits += char('0' + b);
        EXPECT_EQ(bits, c.bits);
    }
}

TEST(TruncString, CutsAtTheEndOrInTheMiddleToTheLongestFit) {
    TestPort t(10, 10);
    Font(applFont, 12);
    // The one-byte Mac Roman ellipsis that TruncString puts where text is cut.
    const std::string e = "\xC9";
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
        SInt16 slack;  // pixels of room beyond the expected text's width
        TruncCode where;
        SInt16 result;
    };
    const std::string path = "Macintosh HD:Folder:File";
    const Case cases[] = {
        {"fits exactly", "Hello world", "Hello world", 0, smTruncEnd, notTruncated},
        {"end", "Hello world and more", "Hello wo" + e, 0, smTruncEnd, truncated},
        {"end with room to spare", "Hello world and more", "Hello wo" + e, SInt16(Width("r") - 1), smTruncEnd,
         truncated},
        {"middle", path, "Macint" + e + ":File", 0, smTruncMiddle, truncated},
        {"middle with room to spare", path, "Macint" + e + ":File", SInt16(Width("r") - 1), smTruncMiddle, truncated},
        {"only the ellipsis fits", "Hello", e, 0, smTruncEnd, truncated},
        {"empty string", "", "", 0, smTruncMiddle, notTruncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room is the expected text's width plus slack. In the end cases a slack of Width("r")
        // - 1 is one pixel short of keeping the next character 'r', so the result must not change.
        SInt16 width = SInt16(Width(c.expected) + c.slack);
        PStr s = P(c.text);
        EXPECT_EQ(TruncString(width, s, c.where), c.result);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), s[0]), c.expected);
        EXPECT_LE(StringWidth(s), width);
    }
    PStr s = P("Hello");
    // One pixel less than the ellipsis leaves nothing that fits, so the string becomes empty.
    EXPECT_EQ(TruncString(SInt16(Width(e) - 1), s, smTruncEnd), truncated);  // not even the ellipsis fits
    EXPECT_EQ(s[0], 0);
    s = P("Hello");
    // A code other than the two tested ones gives truncErr and leaves the string as it was.
    EXPECT_EQ(TruncString(3, s, 7), truncErr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), s[0]), "Hello");
}

TEST(TextWrap, BreaksAfterBlanksAtReturnsAndInsideLongWords) {
    TestPort t(10, 10);
    // With 7-pixel characters, 70 pixels hold 10. "the quick " fills the first line and "brown
    // fox" (63 pixels) fits alone at 63, but at 62 it breaks after "brown ". A return ends its
    // line without being counted, a trailing return adds no empty line, and blanks past the edge
    // stay on their line. With zero width each line takes one character so wrapping still moves
    // forward.
    Font(kFontIDCourier, 12);  // every character 7 pixels wide
    ASSERT_EQ(Width("a"), 7);
    struct Case {
        const char* what;
        std::string text;
        SInt16 width;
        std::vector<TextLine> lines;
    };
    const Case cases[] = {
        {"two lines", "the quick brown fox", 70, {{0, 10}, {10, 9}}},
        {"fits on one line", "brown fox", 63, {{0, 9}}},
        {"one pixel short", "brown fox", 62, {{0, 6}, {6, 3}}},
        {"returns", "ab\rcd\r\ref", 70, {{0, 2}, {3, 2}, {6, 0}, {7, 2}}},
        {"a return at the end", "ab\r", 70, {{0, 2}}},
        {"long word is cut", "abcdefghijklmnop", 70, {{0, 10}, {10, 6}}},
        {"blanks hang past the edge", "abcdefghij   k", 70, {{0, 13}, {13, 1}}},
        {"no width: a character a line", "ab", 0, {{0, 1}, {1, 1}}},
        {"empty", "", 70, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrapText(c.text, c.width), c.lines);
    }
}

TEST(TextWrap, TextBoxJustifiesEachLineAndStaysInsideTheBox) {
    struct Case {
        SInt16 just;
        SInt16 left;  // where the ink of "ab" starts
    };
    // probe only gives a port for measuring w. Each case makes a fresh port so ink from earlier
    // cases is not counted.
    TestPort probe(10, 10);
    Font(kFontIDCourier, 12);
    SInt16 w = Width("ab");
    const Case cases[] = {
        {teFlushDefault, 10}, {teFlushLeft, 10}, {teCenter, SInt16(10 + (60 - w) / 2)}, {teFlushRight, SInt16(70 - w)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.just);
        TestPort t(100, 60);
        Font(kFontIDCourier, 12);
        Rect box = R(10, 10, 70, 25);
        TextBox("ab  \rcd\ref\rgh", 14, &box, c.just);
        Rect ink = InkBounds(&t.port);
        // Ink starts within a glyph's bearing of where the line starts, and never leaves the box.
        EXPECT_GE(ink.left, c.left);
        EXPECT_LE(ink.left, c.left + 2);
        EXPECT_GE(ink.top, box.top);
        EXPECT_LE(ink.bottom, box.bottom);
        EXPECT_LE(ink.right, box.right);
    }
}
