/*
 * Puts the application's resources into a CResourceFileBuilder: menus, string lists and strings,
 * alerts and dialogs with their item lists, icons, cursors, placeholder graphics, pattern lists,
 * text styles, views and helper lists. AddApplicationResources calls one helper per group in a
 * fixed order. Each helper walks the source lists declared in ApplicationResources.h, encodes each
 * entry and passes type, ID, name, bytes and attributes to CResourceFileBuilder::Add. The helpers
 * share no state but the builder.
 */
#include "resources/contents/ApplicationResources.h"

#include "framework/toolbox/MacRoman.h"
#include "framework/toolbox/Resources.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/StringResources.h"
#include "resources/ViewLayout.h"

namespace {

// Resources the code loads, uses and lets go are purgeable; menus, cursors and patterns are
// kept once loaded.
constexpr SInt16 kPurgeable = resPurgeable;
// Zero sets no attribute bit at all, so these resources are neither purgeable nor given any other
// attribute.
constexpr SInt16 kKept = 0;

void AddMenus(CResourceFileBuilder& file) {
    // The 'MBAR' holds only the IDs of the bar's menus in their order; the 'CMNU' resources it
    // names are added right after it.
    file.Add('MBAR', kMenuBarID, "Menu Bar", EncodeMBAR(MenuBarOrder()), kKept);
    for (const MenuSpec& menu : ApplicationBarMenus()) file.Add('CMNU', menu.id, menu.title, EncodeCMNU(menu), kKept);
    // The command-names menu and the placeholder menu are purgeable, unlike the menus of the bar.
    MenuSpec names = CommandNamesMenu();
    file.Add('CMNU', names.id, names.title, EncodeCMNU(names), kPurgeable);
    MenuSpec placeholder = PlaceholderMenu();
    // The title passed to Add here is a fixed resource name, not placeholder.title, which the
    // 'CMNU' data still carries.
    file.Add('CMNU', placeholder.id, "Placeholder Menu", EncodeCMNU(placeholder), kPurgeable);
    for (const MenuSpec& menu : {TextStylesMenu(), LabelsMenu(), LabelItemsMenu()})
        file.Add('MENU', menu.id, menu.title, EncodeMENU(menu), kKept);
    for (const MenuSpec& menu : PanelPopupMenus()) file.Add('MENU', menu.id, menu.title, EncodeMENU(menu), kKept);
}

// Three groups of string lists go in through one loop; each list becomes one 'STR#' under its own
// ID and name.
void AddTexts(CResourceFileBuilder& file) {
    for (const auto& lists : {ApplicationStringLists(), HelperStringLists(), CreationDefaultStringLists()})
        for (const StringListSource& list : lists)
            file.Add('STR#', list.id, list.name, EncodeStringList(list.items), kPurgeable);
    for (const StringSource& text : ApplicationStrings())
        file.Add('STR ', text.id, text.name, EncodeStringResource(text.text), kPurgeable);
}

void AddDialogs(CResourceFileBuilder& file) {
    for (const AlertSource& alert : ApplicationAlerts()) {
        file.Add('ALRT', alert.id, alert.name, EncodeALRT(alert.alert), kPurgeable);
        // The item list goes under the itemsID that the 'ALRT' data points to, and it takes the
        // alert's name.
        file.Add('DITL', alert.alert.itemsID, alert.name, EncodeDITL(alert.items), kPurgeable);
    }
    for (const DialogSource& dialog : ApplicationDialogs()) {
        file.Add('DLOG', dialog.id, dialog.name, EncodeDLOG(dialog.dialog), kPurgeable);
        file.Add('DITL', dialog.dialog.itemsID, dialog.name, EncodeDITL(dialog.items), kPurgeable);
    }
}

void AddGraphics(CResourceFileBuilder& file) {
    // The creation-default icons are appended to a copy of the application's icons, so that one
    // loop encodes both.
    std::vector<IconSource> icons = ApplicationIcons();
    for (const IconSource& icon : CreationDefaultIcons()) icons.push_back(icon);
    for (const IconSource& icon : icons) {
        // The four flags are independent, so one icon can give several resource types under the
        // same ID. A set flag needs the grids it uses: family reads both large and small, 'ICON'
        // and 'cicn' read large.
        if (icon.family)
            for (IconFamilyMember& member : EncodeIconFamily(*icon.large, *icon.small))
                file.Add(member.type, icon.id, icon.name, std::move(member.data), kPurgeable);
        if (icon.icon) file.Add('ICON', icon.id, icon.name, EncodeICON(*icon.large), kPurgeable);
        if (icon.colorIcon) file.Add('cicn', icon.id, icon.name, EncodeColorIcon(*icon.large), kPurgeable);
        if (icon.smallIcon) file.Add('SICN', icon.id, icon.name, EncodeSICN({icon.small}), kPurgeable);
    }
    for (const CursorSource& cursor : ApplicationCursors())
        file.Add('CURS', cursor.id, cursor.name, EncodeCURS(*cursor.grid, cursor.hotSpot), kKept);
    // Placeholder data is already encoded and is added as it is, under the type the source names.
    for (const auto& graphics : {ApplicationPlaceholders(), CreationDefaultGraphics()})
        for (const PlaceholderSource& graphic : graphics)
            file.Add(graphic.type, graphic.id, graphic.name, graphic.data, kPurgeable);
    for (const PatternListSource& list : ApplicationPatternLists())
        file.Add('PAT#', list.id, list.name, EncodePATList(list.patterns), kKept);
    // The name comes from the style as Mac Roman text and is converted to UTF-8, which is the form
    // the builder takes names in.
    for (const TextStyleSource& style : ApplicationTextStyles())
        file.Add('TxSt', style.id, MacRomanToUTF8(TextStyleResourceName(style.style)), EncodeTxSt(style.style),
                 kPurgeable);
}

void AddViews(CResourceFileBuilder& file) {
    for (const ViewResourceSource& source : ApplicationViewResources()) {
        CViewTexts texts(source.id);
        // A source that gathers texts is built with texts; otherwise it is built without them.
        std::unique_ptr<TView> root = source.buildWithTexts ? source.buildWithTexts(texts) : source.build();
        file.Add('View', source.id, source.name, StreamViewResource(*root), kPurgeable);
        // The texts list shares the view's ID and is added only when the build recorded at least
        // one text. For example, view 1201 "View Panel" would give 'STR#' 1201 "View Panel Texts".
        if (!texts.Items().empty())
            file.Add('STR#', source.id, std::string(source.name) + " Texts", EncodeStringList(texts.Items()),
                     kPurgeable);
    }
    // This is the lowercase 'view' type, separate from the 'View' resources above.
    file.Add('view', kRezSampleViewID, "Sample", TwoOhRezSample(), kPurgeable);
}

void AddHelperLists(CResourceFileBuilder& file) {
    struct List {
        ResType type;
        ResID firstID;
        std::vector<HelperListEntry> entries;
    };
    const List lists[] = {{'BBDL', kBehaviorHelpersFirstID, BehaviorHelpers()},
                          {'ABDL', kAdornerHelpersFirstID, AdornerHelpers()},
                          {'CBDL', kTemplateItemHelpersFirstID, TemplateItemHelpers()}};
    for (const List& list : lists) {
        // IDs count up from the list's first ID in entry order. Three entries from ID N get N, N+1
        // and N+2, so reordering the entries renumbers them.
        ResID id = list.firstID;
        for (const HelperListEntry& entry : list.entries)
            file.Add(list.type, id++, entry.displayName, EncodeHelperListEntry(entry), kPurgeable);
    }
}

}  // namespace

// The calls run in this order, which is the order the resources reach the builder.
void AddApplicationResources(CResourceFileBuilder& file) {
    AddMenus(file);
    AddTexts(file);
    AddDialogs(file);
    AddGraphics(file);
    AddViews(file);
    AddHelperLists(file);
}
