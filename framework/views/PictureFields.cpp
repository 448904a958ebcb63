// Pictures: the 'PICT' resource.
#include "framework/views/Picture.h"
#include "framework/views/ControlFieldsSupport.h"

void TPicture::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(fPictureRsrcID, *stream);
}

void TPicture::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    // Assigned directly rather than through SetPictureRsrcID, so no toolbox control content is
    // updated and nothing redraws.
    fPictureRsrcID = ReadStreamValue_AC<SInt16>(*stream);
}
