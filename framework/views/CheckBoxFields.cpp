// Check boxes: the on byte, kept as read, and the title reference; the icon check box adds
// its icon.
#include "framework/views/CheckBox.h"
#include "framework/views/ControlFieldsSupport.h"

void TCheckBox::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    stream->WriteBoolean(GetValue() == 1);
    WriteStrListRef(*stream, fTitleRef);
}

void TCheckBox::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fValue = ReadStreamValue_AC<UInt8>(*stream);
    fTitleRef = ReadStrListRef(*stream);
    SetTitle(StrListItem(fTitleRef), false);
}

void TIconCheckBox::WriteFields(CStream_AC* stream) const {
    TCheckBox::WriteFields(stream);
    WriteStreamData_AC(fIconRsrcID, *stream);
}

void TIconCheckBox::ReadFields(CStream_AC* stream) {
    TCheckBox::ReadFields(stream);
    fIconRsrcID = ReadStreamValue_AC<SInt16>(*stream);
}
