#include "editor/WorksheetWindow.h"

#include "app/ProtoView.h"
#include "app/VBCManager.h"
#include "editor/EditorUnits.h"
#include "framework/foundation/ClassRegistration_AC.h"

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

void InitUWSWnd() { CClassRegistration_AC::RegisterClass_AC<TWorksheetWindow>("TWorksheetWindow"); }
