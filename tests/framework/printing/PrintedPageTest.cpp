// A printed page: drawing into a port that has a PDF page's context puts shapes and text there
// as outlines and glyphs, so that a printer draws them at its own resolution; what only pixels
// can show (inversion, images, outlined faces) goes as an image, in the order it was drawn.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/PrintPort.h"
#include "framework/toolbox/QuickDraw.h"
#include "tests/framework/printing/PdfPages.h"

namespace {

namespace fs = std::filesystem;

constexpr SInt16 kPage = 200;  // points on paper, pixels on the screen
constexpr int kPrinterDpi = 300;
constexpr double kDotsPerPoint = kPrinterDpi / 72.0;

struct PrintedPageFixture : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vantix_page_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Draws into a port whose vector context is one PDF page written to `name`; answers the
    // port's own pixels.
    PixelImage Print(const std::string& name, const std::function<void()>& draw) {
        PrintPort pdf;
        EXPECT_TRUE(pdf.BeginDocument((dir / name).string(), kPage, kPage));
        EXPECT_TRUE(pdf.BeginPage());
        PixelImage pixels;
        {
            CGrafPort port(kPage, kPage);
            CSavePort saved(&port);
            port.SetVectorContext(pdf.GetContext());
            draw();
            port.SetVectorContext(nullptr);
            pixels = ReadPortPixels(&port);
        }
        EXPECT_TRUE(pdf.EndDocument());
        return pixels;
    }

    fs::path dir;
};

PixelImage DrawOnScreen(const std::function<void()>& draw) {
    CGrafPort port(kPage, kPage);
    CSavePort saved(&port);
    draw();
    return ReadPortPixels(&port);
}

void DrawShapes() {
    Rect r{20, 20, 90, 100};
    FrameRect(&r);
    PenSize(3, 2);
    MoveTo(10, 190);
    LineTo(190, 110);
    PenNormal();
    Rect dotted{100, 110, 150, 190};
    FillRect(&dotted, &kGrayPattern);
    ForeColor(redColor);
    Rect oval{20, 110, 80, 190};
    PaintOval(&oval);
    Rect rounded{110, 20, 180, 90};
    FrameRoundRect(&rounded, 20, 16);
    PaintArc(&rounded, 45, 120);
    PolyHandle poly = OpenPoly();
    MoveTo(120, 120);
    LineTo(190, 130);
    LineTo(150, 190);
    LineTo(120, 120);
    ClosePoly();
    PaintPoly(poly);
    ForeColor(blackColor);
    PenSize(2, 2);
    FramePoly(poly);
    KillPoly(poly);
}

void DrawTextInEachFace() {
    TextFont(kFontIDGeneva);
    TextSize(12);
    const Style faces[] = {normal, bold, italic, underline};
    const SInt16 modes[] = {srcOr, srcCopy, srcBic};
    SInt16 v = 30;
    for (Style face : faces)
        for (SInt16 mode : modes) {
            TextFace(face);
            TextMode(mode);
            MoveTo(20, v);
            DrawString(reinterpret_cast<const UInt8*>("\x0EPrinted text \xA5"));
            v = SInt16(v + 14);
        }
    TextFace(normal);
    TextMode(srcOr);
}

PixelImage Icon() {
    PixelImage icon;
    icon.width = icon.height = 16;
    icon.pixels.assign(256, 0xFFFFFF);
    for (SInt32 i = 0; i < 16; ++i) icon.pixels[size_t(i) * 17] = 0;
    return icon;
}

// Each row: what is drawn, whether the PDF then holds a font, and the widths of the images it
// holds wider than a pattern's 8 x 8 tile (only what pixels alone can show; 0: any width).
struct PaperCase {
    const char* what;
    std::function<void()> draw;
    bool font;
    std::vector<int> images;
};

const PaperCase kPaperCases[] = {
    {"lines, frames, ovals, arcs, polygons and a pattern", DrawShapes, false, {}},
    {"text in each usual face and mode", DrawTextInEachFace, true, {}},
    {"an inverted rectangle",
     [] {
         Rect r{50, 40, 100, 90};
         InvertRect(&r);
     },
     false,
     {50}},
    {"an outlined face",
     [] {
         TextFace(outline);
         MoveTo(20, 50);
         DrawString(reinterpret_cast<const UInt8*>("\x01W"));
     },
     false,
     {0}},
    {"an icon's pixels",
     [] {
         PixelImage icon = Icon();
         Rect src{0, 0, 16, 16}, dst{10, 10, 42, 42};
         CopyBits(icon, &src, &dst, srcCopy);
     },
     false,
     {32}},
};

