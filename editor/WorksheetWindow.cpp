/*
 * The worksheet window of a view resource. The maker registered for the worksheet kind builds it
 * from a layout and moves the manager's proto view into its scroller; UpdateStructure does the
 * same for a proto view that was read anew. The window switch check box makes or removes the
 * resource's proto window through the manager, and afterwards always shows whether one exists.
 */
#include "editor/WorksheetWindow.h"

#include "app/ProtoView.h"
#include "app/VBCManager.h"
#include "app/WindowKinds.h"
#include "editor/EditorUnits.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/views/CheckBox.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

void TWorksheetWindow::IWorksheetWindow(CVBCManager* manager) { IDisplayWindow(manager, kWorksheetWindowKind); }

void TWorksheetWindow::UpdateStructure(bool redraw) {
    CVBCManager* manager = GetManager();
    TView* scroller = SearchSubView(kWorksheetScrollerID);
    // Nothing is done without a manager, a scroller or a read proto view.
    if (!manager || !scroller || !manager->HasProtoView()) return;
    TProtoView* protoView = manager->GetProtoView();
    // Already in place: no move and no redraw.
    if (protoView->GetSuperView() == scroller) return;
    if (protoView->GetSuperView()) protoView->GetSuperView()->RemoveSubView(protoView);
    scroller->AddSubView(protoView);
    if (redraw) scroller->ForceRedraw();
}

void TWorksheetWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* box = dynamic_cast<TCheckBox*>(source);
    CVBCManager* manager = GetManager();
    // Other events, other sources and check boxes with other identifiers go to the display window.
    if (eventNumber != mCheckBoxHit || !box || box->GetIdentifier() != kWindowSwitchID || !manager) {
        TDisplayWindow::DoEvent(eventNumber, source, event);
        return;
    }
    const bool wanted = box->IsOn();
    // Runs on every way out, a throw included. For example, a click that turns the box on while
    // edits cannot be written leaves no window, so the box is set off again.
    CScopeExit_AC showWhatIs([&] {
        const bool has = manager->GetProtoWindow() != nullptr;
        if (box->IsOn() != has) box->SetState(has, true);
    });
    if (!manager->CanWriteEdits()) return;
    if (wanted && !manager->GetProtoWindow())
        manager->MakeProtoWindow();
    else if (!wanted && manager->GetProtoWindow())
        manager->RemoveProtoWindow();
}

namespace {

// The edit-mode worksheet (run mode's shows a window's root as the window itself): the tree goes
// into its scroller.
UnregisteredWindow<TDisplayWindow> MakeWorksheetWindow(CVBCManager& manager) {
    UnregisteredWindow<TDisplayWindow> made =
        manager.MakeDisplayWindow(gEditMode ? kWorksheetViewID : kRunWorksheetViewID);
    TWorksheetWindow& window = WindowAs<TWorksheetWindow>(made);
    window.IWorksheetWindow(&manager);
    TView* scroller = window.SearchSubView(kWorksheetScrollerID);
    ThrowIfBadAlloc_AC(scroller);
    // The proto view leaves its former place before the scroller takes it.
    manager.DetachProtoView();
    scroller->AddSubView(manager.GetProtoViewIfRead());
    return made;
}

}  // namespace

void InitUWSWnd() {
    CClassRegistration_AC::RegisterClass_AC<TWorksheetWindow>("TWorksheetWindow");
    SetWindowMaker(kWorksheetWindowKind, MakeWorksheetWindow);
}
