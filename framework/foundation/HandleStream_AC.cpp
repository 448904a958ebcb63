/*
 * Implements a stream representation over a handle it does not own, keeping a position and a size.
 * The size matches the handle's size after construction, SetSize or growth. A write that would
 * pass the end grows the handle through SetSize before copying. A read copies what is there and
 * then throws eofErr. The destructor cuts the handle to the position unless keep-size is set, then
 * restores the handle state saved when the handle was taken. CHandleStream_AC wraps a new
 * representation, and like DirectBytes it enables the direct path only for its exact class.
 */
#include "framework/foundation/HandleStream_AC.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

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
    : fBytes{h, 0, 0}, fGrowthSize(growthSize), fKeepSize(keepSize) {
    // With a null handle the representation stays empty: SetSize throws nilHandleErr and the
    // destructor does nothing.
    if (!h) return;
    if (GetHandleResourceLink(h)) {
        LoadResource(h);
        ThrowIfResError_AC();
    }
    fBytes.fSize = GetHandleSize(h);
    // The state is saved before HNoPurge, so the destructor and SetHandle can put back the
    // handle's own purge and lock state.
    fSavedState = HGetState(h);
    HNoPurge(h);
}

CHandleStreamRep_AC::~CHandleStreamRep_AC() {
    if (!fBytes.fHandle) return;
    // Drops any growth room and anything past the last read or write, since the position marks the
    // end.
    if (!fKeepSize) SetHandleSize(fBytes.fHandle, fBytes.fPosition);  // shrinking cannot fail
    HSetState(fBytes.fHandle, fSavedState);
}

CHandleBytes_AC* CHandleStreamRep_AC::DirectBytes() {
    // A representation of another class may do more with its bytes than keep them.
    return typeid(*this) == typeid(CHandleStreamRep_AC) ? &fBytes : nullptr;
}

SInt32 CHandleStreamRep_AC::GrowthSize(SInt32 bytesNeeded) const { return std::max(bytesNeeded, fGrowthSize); }

void CHandleStreamRep_AC::WriteBytes(const void* buffer, SInt32 count) {
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    if (count > fBytes.fSize - fBytes.fPosition) {
        // With size 100, position 90 and a 20-byte write, 10 more bytes are needed. With growth
        // size 64, GrowthSize answers 64, and proportional growth keeps 64 because 100/2 is
        // smaller, so the handle becomes 164 bytes.
        SInt32 growth = GrowthSize(count - (fBytes.fSize - fBytes.fPosition));
        if (fProportionalGrowth) growth = std::max(growth, fBytes.fSize / 2);
        SInt64 grown = SInt64(fBytes.fSize) + growth;
        // Summed in 64 bits so that a size near the limit plus the growth cannot wrap before this
        // check.
        if (grown > 0x7FFFFFFF) ThrowException_AC(memFullErr, "stream larger than 2 GB");
        SetSize(SInt32(grown));
    }
    CopyBytes(*fBytes.fHandle + fBytes.fPosition, buffer, count);
    fBytes.fPosition += count;
    fBytes.fSize = std::max(fBytes.fSize, fBytes.fPosition);
}

void CHandleStreamRep_AC::ReadBytes(void* buffer, SInt32 count) {
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    // Clamped at 0 in case the position lies past the size. The bytes that exist are still
    // delivered and the position moves past them: reading 8 with 5 left moves it by 5 and then
    // throws eofErr.
    SInt32 available = std::clamp(fBytes.fSize - fBytes.fPosition, 0, count);
    if (available > 0) CopyBytes(buffer, *fBytes.fHandle + fBytes.fPosition, available);
    fBytes.fPosition += available;
    if (available < count) ThrowException_AC(eofErr, "read past the end of the stream");
}

void CHandleStreamRep_AC::SetPosition(SInt32 position) {
    if (position < 0) ThrowException_AC(posErr, "negative stream position");
    if (position > fBytes.fSize) {
        // The position is left at the end before the throw, so a caller that catches eofErr still
        // finds a position within the stream.
        fBytes.fPosition = fBytes.fSize;
        ThrowException_AC(eofErr, "position past the end of the stream");
    }
    fBytes.fPosition = position;
}

void CHandleStreamRep_AC::SetSize(SInt32 size) {
    if (size < 0) ThrowException_AC(paramErr, "negative stream size");
    // The stream never owns its handle, so it has none of its own to grow into.
    if (!fBytes.fHandle) ThrowException_AC(nilHandleErr, "stream without a handle");
    SetHandleSize(fBytes.fHandle, size);
    ThrowIfMemError_AC();
    // Runs only after the resize succeeded; a failed SetHandleSize throws with the size and
    // position unchanged.
    fBytes.fPosition = std::min(fBytes.fPosition, size);
    fBytes.fSize = size;
}

void CHandleStreamRep_AC::SetHandle(Handle h) {
    if (h == fBytes.fHandle) return;
    // Gives the old handle back its saved state before the new handle's state is saved.
    if (fBytes.fHandle) HSetState(fBytes.fHandle, fSavedState);
    fBytes.fHandle = h;
    if (h) {
        fSavedState = HGetState(h);
        HNoPurge(h);
    }
    // The position and size stay, except that they never reach past the new handle's bytes.
    SInt32 available = h ? GetHandleSize(h) : 0;
    // Size 200 and position 120 on a new 50-byte handle both become 50; a null handle brings both
    // to 0.
    fBytes.fSize = std::min(fBytes.fSize, available);
    fBytes.fPosition = std::min(fBytes.fPosition, fBytes.fSize);
}

CHandleStream_AC::CHandleStream_AC(Handle h, SInt32 growthSize, bool keepSize)
    : CRandomAccessStream_AC(new CHandleStreamRep_AC(h, growthSize, keepSize)) {}

bool CHandleStream_AC::BytesGoStraightToTheRep() const {
    // A subclass may read or write its bytes its own way.
    return typeid(*this) == typeid(CHandleStream_AC);
}
