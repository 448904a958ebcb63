// The panels of the attributes window, one per kind of view in each view-resource form: the
// 2.0 form in 1201 to 1223, the 3.0 form in 1251 to 1273 (same order), the further view kinds in
// 3001 to 3120. Each root is a block of the system's class when it exists, a plain view until
// then; the blocks find their controls by identifier.
#include <iterator>
#include <utility>

#include "framework/views/Cluster.h"
#include "framework/views/Control.h"
#include "framework/views/DialogView.h"
#include "framework/views/EditText.h"
#include "framework/views/GridView.h"
#include "framework/views/Pattern.h"
#include "framework/views/Popup.h"
#include "framework/views/StaticText.h"
#include "framework/windows/Window.h"
#include "resources/ApplicationResourceIDs.h"
#include "resources/UnitOrders.h"
#include "resources/ViewLayout.h"
#include "resources/contents/ApplicationResources.h"

namespace {

// Every panel root is this wide. NewBlock places it at this width and Finish keeps it when setting
// the height.
inline constexpr SInt32 kPanelWidth = 340;
inline constexpr SInt32 kPanelMargin = 8;
inline constexpr SInt32 kLabelWidth = 116;
inline constexpr SInt32 kNumberWidth = 56;
inline constexpr SInt32 kIdentifierWidth = 48;
// A field this wide still fits in the panel beside the label column.
inline constexpr SInt32 kNameWidth = 180;  // fits the field column of a panel
// The group fills the field column from the end of the labels to the right margin. That is 340 − 8
// − 116 − 8 = 208, less kLabelGap.
inline constexpr SInt32 kGroupWidth = kPanelWidth - kPanelMargin - kLabelWidth - kLabelGap - kPanelMargin;
// The label column inside a group. StyleCluster passes 0 instead, because its rows are check boxes
// without labels.
inline constexpr SInt32 kGroupLabelWidth = 64;
// A field in a group, from after the group's labels to the group's inset.
inline constexpr SInt32 kGroupFieldWidth = kGroupWidth - kClusterInset - kGroupLabelWidth - kLabelGap - kClusterInset;

// The block's root and the form its rows are laid out with.
struct Panel {
    // The root owns the panel's views and is what Finish hands back.
    std::unique_ptr<TView> root;
    // Declared after root, so it is destroyed before the view it was built on. Finish reads its
    // Top for the panel height.
    std::unique_ptr<CFormLayout> form;
};

// Creates the root under blockClass, with TView as the base. It is placed at the origin,
// kPanelWidth wide and 0 high; the height is set later by Finish. The form starts rows at the
// margin with a 116-wide label column. Only the view, control and button blocks pass an
// identifier.
Panel NewBlock(CViewTexts& texts, std::string_view blockClass, IdentifierType identifier = kNoIdentifier) {
    Panel panel;
    panel.root = NewSystemViewBase(blockClass, "TView");
    PlaceView(*panel.root, 0, 0, kPanelWidth, 0, identifier);
    panel.form = std::make_unique<CFormLayout>(*panel.root, texts, kPanelMargin, kPanelMargin, kLabelWidth);
    return panel;
}

std::unique_ptr<TView> Finish(Panel panel) {
    // Height is the form's current top plus the bottom margin; a form whose Top is 150 gives a 340
    // by 158 panel. Finish takes the Panel by value, so the form goes away when it returns and
    // only the root is handed back.
    panel.root->Resize(CLongPoint_AC(kPanelWidth, panel.form->Top() + kPanelMargin), false);
    return std::move(panel.root);
}

// --- Groups several panels share -------------------------------------------------------------

// Where a 3.0 control's title comes from: a text of its own or an item of a string list.
void LabelCluster(CFormLayout& form) {
    // Edit text, two popups and two numbers under 'LCLU', built as a TLabelCluster. The number
    // ranges are those of a signed 16-bit value; the item number starts at 1.
    form.Group(
        "Title", 'LCLU', kGroupWidth, kGroupLabelWidth,
        [](CFormLayout& group) {
            group.Edit("Text:", 'LABL', kGroupFieldWidth);
            group.Popup("List:", 'PSID', kGroupFieldWidth, kLabelsMenuID);
            group.Popup("Item:", 'PNDX', kGroupFieldWidth, kLabelItemsMenuID);
            group.Number("List ID:", 'STID', kNumberWidth, 0, -32768, 32767);
            group.Number("Item:", 'SNDX', kNumberWidth, 1, 0, 32767);
        },
        "TLabelCluster");
}

// The text style of a 3.0 control, shown on the sample 'SAMP' beside it.
void TextStyleCluster(CFormLayout& form) {
    // The Style ID number is a TNumberText_MA and the popup a TTextStylePopup.
    // RegisterHelperPanelStandIns registers TTextStylePopup and TTextStyleCluster when no class
    // has those names.
    form.Group(
        "Text style", 'CPEN', kGroupWidth, kGroupLabelWidth,
        [](CFormLayout& group) {
            group.Number("Style ID:", 'TSTN', kNumberWidth, 0, -32768, 32767, "TNumberText_MA");
            group.Popup("Style:", 'TSTP', kGroupFieldWidth, kTextStylesMenuID, "TTextStylePopup");
            group.Check('CPOF', "Outline fonts");
            group.Text("Name:", 'TSNM', kGroupFieldWidth, "");
        },
        "TTextStyleCluster");
}

// The face of a text: plain, or any of the styles.
void StyleCluster(CFormLayout& form, CViewTexts& texts, std::string_view label = "Label style") {
    // The label width is 0 because each row here is a check box or a radio button with its own
    // title.
    form.Group(
        label, 'CSTL', kGroupWidth, 0,
        [&texts](CFormLayout& group) {
            // The Plain radio is placed by hand at the group's field column and current top, and
            // it starts on. AddRadio does not move the form, so the Skip below must step past it
            // or the Bold check would overlap it.
            AddRadio(group.View(), texts, {group.FieldLeft(), group.Top(), CheckBoxWidth("Plain"), kCheckBoxHeight},
                     'plyn', "Plain", true);
            group.Skip(kCheckBoxHeight + kRowSpacing / 2);
            group.Check('bold', "Bold");
            group.Check('ital', "Italic");
            group.Check('undr', "Underline");
            group.Check('outl', "Outline");
            group.Check('shad', "Shadow");
            group.Check('cond', "Condensed");
            group.Check('extd', "Extended");
        },
        "TStyleCluster");
}

// Same 'SAMP' text field in every panel that shows a sample. Only the text can vary.
void Sample(CFormLayout& form, std::string_view text = "Sample") { form.Text("Sample:", 'SAMP', kNameWidth, text); }

// The cluster identifier is a parameter: the static-text and popup panels pass 'JUST', the
// text-view panel passes 'jcls'.
void Justification(CFormLayout& form, IdentifierType cluster) {
    form.Radios("Justification", cluster,
                {{'SYSR', "System direction"}, {'CENR', "Centered"}, {'RGTR', "Right"}, {'LFTR', "Left"}}, kGroupWidth);
}

// Value, minimum and maximum take the whole signed 32-bit range, so their fields are 24 wider than
// the usual number.
void Limits(CFormLayout& form) {
    form.Number("Value:", 'INTV', kNumberWidth + 24, 0, SInt32(0x80000000), 0x7FFFFFFF);
    form.Number("Minimum:", 'MINV', kNumberWidth + 24, 0, SInt32(0x80000000), 0x7FFFFFFF);
    form.Number("Maximum:", 'MAXV', kNumberWidth + 24, 0, SInt32(0x80000000), 0x7FFFFFFF);
}

// When pick is set, a chooser button follows the ID. The include-view panel and the
// ResourceIDBlock panels pass false.
void ResourceID(CFormLayout& form, bool pick) {
    form.Number("Resource ID:", 'RSID', kNumberWidth, 0, -32768, 32767);
    // Becomes a TGetRsrcButton, which lists the resources to choose from.
    if (pick) form.Button('TGRB', "Choose…", "TGetRsrcButton");
}

void TextFields(CFormLayout& form) {
    // Four inset numbers, each in the signed 16-bit range. The control and text-view panels both
    // use this group.
    form.Number("Inset top:", 'TFLD', kNumberWidth, 0, -32768, 32767);
    form.Number("Inset left:", 'LFLD', kNumberWidth, 0, -32768, 32767);
    form.Number("Inset bottom:", 'BFLD', kNumberWidth, 0, -32768, 32767);
    form.Number("Inset right:", 'RFLD', kNumberWidth, 0, -32768, 32767);
}

// --- 2.0 and 3.0 panels --------------------------------------------------------------------

std::unique_ptr<TView> ButtonBlock(CViewTexts& texts, bool threeOh) {
    // Only the button, view and control roots carry an identifier; this one is 'TBBK'.
    Panel panel = NewBlock(texts, threeOh ? "TButtonBlockThree" : "TButtonBlock", 'TBBK');
    if (threeOh)
        LabelCluster(*panel.form);
    else
        panel.form->Edit("Title:", 'BLBL', kNameWidth);
    // Both forms get the two default buttons after the title.
    panel.form->Button('MBDB', "Make Default");
    panel.form->Button('UnDB', "Not Default");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> DialogViewBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TDialogViewBlock");
    // The 4-character limit matches the four-character identifiers these fields hold.
    panel.form->Edit("Default item:", 'dfID', kIdentifierWidth, 4);
    panel.form->Edit("Cancel item:", 'cnID', kIdentifierWidth, 4);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> StaticTextBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TStaticTextBlockThree" : "TStaticTextBlock");
    // Justification is in both forms. The wrap and erase checks and the title cluster are 3.0
    // only.
    Justification(*panel.form, 'JUST');
    if (threeOh) {
        panel.form->Check('AWRP', "Wrap lines");
        panel.form->Check('EFRS', "Erase first");
        LabelCluster(*panel.form);
    }
    return Finish(std::move(panel));
}

std::unique_ptr<TView> EditTextBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TEditTextBlock");
    // Starts at 255 and accepts 0 to 32767.
    panel.form->Number("Maximum length:", 'MAXC', kNumberWidth, 255, 0, 32767);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> NumberTextBlock(CViewTexts& texts, bool threeOh) {
    // Both forms use the same block class; threeOh only decides whether the title cluster is
    // added.
    Panel panel = NewBlock(texts, "TNumberTextBlock");
    Limits(*panel.form);
    // The 2.0 static-text panel has no title cluster to show the text the value gives the view.
    if (!threeOh) LabelCluster(*panel.form);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> PatternBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TPatternBlock");
    ResourceID(*panel.form, true);
    // 'PCLR' is also the identifier of the icon panel's colour check, on a different panel.
    panel.form->Check('PCLR', "Colour pattern ('ppat')");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> PictureBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TPictureBlock");
    ResourceID(*panel.form, true);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> IconBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TIconBlock");
    ResourceID(*panel.form, true);
    panel.form->Check('PCLR', "Colour icon ('cicn')");
    return Finish(std::move(panel));
}

// Shared by the check-box, cluster and radio panels. titleField names the 2.0 title edit ('CBBL',
// 'CLBL', 'RLBL'), and hasState is false only for clusters, which get no "Initially on" check.
std::unique_ptr<TView> CheckBoxBlock(CViewTexts& texts, bool threeOh, IdentifierType titleField,
                                     std::string_view blockClass, bool hasState) {
    Panel panel = NewBlock(texts, blockClass);
    if (hasState) panel.form->Check('INON', "Initially on");
    if (threeOh)
        LabelCluster(*panel.form);
    else
        panel.form->Edit("Title:", titleField, kNameWidth);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> ScrollBarBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TScrollBarBlockThree" : "TScrollBarBlock");
    Limits(*panel.form);
    // Only the 3.0 form offers the direction radios.
    if (threeOh) panel.form->Radios("Direction", 'CDIR', {{'RVER', "Vertical"}, {'RHOR', "Horizontal"}}, kGroupWidth);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> ScrollerBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TScrollerBlockThree" : "TScrollerBlock");
    CFormLayout& form = *panel.form;
    // The horizontal settings come first and the vertical ones mirror them. Each maximum accepts 0
    // up to the largest SInt32, and each step starts at 1.
    form.Check('ihsb', "Horizontal scroll bar");
    form.Check('hcon', "Constrain horizontally");
    form.Number("Maximum h:", 'hmax', kNumberWidth, 0, 0, 0x7FFFFFFF);
    form.Number("Step h:", 'hinc', kNumberWidth, 1, 0, 32767);
    form.Number("Bar inset left:", 'hlft', kNumberWidth, 0, -32768, 32767);
    form.Number("Bar inset right:", 'hrgt', kNumberWidth, 0, -32768, 32767);
    form.Check('ivsb', "Vertical scroll bar");
    form.Check('vcon', "Constrain vertically");
    form.Number("Maximum v:", 'vmax', kNumberWidth, 0, 0, 0x7FFFFFFF);
    form.Number("Step v:", 'vinc', kNumberWidth, 1, 0, 32767);
    form.Number("Bar inset top:", 'vtop', kNumberWidth, 0, -32768, 32767);
    form.Number("Bar inset bottom:", 'vbot', kNumberWidth, 0, -32768, 32767);
    // Function-key handling is a 3.0 setting.
    if (threeOh) form.Check('RTFK', "Responds to function keys");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> GridViewBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TGridViewBlock");
    CFormLayout& form = *panel.form;
    // Counts start at 0. Row height starts at 16 and column width at 64, and both accept 0 to
    // 32767.
    form.Number("Rows:", 'rnum', kNumberWidth, 0, 0, 32767);
    form.Number("Row height:", 'rhgt', kNumberWidth, 16, 0, 32767);
    form.Number("Row inset:", 'rins', kNumberWidth, 0, -32768, 32767);
    form.Number("Columns:", 'cnum', kNumberWidth, 0, 0, 32767);
    form.Number("Column width:", 'cwdt', kNumberWidth, 64, 0, 32767);
    form.Number("Column inset:", 'cins', kNumberWidth, 0, -32768, 32767);
    form.Check('adnr', "Lines between rows");
    form.Check('adnc', "Lines between columns");
    // 'sngl' and 'mult' are the two choices of the 'scls' cluster.
    form.Radios("Selection", 'scls', {{'sngl', "One cell"}, {'mult', "Several cells"}}, kGroupWidth);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> TextGridViewBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TTextGridViewBlockThree" : "TTextGridViewBlock");
    // Both forms show the sample. The 3.0 form edits the style in place, while the 2.0 form has a
    // 'TEXT' button.
    Sample(*panel.form);
    if (threeOh)
        TextStyleCluster(*panel.form);
    else
        panel.form->Button('TEXT', "Text Style…");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> TEViewBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TTEViewBlockThree" : "TTEViewBlock");
    CFormLayout& form = *panel.form;
    form.Check('styl', "Styled text");
    form.Check('wrap', "Wrap lines");
    form.Check('chng', "Accepts changes");
    form.Check('disp', "Free text on closing");
    TextFields(form);
    form.Number("Typing command:", 'kdcn', kNumberWidth, 0, -32768, 32767);
    // Starts at 32000; the upper bound is 32767, and the field is 16 wider than usual.
    form.Number("Maximum length:", 'maxc', kNumberWidth + 16, 32000, 0, 32767);
    Justification(form, 'jcls');
    if (threeOh) {
        Sample(form);
        TextStyleCluster(form);
    }
    return Finish(std::move(panel));
}

std::unique_ptr<TView> EmptyBlock(CViewTexts& texts, std::string_view blockClass) {
    Panel panel = NewBlock(texts, blockClass);
    // A single static text with no identifier. It is shared by the no-selection and text-list
    // panels.
    panel.form->Text("", kNoIdentifier, kNameWidth, "No settings of its own.");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> IncludeViewBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TIncludeViewBlock");
    // The include-view panel has an ID field but no chooser button.
    ResourceID(*panel.form, false);
    return Finish(std::move(panel));
}

// --- Panels of the further view kinds ------------------------------------------------------

std::unique_ptr<TView> ResourceIDBlock(CViewTexts& texts, std::string_view blockClass, bool withCheck,
                                       std::string_view checkTitle) {
    // Icon panels without a chooser. Only the icon push button passes withCheck, which adds its
    // 'cb00' check.
    Panel panel = NewBlock(texts, blockClass);
    ResourceID(*panel.form, false);
    if (withCheck) panel.form->Check('cb00', checkTitle);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> TargetBlock(CViewTexts& texts, std::string_view blockClass, std::string_view label) {
    Panel panel = NewBlock(texts, blockClass);
    // A four-character identifier of the view the target points at.
    panel.form->Edit(label, 'TGID', kIdentifierWidth, 4);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> BaseClassBlock(CViewTexts& texts, std::string_view blockClass) {
    Panel panel = NewBlock(texts, blockClass);
    // Both texts start empty.
    panel.form->Text("Base class:", 'st00', kNameWidth, "");
    panel.form->Text("Kind:", 'st01', kNameWidth, "");
    return Finish(std::move(panel));
}

// The pen pattern as a grid of 8 by 8 cells, one per bit.
inline constexpr SInt32 kPatternCells = 8;
// Each pattern bit is drawn 8 pixels square, so the editor is 64 by 64.
inline constexpr SInt32 kPatternCellSize = 8;

std::unique_ptr<TView> PatternEditor() {
    std::unique_ptr<TGridView> grid = NewSystemView<TGridView>("TPatternEdit");
    // Eight rows and eight columns of 8 pixels are inserted before row 1 and column 1, giving the
    // 8 by 8 grid.
    grid->InsRowBefore(1, kPatternCells, kPatternCellSize);
    grid->InsColBefore(1, kPatternCells, kPatternCellSize);
    return grid;
}

// The view's own fields, common to every view kind.
std::unique_ptr<TView> ViewBlock(CViewTexts& texts, bool threeOh) {
    // The view panel's root carries 'TVBK'.
    Panel panel = NewBlock(texts, threeOh ? "TViewBlockThree" : "TViewBlock", 'TVBK');
    CFormLayout& form = *panel.form;
    // A class name of up to 63 characters and an identifier of up to 4.
    form.Edit("Class:", 'CLSS', kNameWidth, 63);
    form.Edit("Identifier:", 'CLID', kIdentifierWidth, 4);
    form.Text("Superview:", 'SUPR', kNameWidth, "");
    form.Number("Left:", 'HLOC', kNumberWidth, 0, -32768, 32767);
    form.Number("Top:", 'VLOC', kNumberWidth, 0, -32768, 32767);
    // Width and height accept no negative values, unlike left and top.
    form.Number("Width:", 'HSZE', kNumberWidth, 0, 0, 32767);
    form.Number("Height:", 'VSZE', kNumberWidth, 0, 0, 32767);
    form.Popup("Width follows:", 'HPOP', kNameWidth, kDeterminersMenuID);
    form.Popup("Height follows:", 'VPOP', kNameWidth, kDeterminersMenuID);
    // The true argument starts Shown and Enabled checked.
    form.Check('SHWN', "Shown", true);
    form.Check('NABL', "Enabled", true);
    if (threeOh) {
        form.Check('WTBT', "Wants to be target");
        form.Check('CVHC', "Handles the cursor");
        form.Check('CSHC', "Subviews handle the cursor");
        form.Check('HVHH', "Handles help");
        form.Check('HSHH', "Subviews handle help");
        form.Number("Help ID:", 'H_ID', kNumberWidth, 0, -32768, 32767);
        form.Number("Help index:", 'HNDX', kNumberWidth, 0, -32768, 32767);
        form.Number("Cursor ID:", 'C_ID', kNumberWidth, 0, -32768, 32767);
        form.Number("Pen height:", 'PSZV', kNumberWidth, 1, 0, 32767);
        form.Number("Pen width:", 'PSZH', kNumberWidth, 1, 0, 32767);
        // User area takes the whole signed 32-bit range, hence the wider field.
        form.Number("User area:", 'USAR', kNumberWidth + 24, 0, SInt32(0x80000000), 0x7FFFFFFF);
        // The colour boxes have TControl as their base here. The 2.0 text-style dialog gives its
        // colour box TView.
        form.Area("Back colour:", NewSystemViewBase("TColorBox", "TControl"), 'BCOL', 32, kTextHeight);
        form.Area("Fore colour:", NewSystemViewBase("TColorBox", "TControl"), 'FCOL', 32, kTextHeight);
        form.Popup("Pen mode:", 'PENM', kNameWidth, kPenModesMenuID);
        // Area returns the placed editor, whose location and size place the swatches.
        TView& editor = form.Area("Pen pattern:", PatternEditor(), 'UPAT', kPatternCells * kPatternCellSize,
                                  kPatternCells * kPatternCellSize);
        // Swatches down the editor's right: a click puts the swatch's pattern in the editor.
        const IdentifierType swatches[] = {'PSW0', 'PSW1', 'PSW2', 'PSW3', 'PSW4'};
        // 64 / 5 = 12 in integer division, so the five swatches use 60 of the editor's 64 pixels
        // in height.
        const SInt32 swatchSide = kPatternCells * kPatternCellSize / SInt32(std::size(swatches));
        // Each index also selects kPenSwatchPatternIDs[i], so that table needs at least as many
        // entries as there are swatch identifiers.
        for (size_t i = 0; i < std::size(swatches); ++i) {
            std::unique_ptr<TPattern> swatch = NewSystemView<TPattern>("TPattern");
            swatch->SetPatternRsrcID(kPenSwatchPatternIDs[i], false);
            swatch->SetMessage(mPatternHit);
            swatch->SetPreferColor(false);  // a one-bit pattern, which the editor takes
            // Left is 8 past the editor's right edge, and top is the editor's top plus i × 12. For
            // i = 2, that is 24 below the editor's top.
            swatch->Locate(CLongPoint_AC(editor.GetLocation().h + editor.GetSize().h + 8,
                                         editor.GetLocation().v + SInt32(i) * swatchSide),
                           false);
            // A 10-pixel square, which leaves 2 pixels between swatches.
            swatch->Resize(CLongPoint_AC(swatchSide - 2, swatchSide - 2), false);
            swatch->SetIdentifier(swatches[i]);
            // The swatches are added to the editor's superview, not to the editor. release passes
            // ownership to that view.
            editor.GetSuperView()->AddSubView(swatch.release());
        }
        // The environment name takes up to 63 characters, then come the behaviors and adorners
        // buttons.
        form.Edit("Environment:", 'DENM', kNameWidth, 63);
        form.Button('BBEH', "Behaviors…");
        form.Button('BADN', "Adorners…");
    }
    return Finish(std::move(panel));
}

// The 2.0 control's fields and its adornment; the 3.0 control's message and text style.
std::unique_ptr<TView> ControlBlock(CViewTexts& texts, bool threeOh) {
    // The control panel's root carries 'TCBK'.
    Panel panel = NewBlock(texts, threeOh ? "TControlBlockThree" : "TControlBlock", 'TCBK');
    CFormLayout& form = *panel.form;
    if (threeOh) {
        // The message is any 32-bit value. The popup beside it lists messages from
        // kControlMessagesMenuID.
        form.Number("Message:", 'NCHO', kNumberWidth, 0, SInt32(0x80000000), 0x7FFFFFFF);
        form.Popup("Sends:", 'PCHO', kNameWidth, kControlMessagesMenuID);
    }
    form.Check('SIZE', "Sizeable");
    form.Check('DIMM', "Dimmed");
    form.Check('HIGH', "Highlighted");
    // Dismisses is a 2.0 setting only.
    if (!threeOh) form.Check('DISM', "Dismisses");
    TextFields(form);
    if (threeOh) {
        Sample(form);
        TextStyleCluster(form);
    } else {
        // The 2.0 form ends with pen sizes, the sample, a style button and the adornment checks
        // that AdornmentChecks shares.
        form.Number("Pen height:", 'PENV', kNumberWidth, 1, 0, 32767);
        form.Number("Pen width:", 'PENH', kNumberWidth, 1, 0, 32767);
        Sample(form);
        form.Button('TEXT', "Text Style…");
        AdornmentChecks(form);
    }
    return Finish(std::move(panel));
}

std::unique_ptr<TView> PopupBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TPopupBlockThree" : "TPopupBlock");
    CFormLayout& form = *panel.form;
    // Both forms get the ID with its chooser, the label offset and the current item, which starts
    // at 1.
    ResourceID(form, true);
    form.Number("Label offset:", 'LOFF', kNumberWidth, 0, -32768, 32767);
    form.Number("Current item:", 'CURI', kNumberWidth, 1, 0, 32767);
    if (threeOh) {
        Justification(form, 'JUST');
        // Uses the default "Label style" title of the face group.
        StyleCluster(form, texts);
        form.Check('UADD', "Lists resources");
        // Four characters, the length of a resource type.
        form.Edit("Resource type:", 'RTYP', kIdentifierWidth, 4);
        LabelCluster(form);
    }
    return Finish(std::move(panel));
}

// The window's kind, definition and flags.
std::unique_ptr<TView> WindowBlock(CViewTexts& texts, bool threeOh) {
    Panel panel = NewBlock(texts, threeOh ? "TWindowBlockThree" : "TWindowBlock");
    CFormLayout& form = *panel.form;
    form.Edit("Target view:", 'Trgt', kIdentifierWidth, 4);
    // Ten kinds in the 'clus' cluster. The relative-location panel reuses 'clus' on its own panel.
    form.Radios("Kind", 'clus',
                {{'docP', "Document"},
                 {'dBxP', "Dialog box"},
                 {'plan', "Plain box"},
                 {'altD', "Shadowed box"},
                 {'ngDP', "Document, no size box"},
                 {'mDBP', "Movable dialog"},
                 {'zmDP', "Zoomable document"},
                 {'zNDP', "Zoomable, no size box"},
                 {'rDPr', "Rounded"},
                 {'cusP', "Custom"}},
                kGroupWidth);
    // Become TNumberText_MA fields, which tell the panel of each change.
    form.Number("Definition ID:", 'prID', kNumberWidth, 0, -32768, 32767, "TNumberText_MA");
    // The popup and the number beside it show the same definition. The number's class reports each
    // change.
    form.Popup("Definition:", 'cwpp', kNameWidth, kWindowDefinitionsMenuID);
    // The variation is limited to 0 to 15.
    form.Number("Variation:", 'vrcd', kNumberWidth, 0, 0, 15, "TNumberText_MA");
    // Dimmed with the variation field, when the definition chosen is none of the listed ones.
    form.Text("", 'vcst', kNameWidth, "of the definition, 0 to 15");
    // Pairs a check's identifier with its title, so the flags below are added in table order.
    struct Flag {
        IdentifierType id;
        const char* title;
    };
    const Flag flags[] = {
        {' GO ', "Close box"},
        {'Rsiz', "Resizable"},
        {'Zoom', "Zoom box"},
        {'Hfck', "Takes first click"},
        {'FonC', "Freed on closing"},
        {'DonF', "Disposed on freeing"},
        {'CDoc', "Closes its document"},
        {'ODoc', "Opens with its document"},
        {'Adpt', "Adapts to the screen"},
        {'Stag', "Staggered"},
        {'Forc', "Kept on the screen"},
        {'Horz', "Centred horizontally"},
        {'Vert', "Centred vertically"},
    };
    // Both forms get these thirteen checks, in the order of the table.
    for (const Flag& flag : flags) form.Check(flag.id, flag.title);
    if (threeOh) {
        // Five further flags and the title cluster are 3.0 only.
        form.Check('Flot', "Floats");
        form.Check('FSTi', "Title bar at the side");
        form.Check('AMgr', "Appearance definition IDs");
        form.Check('HonS', "Hides on suspend");
        form.Check('GAct', "Generates activates");
        LabelCluster(form);
    }
    return Finish(std::move(panel));
}

std::unique_ptr<TView> LocationRelativeViewBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TLocationRelativeViewBlock");
    // Three choices in a 'clus' cluster of this panel's own.
    panel.form->Radios("Placed relative", 'clus',
                       {{'radh', "Horizontally"}, {'radv', "Vertically"}, {'radb', "Both ways"}}, kGroupWidth);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> PrimaryClusterBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TPrimaryClusterBlock");
    // A four-character identifier of the view the cluster shows.
    panel.form->Edit("Shows view:", 'TVID', kIdentifierWidth, 4);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> DisclosureTriangleBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TDisclosureTriangleBlock");
    // 'cb00' is also used on the progress, slider, date, time and icon push button panels, each on
    // its own root.
    panel.form->Check('cb00', "Initially open");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> ProgressIndicatorBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TProgressIndicatorBlock");
    Limits(*panel.form);
    // Limits first, then the determinate check.
    panel.form->Check('cb00', "Determinate");
    return Finish(std::move(panel));
}

std::unique_ptr<TView> TabbedViewBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TTabbedViewBlock");
    // 'nt00' is reused on the slider panel for its tick marks.
    panel.form->Number("Tab list ID:", 'nt00', kNumberWidth, 0, -32768, 32767);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> DateTimeBlock(CViewTexts& texts, std::string_view blockClass, std::string_view first,
                                     std::string_view second, std::string_view third) {
    // The three titles vary between the time and date panels. Their checks are always 'cb00',
    // 'cb01' and 'cb02', followed by the title cluster.
    Panel panel = NewBlock(texts, blockClass);
    panel.form->Check('cb00', first);
    panel.form->Check('cb01', second);
    panel.form->Check('cb02', third);
    LabelCluster(*panel.form);
    return Finish(std::move(panel));
}

std::unique_ptr<TView> SliderBlock(CViewTexts& texts) {
    Panel panel = NewBlock(texts, "TSliderBlock");
    Limits(*panel.form);
    // The tick count is 0 or more. The view size takes the whole 32-bit range in a wider field.
    panel.form->Number("Tick marks:", 'nt00', kNumberWidth, 0, 0, 32767);
    panel.form->Number("View size:", 'nt01', kNumberWidth + 24, 0, SInt32(0x80000000), 0x7FFFFFFF);
    panel.form->Check('cb00', "Reversed");
    return Finish(std::move(panel));
}

// --- The text style dialogs --------------------------------------------------------------------

std::unique_ptr<TWindow> StyleDialogWindow(CViewTexts& texts, std::string_view windowClass, std::string_view title,
                                           SInt32 width) {
    // 600 is only a starting height; FinishDialog resizes the window to its content.
    std::unique_ptr<TWindow> window = NewLayoutWindow(windowClass, "TWindow", texts, title, width, 600);
    window->SetProcID(5);  // movable modal
    // The flags are read, changed and written back, so the ones not set here keep their values.
    CWindowFlags flags = window->GetWindowFlags();
    flags.fHasCloseBox = false;
    flags.fResizable = false;
    flags.fCenterHorizontally = true;
    flags.fCenterVertically = true;
    window->SetWindowFlags(flags);
    return window;
}

void FinishDialog(TWindow& window, TDialogView& dialog, CViewTexts& texts, SInt32 contentBottom,
                  const std::vector<ButtonSpec>& buttons) {
    // Width is kept. For example, content ending at 200 gives a height of 200 + kRowSpacing +
    // kButtonHeight + kWindowMargin. The window and its dialog view get the same size, then the
    // button row is placed along the bottom.
    const SInt32 width = window.GetSize().h;
    const SInt32 height = contentBottom + kRowSpacing + kButtonHeight + kWindowMargin;
    window.Resize(CLongPoint_AC(width, height), false);
    dialog.Resize(CLongPoint_AC(width, height), false);
    AddButtonRow(dialog, texts, width, height, buttons);
}

// The 2.0 text style: font, size, face and colour, with the system and application defaults.
std::unique_ptr<TView> TextStyleDialog(CViewTexts& texts) {
    // The dialog's width; the sample field stretches to fill it.
    const SInt32 width = 400;
    std::unique_ptr<TWindow> window = StyleDialogWindow(texts, "TTextStyleWindow", "Text Style", width);
    // 'OK  ' and 'cncl' must match the identifiers of the buttons FinishDialog adds at the end.
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'OK  ', 'cncl');
    // A 64-wide label column at the window margin.
    CFormLayout form(dialog, texts, kWindowMargin, kWindowMargin, 64);
    form.Popup("Font:", 'cn19', kNameWidth, kFontsMenuID);
    // Starts at 12 and accepts 1 to 127.
    form.Number("Size:", 'SIZE', 48, 12, 1, 127);
    form.Area("Colour:", NewSystemViewBase("TColorBox", "TView"), 'CPIK', 32, kTextHeight);
    StyleCluster(form, texts, "Style");
    // The sample runs from the field column to the right margin.
    form.Text("Sample:", 'SAMP', width - form.FieldLeft() - kWindowMargin, "The quick brown fox");
    // The three default buttons are placed by hand in one row from the field column. Each one is
    // moved by its width plus half the button spacing. The form does not see them, so Skip then
    // steps past their height.
    SInt32 left = form.FieldLeft();
    for (auto [id, title] :
         {std::pair{IdentifierType('DSYS'), "System"}, std::pair{IdentifierType('DAPP'), "Application"},
          std::pair{IdentifierType('APP9'), "Application 9"}}) {
        AddButton(dialog, texts, {left, form.Top(), ButtonWidth(title), kButtonHeight}, id, title);
        left += ButtonWidth(title) + kButtonSpacing / 2;
    }
    form.Skip(kButtonHeight);
    // Top is below the default buttons, after the Skip.
    FinishDialog(*window, dialog, texts, form.Top(), {{'cncl', "Cancel"}, {'OK  ', "OK"}});
    return window;
}

