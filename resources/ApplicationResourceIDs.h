// The IDs of the application's own resources that the code loads. Contents and layouts are
// the application's to design; these numbers are what the code and the resources agree on.
#pragma once

#include "framework/toolbox/MacTypes.h"

// Menus.
inline constexpr ResID kMenuBarID = 128;        // 'MBAR'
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
// 'MENU' of the item popup 'PNDX' of the attribute panels' title clusters.
inline constexpr ResID kLabelItemsMenuID = 243;
// 'MENU' of the attribute panels' popups: size determiners in determiner order, pen transfer
// modes (item n is mode n + 7), and control messages (items 1 to 36, then a line, then Other).
inline constexpr ResID kDeterminersMenuID = 244;
inline constexpr ResID kPenModesMenuID = 245;
inline constexpr ResID kControlMessagesMenuID = 246;
// 'MENU' of the window panel's window definitions; the custom ones are added below its item.
inline constexpr ResID kWindowDefinitionsMenuID = 247;
// 'MENU' of the style dialog's fonts; empty, so the dialog fills it with the fonts there are.
inline constexpr ResID kFontsMenuID = 248;
inline constexpr SInt16 kReservedTextStyles = 12;  // the separator and the fixed items ending menu 238
inline constexpr SInt16 kFixedTextStyleItems = 11;

// The 'ICON's that StopAlert, NoteAlert and CautionAlert put in their alerts. On the platform they
// come with the system; here, where there is no system file, the application carries them.
inline constexpr ResID kStopAlertIconID = 0;
inline constexpr ResID kNoteAlertIconID = 1;
inline constexpr ResID kCautionAlertIconID = 2;

// Alerts and dialogs.
inline constexpr ResID kStandardAlertID = 2001;       // 'ALRT', four parameters ^0 to ^3
inline constexpr ResID kAlreadyOpenAlertID = 455;     // 'ALRT': a file already open elsewhere opens read-only
inline constexpr ResID kALIBAlertID = 456;            // 'ALRT': item 1 leaves the 'ALIB' resources out of a save
inline constexpr ResID kCautionIconID = 2001;         // 'ICON' and 'cicn' of the standard alert
inline constexpr ResID kSplashColorDialogID = 13500;  // 'DLOG' on screens deeper than 2 bits
inline constexpr ResID kSplashDialogID = 13501;
inline constexpr ResID kApplicationIconID = 128;

// Texts.
inline constexpr ResID kUndoWordsID = 100;         // 'STR#': "Undo", "Redo", the item when nothing can be undone
inline constexpr ResID kIDToNameStringsID = 5000;  // 'STR#': identifier and 2.0 view-type keyword pairs
inline constexpr ResID kClipNoteStringsID = 5001;  // 'STR#': the clip view's note on further resources
inline constexpr ResID kWarningStringsID = 5002;   // 'STR#': the warnings of WarnUser
inline constexpr ResID kMiscStringsID = 3010;      // 'STR#'
inline constexpr ResID kProgressTitlesID = 5009;   // 'STR#'
// The view helpers' class names (less the leading letter) and their tools' names.
inline constexpr ResID kHelperClassNamesID = 1001;
inline constexpr ResID kHelperToolNamesID = 1002;
inline constexpr ResID kRezCommentsID = 4000;          // 'STR#': the comments of the Rez text
inline constexpr ResID kRezFileHeaderID = 1004;        // 'STR#': the first lines of a new Rez file
inline constexpr ResID kScratchFilePrefixID = 5005;    // 'STR '
inline constexpr ResID kPrefsFileNameID = 5007;        // 'STR '
inline constexpr ResID kClipboardFilePrefixID = 5008;  // 'STR '

// Drawing.
inline constexpr ResID kPenPatternsID = 777;  // 'PAT#': 1 selection, 2 dragging, 3 sizing
inline constexpr SInt16 kSelectionPatternIndex = 1;
inline constexpr SInt16 kDraggingPatternIndex = 2;
inline constexpr SInt16 kSizingPatternIndex = 3;
inline constexpr ResID kSystemTextStyleID = 128;  // 'TxSt'
inline constexpr ResID kApplication9TextStyleID = 129;
inline constexpr ResID kApplicationTextStyleID = 130;
inline constexpr ResID kPlaceHolderRsrcID = 301;           // icon family, 'ICON', 'cicn', 'SICN', 'PICT'
inline constexpr ResID kPlaceHolderPatternID = 130;        // 'PAT '
inline constexpr ResID kPlaceHolderColorPatternID = 1002;  // 'ppat'
inline constexpr ResID kOpenHandCursorID = 1001;           // 'CURS'
inline constexpr ResID kClosedHandCursorID = 1002;
inline constexpr ResID kTextToolCursorID = 4107;

// Views.
inline constexpr ResID kClipViewID = 2346;

