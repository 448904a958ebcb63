/*
 * Keeps the stacking order of the windows on one screen, with each window's visible regions, its
 * update region and the screen's damage, and draws the desktop, frames and contents from them.
 * Records are held front to back in fRecords, grouped into layers (modal, floating, then the
 * rest), and fRecordOf maps each window to its record. Adding, moving, showing, reordering or
 * removing a window only damages areas and marks visibility stale. RecalcVisibleRegions makes the
 * visible regions current lazily, before drawing or hit-testing, and UpdateAll paints the damaged
 * desktop and frames first, then each window's update back to front. Constructing a manager makes
 * it current, and destroying it hands the previous one back.
 */
#include "framework/windows/WindowManager.h"

#include <algorithm>
#include <optional>

#include "framework/events/Input.h"
#include "framework/foundation/EitherEnd.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Fonts.h"
#include "framework/toolbox/Rects.h"
#include "framework/windows/Window.h"

namespace {

// The manager that Get answers. Each manager remembers the one before it in fPrevious. That one is
// restored only when the manager being destroyed is still current.
CWindowManager* pCurrent = nullptr;  // not owned

constexpr RGBColor kInactiveTitle{0x8888, 0x8888, 0x8888};
// The grow box is a square of this size in the content's bottom right corner, in global
// coordinates.
constexpr SInt16 kGrowBoxSize = 15;

// The top of the screen, where the menu bar is drawn.
Rect MenuBarArea(const Screen& screen) {
    const Rect bounds = screen.GetBounds();
    // A strip the width of the screen, from its top down by the menu bar's height.
    return MakeRect(bounds.top, bounds.left, bounds.top + screen.GetMenuBarHeight(), bounds.right);
}

// A close or zoom box: 11 pixels square in a full title bar, 7 in a floating window's thin one.
SInt32 TitleBoxSize(const Rect& bar) { return Height(bar) >= 15 ? 11 : 7; }

// Clamps to plus or minus 32767 so that a 32-bit location or size fits a 16-bit Rect. A location
// of 40000 becomes 32767 rather than wrapping.
SInt16 Pin16(SInt64 v) { return SInt16(std::clamp<SInt64>(v, -32767, 32767)); }

OwnedRgn RectRegion(const Rect& r) {
    OwnedRgn rgn = NewOwnedRgn();
    RectRgn(rgn.get(), &r);
    return rgn;
}

}  // namespace

namespace {

// A window that floats by its flag or class but not by its proc ID has the plain floating frame.
WindowFrameKind FrameKindOf(const TWindow* window) {
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    // A window that floats by its flag or its class but has, say, a document proc ID is framed as
    // the floatProc kind. Hit-testing and structure rects go through this.
    if (window->IsFloating() && kind.family != WindowFamily::kFloating) kind = KindForProcID(floatProc);
    return kind;
}

}  // namespace

WindowFrameKind KindForProcID(SInt16 procID) {
    WindowFrameKind kind;
    // A negative ID names no definition (a custom kind whose definition is not chosen yet): the
    // frame of a plain document window, as for a custom definition's family.
    if (procID < 0) return kind;
    // The ID is non-negative here, so the division and remainder split it cleanly: 16 variants per
    // family.
    const SInt16 family = SInt16(procID / 16), variant = SInt16(procID % 16);
    switch (family) {
        case 0:
            switch (variant) {
                case dBoxProc: kind = {WindowFamily::kDialog, false, false, false, 0}; break;
                case plainDBox: kind = {WindowFamily::kPlain, false, false, false, 0}; break;
                case altDBoxProc: kind = {WindowFamily::kShadowDialog, false, false, false, 0}; break;
                case movableDBoxProc: kind = {WindowFamily::kMovableModal, true, false, false, 19}; break;
                default:
                    // In this branch variant bit 8 gives a zoom box and bit 4 removes the grow
                    // box. Variant 12 gives a zoom box and no grow box.
                    kind.zoomBox = variant & 8;
                    kind.growBox = !(variant & 4);
                    break;
            }
            break;
        case 1: kind.growBox = false; break;  // rounded document windows
        case 64:                              // appearance document windows
            kind.growBox = variant & 1;
            kind.zoomBox = variant & 6;
            break;
        case 65:
            switch (variant) {
                case 0: kind = {WindowFamily::kPlain, false, false, false, 0}; break;
                case 1: kind = {WindowFamily::kShadowDialog, false, false, false, 0}; break;
                case 3:
                case 5: kind = {WindowFamily::kMovableModal, true, false, false, 19}; break;
                default: kind = {WindowFamily::kDialog, false, false, false, 0}; break;
            }
            break;
        case 66:
        case 67:
        case 124:
            // Families 66, 67 and 124 all get the floating family with an 11-pixel title bar.
            // Family 67 puts that bar at the left side.
            kind = {WindowFamily::kFloating, true, bool(variant & 12), bool(variant & 2), 11};
            kind.sideTitle = family == 67;
            if (family == 124) {
                // Family 124 takes grow box, zoom box and side title from variant bits 2, 4 and 8,
                // replacing the values set just above.
                kind.growBox = variant & 2;
                kind.zoomBox = variant & 4;
                kind.sideTitle = variant & 8;
            }
            break;
        // An unknown family keeps the default kind built at the start.
        default: break;
    }
    return kind;
}

