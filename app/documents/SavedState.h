// The editor windows that a switch to run mode closed, kept to be opened again on the return to
// edit mode: one record per window (its resource's manager and its kind), the window closed last
// first, and whether the measure window was open.
#pragma once

#include "framework/foundation/List_AC.h"
#include "framework/toolbox/MacTypes.h"

#include <vector>

class CVBCManager;
class TDocument;
class TWindow;

class CWindowState {
public:
    CWindowState(CVBCManager* manager, SInt32 kind) : fManager(manager), fKind(kind) {}
    virtual ~CWindowState() = default;

    CVBCManager* GetManager() const { return fManager; }
    SInt32 GetKind() const { return fKind; }

private:
    CVBCManager* fManager;  // not owned: the document's list owns it
    SInt32 fKind;
};

class CSavedState {
public:
    CSavedState() = default;
    virtual ~CSavedState() = default;
    CSavedState(const CSavedState&) = delete;
    CSavedState& operator=(const CSavedState&) = delete;

    // A record of a window's manager and kind at the front of the list.
    void AddWindow(CVBCManager* manager, SInt32 kind);
    // Opens again what is kept for the mode now in force: the worksheets in either mode (in run
    // mode they are the live windows), the other kinds only in edit mode, those that show the
    // special view only when the resource had one; class-template data windows never. A
    // resource that cannot be read is raised, and the records after it are not opened.
    void RestoreWindowState();

    bool GetHadMeasureWindow() const { return fHadMeasureWindow; }
    void SetHadMeasureWindow(bool had) { fHadMeasureWindow = had; }
    const TemplateList_AC<CWindowState>& GetWindows() const { return fWindows; }

private:
    void RestoreMeasureWindow();

    bool fHadMeasureWindow = false;
    TemplateAutoList_AC<CWindowState> fWindows;
};

// The document's windows from the front of the screen to the back, then those not on it.
std::vector<TWindow*> WindowsFrontToBack(const TDocument& document);

// Opens the manager's window of that kind (or brings it to the front); a kind that has no window
// opens nothing.
void OpenWindowOfKind(CVBCManager& manager, SInt32 kind);
