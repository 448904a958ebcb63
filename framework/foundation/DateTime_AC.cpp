/*
 * Converts LongDateTime seconds to and from calendar fields and to and from the fixed date and
 * time texts, and answers the current moment. FromSeconds and ToSeconds go through a day count
 * from 1970, shifted by kDaysTo1904. The parsers fill a CLongDateRec_AC field by field, check it
 * with IsValid, and only then convert it to seconds. A moment pinned with
 * SetCurrentDateTimeForTesting_AC is answered by CurrentDateTime_AC instead of the host clock.
 */
#include "framework/foundation/DateTime_AC.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1 January 1970 of a Gregorian date, and back (valid far beyond years 1 to 9999).
SInt64 DaysFromCivil(SInt64 y, SInt64 m, SInt64 d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last; 1 January 1904 gives y = 1903.
    y -= m <= 2;
    // Floor division by 400 for negative years, so each era starts on a multiple of 400.
    const SInt64 era = (y >= 0 ? y : y - 399) / 400;
    const SInt64 yoe = y - era * 400;
    // The day of the year counted from 1 March; January (m = 1) starts at (153 * 10 + 2) / 5 =
    // 306.
    const SInt64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const SInt64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era * 146097 + doe counts days from 1 March of year 0; the constant moves that count to 1
    // January 1970.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(SInt64 z, SInt64& y, SInt64& m, SInt64& d) {
    z += 719468;
    const SInt64 era = (z >= 0 ? z : z - 146096) / 146097;
    const SInt64 doe = z - era * 146097;
    // The year within the 400-year era (0 to 399), after taking out the days added by the 4-, 100-
    // and 400-year leap rules.
    const SInt64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const SInt64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const SInt64 mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

// The 1904 epoch as a day count from 1970; FromSeconds adds it and ToSeconds subtracts it.
const SInt64 kDaysTo1904 = DaysFromCivil(1904, 1, 1);

// Floor division, so that moments before 1904 fall on the day they belong to.
SInt64 FloorDiv(SInt64 a, SInt64 b) {
    SInt64 q = a / b;
    // FloorDiv(-1, 86400) gives q = 0 with a nonzero remainder and unlike signs, so it answers -1:
    // one second before 1904 falls on 31 December 1903.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A run of exactly `count` digits at `at`.
bool Digits(std::string_view text, size_t at, size_t count, SInt32& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

SInt32 DaysInMonth_AC(SInt32 year, SInt32 month) {
    static const SInt32 kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool CLongDateRec_AC::IsValid() const {
    return fYear >= 1 && fYear <= 9999 && fMonth >= 1 && fMonth <= 12 && fDay >= 1 &&
           fDay <= DaysInMonth_AC(fYear, fMonth) && fHour >= 0 && fHour < 24 && fMinute >= 0 && fMinute < 60 &&
           fSecond >= 0 && fSecond < 60;
}

CLongDateRec_AC CLongDateRec_AC::FromSeconds(LongDateTime seconds) {
    // Whole days first: no moment a LongDateTime holds overflows on the way.
    SInt64 days = FloorDiv(seconds, kSecondsPerDay);
    SInt64 inDay = seconds % kSecondsPerDay;
    // This keeps the time of day in 0 to 86399; -1 becomes 86399, which is 23:59:59.
    if (inDay < 0) inDay += kSecondsPerDay;
    SInt64 y = 0, m = 0, d = 0;
    CivilFromDays(days + kDaysTo1904, y, m, d);
    CLongDateRec_AC rec;
    rec.fYear = SInt32(y);
    rec.fMonth = SInt32(m);
    rec.fDay = SInt32(d);
    rec.fHour = SInt32(inDay / 3600);
    rec.fMinute = SInt32(inDay / 60 % 60);
    rec.fSecond = SInt32(inDay % 60);
    return rec;
}

LongDateTime CLongDateRec_AC::ToSeconds() const {
    SInt64 days = DaysFromCivil(fYear, fMonth, fDay) - kDaysTo1904;
    return days * kSecondsPerDay + SInt64(fHour) * 3600 + SInt64(fMinute) * 60 + fSecond;
}

namespace {

// The field at `at` running to the next separator or the end: one to `maxCount` digits, without a
// leading zero unless `leadingZero` allows one. `at` moves past the field.
bool Field(std::string_view text, size_t& at, size_t maxCount, bool leadingZero, SInt32& value) {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const size_t count = end - at;
    // A field that is too long, such as "123", is rejected, and so is "07" where leadingZero is
    // false.
    if (count == 0 || count > maxCount || (!leadingZero && count > 1 && text[at] == '0')) return false;
    if (!Digits(text, at, count, value)) return false;
    at = end;
    return true;
}

// The separator at `at`; `at` moves past it.
bool Separator(std::string_view text, size_t& at, char separator) {
    if (at >= text.size() || text[at] != separator) return false;
    ++at;
    return true;
}

// "M/D/YYYY".
bool ReadDateFields(std::string_view text, CLongDateRec_AC& rec) {
    size_t at = 0;
    // Digits does not move `at`, so the year must be the last four characters; "12/5/2023" passes.
    return Field(text, at, 2, false, rec.fMonth) && Separator(text, at, '/') && Field(text, at, 2, false, rec.fDay) &&
           Separator(text, at, '/') && Digits(text, at, 4, rec.fYear) && at + 4 == text.size();
}

// "YYYY-MM-DD", as earlier builds wrote it.
bool ReadOldDateFields(std::string_view text, CLongDateRec_AC& rec) {
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && Digits(text, 0, 4, rec.fYear) &&
           Digits(text, 5, 2, rec.fMonth) && Digits(text, 8, 2, rec.fDay);
}

// "H:MM" or "H:MM:SS"; the hour of earlier builds' "HH:MM[:SS]" has its leading zero.
bool ReadTimeFields(std::string_view text, CLongDateRec_AC& rec) {
    size_t at = 0;
    if (!Field(text, at, 2, true, rec.fHour) || !Separator(text, at, ':') || !Digits(text, at, 2, rec.fMinute))
        return false;
    // Digits leaves `at` on the minutes, so it is moved past them by hand.
    at += 2;
    if (at == text.size()) return true;
    return Separator(text, at, ':') && Digits(text, at, 2, rec.fSecond) && at + 2 == text.size();
}

}  // namespace

bool ParseDateText_AC(std::string_view text, LongDateTime* date) {
    CLongDateRec_AC rec;
    // The earlier format is tried only when the current one fails; it sets all three date fields
    // again.
    if (!ReadDateFields(text, rec) && !ReadOldDateFields(text, rec)) return false;
    if (!rec.IsValid()) return false;
    if (date) *date = rec.ToSeconds();
    return true;
}

bool ParseTimeText_AC(std::string_view text, LongDateTime* time) {
    CLongDateRec_AC rec;
    if (!ReadTimeFields(text, rec) || !rec.IsValid()) return false;
    if (time) *time = SInt64(rec.fHour) * 3600 + SInt64(rec.fMinute) * 60 + rec.fSecond;
    return true;
}

std::string DateText_AC(LongDateTime date) {
    CLongDateRec_AC rec = CLongDateRec_AC::FromSeconds(date);
    // FromSeconds can answer years outside the range the text format holds.
    if (rec.fYear < 1 || rec.fYear > 9999) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d/%04d", int(rec.fMonth), int(rec.fDay), int(rec.fYear));
    return text;
}

std::string TimeText_AC(LongDateTime time, bool withSeconds) {
    // Only the time of day is shown: 90000 seconds gives "1:00", and -60 gives "23:59".
    CLongDateRec_AC rec = CLongDateRec_AC::FromSeconds(time);
    char text[16];
    if (withSeconds)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", int(rec.fHour), int(rec.fMinute), int(rec.fSecond));
    else
        std::snprintf(text, sizeof text, "%d:%02d", int(rec.fHour), int(rec.fMinute));
    return text;
}

namespace {
std::optional<LongDateTime> pPinnedMoment;
}  // namespace

LongDateTime CurrentDateTime_AC() {
    if (pPinnedMoment) return *pPinnedMoment;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // When the local time cannot be had, the answer is 0, midnight at the epoch.
    if (!localtime_r(&now, &local)) return 0;
    CLongDateRec_AC rec;
    rec.fYear = local.tm_year + 1900;
    rec.fMonth = local.tm_mon + 1;
    rec.fDay = local.tm_mday;
    rec.fHour = local.tm_hour;
    rec.fMinute = local.tm_min;
    rec.fSecond = std::min(local.tm_sec, 59);  // a leap second shows as the one before
    // The answer is 0 as well when the host's year falls outside 1 to 9999.
    return rec.IsValid() ? rec.ToSeconds() : 0;
}

// Passing nullopt clears the pin, and the host clock answers again.
void SetCurrentDateTimeForTesting_AC(std::optional<LongDateTime> moment) { pPinnedMoment = moment; }
