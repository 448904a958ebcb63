/*
 * Provides the list windows' shared machinery. TViewerWindow finds its grid and palette after
 * creation, fixes its resize limits, and keeps the palette, the run-mode marker and the menus in
 * step with gEditMode and with whether the list has rows. It answers both menu setup and command
 * status through CommandState. TViewerGridView lays out three columns (type, ID, name), selects
 * only whole rows, and lets subclasses refuse or redirect rows through CanSelectCell and
 * SelectableRowFor. TViewerPalette turns button hits into the same menu commands the window
 * handles and shows the modal name-and-ID dialog. Subclasses supply IsListEmpty, DoNewView,
 * DoRename and the list texts.
 */
#include "app/viewlist/ViewerWindow.h"

#include <algorithm>
#include <memory>

#include "app/util/EditorGlobals.h"
#include "app/widgets/RsrcIdField.h"
#include "app/viewlist/SelectedRowIterator.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "app/viewlist/ViewWindow.h"
#include "framework/application/Application.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/documents/Document.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/GridSelectCommand.h"
#include "framework/views/Scroller.h"
#include "framework/views/SubViewLookup.h"
#include "resources/ApplicationResourceIDs.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"

namespace {

constexpr SInt32 kTypeColumnWidth = 50;
constexpr SInt32 kIDColumnWidth = 45;
constexpr SInt32 kNameColumnWidth = 137;
constexpr SInt32 kNameColumn = 3;
constexpr SInt16 kColumnInset = 4;
constexpr SInt16 kJustLeft = 0;
constexpr SInt16 kJustRight = -1;
// The window's height may range from 96 to 32766 pixels; its width may grow by up to 120 pixels
// beyond the width it was created with.
constexpr SInt32 kMinListHeight = 96;
constexpr SInt32 kMaxListHeight = 32766;
constexpr SInt32 kMaxWidening = 120;
constexpr UInt8 kEnterChar = 3;
constexpr UInt8 kReturnChar = 13;
constexpr UInt8 kLeftArrowChar = 28;
constexpr UInt8 kRightArrowChar = 29;
constexpr UInt8 kUpArrowChar = 30;
constexpr UInt8 kDownArrowChar = 31;

// Identifiers of the views inside the name-and-ID dialog; kOKItem is what PoseModally returns when
// the dialog is confirmed.
constexpr IdentifierType kDialogViewID = 'DLOG';
constexpr IdentifierType kNameFieldID = 'RNam';
constexpr IdentifierType kIDFieldID = 'RNum';
constexpr IdentifierType kOKItem = ' ok ';

// An item of the application's 'STR#' 3010.
CStr255_AC MiscString(SInt16 item) {
    Str255 text;
    // The string is read with the application's resource file current, so an open document's file
    // cannot supply it. The guard puts back the previous file.
    CSaveResFile_AC saved(gApplicationRefNum);
    GetIndString(text, kMiscStringsID, item);
    return CStr255_AC::FromPascal(text);
}

// Every command whose state a list window decides (CommandState answers which are its own).
constexpr CommandNumber kListWindowCommands[] = {
    cSelectAll, cNewViewResource, cRenameViewResource, cMeasureWindow, cPaste,        cCut,
    cCopy,      cClear,           cDuplicate,          cConvertToR13,  cConvertTo3Oh, cShowHierarchy,
    cShowRez,   cShowWorksheet,   cShowAttributes,     cShowBehaviors, cShowAdorners, cShowTemplateData};

}  // namespace

// ---- The window ------------------------------------------------------------------------------

void TViewerWindow::DoPostCreate(TDocument* document) {
    TWindow::DoPostCreate(document);
    fGridView = FindSubViewAs<TViewerGridView>(this, kViewerGridID);
    fPalette = FindSubViewAs<TViewerPalette>(this, kViewerPaletteID);
    ThrowIfBadAlloc_AC(fGridView);
    ThrowIfBadAlloc_AC(fPalette);
    // Worked example: a window created 300 wide may be resized between 300 and 420 wide.
    const SInt32 width = GetSize().h;
    SetResizeLimits(CLongPoint_AC(width, kMinListHeight), CLongPoint_AC(width + kMaxWidening, kMaxListHeight));
    UpdatePalette();
}

