/*
 * Drives a window that edits a view's bedorners through helper rows. IBedornWnd finds the layout's
 * views, connects the available and attached lists to the window, and places it from its kind's
 * saved attributes. Button and Enter events lead to AddHelper, DeleteSelectedRows, Revert or
 * ApplyChanges. InstallPanel swaps the selected helper's panel, the header and the empty-selection
 * note inside the panel area, then resizes the area. ApplyChanges lets a targeted edit text
 * commit, pulls the shown panel's values into its helper and drops any pending reorder. It then
 * has each attached helper attach itself to the special view in row order and raises the
 * document's change count.
 */
#include "bedorners/BedornWnd.h"

#include <algorithm>
#include <vector>

#include "app/util/RsrcUtilities.h"
#include "app/util/IDTexts.h"
#include "app/widgets/UserWarnings.h"
#include "app/manager/VBCManager.h"
#include "app/documents/ProtoDocument.h"
#include "bedorners/HelperListViews.h"
#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/commands/UndoHandler.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/Adorner.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Behavior.h"
#include "framework/views/Control.h"
#include "framework/views/EditText.h"
#include "framework/views/StaticText.h"
#include "framework/views/SubViewLookup.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr UInt8 kEnterCharCode = 3;
constexpr SInt32 kMinimumHeight = 254;
constexpr SInt32 kMaximumHeight = 32766;
constexpr SInt32 kScreenBottomAllowance = 4;
constexpr SInt16 kBaseBedornPanelOffset = 75;
constexpr SInt16 kNoPanelExtra = 7;

// Falls back to a fixed rectangle when there is no application or screen object yet, so placement
// always has bounds to work with.
Rect MainScreenBounds() {
    Rect screen{0, 0, 480, 640};
    if (gApplication && gApplication->GetScreen()) screen = gApplication->GetScreen()->GetBounds();
    return screen;
}

// Takes a view out of its superview and hides it; the caller owns it then.
TView* TakeOut(TView* view) {
    if (TView* super = view->GetSuperView()) super->RemoveSubView(view);
    view->Show(false, false);
    return view;
}

}  // namespace

// Only the header and the note can be out of the view hierarchy; anything still inside the panel
// area is freed with it, and deleting it here too would free it twice.
TBedornWnd::~TBedornWnd() {
    // Out of the panel area the header and the note are the window's own.
    if (fPanelHeader && !fPanelHeader->GetSuperView()) delete fPanelHeader;
    if (fNoBedornerView && !fNoBedornerView->GetSuperView()) delete fNoBedornerView;
}

// IDisplayWindow runs first so the subviews exist; every lookup after it must find its view in the
// layout.
void TBedornWnd::IBedornWnd(CVBCManager* manager, SInt32 kind) {
    IDisplayWindow(manager, kind);
    fPanelArea = &NeedSubViewAs<TView>(this, kPanelAreaID);
    fNoBedornerView = TakeOut(&NeedSubViewAs<TView>(this, kNoBedornerViewID));
    fPanelHeader = TakeOut(&NeedSubViewAs<TView>(this, kPanelHeaderID));
    // These two lookups find nothing to keep; they insist early that the header holds the owner
    // text and the window holds the scroller that InstallPanel redraws.
    NeedSubViewAs<TStaticText>(fPanelHeader, kSpecialTextID);
    NeedSubViewAs<TView>(this, kPanelScrollerID);
    // Both the header and the note are out of the window now, so neither shows until InstallPanel
    // puts one in.
    fHeaderInstalled = false;
    fAvailList = &NeedSubViewAs<TAvailListView>(this, kAvailListID);
    // The available list is set up from fHelperListType, so a subclass must have set it before
    // this call.
    fAvailList->IAvailListView(fHelperListType, this);
    fAttachedList = &NeedSubViewAs<TAttachedListView>(this, kAttachedListID);
    fAttachedList->IAttachedListView(this);
    // The handler attaches itself to the panel area, which frees it.
    new TStdPrintHandler(manager ? manager->GetDocument() : nullptr, fPanelArea, false, false);
    SetPrintTarget(fPanelArea);
    // The width is frozen: the minimum and maximum sizes share it, so only the height can change
    // between the two limits.
    const SInt32 width = GetSize().h;
    SetResizeLimits(CLongPoint_AC(width, kMinimumHeight), CLongPoint_AC(width, kMaximumHeight));
    PlaceWindow(kind);
}

