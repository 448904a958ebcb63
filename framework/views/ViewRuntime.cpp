// The run-time part of views: coordinates, focusing, the drawing pass, damage, hit testing and
// the size determiners.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>
#include <cstdint>

#include "framework/clipboard/Scrap.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Pictures.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {

const TView* pFocusedView = nullptr;  // not owned

// While DrawIntoPort runs: the port it draws into and the view drawn, whose (0, 0) lies at
// `location` in the port. Views inside that view focus on the port instead of their window.
struct PortDrawing {
    GrafPtr port = nullptr;       // not owned
    const TView* root = nullptr;  // not owned
    CLongPoint_AC location;
    CLongRect_AC area;  // the root's part drawn, root coordinates
};
const PortDrawing* pPortDrawing = nullptr;  // not owned: DrawIntoPort's own

constexpr SInt32 kMaxPictureSide = 0x7FFF;
constexpr SInt64 kMaxPicturePixels = SInt64(1) << 26;  // 256 MB of pixels, twice over while recorded

SInt16 Pin16(SInt64 value) { return SInt16(std::clamp<SInt64>(value, -32767, 32767)); }

// Where the view's (0, 0) lies in the coordinates of its root view.
CLongPoint_AC WindowOffset(const TView* view) {
    CLongPoint_AC offset;
    for (const TView* v = view; v->GetSuperView(); v = v->GetSuperView())
        offset += v->GetLocation() - v->GetSuperView()->GetTranslation();
    return offset;
}

// How far QuickDraw coordinates are shifted from view coordinates for a view whose origin lies
// at `offset` in its window: nothing near the window, else by whole pattern cells so that the
// window's part of the view comes out near the port's origin.
// A view at the very end of the range is shifted by the largest whole cells the range holds.
SInt32 QDShift(SInt32 offset) {
    if (offset <= 16384 && offset >= -16384) return 0;
    return SInt32(std::min<SInt64>(-SInt64(offset & ~7), INT32_MAX & ~7));
}
CLongPoint_AC QDOrigin(const TView* view) {
    CLongPoint_AC w = WindowOffset(view);
    return {QDShift(w.h), QDShift(w.v)};
}

CLongRect_AC Intersection(const CLongRect_AC& a, const CLongRect_AC& b) {
    CLongRect_AC r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom));
    if (r.IsEmpty()) return {};
    return r;
}

// The part of `area` (view coordinates) that the view and every superview leave visible, in
// window coordinates; empty when nothing is.
CLongRect_AC VisibleWindowRect(const TView* view, const CLongRect_AC& area) {
    CLongRect_AC rect = Intersection(area, view->GetExtent());
    const TView* v = view;
    while (!rect.IsEmpty() && v->GetSuperView()) {
        CLongPoint_AC shift = v->GetLocation() - v->GetSuperView()->GetTranslation();
        rect.Offset(shift.h, shift.v);
        v = v->GetSuperView();
        rect = Intersection(rect, v->GetExtent());
    }
    return rect;
}

void ApplyEnvironment(const TDrawingEnvironment& environment) {
    PenSize(environment.fPenSize.h, environment.fPenSize.v);
    PenMode(environment.fPenMode);
    Pattern pattern;
    std::copy(environment.fPenPattern.begin(), environment.fPenPattern.end(), pattern.pat);
    PenPat(&pattern);
    RGBForeColor(&environment.fForeColor);
    RGBBackColor(&environment.fBackColor);
}

// A subview's frame where its superview shows it, scrolled by the superview's translation.
CLongRect_AC ShownFrame(const TView* sub) {
    CLongRect_AC frame = sub->GetFrame();
    if (const TView* super = sub->GetSuperView()) frame.Offset(-super->GetTranslation().h, -super->GetTranslation().v);
    return frame;
}

void InvalidateFrame(TView* view) {
    if (TView* super = view->GetSuperView())
        super->InvalidateRect(ShownFrame(view));
    else
        view->ForceRedraw();
}

