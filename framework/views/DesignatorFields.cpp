/*
 * Streams the designators. Linear and rectangle designators write and read their fields in one
 * fixed order. Region and grid reads check the stored sizes against the bytes left in the stream
 * before they resize or allocate anything.
 */
#include <algorithm>
#include <string>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/Designators.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"

void TLinearDesignator::WriteTo(CStream_AC& stream) const {
    WriteStreamData_AC(fStart, stream);
    WriteStreamData_AC(fEnd, stream);
}

// Reads start, then end: the order WriteTo writes them.
void TLinearDesignator::ReadFrom(CStream_AC& stream) {
    ReadStreamData_AC(fStart, stream);
    ReadStreamData_AC(fEnd, stream);
}

void TViewRectDesignator::WriteTo(CStream_AC& stream) const { stream << fRect; }

void TViewRectDesignator::ReadFrom(CStream_AC& stream) { stream >> fRect; }

void TRegionDesignator::WriteTo(CStream_AC& stream) const { stream.WriteHandle(fRegion); }

// Without a region it takes a fresh handle from the stream. With one it reuses that handle,
// reading a length and then that many bytes.
void TRegionDesignator::ReadFrom(CStream_AC& stream) {
    if (!fRegion) {
        fRegion = stream.ReadHandle();
        return;
    }
    SInt32 count = ReadStreamValue_AC<SInt32>(stream);
    if (count < 0) {
        // A region cannot be resized to "none": the designator has no region from here on.
        SetRegion(nullptr);
        return;
    }
    // A negative remaining count skips the length check. Otherwise a length of, say, 100 with 60
    // bytes left throws before the handle grows.
    SInt32 remaining = stream.BytesRemaining();
    if (remaining >= 0 && count > remaining) ThrowException_AC(eofErr, "region runs past the end of the stream");
    SetHandleSize(fRegion, count);
    ThrowIfMemError_AC();
    if (count > 0) stream.ReadBytes(*fRegion, count);
}

void TGridViewDesignator::WriteTo(CStream_AC& stream) const {
    WriteDynamicArrayHeader_AC(stream, fElementSize, fElementSizeShift, fAllocationIncrement);
    WriteStreamData_AC(fCount, stream);
    if (!fElements.empty()) stream.WriteBytes(fElements.data(), SInt32(fElements.size()));
}

void TGridViewDesignator::ReadFrom(CStream_AC& stream) {
    CDynamicArrayHeader_AC header = ReadDynamicArrayHeader_AC(stream);
    SInt32 count = ReadStreamValue_AC<SInt32>(stream);
    // The element size and count come from the file: their product must be bytes the stream
    // holds before anything is allocated for them.
    SInt64 bytes = SInt64(header.fElementSize) * std::max<SInt32>(count, 0);
    SInt32 remaining = stream.BytesRemaining();
    if (header.fElementSize < 0 || count < 0 || bytes > 0x7FFFFFFF || (remaining >= 0 && bytes > remaining))
        ThrowException_AC(kMalformedStreamErr_AC, "grid cells of " + std::to_string(header.fElementSize) + " bytes, " +
                                                      std::to_string(count) + " of them");
    std::vector<UInt8> elements(static_cast<size_t>(bytes));
    if (bytes > 0) stream.ReadBytes(elements.data(), SInt32(bytes));
    // The fields change only after the bytes are read, so a throw above leaves the designator as
    // it was.
    fElementSize = header.fElementSize;
    fElementSizeShift = header.fElementSizeShift;
    fAllocationIncrement = header.fAllocationIncrement;
    fCount = count;
    fElements = std::move(elements);
}
