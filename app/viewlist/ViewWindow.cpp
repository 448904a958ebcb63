/*
 * Runs a document's view list window. TViewWindow turns menu commands, palette buttons and the
 * delete key into undoable list commands that it posts to the application, or into actions on each
 * selected row's manager. TVVTextListView fills the grid from the document's sorted list. The
 * window and its list view point at the same CViewRsrcSortedList, which they do not own;
 * SetViewRsrcList passes it on, and UpdateRows keeps one grid row per resource, so row n is the
 * list's element n. Commands that change the document are checked against ViewListEditsAllowed,
 * both in CommandState and before the delete key posts a clear.
 */
#include "app/viewlist/ViewWindow.h"

#include <algorithm>

#include "app/documents/ProtoDocument.h"
#include "app/manager/VBCManager.h"
#include "app/viewlist/ViewListCommands.h"
#include "app/documents/ViewRsrcSortedList.h"
#include "framework/application/Application.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Cursors.h"
#include "streams/EditorSettings.h"

namespace {
// The character code the delete key gives; any other key, and a null event, go to the base window
// unchanged.
constexpr UInt8 kDeleteChar = 8;
// DoNewView appends the row count plus one, so a list of 3 rows proposes "No Name-4".
constexpr char kNewViewName[] = "No Name-";
}  // namespace

void TViewWindow::DoPostCreate(TDocument* document) {
    TViewerWindow::DoPostCreate(document);
    // The base window found the grid. A grid of any other class casts to null, and the throw that
    // follows stops the window from being used without its list view.
    fListView = dynamic_cast<TVVTextListView*>(fGridView);
    ThrowIfBadAlloc_AC(fListView);
}

void TViewWindow::SetViewRsrcList(CViewRsrcSortedList* list) {
    fViewRsrcList = list;
    // Before DoPostCreate there is no list view yet. The palette is updated in any case, since its
    // buttons depend on whether the list has rows.
    if (fListView) fListView->SetViewRsrcList(list);
    UpdatePalette();
}

// A window with no list yet counts as empty, which keeps the row buttons and row commands off.
bool TViewWindow::IsListEmpty() const { return !fViewRsrcList || fViewRsrcList->GetSize() == 0; }

TProtoDocument* TViewWindow::GetProtoDocument() const { return dynamic_cast<TProtoDocument*>(GetDocument()); }

void TViewWindow::UpdatePalette() {
    const bool rows = !IsListEmpty();
    // The hierarchy, Rez and both convert buttons need rows. The base then handles rename, new
    // window and the run-mode marker.
    for (IdentifierType button : {kHierarchyButton, kRezButton, kToR13Button, kTo3OhButton}) ActivateView(button, rows);
    TViewerWindow::UpdatePalette();
}

// Edit commands are posted rather than run here, so the application runs them as undoable commands
// with the document as their context. Without an application or a proto document the command is
// dropped without a word.
void TViewWindow::DoMenuCommand(CommandNumber command) {
    TProtoDocument* document = GetProtoDocument();
    switch (command) {
        case cCut:
        case cCopy:
        case cClear:
            if (gApplication && document)
                gApplication->PostCommand(new TCopyCmd(fListView, fViewRsrcList, document, command));
            break;
        case cPaste:
            if (gApplication && document)
                gApplication->PostCommand(new TPasteCmd(cPaste, fListView, fViewRsrcList, document));
            break;
        case cDuplicate:
            if (gApplication && document) gApplication->PostCommand(new TDupCmd(fListView, fViewRsrcList, document));
            break;
        case cShowWorksheet:
            // Only the worksheet checks for rows here; the other row commands rely on the empty
            // check in ForEachSelectedManager.
            if (!IsListEmpty()) showWorksheet();
            break;
        case cShowHierarchy: showHierarchy(); break;
        case cShowRez: showRez(); break;
        case cConvertToR13: convertIt(); break;
        case cConvertTo3Oh: convertIt3(); break;
        default: TViewerWindow::DoMenuCommand(command); break;
    }
}

