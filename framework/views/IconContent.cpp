/*
 * Gives the icon button, check box, radio and popup one shared way to show an icon resource. The
 * content type and resource ID live in fields. StoreContent hands them to the toolbox control at
 * once, and GetCreateParameters hands them over when the control is made. Only the ID is streamed,
 * after the base control's fields.
 */
#include "framework/views/IconContent.h"

#include "framework/foundation/Stream_AC.h"
#include "framework/views/Button.h"
#include "framework/views/CheckBox.h"
#include "framework/views/Popup.h"
#include "framework/views/Radio.h"

template <class Control>
void TIconContent<Control>::StoreContent(SInt16 contentType, SInt16 rsrcID) {
    fContentType = contentType;
    fIconRsrcID = rsrcID;
    // The fields are set first, so a control rebuilt later through GetCreateParameters gets the
    // same content.
    this->SetControlContent(ControlButtonContentInfo{contentType, rsrcID});
}

template <class Control>
void TIconContent<Control>::SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) {
    StoreContent(contentType, rsrcID);
    this->RedrawNow(true);
}

template <class Control>
void TIconContent<Control>::GetCreateParameters(ControlButtonContentInfo* content, bool& hasContent) {
    if (content) *content = ControlButtonContentInfo{fContentType, fIconRsrcID};
    // hasContent is true even while fIconRsrcID is still kNoResource.
    hasContent = true;
}

template <class Control>
void TIconContent<Control>::WriteFields(CStream_AC* stream) const {
    Control::WriteFields(stream);
    WriteStreamData_AC(fIconRsrcID, *stream);
}

template <class Control>
void TIconContent<Control>::ReadFields(CStream_AC* stream) {
    Control::ReadFields(stream);
    // The content type is not read back, so it keeps whatever value it already had.
    fIconRsrcID = ReadStreamValue_AC<SInt16>(*stream);
}

template class TIconContent<TButton>;
template class TIconContent<TCheckBox>;
template class TIconContent<TRadio>;
template class TIconContent<TPopup>;
