// The events the runtime hands to event handlers: a toolbox event (a mouse, key or null event
// read from the screen's input) and the framework's event numbers that controls, windows and
// the target machinery send through DoEvent.
#pragma once

#include "framework/toolbox/KeyCodes.h"
#include "framework/backend/Screen.h"
#include "framework/toolbox/MacTypes.h"

using EventNumber = SInt32;

// Event numbers handlers compare against.
inline constexpr EventNumber mCommandEvent = 3;      // a control's default event; also an HICommand
inline constexpr EventNumber mControlHit = 20;       // a control was hit; the control is the source
inline constexpr EventNumber mSelectionChanged = 8;  // a grid's selection changed
inline constexpr EventNumber mRadioHit = 12;         // a radio button asks its cluster to turn it on
inline constexpr EventNumber mCheckBoxHit = 4;
inline constexpr EventNumber mTabKeyEvent = 16;       // a number field tells its window about Tab
inline constexpr EventNumber mResignedTarget = 27;    // sent to a handler that gave up the target
inline constexpr EventNumber mCloseWindowEvent = 32;  // a window closes (responders ignore it)

// Change codes and update reasons handlers compare against (through Changed / DoUpdate).
inline constexpr SInt32 mViewChangedEvent = 1000;  // a view announces a change; documents do not count it
inline constexpr SInt32 mClosingReason = 28;       // the notifier is closing

// When idling happens: before, during or after the dispatcher waits for an event.
enum class IdlePhase { kIdleBegin, kIdleContinue, kIdleEnd };

// Anything DoEvent can carry. Handlers down-cast to what they expect.
class TEvent {
public:
    virtual ~TEvent() = default;
};

// A toolbox event as the screen reported it, with the modifier keys held at the time.
class TToolboxEvent : public TEvent {
public:
    TToolboxEvent() = default;
    explicit TToolboxEvent(const ScreenEvent& event) : fEvent(event) {}

    const ScreenEvent& GetScreenEvent() const { return fEvent; }
    ScreenEventKind GetKind() const { return fEvent.kind; }
    bool IsMouseDown() const { return fEvent.kind == ScreenEventKind::kMouseDown; }
    bool IsKeyDown() const {
        return fEvent.kind == ScreenEventKind::kKeyDown || fEvent.kind == ScreenEventKind::kAutoKey;
    }
    UInt32 GetWhen() const { return fEvent.when; }
    Point GetGlobalWhere() const { return fEvent.where; }
    SInt16 GetClickCount() const { return fEvent.clickCount; }
    SInt16 GetWheelNotches() const { return fEvent.wheelNotches; }
    UInt8 GetCharCode() const { return fEvent.charCode; }
    UInt8 GetKeyCode() const { return fEvent.keyCode; }

    UInt16 GetModifiers() const { return fEvent.modifiers; }
    void SetModifiers(UInt16 modifiers) { fEvent.modifiers = modifiers; }
    bool IsShiftKeyPressed() const { return fEvent.modifiers & kModifierShift; }
    bool IsCommandKeyPressed() const { return fEvent.modifiers & kModifierCommand; }
    bool IsOptionKeyPressed() const { return fEvent.modifiers & kModifierOption; }
    bool IsControlKeyPressed() const { return fEvent.modifiers & kModifierControl; }

private:
    ScreenEvent fEvent;
};

// A Carbon command-status request for one command: which command and whether it comes from a menu.
struct HICommandStatus {
    CommandNumber command = 0;
    OSType commandID = 0;
    UInt32 attributes = 0;  // bit 0: the request comes from a menu
    bool FromMenu() const { return attributes & 1; }
};
inline constexpr UInt32 kHICommandFromMenu = 1;
