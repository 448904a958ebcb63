/*
 * Emulates classic Mac memory blocks: a Handle points at a heap HandleBlock whose first field is
 * the data pointer, so *h gives the data and **h its first byte. Each handle call sets gMemError,
 * which MemError reports until a later call overwrites it. SetHandleSize, PtrAndHand and
 * ReallocateHandle can move the data, so a pointer taken from *h before them may not stay valid;
 * the lock and purgeable bits are only recorded for HGetState. Resource handles carry a link, and
 * DisposeHandle passes them to the registered disposer before freeing them.
 */
#include "framework/toolbox/Handles.h"

#include <cstdlib>
#include <cstring>

#include "framework/toolbox/MacErrors.h"

namespace {

// The master block a Handle points to. `data` comes first so that *h is the data pointer.
struct HandleBlock {
    char* data = nullptr;
    Size size = 0;
    // Holds only the locked and purgeable bits (HSetState masks the rest); the resource bit is
    // added from isResource when HGetState reads it.
    SInt8 state = 0;
    bool isResource = false;
    // Meaningful only while isResource is set.
    ResourceHandleLink link;
};
static_assert(offsetof(HandleBlock, data) == 0);

OSErr gMemError = noErr;
ResourceHandleDisposer gResourceDisposer = nullptr;

HandleBlock* Block(Handle h) { return reinterpret_cast<HandleBlock*>(h); }

// Data blocks are never zero bytes long, so that an empty handle (NewHandle(0)) still has a
// data pointer and only a purged or emptied one has none.
char* AllocateData(Size byteCount, bool clear) {
    // NewHandle(0) allocates 1 byte but keeps size 0, so the handle reads as empty-sized yet not
    // emptied.
    size_t n = byteCount > 0 ? size_t(byteCount) : 1;
    return static_cast<char*>(clear ? std::calloc(n, 1) : std::malloc(n));
}

Handle MakeHandle(Size byteCount, bool clear) {
    // A negative size fails like an allocation failure: memFullErr and nullptr.
    if (byteCount < 0) {
        gMemError = memFullErr;
        return nullptr;
    }
    char* data = AllocateData(byteCount, clear);
    if (!data) {
        gMemError = memFullErr;
        return nullptr;
    }
    auto* block = new HandleBlock;
    block->data = data;
    block->size = byteCount;
    gMemError = noErr;
    return reinterpret_cast<Handle>(block);
}

Ptr MakePtr(Size byteCount, bool clear) {
    if (byteCount < 0) {
        gMemError = memFullErr;
        return nullptr;
    }
    Ptr p = AllocateData(byteCount, clear);
    gMemError = p ? noErr : memFullErr;
    return p;
}

}  // namespace

Handle NewHandle(Size byteCount) { return MakeHandle(byteCount, false); }
Handle NewHandleClear(Size byteCount) { return MakeHandle(byteCount, true); }

void DisposeHandle(Handle h) {
    gMemError = noErr;
    if (!h) return;
    HandleBlock* block = Block(h);
    // The disposer runs while the block and its data still exist, so it can read the link before
    // they are freed.
    if (block->isResource && gResourceDisposer) gResourceDisposer(h);
    std::free(block->data);
    delete block;
}

Size GetHandleSize(Handle h) {
    if (!h) {
        gMemError = nilHandleErr;
        return 0;
    }
    gMemError = noErr;
    // A purged or emptied handle answers 0 whatever size was stored.
    return Block(h)->data ? Block(h)->size : 0;
}

void SetHandleSize(Handle h, Size newSize) {
    if (!h) {
        gMemError = nilHandleErr;
        return;
    }
    HandleBlock* block = Block(h);
    // An emptied handle cannot be grown back here (nilHandleErr); ReallocateHandle gives it data
    // again.
    if (newSize < 0 || !block->data) {
        gMemError = newSize < 0 ? memFullErr : nilHandleErr;
        return;
    }
    // Shrinking to 0 keeps a 1-byte block so the handle still has a data pointer.
    char* grown = static_cast<char*>(std::realloc(block->data, size_t(newSize > 0 ? newSize : 1)));
    if (!grown) {
        gMemError = memFullErr;
        return;
    }
    block->data = grown;
    block->size = newSize;
    gMemError = noErr;
}

OSErr HandToHand(Handle* h) {
    // On success *h is replaced by the new copy; the original handle is left to the caller to
    // dispose.
    if (!h || !*h || !**h) return gMemError = nilHandleErr;
    Handle copy = NewHandle(GetHandleSize(*h));
    if (!copy) return gMemError;
    std::memcpy(*copy, **h, size_t(GetHandleSize(*h)));
    *h = copy;
    return gMemError = noErr;
}

