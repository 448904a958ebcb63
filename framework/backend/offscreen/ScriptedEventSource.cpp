/*
 * Builder methods append steps to one queue through Queue, which stamps each with the next script
 * tick and the modifiers held at that point. GetNextEvent pops steps in order and passes each to
 * Play, which advances the simulated clock, mouse, button and modifiers that TickCount, GetMouse,
 * Button and GetModifiers report. The polling calls advance the same queue through PollOne, but
 * only across waits, modifier changes and mouse moves. fPositionSeen and fUnseenButtonPolls decide
 * when a poll may play the next step, so a tracking loop sees each position once.
 */
#include "framework/backend/offscreen/ScriptedEventSource.h"

// The pre-increment puts the first step at tick 1 and each later one a tick after the last; OR-ing
// in fScriptModifiers lets a HoldModifiers step carry into every later event.
void ScriptedEventSource::Queue(StepKind kind, ScreenEvent event) {
    event.when = ++fScriptTime;
    event.modifiers |= fScriptModifiers;
    fSteps.push_back(Step{kind, event});
}

void ScriptedEventSource::MoveMouse(Point where) {
    ScreenEvent e;
    e.kind = ScreenEventKind::kMouseMoved;
    e.where = where;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::PressButton(Point where, UInt16 modifiers, SInt16 clickCount) {
    ScreenEvent e;
    e.kind = ScreenEventKind::kMouseDown;
    e.where = where;
    e.modifiers = modifiers;
    e.clickCount = clickCount;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::ReleaseButton(Point where, UInt16 modifiers) {
    ScreenEvent e;
    e.kind = ScreenEventKind::kMouseUp;
    e.where = where;
    e.modifiers = modifiers;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::Click(Point where, SInt16 clicks, UInt16 modifiers) {
    // The click count rises 1, 2, 3 for clicks = 3, giving six steps on consecutive ticks; zero or
    // fewer clicks queue nothing.
    for (SInt16 n = 1; n <= clicks; ++n) {
        PressButton(where, modifiers, n);
        ReleaseButton(where, modifiers);
    }
}

void ScriptedEventSource::Drag(Point from, Point to, SInt32 steps, UInt16 modifiers, UInt32 holdTicks) {
    // At least one move is needed, and it keeps the division below defined.
    if (steps < 1) steps = 1;
    PressButton(from, modifiers);
    Wait(holdTicks);
    for (SInt32 i = 1; i <= steps; ++i) {
        Point p;
        // Widened to SInt32 before multiplying; for from.h 0, to.h 10 and 4 steps the truncating
        // division gives 2, 5, 7, 10, so the last move lands exactly on `to`.
        p.h = SInt16(from.h + (SInt32(to.h) - from.h) * i / steps);
        p.v = SInt16(from.v + (SInt32(to.v) - from.v) * i / steps);
        MoveMouse(p);
    }
    ReleaseButton(to, modifiers);
}

void ScriptedEventSource::PressKey(UInt8 charCode, UInt8 keyCode, UInt16 modifiers) {
    ScreenEvent e;
    e.kind = ScreenEventKind::kKeyDown;
    e.charCode = charCode;
    e.keyCode = keyCode;
    e.modifiers = modifiers;
    Queue(StepKind::kEvent, e);
    // The key-up keeps the same codes and modifiers, one tick after the key-down.
    e.kind = ScreenEventKind::kKeyUp;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::TurnWheel(Point where, SInt16 notches, UInt16 modifiers) {
    ScreenEvent e;
    e.kind = ScreenEventKind::kMouseWheel;
    e.where = where;
    e.wheelNotches = notches;
    e.modifiers = modifiers;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::TypeText(const std::string& macRoman, UInt16 modifiers) {
    // Each byte is one key press; Shift is added when KeyForCharacter says the character needs it,
    // and the key code stays kKeyUnknown if it sets none.
    for (char c : macRoman) {
        UInt8 key = kKeyUnknown;
        bool shifted = false;
        KeyForCharacter(UInt8(c), &key, &shifted);
        PressKey(UInt8(c), key, UInt16(modifiers | (shifted ? kModifierShift : 0)));
    }
}

void ScriptedEventSource::HoldModifiers(UInt16 modifiers) {
    fScriptModifiers = 0;  // the step carries exactly the new set
    ScreenEvent e;
    e.modifiers = modifiers;
    Queue(StepKind::kModifiers, e);
    fScriptModifiers = modifiers;
}

void ScriptedEventSource::Wait(UInt32 ticks) {
    if (ticks == 0) return;
    // After a step at tick 3, Wait(5) moves the clock to 7 and Queue stamps the wait step at 8;
    // Wait(0) queues nothing.
    fScriptTime += ticks - 1;  // Queue adds the last tick
    Queue(StepKind::kWait, ScreenEvent{});
}

void ScriptedEventSource::Quit() {
    ScreenEvent e;
    e.kind = ScreenEventKind::kQuit;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::CloseFrontWindow() {
    ScreenEvent e;
    e.kind = ScreenEventKind::kCloseWindow;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::Suspend() {
    ScreenEvent e;
    e.kind = ScreenEventKind::kSuspend;
    Queue(StepKind::kEvent, e);
}

void ScriptedEventSource::Play(const Step& step) {
    // The clock never runs backwards, even if a step's time is behind it.
    if (step.event.when > fNow) fNow = step.event.when;
    switch (step.kind) {
        case StepKind::kModifiers: fModifiers = fHeldModifiers = step.event.modifiers; break;
        case StepKind::kWait: break;
        case StepKind::kEvent:
            switch (step.event.kind) {
                case ScreenEventKind::kMouseMoved:
                // The wheel event carries a pointer position, so it moves the mouse too.
                case ScreenEventKind::kMouseWheel: fMouse = step.event.where; break;
                case ScreenEventKind::kMouseDown:
                    fMouse = step.event.where;
                    fButton = true;
                    break;
                case ScreenEventKind::kMouseUp:
                    fMouse = step.event.where;
                    fButton = false;
                    break;
                // A key pressed with modifiers has them held while it is down, as a keyboard does.
                case ScreenEventKind::kKeyDown: fModifiers = UInt16(fHeldModifiers | step.event.modifiers); break;
                case ScreenEventKind::kKeyUp: fModifiers = fHeldModifiers; break;
                default: break;
            }
            break;
    }
}

bool ScriptedEventSource::GetNextEvent(ScreenEvent& event, UInt32 sleepTicks) {
    (void)sleepTicks;  // a script never waits: time passes only as it says
    while (!fSteps.empty()) {
        Step step = fSteps.front();
        fSteps.pop_front();
        Play(step);
        // Modifier steps change state without producing an event; a queue holding only them yields
        // false.
        if (step.kind == StepKind::kModifiers) continue;
        event = step.event;
        if (step.kind == StepKind::kWait) {
            // Time passed with nothing happening: a null event where the mouse is.
            event = ScreenEvent{};
            event.when = fNow;
            event.where = fMouse;
            event.modifiers = fModifiers;
        }
        // The caller now has the current position, so polling restarts from a seen position.
        fPositionSeen = true;
        fUnseenButtonPolls = 0;
        return true;
    }
    return false;
}

bool ScriptedEventSource::PollOne() {
    if (fSteps.empty()) return false;
    const Step& front = fSteps.front();
    // Any other step at the front blocks polling until the event loop takes it.
    const bool playable = front.kind == StepKind::kWait || front.kind == StepKind::kModifiers ||
                          (front.kind == StepKind::kEvent && front.event.kind == ScreenEventKind::kMouseMoved);
    if (!playable) return false;
    Play(front);
    fSteps.pop_front();
    return true;
}

Point ScriptedEventSource::GetMouse() {
    // The first read after a new position returns it without advancing; only a repeated read moves
    // on.
    if (fPositionSeen) PollOne();
    fPositionSeen = true;
    fUnseenButtonPolls = 0;
    return fMouse;
}

bool ScriptedEventSource::Button() {
    // Repeated Button calls also advance, so a loop that never reads the mouse still progresses; a
    // played step leaves its position unread.
    if ((fPositionSeen || fUnseenButtonPolls > 0) && PollOne()) fPositionSeen = false;
    ++fUnseenButtonPolls;
    const bool releasePending = !fSteps.empty() && fSteps.front().kind == StepKind::kEvent &&
                                fSteps.front().event.kind == ScreenEventKind::kMouseUp;
    // After a drag's last move is played by Button, the next call answers true, GetMouse reads the
    // point, and the following call answers false.
    if (!releasePending) return fButton;
    // Still down for one more poll when the last position has not been read yet.
    return !fPositionSeen && fUnseenButtonPolls == 1;
}

bool ScriptedEventSource::CanChangeWhileTracking() {
    if (fSteps.empty()) return false;
    const Step& front = fSteps.front();
    // Only a step that polling or the pending release can act on counts; an empty queue cannot
    // change.
    return front.kind != StepKind::kEvent || front.event.kind == ScreenEventKind::kMouseMoved ||
           front.event.kind == ScreenEventKind::kMouseUp;
}
