#include "bedorners/EditCLSSWindow.h"

#include <algorithm>
#include <vector>

#include "app/util/CLSSMgr.h"
#include "app/util/IDTexts.h"
#include "app/documents/ProtoDocument.h"
#include "app/util/RsrcUtilities.h"
#include "bedorners/BedornWnd.h"
#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/SubViewLookup.h"

namespace {

constexpr SInt16 kEditorPanelOffset = 75;
constexpr SInt16 kEditorNoPanelExtra = 7;
constexpr SInt32 kEditorMinimumHeight = 254;
constexpr SInt32 kEditorMaximumHeight = 32766;
constexpr SInt16 kEditorBaseNameLength = 63;

constexpr IdentifierType kEditorSignatureID = 'CLID';
constexpr IdentifierType kEditorBaseNameID = 'BCNM';
constexpr IdentifierType kEditorBaseSignatureID = 'BCID';

// The rows of a list that hold a selected cell, top to bottom.
std::vector<SInt32> EditorSelectedRows(const TTextListView& list) {
    std::vector<SInt32> rows;
    for (const CLongPoint_AC& cell : list.GetSelectedCells())
        if (std::find(rows.begin(), rows.end(), cell.v) == rows.end()) rows.push_back(cell.v);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// No signature shows as an empty field, so that what is typed there is not put after blanks.
CStr255_AC EditorSignatureText(OSType signature) {
    CStr255_AC text;
    if (signature != kBlankCLSSSignature) IDTypeToString(signature, text);
    return text;
}

OSType EditorSignatureOf(const TEditText& field) {
    CStr255_AC text = field.GetText();
    return BlankPadViewID(text);
}

}  // namespace

// ---- The window ------------------------------------------------------------------------------

TEditCLSSWindow::~TEditCLSSWindow() = default;

void TEditCLSSWindow::DoPostCreate(TDocument* document) {
    TWindow::DoPostCreate(document);
    fAvailList = &NeedSubViewAs<TCAvailListView>(this, kAvailListID);
    fAvailList->Initialize(fHelperListType);
    fAttachedList = &NeedSubViewAs<TCAttachedListView>(this, kAttachedListID);
    fAttachedList->Initialize();
    fAttachedList->SetCanReorder(false);
    fPanelArea = &NeedSubViewAs<TView>(this, kPanelAreaID);
    // The note that no item is chosen is not used here: the header always shows.
    TView& note = NeedSubViewAs<TView>(this, kNoBedornerViewID);
    if (TView* super = note.GetSuperView()) super->RemoveSubView(&note);
    delete &note;
    fPanelHeader = &NeedSubViewAs<TView>(this, kPanelHeaderID);
    for (IdentifierType id : {kPanelClassNameID, kEditorSignatureID, kEditorBaseNameID, kEditorBaseSignatureID})
        NeedSubViewAs<TEditText>(fPanelHeader, id);
    NeedSubViewAs<TView>(this, kPanelScrollerID);
    // The handler attaches itself to the panel area, which frees it.
    auto* printing = new TStdPrintHandler(document, fPanelArea, false, false);
    printing->InstallMargins(true);
    const SInt32 width = GetSize().h;
    SetResizeLimits(CLongPoint_AC(width, kEditorMinimumHeight), CLongPoint_AC(width, kEditorMaximumHeight));
}

CLSSMgr* TEditCLSSWindow::TemplatesOf() const {
    auto* document = dynamic_cast<TProtoDocument*>(GetDocument());
    return document ? document->GetTemplates() : nullptr;
}

TBedornerHelper* TEditCLSSWindow::GetHelperForClassName(const CStr63_AC& name) const {
    return fAvailList ? fAvailList->GetHelperByName(name) : nullptr;
}

// The item panel goes below the whole header, which may be taller than the usual offset.
SInt16 TEditCLSSWindow::GetPanelOffset() const {
    const SInt32 header = fPanelHeader ? fPanelHeader->GetLocation().v + fPanelHeader->GetSize().v : 0;
    return SInt16(std::max<SInt32>(kEditorPanelOffset, header));
}

void TEditCLSSWindow::Initialize(CLSSData* data) {
    ThrowIfNULL_AC(data, paramErr);
    auto working = std::make_unique<CLSSData>(*data);
    fOriginal = data;
    // The rows go before the copy whose items they show.
    fAttachedList->UpdateAttachedHelpers(working.get());
    fWorking = std::move(working);
    UpdateText();
}

void TEditCLSSWindow::UpdateText() {
    if (!fWorking) return;
    NeedSubViewAs<TEditText>(fPanelHeader, kPanelClassNameID).SetText(fWorking->fName, true);
    NeedSubViewAs<TEditText>(fPanelHeader, kEditorSignatureID)
        .SetText(EditorSignatureText(fWorking->fClassSignature), true);
    NeedSubViewAs<TEditText>(fPanelHeader, kEditorBaseNameID).SetText(fWorking->fBaseClassName, false);
    NeedSubViewAs<TEditText>(fPanelHeader, kEditorBaseSignatureID)
        .SetText(EditorSignatureText(fWorking->fBaseSignature), false);
}

void TEditCLSSWindow::OriginalRenamed() {
    if (!fOriginal || !fWorking) return;
    fWorking->fName = fOriginal->fName;
    fWorking->fRsrcID = fOriginal->fRsrcID;
    NeedSubViewAs<TEditText>(fPanelHeader, kPanelClassNameID).SetText(fWorking->fName, true);
}

void TEditCLSSWindow::ExtractTemplateData() {
    if (!fWorking) return;
    fWorking->fClassSignature = EditorSignatureOf(NeedSubViewAs<TEditText>(fPanelHeader, kEditorSignatureID));
    const CStr255_AC& base = NeedSubViewAs<TEditText>(fPanelHeader, kEditorBaseNameID).GetText();
    fWorking->fBaseClassName = base.Length() > kEditorBaseNameLength ? base.Copy(1, kEditorBaseNameLength) : base;
    fWorking->fBaseSignature = EditorSignatureOf(NeedSubViewAs<TEditText>(fPanelHeader, kEditorBaseSignatureID));
}

void TEditCLSSWindow::InstallPanel(TBedornerHelper* helper) {
    CUseApplicationResFile useApplication;
    SetWindowTarget(fPanelArea);
    if (IsWindowActive()) fPanelArea->BecomeTarget();
    if (fPanel) {
        fPanelArea->RemoveSubView(fPanel);
        GetUndoHandler()->ClearActionHistory();
        delete fPanel;
        fPanel = nullptr;
    }
    fInstalledHelper = helper;
    const SInt16 offset = GetPanelOffset();
    if (helper) {
        fPanel = helper->GetPanel();
        if (fPanel) {
            const CLongPoint_AC at = fPanel->GetLocation();
            fPanel->Locate(CLongPoint_AC(at.h, at.v + offset), false);
            fPanelArea->AddSubView(fPanel);
            helper->InitializePanelAttributes(fPanelArea);
        }
    }
    const SInt32 height = fPanel ? offset + fPanel->GetSize().v + 1 : offset + kEditorNoPanelExtra;
    fPanelArea->Resize(CLongPoint_AC(fPanelArea->GetSize().h, height), false);
    fPanelArea->ForceRedraw();
    NeedSubViewAs<TView>(this, kPanelScrollerID).ForceRedraw();
    TView& className = NeedSubViewAs<TView>(fPanelHeader, kPanelClassNameID);
    SetWindowTarget(&className);
    if (IsWindowActive()) className.BecomeTarget();
}

void TEditCLSSWindow::AttachHelper(TBedornerHelper* helper) {
    ThrowIfNULL_AC(helper, paramErr);
    std::unique_ptr<TBedornerHelper> owned(helper);
    auto* typed = dynamic_cast<TCLSSHelper*>(owned.get());
    ThrowIfBadCast_AC(typed);
    if (!fWorking) return;
    std::unique_ptr<CLSSItem> item = typed->CreateCLSSItem();
    CLSSItem* added = item.get();
    // The item first, so that row n is item n when the new row's panel shows.
    fWorking->AddItem(std::move(item));
    typed->InitializeFromBedorner(added, true);
    fAttachedList->InsertHelperLast(owned.release(), true);
}

void TEditCLSSWindow::DoAdd() {
    for (SInt32 row : EditorSelectedRows(*fAvailList)) AttachHelper(fAvailList->CloneHelperAt(row));
}

void TEditCLSSWindow::DoDelete() {
    if (!fWorking) return;
    const std::vector<SInt32> rows = EditorSelectedRows(*fAttachedList);
    if (rows.empty()) return;
    // The rows that stay keep what was typed on the panel shown; the panel goes before its helper.
    fAttachedList->ExtractSelectedPanelAttributes();
    InstallPanel(fAttachedList->GetPlaceholder());
    fAttachedList->SetEmptySelection(true);
    // From the last up, so each removal leaves the rows still to go where they were.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        fAttachedList->RemoveHelperAt(*row);
        fWorking->DeleteItemAt(*row);
    }
    if (fAttachedList->CountItems() > 0) fAttachedList->SelectItem(1, false, true, true);
}