// A window without the view (the class-template list has fewer buttons) is left as it is.
void TViewerWindow::ShowView(IdentifierType identifier, bool shown) {
    if (TView* view = SearchSubView(identifier)) view->Show(shown, true);
}

// The list changes outside any drawing of the window (a paste, a cut, a new view): a button
// whose state changed is drawn again, or it would go on showing the state it had.
void TViewerWindow::ActivateView(IdentifierType identifier, bool active) {
    TView* view = SearchSubView(identifier);
    if (view && view->IsActive() != active) view->SetActiveState(active, true);
}

void TViewerWindow::UpdatePalette() {
    // fModeShown holds the last mode the window showed, so views are shown and hidden only when
    // gEditMode has changed since then.
    if (fModeShown != gEditMode) {
        fModeShown = gEditMode;
        // Run mode shows and enables the marker and hides the palette; edit mode does the reverse.
        ShowView(kViewerRunModeID, !gEditMode);
        if (TView* marker = SearchSubView(kViewerRunModeID)) marker->SetEnable(!gEditMode);
        ShowView(kViewerPaletteID, gEditMode);
    }
    const bool rows = !IsListEmpty();
    ActivateView(kRenameButton, rows);
    ActivateView(kNewWindowButton, rows);
}

void TViewerWindow::UpdateGridView() {
    if (!fGridView || fGridView->IsSelectionEmpty()) return;
    // Only the selected cells are invalidated, not the whole grid.
    fGridView->ForEachSelectedCell([&](const CLongPoint_AC& cell) { fGridView->InvalidateCell(cell); });
}

void TViewerWindow::Activate(bool entering) {
    // The document hears it without counting a change: a pending list command ends here.
    if (!entering)
        if (TDocument* document = GetDocument()) document->Changed(mViewChangedEvent, this);
    // The palette may have missed mode changes made while another window was front.
    UpdatePalette();
    if (fGridView) fGridView->ForceRedraw();
    TWindow::Activate(entering);
}

void TViewerWindow::DoKeyEvent(TToolboxEvent* event) {
    if (!event || !fGridView) return TWindow::DoKeyEvent(event);
    const SInt32 rows = fGridView->GetNumberOfRows();
    const bool extend = event->IsShiftKeyPressed();
    SInt32 row = 0;
    // Shift extends the selection with any of the arrows. Return and enter are swallowed; other
    // keys go to the base window.
    switch (event->GetCharCode()) {
        case kEnterChar:
        case kReturnChar: return;
        case kLeftArrowChar: row = 1; break;
        case kRightArrowChar: row = rows; break;
        case kUpArrowChar: {
            // With rows 3 to 5 selected, up selects row 2. With nothing selected it selects row 1,
            // and it never goes below row 1.
            const SInt32 first = fGridView->IsSelectionEmpty() ? 1 : fGridView->FirstSelectedCell().v;
            row = std::max<SInt32>(1, first - 1);
            break;
        }
        case kDownArrowChar: {
            // With rows 3 to 5 selected, down selects row 6, or row 5 when that is the last row.
            // With nothing selected it selects row 1.
            const SInt32 last = fGridView->IsSelectionEmpty() ? 0 : fGridView->LastSelectedCell().v;
            row = std::min<SInt32>(rows, last + 1);
            break;
        }
        default: return TWindow::DoKeyEvent(event);
    }
    // An empty list has only its note row, which is never selected.
    if (IsListEmpty() || row < 1) return;
    fGridView->SelectCell(CLongPoint_AC(1, row), extend, true, true);
}

