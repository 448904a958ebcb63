// The clock controls' dates and times: seconds since 1904 and the one text format they use.
#include <gtest/gtest.h>

#include "framework/foundation/DateTime_AC.h"

// Each text must parse to its seconds and format back to exactly the same text, with month and day
// unpadded and a four-digit year. 1/2/1904 is one day, 86400 seconds, after the epoch; 12/31/1903
// is one day before it.
TEST(DateTime, TextsInTheFixedFormatParse) {
    struct {
        const char* text;
        LongDateTime seconds;
    } kDates[] = {
        {"1/1/1904", 0},
        {"1/2/1904", 86400},
        {"12/31/1903", -86400},
        {"2/29/2000", 3034627200},  // a leap day of a century year divisible by 400
        {"1/1/0001", -60052752000},
        {"12/31/9999", 255485059200},
    };
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.text);
        // The output starts at 7, so a parse that leaves it untouched is caught.
        LongDateTime date = 7;
        ASSERT_TRUE(ParseDateText_AC(c.text, &date));
        // Example for 2/29/2000: 96 years from 1904 with 24 leap days give 35064 days, plus 59
        // days of January and February make 35123 days, and 35123 × 86400 = 3034627200.
        EXPECT_EQ(date, c.seconds);
        EXPECT_EQ(DateText_AC(date), c.text);
    }
    struct {
        const char* text;
        bool withSeconds;
        LongDateTime seconds;
    } kTimes[] = {
        {"0:00", false, 0},      {"0:00:01", true, 1},      {"9:05", false, 32700},
        {"12:30", false, 45000}, {"23:59:59", true, 86399},
    };
    // Hours are unpadded and minutes have two digits; 9:05 is 9×3600 + 5×60 = 32700 seconds.
    for (const auto& c : kTimes) {
        SCOPED_TRACE(c.text);
        LongDateTime time = 7;
        ASSERT_TRUE(ParseTimeText_AC(c.text, &time));
        EXPECT_EQ(time, c.seconds);
        // Seconds appear in the text only when asked for.
        EXPECT_EQ(TimeText_AC(time, c.withSeconds), c.text);
    }
}

// Files written by earlier builds carry "YYYY-MM-DD" and "HH:MM[:SS]".
TEST(DateTime, TheEarlierFormReadsAsTheSameMoment) {
    struct {
        const char* oldText;
        const char* text;
    } kDates[] = {{"1904-01-01", "1/1/1904"},
                  {"2000-02-29", "2/29/2000"},
                  {"0001-01-01", "1/1/0001"},
                  {"2026-12-15", "12/15/2026"}};
    // The older form reads as the same moment, and formatting it gives the newer form.
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.oldText);
        LongDateTime date = 7;
        ASSERT_TRUE(ParseDateText_AC(c.oldText, &date));
        EXPECT_EQ(DateText_AC(date), c.text);
    }
    struct {
        const char* oldText;
        const char* text;
    } kTimes[] = {{"00:00", "0:00"}, {"07:05:09", "7:05:09"}, {"23:59", "23:59"}};
    for (const auto& c : kTimes) {
        SCOPED_TRACE(c.oldText);
        LongDateTime time = 7;
        ASSERT_TRUE(ParseTimeText_AC(c.oldText, &time));
        // Seconds are asked for only when the old text had them, that is when it is eight
        // characters long, as in "07:05:09".
        EXPECT_EQ(TimeText_AC(time, std::string(c.oldText).size() == 8), c.text);
    }
}

TEST(DateTime, AnythingElseIsNoDateOrTime) {
    // Rejected dates include impossible days (2/29/2023, 2/29/1900, 4/31/2024), zero-padded fields
    // in the new form, short fields in the old form, signs, spaces and trailing characters.
    const char* kNotDates[] = {
        "",           "2/29/2023",  "2/29/1900",    "0/10/2024",  "13/1/2024",  "4/31/2024",  "1/1/0000",
        "03/5/2024",  "3/05/2024",  "3/5/24",       "3/5/02024",  " 3/5/2024",  "3/5/2024 ",  "+3/5/2024",
        "3-5-2024",   "3/5/2024/",  "3//2024",      "/5/2024",    "3.5.2024",   "2024-2-29",  "24-02-29",
        "2023-02-29", "2024-00-10", "2024-13-01",   "2024-04-31", "0000-01-01", "2024/02/29", "+024-02-29",
        "2024-02-2x", "29.02.2024", "2024-02-29T00"};
    for (const char* text : kNotDates) {
        SCOPED_TRACE(text);
        LongDateTime date = 7;
        EXPECT_FALSE(ParseDateText_AC(text, &date));
        // A rejected text leaves the output at 7.
        EXPECT_EQ(date, 7);
    }
    // Hours stop at 23, minutes and seconds need two digits and stop at 59, so 24:00, 7:5 and
    // 23:59:60 all fail.
    const char* kNotTimes[] = {
        "",      "7:5",    "007:05", "24:00",    "23:60", "23:59:60",    "7:05:", "7:05:6", " 7:05", "7:05 ",
        "+7:05", "12:30:", "12.30",  "12:30 PM", "-1:00", "12:30:00:00", "1230",  ":30",    "7:-5"};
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
    // 3034627200 is midnight on 2/29/2000; adding 3661 = 3600 + 60 + 1 seconds gives 1:01:01 on
    // the same day.
    EXPECT_EQ(TimeText_AC(3034627200 + 3661, true), "1:01:01");
    EXPECT_EQ(DateText_AC(3034627200 + 3661), "2/29/2000");
    // Moments beyond the years a text can name have no text, and taking them apart is safe.
    EXPECT_EQ(DateText_AC(INT64_MAX), "");
    EXPECT_EQ(DateText_AC(INT64_MIN), "");
}
