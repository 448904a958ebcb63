/*
 * Looks up menus for popups in the current resource file and turns each decoded or converted
 * result into an owned heap menu, or null when nothing came out. It also builds the placeholder
 * menu.
 */
#include "viewclasses/MenuMgr_VX.h"

#include "app/util/MenuConversion.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/toolbox/ImageBytes.h"
#include "framework/toolbox/Resources.h"

namespace {

// An empty optional, meaning no menu came out, becomes a null pointer; otherwise the menu is moved
// onto the heap.
std::unique_ptr<Menu> Held(std::optional<Menu> menu) {
    return menu ? std::make_unique<Menu>(std::move(*menu)) : nullptr;
}

}  // namespace

std::unique_ptr<Menu> CMenuMgr_VX::GetMENU(SInt16 menuID) {
    Handle h = Get1Resource('MENU', menuID);
    if (!h) return nullptr;
    return Held(DecodeMENU(HandleBytes(h)));
}

std::unique_ptr<Menu> CMenuMgr_VX::GetAndConvertCMNU(SInt16 menuID) {
    // IDs of 0 or less are turned away before any resource lookup.
    if (menuID <= 0) return nullptr;
    // Get1Resource is handed on so the converter fetches any further resource from the same file.
    return Held(ConvertCMNUResource(Get1Resource('CMNU', menuID), Get1Resource, menuID));
}

std::unique_ptr<Menu> CMenuMgr_VX::ConvertToMenu(Handle cmnu) { return Held(ConvertToMenu_VX(cmnu)); }

std::unique_ptr<Menu> CMenuMgr_VX::NewMenu(SInt16 menuID) {
    std::unique_ptr<Menu> menu = MANewIconMenu(menuID, CStr255_AC(), 0);
    // Throws instead of returning null when the menu could not be made.
    ThrowIfBadAlloc_AC(menu.get());
    for (const char* text : {"Could not find", "MENU or CMNU", "resource in this file"})
        AppendMenuItemText(menu.get(), CStr255_AC(text));
    return menu;
}
