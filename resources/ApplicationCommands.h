// The command numbers of the application's own menu items and commands: what the menus carry
// and the handlers answer. The framework's own numbers (New, Open, Cut, Print, …) are in
// framework/menus/CommandStates.h and used under their names there; each number is declared once.
#pragma once

#include "framework/menus/CommandStates.h"
#include "framework/toolbox/MacTypes.h"

// File.
inline constexpr CommandNumber cNewFromStationery = 41;
inline constexpr CommandNumber cChooseSharedFile = 597;  // the preferences dialog's button
inline constexpr CommandNumber cChooseRezAppendFile = 1001;
inline constexpr CommandNumber cChooseResourceFile = 1003;

// Edit.
inline constexpr CommandNumber cDuplicate = 1010;
inline constexpr CommandNumber cSelectNextView = 1011;
inline constexpr CommandNumber cSelectPreviousView = 1012;

// Options.
inline constexpr CommandNumber cSwitchMode = 4100;
inline constexpr CommandNumber cGeneralPrefs = 4104;
inline constexpr CommandNumber cRez2Prefs = 4105;
inline constexpr CommandNumber cRez3Prefs = 4106;
inline constexpr CommandNumber cToggleExtraData = 4107;
inline constexpr CommandNumber cToggleKeepTexts = 4108;

// The undoable commands no menu item names (their names are the items of the command-names menu).
inline constexpr CommandNumber cAlignViews = 4500;
inline constexpr CommandNumber cMoveViews = 4501;
inline constexpr CommandNumber cResizeViews = 4502;
inline constexpr CommandNumber cMoveInHierarchy = 4504;
// A view made with a creation tool: its command carries the tool's number, this names it.
inline constexpr CommandNumber cCreateView = 4505;

// Arrange.
inline constexpr CommandNumber cAlignLeftEdges = 5001;
inline constexpr CommandNumber cAlignRightEdges = 5002;
inline constexpr CommandNumber cAlignTopEdges = 5003;
inline constexpr CommandNumber cAlignBottomEdges = 5004;
inline constexpr CommandNumber cAlignVerticalCenters = 5005;
inline constexpr CommandNumber cAlignHorizontalCenters = 5006;
inline constexpr CommandNumber cSameSize = 5008;
inline constexpr CommandNumber cSnapToEnclosure = 5009;
inline constexpr CommandNumber cDefaultSize = 5010;
inline constexpr CommandNumber cSpreadHorizontally = 5011;
inline constexpr CommandNumber cSpreadVertically = 5012;
inline constexpr CommandNumber cSpreadEvenly = 5014;
inline constexpr CommandNumber cTextStyle = 5015;
inline constexpr CommandNumber cAdornment = 5016;
// The in-place edit of a view's title or text.
inline constexpr CommandNumber cDirectEdit = 5017;

// Windows: the commands that open a view resource's windows are also the windows' kinds.
inline constexpr CommandNumber cShowAttributes = 6001;
inline constexpr CommandNumber cShowHierarchy = 6002;
inline constexpr CommandNumber cShowRez = 6003;
inline constexpr CommandNumber cShowWorksheet = 6004;
inline constexpr CommandNumber cShowBehaviors = 6005;
inline constexpr CommandNumber cShowAdorners = 6008;
inline constexpr CommandNumber cShowTemplateData = 6009;
inline constexpr CommandNumber cClassTemplates = 6100;
inline constexpr CommandNumber cMeasureWindow = 7001;
inline constexpr CommandNumber cToolPalette = 7003;

// Views.
inline constexpr CommandNumber cSortByID = 8001;
inline constexpr CommandNumber cSortByName = 8002;
inline constexpr CommandNumber cNewViewResource = 8003;
inline constexpr CommandNumber cRenameViewResource = 8004;
inline constexpr CommandNumber cConvertToR13 = 8005;
inline constexpr CommandNumber cConvertTo3Oh = 8006;
inline constexpr CommandNumber cFindByClassName = 8801;
inline constexpr CommandNumber cFindByLabel = 8802;
inline constexpr CommandNumber cFindByResourceID = 8803;
