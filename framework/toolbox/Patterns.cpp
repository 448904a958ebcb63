/*
 * Fills classic Pattern records. The QDGlobals getters copy named pattern constants out, and the
 * rest take a pattern's eight bytes from memory, a handle, a 'PAT#' list or a resource. Every
 * 'PAT#' access is bounded by ListCount, so no read goes past the list's bytes.
 */
#include "framework/toolbox/Patterns.h"

#include <algorithm>
#include <cstring>

#include "framework/toolbox/BigEndian.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/Resources.h"

// A null argument is allowed and returned as it came.
Pattern* GetQDGlobalsWhite(Pattern* pat) {
    if (pat) *pat = kWhitePattern;
    return pat;
}
Pattern* GetQDGlobalsLightGray(Pattern* pat) {
    if (pat) *pat = kLightGrayPattern;
    return pat;
}
Pattern* GetQDGlobalsGray(Pattern* pat) {
    if (pat) *pat = kGrayPattern;
    return pat;
}
Pattern* GetQDGlobalsDarkGray(Pattern* pat) {
    if (pat) *pat = kDarkGrayPattern;
    return pat;
}
Pattern* GetQDGlobalsBlack(Pattern* pat) {
    if (pat) *pat = kBlackPattern;
    return pat;
}

// Only the first eight bytes are used; a shorter block leaves pat unchanged.
bool PatternFromBytes(const void* data, size_t size, Pattern* pat) {
    if (!data || !pat || size < sizeof(pat->pat)) return false;
    std::memcpy(pat->pat, data, sizeof(pat->pat));
    return true;
}

bool PatternFromHandle(Handle h, Pattern* pat) {
    if (!h || !*h) return false;
    return PatternFromBytes(*h, size_t(GetHandleSize(h)), pat);
}

namespace {
// The number of patterns a 'PAT#' holds: its count word, but never more than its bytes hold.
size_t ListCount(const UInt8* bytes, size_t size) {
    if (!bytes || size < 2) return 0;
    SInt16 count = SInt16(GetBigEndian16(bytes));
    // The count word is signed, so 0x8000 and above read as no patterns. With 18 bytes and a count
    // of 5, the list holds (18 - 2) / 8 = 2.
    if (count <= 0) return 0;
    return std::min(size_t(count), (size - 2) / 8);
}
}  // namespace

std::vector<Pattern> PatternListFromBytes(const void* data, size_t size) {
    const UInt8* bytes = static_cast<const UInt8*>(data);
    std::vector<Pattern> out(ListCount(bytes, size));
    for (size_t i = 0; i < out.size(); ++i) std::memcpy(out[i].pat, bytes + 2 + 8 * i, 8);
    return out;
}

bool PatternListItem(const void* data, size_t size, SInt16 index, Pattern* pat) {
    const UInt8* bytes = static_cast<const UInt8*>(data);
    if (!pat || index < 1 || size_t(index) > ListCount(bytes, size)) return false;
    std::memcpy(pat->pat, bytes + 2 + 8 * size_t(index - 1), 8);
    return true;
}

PatHandle GetPattern(SInt16 patID) {
    Handle h = GetResource('PAT ', patID);
    // A 'PAT ' shorter than a pattern is no pattern: callers read 8 bytes from it.
    if (h && *h && GetHandleSize(h) < Size(sizeof(Pattern::pat))) return nullptr;
    return h;
}

// thePat keeps its old contents when the list is missing or index is outside 1 to the count.
void GetIndPattern(Pattern* thePat, SInt16 patListID, SInt16 index) {
    Handle h = GetResource('PAT#', patListID);
    if (!h || !*h) return;
    PatternListItem(*h, size_t(GetHandleSize(h)), index, thePat);
}
