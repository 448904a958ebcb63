/*
 * Two fixed tables that name each string the code reads: items of 'STR#' lists by list ID and
 * 1-based index, and whole 'STR ' resources by ID, each paired with a note on its use. Each table
 * is a function-local static constexpr array, built once, and is handed out as a span over the
 * whole array, so callers can iterate it and keep the span without copying. Both functions take no
 * arguments and always return the same entries in the same order.
 */
#include "resources/NeededStrings.h"

#include "resources/ApplicationResourceIDs.h"

std::span<const NeededStringItem> NeededStringItems() {
    // Indices are 1-based positions inside each list and need not be contiguous: the warning list
    // is named only at items 1 to 3, 7, 8 and 13 to 20.
    static constexpr NeededStringItem kItems[] = {
        {kUndoWordsID, 1, "the Undo item's first word"},
        {kUndoWordsID, 2, "the Redo item's first word"},
        {kUndoWordsID, 3, "the Undo item when nothing can be undone"},
        {kClipNoteStringsID, 1, "clip view note after a count other than 1"},
        {kClipNoteStringsID, 2, "clip view note after a count of 1"},
        {kWarningStringsID, 1, "duplicate view identifier"},
        {kWarningStringsID, 2, "no resources of the wanted type, before the type"},
        {kWarningStringsID, 3, "no resources of the wanted type, after the type"},
        {kWarningStringsID, 7, "no picture on the Clipboard"},
        {kWarningStringsID, 8, "menus cannot be picked"},
        {kWarningStringsID, 13, "a shared file is missing, after its path"},
        {kWarningStringsID, 14, "the general preferences opened with a document open"},
        {kWarningStringsID, 15, "the expand behavior's target view is missing"},
        {kWarningStringsID, 16, "several top-level views put into one container"},
        {kWarningStringsID, 17, "an ISO view resource cannot be opened"},
        {kWarningStringsID, 18, "the document's own string list while texts go to the shared file"},
        {kWarningStringsID, 19, "Rez text too long (kCantGrowHandle)"},
        {kWarningStringsID, 20, "ISO view resources cannot be cut, copied or duplicated"},
        {kMiscStringsID, 1, "the empty view list"},
        {kMiscStringsID, 2, "tool name when no tool is chosen"},
        {kMiscStringsID, 3, "default text of a new alert responder"},
        {kMiscStringsID, 4, "Save item of a read-only document"},
        {kMiscStringsID, 5, "Save item"},
        {kMiscStringsID, 6, "a file without resources"},
        {kMiscStringsID, 7, "a run-mode dialog without an enabled dismisser"},
        {kProgressTitlesID, 1, "progress title: copying the scratch file"},
        {kProgressTitlesID, 2, "progress title: copying the document's file"},
        {kProgressTitlesID, 3, "progress title: copying another file"},
    };
    // The array converts to a span of all its entries; static storage keeps the span valid after
    // the function returns.
    return kItems;
}

std::span<const NeededString> NeededStrings() {
    // Whole 'STR ' resources have no index, so they are named by resource ID alone.
    static constexpr NeededString kStrings[] = {
        {kScratchFilePrefixID, "scratch-file name prefix"},
        {kPrefsFileNameID, "preferences file name"},
        {kClipboardFilePrefixID, "temporary clipboard file name prefix"},
    };
    return kStrings;
}
