// Clock controls that show and edit a date or a time. Their initial text lives in an 'STR#'
// item, in the fixed format of DateTime_AC.h ("M/D/YYYY", "H:MM" or "H:MM:SS").
//
// A click on a field of the text (month, day, year; hour, minute, second) makes the control the
// target with that field selected; digits typed replace the field's value, the up and down
// arrows step it (wrapping at its limits), the left and right arrows and Tab move between the
// fields. A display-only clock takes no clicks. A live clock shows the host's clock and ticks
// while the application idles; it is not edited, as its next tick would undo the edit.
#pragma once

#include <string>
#include <vector>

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

// What the date and time controls share: the 'STR#' reference, the clock flags and the editing
// of the fields of their text.
class TClockControl : public TCtlMgr {
public:
    TClockControl() = default;
    TClockControl(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                  SizeDeterminer vDeterminer, const CTextStyle_AC& textStyle, SInt16 clockFlags)
        : TCtlMgr(location, size, hDeterminer, vDeterminer), fClockFlags(clockFlags) {
        fTextStyle = textStyle;
    }
    ~TClockControl() override;

    // The 'STR#' item that holds the initial text; list ID -1: none.
    SInt16 GetTextRsrcID() const { return fTextRsrcID; }
    SInt16 GetTextIndex() const { return fTextIndex; }
    void SetStrItems(SInt16 listID, SInt16 index) {
        fTextRsrcID = listID;
        fTextIndex = index;
    }
    SInt16 GetClockFlags() const { return fClockFlags; }  // kClockIsDisplayOnly, kClockIsLive
    void SetClockFlags(SInt16 flags) { fClockFlags = flags; }
    bool IsLive() const { return (fClockFlags & kClockIsLive) != 0; }
    bool IsEditable() const { return !(fClockFlags & (kClockIsDisplayOnly | kClockIsLive)); }

    // The moment the control shows: the date control's date, the time control's time.
    virtual LongDateTime GetMoment() const = 0;
    virtual void SetMoment(LongDateTime moment, bool redraw) = 0;

    // The selected field (0-based, in the order of the text); -1 when none is.
    SInt16 GetSelectedField() const { return fSelectedField; }
    SInt16 CountFields() const { return SInt16(Fields().size()); }
    void SelectField(SInt16 field, bool redraw);
    // A live clock takes the host's moment; true when that changed what it shows.
    bool Tick();

    void DrawControl(const Rect& controlRect, const ControlLook& look) override;
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    void DoKeyEvent(TToolboxEvent* event) override;
    bool ResignTarget() override;

protected:
    enum class FieldKind { kYear, kMonth, kDay, kHour, kMinute, kSecond };
    struct Field {
        FieldKind kind;
        size_t start;   // in the text
        size_t length;  // digits shown
        size_t digits;  // digits typed before the next field is selected
    };
    virtual std::string ClockText() const = 0;
    virtual std::vector<Field> Fields() const = 0;

    SInt16 fTextRsrcID = kNoResource;
    SInt16 fTextIndex = kNoResource;
    SInt16 fClockFlags = 0;

private:
    void StepField(SInt32 delta);
    void TypeDigit(SInt32 digit);
    void SetFieldValue(SInt32 value);
    SInt16 FieldAt(SInt32 qdH) const;

    SInt16 fSelectedField = -1;  // run time
    SInt32 fTyped = 0;           // the digits typed into the selected field so far
    SInt32 fTypedCount = 0;
    std::vector<SInt16> fFieldEdges;  // run time: QuickDraw h of each field's start and end, as last drawn
};

class TDateControl : public TClockControl {
public:
    TDateControl() = default;
    // Without days the clock shows the month and the year.
    TDateControl(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                 SizeDeterminer vDeterminer, const CTextStyle_AC& textStyle, LongDateTime date, bool showDays,
                 SInt16 clockFlags)
        : TClockControl(location, size, hDeterminer, vDeterminer, textStyle, clockFlags), fDate(date),
          fShowDays(showDays) {}
    static constexpr OSType kSignature = 'date';
    OSType GetStandardSignature() const override { return kSignature; }

    // Reading takes the date from the 'STR#' item when there is one and it names a date;
    // otherwise the control keeps the date it has.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    LongDateTime GetDate() const { return fDate; }
    void SetDate(LongDateTime date) { fDate = date; }
    bool GetShowDays() const { return fShowDays; }
    void SetShowDays(bool showDays) { fShowDays = showDays; }
    SInt16 GetClockType() const { return fShowDays ? kClockDateType : kClockMonthYearType; }
    void SetDate(LongDateTime date, bool redraw) {
        fDate = date;
        RedrawNow(redraw);
    }
    LongDateTime GetMoment() const override { return fDate; }
    void SetMoment(LongDateTime moment, bool redraw) override { SetDate(moment, redraw); }

protected:
    std::string ClockText() const override { return DateText_AC(fDate); }
    std::vector<Field> Fields() const override;

    LongDateTime fDate = 0;
    bool fShowDays = true;
};

class TTimeControl : public TClockControl {
public:
    TTimeControl() = default;
    // Only the time of day of the moment counts.
    TTimeControl(const CLongPoint_AC& location, const CLongPoint_AC& size, SizeDeterminer hDeterminer,
                 SizeDeterminer vDeterminer, const CTextStyle_AC& textStyle, LongDateTime time, bool showSeconds,
                 SInt16 clockFlags)
        : TClockControl(location, size, hDeterminer, vDeterminer, textStyle, clockFlags), fTime(time),
          fShowSeconds(showSeconds) {}
    static constexpr OSType kSignature = 'time';
    OSType GetStandardSignature() const override { return kSignature; }

    // As for the date control, with the text read as a time of day.
    void ReadFields(CStream_AC* stream) override;
    void WriteFields(CStream_AC* stream) const override;

    LongDateTime GetTime() const { return fTime; }
    void SetTime(LongDateTime time) { fTime = time; }
    bool GetShowSeconds() const { return fShowSeconds; }
    void SetShowSeconds(bool showSeconds) { fShowSeconds = showSeconds; }
    SInt16 GetClockType() const { return fShowSeconds ? kClockTimeSecondsType : kClockTimeType; }
    void SetTime(LongDateTime time, bool redraw) {
        fTime = time;
        RedrawNow(redraw);
    }
    LongDateTime GetMoment() const override { return fTime; }
    void SetMoment(LongDateTime moment, bool redraw) override { SetTime(moment, redraw); }

protected:
    std::string ClockText() const override { return TimeText_AC(fTime, fShowSeconds); }
    std::vector<Field> Fields() const override;

    LongDateTime fTime = 0;
    bool fShowSeconds = false;
};
