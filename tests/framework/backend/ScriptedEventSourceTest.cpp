/*
 * Checks a scripted input source. Its queue of mouse, key, wait and quit events is read one at a
 * time through GetNextEvent, with a tick clock that advances as events are taken. Polling Button
 * and GetMouse plays the queued moves and waits of a held button until its release, but leaves the
 * release queued for the event loop. Held modifiers and the clipboard text are kept as state
 * beside the queue.
 */
#include <gtest/gtest.h>

#include "framework/backend/offscreen/ScriptedEventSource.h"

namespace {

// Takes every queued event in order until GetNextEvent reports none left.
std::vector<ScreenEvent> Drain(ScriptedEventSource& source) {
    std::vector<ScreenEvent> events;
    ScreenEvent e;
    while (source.GetNextEvent(e)) events.push_back(e);
    return events;
}

// A click with count 2 yields a down with count 1, an up, a down with count 2 and an up. The
// second up carries tick 4, and the 100-tick wait then gives a null event at 104. The click after
// the wait counts from 1 again, which makes 7 events.
TEST(ScriptedEventSource, ClicksCountAndTimeAdvancesAsScripted) {
    ScriptedEventSource input;
    input.Click(Point{30, 40}, 2, kModifierShift);
    input.Wait(100);
    input.Click(Point{31, 41});
    auto events = Drain(input);
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].kind, ScreenEventKind::kMouseDown);
    EXPECT_EQ(events[0].clickCount, 1);
    EXPECT_EQ(events[0].modifiers, kModifierShift);
    EXPECT_EQ(events[2].kind, ScreenEventKind::kMouseDown);
    EXPECT_EQ(events[2].clickCount, 2);
    EXPECT_EQ(events[3].kind, ScreenEventKind::kMouseUp);
    EXPECT_EQ(events[3].when, 4u);
    EXPECT_EQ(events[4].kind, ScreenEventKind::kNull);  // the wait
    EXPECT_EQ(events[4].when, 104u);
    EXPECT_EQ(events[5].clickCount, 1);
    EXPECT_GT(events[5].when, events[4].when);
    // Once the queue is drained, the clock stands at the last event's time.
    EXPECT_EQ(input.TickCount(), events[6].when);
    EXPECT_EQ(input.GetMouse(), (Point{31, 41}));
    EXPECT_FALSE(input.Button());
}

TEST(ScriptedEventSource, TrackingLoopSeesEveryPositionOfADrag) {
    ScriptedEventSource input;
    // Four steps from {10, 10} to {50, 90} move the first field by 10 and the second by 20 each
    // step, so the first position is {20, 30}.
    input.Drag(Point{10, 10}, Point{50, 90}, 4);
    ScreenEvent down;
    ASSERT_TRUE(input.GetNextEvent(down));
    ASSERT_EQ(down.kind, ScreenEventKind::kMouseDown);
    std::vector<Point> seen;
    // Each poll of Button plays the drag further. Button turns false once the last position is
    // reached.
    while (input.Button()) {
        Point p = input.GetMouse();
        if (seen.empty() || !(seen.back() == p)) seen.push_back(p);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.front(), (Point{20, 30}));
    EXPECT_EQ(seen.back(), (Point{50, 90}));
    EXPECT_EQ(input.GetMouse(), (Point{50, 90}));
    ScreenEvent up;
    ASSERT_TRUE(input.GetNextEvent(up));  // the release stayed queued for the event loop
    EXPECT_EQ(up.kind, ScreenEventKind::kMouseUp);
    EXPECT_FALSE(input.GetNextEvent(up));
}

// Typed characters: the key that types each one, with Shift where the character needs it.
struct TypedCase {
    char character;
    UInt8 keyCode;
    UInt16 modifiers;
};
// Each character maps to the key that types it, with Shift where needed. A character with no key
// in the table maps to kKeyUnknown with no modifiers.
const TypedCase kTyped[] = {
    {'a', 0x00, 0},      {'Z', 0x06, kModifierShift}, {'1', 0x12, 0},     {'!', 0x12, kModifierShift},
    {' ', kKeySpace, 0}, {'\r', kKeyReturn, 0},       {'\t', kKeyTab, 0}, {'\xA5', kKeyUnknown, 0},
};

