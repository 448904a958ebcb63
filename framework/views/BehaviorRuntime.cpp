// The run-time part of behaviors: each request passes on to the next enabled behavior and, after
// the last, to the owner's own handling.
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/views/Behavior.h"
#include "framework/views/EventHandler.h"
#include "framework/views/View.h"

// Skips disabled behaviors from the given one onward and returns the first enabled one. It returns
// null when the chain ends first or when behavior is null.
TBehavior* TBehavior::FirstEnabled(TBehavior* behavior) {
    while (behavior && !behavior->IsEnabled()) behavior = behavior->fNextBehavior;
    return behavior;
}

// Each Do method forwards the same way. The request goes to the first enabled behavior after this
// one, which forwards it further in turn. Only when none remains does the owner get it, and with
// no owner the request is dropped.
void TBehavior::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (TBehavior* next = FirstEnabled(fNextBehavior))
        next->DoEvent(eventNumber, source, event);
    else if (fOwner)
        fOwner->DoEvent(eventNumber, source, event);
}

void TBehavior::DoKeyEvent(TToolboxEvent* event) {
    if (TBehavior* next = FirstEnabled(fNextBehavior))
        next->DoKeyEvent(event);
    else if (fOwner)
        fOwner->DoKeyEvent(event);
}

void TBehavior::DoCommandKeyEvent(TToolboxEvent* event) {
    if (TBehavior* next = FirstEnabled(fNextBehavior))
        next->DoCommandKeyEvent(event);
    else if (fOwner)
        fOwner->DoCommandKeyEvent(event);
}

void TBehavior::DoMenuCommand(CommandNumber command) {
    if (TBehavior* next = FirstEnabled(fNextBehavior))
        next->DoMenuCommand(command);
    else if (fOwner)
        fOwner->DoMenuCommand(command);
}

void TBehavior::DoSetupMenus() {
    if (TBehavior* next = FirstEnabled(fNextBehavior))
        next->DoSetupMenus();
    else if (fOwner)
        fOwner->DoSetupMenus();
}

OSStatus TBehavior::DoUpdateStatusEvent(const HICommandStatus& status) {
    // With neither a later enabled behavior nor an owner, the status goes unhandled as
    // eventNotHandledErr.
    if (TBehavior* next = FirstEnabled(fNextBehavior)) return next->DoUpdateStatusEvent(status);
    return fOwner ? fOwner->DoUpdateStatusEvent(status) : eventNotHandledErr;
}

// Idle is not forwarded along the chain. The base behavior reports that it did nothing.
bool TBehavior::DoIdle(IdlePhase) { return false; }

bool TBehavior::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (TBehavior* next = FirstEnabled(fNextBehavior)) return next->DoMouseCommand(theMouse, event, hysteresis);
    // Only an owner that is a TView takes mouse commands; any other owner, or none, gives false.
    auto* view = dynamic_cast<TView*>(fOwner);
    return view && view->DoMouseCommand(theMouse, event, hysteresis);
}

bool TBehavior::DoSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) {
    if (TBehavior* next = FirstEnabled(fNextBehavior)) return next->DoSetCursor(localPoint, cursorRgn);
    return fOwner && fOwner->DoSetCursor(localPoint, cursorRgn);
}

// Drawing passes only along the chain and never to the owner.
void TBehavior::Draw(const CLongRect_AC& area) {
    if (TBehavior* next = FirstEnabled(fNextBehavior)) next->Draw(area);
}
