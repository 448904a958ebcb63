/*
 * Clock controls that show a date or a time and that the user can edit. A live clock adds itself
 * to a shared list when drawn, and a ticker behaviour on the application calls Tick on every
 * listed clock at idle. Each subclass's Fields splits ClockText into digit runs. DrawControl
 * records the pixel edges of those runs, and FieldAt maps a click back to a field. Clicks and keys
 * select a field and change it, and SetFieldValue rebuilds the moment from the changed field.
 * fTyped and fTypedCount hold a partly typed number until the field changes.
 */
#include "framework/views/DateTimeControls.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/application/Application.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/toolbox/Controls.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/views/Behavior.h"

namespace {

// The live clocks that exist, ticked by the one ticker while the application idles.
std::vector<TClockControl*>& LiveClocks() {
    // Raw pointers that the list does not own; each clock takes itself out in its destructor, so
    // the ticker never reaches a destroyed clock.
    static std::vector<TClockControl*> clocks;
    return clocks;
}

// Rides on the application, which is at the end of every target chain, so that live clocks
// tick whatever view is the target. The application owns it.
class TClockTicker : public TBehavior {
public:
    // Recording the instance lets Install add only one ticker.
    TClockTicker() : TBehavior('tick') { fgTicker = this; }
    ~TClockTicker() override {
        // Cleared only when this is the recorded ticker.
        if (fgTicker == this) fgTicker = nullptr;
    }
    bool DoIdle(IdlePhase phase) override {
        // A copy: a clock's redraw may make or free clocks.
        std::vector<TClockControl*> clocks = LiveClocks();
        // A clock is ticked only if it is still in the live list, so one freed by an earlier
        // clock's redraw is skipped.
        for (TClockControl* clock : clocks)
            if (std::find(LiveClocks().begin(), LiveClocks().end(), clock) != LiveClocks().end()) clock->Tick();
        return TBehavior::DoIdle(phase);
    }
    static void Install() {
        // Does nothing before there is an application; after that, only the first call adds a
        // ticker.
        if (!fgTicker && gApplication) gApplication->AddBehavior(new TClockTicker);
    }

private:
    static inline TClockTicker* fgTicker = nullptr;  // not owned
};

struct FieldRange {
    SInt32 minimum;
    SInt32 maximum;
};

// The field of the record that a field kind edits; any kind above 4 edits the second.
SInt32& FieldOf(CLongDateRec_AC& rec, int kind) {
    switch (kind) {
        case 0: return rec.fYear;
        case 1: return rec.fMonth;
        case 2: return rec.fDay;
        case 3: return rec.fHour;
        case 4: return rec.fMinute;
        default: return rec.fSecond;
    }
}

FieldRange RangeOf(const CLongDateRec_AC& rec, int kind) {
    switch (kind) {
        case 0: return {1, 9999};
        case 1: return {1, 12};
        // The day's limit depends on the record's year and month; the floor of 1 keeps the range
        // from crossing.
        case 2: return {1, std::max<SInt32>(1, DaysInMonth_AC(rec.fYear, rec.fMonth))};
        case 3: return {0, 23};
        // Minutes and seconds, and any kind above 3, share 0 to 59.
        default: return {0, 59};
    }
}

}  // namespace

TClockControl::~TClockControl() {
    auto& clocks = LiveClocks();
    // Removes every entry for this clock.
    clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
}

void TClockControl::SelectField(SInt16 field, bool redraw) {
    // Any number outside 0 to CountFields()-1 means no field. The typed digits are reset even when
    // the field does not change, so selecting the same field again starts typing afresh.
    if (field < -1 || field >= CountFields()) field = -1;
    fTyped = 0;
    fTypedCount = 0;
    if (field == fSelectedField) return;
    fSelectedField = field;
    RedrawNow(redraw);
}

bool TClockControl::Tick() {
    // Returns true only when the moment changed; the moment is set without redraw because
    // ForceRedraw follows.
    if (!IsLive()) return false;
    const LongDateTime now = CurrentDateTime_AC();
    if (now == GetMoment()) return false;
    SetMoment(now, false);
    ForceRedraw();
    return true;
}

