// The IDs of the application's own resources that the code loads. Contents and layouts are
// the application's to design; these numbers are what the code and the resources agree on.
#pragma once

#include "framework/toolbox/MacTypes.h"

// Menus.
inline constexpr ResID kMenuBarID = 128;  // 'MBAR'
inline constexpr ResID kApplicationMenuID = 1;  // 'CMNU' of the menu bar, in bar order below
inline constexpr ResID kFileMenuID = 2;
inline constexpr ResID kEditMenuID = 3;
inline constexpr ResID kViewsMenuID = 4;
inline constexpr ResID kOptionsMenuID = 5;
inline constexpr ResID kArrangeMenuID = 6;
inline constexpr ResID kWindowsMenuID = 7;
// Names of commands that are on no menu, for the Undo and Redo items: a 'CMNU' read as a
// resource and never installed, so that it cannot stand for a document's menu of the same ID.
inline constexpr ResID kCommandNamesMenuID = 100;
inline constexpr ResID kTextStylesMenuID = 238;  // 'MENU'
inline constexpr ResID kLabelsMenuID = 239;      // 'MENU'
// 'CMNU' shown by popups whose menu is missing, and copied into a document for a menu that
// exists nowhere.
inline constexpr ResID kPlaceholderMenuID = 241;
inline constexpr SInt16 kReservedTextStyles = 12;  // the separator and the fixed items ending menu 238
inline constexpr SInt16 kFixedTextStyleItems = 11;

// Alerts and dialogs.
inline constexpr ResID kStandardAlertID = 2001;  // 'ALRT', four parameters ^0 to ^3
inline constexpr ResID kCautionIconID = 2001;    // 'ICON' and 'cicn' of the standard alert
inline constexpr ResID kSplashColorDialogID = 13500;  // 'DLOG' on screens deeper than 2 bits
inline constexpr ResID kSplashDialogID = 13501;
inline constexpr ResID kApplicationIconID = 128;

// Texts.
inline constexpr ResID kUndoWordsID = 100;           // 'STR#': "Undo", "Redo", the item when nothing can be undone
inline constexpr ResID kIDToNameStringsID = 5000;    // 'STR#': identifier and 2.0 view-type keyword pairs
inline constexpr ResID kClipNoteStringsID = 5001;    // 'STR#': the clip view's note on further resources
inline constexpr ResID kWarningStringsID = 5002;     // 'STR#': the warnings of WarnUser
inline constexpr ResID kMiscStringsID = 3010;        // 'STR#'
inline constexpr ResID kProgressTitlesID = 5009;     // 'STR#'
inline constexpr ResID kScratchFilePrefixID = 5005;  // 'STR '
inline constexpr ResID kPrefsFileNameID = 5007;      // 'STR '
inline constexpr ResID kClipboardFilePrefixID = 5008;  // 'STR '

// Drawing.
inline constexpr ResID kPenPatternsID = 777;  // 'PAT#': 1 selection, 2 dragging, 3 sizing
inline constexpr SInt16 kSelectionPatternIndex = 1;
inline constexpr SInt16 kDraggingPatternIndex = 2;
inline constexpr SInt16 kSizingPatternIndex = 3;
inline constexpr ResID kSystemTextStyleID = 128;  // 'TxSt'
inline constexpr ResID kApplication9TextStyleID = 129;
inline constexpr ResID kApplicationTextStyleID = 130;
inline constexpr ResID kPlaceHolderRsrcID = 301;  // icon family, 'ICON', 'cicn', 'SICN'
inline constexpr ResID kOpenHandCursorID = 1001;  // 'CURS'
inline constexpr ResID kClosedHandCursorID = 1002;

// Views.
inline constexpr ResID kClipViewID = 2346;
inline constexpr ResID kAboutWindowID = 1050;     // static text 'snum' shows the version
inline constexpr ResID kProgressWindowID = 1070;  // static text 'stat', progress bar 'prog'
