#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Adorners.h"
#include "framework/views/ReadingObject.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

void TAdorner::WriteTo(CStream_AC& stream) const {
    WriteStreamData_AC(UInt32(fIdentifier), stream);
    stream.WriteBoolean(fFreeOnDeletion);
}

void TAdorner::ReadFrom(CStream_AC& stream) {
    fIdentifier = ReadStreamValue_AC<UInt32>(stream);
    fFreeOnDeletion = stream.ReadBoolean();
}

void TCompatibilityAdorner::WriteTo(CStream_AC& stream) const {
    TAdorner::WriteTo(stream);
    WriteStreamData_AC(fAdornment, stream);
}

void TCompatibilityAdorner::ReadFrom(CStream_AC& stream) {
    TAdorner::ReadFrom(stream);
    ReadStreamData_AC(fAdornment, stream);
}

void TAdornerList::WriteTo(CStream_AC& stream) const {
    WriteDynamicArrayHeader_AC(stream, fElementSize, fElementSizeShift, fAllocationIncrement);
    WriteStreamData_AC(SInt32(fEntries.size()), stream);
    for (const AdornerElement& entry : fEntries) {
        WriteStreamData_AC(entry.fPriority, stream);
        stream.WriteStreamObject(entry.fAdorner, true);
    }
}

void TAdornerList::ReadFrom(CStream_AC& stream) {
    // The storage parameters are taken over as they stand: they only ever travel back to a
    // stream, and the entries live in a vector whatever they say.
    CDynamicArrayHeader_AC header = ReadDynamicArrayHeader_AC(stream);
    fElementSize = header.fElementSize;
    fElementSizeShift = header.fElementSizeShift;
    fAllocationIncrement = header.fAllocationIncrement;
    RemoveAll();

    SInt32 count = ReadStreamValue_AC<SInt32>(stream);
    // Room for the entries at once, as far as a real list goes: the count is the file's.
    ReserveEntries(std::clamp<SInt32>(count, 0, 16));
    CReadingObject reading(kReadingAdorners);
    for (SInt32 i = 0; i < count; ++i) {
        SInt8 priority = ReadStreamValue_AC<SInt8>(stream);
        bool found = false;
        MStreamable_AC* object = stream.ReadStreamObject(found);
        bool made = stream.LastReadMadeObject();
        auto* adorner = StreamableCast_AC<TAdorner>(object);
        if (!adorner) {
            // Every entry must be an adorner; what the record made for it goes first.
            if (made) stream.DisposeOfLastReadObject();
            ThrowBadCast_AC();
        }
        if (!AddAdorner(adorner, priority)) {
            if (made) stream.DisposeOfLastReadObject();  // the same entry twice is one entry
        } else if (made) {
            // Nobody else holds what the stream made: the lists that hold it own it.
            adorner->GiveToLists();
        }
    }
}