// A frame from a location and size anywhere in 32 bits (a hostile stream may hold any): the
// far edges are pinned rather than wrapped.
SInt32 Edge(SInt32 from, SInt32 length) {
    return SInt32(std::clamp<SInt64>(SInt64(from) + length, INT32_MIN, INT32_MAX));
}
CLongRect_AC FrameOf(const CLongPoint_AC& location, const CLongPoint_AC& size) {
    return CLongRect_AC(location.h, location.v, Edge(location.h, size.h), Edge(location.v, size.v));
}
CLongPoint_AC SizeOf(const CLongRect_AC& r) {
    auto length = [](SInt32 from, SInt32 to) { return SInt32(std::clamp<SInt64>(SInt64(to) - from, 0, INT32_MAX)); };
    return {length(r.left, r.right), length(r.top, r.bottom)};
}

SInt32 ApplyDeterminer(SizeDeterminer determiner, SInt32 current, SInt32 oldSuper, SInt32 newSuper) {
    switch (determiner & 0x0F) {
        case sizeSuperView: return newSuper;
        case sizeRelSuperView:
            return SInt32(std::clamp<SInt64>(SInt64(current) + (SInt64(newSuper) - oldSuper), 0, INT32_MAX));
        default: return current;
    }
}

}  // namespace

// ---- Geometry ---------------------------------------------------------------------------------

void TView::Locate(const CLongPoint_AC& location, bool invalidate) {
    if (location == fLocation) return;
    CLongRect_AC oldFrame = FrameOf(fLocation, fSize);
    if (invalidate) InvalidateFrame(this);
    fLocation = location;
    if (invalidate) InvalidateFrame(this);
    FrameChanged(oldFrame, invalidate);
}

void TView::Resize(const CLongPoint_AC& size, bool invalidate) {
    CLongPoint_AC newSize(std::max<SInt32>(size.h, 0), std::max<SInt32>(size.v, 0));
    if (newSize == fSize) return;
    CLongRect_AC oldFrame = FrameOf(fLocation, fSize);
    if (invalidate) InvalidateFrame(this);
    fSize = newSize;
    if (invalidate) InvalidateFrame(this);
    FrameChanged(oldFrame, invalidate);
}

void TView::FrameChanged(const CLongRect_AC& oldFrame, bool invalidate) {
    CLongRect_AC newFrame = FrameOf(fLocation, fSize);
    // By index: a subview may add views beside it while it follows.
    for (size_t i = 0; i < fSubViews.size(); ++i) fSubViews[i]->SuperViewChangedFrame(oldFrame, newFrame, invalidate);
    if (fSuperView) fSuperView->SubViewChangedFrame(this, oldFrame, newFrame, invalidate);
}

void TView::SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame, bool invalidate) {
    CLongPoint_AC oldSuper = SizeOf(oldFrame), newSuper = SizeOf(newFrame);
    if (oldSuper == newSuper) return;  // a superview that only moved carries us along
    CLongRect_AC frame =
        FrameOf(fLocation, CLongPoint_AC(ApplyDeterminer(fHorizontalDeterminer, fSize.h, oldSuper.h, newSuper.h),
                                         ApplyDeterminer(fVerticalDeterminer, fSize.v, oldSuper.v, newSuper.v)));
    ComputeFrame(frame);
    if (!(frame == FrameOf(fLocation, fSize))) {
        Locate(frame.TopLeft(), invalidate);
        Resize(SizeOf(frame), invalidate);
    }
}

void TView::SubViewChangedFrame(TView*, const CLongRect_AC&, const CLongRect_AC&, bool) {
    // A plain view does not follow its subviews: it neither grows with them nor redraws for
    // them beyond the damage they did themselves.
}

void TView::ComputeFrame(CLongRect_AC& newFrame) {
    if (!fSuperView) return;
    if ((fHorizontalDeterminer & 0x0F) == sizeSuperView) newFrame.right = Edge(newFrame.left, fSuperView->fSize.h);
    if ((fVerticalDeterminer & 0x0F) == sizeSuperView) newFrame.bottom = Edge(newFrame.top, fSuperView->fSize.v);
}

