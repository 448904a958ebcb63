/*
 * Checks an offscreen screen, which draws into a 32-bit Cairo image surface. The tests cover its
 * geometry: bounds, a 20-pixel menu bar, and the desktop below the bar, shown as a grey dither.
 * They check that PNGs of the whole screen or of a clipped rectangle match what ReadPixels
 * returns. After Install, the screen counts and presents a flash for each SysBeep and reports the
 * cursor last set. Once the screen is destroyed, beeps are still counted but no longer reach it.
 */
#include <gtest/gtest.h>

#include "framework/backend/offscreen/OffscreenScreen.h"
#include "framework/toolbox/PixelImageCairo.h"
#include "framework/toolbox/SysBeep.h"
#include "tests/framework/toolbox/TestBytes.h"

namespace {

TEST(OffscreenScreen, HasBoundsDepthMenuBarAndDesktop) {
    OffscreenScreen screen(800, 600);
    // Rect is {top, left, bottom, right}, so an 800 by 600 screen has bounds {0, 0, 600, 800}.
    EXPECT_EQ(screen.GetBounds(), (Rect{0, 0, 600, 800}));
    EXPECT_EQ(screen.GetDepth(), 32);
    EXPECT_EQ(screen.GetMenuBarHeight(), 20);
    EXPECT_EQ(screen.GetDesktopBounds(), (Rect{20, 0, 600, 800}));
    CairoRegion desktop = screen.NewDesktopRegion();
    // Cairo takes x then y. Row 20 is the desktop's first row, and row 19 is the menu bar's bottom
    // line.
    EXPECT_TRUE(cairo_region_contains_point(desktop.get(), 10, 20));
    EXPECT_FALSE(cairo_region_contains_point(desktop.get(), 10, 19));
    EXPECT_EQ(cairo_image_surface_get_format(screen.GetFramebuffer()), CAIRO_FORMAT_RGB24);

    // Reads rows 0..21 and columns 0..3. At takes x before y.
    PixelImage top = screen.ReadPixels(Rect{0, 0, 22, 4});
    EXPECT_EQ(top.At(1, 0), 0xFFFFFFu);       // menu bar
    EXPECT_EQ(top.At(1, 19), 0x000000u);      // its bottom line
    EXPECT_NE(top.At(0, 20), top.At(1, 20));  // the desktop's grey dither
}

TEST(OffscreenScreen, SavesTheScreenOrARectAsPNG) {
    OffscreenScreen screen(320, 200);
    cairo_t* cr = cairo_create(screen.GetFramebuffer());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 100, 50, 40, 30);
    cairo_fill(cr);
    cairo_destroy(cr);

    const std::string whole = testbytes::ImagePath("offscreen-screen.png");
    const std::string part = testbytes::ImagePath("offscreen-rect.png");
    ASSERT_TRUE(screen.SavePNG(whole));
    // Rect{45, 95, 85, 145} is 50 wide and 40 tall. Its pixel (5, 5) is screen pixel (100, 50),
    // the red fill's top-left corner.
    ASSERT_TRUE(screen.SavePNG(part, Rect{45, 95, 85, 145}));
    auto all = ReadPixelImagePNG(whole);
    auto rect = ReadPixelImagePNG(part);
    ASSERT_TRUE(all && rect);
    EXPECT_EQ(all->width, 320);
    EXPECT_EQ(all->height, 200);
    EXPECT_EQ(all->At(120, 60), 0xFF0000u);
    EXPECT_EQ(rect->width, 50);
    EXPECT_EQ(rect->height, 40);
    EXPECT_EQ(rect->At(5, 5), 0xFF0000u);
    EXPECT_EQ(rect->pixels, screen.ReadPixels(Rect{45, 95, 85, 145}).pixels);
    // A rect reaching off the screen is cut to it.
    EXPECT_EQ(screen.ReadPixels(Rect{190, 310, 260, 400}).width, 10);
    EXPECT_FALSE(screen.SavePNG("/nonexistent-folder/x.png"));
}

TEST(OffscreenScreen, InstalledScreenFlashesForBeepsAndShowsTheCursor) {
    OffscreenScreen screen(200, 100);
    const PixelImage before = screen.ReadPixels(screen.GetBounds());
    screen.Install();
    ResetSysBeepCount();
    SysBeep(10);
    EXPECT_EQ(GetSysBeepCount(), 1u);
    EXPECT_EQ(screen.GetFlashCount(), 1u);
    EXPECT_EQ(screen.ReadPixels(screen.GetBounds()).pixels, before.pixels);  // the flash leaves nothing behind
    ASSERT_GE(screen.GetPresentedAreas().size(), 2u);
    // The flash presents at least two areas, and the last one is the menu bar's strip across the
    // 200-wide screen.
    EXPECT_EQ(screen.GetPresentedAreas().back(), (Rect{0, 0, 20, 200}));

    auto watch = LoadCursor(watchCursor);
    SetCursor(*watch);
    EXPECT_EQ(screen.GetShownCursor(), *watch);
}

TEST(OffscreenScreen, DestroyedScreenNoLongerHearsBeeps) {
    {
        OffscreenScreen screen(100, 50);
        screen.Install();
    }
    ResetSysBeepCount();
    // The beep counter still counts the beep, and the test expects the run to go on without
    // touching the destroyed screen.
    SysBeep(1);  // must not reach the destroyed screen
    EXPECT_EQ(GetSysBeepCount(), 1u);
}

}  // namespace
