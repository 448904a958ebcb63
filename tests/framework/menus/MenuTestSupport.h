// Menus for tests that need a list of items and nothing else.
#pragma once

#include <initializer_list>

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