void TView::AdjustFrame() {
    CLongRect_AC frame = FrameOf(fLocation, fSize);
    ComputeFrame(frame);
    if (!(frame == FrameOf(fLocation, fSize))) {
        Locate(frame.TopLeft(), false);
        Resize(SizeOf(frame), false);
    }
}

void TView::SetFrame(const CLongRect_AC& frame, bool invalidate) {
    Locate(frame.TopLeft(), invalidate);
    Resize(frame.GetSize(), invalidate);
}

void TView::LocalToWindow(CLongPoint_AC& point) const { point += WindowOffset(this); }
void TView::WindowToLocal(CLongPoint_AC& point) const { point -= WindowOffset(this); }
void TView::LocalToWindowRect(CLongRect_AC& rect) const {
    CLongPoint_AC w = WindowOffset(this);
    rect.Offset(w.h, w.v);
}

void TView::LocalToGlobal(CLongPoint_AC& point) const {
    LocalToWindow(point);
    if (TWindow* window = GetWindow()) point += window->GetLocation();
}

void TView::GlobalToLocal(CLongPoint_AC& point) const {
    if (TWindow* window = GetWindow()) point -= window->GetLocation();
    WindowToLocal(point);
}

Point TView::ViewToQDPt(const CLongPoint_AC& point) const {
    CLongPoint_AC o = QDOrigin(this);
    return Point{Pin16(SInt64(point.v) - o.v), Pin16(SInt64(point.h) - o.h)};
}

Rect TView::ViewToQDRect(const CLongRect_AC& rect) const {
    CLongPoint_AC o = QDOrigin(this);
    return Rect{Pin16(SInt64(rect.top) - o.v), Pin16(SInt64(rect.left) - o.h), Pin16(SInt64(rect.bottom) - o.v),
                Pin16(SInt64(rect.right) - o.h)};
}

CLongPoint_AC TView::QDToViewPt(Point point) const {
    CLongPoint_AC o = QDOrigin(this);
    return {point.h + o.h, point.v + o.v};
}

TView* TView::GetRootView() {
    TView* v = this;
    while (v->fSuperView) v = v->fSuperView;
    return v;
}

TWindow* TView::GetWindow() const {
    const TView* v = this;
    while (v->fSuperView) v = v->fSuperView;
    return dynamic_cast<TWindow*>(const_cast<TView*>(v));
}

TDocument* TView::GetDocument() const {
    for (const TView* v = this; v; v = v->fSuperView)
        if (v->fDocument) return v->fDocument;
    TWindow* window = GetWindow();
    return window && window != this ? window->GetDocument() : nullptr;
}

TScroller* TView::GetScroller(bool immediateSuperView) const {
    for (TView* v = fSuperView; v; v = v->fSuperView) {
        if (auto* scroller = dynamic_cast<TScroller*>(v)) return scroller;
        if (immediateSuperView) break;
    }
    return nullptr;
}

TEventHandler* TView::GetNextHandler() const {
    if (TEventHandler* next = TEventHandler::GetNextHandler()) return next;
    return fSuperView;
}

// ---- State -----------------------------------------------------------------------------------

void TView::Show(bool state, bool redraw) {
    if (fShown == state) return;
    if (redraw && fShown) InvalidateFrame(this);
    fShown = state;
    if (redraw && fShown) InvalidateFrame(this);
}

bool TView::IsVisible() const {
    for (const TView* v = this; v; v = v->fSuperView)
        if (!v->fShown) return false;
    return true;
}

void TView::ViewEnable(bool state, bool redraw) {
    if (IsEnabled() == state) return;
    SetEnable(state);
    if (redraw) ForceRedraw();
}

void TView::SetActiveState(bool state, bool redraw) {
    bool changed = fActive != state;
    fActive = state;
    for (auto& subView : fSubViews) subView->SuperViewActivated(state);
    if (changed && redraw) ForceRedraw();
}

