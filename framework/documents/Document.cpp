#include "framework/documents/Document.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "framework/foundation/EitherEnd.h"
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
    if (window->GetUndoHandler()->GetLastCommand()) CommandDoneIn(window);
}

void TDocument::DeleteWindow(TWindow* window) {
    // Windows mostly close in the order they opened, or the other way.
    EraseFromEitherEnd(fWindows, window);
    std::erase(fWindowsWithCommands, window);
}

void TDocument::CommandDoneIn(TWindow* window) {
    auto listed = [window](const std::vector<TWindow*>& windows) {
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    };
    // A window that is not the document's (a short-lived dialog given the document) is none of
    // its commits' business.
    if (!listed(fWindowsWithCommands) && listed(fWindows)) fWindowsWithCommands.push_back(window);
}

void TDocument::CommitLastCommand() {
    auto listed = [this](TWindow* window) {
        return std::find(fWindowsWithCommands.begin(), fWindowsWithCommands.end(), window) !=
               fWindowsWithCommands.end();
    };
    std::vector<TWindow*> windows = fWindowsWithCommands;
    if (windows.size() > 1) {
        // In the order the windows were added, as going through all of them would take them.
        windows.clear();
        for (TWindow* window : fWindows)
            if (listed(window)) windows.push_back(window);
    }
    // A command that ends may free a window of the document (a proto window it held), which
    // leaves the list: the windows are taken from a copy, each only while it is still listed.
    for (TWindow* window : windows) {
        if (!listed(window)) continue;
        TUndoHandler* undo = window->GetUndoHandler();
        undo->CommitLastCommand();
        // A slot at work on its own command keeps it, and the window stays listed.
        if (listed(window) && !undo->GetLastCommand()) std::erase(fWindowsWithCommands, window);
    }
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
