// Dates and times as the clock controls keep them, and their texts.
//
// A moment is a LongDateTime: seconds since midnight at the start of 1 January 1904, signed
// 64-bit, in the proleptic Gregorian calendar with no time zone. Texts use one fixed format that
// does not depend on any locale, so that a view resource reads the same everywhere:
//   date  "M/D/YYYY"            month and day without leading zeros, four-digit year 0001 to 9999
//   time  "H:MM" or "H:MM:SS"   24-hour clock, hour without a leading zero, minutes and seconds
//                               two digits each
// The parsers also read the form earlier builds wrote ("YYYY-MM-DD", "HH:MM" and "HH:MM:SS", two
// digits each). Nothing else is accepted: no blanks, no signs, no other separators, no fields out
// of range, no leading zeros where the format has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/toolbox/MacTypes.h"

using LongDateTime = SInt64;

inline constexpr SInt64 kSecondsPerDay = 86400;

// A moment taken apart into calendar fields.
struct CLongDateRec_AC {
    SInt32 fYear = 1904;
    SInt32 fMonth = 1;  // 1 to 12
    SInt32 fDay = 1;    // 1 to the days of the month
    SInt32 fHour = 0;
    SInt32 fMinute = 0;
    SInt32 fSecond = 0;

    static CLongDateRec_AC FromSeconds(LongDateTime seconds);
    LongDateTime ToSeconds() const;  // the fields must be in range (IsValid)
    bool IsValid() const;
    friend bool operator==(const CLongDateRec_AC&, const CLongDateRec_AC&) = default;
};

SInt32 DaysInMonth_AC(SInt32 year, SInt32 month);  // 0 for a month outside 1 to 12

// Midnight of the date the text names; false (date untouched) when it is not a date.
bool ParseDateText_AC(std::string_view text, LongDateTime* date);
// Seconds after midnight of the time the text names; false (time untouched) when it is not one.
bool ParseTimeText_AC(std::string_view text, LongDateTime* time);

// The moment on the host's clock, in its local time; tests pin it with the second call (nullopt
// lets the host's clock answer again).
LongDateTime CurrentDateTime_AC();
void SetCurrentDateTimeForTesting_AC(std::optional<LongDateTime> moment);

// The texts the parsers read back. A date outside years 1 to 9999 has no text (empty).
std::string DateText_AC(LongDateTime date);
std::string TimeText_AC(LongDateTime time, bool withSeconds);
