#include "editor/worksheet/WorksheetWindow.h"

#include <algorithm>
#include <memory>

#include "app/documents/ProtoDocument.h"
#include "app/manager/ProtoView.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
#include "app/manager/WindowKinds.h"
#include "editor/worksheet/DirectEditText.h"
#include "editor/EditorGlobals.h"
#include "app/widgets/UserWarnings.h"
#include "app/widgets/WindowPlacement.h"
#include "editor/EditorUnits.h"
#include "editor/worksheet/InterAction.h"
#include "editor/MeasureWindow.h"
#include "editor/worksheet/Resizer.h"
#include "editor/ToolPalette.h"
#include "framework/application/Application.h"
#include "framework/backend/Screen.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/menus/CommandStates.h"
#include "framework/printing/StdPrintHandler.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/toolbox/QuickDraw.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/views/CheckBox.h"
#include "framework/views/StaticText.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "streams/ProtoViewServer.h"

namespace {

bool IsWorksheetKey(UInt8 c) {
    return c == kCharLeftArrow || c == kCharRightArrow || c == kCharUpArrow || c == kCharDownArrow || c == kCharEnter ||
           c == kCharReturn;
}

TCheckBox& WindowSwitch(const TView& window) {
    auto* box = dynamic_cast<TCheckBox*>(window.FindSubView(kWindowSwitchID));
    ThrowIfBadCast_AC(box);
    return *box;
}

// The worksheet's manager for a view of it; none outside a worksheet.
CVBCManager* ManagerOfView(const TView* view) {
    auto* window = view ? dynamic_cast<TDisplayWindow*>(view->GetWindow()) : nullptr;
    return window ? window->GetManager() : nullptr;
}

// The print handler the worksheet gave the proto view; none while it is not in a worksheet.
TStdPrintHandler* PrintHandlerOf(const TView& view) {
    for (TBehavior* b = view.GetFirstBehavior(); b; b = b->GetNextBehavior())
        if (auto* printer = dynamic_cast<TStdPrintHandler*>(b)) return printer;
    return nullptr;
}

// A new worksheet placed where the tool palette would cover its left part moves right of it.
void KeepClearOfThePalette(TWindow& worksheet) {
    CWindowManager* windows = CWindowManager::Get();
    if (!gEditMode || !gStandardPalette || !windows) return;
    constexpr SInt16 kGapBesidePalette = 4;
    const Rect palette = windows->GetStructureRect(gStandardPalette);
    const Rect structure = windows->GetStructureRect(&worksheet);
    Rect both;
    if (!SectRect(&palette, &structure, &both)) return;
    const CLongPoint_AC location = worksheet.GetLocation();
    worksheet.Locate(CLongPoint_AC(location.h + palette.right + kGapBesidePalette - structure.left, location.v), false);
}

void RaiseChangeCount(CVBCManager& manager) {
    if (TDocument* document = manager.GetDocument())
        document->SetChangeCount(std::max<SInt32>(document->GetChangeCount() + 1, 1));
}

}  // namespace

// ---- TWorksheetWindow ---------------------------------------------------------------------------

SInt16 TWorksheetWindow::GetDrawingResFile() const {
    const auto* document = dynamic_cast<const TProtoDocument*>(GetDocument());
    return document ? document->GetScratchRefNum() : SInt16(0);
}

