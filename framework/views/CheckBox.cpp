#include "framework/views/CheckBox.h"

void TIconCheckBox::SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) {
    fContentType = contentType;
    fIconRsrcID = rsrcID;
}
