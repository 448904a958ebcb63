/*
 * Implements a scroll bar that measures, draws and tracks its own parts. Measure splits the bar's
 * length into two arrows and a track, and ThumbOffsetForValue and ValueForThumbOffset map values
 * to thumb positions and back. GetPartRect builds every part's rectangle from these, and both
 * IdentifyPart and Draw rely on it. The setters keep fValue pinned into minimum…max(minimum,
 * maximum) and invalidate what changes. DoMouseCommand drags the thumb, or repeats arrow and page
 * steps while the button is down, and reports each change through DoChoice; TScrollerScrollBar
 * turns that value into its scroller's translation.
 */
#include "framework/views/ScrollBar.h"

#include <algorithm>

#include "framework/events/Input.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/Patterns.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Scroller.h"

namespace {

// Ticks before a held arrow or page area repeats, and between repeats.
constexpr UInt32 kFirstRepeatTicks = 24;
// At the toolbox's 60 ticks a second, the first repeat comes after 0.4 s and later ones come 15
// times a second.
constexpr UInt32 kRepeatTicks = 4;

}  // namespace

// The values go through SetValues, so the value starts pinned into the range and nothing is
// invalidated.
TScrollBar::TScrollBar(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                       SizeDeterminer vDeterminer, UInt8 direction, SInt32 value, SInt32 minimum, SInt32 maximum) {
    fLocation = location;
    fSize = size;
    SetSizeDeterminers(hDeterminer, vDeterminer);
    SetDirection(direction);
    SetValues(value, minimum, maximum, false);
}

// ---- Values ----------------------------------------------------------------------------------

void TScrollBar::SetValue(SInt32 value, bool redraw) {
    // The upper bound is max(minimum, maximum) so that std::clamp always gets lo ≤ hi. With an
    // inverted range the value pins to the minimum: for example, minimum 10, maximum 5 and value 7
    // give 10.
    value = std::clamp(value, fMinimum, std::max(fMinimum, fMaximum));
    // An unchanged value returns before anything is invalidated.
    if (value == fValue) return;
    // Only where the thumb was and where it goes change.
    CLongRect_AC before = GetPartRect(kControlIndicatorPart);
    TCtlMgr::SetValue(value, redraw);
    if (!redraw) return;
    CLongRect_AC after = GetPartRect(kControlIndicatorPart);
    // An empty thumb, which happens with no room for one, cannot locate the change, so the whole
    // bar is invalidated.
    if (before.IsEmpty() || after.IsEmpty()) {
        InvalidateTrack();
        return;
    }
    InvalidateRect(before);
    InvalidateRect(after);
}

void TScrollBar::SetMinimum(SInt32 minimum, bool redraw) {
    TCtlMgr::SetMinimum(minimum, redraw);
    // The value is pinned again after the range moves. For example, raising the minimum to 50
    // turns a value of 20 into 50. The whole bar is invalidated because the thumb may move.
    fValue = std::clamp(fValue, fMinimum, std::max(fMinimum, fMaximum));
    if (redraw) InvalidateTrack();
}

void TScrollBar::SetMaximum(SInt32 maximum, bool redraw) {
    TCtlMgr::SetMaximum(maximum, redraw);
    // This works as in SetMinimum: a value above a lowered maximum comes down to it.
    fValue = std::clamp(fValue, fMinimum, std::max(fMinimum, fMaximum));
    if (redraw) InvalidateTrack();
}

void TScrollBar::SetValues(SInt32 value, SInt32 minimum, SInt32 maximum, bool redraw) {
    // An unchanged triple returns without invalidating. Unlike SetValue, the fields are written
    // directly rather than through the TCtlMgr setters.
    if (value == fValue && minimum == fMinimum && maximum == fMaximum) return;
    fMinimum = minimum;
    fMaximum = maximum;
    fValue = std::clamp(value, fMinimum, std::max(fMinimum, fMaximum));
    if (redraw) InvalidateTrack();
}