// A zero horizontal in the saved location or size means none was saved for this kind. Example: a
// 640-wide screen, a 300-wide window and an offset of 20 give a left edge of (640 - 300) / 2 - 20
// = 150, and the current top is kept. An unsaved height is the space below that top less the
// allowance, capped at the current height. Any height is then clamped to the resize limits.
void TBedornWnd::PlaceWindow(SInt32 kind) {
    WndAttributeRec saved;
    if (CVBCManager* manager = GetManager()) manager->GetWndAttributeRec(&saved, kind);
    const Rect screen = MainScreenBounds();
    const CLongPoint_AC current = GetSize();
    CLongPoint_AC location = saved.fLocation;
    if (location.h == 0)
        location = CLongPoint_AC((screen.right - screen.left - current.h) / 2 - fWindowOffset, GetLocation().v);
    CLongPoint_AC size = saved.fSize;
    if (size.h == 0)
        size = CLongPoint_AC(
            current.h, std::min<SInt32>(screen.bottom - screen.top - location.v - kScreenBottomAllowance, current.v));
    size.v = std::clamp<SInt32>(size.v, kMinimumHeight, kMaximumHeight);
    Locate(location, false);
    Resize(size, false);
    ForceOnScreen();
}

void TBedornWnd::Open() {
    TDisplayWindow::Open();
    ForceOnScreen();
}

// Rows are one-based, as in CHelperList; each helper attaches its own bedorner, so the view
// receives them in row order.
void TBedornWnd::ApplyAttachedHelpersToOwnerView(TView* view) {
    CHelperList* helpers = fAttachedList ? fAttachedList->GetHelperList() : nullptr;
    if (!helpers) return;
    for (SInt32 i = 1; i <= helpers->GetSize(); ++i) helpers->GetHelperAt(i)->AttachToView(view);
}

void TBedornWnd::InstallHelpersForAttachedBedorners(TView*) {}

// ApplyChanges calls this before attaching, so a subclass can empty the view's list here; the base
// leaves the view's bedorners as they are.
void TBedornWnd::ClearBedornerList(TView*) {}

SInt16 TBedornWnd::GetPanelOffset() const { return kBaseBedornPanelOffset; }

void TBedornWnd::InstallPanel(TBedornerHelper* helper) {
    // Panels come from application resources, so the resource file is switched for the whole call.
    CUseApplicationResFile useApplication;
    // The area takes the target before the old panel is deleted, so the target never points into a
    // freed view.
    SetWindowTarget(fPanelArea);
    if (IsWindowActive()) fPanelArea->BecomeTarget();
    if (fPanel) {
        fPanelArea->RemoveSubView(fPanel);
        // A running reorder is the history's last command: it must outlive its own redisplay.
        if (!fReordering) GetUndoHandler()->ClearActionHistory();
        delete fPanel;
        fPanel = nullptr;
    }
    // Cleared before any new helper is chosen, so with a null helper, ExtractPanelAttributes and
    // ValidatePanelAttributes act on nothing.
    fInstalledHelper = nullptr;
    const SInt16 offset = GetPanelOffset();
    if (helper) {
        // The header replaces the note only on the first helper installed after none; later swaps
        // keep it as it is.
        if (!fHeaderInstalled) {
            fPanelArea->AddSubView(fPanelHeader);
            fPanelHeader->Show(true, false);
            UpdateOwnerText();
            if (fNoBedornerView->GetSuperView()) TakeOut(fNoBedornerView);
            fHeaderInstalled = true;
        }
        // GetPanel gives null for a helper without a panel resource; the header still shows, with
        // only the offset below it.
        fPanel = helper->GetPanel();
        fInstalledHelper = helper;
        if (fPanel) {
            const CLongPoint_AC at = fPanel->GetLocation();
            // Moved down by the offset so that the panel sits under the header in the same area.
            fPanel->Locate(CLongPoint_AC(at.h, at.v + offset), false);
            fPanelArea->AddSubView(fPanel);
            // Filled only once the panel is in the area, because the helper is handed the area to
            // find its fields in.
            helper->InitializePanelAttributes(fPanelArea);
        }
    } else if (fHeaderInstalled) {
        TakeOut(fPanelHeader);
        fPanelArea->AddSubView(fNoBedornerView);
        fNoBedornerView->Show(true, false);
        fHeaderInstalled = false;
    }
    // Example: an offset of 75 and a panel 120 high make the area 196 high; with no panel it is 75
    // + 7 = 82.
    const SInt32 height = fPanel ? offset + fPanel->GetSize().v + 1 : offset + kNoPanelExtra;
    fPanelArea->Resize(CLongPoint_AC(fPanelArea->GetSize().h, height), false);
    fPanelArea->ForceRedraw();
    if (TView* scroller = SearchSubView(kPanelScrollerID)) scroller->ForceRedraw();
    // With a panel shown, typing starts in its class-name field, so every panel's layout must
    // contain that field.
    if (fPanel) {
        TView& className = NeedSubViewAs<TView>(this, kPanelClassNameID);
        SetWindowTarget(&className);
        if (IsWindowActive()) className.BecomeTarget();
    }
}