struct CWindowManager::Record {
    TWindow* window = nullptr;  // not owned
    // The port's rect is the content's size, and its bounds place the framebuffer so that local
    // (0,0) is the content's top left.
    std::unique_ptr<CGrafPort> port;
    OwnedRgn visStructure = NewOwnedRgn();  // global
    OwnedRgn visContent = NewOwnedRgn();    // window coordinates
    OwnedRgn update = NewOwnedRgn();        // window coordinates
    OwnedRgn drawingClip;                   // window coordinates, during an update
    // Set when the window was added, placed, shown or hidden; RecalcVisibleRegions then rebuilds
    // this record's regions from nothing.
    bool stale = true;                      // placed, shown or hidden since its regions were made
    // The content rect that zooming back in returns to. It starts as the content rect when the
    // window is added.
    Rect userState;                         // global content, before zooming out
    bool zoomed = false;
};

CWindowManager::CWindowManager(Screen& screen)
    : fScreen(screen), fScreenDamage(NewOwnedRgn()), fStaleVisibility(NewOwnedRgn()), fCovered(NewOwnedRgn()),
      fScratch(NewOwnedRgn()) {
    Rect bounds = screen.GetBounds();
    // The screen port covers the whole framebuffer in global coordinates; frames, desktop and
    // tracking feedback draw through it.
    fScreenPort = std::make_unique<CGrafPort>(screen.GetFramebuffer(), bounds, bounds);
    fPrevious = pCurrent;
    pCurrent = this;
    // A screen that shows the empty desktop still needs its menu bar; the desktop is painted
    // again only where something was drawn over it (a splash, say).
    if (const std::optional<Rect> drawn = screen.DrawnOverEmptyDesktop()) {
        InvalidateScreen(MenuBarArea(screen));
        if (drawn->right > drawn->left && drawn->bottom > drawn->top) InvalidateScreen(*drawn);
    } else {
        // Otherwise the whole screen is damaged and is painted on the first update.
        InvalidateScreen(bounds);
    }
}

CWindowManager::~CWindowManager() {
    // Windows still listed keep no port; they are not freed here (their owners free them).
    while (!fRecords.empty()) RemoveWindow(fRecords.front()->window);
    // The screen port is a member destroyed after this body runs. The current port must not be
    // left pointing at it.
    if (GetQDPort() == fScreenPort.get()) SetPort(GetWorkPort());
    if (pCurrent == this) pCurrent = fPrevious;
}

CWindowManager* CWindowManager::Get() { return pCurrent; }

CWindowManager::Record* CWindowManager::Find(const TWindow* window) const {
    const auto found = fRecordOf.find(window);
    return found == fRecordOf.end() ? nullptr : found->second;
}

int CWindowManager::LayerOf(const TWindow* window) const {
    // Layers nearer 0 are nearer the front. A modal window is in layer 0 even when it also floats.
    if (window->IsModal()) return 0;
    return window->IsFloating() ? 1 : 2;
}

void CWindowManager::AddWindow(TWindow* window) {
    // Adding null or a window already listed does nothing.
    if (!window || Find(window)) return;
    auto record = std::make_unique<Record>();
    record->window = window;
    Rect content = GetContentRect(window);
    Rect bounds = fScreen.GetBounds();
    Rect portBounds = MakeRect(-content.top, -content.left, bounds.bottom - content.top, bounds.right - content.left);
    record->port =
        std::make_unique<CGrafPort>(fScreen.GetFramebuffer(), SizeRect(Width(content), Height(content)), portBounds);
    record->userState = content;
    int layer = LayerOf(window);
    // The new record goes before the first record of its own or a farther layer, that is, at the
    // front of its layer. Adding doc2 to [modal, float, doc1] gives [modal, float, doc2, doc1].
    auto at =
        std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return LayerOf(r->window) >= layer; });
    Record* added = record.get();
    fRecords.insert(at, std::move(record));
    fRecordOf[window] = added;
    // A hidden window damages nothing until it is shown.
    if (window->IsShown()) WindowChanged(window, GetStructureRect(window));
}

void CWindowManager::RemoveWindow(TWindow* window) {
    if (!Find(window)) return;
    // Windows mostly close in the order they opened, or the other way.
    const auto it =
        fRecords.begin() +
        std::ptrdiff_t(FindFromEitherEnd(fRecords, [window](const auto& r) { return r->window == window; }));
    // The structure and shown state are read while the window is still listed. They tell what area
    // the removal uncovers.
    Rect structure = GetStructureRect(window);
    bool shown = window->IsShown();
    // The record's port is about to be freed, so it must not stay the current port.
    if (GetQDPort() == (*it)->port.get()) SetPort(GetWorkPort());
    fRecordOf.erase(window);
    fRecords.erase(it);
    // A hidden window left nothing on the screen to repaint.
    if (shown) {
        InvalidateScreen(structure);
        VisibilityChanged(structure);
    }
}

bool CWindowManager::Contains(const TWindow* window) const { return Find(window) != nullptr; }

std::vector<TWindow*> CWindowManager::GetWindows() const {
    std::vector<TWindow*> windows;
    for (const auto& r : fRecords) windows.push_back(r->window);
    return windows;
}

TWindow* CWindowManager::FrontWindow() const {
    // Hidden windows are passed over. Null when no window is shown.
    for (const auto& r : fRecords)
        if (r->window->IsShown()) return r->window;
    return nullptr;
}

TWindow* CWindowManager::FrontDocumentWindow() const {
    for (const auto& r : fRecords)
        if (r->window->IsShown() && !r->window->IsFloating()) return r->window;
    return nullptr;
}