void TScrollBar::SetActiveState(bool state, bool redraw) {
    bool changed = state != IsActive();
    // The base call never redraws. The bar redraws itself only when its activity really changed.
    TCtlMgr::SetActiveState(state, false);
    if (changed && redraw) ForceRedraw();
}

void TScrollBar::HiliteState(bool state, bool redraw) {
    // Redraws the whole bar whenever asked, whether or not the state changed.
    TCtlMgr::HiliteState(state, redraw);
    if (redraw) ForceRedraw();
}

// Covers the whole extent, arrows included.
void TScrollBar::InvalidateTrack() { InvalidateRect(GetExtent()); }

// ---- Geometry --------------------------------------------------------------------------------

namespace {

struct Along {
    SInt32 length;     // of the bar
    SInt32 arrow;      // of each arrow
    SInt32 thumb;      // of the thumb; 0 when the track is too short for one
    SInt32 trackFrom;  // where the track starts and ends
    SInt32 trackTo;
};

// Each arrow is kScrollBarWidth long, or half the bar when the bar is shorter than two widths; a
// negative length counts as 0. The thumb gets kScrollBarWidth only when the track between the
// arrows can hold it. For example, with W = kScrollBarWidth and length 3W, the arrows are W each,
// the track runs W…2W and the thumb is W.
Along Measure(SInt32 length) {
    Along a{};
    a.length = std::max<SInt32>(length, 0);
    a.arrow = std::min<SInt32>(kScrollBarWidth, a.length / 2);
    a.trackFrom = a.arrow;
    a.trackTo = a.length - a.arrow;
    a.thumb = a.trackTo - a.trackFrom >= kScrollBarWidth ? kScrollBarWidth : 0;
    return a;
}

}  // namespace

// Interpolates linearly over room (the track minus the thumb), rounding to nearest by adding
// range/2. For example, with trackFrom 16, room 100, range 0…200 and value 50: 16 + (50·100 +
// 100)/200 = 16 + 25 = 41. 64-bit math keeps at·room from overflowing. With no range or no room,
// the thumb stays at the track start.
SInt32 TScrollBar::ThumbOffsetForValue(SInt32 value) const {
    Along a = Measure(fDirection == kVerticalScrollBar ? fSize.v : fSize.h);
    SInt64 range = SInt64(fMaximum) - fMinimum;
    SInt32 room = a.trackTo - a.trackFrom - a.thumb;
    if (range <= 0 || room <= 0) return a.trackFrom;
    SInt64 at = std::clamp<SInt64>(SInt64(value) - fMinimum, 0, range);
    return a.trackFrom + SInt32((at * room + range / 2) / range);
}

// The inverse of ThumbOffsetForValue: the offset is pinned into the room and scaled back with
// rounding. With the same numbers, offset 41 gives at = 25 and (25·200 + 50)/100 = 50.
SInt32 TScrollBar::ValueForThumbOffset(SInt32 offset) const {
    Along a = Measure(fDirection == kVerticalScrollBar ? fSize.v : fSize.h);
    SInt64 range = SInt64(fMaximum) - fMinimum;
    SInt32 room = a.trackTo - a.trackFrom - a.thumb;
    if (range <= 0 || room <= 0) return fMinimum;
    SInt64 at = std::clamp<SInt64>(offset - a.trackFrom, 0, room);
    return SInt32(fMinimum + (at * range + room / 2) / room);
}

