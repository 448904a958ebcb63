// The menu bar and the application's other menus. Items carry the command numbers the code
// handles; titles and key equivalents are ours (Command is the Control key on this platform).
#include <string>

#include "framework/views/ControlMessages.h"
#include "resources/ApplicationCommands.h"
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
             Item("About Vantix…", cAboutApp),
         }},
        {kFileMenuID,
         "File",
         {
             Item("New", cNew, 'N'),
             Item("Open…", cOpen, 'O'),
             kLine,
             Item("Close", cClose, 'W'),
             Item("Save", cSave, 'S'),
             Item("Save As…", cSaveAs),
             Item("Save a Copy…", cSaveCopy),
             Item("Revert", cRevert),
             kLine,
             Item("Page Setup…", cPageSetup),
             Item("Print…", cPrintOne, 'P'),
             Item("Print One", cPrint),
             kLine,
             Item("Quit", cQuit, 'Q'),
         }},
        {kEditMenuID,
         "Edit",
         {
             Item("Undo", cUndo, 'Z'),
             kLine,
             Item("Cut", cCut, 'X'),
             Item("Copy", cCopy, 'C'),
             Item("Paste", cPaste, 'V'),
             Item("Clear", cClear),
             Item("Select All", cSelectAll, 'A'),
             kLine,
             Item("Duplicate", cDuplicate, 'D'),
             Item("Select Next View", cSelectNextView),
             Item("Select Previous View", cSelectPreviousView),
         }},
        {kViewsMenuID,
         "Views",
         {
             Item("New View…", cNewViewResource),
             Item("Rename…", cRenameViewResource),
             kLine,
             Checked("Sort by ID", cSortByID),
             Item("Sort by Name", cSortByName),
             kLine,
             Item("Convert to R13 Form", cConvertToR13),
             Item("Convert to 3.0 Form", cConvertTo3Oh),
             kLine,
             Item("Find by Class Name…", cFindByClassName, 'F'),
             Item("Find by Label…", cFindByLabel),
             Item("Find by Resource ID…", cFindByResourceID),
         }},
        {kArrangeMenuID,
         "Arrange",
         {
             Item("Align Left Edges", cAlignLeftEdges),
             Item("Align Right Edges", cAlignRightEdges),
             Item("Align Top Edges", cAlignTopEdges),
             Item("Align Bottom Edges", cAlignBottomEdges),
             Item("Align Vertical Centers", cAlignVerticalCenters),
             Item("Align Horizontal Centers", cAlignHorizontalCenters),
             kLine,
             Item("Same Size", cSameSize),
             Item("Default Size", cDefaultSize),
             Item("Snap to Enclosing View", cSnapToEnclosure),
             kLine,
             Item("Spread Horizontally", cSpreadHorizontally),
             Item("Spread Vertically", cSpreadVertically),
             Item("Spread Evenly…", cSpreadEvenly),
             kLine,
             Item("Text Style…", cTextStyle, 'T'),
             Item("Adornment…", cAdornment),
         }},
        {kWindowsMenuID,
         "Windows",
         {
             Item("Worksheet", cShowWorksheet),
             Item("Hierarchy", cShowHierarchy),
             Item("Attributes", cShowAttributes, 'I'),
             Item("Rez Source", cShowRez),
             Item("Behaviors", cShowBehaviors),
             Item("Adorners", cShowAdorners),
             Item("Class Template Data", cShowTemplateData),
             kLine,
             Item("Class Templates", cClassTemplates),
             kLine,
             Item("Measure Window", cMeasureWindow),
             Item("Tool Palette", cToolPalette),
         }},
        {kOptionsMenuID,
         "Options",
         {
             Item("Goto Run Mode", cSwitchMode, 'R'),
             kLine,
             Item("Preferences…", cGeneralPrefs),
             Item("Rez 2.0 Format…", cRez2Prefs),
             Item("Rez 3.0 Format…", cRez3Prefs),
             kLine,
             Item("Accept Extra View Data", cToggleExtraData),
             Item("Keep View Texts", cToggleKeepTexts),
         }},
    };
}

