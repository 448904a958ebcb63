// Menus and the menu bar: 'MENU' and command-numbered 'CMNU' resources, the states of their
// items after the command states of the target chain, drawing and tracking of the bar and of
// popup menus, key equivalents (Command is the Ctrl key), and edits of menus by ID at run time.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/menus/MenuColors.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/QuickDraw.h"

class ImageByteReader;
class Screen;

inline constexpr UInt8 kCheckMark = 0x12;  // the mark of a checked item
inline constexpr UInt8 kNoMark = 0;

struct MenuItem {
    CStr255_AC text;
    CommandNumber command = 0;  // 0: none; items of a 'MENU' get a synthetic one
    UInt8 icon = 0;
    UInt8 keyEquivalent = 0;
    UInt8 mark = kNoMark;
    Style style = normal;
    bool enabled = true;
    SInt32 refCon = 0;  // the owner's own value for the item, as the Menu Manager keeps one
    bool IsSeparator() const { return text.Length() >= 1 && text[1] == '-'; }
};

struct Menu {
    SInt16 id = 0;
    SInt16 definitionID = 0;  // the menu definition procedure's resource ID; 0 the standard one
    CStr255_AC title;
    bool enabled = true;
    std::vector<MenuItem> items;
};

// The command a 'MENU' item without a command number stands for: negative, from menu and item.
constexpr CommandNumber CommandFromMenuItem(SInt16 menuID, SInt16 item) {
    return -((CommandNumber(menuID) << 16) | CommandNumber(item & 0xFFFF));
}

// Decoding; nullopt for data that do not hold a whole menu (short, a string past the end, no
// empty text ending the item list). A 'CMNU' item's command number starts at an even offset.
std::optional<Menu> DecodeMENU(std::span<const UInt8> data);
// One item at the reader: its text, icon, key, mark and style, and with `withCommand` the command
// number at the next even offset (else no command). The reader fails when the item runs past
// its end.
MenuItem ReadMenuItem(ImageByteReader& r, bool withCommand);
std::optional<Menu> DecodeCMNU(std::span<const UInt8> data);

// The Menu Manager's edits of a menu the caller holds (a popup's, one being built). Items are
// 1-based; an item the menu lacks, or a null menu, is left alone.
using MenuRef = Menu*;
// A new empty menu whose items may show icons; the caller owns it. The definition ID picks
// the menu definition (0 the standard one).
std::unique_ptr<Menu> MANewIconMenu(SInt16 menuID, const CStr255_AC& title, SInt16 definitionID);
// Appends an item with the text taken literally (no metacharacters); answers its number.
SInt16 AppendMenuItemText(MenuRef menu, const CStr255_AC& text);
void SetMenuItemText(MenuRef menu, SInt16 item, const CStr255_AC& text);
// The icon number (the item shows 'ICON' or 'cicn' 256 + number; 0 none), the Command-key
// character (0 none), the mark character (0 none) and the text face.
void SetItemIcon(MenuRef menu, SInt16 item, SInt16 iconIndex);
void SetItemCmd(MenuRef menu, SInt16 item, SInt16 cmdChar);
void SetItemMark(MenuRef menu, SInt16 item, SInt16 markChar);
void SetItemStyle(MenuRef menu, SInt16 item, SInt16 chStyle);

// The menu list also knows the IDs of the menus that popups hold themselves, so that no two
// menus come to share an ID. It keeps the ID alone, never the menu: nothing done to the list can
// free or change a popup's menu. Counted: an ID inserted twice stays until deleted twice.
void InsertPopupMenuID(SInt16 menuID);
void DeletePopupMenuID(SInt16 menuID);
// The ID names a menu of the bar, a hidden menu, or a menu that a popup holds.
bool IsMenuIDInUse(SInt16 menuID);

class TMenuBar {
public:
    explicit TMenuBar(Screen* screen = nullptr);  // not owned; no screen: nothing is drawn
    ~TMenuBar();
    TMenuBar(const TMenuBar&) = delete;
    TMenuBar& operator=(const TMenuBar&) = delete;
    static TMenuBar* Get();  // the application's, nullptr when none

