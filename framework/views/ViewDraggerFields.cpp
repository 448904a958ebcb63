#include <algorithm>

#include "framework/views/ViewDragger.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

void TViewDragger::WriteTo(CStream_AC& stream) const {
    TBehavior::WriteTo(stream);
    WriteStreamData_AC(fConstraintCount, stream);
    WriteStreamData_AC(fLimitFrameDragMode, stream);
    stream << fLimitFrame;
    // All four records, whatever the count.
    for (const DragConstraint& constraint : fConstraints) {
        WriteStreamData_AC(UInt32(constraint.fView), stream);
        WriteStreamData_AC(constraint.fAssociation, stream);
        WriteStreamData_AC(constraint.fChangeType, stream);
        WriteStreamData_AC(constraint.fAdjustMode, stream);
    }
}

void TViewDragger::ReadFrom(CStream_AC& stream) {
    TBehavior::ReadFrom(stream);
    // A count above four would reach past the records; it is taken as four (the records that
    // follow are the same four either way).
    fConstraintCount = std::min(ReadStreamValue_AC<UInt16>(stream), kMaxDragConstraints);
    ReadStreamData_AC(fLimitFrameDragMode, stream);
    stream >> fLimitFrame;
    for (DragConstraint& constraint : fConstraints) {
        constraint.fView = ReadStreamValue_AC<UInt32>(stream);
        ReadStreamData_AC(constraint.fAssociation, stream);
        ReadStreamData_AC(constraint.fChangeType, stream);
        ReadStreamData_AC(constraint.fAdjustMode, stream);
    }
}
