// Clock controls that show and edit a date or a time. Their initial text lives in an 'STR#'
// item, in the fixed format of DateTime_AC.h.
#pragma once

#include "framework/foundation/DateTime_AC.h"
#include "framework/views/Control.h"
#include "framework/toolbox/MacTypes.h"

// Flags of the system's clock control.
inline constexpr SInt16 kClockIsDisplayOnly = 1;
inline constexpr SInt16 kClockIsLive = 2;

// Clock types of the system's clock control.
inline constexpr SInt16 kClockTimeType = 0;
inline constexpr SInt16 kClockTimeSecondsType = 1;
inline constexpr SInt16 kClockDateType = 2;
inline constexpr SInt16 kClockMonthYearType = 3;

class TDateControl : public TCtlMgr {
public:
    TDateControl() = default;
    OSType GetStandardSignature() const override { return 'date'; }

    // Reading takes the date from the 'STR#' item when there is one and it names a date;
    // otherwise the control keeps the date it has.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The 'STR#' item that holds the initial text; list ID -1: none.
    SInt16 GetTextRsrcID() const { return fTextRsrcID; }
    SInt16 GetTextIndex() const { return fTextIndex; }
    void SetStrItems(SInt16 listID, SInt16 index) {
        fTextRsrcID = listID;
        fTextIndex = index;
    }
    SInt16 GetClockFlags() const { return fClockFlags; }  // kClockIsDisplayOnly, kClockIsLive
    void SetClockFlags(SInt16 flags) { fClockFlags = flags; }
    LongDateTime GetDate() const { return fDate; }
    void SetDate(LongDateTime date) { fDate = date; }
    bool GetShowDays() const { return fShowDays; }
    void SetShowDays(bool showDays) { fShowDays = showDays; }
    SInt16 GetClockType() const { return fShowDays ? kClockDateType : kClockMonthYearType; }
    void SetDate(LongDateTime date, bool redraw) {
        fDate = date;
        RedrawNow(redraw);
    }
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;

protected:
    SInt16 fTextRsrcID = kNoResource;
    SInt16 fTextIndex = kNoResource;
    SInt16 fClockFlags = 0;
    LongDateTime fDate = 0;
    bool fShowDays = true;
};

class TTimeControl : public TCtlMgr {
public:
    TTimeControl() = default;
    OSType GetStandardSignature() const override { return 'time'; }

    // As for the date control, with the text read as a time of day.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    // The 'STR#' item that holds the initial text; list ID -1: none.
    SInt16 GetTextRsrcID() const { return fTextRsrcID; }
    SInt16 GetTextIndex() const { return fTextIndex; }
    void SetStrItems(SInt16 listID, SInt16 index) {
        fTextRsrcID = listID;
        fTextIndex = index;
    }
    SInt16 GetClockFlags() const { return fClockFlags; }  // kClockIsDisplayOnly, kClockIsLive
    void SetClockFlags(SInt16 flags) { fClockFlags = flags; }
    LongDateTime GetTime() const { return fTime; }
    void SetTime(LongDateTime time) { fTime = time; }
    bool GetShowSeconds() const { return fShowSeconds; }
    void SetShowSeconds(bool showSeconds) { fShowSeconds = showSeconds; }
    SInt16 GetClockType() const { return fShowSeconds ? kClockTimeSecondsType : kClockTimeType; }
    void SetTime(LongDateTime time, bool redraw) {
        fTime = time;
        RedrawNow(redraw);
    }
    void DrawControl(const Rect& controlRect, const ControlLook& look) override;

protected:
    SInt16 fTextRsrcID = kNoResource;
    SInt16 fTextIndex = kNoResource;
    SInt16 fClockFlags = 0;
    LongDateTime fTime = 0;
    bool fShowSeconds = false;
};