// Only the helper whose panel is showing can read values back; a call for any other helper would
// read fields that do not belong to it, so it is ignored.
void TBedornWnd::ExtractPanelAttributes(TBedornerHelper* helper) {
    if (helper && fPanel && helper == fInstalledHelper) helper->ExtractPanelAttributes(fPanelArea);
}

// Owned from here: if initializing the fields throws, the unique pointer frees the clone; after
// the insert the attached list owns it.
void TBedornWnd::AttachHelper(TBedornerHelper* helper) {
    ThrowIfNULL_AC(helper, paramErr);
    std::unique_ptr<TBedornerHelper> owned(helper);
    owned->InitializeBedornerFields(GetSpecialView());
    fAttachedList->InsertHelperLast(owned.release(), true);
}

CStr255_AC TBedornWnd::OwnerText(const TView* view) {
    if (!view) return CStr255_AC("No special view selected");
    CStr255_AC className = RegisteredClassNameOf(view);
    GetRealClassNameHack(className);
    CStr255_AC identifier("noID");
    if (view->GetIdentifier() != kNoIdentifier) IDTypeToString(view->GetIdentifier(), identifier);
    // Example: a view of class TButton with identifier 'OKAY' gives TButton -- 'OKAY'.
    className.Append(" -- '");
    className += identifier;
    className.Append("'");
    return className;
}

void TBedornWnd::UpdateOwnerText() {
    NeedSubViewAs<TStaticText>(fPanelHeader, kSpecialTextID).SetText(OwnerText(GetSpecialView()), false);
}

void TBedornWnd::RemovedHelper() {}

void TBedornWnd::TellChosenRow() {}

const MStreamable_AC* TBedornWnd::GetChosenBedorner() const {
    return fInstalledHelper ? fInstalledHelper->GetListedBedorner() : nullptr;
}

// Walks the view's behavior chain and returns the entry whose address matches; a null view or
// bedorner gives null.
TBehavior* BehaviorOfView(const TView* view, const MStreamable_AC* bedorner) {
    if (!bedorner) return nullptr;
    for (TBehavior* b = view ? view->GetFirstBehavior() : nullptr; b; b = b->GetNextBehavior())
        if (static_cast<const MStreamable_AC*>(b) == bedorner) return b;
    return nullptr;
}

TAdorner* AdornerOfView(const TView* view, const MStreamable_AC* bedorner) {
    const TAdornerList* list = view && bedorner ? view->GetAdornerList() : nullptr;
    if (!list) return nullptr;
    for (const AdornerElement& entry : list->Entries())
        if (static_cast<const MStreamable_AC*>(entry.fAdorner) == bedorner) return entry.fAdorner;
    return nullptr;
}

// Without a special view the window beeps instead of making a row with nothing to attach to; the
// attached list gets a clone, never the available list's own helper.
void TBedornWnd::AddHelper(SInt32 row, TView* view) {
    if (!view) {
        SysBeep(10);
        return;
    }
    AttachHelper(fAvailList->CloneHelperAt(row));
}

void TBedornWnd::DeleteHelper(SInt32 row, TView* view) {
    if (!view) {
        SysBeep(10);
        return;
    }
    // The base RemovedHelper hook, called next, does nothing.
    fAttachedList->RemoveHelperAt(row);
    RemovedHelper();
}

TView* TBedornWnd::GetSpecialView() const {
    CVBCManager* manager = GetManager();
    if (!manager) return nullptr;
    TView* view = manager->GetSpecialView();
    if (view && view->GetIdentifier() == kProtoViewID) return manager->GetProtoWindow();
    return view;
}

TBedornerHelper* TBedornWnd::GetHelperForClassName(const CStr63_AC& name) const {
    return fAvailList ? fAvailList->GetHelperByName(name) : nullptr;
}

bool TBedornWnd::ValidatePanelAttributes(TBedornerHelper* helper) {
    // A helper whose panel is not showing has nothing typed to check, so it passes.
    if (!helper || !fPanel || helper != fInstalledHelper) return true;
    return helper->ValidatePanelAttributes(GetSpecialView(), fPanelArea);
}

void TBedornWnd::DeleteSelectedRows() {
    std::vector<SInt32> rows;
    // A row with several selected cells in a row is recorded once.
    for (const CLongPoint_AC& cell : fAttachedList->GetSelectedCells())
        if (rows.empty() || rows.back() != cell.v) rows.push_back(cell.v);
    // The selection is emptied first, so no removed row stays selected.
    fAttachedList->SetEmptySelection(true);
    TView* view = GetSpecialView();
    // From the last up, so each removal leaves the rows still to go where they were.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) DeleteHelper(*row, view);
    // The removed rows may include the shown one, so the panel goes and the note returns; the
    // first remaining row is then selected.
    InstallPanel(nullptr);
    if (fAttachedList->CountItems() > 0) fAttachedList->SelectItem(1, false, true, true);
}

