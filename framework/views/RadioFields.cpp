// Radios: the on byte, kept as read, and the title reference (the icon radio's icon is
// IconContent's).
#include "framework/views/Radio.h"
#include "framework/views/ControlFieldsSupport.h"

void TRadio::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    stream->WriteBoolean(GetValue() == 1);
    WriteStrListRef(*stream, fTitleRef);
}

void TRadio::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fValue = ReadStreamValue_AC<UInt8>(*stream);
    fTitleRef = ReadStrListRef(*stream);
    SetTitle(StrListItem(fTitleRef), false);
}
