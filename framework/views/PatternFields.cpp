// Patterns: whether colour is preferred and the pattern resource.
#include "framework/views/Pattern.h"
#include "framework/views/ControlFieldsSupport.h"

void TPattern::WriteFields(CStream_AC* stream) const {
    TCustomControl::WriteFields(stream);
    stream->WriteBoolean(fPreferColor);
    WriteStreamData_AC(fPatternRsrcID, *stream);
}

void TPattern::ReadFields(CStream_AC* stream) {
    TCustomControl::ReadFields(stream);
    // Set through SetPreferColor, so the colour setting in force follows the preference just read.
    SetPreferColor(stream->ReadBoolean());
    // Set through SetPatternRsrcID, so the pattern is loaded during reading; false skips the
    // redraw.
    SetPatternRsrcID(ReadStreamValue_AC<SInt16>(*stream), false);
}