// Along the bar, the parts run up arrow, page-up area, thumb, page-down area, down arrow, and each
// spans the bar's full width across. An unknown part, or one of no length, gives an empty
// rectangle.
CLongRect_AC TScrollBar::GetPartRect(ControlPartCode part) const {
    bool vertical = fDirection == kVerticalScrollBar;
    Along a = Measure(vertical ? fSize.v : fSize.h);
    SInt32 thumbAt = ThumbOffsetForValue(fValue);
    SInt32 from = 0, to = 0;
    switch (part) {
        case kControlUpButtonPart: from = 0, to = a.arrow; break;
        case kControlDownButtonPart: from = a.trackTo, to = a.length; break;
        case kControlPageUpPart: from = a.trackFrom, to = thumbAt; break;
        case kControlPageDownPart: from = thumbAt + a.thumb, to = a.trackTo; break;
        case kControlIndicatorPart: from = thumbAt, to = thumbAt + a.thumb; break;
        default: return {};
    }
    if (to <= from) return {};
    return vertical ? CLongRect_AC(0, from, fSize.h, to) : CLongRect_AC(from, 0, to, fSize.v);
}

ControlPartCode TScrollBar::IdentifyPart(const CLongPoint_AC& point) const {
    if (!GetExtent().Contains(point)) return kControlNoPart;
    for (ControlPartCode part : {kControlUpButtonPart, kControlDownButtonPart, kControlIndicatorPart,
                                 kControlPageUpPart, kControlPageDownPart})
        if (GetPartRect(part).Contains(point)) return part;
    // A point inside the extent but in no part, such as a zero-length track, gives no part.
    return kControlNoPart;
}

// ---- Drawing ---------------------------------------------------------------------------------

void TScrollBar::Draw(const CLongRect_AC&) {
    PenNormal();
    ForeColor(blackColor);
    BackColor(whiteColor);
    Rect frame = GetQDExtent();
    EraseRect(&frame);
    FrameRect(&frame);
    // In a window at the back, or dimmed, the bar is an empty frame. In the front window it
    // shows its arrows; the grey track and the thumb only when there is something to scroll.
    if (!IsInActiveWindow() || IsDimmed()) return;
    // Track and thumb need both a non-empty range and an enabled view. The arrows are drawn either
    // way.
    const bool scrolls = fMaximum > fMinimum && IsViewEnabled();
    bool vertical = fDirection == kVerticalScrollBar;

    for (ControlPartCode part : {kControlPageUpPart, kControlPageDownPart}) {
        if (!scrolls) break;
        CLongRect_AC r = GetPartRect(part);
        if (r.IsEmpty()) continue;
        Rect qd = ViewToQDRect(r);
        // Inset by one so that the fill leaves the frame line showing.
        InsetRect(&qd, 1, 1);
        Pattern pattern = fHilitedPart == part ? kDarkGrayPattern : kGrayPattern;
        FillRect(&qd, &pattern);
    }
    for (ControlPartCode part : {kControlUpButtonPart, kControlDownButtonPart}) {
        CLongRect_AC r = GetPartRect(part);
        if (r.IsEmpty()) continue;
        Rect box = ViewToQDRect(r);
        FrameRect(&box);
        // A triangle pointing away from the track, on a stem.
        SInt16 cx = SInt16((box.left + box.right) / 2), cy = SInt16((box.top + box.bottom) / 2);
        bool up = part == kControlUpButtonPart;
        PolyHandle arrow = OpenPoly();
        if (vertical) {
            // The tip lies 5 pixels from the centre toward the bar's end, the head's base on the
            // centre line, and the stem 4 pixels the other way. For an up arrow with cy 8, that
            // gives tip 3, base 8 and stem 12.
            SInt16 tip = SInt16(up ? cy - 5 : cy + 5), base = SInt16(up ? cy : cy);
            SInt16 stem = SInt16(up ? cy + 4 : cy - 4);
            MoveTo(cx, tip);
            LineTo(SInt16(cx + 5), base);
            LineTo(SInt16(cx + 2), base);
            LineTo(SInt16(cx + 2), stem);
            LineTo(SInt16(cx - 2), stem);
            LineTo(SInt16(cx - 2), base);
            LineTo(SInt16(cx - 5), base);
            LineTo(cx, tip);
        } else {
            SInt16 tip = SInt16(up ? cx - 5 : cx + 5), base = cx;
            SInt16 stem = SInt16(up ? cx + 4 : cx - 4);
            MoveTo(tip, cy);
            LineTo(base, SInt16(cy + 5));
            LineTo(base, SInt16(cy + 2));
            LineTo(stem, SInt16(cy + 2));
            LineTo(stem, SInt16(cy - 2));
            LineTo(base, SInt16(cy - 2));
            LineTo(base, SInt16(cy - 5));
            LineTo(tip, cy);
        }
        ClosePoly();
        // A pressed arrow is painted solid; otherwise it is outlined.
        if (fHilitedPart == part)
            PaintPoly(arrow);
        else
            FramePoly(arrow);
        // The polygon is freed on every pass of the loop.
        KillPoly(arrow);
    }
    // The thumb is drawn last so that it covers the grey track. A pressed thumb also gets a grey
    // fill inset by 2.
    CLongRect_AC thumb = scrolls ? GetPartRect(kControlIndicatorPart) : CLongRect_AC();
    if (!thumb.IsEmpty()) {
        Rect qd = ViewToQDRect(thumb);
        EraseRect(&qd);
        FrameRect(&qd);
        if (fHilitedPart == kControlIndicatorPart) {
            InsetRect(&qd, 2, 2);
            Pattern gray = kGrayPattern;
            FillRect(&qd, &gray);
        }
    }
}

