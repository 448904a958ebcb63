/*
 * Reads and edits 'STR#' images: a big-endian 16-bit count, then that many length-prefixed
 * strings. EndOfStrings checks an image against its size, and ParseStringList builds texts only
 * from a checked image. CStrListRsrc_VX makes the given resource file current, holds that list
 * unpurgeable, and appends to or empties it in memory, marking it changed. Release writes a
 * changed list when fWriteOnRelease is set; LetGo, also called by the destructor, lets the handle
 * go and restores the file that was current before.
 */
#include "app/StrListRsrc_VX.h"

#include <cstring>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

namespace {

constexpr SInt16 kMaxItems = 0x7FFF;

// The offset just past the last string the count announces; 0 for a malformed image.
size_t EndOfStrings(const UInt8* bytes, size_t size, SInt16* count) {
    if (size < 2) return 0;
    *count = SInt16((bytes[0] << 8) | bytes[1]);
    if (*count < 0) return 0;
    size_t at = 2;
    for (SInt16 i = 0; i < *count; ++i) {
        // Each string's length byte and bytes must lie inside size. With size 6, count 1 and a
        // length byte of 3, at reaches 6 and 6 is returned. A zero count returns 2, so an empty
        // list is well formed.
        if (at >= size || at + 1 + bytes[at] > size) return 0;
        at += 1 + bytes[at];
    }
    return at;
}

}  // namespace

std::optional<std::vector<CStr255_AC>> ParseStringList(const UInt8* bytes, size_t size) {
    SInt16 count = 0;
    // The image is checked in full before any text is read from it.
    if (!bytes || EndOfStrings(bytes, size, &count) == 0) return std::nullopt;
    std::vector<CStr255_AC> items;
    size_t at = 2;
    for (SInt16 i = 0; i < count; ++i) {
        items.push_back(CStr255_AC::FromPascal(bytes + at));
        at += 1 + bytes[at];
    }
    return items;
}

std::optional<std::vector<CStr255_AC>> ParseStringList(Handle h) {
    if (!h || !*h) return std::nullopt;
    return ParseStringList(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)));
}

CStrListRsrc_VX::CStrListRsrc_VX(SInt16 id, SInt16 refNum, const CStr255_AC& name)
    : fName(name), fID(id), fRefNum(refNum), fSavedResFile(CurResFile()) {
    UseResFile(refNum);
    fHandle = Get1Resource(kStrListType, id);
    if (fHandle) HNoPurge(fHandle);
}

CStrListRsrc_VX::~CStrListRsrc_VX() {
    if (!fReleased) LetGo();
}

SInt16 CStrListRsrc_VX::AppendString(const CStr255_AC& text) {
    const UInt8 length = text.Length();
    if (fHandle) {
        // An empty or purged handle gives -1.
        if (!*fHandle || GetHandleSize(fHandle) == 0) return -1;
        Size size = GetHandleSize(fHandle);
        SInt16 count = 0;
        size_t end = EndOfStrings(reinterpret_cast<const UInt8*>(*fHandle), size_t(size), &count);
        if (end == 0) ThrowException_AC(kMalformedStrListErr, "the string list's count does not match its strings");
        // The count is capped at 0x7FFF; a full list gives -1.
        if (count >= kMaxItems) return -1;
        // Padding after the strings would otherwise sit between the old strings and the new one.
        SetHandleSize(fHandle, Size(end) + 1 + length);
        if (MemError() != noErr) return -1;
        UInt8* bytes = reinterpret_cast<UInt8*>(*fHandle);
        bytes[end] = length;
        std::memcpy(bytes + end + 1, text.Chars(), length);
        ++count;
        // The new count is written back big-endian.
        bytes[0] = UInt8(UInt16(count) >> 8);
        bytes[1] = UInt8(count);
        ChangedResource(fHandle);
        ThrowIfResError_AC();
        // The new count is also the 1-based index of the appended string.
        return count;
    }
    // Without a list a new one is made: two count bytes holding 1, then the length byte and the
    // text.
    Handle h = NewHandle(Size(length) + 3);
    if (!h) return -1;
    UInt8* bytes = reinterpret_cast<UInt8*>(*h);
    bytes[0] = 0;
    bytes[1] = 1;
    bytes[2] = length;
    std::memcpy(bytes + 3, text.Chars(), length);
    AddResource(h, kStrListType, fID, fName.Pascal());
    // The handle is disposed here because it did not become a resource.
    if (ResError() != noErr) {
        OSErr error = ResError();
        DisposeHandle(h);
        ThrowIfError_AC(error, ResErrorMessage());
    }
    fHandle = h;
    // The resource is marked purgeable in the file, while HNoPurge keeps this copy in memory as
    // long as it is held.
    SetResAttrs(h, resPurgeable);
    ChangedResource(h);
    HNoPurge(h);
    ThrowIfResError_AC();
    return 1;
}

void CStrListRsrc_VX::ClearAll() {
    if (!fHandle) return;
    // Only the count remains, set to 0.
    SetHandleSize(fHandle, 2);
    ThrowIfMemError_AC();
    UInt8* bytes = reinterpret_cast<UInt8*>(*fHandle);
    bytes[0] = bytes[1] = 0;
    ChangedResource(fHandle);
    ThrowIfResError_AC();
}

void CStrListRsrc_VX::Release() {
    if (fReleased) return;
    // Only a list marked changed is written.
    if (fWriteOnRelease && fHandle && (GetResAttrs(fHandle) & resChanged)) {
        WriteResource(fHandle);
        ThrowIfResError_AC();
    }
    LetGo();
}

void CStrListRsrc_VX::LetGo() {
    // The flag is set first, so the destructor does not let go a second time.
    fReleased = true;
    if (fHandle) {
        HPurge(fHandle);
        // A list changed and not written cannot be released without losing the change; it
        // stays with its file, which writes it when it is updated or closed.
        if (!(GetResAttrs(fHandle) & resChanged)) ReleaseResource(fHandle);
        fHandle = nullptr;
    }
    // Restores the resource file that was current at construction.
    UseResFile(fSavedResFile);
}