void TEditCLSSWindow::DoRevert() {
    if (!fOriginal) return;
    auto working = std::make_unique<CLSSData>(*fOriginal);
    fAttachedList->UpdateAttachedHelpers(working.get());
    fWorking = std::move(working);
}

void TEditCLSSWindow::ApplyAttachedHelpers() {
    CHelperList* helpers = fAttachedList->GetHelperList();
    if (!helpers) return;
    for (SInt32 i = 1; i <= helpers->GetSize(); ++i) helpers->GetHelperAt(i)->AttachToView(nullptr);
}

void TEditCLSSWindow::DoApply() {
    if (auto* text = dynamic_cast<TEditText*>(TEventHandler::GetTarget())) {
        // The text resigns, and so checks and commits what was typed, when the window takes
        // the target; then it is the target again.
        if (text->GetWindow() == this && BecomeTarget()) text->BecomeTarget();
    }
    CLSSMgr* templates = TemplatesOf();
    if (!fWorking || !fOriginal || !templates || !templates->IndexOf(fOriginal)) return;
    ExtractTemplateData();
    fAttachedList->ExtractSelectedPanelAttributes();
    ApplyAttachedHelpers();
    // The list window names and numbers templates; what it gave the template since the copy
    // was made stays.
    fWorking->fName = fOriginal->fName;
    fWorking->fRsrcID = fOriginal->fRsrcID;
    fWorking->RecountDataSize();
    if (TDocument* document = GetDocument())
        document->SetChangeCount(std::max<SInt32>(document->GetChangeCount() + 1, 1));
    templates->ReplaceCLSSData(fOriginal, *fWorking);
    Initialize(fOriginal);
}

