// Menus of edited documents for their popups: 'MENU' resources, command-numbered 'CMNU'
// resources converted into menus with the colours of their 'mctb', and the placeholder menu a
// popup shows while the document has neither. Each works on the current resource file alone,
// so that a menu never comes from another file that happens to have the same ID.
#pragma once

#include <memory>

#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

class CMenuMgr_VX {
public:
    virtual ~CMenuMgr_VX() = default;

    // The 'MENU' menuID of the current file; none when the file lacks it or its data do not
    // hold a whole menu.
    static std::unique_ptr<Menu> GetMENU(SInt16 menuID);
    // The 'CMNU' menuID of the current file converted, its 'mctb' of the same ID put in the
    // menu colour table; none for an ID of 0 or less, a missing or a malformed 'CMNU'.
    static std::unique_ptr<Menu> GetAndConvertCMNU(SInt16 menuID);
    // The menu a 'CMNU' held in a handle stands for; none for a null handle or data that do not
    // hold a whole menu. The handle's state is left as it was.
    static std::unique_ptr<Menu> ConvertToMenu(Handle cmnu);
    // A menu with an empty title and the three items that say the document lacks the menu.
    static std::unique_ptr<Menu> NewMenu(SInt16 menuID);
};
