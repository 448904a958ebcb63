// The view resources of a document in the order of its view list: ISO resources first, then by
// type ('View' before 'view'), then by ID and name, or by name and ID when the document sorts
// its list by name. The list owns its managers: FreeAll deletes them.
#pragma once

#include "app/manager/VBCManager.h"
#include "framework/foundation/SortedList_AC.h"

class CViewRsrcSortedList : public TemplateSortedList_AC<CVBCManager> {
public:
    ~CViewRsrcSortedList() override { FreeAll(); }

    bool GetSortByName() const { return fSortByName; }
    // Only stores the order; Sort puts the list in it.
    void SetSortByName(bool byName) { fSortByName = byName; }

    CompareResult_AC Compare(const CVBCManager* item1, const CVBCManager* item2) const override;
    // Signed 16-bit IDs; names upper-cased as the framework's names are and compared in the
    // system's order, so that names differing only in case compare equal.
    static CompareResult_AC CompareByNum(const CVBCManager& a, const CVBCManager& b);
    static CompareResult_AC CompareByName(const CVBCManager& a, const CVBCManager& b);

private:
    bool fSortByName = false;
};
