// Popups: the menu and its current item, the title's look, the resource menu and the label.
#include "framework/views/Popup.h"
#include "framework/views/ControlFieldsSupport.h"

// Writes the menu ID and current item through the virtual getters, so a subclass's overrides
// decide what goes to the stream. The fields follow the control fields in a fixed order that
// ReadFields must mirror.
void TPopup::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(GetMenuID(), *stream);
    WriteStreamData_AC(GetCurrentItem(), *stream);
    WriteStreamData_AC(fTitleWidth, *stream);
    WriteStreamData_AC(fTitleStyle, *stream);
    WriteStreamData_AC(fTitleJustification, *stream);
    stream->WriteBoolean(fUseResourceMenu);
    WriteStreamData_AC(UInt32(fResourceMenuType), *stream);
    WriteStrListRef(*stream, fLabelRef);
}

// Reads in the same order as WriteFields, storing straight into the fields. The current item is
// not pinned here.
void TPopup::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fMenuID = ReadStreamValue_AC<SInt16>(*stream);
    fCurrentItem = ReadStreamValue_AC<SInt16>(*stream);
    fTitleWidth = ReadStreamValue_AC<SInt16>(*stream);
    fTitleStyle = ReadStreamValue_AC<UInt8>(*stream);
    fTitleJustification = ReadStreamValue_AC<SInt16>(*stream);
    fUseResourceMenu = stream->ReadBoolean();
    fResourceMenuType = ReadStreamValue_AC<UInt32>(*stream);
    fLabelRef = ReadStrListRef(*stream);
    // The title is refreshed from the label reference just read, without a redraw.
    SetTitle(StrListItem(fLabelRef), false);
}