TEST(ScriptedEventSource, TypedTextGivesKeyDownsWithKeyCodes) {
    ScriptedEventSource input;
    std::string text;
    for (const auto& c : kTyped) text += c.character;
    input.TypeText(text);
    auto events = Drain(input);
    // Each character gives a key-down and a key-up.
    ASSERT_EQ(events.size(), 2 * std::size(kTyped));
    for (size_t i = 0; i < std::size(kTyped); ++i) {
        SCOPED_TRACE(i);
        const ScreenEvent& down = events[2 * i];
        EXPECT_EQ(down.kind, ScreenEventKind::kKeyDown);
        EXPECT_EQ(down.charCode, UInt8(kTyped[i].character));
        EXPECT_EQ(down.keyCode, kTyped[i].keyCode);
        EXPECT_EQ(down.modifiers, kTyped[i].modifiers);
        EXPECT_EQ(events[2 * i + 1].kind, ScreenEventKind::kKeyUp);
    }
}

TEST(ScriptedEventSource, HeldModifiersKeysAndClipboard) {
    ScriptedEventSource input;
    // Modifiers held here apply to the events queued after this call. GetModifiers follows the
    // events as they are taken: Command after the first, none once the queue is drained.
    input.HoldModifiers(kModifierCommand);
    input.PressKey('c', 0x08);
    input.HoldModifiers(0);
    input.PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierShift);
    input.Quit();
    ScreenEvent e;
    ASSERT_TRUE(input.GetNextEvent(e));
    EXPECT_EQ(e.modifiers, kModifierCommand);
    EXPECT_EQ(input.GetModifiers(), kModifierCommand);
    Drain(input);
    EXPECT_EQ(input.GetModifiers(), 0);

    ScriptedEventSource again;
    // PressKey's own modifiers go on its key events. Down, up and quit make the 3 events.
    again.PressKey(kCharLeftArrow, kKeyLeftArrow, kModifierShift);
    again.Quit();
    auto events = Drain(again);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].keyCode, kKeyLeftArrow);
    EXPECT_EQ(events[0].modifiers, kModifierShift);
    EXPECT_EQ(events[2].kind, ScreenEventKind::kQuit);

    // The clipboard text comes back byte for byte.
    again.SetClipboardText("Caf\x8E");
    EXPECT_EQ(again.GetClipboardText(), "Caf\x8E");
}

TEST(ScriptedEventSource, LoopThatOnlyPollsTheButtonEnds) {
    ScriptedEventSource input;
    // The 100-poll cap only bounds the test. Button alone must end the drag and leave the mouse at
    // its end point.
    input.Drag(Point{0, 0}, Point{10, 10}, 5);
    ScreenEvent down;
    ASSERT_TRUE(input.GetNextEvent(down));
    int polls = 0;
    while (input.Button() && polls < 100) ++polls;
    EXPECT_LT(polls, 100);
    EXPECT_EQ(input.GetMouse(), (Point{10, 10}));
}

// A 30-tick wait between press and release is played by the polls. The clock advances by exactly
// 30, in at most 2 polls.
TEST(ScriptedEventSource, PollingPlaysWaitsSoHeldButtonsSeeTimePass) {
    ScriptedEventSource input;
    input.PressButton(Point{5, 5});
    input.Wait(30);
    input.ReleaseButton(Point{5, 5});
    ScreenEvent down;
    ASSERT_TRUE(input.GetNextEvent(down));
    const UInt32 start = input.TickCount();
    int polls = 0;
    while (input.Button()) ++polls;
    EXPECT_EQ(input.TickCount() - start, 30u);
    EXPECT_LE(polls, 2);
}

}  // namespace
