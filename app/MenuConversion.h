// Menus of edited documents given as 'CMNU' resources: a 'MENU' whose items each carry a 32-bit
// command number at an even offset. The conversion takes the title and the item texts, icons,
// key equivalents, marks and styles; widths, the definition procedure, the enable flags and the
// command numbers are not applied.
#pragma once

#include <optional>
#include <span>

#include "framework/menus/MenuBar.h"
#include "framework/toolbox/Handles.h"
#include "framework/toolbox/MacTypes.h"

// None for data that do not hold a whole menu: shorter than the header and a title length, or
// a title or an item running past the end. The item list ends at an empty text or at the end.
std::optional<Menu> ConvertCMNUBytes(std::span<const UInt8> data);
// The flag is not used.
std::optional<Menu> ConvertToMenu_VX(Handle cmnu, bool flag = false);
// The menu of 'CMNU' menuID found through the resource chain, with the colours of the 'mctb'
// of the same ID put in the menu colour table; none for menuID -1, a missing 'CMNU' or one
// whose own menu ID is 0 or less.
std::optional<Menu> GetAndConvertCMNU_VX(SInt16 menuID);
