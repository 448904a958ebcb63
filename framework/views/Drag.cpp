/*
 * Keeps a drag's items and their flavors, plus one current drag that all code shares. CCurrentDrag
 * sets the current drag and restores the one before, so nested scopes unwind in order.
 */
#include "framework/views/Drag.h"

#include <algorithm>

#include "framework/foundation/Exceptions_AC.h"

namespace {
CDrag* pCurrentDrag = nullptr;  // not owned
}  // namespace

const CDragFlavor* CDragItem::FindFlavor(FlavorType type) const {
    auto it = std::find_if(fFlavors.begin(), fFlavors.end(), [type](const CDragFlavor& f) { return f.fType == type; });
    return it == fFlavors.end() ? nullptr : &*it;
}

void CDrag::AddFlavor(SInt32 item, FlavorType type, std::string_view data) {
    // Items run from 1 to count + 1. With 2 items, item 3 appends a new one and item 4 throws.
    if (item < 1 || item > CountItems() + 1) ThrowException_AC(paramErr, "no such drag item");
    if (item == CountItems() + 1) fItems.emplace_back();
    CDragItem& target = fItems[size_t(item - 1)];
    for (CDragFlavor& f : target.fFlavors)
        if (f.fType == type) {
            f.fData = std::string(data);
            return;
        }
    target.fFlavors.push_back(CDragFlavor{type, std::string(data)});
}

CDrag* CDrag::GetCurrent() { return pCurrentDrag; }

CCurrentDrag::CCurrentDrag(CDrag& drag) : fPrevious(pCurrentDrag) { pCurrentDrag = &drag; }
CCurrentDrag::~CCurrentDrag() { pCurrentDrag = fPrevious; }

bool CDragItemIterator::AllHaveFlavor(FlavorType type) const {
    // An empty drag answers false, not a vacuous true.
    if (fDrag->CountItems() == 0) return false;
    for (SInt32 i = 1; i <= fDrag->CountItems(); ++i)
        if (!fDrag->GetItem(i).FindFlavor(type)) return false;
    return true;
}
