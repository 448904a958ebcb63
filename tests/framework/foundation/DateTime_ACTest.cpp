// The clock controls' dates and times: seconds since 1904 and the one text format they use.
#include <gtest/gtest.h>

#include "framework/foundation/DateTime_AC.h"

TEST(DateTime, TextsInTheFixedFormatParse) {
    struct {
        const char* text;
        LongDateTime seconds;
    } kDates[] = {
        {"1904-01-01", 0},
        {"1904-01-02", 86400},
        {"1903-12-31", -86400},
        {"2000-02-29", 3034627200},  // a leap day of a century year divisible by 400
        {"0001-01-01", -60052752000},
        {"9999-12-31", 255485059200},
    };
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.text);
        LongDateTime date = 7;
        ASSERT_TRUE(ParseDateText_AC(c.text, &date));
        EXPECT_EQ(date, c.seconds);
        EXPECT_EQ(DateText_AC(date), c.text);
    }
    struct {
        const char* text;
        LongDateTime seconds;
    } kTimes[] = {
        {"00:00", 0},
        {"00:00:01", 1},
        {"12:30", 45000},
        {"23:59:59", 86399},
    };
    for (const auto& c : kTimes) {
        SCOPED_TRACE(c.text);
        LongDateTime time = 7;
        ASSERT_TRUE(ParseTimeText_AC(c.text, &time));
        EXPECT_EQ(time, c.seconds);
        EXPECT_EQ(TimeText_AC(time, std::string(c.text).size() == 8), c.text);
    }
}

TEST(DateTime, AnythingElseIsNoDateOrTime) {
    const char* kNotDates[] = {"",           "2024-2-29",  "24-02-29",   "2023-02-29",   "1900-02-29",  "2024-00-10",
                               "2024-13-01", "2024-04-31", "0000-01-01", " 2024-02-29",  "2024-02-29 ", "2024/02/29",
                               "+024-02-29", "2024-02-2x", "29.02.2024", "2024-02-29T00"};
    for (const char* text : kNotDates) {
        SCOPED_TRACE(text);
        LongDateTime date = 7;
        EXPECT_FALSE(ParseDateText_AC(text, &date));
        EXPECT_EQ(date, 7);
    }
    const char* kNotTimes[] = {"",       "7:05",  "07:5",     "24:00", "23:60",       "23:59:60",
                               "12:30:", "12.30", "12:30 PM", "-1:00", "12:30:00:00", "1230"};
    for (const char* text : kNotTimes) {
        SCOPED_TRACE(text);
        LongDateTime time = 7;
        EXPECT_FALSE(ParseTimeText_AC(text, &time));
        EXPECT_EQ(time, 7);
    }
}

TEST(DateTime, MomentsTakeApartIntoTheirDays) {
    CLongDateRec_AC rec = CLongDateRec_AC::FromSeconds(-1);  // the last second of 1903
    EXPECT_EQ(rec, (CLongDateRec_AC{1903, 12, 31, 23, 59, 59}));
    EXPECT_EQ(rec.ToSeconds(), -1);
    EXPECT_EQ(TimeText_AC(3034627200 + 3661, true), "01:01:01");
    EXPECT_EQ(DateText_AC(3034627200 + 3661), "2000-02-29");
    // Moments beyond the years a text can name have no text, and taking them apart is safe.
    EXPECT_EQ(DateText_AC(INT64_MAX), "");
    EXPECT_EQ(DateText_AC(INT64_MIN), "");
}