void TViewerWindow::DoMenuCommand(CommandNumber command) {
    switch (command) {
        case cMeasureWindow:
            if (TWindow* measure = gMeasureWindow) {
                measure->Close();
                // Close may already have deleted the window and cleared the global, so the window
                // is deleted only while the global still points at it.
                if (gMeasureWindow == measure) delete measure;
                gMeasureWindow = nullptr;
            }
            break;
        case cNewViewResource:
            if (DoNewView() && fGridView) fGridView->ForceRedraw();
            break;
        case cRenameViewResource: {
            if (IsListEmpty() || !fGridView) break;
            // Row 0 stands for no selection, and DoRename refuses it.
            SInt32 row = fGridView->IsSelectionEmpty() ? 0 : fGridView->FirstSelectedCell().v;
            const SInt32 before = row;
            if (!DoRename(&row)) break;
            // The rename re-sorted the resource to another row, so the selection follows it there.
            if (row != before && row >= 1) fGridView->SelectRow(row, false, true, true);
            fGridView->ForceRedraw();
            break;
        }
        case cSelectAll:
            if (fGridView) fGridView->SelectAllRows();
            break;
        default: TWindow::DoMenuCommand(command); break;
    }
}

// Returns true only for the commands it decides, and sets `enabled` for those alone.
bool TViewerWindow::CommandState(CommandNumber command, bool& enabled, bool& checked) {
    checked = false;
    switch (command) {
        case cSelectAll: enabled = !IsListEmpty(); return true;
        case cNewViewResource: enabled = gEditMode; return true;
        case cRenameViewResource:
            enabled = gEditMode && !IsListEmpty() && fGridView && fGridView->LastSelectedCell().v >= 1;
            return true;
        case cMeasureWindow:
            // The measure item is checked whenever a measure window exists, even in run mode, but
            // it can be used only in edit mode.
            enabled = gEditMode && gMeasureWindow;
            checked = gMeasureWindow != nullptr;
            return true;
        // Paste needs the clipboard to hold a view-list clip; subclasses narrow this further.
        case cPaste: enabled = gClipboardMgr && gClipboardMgr->CanPaste(kViewListClipType); return true;
        default: return false;
    }
}

void TViewerWindow::DoSetupMenus() {
    TWindow::DoSetupMenus();
    // The palette is brought up to date first, so a mode change shows before the menus are
    // enabled.
    UpdatePalette();
    // Only the listed commands are set here; those CommandState declines keep the state the base
    // gave them.
    for (CommandNumber command : kListWindowCommands) {
        bool enabled = false, checked = false;
        if (CommandState(command, enabled, checked)) EnableCheck(command, enabled, checked);
    }
}

OSStatus TViewerWindow::DoUpdateStatusEvent(const HICommandStatus& status) {
    // Only requests that come from a menu are answered; commands this window does not decide go to
    // the base.
    if (!status.FromMenu()) return eventNotHandledErr;
    bool enabled = false, checked = false;
    if (!CommandState(status.command, enabled, checked)) return TWindow::DoUpdateStatusEvent(status);
    EnableCheck(status.command, enabled, checked);
    return noErr;
}

// ---- The grid --------------------------------------------------------------------------------

void TViewerGridView::DoPostCreate(TDocument* document) {
    TJustGridView::DoPostCreate(document);
    // Any columns the grid was created with are removed, then type (50, left), ID (45, right) and
    // name (137, left) are inserted in that order.
    if (GetNumberOfCols() > 0) DelColAt(1, GetNumberOfCols());
    InsColBefore(1, 1, kTypeColumnWidth, kJustLeft);
    InsColBefore(2, 1, kIDColumnWidth, kJustRight);
    InsColBefore(3, 1, kNameColumnWidth, kJustLeft);
    // The grid lies a pixel left of its window's edge; the texts keep clear of it.
    SetInsets(GetRowInset(), kColumnInset);
    // An arrow of the bar moves the list by one row.
    if (TScroller* scroller = GetScroller(true)) scroller->SetVertScrollUnit(RowHeight());
}

