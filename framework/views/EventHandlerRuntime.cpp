// The run-time part of event handlers: behaviors first, then the handler, then the next handler
// of the target chain; and the keyboard target.
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/MacErrors.h"
#include "framework/views/Behavior.h"
#include "framework/views/EventHandler.h"
#include "framework/views/View.h"
#include "framework/windows/Window.h"

namespace {
// The keyboard target, one for every handler; GetTarget reads it, and only BecomeTarget and
// SetTargetDirectly write it.
TEventHandler* pTarget = nullptr;  // not owned
}

void TEventHandler::HandleEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // Only the first enabled behavior is called; whether this handler's DoEvent then runs rests on
    // that behavior. The key, command, menu, status and cursor methods below dispatch the same
    // way.
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior))
        behavior->DoEvent(eventNumber, source, event);
    else
        DoEvent(eventNumber, source, event);
}

void TEventHandler::HandleKeyEvent(TToolboxEvent* event) {
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior))
        behavior->DoKeyEvent(event);
    else
        DoKeyEvent(event);
}

void TEventHandler::HandleCommandKeyEvent(TToolboxEvent* event) {
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior))
        behavior->DoCommandKeyEvent(event);
    else
        DoCommandKeyEvent(event);
}

void TEventHandler::HandleMenuCommand(CommandNumber command) {
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior))
        behavior->DoMenuCommand(command);
    else
        DoMenuCommand(command);
}

void TEventHandler::HandleSetupMenus() {
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior))
        behavior->DoSetupMenus();
    else
        DoSetupMenus();
}

OSStatus TEventHandler::HandleUpdateStatusEvent(const HICommandStatus& status) {
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior)) return behavior->DoUpdateStatusEvent(status);
    return DoUpdateStatusEvent(status);
}

bool TEventHandler::HandleIdle(IdlePhase phase) {
    bool again = false;
    // Idling differs: every enabled behavior runs, each found by FirstEnabled starting after the
    // previous one, and the handler's own DoIdle runs as well.
    for (TBehavior* b = TBehavior::FirstEnabled(fFirstBehavior); b; b = TBehavior::FirstEnabled(b->GetNextBehavior()))
        again |= b->DoIdle(phase);
    // DoIdle is evaluated first so it runs even when a behavior already asked to idle again; the
    // result is true if any of them asked.
    return DoIdle(phase) || again;
}

bool TEventHandler::HandleSetCursor(const CLongPoint_AC& localPoint, RgnHandle cursorRgn) {
    if (TBehavior* behavior = TBehavior::FirstEnabled(fFirstBehavior))
        return behavior->DoSetCursor(localPoint, cursorRgn);
    return DoSetCursor(localPoint, cursorRgn);
}

void TEventHandler::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    // The default forwards to the next handler's HandleEvent, so that handler's behaviors see the
    // event too; at the end of the chain the event is dropped.
    if (TEventHandler* next = GetNextHandler()) next->HandleEvent(eventNumber, source, event);
}

void TEventHandler::DoKeyEvent(TToolboxEvent* event) {
    if (TEventHandler* next = GetNextHandler()) next->HandleKeyEvent(event);
}

void TEventHandler::DoCommandKeyEvent(TToolboxEvent* event) {
    if (TEventHandler* next = GetNextHandler()) next->HandleCommandKeyEvent(event);
}

void TEventHandler::DoMenuCommand(CommandNumber command) {
    if (TEventHandler* next = GetNextHandler()) next->HandleMenuCommand(command);
}

void TEventHandler::DoSetupMenus() {
    if (TEventHandler* next = GetNextHandler()) next->HandleSetupMenus();
}

OSStatus TEventHandler::DoUpdateStatusEvent(const HICommandStatus& status) {
    if (TEventHandler* next = GetNextHandler()) return next->HandleUpdateStatusEvent(status);
    // No handler in the chain answered the status request.
    return eventNotHandledErr;
}

bool TEventHandler::DoIdle(IdlePhase) { return false; }

bool TEventHandler::DoSetCursor(const CLongPoint_AC&, RgnHandle) { return false; }

TEventHandler* TEventHandler::GetTarget() { return pTarget; }

// Sets the target with no resign check, no mResignedTarget event and no window update.
void TEventHandler::SetTargetDirectly(TEventHandler* handler) { pTarget = handler; }

// A target may give way only while GetValidationError reports 0.
bool TEventHandler::ResignTarget() { return GetValidationError() == 0; }

bool TEventHandler::BecomeTarget() {
    // Asking again while already the target succeeds without notifying anyone.
    if (pTarget == this) return true;
    if (TEventHandler* old = pTarget) {
        // A refusal leaves the old target in place, and this call returns false.
        if (!old->ResignTarget()) return false;
        // The old target hears of it while it is still current, then the new one takes over,
        // even if the notification tried to move the target elsewhere.
        old->HandleEvent(mResignedTarget, old, nullptr);
    }
    pTarget = this;
    // A view also becomes its window's target; other handlers, or a view without a window, change
    // only the shared pointer.
    if (auto* view = dynamic_cast<TView*>(this))
        if (TWindow* window = view->GetWindow()) window->SetWindowTarget(this);
    return true;
}