void CWindowManager::BringToFront(TWindow* window) {
    auto it = std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return r->window == window; });
    if (it == fRecords.end()) return;
    int layer = LayerOf(window);
    auto front =
        std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return LayerOf(r->window) >= layer; });
    // A window already at the front of its layer stays put and damages nothing.
    if (front == it) return;
    std::unique_ptr<Record> record = std::move(*it);
    fRecords.erase(it);
    // The front of the layer is searched again after the erase, because erasing the record
    // invalidates the earlier iterator and can shift the position by one.
    front = std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return LayerOf(r->window) >= layer; });
    fRecords.insert(front, std::move(record));
    // What the window covers now must show it: its whole structure is redrawn.
    if (window->IsShown()) {
        InvalidateScreen(GetStructureRect(window));
        VisibilityChanged(GetStructureRect(window));
    }
}

// The caller passes the structure the window had before its change. The port follows the new
// content, and both old and new areas are damaged and made stale.
void CWindowManager::WindowChanged(TWindow* window, const Rect& oldStructure) {
    Record* record = Find(window);
    if (!record) return;
    Rect content = GetContentRect(window);
    {
        CSavePort save(record->port.get());
        // With the origin reset, local (0,0) stays at the content's top left after the port is
        // moved and sized.
        SetOrigin(0, 0);
        MovePortTo(content.left, content.top);
        PortSize(Width(content), Height(content));
    }
    InvalidateScreen(oldStructure);
    VisibilityChanged(oldStructure);
    if (window->IsShown()) {
        InvalidateScreen(GetStructureRect(window));
        VisibilityChanged(GetStructureRect(window));
    }
    record->stale = true;
}

void CWindowManager::VisibilityChanged(const Rect& globalArea) {
    // An empty rectangle would add nothing to the stale area, so it is skipped.
    if (EmptyRect(&globalArea)) return;
    RectRgn(fScratch.get(), &globalArea);
    UnionRgn(fStaleVisibility.get(), fScratch.get(), fStaleVisibility.get());
}

// Const but updates the regions held in the records and the scratch regions. It is called before
// any drawing or hit-test and does nothing when no area or record is stale.
void CWindowManager::RecalcVisibleRegions() const {
    bool anyStale = !EmptyRgn(fStaleVisibility.get());
    for (const auto& r : fRecords) {
        if (!r->stale) continue;
        anyStale = true;
        // A window placed anew is made again whole: its structure joins the stale area.
        if (r->window->IsShown()) {
            const Rect structure = GetStructureRect(r->window);
            RectRgn(fScratch.get(), &structure);
            UnionRgn(fStaleVisibility.get(), fScratch.get(), fStaleVisibility.get());
        }
    }
    if (!anyStale) return;
    RgnHandle stale = fStaleVisibility.get();
    Rect staleBounds;
    GetRegionBounds(stale, &staleBounds);
    // What hides windows inside the stale area: the menu bar and what lies off the screen, then
    // each shown window's structure for those behind it. Outside that area nothing changed.
    const Rect screen = fScreen.GetBounds();
    const Rect desk = MakeRect(screen.top + fScreen.GetMenuBarHeight(), screen.left, screen.bottom, screen.right);
    RectRgn(fScratch.get(), &desk);
    // fCovered starts as the part of the stale area off the desk: the menu bar and anything off
    // the screen.
    DiffRgn(stale, fScratch.get(), fCovered.get());
    for (const auto& r : fRecords) {
        const bool shown = r->window->IsShown();
        const Rect structure = shown ? GetStructureRect(r->window) : Rect{};
        Rect meets;
        // A quick bounding-rect test comes before the slower region test. A window outside the
        // stale area keeps its visible regions as they were.
        const bool touched = shown && SectRect(&structure, &staleBounds, &meets) && RectInRgn(&structure, stale);
        if (!touched && !r->stale) continue;
        // A stale window's old visible region may belong to an old position, so it is dropped
        // rather than patched.
        if (r->stale) SetEmptyRgn(r->visStructure.get());
        if (shown) {
            // visible = (visible less the stale area) + (structure in the stale area less what covers it)
            RectRgn(fScratch.get(), &structure);
            SectRgn(fScratch.get(), stale, fScratch.get());
            DiffRgn(fScratch.get(), fCovered.get(), fScratch.get());
            DiffRgn(r->visStructure.get(), stale, r->visStructure.get());
            UnionRgn(r->visStructure.get(), fScratch.get(), r->visStructure.get());
            const Rect content = GetContentRect(r->window);
            RectRgn(fScratch.get(), &content);
            SectRgn(fScratch.get(), r->visStructure.get(), r->visContent.get());
            // The content's visible region is kept in window coordinates, with the content's top
            // left at (0,0).
            OffsetRgn(r->visContent.get(), SInt16(-content.left), SInt16(-content.top));
            RectRgn(fScratch.get(), &structure);
            SectRgn(fScratch.get(), stale, fScratch.get());
            // This window's structure inside the stale area now hides every window behind it in
            // the walk.
            UnionRgn(fCovered.get(), fScratch.get(), fCovered.get());
        } else {
            SetEmptyRgn(r->visStructure.get());
            SetEmptyRgn(r->visContent.get());
        }
        r->stale = false;
        // The port's visible region is in its local coordinates, which follow its origin.
        CopyRgn(r->visContent.get(), fScratch.get());
        const Rect& portRect = r->port->GetPortRect();
        OffsetRgn(fScratch.get(), portRect.left, portRect.top);
        SetPortVisibleRegion(r->port.get(), fScratch.get());
    }
    // Every visible region now reflects the stale area, so it is cleared.
    SetEmptyRgn(stale);
}

