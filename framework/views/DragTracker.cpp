/*
 * Tracks a press in a source view and, on release, carries out the whole drop. The source fills a
 * CDrag while that drag is current, and the view under the release point, found in the source's
 * root view, receives the items if it accepts them.
 */
#include "framework/views/DragTracker.h"

#include "framework/views/Drag.h"
#include "framework/views/View.h"

TDragTracker::TDragTracker(CommandNumber itsCommandNumber, TView* source, const CLongPoint_AC& mouse)
    : TTracker(itsCommandNumber, nullptr, false, false, nullptr, source, nullptr, mouse) {
    // The drag's own feedback is the cursor: no rectangle follows the mouse.
    SetDefaultFeedback(false);
}

TCommand* TDragTracker::TrackMouse(TrackPhase phase, CLongPoint_AC&, CLongPoint_AC&, CLongPoint_AC& nextPoint,
                                   bool mouseDidMove) {
    // Every phase before the end keeps tracking. The end always returns nullptr, so no command is
    // performed.
    if (phase != trackEnd) return this;
    if (!mouseDidMove || !fView) return nullptr;
    CDrag drag;
    {
        // The inner scope keeps CCurrentDrag alive only while the source adds its content.
        CCurrentDrag current(drag);
        fView->DoAddDragContent();
    }
    if (drag.CountItems() == 0) return nullptr;

    // nextPoint is local to the source. It goes to window coordinates for the search, then to the
    // target's local coordinates.
    CLongPoint_AC where = nextPoint;
    fView->LocalToWindow(where);
    TView* target = fView->GetRootView()->FindViewAt(where);
    // A view does not take its own content back.
    if (!target || target == fView) return nullptr;
    target->WindowToLocal(where);
    CDragItemIterator items(drag);
    if (!target->WillAcceptDrop(items)) return nullptr;
    // WillAcceptDrop may have advanced the iterator, so it is rewound before the drop.
    items.Reset();
    target->DoReceiveDrop(items, where);
    return nullptr;
}