void TEditCLSSWindow::Close() {
    if (fApplyOnClose) DoApply();
    GetUndoHandler()->ClearActionHistory();
    TWindow::Close();
}

void TEditCLSSWindow::CloseWithoutApply() {
    fApplyOnClose = false;
    fOriginal = nullptr;
    Close();
}

void TEditCLSSWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* control = dynamic_cast<TView*>(source);
    if (eventNumber == mButtonHit && control) {
        switch (control->GetIdentifier()) {
            case kAddButtonID: DoAdd(); return;
            case kDeleteButtonID: DoDelete(); return;
            case kApplyButtonID: DoApply(); return;
            case kRevertButtonID: DoRevert(); return;
            default: break;
        }
    }
    TWindow::DoEvent(eventNumber, source, event);
}

// ---- The item types --------------------------------------------------------------------------

void TCAvailListView::DoPostCreate(TDocument* document) {
    THelperListView::DoPostCreate(document);
    fWindow = dynamic_cast<TEditCLSSWindow*>(GetWindow());
}

TBedornerHelper* TCAvailListView::AddOneHelper(SInt32 row) {
    if (!fWindow) fWindow = dynamic_cast<TEditCLSSWindow*>(GetWindow());
    if (fWindow) fWindow->AttachHelper(CloneHelperAt(row));
    return nullptr;  // the window's item list has it
}

