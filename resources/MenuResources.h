// Menus as the application's resources hold them: 'MENU' (the Menu Manager's menu), 'CMNU' (a
// 'MENU' whose items each carry a 32-bit command number, starting at an even offset) and 'MBAR'
// (the menus of the menu bar, by ID, in bar order).
//
// 'MENU': menu ID, width, height, definition procedure ID and a filler (16 bits each), the enable
// flags (32 bits: bit 0 the menu, bit n item n; items past 31 are always enabled), the title
// (length byte and characters), then per item its text, icon number, key equivalent, mark and
// style bytes, and a zero length byte after the last item. 'CMNU' adds after the style byte a
// filler byte when the offset is odd and the command number.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/menus/CommandStates.h"
#include "framework/menus/MenuBar.h"
#include "framework/toolbox/MacTypes.h"

inline constexpr const char* kMenuSeparator = "-";

struct MenuItemSpec {
    std::string text;                    // UTF-8 in the sources, Mac Roman once decoded; "-" draws a dividing line
    CommandNumber command = cNoCommand;  // 'CMNU' only
    char key = 0;                        // the key equivalent, an upper-case letter or another ASCII character
    UInt8 mark = kNoMark;
    UInt8 style = 0;  // text face bits (bold 1, italic 2, underline 4, …)
    UInt8 icon = 0;   // icon number, 0 for none
    bool enabled = true;

    bool IsSeparator() const { return text == kMenuSeparator; }
    friend bool operator==(const MenuItemSpec&, const MenuItemSpec&) = default;
};

struct MenuSpec {
    ResID id = 0;
    std::string title;
    std::vector<MenuItemSpec> items;
    bool enabled = true;
    SInt16 definitionID = 0;  // the menu definition procedure's resource ID: 0, the standard one

    friend bool operator==(const MenuSpec&, const MenuSpec&) = default;
};

// A separator, always disabled.
inline MenuItemSpec MenuSeparator() { return MenuItemSpec{kMenuSeparator, cNoCommand, 0, 0, 0, 0, false}; }

// Texts are converted from UTF-8 (paramErr for a character Mac Roman lacks or a text over 255).
std::vector<UInt8> EncodeMENU(const MenuSpec& menu);
std::vector<UInt8> EncodeCMNU(const MenuSpec& menu);
std::vector<UInt8> EncodeMBAR(const std::vector<ResID>& menuIDs);

// Decoding ('CMNU' with commands, 'MENU' without) gives texts in Mac Roman, through the Menu
// Manager's own decoder: nullopt for data that do not hold a whole menu.
std::optional<MenuSpec> DecodeMenuSpec(std::span<const UInt8> data, bool withCommands);
std::optional<std::vector<ResID>> DecodeMBAR(std::span<const UInt8> data);