TView* TView::SearchSubView(IdentifierType identifier) const {
    for (const auto& subView : fSubViews) {
        if (subView->GetIdentifier() == identifier) return subView.get();
        if (TView* found = subView->SearchSubView(identifier)) return found;
    }
    return nullptr;
}

TView* TView::FindSubView(IdentifierType identifier) const {
    TView* found = SearchSubView(identifier);
    if (!found) ThrowException_AC(memFullErr, "no view has the identifier '" + FourCCBytes(identifier) + "'");
    return found;
}

// ---- Drawing ---------------------------------------------------------------------------------

const TView* TView::GetFocusedView() { return pFocusedView; }

// Where the view's (0, 0) lies in the coordinates of `root`, and the part of the view that
// `root`'s area leaves visible (view coordinates); nullopt when the view is not inside `root` or
// it or a superview up to `root` is hidden.
std::optional<std::pair<CLongPoint_AC, CLongRect_AC>> PlaceInRoot(const TView* view, const TView* root,
                                                                  const CLongRect_AC& rootArea) {
    CLongPoint_AC offset;
    const TView* v = view;
    for (; v != root; v = v->GetSuperView()) {
        if (!v || !v->IsShown()) return std::nullopt;
        if (!v->GetSuperView()) return std::nullopt;
        offset += v->GetLocation() - v->GetSuperView()->GetTranslation();
    }
    if (!root->IsShown()) return std::nullopt;
    CLongRect_AC visible = rootArea;
    for (v = view; v != root; v = v->GetSuperView()) {
        // Cut by each view's extent on the way up, in root coordinates.
        CLongPoint_AC at;
        for (const TView* w = v; w != root; w = w->GetSuperView())
            at += w->GetLocation() - w->GetSuperView()->GetTranslation();
        CLongRect_AC extent = v->GetExtent();
        extent.Offset(at.h, at.v);
        visible = Intersection(visible, extent);
    }
    visible.Offset(-offset.h, -offset.v);
    return std::make_pair(offset, visible);
}

bool FocusOnPort(const TView* view, const PortDrawing& drawing) {
    auto place = PlaceInRoot(view, drawing.root, drawing.area);
    if (!place) return false;
    const auto& [offset, visible] = *place;
    SetPort(drawing.port);
    const SInt64 h = SInt64(offset.h) + drawing.location.h;
    const SInt64 v = SInt64(offset.v) + drawing.location.v;
    SetOrigin(Pin16(-h), Pin16(-v));
    Rect clipRect{Pin16(visible.top), Pin16(visible.left), Pin16(visible.bottom), Pin16(visible.right)};
    if (visible.IsEmpty()) clipRect = Rect{};
    ClipRect(&clipRect);
    return true;
}

bool TView::Focus() const {
    if (pPortDrawing && IsAncestorOrSelf(pPortDrawing->root)) {
        if (!FocusOnPort(this, *pPortDrawing)) return false;
        pFocusedView = this;
        return true;
    }
    TWindow* window = GetWindow();
    GrafPtr port = window ? window->GetGrafPort() : nullptr;
    if (!port || !IsVisible()) return false;
    SetPort(port);
    CLongPoint_AC w = WindowOffset(this);
    CLongPoint_AC o = QDOrigin(this);
    SetOrigin(Pin16(-(SInt64(w.h) + o.h)), Pin16(-(SInt64(w.v) + o.v)));
    CLongRect_AC visible = VisibleWindowRect(this, GetExtent());
    visible.Offset(-(w.h + o.h), -(w.v + o.v));
    Rect clipRect{Pin16(visible.top), Pin16(visible.left), Pin16(visible.bottom), Pin16(visible.right)};
    OwnedRgn clip = NewOwnedRgn();
    if (RgnHandle drawingClip = window->GetDrawingClip()) {
        // Cut in window coordinates and only the small result moved: the update region may hold
        // a piece for each of thousands of views, and every view focuses while it draws.
        const SInt16 dh = Pin16(-(SInt64(w.h) + o.h)), dv = Pin16(-(SInt64(w.v) + o.v));
        const Rect inWindow{Pin16(SInt64(clipRect.top) - dv), Pin16(SInt64(clipRect.left) - dh),
                            Pin16(SInt64(clipRect.bottom) - dv), Pin16(SInt64(clipRect.right) - dh)};
        RectRgn(clip.get(), &inWindow);
        SectRgn(clip.get(), drawingClip, clip.get());
        OffsetRgn(clip.get(), dh, dv);
    } else {
        RectRgn(clip.get(), &clipRect);
    }
    SetClip(clip.get());
    pFocusedView = this;
    return true;
}