// ---- The items -------------------------------------------------------------------------------

TCAttachedListView::TCAttachedListView() : fPlaceholder(std::make_unique<TCLSSHelper>()) {}

TCAttachedListView::~TCAttachedListView() = default;

void TCAttachedListView::DoPostCreate(TDocument* document) {
    TAddedListView::DoPostCreate(document);
    fWindow = dynamic_cast<TEditCLSSWindow*>(GetWindow());
}

void TCAttachedListView::SelectItem(SInt32 item, bool extend, bool highlight, bool select) {
    ExtractSelectedPanelAttributes();
    TAddedListView::SelectItem(item, extend, highlight, select);
    if (!fWindow) return;
    TBedornerHelper* shown = nullptr;
    if (!IsSelectionEmpty())
        shown = GetAttachedHelperAt(IsCellSelected(CLongPoint_AC(1, item)) ? item : FirstSelectedItem());
    fWindow->InstallPanel(shown ? shown : fPlaceholder.get());
}

void TCAttachedListView::ExtractSelectedPanelAttributes() {
    if (!fWindow || !fWindow->GetPanel()) return;
    // Only the helper whose panel is shown reads it: a click has moved the selection before
    // the list hears of it.
    TBedornerHelper* shown = fWindow->GetInstalledHelper();
    for (SInt32 row = 1; row <= CountItems(); ++row)
        if (GetAttachedHelperAt(row) == shown) {
            shown->ExtractPanelAttributes(fWindow->GetPanelArea());
            return;
        }
}

void TCAttachedListView::UpdateAttachedHelpers(CLSSData* data) {
    fPlaceholder->InitializeFromBedorner(nullptr, false);
    if (fWindow) fWindow->InstallPanel(fPlaceholder.get());
    SetEmptySelection(true);
    if (CountItems() > 0) DelItemAt(1, CountItems());
    if (!fHelperList) Initialize();
    fHelperList->FreeAll();
    fTemplate = data;
    ForceRedraw();
    if (!data) return;
    for (SInt32 i = 1; i <= data->CountItems(); ++i) InsertHelperForTemplate(data->GetItem(i));
    if (CountItems() > 0) SelectItem(1, false, true, true);
}

void TCAttachedListView::InsertHelperForTemplate(CLSSItem* item) {
    if (!item || !fWindow) return;
    // The helper of the item's type; the fixed type and types no helper has show as Bool.
    const SInt16 type = item->GetType();
    const char* typeName = type >= 0 && type < kCLSSTypeCount ? kTemplateNames[type] : kTemplateNames[kCLSSBool];
    auto* available = dynamic_cast<TCLSSHelper*>(fWindow->GetHelperForClassName(CStr63_AC(typeName)));
    if (!available)
        available = dynamic_cast<TCLSSHelper*>(fWindow->GetHelperForClassName(CStr63_AC(kTemplateNames[kCLSSBool])));
    // Without even the Bool helper the row cannot be shown; a placeholder keeps row n item n.
    std::unique_ptr<TBedornerHelper> helper(available ? available->Clone() : fPlaceholder->Clone());
    static_cast<TCLSSHelper*>(helper.get())->InitializeFromBedorner(item, true);
    InsertHelperLast(helper.release(), false);
}
