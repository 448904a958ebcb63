// Stream fields of scrollers: the view fields and the scroller's own, no control fields.
#include "framework/views/Scroller.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

// The write order must match ReadFields field for field: view fields, both scroll-bar identifiers
// as UInt32, translation and units, the two constrain flags, the inset, then the function-key
// flag.
void TScroller::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(UInt32(fVertScrollBarID), *stream);
    WriteStreamData_AC(UInt32(fHorzScrollBarID), *stream);
    *stream << fMaxTranslation << fScrollUnits;
    stream->WriteBoolean(fVertConstrain);
    stream->WriteBoolean(fHorzConstrain);
    *stream << fScrollBarInset;
    stream->WriteBoolean(fRespondsToFunctionKeys);
}

// Reads in exactly the order WriteFields writes, so a change to one side must be made on the
// other.
void TScroller::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fVertScrollBarID = ReadStreamValue_AC<UInt32>(*stream);
    fHorzScrollBarID = ReadStreamValue_AC<UInt32>(*stream);
    *stream >> fMaxTranslation >> fScrollUnits;
    fVertConstrain = stream->ReadBoolean();
    fHorzConstrain = stream->ReadBoolean();
    *stream >> fScrollBarInset;
    fRespondsToFunctionKeys = stream->ReadBoolean();
}