void TViewerGridView::SuperViewChangedFrame(const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                                            bool invalidate) {
    TJustGridView::SuperViewChangedFrame(oldFrame, newFrame, invalidate);
    // Width changes of the enclosing view go to the name column alone. Widening by 40 makes it
    // 177; narrowing never takes it below 0.
    const SInt32 change = newFrame.GetWidth() - oldFrame.GetWidth();
    if (change == 0 || GetNumberOfCols() < kNameColumn) return;
    SetColWidth(kNameColumn, 1, std::max<SInt32>(0, GetColWidth(kNameColumn) + change));
}

SInt32 TViewerGridView::RowHeight() const {
    const SInt32 line = GetLineHeight();
    // Falls back to 16 while the font gives no line height yet.
    return line > 0 ? line + GetRowInset() : 16;
}

void TViewerGridView::DeleteAllRows() {
    if (GetNumberOfRows() > 0) DelRowAt(1, GetNumberOfRows());
}

std::vector<SInt32> TViewerGridView::SelectedRows() const { return SelectedRowsOf(this); }

void TViewerGridView::SelectCell(const CLongPoint_AC& cell, bool extend, bool highlight, bool select) {
    // A row of 0 means the cell gives no selectable row, and the selection stays as it was.
    if (const SInt32 row = SelectableRowFor(cell)) SelectRow(row, extend, highlight, select);
}

SInt32 TViewerGridView::SelectableRowFor(const CLongPoint_AC& cell) const { return CanSelectCell(cell) ? cell.v : 0; }

void TViewerGridView::SelectEachRow(const std::vector<SInt32>& rows) {
    const SInt32 columns = GetNumberOfCols();
    std::vector<SInt32> selected;
    TGridViewDesignator cells;
    for (SInt32 row : rows)
        if (const SInt32 each = SelectableRowFor(CLongPoint_AC(1, row))) {
            selected.push_back(each);
            // The rectangle spans columns 1 to the last, with the end exclusive, as in SelectRows.
            cells.AppendCellRect(CLongRect_AC(1, each, columns + 1, each + 1));
        }
    if (selected.empty()) return;
    // Where the selection begins and ends after each row, as ScrollSelectionIntoView finds it.
    const bool wasEmpty = IsSelectionEmpty();
    // The first and last selected cells, compared by Key, are tracked as each row joins. That way
    // each step reveals the span selected so far, as selecting the rows one by one would.
    SInt64 first = wasEmpty ? 0 : Key(FirstSelectedCell());
    SInt64 last = wasEmpty ? 0 : Key(LastSelectedCell());
    // All the rows are selected in one call, added to any existing selection.
    SetSelection(cells, true, true, true);
    bool any = !wasEmpty;
    for (SInt32 row : selected) {
        // Every cell of a row that may be selected may be; one of none selects nothing.
        if (columns >= 1 && CanSelectCell(CLongPoint_AC(1, row))) {
            const SInt64 rowFirst = Key(CLongPoint_AC(1, row)), rowLast = Key(CLongPoint_AC(columns, row));
            first = any ? std::min(first, rowFirst) : rowFirst;
            last = any ? std::max(last, rowLast) : rowLast;
            any = true;
        }
        if (any) {
            const CLongRect_AC from = GetCellRect(CellOfKey(first)), to = GetCellRect(CellOfKey(last));
            RevealRect(CLongRect_AC(std::min(from.left, to.left), from.top, std::max(from.right, to.right), to.bottom),
                       true);
        }
        // One selection-changed event is sent per row, as one SelectRow per row would send.
        HandleEvent(mSelectionChanged, this, nullptr);
    }
}

void TViewerGridView::SelectRow(SInt32 row, bool extend, bool highlight, bool select) {
    // The row range is half open: row to row + 1 covers only that row.
    SelectRows(row, row + 1, extend, highlight, select);
}

