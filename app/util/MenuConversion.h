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
// How a 'CMNU' finds its colours: through the resource chain or in the current file alone.
using GetResourceProc = Handle (*)(ResType type, ResID id);
// The 'CMNU' resource converted, with the colours of the 'mctb' that getColors finds under
// colorsID put in the menu colour table; the 'CMNU' is kept from purging while it is read, and
// both resources are released afterwards. None for a null handle or a malformed 'CMNU' (its
// colours are then not taken).
std::optional<Menu> ConvertCMNUResource(Handle cmnu, GetResourceProc getColors, SInt16 colorsID);
// The menu of 'CMNU' menuID found through the resource chain, with the colours of the 'mctb'
// of the same ID put in the menu colour table; none for menuID -1, a missing 'CMNU' or one
// whose own menu ID is 0 or less.
std::optional<Menu> GetAndConvertCMNU_VX(SInt16 menuID);
