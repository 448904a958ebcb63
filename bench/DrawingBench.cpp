// Drawing a worksheet-like scene of 2,000 views into a 1280 x 800 port, against cairo filling
// the same 2,000 rectangles on a surface of the same size.
//
//   tools/bench --benchmark_filter=Worksheet
//
// BM_WorksheetScene reports frames per second and "x_cairo_fill": how many times longer a
// frame takes than the cairo fills of BM_CairoFill2000Rects, measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/BenchReport.h"

#include <cairo.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/TextDrawing.h"

namespace {

// Both benchmarks use these sizes, so the ratio compares the same area and the same number of
// rectangles.
constexpr int kWidth = 1280, kHeight = 800, kViews = 2000;

enum class Kind { kContainer, kStaticText, kButton, kIcon, kPattern, kCheckBox };

// The frame is in port coordinates. The label is the class name that the edit-mode pass draws in
// the view's corner.
struct View {
    Rect frame;
    Kind kind;
    bool selected;
    const char* label;
};

// A fixed pseudo-random layout, the same on every run.
std::vector<View> MakeViews() {
    // The labels are indexed by int(kind), so their order must match the order of Kind.
    static const char* const kLabels[] = {"TView", "TStaticText", "TButton", "TIcon", "TPattern", "TCheckBox"};
    std::vector<View> views;
    // The fixed seed gives the same sequence, and so the same layout, on every run.
    UInt32 seed = 12345;
    auto next = [&](UInt32 n) {
        // This is a linear congruential step. The low 8 bits are dropped before the modulo, so
        // next(n) always returns a value from 0 to n - 1.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < kViews; ++i) {
        Kind kind = Kind(next(6));
        // Widths run from 40 to 159 and heights from 16 to 59. Icons are forced to 32 by 32, the
        // icon image's size.
        SInt16 w = SInt16(40 + next(120)), h = SInt16(kind == Kind::kIcon ? 32 : 16 + next(44));
        if (kind == Kind::kIcon) w = 32;
        // The left edge is drawn below kWidth - w, so the right edge stays inside the port. For
        // example, w = 100 gives a left of at most 1179 and a right of at most 1279.
        SInt16 l = SInt16(next(kWidth - w)), t = SInt16(next(kHeight - h));
        // About one view in ten starts selected.
        views.push_back({Rect{t, l, SInt16(t + h), SInt16(l + w)}, kind, next(10) == 0, kLabels[int(kind)]});
    }
    return views;
}

// The icon is a 32 by 32 checkerboard of 4-pixel squares. The mask keeps a disc: dx and dy are in
// half pixels from the centre (15.5, 15.5). The corner (0, 0) gives 961 + 961 = 1922 > 1024, so it
// is masked out.
PixelImage MakeIcon() {
    PixelImage img;
    img.width = img.height = 32;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            img.pixels.push_back((x / 4 + y / 4) % 2 ? 0x000000 : 0xFFFFFF);
            int dx = 2 * x - 31, dy = 2 * y - 31;
            img.mask.push_back(dx * dx + dy * dy <= 32 * 32);
        }
    return img;
}

// The Pascal string puts the length in its first byte, so s must be at most 255 characters long.
void PStr(const char* s, Str255 out) {
    size_t n = std::strlen(s);
    out[0] = UInt8(n);
    std::memcpy(out + 1, s, n);
}

