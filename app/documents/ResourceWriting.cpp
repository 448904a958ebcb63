#include "app/documents/ResourceWriting.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/ResourceCompression.h"
#include "framework/toolbox/Resources.h"

bool RemoveExisting(Handle h, ResType type, ResID id) {
    bool load = GetResLoad();
    SetResLoad(false);  // replacing it needs no bytes read
    Handle existing = Get1Resource(type, id);
    SetResLoad(load);
    if (!existing) return false;
    if (existing == h) return true;
    RemoveResource(existing);
    ThrowIfResError_AC();
    DisposeHandle(existing);
    return false;
}

void WriteAndReleaseResource(Handle h) {
    ChangedResource(h);
    ThrowIfResError_AC();
    WriteResource(h);
    ThrowIfResError_AC();
    ReleaseResource(h);
    ThrowIfResError_AC();
}

namespace {

// A new handle with h's bytes; h is kept from being purged while copied and afterwards has the
// state it came with.
Handle CopyOfHandle(Handle h) {
    Handle copy = h;
    SInt8 state = HGetState(h);
    HNoPurge(h);
    OSErr error = HandToHand(&copy);
    HSetState(h, state);
    ThrowIfError_AC(error);
    return copy;
}

}  // namespace

void WriteHandleToFile(SInt16 refNum, Handle h, ResType type, ResID id, const CStr255_AC& name,
                       SInt16 storedAttributes) {
    ThrowIfNULL_AC(h, nilHandleErr);
    // The bytes are copied as stored: default attributes would call a compressed stream plain.
    const SInt16 own = GetResAttrs(h);
    const SInt16 stored = storedAttributes >= 0 ? storedAttributes : own;
    CSaveResFile_AC saved(refNum);
    ThrowIfResError_AC();
    if (RemoveExisting(h, type, id)) return;
    // A loaded compressed resource holds its expansion; the copy is of what its file keeps.
    Handle copy = nullptr;
    if (own >= 0) {
        copy = CopyResourceAsStored(h);
        ThrowIfNULL_AC(copy, ResError() != noErr ? ResError() : memFullErr);
    } else {
        copy = CopyOfHandle(h);
    }
    // Bytes that were expanded on their way here are plain, whatever the attributes say.
    const bool compressed =
        stored >= 0 && (stored & resCompressed) != 0 && HasCompressedResourceSignature(HandleBytes(copy));
    AddResource(copy, type, id, name.Pascal());
    if (ResError() != noErr) {
        OSErr error = ResError();
        DisposeHandle(copy);
        ThrowIfError_AC(error, ResErrorMessage());
    }
    if (compressed) {
        SetResAttrs(copy, SInt16(GetResAttrs(copy) | resCompressed));
        ThrowIfResError_AC();
    }
    WriteResource(copy);
    ThrowIfResError_AC();
    ReleaseResource(copy);
    ThrowIfResError_AC();
}

namespace {

// Adds h to the current file as (type, id, name) with the attributes and writes it. A handle
// that could not be added is disposed of when `ownsHandle`; once added, the file owns it.
void AddWithAttributes(Handle h, ResType type, ResID id, const CStr255_AC& name, SInt16 attributes, bool ownsHandle) {
    HNoPurge(h);
    AddResource(h, type, id, name.Pascal());
    if (OSErr error = ResError(); error != noErr) {
        if (ownsHandle) DisposeHandle(h);
        ThrowIfError_AC(error, ResErrorMessage());
    }
    // A protected resource refuses to be written, so protection comes last. Bytes expanded on
    // their way here are plain, whatever the attributes say.
    SInt16 kept = SInt16(attributes & ~resChanged);
    if (!HasCompressedResourceSignature(HandleBytes(h))) kept = SInt16(kept & ~resCompressed);
    SetResAttrs(h, SInt16(kept & ~resProtected));
    ChangedResource(h);
    ThrowIfResError_AC();
    WriteResource(h);
    ThrowIfResError_AC();
    if (kept & resProtected) {
        SetResAttrs(h, kept);
        ThrowIfResError_AC();
    }
    HPurge(h);
    ReleaseResource(h);
    ThrowIfResError_AC();
}

}  // namespace

void WriteRsrcHandleToFile(SInt16 refNum, Handle h, ResType type, ResID id, const CStr255_AC& name, SInt16 attributes) {
    ThrowIfNULL_AC(h, nilHandleErr);
    CSaveResFile_AC saved(refNum);
    ThrowIfResError_AC();
    if (RemoveExisting(h, type, id)) return;
    if (GetResAttrs(h) >= 0) {
        DetachResource(h);
        ThrowIfResError_AC();
    }
    AddWithAttributes(h, type, id, name, attributes, false);
}

void WriteRsrcCopyToFile(SInt16 refNum, Handle h, ResType type, ResID id, const CStr255_AC& name, SInt16 attributes) {
    ThrowIfNULL_AC(h, nilHandleErr);
    // A resource is copied from its file's bytes without being read in; an empty handle that is
    // no resource has nothing to copy.
    if (IsEmptyHandle(h) && GetResAttrs(h) < 0) {
        LoadResource(h);
        ThrowIfResError_AC();
    }
    CSaveResFile_AC saved(refNum);
    ThrowIfResError_AC();
    if (RemoveExisting(h, type, id)) return;
    AddResourceCopy(h, type, id, name.Pascal(), attributes);
    if (OSErr error = ResError(); error != noErr) ThrowIfError_AC(error, ResErrorMessage());
}

void CopyResourceToFile(SInt16 fromRefNum, ResType type, ResID id, SInt16 toRefNum) {
    Handle h = nullptr;
    Str255 name = {0};
    SInt16 attributes = 0;
    {
        CSaveResFile_AC saved(fromRefNum);
        ThrowIfResError_AC();
        // Copied without being read in.
        const bool load = GetResLoad();
        SetResLoad(false);
        h = Get1Resource(type, id);
        SetResLoad(load);
        ThrowIfBadAlloc_AC(h);
        ResID foundID = 0;
        ResType foundType = 0;
        GetResInfo(h, &foundID, &foundType, name);
        attributes = GetResAttrs(h);
        ThrowIfResError_AC();
    }
    WriteRsrcCopyToFile(toRefNum, h, type, id, CStr255_AC::FromPascal(name), attributes);
}
