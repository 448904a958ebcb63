// Stream fields of the R13 controls: tabs, sliders, progress bars, clocks, little arrows,
// disclosure triangles and separators.
#include "framework/foundation/DateTime_AC.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/DateTimeControls.h"
#include "framework/views/DisclosureTriangle.h"
#include "framework/views/ProgressIndicator.h"
#include "framework/views/Separator.h"
#include "framework/views/Slider.h"
#include "framework/views/TabbedView.h"
#include "framework/views/UpDownControl.h"
#include "framework/foundation/Stream_AC.h"

namespace {

// The text of an 'STR#' item; empty when the list or the item is missing.
std::string StrItem(SInt16 listID, SInt16 index) {
    // The Pascal string is turned into a std::string for the date and time parsers.
    Str255 text;
    GetIndString(text, listID, index);
    return CStr255_AC::FromPascal(text).ToString();
}

// The clock controls' four fields after the control fields.
struct ClockFields {
    // Stream order is the field order: text resource ID, text index, show flag, clock flags.
    SInt16 fTextRsrcID;
    SInt16 fTextIndex;
    bool fShow;
    SInt16 fClockFlags;
};

// Writes the four fields in the order ReadClockFields reads them, with the show flag as a boolean.
void WriteClockFields(CStream_AC& stream, const ClockFields& f) {
    WriteStreamData_AC(f.fTextRsrcID, stream);
    WriteStreamData_AC(f.fTextIndex, stream);
    stream.WriteBoolean(f.fShow);
    WriteStreamData_AC(f.fClockFlags, stream);
}

// All four are read before any is stored, so a stream that ends among them changes nothing.
void ReadClockFields(CStream_AC& stream, SInt16& textRsrcID, SInt16& textIndex, bool& show, SInt16& clockFlags) {
    ClockFields f;
    f.fTextRsrcID = ReadStreamValue_AC<SInt16>(stream);
    f.fTextIndex = ReadStreamValue_AC<SInt16>(stream);
    f.fShow = stream.ReadBoolean();
    f.fClockFlags = ReadStreamValue_AC<SInt16>(stream);
    textRsrcID = f.fTextRsrcID;
    textIndex = f.fTextIndex;
    show = f.fShow;
    clockFlags = f.fClockFlags;
}

}  // namespace

// Only the labels' 'STR#' ID follows the control fields.
void TTabbedView::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(fLabelsID, *stream);
}

void TTabbedView::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fLabelsID = ReadStreamValue_AC<SInt16>(*stream);
}

// After the tick marks and the reverse flag, the slider streams its own minimum, maximum, value
// and view size. ReadFields stores them back into the fields in that order, without pinning.
void TSlider::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(fTickMarks, *stream);
    stream->WriteBoolean(fReverse);
    WriteStreamData_AC(fMinimum, *stream);
    WriteStreamData_AC(fMaximum, *stream);
    WriteStreamData_AC(fValue, *stream);
    WriteStreamData_AC(fViewSize, *stream);
}

void TSlider::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fTickMarks = ReadStreamValue_AC<SInt16>(*stream);
    fReverse = stream->ReadBoolean();
    fMinimum = ReadStreamValue_AC<SInt32>(*stream);
    fMaximum = ReadStreamValue_AC<SInt32>(*stream);
    fValue = ReadStreamValue_AC<SInt32>(*stream);
    fViewSize = ReadStreamValue_AC<SInt32>(*stream);
}

// Value, minimum and maximum go out through the getters and are read straight back into the fields
// in the same order. The determinate flag follows them.
void TProgressIndicator::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(GetValue(), *stream);
    WriteStreamData_AC(GetMinimum(), *stream);
    WriteStreamData_AC(GetMaximum(), *stream);
    stream->WriteBoolean(IsDeterminate());
}

void TProgressIndicator::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fValue = ReadStreamValue_AC<SInt32>(*stream);
    fMinimum = ReadStreamValue_AC<SInt32>(*stream);
    fMaximum = ReadStreamValue_AC<SInt32>(*stream);
    fDeterminate = stream->ReadBoolean();
}

// The date control puts fShowDays in the clock's show slot, and the time control puts fShowSeconds
// there, so both share one four-field layout.
void TDateControl::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteClockFields(*stream, {fTextRsrcID, fTextIndex, fShowDays, fClockFlags});
}

// After the fields are read, fDate is parsed again from the named 'STR#' item. With kNoResource,
// fDate is left untouched.
void TDateControl::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    ReadClockFields(*stream, fTextRsrcID, fTextIndex, fShowDays, fClockFlags);
    // A text that names no date leaves the date as it is, as a missing text does.
    if (fTextRsrcID != kNoResource) ParseDateText_AC(StrItem(fTextRsrcID, fTextIndex), &fDate);
}

void TTimeControl::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteClockFields(*stream, {fTextRsrcID, fTextIndex, fShowSeconds, fClockFlags});
}

void TTimeControl::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    ReadClockFields(*stream, fTextRsrcID, fTextIndex, fShowSeconds, fClockFlags);
    // As for the date control, fTime is parsed only when a text resource is named. Otherwise it
    // keeps its value.
    if (fTextRsrcID != kNoResource) ParseTimeText_AC(StrItem(fTextRsrcID, fTextIndex), &fTime);
}

// The linked text's ID is written as an unsigned 32-bit value and read back at the same width.
void TUpDownControl::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(UInt32(fLinkedNumberTextID), *stream);
}

void TUpDownControl::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fLinkedNumberTextID = ReadStreamValue_AC<UInt32>(*stream);
}

// The disclosed state goes out through IsDisclosed and is read straight into fDisclosed.
void TDisclosureTriangle::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    stream->WriteBoolean(IsDisclosed());
}

void TDisclosureTriangle::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fDisclosed = stream->ReadBoolean();
}

// The separator adds no fields of its own and streams only the TView fields, not TCtlMgr's.
void TSeparator::WriteFields(CStream_AC* stream) const { TView::WriteFields(stream); }
void TSeparator::ReadFields(CStream_AC* stream) { TView::ReadFields(stream); }
