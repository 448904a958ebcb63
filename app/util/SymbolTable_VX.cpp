/*
 * Fills and queries the label symbol table. AddEntry wraps each text, with its list ID and index,
 * in a heap item that it hands to the table. StringExists looks a text up through a probe item on
 * the stack. Both go through the base table's byte-sum hash and its Compare by text.
 */
#include "app/util/SymbolTable_VX.h"

#include <memory>

#include "framework/toolbox/TextUtils.h"

// A bucket count of 0 becomes 1, so the modulo in SymbolHashProc never divides by zero.
CSymbolTable_VX::CSymbolTable_VX(UInt32 buckets)
    : CHashTable_VX<CRsrcStrListItem*>(
          SInt32(std::max<UInt32>(buckets, 1)), [this](CRsrcStrListItem* const& item) { return SymbolHashProc(item); },
          true),
      fBucketCount(std::max<UInt32>(buckets, 1)) {}

bool CSymbolTable_VX::Compare(CRsrcStrListItem* const& a, CRsrcStrListItem* const& b) const {
    return CompareText(a->GetString().View(), b->GetString().View()) == 0;
}

SInt32 CSymbolTable_VX::SymbolHashProc(const CRsrcStrListItem* item) const {
    UInt32 sum = 0;
    // For example, "abc" sums to 97+98+99 = 294, which is bucket 294 of 4096.
    for (unsigned char c : item->GetString().View()) sum += c;
    return SInt32(sum % fBucketCount);
}

void CSymbolTable_VX::AddEntry(const CStr255_AC& text, SInt16 id, SInt16 index) {
    auto item = std::make_unique<CRsrcStrListItem>(text, id, index);
    if (FindElement(item.get())) return;
    AddElement(item.release());
}

bool CSymbolTable_VX::StringExists(const CStr255_AC& text, SInt16* id, SInt16* index) {
    CRsrcStrListItem probe(text, 0, 0);
    CHashTableLink* link = FindElement(&probe);
    if (!link) return false;
    if (id) *id = link->GetElement()->GetID();
    if (index) *index = link->GetElement()->GetIndex();
    return true;
}
