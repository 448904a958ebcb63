/*
 * Copies a view's direct subviews into a snapshot at construction, reversed for backwards; Reset
 * points at the first, and Next walks the snapshot until it runs out.
 */
#include "app/manager/SubViewListIterator.h"

#include <algorithm>

#include "framework/views/View.h"

CSubViewListIterator::CSubViewListIterator(const TView* view, bool forward) {
    if (view)
        for (SInt32 i = 0; i < view->CountSubViews(); ++i) fSnapshot.push_back(view->GetSubView(i));
    if (!forward) std::reverse(fSnapshot.begin(), fSnapshot.end());
    Reset();
}

void CSubViewListIterator::Reset() {
    fIndex = 0;
    fCurrent = fSnapshot.empty() ? nullptr : fSnapshot.front();
}

TView* CSubViewListIterator::Next() {
    // Once past the last view, fIndex stops growing and every later call returns null.
    if (!fCurrent) return nullptr;
    ++fIndex;
    fCurrent = fIndex < fSnapshot.size() ? fSnapshot[fIndex] : nullptr;
    return fCurrent;
}
