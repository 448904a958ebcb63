#include "framework/windows/WindowManager.h"

#include <algorithm>

#include "framework/events/Input.h"
#include "framework/toolbox/Fonts.h"
#include "framework/windows/Window.h"

namespace {

CWindowManager* pCurrent = nullptr;  // not owned

constexpr RGBColor kInactiveTitle{0x8888, 0x8888, 0x8888};
constexpr SInt16 kGrowBoxSize = 15;

Rect Outset(const Rect& r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    return Rect{SInt16(r.top - top), SInt16(r.left - left), SInt16(r.bottom + bottom), SInt16(r.right + right)};
}

SInt16 Pin16(SInt64 v) { return SInt16(std::clamp<SInt64>(v, -32767, 32767)); }

OwnedRgn RectRegion(const Rect& r) {
    OwnedRgn rgn = NewOwnedRgn();
    RectRgn(rgn.get(), &r);
    return rgn;
}

}  // namespace

WindowFrameKind KindForProcID(SInt16 procID) {
    WindowFrameKind kind;
    const SInt16 family = SInt16(procID / 16), variant = SInt16(procID % 16);
    switch (family) {
        case 0:
            switch (variant) {
                case dBoxProc: kind = {WindowFamily::kDialog, false, false, false, 0}; break;
                case plainDBox: kind = {WindowFamily::kPlain, false, false, false, 0}; break;
                case altDBoxProc: kind = {WindowFamily::kShadowDialog, false, false, false, 0}; break;
                case movableDBoxProc: kind = {WindowFamily::kMovableModal, true, false, false, 19}; break;
                default:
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
            kind = {WindowFamily::kFloating, true, bool(variant & 12), bool(variant & 2), 11};
            if (family == 124) {
                kind.growBox = variant & 2;
                kind.zoomBox = variant & 4;
            }
            break;
        default: break;
    }
    return kind;
}

struct CWindowManager::Record {
    TWindow* window = nullptr;  // not owned
    std::unique_ptr<CGrafPort> port;
    OwnedRgn visStructure = NewOwnedRgn();  // global
    OwnedRgn visContent = NewOwnedRgn();    // window coordinates
    OwnedRgn update = NewOwnedRgn();        // window coordinates
    OwnedRgn drawingClip;                   // window coordinates, during an update
    Rect userState;                         // global content, before zooming out
    bool zoomed = false;
};

CWindowManager::CWindowManager(Screen& screen) : fScreen(screen), fScreenDamage(NewOwnedRgn()) {
    Rect bounds = screen.GetBounds();
    fScreenPort = std::make_unique<CGrafPort>(screen.GetFramebuffer(), bounds, bounds);
    fPrevious = pCurrent;
    pCurrent = this;
    InvalidateScreen(bounds);
}

CWindowManager::~CWindowManager() {
    // Windows still listed keep no port; they are not freed here (their owners free them).
    while (!fRecords.empty()) RemoveWindow(fRecords.front()->window);
    if (GetQDPort() == fScreenPort.get()) SetPort(GetWorkPort());
    if (pCurrent == this) pCurrent = fPrevious;
}

CWindowManager* CWindowManager::Get() { return pCurrent; }

CWindowManager::Record* CWindowManager::Find(const TWindow* window) const {
    for (const auto& r : fRecords)
        if (r->window == window) return r.get();
    return nullptr;
}

int CWindowManager::LayerOf(const TWindow* window) const {
    if (window->IsModal()) return 0;
    return window->IsFloating() ? 1 : 2;
}

void CWindowManager::AddWindow(TWindow* window) {
    if (!window || Find(window)) return;
    auto record = std::make_unique<Record>();
    record->window = window;
    Rect content = GetContentRect(window);
    Rect bounds = fScreen.GetBounds();
    Rect portBounds{SInt16(-content.top), SInt16(-content.left), SInt16(bounds.bottom - content.top),
                    SInt16(bounds.right - content.left)};
    record->port = std::make_unique<CGrafPort>(
        fScreen.GetFramebuffer(),
        Rect{0, 0, SInt16(content.bottom - content.top), SInt16(content.right - content.left)}, portBounds);
    record->userState = content;
    int layer = LayerOf(window);
    auto at =
        std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return LayerOf(r->window) >= layer; });
    fRecords.insert(at, std::move(record));
    if (window->IsShown()) WindowChanged(window, GetStructureRect(window));
    RecalcVisibleRegions();
}

