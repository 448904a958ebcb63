// The stream fields of the run-mode responders, after those of TBehavior. Every count and length
// read from a file is checked against what the responder's own record still holds, so a damaged
// record is refused before anything past it is read.
#include <string>

#include "bedorners/Responders.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/toolbox/Handles.h"

namespace {

// Throws kMalformedStreamErr_AC, naming what needed `count` bytes, when the record holds fewer; a
// negative remaining count lets every read through unchecked.
void RequireInRecord(CStream_AC& stream, SInt32 count, const char* what) {
    const SInt32 held = stream.BytesRemainingInRecord();
    if (held >= 0 && count > held)
        ThrowException_AC(kMalformedStreamErr_AC, std::string(what) + " needs " + std::to_string(count) +
                                                      " bytes but its record holds " + std::to_string(held));
}

// A handle as TBehavior's neighbours write one: a count (-1 for none) and the bytes unconverted.
Handle ReadRecordHandle(CStream_AC& stream, const char* what) {
    // The four bytes of the count are checked before it is read, then the count itself against
    // what is left, so a damaged count cannot ask for more bytes than the record holds.
    RequireInRecord(stream, 4, what);
    const SInt32 count = ReadStreamValue_AC<SInt32>(stream);
    // Any negative count reads as no handle, not only -1.
    if (count < 0) return nullptr;
    RequireInRecord(stream, count, what);
    // The handle stays in OwnedHandle until every byte is read, and release() then passes it to
    // the caller.
    OwnedHandle h(NewHandle(count));
    ThrowIfMemError_AC();
    // A zero count gives an empty handle rather than null, so an empty field and a missing one
    // read back differently.
    if (count > 0) stream.ReadBytes(*h, count);
    return h.release();
}

}  // namespace

// Each responder writes its fields after TBehavior's, in exactly the order its ReadFrom reads
// them; a field added to one side must go into the other at the same place.
void TAlertResponder::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(SInt16(fAlertType), stream);
    stream.WriteString(fAlertText);
    WriteStreamData_AC(fAlertResourceID, stream);
}

void TAlertResponder::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    // Three bytes: the SInt16 alert type and the text's length byte; the text itself is checked
    // once its length is known.
    RequireInRecord(stream, 3, "an alert responder");
    fAlertType = ReadStreamValue_AC<SInt16>(stream);
    const UInt8 length = ReadStreamValue_AC<UInt8>(stream);
    // length + 2 checks the text together with the two bytes after it, so a 10-character text
    // needs 12 bytes left in the record.
    RequireInRecord(stream, length + 2, "an alert responder's text");
    // A UInt8 length is at most 255, so the buffer always holds the whole text.
    char characters[255];
    if (length) stream.ReadBytes(characters, length);
    fAlertText.Assign(characters, length);
    ReadStreamData_AC(fAlertResourceID, stream);
}

void TExpandResponder::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(UInt32(fViewID), stream);
    WriteStreamData_AC(fSmallSize.v, stream);
    WriteStreamData_AC(fSmallSize.h, stream);
    WriteStreamData_AC(fSmallPictureID, stream);
    WriteStreamData_AC(fBigPictureID, stream);
    stream.WriteBoolean(fIsBig);
    stream.WriteBoolean(fIsInitiallyBig);
}

void TExpandResponder::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    // One check covers every fixed field before any is read, so a short record throws before this
    // responder's own fields change.
    RequireInRecord(stream, 18, "an expand responder");
    fViewID = ReadStreamValue_AC<UInt32>(stream);
    ReadStreamData_AC(fSmallSize.v, stream);
    ReadStreamData_AC(fSmallSize.h, stream);
    ReadStreamData_AC(fSmallPictureID, stream);
    ReadStreamData_AC(fBigPictureID, stream);
    fIsBig = stream.ReadBoolean();
    fIsInitiallyBig = stream.ReadBoolean();
}

void TGridFillResponder::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(fNumberOfColumns, stream);
    WriteStreamData_AC(fNumberOfRows, stream);
    stream.WriteHandle(fColumnWidths);
    stream.WriteHandle(fRowHeights);
    stream.WriteHandle(fData);
}

void TGridFillResponder::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    // ReleaseFields runs before any check, so it happens even when this record is then refused.
    ReleaseFields();
    RequireInRecord(stream, 4, "a grid-fill responder");
    ReadStreamData_AC(fNumberOfColumns, stream);
    ReadStreamData_AC(fNumberOfRows, stream);
    // The three handles are read in the order WriteTo writes them and each is checked on its own,
    // so one that is too long throws after the earlier ones are already stored.
    fColumnWidths = ReadRecordHandle(stream, "a grid-fill responder's column widths");
    fRowHeights = ReadRecordHandle(stream, "a grid-fill responder's row heights");
    fData = ReadRecordHandle(stream, "a grid-fill responder's cell texts");
}

void TOpenWindResponder::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(fWindowResourceID, stream);
    stream.WriteBoolean(fUseDocument);
    stream.WriteBoolean(fOpenNewWindow);
    WriteStreamData_AC(SInt16(fRespondsTo), stream);
    WriteStreamData_AC(SInt16(fMenuCommand), stream);
}

void TOpenWindResponder::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    RequireInRecord(stream, 8, "an open-window responder");
    ReadStreamData_AC(fWindowResourceID, stream);
    fUseDocument = stream.ReadBoolean();
    fOpenNewWindow = stream.ReadBoolean();
    // The SInt16 on the stream is narrowed to UInt8, keeping only its low byte; WriteTo widens it
    // back to SInt16.
    fRespondsTo = UInt8(ReadStreamValue_AC<SInt16>(stream));
    fMenuCommand = ReadStreamValue_AC<SInt16>(stream);
}

void TShowHideResponder::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(UInt32(fViewID), stream);
    WriteStreamData_AC(SInt16(fShowFlag), stream);
    WriteStreamData_AC(SInt16(fEnableFlag), stream);
}

void TShowHideResponder::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    // Eight bytes: the four-byte view ID and the two SInt16 flags, the same sizes WriteTo writes.
    RequireInRecord(stream, 8, "a show-hide responder");
    fViewID = ReadStreamValue_AC<UInt32>(stream);
    fShowFlag = ReadStreamValue_AC<SInt16>(stream);
    fEnableFlag = ReadStreamValue_AC<SInt16>(stream);
}

void TSysBeepResponder::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(fNumberOfBeeps, stream);
}

void TSysBeepResponder::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    RequireInRecord(stream, 2, "a beep responder");
    ReadStreamData_AC(fNumberOfBeeps, stream);
}