void TViewWindow::DoKeyEvent(TToolboxEvent* event) {
    if (!event || event->GetCharCode() != kDeleteChar) return TViewerWindow::DoKeyEvent(event);
    TProtoDocument* document = GetProtoDocument();
    // Delete clears only when a row is selected and edits are allowed; otherwise the key is
    // swallowed, not passed to the base.
    if (IsRowSelected() && ViewListEditsAllowed() && gApplication && document)
        gApplication->PostCommand(new TCopyCmd(fListView, fViewRsrcList, document, cClear));
}

// A last selected row below 1 means nothing is selected.
bool TViewWindow::IsRowSelected() const { return !IsListEmpty() && fListView && fListView->LastSelectedCell().v >= 1; }

bool TViewWindow::CommandState(CommandNumber command, bool& enabled, bool& checked) {
    // The base decides select all, new, rename, measure and paste. For paste its answer (whether
    // the clipboard holds a view-list clip) is kept in `enabled` and narrowed below by the
    // run-mode check.
    if (TViewerWindow::CommandState(command, enabled, checked) && command != cPaste) return true;
    checked = false;
    const bool selected = IsRowSelected();
    switch (command) {
        // In run mode the document's views are live: its resources stay as they are, and none of
        // them leaves for the clipboard with its run-time state.
        case cCopy:
        case cCut:
        case cClear:
        case cDuplicate: enabled = selected && ViewListEditsAllowed(); return true;
        case cPaste: enabled = enabled && ViewListEditsAllowed(); return true;
        // Conversions and the hierarchy and Rez windows need edit mode; the worksheet below also
        // opens in run mode.
        case cConvertToR13:
        case cConvertTo3Oh:
        case cShowHierarchy:
        case cShowRez: enabled = gEditMode && selected; return true;
        case cShowWorksheet: enabled = selected; return true;
        case cShowAttributes:
        case cShowBehaviors:
        case cShowAdorners:
        // Always disabled in this window, whatever the selection.
        case cShowTemplateData: enabled = false; return true;
        // Commands this window does not decide get false, and DoSetupMenus leaves their menu state
        // alone.
        default: return false;
    }
}

void TViewWindow::ForEachSelectedManager(void (CVBCManager::*action)()) {
    if (IsListEmpty() || !fListView) return;
    {
        // The watch cursor lasts only for the inner block, so it is gone before the grid is
        // redrawn.
        CTempCursor_VX watch(watchCursor);
        for (SInt32 row : fListView->SelectedRows()) {
            // Row numbers are positions in the sorted list, because UpdateRows keeps one row per
            // resource. A selected row without a manager throws.
            CVBCManager* manager = fViewRsrcList->At(row);
            ThrowIfBadAlloc_AC(manager);
            (manager->*action)();
        }
    }
    // The selected cells are drawn again, so they show the managers as they stand after the
    // action.
    UpdateGridView();
}

void TViewWindow::showWorksheet() { ForEachSelectedManager(&CVBCManager::OpenWorksheetWindow); }
void TViewWindow::showHierarchy() { ForEachSelectedManager(&CVBCManager::OpenHierarchyWindow); }
void TViewWindow::showRez() { ForEachSelectedManager(&CVBCManager::OpenDotRWindow); }
void TViewWindow::convertIt() { ForEachSelectedManager(&CVBCManager::ConvertTwo2Three); }
void TViewWindow::convertIt3() { ForEachSelectedManager(&CVBCManager::ConvertThree2Two); }

bool TViewWindow::DoNewView() {
    TProtoDocument* document = GetProtoDocument();
    if (!document || !fPalette || !fListView) return false;
    CStr255_AC number;
    // The proposed name counts the rows: with 2 resources it is "No Name-3". That name may already
    // exist; the dialog lets the user change it.
    NumToString(SInt32(fViewRsrcList ? fViewRsrcList->GetSize() : 0) + 1, number);
    CStr255_AC name(kNewViewName + number.ToString());
    const ResType type = kNewViewResourceType;
    // The free ID is only proposed; the dialog may replace both it and the name. A cancel returns
    // false and changes nothing.
    SInt16 id = GetFreeViewID(*document, type);
    if (!fPalette->DoShowNewViewDialog(id, name)) return false;
    CVBCManager* manager = document->AddNewView(name, id, type, false);
    fListView->UpdateRows();
    // The list is sorted, so the new manager's row is found by GetIndex rather than assumed to be
    // last.
    fListView->SelectCell(CLongPoint_AC(1, fViewRsrcList->GetIndex(manager)), false, true, true);
    // The count rises by one but never below 1: a count of -1 becomes 1, not 0, so the document
    // always reads as changed.
    document->SetChangeCount(std::max<SInt32>(1, document->GetChangeCount() + 1));
    UpdatePalette();
    manager->OpenWorksheetWindow();
    return true;
}

