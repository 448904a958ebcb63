// The window manager: the windows on the screen front to back (floating windows in a layer
// above document windows, modal dialogs above both), their frames drawn after their proc ID's
// family, the visible region of each window's port, damage and the update pass that redraws
// only damaged parts, and the tracking of title bars, close, zoom and grow boxes.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/backend/Screen.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Regions.h"

class TWindow;

// Where a point of the screen falls (FindWindow).
inline constexpr SInt16 inDesk = 0;
inline constexpr SInt16 inMenuBar = 1;
inline constexpr SInt16 inContent = 3;
inline constexpr SInt16 inDrag = 4;
inline constexpr SInt16 inGrow = 5;
inline constexpr SInt16 inGoAway = 6;
inline constexpr SInt16 inZoomIn = 7;
inline constexpr SInt16 inZoomOut = 8;

// Classic and appearance proc IDs the frames are drawn for.
inline constexpr SInt16 documentProc = 0;
inline constexpr SInt16 dBoxProc = 1;
inline constexpr SInt16 plainDBox = 2;
inline constexpr SInt16 altDBoxProc = 3;
inline constexpr SInt16 noGrowDocProc = 4;
inline constexpr SInt16 movableDBoxProc = 5;
inline constexpr SInt16 zoomDocProc = 8;
inline constexpr SInt16 zoomNoGrow = 12;
inline constexpr SInt16 floatProc = 1985;
inline constexpr SInt16 floatGrowProc = 1987;
inline constexpr SInt16 floatZoomProc = 1989;
inline constexpr SInt16 floatZoomGrowProc = 1991;
inline constexpr SInt16 kWindowDocumentProc = 1024;
inline constexpr SInt16 kWindowFullZoomGrowDocumentProc = 1031;
inline constexpr SInt16 kWindowPlainDialogProc = 1040;
inline constexpr SInt16 kWindowModalDialogProc = 1042;
inline constexpr SInt16 kWindowMovableModalDialogProc = 1043;
inline constexpr SInt16 kWindowFloatProc = 1057;

enum class WindowFamily { kDocument, kDialog, kMovableModal, kFloating, kPlain, kShadowDialog };

// How a proc ID's frame looks and behaves.
struct WindowFrameKind {
    WindowFamily family = WindowFamily::kDocument;
    bool titleBar = true;
    bool zoomBox = false;
    bool growBox = false;
    SInt16 titleHeight = 19;  // the title bar with the line below it (beside it for a side one)
    bool sideTitle = false;   // the bar runs down the left of the content, as wide as it is high else
};
WindowFrameKind KindForProcID(SInt16 procID);

class CWindowManager {
public:
    // Manages the windows of `screen` and becomes the current window manager until destroyed.
    explicit CWindowManager(Screen& screen);
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;
    static CWindowManager* Get();  // nullptr when none exists

    Screen& GetScreen() const { return fScreen; }

    // The window list, front to back. Opening puts a window in front of its layer.
    void AddWindow(TWindow* window);
    void RemoveWindow(TWindow* window);
    bool Contains(const TWindow* window) const;
    std::vector<TWindow*> GetWindows() const;  // a copy: windows may close while it is walked
    TWindow* FrontWindow() const;              // the front shown window of any layer
    TWindow* FrontDocumentWindow() const;      // the front shown window that is not floating
    void BringToFront(TWindow* window);        // within its layer
    // The window's shown state, place or size changed: recompute what is visible and damaged.
    void WindowChanged(TWindow* window, const Rect& oldStructure);

    GrafPtr GetPort(const TWindow* window) const;
    RgnHandle GetDrawingClip(const TWindow* window) const;
    Rect GetStructureRect(const TWindow* window) const;  // global
    Rect GetContentRect(const TWindow* window) const;    // global
    Rect GetTitleBarRect(const TWindow* window) const;
    Rect GetCloseBoxRect(const TWindow* window) const;
    Rect GetZoomBoxRect(const TWindow* window) const;
    Rect GetGrowBoxRect(const TWindow* window) const;

    SInt16 FindWindow(Point where, TWindow** window) const;

    // Damage, in window (content) coordinates of the window or globally on the screen.
    void InvalidateContent(TWindow* window, const Rect& windowRect);
    void ValidateContent(TWindow* window, const Rect& windowRect);
    void InvalidateScreen(const Rect& globalRect);
    bool NeedsUpdate() const;
    // Redraws every damaged part: desktop, menu bar, frames and the windows' contents.
    void UpdateAll();
    void UpdateWindow(TWindow* window);

    // Tracking with the button down. TrackBox answers whether it was released inside the box;
    // DragWindow answers the distance the outline was dragged (0,0 when not moved); GrowWindow
    // the new content size (height, width), or the old one.
    bool TrackBox(TWindow* window, Point start, SInt16 part);
    Point DragWindow(TWindow* window, Point start);
    Point GrowWindow(TWindow* window, Point start);
    // Between the user's state and the largest content the desktop and the window's limits allow.
    void ZoomWindow(TWindow* window);
    bool IsZoomed(const TWindow* window) const;

    // The menu bar draws itself when its part of the screen is damaged.
    void SetMenuBarDrawer(std::function<void()> drawer) { fMenuBarDrawer = std::move(drawer); }
    // A port over the whole screen, for the menu bar and dragged outlines.
    GrafPtr GetScreenPort() const { return fScreenPort.get(); }
    // Updates drawn since the last call (for tests and benchmarks).
    SInt32 TakeUpdateCount();

private:
    struct Record;
    Record* Find(const TWindow* window) const;
    int LayerOf(const TWindow* window) const;
    // Visible regions are brought up to date only when asked for, and then only where windows
    // came, went or moved since: opening, placing or closing many windows in a row costs each
    // of them its own share, not a pass over every window.
    void VisibilityChanged(const Rect& globalArea);
    void RecalcVisibleRegions() const;
    void DrawFrame(Record& record, bool active);
    void DrawFrames(RgnHandle damage);
    void PaintDesktop(RgnHandle area);
    void UpdateRecord(Record& record);

    Screen& fScreen;
    std::vector<std::unique_ptr<Record>> fRecords;  // front to back
    // The same records by window: finding one costs the same however many windows are open.
    std::unordered_map<const TWindow*, Record*> fRecordOf;
    std::unique_ptr<CGrafPort> fScreenPort;
    OwnedRgn fScreenDamage;             // global
    mutable OwnedRgn fStaleVisibility;  // global: where visible regions may be out of date
    mutable OwnedRgn fCovered;          // scratch regions of RecalcVisibleRegions, kept for reuse
    mutable OwnedRgn fScratch;
    std::function<void()> fMenuBarDrawer;
    SInt32 fUpdateCount = 0;
    CWindowManager* fPrevious = nullptr;
};