void CWindowManager::RemoveWindow(TWindow* window) {
    auto it = std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return r->window == window; });
    if (it == fRecords.end()) return;
    Rect structure = GetStructureRect(window);
    bool shown = window->IsShown();
    if (GetQDPort() == (*it)->port.get()) SetPort(GetWorkPort());
    fRecords.erase(it);
    if (shown) InvalidateScreen(structure);
    RecalcVisibleRegions();
}

bool CWindowManager::Contains(const TWindow* window) const { return Find(window) != nullptr; }

std::vector<TWindow*> CWindowManager::GetWindows() const {
    std::vector<TWindow*> windows;
    for (const auto& r : fRecords) windows.push_back(r->window);
    return windows;
}

TWindow* CWindowManager::FrontWindow() const {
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
    if (front == it) return;
    std::unique_ptr<Record> record = std::move(*it);
    fRecords.erase(it);
    front = std::find_if(fRecords.begin(), fRecords.end(), [&](const auto& r) { return LayerOf(r->window) >= layer; });
    fRecords.insert(front, std::move(record));
    // What the window covers now must show it: its whole structure is redrawn.
    if (window->IsShown()) InvalidateScreen(GetStructureRect(window));
    RecalcVisibleRegions();
}

void CWindowManager::WindowChanged(TWindow* window, const Rect& oldStructure) {
    Record* record = Find(window);
    if (!record) return;
    Rect content = GetContentRect(window);
    {
        CSavePort save(record->port.get());
        SetOrigin(0, 0);
        MovePortTo(content.left, content.top);
        PortSize(SInt16(content.right - content.left), SInt16(content.bottom - content.top));
    }
    InvalidateScreen(oldStructure);
    if (window->IsShown()) InvalidateScreen(GetStructureRect(window));
    RecalcVisibleRegions();
}

void CWindowManager::RecalcVisibleRegions() {
    Rect screen = fScreen.GetBounds();
    OwnedRgn covered =
        RectRegion(Rect{screen.top, screen.left, SInt16(screen.top + fScreen.GetMenuBarHeight()), screen.right});
    OwnedRgn outside = RectRegion(screen);
    OwnedRgn all = RectRegion(Rect{-32767, -32767, 32767, 32767});
    DiffRgn(all.get(), outside.get(), outside.get());
    UnionRgn(covered.get(), outside.get(), covered.get());
    for (auto& r : fRecords) {
        SetEmptyRgn(r->visStructure.get());
        SetEmptyRgn(r->visContent.get());
        if (r->window->IsShown()) {
            OwnedRgn structure = RectRegion(GetStructureRect(r->window));
            DiffRgn(structure.get(), covered.get(), r->visStructure.get());
            Rect content = GetContentRect(r->window);
            OwnedRgn contentRgn = RectRegion(content);
            SectRgn(contentRgn.get(), r->visStructure.get(), r->visContent.get());
            OffsetRgn(r->visContent.get(), SInt16(-content.left), SInt16(-content.top));
            UnionRgn(covered.get(), structure.get(), covered.get());
        }
        // The port's visible region is in its local coordinates, which follow its origin.
        OwnedRgn local = NewOwnedRgn();
        CopyRgn(r->visContent.get(), local.get());
        const Rect& portRect = r->port->GetPortRect();
        OffsetRgn(local.get(), portRect.left, portRect.top);
        SetPortVisibleRegion(r->port.get(), local.get());
    }
}

GrafPtr CWindowManager::GetPort(const TWindow* window) const {
    Record* r = Find(window);
    return r ? r->port.get() : nullptr;
}

RgnHandle CWindowManager::GetDrawingClip(const TWindow* window) const {
    Record* r = Find(window);
    return r ? r->drawingClip.get() : nullptr;
}