void TWorksheetWindow::IWorksheetWindow(CVBCManager* manager) {
    IDisplayWindow(manager, kWorksheetWindowKind);
    const bool hasWindow = manager && manager->GetProtoWindow();
    if (gEditMode) {
        WindowSwitch(*this).SetState(hasWindow, false);
    } else if (hasWindow) {
        auto* status = dynamic_cast<TStaticText*>(FindSubView(kRunModeStatusID));
        ThrowIfBadCast_AC(status);
        status->SetText(CStr255_AC("Run Mode: " + manager->GetProtoWindow()->GetTitle().ToString()), false);
    }
    if (gEditMode && !gStandardPalette) MakeStdPaletteWindow();
    FollowWindowSwitch(false);

    // The first place and size: where the worksheet was last, else its layout's place, large
    // enough for the resource's window but not beyond the screen. A layout's own place is the
    // screen's corner: a first worksheet is staggered as the resource's other new windows are,
    // clear of the tool palette, so that the views at its top left can be clicked.
    WndAttributeRec remembered;
    if (manager) manager->GetWndAttributeRec(&remembered, kWorksheetWindowKind);
    if (remembered.fLocation.h == 0 && GetLocation() == CLongPoint_AC()) {
        StaggerNewWindow(this);
        KeepClearOfThePalette(*this);
    }
    CLongPoint_AC location = remembered.fLocation.h != 0 ? remembered.fLocation : GetLocation();
    CLongPoint_AC size = remembered.fSize;
    if (size.h == 0) {
        CLongPoint_AC wanted = GetSize();
        if (manager && manager->HasProtoView()) {
            // The resource's window, or else its views, with the strip and the scroll bars around:
            // without a window the proto view reaches far beyond its views.
            if (TView* scroller = SearchSubView(kWorksheetScrollerID)) {
                const CLongPoint_AC chrome = GetSize() - scroller->GetSize();
                const TProtoView* protoView = manager->GetProtoView();
                const CLongPoint_AC view =
                    manager->GetProtoWindow() ? protoView->GetSize() : protoView->GetPrintExtent().BotRight();
                const CLongPoint_AC around = view + chrome + CLongPoint_AC(kProtoWindowMargin, kProtoWindowMargin);
                wanted = CLongPoint_AC(std::max(wanted.h, around.h), std::max(wanted.v, around.v));
            }
        }
        const Rect screen = gApplication && gApplication->GetWindowManager()
                                ? gApplication->GetWindowManager()->GetScreen().GetBounds()
                                : Rect{0, 0, 600, 800};
        size = CLongPoint_AC(std::min<SInt32>(screen.right - location.h - kWorksheetRightMargin, wanted.h),
                             std::min<SInt32>(screen.bottom - location.v - kWorksheetBottomMargin, wanted.v));
        size = CLongPoint_AC(std::max(size.h, GetMinSize().h), std::max(size.v, GetMinSize().v));
    }
    TWindow::Locate(location, false);
    TWindow::Resize(size, false);
    if (auto* scroller = dynamic_cast<TScroller*>(SearchSubView(kWorksheetScrollerID)))
        scroller->AdjustScrollBars(false);
}

void TWorksheetWindow::UpdateStructure(bool redraw) {
    CVBCManager* manager = GetManager();
    auto* scroller = dynamic_cast<TScroller*>(SearchSubView(kWorksheetScrollerID));
    if (!manager || !scroller || !manager->HasProtoView()) return;
    TProtoView* protoView = manager->GetProtoView();
    if (protoView->GetSuperView() != scroller) {
        if (protoView->GetSuperView()) protoView->GetSuperView()->RemoveSubView(protoView);
        scroller->AddSubView(protoView);
    }
    // The proto view prints for the worksheet. A tree read anew gets a handler of its own; the
    // old print target may be gone with the old tree, so it is not looked at.
    if (!PrintHandlerOf(*protoView)) {
        auto* printer = new TStdPrintHandler(GetDocument(), protoView, false, false);  // the view owns it
        printer->InstallMargins(true);
    }
    SetPrintTarget(protoView);
    FollowWindowSwitch(redraw);
    scroller->AdjustScrollLimits(redraw);
    if (redraw) scroller->ForceRedraw();
}

void TWorksheetWindow::FollowWindowSwitch(bool redraw) {
    if (!gEditMode) return;
    auto* box = dynamic_cast<TCheckBox*>(FindSubView(kWindowSwitchID));
    TView* attributes = FindSubView(kWindowAttributesID);
    if (box && attributes && attributes->IsActive() != box->IsOn()) attributes->SetActiveState(box->IsOn(), redraw);
}

void TWorksheetWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    CVBCManager* manager = GetManager();
    if (eventNumber == mCommandEvent && gEditMode && manager) {
        auto* hiCommand = dynamic_cast<THICommandEvent*>(event);
        auto* view = dynamic_cast<TView*>(source);
        const OSType command = hiCommand ? hiCommand->GetCommandID() : view ? view->GetIdentifier() : 0;
        if (command == kWindowAttributesID) {
            if (manager->GetProtoWindow() && manager->HasProtoView()) {
                manager->ClearSelections();
                manager->AddViewToSelection(manager->GetProtoView());
                manager->RefreshSelection(kWorksheetWindowKind, true);
                manager->OpenAttributesWindow();
            } else {
                SysBeep(10);
            }
        }
    }
    TDisplayWindow::DoEvent(eventNumber, source, event);
}

void TWorksheetWindow::DoKeyEvent(TToolboxEvent* event) {
    CVBCManager* manager = GetManager();
    if (gEditMode && manager && event && IsWorksheetKey(event->GetCharCode()))
        if (TInterAction* interaction = GetInterAction(manager->GetSpecialView()))
            return interaction->DoKeyEvent(event);
    TDisplayWindow::DoKeyEvent(event);
}

void TWorksheetWindow::DoMenuCommand(CommandNumber command) {
    if (command == cToolPalette) {
        if (gStandardPalette)
            gStandardPalette->Select();
        else
            MakeStdPaletteWindow();
        return;
    }
    TDisplayWindow::DoMenuCommand(command);
}

void TWorksheetWindow::DoSetupMenus() {
    TDisplayWindow::DoSetupMenus();
    EnableCheck(cToolPalette, gEditMode, gStandardPalette != nullptr);
}

OSStatus TWorksheetWindow::DoUpdateStatusEvent(const HICommandStatus& status) {
    if (!status.FromMenu()) return eventNotHandledErr;
    if (status.command == cToolPalette) {
        EnableCheck(cToolPalette, gEditMode, gStandardPalette != nullptr);
        return noErr;
    }
    return TDisplayWindow::DoUpdateStatusEvent(status);
}

void TWorksheetWindow::Activate(bool activating) {
    if (gStandardPalette) gStandardPalette->Show(activating && gEditMode, true);
    TDisplayWindow::Activate(activating);
}

void TWorksheetWindow::Close() {
    // A text typed in place is applied, as at a document's close, while its view is still here.
    if (gCurrentDET && gCurrentDET->GetWindow() == this) CleanUpDET();
    // The tree leaves the window below, before the window could take the keys from a view of it
    // (one given them back by a refused title): a view out of every window would keep them, and
    // no menu command, Quit included, would reach the application.
    TakeKeysFromViews();
    // The tree is the manager's: the proto view leaves the scroller before the window goes, and
    // takes no print handler of this window along.
    if (TView* scroller = SearchSubView(kWorksheetScrollerID)) {
        for (SInt32 i = scroller->CountSubViews() - 1; i >= 0; --i) {
            TView* sub = scroller->GetSubView(i);
            if (sub != GetPrintTarget() && sub->GetIdentifier() != kProtoViewID) continue;
            if (TStdPrintHandler* printer = PrintHandlerOf(*sub)) {
                sub->RemoveBehavior(printer);
                delete printer;
            }
            scroller->RemoveSubView(sub);
        }
    }
    SetPrintTarget(nullptr);
    TDisplayWindow::Close();
}

// ---- TWSScroller --------------------------------------------------------------------------------

CVBCManager* TWSScroller::GetManager() const { return ManagerOfView(this); }

CLongRect_AC TWSScroller::SizerRect(const CVBCManager* manager) const {
    const TWindow* window = manager ? manager->GetProtoWindow() : nullptr;
    if (!window) return {};
    const CLongPoint_AC topLeft = window->GetSize() - GetTranslation() + CLongPoint_AC(1, 1);
    return CLongRect_AC(topLeft, topLeft + CLongPoint_AC(kSizerSize, kSizerSize));
}

