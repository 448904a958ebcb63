// Stream fields of the TextEdit view and the multilingual text view.
#include "framework/foundation/TextStyle_AC.h"
#include "framework/views/MLTEView.h"
#include "framework/views/TEView.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

// Fields go out in the order ReadFields takes them back: the view's fields, four flags, the typing
// command, the maximum characters, the inset, the justification, the style ID and the outline
// preference; a change to one method must be made in the other.
void TTEView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    stream->WriteBoolean(fStyled);
    stream->WriteBoolean(fAutoWrap);
    stream->WriteBoolean(fAcceptChanges);
    stream->WriteBoolean(fFreeText);
    // Written as an SInt32 whatever the width of CommandNumber, and ReadFields reads it back as an
    // SInt32.
    WriteStreamData_AC(SInt32(fTypingCommand), *stream);
    WriteStreamData_AC(fMaxChars, *stream);
    *stream << fInset;
    WriteStreamData_AC(fJustification, *stream);
    WriteStreamData_AC(fTextStyleID, *stream);
    stream->WriteBoolean(fPreferOutline);
}

void TTEView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fStyled = stream->ReadBoolean();
    fAutoWrap = stream->ReadBoolean();
    fAcceptChanges = stream->ReadBoolean();
    fFreeText = stream->ReadBoolean();
    fTypingCommand = ReadStreamValue_AC<SInt32>(*stream);
    fMaxChars = ReadStreamValue_AC<UInt16>(*stream);
    *stream >> fInset;
    fJustification = ReadStreamValue_AC<SInt16>(*stream);
    // Kept in a local rather than in fTextStyleID, so that SetTextStyle gets the ID together with
    // its style and sets up the TextEdit record only after every other field has been read.
    SInt16 styleID = ReadStreamValue_AC<SInt16>(*stream);
    fPreferOutline = stream->ReadBoolean();
    // With kNoResource the view keeps the style it already holds; any other ID loads that style
    // through MAGetTextStyle. Doing this last means the record is set up with the justification,
    // inset and flags just read.
    SetTextStyle(styleID, styleID == kNoResource ? fTextStyle : MAGetTextStyle(styleID));
}

// After the custom control's fields come the frame options, the file type as 32 bits, the encoding
// and the four margins in top, left, bottom, right order, which ReadFields must match.
void TMLTEView::WriteFields(CStream_AC* stream) const {
    TCustomControl::WriteFields(stream);
    WriteStreamData_AC(fFrameOptions, *stream);
    WriteStreamData_AC(UInt32(fDocumentFileType), *stream);
    WriteStreamData_AC(fPermanentEncoding, *stream);
    WriteStreamData_AC(fMargins.top, *stream);
    WriteStreamData_AC(fMargins.left, *stream);
    WriteStreamData_AC(fMargins.bottom, *stream);
    WriteStreamData_AC(fMargins.right, *stream);
}

void TMLTEView::ReadFields(CStream_AC* stream) {
    TCustomControl::ReadFields(stream);
    fFrameOptions = ReadStreamValue_AC<UInt32>(*stream);
    fDocumentFileType = ReadStreamValue_AC<UInt32>(*stream);
    fPermanentEncoding = ReadStreamValue_AC<UInt32>(*stream);
    ReadStreamData_AC(fMargins.top, *stream);
    ReadStreamData_AC(fMargins.left, *stream);
    ReadStreamData_AC(fMargins.bottom, *stream);
    ReadStreamData_AC(fMargins.right, *stream);
}