// The 3.0 text style: a 'TxSt' chosen by ID or from the styles menu.
std::unique_ptr<TView> TextStyleIDDialog(CViewTexts& texts) {
    const SInt32 width = 400;
    std::unique_ptr<TWindow> window = StyleDialogWindow(texts, "TTextStyleWindowThree", "Text Style", width);
    TDialogView& dialog = AddDialogView(*window, 'DLOG', 'okay', 'cncl');
    CFormLayout form(dialog, texts, kWindowMargin, kWindowMargin, 64);
    // Becomes a TTextWindowNum, which follows the typed ID as Tab leaves it.
    form.Number("Style ID:", 'TSTN', 64, kSystemTextStyleID, -32768, 32767, "TTextWindowNum");
    form.Popup("Style:", 'TSTP', kNameWidth, kTextStylesMenuID, "TTextStylePopup");
    form.Check('CPOF', "Prefer outline fonts");
    form.Text("Name:", 'TSNM', kNameWidth, "");
    form.Text("Sample:", 'SAMP', width - form.FieldLeft() - kWindowMargin, "The quick brown fox");
    form.Button('new ', "New Style…");
    // Taking kRowSpacing off Top offsets the kRowSpacing that FinishDialog adds, so the button row
    // follows the New Style button by the gap the form already left.
    FinishDialog(*window, dialog, texts, form.Top() - kRowSpacing, {{'cncl', "Cancel"}, {'okay', "OK"}});
    return window;
}

