/*
 * Records which of a document's windows were open, as a manager and kind each with the newest
 * first, and reopens them under the current mode. The measure window is restored first, in edit
 * mode only, when it was open. WindowsFrontToBack orders a document's windows by the window
 * manager's list. MakeMeasurementWindow builds the measure window from its view resource and
 * registers it.
 */
#include "app/SavedState.h"

#include <algorithm>
#include <memory>

#include "app/EditorGlobals.h"
#include "app/RsrcUtilities.h"
#include "app/VBCManager.h"
#include "editor/DisplayWindow.h"
#include "framework/application/Application.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/foundation/ScopeGuards_AC.h"
#include "framework/toolbox/SysBeep.h"
#include "framework/documents/Document.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowManager.h"
#include "resources/ApplicationResourceIDs.h"
#include "streams/EditorSettings.h"
#include "framework/views/ViewServer.h"

void CSavedState::AddWindow(const TDisplayWindow* window) {
    if (!window) return;
    auto record = std::make_unique<CWindowState>(window->GetManager(), window->GetKind());
    // The record is inserted before release, so the unique_ptr frees it if the insertion throws;
    // afterwards the list holds it.
    fWindows.InsertFirst(record.get());
    record.release();
}

void CSavedState::RestoreWindowState() {
    if (gEditMode && fHadMeasureWindow) RestoreMeasureWindow();
    for (ArrayIndex_AC i = 1; i <= fWindows.GetSize(); ++i) {
        const CWindowState* state = fWindows.At(i);
        CVBCManager* manager = state->GetManager();
        if (!manager) continue;
        // The tree that held the special view went when the windows closed; the manager knows
        // whether it had one.
        const bool special = manager->GetSpecialView() || manager->HadSpecialView();
        bool reopen = false;
        // Worksheets always reopen. Hierarchy and Rez windows reopen only in edit mode. Attribute,
        // behavior and adorner windows also need the manager to have a special view now or before.
        switch (state->GetKind()) {
            case kWorksheetWindowKind: reopen = true; break;
            case kHierarchyWindowKind:
            case kRezWindowKind: reopen = gEditMode; break;
            case kAttributesWindowKind:
            case kBehaviorsWindowKind:
            case kAdornersWindowKind: reopen = gEditMode && special; break;
            default: break;  // a class-template data window is not brought back
        }
        if (reopen) OpenWindowOfKind(*manager, state->GetKind());
    }
}

std::vector<TWindow*> WindowsFrontToBack(const TDocument& document) {
    std::vector<TWindow*> windows = document.GetWindows();
    const CWindowManager* manager = CWindowManager::Get();
    if (!manager) return windows;
    const std::vector<TWindow*> screen = manager->GetWindows();
    // A window's place is its index in the manager's list; one not found gets the list's size and
    // sorts last, and the stable sort keeps the document's order among equal places.
    auto place = [&](TWindow* window) { return std::find(screen.begin(), screen.end(), window) - screen.begin(); };
    std::stable_sort(windows.begin(), windows.end(), [&](TWindow* a, TWindow* b) { return place(a) < place(b); });
    return windows;
}

void OpenWindowOfKind(CVBCManager& manager, SInt32 kind) { manager.OpenWindowOfKind(kind); }

void CSavedState::RestoreMeasureWindow() {
    TWindow* window = gMeasureWindow;
    if (!window) window = MakeMeasurementWindow();
    if (!window) {
        // The beep is the only sign that the window could not be made.
        SysBeep(10);
        return;
    }
    if (!window->IsOpen()) window->Open();
}

TWindow* MakeMeasurementWindow() {
    std::unique_ptr<TWindow> window;
    try {
        CUseApplicationResFile useApplication;
        TViewServer* server = TViewServer::GetViewServer();
        if (!server) return nullptr;
        std::unique_ptr<TView> root(server->DoCreateViews(nullptr, nullptr, kMeasureWindowViewID, CLongPoint_AC()));
        // The root must be a TWindow; otherwise root still owns it and deletes it on return.
        window.reset(dynamic_cast<TWindow*>(root.get()));
        if (!window) return nullptr;
        root.release();
    } catch (const CException_AC&) {
        // Without its resources there is no measure window; the caller tells the user so.
        return nullptr;
    }
    // An h of 0 counts as no saved location, and the window keeps its own position.
    if (gMeasureWndLocation.h != 0) window->Locate(gMeasureWndLocation, false);
    gMeasureWindow = window.get();
    // The global is set and the window is added to the application before ownership is given up.
    if (gApplication) gApplication->AddWindow(window.get());
    return window.release();
}
