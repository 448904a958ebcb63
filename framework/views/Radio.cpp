#include "framework/views/Radio.h"

void TIconRadio::SetContentRsrcID(SInt16 contentType, SInt16 rsrcID) {
    fContentType = contentType;
    fIconRsrcID = rsrcID;
}
