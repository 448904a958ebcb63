// The application's texts: string lists and single strings, in the system's voice.
#include "framework/application/Application.h"
#include "framework/commands/UndoHandler.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

// The framework reads the Undo item's words from this list.
static_assert(kUndoWordsID == kUndoWordsRsrcID);
// The framework shows a failure nobody else reported in the standard alert.
static_assert(kStandardAlertID == kErrorAlertID);

namespace {

// Pairs of a four-character identifier and the 2.0 Rez view-type keyword written for it.
struct ViewTypeKeyword {
    // Written as a literal such as 'view', which is a multi-character constant whose int value is
    // implementation-defined. The common compilers put the first character in the highest byte.
    OSType signature;
    const char* keyword;
};
// Twenty-four pairs. 'incl' and 'inc@' both give IncludeView, so two signatures share one keyword
// and the table cannot be read backwards one-to-one.
constexpr ViewTypeKeyword kViewTypeKeywords[] = {
    {'view', "View"},         {'wind', "Window"},       {'fwnd', "FloatWindow"}, {'scrl', "Scroller"},
    {'dlog', "DialogView"},   {'cntl', "Control"},      {'butn', "Button"},      {'chkb', "CheckBox"},
    {'radb', "Radio"},        {'sbar', "ScrollBar"},    {'clus', "Cluster"},     {'icon', "Icon"},
    {'patn', "Pattern"},      {'pict', "Picture"},      {'popp', "Popup"},       {'stat', "StaticText"},
    {'edit', "EditText"},     {'nmbr', "NumberText"},   {'tevw', "TEView"},      {'grid', "GridView"},
    {'txtg', "TextGridView"}, {'lstg', "TextListView"}, {'incl', "IncludeView"}, {'inc@', "IncludeView"},
};

// Flattens the table into one list of alternating items in table order: items 1, 3, 5 … hold a
// signature and items 2, 4, 6 … its keyword, 48 items from 24 pairs. Item 1 is thus the number for
// 'view', and item 2 is "View".
std::vector<std::string> IDToNameItems() {
    std::vector<std::string> items;
    for (const ViewTypeKeyword& k : kViewTypeKeywords) {
        // The signature goes in as its unsigned decimal value, not as four characters, so whoever
        // reads the list must turn the number back into a signature to compare it with a type.
        items.push_back(std::to_string(UInt32(k.signature)));
        items.push_back(k.keyword);
    }
    return items;
}

}  // namespace

