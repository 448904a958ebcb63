#include "framework/views/Scroller.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Regions.h"
#include "framework/views/ScrollBar.h"
#include "framework/windows/Window.h"

namespace {

SInt32 Unit(SInt32 unit) { return std::max<SInt32>(unit, 1); }

SInt32 UnitsIn(SInt32 pixels, SInt32 unit) { return SInt32((SInt64(pixels) + Unit(unit) - 1) / Unit(unit)); }

// One coordinate of a translation: inside 0 .. maximum and, when constrained, on a whole unit
// unless it is the maximum.
SInt32 PinTranslation(SInt32 value, SInt32 maximum, SInt32 unit, bool constrain) {
    value = std::clamp<SInt32>(value, 0, std::max<SInt32>(maximum, 0));
    if (constrain && value != maximum) value -= value % Unit(unit);
    return value;
}

// The first view of each identifier below a superview, in the order SearchSubView looks: a
// superview with many scrollers in it is searched once for all their bars, for as long as no
// tree changes.
class CFirstOfEachIdentifier {
public:
    TView* Find(const TView& superView, IdentifierType identifier) {
        if (&superView != fSuperView || gViewTreeEdits != fEdits) Gather(superView);
        const auto found = fFirst.find(identifier);
        return found == fFirst.end() ? nullptr : found->second;
    }

private:
    void Gather(const TView& superView) {
        fFirst.clear();
        std::vector<TView*> pending;
        auto pushSubViews = [&pending](const TView& view) {
            for (SInt32 i = view.CountSubViews() - 1; i >= 0; --i) pending.push_back(view.GetSubView(i));
        };
        pushSubViews(superView);
        while (!pending.empty()) {
            TView* view = pending.back();
            pending.pop_back();
            fFirst.try_emplace(view->GetIdentifier(), view);
            pushSubViews(*view);
        }
        fSuperView = &superView;
        fEdits = gViewTreeEdits;
    }

    const TView* fSuperView = nullptr;
    UInt64 fEdits = 0;
    std::unordered_map<IdentifierType, TView*> fFirst;
};

TView* FirstBelow(const TView& superView, IdentifierType identifier) {
    static CFirstOfEachIdentifier firstOfEach;
    return firstOfEach.Find(superView, identifier);
}

}  // namespace

TScroller::TScroller(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                     SizeDeterminer vDeterminer, const CLongPoint_AC& scrollUnits, bool hasVertScrollBar,
                     bool hasHorzScrollBar)
    : fScrollUnits(scrollUnits) {
    fLocation = location;
    fSize = size;
    SetSizeDeterminers(hDeterminer, vDeterminer);
    fWantsScrollBar = {hasVertScrollBar, hasHorzScrollBar};
}

TScroller::~TScroller() {
    for (TScrollerScrollBar* bar : fScrollBars)
        if (bar) bar->SetScroller(nullptr);
}

TScrollerScrollBar* TScroller::GetScrollBar(SInt16 index) const {
    return index == kVSB || index == kHSB ? fScrollBars[size_t(index)] : nullptr;
}

void TScroller::SetScrollBar(SInt16 index, TScrollerScrollBar* bar) {
    if (index != kVSB && index != kHSB) ThrowException_AC(paramErr, "a scroller has scroll bars 0 and 1");
    TScrollerScrollBar*& slot = fScrollBars[size_t(index)];
    if (slot == bar) return;
    if (slot && slot->GetBarScroller() == this) slot->SetScroller(nullptr);
    slot = bar;
    if (bar) {
        if (TScroller* old = bar->GetBarScroller(); old && old != this)
            for (SInt16 i : {kVSB, kHSB})
                if (old->GetScrollBar(i) == bar) old->SetScrollBar(i, nullptr);
        bar->SetScroller(this);
    }
}

void TScroller::DoPostCreate(TDocument* document) {
    TCustomView::DoPostCreate(document);
    TView* super = GetSuperView();
    if (!super) return;
    const IdentifierType ids[2] = {fVertScrollBarID, fHorzScrollBarID};
    for (SInt16 index : {kVSB, kHSB}) {
        if (fScrollBars[size_t(index)] || ids[index] == kNoIdentifier) continue;
        if (auto* bar = dynamic_cast<TScrollerScrollBar*>(FirstBelow(*super, ids[index]))) SetScrollBar(index, bar);
    }
    // Bars read with the scroller keep the frames and values they were stored with.
    for (SInt16 index : {kVSB, kHSB})
        if (fWantsScrollBar[size_t(index)] && !fScrollBars[size_t(index)]) CreateScrollBar(index);
}

