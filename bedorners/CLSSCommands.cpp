/*
 * Implements the class-template clipboard and editing commands. Cut, copy and clear capture the
 * grid's selected templates when the command is made and write their records into a clip view
 * built from a view resource. A cut or clear then takes the templates out of the document's
 * template manager but keeps the pointers, so undo can restore them. Paste copies the clip view's
 * records at construction and adds them to the manager in DoIt. Duplicate reuses paste's undo and
 * redo but adds copies of the selection. Ownership of the templates moves between command and
 * manager, tracked by fTaken or fInManager, and each destructor deletes only what its command
 * still holds.
 */
#include "bedorners/CLSSCommands.h"

#include <algorithm>
#include <string>

#include "app/util/CLSSMgr.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "bedorners/CLSSViewWindow.h"
#include "framework/clipboard/ClipboardMgr.h"
#include "framework/clipboard/Scrap.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/Resources.h"
#include "framework/views/ViewServer.h"
#include "resources/ApplicationResourceIDs.h"

namespace {

// This note goes on the desk scrap as 'TEXT' after the view's own scrap data. Its length leaves
// out the terminating NUL.
constexpr char kDeskScrapNote[] = "This clip view contains CLSS template definitions";
// One 16-pixel line per template name inside a 4-pixel inset, 240 wide. Three templates give a
// height of 4*2 + 16*3 = 56.
constexpr SInt32 kClipLineHeight = 16;
constexpr SInt32 kClipWidth = 240;
constexpr SInt32 kClipInset = 4;

std::unique_ptr<TCLSSClipView> MakeTemplateClipView(TDocument* document) {
    std::unique_ptr<TView> root;
    {
        // The application's resource file is current only while the views are made. The saver
        // restores the previous file at the block's end, even on a raise.
        CSaveResFile_AC saved(gApplicationRefNum);
        TViewServer* server = TViewServer::GetViewServer();
        ThrowIfBadAlloc_AC(server);
        root.reset(server->DoCreateViews(document, nullptr, kTemplateClipViewID, CLongPoint_AC()));
    }
    // A root view that is not a TCLSSClipView is deleted by the unique_ptr, and ThrowIfBadAlloc_AC
    // raises.
    auto* clip = dynamic_cast<TCLSSClipView*>(root.get());
    ThrowIfBadAlloc_AC(clip);
    root.release();
    return std::unique_ptr<TCLSSClipView>(clip);
}

// The templates at the selected rows of the grid, top to bottom.
std::vector<CLSSData*> SelectedTemplatesOf(const TCViewerGridView* grid) {
    std::vector<CLSSData*> templates;
    CLSSMgr* manager = grid ? grid->GetTemplates() : nullptr;
    if (!manager) return templates;
    // Rows without a template are skipped, so the result can be shorter than the selection.
    for (SInt32 row : grid->SelectedRows())
        if (CLSSData* tmpl = manager->GetCLSSTemplate(row)) templates.push_back(tmpl);
    return templates;
}

}  // namespace

// ---- The clip view ---------------------------------------------------------------------------

TCLSSClipView::TCLSSClipView() : fTemplates(std::make_unique<CRsrcSortedList>(true)) {}

TCLSSClipView::~TCLSSClipView() = default;

// The shown name defaults to the record's own name.
void TCLSSClipView::AddTemplate(std::unique_ptr<CRsrcInfo> record) {
    ThrowIfNULL_AC(record.get(), paramErr);
    const CStr255_AC name(record->GetName().View());
    AddTemplate(std::move(record), name);
}

CStr255_AC TCLSSClipView::GetTemplateName(const CRsrcInfo* record) const {
    // A name given when the record was added wins. Otherwise the record's own name is used, and a
    // null record gives an empty name.
    const auto found = fNames.find(record);
    if (found != fNames.end()) return found->second;
    return record ? CStr255_AC(record->GetName().View()) : CStr255_AC();
}

void TCLSSClipView::AddTemplate(std::unique_ptr<CRsrcInfo> record, const CStr255_AC& name) {
    ThrowIfNULL_AC(record.get(), paramErr);
    fNames[record.get()] = name;
    fTemplates->InsertElementInOrder(record.get());
    record.release();  // the list's from here on
    // The height grows by one line with each template added.
    Resize(CLongPoint_AC(kClipWidth, kClipInset * 2 + kClipLineHeight * SInt32(fTemplates->GetSize())), false);
}