Rect CWindowManager::GetContentRect(const TWindow* window) const {
    const CLongPoint_AC& loc = window->GetLocation();
    const CLongPoint_AC& size = window->GetSize();
    return Rect{Pin16(loc.v), Pin16(loc.h), Pin16(SInt64(loc.v) + size.v), Pin16(SInt64(loc.h) + size.h)};
}

Rect CWindowManager::GetStructureRect(const TWindow* window) const {
    Rect c = GetContentRect(window);
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    if (window->IsFloating() && kind.family != WindowFamily::kFloating) kind = KindForProcID(floatProc);
    switch (kind.family) {
        case WindowFamily::kDialog: return Outset(c, 8, 8, 8, 8);
        case WindowFamily::kPlain: return Outset(c, 1, 1, 1, 1);
        case WindowFamily::kShadowDialog: return Outset(c, 1, 1, 3, 3);
        default: return Outset(c, 1, kind.titleHeight, 2, 2);
    }
}

Rect CWindowManager::GetTitleBarRect(const TWindow* window) const {
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    if (window->IsFloating() && kind.family != WindowFamily::kFloating) kind = KindForProcID(floatProc);
    if (!kind.titleBar) return Rect{};
    Rect c = GetContentRect(window);
    return Rect{SInt16(c.top - kind.titleHeight + 1), c.left, SInt16(c.top - 1), c.right};
}

Rect CWindowManager::GetCloseBoxRect(const TWindow* window) const {
    Rect bar = GetTitleBarRect(window);
    if (EmptyRect(&bar) || !window->HasCloseBox()) return Rect{};
    SInt16 size = SInt16(bar.bottom - bar.top >= 15 ? 11 : 7);
    SInt16 top = SInt16(bar.top + (bar.bottom - bar.top - size) / 2);
    SInt16 left = SInt16(bar.left + (size == 11 ? 8 : 3));
    return Rect{top, left, SInt16(top + size), SInt16(left + size)};
}

Rect CWindowManager::GetZoomBoxRect(const TWindow* window) const {
    Rect bar = GetTitleBarRect(window);
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    if (EmptyRect(&bar) || !kind.zoomBox) return Rect{};
    SInt16 size = SInt16(bar.bottom - bar.top >= 15 ? 11 : 7);
    SInt16 top = SInt16(bar.top + (bar.bottom - bar.top - size) / 2);
    SInt16 right = SInt16(bar.right - (size == 11 ? 8 : 3));
    return Rect{top, SInt16(right - size), SInt16(top + size), right};
}

Rect CWindowManager::GetGrowBoxRect(const TWindow* window) const {
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    if (!kind.growBox || !window->IsResizable()) return Rect{};
    Rect c = GetContentRect(window);
    return Rect{SInt16(c.bottom - kGrowBoxSize), SInt16(c.right - kGrowBoxSize), c.bottom, c.right};
}

SInt16 CWindowManager::FindWindow(Point where, TWindow** window) const {
    if (window) *window = nullptr;
    Rect screen = fScreen.GetBounds();
    if (where.v >= screen.top && where.v < screen.top + fScreen.GetMenuBarHeight()) return inMenuBar;
    for (const auto& r : fRecords) {
        TWindow* w = r->window;
        if (!w->IsShown() || !PtInRgn(where, r->visStructure.get())) continue;
        if (window) *window = w;
        Rect box = GetCloseBoxRect(w);
        if (PtInRect(where, &box)) return inGoAway;
        box = GetZoomBoxRect(w);
        if (PtInRect(where, &box)) return r->zoomed ? inZoomIn : inZoomOut;
        box = GetGrowBoxRect(w);
        if (PtInRect(where, &box)) return inGrow;
        Rect content = GetContentRect(w);
        if (PtInRect(where, &content)) return inContent;
        Rect bar = GetTitleBarRect(w);
        return EmptyRect(&bar) ? inContent : inDrag;
    }
    return inDesk;
}

void CWindowManager::InvalidateContent(TWindow* window, const Rect& windowRect) {
    Record* r = Find(window);
    if (!r || !window->IsShown()) return;
    OwnedRgn area = RectRegion(windowRect);
    SectRgn(area.get(), r->visContent.get(), area.get());
    UnionRgn(r->update.get(), area.get(), r->update.get());
}

