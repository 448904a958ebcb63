// The marquee tool's tracker: the views whose frames lie inside the rectangle dragged over the
// proto view join the selection, with every view inside them (a scroller's scroll bars apart).
#pragma once

#include "framework/commands/Tracker.h"

class CVBCManager;

inline constexpr CommandNumber cMarqueeCommand = 4503;

class TMarqueeSelector : public TTracker {
public:
    // The mouse in the proto view's coordinates; the proto view is the tracker's view.
    TMarqueeSelector(CVBCManager* manager, TView* protoView, const CLongPoint_AC& mouse);

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
    void TrackFeedback(TrackPhase phase, const CLongPoint_AC& anchorPoint, const CLongPoint_AC& previousPoint,
                       const CLongPoint_AC& nextPoint, bool turnItOn, bool mouseDidMove) override;
    void DoIt() override;

    const CLongRect_AC& GetMarquee() const { return fMarquee; }
    // The view's top-left corner in the proto view's coordinates.
    CLongPoint_AC PointRelativeToProto(const TView* view) const;
    // Both corners of the view's frame inside the marquee (its bottom and right edges out).
    bool ViewRectInMarquee(const TView* view) const;
    void SelectIfInMarquee(TView* view);
    void SelectAllSubviews(TView* view);

private:
    CLongPoint_AC fAnchor;
    CLongRect_AC fMarquee;
    CVBCManager* fManager = nullptr;  // not owned
};