// Extending with every row leaves the whole list selected, whatever was selected before.
void TViewerGridView::SelectAllRows() { SelectRows(1, GetNumberOfRows() + 1, true, true, true); }

void TViewerGridView::SelectRows(SInt32 first, SInt32 end, bool extend, bool highlight, bool select) {
    TGridViewDesignator cells;
    cells.AppendCellRect(CLongRect_AC(1, first, GetNumberOfCols() + 1, end));
    SetSelection(cells, extend, highlight, select);
    ScrollSelectionIntoView(true);
    HandleEvent(mSelectionChanged, this, nullptr);
}

CStr255_AC TViewerGridView::GetText(const CLongPoint_AC& cell) const {
    const auto* window = dynamic_cast<const TViewerWindow*>(GetWindow());
    // The note is one string, split by character positions: 1 to 8 go in the type column, 9 to 14
    // in the ID column, and 15 onward in the name column. A window that is not a viewer window
    // uses the default list texts.
    const CStr255_AC text = MiscString((window ? window->GetListTexts() : TViewerWindow::CListTexts()).emptyNote);
    switch (cell.h) {
        case 1: return text.Copy(1, 8);
        case 2: return text.Copy(9, 6);
        case 3: return text.Copy(15, 255);
        default: return {};
    }
}

bool TViewerGridView::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) {
    if (event && event->GetClickCount() == 2) {
        // The row double-clicked is among those opened, whatever the first click left selected.
        CLongPoint_AC cell;
        // A click on a row that cannot be selected does not change the selection; the worksheet
        // command then opens what is already selected.
        if (IdentifyPoint(theMouse, cell) != badChoice && CanSelectCell(cell) && !IsCellSelected(cell))
            SelectCell(cell, false, true, true);
        if (TWindow* window = GetWindow()) window->DoMenuCommand(cShowWorksheet);
        return true;
    }
    (void)hysteresis;
    CLongPoint_AC cell;
    // A click outside the grid or on a row that cannot be selected is consumed without effect.
    if (IdentifyPoint(theMouse, cell) == badChoice || !CanSelectCell(cell)) return true;
    // Only whole rows are selected, by a click as by the keys.
    auto* tracker = new TRowSelectCommand(this, theMouse, event && event->IsShiftKeyPressed(),
                                          event && event->IsCommandKeyPressed());
    // With an application the tracker is posted as a command; without one it tracks and performs
    // at once.
    if (gApplication)
        gApplication->PostCommand(tracker);
    else
        tracker->TrackAndPerform();
    return true;
}

// ---- The palette -----------------------------------------------------------------------------

void TViewerPalette::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (eventNumber == mButtonHit) {
        const auto* button = dynamic_cast<const TView*>(source);
        const IdentifierType identifier = button ? button->GetIdentifier() : kNoIdentifier;
        CommandNumber command = 0;
        // The new-window button works in both modes; the other buttons act only in edit mode.
        if (identifier == kNewWindowButton) command = cShowWorksheet;
        if (gEditMode) switch (identifier) {
                case kNewViewButton: command = cNewViewResource; break;
                case kRenameButton: command = cRenameViewResource; break;
                case kHierarchyButton: command = cShowHierarchy; break;
                case kRezButton: command = cShowRez; break;
                case kToR13Button: command = cConvertToR13; break;
                case kTo3OhButton: command = cConvertTo3Oh; break;
                default: break;
            }
        if (TWindow* window = GetWindow(); window && command) window->DoMenuCommand(command);
    }
    // Every event, button hit or not, also goes to the base view.
    TView::DoEvent(eventNumber, source, event);
}

