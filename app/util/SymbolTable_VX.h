// The label symbol table: every string of the shared style files' 'STR#' lists by its text, so
// that a label typed on a panel is found again as a list ID and an item index.
#pragma once

#include "app/util/HashTable_VX.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"

// One string of a list: its text, the list's ID and its 1-based index there.
class CRsrcStrListItem {
public:
    CRsrcStrListItem(const CStr255_AC& text, SInt16 id, SInt16 index) : fString(text), fID(id), fIndex(index) {}
    virtual ~CRsrcStrListItem() = default;

    const CStr255_AC& GetString() const { return fString; }
    SInt16 GetID() const { return fID; }
    SInt16 GetIndex() const { return fIndex; }

private:
    CStr255_AC fString;
    SInt16 fID = 0;
    SInt16 fIndex = 0;
};

class CSymbolTable_VX : public CHashTable_VX<CRsrcStrListItem*> {
public:
    // Owns its items. Each table hashes with its own bucket count.
    explicit CSymbolTable_VX(UInt32 buckets);

    // Texts are equal as the system's text comparison finds them.
    bool Compare(CRsrcStrListItem* const& a, CRsrcStrListItem* const& b) const override;
    // The sum of the text's bytes modulo the bucket count; the empty text is bucket 0.
    SInt32 SymbolHashProc(const CRsrcStrListItem* item) const;

    // The first entry of a text stays: a later equal text is dropped.
    void AddEntry(const CStr255_AC& text, SInt16 id, SInt16 index);
    // Whether the text is there; when it is, its list ID and index.
    bool StringExists(const CStr255_AC& text, SInt16* id, SInt16* index);

private:
    UInt32 fBucketCount;
};

inline constexpr UInt32 kSymbolTableBuckets = 4096;
inline CSymbolTable_VX* gSymbolTable = nullptr;
