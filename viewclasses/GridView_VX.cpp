/*
 * Supplies the sample texts of the edit-mode grid and list. It registers each edit-mode class
 * under its signature and each plain twin by name.
 */
#include "viewclasses/GridView_VX.h"

#include <string>

#include "viewclasses/ViewClassUnits.h"

CStr255_AC TTextGridView_VX::GetText(const CLongPoint_AC& cell) const {
    // The row comes from v and the column from h: a cell with v 2 and h 5 gives "(r2, c5)".
    return CStr255_AC("(r" + std::to_string(cell.v) + ", c" + std::to_string(cell.h) + ")");
}

// The item number is used as passed, with no offset, so item 0 gives "Item 0".
CStr255_AC TTextListView_VX::GetItemText(SInt32 item) const { return CStr255_AC("Item " + std::to_string(item)); }

void InitUGridView_VX() {
    RegisterEditModeClass<TTextGridView_VX>("TTextGridView_VX", 'txtg');
    RegisterPlainTwin<TTextGridView_MA>("TTextGridView_MA");
    RegisterEditModeClass<TTextListView_VX>("TTextListView_VX", 'lstg');
    RegisterPlainTwin<TTextListView_MA>("TTextListView_MA");
}