TScrollerScrollBar* TScroller::CreateScrollBar(SInt16 index) {
    if (index != kVSB && index != kHSB) ThrowException_AC(paramErr, "a scroller has scroll bars 0 and 1");
    TView* super = GetSuperView();
    if (!super) ThrowException_AC(paramErr, "a scroller makes its scroll bars beside it, in its superview");
    auto made = std::make_unique<TScrollerScrollBar>();
    made->SetDirection(index == kVSB ? kVerticalScrollBar : kHorizontalScrollBar);
    made->Resize(index == kVSB ? CLongPoint_AC(kScrollBarWidth, fSize.v) : CLongPoint_AC(fSize.h, kScrollBarWidth),
                 false);
    super->AddSubView(made.get());
    TScrollerScrollBar* bar = made.release();  // the superview's now
    SetScrollBar(index, bar);
    AdjustScrollBars(true);
    return bar;
}

void TScroller::SetScrollLimits(const CLongPoint_AC& maxTranslation, bool redraw) {
    fMaxTranslation = CLongPoint_AC(std::max<SInt32>(maxTranslation.h, 0), std::max<SInt32>(maxTranslation.v, 0));
    ScrollTo(GetTranslation(), redraw);
    AdjustScrollBars(redraw);
}

void TScroller::AdjustScrollLimits(bool redraw) {
    CLongPoint_AC reach;
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        const TView* sub = GetSubView(i);
        reach.h = std::max(reach.h, sub->GetFrame().right);
        reach.v = std::max(reach.v, sub->GetFrame().bottom);
    }
    SetScrollLimits(reach - fSize, redraw);
}

void TScroller::SetScrollParameters(const CLongPoint_AC& scrollUnits, bool hConstrain, bool vConstrain) {
    fScrollUnits = scrollUnits;
    fHorzConstrain = hConstrain;
    fVertConstrain = vConstrain;
    AdjustScrollBars(false);
}

void TScroller::AdjustScrollBars(bool redraw) {
    // Each bar reaches a pixel past both ends of the scroller, so that its frame lines meet the
    // scroller's frame (and a window's edge) as one line; the inset moves the ends from there.
    // The frame and the inset come from the file: their sums are held to the range.
    const CLongRect_AC frame = GetFrame();
    const CLongRect_AC& inset = fScrollBarInset;
    auto edge = [](SInt64 sum) { return ClampToLong_AC(sum); };
    if (TScrollerScrollBar* bar = fScrollBars[kVSB])
        bar->SetFrame(CLongRect_AC(edge(SInt64(frame.right) + inset.right), edge(SInt64(frame.top) - 1 + inset.top),
                                   edge(SInt64(frame.right) + inset.right + kScrollBarWidth),
                                   edge(SInt64(frame.bottom) + 1 - inset.bottom)),
                      redraw);
    if (TScrollerScrollBar* bar = fScrollBars[kHSB])
        bar->SetFrame(CLongRect_AC(edge(SInt64(frame.left) - 1 + inset.left), edge(SInt64(frame.bottom) + inset.bottom),
                                   edge(SInt64(frame.right) + 1 - inset.right),
                                   edge(SInt64(frame.bottom) + inset.bottom + kScrollBarWidth)),
                      redraw);
    AdjustScrollBarValues(redraw);
}

void TScroller::AdjustScrollBarValues(bool redraw) {
    if (TScrollerScrollBar* bar = fScrollBars[kVSB])
        bar->SetValues(GetTranslation().v / Unit(fScrollUnits.v), 0, UnitsIn(fMaxTranslation.v, fScrollUnits.v),
                       redraw);
    if (TScrollerScrollBar* bar = fScrollBars[kHSB])
        bar->SetValues(GetTranslation().h / Unit(fScrollUnits.h), 0, UnitsIn(fMaxTranslation.h, fScrollUnits.h),
                       redraw);
}

