// Date and time controls in a window: a click selects a field, digits and arrows edit it, the
// fields keep a real date, display-only clocks stay as they are and live clocks tick.
#include <string>

#include <gtest/gtest.h>

#include "framework/application/TestDriver.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/foundation/DateTime_AC.h"
#include "framework/views/DateTimeControls.h"
#include "framework/windows/Window.h"

namespace {

LongDateTime Moment(const char* date, const char* time = "0:00:00") {
    LongDateTime day = 0, seconds = 0;
    EXPECT_TRUE(ParseDateText_AC(date, &day)) << date;
    EXPECT_TRUE(ParseTimeText_AC(time, &seconds)) << time;
    return day + seconds;
}

// A window with one clock control at (20, 20), 100 x 22.
struct ClockFixture : ::testing::Test {
    CTestDriver driver;
    TWindow* window = nullptr;
    void SetUp() override {
        window = new TWindow;
        window->Locate(CLongPoint_AC(40, 60), false);
        window->Resize(CLongPoint_AC(200, 80), false);
    }
    void TearDown() override {
        SetCurrentDateTimeForTesting_AC(std::nullopt);
        if (!window->IsOpen()) delete window;
    }
    template <class T>
    T* Open(T* clock) {
        clock->SetFrame(CLongRect_AC(20, 20, 120, 42), false);
        window->AddSubView(clock);
        window->Open();
        driver.RunUntilIdle();
        return clock;
    }
    // The first field lies at the text's start, the last at its end.
    void ClickFirstField(TView* clock) { driver.Click(CTestDriver::GlobalPoint(clock, {7, 11})); }
    void ClickLastField(TView* clock) { driver.Click(CTestDriver::GlobalPoint(clock, {97, 11})); }
    void Key(UInt8 charCode) {
        driver.PressKey(charCode);
        driver.RunUntilIdle();
    }
    void Type(const std::string& text) {
        driver.TypeText(text);
        driver.RunUntilIdle();
    }
};

}  // namespace

TEST_F(ClockFixture, TypingAndArrowsEditTheDateFieldByField) {
    auto* date = new TDateControl;
    date->SetDate(Moment("3/15/2026"), false);
    Open(date);
    ClickFirstField(date);
    driver.RunUntilIdle();
    EXPECT_TRUE(date->IsTarget());
    EXPECT_EQ(date->GetSelectedField(), 0);
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/clock-month-selected.png");

    Type("12");  // the month typed full moves on to the day
    EXPECT_EQ(DateText_AC(date->GetDate()), "12/15/2026");
    EXPECT_EQ(date->GetSelectedField(), 1);
    Key(kCharUpArrow);
    EXPECT_EQ(DateText_AC(date->GetDate()), "12/16/2026");
    Key(kCharLeftArrow);
    Key(kCharUpArrow);  // December wraps round to January
    EXPECT_EQ(DateText_AC(date->GetDate()), "1/16/2026");
    Key(kCharDownArrow);
    EXPECT_EQ(DateText_AC(date->GetDate()), "12/16/2026");
    // The fields follow the text as it grows and shrinks: the year is the third whatever the
    // month's digits.
    Key(kCharRightArrow);
    Key(kCharRightArrow);
    Type("1999");
    EXPECT_EQ(DateText_AC(date->GetDate()), "12/16/1999");
    EXPECT_EQ(date->GetSelectedField(), 2);
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/clock-year-selected.png");

    // A digit past the month's limit starts the month afresh; a shorter month keeps the day in it.
    date->SetDate(Moment("1/31/2024"), true);
    ClickFirstField(date);
    Type("2");
    EXPECT_EQ(DateText_AC(date->GetDate()), "2/29/2024");
    Type("5");
    EXPECT_EQ(DateText_AC(date->GetDate()), "5/29/2024");
}

TEST_F(ClockFixture, AClockWithoutDaysEditsTheMonthAndTheYear) {
    auto* date = new TDateControl;
    date->SetShowDays(false);
    date->SetDate(Moment("3/15/2026"), false);
    Open(date);
    ClickLastField(date);
    EXPECT_EQ(date->CountFields(), 2);
    EXPECT_EQ(date->GetSelectedField(), 1);
    Type("2001");
    EXPECT_EQ(DateText_AC(date->GetDate()), "3/15/2001");
    Key(kCharLeftArrow);
    Key(kCharDownArrow);
    EXPECT_EQ(DateText_AC(date->GetDate()), "2/15/2001");
}

TEST_F(ClockFixture, TheTimeFieldsWrapAtTheirLimits) {
    auto* time = new TTimeControl;
    time->SetShowSeconds(true);
    time->SetTime(Moment("1/1/1904", "10:20:30"), false);
    Open(time);
    ClickLastField(time);
    EXPECT_EQ(time->GetSelectedField(), 2);
    Type("75");  // 75 is no second: the 5 starts again
    EXPECT_EQ(TimeText_AC(time->GetTime(), true), "10:20:05");
    Key(kCharLeftArrow);
    Key(kCharLeftArrow);
    Key(kCharDownArrow);
    EXPECT_EQ(TimeText_AC(time->GetTime(), true), "9:20:05");
    Type("23");
    Key(kCharUpArrow);  // the minute field now
    EXPECT_EQ(TimeText_AC(time->GetTime(), true), "23:21:05");
    Key(kCharLeftArrow);
    Key(kCharUpArrow);
    EXPECT_EQ(TimeText_AC(time->GetTime(), true), "0:21:05");
}

TEST_F(ClockFixture, ADisplayOnlyClockTakesNeitherClicksNorKeys) {
    auto* date = new TDateControl;
    date->SetClockFlags(kClockIsDisplayOnly);
    date->SetDate(Moment("3/15/2026"), false);
    Open(date);
    ClickFirstField(date);
    Type("1");
    EXPECT_EQ(date->GetSelectedField(), -1);
    EXPECT_EQ(DateText_AC(date->GetDate()), "3/15/2026");
}

TEST_F(ClockFixture, ALiveClockTicksWhileTheApplicationIdles) {
    SetCurrentDateTimeForTesting_AC(Moment("12/15/2026", "2:30:00"));
    auto* time = new TTimeControl;
    time->SetShowSeconds(true);
    time->SetClockFlags(kClockIsLive);
    Open(time);
    driver.RunUntilIdle();
    EXPECT_EQ(TimeText_AC(time->GetTime(), true), "2:30:00");
    PixelImage shown = driver.ReadScreen();

    SetCurrentDateTimeForTesting_AC(Moment("12/15/2026", "2:31:07"));
    driver.RunUntilIdle();
    EXPECT_EQ(TimeText_AC(time->GetTime(), true), "2:31:07");
    EXPECT_NE(driver.ReadScreen().pixels, shown.pixels);  // and the screen shows it
    driver.SavePNG(std::string(VANTIX_BINARY_DIR) + "/clock-live.png");

    // Its fields are the clock's: a click selects none.
    ClickLastField(time);
    EXPECT_EQ(time->GetSelectedField(), -1);
}