// What a view and its edit-mode behavior draw, focused as the framework focuses a view: the
// origin at the view's top-left and the clip at its extent.
void DrawView(const View& v, const PixelImage& icon) {
    SInt16 w = SInt16(v.frame.right - v.frame.left), h = SInt16(v.frame.bottom - v.frame.top);
    // A negative origin maps the view's top-left to local (0, 0), so the extent and every shape
    // below are in view-local coordinates.
    SetOrigin(SInt16(-v.frame.left), SInt16(-v.frame.top));
    Rect extent{0, 0, h, w};
    ClipRect(&extent);
    // The port's pen and colours carry over from the previous view, so each view starts from the
    // normal state.
    PenNormal();
    ForeColor(blackColor);
    BackColor(whiteColor);
    Str255 text;
    switch (v.kind) {
        case Kind::kContainer: EraseRect(&extent); break;
        case Kind::kStaticText: {
            TextFont(applFont);
            TextSize(9);
            TextFace(normal);
            const char* s = "Static text that wraps inside its view";
            TextBox(s, SInt32(std::strlen(s)), &extent, teFlushLeft);
            break;
        }
        case Kind::kButton: {
            EraseRoundRect(&extent, 10, 10);
            FrameRoundRect(&extent, 10, 10);
            TextFont(systemFont);
            TextSize(12);
            TextFace(normal);
            PStr("OK", text);
            // The text is centred horizontally. Its baseline sits 4 pixels below the middle of the
            // view.
            MoveTo(SInt16((w - StringWidth(text)) / 2), SInt16(h / 2 + 4));
            DrawString(text);
            break;
        }
        case Kind::kIcon: {
            Rect src{0, 0, 32, 32};
            // Icon views are 32 by 32, the same as the source rectangle, so the copy does not
            // scale.
            CopyBits(icon, &src, &extent, srcCopy);
            break;
        }
        case Kind::kPattern: FillRect(&extent, &kLightGrayPattern); break;
        case Kind::kCheckBox: {
            // The box is 12 pixels square, centred vertically at x 2 to 14. The label starts at x
            // 18, after the box.
            Rect box{SInt16(h / 2 - 6), 2, SInt16(h / 2 + 6), 14};
            EraseRect(&extent);
            FrameRect(&box);
            TextFont(kFontIDGeneva);
            TextSize(12);
            TextFace(normal);
            PStr("Check box", text);
            MoveTo(18, SInt16(h / 2 + 4));
            DrawString(text);
            break;
        }
    }
    // The edit-mode outline and class name, then the selection frame.
    RGBColor outline{15000, 26500, 57300};
    RGBForeColor(&outline);
    // The gray pattern with adMin draws a dotted outline over what the view drew.
    PenMode(adMin);
    PenPat(&kGrayPattern);
    FrameRect(&extent);
    PenNormal();
    RGBColor name{27947, 47272, 57343};
    RGBForeColor(&name);
    TextFont(kFontIDGeneva);
    TextSize(9);
    TextFace(bold);
    PStr(v.label, text);
    MoveTo(4, 11);
    DrawString(text);
    if (v.selected) {
        ForeColor(blackColor);
        PenSize(2, 2);
        PenPat(&kGrayPattern);
        FrameRect(&extent);
        PenNormal();
        // This is a 5 by 5 handle in the view's bottom-right corner.
        Rect handle{SInt16(h - 5), SInt16(w - 5), h, w};
        PaintRect(&handle);
    }
}

void DrawScene(const std::vector<View>& views, const PixelImage& icon) {
    // The last DrawView leaves its own origin and clip set, so the scene resets both to the whole
    // port before erasing.
    SetOrigin(0, 0);
    Rect all{0, 0, kHeight, kWidth};
    ClipRect(&all);
    EraseRect(&all);
    for (const View& v : views) DrawView(v, icon);
}

// One fill per rectangle matches the per-view calls of DrawScene. The flush makes sure the pixels
// are written within the frame's time.
void CairoFill(cairo_t* cr, const std::vector<View>& views) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.9);
    for (const View& v : views) {
        cairo_rectangle(cr, v.frame.left, v.frame.top, v.frame.right - v.frame.left, v.frame.bottom - v.frame.top);
        cairo_fill(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
}

// Seconds per cairo frame, measured for the ratio.
double CairoSecondsPerFrame(const std::vector<View>& views) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(s);
    // Turning antialiasing off makes cairo fill whole pixels, as the port does.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    CairoFill(cr, views);  // warm up
    int frames = 0;
    auto start = std::chrono::steady_clock::now();
    double elapsed = 0;
    // Frames repeat for at least half a second. The result is the mean time per frame.
    while (elapsed < 0.5) {
        CairoFill(cr, views);
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return elapsed / frames;
}

void BM_CairoFill2000Rects(benchmark::State& state) {
    std::vector<View> views = MakeViews();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (auto _ : state) {
        bench::CCountedRegion counted("BM_CairoFill2000Rects", 1);
        CairoFill(cr, views);
    }
    // kIsRate divides the iteration count by the elapsed time, which gives frames per second.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
BENCHMARK(BM_CairoFill2000Rects)->Unit(benchmark::kMillisecond);

void BM_WorksheetScene(benchmark::State& state) {
    std::vector<View> views = MakeViews();
    PixelImage icon = MakeIcon();
    CGrafPort port(kWidth, kHeight);
    CSavePort saved(&port);
    DrawScene(views, icon);  // warm up: fonts and glyphs loaded
    // The cairo time is measured before start is taken, so it stays out of the scene's time.
    double cairoSeconds = CairoSecondsPerFrame(views);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bench::CCountedRegion counted("BM_WorksheetScene", 1);
        DrawScene(views, icon);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The ratio divides seconds per scene frame by seconds per cairo frame. For example, 8 ms over
    // 2 ms reports 4.
    bench::ReportRatio(state, "BM_WorksheetScene", "cairo_fill", seconds / double(state.iterations()) / cairoSeconds);
}
BENCHMARK(BM_WorksheetScene)->Unit(benchmark::kMillisecond);

}  // namespace
