// Menus for tests that need a list of items and nothing else.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/menus/MenuBar.h"

// A menu of plain items, one per text, with no commands or keys.
inline Menu MenuOfTexts(SInt16 id, std::initializer_list<const char*> texts) {
    Menu menu;
    menu.id = id;
    for (const char* text : texts) {
        MenuItem item;
        item.text = CStr255_AC(text);
        menu.items.push_back(item);
    }
    return menu;
}

// One item of a 'MENU' or 'CMNU' image: its text and the four bytes after it.
struct MenuItemBytes {
    std::string text;
    UInt8 icon = 0, key = 0, mark = 0, style = 0;
};

// A 'MENU' image (withCommands false) or a 'CMNU' image (true: each item's 32-bit command
// number 300 at the next even offset): the header with every item enabled, the title, the
// items and, unless left off, the empty text that ends the list.
inline std::vector<UInt8> MenuImage(bool withCommands, SInt16 id, const std::string& title,
                                    const std::vector<MenuItemBytes>& items, bool endByte = true) {
    std::vector<UInt8> b = {UInt8(id >> 8), UInt8(id), 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    b.push_back(UInt8(title.size()));
    b.insert(b.end(), title.begin(), title.end());
    for (const MenuItemBytes& item : items) {
        b.push_back(UInt8(item.text.size()));
        b.insert(b.end(), item.text.begin(), item.text.end());
        b.insert(b.end(), {item.icon, item.key, item.mark, item.style});
        if (!withCommands) continue;
        if (b.size() % 2) b.push_back(0);
        b.insert(b.end(), {0, 0, 0x01, 0x2C});
    }
    if (endByte) b.push_back(0);
    return b;
}

inline std::vector<UInt8> CMNUImage(SInt16 id, const std::string& title, const std::vector<MenuItemBytes>& items,
                                    bool endByte = true) {
    return MenuImage(true, id, title, items, endByte);
}
inline std::vector<UInt8> MENUImage(SInt16 id, const std::string& title, const std::vector<MenuItemBytes>& items) {
    return MenuImage(false, id, title, items);
}

// The item texts of a menu, in order.
inline std::vector<std::string> ItemTexts(const Menu& menu) {
    std::vector<std::string> texts;
    for (const MenuItem& item : menu.items) texts.push_back(item.text.ToString());
    return texts;
}
