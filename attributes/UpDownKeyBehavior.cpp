#include "attributes/UpDownKeyBehavior.h"

#include <algorithm>

#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/GridView.h"

void TUpDownKeyBehavior::DoKeyEvent(TToolboxEvent* event) {
    auto* grid = dynamic_cast<TGridView*>(GetOwner());
    ThrowIfBadAlloc_AC(grid);
    const UInt8 key = event ? event->GetCharCode() : 0;
    const SInt32 rows = grid->GetNumberOfRows();
    const SInt32 cols = grid->GetNumberOfCols();
    // A grid without a cell has none to select: the key is someone else's.
    if ((key != kCharUpArrow && key != kCharDownArrow) || rows < 1 || cols < 1) {
        TBehavior::DoKeyEvent(event);
        return;
    }
    CLongPoint_AC cell = grid->FirstSelectedCell();
    cell.v = std::clamp<SInt32>(key == kCharUpArrow ? cell.v - 1 : cell.v + 1, 1, rows);
    cell.h = std::clamp<SInt32>(cell.h, 1, cols);
    // A list hears of the change through its own selection, as it does of a click.
    if (auto* list = dynamic_cast<TTextListView*>(grid))
        list->SelectItem(cell.v, false, true, true);
    else
        grid->SelectCell(cell, false, true, true);
    grid->ScrollSelectionIntoView(true);
}