void TBedornWnd::Revert() {
    // Rebuilds the rows from the view's current bedorners, which discards unapplied edits.
    fAttachedList->UpdateAttachedHelpers(GetSpecialView());
    if (fAttachedList->CountItems() > 0 && fAttachedList->IsSelectionEmpty())
        fAttachedList->SelectItem(1, false, true, true);
}

void TBedornWnd::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* control = dynamic_cast<TView*>(source);
    // Handles button hits from the four known buttons only; every other event, or any other
    // button, goes to the display window.
    if (eventNumber == mButtonHit && control) {
        switch (control->GetIdentifier()) {
            case kApplyButtonID: ApplyChanges(); return;
            case kAddButtonID: {
                std::vector<SInt32> rows;
                // Each selected available row adds one clone, top-down, for the current special
                // view.
                for (const CLongPoint_AC& cell : fAvailList->GetSelectedCells())
                    if (rows.empty() || rows.back() != cell.v) rows.push_back(cell.v);
                for (SInt32 row : rows) AddHelper(row, GetSpecialView());
                return;
            }
            case kDeleteButtonID: DeleteSelectedRows(); return;
            case kRevertButtonID: Revert(); return;
            default: break;
        }
    }
    TDisplayWindow::DoEvent(eventNumber, source, event);
}

void TBedornWnd::DoKeyEvent(TToolboxEvent* event) {
    // Enter applies the changes instead of reaching the focused field.
    if (event && event->GetCharCode() == kEnterCharCode) {
        ApplyChanges();
        return;
    }
    TDisplayWindow::DoKeyEvent(event);
}

void TBedornWnd::UpdateView(bool redraw) {
    // Rows no longer offered lose their selection and the attached rows are rebuilt; only with
    // redraw are the lists invalidated and the owner text refreshed.
    fAvailList->DeselectRowsNotOffered();
    fAttachedList->SetEmptySelection(redraw);
    fAttachedList->UpdateAttachedHelpers(GetSpecialView());
    if (!redraw) return;
    fPanelArea->ForceRedraw();
    fAvailList->ForceRedraw();
    fAttachedList->ForceRedraw();
    if (fHeaderInstalled) UpdateOwnerText();
}

void TBedornWnd::UpdateStructure(bool redraw) { UpdateView(redraw); }

void TBedornWnd::UpdateAttributes(bool) {}

void TBedornWnd::UpdateType(bool) {}

void TBedornWnd::UpdateBedorners(bool) {
    CHelperList* helpers = fAttachedList ? fAttachedList->GetHelperList() : nullptr;
    TView* view = GetSpecialView();
    for (SInt32 i = 1; helpers && i <= helpers->GetSize(); ++i) {
        TBedornerHelper* helper = helpers->GetHelperAt(i);
        const MStreamable_AC* listed = helper->GetListedBedorner();
        // The listed bedorner is looked for among the view's behaviors first, then its adorners,
        // by address only; a row whose bedorner is gone keeps its earlier template data.
        if (const MStreamable_AC* behavior = BehaviorOfView(view, listed))
            helper->KeepTemplateDataOf(behavior);
        else if (const MStreamable_AC* adorner = AdornerOfView(view, listed))
            helper->KeepTemplateDataOf(adorner);
    }
}

void TBedornWnd::DropReorders() {
    TUndoHandler* undo = GetUndoHandler();
    auto* reorder = dynamic_cast<TOrderDragger*>(undo->GetLastCommand());
    if (reorder && reorder->GetListView() == fAttachedList) undo->ClearActionHistory();
}

void TBedornWnd::ApplyChanges() {
    // When the manager refuses edits, nothing is attached and only the base apply runs.
    if (CVBCManager* manager = GetManager(); manager && manager->RefusesEdit()) {
        TDisplayWindow::ApplyChanges();
        return;
    }
    if (auto* text = dynamic_cast<TEditText*>(TEventHandler::GetTarget())) {
        // The text resigns, and so checks and commits what was typed, when the window takes
        // the target; then it is the target again.
        if (text->GetWindow() == this && BecomeTarget()) text->BecomeTarget();
    }
    // Values typed in the shown panel go into its helper before any helper is applied.
    fAttachedList->ExtractSelectedPanelAttributes();
    // The rows are rebuilt after this apply, so a reorder left on the history could no longer map
    // to them.
    DropReorders();
    if (TView* view = GetSpecialView()) {
        ClearBedornerList(view);
        ApplyAttachedHelpersToOwnerView(view);
        if (CVBCManager* manager = GetManager()) {
            if (TDocument* document = manager->GetDocument())
                document->SetChangeCount(std::max<SInt32>(document->GetChangeCount() + 1, 1));
            manager->RefreshBedorners(GetKind(), true);
        }
    }
    TDisplayWindow::ApplyChanges();
}
