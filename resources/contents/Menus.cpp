// The menu bar and the application's other menus. Items carry the command numbers the code
// handles; titles and key equivalents are ours (Command is the Control key on this platform).
#include <string>

#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

namespace {

MenuItemSpec Item(const char* text, CommandNumber command, char key = 0) { return MenuItemSpec{text, command, key}; }

MenuItemSpec Checked(const char* text, CommandNumber command) {
    MenuItemSpec item{text, command};
    item.mark = kCheckMark;
    return item;
}

const MenuItemSpec kLine = MenuSeparator();

}  // namespace

std::vector<MenuSpec> ApplicationBarMenus() {
    return {
        {kApplicationMenuID,
         "Vantix",
         {
             Item("About Vantix…", 1),
         }},
        {kFileMenuID,
         "File",
         {
             Item("New", 10, 'N'),
             Item("Open…", 20, 'O'),
             kLine,
             Item("Close", 31, 'W'),
             Item("Save", 30, 'S'),
             Item("Save As…", 32),
             Item("Save a Copy…", 33),
             Item("Revert", 34),
             kLine,
             Item("Page Setup…", 176),
             Item("Print…", 177, 'P'),
             Item("Print One", 178),
             kLine,
             Item("Quit", 36, 'Q'),
         }},
        {kEditMenuID,
         "Edit",
         {
             Item("Undo", 101, 'Z'),
             kLine,
             Item("Cut", 103, 'X'),
             Item("Copy", 104, 'C'),
             Item("Paste", 105, 'V'),
             Item("Clear", 106),
             Item("Select All", 110, 'A'),
             kLine,
             Item("Duplicate", 1010, 'D'),
             Item("Select Next View", 1011),
             Item("Select Previous View", 1012),
         }},
        {kViewsMenuID,
         "Views",
         {
             Item("New View…", 8003),
             Item("Rename…", 8004),
             kLine,
             Checked("Sort by ID", 8001),
             Item("Sort by Name", 8002),
             kLine,
             Item("Convert to R13 Form", 8005),
             Item("Convert to 3.0 Form", 8006),
             kLine,
             Item("Find by Class Name…", 8801, 'F'),
             Item("Find by Label…", 8802),
             Item("Find by Resource ID…", 8803),
         }},
        {kArrangeMenuID,
         "Arrange",
         {
             Item("Align Left Edges", 5001),
             Item("Align Right Edges", 5002),
             Item("Align Top Edges", 5003),
             Item("Align Bottom Edges", 5004),
             Item("Align Vertical Centers", 5005),
             Item("Align Horizontal Centers", 5006),
             kLine,
             Item("Same Size", 5008),
             Item("Default Size", 5010),
             Item("Snap to Enclosing View", 5009),
             kLine,
             Item("Spread Horizontally", 5011),
             Item("Spread Vertically", 5012),
             Item("Spread Evenly…", 5014),
             kLine,
             Item("Text Style…", 5015, 'T'),
             Item("Adornment…", 5016),
         }},
        {kWindowsMenuID,
         "Windows",
         {
             Item("Worksheet", 6004),
             Item("Hierarchy", 6002),
             Item("Attributes", 6001, 'I'),
             Item("Rez Source", 6003),
             Item("Behaviors", 6005),
             Item("Adorners", 6008),
             Item("Class Template Data", 6009),
             kLine,
             Item("Class Templates", 6100),
             kLine,
             Item("Measure Window", 7001),
             Item("Tool Palette", 7003),
         }},
        {kOptionsMenuID,
         "Options",
         {
             Item("Goto Run Mode", 4100, 'R'),
             kLine,
             Item("Preferences…", 4104),
             Item("Rez 2.0 Format…", 4105),
             Item("Rez 3.0 Format…", 4106),
             kLine,
             Item("Accept Extra View Data", 4107),
             Item("Keep View Texts", 4108),
         }},
    };
}

std::vector<ResID> MenuBarOrder() {
    return {kApplicationMenuID, kFileMenuID, kEditMenuID, kViewsMenuID, kArrangeMenuID, kWindowsMenuID, kOptionsMenuID};
}

MenuSpec CommandNamesMenu() {
    // The undoable commands that no menu item names: the trackers of the worksheet and the
    // hierarchy window. The Undo item reads "Undo " and the name.
    return {kCommandNamesMenuID,
            "Command Names",
            {
                Item("Alignment", 4500),
                Item("Move", 4501),
                Item("Resize", 4502),
                Item("Move in Hierarchy", 4504),
            }};
}

MenuSpec TextStylesMenu() {
    // The fixed items that end the menu; the styles of the shared files and of the document are
    // put above them, with a dividing line after each group. The last item stands for a style
    // that is in no list and is never chosen.
    MenuSpec menu{kTextStylesMenuID, "Text Styles", {}};
    for (const TextStyleSource& style : ApplicationTextStyles())
        menu.items.push_back(Item(TextStyleMenuItemText(style).c_str(), kNoCommand));
    menu.items.push_back(kLine);
    MenuItemSpec other = Item("Other Style", kNoCommand);
    other.enabled = false;
    menu.items.push_back(other);
    return menu;
}

MenuSpec LabelsMenu() {
    // The string lists of the shared style files are put above this item, which stays last.
    MenuSpec menu{kLabelsMenuID, "Labels", {}};
    MenuItemSpec none = Item("No Shared Lists", kNoCommand);
    none.enabled = false;
    menu.items.push_back(none);
    return menu;
}

MenuSpec LabelItemsMenu() {
    // The items of the chosen list are put above this one, which stays last.
    return {kLabelItemsMenuID, "Items", {Item("Other Item…", kNoCommand)}};
}

std::vector<MenuSpec> PanelPopupMenus() {
    MenuSpec messages{kControlMessagesMenuID, "Message", {}};
    for (int n = 1; n <= 36; ++n) messages.items.push_back(Item(("Message " + std::to_string(n)).c_str(), kNoCommand));
    // Past item 31 the enable flags of a 'MENU' cannot disable an item; a line is never chosen.
    messages.items.push_back(Item(kMenuSeparator, kNoCommand));
    messages.items.push_back(Item("Other…", kNoCommand));
    return {
        {kDeterminersMenuID,
         "Size",
         {Item("Superview", kNoCommand), Item("Relative to Superview", kNoCommand), Item("Page", kNoCommand),
          Item("Fill Pages", kNoCommand), Item("Variable", kNoCommand), Item("Fixed", kNoCommand)}},
        {kPenModesMenuID,
         "Pen Mode",
         {Item("Copy", kNoCommand), Item("Or", kNoCommand), Item("Xor", kNoCommand), Item("Bic", kNoCommand),
          Item("Not Copy", kNoCommand), Item("Not Or", kNoCommand), Item("Not Xor", kNoCommand),
          Item("Not Bic", kNoCommand)}},
        messages,
        {kWindowDefinitionsMenuID, "Window Definition", {Item("Standard", kNoCommand)}},
        {kFontsMenuID, "Font", {}},
    };
}

MenuSpec PlaceholderMenu() {
    // Copied into a document as the start of a menu the user has yet to make.
    return {kPlaceholderMenuID,
            "Menu",
            {
                Item("Item One", kNoCommand),
                Item("Item Two", kNoCommand),
                Item("Item Three", kNoCommand),
            }};
}
