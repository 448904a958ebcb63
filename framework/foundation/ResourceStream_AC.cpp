/*
 * Reads and writes a resource in place on disk through partial reads and writes, and keeps the
 * position and size itself. Every operation except SetPosition calls Initialize first, which finds
 * the resource once without loading its data and records its size on disk. A stream made with
 * kNoIdentifier never finds one, so it reads as empty (any read of one or more bytes fails with
 * eofErr) and writing or resizing a non-negative size throws resNotFound.
 */
#include "framework/foundation/ResourceStream_AC.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Resources.h"

CResourceStreamRep_AC::CResourceStreamRep_AC(ResType type, ResID id) : fType(type), fID(id) {}

void CResourceStreamRep_AC::Initialize() {
    if (fInitialized || fType == kNoIdentifier) return;
    // Loading is switched off only around GetResource and back on before the null check, so a
    // missing resource never leaves loading disabled.
    SetResLoad(false);
    Handle resource = GetResource(fType, fID);
    SetResLoad(true);
    ThrowIfNULLResource_AC(resource);
    Size size = GetResourceSizeOnDisk(resource);
    ThrowIfResError_AC();
    fResource = resource;
    fSize = size;
    fInitialized = true;
}

SInt32 CResourceStreamRep_AC::GetPosition() {
    Initialize();
    return fPosition;
}

SInt32 CResourceStreamRep_AC::GetSize() {
    Initialize();
    return fSize;
}

void CResourceStreamRep_AC::ReadBytes(void* buffer, SInt32 count) {
    Initialize();
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    if (fPosition < 0) ThrowException_AC(posErr, "negative stream position");
    // Example: size 10, position 8, count 5 gives 2 bytes copied, position 10, then eofErr; a
    // position of 12, past the end, gives 0 and straight to eofErr.
    SInt32 available = std::clamp(fSize - fPosition, 0, count);
    if (available > 0) {
        ReadPartialResource(fResource, fPosition, buffer, available);
        ThrowIfResError_AC();
        fPosition += available;
    }
    if (available < count) ThrowException_AC(eofErr, "read past the end of the resource");
}

void CResourceStreamRep_AC::WriteBytes(const void* buffer, SInt32 count) {
    Initialize();
    if (count < 0) ThrowException_AC(paramErr, "negative byte count");
    if (count == 0) return;
    if (fPosition < 0) ThrowException_AC(posErr, "negative stream position");
    if (!fResource) ThrowException_AC(resNotFound, "resource stream without a resource");
    // Summed in 64 bits so that position plus count cannot overflow before the 2 GB check.
    SInt64 end = SInt64(fPosition) + count;
    if (end > 0x7FFFFFFF) ThrowException_AC(paramErr, "resource larger than 2 GB");
    // The resource grows before the partial write, and fSize changes only after SetResourceSize
    // succeeded.
    if (end > fSize) {
        SetResourceSize(fResource, SInt32(end));
        ThrowIfResError_AC();
        fSize = SInt32(end);
    }
    WritePartialResource(fResource, fPosition, buffer, count);
    ThrowIfResError_AC();
    fPosition += count;
}

void CResourceStreamRep_AC::SetSize(SInt32 size) {
    Initialize();
    if (size < 0) ThrowException_AC(paramErr, "negative stream size");
    if (!fResource) ThrowException_AC(resNotFound, "resource stream without a resource");
    SetResourceSize(fResource, size);
    ThrowIfResError_AC();
    fSize = size;
    // A shrink pulls the position back to the new end: position 20 and size 8 leave position 8.
    fPosition = std::min(fPosition, size);
}

CResourceStream_AC::CResourceStream_AC(ResType type, ResID id)
    : CRandomAccessStream_AC(new CResourceStreamRep_AC(type, id)) {}