namespace {

// Shows dialog 1011 titled with the item of 'STR#' 3010, with the name and ID; the confirmed
// ones replace them.
bool ShowViewNameDialog(TDocument* document, SInt16 titleItem, SInt16& id, CStr255_AC& name, const RsrcIDCheck& check) {
    std::unique_ptr<TWindow> window;
    {
        // The dialog's views are created from the application's resources; the guard puts back the
        // previous resource file when the block ends.
        CSaveResFile_AC saved(gApplicationRefNum);
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        std::unique_ptr<TView> root(server->DoCreateViews(document, nullptr, kNewViewDialogViewID, CLongPoint_AC()));
        // If the root is not a window, the cast gives null. The throw that follows lets `root`
        // delete the views; once the cast succeeds, ownership passes to `window`.
        window.reset(dynamic_cast<TWindow*>(root.get()));
        ThrowIfBadAlloc_AC(window.get());
        root.release();
    }
    // Its ID field checks against the document's resources; modal and short-lived, the dialog
    // is not one of the document's windows.
    window->SetDocument(document);
    // The title is set only when the string resource supplies a non-empty item.
    if (const CStr255_AC title = MiscString(titleItem); !title.IsEmpty()) window->SetTitle(title);
    TView* dialog = window->SearchSubView(kDialogViewID);
    auto* nameField = FindSubViewAs<TEditText>(window.get(), kNameFieldID);
    auto* idNumber = FindSubViewAs<TNumberText>(window.get(), kIDFieldID);
    // The ID field must be both a number field and an ID field: the value is read through the
    // first, and the check and default are set through the second.
    auto* idField = dynamic_cast<MRsrcIdField*>(idNumber);
    ThrowIfBadAlloc_AC(dialog);
    ThrowIfBadAlloc_AC(nameField);
    ThrowIfBadAlloc_AC(idField);
    nameField->SetText(name, false);
    idField->SetDefaultID(id);
    if (check) idField->SetIDCheck(check);
    CenterWindowOnScreen(window.get());
    window->Open();
    // Only the OK item confirms; any other way out leaves the name and ID unchanged.
    const bool confirmed = window->PoseModally() == kOKItem;
    if (confirmed) {
        name = nameField->GetText();
        // The field's value is narrowed to SInt16 to fit a resource ID.
        id = SInt16(idNumber->GetValue());
    }
    // The window is closed only if it is still open when the modal loop ends.
    if (window->IsOpen()) window->Close();
    return confirmed;
}

}  // namespace

TViewerWindow::CListTexts TViewerPalette::ListTexts() const {
    const auto* window = dynamic_cast<const TViewerWindow*>(GetWindow());
    // Outside a viewer window the default list texts apply.
    return window ? window->GetListTexts() : TViewerWindow::CListTexts();
}

bool TViewerPalette::DoShowNewViewDialog(SInt16& id, CStr255_AC& name, const RsrcIDCheck& check) {
    return ShowViewNameDialog(GetDocument(), ListTexts().newTitle, id, name, check);
}

bool TViewerPalette::DoShowRenameDialog(SInt16& id, CStr255_AC& name, const RsrcIDCheck& check) {
    return ShowViewNameDialog(GetDocument(), ListTexts().renameTitle, id, name, check);
}

// ---- The cursor ------------------------------------------------------------------------------

CTempCursor_VX::CTempCursor_VX(SInt16 id) {
    // A cursor that fails to load passes null, so the constructor throws.
    ThrowIfNULLResource_AC(LoadCursor(id) ? &id : nullptr);
    SetCursor(GetArrowCursor());
}

// The arrow cursor is restored when the guard goes out of scope, including during a throw.
CTempCursor_VX::~CTempCursor_VX() { SetCursor(GetArrowCursor()); }

void RegisterViewerClasses() {
    // Each class is registered under its own C++ name, so that creation by class name can find it.
    CClassRegistration_AC::RegisterClass_AC<TViewerWindow>("TViewerWindow");
    CClassRegistration_AC::RegisterClass_AC<TViewerGridView>("TViewerGridView");
    CClassRegistration_AC::RegisterClass_AC<TViewerPalette>("TViewerPalette");
    CClassRegistration_AC::RegisterClass_AC<TViewWindow>("TViewWindow");
    CClassRegistration_AC::RegisterClass_AC<TVVTextListView>("TVVTextListView");
}