// ---- Tracking --------------------------------------------------------------------------------

SInt32 TScrollBar::GetPageStep() const {
    // Gives the number of whole kScrollBarWidth lengths in the track, at least 1. For example, a
    // track of 5W steps by 5.
    Along a = Measure(fDirection == kVerticalScrollBar ? fSize.v : fSize.h);
    return std::max<SInt32>(1, (a.trackTo - a.trackFrom) / std::max<SInt32>(kScrollBarWidth, 1));
}

void TScrollBar::ChangeValueBy(SInt32 delta, ControlPartCode part) {
    SInt32 before = fValue;
    // The sum is taken in 64 bits and clamped to SInt32 so that a step near the limits cannot
    // wrap. SetValue then pins it into the range.
    SetValue(SInt32(std::clamp<SInt64>(SInt64(fValue) + delta, INT32_MIN, INT32_MAX)), true);
    // DoChoice runs only on a real change, so a step at either end sends nothing.
    if (fValue != before) DoChoice(part);
}

void TScrollBar::DoChoice(ControlPartCode) {
    // A zero message sends nothing.
    if (fMessage != 0) HandleEvent(fMessage, this, nullptr);
}

bool TScrollBar::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent*, CPoint_AC) {
    // Dimmed or with nothing to scroll, the bar takes the click and does nothing.
    if (!IsActive() || fMaximum <= fMinimum) return true;
    ControlPartCode part = IdentifyPart(theMouse);
    if (part == kControlNoPart) return true;
    bool vertical = fDirection == kVerticalScrollBar;
    // Polls the global mouse and converts it to the bar's local coordinates.
    auto mouseNow = [&] {
        Point global;
        GetGlobalMouse(&global);
        CLongPoint_AC p(global.h, global.v);
        GlobalToLocal(p);
        return p;
    };
    // Redraws only when the highlighted part changes. Update draws at once because the loops below
    // keep control until the button is released.
    auto show = [&](ControlPartCode hilited) {
        if (fHilitedPart == hilited) return;
        fHilitedPart = hilited;
        InvalidateTrack();
        Update();
    };
    EventSource* input = GetInputSource();

    if (part == kControlIndicatorPart) {
        // grab is where the mouse caught the thumb, so the thumb keeps that offset under the
        // mouse. For example, with the thumb at 41 and a click at 45, grab is 4; the mouse at 60
        // then puts the thumb at 56.
        SInt32 grab = (vertical ? theMouse.v : theMouse.h) - ThumbOffsetForValue(fValue);
        show(part);
        while (Button()) {
            CLongPoint_AC p = mouseNow();
            SInt32 value = ValueForThumbOffset((vertical ? p.v : p.h) - grab);
            if (value != fValue) {
                SetValue(value, true);
                DoChoice(part);
                Update();
            }
            // Without an input source that can change while tracking, only one pass is made, and
            // the release position decides the value.
            if (!input || !input->CanChangeWhileTracking()) break;
        }
        // The release position is applied after the loop, so the final value follows the mouse
        // even after an early break.
        CLongPoint_AC release = mouseNow();
        SInt32 value = ValueForThumbOffset((vertical ? release.v : release.h) - grab);
        if (value != fValue) {
            SetValue(value, true);
            DoChoice(part);
        }
        show(kControlNoPart);
        return true;
    }

    // Arrows step by one and page areas by GetPageStep, with negative steps going toward the
    // minimum.
    SInt32 step = part == kControlUpButtonPart     ? -1
                  : part == kControlDownButtonPart ? 1
                  : part == kControlPageUpPart     ? -GetPageStep()
                                                   : GetPageStep();
    show(part);
    // The first step happens at once on the press. Repeats then wait kFirstRepeatTicks, and after
    // that kRepeatTicks between steps.
    ChangeValueBy(step, part);
    Update();
    UInt32 next = TickCount() + kFirstRepeatTicks;
    while (Button()) {
        // A page area stops repeating once the thumb has come to the mouse.
        bool inPart = IdentifyPart(mouseNow()) == part;
        // Leaving the part un-highlights it and pauses the repeats; coming back resumes them.
        show(inPart ? part : kControlNoPart);
        if (inPart && TickCount() >= next) {
            ChangeValueBy(step, part);
            Update();
            next = TickCount() + kRepeatTicks;
        }
        if (!input || !input->CanChangeWhileTracking()) break;
    }
    show(kControlNoPart);
    return true;
}

