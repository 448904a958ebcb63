// A command made by pressing the mouse: it follows the mouse from the press through the moves to
// the release, drawing XOR feedback, and then (by default) is done as a command itself.
#pragma once

#include <functional>

#include "framework/commands/Command.h"
#include "framework/foundation/Geometry_AC.h"

class TScroller;
class TView;

using TrackPhase = SInt16;
inline constexpr TrackPhase trackBegin = 0;     // the press
inline constexpr TrackPhase trackContinue = 1;  // a move
inline constexpr TrackPhase trackEnd = 2;       // the release

class TTracker : public TCommand {
public:
    // Tracking happens in `itsView`'s coordinates from `itsMouse`, a point of that view.
    TTracker(CommandNumber itsCommandNumber, TDocument* itsContext, bool canUndo, bool causesChange,
             MDependable_AC* objectToNotify, TView* itsView, TScroller* itsScroller, const CLongPoint_AC& itsMouse);

    // Each phase's step; answers the command to go on with: itself while tracking, and after the
    // release the command to do (itself, another one, or nullptr for none).
    virtual TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                                 CLongPoint_AC& nextPoint, bool mouseDidMove);
    // Adjusts a new point before the feedback and TrackMouse see it.
    virtual void TrackConstrain(CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint, CLongPoint_AC& nextPoint);
    // XOR drawing, with the tracker's view focused: called to take the last feedback away
    // (turnItOn false) and to show the new one. The base version frames the rectangle from the
    // anchor to the point in gray, unless SetDefaultFeedback(false).
    virtual void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                               const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove);

    TView* GetView() const { return fView; }
    // While the mouse is outside the scroller during tracking, the scroller scrolls toward it,
    // a scroll unit or the distance outside (whichever is larger) a tick at most.
    TScroller* GetScroller() const { return fScroller; }
    const CLongPoint_AC& GetStartPoint() const { return fStartPoint; }
    // The mouse kept inside the view's extent.
    void SetViewConstrain(bool constrain) { fViewConstrain = constrain; }
    bool GetViewConstrain() const { return fViewConstrain; }
    void SetDefaultFeedback(bool on) { fDefaultFeedback = on; }

    // The whole gesture with the button down from the start point, then the command it ends in.
    void TrackAndPerform();

protected:
    TView* fView = nullptr;          // not owned
    TScroller* fScroller = nullptr;  // not owned
    CLongPoint_AC fStartPoint;
    bool fViewConstrain = false;
    bool fDefaultFeedback = true;

private:
    void Feedback(TrackPhase phase, const CLongPoint_AC& anchor, const CLongPoint_AC& previous,
                  const CLongPoint_AC& next, bool turnItOn, bool mouseDidMove);
    CLongPoint_AC MouseInView();
    // Scrolls the scroller toward a mouse outside it; true when it scrolled.
    bool AutoScroll(const std::function<void(bool)>& feedback);
    UInt32 fLastAutoScroll = 0;  // the tick of the last auto-scroll step
    bool fDefaultShown = false;  // the base feedback's rectangle is on the screen
    CLongRect_AC fDefaultRect;
};