GrafPtr CWindowManager::GetPort(const TWindow* window) const {
    // Recalculated first so that whoever draws in the port is clipped to what currently shows.
    RecalcVisibleRegions();  // whoever draws in the port clips to its visible region
    Record* r = Find(window);
    return r ? r->port.get() : nullptr;
}

RgnHandle CWindowManager::GetDrawingClip(const TWindow* window) const {
    Record* r = Find(window);
    // Null outside UpdateRecord's drawing and for windows that aren't listed.
    return r ? r->drawingClip.get() : nullptr;
}

Rect CWindowManager::GetContentRect(const TWindow* window) const {
    const CLongPoint_AC& loc = window->GetLocation();
    const CLongPoint_AC& size = window->GetSize();
    // Rect fields run top, left, bottom, right. Location (h 100, v 50) with size (h 200, v 150)
    // gives top 50, left 100, bottom 200, right 300.
    return Rect{Pin16(loc.v), Pin16(loc.h), Pin16(SInt64(loc.v) + size.v), Pin16(SInt64(loc.h) + size.h)};
}

Rect CWindowManager::GetStructureRect(const TWindow* window) const {
    Rect c = GetContentRect(window);
    const WindowFrameKind kind = FrameKindOf(window);
    switch (kind.family) {
        case WindowFamily::kDialog: return Outset(c, 8, 8, 8, 8);
        case WindowFamily::kPlain: return Outset(c, 1, 1, 1, 1);
        case WindowFamily::kShadowDialog: return Outset(c, 1, 1, 3, 3);
        default:
            if (kind.sideTitle) return Outset(c, kind.titleHeight, 1, 2, 2);
            // Outset takes left, top, right, bottom. A 19-pixel title over content (50, 100, 200,
            // 300) gives structure top 31, left 99, bottom 202, right 302.
            return Outset(c, 1, kind.titleHeight, 2, 2);
    }
}

Rect CWindowManager::GetTitleBarRect(const TWindow* window) const {
    const WindowFrameKind kind = FrameKindOf(window);
    // A kind with no title bar answers an empty rect; callers treat that as "no bar" and "no
    // boxes".
    if (!kind.titleBar) return Rect{};
    Rect c = GetContentRect(window);
    if (kind.sideTitle) return MakeRect(c.top, c.left - kind.titleHeight + 1, c.bottom, c.left - 1);
    // The bar lies inside the outline and above the line under it. With a 19-pixel title and
    // content top 50 it runs from 32 to 49.
    return MakeRect(c.top - kind.titleHeight + 1, c.left, c.top - 1, c.right);
}

Rect CWindowManager::GetCloseBoxRect(const TWindow* window) const {
    Rect bar = GetTitleBarRect(window);
    // No box when there is no title bar or the window's close-box flag is clear.
    if (EmptyRect(&bar) || !window->HasCloseBox()) return Rect{};
    if (FrameKindOf(window).sideTitle) {
        // At the top of a side bar.
        const SInt32 size = Width(bar) >= 15 ? 11 : 7;
        const SInt32 left = bar.left + (Width(bar) - size) / 2;
        const SInt32 top = bar.top + (size == 11 ? 8 : 3);
        return MakeRect(top, left, top + size, left + size);
    }
    const SInt32 size = TitleBoxSize(bar);
    // A full bar of height 17 gives an 11-pixel box starting 3 pixels down and 8 pixels in from
    // the bar's left.
    const SInt32 top = bar.top + (Height(bar) - size) / 2;
    const SInt32 left = bar.left + (size == 11 ? 8 : 3);
    return MakeRect(top, left, top + size, left + size);
}

Rect CWindowManager::GetZoomBoxRect(const TWindow* window) const {
    Rect bar = GetTitleBarRect(window);
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    // The zoom box depends on the proc ID alone; the window has no flag for it.
    if (EmptyRect(&bar) || !kind.zoomBox) return Rect{};
    if (kind.sideTitle) {
        // At the bottom of a side bar.
        const SInt32 size = Width(bar) >= 15 ? 11 : 7;
        const SInt32 left = bar.left + (Width(bar) - size) / 2;
        const SInt32 bottom = bar.bottom - (size == 11 ? 8 : 3);
        return MakeRect(bottom - size, left, bottom, left + size);
    }
    const SInt32 size = TitleBoxSize(bar);
    const SInt32 top = bar.top + (Height(bar) - size) / 2;
    // The box sits as far in from the bar's right as the close box sits from its left.
    const SInt32 right = bar.right - (size == 11 ? 8 : 3);
    return MakeRect(top, right - size, top + size, right);
}

Rect CWindowManager::GetGrowBoxRect(const TWindow* window) const {
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    // Both the kind and the window's resizable flag must allow a grow box.
    if (!kind.growBox || !window->IsResizable()) return Rect{};
    Rect c = GetContentRect(window);
    return MakeRect(c.bottom - kGrowBoxSize, c.right - kGrowBoxSize, c.bottom, c.right);
}