bool TWSScroller::ClickInSizer(const CVBCManager* manager, const CLongPoint_AC& mouse, CLongPoint_AC& offset) const {
    const CLongRect_AC sizer = SizerRect(manager);
    if (sizer.IsEmpty() || !sizer.Contains(mouse)) return false;
    offset = mouse - sizer.TopLeft();
    return true;
}

void TWSScroller::Draw(const CLongRect_AC& area) {
    TScroller::Draw(area);
    CVBCManager* manager = GetManager();
    const TWindow* window = manager ? manager->GetProtoWindow() : nullptr;
    if (!window || !gEditMode) return;
    CSavePort saved;  // pen and colours come back whatever happens
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    PenNormal();
    const CLongPoint_AC corner = window->GetSize() - GetTranslation();
    const CLongRect_AC extent = GetExtent();
    // Beyond the window's width, then below its height.
    if (corner.h < extent.right) {
        const Rect right =
            ViewToQDRect(CLongRect_AC(std::max(corner.h, extent.left), extent.top, extent.right, extent.bottom));
        FillRect(&right, &kGrayPattern);
    }
    if (corner.v < extent.bottom) {
        const Rect below = ViewToQDRect(
            CLongRect_AC(extent.left, std::max(corner.v, extent.top), std::min(corner.h, extent.right), extent.bottom));
        FillRect(&below, &kGrayPattern);
    }
    PenSize(2, 2);
    const Point topRight = ViewToQDPt(CLongPoint_AC(corner.h, extent.top));
    const Point bottomRight = ViewToQDPt(corner);
    const Point bottomLeft = ViewToQDPt(CLongPoint_AC(extent.left, corner.v));
    MoveTo(topRight.h, topRight.v);
    LineTo(bottomRight.h, bottomRight.v);
    MoveTo(bottomLeft.h, bottomLeft.v);
    LineTo(bottomRight.h, bottomRight.v);
    PenNormal();
    const Rect sizer = ViewToQDRect(SizerRect(manager));
    PaintRect(&sizer);
}

bool TWSScroller::DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC) {
    CVBCManager* manager = GetManager();
    if (!gEditMode || !manager) return false;
    // A click beside the title being typed in place takes the keys from it, which applies the text.
    if (gCurrentDET) CleanUpDET();
    CLongPoint_AC offset;
    bool sizing = false;
    {
        CMeasureSuppression quiet;
        manager->ClearSelections();
        sizing = ClickInSizer(manager, theMouse, offset) && manager->HasProtoView();
        if (sizing) manager->AddViewToSelection(manager->GetProtoView());
    }
    if (sizing && manager->CanWriteEdits() && gApplication) {
        // The sizer lies one pixel beyond the window's corner, which the offset is taken from.
        offset += CLongPoint_AC(1, 1);
        const bool shifted = event && event->IsShiftKeyPressed();
        gApplication->PostCommand(
            new TResizer(manager->GetDocument(), this, this, manager->GetProtoView(), shifted, offset, theMouse));
    }
    manager->RefreshSelection(kWorksheetWindowKind, true);
    return true;
}

void TWSScroller::AdjustScrollLimits(bool redraw) {
    CLongRect_AC reach;
    bool any = false;
    for (SInt32 i = 0; i < CountSubViews(); ++i) {
        const TView* sub = GetSubView(i);
        if (!sub->IsShown()) continue;
        const CLongRect_AC frame = sub->GetFrame();
        if (!any) {
            reach = frame;
            any = true;
        } else {
            reach = CLongRect_AC(std::min(reach.left, frame.left), std::min(reach.top, frame.top),
                                 std::max(reach.right, frame.right), std::max(reach.bottom, frame.bottom));
        }
    }
    CVBCManager* manager = GetManager();
    if (manager && manager->GetProtoWindow()) {
        reach.right = SaturatingAdd_AC(reach.right, kProtoWindowMargin);
        reach.bottom = SaturatingAdd_AC(reach.bottom, kProtoWindowMargin);
    }
    SetScrollLimits(CLongPoint_AC(reach.right, reach.bottom) - GetSize(), redraw && IsVisible());
}