// Name-keyed builders need one function per panel; these wrap the shared ones.
std::unique_ptr<TView> ViewBlock2(CViewTexts& t) { return ViewBlock(t, false); }
// Each entry in the table below needs a one-argument builder. These wrap the two-form builders
// with the form fixed.
std::unique_ptr<TView> ViewBlock3(CViewTexts& t) { return ViewBlock(t, true); }
std::unique_ptr<TView> ControlBlock2(CViewTexts& t) { return ControlBlock(t, false); }
std::unique_ptr<TView> ControlBlock3(CViewTexts& t) { return ControlBlock(t, true); }
std::unique_ptr<TView> PopupBlock2(CViewTexts& t) { return PopupBlock(t, false); }
std::unique_ptr<TView> PopupBlock3(CViewTexts& t) { return PopupBlock(t, true); }
std::unique_ptr<TView> WindowBlock2(CViewTexts& t) { return WindowBlock(t, false); }
std::unique_ptr<TView> WindowBlock3(CViewTexts& t) { return WindowBlock(t, true); }
std::unique_ptr<TView> ButtonBlock2(CViewTexts& t) { return ButtonBlock(t, false); }
std::unique_ptr<TView> ButtonBlock3(CViewTexts& t) { return ButtonBlock(t, true); }
std::unique_ptr<TView> NumberTextBlock2(CViewTexts& t) { return NumberTextBlock(t, false); }
std::unique_ptr<TView> NumberTextBlock3(CViewTexts& t) { return NumberTextBlock(t, true); }
std::unique_ptr<TView> StaticTextBlock2(CViewTexts& t) { return StaticTextBlock(t, false); }
std::unique_ptr<TView> StaticTextBlock3(CViewTexts& t) { return StaticTextBlock(t, true); }
// The check-box panel: title field 'CBBL', and it has an initial state.
std::unique_ptr<TView> CheckBoxBlock2(CViewTexts& t) { return CheckBoxBlock(t, false, 'CBBL', "TCheckBoxBlock", true); }
std::unique_ptr<TView> CheckBoxBlock3(CViewTexts& t) {
    return CheckBoxBlock(t, true, 'CBBL', "TCheckBoxBlockThree", true);
}
// The cluster panel has no "Initially on" check because hasState is false.
std::unique_ptr<TView> ClusterBlock2(CViewTexts& t) { return CheckBoxBlock(t, false, 'CLBL', "TClusterBlock", false); }
std::unique_ptr<TView> ClusterBlock3(CViewTexts& t) {
    return CheckBoxBlock(t, true, 'CLBL', "TClusterBlockThree", false);
}
// The radio panel: title field 'RLBL', and it has an initial state.
std::unique_ptr<TView> RadioBlock2(CViewTexts& t) { return CheckBoxBlock(t, false, 'RLBL', "TRadioBlock", true); }
std::unique_ptr<TView> RadioBlock3(CViewTexts& t) { return CheckBoxBlock(t, true, 'RLBL', "TRadioBlockThree", true); }
std::unique_ptr<TView> ScrollBarBlock2(CViewTexts& t) { return ScrollBarBlock(t, false); }
std::unique_ptr<TView> ScrollBarBlock3(CViewTexts& t) { return ScrollBarBlock(t, true); }
std::unique_ptr<TView> ScrollerBlock2(CViewTexts& t) { return ScrollerBlock(t, false); }
std::unique_ptr<TView> ScrollerBlock3(CViewTexts& t) { return ScrollerBlock(t, true); }
std::unique_ptr<TView> TextGridViewBlock2(CViewTexts& t) { return TextGridViewBlock(t, false); }
std::unique_ptr<TView> TextGridViewBlock3(CViewTexts& t) { return TextGridViewBlock(t, true); }
std::unique_ptr<TView> TEViewBlock2(CViewTexts& t) { return TEViewBlock(t, false); }
std::unique_ptr<TView> TEViewBlock3(CViewTexts& t) { return TEViewBlock(t, true); }
// Both the no-selection and the text-list panels are empty blocks under their own classes.
std::unique_ptr<TView> NoDataBlock(CViewTexts& t) { return EmptyBlock(t, "TNoDataBlock"); }
std::unique_ptr<TView> TextListViewBlock(CViewTexts& t) { return EmptyBlock(t, "TTextListViewBlock"); }
// An ID field without a chooser or check.
std::unique_ptr<TView> SmallIconBlock(CViewTexts& t) { return ResourceIDBlock(t, "TSmallIconBlock", false, ""); }
std::unique_ptr<TView> TargetBorderViewBlock(CViewTexts& t) {
    return TargetBlock(t, "TTargetBorderViewBlock", "Target view:");
}
std::unique_ptr<TView> UpDownControlBlock(CViewTexts& t) {
    return TargetBlock(t, "TUpDownControlBlock", "Number view:");
}
std::unique_ptr<TView> NoViewDataBlock(CViewTexts& t) { return BaseClassBlock(t, "TNoViewDataBlock"); }
std::unique_ptr<TView> TimeControlBlock(CViewTexts& t) {
    return DateTimeBlock(t, "TTimeControlBlock", "Show seconds", "Display only", "Live");
}
std::unique_ptr<TView> DateControlBlock(CViewTexts& t) {
    return DateTimeBlock(t, "TDateControlBlock", "Show the day", "Display only", "Live");
}
std::unique_ptr<TView> NotchedBorderBlock(CViewTexts& t) { return BaseClassBlock(t, "TNotchedTargetBorderViewBlock"); }
std::unique_ptr<TView> BorderFrameBlock(CViewTexts& t) { return BaseClassBlock(t, "TTargetBorderFrameViewBlock"); }
std::unique_ptr<TView> NotchedBorderFrameBlock(CViewTexts& t) {
    return BaseClassBlock(t, "TNotchedTargetBorderFrameViewBlock");
}
std::unique_ptr<TView> IconButtonBlock(CViewTexts& t) { return ResourceIDBlock(t, "TIconButtonBlock", false, ""); }
std::unique_ptr<TView> IconCheckBoxBlock(CViewTexts& t) { return ResourceIDBlock(t, "TIconCheckBoxBlock", false, ""); }
std::unique_ptr<TView> IconPopupBlock(CViewTexts& t) { return ResourceIDBlock(t, "TIconPopupBlock", false, ""); }
std::unique_ptr<TView> IconRadioBlock(CViewTexts& t) { return ResourceIDBlock(t, "TIconRadioBlock", false, ""); }
std::unique_ptr<TView> IconPushButtonBlock(CViewTexts& t) {
    // The only ResourceIDBlock panel with a check.
    return ResourceIDBlock(t, "TIconPushButtonBlock", true, "Icon on the left");
}

}  // namespace