SInt16 CWindowManager::FindWindow(Point where, TWindow** window) const {
    RecalcVisibleRegions();
    if (window) *window = nullptr;
    Rect screen = fScreen.GetBounds();
    // The menu bar is tested before any window. A window there is never hit.
    if (where.v >= screen.top && where.v < screen.top + fScreen.GetMenuBarHeight()) return inMenuBar;
    for (const auto& r : fRecords) {
        TWindow* w = r->window;
        // Windows are tried front to back by their visible structure, so the front one at the
        // point decides. Parts are tested in this order: close, zoom, grow, content, then title
        // bar.
        if (!w->IsShown() || !PtInRgn(where, r->visStructure.get())) continue;
        if (window) *window = w;
        Rect box = GetCloseBoxRect(w);
        if (PtInRect(where, &box)) return inGoAway;
        box = GetZoomBoxRect(w);
        // The record's zoomed state picks which of the two zoom parts is answered.
        if (PtInRect(where, &box)) return r->zoomed ? inZoomIn : inZoomOut;
        box = GetGrowBoxRect(w);
        if (PtInRect(where, &box)) return inGrow;
        Rect content = GetContentRect(w);
        if (PtInRect(where, &content)) return inContent;
        Rect bar = GetTitleBarRect(w);
        // A frame with no title bar answers content even on its border.
        return EmptyRect(&bar) ? inContent : inDrag;
    }
    return inDesk;
}

void CWindowManager::InvalidateContent(TWindow* window, const Rect& windowRect) {
    Record* r = Find(window);
    // Hidden windows collect no update.
    if (!r || !window->IsShown()) return;
    // Kept whole and cut to what shows when drawn: deactivating the window that goes behind a
    // new one must not make every visible region up to date again.
    OwnedRgn area = RectRegion(windowRect);
    UnionRgn(r->update.get(), area.get(), r->update.get());
}

void CWindowManager::ValidateContent(TWindow* window, const Rect& windowRect) {
    Record* r = Find(window);
    // Validation also applies to hidden windows, clearing what they had collected.
    if (!r) return;
    OwnedRgn area = RectRegion(windowRect);
    DiffRgn(r->update.get(), area.get(), r->update.get());
}

void CWindowManager::InvalidateScreen(const Rect& globalRect) {
    OwnedRgn area = RectRegion(globalRect);
    UnionRgn(fScreenDamage.get(), area.get(), fScreenDamage.get());
}

bool CWindowManager::NeedsUpdate() const {
    if (!EmptyRgn(fScreenDamage.get())) return true;
    for (const auto& r : fRecords)
        if (!EmptyRgn(r->update.get())) return true;
    return false;
}

void CWindowManager::PaintDesktop(RgnHandle area) {
    if (EmptyRgn(area)) return;
    CSavePort save(fScreenPort.get());
    // The fill covers the whole screen, but the clip limits it to the area given.
    SetClip(area);
    Rect screen = fScreen.GetBounds();
    RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    Pattern gray = kGrayPattern;
    FillRect(&screen, &gray);
}

namespace {

// The double ring of a modal dialog.
void DrawDialogFrame(const Rect& structure) {
    FrameRect(&structure);
    Rect ring = structure;
    InsetRect(&ring, 3, 3);
    PenSize(2, 2);
    // An inner 2-pixel ring, 3 pixels inside the outer frame.
    FrameRect(&ring);
    PenNormal();
}

// A one-pixel frame around the content with a two-pixel shadow below and to the right.
void DrawShadowDialogFrame(const Rect& structure, const Rect& content) {
    Rect frame = Outset(content, 1, 1, 1, 1);
    FrameRect(&frame);
    // The shadow strips begin 2 pixels in from the frame's corners and run to the structure's
    // right and bottom edges.
    Rect shadow = MakeRect(frame.bottom, frame.left + 2, structure.bottom, structure.right);
    PaintRect(&shadow);
    shadow = MakeRect(frame.top + 2, frame.right, structure.bottom, structure.right);
    PaintRect(&shadow);
}

// The outline of a window with a title bar, its one-pixel shadow and the line under the bar.
void DrawTitledOutline(const Rect& structure, const Rect& content, bool sideTitle) {
    // One pixel is taken off the right and bottom edges, leaving room for the shadow lines drawn
    // next.
    Rect frame = Outset(structure, 0, 0, -1, -1);
    FrameRect(&frame);
    MoveTo(frame.left + 1, frame.bottom);
    LineTo(frame.right, frame.bottom);
    LineTo(frame.right, frame.top + 1);
    if (sideTitle) {
        MoveTo(content.left - 1, frame.top);
        LineTo(content.left - 1, frame.bottom - 1);
        return;
    }
    MoveTo(frame.left, content.top - 1);
    LineTo(frame.right - 1, content.top - 1);
}

// An active title bar's stripes, and its close and zoom boxes each in a gap of the stripes.
void DrawActiveTitleBar(const Rect& bar, const Rect& closeBox, const Rect& zoomBox, bool sideTitle) {
    if (sideTitle) {
        // Stripes on every other pixel line, leaving a one-pixel margin inside the bar.
        for (SInt32 h = bar.left + 2; h < bar.right - 1; h += 2) {
            MoveTo(h, bar.top + 1);
            LineTo(h, bar.bottom - 2);
        }
    } else {
        for (SInt32 v = bar.top + 2; v < bar.bottom - 1; v += 2) {
            MoveTo(bar.left + 1, v);
            LineTo(bar.right - 2, v);
        }
    }
    for (Rect box : {closeBox, zoomBox}) {
        if (EmptyRect(&box)) continue;
        Rect gap = sideTitle ? Outset(box, 0, 1, 0, 1) : Outset(box, 1, 0, 1, 0);
        EraseRect(&gap);
        FrameRect(&box);
    }
    if (!EmptyRect(&zoomBox)) {
        // A smaller 7-pixel square in the zoom box's top left corner.
        Rect inner = MakeRect(zoomBox.top, zoomBox.left, zoomBox.top + 7, zoomBox.left + 7);
        FrameRect(&inner);
    }
}

// The title centred in the bar on a gap of the stripes, cut to the room the boxes leave.
void DrawTitle(const Rect& bar, const CStr255_AC& text, bool active) {
    TextFont(systemFont);
    TextSize(12);
    TextFace(normal);
    Str255 title;
    // Copies the length byte and all 255 characters of the Pascal string.
    std::copy(text.Pascal(), text.Pascal() + 256, title);
    // The width is capped at the bar's width less 64. A 200-pixel bar with a 180-pixel title gives
    // 136, starting 32 pixels in.
    const SInt32 width = std::min<SInt32>(StringWidth(title), Width(bar) - 64);
    const SInt32 left = bar.left + (Width(bar) - width) / 2;
    Rect gap = MakeRect(bar.top, left - 6, bar.bottom - 1, left + width + 6);
    EraseRect(&gap);
    if (!active) RGBForeColor(&kInactiveTitle);
    OwnedRgn savedClip = NewOwnedRgn();
    GetClip(savedClip.get());
    OwnedRgn textClip = RectRegion(MakeRect(bar.top, left, bar.bottom, left + width));
    // The text clip is cut by the caller's clip, so a damaged-area clip still bounds the title.
    // That clip is put back after drawing.
    SectRgn(textClip.get(), savedClip.get(), textClip.get());
    SetClip(textClip.get());
    MoveTo(left, bar.bottom - 5);
    DrawString(title);
    SetClip(savedClip.get());
}

}  // namespace

