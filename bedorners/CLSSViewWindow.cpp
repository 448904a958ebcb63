/*
 * Lists a document's class templates in a grid and drives one template editor from that list.
 * DoPostCreate gives the window the document's template manager and hands the same pointer to the
 * grid. The grid's UpdateRows keeps one row per template, and its selection changes reach the open
 * editor through UpdateTemplateSelection. Cut, copy, clear, duplicate and paste are posted as
 * template commands against the document. New and rename go through the palette's dialogs, each
 * given a check that refuses an ID another template holds. showWorksheet builds the editor on
 * demand and tracks it in fEditor as a dependent, and the window forgets it when it reports its
 * closing.
 */
#include "bedorners/CLSSViewWindow.h"

#include <algorithm>
#include <memory>

#include "app/util/CLSSMgr.h"
#include "app/util/EditorGlobals.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "app/widgets/WindowPlacement.h"
#include "bedorners/BedornerUnits.h"
#include "bedorners/CLSSCommands.h"
#include "bedorners/EditCLSSWindow.h"
#include "framework/application/Application.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/TextUtils_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/toolbox/Cursors.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

namespace {

// The new template's name is this prefix plus one more than the current count: with 3 templates it
// is "No Name-4".
constexpr char kNewTemplateName[] = "No Name-";
// The Resource Manager's draws of an ID that no template holds either, before giving up.
constexpr int kNewIDDraws = 10000;

// The commands whose state the template list decides beyond the list windows' own.
constexpr CommandNumber kTemplateListCommands[] = {cClassTemplates};

}  // namespace

// ---- The window ------------------------------------------------------------------------------

TCLSSViewWindow::~TCLSSViewWindow() = default;

TProtoDocument* TCLSSViewWindow::GetProtoDocument() const { return dynamic_cast<TProtoDocument*>(GetDocument()); }

TCViewerGridView* TCLSSViewWindow::GetTemplateGrid() const { return dynamic_cast<TCViewerGridView*>(fGridView); }

// The base builds the window's views, so the grid can only be fetched after it. A document that is
// not a TProtoDocument leaves fTemplates null, and the list counts as empty.
void TCLSSViewWindow::DoPostCreate(TDocument* document) {
    TViewerWindow::DoPostCreate(document);
    TCViewerGridView* grid = GetTemplateGrid();
    // A grid that is missing, or that is not a TCViewerGridView, throws here instead of running
    // without rows.
    ThrowIfBadAlloc_AC(grid);
    auto* proto = dynamic_cast<TProtoDocument*>(document);
    fTemplates = proto ? proto->GetTemplates() : nullptr;
    grid->SetTemplates(fTemplates);
    grid->UpdateRows();
    UpdatePalette();
}

// A window without a manager counts as empty, just as a manager with no templates does.
bool TCLSSViewWindow::IsListEmpty() const { return !fTemplates || fTemplates->CountTemplates() == 0; }

bool TCLSSViewWindow::IsRowSelected() const {
    // Grid rows count from 1, so a last selected cell whose v is below 1 does not count as a
    // selected template.
    return !IsListEmpty() && fGridView && !fGridView->IsSelectionEmpty() && fGridView->LastSelectedCell().v >= 1;
}

void TCLSSViewWindow::UpdateListSize() {
    if (TCViewerGridView* grid = GetTemplateGrid()) grid->UpdateRows();
    UpdatePalette();
    // The row buttons change state without a redraw of their own.
    if (fPalette) fPalette->ForceRedraw();
}

// The editor is closed without applying before the selection is emptied, so neither keeps pointing
// at a template of the list being freed.
void TCLSSViewWindow::ListFreeing() {
    if (fEditor) fEditor->CloseWithoutApply();
    if (fGridView) fGridView->SetEmptySelection(true);
}

// Each template's row is selected in turn, added to the selection. The grid is redrawn once at the
// end.
void TCLSSViewWindow::SelectTemplates(const std::vector<CLSSData*>& templates) {
    TCViewerGridView* grid = GetTemplateGrid();
    if (!grid || !fTemplates) return;
    grid->SetEmptySelection(true);
    for (const CLSSData* tmpl : templates)
        if (const SInt32 row = fTemplates->IndexOf(tmpl)) grid->SelectRow(row, true, true, true);
    grid->ForceRedraw();
}

// Throws paramErr when there is no manager, no grid or no selection, or when the first selected
// row holds no template.
CLSSData* TCLSSViewWindow::FirstSelectedTemplate() const {
    CLSSData* tmpl = nullptr;
    if (fTemplates && fGridView && !fGridView->IsSelectionEmpty())
        tmpl = fTemplates->GetCLSSTemplate(fGridView->FirstSelectedCell().v);
    ThrowIfNULL_AC(tmpl, paramErr);
    return tmpl;
}

