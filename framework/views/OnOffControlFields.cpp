// Check boxes and radios: the on byte, kept as read, and the title reference.
#include "framework/views/ControlFieldsSupport.h"
#include "framework/views/OnOffControl.h"

void TOnOffControl::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    stream->WriteBoolean(GetValue() == 1);
    WriteStrListRef(*stream, fTitleRef);
}

void TOnOffControl::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fValue = ReadStreamValue_AC<UInt8>(*stream);
    fTitleRef = ReadStrListRef(*stream);
    SetTitle(StrListItem(fTitleRef), false);
}
