#include "framework/views/Picture.h"

void TPicture::SetPictureRsrcID(SInt16 id, bool) {
    fPictureRsrcID = id;
}