TEST_F(PrintedPageFixture, ShapesAndTextGoAsOutlinesAndOnlyWhatPixelsAloneShowAsImages) {
    for (const PaperCase& c : kPaperCases) {
        SCOPED_TRACE(c.what);
        Print("case.pdf", c.draw);
        std::string pdf = pdfpages::ReadAll(dir / "case.pdf");
        ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_EQ(pdf.find("/FontFile") != std::string::npos, c.font);
        std::vector<int> images;
        for (int width : pdfpages::ImageWidths(pdf))
            if (width > 8) images.push_back(width);
        ASSERT_EQ(images.size(), c.images.size());
        for (size_t i = 0; i < images.size(); ++i) {
            if (c.images[i] != 0) { EXPECT_EQ(images[i], c.images[i]); }
        }
    }
}

TEST_F(PrintedPageFixture, ThePortStillDrawsThePixelsTheScreenShows) {
    for (const PaperCase& c : kPaperCases) {
        SCOPED_TRACE(c.what);
        PixelImage printed = Print("case.pdf", c.draw);
        PixelImage screen = DrawOnScreen(c.draw);
        ASSERT_EQ(printed.width, screen.width);
        EXPECT_TRUE(printed.pixels == screen.pixels);
    }
}

// Points on the page (in points) that must come out dark or light.
struct Probe {
    double h, v;
    bool dark;
};

struct ProbeCase {
    const char* what;
    std::function<void()> draw;
    std::vector<Probe> probes;
};

const ProbeCase kProbeCases[] = {
    {"a fill through the clip",
     [] {
         Rect clip{50, 50, 100, 100}, all{0, 0, kPage, kPage};
         ClipRect(&clip);
         PaintRect(&all);
     },
     {{75, 75, true}, {40, 75, false}, {75, 110, false}}},
    {"a thick frame leaves its inside",
     [] {
         Rect r{20, 20, 180, 180};
         PenSize(6, 6);
         FrameRect(&r);
     },
     {{22, 100, true}, {177, 100, true}, {100, 23, true}, {30, 100, false}, {100, 100, false}}},
    {"an oval's frame",
     [] {
         Rect r{20, 20, 180, 180};
         PenSize(6, 6);
         FrameOval(&r);
     },
     {{23, 100, true}, {100, 177, true}, {32, 100, false}, {100, 100, false}, {25, 25, false}}},
    {"an arc from three to six o'clock",
     [] {
         Rect r{20, 20, 180, 180};
         PaintArc(&r, 90, 90);
     },
     {{140, 140, true}, {60, 140, false}, {140, 60, false}}},
    {"a polygon",
     [] {
         PolyHandle poly = OpenPoly();
         MoveTo(20, 180);
         LineTo(100, 20);
         LineTo(180, 180);
         LineTo(20, 180);
         ClosePoly();
         PaintPoly(poly);
         KillPoly(poly);
     },
     {{100, 150, true}, {30, 30, false}, {170, 30, false}}},
    {"an erase over black",
     [] {
         Rect all{0, 0, kPage, kPage}, hole{50, 50, 100, 100};
         PaintRect(&all);
         EraseRect(&hole);
     },
     {{75, 75, false}, {40, 75, true}}},
    // The inversion goes as pixels between two fills that go as outlines: each must cover what
    // was drawn before it, and be covered by what came after.
    {"a line over an inverted half of a black square",
     [] {
         Rect square{20, 20, 180, 180}, left{20, 20, 180, 100};
         PaintRect(&square);
         InvertRect(&left);
         PenSize(1, 10);
         MoveTo(20, 95);
         LineTo(179, 95);
     },
     {{60, 60, false}, {140, 60, true}, {60, 100, true}, {140, 100, true}}},
};

PixelImage RasterizeOrSkip(const fs::path& pdf) { return pdfpages::Rasterize(pdf, kPrinterDpi); }

UInt32 Gray(const PixelImage& image, double h, double v) {
    return image.At(SInt32(h * kDotsPerPoint), SInt32(v * kDotsPerPoint)) & 0xFF;
}