void TClockControl::DrawControl(const Rect& controlRect, const ControlLook& look) {
    if (IsLive()) {
        auto& clocks = LiveClocks();
        // A clock is registered when it is drawn, not when it is made, and at most once.
        if (std::find(clocks.begin(), clocks.end(), this) == clocks.end()) clocks.push_back(this);
        TClockTicker::Install();
    }
    const std::string text = ClockText();
    DrawClockField(controlRect, text, look);
    // Where the clock field puts its text: inside the frame, three pixels in.
    Rect inner = controlRect;
    InsetRect(&inner, 4, 1);
    // Edges are rebuilt on each draw as a left and right pair per field. Each edge is the width of
    // the text before that point: a field at index 2 of length 2 spans from the width of 2
    // characters to the width of 4. Edges stop at the first field that runs past the text.
    fFieldEdges.clear();
    const std::vector<Field> fields = Fields();
    for (const Field& field : fields) {
        if (field.start + field.length > text.size()) break;
        fFieldEdges.push_back(SInt16(inner.left + TextWidth(text.data(), 0, SInt16(field.start))));
        fFieldEdges.push_back(SInt16(inner.left + TextWidth(text.data(), 0, SInt16(field.start + field.length))));
    }
    // No selection is drawn when no field is selected, when that field has no edges, or when the
    // clock is dimmed.
    if (fSelectedField < 0 || size_t(fSelectedField) * 2 + 1 >= fFieldEdges.size() || look.dimmed) return;
    Rect selection{SInt16(inner.top + 2), fFieldEdges[size_t(fSelectedField) * 2], SInt16(inner.bottom - 2),
                   fFieldEdges[size_t(fSelectedField) * 2 + 1]};
    SectRect(&selection, &inner, &selection);
    // Clearing the hilite bit makes InvertRect draw in the highlight colour instead of a plain
    // inversion.
    LMSetHiliteMode(UInt8(LMGetHiliteMode() & ~(0x80 >> pHiliteBit)));
    InvertRect(&selection);
}