bool TViewWindow::DoRename(SInt32* row) {
    if (!row || *row < 1 || !fViewRsrcList || !fPalette) return false;
    CVBCManager* manager = fViewRsrcList->At(*row);
    if (!manager) return false;
    SInt16 id = manager->GetRsrcID();
    CStr255_AC name(manager->GetRsrcName().View());
    // The dialog starts from the resource's current ID and name; only a confirmed dialog changes
    // the resource.
    const bool confirmed = fPalette->DoShowRenameDialog(id, name);
    if (confirmed) manager->ChangeViewAttributes(name, id);
    *row = SInt32(fViewRsrcList->GetIndex(manager));
    return confirmed;
}

// ---- The list --------------------------------------------------------------------------------

void TVVTextListView::DoPostCreate(TDocument* document) {
    TViewerGridView::DoPostCreate(document);
    // Only a proto document supplies a list; with any other document the view keeps whatever list
    // it had.
    if (auto* proto = dynamic_cast<TProtoDocument*>(document)) SetViewRsrcList(proto->GetViewRsrcList());
}

void TVVTextListView::SetViewRsrcList(CViewRsrcSortedList* list) {
    fViewRsrcList = list;
    UpdateRows();
}

bool TVVTextListView::IsEmptyList() const { return !fViewRsrcList || fViewRsrcList->GetSize() == 0; }

void TVVTextListView::UpdateRows() {
    // Worked example: 5 grid rows and 3 resources delete rows 4 and 5; an empty list keeps exactly
    // one row, for the note text.
    const SInt32 wanted = IsEmptyList() ? 1 : fViewRsrcList->GetSize();
    const SInt32 have = GetNumberOfRows();
    // New rows are inserted after the last existing one.
    if (have < wanted) InsRowBefore(have + 1, wanted - have, RowHeight());
    if (have > wanted) DelRowAt(wanted + 1, have - wanted);
    // The scroller learns the new extent, so that every row can be scrolled to.
    AdjustFrame();
    ForceRedraw();
    if (auto* window = dynamic_cast<TViewerWindow*>(GetWindow())) window->UpdatePalette();
}

bool TVVTextListView::CanSelectCell(const CLongPoint_AC& cell) const {
    if (IsEmptyList()) return false;
    const CVBCManager* manager = fViewRsrcList->At(cell.v);
    // Rows of the old view resource type are shown but refused here, before the base grid's own
    // check.
    if (manager && manager->GetRsrcType() == kOldViewResourceType) return false;
    return TViewerGridView::CanSelectCell(cell);
}

void TVVTextListView::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    if (const SInt32 row = SelectableRowFor(cell)) SelectRow(row, extend, highlight, select);
}

// Worked example: with 5 rows where row 5 is of the old type and row 4 is not, a click on row 5
// gives 4. The same refusal on any row other than the last gives 0, meaning no selection.
SInt32 TVVTextListView::SelectableRowFor(const CLongPoint_AC& cell) const {
    if (CanSelectCell(cell)) return cell.v;
    if (cell.v != GetNumberOfRows()) return 0;
    for (SInt32 row = cell.v - 1; row >= 1; --row)
        if (CanSelectCell(CLongPoint_AC(1, row))) return row;
    return 0;
}

CStr255_AC TVVTextListView::GetText(const CLongPoint_AC& cell) const {
    // An empty list shows the base grid's note text in its single row.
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
        // The name is set off from the ID column by a leading blank.
        case 3: return CStr255_AC(" " + manager->GetRsrcName().ToString());
        default: return {};
    }
}
