/*
 * Implements a random-access stream over a memory handle that the stream does not own. The rep
 * tracks a position and a logical size and grows the handle when a write runs past the end. On
 * destruction it trims the handle to the position, unless told to keep its size. The handle is
 * made unpurgeable while in use, and its earlier state is restored when it is released or
 * replaced.
 */
#include "streams/HandleStream_AC.h"

#include <algorithm>
#include <cstring>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"

namespace {
// Most runs are one primitive value: copies of a known size compile to a single move.
inline void CopyBytes(void* to, const void* from, SInt32 count) {
    switch (count) {
    case 1: std::memcpy(to, from, 1); break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    case 8: std::memcpy(to, from, 8); break;
    default: std::memcpy(to, from, size_t(count)); break;
    }
}
}  // namespace

CHandleStreamRep_AC::CHandleStreamRep_AC(Handle h, SInt32 growthSize, bool keepSize)
    : fHandle(h), fGrowthSize(growthSize), fKeepSize(keepSize) {
    if (!h) return;
    // A resource handle is loaded before its size is read, so the size is that of the resource's
    // data. A Resource Manager error throws.
    if (GetHandleResourceLink(h)) {
        LoadResource(h);
        ThrowIfResError_AC();
    }
    fSize = GetHandleSize(h);
    // The state is saved before HNoPurge, so the destructor and SetHandle restore the flags the
    // handle had before.
    fSavedState = HGetState(h);
    HNoPurge(h);
}

CHandleStreamRep_AC::~CHandleStreamRep_AC() {
    if (!fHandle) return;
    // The handle is trimmed to the position, not the size, so any growth slack beyond the last
    // byte written is dropped.
    if (!fKeepSize) SetHandleSize(fHandle, fPosition);  // shrinking cannot fail
    HSetState(fHandle, fSavedState);
}

SInt32 CHandleStreamRep_AC::GrowthSize(SInt32 bytesNeeded) const {
    // The result is at least the bytes needed and at least fGrowthSize: needing 10 bytes with a
    // growth size of 256 grows the handle by 256.
    return std::max(bytesNeeded, fGrowthSize);
}

void CHandleStreamRep_AC::WriteBytes(const void* buffer, SInt32 count) {
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    if (count > fSize - fPosition) {
        SInt32 growth = GrowthSize(count - (fSize - fPosition));
        // Proportional growth adds at least half the current size, so many small writes grow the
        // handle geometrically: a 1000-byte stream grows by at least 500.
        if (fProportionalGrowth) growth = std::max(growth, fSize / 2);
        // The sum is done in 64 bits so the check sees a size that would overflow SInt32.
        SInt64 grown = SInt64(fSize) + growth;
        if (grown > 0x7FFFFFFF) ThrowException_AC(memFullErr, "stream larger than 2 GB");
        // SetSize counts the slack in fSize; only the destructor's trim to the position removes
        // it.
        SetSize(SInt32(grown));
    }
    CopyBytes(*fHandle + fPosition, buffer, count);
    fPosition += count;
    fSize = std::max(fSize, fPosition);
}

void CHandleStreamRep_AC::ReadBytes(void* buffer, SInt32 count) {
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    // Whatever is there is copied before the throw. Reading 8 bytes with 3 left copies 3, advances
    // the position by 3, then throws eofErr.
    SInt32 available = std::clamp(fSize - fPosition, 0, count);
    if (available > 0) CopyBytes(buffer, *fHandle + fPosition, available);
    fPosition += available;
    if (available < count) ThrowException_AC(eofErr, "read past the end of the stream");
}

void CHandleStreamRep_AC::SetPosition(SInt32 position) {
    if (position < 0) ThrowException_AC(posErr, "negative stream position");
    if (position > fSize) {
        // A position past the end leaves the stream at its end before throwing.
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
    // When the size shrinks below the position, the position is pulled back to the new end.
    fPosition = std::min(fPosition, size);
    fSize = size;
}

void CHandleStreamRep_AC::SetHandle(Handle h) {
    if (h == fHandle) return;
    // The old handle gets its saved state back before the new handle's state is saved.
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
