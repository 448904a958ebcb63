/*
 * Turns a mouse drag into a command. TrackAndPerform constrains each mouse point with
 * TrackConstrain and hands it to TrackMouse at the begin, continue and end phases. Around each
 * move, Feedback erases the old frame and draws the new one. AutoScroll scrolls the scroller while
 * the mouse is outside it. When the button comes up, whatever TrackMouse last answered is
 * performed: the tracker itself, another command after the tracker completes, or nothing for
 * nullptr.
 */
#include "framework/commands/Tracker.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/events/Input.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Scroller.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

TTracker::TTracker(CommandNumber itsCommandNumber, TDocument* itsContext, bool canUndo, bool causesChange,
                   MDependable_AC* objectToNotify, TView* itsView, TScroller* itsScroller,
                   const CLongPoint_AC& itsMouse)
    : TCommand(itsCommandNumber, itsContext, canUndo, causesChange, objectToNotify), fView(itsView),
      fScroller(itsScroller), fStartPoint(itsMouse) {}

// The default answer is the tracker itself, so the tracker performs when the mouse comes up.
TCommand* TTracker::TrackMouse(TrackPhase, CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC&, bool) { return this; }

void TTracker::TrackConstrain(CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC&) {}

void TTracker::TrackFeedback(TrackPhase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC&,
                             const CLongPoint_AC& nextPoint, bool turnItOn, bool) {
    if (!fDefaultFeedback || !fView) return;
    auto frame = [&](const CLongRect_AC& r) {
        Rect qd = fView->ViewToQDRect(r);
        PenNormal();
        Pattern gray = kGrayPattern;
        PenPat(&gray);
        PenMode(patXor);
        FrameRect(&qd);
        PenNormal();
    };
    // Drawing the same rectangle again in XOR takes it away.
    if (fDefaultShown) {
        frame(fDefaultRect);
        fDefaultShown = false;
    }
    // The frame takes in both points. For example, anchor (10,20) and next (5,30) give left 5, top
    // 20, right 11 and bottom 31. There is no frame while the points are equal.
    if (turnItOn && !(anchorPoint == nextPoint)) {
        fDefaultRect = CLongRect_AC(std::min(anchorPoint.h, nextPoint.h), std::min(anchorPoint.v, nextPoint.v),
                                    std::max(anchorPoint.h, nextPoint.h) + 1, std::max(anchorPoint.v, nextPoint.v) + 1);
        frame(fDefaultRect);
        fDefaultShown = true;
    }
}

void TTracker::Feedback(TrackPhase phase, const CLongPoint_AC& anchor, const CLongPoint_AC& previous,
                        const CLongPoint_AC& next, bool turnItOn, bool mouseDidMove) {
    CSavePort save;
    if (fView && !fView->Focus()) return;
    TrackFeedback(phase, anchor, previous, next, turnItOn, mouseDidMove);
    // The whole screen is presented now because tracking does not return to the event loop until
    // the button comes up.
    if (gApplication && gApplication->GetScreen()) gApplication->GetScreen()->PresentAll();
}

CLongPoint_AC TTracker::MouseInView() {
    Point global;
    GetGlobalMouse(&global);
    CLongPoint_AC p(global.h, global.v);
    if (fView) {
        fView->GlobalToLocal(p);
        // For example, in a 100 by 50 view, (-3,60) becomes (0,49). A view of size 0 clamps to 0
        // rather than to -1.
        if (fViewConstrain) {
            CLongPoint_AC size = fView->GetSize();
            p.h = std::clamp<SInt32>(p.h, 0, std::max<SInt32>(size.h - 1, 0));
            p.v = std::clamp<SInt32>(p.v, 0, std::max<SInt32>(size.v - 1, 0));
        }
    }
    return p;
}

bool TTracker::AutoScroll(const std::function<void(bool)>& feedback) {
    // Scrolls at most once per tick.
    if (!fScroller || !fScroller->IsVisible() || TickCount() == fLastAutoScroll) return false;
    Point global;
    GetGlobalMouse(&global);
    CLongPoint_AC p(global.h, global.v);
    fScroller->GlobalToLocal(p);
    CLongPoint_AC size = fScroller->GetSize(), units = fScroller->GetScrollUnits();
    // A point outside moves by at least one scroll unit. For example, at -7 with unit 16 the step
    // is -16, and at 105 in a size of 100 with unit 1 the step is 6.
    auto step = [](SInt32 at, SInt32 size, SInt32 unit) -> SInt32 {
        unit = std::max<SInt32>(unit, 1);
        if (at < 0) return -std::max(unit, -at);
        if (at >= size) return std::max(unit, at - size + 1);
        return 0;
    };
    CLongPoint_AC delta(step(p.h, size.h, units.h), step(p.v, size.v, units.v));
    if (delta == CLongPoint_AC()) return false;
    CLongPoint_AC before = fScroller->GetTranslation();
    // The feedback goes while the picture moves, and comes back at the same view points.
    feedback(false);
    fScroller->ScrollBy(delta, true);
    fLastAutoScroll = TickCount();
    if (TWindow* window = fScroller->GetWindow()) window->UpdateNow();
    feedback(true);
    // False when the scroller did not move, such as at the end of its range, even though a step
    // was asked for.
    return !(fScroller->GetTranslation() == before);
}

void TTracker::TrackAndPerform() {
    TCommand* result = this;
    try {
        CLongPoint_AC anchor = fStartPoint, previous = fStartPoint, next = fStartPoint;
        TrackConstrain(anchor, previous, next);
        result = TrackMouse(trackBegin, anchor, previous, next, false);
        Feedback(trackBegin, anchor, previous, next, true, false);
        bool moved = false;
        // The constrained point becomes the next one when it differs, with the feedback moved there.
        auto moveTo = [&](CLongPoint_AC candidate) {
            CLongPoint_AC before = next;
            TrackConstrain(anchor, before, candidate);
            if (candidate == next) return false;
            // The frame at the old point goes first; drawing a frame again in XOR over a moved
            // picture would leave traces.
            Feedback(trackContinue, anchor, next, next, false, true);
            previous = next;
            next = candidate;
            moved = true;
            Feedback(trackContinue, anchor, previous, next, true, true);
            return true;
        };
        EventSource* input = GetInputSource();
        while (Button()) {
            CLongPoint_AC point = MouseInView();
            // TrackMouse hears only of moves that remain after the constraint.
            if (!(point == next) && moveTo(point)) result = TrackMouse(trackContinue, anchor, previous, next, true);
            if (fScroller && fView) {
                bool scrolled =
                    AutoScroll([&](bool on) { Feedback(trackContinue, anchor, previous, next, on, moved); });
                if (scrolled && moveTo(MouseInView())) result = TrackMouse(trackContinue, anchor, previous, next, true);
            }
            // An input source that cannot change while tracking gets one pass of the loop, then
            // tracking ends.
            if (!input || !input->CanChangeWhileTracking()) break;
        }
        CLongPoint_AC release = MouseInView();
        if (!(release == next)) moveTo(release);
        Feedback(trackEnd, anchor, next, next, false, false);
        // The last argument tells whether the mouse moved at any time during the whole drag.
        result = TrackMouse(trackEnd, anchor, previous, next, moved);
    } catch (...) {
        // Any failure completes the tracker without committing it and passes the exception on.
        Complete(false);
        throw;
    }
    if (result == this) {
        Perform();
        return;
    }
    // The tracker completes before the command it answered performs; a null answer performs
    // nothing.
    Complete(false);
    if (result) result->Perform();
}
