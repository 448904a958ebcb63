/*
 * Reads and builds string-list resources of kStrListType. ParseStringList turns an image into
 * strings and refuses one whose strings fall short of its count. CStrListRsrc_VX makes its file
 * current when it is built and keeps the list's handle from being purged while it appends or
 * clears. Release writes a changed list when fWriteOnRelease is set, then lets go; LetGo makes the
 * handle purgeable again and makes the earlier file current again. The destructor lets go when
 * Release was not called.
 */
#include "app/util/StrListRsrc_VX.h"

#include <cstring>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"
#include "framework/toolbox/StringListImage.h"

namespace {

constexpr SInt16 kMaxItems = 0x7FFF;

// The image's items when it holds every one its count announces.
std::optional<CStringListImage> WholeList(const UInt8* bytes, size_t size) {
    auto list = ReadStringListImage({bytes, size});
    if (!list || !list->IsWhole()) return std::nullopt;
    return list;
}

// The offset just past the last string of a whole image.
size_t EndOfStrings(const UInt8* bytes, const CStringListImage& list) {
    // With no items, the strings end just after the 2-byte count word.
    return list.fItems.empty() ? 2 : size_t(list.fItems.back().data() + list.fItems.back().size() - bytes);
}

}  // namespace

std::optional<std::vector<CStr255_AC>> ParseStringList(const UInt8* bytes, size_t size) {
    if (!bytes) return std::nullopt;
    auto list = WholeList(bytes, size);
    if (!list) return std::nullopt;
    std::vector<CStr255_AC> items;
    for (std::span<const UInt8> item : list->fItems)
        items.emplace_back(std::string_view(reinterpret_cast<const char*>(item.data()), item.size()));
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
        // A purged or empty handle cannot be appended to; -1 is the refusal.
        if (!*fHandle || GetHandleSize(fHandle) == 0) return -1;
        Size size = GetHandleSize(fHandle);
        const auto* image = reinterpret_cast<const UInt8*>(*fHandle);
        auto list = WholeList(image, size_t(size));
        if (!list) ThrowException_AC(kMalformedStrListErr, "the string list's count does not match its strings");
        SInt16 count = SInt16(list->fCount);
        const size_t end = EndOfStrings(image, *list);
        // 0x7FFF is the largest count the signed 16-bit count word holds.
        if (count >= kMaxItems) return -1;
        // Padding after the strings would otherwise sit between the old strings and the new one.
        SetHandleSize(fHandle, Size(end) + 1 + length);
        if (MemError() != noErr) return -1;
        UInt8* bytes = reinterpret_cast<UInt8*>(*fHandle);
        // The new string is a length byte followed by its characters: with end 10 and "abc", the
        // handle grows to 14 bytes, byte 10 holds 3 and bytes 11 to 13 hold the characters.
        bytes[end] = length;
        std::memcpy(bytes + end + 1, text.Chars(), length);
        ++count;
        // The count word at offset 0 is rewritten big-endian.
        PutBigEndian16(bytes, UInt16(count));
        ChangedResource(fHandle);
        ThrowIfResError_AC();
        return count;
    }
    // A new list is a count word of 1, then the length byte and the characters: 3 bytes plus the
    // text.
    Handle h = NewHandle(Size(length) + 3);
    if (!h) return -1;
    UInt8* bytes = reinterpret_cast<UInt8*>(*h);
    bytes[0] = 0;
    bytes[1] = 1;
    bytes[2] = length;
    std::memcpy(bytes + 3, text.Chars(), length);
    AddResource(h, kStrListType, fID, fName.Pascal());
    // The handle is disposed of here before the throw, because the resource map did not take it.
    if (ResError() != noErr) {
        OSErr error = ResError();
        DisposeHandle(h);
        ThrowIfError_AC(error, ResErrorMessage());
    }
    fHandle = h;
    // SetResAttrs replaces every attribute, so ChangedResource must follow it or the changed bit
    // would be lost; HNoPurge then holds the handle while this object uses it.
    SetResAttrs(h, resPurgeable);
    ChangedResource(h);
    HNoPurge(h);
    ThrowIfResError_AC();
    return 1;
}

void CStrListRsrc_VX::ClearAll() {
    if (!fHandle) return;
    // Only the count word remains, and it is set to zero.
    SetHandleSize(fHandle, 2);
    ThrowIfMemError_AC();
    UInt8* bytes = reinterpret_cast<UInt8*>(*fHandle);
    bytes[0] = bytes[1] = 0;
    ChangedResource(fHandle);
    ThrowIfResError_AC();
}

void CStrListRsrc_VX::Release() {
    if (fReleased) return;
    // The list is written only when its changed attribute is set.
    if (fWriteOnRelease && fHandle && (GetResAttrs(fHandle) & resChanged)) {
        WriteResource(fHandle);
        ThrowIfResError_AC();
    }
    LetGo();
}

void CStrListRsrc_VX::LetGo() {
    // The flag is set first so that the destructor does not let go a second time.
    fReleased = true;
    if (fHandle) {
        HPurge(fHandle);
        // A list changed and not written cannot be released without losing the change; it
        // stays with its file, which writes it when it is updated or closed.
        if (!(GetResAttrs(fHandle) & resChanged)) ReleaseResource(fHandle);
        fHandle = nullptr;
    }
    // The file that was current when the object was built becomes current again.
    UseResFile(fSavedResFile);
}