void TView::HandleDraw(const CLongRect_AC& area) {
    if (!fShown) return;
    CLongRect_AC drawArea = Intersection(area, GetExtent());
    if (drawArea.IsEmpty() || !Focus()) return;
    {
        CSavePort savedState;
        if (fDrawingEnvironment) ApplyEnvironment(*fDrawingEnvironment);
        bool drewView = false;
        if (fAdornerList) {
            // A list without the draw adorner still draws its view, in the draw adorner's place.
            bool hasDrawAdorner = false;
            for (const auto& entry : fAdornerList->Entries())
                hasDrawAdorner |= entry.fAdorner == TAdorner::fgDrawAdorner;
            drewView = hasDrawAdorner;
            // A copy: an adorner may change the list while it draws.
            std::vector<AdornerElement> entries = fAdornerList->Entries();
            for (const auto& entry : entries) {
                if (!drewView && entry.fPriority >= kDrawView) {
                    Draw(drawArea);
                    drewView = true;
                    Focus();
                }
                if (entry.fAdorner) entry.fAdorner->Draw(this, drawArea);
                Focus();
            }
        }
        if (!drewView) Draw(drawArea);
        if (TBehavior* behavior = TBehavior::FirstEnabled(GetFirstBehavior())) {
            Focus();
            behavior->Draw(drawArea);
        }
    }
    for (size_t i = 0; i < fSubViews.size(); ++i) {
        TView* sub = fSubViews[i].get();
        CLongRect_AC shown = ShownFrame(sub);
        CLongRect_AC subArea = Intersection(drawArea, shown);
        if (!sub->fShown || subArea.IsEmpty()) continue;
        subArea.Offset(-shown.left, -shown.top);
        sub->HandleDraw(subArea);
    }
}

void TView::Draw(const CLongRect_AC&) {}

void TView::DrawIntoPort(CGrafPort* port, const CLongRect_AC& area, const CLongPoint_AC& portLocation) {
    ThrowIfNULL_AC(port, paramErr);
    PortDrawing drawing{port, this, portLocation, Intersection(area, GetExtent())};
    // Put back on the way out, exceptions included: a drawing may be nested in another's.
    CScopeExit_AC restore([drawing = pPortDrawing, focused = pFocusedView] {
        pPortDrawing = drawing;
        pFocusedView = focused;
    });
    CSavePort saved;
    pPortDrawing = &drawing;
    HandleDraw(drawing.area);
}

void TView::InvalidateRect(const CLongRect_AC& area) {
    TWindow* window = GetWindow();
    if (!window || !IsVisible()) return;
    CLongRect_AC rect = VisibleWindowRect(this, area);
    if (!rect.IsEmpty()) window->InvalidateWindowArea(rect);
}

void TView::ValidateRect(const CLongRect_AC& area) {
    TWindow* window = GetWindow();
    if (!window) return;
    CLongRect_AC rect = VisibleWindowRect(this, area);
    if (!rect.IsEmpty()) window->ValidateWindowArea(rect);
}

void TView::Update() {
    if (TWindow* window = GetWindow()) window->UpdateNow();
}

// ---- Mouse and cursor ------------------------------------------------------------------------

TView* TView::FindViewAt(const CLongPoint_AC& localPoint) {
    if (!fShown || !GetExtent().Contains(localPoint)) return nullptr;
    for (auto it = fSubViews.rbegin(); it != fSubViews.rend(); ++it) {
        TView* sub = it->get();
        if (sub->fShown && ShownFrame(sub).Contains(localPoint))
            return sub->FindViewAt(localPoint - ShownFrame(sub).TopLeft());
    }
    return this;
}

