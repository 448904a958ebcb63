// Input from a script, for tests and headless runs. The script is a queue of steps, each at a
// time on the script's clock (steps are a tick apart, the first at tick 1; Wait(n) puts the
// next step n ticks later). GetNextEvent plays the steps in order; a wait comes out as a null
// event when its time is reached.
//
// A tracking loop polls instead: each poll plays the next pending mouse move or wait once the
// position before it has been read, so that `while (Button()) GetMouse()` sees every position
// of a drag. A pending button release makes Button() answer false (after the last position was
// read) while the mouse-up event stays queued for the event loop; a loop that only calls
// Button() still reaches it.
#pragma once

#include <deque>
#include <string>

#include "framework/backend/Screen.h"

class ScriptedEventSource : public EventSource {
public:
    void MoveMouse(Point where);
    void PressButton(Point where, UInt16 modifiers = 0, SInt16 clickCount = 1);
    void ReleaseButton(Point where, UInt16 modifiers = 0);
    // `clicks` clicks in a row at one place, close enough in time to count as one multiple click.
    void Click(Point where, SInt16 clicks = 1, UInt16 modifiers = 0);
    // The button is held still `holdTicks` ticks after the press before the pointer moves.
    void Drag(Point from, Point to, SInt32 steps = 4, UInt16 modifiers = 0, UInt32 holdTicks = 0);
    void PressKey(UInt8 charCode, UInt8 keyCode, UInt16 modifiers = 0);  // down and up
    // The wheel turned by `notches` with the pointer at `where` (positive: towards the user).
    void TurnWheel(Point where, SInt16 notches, UInt16 modifiers = 0);
    void TypeText(const std::string& macRoman, UInt16 modifiers = 0);
    void HoldModifiers(UInt16 modifiers);  // the keys held from this step on
    void Wait(UInt32 ticks);
    void Quit();
    void CloseFrontWindow();  // the window system's request to close the front window
    void Suspend();           // another program takes the focus

    size_t PendingSteps() const { return fSteps.size(); }
    UInt32 GetScriptTime() const { return fScriptTime; }

    bool GetNextEvent(ScreenEvent& event, UInt32 sleepTicks = 0) override;
    UInt32 TickCount() override { return fNow; }
    Point GetMouse() override;
    bool Button() override;
    UInt16 GetModifiers() override { return fModifiers; }
    std::string GetClipboardText() override { return fClipboard; }
    void SetClipboardText(const std::string& macRoman) override { fClipboard = macRoman; }
    bool CanChangeWhileTracking() override;

private:
    enum class StepKind { kEvent, kWait, kModifiers };
    struct Step {
        StepKind kind = StepKind::kEvent;
        ScreenEvent event;
    };
    void Queue(StepKind kind, ScreenEvent event);
    void Play(const Step& step);
    bool PollOne();

    std::deque<Step> fSteps;
    UInt32 fScriptTime = 0;  // of the last queued step
    UInt32 fNow = 0;
    Point fMouse;
    bool fButton = false;
    UInt16 fModifiers = 0;
    UInt16 fHeldModifiers = 0;      // held from a modifiers step on, between key presses
    UInt16 fScriptModifiers = 0;    // held at the end of the queued script
    bool fPositionSeen = true;      // the caller has the current mouse position
    UInt32 fUnseenButtonPolls = 0;  // Button() calls since the position was last read
    std::string fClipboard;
};
