/*
 * Keeps a list of windows at the end of a menu and turns picks from that list into window
 * selections. Each menu setup first removes the items the last setup appended, found by their
 * command range, then lists the windows again and appends one item per window, with commands
 * counting up from the first command. fListed maps a chosen command back to its window, so a pick
 * can only match after a setup.
 */
#include "framework/application/WindowMenuBehavior.h"

#include <algorithm>

#include "framework/application/Application.h"
#include "framework/documents/Document.h"
#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/windows/Window.h"

TWindowMenuBehavior::TWindowMenuBehavior(IdentifierType identifier, SInt16 menuID, CommandNumber firstCommand,
                                         bool separate, bool checkFront, bool listFloating)
    : TBehavior(identifier), fMenuID(menuID), fFirstCommand(firstCommand), fSeparate(separate), fCheckFront(checkFront),
      fListFloating(listFloating) {}

// Documents' windows come first, then the application's own. A window in both lists is kept once,
// at its first place. Listing stops at kMaxListed, the command range RemoveItems treats as its
// own.
std::vector<TWindow*> TWindowMenuBehavior::ListedWindows() const {
    std::vector<TWindow*> all;
    if (!gApplication) return all;
    for (TDocument* document : gApplication->GetDocuments())
        for (TWindow* window : document->GetWindows()) all.push_back(window);
    for (TWindow* window : gApplication->GetWindows()) all.push_back(window);
    std::vector<TWindow*> listed;
    for (TWindow* window : all) {
        if (!window->IsOpen() || !window->IsShown() || window->IsModal()) continue;
        if (window->IsFloating() && !fListFloating) continue;
        if (std::find(listed.begin(), listed.end(), window) != listed.end()) continue;
        listed.push_back(window);
        if (listed.size() == kMaxListed) break;
    }
    return listed;
}

void TWindowMenuBehavior::RemoveItems() {
    // Found by their commands, not counted: a menu loaded anew meanwhile has none of them.
    TMenuBar* bar = TMenuBar::Get();
    // The flag is cleared before any return, so a line left from a menu that has since been
    // replaced is never deleted later.
    const bool separated = fSeparatorAdded;
    fSeparatorAdded = false;
    if (!bar || !bar->GetMenu(fMenuID)) return;
    auto isOurs = [&](SInt16 item) {
        const Menu* menu = bar->GetMenu(fMenuID);
        const MenuItem& entry = menu->items[size_t(item - 1)];
        return entry.command >= fFirstCommand && entry.command < fFirstCommand + CommandNumber(kMaxListed);
    };
    SInt16 count = bar->CountMenuItems(fMenuID);
    bool removed = false;
    // Deletes from the last item upwards while the commands are ours. Example: five own items, a
    // line and three windows; items 9, 8 and 7 go, then item 6 as the line.
    for (; count > 0 && isOurs(count); --count) {
        bar->DeleteMenuItem(fMenuID, count);
        removed = true;
    }
    if (separated && removed && count > 0 && bar->GetMenu(fMenuID)->items[size_t(count - 1)].IsSeparator())
        bar->DeleteMenuItem(fMenuID, count);
}

void TWindowMenuBehavior::DoSetupMenus() {
    RemoveItems();
    fListed = ListedWindows();
    TMenuBar* bar = TMenuBar::Get();
    if (bar && bar->GetMenu(fMenuID) && !fListed.empty()) {
        if (fSeparate) {
            bar->AppendMenuItem(fMenuID, CStr255_AC("-"));
            fSeparatorAdded = true;
        }
        TWindow* front = nullptr;
        for (TWindow* window : fListed)
            if (window->IsFrontWindow() && !window->IsFloating()) front = window;
        for (size_t i = 0; i < fListed.size(); ++i) {
            const CommandNumber command = fFirstCommand + CommandNumber(i);
            CStr255_AC title = fListed[i]->GetTitle();
            if (title.Length() == 0) title = CStr255_AC("Untitled");
            bar->AppendMenuItem(fMenuID, title, command);
            EnableCheck(command, true, fCheckFront && fListed[i] == front);
        }
    } else {
        // Nothing was appended, so the list is emptied and DoMenuCommand matches no command.
        fListed.clear();
    }
    TBehavior::DoSetupMenus();
}

void TWindowMenuBehavior::DoMenuCommand(CommandNumber command) {
    // Only commands below the first command plus the number now listed are taken; any others go to
    // TBehavior.
    if (command >= fFirstCommand && command < fFirstCommand + CommandNumber(fListed.size())) {
        TWindow* chosen = fListed[size_t(command - fFirstCommand)];
        // The window may have gone since the menu was set up: only one still listed is brought up.
        const std::vector<TWindow*> now = ListedWindows();
        if (std::find(now.begin(), now.end(), chosen) != now.end()) chosen->Select();
        return;
    }
    TBehavior::DoMenuCommand(command);
}