TBehavior* TView::DisabledClickTaker() const {
    TBehavior* behavior = TBehavior::FirstEnabled(GetFirstBehavior());
    while (behavior && !behavior->TakesClicksOfADisabledOwner())
        behavior = TBehavior::FirstEnabled(behavior->GetNextBehavior());
    return behavior;
}

bool TView::HandleMouseDown(const CLongPoint_AC& localPoint, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (!fShown || !GetExtent().Contains(localPoint)) return false;
    if (!IsViewEnabled() && !DisabledClickTaker()) return false;
    for (auto it = fSubViews.rbegin(); it != fSubViews.rend(); ++it) {
        TView* sub = it->get();
        if (sub->fShown && ShownFrame(sub).Contains(localPoint)) {
            if (sub->HandleMouseDown(localPoint - ShownFrame(sub).TopLeft(), event, hysteresis)) return true;
            break;
        }
    }
    CLongPoint_AC mouse = localPoint;
    // A disabled view's click goes straight to the behavior that takes it, wherever it stands in
    // the chain: the behaviors before it would not see the click of a disabled view.
    if (!IsViewEnabled()) {
        TBehavior* taker = DisabledClickTaker();
        return taker && taker->DoMouseCommand(mouse, event, hysteresis);
    }
    if (TBehavior* behavior = TBehavior::FirstEnabled(GetFirstBehavior()))
        return behavior->DoMouseCommand(mouse, event, hysteresis);
    return DoMouseCommand(mouse, event, hysteresis);
}

bool TView::DoMouseCommand(CLongPoint_AC&, TToolboxEvent*, CPoint_AC) { return false; }

bool TView::HandleCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) {
    if (!fShown || !GetExtent().Contains(localPoint)) return false;
    if (fLetsSubViewsHandleCursor) {
        for (auto it = fSubViews.rbegin(); it != fSubViews.rend(); ++it) {
            TView* sub = it->get();
            if (sub->fShown && ShownFrame(sub).Contains(localPoint)) {
                if (sub->HandleCursor(localPoint - ShownFrame(sub).TopLeft(), cursorRgn)) return true;
                break;
            }
        }
    }
    return fHandlesCursor && HandleSetCursor(localPoint, cursorRgn);
}

bool TView::DoSetCursor(const CLongPoint_AC&, RgnHandle) {
    if (fCursorID == kNoResource) return false;
    std::optional<Cursor> cursor = LoadCursor(fCursorID);
    if (!cursor) return false;
    SetCursor(*cursor);
    return true;
}

bool TView::ContainsClipType(ResType) const { return false; }
bool TView::FitsDeskScrapPicture() const {
    const CLongPoint_AC size = GetSize();
    return size.h > 0 && size.v > 0 && size.h <= kMaxPictureSide && size.v <= kMaxPictureSide &&
           SInt64(size.h) * size.v <= kMaxPicturePixels;
}

std::optional<std::vector<UInt8>> TView::RecordDeskScrapPicture() {
    if (!FitsDeskScrapPicture()) return std::nullopt;
    const CLongPoint_AC size = GetSize();
    CGrafPort port(size.h, size.v);
    {
        CScopeExit_AC reset([] { gDrawingPictScrap = false; });
        gDrawingPictScrap = true;
        DrawIntoPort(&port, GetExtent(), CLongPoint_AC());
    }
    {
        CSavePort onPicture(&port);
        SetOrigin(0, 0);
    }
    return RecordPicture(ReadPortPixels(&port));
}

void TView::WriteToDeskScrap() {
    std::optional<std::vector<UInt8>> picture = RecordDeskScrapPicture();
    if (!picture) return;
    ThrowIfError_AC(GetDeskScrap().Put('PICT', picture->data(), Size(picture->size())),
                    "cannot put the view's picture on the desk scrap");
}
