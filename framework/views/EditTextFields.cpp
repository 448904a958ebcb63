// Edit texts and number texts: the edit limits, and the number with its limits.
#include "framework/views/EditText.h"
#include "framework/views/ControlFieldsSupport.h"

void TEditText::WriteFields(CStream_AC* stream) const {
    TStaticText::WriteFields(stream);
    // After the base fields come the limit, then the accepted control characters; ReadFields reads
    // them in the same order.
    WriteStreamData_AC(fMaxChars, *stream);
    WriteStreamData_AC(fControlChars, *stream);
}

void TEditText::ReadFields(CStream_AC* stream) {
    TStaticText::ReadFields(stream);
    fMaxChars = ReadStreamValue_AC<SInt16>(*stream);
    fControlChars = ReadStreamValue_AC<UInt32>(*stream);
}

void TNumberText::WriteFields(CStream_AC* stream) const {
    TEditText::WriteFields(stream);
    // The parsed value is written, not the text, so a text that is no number is stored as 0.
    WriteStreamData_AC(GetValue(), *stream);
    WriteStreamData_AC(fMinimum, *stream);
    WriteStreamData_AC(fMaximum, *stream);
}

void TNumberText::ReadFields(CStream_AC* stream) {
    TEditText::ReadFields(stream);
    SInt32 value = ReadStreamValue_AC<SInt32>(*stream);
    fMinimum = ReadStreamValue_AC<SInt32>(*stream);
    fMaximum = ReadStreamValue_AC<SInt32>(*stream);
    // SetValue rewrites the text that the base read with this value, unpinned by the limits just
    // read.
    SetValue(value, false);
}
