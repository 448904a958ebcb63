// The desktop screen: a resizable SDL2 window that shows the framebuffer (scaled to the window
// by whole pixels, never blurred) and feeds real mouse, keyboard, text input and the desktop
// clipboard. Command is the Ctrl key, Option is Alt. Works under X11, Xvfb and SDL's offscreen
// video driver. Only the desktop executable links this file.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "framework/backend/Screen.h"

class SDLScreen : public Screen, public EventSource {
public:
    // nullptr with `error` set when SDL cannot open a window; with no display to show it on, the
    // error says so and how to go on.
    static std::unique_ptr<SDLScreen> Create(SInt32 width, SInt32 height, const std::string& title, std::string* error);
    ~SDLScreen() override;

    cairo_surface_t* GetFramebuffer() const override { return fFramebuffer; }
    void PresentNow(const Rect& area) override;
    void ShowCursor(const Cursor& cursor) override;
    void Beep(SInt16 duration) override;  // a short tone where audio opens, else the menu bar flashes

    // What the window shows now, as a PNG (to compare with the framebuffer).
    bool SaveWindowPNG(const std::string& path);
    PixelImage ReadWindowPixels();

    bool GetNextEvent(ScreenEvent& event, UInt32 sleepTicks = 0) override;
    UInt32 TickCount() override;
    Point GetMouse() override;
    bool Button() override;
    UInt16 GetModifiers() override;
    std::string GetClipboardText() override;
    void SetClipboardText(const std::string& macRoman) override;

protected:
    void Pause(UInt32 milliseconds) override { SDL_Delay(milliseconds); }

private:
    SDLScreen() = default;
    void FitToWindow();
    void Draw();
    bool Translate(const SDL_Event& sdl, ScreenEvent& event);
    Point ToScreen(SInt32 windowX, SInt32 windowY) const;
    bool PlayTone(SInt16 duration);

    SDL_Window* fWindow = nullptr;      // owned
    SDL_Renderer* fRenderer = nullptr;  // owned
    SDL_Texture* fTexture = nullptr;    // owned
    SDL_Cursor* fCursor = nullptr;      // owned
    SDL_AudioDeviceID fAudio = 0;
    bool fAudioTried = false;
    cairo_surface_t* fFramebuffer = nullptr;  // owned
    void* fPixels = nullptr;                  // the framebuffer's memory, when mapped here
    size_t fPixelBytes = 0;
    Point fMouse;
    UInt8 fLastKeyCode = kKeyUnknown;  // of the key whose text is still to come
    std::string fPendingText;          // Mac Roman characters not yet given out
    UInt16 fPendingModifiers = 0;
};