void TScroller::ScrollTo(const CLongPoint_AC& translation, bool redraw) {
    CLongPoint_AC pinned(PinTranslation(translation.h, fMaxTranslation.h, fScrollUnits.h, fHorzConstrain),
                         PinTranslation(translation.v, fMaxTranslation.v, fScrollUnits.v, fVertConstrain));
    CLongPoint_AC delta = pinned - fTranslation;
    if (delta == CLongPoint_AC()) return;
    TWindow* window = GetWindow();
    bool drawn = redraw && window && window->IsOpen() && IsVisible();
    // The damage waiting in the window goes first: moving pixels that are still to be drawn
    // would leave stale pictures where they land.
    if (drawn) window->UpdateNow();
    fTranslation = pinned;
    for (SInt16 index : {kVSB, kHSB})
        if (TScrollerScrollBar* bar = fScrollBars[size_t(index)])
            bar->SetValue(index == kVSB ? pinned.v / Unit(fScrollUnits.v) : pinned.h / Unit(fScrollUnits.h), redraw);
    if (!drawn) {
        if (redraw) ForceRedraw();
        return;
    }
    if (std::abs(delta.h) >= fSize.h || std::abs(delta.v) >= fSize.v || (delta.h && delta.v)) {
        ForceRedraw();
        return;
    }
    {
        CSavePort save;
        if (Focus()) {
            Rect r = GetQDExtent();
            OwnedRgn uncovered = NewOwnedRgn();
            ScrollRect(&r, SInt16(-delta.h), SInt16(-delta.v), uncovered.get());
            // Pixels hidden before the move (under another window, or clipped by the window's
            // edge) have nothing to bring along: where they land is blank and must be drawn too.
            Rect blank;
            GetRegionBounds(uncovered.get(), &blank);
            if (!EmptyRect(&blank))
                InvalidateRect(CLongRect_AC(QDToViewPt(Point{blank.top, blank.left}),
                                            QDToViewPt(Point{blank.bottom, blank.right})));
        }
    }
    // What the move uncovered.
    if (delta.v > 0) InvalidateRect(CLongRect_AC(0, SaturatingSub_AC(fSize.v, delta.v), fSize.h, fSize.v));
    if (delta.v < 0) InvalidateRect(CLongRect_AC(0, 0, fSize.h, SaturatingSub_AC(0, delta.v)));
    if (delta.h > 0) InvalidateRect(CLongRect_AC(SaturatingSub_AC(fSize.h, delta.h), 0, fSize.h, fSize.v));
    if (delta.h < 0) InvalidateRect(CLongRect_AC(0, 0, SaturatingSub_AC(0, delta.h), fSize.v));
}

void TScroller::RevealRect(const CLongRect_AC& rect, bool redraw) {
    // Held to whole units, a scroll forward is rounded up, so that the far edge of a row comes
    // into view whole (short of the top edge going out of it).
    auto axis = [](SInt32 low, SInt32 high, SInt32 shown, SInt32 size, SInt32 unit, bool constrain) {
        if (SInt64(high) - low > size || low < shown) return low;
        if (high > SInt64(shown) + size) {
            SInt64 to = SInt64(high) - size;
            unit = Unit(unit);
            if (constrain && to % unit != 0) to += unit - to % unit;
            return SInt32(std::min<SInt64>(to, low));
        }
        return shown;
    };
    CLongPoint_AC t = GetTranslation();
    ScrollTo({axis(rect.left, rect.right, t.h, fSize.h, fScrollUnits.h, fHorzConstrain),
              axis(rect.top, rect.bottom, t.v, fSize.v, fScrollUnits.v, fVertConstrain)},
             redraw);
}

void TScroller::RevealViewRect(const TView* view, const CLongRect_AC& rect, bool redraw) {
    CLongRect_AC r = rect;
    for (const TView* v = view; v && v != this; v = v->GetSuperView()) {
        if (!v->GetSuperView()) return;  // not inside this scroller
        CLongPoint_AC shift = v->GetLocation();
        if (v->GetSuperView() != this) shift -= v->GetSuperView()->GetTranslation();
        r.Offset(shift.h, shift.v);
    }
    RevealRect(r, redraw);
}

CLongPoint_AC TScroller::GetPageSize() const {
    auto page = [](SInt32 size, SInt32 unit) {
        unit = Unit(unit);
        return std::max(unit, (size - unit) / unit * unit);
    };
    return {page(fSize.h, fScrollUnits.h), page(fSize.v, fScrollUnits.v)};
}

void TScroller::Resize(const CLongPoint_AC& size, bool invalidate) {
    CLongPoint_AC before = fSize;
    TCustomView::Resize(size, invalidate);
    if (fSize == before) return;
    // The bars follow the scroller's edges even with nothing yet to scroll.
    if (CountSubViews() > 0) AdjustScrollLimits(invalidate);
    AdjustScrollBars(invalidate);
}

void TScroller::DoKeyEvent(TToolboxEvent* event) {
    if (fRespondsToFunctionKeys && event) {
        CLongPoint_AC t = GetTranslation();
        switch (event->GetCharCode()) {
            case kCharHome: ScrollTo({t.h, 0}, true); return;
            case kCharEnd: ScrollTo({t.h, fMaxTranslation.v}, true); return;
            case kCharPageUp: ScrollBy({0, -GetPageSize().v}, true); return;
            case kCharPageDown: ScrollBy({0, GetPageSize().v}, true); return;
            default: break;
        }
    }
    TCustomView::DoKeyEvent(event);
}