std::vector<StringListSource> ApplicationStringLists() {
    // The Undo Words are ID-tied by the static_assert above to the list the framework reads. The
    // Clip Note items begin with a space, plural before singular, so they can follow a count.
    // Warnings item 2 ends in a space, and items 13 and 24 to 29 start in lower case, because
    // other text is joined to them.
    return {
        {kUndoWordsID,
         "Undo Words",
         {
             "Undo",
             "Redo",
             "Can’t Undo",
         }},
        {kIDToNameStringsID, "View Type Keywords", IDToNameItems()},
        {kClipNoteStringsID,
         "Clip Note",
         {
             " more view resources",
             " more view resource",
         }},
        {kWarningStringsID,
         "Warnings",
         {
             /*  1 */ "Another view in this window already has that identifier. Choose a different one.",
             /*  2 */ "This file has no resources of the type ",
             /*  3 */ "Choose another file.",
             /*  4 */ "",
             /*  5 */ "",
             /*  6 */ "",
             /*  7 */ "The Clipboard holds no picture to paste.",
             /*  8 */ "Menus can’t be picked from a file. Type the menu’s ID instead.",
             /*  9 */ "",
             /* 10 */ "",
             /* 11 */ "",
             /* 12 */ "",
             /* 13 */ "can’t be found. It stays in the list of shared files but isn’t opened.",
             /* 14 */ "Shared files you add or remove take effect when no document is open.",
             /* 15 */ "No view with the target identifier was found next to this view or in its window.",
             /* 16 */ "The resource had more than one top-level view. They have been put into one container view.",
             /* 17 */ "This view resource is in the ISO format and can’t be opened.",
             /* 18 */
             "This document has its own string list with this view’s ID, but view texts go to the "
             "shared text file. The document’s list is left as it is.",
             /* 19 */ "The Rez text is too long to show in full. It has been cut short.",
             /* 20 */ "View resources in the ISO format can’t be cut, copied or duplicated.",
             /* 21 */
             "The shared text file’s string list with this ID belongs to another view resource. It is left "
             "as it is, and this view resource’s texts stay with the document.",
             /* 22 */
             "Another view resource uses texts of the string list with this view resource’s ID. The items it "
             "shows are kept; a changed text of this view resource in one of them is added after the list.",
             /* 23 */
             "Edits to this view resource can’t be saved: the framework keeps view resources 200 and 202 for "
             "itself, and 2.0 ‘view’ resources are only copied. It opens without editing tools.",
             // Items 24 to 29 follow the name of a row of a behaviors, adorners or template data
             // window that cannot be chosen, and say why.
             /* 24 */ "can’t be attached: no view is chosen. Select one on the worksheet or in the hierarchy first.",
             /* 25 */ "can’t be attached to the chosen view.",
             /* 26 */ "can be attached only to a window.",
             /* 27 */ "can be attached only to a picture.",
             /* 28 */ "can be attached only to a text grid that has no grid fill responder yet.",
             /* 29 */
             "items are added to a class template in its template editor; this window edits the values of "
             "the items the template has.",
         }},
        {kMiscStringsID,
         "Texts",
         {
             // Item 1 fills the empty view list: characters 1-8 go in the type column, 9-14 in
             // the ID column and the rest in the name column, which is 137 pixels wide.
             /* 1 */ "              No view resources.",
             /* 2 */ "No Tool",
             /* 3 */ "Type the alert’s message here.",
             /* 4 */ "Save (Read Only)",
             /* 5 */ "Save",
             /* 6 */
             "This file has no resources, so it can’t be opened: no resource map was found in an "
             "AppleDouble “._” file beside it, in its data fork, nor in a MacBinary or AppleSingle file.",
             /* 7 */ "This dialog has no enabled button that closes it, so it opens as an ordinary window.",
             // Items 8 and 9 title the view list's new and rename dialogs; 10 fills the empty
             // template list as item 1 fills the view list, and 11 and 12 title its dialogs.
             /* 8 */ "New View",
             /* 9 */ "Rename View",
             /* 10 */ "              No class templates.",
             /* 11 */ "New Class Template",
             /* 12 */ "Rename Class Template",
         }},
        {kRezCommentsID,
         "Rez Comments",
         {
             /*  1 */ "// location (v, h)",
             /*  2 */ "// size (v, h)",
             /*  3 */ "// location and size (v, h)",
             /*  4 */ "// pen size (v, h)",
             /*  5 */ "// top, left, bottom, right",
             /*  6 */ "// horizontal scroll-bar maximum",
             /*  7 */ "// vertical scroll-bar maximum",
             /*  8 */ "// vertical scroll units",
             /*  9 */ "// horizontal scroll units",
             /* 10 */ "// MENU resource ID",
             /* 11 */ "// current item",
             /* 12 */ "// current item offset",
             /* 13 */ "// maximum characters",
             /* 14 */ "// initial value",
             /* 15 */ "// minimum value",
             /* 16 */ "// maximum value",
             /* 17 */ "// key command number",
             /* 18 */ "",
             /* 19 */ "// number of rows",
             /* 20 */ "// number of columns",
             /* 21 */ "// row height",
             /* 22 */ "// column width",
             /* 23 */ "// row inset",
             /* 24 */ "// column inset",
             /* 25 */ "// included View resource ID",
             /* 26 */ "// red, green, blue",
             /* 27 */ "// icon resource ID",
             /* 28 */ "// pattern resource ID",
             /* 29 */ "// PICT resource ID",
             /* 30 */ "// popup MENU resource ID",
             /* 31 */ "// accepted control characters",
         }},
        {kRezFileHeaderID,
         "Rez File Header",
         {
             "/* Rez source written by Vantix. */",
             "#include \"Types.r\"",
             "#include \"MacAppTypes.r\"",
             "#include \"ViewTypes.r\"",
         }},
        {kProgressTitlesID,
         "Progress Titles",
         {
             "Saving view resources…",
             "Copying the document’s resources…",
             "Copying resources…",
         }},
    };
}

// These are single strings rather than lists. The two prefixes end in a space, so a name or number
// added after them stays separate, while the preferences file name has no trailing space.
std::vector<StringSource> ApplicationStrings() {
    return {
        {kScratchFilePrefixID, "Scratch File Prefix", "Vantix Scratch "},
        {kPrefsFileNameID, "Preferences File Name", "Vantix Preferences"},
        {kClipboardFilePrefixID, "Clipboard File Prefix", "Vantix Clipboard "},
    };
}
