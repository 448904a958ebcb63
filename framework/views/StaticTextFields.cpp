// Static texts: wrapping, erasing, justification and the text reference.
#include "framework/views/StaticText.h"
#include "framework/views/ControlFieldsSupport.h"

// Writes the string-list reference, not the text itself.
void TStaticText::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    stream->WriteBoolean(fAutoWrap);
    stream->WriteBoolean(fEraseFirst);
    WriteStreamData_AC(fJustification, *stream);
    WriteStrListRef(*stream, fTextRef);
}

// Reads in WriteFields' order, then loads the text from the reference's item without redrawing, so
// fText is never streamed itself.
void TStaticText::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fAutoWrap = stream->ReadBoolean();
    fEraseFirst = stream->ReadBoolean();
    fJustification = ReadStreamValue_AC<SInt16>(*stream);
    fTextRef = ReadStrListRef(*stream);
    SetText(StrListItem(fTextRef), false);
}