TEST_F(PrintedPageFixture, ThePrinterSeesWhatWasDrawnInOrderAndThroughTheClip) {
    if (!fs::exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "no pdftoppm on this machine";
    for (const ProbeCase& c : kProbeCases) {
        SCOPED_TRACE(c.what);
        Print("probe.pdf", c.draw);
        PixelImage page = RasterizeOrSkip(dir / "probe.pdf");
        ASSERT_FALSE(page.IsEmpty());
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(std::to_string(p.h) + "," + std::to_string(p.v));
            if (p.dark)
                EXPECT_LT(Gray(page, p.h, p.v), 0x60u);
            else
                EXPECT_GT(Gray(page, p.h, p.v), 0xA0u);
        }
    }
}

// The leftmost dark dot of each row of the middle of an oval against the true ellipse, in
// printer dots; rows near the top and bottom are left out, where the edge runs nearly flat.
double WorstOvalEdge(const PixelImage& image, const Rect& oval, double dotsPerPixel) {
    const double cx = (oval.left + oval.right) / 2.0 * dotsPerPixel, cy = (oval.top + oval.bottom) / 2.0 * dotsPerPixel;
    const double a = (oval.right - oval.left) / 2.0 * dotsPerPixel, b = (oval.bottom - oval.top) / 2.0 * dotsPerPixel;
    double worst = 0;
    for (SInt32 y = SInt32(cy - 0.8 * b); y <= SInt32(cy + 0.8 * b); ++y) {
        const double dy = (y + 0.5 - cy) / b;
        const double trueLeft = cx - a * std::sqrt(1 - dy * dy);
        SInt32 x = 0;
        while (x < image.width && (image.At(x, y) & 0xFF) >= 0x80) ++x;
        worst = std::max(worst, std::abs(x - trueLeft));
    }
    return worst;
}

PixelImage Enlarged(const PixelImage& screen, double factor) {
    PixelImage out;
    out.width = SInt32(screen.width * factor);
    out.height = SInt32(screen.height * factor);
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (SInt32 y = 0; y < out.height; ++y)
        for (SInt32 x = 0; x < out.width; ++x)
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = screen.At(SInt32(x / factor), SInt32(y / factor));
    return out;
}

TEST_F(PrintedPageFixture, AtThePrintersResolutionAnOvalFollowsItsOutline) {
    if (!fs::exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "no pdftoppm on this machine";
    const Rect oval{20, 30, 180, 170};
    PixelImage screen = Print("oval.pdf", [&] { PaintOval(&oval); });
    PixelImage page = RasterizeOrSkip(dir / "oval.pdf");
    ASSERT_GE(page.width, SInt32(kPage * kDotsPerPoint));
    EXPECT_LT(WorstOvalEdge(page, oval, kDotsPerPoint), 1.5);
    // The screen's pixels enlarged to the same size miss it by more: the check tells them apart.
    EXPECT_GT(WorstOvalEdge(Enlarged(screen, kDotsPerPoint), oval, kDotsPerPoint), 2.0);
}

// The box of the dark pixels, as left, top, right, bottom.
std::vector<double> InkBox(const PixelImage& image, double scale) {
    SInt32 left = image.width, top = image.height, right = -1, bottom = -1;
    for (SInt32 y = 0; y < image.height; ++y)
        for (SInt32 x = 0; x < image.width; ++x)
            if ((image.At(x, y) & 0xFF) < 0x80) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    return {left / scale, top / scale, right / scale, bottom / scale};
}

TEST_F(PrintedPageFixture, TextPrintsInAFontWhereTheScreenShowsIt) {
    auto draw = [] {
        TextFont(kFontIDGeneva);
        TextSize(12);
        MoveTo(20, 100);
        DrawString(reinterpret_cast<const UInt8*>("\x15Hello, printed world!"));
    };
    PixelImage screen = Print("text.pdf", draw);
    std::string pdf = pdfpages::ReadAll(dir / "text.pdf");
    EXPECT_NE(pdf.find("/FontFile"), std::string::npos);
    EXPECT_NE(pdf.find("DejaVuSans"), std::string::npos);
    EXPECT_TRUE(pdfpages::ImageWidths(pdf).empty());

    PixelImage page = pdfpages::Rasterize(dir / "text.pdf", kPrinterDpi);
    if (page.IsEmpty()) return;  // no rasterizer here: the font above is the check
    // The outline face's letters are not the screen's, but they lie in the same place: the
    // run has the screen's width and baseline, give or take a screen pixel or two.
    std::vector<double> printed = InkBox(page, kDotsPerPoint), shown = InkBox(screen, 1);
    const char* edges[] = {"left", "top", "right", "bottom"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(edges[i]);
        EXPECT_NEAR(printed[i], shown[i], 2.0);
    }
}

}  // namespace