void CWindowManager::DrawFrame(Record& record, bool active) {
    TWindow* window = record.window;
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    if (window->IsFloating() && kind.family != WindowFamily::kFloating) kind = KindForProcID(floatProc);
    // A floating window's frame is always drawn as active.
    if (kind.family == WindowFamily::kFloating) active = true;
    Rect structure = GetStructureRect(window);
    Rect content = GetContentRect(window);
    PenNormal();
    RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    OwnedRgn frameArea = RectRegion(structure);
    OwnedRgn contentRgn = RectRegion(content);
    DiffRgn(frameArea.get(), contentRgn.get(), frameArea.get());
    // The frame area (the structure less the content) is erased before drawing, so a redraw leaves
    // no trace of the old frame.
    EraseRgn(frameArea.get());
    switch (kind.family) {
        case WindowFamily::kDialog: DrawDialogFrame(structure); return;
        case WindowFamily::kPlain: FrameRect(&structure); return;
        case WindowFamily::kShadowDialog: DrawShadowDialogFrame(structure, content); return;
        default: break;
    }
    DrawTitledOutline(structure, content, kind.sideTitle);
    Rect bar = GetTitleBarRect(window);
    if (active) DrawActiveTitleBar(bar, GetCloseBoxRect(window), GetZoomBoxRect(window), kind.sideTitle);
    // Thin bars, such as the 11-pixel floating ones, show no title.
    if (kind.titleHeight >= 15 && !window->GetTitle().IsEmpty()) {
        DrawTitle(bar, window->GetTitle(), active);
        // DrawTitle may have left the gray inactive color.
        RGBForeColor(&black);
    }
}

void CWindowManager::DrawFrames(RgnHandle damage) {
    for (auto& r : fRecords) {
        if (!r->window->IsShown()) continue;
        OwnedRgn area = NewOwnedRgn();
        // Only the damaged part of what shows of the window is redrawn.
        SectRgn(damage, r->visStructure.get(), area.get());
        if (EmptyRgn(area.get())) continue;
        Rect content = GetContentRect(r->window);
        {
            CSavePort save(fScreenPort.get());
            OwnedRgn frameArea = NewOwnedRgn();
            OwnedRgn contentRgn = RectRegion(content);
            // Frames draw only outside the content, so they can't paint over the window's own
            // drawing.
            DiffRgn(area.get(), contentRgn.get(), frameArea.get());
            SetClip(frameArea.get());
            if (!EmptyRgn(frameArea.get())) DrawFrame(*r, r->window->IsWindowActive());
        }
        // The damaged content, in window coordinates and cut to what shows, joins the update
        // region. UpdateRecord then redraws it.
        OffsetRgn(area.get(), -content.left, -content.top);
        SectRgn(area.get(), r->visContent.get(), area.get());
        UnionRgn(r->update.get(), area.get(), r->update.get());
    }
}

namespace {

// Two overlapping squares, the front one over the back one's corner.
void DrawGrowBox(const Rect& box) {
    Rect back = MakeRect(box.top + 3, box.left + 3, box.top + 10, box.left + 10);
    Rect front = MakeRect(box.top + 5, box.left + 5, box.top + 13, box.left + 13);
    EraseRect(&box);
    FrameRect(&back);
    EraseRect(&front);
    FrameRect(&front);
}

}  // namespace