void TWSScroller::SubViewChangedFrame(TView* subView, const CLongRect_AC& oldFrame, const CLongRect_AC& newFrame,
                                      bool invalidate) {
    TScroller::SubViewChangedFrame(subView, oldFrame, newFrame, invalidate);
    AdjustScrollLimits(invalidate);
    if (invalidate) ForceRedraw();
}

// ---- TWSDialogView ------------------------------------------------------------------------------

CVBCManager& TWSDialogView::Manager() const {
    CVBCManager* manager = ManagerOfView(this);
    ThrowIfBadAlloc_AC(manager);
    return *manager;
}

void TWSDialogView::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* box = dynamic_cast<TCheckBox*>(source);
    if (gEditMode && eventNumber == mCheckBoxHit && box && box->GetIdentifier() == kWindowSwitchID) {
        CVBCManager& manager = Manager();
        if (manager.RefusesEdit()) {
            // A resource the editor cannot write back keeps its root as it is.
            box->SetState(manager.GetProtoWindow() != nullptr, true);
        } else {
            if (box->IsOn())
                MakeWindow();
            else
                RemoveWindow();
            if (TWindow* window = GetWindow())
                if (TView* scroller = window->SearchSubView(kWorksheetScrollerID)) scroller->ForceRedraw();
            RaiseChangeCount(manager);
        }
        if (auto* worksheet = dynamic_cast<TWorksheetWindow*>(GetWindow())) worksheet->FollowWindowSwitch(true);
    }
    TDialogView::DoEvent(eventNumber, source, event);
}

void TWSDialogView::MakeWindow() {
    CVBCManager& manager = Manager();
    if (manager.GetProtoWindow()) ThrowException_AC(kHasProtoWindowErr, "the view resource has a window already");
    manager.ClearSelections();
    TWindow* window = manager.TakeRemovedWindow();
    if (!window) {
        std::unique_ptr<TView> made;
        {
            CUseApplicationResFile useApplication;
            ThrowIfNULL_AC(gProtoViewServer, memFullErr);
            CEditorModeScope editorMode(*gProtoViewServer, true);
            made.reset(gProtoViewServer->NewTemplateWindow(kNewProtoWindowViewID, nullptr));
        }
        ThrowIfBadAlloc_AC(made.get());
        window = dynamic_cast<TWindow*>(made.get());
        ThrowIfBadCast_AC(window);
        made.release();
        if (TDocument* document = window->GetDocument())
            document->DeleteWindow(window);
        else if (gApplication)
            gApplication->DeleteWindow(window);
    }
    manager.ReconstructProtoWindow(window);
    manager.RefreshStructure(kWorksheetWindowKind, true);
}

void TWSDialogView::RemoveWindow() {
    CVBCManager& manager = Manager();
    ThrowIfBadAlloc_AC(manager.GetProtoWindow());
    manager.ClearSelections();
    manager.SetRemovedWindow(manager.DestructiveRead());
    manager.RefreshStructure(kWorksheetWindowKind, true);
}

namespace {

// The edit-mode worksheet (run mode's shows a window's root as the window itself): the tree goes
// into its scroller.
UnregisteredWindow<TManagedWindow> MakeWorksheetWindow(CVBCManager& manager) {
    UnregisteredWindow<TManagedWindow> made =
        manager.MakeDisplayWindow(gEditMode ? kWorksheetViewID : kRunWorksheetViewID);
    TWorksheetWindow& window = WindowAs<TWorksheetWindow>(made);
    window.IWorksheetWindow(&manager);
    ThrowIfBadAlloc_AC(window.SearchSubView(kWorksheetScrollerID));
    manager.DetachProtoView();
    window.UpdateStructure(false);
    return made;
}

}  // namespace

void InitUWSWnd() {
    CClassRegistration_AC::RegisterClass_AC<TWorksheetWindow>("TWorksheetWindow");
    CClassRegistration_AC::RegisterClass_AC<TWSDialogView>("TWSDialogView");
    CClassRegistration_AC::RegisterClass_AC<TWSScroller>("TWSScroller");
    SetWindowMaker(kWorksheetWindowKind, MakeWorksheetWindow, true);
}
