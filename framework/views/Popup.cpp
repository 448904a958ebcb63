#include "framework/views/Popup.h"

void TPopup::SetCurrentItem(SInt16 item, bool) {
    fCurrentItem = item;
}

void TIconPopup::SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) {
    fContentType = contentType;
    fIconRsrcID = rsrcID;
}
