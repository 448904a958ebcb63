/*
 * Shows the document's view resources as a grid, one row for each manager in a sorted list, and
 * turns menu commands and selection into Open calls on the managers of the selected rows.
 * TViewWindow holds the list and passes it to its TVVTextListView. The list view keeps its row
 * count in step with the list, refuses rows of 2.0 resources, and draws each manager's type, ID
 * and name across its three columns.
 */
#include "app/ViewWindow.h"

#include <set>

#include "app/VBCManager.h"

#include "app/ViewRsrcSortedList.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/menus/CommandStates.h"
#include "streams/EditorSettings.h"

void TViewWindow::DoPostCreate(TDocument* document) {
    TViewerWindow::DoPostCreate(document);
    // Creation throws when the window's grid is not a TVVTextListView.
    fListView = dynamic_cast<TVVTextListView*>(fGridView);
    ThrowIfBadAlloc_AC(fListView);
}

void TViewWindow::SetViewRsrcList(CViewRsrcSortedList* list) {
    fViewRsrcList = list;
    if (fListView) fListView->SetViewRsrcList(list);
}

bool TViewWindow::IsListEmpty() const { return !fViewRsrcList || fViewRsrcList->GetSize() == 0; }

void TViewWindow::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cShowWorksheet:
            if (!IsListEmpty()) showWorksheet();
            break;
        case cShowHierarchy: showHierarchy(); break;
        case cShowRez: showRez(); break;
        default: TViewerWindow::DoMenuCommand(command); break;
    }
}

// A last selected row below 1 is treated as no selection.
bool TViewWindow::IsRowSelected() const { return !IsListEmpty() && fListView && fListView->LastSelectedCell().v >= 1; }

void TViewWindow::DoSetupMenus() {
    TViewerWindow::DoSetupMenus();
    const bool selected = IsRowSelected();
    Enable(cShowWorksheet, selected);
    // Hierarchy and Rez windows are offered only in edit mode, while the worksheet is offered in
    // both modes.
    Enable(cShowHierarchy, gEditMode && selected);
    Enable(cShowRez, gEditMode && selected);
}

void TViewWindow::ForEachSelectedManager(void (CVBCManager::*action)()) {
    if (IsListEmpty() || !fListView) return;
    // One per selected row, top to bottom, whichever of its cells a click selected.
    std::set<SInt32> rows;
    // The std::set merges the cells of one row into a single entry.
    fListView->ForEachSelectedCell([&](const CLongPoint_AC& cell) { rows.insert(cell.v); });
    for (SInt32 row : rows) {
        CVBCManager* manager = fViewRsrcList->At(row);
        // A row with no manager throws instead of being skipped.
        ThrowIfBadAlloc_AC(manager);
        (manager->*action)();
    }
    fListView->ForceRedraw();
}

void TViewWindow::showWorksheet() { ForEachSelectedManager(&CVBCManager::OpenWorksheetWindow); }
void TViewWindow::showHierarchy() { ForEachSelectedManager(&CVBCManager::OpenHierarchyWindow); }
void TViewWindow::showRez() { ForEachSelectedManager(&CVBCManager::OpenDotRWindow); }

void TVVTextListView::SetViewRsrcList(CViewRsrcSortedList* list) {
    fViewRsrcList = list;
    UpdateRows();
}

bool TVVTextListView::IsEmptyList() const { return !fViewRsrcList || fViewRsrcList->GetSize() == 0; }

void TVVTextListView::UpdateRows() {
    // An empty list keeps one row for the empty-list note. Example: five rows for a list of three
    // deletes rows 4 and 5, and two rows for a list of five inserts three rows before row 3.
    const SInt32 wanted = IsEmptyList() ? 1 : fViewRsrcList->GetSize();
    const SInt32 have = GetNumberOfRows();
    if (have < wanted) InsRowBefore(have + 1, wanted - have, RowHeight());
    if (have > wanted) DelRowAt(wanted + 1, have - wanted);
    ForceRedraw();
}

bool TVVTextListView::CanSelectCell(const CLongPoint_AC& cell) const {
    if (IsEmptyList()) return false;
    const CVBCManager* manager = fViewRsrcList->At(cell.v);
    // Rows of 2.0 'view' resources can never be selected.
    if (manager && manager->GetRsrcType() == kOldViewResourceType) return false;
    return TViewerGridView::CanSelectCell(cell);
}

void TVVTextListView::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    if (CanSelectCell(cell)) {
        SelectRow(cell.v, extend, highlight, select);
        return;
    }
    // When the last row cannot be selected, as the right or down arrow can reach it, the nearest
    // selectable row above it is selected instead; any other unselectable row selects nothing.
    if (cell.v != GetNumberOfRows()) return;
    for (SInt32 row = cell.v - 1; row >= 1; --row)
        if (CanSelectCell(CLongPoint_AC(1, row))) {
            SelectRow(row, extend, highlight, select);
            return;
        }
}

CStr255_AC TVVTextListView::GetText(const CLongPoint_AC& cell) const {
    if (IsEmptyList()) return TViewerGridView::GetText(cell);
    const CVBCManager* manager = fViewRsrcList->At(cell.v);
    if (!manager) return {};
    switch (cell.h) {
        case 1: return manager->GetRsrcTypeStr();
        case 2: {
            CStr255_AC id;
            NumToString(manager->GetRsrcID(), id);
            return id;
        }
        // The name is shown after a leading space.
        case 3: return CStr255_AC(" " + manager->GetRsrcName().ToString());
        default: return {};
    }
}
