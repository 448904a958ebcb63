// The state of mouse, button and keys now, read from the input source the runtime runs on (the
// screen's, or a script's in tests), and the polling that trackers use while the button is down.
#pragma once

#include "framework/backend/Screen.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"

// Not owned. Without a source the mouse is at (0, 0), up, with no keys held.
void SetInputSource(EventSource* source);
EventSource* GetInputSource();

UInt32 TickCount();
bool Button();
bool StillDown();  // the button is still down from the mouse-down being handled
void GetGlobalMouse(Point* where);
void GetMouse(Point* where);  // local coordinates of the current port
UInt16 GetCurrentKeyModifiers();
bool OptionKeyIsDown();
bool ShiftKeyIsDown();
bool CommandKeyIsDown();

// What TrackMouseLocation saw.
using MouseTrackingResult = UInt16;
inline constexpr MouseTrackingResult kMouseTrackingMouseDown = 1;
inline constexpr MouseTrackingResult kMouseTrackingMouseUp = 2;
inline constexpr MouseTrackingResult kMouseTrackingMouseDragged = 5;

// The dispatcher tells where the button went down; tracking reports moves from there.
void BeginMouseTracking(Point globalStart);
// Waits until the mouse moves with the button down (dragged) or the button is released (up)
// and answers where, in the port's local coordinates (the current port when `port` is null).
void TrackMouseLocation(GrafPtr port, Point* where, MouseTrackingResult* result);