// Cut, copy, clear and duplicate are posted only while a row is selected, as CommandState enables
// them. Paste needs only the document, and whether the clipboard holds templates is left to
// CommandState. Every command is handed to the application to run later, not run here.
void TCLSSViewWindow::DoMenuCommand(CommandNumber command) {
    TProtoDocument* document = GetProtoDocument();
    switch (command) {
        case cCut:
        case cCopy:
        case cClear:
            if (gApplication && document && IsRowSelected())
                gApplication->PostCommand(new TCLSSCopyCmd(command, document, GetTemplateGrid()));
            break;
        case cPaste:
            if (gApplication && document) gApplication->PostCommand(new TCLSSPasteCmd(cPaste, document));
            break;
        case cDuplicate:
            if (gApplication && document && IsRowSelected())
                gApplication->PostCommand(new TCLSSDupCmd(cDuplicate, document, GetTemplateGrid()));
            break;
        case cShowWorksheet:
        case cShowTemplateData:
            // Both commands open the editor, and only in edit mode.
            if (gEditMode && IsRowSelected()) showWorksheet();
            break;
        default: TViewerWindow::DoMenuCommand(command); break;
    }
}

// Each case handled here returns true, so the caller uses the enabled and checked values given.
// Every other command goes to the base.
bool TCLSSViewWindow::CommandState(CommandNumber command, bool& enabled, bool& checked) {
    checked = false;
    const bool selected = IsRowSelected();
    switch (command) {
        case cCut:
        case cCopy:
        case cClear:
        case cDuplicate:
        case cShowTemplateData: enabled = selected; return true;
        case cPaste: enabled = gClipboardMgr && gClipboardMgr->CanPaste(kCLSSClipView); return true;
        // The list's own command shows checked and dimmed while this window answers for it.
        case cClassTemplates:
            enabled = false;
            checked = true;
            return true;
        case cShowAttributes:
        case cShowHierarchy:
        case cShowRez:
        case cShowWorksheet:
        case cShowBehaviors:
        case cShowAdorners:
        case cConvertToR13:
        // These commands stay dimmed in this window whatever the selection.
        case cConvertTo3Oh: enabled = false; return true;
        default: return TViewerWindow::CommandState(command, enabled, checked);
    }
}

// The base sets up its menus first; then the template list's commands get this window's state,
// overriding whatever the base gave them.
void TCLSSViewWindow::DoSetupMenus() {
    TViewerWindow::DoSetupMenus();
    for (CommandNumber command : kTemplateListCommands) {
        bool enabled = false, checked = false;
        if (CommandState(command, enabled, checked)) EnableCheck(command, enabled, checked);
    }
}

OSStatus TCLSSViewWindow::DoUpdateStatusEvent(const HICommandStatus& status) {
    // Only a status update that comes from a menu is answered here. The same command from any
    // other source goes to the base.
    if (status.FromMenu() && status.command == cClassTemplates) {
        EnableCheck(cClassTemplates, false, true);
        return noErr;
    }
    return TViewerWindow::DoUpdateStatusEvent(status);
}

void TCLSSViewWindow::DoUpdate(ChangeID_AC changeCode, MDependable_AC* changedObject, void* changeData,
                               CDependencySpace_AC* dependencySpace) {
    // Only the closing notice from the tracked editor clears the pointer, and it stops there.
    // After this, showWorksheet builds a new editor, and the other calls skip a closed one.
    if (changeCode == mClosingReason && fEditor && changedObject == fEditor) {
        fEditor = nullptr;
        return;
    }
    TViewerWindow::DoUpdate(changeCode, changedObject, changeData, dependencySpace);
}

void TCLSSViewWindow::UpdateTemplateSelection(SInt32 row) {
    // Nothing happens without an open editor. A row that holds no template throws paramErr.
    if (!fEditor || !fTemplates) return;
    CLSSData* tmpl = fTemplates->GetCLSSTemplate(row);
    ThrowIfNULL_AC(tmpl, paramErr);
    // The editor is reinitialized only when the row holds a different template than the one it
    // already shows.
    if (tmpl != fEditor->GetOriginal()) fEditor->Initialize(tmpl);
}

