/*
 * Implements the parts common to every screen: the bounds and desktop, the empty grey desktop, the
 * gathering of changed areas into one present, and the hooks that route beeps, delays and cursors
 * here. Present passes each area to Owe, which adds it to fOwed and, once the desktop has been
 * filled, to fDrawnOverDesktop. PresentNow then shows the total, unless a CPresentBatch is open.
 * Pixels are written straight into the framebuffer between a cairo flush and a mark-dirty.
 */
#include "framework/backend/Screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/Delay.h"
#include "framework/toolbox/SysBeep.h"

namespace {

// The destructor clears the hooks only when this is the installed screen, so destroying a replaced
// screen leaves the newer one's hooks in place.
Screen* gInstalled = nullptr;

constexpr UInt32 kFlashMillisecondsPerTick = 1000 / 60;
constexpr UInt32 kMaxFlashMilliseconds = 250;
constexpr UInt32 kMaxDelayTicks = 60 * 60;  // a wait asked for from a file's value ends within a minute

}  // namespace

Screen::~Screen() {
    if (gInstalled == this) {
        SetSysBeepHook({});
        SetDelayHook({});
        SetCursorHook({});
        gInstalled = nullptr;
    }
}

Rect Screen::GetBounds() const {
    cairo_surface_t* fb = GetFramebuffer();
    if (!fb) return {};
    // Rect holds top, left, bottom, right, so the height comes before the width.
    return Rect{0, 0, SInt16(cairo_image_surface_get_height(fb)), SInt16(cairo_image_surface_get_width(fb))};
}

Rect Screen::GetDesktopBounds() const {
    Rect r = GetBounds();
    // Capped at the bottom, so a screen shorter than the menu bar gets an empty rectangle, not an
    // inverted one.
    r.top = std::min(kMenuBarHeight, r.bottom);
    return r;
}

CairoRegion Screen::NewDesktopRegion() const {
    Rect r = GetDesktopBounds();
    cairo_rectangle_int_t rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    return CairoRegion(cairo_region_create_rectangle(&rect));
}

void Screen::FillEmptyDesktop() {
    cairo_surface_t* fb = GetFramebuffer();
    cairo_surface_flush(fb);
    PixelCanvas canvas = CanvasForSurface(fb);
    if (canvas.IsEmpty()) return;
    // Two rows of the grey pattern, copied down the screen.
    const size_t width = size_t(canvas.width);
    std::vector<UInt32> pattern[2];
    for (int phase = 0; phase < 2; ++phase) {
        pattern[phase].resize(width);
        // Through the pattern[y & 1] pick below, a pixel is white where x + y is odd.
        for (size_t x = 0; x < width; ++x) pattern[phase][x] = ((x + size_t(phase)) & 1) ? 0xFFFFFF : 0x000000;
    }
    for (SInt32 y = 0; y < canvas.height; ++y) {
        UInt32* row = &canvas.At(0, y);
        // Rows 0 to 18 are the white menu bar, and row 19 is its black bottom line.
        if (y < kMenuBarHeight - 1)
            std::fill_n(row, width, 0xFFFFFFu);
        else if (y == kMenuBarHeight - 1)
            std::fill_n(row, width, 0x000000u);
        else
            std::copy_n(pattern[y & 1].data(), width, row);
    }
    cairo_surface_mark_dirty(fb);
    Owe(GetBounds());
    // Set after Owe to an empty but present rectangle, which means filled with nothing drawn over
    // it yet.
    fDrawnOverDesktop = Rect{};
}

void Screen::PaintEmptyDesktop() {
    FillEmptyDesktop();
    PresentAll();
}

namespace {

Rect Bounding(const Rect& a, const Rect& b) {
    // An empty `a` means nothing has been gathered yet. `b` is taken as it is, and every caller
    // passes a non-empty one.
    if (a.right <= a.left || a.bottom <= a.top) return b;
    return Rect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                std::max(a.right, b.right)};
}

}  // namespace

void Screen::Owe(const Rect& area) {
    if (area.right <= area.left || area.bottom <= area.top) return;
    if (fDrawnOverDesktop) {
        // The menu bar is drawn anew by whoever takes the screen over; only the desktop is kept.
        const Rect desktop = GetDesktopBounds();
        // Clipped to the desktop: an area from 0,0 to 30,100 records 20,0 to 30,100.
        const Rect drawn{std::max(area.top, desktop.top), std::max(area.left, desktop.left),
                         std::min(area.bottom, desktop.bottom), std::min(area.right, desktop.right)};
        if (drawn.right > drawn.left && drawn.bottom > drawn.top)
            fDrawnOverDesktop = Bounding(*fDrawnOverDesktop, drawn);
    }
    fOwed = Bounding(fOwed, area);
}

void Screen::Present(const Rect& area) {
    Owe(area);
    if (fBatchDepth > 0) return;
    const Rect shown = std::exchange(fOwed, Rect{});
    // An empty area is still shown: a screen with a display draws its frame again.
    PresentNow(shown.right > shown.left && shown.bottom > shown.top ? shown : area);
}

CPresentBatch::~CPresentBatch() {
    // Only the outermost batch shows anything. Unlike Present, it shows nothing when nothing is
    // owed.
    if (--fScreen.fBatchDepth > 0) return;
    const Rect owed = std::exchange(fScreen.fOwed, Rect{});
    if (owed.right > owed.left && owed.bottom > owed.top) fScreen.PresentNow(owed);
}

void Screen::Install() {
    gInstalled = this;
    SetSysBeepHook([this](SInt16 duration) { Beep(duration); });
    // 1000/60 is 16 ms a tick after integer division, and ticks are capped at 3600, so a delay of
    // 30 ticks pauses 480 ms.
    SetDelayHook([this](UInt32 ticks) { Pause(std::min<UInt32>(ticks, kMaxDelayTicks) * kFlashMillisecondsPerTick); });
    SetCursorHook([this](const Cursor& cursor) { ShowCursor(cursor); });
}

void Screen::ShowCursor(const Cursor& cursor) { fShownCursor = cursor; }

void Screen::Beep(SInt16 duration) { FlashMenuBar(duration); }

void Screen::FlashMenuBar(SInt16 duration) {
    ++fFlashCount;
    cairo_surface_t* fb = GetFramebuffer();
    Rect bar = GetBounds();
    bar.bottom = std::min(kMenuBarHeight, bar.bottom);
    auto invert = [&] {
        cairo_surface_flush(fb);
        PixelCanvas canvas = CanvasForSurface(fb);
        for (SInt32 y = bar.top; y < bar.bottom; ++y)
            for (SInt32 x = bar.left; x < bar.right; ++x) canvas.At(x, y) ^= 0xFFFFFF;
        cairo_surface_mark_dirty(fb);
        Present(bar);
    };
    invert();
    // The pause is at least one tick and at most 250 ms: a duration of 0 pauses 16 ms, and one of
    // 30 (480 ms) pauses 250 ms.
    Pause(std::min<UInt32>(UInt32(std::max<SInt16>(duration, 1)) * kFlashMillisecondsPerTick, kMaxFlashMilliseconds));
    invert();
}

PixelImage Screen::ReadPixels(const Rect& area) const { return ImageFromSurface(GetFramebuffer(), area); }

bool Screen::SavePNG(const std::string& path, const Rect& area) const {
    return WritePixelImagePNG(ReadPixels(area), path);
}
