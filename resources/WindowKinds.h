// The kinds of window a view resource opens, one row each: the kind (the command that opens it),
// the application's 'View' resource the window is made from, the class its layout's root names,
// and when the command that opens it is enabled. The manager makes and opens the windows from
// these rows (app/manager/WindowKinds.h adds how each is made); the resource generator registers a
// stand-in under each class name.
#pragma once

#include <cstddef>
#include <iterator>

#include "framework/toolbox/MacTypes.h"
#include "resources/ApplicationCommands.h"
#include "resources/ApplicationResourceIDs.h"

// The window kinds; the same numbers are the commands that open them and the senders of the
// manager's refresh operations.
inline constexpr SInt32 kAttributesWindowKind = cShowAttributes;
inline constexpr SInt32 kHierarchyWindowKind = cShowHierarchy;
inline constexpr SInt32 kRezWindowKind = cShowRez;
inline constexpr SInt32 kWorksheetWindowKind = cShowWorksheet;
inline constexpr SInt32 kBehaviorsWindowKind = cShowBehaviors;
inline constexpr SInt32 kAdornersWindowKind = cShowAdorners;
inline constexpr SInt32 kTemplateDataWindowKind = cShowTemplateData;
// A refresh sent by no window: it reaches every open window of the resource.
inline constexpr SInt32 kNoWindowSender = 6020;

// The worksheet's views the manager reaches: the scroller that holds the proto view, and the
// switch that shows the proto window.
inline constexpr IdentifierType kWorksheetScrollerID = 'scrl';
inline constexpr IdentifierType kWindowSwitchID = 'inWd';

enum class WindowKindUse : UInt8 {
    kAlways,
    kEditMode,
    kEditModeWithSpecialView,  // in edit mode, on a resource whose root the editor knows as special
};

struct WindowKindRow {
    SInt32 kind;
    ResID viewID;
    const char* className;
    WindowKindUse use;
};

inline constexpr WindowKindRow kWindowKindRows[] = {
    {kAttributesWindowKind, kAttributesWindowViewID, "TAttributesWindow", WindowKindUse::kEditModeWithSpecialView},
    {kHierarchyWindowKind, kHierarchyWindowViewID, "THierarchyWindow", WindowKindUse::kEditMode},
    {kRezWindowKind, kRezWindowViewID, "TDotRWindow", WindowKindUse::kEditMode},
    {kWorksheetWindowKind, kWorksheetViewID, "TWorksheetWindow", WindowKindUse::kAlways},
    {kBehaviorsWindowKind, kBehaviorsWindowViewID, "TActBuildWind", WindowKindUse::kEditModeWithSpecialView},
    {kAdornersWindowKind, kAdornersWindowViewID, "TAdornWnd", WindowKindUse::kEditModeWithSpecialView},
    {kTemplateDataWindowKind, kTemplateDataWindowViewID, "TCLSSWnd", WindowKindUse::kEditModeWithSpecialView},
};
inline constexpr std::size_t kWindowKindCount = std::size(kWindowKindRows);

// The row of the kind; null for a number that is no window kind.
constexpr const WindowKindRow* FindWindowKindRow(SInt32 kind) {
    for (const WindowKindRow& row : kWindowKindRows)
        if (row.kind == kind) return &row;
    return nullptr;
}
