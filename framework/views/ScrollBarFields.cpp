// Scroll bars: direction, value and limits; the scroller's and the proportional scroll bars
// add nothing.
#include "framework/views/ScrollBar.h"
#include "framework/views/ControlFieldsSupport.h"

void TScrollBar::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(fDirection, *stream);
    WriteStreamData_AC(GetValue(), *stream);
    WriteStreamData_AC(GetMinimum(), *stream);
    WriteStreamData_AC(GetMaximum(), *stream);
}

void TScrollBar::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    SetDirection(ReadStreamValue_AC<UInt8>(*stream));
    fValue = ReadStreamValue_AC<SInt32>(*stream);
    fMinimum = ReadStreamValue_AC<SInt32>(*stream);
    fMaximum = ReadStreamValue_AC<SInt32>(*stream);
}