void TCLSSViewWindow::showWorksheet() {
    CLSSData* tmpl = nullptr;
    {
        // The watch cursor lasts until the editor is found or built. The final Initialize runs
        // after it is restored.
        CTempCursor_VX watch(watchCursor);
        tmpl = FirstSelectedTemplate();
        if (fEditor) {
            fEditor->Select();
        } else {
            std::unique_ptr<TView> root;
            {
                // The editor's layout is read while the application's resource file is current.
                // The previous current file comes back when this scope ends.
                CSaveResFile_AC saved(gApplicationRefNum);
                TViewServer* server = TViewServer::GetViewServer();
                ThrowIfBadAlloc_AC(server);
                root.reset(server->DoCreateViews(GetDocument(), nullptr, kTemplateEditorViewID, CLongPoint_AC()));
            }
            // If the view built is not a TEditCLSSWindow, root still owns it, so the throw below
            // frees it.
            auto* editor = dynamic_cast<TEditCLSSWindow*>(root.get());
            ThrowIfBadAlloc_AC(editor);
            // Ownership leaves root only once the cast has succeeded. The document then holds the
            // window through AddWindow.
            root.release();
            if (TDocument* document = GetDocument()) document->AddWindow(editor);
            // As a dependent, this window hears the editor's closing in DoUpdate.
            editor->AddDependent(this);
            fEditor = editor;
            StaggerNewWindow(editor);
            editor->Open();
        }
    }
    if (tmpl != fEditor->GetOriginal()) fEditor->Initialize(tmpl);
}

void TCLSSViewWindow::ApplyEditsOf(const CLSSData* tmpl) {
    if (fEditor && tmpl && fEditor->GetOriginal() == tmpl) fEditor->DoApply();
}

void TCLSSViewWindow::CloseEditorOn(const CLSSData* tmpl) {
    if (fEditor && tmpl && fEditor->GetOriginal() == tmpl) fEditor->CloseWithoutApply();
}

// Scans templates 1 to CountTemplates and answers the first one other than except that holds the
// ID. For example, if template "Foo" holds 200, asking for 200 gives "The class template "Foo" has
// the ID 200. Please choose another." Passing the template being renamed as except lets it keep
// its own ID.
std::string TCLSSViewWindow::TemplateIDRefusal(const CLSSMgr& templates, SInt32 id, const CLSSData* except) {
    for (SInt32 i = 1; i <= templates.CountTemplates(); ++i) {
        const CLSSData* other = templates.GetCLSSTemplate(i);
        if (other != except && other->fRsrcID == id)
            return "The class template \"" + other->fName.ToString() + "\" has the ID " + std::to_string(id) +
                   ". Please choose another.";
    }
    return {};
}

bool TCLSSViewWindow::DoNewView() {
    TProtoDocument* document = GetProtoDocument();
    TCViewerGridView* grid = GetTemplateGrid();
    if (!document || !fPalette || !grid || !fTemplates) return false;
    CStr255_AC number;
    // With 3 templates, number is "4".
    NumToString(fTemplates->CountTemplates() + 1, number);
    CStr255_AC name(kNewTemplateName + number.ToString());
    // Free among the templates, which need not be saved yet, and in the file's chain.
    SInt16 id = 0;
    {
        // GetUniqueID draws an ID that no open resource file in the chain holds, starting from the
        // document's scratch file made current here.
        CSaveResFile_AC saved(document->GetScratchRefNum());
        // Draws again while the ID is 0 or a template already holds it, since templates not yet
        // saved are in no file. The loop stops after kNewIDDraws draws.
        for (int draw = 0; draw < kNewIDDraws && (id == 0 || !TemplateIDRefusal(*fTemplates, id, nullptr).empty());
             ++draw)
            id = GetUniqueID('CLSS');
        // An ID still refused after every draw aborts the new template before any dialog is shown.
        if (!TemplateIDRefusal(*fTemplates, id, nullptr).empty())
            ThrowException_AC(addResFailed, "no resource ID is free for a new class template");
    }
    CLSSMgr* templates = fTemplates;
    // The check captures the manager, not the window. The dialog calls it for each ID the user
    // proposes.
    auto check = [templates](SInt32 wanted) { return TemplateIDRefusal(*templates, wanted, nullptr); };
    // The dialog may change both the ID and the name. On cancel it returns false, and nothing is
    // created.
    if (!fPalette->DoShowNewViewDialog(id, name, check)) return false;
    CLSSData* made = fTemplates->CreateCLSSTemplate(id, name);
    grid->UpdateRows();
    // The new template's row exists only after UpdateRows. IndexOf finds it wherever the manager
    // placed it.
    grid->SelectRow(fTemplates->IndexOf(made), false, true, true);
    // The change count always ends at 1 or more, so the document shows as changed. For example, a
    // count of -1 becomes max(1, 0) = 1.
    document->SetChangeCount(std::max<SInt32>(1, document->GetChangeCount() + 1));
    UpdatePalette();
    return true;
}

