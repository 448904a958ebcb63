/*
 * Answers mouse, button, key and clock queries from the one installed event source, falling back
 * to (0, 0), button up and no modifiers when none is set. TrackMouseLocation compares each poll
 * against a shared last global position that BeginMouseTracking seeds and every poll updates.
 */
#include "framework/events/Input.h"

#include "framework/toolbox/KeyCodes.h"

namespace {
EventSource* pSource = nullptr;  // not owned
Point pLastTracked;              // global: the last position a tracking poll reported
}  // namespace

void BeginMouseTracking(Point globalStart) { pLastTracked = globalStart; }

void SetInputSource(EventSource* source) { pSource = source; }
EventSource* GetInputSource() { return pSource; }

UInt32 TickCount() { return pSource ? pSource->TickCount() : 0; }
bool Button() { return pSource && pSource->Button(); }
bool StillDown() { return Button(); }

void GetGlobalMouse(Point* where) {
    if (where) *where = pSource ? pSource->GetMouse() : Point{};
}

void GetMouse(Point* where) {
    if (!where) return;
    GetGlobalMouse(where);
    GlobalToLocal(where);
}

UInt16 GetCurrentKeyModifiers() { return pSource ? pSource->GetModifiers() : 0; }
bool OptionKeyIsDown() { return GetCurrentKeyModifiers() & kModifierOption; }
bool ShiftKeyIsDown() { return GetCurrentKeyModifiers() & kModifierShift; }
bool CommandKeyIsDown() { return GetCurrentKeyModifiers() & kModifierCommand; }

void TrackMouseLocation(GrafPtr port, Point* where, MouseTrackingResult* result) {
    // GlobalToLocal converts through the current port, so the given port is set for it and the
    // caller's is restored.
    GrafPtr saved = GetQDPort();
    if (port) SetPort(port);
    MouseTrackingResult outcome = kMouseTrackingMouseUp;
    Point now = pLastTracked;
    while (pSource) {
        if (!pSource->Button()) {
            GetGlobalMouse(&now);
            break;
        }
        GetGlobalMouse(&now);
        if (!(now == pLastTracked)) {
            outcome = kMouseTrackingMouseDragged;
            break;
        }
        // With a source that cannot change mid-poll, the wait ends reporting up rather than
        // looping forever.
        if (!pSource->CanChangeWhileTracking()) break;
    }
    // Kept in global coordinates, so the next poll compares like with like.
    pLastTracked = now;
    GlobalToLocal(&now);
    if (where) *where = now;
    if (result) *result = outcome;
    SetPort(saved);
}