    // Menus in the bar, left to right. A menu of the same ID is replaced.
    void InsertMenu(const Menu& menu);
    // From the open resource files: 'CMNU' with the ID, else 'MENU'; false when neither is
    // there or the data are malformed.
    bool LoadMenu(SInt16 menuID);
    // The menus listed in an 'MBAR' resource; false when it is missing.
    bool LoadMenuBar(SInt16 mbarID);
    void DeleteMenu(SInt16 menuID);
    Menu* GetMenu(SInt16 menuID);
    const std::vector<Menu>& GetMenus() const { return fMenus; }
    // Menus kept out of the bar (popups, submenus) but editable by ID the same way.
    void InsertHiddenMenu(const Menu& menu);
    void DeleteHiddenMenu(SInt16 menuID);

    // Edits by menu ID, items 1-based. Texts are taken literally (no metacharacters).
    SInt16 CountMenuItems(SInt16 menuID);
    void InsertMenuItem(SInt16 menuID, const CStr255_AC& text, SInt16 afterItem, CommandNumber command = 0);
    void AppendMenuItem(SInt16 menuID, const CStr255_AC& text, CommandNumber command = 0);
    void DeleteMenuItem(SInt16 menuID, SInt16 item);
    void SetMenuItemText(SInt16 menuID, SInt16 item, const CStr255_AC& text);
    CStr255_AC GetMenuItemText(SInt16 menuID, SInt16 item);
    void EnableMenuItem(SInt16 menuID, SInt16 item, bool enable);  // item 0: the whole menu
    void CheckMenuItem(SInt16 menuID, SInt16 item, bool check);
    MenuItem* FindItem(CommandNumber command, SInt16* menuID = nullptr, SInt16* item = nullptr);

    // Takes the command states the chain set up: enabling, check marks and names.
    void ApplyCommandStates();
    // The command of a Command-key character (compared without case); 0 when none.
    CommandNumber FindKeyCommand(UInt8 character) const;
    bool IsItemEnabled(SInt16 menuID, SInt16 item);

    // Drawing and tracking on the screen.
    void Draw();
    Rect GetTitleRect(SInt16 menuIndex) const;  // 0-based index in the bar
    // Tracks a click in the bar until the button is released; the command chosen or 0.
    CommandNumber TrackClick(Point where);
    // A popup menu with `popUpItem` placed at (top, left); the chosen item or 0.
    SInt16 PopUpMenuSelect(SInt16 menuID, SInt16 top, SInt16 left, SInt16 popUpItem);
    // The rectangle a pulled-down menu takes, for a menu at a point.
    Rect MenuRectAt(const Menu& menu, Point topLeft) const;
    // The middle of item `item`'s line while PopUpMenuSelect shows the menu with these values.
    Point PopUpItemPoint(const Menu& menu, SInt16 top, SInt16 left, SInt16 popUpItem, SInt16 item) const;

private:
    // Where PopUpMenuSelect opens the menu: the chosen item over the popup, never over the bar.
    Point PopUpTopLeft(const Menu& menu, SInt16 top, SInt16 left, SInt16 popUpItem) const;
    // The menu's rectangle at the point, moved inside the screen.
    Rect PlacedMenuRect(const Menu& menu, Point topLeft) const;
    SInt16 TrackMenu(Menu& menu, Point topLeft, Point start, bool fromBar, SInt16 barIndex);
    void DrawMenu(const Menu& menu, const Rect& rect, SInt16 hilitedItem);
    Menu* FindMenu(SInt16 menuID);

    Screen* fScreen = nullptr;  // not owned
    std::vector<Menu> fMenus;
    std::vector<Menu> fHiddenMenus;
};

// The text of the menu item with the command, from the application's menu bar; empty when
// none has it.
CStr255_AC CommandItemText(CommandNumber command);

// The menu of the ID as the framework finds it: a menu of that ID installed or loaded already is
// the one; otherwise a 'MENU' of the current resource chain is loaded, else a 'CMNU' converted,
// and kept as a hidden menu of the bar. nullptr without a menu bar or either resource.
Menu* MAGetMenu(SInt16 menuID);