void CWindowManager::ValidateContent(TWindow* window, const Rect& windowRect) {
    Record* r = Find(window);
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
    FrameRect(&ring);
    PenNormal();
}

// A one-pixel frame around the content with a two-pixel shadow below and to the right.
void DrawShadowDialogFrame(const Rect& structure, const Rect& content) {
    Rect frame = Outset(content, 1, 1, 1, 1);
    FrameRect(&frame);
    Rect shadow{SInt16(frame.bottom), SInt16(frame.left + 2), structure.bottom, structure.right};
    PaintRect(&shadow);
    shadow = Rect{SInt16(frame.top + 2), frame.right, structure.bottom, structure.right};
    PaintRect(&shadow);
}

// The outline of a window with a title bar, its one-pixel shadow and the line under the bar.
void DrawTitledOutline(const Rect& structure, const Rect& content) {
    Rect frame{structure.top, structure.left, SInt16(structure.bottom - 1), SInt16(structure.right - 1)};
    FrameRect(&frame);
    MoveTo(SInt16(frame.left + 1), frame.bottom);
    LineTo(frame.right, frame.bottom);
    LineTo(frame.right, SInt16(frame.top + 1));
    MoveTo(frame.left, SInt16(content.top - 1));
    LineTo(SInt16(frame.right - 1), SInt16(content.top - 1));
}

// An active title bar's stripes, and its close and zoom boxes each in a gap of the stripes.
void DrawActiveTitleBar(const Rect& bar, const Rect& closeBox, const Rect& zoomBox) {
    for (SInt16 v = SInt16(bar.top + 2); v < bar.bottom - 1; v = SInt16(v + 2)) {
        MoveTo(SInt16(bar.left + 1), v);
        LineTo(SInt16(bar.right - 2), v);
    }
    for (Rect box : {closeBox, zoomBox}) {
        if (EmptyRect(&box)) continue;
        Rect gap = Outset(box, 1, 0, 1, 0);
        EraseRect(&gap);
        FrameRect(&box);
    }
    if (!EmptyRect(&zoomBox)) {
        Rect inner{zoomBox.top, zoomBox.left, SInt16(zoomBox.top + 7), SInt16(zoomBox.left + 7)};
        FrameRect(&inner);
    }
}

// The title centred in the bar on a gap of the stripes, cut to the room the boxes leave.
void DrawTitle(const Rect& bar, const CStr255_AC& text, bool active) {
    TextFont(systemFont);
    TextSize(12);
    TextFace(normal);
    Str255 title;
    std::copy(text.Pascal(), text.Pascal() + 256, title);
    SInt16 width = StringWidth(title);
    SInt16 room = SInt16(bar.right - bar.left - 64);
    if (width > room) width = room;
    SInt16 left = SInt16(bar.left + (bar.right - bar.left - width) / 2);
    Rect gap{bar.top, SInt16(left - 6), SInt16(bar.bottom - 1), SInt16(left + width + 6)};
    EraseRect(&gap);
    if (!active) RGBForeColor(&kInactiveTitle);
    OwnedRgn savedClip = NewOwnedRgn();
    GetClip(savedClip.get());
    OwnedRgn textClip = RectRegion(Rect{bar.top, left, bar.bottom, SInt16(left + width)});
    SectRgn(textClip.get(), savedClip.get(), textClip.get());
    SetClip(textClip.get());
    MoveTo(left, SInt16(bar.bottom - 5));
    DrawString(title);
    SetClip(savedClip.get());
}

}  // namespace

void CWindowManager::DrawFrame(Record& record, bool active) {
    TWindow* window = record.window;
    WindowFrameKind kind = KindForProcID(window->GetProcID());
    if (window->IsFloating() && kind.family != WindowFamily::kFloating) kind = KindForProcID(floatProc);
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
    EraseRgn(frameArea.get());
    switch (kind.family) {
        case WindowFamily::kDialog: DrawDialogFrame(structure); return;
        case WindowFamily::kPlain: FrameRect(&structure); return;
        case WindowFamily::kShadowDialog: DrawShadowDialogFrame(structure, content); return;
        default: break;
    }
    DrawTitledOutline(structure, content);
    Rect bar = GetTitleBarRect(window);
    if (active) DrawActiveTitleBar(bar, GetCloseBoxRect(window), GetZoomBoxRect(window));
    if (kind.titleHeight >= 15 && !window->GetTitle().IsEmpty()) {
        DrawTitle(bar, window->GetTitle(), active);
        RGBForeColor(&black);
    }
}

