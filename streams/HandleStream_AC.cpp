#include "streams/HandleStream_AC.h"

#include <algorithm>
#include <cstring>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"

CHandleStreamRep_AC::CHandleStreamRep_AC(Handle h, SInt32 growthSize, bool keepSize)
    : fHandle(h), fGrowthSize(growthSize), fKeepSize(keepSize) {
    if (!h) return;
    if (GetHandleResourceLink(h)) {
        LoadResource(h);
        ThrowIfResError_AC();
    }
    fSize = GetHandleSize(h);
    fSavedState = HGetState(h);
    HNoPurge(h);
}

CHandleStreamRep_AC::~CHandleStreamRep_AC() {
    if (!fHandle) return;
    if (!fKeepSize) SetHandleSize(fHandle, fPosition);  // shrinking cannot fail
    HSetState(fHandle, fSavedState);
}

SInt32 CHandleStreamRep_AC::GrowthSize(SInt32 bytesNeeded) const { return std::max(bytesNeeded, fGrowthSize); }

void CHandleStreamRep_AC::WriteBytes(const void* buffer, SInt32 count) {
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    if (count > fSize - fPosition) {
        SInt64 grown = SInt64(fSize) + GrowthSize(count - (fSize - fPosition));
        if (grown > 0x7FFFFFFF) ThrowException_AC(memFullErr, "stream larger than 2 GB");
        SetSize(SInt32(grown));
    }
    std::memcpy(*fHandle + fPosition, buffer, size_t(count));
    fPosition += count;
    fSize = std::max(fSize, fPosition);
}

void CHandleStreamRep_AC::ReadBytes(void* buffer, SInt32 count) {
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    SInt32 available = std::clamp(fSize - fPosition, 0, count);
    if (available > 0) std::memcpy(buffer, *fHandle + fPosition, size_t(available));
    fPosition += available;
    if (available < count) ThrowException_AC(eofErr, "read past the end of the stream");
}

void CHandleStreamRep_AC::SetPosition(SInt32 position) {
    if (position < 0) ThrowException_AC(posErr, "negative stream position");
    if (position > fSize) {
        fPosition = fSize;
        ThrowException_AC(eofErr, "position past the end of the stream");
    }
    fPosition = position;
}

void CHandleStreamRep_AC::SetSize(SInt32 size) {
    if (size < 0) ThrowException_AC(paramErr, "negative stream size");
    // The stream never owns its handle, so it has none of its own to grow into.
    if (!fHandle) ThrowException_AC(nilHandleErr, "stream without a handle");
    SetHandleSize(fHandle, size);
    ThrowIfMemError_AC();
    fPosition = std::min(fPosition, size);
    fSize = size;
}

void CHandleStreamRep_AC::SetHandle(Handle h) {
    if (h == fHandle) return;
    if (fHandle) HSetState(fHandle, fSavedState);
    fHandle = h;
    if (h) {
        fSavedState = HGetState(h);
        HNoPurge(h);
    }
    // The position and size stay, except that they never reach past the new handle's bytes.
    SInt32 available = h ? GetHandleSize(h) : 0;
    fSize = std::min(fSize, available);
    fPosition = std::min(fPosition, fSize);
}

CHandleStream_AC::CHandleStream_AC(Handle h, SInt32 growthSize, bool keepSize)
    : CRandomAccessStream_AC(new CHandleStreamRep_AC(h, growthSize, keepSize)) {}