OSErr PtrToHand(const void* src, Handle* dst, Size byteCount) {
    if (!dst || byteCount < 0) return gMemError = paramErr;
    Handle h = NewHandle(byteCount);
    if (!h) return gMemError;
    if (byteCount) std::memcpy(*h, src, size_t(byteCount));
    *dst = h;
    return gMemError = noErr;
}

OSErr PtrAndHand(const void* src, Handle dst, Size byteCount) {
    if (!dst || byteCount < 0) return gMemError = paramErr;
    // With a 10-byte dst and byteCount 5 the handle becomes 15 bytes and src lands at offset 10;
    // an emptied dst stops here with nilHandleErr from SetHandleSize.
    Size old = GetHandleSize(dst);
    SetHandleSize(dst, old + byteCount);
    if (gMemError != noErr) return gMemError;
    if (byteCount) std::memcpy(*dst + old, src, size_t(byteCount));
    return noErr;
}

OSErr HandAndHand(Handle src, Handle dst) {
    if (!src || !*src) return gMemError = nilHandleErr;
    // Copy first: src and dst may be the same handle, which the resize would move.
    std::string bytes(*src, size_t(GetHandleSize(src)));
    return PtrAndHand(bytes.data(), dst, Size(bytes.size()));
}

void EmptyHandle(Handle h) {
    if (!h) {
        gMemError = nilHandleErr;
        return;
    }
    // The master block survives, so h stays usable for ReallocateHandle; its state bits are kept.
    std::free(Block(h)->data);
    Block(h)->data = nullptr;
    Block(h)->size = 0;
    gMemError = noErr;
}

void ReallocateHandle(Handle h, Size byteCount) {
    if (!h || byteCount < 0) {
        gMemError = h ? memFullErr : nilHandleErr;
        return;
    }
    // The old contents are discarded, not copied, and the new bytes are uninitialized.
    char* data = AllocateData(byteCount, false);
    if (!data) {
        gMemError = memFullErr;
        return;
    }
    std::free(Block(h)->data);
    Block(h)->data = data;
    Block(h)->size = byteCount;
    gMemError = noErr;
}

// A null handle counts as empty.
bool IsEmptyHandle(Handle h) { return !h || !Block(h)->data; }

void HLock(Handle h) {
    if (h) Block(h)->state |= kHandleLockedBit;
}
void HUnlock(Handle h) {
    if (h) Block(h)->state &= SInt8(~kHandleLockedBit);
}
void HPurge(Handle h) {
    if (h) Block(h)->state |= kHandlePurgeableBit;
}
void HNoPurge(Handle h) {
    if (h) Block(h)->state &= SInt8(~kHandlePurgeableBit);
}
bool HIsLocked(Handle h) { return h && (Block(h)->state & kHandleLockedBit); }

SInt8 HGetState(Handle h) {
    if (!h) {
        gMemError = nilHandleErr;
        return 0;
    }
    gMemError = noErr;
    return SInt8(Block(h)->state | (Block(h)->isResource ? kHandleResourceBit : 0));
}

void HSetState(Handle h, SInt8 state) {
    if (!h) {
        gMemError = nilHandleErr;
        return;
    }
    // A resource bit in the given state is dropped; isResource changes only through
    // SetHandleResourceLink.
    Block(h)->state = SInt8(state & (kHandleLockedBit | kHandlePurgeableBit));
    gMemError = noErr;
}

OSErr MemError() { return gMemError; }

Ptr NewPtr(Size byteCount) { return MakePtr(byteCount, false); }
Ptr NewPtrClear(Size byteCount) { return MakePtr(byteCount, true); }

// Does not touch gMemError.
void DisposePtr(Ptr p) { std::free(p); }

void BlockMove(const void* src, void* dst, Size byteCount) {
    // memmove, so overlapping ranges copy correctly; a zero or negative count does nothing.
    if (byteCount > 0) std::memmove(dst, src, size_t(byteCount));
}
void BlockMoveData(const void* src, void* dst, Size byteCount) { BlockMove(src, dst, byteCount); }

void SetHandleResourceLink(Handle h, const ResourceHandleLink* link) {
    if (!h) return;
    // A null link clears the resource marking, so DisposeHandle then skips the disposer.
    Block(h)->isResource = link != nullptr;
    Block(h)->link = link ? *link : ResourceHandleLink{};
}

const ResourceHandleLink* GetHandleResourceLink(Handle h) {
    if (!h || !Block(h)->isResource) return nullptr;
    return &Block(h)->link;
}

void SetResourceHandleDisposer(ResourceHandleDisposer disposer) { gResourceDisposer = disposer; }
