/*
 * Builds and registers the behaviors window, which lists a view's behaviors as rows and, when
 * cleared for an apply, strips every behavior but one edit-mode behavior from the view.
 * Initialization makes the template data window a dependent and announces the chosen row, which is
 * announced again whenever a panel is installed while the window is active.
 */
#include "bedorners/ActBuildWind.h"

#include <memory>

#include "app/manager/VBCManager.h"
#include "app/manager/WindowKinds.h"
#include "bedorners/CustomBehaviors.h"
#include "bedorners/HelperListViews.h"
#include "editor/worksheet/InterAction.h"
#include "streams/ProtoViewServer.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/Behavior.h"
#include "streams/ObjectDictionary.h"

namespace {

constexpr SInt16 kBehaviorsPanelOffset = 75;

// Made from its layout and set up; the window places itself.
UnregisteredWindow<TManagedWindow> MakeActBuildWindow(CVBCManager& manager) {
    UnregisteredWindow<TManagedWindow> made = manager.MakeDisplayWindow(kBehaviorsWindowViewID);
    WindowAs<TActBuildWind>(made).IActBuildWind(&manager);
    return made;
}

}  // namespace

TActBuildWind::TActBuildWind() { fHelperListType = 'BBDL'; }

void TActBuildWind::IActBuildWind(CVBCManager* manager) {
    IBedornWnd(manager, kBehaviorsWindowKind);
    // The template data window, when the manager has one, becomes a dependent, so it hears each
    // kBehaviorsShownChange.
    if (manager)
        if (TManagedWindow* templateData = manager->GetWindowOfKind(kTemplateDataWindowKind))
            AddDependent(templateData);
    TellChosenRow();
}

void TActBuildWind::InstallHelpersForAttachedBedorners(TView* view) {
    for (TBehavior* behavior = view ? view->GetFirstBehavior() : nullptr; behavior;
         behavior = behavior->GetNextBehavior()) {
        const IdentifierType identifier = behavior->GetIdentifier();
        // The edit-mode responder and the interaction behavior get no row in the list.
        if (identifier != kCreationResponderID && identifier != kInterActionID)
            GetAttachedList()->InsertHelperForBedorner(behavior);
    }
}

void TActBuildWind::ClearBedornerList(TView* view) {
    if (!view) return;
    // Only non-edit-mode behaviors lose their dictionary records; with several edit-mode
    // behaviors, the last one found is the one kept.
    TBehavior* editMode = nullptr;
    for (TBehavior* behavior = view->GetFirstBehavior(); behavior; behavior = behavior->GetNextBehavior()) {
        if (dynamic_cast<TCreationResponder*>(behavior))
            editMode = behavior;
        else
            ObjectDictionary().DeleteOwner(behavior);
    }
    if (editMode) view->RemoveBehavior(editMode);
    // Off the chain, the kept behavior is owned here, so it is freed if removing or deleting the
    // others throws; once the chain is empty it goes back as its only behavior.
    std::unique_ptr<TBehavior> kept(editMode);
    while (TBehavior* behavior = view->GetFirstBehavior()) {
        view->RemoveBehavior(behavior);
        delete behavior;
    }
    if (kept) {
        view->AddBehavior(kept.get());
        kept.release();
    }
}

SInt16 TActBuildWind::GetPanelOffset() const { return kBehaviorsPanelOffset; }

void TActBuildWind::InstallPanel(TBedornerHelper* helper) {
    TBedornWnd::InstallPanel(helper);
    if (IsWindowActive()) TellChosenRow();
}

void TActBuildWind::TellChosenRow() { Changed(kBehaviorsShownChange, this); }

void InitUActBuildWnd() {
    CClassRegistration_AC::RegisterClass_AC<TActBuildWind>("TActBuildWind");
    SetWindowMaker(kBehaviorsWindowKind, MakeActBuildWindow, true);
    InitCustomBehaviors();
}
