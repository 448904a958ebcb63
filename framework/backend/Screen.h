// The screen the runtime draws on and the input it reads, whatever shows them: the offscreen
// screen of tests (a framebuffer and a scripted input) or a desktop window. The whole screen,
// menu bar and windows, is one RGB24 framebuffer; the runtime draws into it and presents the
// parts it changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <cairo.h>

#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/PixelImage.h"

inline constexpr SInt16 kMenuBarHeight = 20;

// kQuit and kCloseWindow are the window system's requests: quit the application, close the
// front window (as its close box would). kSuspend: the application's window lost the focus to
// another program.
enum class ScreenEventKind {
    kNull,
    kMouseDown,
    kMouseUp,
    kMouseMoved,
    kKeyDown,
    kKeyUp,
    kAutoKey,
    kQuit,
    kCloseWindow,
    kSuspend,
    kMouseWheel
};

struct ScreenEvent {
    ScreenEventKind kind = ScreenEventKind::kNull;
    UInt32 when = 0;          // ticks (sixtieths of a second)
    Point where;              // screen pixels
    UInt16 modifiers = 0;     // kModifier… bits
    UInt8 charCode = 0;       // Mac Roman
    UInt8 keyCode = 0;        // virtual key code
    SInt16 clickCount = 0;    // mouse down: 1 for a single click, 2 for the second of a double click…
    SInt16 wheelNotches = 0;  // wheel: notches turned, positive towards the user (what is shown moves up)
};

struct CairoRegionDeleter {
    void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
};
using CairoRegion = std::unique_ptr<cairo_region_t, CairoRegionDeleter>;

class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen();

    virtual cairo_surface_t* GetFramebuffer() const = 0;  // not owned by the caller
    Rect GetBounds() const;                               // the main screen, top left at 0,0
    virtual SInt16 GetDepth() const { return 32; }
    SInt16 GetMenuBarHeight() const { return kMenuBarHeight; }
    Rect GetDesktopBounds() const;         // the screen less the menu bar
    CairoRegion NewDesktopRegion() const;  // the region windows may occupy

    // The runtime changed `area` of the framebuffer; a screen with a display shows it, with
    // anything drawn but not yet shown. Within a CPresentBatch the areas are gathered and shown
    // as one when the outermost batch ends.
    void Present(const Rect& area);
    void PresentAll() { Present(GetBounds()); }

    // The desktop's grey pattern under a white menu bar, as before anything is drawn.
    void PaintEmptyDesktop();
    // The same, shown with the next present (a new screen's first picture).
    void FillEmptyDesktop();
    // Where the screen may differ from the empty desktop (its menu bar aside) since that was
    // filled or painted: the bounds of all drawn since, shown or owed. A window manager that
    // takes the screen over paints only there. Nothing when the screen was never filled.
    std::optional<Rect> DrawnOverEmptyDesktop() const { return fDrawnOverDesktop; }

    // Routes SysBeep and SetCursor to this screen until it is destroyed or another is installed.
    void Install();
    virtual void ShowCursor(const Cursor& cursor);
    const Cursor& GetShownCursor() const { return fShownCursor; }
    // A beep the user can notice: here the menu bar flashes; screens with sound play a tone.
    virtual void Beep(SInt16 duration);
    void FlashMenuBar(SInt16 duration);
    UInt32 GetFlashCount() const { return fFlashCount; }

    PixelImage ReadPixels(const Rect& area) const;
    bool SavePNG(const std::string& path) const { return SavePNG(path, GetBounds()); }
    bool SavePNG(const std::string& path, const Rect& area) const;

protected:
    virtual void Pause(UInt32 milliseconds) { (void)milliseconds; }  // nothing to wait for offscreen
    // Shows `area` of the framebuffer now.
    virtual void PresentNow(const Rect& area) = 0;

private:
    friend class CPresentBatch;
    void Owe(const Rect& area);

    Cursor fShownCursor = GetArrowCursor();
    UInt32 fFlashCount = 0;
    SInt32 fBatchDepth = 0;
    Rect fOwed{};  // drawn and not yet shown; empty when nothing is
    std::optional<Rect> fDrawnOverDesktop;
};

// Gathers the presents of its scope (an update of every window, say) into one.
class CPresentBatch {
public:
    explicit CPresentBatch(Screen& screen) : fScreen(screen) { ++fScreen.fBatchDepth; }
    ~CPresentBatch();
    CPresentBatch(const CPresentBatch&) = delete;
    CPresentBatch& operator=(const CPresentBatch&) = delete;

private:
    Screen& fScreen;
};

// The input the runtime reads: events in order, and the state of mouse, button and keys now.
class EventSource {
public:
    virtual ~EventSource() = default;
    // The next event; false when none came within `sleepTicks` (sources that can wait do).
    virtual bool GetNextEvent(ScreenEvent& event, UInt32 sleepTicks = 0) = 0;
    virtual UInt32 TickCount() = 0;
    virtual Point GetMouse() = 0;
    virtual bool Button() = 0;  // the mouse button is down now
    virtual UInt16 GetModifiers() = 0;
    // The desktop clipboard's text, in Mac Roman.
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& macRoman) = 0;
    // False when polling can no longer change the mouse or the button (a script that has run
    // out of moves while the button is down); a tracking loop then ends as if released.
    virtual bool CanChangeWhileTracking() { return true; }
};
