// The windows menu's list of open windows: below the menu's own items, one item a window, the
// front one checked; choosing one brings that window to the front. A behavior of the
// application, so that it sets up its items whatever the target.
#pragma once

#include <vector>

#include "framework/views/Behavior.h"

class TWindow;

class TWindowMenuBehavior : public TBehavior {
public:
    // Items go at the end of menu `menuID` with the commands `firstCommand` onwards, after a
    // line when `separate`; `checkFront` checks the front window's item; floating windows are
    // listed only with `listFloating`.
    TWindowMenuBehavior(IdentifierType identifier, SInt16 menuID, CommandNumber firstCommand, bool separate,
                        bool checkFront, bool listFloating);

    void DoSetupMenus() override;
    void DoMenuCommand(CommandNumber command) override;

    // The windows the menu lists, in its order: each document's windows, then the
    // application's own; only those open and shown, and no modal dialog.
    std::vector<TWindow*> ListedWindows() const;
    static constexpr size_t kMaxListed = 64;

private:
    void RemoveItems();

    SInt16 fMenuID;
    CommandNumber fFirstCommand;
    bool fSeparate, fCheckFront, fListFloating;
    bool fSeparatorAdded = false;   // the line before the windows' items
    std::vector<TWindow*> fListed;  // as the menu shows them; checked again when chosen
};
