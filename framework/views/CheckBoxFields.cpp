// Check boxes: the on byte, kept as read, and the title reference (the icon check box's icon
// is IconContent's).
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