// Panels of the helpers the behaviors, adorners and class-template data windows offer ('View'
// and, for their texts, 'STR#'); named by the helper lists 'BBDL', 'ABDL' and 'CBDL'.
inline constexpr ResID kBehaviorPanelID = 6100;  // every behavior without fields of its own
inline constexpr ResID kDialogBehaviorPanelID = 6101;
inline constexpr ResID kTabberPanelID = 6102;
inline constexpr ResID kDragDropPanelID = 6103;
inline constexpr ResID kAlertResponderPanelID = 6110;
inline constexpr ResID kExpandResponderPanelID = 6111;
inline constexpr ResID kGridFillResponderPanelID = 6112;
inline constexpr ResID kOpenWindowResponderPanelID = 6113;
inline constexpr ResID kShowHideResponderPanelID = 6114;
inline constexpr ResID kBeepResponderPanelID = 6115;
inline constexpr ResID kSpecSizerPanelID = 6120;  // bottom and right sizers
inline constexpr ResID kSizerPanelID = 6121;
inline constexpr ResID kMultiSizerPanelID = 6122;
inline constexpr ResID kAdornerPanelID = 6200;  // every adorner without fields of its own
inline constexpr ResID kCompatibilityAdornerPanelID = 6201;
inline constexpr ResID kBooleanItemPanelID = 6250;
inline constexpr ResID kNumberItemPanelID = 6251;
inline constexpr ResID kTextItemPanelID = 6252;
// The first ID of each helper list's resources; their IDs mean nothing but keep their order.
inline constexpr ResID kBehaviorHelpersFirstID = 128;
inline constexpr ResID kAdornerHelpersFirstID = 128;
inline constexpr ResID kTemplateItemHelpersFirstID = 128;

// Windows and dialogs ('View' and, for their texts, 'STR#').
inline constexpr ResID kNewProtoWindowViewID = 1012;
inline constexpr ResID kNewFloatingProtoWindowViewID = 1022;
inline constexpr ResID kWorksheetViewID = 1051;
inline constexpr ResID kRunWorksheetViewID = 1059;
inline constexpr ResID kAttributesWindowViewID = 1052;
inline constexpr ResID kHierarchyWindowViewID = 1053;
inline constexpr ResID kMeasureWindowViewID = 1054;
inline constexpr ResID kRezWindowViewID = 1057;
inline constexpr ResID kClassTemplateListViewID = 1060;
inline constexpr ResID kTemplateEditorViewID = 1061;
inline constexpr ResID kTextStyleDialogViewID = 1010;
inline constexpr ResID kTextStyleIDDialogViewID = 1015;
inline constexpr ResID kTemplateClipViewID = 2348;
inline constexpr ResID kViewListViewID = 1056;
inline constexpr ResID kToolPaletteViewID = 1055;
inline constexpr ResID kProtoViewResourceID = 1100;
inline constexpr ResID kResourcePickerViewID = 4002;
inline constexpr ResID kSourceControlViewID = 6969;
inline constexpr ResID kNewViewDialogViewID = 1011;
inline constexpr ResID kAdornmentDialogViewID = 1014;
inline constexpr ResID kSpreadEvenlyViewID = 1450;
inline constexpr ResID kBehaviorsWindowViewID = 6005;
inline constexpr ResID kAdornersWindowViewID = 6008;
inline constexpr ResID kTemplateDataWindowViewID = 6009;
inline constexpr ResID kFindByLabelViewID = 6001;
inline constexpr ResID kFindResultsViewID = 6002;
inline constexpr ResID kFindByClassViewID = 6003;
inline constexpr ResID kFindByResourceIDViewID = 6004;
inline constexpr ResID kRez3PrefsViewID = 1447;
inline constexpr ResID kGeneralPrefsViewID = 1448;
inline constexpr ResID kRez2PrefsViewID = 1449;
inline constexpr ResID kRezSampleViewID = 4444;   // named "Sample"; the Rez preferences preview it
inline constexpr ResID kAboutWindowID = 1050;     // static text 'snum' shows the version
inline constexpr ResID kProgressWindowID = 1070;  // static text 'stat', progress bar 'prog'

// What a view made with a creation tool starts with: its title or text (items 3 to 9 of the
// 'STR#', one per class), and the pattern, picture and icon it shows, copied into a document
// that has none of its own.
inline constexpr ResID kDefaultTitlesStrListID = 253;  // 'STR#'
inline constexpr SInt16 kButtonTitleIndex = 3;
inline constexpr SInt16 kCheckBoxTitleIndex = 4;
inline constexpr SInt16 kRadioTitleIndex = 5;
inline constexpr SInt16 kClusterLabelIndex = 6;
inline constexpr SInt16 kPopupTitleIndex = 7;
inline constexpr SInt16 kStaticTextIndex = 8;
inline constexpr SInt16 kEditTextIndex = 9;
inline constexpr ResID kDefaultPatternID = 1000;       // 'PAT '
inline constexpr ResID kDefaultColorPictureID = 1002;  // 'PICT'
// The pen-pattern swatches beside the view panel's pattern editor, 'PAT ' of these IDs: white,
// light gray, gray, dark gray and black.
inline constexpr ResID kPenSwatchPatternIDs[] = {1010, 1011, 1012, 1013, 1014};
inline constexpr ResID kDefaultPictureID = 1003;  // 'PICT', one bit deep
inline constexpr ResID kDefaultIconID = 2000;     // 'cicn' and 'ICON'