void CWindowManager::DrawFrames(RgnHandle damage) {
    for (auto& r : fRecords) {
        if (!r->window->IsShown()) continue;
        OwnedRgn area = NewOwnedRgn();
        SectRgn(damage, r->visStructure.get(), area.get());
        if (EmptyRgn(area.get())) continue;
        Rect content = GetContentRect(r->window);
        {
            CSavePort save(fScreenPort.get());
            OwnedRgn frameArea = NewOwnedRgn();
            OwnedRgn contentRgn = RectRegion(content);
            DiffRgn(area.get(), contentRgn.get(), frameArea.get());
            SetClip(frameArea.get());
            if (!EmptyRgn(frameArea.get())) DrawFrame(*r, r->window->IsWindowActive());
        }
        OffsetRgn(area.get(), SInt16(-content.left), SInt16(-content.top));
        SectRgn(area.get(), r->visContent.get(), area.get());
        UnionRgn(r->update.get(), area.get(), r->update.get());
    }
}

void CWindowManager::UpdateRecord(Record& record) {
    TWindow* window = record.window;
    OwnedRgn area = NewOwnedRgn();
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
        CopyRgn(area.get(), record.drawingClip.get());
        Rect bounds;
        GetRegionBounds(area.get(), &bounds);
        try {
            window->HandleDraw(CLongRect_AC(bounds.left, bounds.top, bounds.right, bounds.bottom));
        } catch (...) {
            record.drawingClip.reset();
            throw;
        }
        Rect grow = GetGrowBoxRect(window);
        if (!EmptyRect(&grow) && window->IsWindowActive()) {
            SetPort(record.port.get());
            SetOrigin(0, 0);
            SetClip(area.get());
            PenNormal();
            RGBForeColor(&black);
            Rect box = grow;
            OffsetRect(&box, SInt16(-window->GetLocation().h), SInt16(-window->GetLocation().v));
            Rect back{SInt16(box.top + 3), SInt16(box.left + 3), SInt16(box.top + 10), SInt16(box.left + 10)};
            Rect front{SInt16(box.top + 5), SInt16(box.left + 5), SInt16(box.top + 13), SInt16(box.left + 13)};
            EraseRect(&box);
            FrameRect(&back);
            EraseRect(&front);
            FrameRect(&front);
        }
        record.drawingClip.reset();
    }
    ++fUpdateCount;
    Rect bounds;
    GetRegionBounds(area.get(), &bounds);
    Rect content = GetContentRect(window);
    OffsetRect(&bounds, content.left, content.top);
    fScreen.Present(bounds);
}

void CWindowManager::UpdateAll() {
    if (!EmptyRgn(fScreenDamage.get())) {
        OwnedRgn damage = NewOwnedRgn();
        CopyRgn(fScreenDamage.get(), damage.get());
        SetEmptyRgn(fScreenDamage.get());
        OwnedRgn desk = NewOwnedRgn();
        CopyRgn(damage.get(), desk.get());
        Rect screen = fScreen.GetBounds();
        Rect menuBar{screen.top, screen.left, SInt16(screen.top + fScreen.GetMenuBarHeight()), screen.right};
        OwnedRgn menuRgn = RectRegion(menuBar);
        DiffRgn(desk.get(), menuRgn.get(), desk.get());
        for (auto& r : fRecords) DiffRgn(desk.get(), r->visStructure.get(), desk.get());
        PaintDesktop(desk.get());
        if (RectInRgn(&menuBar, damage.get()) && fMenuBarDrawer) fMenuBarDrawer();
        DrawFrames(damage.get());
        Rect bounds;
        GetRegionBounds(damage.get(), &bounds);
        fScreen.Present(bounds);
    }
    // Back to front, so that a window's drawing never lands on one in front (the clip also
    // keeps it out).
    std::vector<Record*> order;
    for (auto& r : fRecords) order.push_back(r.get());
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Find((*it)->window)) UpdateRecord(**it);
}