std::vector<ResID> MenuBarOrder() {
    return {kApplicationMenuID, kFileMenuID, kEditMenuID, kViewsMenuID, kArrangeMenuID, kWindowsMenuID, kOptionsMenuID};
}

MenuSpec CommandNamesMenu() {
    // The undoable commands that no menu item names: the trackers of the worksheet and the
    // hierarchy window, and a creation with a tool of the palette. The Undo item reads "Undo "
    // and the name.
    return {kCommandNamesMenuID,
            "Command Names",
            {
                Item("Alignment", cAlignViews),
                Item("Move", cMoveViews),
                Item("Resize", cResizeViews),
                Item("Move in Hierarchy", cMoveInHierarchy),
                Item("Create View", cCreateView),
            }};
}

MenuSpec TextStylesMenu() {
    // The fixed items that end the menu; the styles of the shared files and of the document are
    // put above them, with a dividing line after each group. The last item stands for a style
    // that is in no list and is never chosen.
    MenuSpec menu{kTextStylesMenuID, "Text Styles", {}};
    for (const TextStyleSource& style : ApplicationTextStyles())
        menu.items.push_back(Item(TextStyleMenuItemText(style).c_str(), cNoCommand));
    menu.items.push_back(kLine);
    MenuItemSpec other = Item("Other Style", cNoCommand);
    other.enabled = false;
    menu.items.push_back(other);
    return menu;
}

MenuSpec LabelsMenu() {
    // The string lists of the shared style files are put above this item, which stays last.
    MenuSpec menu{kLabelsMenuID, "Labels", {}};
    MenuItemSpec none = Item("No Shared Lists", cNoCommand);
    none.enabled = false;
    menu.items.push_back(none);
    return menu;
}

MenuSpec LabelItemsMenu() {
    // The items of the chosen list are put above this one, which stays last.
    return {kLabelItemsMenuID, "Items", {Item("Other Item…", cNoCommand)}};
}

std::vector<MenuSpec> PanelPopupMenus() {
    // Item n is the framework's message n.
    MenuSpec messages{kControlMessagesMenuID, "Message", {}};
    for (size_t n = 1; n < std::size(kControlMessageNames); ++n)
        messages.items.push_back(Item(kControlMessageNames[n].data(), cNoCommand));
    // Past item 31 the enable flags of a 'MENU' cannot disable an item; a line is never chosen.
    messages.items.push_back(Item(kMenuSeparator, cNoCommand));
    messages.items.push_back(Item("Other…", cNoCommand));
    return {
        {kDeterminersMenuID,
         "Size",
         {Item("Superview", cNoCommand), Item("Relative to Superview", cNoCommand), Item("Page", cNoCommand),
          Item("Fill Pages", cNoCommand), Item("Variable", cNoCommand), Item("Fixed", cNoCommand)}},
        {kPenModesMenuID,
         "Pen Mode",
         {Item("Copy", cNoCommand), Item("Or", cNoCommand), Item("Xor", cNoCommand), Item("Bic", cNoCommand),
          Item("Not Copy", cNoCommand), Item("Not Or", cNoCommand), Item("Not Xor", cNoCommand),
          Item("Not Bic", cNoCommand)}},
        messages,
        {kWindowDefinitionsMenuID, "Window Definition", {Item("Standard", cNoCommand)}},
        {kFontsMenuID, "Font", {}},
    };
}

MenuSpec PlaceholderMenu() {
    // Copied into a document as the start of a menu the user has yet to make.
    return {kPlaceholderMenuID,
            "Menu",
            {
                Item("Item One", cNoCommand),
                Item("Item Two", cNoCommand),
                Item("Item Three", cNoCommand),
            }};
}
