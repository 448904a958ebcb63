// Relocatable memory blocks with the classic handle semantics: *h is the block's data, the
// block can grow and shrink, carries lock/purge/resource state, and knows whether a resource
// file owns it. Every block is a separate heap allocation, so a disposed handle is freed memory
// that AddressSanitizer reports on any later use.
#pragma once

#include <memory>

#include "framework/toolbox/MacTypes.h"

// The state byte of HGetState / HSetState.
inline constexpr SInt8 kHandleLockedBit = SInt8(0x80);
inline constexpr SInt8 kHandlePurgeableBit = 0x40;
inline constexpr SInt8 kHandleResourceBit = 0x20;

Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
// Disposing of a resource handle first detaches it from its resource file.
void DisposeHandle(Handle h);
Size GetHandleSize(Handle h);
void SetHandleSize(Handle h, Size newSize);  // failure: MemError() == memFullErr, size unchanged
OSErr HandToHand(Handle* h);                 // replaces *h by a new copy
OSErr PtrToHand(const void* src, Handle* dst, Size byteCount);
OSErr PtrAndHand(const void* src, Handle dst, Size byteCount);
OSErr HandAndHand(Handle src, Handle dst);
void EmptyHandle(Handle h);  // frees the data; *h becomes nullptr
void ReallocateHandle(Handle h, Size byteCount);
bool IsEmptyHandle(Handle h);  // purged or emptied: no data block at all

void HLock(Handle h);
void HUnlock(Handle h);
void HPurge(Handle h);
void HNoPurge(Handle h);
SInt8 HGetState(Handle h);
void HSetState(Handle h, SInt8 state);  // the resource bit is not changed by this call
bool HIsLocked(Handle h);

OSErr MemError();

Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);
void BlockMove(const void* src, void* dst, Size byteCount);
void BlockMoveData(const void* src, void* dst, Size byteCount);

// Resource bookkeeping, for the Resource Manager only: which open file owns the handle and the
// entry of that file's map that refers to it (opaque here).
struct ResourceHandleLink {
    SInt16 refNum = 0;
    void* entry = nullptr;
};
void SetHandleResourceLink(Handle h, const ResourceHandleLink* link);  // nullptr: no longer a resource
const ResourceHandleLink* GetHandleResourceLink(Handle h);             // nullptr for plain handles
// Called by DisposeHandle for a resource handle before its memory goes away.
using ResourceHandleDisposer = void (*)(Handle h);
void SetResourceHandleDisposer(ResourceHandleDisposer disposer);

// Owning wrapper for a handle that is not (or no longer) anybody else's.
struct HandleDisposer {
    void operator()(Handle h) const { DisposeHandle(h); }
};
using OwnedHandle = std::unique_ptr<char*, HandleDisposer>;
