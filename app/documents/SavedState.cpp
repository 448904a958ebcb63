/*
 * Reopens the editor windows recorded before a switch to run mode, and orders a document's windows
 * as the screen stacks them. AddWindow puts each record at the front, so RestoreWindowState,
 * walking from index 1, reopens the window closed last first, after bringing back the measure
 * window in edit mode. WindowsFrontToBack sorts by each window's place in the window manager's
 * list.
 */
#include "app/documents/SavedState.h"

#include <algorithm>
#include <memory>

#include "app/util/EditorGlobals.h"
#include "app/util/RsrcUtilities.h"
#include "app/manager/VBCManager.h"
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

void CSavedState::AddWindow(CVBCManager* manager, SInt32 kind) {
    // The unique_ptr frees the record if the insert throws; release afterwards hands it to the
    // list.
    auto record = std::make_unique<CWindowState>(manager, kind);
    fWindows.InsertFirst(record.get());
    record.release();
}

void CSavedState::RestoreWindowState() {
    if (gEditMode && fHadMeasureWindow) RestoreMeasureWindow();
    for (ArrayIndex_AC i = 1; i <= fWindows.GetSize(); ++i) {
        const CWindowState* state = fWindows.At(i);
        CVBCManager* manager = state->GetManager();
        // A record without a manager opens nothing.
        if (!manager) continue;
        // The tree that held the special view went when the windows closed; the manager knows
        // whether it had one.
        const bool special = manager->GetSpecialView() || manager->HadSpecialView();
        bool reopen = false;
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
    // A window not on screen gets screen.size(), one past every shown window, so it sorts last;
    // the stable sort keeps such windows in the document's order.
    auto place = [&](TWindow* window) { return std::find(screen.begin(), screen.end(), window) - screen.begin(); };
    std::stable_sort(windows.begin(), windows.end(), [&](TWindow* a, TWindow* b) { return place(a) < place(b); });
    return windows;
}

void OpenWindowOfKind(CVBCManager& manager, SInt32 kind) { manager.OpenWindowOfKind(kind); }

void CSavedState::RestoreMeasureWindow() {
    if (TWindow* open = gMeasureWindow) {
        if (!open->IsOpen()) open->Open();
        return;
    }
    // Beeps when there is no hook or the hook reports that it opened nothing.
    if (!gOpenMeasureWindowHook || !gOpenMeasureWindowHook(nullptr)) SysBeep(10);
}
