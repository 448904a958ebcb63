// The screen of tests and headless runs: the framebuffer in memory and nothing else. It keeps
// count of what was presented so that tests can check that only damaged parts are redrawn.
#pragma once

#include <vector>

#include "framework/backend/Screen.h"

class OffscreenScreen : public Screen {
public:
    explicit OffscreenScreen(SInt32 width = 1024, SInt32 height = 768);
    ~OffscreenScreen() override;

    cairo_surface_t* GetFramebuffer() const override { return fFramebuffer; }
    void PresentNow(const Rect& area) override;

    const std::vector<Rect>& GetPresentedAreas() const { return fPresented; }
    void ClearPresentedAreas() { fPresented.clear(); }

private:
    cairo_surface_t* fFramebuffer = nullptr;  // owned
    std::vector<Rect> fPresented;
};
