#include "framework/backend/offscreen/OffscreenScreen.h"

#include <algorithm>

OffscreenScreen::OffscreenScreen(SInt32 width, SInt32 height) {
    // Screen coordinates are 16-bit; a screen needs at least its menu bar.
    width = std::clamp<SInt32>(width, 1, 0x7FFF);
    height = std::clamp<SInt32>(height, kMenuBarHeight, 0x7FFF);
    fFramebuffer = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    FillEmptyDesktop();
}

OffscreenScreen::~OffscreenScreen() { cairo_surface_destroy(fFramebuffer); }

void OffscreenScreen::PresentNow(const Rect& area) { fPresented.push_back(area); }