void TCLSSClipView::Draw(const CLongRect_AC&) {
    if (!Focus()) return;
    FontInfo info;
    GetFontInfo(&info);
    for (ArrayIndex_AC i = 1; i <= fTemplates->GetSize(); ++i) {
        // Each name's baseline is its line's top plus the font ascent.
        const Point at = ViewToQDPt(CLongPoint_AC(kClipInset, kClipInset + (i - 1) * kClipLineHeight + info.ascent));
        MoveTo(at.h, at.v);
        DrawString(GetTemplateName(fTemplates->At(i)).Pascal());
    }
}

void TCLSSClipView::WriteToDeskScrap() {
    TView::WriteToDeskScrap();
    ThrowIfError_AC(GetDeskScrap().Put('TEXT', kDeskScrapNote, Size(sizeof kDeskScrapNote - 1)),
                    "cannot put the class templates' note on the desk scrap");
}

// ---- The commands' base ----------------------------------------------------------------------

TCLSSCmd::TCLSSCmd(CommandNumber command, TProtoDocument* document, bool canUndo, bool causesChange)
    : TCommand(command, document, canUndo, causesChange), fDocument(document),
      fTemplates(document ? document->GetTemplates() : nullptr) {
    // Every command needs a template manager. A null document, or one without templates, raises
    // paramErr at construction.
    ThrowIfNULL_AC(fTemplates, paramErr);
}

TCLSSViewWindow* TCLSSCmd::ListWindow() const {
    return dynamic_cast<TCLSSViewWindow*>(fDocument ? fDocument->GetCLSSWindow() : nullptr);
}

// An editor open on the template is closed before the manager lets it go. The returned template
// then belongs to the caller.
CLSSData* TCLSSCmd::TakeOut(CLSSData* tmpl) {
    if (TCLSSViewWindow* window = ListWindow()) window->CloseEditorOn(tmpl);
    return fTemplates->DeleteCLSSTemplate(tmpl).release();
}

// ---- Cut, copy and clear ---------------------------------------------------------------------

TCLSSCopyCmd::TCLSSCopyCmd(CommandNumber command, TProtoDocument* document, TCViewerGridView* grid)
    : TCLSSCmd(command, document, true, command != cCopy), fGrid(grid), fIsCut(command == cCut || command == cClear) {
    // Clear leaves the clipboard alone, while cut and copy fill it. Only copy leaves the document
    // unchanged.
    SetChangesClipboard(command != cClear);
    const std::vector<CLSSData*> selected = SelectedTemplatesOf(grid);
    // What is typed in the editor goes with the template it edits.
    if (TCLSSViewWindow* window = ListWindow(); window && fIsCut)
        for (CLSSData* tmpl : selected) window->ApplyEditsOf(tmpl);
    // Records are written now, from the data the templates hold after any pending edits were
    // applied above.
    if (ChangesClipboard()) {
        fClipView = MakeTemplateClipView(document);
        for (const CLSSData* tmpl : selected)
            fClipView->AddTemplate(
                std::make_unique<CRsrcInfo>(tmpl->WriteToHandle(), SInt16(tmpl->fRsrcID), tmpl->fName, 'CLSS'),
                tmpl->fName);
    }
    // Copy keeps no list, so its DoIt and RedoIt take nothing out.
    if (fIsCut) fCutList = selected;
}

TCLSSCopyCmd::~TCLSSCopyCmd() {
    // While the templates are out of the manager the command owns them. If it is destroyed in that
    // state, they are deleted here.
    if (fTaken)
        for (CLSSData* tmpl : fCutList) delete tmpl;
}

void TCLSSCopyCmd::DoIt() {
    if (fClipView && gClipboardMgr) {
        // The clipboard takes the clip view once. After the release fClipView is null, so nothing
        // is claimed twice.
        gClipboardMgr->ClaimClipboard(fClipView.get());
        fClipView.release();  // the clipboard's from now on
    }
    if (fIsCut) DoTheCut();
}

void TCLSSCopyCmd::RedoIt() {
    if (fIsCut) DoTheCut();
}

void TCLSSCopyCmd::DoTheCut() {
    // fTaken guards against taking the same templates out twice.
    if (fTaken) return;
    for (CLSSData* tmpl : fCutList) TakeOut(tmpl);
    fTaken = true;
    if (!fGrid) return;
    // The selection is emptied before the rows refresh, since the selected templates are gone.
    fGrid->SetEmptySelection(true);
    fGrid->UpdateRows();
}

