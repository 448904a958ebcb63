/*
 * Implements the resource record and its sorted list. A record owns its data handle unless told
 * otherwise, and its destructor reads the handle's attributes to choose between disposing of a
 * detached handle and releasing a resource. CopyOfResource builds a record from a live resource,
 * taking its bytes as the file stores them or, for a detached handle, a plain copy. The list
 * orders first by type and then by ID or name according to fSortByName; FindByName re-sorts by
 * name for one search and then restores ID order.
 */
#include "app/util/RsrcInfo.h"

#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/toolbox/Resources.h"

CRsrcInfo::CRsrcInfo(Handle data, SInt16 rsrcID, const CStr255_AC& name, ResType rsrcType)
    : fData(data), fRsrcID(rsrcID), fName(name), fRsrcType(rsrcType) {}

CRsrcInfo::CRsrcInfo(const CRsrcInfo& other)
    : fRsrcID(other.fRsrcID), fName(other.fName), fRsrcType(other.fRsrcType), fAttributes(other.fAttributes) {
    // A source without data, or whose handle has been purged, leaves the copy with no data.
    if (!other.fData || !*other.fData) return;
    Handle copy = other.fData;
    // On failure the exception leaves fData null, so the destructor has nothing to free.
    ThrowIfError_AC(HandToHand(&copy), "no memory for a copy of the resource data");
    fData = copy;
}

std::unique_ptr<CRsrcInfo> CopyOfResource(Handle h, ResType type, SInt16 id) {
    if (!h) return nullptr;
    const SInt16 attributes = GetResAttrs(h);
    // A compressed resource is copied as its file keeps it, which needs no loading.
    if (!*h && (attributes < 0 || !(attributes & resCompressed))) LoadResource(h);
    // A resource that still has no bytes after loading gives no record.
    if (!*h && (attributes < 0 || !(attributes & resCompressed))) return nullptr;
    Str255 name = {0};
    ResID foundID = 0;
    ResType foundType = 0;
    GetResInfo(h, &foundID, &foundType, name);
    Handle copy = h;
    // Negative attributes are treated as a handle that is not a resource, whose bytes are copied
    // plainly.
    if (attributes >= 0) {
        copy = CopyResourceAsStored(h);
        if (!copy)
            ThrowIfError_AC(ResError() != noErr ? ResError() : memFullErr, "no memory for a copy of the resource");
    } else {
        ThrowIfError_AC(HandToHand(&copy), "no memory for a copy of the resource");
    }
    auto record = std::make_unique<CRsrcInfo>(copy, id, CStr255_AC::FromPascal(name), type);
    // The changed bit is cleared so that the copy does not carry the source's unsaved-change mark.
    if (attributes >= 0) record->SetAttributes(SInt16(attributes & ~resChanged));
    return record;
}

CRsrcInfo::~CRsrcInfo() {
    if (!fData || !fOwnsData) return;
    // Negative attributes mark a detached handle, which is disposed of; a resource handle is
    // released instead.
    if (GetResAttrs(fData) < 0)
        DisposeHandle(fData);
    else
        ReleaseResource(fData);
}

namespace {
template <class T>
CompareResult_AC CompareValues(T a, T b) {
    // Only operator< is used: two values are equal when neither is less than the other.
    return a < b ? kItemLessThan_AC : b < a ? kItemGreaterThan_AC : kItemEqual_AC;
}
}  // namespace

CompareResult_AC CRsrcSortedList::CompareByNum(const CRsrcInfo* item1, const CRsrcInfo* item2) {
    return CompareValues(item1->GetRsrcID(), item2->GetRsrcID());
}

CompareResult_AC CRsrcSortedList::CompareByResType(const CRsrcInfo* item1, const CRsrcInfo* item2) {
    // Types are compared as unsigned 32-bit values.
    return CompareValues<UInt32>(item1->GetRsrcType(), item2->GetRsrcType());
}

CompareResult_AC CRsrcSortedList::CompareByName(const CRsrcInfo* item1, const CRsrcInfo* item2) {
    // The sign of CPascalStrCompare's result, measured against 0, becomes the three-way result.
    return CompareValues<SInt16>(CPascalStrCompare(item1->GetName(), item2->GetName()), 0);
}

CompareResult_AC CRsrcSortedList::Compare(const CRsrcInfo* item1, const CRsrcInfo* item2) const {
    // A difference in type decides the order; only equal types fall through to the second key.
    if (CompareResult_AC byType = CompareByResType(item1, item2)) return byType;
    if (fSortByName) {
        CompareResult_AC byName = CompareByName(item1, item2);
        return byName ? byName : CompareByNum(item1, item2);
    }
    CompareResult_AC byNum = CompareByNum(item1, item2);
    return byNum ? byNum : CompareByName(item1, item2);
}

ArrayIndex_AC CRsrcSortedList::FindByName(const CRsrcInfo* key) {
    if (fSortByName) return Search(key);
    fSortByName = true;
    Sort();
    // The record pointer is kept instead of its index, because the re-sort into ID order moves it;
    // GetIndex finds its new place.
    const CRsrcInfo* found = At(Search(key));
    fSortByName = false;
    Sort();
    return found ? GetIndex(found) : kEmptyIndex_AC;
}
