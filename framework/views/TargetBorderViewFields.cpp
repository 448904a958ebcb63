// Stream fields of target-border views: the view fields and the target's identifier.
#include "framework/views/TargetBorderView.h"
#include "framework/foundation/Stream_AC.h"

void TTargetBorderView::WriteFields(CStream_AC* stream) const {
    TView::WriteFields(stream);
    WriteStreamData_AC(UInt32(fTargetID), *stream);
}

void TTargetBorderView::ReadFields(CStream_AC* stream) {
    TView::ReadFields(stream);
    fTargetID = ReadStreamValue_AC<UInt32>(*stream);
}
