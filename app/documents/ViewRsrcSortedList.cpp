/*
 * Orders view-resource managers for the sorted list. Compare puts ISO resources first, then sorts
 * by resource type taken as an unsigned four-character code, then by the chosen primary key, with
 * the other key as the tie-breaker.
 */
#include "app/documents/ViewRsrcSortedList.h"

#include "framework/foundation/TextUtils_AC.h"

namespace {

template <class T>
CompareResult_AC Order(const T& a, const T& b) {
    // Three-way result built from operator< alone, so T needs only that operator; equal when
    // neither value is less than the other.
    return a < b ? kItemLessThan_AC : b < a ? kItemGreaterThan_AC : kItemEqual_AC;
}

}  // namespace

CompareResult_AC CViewRsrcSortedList::CompareByNum(const CVBCManager& a, const CVBCManager& b) {
    // Cast to signed so that ID -1 sorts before 0 and 128, where as unsigned it would come last as
    // 65535.
    return Order(SInt16(a.GetRsrcID()), SInt16(b.GetRsrcID()));
}

CompareResult_AC CViewRsrcSortedList::CompareByName(const CVBCManager& a, const CVBCManager& b) {
    CStr255_AC nameA = a.GetRsrcName();
    CStr255_AC nameB = b.GetRsrcName();
    UprMAName(nameA);
    UprMAName(nameB);
    const SInt16 order = CPascalStrCompare(nameA, nameB);
    return order < 0 ? kItemLessThan_AC : order > 0 ? kItemGreaterThan_AC : kItemEqual_AC;
}

CompareResult_AC CViewRsrcSortedList::Compare(const CVBCManager* item1, const CVBCManager* item2) const {
    const CVBCManager& a = *item1;
    const CVBCManager& b = *item2;
    // An ISO resource precedes any non-ISO one, whatever its type, ID or name.
    if (a.IsISO() != b.IsISO()) return a.IsISO() ? kItemLessThan_AC : kItemGreaterThan_AC;
    // 'View' precedes 'view' because 'V' (0x56) is below 'v' (0x76) in the code's high byte.
    if (CompareResult_AC byType = Order(UInt32(a.GetRsrcType()), UInt32(b.GetRsrcType())); byType != kItemEqual_AC)
        return byType;
    const CompareResult_AC first = fSortByName ? CompareByName(a, b) : CompareByNum(a, b);
    // A tie on the primary key falls to the other key, so only resources with the same type, ID
    // and name compare equal.
    return first != kItemEqual_AC ? first : fSortByName ? CompareByNum(a, b) : CompareByName(a, b);
}
