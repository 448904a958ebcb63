/*
 * Streams a drawing environment in this order: pen size, pen mode, the eight raw pattern bytes,
 * then the fore and back colours. ReadFrom reads the fields in exactly the order WriteTo writes
 * them.
 */
#include "framework/views/DrawingEnvironment.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

void TDrawingEnvironment::WriteTo(CStream_AC& stream) const {
    stream << fPenSize;
    WriteStreamData_AC(fPenMode, stream);
    stream.WriteBytes(fPenPattern.data(), SInt32(fPenPattern.size()));
    stream << fForeColor << fBackColor;
}

void TDrawingEnvironment::ReadFrom(CStream_AC& stream) {
    stream >> fPenSize;
    ReadStreamData_AC(fPenMode, stream);
    stream.ReadBytes(fPenPattern.data(), SInt32(fPenPattern.size()));
    stream >> fForeColor >> fBackColor;
}
