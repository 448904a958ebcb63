// Follows a drag from a view's content to the release: the source adds what it drags
// (DoAddDragContent), and the view under the release receives it when it will accept it
// (WillAcceptDrop, then DoReceiveDrop). A press released where it began drags nothing.
#pragma once

#include "framework/commands/Tracker.h"

class TDragTracker : public TTracker {
public:
    TDragTracker(CommandNumber itsCommandNumber, TView* source, const CLongPoint_AC& mouse);

    TCommand* TrackMouse(TrackPhase phase, CLongPoint_AC& anchorPoint, CLongPoint_AC& previousPoint,
                         CLongPoint_AC& nextPoint, bool mouseDidMove) override;
};
