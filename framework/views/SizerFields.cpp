/*
 * Streams the sizer behaviors. Each class writes its base's fields before its own and reads them
 * back in the same order. A TSizer's record is therefore the behavior fields, then the associated
 * view as UInt32, the association, the mode and the adjust value.
 */
#include "framework/views/Sizers.h"
#include "framework/foundation/Stream_AC.h"

void TBaseSpecSizer::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(UInt32(fAssociatedView), stream);
    WriteStreamData_AC(fAssociation, stream);
}

void TBaseSpecSizer::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    fAssociatedView = ReadStreamValue_AC<UInt32>(stream);
    ReadStreamData_AC(fAssociation, stream);
}

void TSizer::WriteTo(CStream_AC& stream) const {
    TBaseSpecSizer::WriteTo(stream);
    WriteStreamData_AC(fMode, stream);
    WriteStreamData_AC(fAdjust, stream);
}

void TSizer::ReadFrom(CStream_AC& stream) {
    TBaseSpecSizer::ReadFrom(stream);
    ReadStreamData_AC(fMode, stream);
    ReadStreamData_AC(fAdjust, stream);
}

void TMultiSizer::WriteTo(CStream_AC& stream) const {
    TBaseSpecSizer::WriteTo(stream);
    // There are always four values, one per array slot, so the record length never varies; reading
    // fills the same slots in order.
    for (SInt16 adjust : fAdjusts) WriteStreamData_AC(adjust, stream);
}

void TMultiSizer::ReadFrom(CStream_AC& stream) {
    TBaseSpecSizer::ReadFrom(stream);
    for (SInt16& adjust : fAdjusts) ReadStreamData_AC(adjust, stream);
}