// ---- Scroller scroll bars --------------------------------------------------------------------

TScrollerScrollBar::~TScrollerScrollBar() {
    // A copy: untying clears fScroller.
    if (TScroller* scroller = fScroller)
        for (SInt16 index : {kVSB, kHSB})
            if (scroller->GetScrollBar(index) == this) scroller->SetScrollBar(index, nullptr);
}

// Sets the scroller's translation on this bar's axis to the value times the scroll units, with
// units below 1 counting as 1, clamped to SInt32. For example, value 12 with units 16 gives 192
// pixels. The base then sends the message.
void TScrollerScrollBar::DoChoice(ControlPartCode part) {
    if (fScroller) {
        CLongPoint_AC t = fScroller->GetTranslation(), units = fScroller->GetScrollUnits();
        SInt32 pixels = SInt32(std::clamp<SInt64>(
            SInt64(fValue) * std::max<SInt32>(fDirection == kVerticalScrollBar ? units.v : units.h, 1), INT32_MIN,
            INT32_MAX));
        if (fDirection == kVerticalScrollBar)
            t.v = pixels;
        else
            t.h = pixels;
        fScroller->ScrollTo(t, true);
    }
    TScrollBar::DoChoice(part);
}

void TScrollerScrollBar::SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                                               bool invalidate) {
    // A bar tied to a scroller ignores its superview's frame changes; only a free bar passes them
    // to the base.
    if (!fScroller) TScrollBar::SuperViewChangedFrame(oldFrame, newFrame, invalidate);
}

SInt32 TScrollerScrollBar::GetPageStep() const {
    // With a scroller, the step is the page size in scroll units, at least 1. For example, a page
    // of 300 with units of 16 gives 18.
    if (!fScroller) return TScrollBar::GetPageStep();
    CLongPoint_AC page = fScroller->GetPageSize(), units = fScroller->GetScrollUnits();
    return fDirection == kVerticalScrollBar ? std::max<SInt32>(1, page.v / std::max<SInt32>(units.v, 1))
                                            : std::max<SInt32>(1, page.h / std::max<SInt32>(units.h, 1));
}