void CWindowManager::UpdateRecord(Record& record) {
    TWindow* window = record.window;
    OwnedRgn area = NewOwnedRgn();
    // The update region is cleared whatever happens next, so parts of it that don't show are
    // dropped, not kept for later.
    SectRgn(record.update.get(), record.visContent.get(), area.get());
    SetEmptyRgn(record.update.get());
    if (EmptyRgn(area.get()) || !window->IsShown()) return;
    {
        CSavePort save(record.port.get());
        SetOrigin(0, 0);
        SetClip(area.get());
        RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
        RGBBackColor(&white);
        RGBForeColor(&black);
        PenNormal();
        EraseRgn(area.get());
        record.drawingClip = NewOwnedRgn();
        // The copy is what GetDrawingClip answers while the window's views draw.
        CopyRgn(area.get(), record.drawingClip.get());
        Rect bounds;
        GetRegionBounds(area.get(), &bounds);
        std::optional<CSaveResFile_AC> drawingFile;
        // The window's drawing resource file is made current for the draw only when it is
        // positive. The optional restores it at the end of the scope.
        if (const SInt16 refNum = window->GetDrawingResFile(); refNum > 0) drawingFile.emplace(refNum);
        try {
            window->HandleDraw(CLongRect_AC(bounds.left, bounds.top, bounds.right, bounds.bottom));
        } catch (...) {
            // A failing draw must not leave a drawing clip behind. The update was already cleared
            // and is not redone.
            record.drawingClip.reset();
            throw;
        }
        Rect grow = GetGrowBoxRect(window);
        if (!EmptyRect(&grow) && window->IsWindowActive()) {
            // The grow box goes over whatever the views drew. The port and its state are set
            // again, since drawing may have changed them.
            SetPort(record.port.get());
            SetOrigin(0, 0);
            SetClip(area.get());
            PenNormal();
            RGBForeColor(&black);
            Rect box = grow;
            // The grow rect is global, so it is moved by the window's location into window
            // coordinates.
            OffsetRect(&box, -window->GetLocation().h, -window->GetLocation().v);
            DrawGrowBox(box);
        }
        record.drawingClip.reset();
    }
    // Counts only updates that drew something, for TakeUpdateCount.
    ++fUpdateCount;
    Rect bounds;
    GetRegionBounds(area.get(), &bounds);
    Rect content = GetContentRect(window);
    // The drawn bounds go back to global coordinates for presenting.
    OffsetRect(&bounds, content.left, content.top);
    fScreen.Present(bounds);
}

void CWindowManager::UpdateAll() {
    CPresentBatch batch(fScreen);
    RecalcVisibleRegions();
    if (!EmptyRgn(fScreenDamage.get())) {
        OwnedRgn damage = NewOwnedRgn();
        CopyRgn(fScreenDamage.get(), damage.get());
        // Cleared before drawing, so damage added while drawing waits for the next update instead
        // of being lost.
        SetEmptyRgn(fScreenDamage.get());
        OwnedRgn desk = NewOwnedRgn();
        CopyRgn(damage.get(), desk.get());
        Rect menuBar = MenuBarArea(fScreen);
        OwnedRgn menuRgn = RectRegion(menuBar);
        DiffRgn(desk.get(), menuRgn.get(), desk.get());
        // The desktop is painted only where no window shows and the menu bar isn't.
        for (auto& r : fRecords) DiffRgn(desk.get(), r->visStructure.get(), desk.get());
        PaintDesktop(desk.get());
        // The menu bar is redrawn only when the damage meets it and a drawer is set.
        if (RectInRgn(&menuBar, damage.get()) && fMenuBarDrawer) fMenuBarDrawer();
        DrawFrames(damage.get());
        Rect bounds;
        GetRegionBounds(damage.get(), &bounds);
        fScreen.Present(bounds);
    }
    // Back to front, so that a window's drawing never lands on one in front (the clip also
    // keeps it out).
    std::vector<Record*> order;
    // A snapshot of the order. The Find check below skips any window removed while another one
    // draws.
    for (auto& r : fRecords) order.push_back(r.get());
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Find((*it)->window)) UpdateRecord(**it);
}

void CWindowManager::UpdateWindow(TWindow* window) {
    RecalcVisibleRegions();
    // Draws only this window's update; screen damage waits for UpdateAll.
    if (Record* r = Find(window)) UpdateRecord(*r);
}

SInt32 CWindowManager::TakeUpdateCount() {
    SInt32 count = fUpdateCount;
    fUpdateCount = 0;
    return count;
}

bool CWindowManager::TrackBox(TWindow* window, Point start, SInt16 part) {
    Rect box = part == inGoAway ? GetCloseBoxRect(window) : GetZoomBoxRect(window);
    // A part with no box answers false at once, without tracking the mouse.
    if (EmptyRect(&box)) return false;
    RecalcVisibleRegions();
    CSavePort save(fScreenPort.get());
    OwnedRgn clip = NewOwnedRgn();
    // Clipped to what shows of the window, so the highlight never lands on windows in front of it.
    CopyRgn(Find(window)->visStructure.get(), clip.get());
    SetClip(clip.get());
    Rect inner = box;
    InsetRect(&inner, 1, 1);
    // The box starts highlighted only when the press began inside it.
    bool inside = PtInRect(start, &box);
    if (inside) InvertRect(&inner);
    fScreen.Present(box);
    Point mouse = start;
    BeginMouseTracking(start);
    while (Button()) {
        GetGlobalMouse(&mouse);
        bool now = PtInRect(mouse, &box);
        if (now != inside) {
            InvertRect(&inner);
            inside = now;
            fScreen.Present(box);
        }
        // An input source that can't change while tracking gets a single pass, then the result is
        // read.
        if (!GetInputSource()->CanChangeWhileTracking()) break;
    }
    GetGlobalMouse(&mouse);
    // The highlight is taken off before returning, whatever the result.
    if (inside) InvertRect(&inner);
    fScreen.Present(box);
    // True when the button was released inside the box.
    return PtInRect(mouse, &box);
}