// Eight checks: four lines, the pattern frame, oval, round rectangle and shadow. The 2.0 control
// panel ends with them.
void AdornmentChecks(CFormLayout& form) {
    form.Check('TOP ', "Line at the top");
    form.Check('LEFT', "Line at the left");
    form.Check('BOTT', "Line at the bottom");
    form.Check('RGHT', "Line at the right");
    form.Check('PATF', "Frame in the pen pattern");
    form.Check('OVAL', "Oval");
    form.Check('RRCT', "Round rectangle");
    form.Check('SHAD', "Shadow");
}

// Every entry leaves build null and passes a builder taking texts, so AddViews gives each panel a
// texts 'STR#' under its own ID when it records any. Panels that are the same in both forms use
// the same builder for 12xx and 12xx+50. The two text-style dialogs return their window.
std::vector<ViewResourceSource> AttributePanelViewResources() {
    return {
        {kTextStyleDialogViewID, "Text Style", nullptr, TextStyleDialog},
        {kTextStyleIDDialogViewID, "Text Style 3.0", nullptr, TextStyleIDDialog},
        {1201, "View Panel", nullptr, ViewBlock2},
        {1202, "Control Panel", nullptr, ControlBlock2},
        {1203, "Button Panel", nullptr, ButtonBlock2},
        {1204, "Dialog View Panel", nullptr, DialogViewBlock},
        {1205, "Static Text Panel", nullptr, StaticTextBlock2},
        {1206, "Edit Text Panel", nullptr, EditTextBlock},
        {1207, "Number Text Panel", nullptr, NumberTextBlock2},
        {1208, "Pattern Panel", nullptr, PatternBlock},
        {1209, "Popup Panel", nullptr, PopupBlock2},
        {1210, "Picture Panel", nullptr, PictureBlock},
        {1211, "Icon Panel", nullptr, IconBlock},
        {1212, "Check Box Panel", nullptr, CheckBoxBlock2},
        {1213, "Cluster Panel", nullptr, ClusterBlock2},
        {1214, "Radio Panel", nullptr, RadioBlock2},
        {1215, "Scroll Bar Panel", nullptr, ScrollBarBlock2},
        {1216, "Scroller Panel", nullptr, ScrollerBlock2},
        {1217, "Grid Panel", nullptr, GridViewBlock},
        {1218, "Text Grid Panel", nullptr, TextGridViewBlock2},
        {1219, "Text View Panel", nullptr, TEViewBlock2},
        {1220, "No Selection Panel", nullptr, NoDataBlock},
        {1221, "Window Panel", nullptr, WindowBlock2},
        {1222, "Text List Panel", nullptr, TextListViewBlock},
        {1223, "Include View Panel", nullptr, IncludeViewBlock},
        {1251, "View Panel 3.0", nullptr, ViewBlock3},
        {1252, "Control Panel 3.0", nullptr, ControlBlock3},
        {1253, "Button Panel 3.0", nullptr, ButtonBlock3},
        {1254, "Dialog View Panel 3.0", nullptr, DialogViewBlock},
        {1255, "Static Text Panel 3.0", nullptr, StaticTextBlock3},
        {1256, "Edit Text Panel 3.0", nullptr, EditTextBlock},
        {1257, "Number Text Panel 3.0", nullptr, NumberTextBlock3},
        {1258, "Pattern Panel 3.0", nullptr, PatternBlock},
        {1259, "Popup Panel 3.0", nullptr, PopupBlock3},
        {1260, "Picture Panel 3.0", nullptr, PictureBlock},
        {1261, "Icon Panel 3.0", nullptr, IconBlock},
        {1262, "Check Box Panel 3.0", nullptr, CheckBoxBlock3},
        {1263, "Cluster Panel 3.0", nullptr, ClusterBlock3},
        {1264, "Radio Panel 3.0", nullptr, RadioBlock3},
        {1265, "Scroll Bar Panel 3.0", nullptr, ScrollBarBlock3},
        {1266, "Scroller Panel 3.0", nullptr, ScrollerBlock3},
        {1267, "Grid Panel 3.0", nullptr, GridViewBlock},
        {1268, "Text Grid Panel 3.0", nullptr, TextGridViewBlock3},
        {1269, "Text View Panel 3.0", nullptr, TEViewBlock3},
        {1270, "No Selection Panel 3.0", nullptr, NoDataBlock},
        {1271, "Window Panel 3.0", nullptr, WindowBlock3},
        {1272, "Text List Panel 3.0", nullptr, TextListViewBlock},
        {1273, "Include View Panel 3.0", nullptr, IncludeViewBlock},
        {3001, "Small Icon Panel", nullptr, SmallIconBlock},
        {3002, "Target Border Panel", nullptr, TargetBorderViewBlock},
        {3003, "Relative Location Panel", nullptr, LocationRelativeViewBlock},
        {3104, "Primary Cluster Panel", nullptr, PrimaryClusterBlock},
        {3105, "Base Class Panel", nullptr, NoViewDataBlock},
        {3106, "Disclosure Triangle Panel", nullptr, DisclosureTriangleBlock},
        {3107, "Progress Indicator Panel", nullptr, ProgressIndicatorBlock},
        {3108, "Tabbed View Panel", nullptr, TabbedViewBlock},
        {3109, "Up-Down Control Panel", nullptr, UpDownControlBlock},
        {3110, "Time Control Panel", nullptr, TimeControlBlock},
        {3111, "Date Control Panel", nullptr, DateControlBlock},
        {3112, "Slider Panel", nullptr, SliderBlock},
        {3113, "Icon Button Panel", nullptr, IconButtonBlock},
        {3114, "Icon Check Box Panel", nullptr, IconCheckBoxBlock},
        {3115, "Icon Popup Panel", nullptr, IconPopupBlock},
        {3116, "Icon Radio Panel", nullptr, IconRadioBlock},
        {3117, "Notched Border Panel", nullptr, NotchedBorderBlock},
        {3118, "Border Frame Panel", nullptr, BorderFrameBlock},
        {3119, "Notched Border Frame Panel", nullptr, NotchedBorderFrameBlock},
        {3120, "Icon Push Button Panel", nullptr, IconPushButtonBlock},
    };
}