void CWindowManager::UpdateWindow(TWindow* window) {
    if (Record* r = Find(window)) UpdateRecord(*r);
}

SInt32 CWindowManager::TakeUpdateCount() {
    SInt32 count = fUpdateCount;
    fUpdateCount = 0;
    return count;
}

bool CWindowManager::TrackBox(TWindow* window, Point start, SInt16 part) {
    Rect box = part == inGoAway ? GetCloseBoxRect(window) : GetZoomBoxRect(window);
    if (EmptyRect(&box)) return false;
    CSavePort save(fScreenPort.get());
    OwnedRgn clip = NewOwnedRgn();
    CopyRgn(Find(window)->visStructure.get(), clip.get());
    SetClip(clip.get());
    Rect inner = box;
    InsetRect(&inner, 1, 1);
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
        if (!GetInputSource()->CanChangeWhileTracking()) break;
    }
    GetGlobalMouse(&mouse);
    if (inside) InvertRect(&inner);
    fScreen.Present(box);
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
    Rect desk{SInt16(screen.top + fScreen.GetMenuBarHeight()), screen.left, screen.bottom, screen.right};
    ClipRect(&desk);
    Point mouse = start, last = start;
    bool shown = false;
    auto outlineAt = [&](Point p) {
        Rect r = outline;
        OffsetRect(&r, SInt16(p.h - start.h), SInt16(p.v - start.v));
        return r;
    };
    BeginMouseTracking(start);
    while (Button()) {
        GetGlobalMouse(&mouse);
        // The title bar stays reachable: the mouse is kept below the menu bar and on the screen.
        mouse.v = std::clamp<SInt16>(mouse.v, desk.top, SInt16(desk.bottom - 4));
        mouse.h = std::clamp<SInt16>(mouse.h, SInt16(desk.left + 4), SInt16(desk.right - 4));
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
    return Point{SInt16(last.v - start.v), SInt16(last.h - start.h)};
}

Point CWindowManager::GrowWindow(TWindow* window, Point start) {
    Rect content = GetContentRect(window);
    Rect structure = GetStructureRect(window);
    CLongPoint_AC minSize = window->GetMinSize(), maxSize = window->GetMaxSize();
    Rect screen = fScreen.GetBounds();
    CSavePort save(fScreenPort.get());
    ClipRect(&screen);
    Point mouse = start;
    Point size{SInt16(content.bottom - content.top), SInt16(content.right - content.left)};
    Point last = size;
    bool shown = false;
    auto outlineFor = [&](Point s) {
        return Rect{structure.top, structure.left, SInt16(content.top + s.v + (structure.bottom - content.bottom)),
                    SInt16(content.left + s.h + (structure.right - content.right))};
    };
    BeginMouseTracking(start);
    while (Button()) {
        GetGlobalMouse(&mouse);
        Point now{SInt16(std::clamp<SInt32>(size.v + mouse.v - start.v, minSize.v, maxSize.v)),
                  SInt16(std::clamp<SInt32>(size.h + mouse.h - start.h, minSize.h, maxSize.h))};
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
    if (r->zoomed) {
        target = r->userState;
    } else {
        r->userState = GetContentRect(window);
        Rect content = GetContentRect(window), structure = GetStructureRect(window);
        Rect screen = fScreen.GetBounds();
        target = Rect{SInt16(screen.top + fScreen.GetMenuBarHeight() + (content.top - structure.top) + 2),
                      SInt16(screen.left + (content.left - structure.left) + 2),
                      SInt16(screen.bottom - (structure.bottom - content.bottom) - 2),
                      SInt16(screen.right - (structure.right - content.right) - 2)};
        CLongPoint_AC maxSize = window->GetMaxSize();
        target.bottom = SInt16(std::min<SInt32>(target.bottom, target.top + maxSize.v));
        target.right = SInt16(std::min<SInt32>(target.right, target.left + maxSize.h));
    }
    r->zoomed = !r->zoomed;
    window->Locate(CLongPoint_AC(target.left, target.top), true);
    window->Resize(CLongPoint_AC(target.right - target.left, target.bottom - target.top), true);
}
