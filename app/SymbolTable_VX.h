// The label symbol table: the labels of the shared style files by text, for the label menus.
#pragma once

#include "framework/toolbox/MacTypes.h"

class CSymbolTable_VX {
public:
    explicit CSymbolTable_VX(SInt32 buckets) : fBuckets(buckets > 0 ? buckets : 1) {}
    virtual ~CSymbolTable_VX() = default;
    CSymbolTable_VX(const CSymbolTable_VX&) = delete;
    CSymbolTable_VX& operator=(const CSymbolTable_VX&) = delete;

    SInt32 GetBucketCount() const { return fBuckets; }
    void DeleteTable() {}

private:
    SInt32 fBuckets;
};

inline constexpr SInt32 kSymbolTableBuckets = 4096;
inline CSymbolTable_VX* gSymbolTable = nullptr;