namespace {

// The helpers' panels stream as plain views; recorded under their own names, the application
// builds them as its panel classes.
class TSmallIconBlockStandIn : public TView {};
// An empty class over TView, registered under "TTargetBorderViewBlock" so that the panel root
// streams under that name with a plain view's data.
class TTargetBorderViewBlockStandIn : public TView {};
// Same pattern for "TLocationRelativeViewBlock".
class TLocationRelativeViewBlockStandIn : public TView {};

// The panels of the newer building blocks, one stand-in class per name of their unit's order.
template <size_t Index>
class TR13BlockStandIn : public TView {};

// A fold over the index pack. Each index yields a distinct class type, so each name in
// kR13ExtensionBlocksOrder gets a class of its own.
template <size_t... Index>
void RegisterR13BlockStandIns(std::index_sequence<Index...>) {
    (RegisterUnlessThere<TR13BlockStandIn<Index>>(kR13ExtensionBlocksOrder[Index]), ...);
}

// The title cluster streams as a plain cluster.
class TLabelClusterStandIn : public TCluster {};
// The text-style cluster and the face cluster as clusters, the styles popup as a popup, the
// style dialogs as windows.
class TTextStyleClusterStandIn : public TCluster {};
// These derive from the framework class whose data they stream.
class TStyleClusterStandIn : public TCluster {};
class TTextStylePopupStandIn : public TPopup {};
class TTextStyleWindowStandIn : public TWindow {};
class TTextStyleWindowThreeStandIn : public TWindow {};

// The attributes window's own classes and the panels it builds, each as its framework base.
class TAttributesViewStandIn : public TDialogView {};
// The attributes window's palette has TView as its base.
class TAMPaletteStandIn : public TView {};
// Registered under "TPatternEdit", the class PatternEditor asks for. It has TGridView as its base.
class TPatternEditStandIn : public TGridView {};
// Registered under "TColorBox", which the view panel asks for with TControl as the base.
class TColorBoxStandIn : public TControl {};
// The style-ID dialog's number field, which tells its window of Tab, as a number text.
class TTextWindowNumStandIn : public TNumberText {};
// The panels' get-resource button as a plain button.
class TGetRsrcButtonStandIn : public TButton {};
// Every panel of the unit's order, so that each panel root records its block's class.
template <size_t Index>
class TPanelBlockStandIn : public TView {};

// A fold with a conditional. Only names that IsPanelBlockName accepts are registered; the void()
// branch keeps both arms of the ternary void.
template <size_t... Index>
void RegisterPanelBlockStandIns(std::index_sequence<Index...>) {
    ((IsPanelBlockName(kAttributesUnitOrder[Index])
          ? RegisterUnlessThere<TPanelBlockStandIn<Index>>(kAttributesUnitOrder[Index])
          : void()),
     ...);
}

}  // namespace

