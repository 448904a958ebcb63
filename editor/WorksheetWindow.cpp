#include "editor/WorksheetWindow.h"

#include "app/ProtoView.h"
#include "app/VBCManager.h"
#include "app/WindowKinds.h"
#include "editor/EditorUnits.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/SysBeep.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"

void TWorksheetWindow::IWorksheetWindow(CVBCManager* manager) { IDisplayWindow(manager, kWorksheetWindowKind); }

void TWorksheetWindow::UpdateStructure(bool redraw) {
    CVBCManager* manager = GetManager();
    TView* scroller = SearchSubView(kWorksheetScrollerID);
    if (!manager || !scroller || !manager->HasProtoView()) return;
    TProtoView* protoView = manager->GetProtoView();
    if (protoView->GetSuperView() == scroller) return;
    if (protoView->GetSuperView()) protoView->GetSuperView()->RemoveSubView(protoView);
    scroller->AddSubView(protoView);
    if (redraw) scroller->ForceRedraw();
}

void TWorksheetWindow::DoEvent(EventNumber eventNumber, TEventHandler* source, TEvent* event) {
    auto* view = dynamic_cast<TView*>(source);
    CVBCManager* manager = GetManager();
    if (eventNumber == mCommandEvent && gEditMode && view && view->GetIdentifier() == kWindowAttributesID && manager) {
        if (manager->GetProtoWindow() && manager->HasProtoView()) {
            manager->ClearSelections();
            manager->AddViewToSelection(manager->GetProtoView());
            manager->RefreshSelection(kWorksheetWindowKind, true);
            manager->OpenAttributesWindow();
        } else {
            SysBeep(10);
        }
    }
    TDisplayWindow::DoEvent(eventNumber, source, event);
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
    manager.DetachProtoView();
    scroller->AddSubView(manager.GetProtoViewIfRead());
    return made;
}

}  // namespace

void InitUWSWnd() {
    CClassRegistration_AC::RegisterClass_AC<TWorksheetWindow>("TWorksheetWindow");
    SetWindowMaker(kWorksheetWindowKind, MakeWorksheetWindow);
}
