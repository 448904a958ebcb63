/*
 * Streams an event handler: identifier, enabled flag, idle frequency, then a 16-bit count followed
 * by each behavior as a stream object. ReadFrom rebuilds the chain by appending each newly made
 * behavior, so the chain is read back in the order it was written.
 */
#include "framework/views/Behavior.h"
#include "framework/views/EventHandler.h"
#include "framework/views/ReadingObject.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/views/FieldsSupport.h"

void TEventHandler::WriteTo(CStream_AC& stream) const {
    WriteStreamData_AC(UInt32(fIdentifier), stream);
    stream.WriteBoolean(fEnabled);
    WriteStreamData_AC(fIdleFreq, stream);

    SInt32 countPosition = stream.GetWritePosition();
    // A placeholder 0 is patched after the loop; with no behaviors it is already right, so no seek
    // is needed.
    WriteStreamData_AC(SInt16(0), stream);
    SInt32 count = 0;
    for (TBehavior* behavior = fFirstBehavior; behavior; behavior = behavior->GetNextBehavior()) {
        ThrowIfCountTooLarge(count + 1, "behaviors");
        stream.WriteStreamObject(behavior, true);
        ++count;
    }
    if (count != 0) {
        SInt32 end = stream.GetWritePosition();
        stream.SetWritePosition(countPosition);
        WriteStreamData_AC(SInt16(count), stream);
        stream.SetWritePosition(end);
    }
}

void TEventHandler::ReadFrom(CStream_AC& stream) {
    fIdentifier = ReadStreamValue_AC<UInt32>(stream);
    // A new identifier counts as a tree edit, as SetIdentifier's does.
    ++gViewTreeEdits;
    fEnabled = stream.ReadBoolean();
    fIdleFreq = ReadStreamValue_AC<IdleFrequency>(stream);

    CReadingObject reading(kReadingBehaviors);
    SInt16 count = ReadStreamValue_AC<SInt16>(stream);
    // A negative count reads no behaviors.
    for (SInt16 i = 0; i < count; ++i) {
        // Only a behavior that this record made is taken: one met before belongs to a chain
        // already, and anything else is destroyed.
        bool found = false;
        TBehavior* behavior = ReadNewObject_AC<TBehavior>(stream, found);
        // A null result is skipped, so the chain may end up shorter than the count.
        if (!behavior) continue;
        try {
            AddBehavior(behavior);
        } catch (...) {
            // A behavior that AddBehavior refused stays unattached, so it is disposed of through
            // the stream before the error goes on. Behaviors added before it stay in the chain.
            stream.DisposeOfLastReadObject();
            throw;
        }
    }
}