// RegisterUnlessThere skips names already registered, so when a name is in more than one of the
// lists below, the earliest call decides its class.
void RegisterHelperPanelStandIns() {
    RegisterUnlessThere<TSmallIconBlockStandIn>("TSmallIconBlock");
    RegisterUnlessThere<TTargetBorderViewBlockStandIn>("TTargetBorderViewBlock");
    RegisterUnlessThere<TLocationRelativeViewBlockStandIn>("TLocationRelativeViewBlock");
    // The array's size at compile time sets the pack length, so the fold calls once per name.
    RegisterR13BlockStandIns(std::make_index_sequence<std::size(kR13ExtensionBlocksOrder)>());
    RegisterUnlessThere<TLabelClusterStandIn>("TLabelCluster");
    RegisterUnlessThere<TTextStyleClusterStandIn>("TTextStyleCluster");
    RegisterUnlessThere<TStyleClusterStandIn>("TStyleCluster");
    RegisterUnlessThere<TTextStylePopupStandIn>("TTextStylePopup");
    RegisterUnlessThere<TTextStyleWindowStandIn>("TTextStyleWindow");
    RegisterUnlessThere<TTextStyleWindowThreeStandIn>("TTextStyleWindowThree");
    RegisterUnlessThere<TAttributesViewStandIn>("TAttributesView");
    RegisterUnlessThere<TAMPaletteStandIn>("TAMPalette");
    RegisterUnlessThere<TPatternEditStandIn>("TPatternEdit");
    RegisterUnlessThere<TColorBoxStandIn>("TColorBox");
    RegisterUnlessThere<TTextWindowNumStandIn>("TTextWindowNum");
    RegisterUnlessThere<TGetRsrcButtonStandIn>("TGetRsrcButton");
    // Registered last, so names that the calls above have already registered keep those classes.
    RegisterPanelBlockStandIns(std::make_index_sequence<std::size(kAttributesUnitOrder)>());
}
