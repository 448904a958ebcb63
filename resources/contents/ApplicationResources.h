// The contents of the application's own resource file, as the sources declare them, and the
// one call that puts them all into a resource file. Texts are UTF-8 here and Mac Roman in the
// file; contents and layouts are ours, the IDs are in resources/ApplicationResourceIDs.h.
#pragma once

#include <string>
#include <vector>

#include "framework/toolbox/MacTypes.h"
#include "resources/DialogResources.h"
#include "resources/HelperListResources.h"
#include "resources/IconResources.h"
#include "resources/MenuResources.h"
#include "resources/PixelGrid.h"
#include "resources/ResourceFileBuilder.h"
#include "resources/TextStyleResources.h"
#include "resources/ViewBuilder.h"
#include "framework/foundation/ClassRegistration_AC.h"

class CFormLayout;

struct StringListSource {
    ResID id = 0;
    const char* name = "";
    std::vector<std::string> items;
};

struct StringSource {
    ResID id = 0;
    const char* name = "";
    std::string text;
};

struct AlertSource {
    ResID id = 0;  // of the 'ALRT' and of its 'DITL'
    const char* name = "";
    AlertSpec alert;
    std::vector<DialogItemSpec> items;
};

struct DialogSource {
    ResID id = 0;  // of the 'DLOG' and of its 'DITL'
    const char* name = "";
    DialogSpec dialog;
    std::vector<DialogItemSpec> items;
};

struct TextStyleSource {
    ResID id = 0;
    TextStyleSpec style;  // stored under TextStyleResourceName(style)
};

// Which resources an icon makes: an icon family ('ICN#', 'icl4', 'icl8', 'ics#', 'ics4',
// 'ics8'), 'ICON' and 'cicn' from the large grid, 'SICN' from the small one.
struct IconSource {
    ResID id = 0;
    const char* name = "";
    const CPixelGrid* large = nullptr;  // 32x32
    const CPixelGrid* small = nullptr;  // 16x16
    bool family = false;
    bool icon = false;
    bool colorIcon = false;
    bool smallIcon = false;
};

struct CursorSource {
    ResID id = 0;
    const char* name = "";
    const CPixelGrid* grid = nullptr;
    Point hotSpot;
};

struct PatternListSource {
    ResID id = 0;
    const char* name = "";
    std::vector<const CPixelGrid*> patterns;
};

std::vector<MenuSpec> ApplicationBarMenus();  // 'CMNU'
std::vector<ResID> MenuBarOrder();            // 'MBAR'
MenuSpec CommandNamesMenu();                  // 'CMNU', never installed
MenuSpec TextStylesMenu();                    // 'MENU'
MenuSpec LabelsMenu();                        // 'MENU'
MenuSpec LabelItemsMenu();                    // 'MENU'
std::vector<MenuSpec> PanelPopupMenus();      // 'MENU'
MenuSpec PlaceholderMenu();                   // 'CMNU'
std::vector<StringListSource> ApplicationStringLists();
// The view helpers' class and tool names.
std::vector<StringListSource> HelperStringLists();
std::vector<StringSource> ApplicationStrings();
std::vector<AlertSource> ApplicationAlerts();
std::vector<DialogSource> ApplicationDialogs();
std::vector<TextStyleSource> ApplicationTextStyles();
// The style as text-style menus list it: the ID right-aligned in five characters, two blanks,
// the resource name.
std::string TextStyleMenuItemText(const TextStyleSource& style);
std::vector<IconSource> ApplicationIcons();
// The tool palette's 'cicn' icons (part of ApplicationIcons).
std::vector<IconSource> ToolIcons();
// The view helpers' tool icons (part of ApplicationIcons).
std::vector<IconSource> HelperToolIcons();
// The colours the application's icons are drawn with.
const GridPalette& IconPalette();
std::vector<CursorSource> ApplicationCursors();
// What edit-mode views show for a picture or pattern that the edited document lacks (the
// placeholder icons are among ApplicationIcons).
struct PlaceholderSource {
    ResType type = 0;
    ResID id = 0;
    const char* name = "";
    std::vector<UInt8> data;
};
std::vector<PlaceholderSource> ApplicationPlaceholders();
std::vector<PatternListSource> ApplicationPatternLists();
// Built only with the classes registered and a view server current (see CResourceGeneration).
std::vector<ViewResourceSource> ApplicationViewResources();
// The Rez sample in the 2.0 form: the bytes of 'view' 4444, named "Sample" as its 3.0 twin.
std::vector<UInt8> TwoOhRezSample();
// Parts of ApplicationViewResources.
std::vector<ViewResourceSource> HelperPanelViewResources();
std::vector<ViewResourceSource> WindowViewResources();
std::vector<ViewResourceSource> AttributePanelViewResources();
// The check boxes for what a drawing adorner draws (lines, pattern frame, oval, round
// rectangle, shadow), shared by the adorner panels and the adornment dialog.
void AdornmentChecks(CFormLayout& form);
// 'BBDL', 'ABDL' and 'CBDL', one resource per helper, in the order the windows list them.
std::vector<HelperListEntry> BehaviorHelpers();
std::vector<HelperListEntry> AdornerHelpers();
std::vector<HelperListEntry> TemplateItemHelpers();
// The about box (1050) and the progress window (1070), among ApplicationViewResources.
std::vector<ViewResourceSource> ApplicationWindowViewResources();
// Registers what those windows and the view list name that the framework's start-up
// registrations do not (called with the stand-ins, see CResourceGeneration).
void RegisterApplicationWindowClasses();
// Registers a stand-in class under a class name of the application's that is not registered: it
// streams as its framework base under that name (the resource generator does not link the
// application, whose own classes are registered first when it runs).
template <class T>
void RegisterUnlessThere(const char* className) {
    if (!CClassRegistration_AC::GetClassDescFromClassName(className))
        CClassRegistration_AC::RegisterClass_AC<T>(className);
}
// The tool palette's classes, where the editor's are missing (part of the above).
void RegisterToolPaletteStandIns();
// The classes of a view resource's windows and of its proto view, where the editor's are missing
// (part of the above).
void RegisterEditorWindowStandIns();
// The panel classes of the view helpers' panels, where the real ones are missing (part of the
// above).
void RegisterHelperPanelStandIns();

// What views made with the palette's creation tools start with: the default titles ('STR#' 253),
// pattern ('PAT ' 1000), pictures ('PICT' 1002 and 1003) and icon ('cicn' and 'ICON' 2000).
std::vector<StringListSource> CreationDefaultStringLists();
std::vector<PlaceholderSource> CreationDefaultGraphics();
std::vector<IconSource> CreationDefaultIcons();

// Everything above, encoded into the builder.
void AddApplicationResources(CResourceFileBuilder& file);