namespace {
// A gray outline drawn in XOR, so that drawing it again takes it away.
void XorOutline(const Rect& r) {
    PenNormal();
    Pattern gray = kGrayPattern;
    PenPat(&gray);
    PenMode(patXor);
    FrameRect(&r);
    PenNormal();
}
}  // namespace

Point CWindowManager::DragWindow(TWindow* window, Point start) {
    Rect outline = GetStructureRect(window);
    Rect screen = fScreen.GetBounds();
    CSavePort save(fScreenPort.get());
    Rect desk = MakeRect(screen.top + fScreen.GetMenuBarHeight(), screen.left, screen.bottom, screen.right);
    // Clipped to the desk so that the outline never draws over the menu bar.
    ClipRect(&desk);
    Point mouse = start, last = start;
    bool shown = false;
    auto outlineAt = [&](Point p) {
        Rect r = outline;
        OffsetRect(&r, p.h - start.h, p.v - start.v);
        return r;
    };
    BeginMouseTracking(start);
    while (Button()) {
        GetGlobalMouse(&mouse);
        // The title bar stays reachable: the mouse is kept below the menu bar and on the screen.
        mouse = MakePoint(std::clamp<SInt32>(mouse.v, desk.top, desk.bottom - 4),
                          std::clamp<SInt32>(mouse.h, desk.left + 4, desk.right - 4));
        // The outline is drawn on the first pass even when the mouse hasn't moved, and redrawn
        // only when the clamped point changes.
        if (!(mouse == last) || !shown) {
            if (shown) XorOutline(outlineAt(last));
            XorOutline(outlineAt(mouse));
            shown = true;
            last = mouse;
            fScreen.PresentAll();
        }
        if (!GetInputSource()->CanChangeWhileTracking()) break;
    }
    if (shown) XorOutline(outlineAt(last));
    fScreen.PresentAll();
    // Answers the offset (v, h) from the start point. With a 20-pixel menu bar on a 480-pixel
    // screen, the mouse's v is kept between 20 and 476. The window isn't moved here.
    return MakePoint(last.v - start.v, last.h - start.h);
}

Point CWindowManager::GrowWindow(TWindow* window, Point start) {
    Rect content = GetContentRect(window);
    Rect structure = GetStructureRect(window);
    CLongPoint_AC minSize = window->GetMinSize(), maxSize = window->GetMaxSize();
    Rect screen = fScreen.GetBounds();
    CSavePort save(fScreenPort.get());
    ClipRect(&screen);
    Point mouse = start;
    const Point size = MakePoint(Height(content), Width(content));
    Point last = size;
    bool shown = false;
    auto outlineFor = [&](Point s) {
        // The outline keeps the frame's widths around a content of the tracked size, anchored at
        // the structure's top left.
        return MakeRect(structure.top, structure.left, content.top + s.v + (structure.bottom - content.bottom),
                        content.left + s.h + (structure.right - content.right));
    };
    BeginMouseTracking(start);
    while (Button()) {
        GetGlobalMouse(&mouse);
        // A content 150 pixels tall dragged 30 pixels down becomes 180, then is clamped between
        // the window's minimum and maximum sizes.
        const Point now = MakePoint(std::clamp<SInt32>(size.v + mouse.v - start.v, minSize.v, maxSize.v),
                                    std::clamp<SInt32>(size.h + mouse.h - start.h, minSize.h, maxSize.h));
        if (!(now == last) || !shown) {
            if (shown) XorOutline(outlineFor(last));
            XorOutline(outlineFor(now));
            shown = true;
            last = now;
            fScreen.PresentAll();
        }
        if (!GetInputSource()->CanChangeWhileTracking()) break;
    }
    if (shown) XorOutline(outlineFor(last));
    fScreen.PresentAll();
    // Answers the new content size (v, h); the window isn't resized here.
    return last;
}

bool CWindowManager::IsZoomed(const TWindow* window) const {
    Record* r = Find(window);
    return r && r->zoomed;
}

void CWindowManager::ZoomWindow(TWindow* window) {
    Record* r = Find(window);
    if (!r) return;
    Rect target;
    // Zooming back in returns to the content rect remembered when the window zoomed out.
    if (r->zoomed) {
        target = r->userState;
    } else {
        r->userState = GetContentRect(window);
        Rect content = GetContentRect(window), structure = GetStructureRect(window);
        Rect screen = fScreen.GetBounds();
        // The frame stays 2 pixels clear of the screen's edges and the menu bar.
        const SInt32 top = screen.top + fScreen.GetMenuBarHeight() + (content.top - structure.top) + 2;
        const SInt32 left = screen.left + (content.left - structure.left) + 2;
        const CLongPoint_AC maxSize = window->GetMaxSize();
        target = MakeRect(top, left,
                          std::min<SInt32>(screen.bottom - (structure.bottom - content.bottom) - 2, top + maxSize.v),
                          std::min<SInt32>(screen.right - (structure.right - content.right) - 2, left + maxSize.h));
    }
    r->zoomed = !r->zoomed;
    // Locate and Resize invalidate, so the old and new areas are both redrawn.
    window->Locate(CLongPoint_AC(target.left, target.top), true);
    window->Resize(CLongPoint_AC(target.right - target.left, target.bottom - target.top), true);
}
