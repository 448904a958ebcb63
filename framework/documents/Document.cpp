#include "framework/documents/Document.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/events/ToolboxEvent.h"
#include "framework/menus/CommandStates.h"
#include "framework/windows/Window.h"

TDocument::TDocument(OSType fileType, OSType creator) : fFileType(fileType), fCreator(creator) {}

TDocument::~TDocument() {
    if (gApplication) gApplication->ForgetDocument(this);
    std::vector<TWindow*> windows = fWindows;
    fWindows.clear();
    for (TWindow* window : windows) {
        window->SetDocument(nullptr);
        if (gApplication) gApplication->ForgetWindow(window);
        delete window;
    }
}

void TDocument::Changed(ChangeID_AC changeCode, void* changeData) {
    if (changeCode != mViewChangedEvent) ++fChangeCount;
    TEventHandler::Changed(changeCode, changeData);
}

void TDocument::AddWindow(TWindow* window) {
    if (!window || std::find(fWindows.begin(), fWindows.end(), window) != fWindows.end()) return;
    fWindows.push_back(window);
    window->SetDocument(this);
}

void TDocument::DeleteWindow(TWindow* window) { std::erase(fWindows, window); }

void TDocument::CommitLastCommand() {
    // A command that ends may free a window of the document (a proto window it held): the
    // windows are taken from a copy, each only while it is still ours.
    const std::vector<TWindow*> windows = fWindows;
    for (TWindow* window : windows)
        if (std::find(fWindows.begin(), fWindows.end(), window) != fWindows.end())
            window->GetUndoHandler()->CommitLastCommand();
}

bool TDocument::Close() {
    if (!CanClose()) return false;
    CommitLastCommand();
    for (TWindow* window : GetWindows()) window->Close();
    Changed(mClosingReason, this);
    if (gApplication) gApplication->DocumentClosed(this);
    return true;
}

TEventHandler* TDocument::GetNextHandler() const {
    if (TEventHandler* next = TEventHandler::GetNextHandler()) return next;
    return gApplication;
}

void TDocument::DoMenuCommand(CommandNumber command) {
    if (command == cClose)
        Close();
    else
        TEventHandler::DoMenuCommand(command);
}

void TDocument::DoSetupMenus() {
    TEventHandler::DoSetupMenus();
    Enable(cClose, true);
}
