/*
 * Streams the fields of each behavior class. Every subclass writes and reads the base TBehavior
 * fields first and its own after them, so a reader must take the fields in exactly the order the
 * writer put them. Identifiers travel as 32-bit unsigned values in both directions.
 */
#include "framework/views/Behavior.h"
#include "framework/views/DialogBehavior.h"
#include "framework/views/DragDropBehavior.h"
#include "framework/views/Tabber.h"
#include "framework/foundation/Stream_AC.h"

// The order is identifier, enabled flag, idle frequency. ReadFrom takes them in the same order, so
// a change here must be matched there and in every subclass stream.
void TBehavior::WriteTo(CStream_AC& stream) const {
    WriteStreamData_AC(UInt32(fIdentifier), stream);
    stream.WriteBoolean(fEnabled);
    WriteStreamData_AC(fIdleFreq, stream);
}

void TBehavior::ReadFrom(CStream_AC& stream) {
    fIdentifier = ReadStreamValue_AC<UInt32>(stream);
    fEnabled = stream.ReadBoolean();
    ReadStreamData_AC(fIdleFreq, stream);
}

void TDialogBehavior::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    stream.WriteBoolean(fModal);
    WriteStreamData_AC(UInt32(fDefaultItem), stream);
    WriteStreamData_AC(UInt32(fCancelItem), stream);
}

void TDialogBehavior::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    fModal = stream.ReadBoolean();
    fDefaultItem = ReadStreamValue_AC<UInt32>(stream);
    fCancelItem = ReadStreamValue_AC<UInt32>(stream);
}

void TDragDropBehavior::WriteTo(CStream_AC& stream) const {
    // TakeSettingsFromOwner runs before any field is written, even though the method is const, so
    // whatever it changes is what goes into the stream.
    TakeSettingsFromOwner();
    TBehavior::WriteTo(stream);
    stream.WriteBoolean(fDraggable);
    stream.WriteBoolean(fDroppable);
    WriteStreamData_AC(fMoveMode, stream);
    WriteStreamData_AC(UInt32(fDragContext), stream);
}

void TDragDropBehavior::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    fDraggable = stream.ReadBoolean();
    fDroppable = stream.ReadBoolean();
    ReadStreamData_AC(fMoveMode, stream);
    fDragContext = ReadStreamValue_AC<UInt32>(stream);
}

void TTabber::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    stream.WriteBoolean(fRecursive);
}

void TTabber::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    fRecursive = stream.ReadBoolean();
}