// The nearest field by horizontal distance, with the right edge exclusive and earlier fields
// winning ties. With edges (10,20) and (30,40), h 25 is 6 from field 0 and 5 from field 1, so
// field 1 is chosen. Returns -1 with no edges.
SInt16 TClockControl::FieldAt(SInt32 qdH) const {
    SInt16 nearest = -1;
    SInt32 nearestDistance = 0;
    for (size_t i = 0; i + 1 < fFieldEdges.size(); i += 2) {
        const SInt32 left = fFieldEdges[i], right = fFieldEdges[i + 1];
        const SInt32 distance = qdH < left ? left - qdH : qdH >= right ? qdH - right + 1 : 0;
        if (nearest < 0 || distance < nearestDistance) {
            nearest = SInt16(i / 2);
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool TClockControl::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    // Clicks that cannot edit go to the base tracking.
    if (!IsEditable() || IsDimmed() || !HitTest(theMouse)) return TCtlMgr::DoMouseCommand(theMouse, event, hysteresis);
    // Fields are where the clock was last drawn; one never drawn is laid out by drawing it.
    if (fFieldEdges.empty() && Focus()) { TCtlMgr::Draw(GetExtent()); }
    const SInt16 field = FieldAt(ViewToQDPt(theMouse).h);
    if (field < 0) return true;
    // The clock must be the target to get keys; when it cannot become the target, the click is
    // still taken.
    if (!IsTarget() && !BecomeTarget()) return true;
    SelectField(field, true);
    return true;
}

void TClockControl::DoKeyEvent(TToolboxEvent* event) {
    const UInt8 c = event->GetCharCode();
    const SInt16 count = CountFields();
    // Keys pass to the base when no field is selected or editing is off.
    if (fSelectedField < 0 || !IsEditable() || IsDimmed()) {
        TCtlMgr::DoKeyEvent(event);
        return;
    }
    if (c >= '0' && c <= '9') {
        TypeDigit(c - '0');
    } else if (c == kCharUpArrow || c == kCharDownArrow) {
        StepField(c == kCharUpArrow ? 1 : -1);
    } else if (c == kCharLeftArrow) {
        SelectField(SInt16(std::max(0, fSelectedField - 1)), true);
    } else if (c == kCharRightArrow || (c == kCharTab && fSelectedField + 1 < count)) {
        SelectField(SInt16(std::min<SInt32>(count - 1, fSelectedField + 1)), true);
    } else {
        TCtlMgr::DoKeyEvent(event);
    }
}

bool TClockControl::ResignTarget() {
    if (!TCtlMgr::ResignTarget()) return false;
    SelectField(-1, true);
    return true;
}

// The value is clamped into the field's range, e.g. month 0 becomes 1. The moment is set and
// redrawn only when the rebuilt record is valid.
void TClockControl::SetFieldValue(SInt32 value) {
    const std::vector<Field> fields = Fields();
    if (fSelectedField < 0 || size_t(fSelectedField) >= fields.size()) return;
    const int kind = int(fields[size_t(fSelectedField)].kind);
    CLongDateRec_AC rec = CLongDateRec_AC::FromSeconds(GetMoment());
    FieldRange range = RangeOf(rec, kind);
    FieldOf(rec, kind) = std::clamp(value, range.minimum, range.maximum);
    // A shorter month or a year without 29 February keeps the day inside it.
    rec.fDay = std::clamp(rec.fDay, 1, RangeOf(rec, int(FieldKind::kDay)).maximum);
    if (rec.IsValid()) SetMoment(rec.ToSeconds(), true);
}

void TClockControl::StepField(SInt32 delta) {
    const std::vector<Field> fields = Fields();
    if (fSelectedField < 0 || size_t(fSelectedField) >= fields.size()) return;
    fTyped = 0;
    fTypedCount = 0;
    const int kind = int(fields[size_t(fSelectedField)].kind);
    CLongDateRec_AC rec = CLongDateRec_AC::FromSeconds(GetMoment());
    const FieldRange range = RangeOf(rec, kind);
    SInt32 value = FieldOf(rec, kind) + delta;
    // Stepping wraps: month 12 plus 1 gives 1, and day 1 minus 1 gives the month's last day.
    if (value > range.maximum) value = range.minimum;
    if (value < range.minimum) value = range.maximum;
    SetFieldValue(value);
}

void TClockControl::TypeDigit(SInt32 digit) {
    const std::vector<Field> fields = Fields();
    if (fSelectedField < 0 || size_t(fSelectedField) >= fields.size()) return;
    const Field& field = fields[size_t(fSelectedField)];
    const FieldRange range = RangeOf(CLongDateRec_AC::FromSeconds(GetMoment()), int(field.kind));
    // Typing into month: 1 gives 1, then 3 makes 13, which is above 12, so typing restarts at 3.
    // Typing 1 then 2 gives 12 and fills the field's two digits.
    fTyped = fTyped * 10 + digit;
    ++fTypedCount;
    // A digit that would take the field past its limit starts the field afresh.
    if (fTyped > range.maximum) {
        fTyped = digit;
        fTypedCount = 1;
    }
    SetFieldValue(fTyped);
    // A field typed full moves on to the next, as a clock's fields do.
    if (SInt32(field.digits) <= fTypedCount) {
        // On the last field, typing restarts instead of moving on.
        if (fSelectedField + 1 < SInt16(fields.size()))
            SelectField(SInt16(fSelectedField + 1), true);
        else {
            fTyped = 0;
            fTypedCount = 0;
        }
    }
}

namespace {

// Where each run of digits of a clock's text starts and how long it is.
std::vector<std::pair<size_t, size_t>> DigitRuns(const std::string& text) {
    // For "9:05" the runs are (0,1) and (2,2).
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        runs.emplace_back(start, i - start);
    }
    return runs;
}

}  // namespace

std::vector<TClockControl::Field> TDateControl::Fields() const {
    // The text is "M/D/YYYY"; a clock without days edits the month and the year only.
    static constexpr FieldKind kKinds[] = {FieldKind::kMonth, FieldKind::kDay, FieldKind::kYear};
    static constexpr size_t kDigits[] = {2, 2, 4};
    const auto runs = DigitRuns(ClockText());
    std::vector<Field> fields;
    // The i-th run gets the i-th kind; the day kind is left out when fShowDays is false.
    for (size_t i = 0; i < runs.size() && i < std::size(kKinds); ++i)
        if (fShowDays || kKinds[i] != FieldKind::kDay)
            fields.push_back({kKinds[i], runs[i].first, runs[i].second, kDigits[i]});
    return fields;
}

std::vector<TClockControl::Field> TTimeControl::Fields() const {
    // The text is "H:MM" or "H:MM:SS".
    static constexpr FieldKind kKinds[] = {FieldKind::kHour, FieldKind::kMinute, FieldKind::kSecond};
    const auto runs = DigitRuns(ClockText());
    std::vector<Field> fields;
    for (size_t i = 0; i < runs.size() && i < std::size(kKinds); ++i)
        fields.push_back({kKinds[i], runs[i].first, runs[i].second, 2});
    return fields;
}
