// Icons and small icons: the resource each shows, and for icons whether colour is preferred.
#include "framework/views/Icon.h"
#include "framework/views/ControlFieldsSupport.h"

void TIcon::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    stream->WriteBoolean(fPreferColor);
    WriteStreamData_AC(fIconRsrcID, *stream);
}

void TIcon::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    SetPreferColor(stream->ReadBoolean());
    fIconRsrcID = ReadStreamValue_AC<SInt16>(*stream);
}

void TSmallIcon::WriteFields(CStream_AC* stream) const {
    TCtlMgr::WriteFields(stream);
    WriteStreamData_AC(fIconRsrcID, *stream);
}

void TSmallIcon::ReadFields(CStream_AC* stream) {
    TCtlMgr::ReadFields(stream);
    fIconRsrcID = ReadStreamValue_AC<SInt16>(*stream);
}