void TCLSSCopyCmd::UndoIt() {
    if (!fIsCut || !fTaken) return;
    // Each template goes back to the manager, which owns it again.
    for (CLSSData* tmpl : fCutList) fTemplates->RestoreCLSSTemplate(std::unique_ptr<CLSSData>(tmpl));
    fTaken = false;
    if (!fGrid) return;
    fGrid->UpdateRows();
    fGrid->SetEmptySelection(true);
    for (const CLSSData* tmpl : fCutList)
        if (const SInt32 row = fTemplates->IndexOf(tmpl)) fGrid->SelectRow(row, true, true, true);
    fGrid->ForceRedraw();
}

// ---- Paste -----------------------------------------------------------------------------------

TCLSSPasteCmd::TCLSSPasteCmd(CommandNumber command, TProtoDocument* document)
    : TCLSSCmd(command, document, true, true) {
    // Duplicate constructs through here with its own command number, so the clipboard is read only
    // for a paste.
    if (command != cPaste) return;
    auto* clip = gClipboardMgr ? dynamic_cast<TCLSSClipView*>(gClipboardMgr->GetClipView()) : nullptr;
    if (!clip) ThrowException_AC(paramErr, "the clipboard holds no class templates");
    const CRsrcSortedList& records = clip->GetTemplates();
    for (ArrayIndex_AC i = 1; i <= records.GetSize(); ++i)
        fSource.push_back({std::make_unique<CRsrcInfo>(*records.At(i)), clip->GetTemplateName(records.At(i))});
}

TCLSSPasteCmd::~TCLSSPasteCmd() {
    if (!fInManager)
        for (CLSSData* tmpl : fPastedList) delete tmpl;
}

void TCLSSPasteCmd::DoIt() {
    try {
        for (const Source& source : fSource)
            fPastedList.push_back(fTemplates->PasteCLSSTemplate(*source.record, source.name));
    } catch (...) {
        // A damaged record adds nothing, not even the templates before it.
        for (CLSSData* tmpl : fPastedList) delete fTemplates->DeleteCLSSTemplate(tmpl).release();
        fPastedList.clear();
        // The list window is refreshed after the rollback, before the error goes on to the caller.
        if (fDocument) fDocument->UpdateCLSSWindow();
        throw;
    }
    // From here the manager owns the pasted templates, and the destructor leaves them alone.
    fInManager = true;
    ShowPasted();
}

void TCLSSPasteCmd::ShowPasted() {
    if (fDocument) fDocument->UpdateCLSSWindow();
    if (TCLSSViewWindow* window = ListWindow()) window->SelectTemplates(fPastedList);
}

void TCLSSPasteCmd::UndoIt() {
    if (!fInManager) return;
    // Each template taken out belongs to the command until a redo.
    for (CLSSData* tmpl : fPastedList) TakeOut(tmpl);
    fInManager = false;
    if (fDocument) fDocument->UpdateCLSSWindow();
    // An empty list clears the window's selection after the undo.
    if (TCLSSViewWindow* window = ListWindow()) window->SelectTemplates({});
}

void TCLSSPasteCmd::RedoIt() {
    // A redo with the templates already in the manager does nothing.
    if (fInManager) return;
    for (CLSSData* tmpl : fPastedList) fTemplates->RestoreCLSSTemplate(std::unique_ptr<CLSSData>(tmpl));
    fInManager = true;
    ShowPasted();
}

// ---- Duplicate -------------------------------------------------------------------------------

TCLSSDupCmd::TCLSSDupCmd(CommandNumber command, TProtoDocument* document, TCViewerGridView* grid)
    : TCLSSPasteCmd(command, document) {
    // The copies are made at construction, so later edits to the originals do not change what is
    // duplicated.
    for (const CLSSData* tmpl : SelectedTemplatesOf(grid)) fCopies.push_back(std::make_unique<CLSSData>(*tmpl));
}

TCLSSDupCmd::~TCLSSDupCmd() = default;

void TCLSSDupCmd::DoIt() {
    // Each copy's ownership passes to the manager, and fCopies is cleared. Undo and redo come from
    // paste and work on fPastedList.
    for (auto& copy : fCopies) fPastedList.push_back(fTemplates->DupCLSSTemplate(std::move(copy)));
    fCopies.clear();
    fInManager = true;
    ShowPasted();
}