// row is read and written: it goes in as the template's row and comes back as that template's row
// afterwards.
bool TCLSSViewWindow::DoRename(SInt32* row) {
    if (!row || *row < 1 || !fTemplates || !fPalette) return false;
    CLSSData* tmpl = fTemplates->GetCLSSTemplate(*row);
    ThrowIfNULL_AC(tmpl, paramErr);
    // The dialog works on an SInt16 ID, so the template's SInt32 ID is narrowed for it.
    SInt16 id = SInt16(tmpl->fRsrcID);
    CStr255_AC name = tmpl->fName;
    CLSSMgr* templates = fTemplates;
    // Passing tmpl as except lets the template keep the ID it has.
    auto check = [templates, tmpl](SInt32 wanted) { return TemplateIDRefusal(*templates, wanted, tmpl); };
    const bool confirmed = fPalette->DoShowRenameDialog(id, name, check);
    if (confirmed) {
        tmpl->fName = name;
        tmpl->fRsrcID = id;
        // A new ID can move the template within the manager's list, which is why row is looked up
        // again below.
        fTemplates->ResortRsrcList();
        if (TDocument* document = GetDocument())
            document->SetChangeCount(std::max<SInt32>(1, document->GetChangeCount() + 1));
        if (fEditor && fEditor->GetOriginal() == tmpl) fEditor->OriginalRenamed();
    }
    *row = fTemplates->IndexOf(tmpl);
    return confirmed;
}

// ---- The grid --------------------------------------------------------------------------------

TCViewerGridView::~TCViewerGridView() = default;

void TCViewerGridView::DoPostCreate(TDocument* document) {
    TViewerGridView::DoPostCreate(document);
    // The grid takes the manager on its own here; the window's SetTemplates later gives it the
    // same one.
    if (auto* proto = dynamic_cast<TProtoDocument*>(document)) fTemplates = proto->GetTemplates();
}

void TCViewerGridView::UpdateRows() {
    // At least one row is kept, so an empty list still shows the base's text on it. For example,
    // with 5 rows and 2 templates, rows 3 to 5 are deleted through DelRowAt(3, 3).
    const SInt32 wanted = std::max<SInt32>(1, fTemplates ? fTemplates->CountTemplates() : 0);
    const SInt32 have = GetNumberOfRows();
    if (have < wanted) InsRowBefore(have + 1, wanted - have, RowHeight());
    if (have > wanted) DelRowAt(wanted + 1, have - wanted);
    AdjustFrame();
    ForceRedraw();
}

void TCViewerGridView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    if (eventNumber == mSelectionChanged) {
        auto* window = dynamic_cast<TCLSSViewWindow*>(GetWindow());
        // The bounds check keeps the single placeholder row of an empty list from reaching the
        // editor.
        if (window && !IsSelectionEmpty() && fTemplates && FirstSelectedCell().v <= fTemplates->CountTemplates())
            window->UpdateTemplateSelection(FirstSelectedCell().v);
        // The selection change is consumed here. Other events go straight to TEventHandler, not to
        // TViewerGridView.
        return;
    }
    TEventHandler::DoEvent(eventNumber, source, event);
}

bool TCViewerGridView::CanSelectCell(const CLongPoint_AC& cell) const {
    // Outside edit mode no cell can be selected. Rows beyond the template count, including the
    // empty list's placeholder row, cannot be selected either.
    if (!gEditMode || !fTemplates || cell.v < 1 || cell.v > fTemplates->CountTemplates()) return false;
    return TViewerGridView::CanSelectCell(cell);
}

CStr255_AC TCViewerGridView::GetText(const CLongPoint_AC& cell) const {
    // Without templates, the one placeholder row shows the base's text.
    if (!fTemplates || fTemplates->CountTemplates() == 0) return TViewerGridView::GetText(cell);
    const CLSSData* tmpl = fTemplates->GetCLSSTemplate(cell.v);
    if (!tmpl) return {};
    switch (cell.h) {
        // Column 1 is always the resource type, column 2 the ID, and column 3 the name. Any other
        // column is empty.
        case 1: return CStr255_AC("CLSS");
        case 2: {
            CStr255_AC id;
            NumToString(tmpl->fRsrcID, id);
            return id;
        }
        // The name is shown after a leading blank.
        case 3: return CStr255_AC(" " + tmpl->fName.ToString());
        default: return {};
    }
}

// ---- Registration ----------------------------------------------------------------------------

void InitUCLSSViewWindow() {
    using Registry = CClassRegistration_AC;
    // Registers each class under its own name.
    Registry::RegisterClass_AC<TCLSSViewWindow>("TCLSSViewWindow");
    Registry::RegisterClass_AC<TCViewerGridView>("TCViewerGridView");
    Registry::RegisterClass_AC<TEditCLSSWindow>("TEditCLSSWindow");
    Registry::RegisterClass_AC<TCAvailListView>("TCAvailListView");
    Registry::RegisterClass_AC<TCAttachedListView>("TCAttachedListView");
    Registry::RegisterClass_AC<TCLSSClipView>("TCLSSClipView");
}
