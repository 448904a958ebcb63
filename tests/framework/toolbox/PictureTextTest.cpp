// Text in pictures comes out as the port draws the same text: font, face, size, colour and the
// positions of long, DH, DV and DHDV text, in both picture versions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/framework/toolbox/PictBuilder.h"

using namespace testbytes;

namespace {

constexpr SInt16 kWidth = 160;
constexpr SInt16 kHeight = 60;

std::vector<UInt8> Bytes(const std::string& s) { return std::vector<UInt8>(s.begin(), s.end()); }

void AddText(PictBuilder& p, UInt16 op, const std::vector<UInt8>& position, const std::string& text) {
    p.Op(op).w.Append(position).U8(UInt8(text.size())).Append(Bytes(text));
}

// The same text as the port draws it on a white port of the picture's size.
struct Run {
    SInt16 h, v;
    SInt16 font, size;
    Style face;
    RGBColor color;
    std::string text;
};
PixelImage DrawnByThePort(const std::vector<Run>& runs) {
    CGrafPort port(kWidth, kHeight);
    CSavePort saved(&port);
    TextMode(srcOr);
    for (const Run& run : runs) {
        TextFont(run.font);
        TextSize(run.size);
        TextFace(run.face);
        RGBForeColor(&run.color);
        MoveTo(run.h, run.v);
        DrawText(run.text.data(), 0, SInt16(run.text.size()));
    }
    return ReadPortPixels(&port);
}

PixelImage DrawnFromThePicture(const std::vector<UInt8>& picture) {
    PictureDrawResult result;
    std::optional<PixelImage> image = RenderPicture(picture, &result);
    EXPECT_TRUE(result.complete) << result.message;
    return image ? *image : PixelImage{};
}

size_t DifferingPixels(const PixelImage& a, const PixelImage& b) {
    if (a.width != b.width || a.height != b.height) return size_t(-1);
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return differing;
}

size_t InkedPixels(const PixelImage& image) {
    size_t inked = 0;
    for (UInt32 p : image.pixels) inked += p != 0xFFFFFF;
    return inked;
}

constexpr RGBColor kBlackRGB{0, 0, 0};
constexpr RGBColor kRedRGB{0xFFFF, 0, 0};

}  // namespace

TEST(PictureText, EachTextOpcodeDrawsWhereThePortWould) {
    for (int version : {1, 2}) {
        SCOPED_TRACE("version " + std::to_string(version));
        PictBuilder p(version, kWidth, kHeight);
        p.Op(0x0003).w.U16(UInt16(kFontIDGeneva));
        p.Op(0x000D).w.U16(12);
        AddText(p, 0x0028, {0, 20, 0, 4}, "Long");  // v 20, h 4
        // Offsets count from where the text before started.
        AddText(p, 0x0029, {50}, "DH");  // h 54
        p.Op(0x0004).w.U8(bold);
        AddText(p, 0x002A, {22}, "DV");  // v 42
        p.Op(0x0004).w.U8(italic | underline);
        AddText(p, 0x002B, {40, 10}, "DHDV");  // h 94, v 52
        const PixelImage fromPicture = DrawnFromThePicture(p.End());
        const PixelImage fromPort =
            DrawnByThePort({{4, 20, kFontIDGeneva, 12, normal, kBlackRGB, "Long"},
                            {54, 20, kFontIDGeneva, 12, normal, kBlackRGB, "DH"},
                            {54, 42, kFontIDGeneva, 12, bold, kBlackRGB, "DV"},
                            {94, 52, kFontIDGeneva, 12, italic | underline, kBlackRGB, "DHDV"}});
        EXPECT_GT(InkedPixels(fromPort), 100u);
        EXPECT_EQ(DifferingPixels(fromPicture, fromPort), 0u);
        if (version == 2) SavePixelImagePNG(fromPicture, std::string(VANTIX_BINARY_DIR) + "/pict-text.png");
    }
}

TEST(PictureText, FontNamesSizesAndColoursCarryOver) {
    PictBuilder p(2, kWidth, kHeight);
    // The picture calls Times 300; the name finds ours.
    p.Op(0x002C).w.U16(8).U16(300).U8(5).Append(Bytes("Times"));
    p.Op(0x0003).w.U16(300);
    p.Op(0x000D).w.U16(18);
    p.ForeColor(0xFF0000);
    AddText(p, 0x0028, {0, 30, 0, 8}, "Times");
    const PixelImage fromPicture = DrawnFromThePicture(p.End());
    const PixelImage fromPort = DrawnByThePort({{8, 30, kFontIDTimes, 18, normal, kRedRGB, "Times"}});
    EXPECT_EQ(DifferingPixels(fromPicture, fromPort), 0u);
    EXPECT_EQ(fromPicture.At(0, 0), 0xFFFFFFu);
}

TEST(PictureText, TextKeepsToTheClipAndScalesWithTheFrame) {
    PictBuilder clipped(2, kWidth, kHeight);
    clipped.ClipRect(0, 0, kHeight, 20);
    clipped.Op(0x000D).w.U16(12);
    AddText(clipped, 0x0028, {0, 20, 0, 4}, "Clipped text");
    const PixelImage image = DrawnFromThePicture(clipped.End());
    EXPECT_GT(InkedPixels(image), 0u);
    for (SInt32 y = 0; y < image.height; ++y)
        for (SInt32 x = 20; x < image.width; ++x) ASSERT_EQ(image.At(x, y), 0xFFFFFFu) << x << "," << y;

    // Drawn at twice the frame's size, the letters are those of the doubled font size.
    PictBuilder small(2, kWidth / 2, kHeight / 2);
    small.Op(0x0003).w.U16(UInt16(kFontIDGeneva));
    small.Op(0x000D).w.U16(9);
    AddText(small, 0x0028, {0, 15, 0, 2}, "Big");
    const std::vector<UInt8> bytes = small.End();
    PixelImage doubled{kWidth, kHeight, std::vector<UInt32>(size_t(kWidth) * kHeight, 0xFFFFFF), {}};
    DrawPictureInto(bytes, CanvasFor(doubled), Rect{0, 0, kHeight, kWidth});
    EXPECT_EQ(DifferingPixels(doubled, DrawnByThePort({{4, 30, kFontIDGeneva, 18, normal, kBlackRGB, "Big"}})), 0u);
}

TEST(PictureText, HostileTextIsBoundedAndCutShortCleanly) {
    // A size no picture means is not drawn, and the count running past the end stops drawing.
    PictBuilder huge(2, kWidth, kHeight);
    huge.Op(0x000D).w.U16(30000);
    AddText(huge, 0x0028, {0, 20, 0, 4}, "x");
    EXPECT_EQ(InkedPixels(DrawnFromThePicture(huge.End())), 0u);

    // Letters as large as drawn at all, far more of them than the canvas holds, starting far off
    // it: only the part on the canvas is drawn.
    PictBuilder wide(2, kWidth, kHeight);
    wide.Op(0x000D).w.U16(1000);
    AddText(wide, 0x0028, {0, 50, 0x8A, 0xD0}, std::string(255, 'W'));  // h -30000
    PictureDrawResult wideResult;
    RenderPicture(wide.End(), &wideResult);
    EXPECT_TRUE(wideResult.complete) << wideResult.message;

    PictBuilder cut(2, kWidth, kHeight);
    cut.Op(0x0028).w.Pt(20, 4).U8(200).Append(Bytes("short"));
    std::vector<UInt8> bytes = cut.w.bytes;
    PictureDrawResult result;
    RenderPicture(bytes, &result);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.error, paramErr);
}
