// The helpers the behaviors, adorners and class-template data windows offer, in the order their
// lists show them: the generic row first, then the framework's classes, then the system's own.
#include "resources/ApplicationResourceIDs.h"
#include "resources/contents/ApplicationResources.h"

// Each entry gives the helper class, the panel it edits through, the class it edits and the label
// its list shows. A helper class may appear in several entries: TStandardBehaviorHelper with
// kBehaviorPanelID serves TBehavior, TFlatBackgroundBehavior and TCloseWindResponder alike.
// Several classes also share one panel: the three tabbers use kTabberPanelID, and the bottom and
// right sizers use kSpecSizerPanelID.
std::vector<HelperListEntry> BehaviorHelpers() {
    // A new vector is built on every call, so a caller may reorder or change its copy without
    // touching the next caller's list.
    return {
        {"TStandardBehaviorHelper", kBehaviorPanelID, "TBehavior", "Behavior"},
        {"TDialogBehaviorHelper", kDialogBehaviorPanelID, "TDialogBehavior", "Dialog"},
        {"TTabberHelper", kTabberPanelID, "TTabber", "Tabber"},
        {"TViewTabberHelper", kTabberPanelID, "TViewTabber", "View Tabber"},
        {"TMultiWindowTabberHelper", kTabberPanelID, "TMultiWindowTabber", "Multi-Window Tabber"},
        {"TDragDropBehaviorHelper", kDragDropPanelID, "TDragDropBehavior", "Drag and Drop"},
        {"TStandardBehaviorHelper", kBehaviorPanelID, "TFlatBackgroundBehavior", "Flat Background"},
        {"TBottomSizerHelper", kSpecSizerPanelID, "TBottomSizer", "Bottom Sizer"},
        {"TRightSizerHelper", kSpecSizerPanelID, "TRightSizer", "Right Sizer"},
        {"TSizerHelper", kSizerPanelID, "TSizer", "Sizer"},
        {"TMultiSizerHelper", kMultiSizerPanelID, "TMultiSizer", "Multi-Sizer"},
        {"TSizeToParentHelper", kBehaviorPanelID, "TSizeToParent", "Size to Parent"},
        {"TBottomOfParentHelper", kBehaviorPanelID, "TStickToBottomOfParent", "Stick to Parent's Bottom"},
        {"TRightOfParentHelper", kBehaviorPanelID, "TStickToRightOfParent", "Stick to Parent's Right"},
        {"TBottomRightOfParentHelper", kBehaviorPanelID, "TStickToBottomRightOfParent", "Stick to Parent's Corner"},
        {"TAlertResponderHelper", kAlertResponderPanelID, "TAlertResponder", "Alert Responder"},
        {"TExpandResponderHelper", kExpandResponderPanelID, "TExpandResponder", "Expand Responder"},
        {"TGridFillResponderHelper", kGridFillResponderPanelID, "TGridFillResponder", "Grid Fill Responder"},
        {"TOpenWindResponderHelper", kOpenWindowResponderPanelID, "TOpenWindResponder", "Open Window Responder"},
        {"TShowHideResponderHelper", kShowHideResponderPanelID, "TShowHideResponder", "Show or Hide Responder"},
        {"TSysBeepResponderHelper", kBeepResponderPanelID, "TSysBeepResponder", "Beep Responder"},
        // No fields of its own: the generic panel edits it.
        {"TStandardBehaviorHelper", kBehaviorPanelID, "TCloseWindResponder", "Close Window Responder"},
    };
}

// Most adorners need no fields beyond the common ones, so all but two entries pair
// TStandardAdornerHelper with kAdornerPanelID. TResizeIconAdornerHelper has its own helper class
// but still edits through kAdornerPanelID. Only TCompatibilityAdorner gets a panel of its own,
// which adds the adornment checks.
std::vector<HelperListEntry> AdornerHelpers() {
    // The list shows these entries in order, so the generic "Adorner" row stays first.
    return {
        {"TStandardAdornerHelper", kAdornerPanelID, "TAdorner", "Adorner"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TDrawAdorner", "Draw"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TEraseAdorner", "Erase"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TDimAdorner", "Dim"},
        {"TStandardAdornerHelper", kAdornerPanelID, "THiliteAdorner", "Hilite"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TSelectionAdorner", "Selection"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TPrintAdorner", "Print"},
        {"TResizeIconAdornerHelper", kAdornerPanelID, "TResizeIconAdorner", "Resize Icon"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TFrameAdorner", "Frame"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TShadowedFrameAdorner", "Shadowed Frame"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TLineTopAdorner", "Line at Top"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TLineLeftAdorner", "Line at Left"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TLineBottomAdorner", "Line at Bottom"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TLineRightAdorner", "Line at Right"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TOvalAdorner", "Oval"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TRRectAdorner", "Round Rectangle"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TBackgroundAdorner", "Background"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TModalBackgroundAdorner", "Modal Background"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TWhiteBackgroundAdorner", "White Background"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TNotchedWhiteBackgroundAdorner", "Notched White Background"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TBorderFrameAdorner", "Border Frame"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TNotchedBorderFrameAdorner", "Notched Border Frame"},
        {"TStandardAdornerHelper", kAdornerPanelID, "TControlFocusAdorner", "Control Focus"},
        {"TCompatibilityAdornerHelper", kCompatibilityAdornerPanelID, "TCompatibilityAdorner", "Compatibility"},
    };
}

// The item types, in the order of their type numbers; the fixed type has no helper.
std::vector<HelperListEntry> TemplateItemHelpers() {
    // The three whole-number types (Byte, Short Integer and Long Integer) share the number panel
    // with its hexadecimal check. Character, four-character code, string, float and double all use
    // the text panel, so float and double values are typed as text.
    return {
        {"TBoolTemplateHelper", kBooleanItemPanelID, "TBoolTemplate", "Boolean"},
        {"TByteTemplateHelper", kNumberItemPanelID, "TByteTemplate", "Byte"},
        {"TCharTemplateHelper", kTextItemPanelID, "TCharTemplate", "Character"},
        {"TIDTypeTemplateHelper", kTextItemPanelID, "TIDTypeTemplate", "Four-Character Code"},
        {"TShortTemplateHelper", kNumberItemPanelID, "TShortTemplate", "Short Integer"},
        {"TLongTemplateHelper", kNumberItemPanelID, "TLongTemplate", "Long Integer"},
        {"TStringTemplateHelper", kTextItemPanelID, "TStringTemplate", "String"},
        {"TFloatTemplateHelper", kTextItemPanelID, "TFloatTemplate", "Float"},
        {"TDoubleTemplateHelper", kTextItemPanelID, "TDoubleTemplate", "Double"},
    };
}
